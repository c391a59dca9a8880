// Verandah beams (VB, span table 11). The panel's controls carry the prefix VBM_; the members carry
// no construction notes.
#include "core/calculator/finders/description_builders.h"

namespace spanwright::finders {

// The span type is a table axis of its own here, so it needs a control, a check, a look-up and a
// caption. It has no separate result text, because the span's text includes it.
MemberTypeDescription VerandahBeamDescription()
{
    MemberTypeDescription s = NewDescription(11, "Verandah Beam Span");
    // Must name the same group as the span type check and look-up below.
    s.spanTypeGroup = "VBM_SpanType";
    s.controls = {SpanBox("Verandah Beam Span (m)", "Frame 27"), SpanTypeGroup("VBM"),
                  TextBox("VBM_RoofLoadWidth", "Roof Load Width (m)", "Frame 28", "VBM_RoofLoadWidthCalculator"),
                  OptionGroup("VBM_RoofWeight", Squared("Roof Weight (kg/m") + ")",
                              ValueOptions({"20", "40", "60", "90"}, Squared("kg/m")), "Frame 5"),
                  WindZoneGroup("VBM")};
    // The order of the two boxes matters, since only the first span is halved: R1 = 4 and R2 = 1.5
    // give 2 + 1.5 = 3.5, while the reverse would give 0.75 + 4 = 4.75.
    AddTwoSpanCalculator(s, "VBM_RoofLoadWidthCalculator", "Roof Load Width Calculator",
                         "Rafter Span:", CalculatorRoutine::HalfSpanPlusSpan, "VBM_RLW_R1", "Frame 29a", "VBM_RLW_R2",
                         "Frame 29b", "VBM_RoofLoadWidth");
    s.resultParameterNames = {"Verandah Beam Span", "Roof Load Width", "Roof Weight", "Wind Zone", ""};
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Roof Load Width (m)", "Span", "Wind Zone"};
    // The load width is limited by axis 2, the same axis its look-up uses.
    s.checks = {SpanCheck("Verandah Beam Span"), OptionCheck("VBM_SpanType", "Span Type"),
                WidthCheck("VBM_RoofLoadWidth", "Roof Load Width", 2), OptionCheck("VBM_RoofWeight", "Roof Weight"),
                OptionCheck("VBM_WindZone", "Wind Zone")};
    // Axis numbers must agree with the order of the titles and captions: weight, load width, span
    // type, wind zone.
    s.lookups = {{1, "VBM_RoofWeight", "Roof Weight"},
                 {2, "VBM_RoofLoadWidth", "Roof Load Width"},
                 {3, "VBM_SpanType", "Span Type"},
                 {4, "VBM_WindZone", "Wind Zone"}};
    // Four texts answer the four names used above; the first reads like "4.2m (Single Span)".
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Width, "VBM_RoofLoadWidth", "m"},
                     {ResultTextRule::Kind::Option, "VBM_RoofWeight", ""},
                     {ResultTextRule::Kind::Option, "VBM_WindZone", ""}};
    s.captions = {{1, CaptionRule::Kind::Number},
                  {2, CaptionRule::Kind::Number},
                  {3, CaptionRule::Kind::SpanType},
                  {4, CaptionRule::Kind::WindZone}};
    // R1 and R2 come before the load width worked out from them.
    s.parameterFields = {"Span",           "VBM_SpanType", "VBM_RLW_R1", "VBM_RLW_R2", "VBM_RoofLoadWidth",
                         "VBM_RoofWeight", "VBM_WindZone"};
    return s;
}

} // namespace spanwright::finders
