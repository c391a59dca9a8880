// Lintels, single or upper storey (L1, span table 12) and lower or two storey (L2, table 13). Their
// width calculators take half the first span plus the second.
#include "core/calculator/finders/description_builders.h"

namespace spanwright::finders {

// A lintel has no span type and no overhang, so those fields stay at their defaults, the span is
// reported with the plain Span rule, and the table needs just two axes.
MemberTypeDescription UpperStoreyLintelDescription()
{
    MemberTypeDescription s = NewDescription(12, "Lintel Span");
    s.controls = {SpanBox("Lintel Span (m)", "Frame 30"),
                  TextBox("L1_RoofLoadWidth", "Roof Load Width (m)", "Frame 43", "L1_RoofLoadWidthCalculator"),
                  OptionGroup("L1_RoofWeight", Squared("Roof Weight (kg/m") + ")",
                              ValueOptions({"40", "90"}, Squared("kg/m")), "Frame 7a")};
    // Must follow the assignment to controls, which would otherwise discard the two rafter span
    // boxes. The prefix "L1" yields the calculator name that the text box above opens.
    AddRoofLoadWidthCalculator(s, "L1", CalculatorRoutine::HalfSpanPlusSpan, "Frame 44a", "Frame 44b");
    // The list is filled up to five entries with empty strings; the first three pair with the
    // three result texts below.
    s.resultParameterNames = {"Lintel Span", "Roof Load Width", "Roof Weight", "", ""};
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Roof Load Width (m)"};
    s.checks = {SpanCheck("Lintel Span"), WidthCheck("L1_RoofLoadWidth", "Roof Load Width", 2),
                OptionCheck("L1_RoofWeight", "Roof Weight")};
    s.lookups = {{1, "L1_RoofWeight", "Roof Type"}, {2, "L1_RoofLoadWidth", "Roof Load Width"}};
    s.notes = {{NoteCondition::MultiLaminate, kNailLaminationNote}};
    s.resultTexts = {{ResultTextRule::Kind::Span, "Span", ""},
                     {ResultTextRule::Kind::Width, "L1_RoofLoadWidth", "m"},
                     {ResultTextRule::Kind::Option, "L1_RoofWeight", ""}};
    s.captions = {{1, CaptionRule::Kind::Number}, {2, CaptionRule::Kind::Number}};
    // The calculator's span boxes come before the width they produce, although they stand last in
    // controls. Take the order from this list, not from the order of creation.
    s.parameterFields = {"Span", "L1_RLW_R1", "L1_RLW_R2", "L1_RoofLoadWidth", "L1_RoofWeight"};
    return s;
}

MemberTypeDescription LowerStoreyLintelDescription()
{
    MemberTypeDescription s = NewDescription(13, "Lintel Span");
    // The roof weight's result text names the roof: sheet (40) or tiled (90).
    ControlDescription roofWeight =
        OptionGroup("L2_RoofWeight", Squared("Roof Weight (kg/m") + ")", ValueOptions({"40", "90"}, ""), "Frame 7a");
    // ValueOptions can only append one common suffix, so the two differing texts are written over
    // its results. The indexes rely on "40" coming before "90" in the list above; reordering the
    // captions would attach the wrong roof name to a weight.
    roofWeight.options[0].resultText = Squared("Sheet Roof (40kg/m") + ")";
    roofWeight.options[1].resultText = Squared("Tiled Roof (90kg/m") + ")";
    s.controls = {SpanBox("Lintel Span (m)", "Frame 31"),
                  TextBox("L2_RoofLoadWidth", "Roof Load Width (m)", "Frame 43", "L2_RoofLoadWidthCalculator"),
                  TextBox("L2_FloorLoadWidth", "Floor Load Width (m)", "Frame 32", "L2_FloorLoadWidthCalculator"),
                  roofWeight};
    AddRoofLoadWidthCalculator(s, "L2", CalculatorRoutine::HalfSpanPlusSpan, "Frame 44a", "Frame 44b");
    // The floor width uses the general builder because the roof variant fixes its caption, row
    // label and names. Here the names are spelled out, and the calculator name and target must
    // match the "L2_FloorLoadWidth" text box above.
    AddTwoSpanCalculator(s, "L2_FloorLoadWidthCalculator", "Floor Load Width Calculator",
                         "Floor Joist Span:", CalculatorRoutine::HalfSpanPlusSpan, "L2_FLW_R1", "Frame 33a",
                         "L2_FLW_R2", "Frame 33b", "L2_FloorLoadWidth");
    s.resultParameterNames = {"Lintel Span", "Roof Load Width", "Floor Load Width", "Roof Type", ""};
    // Gives the axis order used by lookups and captions: roof weight, floor load width, roof load
    // width. The on-screen and result order differs, with the roof load width ahead of the floor
    // load width.
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Floor Load Width (m)", "Roof Load Width (m)"};
    // The roof load width is checked before the floor load width, though it is the third axis.
    s.checks = {SpanCheck("Lintel Span"), WidthCheck("L2_RoofLoadWidth", "Roof Load Width", 3),
                WidthCheck("L2_FloorLoadWidth", "Floor Load Width", 2), OptionCheck("L2_RoofWeight", "Roof Type")};
    s.lookups = {{1, "L2_RoofWeight", "Roof Type"},
                 {2, "L2_FloorLoadWidth", "Floor Load Width"},
                 {3, "L2_RoofLoadWidth", "Roof Load Width"}};
    s.notes = {{NoteCondition::MultiLaminate, kNailLaminationNote}};
    s.resultTexts = {{ResultTextRule::Kind::Span, "Span", ""},
                     {ResultTextRule::Kind::Width, "L2_RoofLoadWidth", "m"},
                     {ResultTextRule::Kind::Width, "L2_FloorLoadWidth", "m"},
                     {ResultTextRule::Kind::Option, "L2_RoofWeight", ""}};
    s.captions = {{1, CaptionRule::Kind::Number}, {2, CaptionRule::Kind::Number}, {3, CaptionRule::Kind::Number}};
    // Each group of two span boxes precedes its own width, first for the roof and then for the
    // floor.
    s.parameterFields = {"Span",      "L2_RLW_R1", "L2_RLW_R2",         "L2_RoofLoadWidth",
                         "L2_FLW_R1", "L2_FLW_R2", "L2_FloorLoadWidth", "L2_RoofWeight"};
    return s;
}

} // namespace spanwright::finders
