// Rafters, single or continuous (R1) and hip or valley (R2): span tables 1 and 2, with an overhang.
#include "core/calculator/finders/description_builders.h"

namespace spanwright::finders {

namespace {

// Kept local to this file, and copied into both rafter descriptions by RafterBase.
const std::string kBirdsmouthNote = "Birdsmouth in accordance with Construction Details is acceptable.";

// What both rafter types share; R1 adds the rafter spacing.
MemberTypeDescription RafterBase(int memberType, const std::string& prefix, const std::string& spanPicture)
{
    MemberTypeDescription s = NewDescription(memberType, "Rafter Span");
    s.spanTypeGroup = prefix + "_SpanType";
    s.overhangCheckBox = prefix + "_Overhang";
    s.overhangLength = prefix + "_OverhangSpan";
    // Reads the overhang names back from the description, so they have to be set above first. This
    // way the controls and the description's references to them cannot drift apart.
    s.controls = {SpanBox("Rafter Span (m)", spanPicture), SpanTypeGroup(prefix),
                  CheckBox(s.overhangCheckBox, "Overhang?", "Frame 3"),
                  TextBox(s.overhangLength, "Length (m)", "Frame 3")};
    s.notes = {{NoteCondition::Always, kBirdsmouthNote}};
    return s;
}

} // namespace

// Looks up four axes: roof weight, rafter spacing, span type and wind zone. The overhang is
// checked and reported but is not an axis of the table.
MemberTypeDescription RafterDescription()
{
    MemberTypeDescription s = RafterBase(1, "R1", "Frame 1");
    s.controls.push_back(OptionGroup("R1_RafterSpacing", "Rafter Spacing (mm)",
                                     ValueOptions({"450", "600", "900", "1200"}, "mm"), "Frame 4"));
    s.controls.push_back(OptionGroup("R1_RoofWeight", Squared("Roof Weight (kg/m") + ")",
                                     ValueOptions({"20", "40", "60", "90"}, Squared("kg/m")), "Frame 5"));
    // Adds "R1_WindZone" last, which matches its place at the end of the checks, the result texts
    // and the parameter fields.
    s.controls.push_back(WindZoneGroup("R1"));
    s.resultParameterNames = {"Rafter Span", "Overhang", "Rafter Spacing", "Roof Weight", "Wind Zone"};
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Rafter Spacing (mm)", "Span", "Wind Zone"};
    // The overhang check is given "Rafter Span" as its name, the same caption as the span check,
    // because it refers to the span that the overhang belongs to.
    s.checks = {SpanCheck("Rafter Span"),
                OptionCheck("R1_SpanType", "Span Type"),
                OverhangCheck("R1_Overhang", "R1_OverhangSpan", "Rafter Span"),
                OptionCheck("R1_RafterSpacing", "Rafter Spacing"),
                OptionCheck("R1_RoofWeight", "Roof Weight"),
                OptionCheck("R1_WindZone", "Wind Zone")};
    // Axis 3 is titled "Span" in the table titles, yet the look-up reads the span type group,
    // single or continuous; the entered span length is not among the look-ups.
    s.lookups = {{1, "R1_RoofWeight", "Roof Weight"},
                 {2, "R1_RafterSpacing", "Rafter Spacing"},
                 {3, "R1_SpanType", "Span Type"},
                 {4, "R1_WindZone", "Wind Zone"}};
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Overhang, "R1_OverhangSpan", ""},
                     {ResultTextRule::Kind::Option, "R1_RafterSpacing", ""},
                     {ResultTextRule::Kind::Option, "R1_RoofWeight", ""},
                     {ResultTextRule::Kind::Option, "R1_WindZone", ""}};
    // The kind must suit the control looked up under the same number: weights and spacings are
    // numbers, while 3 and 4 are the span type and wind zone and have their own kinds.
    s.captions = {{1, CaptionRule::Kind::Number},
                  {2, CaptionRule::Kind::Number},
                  {3, CaptionRule::Kind::SpanType},
                  {4, CaptionRule::Kind::WindZone}};
    s.parameterFields = {"Span",          "R1_SpanType", "R1_Overhang", "R1_OverhangSpan", "R1_RafterSpacing",
                         "R1_RoofWeight", "R1_WindZone"};
    return s;
}

// Without a rafter spacing the later axes move up by one: span type is 2 and wind zone 3, where R1
// has them at 3 and 4. Lists copied from R1 therefore need renumbering as well as shortening.
MemberTypeDescription HipValleyRafterDescription()
{
    MemberTypeDescription s = RafterBase(2, "R2", "Frame 6");
    // The hip or valley rafter's roof weight text is the bare number, without the unit.
    s.controls.push_back(OptionGroup("R2_RoofWeight", Squared("Roof Weight (kg/m") + ")",
                                     ValueOptions({"20", "40", "60", "90"}, ""), "Frame 5"));
    s.controls.push_back(WindZoneGroup("R2"));
    // Four results are reported, so the fifth heading is left empty.
    s.resultParameterNames = {"Rafter Span", "Overhang", "Roof Weight", "Wind Zone", ""};
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Span", "Wind Zone"};
    s.checks = {SpanCheck("Rafter Span"), OptionCheck("R2_SpanType", "Span Type"),
                OverhangCheck("R2_Overhang", "R2_OverhangSpan", "Rafter Span"),
                OptionCheck("R2_RoofWeight", "Roof Weight"), OptionCheck("R2_WindZone", "Wind Zone")};
    s.lookups = {{1, "R2_RoofWeight", "Roof Weight"}, {2, "R2_SpanType", "Span Type"}, {3, "R2_WindZone", "Wind Zone"}};
    // With no suffix given to ValueOptions above, the roof weight rule has "20" to work with,
    // where R1 has "20kg/m²".
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Overhang, "R2_OverhangSpan", ""},
                     {ResultTextRule::Kind::Option, "R2_RoofWeight", ""},
                     {ResultTextRule::Kind::Option, "R2_WindZone", ""}};
    s.captions = {{1, CaptionRule::Kind::Number}, {2, CaptionRule::Kind::SpanType}, {3, CaptionRule::Kind::WindZone}};
    s.parameterFields = {"Span", "R2_SpanType", "R2_Overhang", "R2_OverhangSpan", "R2_RoofWeight", "R2_WindZone"};
    return s;
}

} // namespace spanwright::finders
