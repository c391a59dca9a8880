#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/calculator_parameters.h"
#include "core/util/text.h"
#include "support/finder_fixture.h"

using namespace spanwright;
using spanwright::testing_support::Panel;

namespace {

const std::string kBirdsmouth = "Birdsmouth in accordance with Construction Details is acceptable.";

TEST(CalculatorParameters, RestoreWritesACalculatorsSpansBeforeTheWidthTheyGive)
{
    // The bearer type and joist spans come before the floor load width, so the panel can tell a
    // stored width that matches them from one that does not.
    const auto steps = RestoreSteps(15, "2.4,1,2,3.6,3.0,2.5,30,");
    std::vector<std::string> order;
    for (const auto& step : steps) order.push_back(step.control);
    EXPECT_EQ(order, (std::vector<std::string>{"Span", "B1_SpanType", "B1_FLW_BearerType", "B1_FLW_J1", "B1_FLW_J2",
                                               "B1_FloorLoadWidth", "B1_FloorWeight"}));
    EXPECT_EQ(steps[2].option, 1);
    EXPECT_EQ(steps[5].text, "2.5");
}

TEST(CalculatorParameters, LayoutsHaveTheirFieldCounts)
{
    const std::size_t fields[kMemberTypeCount] = {7, 6, 9, 7, 8, 11, 11, 4, 4, 3, 7, 5, 8, 7, 7, 10, 14, 7, 10};
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        SCOPED_TRACE(type);
        const auto layout = CalculatorParametersLayout(type);
        EXPECT_EQ(layout.size(), fields[type - 1]);
        EXPECT_EQ(layout.front().control, "Span");
    }
}

TEST(CalculatorParameters, WritesTheWorkedExamples)
{
    const struct {
        int type;
        PanelSnapshot panel;
        const char* text;
    } cases[] = {
        {1,
         Panel(1, {"Span=4.5", "R1_SpanType=0", "R1_Overhang=1", "R1_OverhangSpan=0.45", "R1_RafterSpacing=1",
                   "R1_RoofWeight=1", "R1_WindZone=0"}),
         "4.5,1,1,0.45,600,40,1,"},
        {1, Panel(1, {"Span=4.5", "R1_SpanType=0", "R1_RafterSpacing=1", "R1_RoofWeight=1", "R1_WindZone=0"}),
         "4.5,1,0,,600,40,1,"},
        // Blanks around a typed text are not kept.
        {12, Panel(12, {"Span= 2.4 ", "L1_RLW_R1=3  ", "L1_RLW_R2=1.2", "L1_RoofLoadWidth=2.7", "L1_RoofWeight=0"}),
         "2.4,3,1.2,2.7,40,"},
        // A floor joist of 70 kg/m² writes 70; a live load of 2.0 writes "2.0".
        {14, Panel(14, {"Span=3", "FJ_SpanType=1", "FJ_JoistSpacing=2", "FJ_FloorWeight=2", "FJ_FloorLiveLoad=1"}),
         "3,2,0,,450,70,2.0,"},
        // A bearer searched without a bearer type writes 0 and two empty spans.
        {15, Panel(15, {"Span=4.2", "B1_SpanType=0", "B1_FloorLoadWidth=3.3", "B1_FloorWeight=0"}),
         "4.2,1,0,,,3.3,30,"},
        // A double-storey bearer whose upper floor used joists with overhang writes 3 for it.
        {17,
         Panel(17, {"Span=4.8", "B3_SpanType=0", "B3_RoofLoadWidth=4.2", "B3_FLW2_BearerType=2", "B3_FLW2_J1=4",
                    "B3_FLW2_J2=1.2", "B3_FloorLoadWidth_L2=3.2", "B3_FloorLoadWidth_L1=2.1", "B3_RoofWeight=0"}),
         "4.8,1,,,4.2,3,4,1.2,3.2,0,,,2.1,40,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WriteCalculatorParameters(c.type, c.panel), c.text);
    }
}

TEST(CalculatorParameters, NotesSuffixIsTheFiveDigitLengthThenTheNotes)
{
    const std::string stored = AppendConstructionNotes("4.5,1,1,0.45,600,40,1,", kBirdsmouth);
    EXPECT_EQ(stored, "4.5,1,1,0.45,600,40,1,00065" + kBirdsmouth);
    EXPECT_EQ(AppendConstructionNotes("3.2,3.0,4.2,3.6,", ""), "3.2,3.0,4.2,3.6,00000");
    // The length counts characters, not the bytes of their UTF-8 text.
    EXPECT_EQ(AppendConstructionNotes("x,", "m² ok"), "x,00005m² ok");

    const auto read = ReadCalculatorParameters(1, stored);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.fields, (std::vector<std::string>{"4.5", "1", "1", "0.45", "600", "40", "1"}));
    EXPECT_EQ(read.notes, kBirdsmouth);
    EXPECT_EQ(ReadCalculatorParameters(8, "3.2,3.0,4.2,3.6,00000").notes, "");
}

TEST(CalculatorParameters, NotesNeverOutgrowTheirFiveDigits)
{
    // Notes of 100,000 characters or more would need a six-digit length, which is read back as five
    // digits, so that every save and restore would add a digit to them. They are kept to 99,999
    // characters, on writing and on reading alike, and stay the same through any number of cycles.
    const struct {
        std::size_t characters;
        std::size_t kept;
        const char* digits;
    } cases[] = {
        {99'998, 99'998, "99998"}, {99'999, 99'999, "99999"}, {100'000, 99'999, "99999"}, {250'000, 99'999, "99999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        std::string notes;
        for (std::size_t i = 0; i < c.characters; ++i) notes += (i % 7 == 0) ? "\u00B2" : "n"; // two-byte ² too
        const std::string parameters = "3.2,3.0,4.2,3.6,";
        std::string stored = AppendConstructionNotes(parameters, notes);
        EXPECT_EQ(stored.substr(parameters.size(), 5), c.digits);
        for (int cycle = 0; cycle < 3; ++cycle) {
            const auto read = ReadCalculatorParameters(8, stored);
            EXPECT_EQ(CharCount(read.notes), c.kept);
            EXPECT_EQ(read.notes, CharSubstr(notes, 0, c.kept));
            const std::string again = AppendConstructionNotes(parameters, read.notes);
            EXPECT_EQ(again, stored);
            stored = again;
        }
    }
    // A text written elsewhere with a longer length and longer notes reads as at most 99,999 characters.
    const auto read = ReadCalculatorParameters(8, "3.2,3.0,4.2,3.6,100000" + std::string(100'001, 'x'));
    EXPECT_EQ(read.notes, "0" + std::string(99'998, 'x'));
}

TEST(CalculatorParameters, NotesWithCommasAndLineBreaksDoNotDisturbTheFields)
{
    const std::string notes = "Steel strap, at each end.\r\nSecond, line.";
    const std::string stored = AppendConstructionNotes("3.6,2,2.4,3,2.7,20,2,", notes);
    const auto read = ReadCalculatorParameters(4, stored);
    EXPECT_EQ(read.fields, (std::vector<std::string>{"3.6", "2", "2.4", "3", "2.7", "20", "2"}));
    EXPECT_EQ(read.notes, notes);
    const PanelSnapshot panel = RestoredPanelSnapshot(4, stored);
    EXPECT_EQ(panel, Panel(4, {"Span=3.6", "RB2_SpanType=1", "RB2_RLW_R1=2.4", "RB2_RLW_R2=3", "RB2_RoofLoadWidth=2.7",
                               "RB2_RoofWeight=0", "RB2_WindZone=1"}));
}

TEST(CalculatorParameters, RestoreSelectsOptionsByTheirValues)
{
    // "2.0" and "2" both read as 2; the rafter example ticks the overhang and keeps its length.
    EXPECT_EQ(RestoredPanelSnapshot(14, "3.2,1,1,0.6,450,40,2,").SelectedOption("FJ_FloorLiveLoad"), 1);
    EXPECT_EQ(RestoredPanelSnapshot(14, "3.2,1,1,0.6,450,40,2.0,").SelectedOption("FJ_FloorLiveLoad"), 1);
    const PanelSnapshot rafter = RestoredPanelSnapshot(1, "4.5,1,1,0.45,600,40,1,00065" + kBirdsmouth);
    EXPECT_TRUE(rafter.Checked("R1_Overhang"));
    EXPECT_EQ(rafter.Text("R1_OverhangSpan"), "0.45");
    EXPECT_EQ(rafter.SelectedOption("R1_RafterSpacing"), 1);
    EXPECT_EQ(rafter.SelectedOption("R1_RoofWeight"), 1);
    EXPECT_EQ(rafter.SelectedOption("R1_WindZone"), 0);
    // The strutting beam's roof weights are 20 and 60.
    EXPECT_EQ(RestoredPanelSnapshot(5, "3.6,,,,,10.5,60,2,").SelectedOption("RB3_RoofWeight"), 1);
    // Bearer type 0 selects nothing; 1 to 3 select options 0 to 2, for each storey alike.
    const PanelSnapshot bearer = RestoredPanelSnapshot(17, "4.8,1,6.0,1.2,4.2,3,3.0,3.6,3.3,0,4.2,,2.1,90,");
    EXPECT_EQ(bearer.SelectedOption("B3_FLW2_BearerType"), 2);
    EXPECT_EQ(bearer.SelectedOption("B3_FLW1_BearerType"), std::nullopt);
    EXPECT_EQ(bearer.SelectedOption("B3_RoofWeight"), 1);
}

TEST(CalculatorParameters, StoredValueThatNoOptionCarriesLeavesTheGroupAsTheWindowOpens)
{
    const PanelSnapshot panel = RestoredPanelSnapshot(1, "4.5,7,0,,650,45,3,");
    EXPECT_EQ(panel.SelectedOption("R1_SpanType"), 0); // "Single", as when the window opens
    EXPECT_EQ(panel.SelectedOption("R1_RafterSpacing"), std::nullopt);
    EXPECT_EQ(panel.SelectedOption("R1_RoofWeight"), std::nullopt);
    EXPECT_EQ(panel.SelectedOption("R1_WindZone"), std::nullopt);
}

TEST(CalculatorParameters, TextThatEndsEarlyRestoresTheFieldsItHas)
{
    const auto read = ReadCalculatorParameters(3, "4.2,2,1,1.5,3");
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.fields, (std::vector<std::string>{"4.2", "2", "1", "1.5"}));
    EXPECT_EQ(read.notes, "");
    const PanelSnapshot panel = RestoredPanelSnapshot(3, "4.2,2,1,1.5,3");
    EXPECT_EQ(panel.Text("Span"), "4.2");
    EXPECT_EQ(panel.SelectedOption("RB1_SpanType"), 1);
    EXPECT_TRUE(panel.Checked("RB1_Overhang"));
    EXPECT_EQ(panel.Text("RB1_OverhangSpan"), "1.5");
    EXPECT_EQ(panel.Text("RB1_RLW_R1"), ""); // its field has no closing ","
    EXPECT_EQ(panel.SelectedOption("RB1_RoofWeight"), std::nullopt);
    EXPECT_EQ(RestoredPanelSnapshot(3, ""), InitialPanelSnapshot(MemberTypeDescriptionOf(3)));
}

// Every control of a layout set to a value of its own: writing and reading back gives the panel.
PanelSnapshot FullPanel(int type, bool lastOptions)
{
    const auto& typeDescription = MemberTypeDescriptionOf(type);
    PanelSnapshot panel;
    int n = 0;
    for (const auto& name : typeDescription.parameterFields) {
        const auto& control = *typeDescription.FindControl(name);
        ++n;
        switch (control.kind) {
        case ControlKind::TextBox:
            panel.SetText(name, lastOptions ? (n % 2 ? "" : "-1e3") : std::to_string(n) + ".25");
            break;
        case ControlKind::CheckBox:
            panel.SetChecked(name, !lastOptions);
            break;
        case ControlKind::OptionGroup:
            // The bearer type may have nothing selected; every other group needs an option.
            if (lastOptions && !control.noneParameterText.empty())
                panel.ClearOption(name);
            else
                panel.SelectOption(name, lastOptions ? static_cast<int>(control.options.size()) - 1 : 0);
            break;
        }
    }
    return panel;
}

TEST(CalculatorParameters, EveryLayoutRestoresThePanelItWasWrittenFrom)
{
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        for (bool lastOptions : {false, true}) {
            SCOPED_TRACE(std::to_string(type) + (lastOptions ? " last options" : " first options"));
            const PanelSnapshot panel = FullPanel(type, lastOptions);
            const std::string text = WriteCalculatorParameters(type, panel);
            EXPECT_EQ(RestoredPanelSnapshot(type, text), panel) << text;
            EXPECT_EQ(RestoredPanelSnapshot(type, AppendConstructionNotes(text, kBirdsmouth + "\r\nA, B.")), panel);
            EXPECT_EQ(WriteCalculatorParameters(type, RestoredPanelSnapshot(type, text)), text);
        }
    }
}

} // namespace
