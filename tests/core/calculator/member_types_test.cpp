// The member type descriptions the window builds its panels from and the finder runs on.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "core/calculator/member_type_keys.h"
#include "core/calculator/member_types.h"
#include "core/calculator/panel_snapshot.h"

using namespace spanwright;

namespace {

// Every name a description uses must be a control of the right kind, so that no search or
// parameters text can read a control the panel does not have.
TEST(MemberTypes, EveryNameADescriptionUsesIsAControlOfTheRightKind)
{
    // Member types are numbered from 1, so the loop includes kMemberTypeCount itself. The numbers
    // just outside, 0 and 20, are tried in CodesAreTheMemberTypesOwn.
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(type);
        SCOPED_TRACE(typeDescription.code);
        EXPECT_EQ(typeDescription.memberType, type);
        // Looks a name up and returns its kind. A lambda that returns a value cannot use
        // ASSERT_NE, so a missing control is recorded as a failure with its name and CheckBox is
        // returned in place of dereferencing null. The caller's own comparison may then fail as
        // well, unless it expects a check box.
        auto kindOf = [&typeDescription](const std::string& name) {
            const ControlDescription* control = typeDescription.FindControl(name);
            EXPECT_NE(control, nullptr) << name;
            return control ? control->kind : ControlKind::CheckBox;
        };
        // insert().second is false for a name that is already in the set, so a control listed
        // twice fails here. The set is used again below to compare with the parameter fields.
        std::set<std::string> names;
        for (const auto& control : typeDescription.controls)
            EXPECT_TRUE(names.insert(control.name).second) << control.name;
        // Other tests here read the span box as controls.front(), so its place at the head of the
        // list is part of the contract.
        EXPECT_EQ(typeDescription.controls.front().name, "Span");

        // The parameters text records every control of the panel exactly once.
        std::vector<std::string> fields = typeDescription.parameterFields;
        std::sort(fields.begin(), fields.end());
        EXPECT_EQ(std::set<std::string>(fields.begin(), fields.end()), names);
        // The comparison of sets alone would miss a repeated field: {Span, Span, X} and {Span, X}
        // are equal as sets, but their sizes are 3 and 2.
        EXPECT_EQ(fields.size(), names.size());

        // These two sets gather the controls that have a Span, Width or Option check, for the
        // lookups and result texts below. Overhang controls are not added, so a lookup that reads
        // one of them fails.
        std::set<std::string> checkedGroups;
        std::set<std::string> checkedBoxes;
        for (const auto& check : typeDescription.checks) {
            switch (check.kind) {
            case InputCheck::Kind::Span:
            case InputCheck::Kind::Width:
                EXPECT_EQ(kindOf(check.control), ControlKind::TextBox);
                checkedBoxes.insert(check.control);
                break;
            case InputCheck::Kind::Option:
                EXPECT_EQ(kindOf(check.control), ControlKind::OptionGroup);
                checkedGroups.insert(check.control);
                break;
            // An overhang check names two controls, the check box and the length box. Both must be
            // the ones the description itself records, so that the two places cannot drift apart.
            case InputCheck::Kind::Overhang:
                EXPECT_EQ(kindOf(check.control), ControlKind::CheckBox);
                EXPECT_EQ(kindOf(check.lengthControl), ControlKind::TextBox);
                EXPECT_EQ(check.control, typeDescription.overhangCheckBox);
                EXPECT_EQ(check.lengthControl, typeDescription.overhangLength);
                break;
            }
        }
        // The span must be the first input checked. front() also needs a description to hold at
        // least one check.
        EXPECT_EQ(typeDescription.checks.front().kind, InputCheck::Kind::Span);
        // Each used axis is looked up once, from an input that was checked before.
        std::set<int> axes;
        // A type may use fewer than five axes, but it may not fill one twice. The axis numbers run
        // from 1 to 5, not from 0.
        for (const auto& lookup : typeDescription.lookups) {
            EXPECT_TRUE(axes.insert(lookup.axis).second) << lookup.axis;
            EXPECT_TRUE(lookup.axis >= 1 && lookup.axis <= 5);
            // The sets were filled by the whole loop over the checks, so this asks whether the
            // input has a check at all, not where in the list that check stands.
            const bool checked = checkedGroups.contains(lookup.control) || checkedBoxes.contains(lookup.control);
            EXPECT_TRUE(checked) << lookup.control;
        }
        // Captions and span table parameter titles must agree in number. Each caption must also
        // point at an axis that some lookup fills, or it would have no value to describe.
        EXPECT_EQ(typeDescription.captions.size(), typeDescription.spanTableParameterTitles.size());
        for (const auto& caption : typeDescription.captions) EXPECT_TRUE(axes.contains(caption.axis)) << caption.axis;
        // Rules of other kinds than Option and Width pass through this loop without a condition.
        for (const auto& rule : typeDescription.resultTexts) {
            if (rule.kind == ResultTextRule::Kind::Option) {
                EXPECT_EQ(kindOf(rule.control), ControlKind::OptionGroup);
            }
            // This asks more than the right kind: the box must be among those with a Span or Width
            // check.
            if (rule.kind == ResultTextRule::Kind::Width) {
                EXPECT_TRUE(checkedBoxes.contains(rule.control));
            }
        }
        // An empty spanTypeGroup is accepted and means that the description names no such group.
        if (!typeDescription.spanTypeGroup.empty()) {
            EXPECT_EQ(kindOf(typeDescription.spanTypeGroup), ControlKind::OptionGroup);
        }

        // Calculator frames: opened by their width or area box, holding their span boxes.
        for (const auto& calculator : typeDescription.calculators) {
            // The box and its frame must point at each other: the calculator names its target, and
            // the target names the calculator it opens. ASSERT_NE ends the whole test on a missing
            // target, because the next line dereferences it.
            const ControlDescription* target = typeDescription.FindControl(calculator.target);
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->opensCalculator, calculator.name);
            // The roof area routine works from four spans, such as RB3_RAS_L1, L2, R1 and R2. The
            // other routines take two, such as B2_RLW_R1 and R2.
            EXPECT_EQ(calculator.spanBoxes.size(),
                      calculator.routine == CalculatorRoutine::RoofAreaSupported ? 4u : 2u);
            for (const auto& box : calculator.spanBoxes) {
                EXPECT_EQ(kindOf(box), ControlKind::TextBox);
                // The link is kept in both directions here too: the frame lists the box, and the
                // box names the frame it belongs to.
                EXPECT_EQ(typeDescription.FindControl(box)->calculator, calculator.name);
            }
            if (calculator.routine == CalculatorRoutine::ByBearerType) {
                EXPECT_EQ(kindOf(calculator.bearerTypeGroup), ControlKind::OptionGroup);
            }
        }
        // The loop above starts from the calculators, so it cannot see a control that opens a
        // frame no calculator describes. This one starts from the controls and catches that.
        for (const auto& control : typeDescription.controls) {
            if (control.opensCalculator.empty()) continue;
            EXPECT_TRUE(std::any_of(typeDescription.calculators.begin(), typeDescription.calculators.end(),
                                    [&](const auto& c) { return c.name == control.opensCalculator; }));
        }
    }
}

TEST(MemberTypes, SpanBoxesAndCalculatorFramesAreTheTypesOwn)
{
    // A row's position is its member type less one, so the order of the rows matters. A row too
    // many does not compile, but a row missing at the end does, and leaves null pointers for its
    // label and picture. Add a row whenever kMemberTypeCount grows.
    const struct {
        const char* label;
        const char* picture;
        std::vector<std::string> frames;
    } expected[kMemberTypeCount] = {
        {"Rafter Span (m)", "Frame 1", {}},
        {"Rafter Span (m)", "Frame 6", {}},
        {"Beam Span (m)", "Frame 8", {"RB1_RoofLoadWidthCalculator"}},
        {"Underpurlin Span (m)", "Frame 11", {"RB2_RoofLoadWidthCalculator"}},
        {"Strutting Beam Span (m)", "Frame 14", {"RB3_RoofAreaSupportedCalculator"}},
        {"Counter Strutting Beam Span (m)",
         "Frame 18",
         {"RB4_RoofAreaSupportedCalculator", "RB4_CeilingLoadWidthCalculator"}},
        {"Combined Hanging Strutting Beam Span (m)",
         "Frame 21",
         {"RB5_RoofAreaSupportedCalculator", "RB5_CeilingLoadWidthCalculator"}},
        {"Ceiling Runner Beam Span (m)", "Frame 24", {"CB1_CeilingLoadWidthCalculator"}},
        {"Counter Beam Span (m)", "Frame 25", {"CB2_CeilingLoadWidthCalculator"}},
        {"Ceiling Joist Span (m)", "Frame 26", {}},
        {"Verandah Beam Span (m)", "Frame 27", {"VBM_RoofLoadWidthCalculator"}},
        {"Lintel Span (m)", "Frame 30", {"L1_RoofLoadWidthCalculator"}},
        {"Lintel Span (m)", "Frame 31", {"L2_RoofLoadWidthCalculator", "L2_FloorLoadWidthCalculator"}},
        {"Joist Span (m)", "Frame 34", {}},
        {"Bearer Span (m)", "Frame 36", {"B1_FloorLoadWidthCalculator"}},
        {"Bearer Span (m)", "Frame 41", {"B2_RoofLoadWidthCalculator", "B2_FloorLoadWidthCalculator"}},
        {"Bearer Span (m)",
         "Frame 42",
         {"B3_RoofLoadWidthCalculator", "B3_FloorLoadWidthCalculator_L1", "B3_FloorLoadWidthCalculator_L2"}},
        {"Bearer Span (m)", "Frame 46", {"B4_FloorLoadWidthCalculator"}},
        {"Bearer Span (m)", "Frame 45", {"B5_RoofLoadWidthCalculator", "B5_FloorLoadWidthCalculator"}},
    };
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(type);
        SCOPED_TRACE(typeDescription.code);
        EXPECT_EQ(typeDescription.controls.front().label, expected[type - 1].label);
        EXPECT_EQ(typeDescription.controls.front().pictureKey, expected[type - 1].picture);
        std::vector<std::string> frames;
        for (const auto& c : typeDescription.calculators) frames.push_back(c.name);
        // The vectors are compared in order, not as sets. Code that picks a calculator by index,
        // as the tests below do with calculators[1], depends on this order.
        EXPECT_EQ(frames, expected[type - 1].frames);
    }
}

// A calculator frame is open only while its width or area box or a control of its own holds the
// focus, so the keys reach the frame's controls from the box, not after the other inputs.
TEST(MemberTypes, TabGoesFromAWidthOrAreaBoxIntoItsCalculatorFrame)
{
    // The four types cover a panel without frames (1), a frame of four span boxes (5), two frames
    // (16) and three (17). In a frame with a bearer type, that group comes before the joist span
    // boxes.
    const struct {
        int type;
        std::vector<std::string> order;
    } cases[] = {
        {1,
         {"Span", "R1_SpanType", "R1_Overhang", "R1_OverhangSpan", "R1_RafterSpacing", "R1_RoofWeight", "R1_WindZone"}},
        {5,
         {"Span", "RB3_RoofAreaSupported", "RB3_RAS_L1", "RB3_RAS_L2", "RB3_RAS_R1", "RB3_RAS_R2", "RB3_RoofWeight",
          "RB3_WindZone"}},
        {16,
         {"Span", "B2_SpanType", "B2_RoofLoadWidth", "B2_RLW_R1", "B2_RLW_R2", "B2_FloorLoadWidth", "B2_FLW_BearerType",
          "B2_FLW_J1", "B2_FLW_J2", "B2_RoofWeight"}},
        // The upper floor's box comes before the lower one's, and each box leads into its own frame.
        {17,
         {"Span", "B3_SpanType", "B3_RoofLoadWidth", "B3_RLW_R1", "B3_RLW_R2", "B3_FloorLoadWidth_L2",
          "B3_FLW2_BearerType", "B3_FLW2_J1", "B3_FLW2_J2", "B3_FloorLoadWidth_L1", "B3_FLW1_BearerType", "B3_FLW1_J1",
          "B3_FLW1_J2", "B3_RoofWeight"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(TabOrder(MemberTypeDescriptionOf(c.type)), c.order);
    }
    // No control of any panel is left out of the walk or walked twice.
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(type);
        SCOPED_TRACE(typeDescription.code);
        // Both lists are sorted because only their contents matter here. They stay vectors so that
        // repeats count: a control walked twice makes the first list longer, and one left out
        // makes it shorter.
        std::vector<std::string> walked = TabOrder(typeDescription);
        std::vector<std::string> controls;
        for (const auto& control : typeDescription.controls) controls.push_back(control.name);
        std::sort(walked.begin(), walked.end());
        std::sort(controls.begin(), controls.end());
        EXPECT_EQ(walked, controls);
    }
}

TEST(MemberTypes, CaptionsAndRoutinesAreThePanelsOwn)
{
    // The reference outlives this statement, so MemberTypeDescriptionOf has to return a reference
    // to lasting storage. Returning a description by value would leave this and the similar
    // references below dangling.
    const ControlDescription& wind = *MemberTypeDescriptionOf(1).FindControl("R1_WindZone");
    EXPECT_EQ(wind.frame, "R1_WindZone_Frame");
    EXPECT_EQ(wind.frameCaption, "Wind Zone");
    // The doubled ampersand belongs to the stored text. In a Windows caption && is drawn as one
    // ampersand, while a single & would underline the next character as an access key.
    EXPECT_EQ(wind.options[0].caption, "Low && Medium");
    EXPECT_EQ(wind.options[1].caption, "High && Very High");
    EXPECT_EQ(wind.pictureKey, ""); // the picture shown before stays

    EXPECT_EQ(MemberTypeDescriptionOf(3).FindControl("RB1_RoofWeight")->frameCaption, "Roof Weight (kg/m²)");
    EXPECT_EQ(MemberTypeDescriptionOf(5).FindControl("RB3_RoofAreaSupported")->labelName, "RB3_RoofAreaSupportedLabel");
    EXPECT_EQ(MemberTypeDescriptionOf(5).FindControl("RB3_RoofAreaSupported")->label, "Roof Area Supported (m²)");
    // The control's name speaks of weight, but its frame is captioned as a floor type, and the
    // weights appear in the option captions.
    const auto& floorType = *MemberTypeDescriptionOf(15).FindControl("B1_FloorWeight");
    EXPECT_EQ(floorType.frameCaption, "Floor Type");
    EXPECT_EQ(floorType.options[0].caption, "Without Ceiling (30kg/m²)");
    EXPECT_EQ(floorType.options[1].caption, "With Ceiling (40kg/m²)");
    EXPECT_EQ(MemberTypeDescriptionOf(16).FindControl("B2_RoofWeight")->options[1].caption, "Heavy Roof (90kg/m²)");
    const auto& liveLoad = *MemberTypeDescriptionOf(14).FindControl("FJ_FloorLiveLoad");
    EXPECT_EQ(liveLoad.options[1].caption, "2.0");
    // An option holds its caption as text and its value as a number, so "2.0" and 2.0 are checked
    // apart.
    EXPECT_EQ(liveLoad.options[1].value, 2.0);
    EXPECT_EQ(MemberTypeDescriptionOf(5).FindControl("RB3_RoofWeight")->options[1].value, 60);

    // The array is indexed by bearer type for 0 to 2. The picture shown with none chosen equals
    // the last entry, which for this box is the same as for type 2.
    const auto& bearer = *MemberTypeDescriptionOf(17).FindControl("B3_FLW2_J1");
    EXPECT_EQ(bearer.labelName, "B3_FLW2_J1_lbl");
    EXPECT_EQ(bearer.pictureBearerTypeGroup, "B3_FLW2_BearerType");
    EXPECT_EQ(bearer.pictureKeyByBearerType,
              (std::array<std::string, 4>{"Frame 39", "Frame 40a", "Frame 40c", "Frame 40c"}));
    EXPECT_EQ(MemberTypeDescriptionOf(17).FindControl("B3_FLW2_J2")->pictureKeyByBearerType,
              (std::array<std::string, 4>{"Frame 40d", "Frame 40b", "Frame 40d", "Frame 40d"}));

    // A frame's name does not settle its routine. The roof load width frames of types 3 and 11 use
    // different ones, and so do the floor load width frames of types 13 and 15.
    EXPECT_EQ(MemberTypeDescriptionOf(3).calculators[0].routine, CalculatorRoutine::MeanOfSpans);
    EXPECT_EQ(MemberTypeDescriptionOf(5).calculators[0].routine, CalculatorRoutine::RoofAreaSupported);
    EXPECT_EQ(MemberTypeDescriptionOf(11).calculators[0].routine, CalculatorRoutine::HalfSpanPlusSpan);
    EXPECT_EQ(MemberTypeDescriptionOf(13).calculators[1].routine, CalculatorRoutine::HalfSpanPlusSpan);
    EXPECT_EQ(MemberTypeDescriptionOf(15).calculators[0].routine, CalculatorRoutine::ByBearerType);
    // Types 6 and 7 have the same two kinds of frame, and their ceiling frames, at index 1, differ
    // in the row label. The roof area frame of type 5 has two labels for its four span boxes.
    EXPECT_EQ(MemberTypeDescriptionOf(6).calculators[1].rowLabels, std::vector<std::string>{"Ceiling Runner:"});
    EXPECT_EQ(MemberTypeDescriptionOf(7).calculators[1].rowLabels, std::vector<std::string>{"Ceiling Joists:"});
    EXPECT_EQ(MemberTypeDescriptionOf(5).calculators[0].rowLabels,
              (std::vector<std::string>{"Underpurlin Span:", "Rafter Span:"}));
}

// A joist span box's picture follows the bearer type chosen in its calculator; none chosen has one
// of its own. Other controls show their own picture, whatever is chosen.
TEST(MemberTypes, AJoistSpanBoxShowsThePictureOfTheBearerTypeChosen)
{
    const ControlDescription& j1 = *MemberTypeDescriptionOf(17).FindControl("B3_FLW2_J1");
    const ControlDescription& j2 = *MemberTypeDescriptionOf(17).FindControl("B3_FLW2_J2");
    const ControlDescription& weight = *MemberTypeDescriptionOf(1).FindControl("R1_RoofWeight");
    // Bearer type 7 does not exist, and the box then shows the same picture as with none chosen.
    // The roof weight control shows Frame 5 with or without a bearer type.
    const struct {
        const ControlDescription& control;
        std::optional<int> bearerType;
        const char* picture;
    } cases[] = {
        {j1, std::nullopt, "Frame 40c"},   {j1, 0, "Frame 39"},    {j1, 1, "Frame 40a"}, {j1, 2, "Frame 40c"},
        {j2, std::nullopt, "Frame 40d"},   {j2, 1, "Frame 40b"},   {j2, 2, "Frame 40d"}, {j1, 7, "Frame 40c"},
        {weight, std::nullopt, "Frame 5"}, {weight, 1, "Frame 5"},
    };
    // In a failure message -1 stands for no bearer type chosen, since 0 is a real one.
    for (const auto& c : cases)
        EXPECT_EQ(PictureKeyOf(c.control, c.bearerType), c.picture)
            << c.control.name << " " << c.bearerType.value_or(-1);
}

TEST(MemberTypes, PanelOpensWithSingleSelectedAndNothingElseButTheDoubleStoreyBearerWithNothing)
{
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(type);
        SCOPED_TRACE(typeDescription.code);
        const PanelSnapshot panel = InitialPanelSnapshot(typeDescription);
        for (const auto& control : typeDescription.controls) {
            if (control.kind != ControlKind::OptionGroup) continue;
            // Option 0 is preselected in the span type group alone. Type 17 is the exception and
            // starts without any choice. Where spanTypeGroup is empty no control matches it, so
            // all groups of that panel must start unselected.
            const bool spanType = control.name == typeDescription.spanTypeGroup && typeDescription.memberType != 17;
            EXPECT_EQ(panel.SelectedOption(control.name), spanType ? std::optional<int>(0) : std::nullopt);
        }
    }
}

TEST(MemberTypes, CodesAreTheMemberTypesOwn)
{
    EXPECT_EQ(MemberTypeCode(1), "R1");
    EXPECT_EQ(MemberTypeCode(11), "VB");
    EXPECT_EQ(KeyOfMemberType(11).ControlPrefix, "VBM"); // its controls and finder carry VBM_
    // Every input of a panel but the span carries its member type's prefix.
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        // The underscore is part of the test: a bare "VB" would also match names that begin with
        // VBM_, but "VB_" does not.
        const std::string prefix = std::string(KeyOfMemberType(type).ControlPrefix) + "_";
        for (const auto& control : MemberTypeDescriptionOf(type).controls)
            if (control.name != "Span") {
                // rfind with start position 0 can match only at the beginning, so a result of 0
                // means that the name starts with the prefix.
                EXPECT_EQ(control.name.rfind(prefix, 0), 0u) << control.name;
            }
    }
    EXPECT_EQ(KeyOfMemberType(11).FindMembers, &VBM_FindMembers);
    EXPECT_EQ(MemberTypeCode(19), "B5");
    // Outside 1 to 19 the two lookups differ: the code comes back empty, while asking for the
    // description throws.
    EXPECT_EQ(MemberTypeCode(0), "");
    EXPECT_EQ(MemberTypeCode(20), "");
    EXPECT_THROW(MemberTypeDescriptionOf(0), std::out_of_range);
}

// ApplyPanelAssignment's result tests false when the pair was applied and true when it was
// refused. Values arrive as text whatever the control: a number for a text box, an option index
// for a group, "1" for a ticked check box.
TEST(PanelAssignments, SetControlsByNameAndRefuseWhatThePanelHasNot)
{
    const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(1);
    PanelSnapshot panel;
    EXPECT_FALSE(ApplyPanelAssignment(typeDescription, panel, "Span", "4.5"));
    EXPECT_FALSE(ApplyPanelAssignment(typeDescription, panel, "R1_SpanType", "1"));
    EXPECT_FALSE(ApplyPanelAssignment(typeDescription, panel, "R1_Overhang", "1"));
    EXPECT_EQ(panel.Text("Span"), "4.5");
    EXPECT_EQ(panel.SelectedOption("R1_SpanType"), 1);
    EXPECT_TRUE(panel.Checked("R1_Overhang"));
    EXPECT_TRUE(ApplyPanelAssignment(typeDescription, panel, "RB1_RoofLoadWidth", "3")); // another type's control
    EXPECT_TRUE(ApplyPanelAssignment(typeDescription, panel, "R1_SpanType", "2"));       // no option 2
    EXPECT_TRUE(ApplyPanelAssignment(typeDescription, panel, "R1_SpanType", "x"));
    EXPECT_TRUE(ApplyPanelAssignment(typeDescription, panel, "R1_Overhang", "2"));
    // Option 1 was set before the refused pairs were tried, so this shows that neither "2" nor "x"
    // cleared or replaced it.
    EXPECT_EQ(panel.SelectedOption("R1_SpanType"), 1); // a refused pair changes nothing
}

} // namespace
