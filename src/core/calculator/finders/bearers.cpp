// Bearers and pole bearers: supporting floor joists only (B1 and B4, span tables 15 and 18), single
// storey (B2 and B5, tables 16 and 19) and double storey (B3, table 17). Every bearer finder keeps
// only entries whose flag byte is 0.
#include "core/calculator/finders/description_builders.h"

namespace spanwright::finders {

namespace {

// Light above heavy, with Find Members at the right of the frame.
ControlDescription RoofTypeGroup(const std::string& prefix)
{
    // The second string of each pair is the bare weight, "40" or "90", and the caption only
    // displays it. The closing bracket is added after the call so that it follows whatever Squared
    // puts behind the "m".
    ControlDescription group = OptionGroup(
        prefix + "_RoofWeight", "Roof Type",
        CaptionedOptions({{Squared("Light Roof (40kg/m") + ")", "40"}, {Squared("Heavy Roof (90kg/m") + ")", "90"}}),
        "Frame 7a");
    // Set on the finished group, so both bearer families that use this helper and the
    // double-storey bearer get the same stacked layout.
    group.stacked = true;
    return group;
}

// The floor without ceiling above the floor with one, with Find Members at the right of the frame.
ControlDescription FloorTypeGroup(const std::string& prefix)
{
    // The name ending in _FloorWeight is what the check, the axis 1 look-up, the result text and
    // the parameter fields of the floor-only bearers refer to, so a rename has to reach all of
    // them.
    ControlDescription group = OptionGroup(prefix + "_FloorWeight", "Floor Type",
                                           CaptionedOptions({{Squared("Without Ceiling (30kg/m") + ")", "30"},
                                                             {Squared("With Ceiling (40kg/m") + ")", "40"}}),
                                           "Frame 38");
    group.stacked = true;
    return group;
}

// B1 and B4: one design on controls of their own prefix, differing in the note.
MemberTypeDescription FloorOnlyBearerDescription(int memberType, const std::string& p, const std::string& spanPicture,
                                                 ConstructionNote note)
{
    // The member type is also the number of the span table searched. The prefix p starts every
    // control name below, which keeps the controls of B1 and B4 apart although the design is
    // shared.
    MemberTypeDescription s = NewDescription(memberType, "Bearer Span");
    s.spanTypeGroup = p + "_SpanType";
    s.keepsOnlyUnflaggedEntries = true;
    // The last argument of the width box names its calculator; the same string has to be passed to
    // AddBearerCalculator below, or box and calculator no longer refer to each other.
    s.controls = {SpanBox("Bearer Span (m)", spanPicture), SpanTypeGroup(p),
                  TextBox(p + "_FloorLoadWidth", "Floor Load Width (m)", "Frame 37", p + "_FloorLoadWidthCalculator"),
                  FloorTypeGroup(p)};
    // The arguments are the calculator's name, the prefix of its own inputs and the box it belongs
    // to. The prefix returns in the _FLW_ names of parameterFields.
    AddBearerCalculator(s, p + "_FloorLoadWidthCalculator", p + "_FLW", p + "_FloorLoadWidth");
    // There are five slots, and unused ones are empty strings. The order is that of resultTexts
    // below: span, width, floor type.
    s.resultParameterNames = {"Bearer Span", "Floor Load Width", "Floor Type", "", ""};
    s.spanTableParameterTitles = {Squared("Floor Weight (kg/m") + ")", "Floor Load Width (m)", "Span"};
    // Checks run in this order, so with several bad inputs the first one listed decides the
    // message and the focus. The 2 passed to WidthCheck is the axis that bounds the typed width,
    // the same axis the width is looked up on.
    s.checks = {SpanCheck("Bearer Span"), OptionCheck(p + "_SpanType", "Span Type"),
                WidthCheck(p + "_FloorLoadWidth", "Floor Load Width", 2),
                OptionCheck(p + "_FloorWeight", "Floor Type")};
    // Each row gives the axis, the control and its label. Choosing "With Ceiling", for example,
    // looks up 40 on axis 1, the typed width goes to axis 2 and the span type to axis 3; positions
    // 4 and 5 stay at 1.
    s.lookups = {{1, p + "_FloorWeight", "Floor Type"},
                 {2, p + "_FloorLoadWidth", "Floor Load Width"},
                 {3, p + "_SpanType", "Span Type"}};
    // The note was taken by value and is moved from here, so it must not be read after this line.
    s.notes = {std::move(note)};
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Width, p + "_FloorLoadWidth", "m"},
                     {ResultTextRule::Kind::Option, p + "_FloorWeight", ""}};
    s.captions = {{1, CaptionRule::Kind::Number}, {2, CaptionRule::Kind::Number}, {3, CaptionRule::Kind::SpanType}};
    // The calculator's inputs are listed before the load width box they belong to, and the floor
    // type comes last.
    s.parameterFields = {"Span",        p + "_SpanType",       p + "_FLW_BearerType", p + "_FLW_J1",
                         p + "_FLW_J2", p + "_FloorLoadWidth", p + "_FloorWeight"};
    return s;
}

// B2 and B5: one design on controls of their own prefix, differing in the note.
MemberTypeDescription SingleStoreyDescription(int memberType, const std::string& p, const std::string& spanPicture,
                                              ConstructionNote note)
{
    // Differs from the floor-only design by a roof load width and by taking the roof weight
    // instead of the floor weight on axis 1, which makes four axes and moves the span type to axis
    // 4.
    MemberTypeDescription s = NewDescription(memberType, "Bearer Span");
    s.spanTypeGroup = p + "_SpanType";
    s.keepsOnlyUnflaggedEntries = true;
    s.controls = {SpanBox("Bearer Span (m)", spanPicture), SpanTypeGroup(p),
                  TextBox(p + "_RoofLoadWidth", "Roof Load Width (m)", "Frame 43", p + "_RoofLoadWidthCalculator"),
                  TextBox(p + "_FloorLoadWidth", "Floor Load Width (m)", "Frame 37", p + "_FloorLoadWidthCalculator"),
                  RoofTypeGroup(p)};
    // Only the prefix is passed, so the roof calculator's control names are formed inside the
    // helper; the _RLW_R1 and _RLW_R2 entries in parameterFields have to agree with them.
    AddRoofLoadWidthCalculator(s, p, CalculatorRoutine::HalfSpanPlusSpan, "Frame 44a", "Frame 44b");
    AddBearerCalculator(s, p + "_FloorLoadWidthCalculator", p + "_FLW", p + "_FloorLoadWidth");
    s.resultParameterNames = {"Bearer Span", "Roof Load Width", "Floor Load Width", "Roof Type", ""};
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Roof Load Width (m)", "Floor Load Width (m)",
                                  "Span"};
    // The axis numbers 2 and 3 must match the look-ups below; exchanged, each width would be held
    // against the other one's limit.
    s.checks = {SpanCheck("Bearer Span"), OptionCheck(p + "_SpanType", "Span Type"),
                WidthCheck(p + "_RoofLoadWidth", "Roof Load Width", 2),
                WidthCheck(p + "_FloorLoadWidth", "Floor Load Width", 3), OptionCheck(p + "_RoofWeight", "Roof Type")};
    // The roof type is the last input checked but the first axis, so the order here follows the
    // table and not the panel. Position 5 is unused and stays at 1.
    s.lookups = {{1, p + "_RoofWeight", "Roof Type"},
                 {2, p + "_RoofLoadWidth", "Roof Load Width"},
                 {3, p + "_FloorLoadWidth", "Floor Load Width"},
                 {4, p + "_SpanType", "Span Type"}};
    s.notes = {std::move(note)};
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Width, p + "_RoofLoadWidth", "m"},
                     {ResultTextRule::Kind::Width, p + "_FloorLoadWidth", "m"},
                     {ResultTextRule::Kind::Option, p + "_RoofWeight", ""}};
    s.captions = {{1, CaptionRule::Kind::Number},
                  {2, CaptionRule::Kind::Number},
                  {3, CaptionRule::Kind::Number},
                  {4, CaptionRule::Kind::SpanType}};
    s.parameterFields = {"Span",           p + "_SpanType",      p + "_RLW_R1",
                         p + "_RLW_R2",    p + "_RoofLoadWidth", p + "_FLW_BearerType",
                         p + "_FLW_J1",    p + "_FLW_J2",        p + "_FloorLoadWidth",
                         p + "_RoofWeight"};
    return s;
}

} // namespace

// Searches table 15. The nailing note depends on the section found: a single laminate does not get
// it.
MemberTypeDescription FloorBearerDescription()
{
    return FloorOnlyBearerDescription(15, "B1", "Frame 36", {NoteCondition::MultiLaminate, kNailLaminationNote});
}

// Same inputs and axes as B1 but on table 18, with the bearing support note on every found member,
// whatever its laminate count.
MemberTypeDescription FloorPoleBearerDescription()
{
    return FloorOnlyBearerDescription(18, "B4", "Frame 46", {NoteCondition::Always, kBearingSupportNote});
}

// Searches table 16, again with the nailing note for multi-laminate sections only.
MemberTypeDescription SingleStoreyBearerDescription()
{
    return SingleStoreyDescription(16, "B2", "Frame 41", {NoteCondition::MultiLaminate, kNailLaminationNote});
}

// Same inputs and axes as B2 but on table 19, with the bearing support note unconditional.
MemberTypeDescription SingleStoreyPoleBearerDescription()
{
    return SingleStoreyDescription(19, "B5", "Frame 45", {NoteCondition::Always, kBearingSupportNote});
}

// Uses all five axes: roof weight, roof load width, lower and upper floor load width, and span
// type. The upper floor's controls end in _L2 and the lower floor's in _L1.
MemberTypeDescription DoubleStoreyBearerDescription()
{
    MemberTypeDescription s = NewDescription(17, "Bearer Span");
    s.spanTypeGroup = "B3_SpanType";
    s.keepsOnlyUnflaggedEntries = true;
    // Unlike the other bearers, the double-storey bearer opens with no span type chosen.
    ControlDescription spanType = SpanTypeGroup("B3");
    // Has to be set before the list below is built, because the list takes a copy of spanType and
    // a later change would not reach it.
    spanType.initialOption = -1;
    s.controls = {
        SpanBox("Bearer Span (m)", "Frame 42"),
        spanType,
        TextBox("B3_RoofLoadWidth", "Roof Load Width (m)", "Frame 43", "B3_RoofLoadWidthCalculator"),
        TextBox("B3_FloorLoadWidth_L2", "Floor Load Width - Upper (m)", "Frame 37", "B3_FloorLoadWidthCalculator_L2"),
        TextBox("B3_FloorLoadWidth_L1", "Floor Load Width - Lower (m)", "Frame 37", "B3_FloorLoadWidthCalculator_L1"),
        RoofTypeGroup("B3")};
    AddRoofLoadWidthCalculator(s, "B3", CalculatorRoutine::HalfSpanPlusSpan, "Frame 44a", "Frame 44b");
    // Each floor has its own input prefix, FLW1 for the lower and FLW2 for the upper, so the two
    // calculators do not share controls.
    AddBearerCalculator(s, "B3_FloorLoadWidthCalculator_L1", "B3_FLW1", "B3_FloorLoadWidth_L1");
    AddBearerCalculator(s, "B3_FloorLoadWidthCalculator_L2", "B3_FLW2", "B3_FloorLoadWidth_L2");
    // Must follow both AddBearerCalculator calls: the bearer type controls are not in the list
    // above, and a name that is absent is passed over silently. The reference makes the change in
    // the stored control.
    for (auto& control : s.controls)
        if (control.name == "B3_FLW1_BearerType" || control.name == "B3_FLW2_BearerType")
            control.focusHidesSpanTable = true;
    s.resultParameterNames = {"Bearer Span", "Roof Load Width", "Floor Load Width (Upper)", "Floor Load Width (Lower)",
                              "Roof Type"};
    // The third title is the upper width although axis 3 is the lower one; the captions below are
    // listed in the same order, axis 4 before axis 3.
    s.spanTableParameterTitles = {Squared("Roof Weight (kg/m") + ")", "Roof Load Width (m)",
                                  "Floor Load Width - Upper (m)", "Floor Load Width - Lower (m)", "Span"};
    // The lower floor load width is the third axis and the upper the fourth; the upper one comes
    // first in the checks, the look-ups and the captions.
    s.checks = {SpanCheck("Bearer Span"),
                OptionCheck("B3_SpanType", "Span Type"),
                WidthCheck("B3_RoofLoadWidth", "Roof Load Width", 2),
                WidthCheck("B3_FloorLoadWidth_L2", "Floor Load Width (Upper)", 4),
                WidthCheck("B3_FloorLoadWidth_L1", "Floor Load Width (Lower)", 3),
                OptionCheck("B3_RoofWeight", "Roof Type")};
    // The leading number, not the place in the list, picks the axis. An upper width of 3 m and a
    // lower one of 2 m are looked up as 3 on axis 4 and 2 on axis 3.
    s.lookups = {{1, "B3_RoofWeight", "Roof Type"},
                 {2, "B3_RoofLoadWidth", "Roof Load Width"},
                 {4, "B3_FloorLoadWidth_L2", "Floor Load Width (Upper)"},
                 {3, "B3_FloorLoadWidth_L1", "Floor Load Width (Lower)"},
                 {5, "B3_SpanType", "Span Type"}};
    s.notes = {{NoteCondition::MultiLaminate, kNailLaminationNote}};
    s.resultTexts = {{ResultTextRule::Kind::SpanWithSpanType, "Span", ""},
                     {ResultTextRule::Kind::Width, "B3_RoofLoadWidth", "m"},
                     {ResultTextRule::Kind::Width, "B3_FloorLoadWidth_L2", "m"},
                     {ResultTextRule::Kind::Width, "B3_FloorLoadWidth_L1", "m"},
                     {ResultTextRule::Kind::Option, "B3_RoofWeight", ""}};
    s.captions = {{1, CaptionRule::Kind::Number},
                  {2, CaptionRule::Kind::Number},
                  {4, CaptionRule::Kind::Number},
                  {3, CaptionRule::Kind::Number},
                  {5, CaptionRule::Kind::SpanType}};
    // The FLW2 inputs go with the _L2 box and the FLW1 inputs with the _L1 box, as in the
    // calculator calls above.
    s.parameterFields = {"Span",
                         "B3_SpanType",
                         "B3_RLW_R1",
                         "B3_RLW_R2",
                         "B3_RoofLoadWidth",
                         "B3_FLW2_BearerType",
                         "B3_FLW2_J1",
                         "B3_FLW2_J2",
                         "B3_FloorLoadWidth_L2",
                         "B3_FLW1_BearerType",
                         "B3_FLW1_J1",
                         "B3_FLW1_J2",
                         "B3_FloorLoadWidth_L1",
                         "B3_RoofWeight"};
    return s;
}

} // namespace spanwright::finders
