// Ceiling runner beams (CB1, span table 8) and ceiling counter beams (CB2, table 9), from a ceiling
// load width; ceiling beams used as ceiling joists (CB3, table 10), from a spacing and a span type.
#include "core/calculator/finders/description_builders.h"

namespace spanwright::finders {

namespace {

// Filled by position in the two functions below. After the number come seven strings of the same
// type, so two exchanged values would still compile and only show up as a wrong name, caption or
// picture.
struct CeilingBeamTexts {
    int memberType;
    const char* prefix;
    const char* spanName;
    const char* spanPicture;
    const char* widthPicture;
    const char* rowLabel;
    const char* h1Picture;
    const char* h2Picture;
};

// CB1 and CB2 are one design on controls of their own prefix.
MemberTypeDescription CeilingLoadWidthBeamDescription(const CeilingBeamTexts& t)
{
    // Made a std::string because the names below are joined with +, which does not work on two
    // character pointers.
    const std::string p = t.prefix;
    MemberTypeDescription s = NewDescription(t.memberType, t.spanName);
    s.controls = {
        SpanBox(std::string(t.spanName) + " (m)", t.spanPicture),
        TextBox(p + "_CeilingLoadWidth", "Ceiling Load Width (m)", t.widthPicture, p + "_CeilingLoadWidthCalculator")};
    // The two span inputs, _CLW_H1 and _CLW_H2, belong to the width box named last; rowLabel and
    // the two pictures are what differs between the beams here.
    AddTwoSpanCalculator(s, p + "_CeilingLoadWidthCalculator", "Ceiling Load Width Calculator", t.rowLabel,
                         CalculatorRoutine::MeanOfSpans, p + "_CLW_H1", t.h1Picture, p + "_CLW_H2", t.h2Picture,
                         p + "_CeilingLoadWidth");
    s.resultParameterNames = {t.spanName, "Ceiling Load Width", "", "", ""};
    s.spanTableParameterTitles = {"Ceiling Load Width (m)"};
    // The table has a single axis, the ceiling load width, so the 1 here and the 1 in the look-up
    // are the same axis and positions 2 to 5 stay at 1.
    s.checks = {SpanCheck(t.spanName), WidthCheck(p + "_CeilingLoadWidth", "Ceiling Load Width", 1)};
    s.lookups = {{1, p + "_CeilingLoadWidth", "Ceiling Load Width"}};
    // None of the three depends on the laminate count, so every found member carries them all, in
    // this order.
    s.notes = {{NoteCondition::Always, kChamferNote},
               {NoteCondition::Always, kStrapBraceNote},
               {NoteCondition::Always, kStudSupportShownNote}};
    s.resultTexts = {{ResultTextRule::Kind::Span, "Span", ""},
                     {ResultTextRule::Kind::Width, p + "_CeilingLoadWidth", "m"}};
    s.captions = {{1, CaptionRule::Kind::Number}};
    s.parameterFields = {"Span", p + "_CLW_H1", p + "_CLW_H2", p + "_CeilingLoadWidth"};
    return s;
}

} // namespace

// Searches table 8; the row label names the ceiling joists as the spans entered in the calculator.
MemberTypeDescription CeilingRunnerBeamDescription()
{
    return CeilingLoadWidthBeamDescription(
        {8, "CB1", "Ceiling Runner Beam Span", "Frame 24", "Frame 22", "Ceiling Joists:", "Frame 23a", "Frame 23b"});
}

// Searches table 9 with the same single axis; here the calculator's row is labelled for the
// ceiling runner.
MemberTypeDescription CeilingCounterBeamDescription()
{
    return CeilingLoadWidthBeamDescription(
        {9, "CB2", "Counter Beam Span", "Frame 25", "Frame 19", "Ceiling Runner:", "Frame 20a", "Frame 20b"});
}

// Shares nothing with the load width design above: there is no typed width and no calculator, and
// no notes are added here.
MemberTypeDescription CeilingJoistBeamDescription()
{
    MemberTypeDescription s = NewDescription(10, "Ceiling Joist Span");
    s.spanTypeGroup = "CB3_SpanType";
    s.controls = {SpanBox("Ceiling Joist Span (m)", "Frame 26"), SpanTypeGroup("CB3"),
                  OptionGroup("CB3_CeilingJoistSpacing", "Ceiling Joist Spacing (mm)",
                              ValueOptions({"450", "600", "900", "1200"}, "mm"), "Frame 4")};
    s.resultParameterNames = {"Ceiling Joist Span", "Ceiling Joist Spacing", "", "", ""};
    s.spanTableParameterTitles = {"Ceiling Joist Spacing (mm)", "Span"};
    // Needs no WidthCheck, since apart from the span both inputs are picked from fixed options.
    s.checks = {SpanCheck("Ceiling Joist Span"), OptionCheck("CB3_SpanType", "Span Type"),
                OptionCheck("CB3_CeilingJoistSpacing", "Ceiling Joist Spacing")};
    // Spacing is axis 1 and span type axis 2, the reverse of the order in which they are checked.
    // A choice of 600 mm therefore selects the position on axis 1.
    s.lookups = {{1, "CB3_CeilingJoistSpacing", "Ceiling Joist Spacing"}, {2, "CB3_SpanType", "Span Type"}};
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Option, "CB3_CeilingJoistSpacing", ""}};
    s.captions = {{1, CaptionRule::Kind::Number}, {2, CaptionRule::Kind::SpanType}};
    s.parameterFields = {"Span", "CB3_SpanType", "CB3_CeilingJoistSpacing"};
    return s;
}

} // namespace spanwright::finders
