// Strutting beams (RB3, span table 5), counter strutting beams (RB4, table 6) and combined hanging
// strutting beams (RB5, table 7): a roof area supported, and for RB4 and RB5 a ceiling load width.
#include "core/calculator/finders/description_builders.h"

namespace spanwright::finders {

namespace {

// The notes come back as a new vector for each caller, so each description owns its copy, and a
// wording or order change made here reaches member types 5, 6 and 7 alike. Each entry carries
// NoteCondition::Always, so neither the section found nor the options chosen alter the list.
std::vector<ConstructionNote> StruttingNotes()
{
    return {{NoteCondition::Always, kChamferNote},
            {NoteCondition::Always, kStrapBraceNote},
            {NoteCondition::Always, "Timber braces required to each strut location."},
            {NoteCondition::Always, kStudSupportShownNote}};
}

// The prefix yields the names of the box, of the calculator frame it opens and of its label: "RB4"
// gives RB4_RoofAreaSupported, which opens RB4_RoofAreaSupportedCalculator. TabOrder matches that
// frame name exactly to place the frame's span boxes straight after this one.
ControlDescription RoofAreaBox(const std::string& prefix, const std::string& picture)
{
    // Squared ends its text with the superscript, so the closing bracket is added afterwards,
    // giving "Roof Area Supported (m²)".
    return TextBox(prefix + "_RoofAreaSupported", Squared("Roof Area Supported (m") + ")", picture,
                   prefix + "_RoofAreaSupportedCalculator", prefix + "_RoofAreaSupportedLabel");
}

// Both users fill this by position, and the seven texts share one type, so two swapped values
// would still compile. A new field belongs in the same place in both initialisers.
struct CounterStruttingTexts {
    int memberType;
    // Held without the underscore, which each control name adds itself.
    const char* prefix;
    const char* spanName;
    const char* spanPicture;
    const char* ceilingPicture;
    const char* rowLabel;
    const char* h1Picture;
    const char* h2Picture;
};

// RB4 and RB5 are one design on controls of their own prefix.
MemberTypeDescription CounterStruttingDescription(const CounterStruttingTexts& t)
{
    // Made a std::string because two C strings cannot be joined with +, as the names below need.
    const std::string p = t.prefix;
    MemberTypeDescription s = NewDescription(t.memberType, t.spanName);
    // This assignment replaces the whole list, so the calculators must be added after it: their
    // span boxes belong at the end of the same list. The order here is also the one TabOrder
    // walks.
    s.controls = {
        SpanBox(std::string(t.spanName) + " (m)", t.spanPicture), RoofAreaBox(p, "Frame 15"),
        TextBox(p + "_CeilingLoadWidth", "Ceiling Load Width (m)", t.ceilingPicture, p + "_CeilingLoadWidthCalculator"),
        OptionGroup(p + "_RoofWeight", Squared("Roof Weight (kg/m") + ")", ValueOptions({"40", "90"}, Squared("kg/m")),
                    "Frame 7a"),
        WindZoneGroup(p)};
    // The area is the mean of the L spans times the mean of the R spans: 2 and 3 with 4 and 5 give
    // 2.5 x 4.5 = 11.25, which the four-character box takes as "11.3".
    AddRoofAreaCalculator(s, p);
    // The frame name must equal the one the ceiling load width box opens above. Spans of 3 and 4.2
    // give (3 + 4.2) / 2 = 3.6.
    AddTwoSpanCalculator(s, p + "_CeilingLoadWidthCalculator", "Ceiling Load Width Calculator", t.rowLabel,
                         CalculatorRoutine::MeanOfSpans, p + "_CLW_H1", t.h1Picture, p + "_CLW_H2", t.h2Picture,
                         p + "_CeilingLoadWidth");
    // Position by position these name the texts that resultTexts produces, so the two lists must
    // be reordered together.
    s.resultParameterNames = {t.spanName, "Roof Area Supported", "Ceiling Load Width", "Roof Weight", "Wind Zone"};
    // These follow the axis numbers of the look-ups, with roof weight before roof area, whereas
    // the result names start with the span and put the area first.
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", Squared("Roof Area Supported (m") + ")",
                                  "Ceiling Load Width (m)", "Wind Zone"};
    // The number in a width check is the axis whose largest value limits the input, so 2 and 3
    // must agree with the axes the look-ups below give the same boxes.
    s.checks = {SpanCheck(t.spanName), WidthCheck(p + "_RoofAreaSupported", "Roof Area Supported", 2, Squared("m")),
                WidthCheck(p + "_CeilingLoadWidth", "Ceiling Load Width", 3),
                OptionCheck(p + "_RoofWeight", "Roof Weight"), OptionCheck(p + "_WindZone", "Wind Zone")};
    // The roof weight's table message calls it the roof type.
    s.lookups = {{1, p + "_RoofWeight", "Roof Type"},
                 {2, p + "_RoofAreaSupported", "Roof Area Supported"},
                 {3, p + "_CeilingLoadWidth", "Ceiling Load Width"},
                 {4, p + "_WindZone", "Wind Zone"}};
    s.notes = StruttingNotes();
    // The empty control and unit strings are fields the rule's kind does not need; a width of 3.5
    // in the second position reads "3.5m²".
    s.resultTexts = {{ResultTextRule::Kind::Span, "Span", ""},
                     {ResultTextRule::Kind::Width, p + "_RoofAreaSupported", Squared("m")},
                     {ResultTextRule::Kind::Width, p + "_CeilingLoadWidth", "m"},
                     {ResultTextRule::Kind::Option, p + "_RoofWeight", ""},
                     {ResultTextRule::Kind::Option, p + "_WindZone", ""}};
    // The wind zone is the fourth axis and is captioned as a zone; the other table values are
    // shown as plain numbers.
    s.captions = {{1, CaptionRule::Kind::Number},
                  {2, CaptionRule::Kind::Number},
                  {3, CaptionRule::Kind::Number},
                  {4, CaptionRule::Kind::WindZone}};
    // The order is that of the fields in the calculator parameters text, so inserting or moving a
    // name shifts the fields after it. Each calculator's span boxes stand before the box it
    // computes.
    s.parameterFields = {"Span",
                         p + "_RAS_L1",
                         p + "_RAS_L2",
                         p + "_RAS_R1",
                         p + "_RAS_R2",
                         p + "_RoofAreaSupported",
                         p + "_CLW_H1",
                         p + "_CLW_H2",
                         p + "_CeilingLoadWidth",
                         p + "_RoofWeight",
                         p + "_WindZone"};
    return s;
}

} // namespace

MemberTypeDescription StruttingBeamDescription()
{
    // Number 5 must match this description's fifth place in the table of member_types.cpp, which
    // is indexed by number less one.
    MemberTypeDescription s = NewDescription(5, "Strutting Beam Span");
    s.controls = {SpanBox("Strutting Beam Span (m)", "Frame 14"), RoofAreaBox("RB3", "Frame 15"),
                  OptionGroup("RB3_RoofWeight", Squared("Roof Weight (kg/m") + ")",
                              ValueOptions({"20", "60"}, Squared("kg/m")), "Frame 16"),
                  WindZoneGroup("RB3")};
    AddRoofAreaCalculator(s, "RB3");
    // Only four characteristics apply, as there is no ceiling load width; the empty fifth name
    // marks its position as unused.
    s.resultParameterNames = {"Strutting Beam Span", "Roof Area Supported", "Roof Weight", "Wind Zone", ""};
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", Squared("Roof Area Supported (m") + ")",
                                  "Wind Zone"};
    s.checks = {SpanCheck("Strutting Beam Span"),
                WidthCheck("RB3_RoofAreaSupported", "Roof Area Supported", 2, Squared("m")),
                OptionCheck("RB3_RoofWeight", "Roof Weight"), OptionCheck("RB3_WindZone", "Wind Zone")};
    s.lookups = {{1, "RB3_RoofWeight", "Roof Weight"},
                 {2, "RB3_RoofAreaSupported", "Roof Area Supported"},
                 {3, "RB3_WindZone", "Wind Zone"}};
    s.notes = StruttingNotes();
    s.resultTexts = {{ResultTextRule::Kind::Span, "Span", ""},
                     {ResultTextRule::Kind::Width, "RB3_RoofAreaSupported", Squared("m")},
                     {ResultTextRule::Kind::Option, "RB3_RoofWeight", ""},
                     {ResultTextRule::Kind::Option, "RB3_WindZone", ""}};
    // Without a ceiling load width axis the wind zone moves up to axis 3, here as in the look-ups.
    s.captions = {{1, CaptionRule::Kind::Number}, {2, CaptionRule::Kind::Number}, {3, CaptionRule::Kind::WindZone}};
    s.parameterFields = {"Span",           "RB3_RAS_L1",  "RB3_RAS_L2",
                         "RB3_RAS_R1",     "RB3_RAS_R2",  "RB3_RoofAreaSupported",
                         "RB3_RoofWeight", "RB3_WindZone"};
    return s;
}

MemberTypeDescription CounterStruttingBeamDescription()
{
    // Values follow the field order of CounterStruttingTexts: number, prefix, span name, span and
    // ceiling pictures, row label, then the pictures of H1 and H2.
    return CounterStruttingDescription(
        {6, "RB4", "Counter Strutting Beam Span", "Frame 18", "Frame 19", "Ceiling Runner:", "Frame 20a", "Frame 20b"});
}

MemberTypeDescription HangingStruttingBeamDescription()
{
    return CounterStruttingDescription({7, "RB5", "Combined Hanging Strutting Beam Span", "Frame 21", "Frame 22",
                                        "Ceiling Joists:", "Frame 23a", "Frame 23b"});
}

} // namespace spanwright::finders
