// Ridge and intermediate beams (RB1, span table 3, with an overhang) and underpurlins (RB2, span
// table 4), each with a roof load width calculator that takes the mean of two rafter spans.
#include "core/calculator/finders/description_builders.h"

namespace spanwright::finders {

namespace {

// Shared by both beams so that their weights, unit text and picture stay the same; a change here
// affects RB1 and RB2 together. With "RB1" it creates "RB1_RoofWeight", the name that the checks,
// look-ups, result texts and parameter fields spell out.
ControlDescription RoofWeightGroup(const std::string& prefix)
{
    return OptionGroup(prefix + "_RoofWeight", Squared("Roof Weight (kg/m") + ")",
                       ValueOptions({"20", "40", "60", "90"}, Squared("kg/m")), "Frame 5");
}

} // namespace

// Combines the overhang controls of a rafter with a roof load width that can be typed or
// calculated. The overhang is checked and reported but is not one of the four table axes.
MemberTypeDescription RidgeBeamDescription()
{
    MemberTypeDescription s = NewDescription(3, "Beam Span");
    // SpanTypeGroup("RB1") and the two overhang controls below must produce exactly these names,
    // as the description points to them by string.
    s.spanTypeGroup = "RB1_SpanType";
    s.overhangCheckBox = "RB1_Overhang";
    s.overhangLength = "RB1_OverhangSpan";
    s.controls = {SpanBox("Beam Span (m)", "Frame 8"),
                  SpanTypeGroup("RB1"),
                  CheckBox("RB1_Overhang", "Overhang?", "Frame 3"),
                  TextBox("RB1_OverhangSpan", "Length (m)", "Frame 3"),
                  TextBox("RB1_RoofLoadWidth", "Roof Load Width (m)", "Frame 9", "RB1_RoofLoadWidthCalculator"),
                  RoofWeightGroup("RB1"),
                  WindZoneGroup("RB1")};
    // Appends the two rafter span boxes after the wind zone group, so it has to come after the
    // assignment to controls. Its target, "RB1_RoofLoadWidth", is the text box whose fourth
    // argument names this calculator.
    AddRoofLoadWidthCalculator(s, "RB1", CalculatorRoutine::MeanOfSpans, "Frame 10a", "Frame 10b");
    s.resultParameterNames = {"Beam Span", "Overhang", "Roof Load Width", "Roof Weight", "Wind Zone"};
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Roof Load Width (m)", "Span", "Wind Zone"};
    s.checks = {SpanCheck("Beam Span"),
                OptionCheck("RB1_SpanType", "Span Type"),
                OverhangCheck("RB1_Overhang", "RB1_OverhangSpan", "Beam Span"),
                WidthCheck("RB1_RoofLoadWidth", "Roof Load Width", 2),
                OptionCheck("RB1_RoofWeight", "Roof Weight"),
                OptionCheck("RB1_WindZone", "Wind Zone")};
    s.lookups = {{1, "RB1_RoofWeight", "Roof Weight"},
                 {2, "RB1_RoofLoadWidth", "Roof Load Width"},
                 {3, "RB1_SpanType", "Span Type"},
                 {4, "RB1_WindZone", "Wind Zone"}};
    // The lamination note is tied to multi-laminate members, while the support note has no
    // condition.
    s.notes = {{NoteCondition::MultiLaminate, kNailLaminationNote}, {NoteCondition::Always, kStudSupportNote}};
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Overhang, "RB1_OverhangSpan", ""},
                     {ResultTextRule::Kind::Width, "RB1_RoofLoadWidth", "m"},
                     {ResultTextRule::Kind::Option, "RB1_RoofWeight", ""},
                     {ResultTextRule::Kind::Option, "RB1_WindZone", ""}};
    s.captions = {{1, CaptionRule::Kind::Number},
                  {2, CaptionRule::Kind::Number},
                  {3, CaptionRule::Kind::SpanType},
                  {4, CaptionRule::Kind::WindZone}};
    // The two rafter spans stand directly before the roof load width, although their boxes were
    // created last.
    s.parameterFields = {"Span",       "RB1_SpanType",      "RB1_Overhang",   "RB1_OverhangSpan", "RB1_RLW_R1",
                         "RB1_RLW_R2", "RB1_RoofLoadWidth", "RB1_RoofWeight", "RB1_WindZone"};
    return s;
}

// Like the ridge beam it has a span type and four axes, but no overhang: the overhang names are
// never set, and the check, the result text and the fields for it are absent. Anything copied
// between the two descriptions has to take that into account.
MemberTypeDescription UnderpurlinDescription()
{
    MemberTypeDescription s = NewDescription(4, "Underpurlin Span");
    s.spanTypeGroup = "RB2_SpanType";
    s.controls = {SpanBox("Underpurlin Span (m)", "Frame 11"), SpanTypeGroup("RB2"),
                  TextBox("RB2_RoofLoadWidth", "Roof Load Width (m)", "Frame 9", "RB2_RoofLoadWidthCalculator"),
                  RoofWeightGroup("RB2"), WindZoneGroup("RB2")};
    AddRoofLoadWidthCalculator(s, "RB2", CalculatorRoutine::MeanOfSpans, "Frame 10a", "Frame 10b");
    // With no overhang there are four results, and an empty fifth heading fills the list.
    s.resultParameterNames = {"Underpurlin Span", "Roof Load Width", "Roof Weight", "Wind Zone", ""};
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Roof Load Width (m)", "Span", "Wind Zone"};
    s.checks = {SpanCheck("Underpurlin Span"), OptionCheck("RB2_SpanType", "Span Type"),
                WidthCheck("RB2_RoofLoadWidth", "Roof Load Width", 2), OptionCheck("RB2_RoofWeight", "Roof Weight"),
                OptionCheck("RB2_WindZone", "Wind Zone")};
    s.lookups = {{1, "RB2_RoofWeight", "Roof Weight"},
                 {2, "RB2_RoofLoadWidth", "Roof Load Width"},
                 {3, "RB2_SpanType", "Span Type"},
                 {4, "RB2_WindZone", "Wind Zone"}};
    // The single and continuous notes are alternatives that depend on the span type. Whichever
    // applies stands between the two unconditional notes, so for a continuous span the list reads:
    // strap at centres, strap at ends and central support, stud support.
    s.notes = {{NoteCondition::Always, "Steel strap to rafters at 1200mm centres."},
               {NoteCondition::SingleSpan, "Steel strap to rafter at each end."},
               {NoteCondition::ContinuousSpan, "Steel strap to rafter at each end and over the central support."},
               {NoteCondition::Always, kStudSupportNote}};
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Width, "RB2_RoofLoadWidth", "m"},
                     {ResultTextRule::Kind::Option, "RB2_RoofWeight", ""},
                     {ResultTextRule::Kind::Option, "RB2_WindZone", ""}};
    // Axes 1 and 2 are numeric, the roof weight and the roof load width; 3 and 4 follow the span
    // type and wind zone entries in lookups.
    s.captions = {{1, CaptionRule::Kind::Number},
                  {2, CaptionRule::Kind::Number},
                  {3, CaptionRule::Kind::SpanType},
                  {4, CaptionRule::Kind::WindZone}};
    s.parameterFields = {"Span",           "RB2_SpanType", "RB2_RLW_R1", "RB2_RLW_R2", "RB2_RoofLoadWidth",
                         "RB2_RoofWeight", "RB2_WindZone"};
    return s;
}

} // namespace spanwright::finders
