// Floor joists (FJ, span table 14): an overhang, blocking notes, and the shortened span of a
// flagged entry when an overhang is asked for.
#include "core/calculator/finders/description_builders.h"

namespace spanwright::finders {

// Describes a four-axis table look-up by floor weight, joist spacing, span type and live load. No
// calculator is added, so the controls assigned here are the complete set.
MemberTypeDescription FloorJoistDescription()
{
    MemberTypeDescription s = NewDescription(14, "Joist Span");
    // These three names must match the controls created below; SpanTypeGroup("FJ") produces
    // "FJ_SpanType" from its prefix.
    s.spanTypeGroup = "FJ_SpanType";
    s.overhangCheckBox = "FJ_Overhang";
    s.overhangLength = "FJ_OverhangSpan";
    s.shortensFlaggedOverhangSpan = true;
    s.controls = {
        SpanBox("Joist Span (m)", "Frame 34"),
        SpanTypeGroup("FJ"),
        CheckBox("FJ_Overhang", "Overhang?", "Frame 3"),
        TextBox("FJ_OverhangSpan", "Length (m)", "Frame 3"),
        OptionGroup("FJ_JoistSpacing", "Joist Spacing (mm)", ValueOptions({"300", "400", "450", "600"}, "mm"),
                    "Frame 4"),
        OptionGroup("FJ_FloorWeight", Squared("Floor Weight (kg/m") + ")",
                    ValueOptions({"30", "40", "70"}, Squared("kg/m")), "Frame 35"),
        OptionGroup("FJ_FloorLiveLoad", "Floor Live Load (kPa)", ValueOptions({"1.5", "2.0", "3.0"}, "kPa"), "")};
    // The numbers are positions in the option lists, not the values in the captions. Adding or
    // reordering a floor weight or a joist spacing above changes which combinations this entry
    // rules out, so adjust it at the same time.
    s.optionExclusions = {{"FJ_FloorWeight", 2, "FJ_JoistSpacing", {1, 3}}};
    // These headings run parallel to resultTexts below, entry by entry. The span type has no
    // heading of its own because it is reported with the span.
    s.resultParameterNames = {"Joist Span", "Overhang", "Joist Spacing", "Floor Weight", "Floor Live Load"};
    s.spanTableParameterTitles = {Squared("Floor Weight (kg/m") + ")", "Joist Spacing (mm)", "Span",
                                  "Floor Live Load (kPa)"};
    s.checks = {SpanCheck("Joist Span"),
                OptionCheck("FJ_SpanType", "Span Type"),
                OverhangCheck("FJ_Overhang", "FJ_OverhangSpan", "Joist Span"),
                OptionCheck("FJ_JoistSpacing", "Joist Spacing"),
                OptionCheck("FJ_FloorWeight", "Floor Weight"),
                OptionCheck("FJ_FloorLiveLoad", "Floor Live Load")};
    // The numbers follow the order of spanTableParameterTitles and of the captions below: 1 is
    // floor weight, 2 joist spacing, 3 span type and 4 live load. Changing one list means changing
    // all three.
    s.lookups = {{1, "FJ_FloorWeight", "Floor Weight"},
                 {2, "FJ_JoistSpacing", "Joist Spacing"},
                 {3, "FJ_SpanType", "Span Type"},
                 {4, "FJ_FloorLiveLoad", "Floor Live Load"}};
    s.notes = {{NoteCondition::OverhangTicked, "Continuous blocking is required at the end of the overhang."},
               {NoteCondition::Always, "Permanent blocking is required over the supports between joists at 1.8m "
                                       "maximum centres and between the edge pairs of joists."},
               {NoteCondition::MidspanBlocking, "Continuous solid blocking is required at the midspan of the joists."}};
    // The Option rules draw on the options' result texts, such as "450mm" from the caption "450"
    // and its suffix.
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Overhang, "FJ_OverhangSpan", ""},
                     {ResultTextRule::Kind::Option, "FJ_JoistSpacing", ""},
                     {ResultTextRule::Kind::Option, "FJ_FloorWeight", ""},
                     {ResultTextRule::Kind::Option, "FJ_FloorLiveLoad", ""}};
    s.captions = {{1, CaptionRule::Kind::Number},
                  {2, CaptionRule::Kind::Number},
                  {3, CaptionRule::Kind::SpanType},
                  {4, CaptionRule::Kind::Number}};
    // Lists the name of each control above once; a control added to this member type needs its
    // entry here too.
    s.parameterFields = {"Span",           "FJ_SpanType",     "FJ_Overhang", "FJ_OverhangSpan", "FJ_JoistSpacing",
                         "FJ_FloorWeight", "FJ_FloorLiveLoad"};
    return s;
}

} // namespace spanwright::finders
