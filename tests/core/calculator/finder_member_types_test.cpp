// Each member type's finder: its checks in order with their texts and focus, its mapping of inputs
// onto the table's axes, its notes, its result texts and captions, and its parameters text.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "core/util/numbers.h"
#include "support/finder_fixture.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

// One complete panel per member type (the worked examples of the member types where there is one) and what a
// search of it on a filled table shows.
struct Example {
    // Member type number from 1 to 19. It doubles as the position in the example list, where type
    // n stands at index n - 1.
    int type;
    // Panel settings as "control=value" pairs. A text box takes the text as typed and an option
    // group takes the option's number counted from 0, so "R1_RafterSpacing=1" is the second
    // spacing, 600 mm.
    std::vector<std::string> panel;
    // Expected place on each of the five table axes, counted from 1. An axis that the type does
    // not use stays at 1, so the ceiling runner beam of type 8 expects {4, 1, 1, 1, 1}.
    CellPosition positions;
    std::vector<std::string> texts; // ResultParameterTexts 1 up; the others are not written
    // Table values the search landed on, in the order of the table's titles. They can differ from
    // what was typed: a width of 3.75 gives the caption "4.5". The wind zone's ampersand is
    // doubled here but single in the result texts.
    std::vector<std::string> captions;
    // The inputs joined in panel order, each followed by a comma, so the text ends in one. Typed
    // values stay as typed ("3.0" is kept), and span type and wind zone are numbered from 1. For
    // type 2, "4.2,2,0,,60,2," reads span 4.2, continuous, overhang unticked, no length, 60 kg/m²,
    // second wind zone.
    std::string parameters;
};

// Gives one example per type, in type order. The other helpers and tests index the list by type -
// 1, so a new entry must go in at its type's place and none may be left out.
const std::vector<Example>& Examples()
{
    // Built on the first call and kept until the program ends, which makes it sound to hand out a
    // reference. Callers get it as const, so one test cannot alter another's examples.
    static const std::vector<Example> examples = {
        {1,
         {"Span=4.5", "R1_SpanType=0", "R1_Overhang=1", "R1_OverhangSpan=0.6", "R1_RafterSpacing=1", "R1_RoofWeight=1",
          "R1_WindZone=0"},
         {2, 2, 1, 1, 1},
         {"4.5m (Single Span)", "0.6m", "600mm", "40kg/m²", "Low & Medium"},
         {"40", "600", "Single", "Low && Medium"},
         "4.5,1,1,0.6,600,40,1,"},
        {2,
         {"Span=4.2", "R2_SpanType=1", "R2_RoofWeight=2", "R2_WindZone=1"},
         {3, 2, 2, 1, 1},
         {"4.2m (Continuous Span)", "N/A", "60", "High & Very High"},
         {"60", "Continuous", "High && Very High"},
         "4.2,2,0,,60,2,"},
        {3,
         {"Span=4.2", "RB1_SpanType=0", "RB1_RLW_R1=3", "RB1_RLW_R2=4.5", "RB1_RoofLoadWidth=3.75", "RB1_RoofWeight=1",
          "RB1_WindZone=0"},
         {2, 3, 1, 1, 1},
         {"4.2m (Single Span)", "N/A", "3.75m", "40kg/m²", "Low & Medium"},
         {"40", "4.5", "Single", "Low && Medium"},
         "4.2,1,0,,3,4.5,3.75,40,1,"},
        {4,
         {"Span=3.6", "RB2_SpanType=1", "RB2_RLW_R1=2.4", "RB2_RLW_R2=3", "RB2_RoofLoadWidth=2.7", "RB2_RoofWeight=0",
          "RB2_WindZone=1"},
         {1, 3, 2, 2, 1},
         {"3.6m (Continuous Span)", "2.7m", "20kg/m²", "High & Very High"},
         {"20", "3", "Continuous", "High && Very High"},
         "3.6,2,2.4,3,2.7,20,2,"},
        {5,
         {"Span=3.6", "RB3_RAS_L1=2.5", "RB3_RAS_L2=3.5", "RB3_RAS_R1=3", "RB3_RAS_R2=4", "RB3_RoofAreaSupported=10.5",
          "RB3_RoofWeight=0", "RB3_WindZone=0"},
         {1, 6, 1, 1, 1},
         {"3.6m", "10.5m²", "20kg/m²", "Low & Medium"},
         {"20", "12", "Low && Medium"},
         "3.6,2.5,3.5,3,4,10.5,20,1,"},
        {6,
         {"Span=4.2", "RB4_RoofAreaSupported=10.5", "RB4_CLW_H1=2.5", "RB4_CLW_H2=3", "RB4_CeilingLoadWidth=2.75",
          "RB4_RoofWeight=1", "RB4_WindZone=1"},
         {2, 6, 2, 2, 1},
         {"4.2m", "10.5m²", "2.75m", "90kg/m²", "High & Very High"},
         {"90", "12", "3.6", "High && Very High"},
         "4.2,,,,,10.5,2.5,3,2.75,90,2,"},
        {7,
         {"Span=3", "RB5_RoofAreaSupported=3", "RB5_CeilingLoadWidth=1.8", "RB5_RoofWeight=0", "RB5_WindZone=0"},
         {1, 2, 1, 1, 1},
         {"3.0m", "3.0m²", "1.8m", "40kg/m²", "Low & Medium"},
         {"40", "4", "1.8", "Low && Medium"},
         "3,,,,,3,,,1.8,40,1,"},
        {8,
         {"Span=3.2", "CB1_CLW_H1=3.0", "CB1_CLW_H2=4.2", "CB1_CeilingLoadWidth=3.6"},
         {4, 1, 1, 1, 1},
         {"3.2m", "3.6m"},
         {"3.6"},
         "3.2,3.0,4.2,3.6,"},
        {9, {"Span=3", "CB2_CeilingLoadWidth=2"}, {2, 1, 1, 1, 1}, {"3.0m", "2.0m"}, {"2.4"}, "3,,,2,"},
        {10,
         {"Span=4.8", "CB3_SpanType=1", "CB3_CeilingJoistSpacing=3"},
         {4, 2, 1, 1, 1},
         {"4.8m (Continuous Span)", "1200mm"},
         {"1200", "Continuous"},
         "4.8,2,1200,"},
        {11,
         {"Span=4.5", "VBM_SpanType=0", "VBM_RLW_R1=3.6", "VBM_RLW_R2=0.9", "VBM_RoofLoadWidth=2.7", "VBM_RoofWeight=0",
          "VBM_WindZone=0"},
         {1, 2, 1, 1, 1},
         {"4.5m (Single Span)", "2.7m", "20kg/m²", "Low & Medium"},
         {"20", "2.7", "Single", "Low && Medium"},
         "4.5,1,3.6,0.9,2.7,20,1,"},
        {12,
         {"Span=2.4", "L1_RLW_R1=3", "L1_RLW_R2=1.2", "L1_RoofLoadWidth=2.7", "L1_RoofWeight=0"},
         {1, 2, 1, 1, 1},
         {"2.4m", "2.7m", "40kg/m²"},
         {"40", "3"},
         "2.4,3,1.2,2.7,40,"},
        {13,
         {"Span=3", "L2_RoofLoadWidth=2.2", "L2_FloorLoadWidth=3", "L2_RoofWeight=1"},
         {2, 2, 2, 1, 1},
         {"3.0m", "2.2m", "3.0m", "Tiled Roof (90kg/m²)"},
         {"90", "3.6", "3"},
         "3,,,2.2,,,3,90,"},
        {14,
         {"Span=3.2", "FJ_SpanType=0", "FJ_Overhang=1", "FJ_OverhangSpan=0.6", "FJ_JoistSpacing=2", "FJ_FloorWeight=1",
          "FJ_FloorLiveLoad=0"},
         {2, 3, 1, 1, 1},
         {"3.2m (Single Span)", "0.6m", "450mm", "40kg/m²", "1.5kPa"},
         {"40", "450", "Single", "1.5"},
         "3.2,1,1,0.6,450,40,1.5,"},
        {15,
         {"Span=4.2", "B1_SpanType=0", "B1_FLW_BearerType=1", "B1_FLW_J1=3.6", "B1_FLW_J2=3.0", "B1_FloorLoadWidth=3.3",
          "B1_FloorWeight=0"},
         {1, 5, 1, 1, 1},
         {"4.2m (Single Span)", "3.3m", "Without Ceiling (30kg/m²)"},
         {"30", "3.6", "Single"},
         "4.2,1,2,3.6,3.0,3.3,30,"},
        {16,
         {"Span=3.6", "B2_SpanType=1", "B2_RLW_R1=4.8", "B2_RLW_R2=1.2", "B2_RoofLoadWidth=3.6", "B2_FLW_BearerType=1",
          "B2_FLW_J1=3", "B2_FLW_J2=3.6", "B2_FloorLoadWidth=3.3", "B2_RoofWeight=1"},
         {2, 3, 3, 2, 1},
         {"3.6m (Continuous Span)", "3.6m", "3.3m", "Heavy Roof (90kg/m²)"},
         {"90", "4.5", "3.6", "Continuous"},
         "3.6,2,4.8,1.2,3.6,2,3,3.6,3.3,90,"},
        {17,
         {"Span=4.8", "B3_SpanType=0", "B3_RLW_R1=6.0", "B3_RLW_R2=1.2", "B3_RoofLoadWidth=4.2", "B3_FLW2_BearerType=1",
          "B3_FLW2_J1=3.0", "B3_FLW2_J2=3.6", "B3_FloorLoadWidth_L2=3.3", "B3_FLW1_BearerType=0", "B3_FLW1_J1=4.2",
          "B3_FloorLoadWidth_L1=2.1", "B3_RoofWeight=1"},
         {2, 3, 2, 3, 1}, // the lower width on the third axis, the upper on the fourth
         {"4.8m (Single Span)", "4.2m", "3.3m", "2.1m", "Heavy Roof (90kg/m²)"},
         {"90", "4.5", "3.6", "2.4", "Single"}, // the upper width's caption before the lower's
         "4.8,1,6.0,1.2,4.2,2,3.0,3.6,3.3,1,4.2,,2.1,90,"},
        {18,
         {"Span=5", "B4_SpanType=1", "B4_FloorLoadWidth=6", "B4_FloorWeight=1"},
         {2, 9, 2, 1, 1},
         {"5.0m (Continuous Span)", "6.0m", "With Ceiling (40kg/m²)"},
         {"40", "6", "Continuous"},
         "5,2,0,,,6,40,"},
        {19,
         {"Span=3", "B5_SpanType=0", "B5_RoofLoadWidth=4.5", "B5_FloorLoadWidth=2.4", "B5_RoofWeight=0"},
         {1, 3, 2, 1, 1},
         {"3.0m (Single Span)", "4.5m", "2.4m", "Light Roof (40kg/m²)"},
         {"40", "4.5", "2.4", "Single"},
         "3,1,,,4.5,0,,,2.4,40,"},
    };
    return examples;
}

// Looks the example up by position with no range check, so the type must lie between 1 and 19.
PanelSnapshot ExamplePanel(int type) { return Panel(type, Examples()[static_cast<std::size_t>(type - 1)].panel); }

// The example panel with some controls set otherwise ("control=" empties a box or a group).
PanelSnapshot ExamplePanel(int type, const std::vector<std::string>& changes)
{
    // Works on a new panel each time, so the changes of one case do not carry over into the next.
    PanelSnapshot panel = ExamplePanel(type);
    const auto& typeDescription = MemberTypeDescriptionOf(type);
    for (const auto& change : changes) {
        // The split is at the first equals sign, and every change must contain one. "Span=" gives
        // the name "Span" and an empty value, which is how a test empties a control.
        const auto equals = change.find('=');
        const std::string name = change.substr(0, equals);
        const std::string value = change.substr(equals + 1);
        // The control's description decides how the value is applied, since text boxes, option
        // groups and check boxes are set in different ways.
        const auto* control = typeDescription.FindControl(name);
        if (control == nullptr) {
            // A misspelt control name would otherwise leave the example unchanged and let a case
            // pass for the wrong reason. ADD_FAILURE marks the test as failed and carries on,
            // which suits a function that has to return a panel; the ASSERT macros only work where
            // nothing is returned.
            ADD_FAILURE() << "no control " << name;
        } else if (control->kind == ControlKind::TextBox) {
            panel.SetText(name, value); // blanks kept, unlike the tools' pairs
        } else if (value.empty()) {
            // An empty value cannot name an option, so it takes the selection away. The "must be
            // selected" cases such as "R1_SpanType=" depend on this.
            panel.ClearOption(name);
        } else if (auto error = ApplyPanelAssignment(typeDescription, panel, name, value)) {
            // The assignment gives back an error only when it was refused, for example for a value
            // the control does not take. That text becomes the test's failure message.
            ADD_FAILURE() << *error;
        }
    }
    return panel;
}

// Fixture with a filled table for each member type, so that a panel whose inputs pass the checks
// and look-ups goes on to find members. A test may then replace the table of a type to provoke a
// particular failure.
class MemberTypeSearch : public FinderTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the tables are made on top of it. GoogleTest runs
        // this before each test, so a table replaced by one test is back to its filled form for
        // the next.
        FinderTest::SetUp();
        // Types count from 1, so the last one is kMemberTypeCount itself and the loop has to
        // include it.
        for (int type = 1; type <= kMemberTypeCount; ++type) MakeFilledTable(type);
    }
};

// Runs each example through the general search and compares the result with it field by field:
// positions, span, texts, captions, parameters and the number of titles.
TEST_F(MemberTypeSearch, WorkedExampleShowsItsTextsCaptionsAndParameters)
{
    for (const auto& e : Examples()) {
        // Adds the type number to any failure below, as the same checks run for each example.
        SCOPED_TRACE(e.type);
        const SearchResult result = FindMembers(e.type, Panel(e.type, e.panel));
        // Without members the later comparisons would say little, so the test ends here and prints
        // the finder's own message. The types after the failing one are then not run.
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << result.message;
        EXPECT_EQ(result.positions, e.positions);
        // The expected span is read from the panel's own text by ReadNumber, so the example need
        // not state it a second time as a number.
        EXPECT_EQ(result.Span, ReadNumber(Panel(e.type, e.panel).Text("Span")));
        // A result has five slots for texts and five for captions, whatever the type uses. Slots
        // past the example's list must be nullopt, which is not the same as an empty string. Type
        // 8 fills two texts and one caption, so texts 3 to 5 and captions 2 to 5 must be unset.
        for (std::size_t i = 0; i < 5; ++i) {
            if (i < e.texts.size())
                EXPECT_EQ(result.ResultParameterTexts[i], e.texts[i]) << "text " << i + 1;
            else
                EXPECT_EQ(result.ResultParameterTexts[i], std::nullopt) << "text " << i + 1;
            if (i < e.captions.size())
                EXPECT_EQ(result.SpanTableParameterValues[i], e.captions[i]) << "caption " << i + 1;
            else
                EXPECT_EQ(result.SpanTableParameterValues[i], std::nullopt) << "caption " << i + 1;
        }
        // Compared as one string, so a field that moves, a missing comma or a number written in
        // another form all show up here.
        EXPECT_EQ(result.CalculatorParameters, e.parameters);
        // The window pairs a title with each caption, so the counts must agree: five for type 17,
        // one for type 8.
        EXPECT_EQ(result.SpanTableParameterTitles.size(), e.captions.size());
    }
}

// Fixes the labels of both lists for each type. The order matters as much as the wording: type 13
// names the roof load width before the floor load width in its results, but its table titles have
// them the other way round.
TEST_F(MemberTypeSearch, ResultNamesAndSpanTableTitlesAreTheWindowsOwn)
{
    // One row per type, in type order: first the result names, then the table titles, each joined
    // with bars. The names are padded to five, so "Ceiling Runner Beam Span|Ceiling Load Width|||"
    // has three empty ones at its end. The titles are not padded.
    const char* expected[kMemberTypeCount][2] = {
        {"Rafter Span|Overhang|Rafter Spacing|Roof Weight|Wind Zone",
         "Roof Weight (kg/m²)|Rafter Spacing (mm)|Span|Wind Zone"},
        {"Rafter Span|Overhang|Roof Weight|Wind Zone|", "Roof Weight (kg/m²)|Span|Wind Zone"},
        {"Beam Span|Overhang|Roof Load Width|Roof Weight|Wind Zone",
         "Roof Weight (kg/m²)|Roof Load Width (m)|Span|Wind Zone"},
        {"Underpurlin Span|Roof Load Width|Roof Weight|Wind Zone|",
         "Roof Weight (kg/m²)|Roof Load Width (m)|Span|Wind Zone"},
        {"Strutting Beam Span|Roof Area Supported|Roof Weight|Wind Zone|",
         "Roof Weight (kg/m²)|Roof Area Supported (m²)|Wind Zone"},
        {"Counter Strutting Beam Span|Roof Area Supported|Ceiling Load Width|Roof Weight|Wind Zone",
         "Roof Weight (kg/m²)|Roof Area Supported (m²)|Ceiling Load Width (m)|Wind Zone"},
        {"Combined Hanging Strutting Beam Span|Roof Area Supported|Ceiling Load Width|Roof Weight|Wind Zone",
         "Roof Weight (kg/m²)|Roof Area Supported (m²)|Ceiling Load Width (m)|Wind Zone"},
        {"Ceiling Runner Beam Span|Ceiling Load Width|||", "Ceiling Load Width (m)"},
        {"Counter Beam Span|Ceiling Load Width|||", "Ceiling Load Width (m)"},
        {"Ceiling Joist Span|Ceiling Joist Spacing|||", "Ceiling Joist Spacing (mm)|Span"},
        {"Verandah Beam Span|Roof Load Width|Roof Weight|Wind Zone|",
         "Roof Weight (kg/m²)|Roof Load Width (m)|Span|Wind Zone"},
        {"Lintel Span|Roof Load Width|Roof Weight||", "Roof Weight (kg/m²)|Roof Load Width (m)"},
        {"Lintel Span|Roof Load Width|Floor Load Width|Roof Type|",
         "Roof Weight (kg/m²)|Floor Load Width (m)|Roof Load Width (m)"},
        {"Joist Span|Overhang|Joist Spacing|Floor Weight|Floor Live Load",
         "Floor Weight (kg/m²)|Joist Spacing (mm)|Span|Floor Live Load (kPa)"},
        {"Bearer Span|Floor Load Width|Floor Type||", "Floor Weight (kg/m²)|Floor Load Width (m)|Span"},
        {"Bearer Span|Roof Load Width|Floor Load Width|Roof Type|",
         "Roof Weight (kg/m²)|Roof Load Width (m)|Floor Load Width (m)|Span"},
        {"Bearer Span|Roof Load Width|Floor Load Width (Upper)|Floor Load Width (Lower)|Roof Type",
         "Roof Weight (kg/m²)|Roof Load Width (m)|Floor Load Width - Upper (m)|Floor Load Width - Lower (m)|Span"},
        {"Bearer Span|Floor Load Width|Floor Type||", "Floor Weight (kg/m²)|Floor Load Width (m)|Span"},
        {"Bearer Span|Roof Load Width|Floor Load Width|Roof Type|",
         "Roof Weight (kg/m²)|Roof Load Width (m)|Floor Load Width (m)|Span"},
    };
    // Takes either list, whatever its container type, and turns it into one string, so that a
    // failure prints the whole list at once.
    auto joined = [](const auto& texts) {
        std::string out;
        // A flag is used instead of testing whether the output is still empty, because then an
        // empty first text would lose its bar. With the flag five texts give four bars, and empty
        // names remain visible in the comparison.
        bool first = true;
        for (const auto& t : texts) {
            if (!first) out += "|";
            out += t;
            first = false;
        }
        return out;
    };
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        SCOPED_TRACE(type);
        // The labels belong to the type and not to the typed values, so the plain example is
        // enough to get them.
        const SearchResult result = FindMembers(type, ExamplePanel(type));
        EXPECT_EQ(joined(result.ResultParameterNames), expected[type - 1][0]);
        EXPECT_EQ(joined(result.SpanTableParameterTitles), expected[type - 1][1]);
    }
}

// From an empty panel, each search reports the next unfilled input; filling it in moves to the next.
struct CheckStep {
    // The complete message for a text box, but only the group's name for an option group. The test
    // adds the common ending.
    const char* message;
    // Control that must receive the focus. An empty string means that the input is an option group
    // and no control is named; the test also uses this to decide how to build the message.
    const char* focus;
    // Assignment that satisfies this check, in the form "control=value". It has to be valid for
    // the panel, or the next step would meet the same message again.
    const char* fill;
};

// Walks each type from an empty panel to a successful search. For type 8 the first search asks for
// the span; after "Span=3" the second asks for the ceiling load width; after
// "CB1_CeilingLoadWidth=3" the search finds members. The overhang does not appear in any sequence
// because its box is unticked on an empty panel.
TEST_F(MemberTypeSearch, ChecksRunInTheTypesOrderWithTheirTextsAndFocus)
{
    // Starts with a space, since it is put straight after the group's name: "Wind Zone" becomes
    // "Wind Zone must be selected from the options available".
    const char* selected = " must be selected from the options available";
    // One sequence per type, in type order. The steps stand in the order of the type's checks, so
    // swapping two checks in a finder makes the sequence fail at the first of them.
    const std::vector<std::vector<CheckStep>> sequences = {
        {{"Rafter Span must be input", "Span", "Span=4.5"},
         {"Span Type", "", "R1_SpanType=0"},
         {"Rafter Spacing", "", "R1_RafterSpacing=1"},
         {"Roof Weight", "", "R1_RoofWeight=1"},
         {"Wind Zone", "", "R1_WindZone=0"}},
        {{"Rafter Span must be input", "Span", "Span=4.5"},
         {"Span Type", "", "R2_SpanType=0"},
         {"Roof Weight", "", "R2_RoofWeight=1"},
         {"Wind Zone", "", "R2_WindZone=0"}},
        {{"Beam Span must be input", "Span", "Span=4.2"},
         {"Span Type", "", "RB1_SpanType=0"},
         {"Roof Load Width must be input", "RB1_RoofLoadWidth", "RB1_RoofLoadWidth=3"},
         {"Roof Weight", "", "RB1_RoofWeight=1"},
         {"Wind Zone", "", "RB1_WindZone=0"}},
        {{"Underpurlin Span must be input", "Span", "Span=3.6"},
         {"Span Type", "", "RB2_SpanType=0"},
         {"Roof Load Width must be input", "RB2_RoofLoadWidth", "RB2_RoofLoadWidth=3"},
         {"Roof Weight", "", "RB2_RoofWeight=1"},
         {"Wind Zone", "", "RB2_WindZone=0"}},
        {{"Strutting Beam Span must be input", "Span", "Span=3.6"},
         {"Roof Area Supported must be input", "RB3_RoofAreaSupported", "RB3_RoofAreaSupported=8"},
         {"Roof Weight", "", "RB3_RoofWeight=0"},
         {"Wind Zone", "", "RB3_WindZone=0"}},
        {{"Counter Strutting Beam Span must be input", "Span", "Span=3"},
         {"Roof Area Supported must be input", "RB4_RoofAreaSupported", "RB4_RoofAreaSupported=8"},
         {"Ceiling Load Width must be input", "RB4_CeilingLoadWidth", "RB4_CeilingLoadWidth=3"},
         {"Roof Weight", "", "RB4_RoofWeight=0"},
         {"Wind Zone", "", "RB4_WindZone=0"}},
        {{"Combined Hanging Strutting Beam Span must be input", "Span", "Span=3"},
         {"Roof Area Supported must be input", "RB5_RoofAreaSupported", "RB5_RoofAreaSupported=8"},
         {"Ceiling Load Width must be input", "RB5_CeilingLoadWidth", "RB5_CeilingLoadWidth=3"},
         {"Roof Weight", "", "RB5_RoofWeight=1"},
         {"Wind Zone", "", "RB5_WindZone=1"}},
        {{"Ceiling Runner Beam Span must be input", "Span", "Span=3"},
         {"Ceiling Load Width must be input", "CB1_CeilingLoadWidth", "CB1_CeilingLoadWidth=3"}},
        {{"Counter Beam Span must be input", "Span", "Span=3"},
         {"Ceiling Load Width must be input", "CB2_CeilingLoadWidth", "CB2_CeilingLoadWidth=3"}},
        {{"Ceiling Joist Span must be input", "Span", "Span=3"},
         {"Span Type", "", "CB3_SpanType=0"},
         {"Ceiling Joist Spacing", "", "CB3_CeilingJoistSpacing=0"}},
        {{"Verandah Beam Span must be input", "Span", "Span=4.5"},
         {"Span Type", "", "VBM_SpanType=0"},
         {"Roof Load Width must be input", "VBM_RoofLoadWidth", "VBM_RoofLoadWidth=2.7"},
         {"Roof Weight", "", "VBM_RoofWeight=0"},
         {"Wind Zone", "", "VBM_WindZone=0"}},
        {{"Lintel Span must be input", "Span", "Span=2.4"},
         {"Roof Load Width must be input", "L1_RoofLoadWidth", "L1_RoofLoadWidth=3"},
         {"Roof Weight", "", "L1_RoofWeight=1"}},
        {{"Lintel Span must be input", "Span", "Span=2.4"},
         {"Roof Load Width must be input", "L2_RoofLoadWidth", "L2_RoofLoadWidth=3"},
         {"Floor Load Width must be input", "L2_FloorLoadWidth", "L2_FloorLoadWidth=3"},
         {"Roof Type", "", "L2_RoofWeight=0"}},
        {{"Joist Span must be input", "Span", "Span=3"},
         {"Span Type", "", "FJ_SpanType=1"},
         {"Joist Spacing", "", "FJ_JoistSpacing=0"},
         {"Floor Weight", "", "FJ_FloorWeight=2"},
         {"Floor Live Load", "", "FJ_FloorLiveLoad=2"}},
        {{"Bearer Span must be input", "Span", "Span=3"},
         {"Span Type", "", "B1_SpanType=0"},
         {"Floor Load Width must be input", "B1_FloorLoadWidth", "B1_FloorLoadWidth=3"},
         {"Floor Type", "", "B1_FloorWeight=1"}},
        {{"Bearer Span must be input", "Span", "Span=3"},
         {"Span Type", "", "B2_SpanType=0"},
         {"Roof Load Width must be input", "B2_RoofLoadWidth", "B2_RoofLoadWidth=3"},
         {"Floor Load Width must be input", "B2_FloorLoadWidth", "B2_FloorLoadWidth=3"},
         {"Roof Type", "", "B2_RoofWeight=0"}},
        {{"Bearer Span must be input", "Span", "Span=3"},
         {"Span Type", "", "B3_SpanType=0"},
         {"Roof Load Width must be input", "B3_RoofLoadWidth", "B3_RoofLoadWidth=3"},
         {"Floor Load Width (Upper) must be input", "B3_FloorLoadWidth_L2", "B3_FloorLoadWidth_L2=3"},
         {"Floor Load Width (Lower) must be input", "B3_FloorLoadWidth_L1", "B3_FloorLoadWidth_L1=3"},
         {"Roof Type", "", "B3_RoofWeight=0"}},
        {{"Bearer Span must be input", "Span", "Span=3"},
         {"Span Type", "", "B4_SpanType=0"},
         {"Floor Load Width must be input", "B4_FloorLoadWidth", "B4_FloorLoadWidth=3"},
         {"Floor Type", "", "B4_FloorWeight=0"}},
        {{"Bearer Span must be input", "Span", "Span=3"},
         {"Span Type", "", "B5_SpanType=1"},
         {"Roof Load Width must be input", "B5_RoofLoadWidth", "B5_RoofLoadWidth=3"},
         {"Floor Load Width must be input", "B5_FloorLoadWidth", "B5_FloorLoadWidth=3"},
         {"Roof Type", "", "B5_RoofWeight=1"}},
    };
    // The loop below indexes the sequences by type, so a list of another length must stop the test
    // before anything is read past its end.
    ASSERT_EQ(sequences.size(), static_cast<std::size_t>(kMemberTypeCount));
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        // Declared outside the loop over the steps so that each filled input stays for the next
        // search. Each type starts again from nothing.
        PanelSnapshot panel;
        for (const auto& step : sequences[static_cast<std::size_t>(type - 1)]) {
            SCOPED_TRACE(std::to_string(type) + ": " + step.message);
            // The search comes before this step's input is filled in, so it must report exactly
            // that input and none of the later ones.
            const SearchResult result = FindMembers(type, panel);
            // Each step builds on the one before, so the test stops at the first search that does
            // not report an input error.
            ASSERT_EQ(result.outcome, SearchOutcome::InputError);
            // An option group's message is its name and the common ending.
            const std::string message = *step.focus == 0 ? step.message + std::string(selected) : step.message;
            EXPECT_EQ(result.message, message);
            EXPECT_EQ(result.messageTitle, "Error");
            // For an option group the step's focus is empty, so this also checks that no control
            // is named.
            EXPECT_EQ(result.focusControl, step.focus);
            const std::string fill = step.fill;
            // A returned value means that the assignment was refused. The test stops then, because
            // with the input still missing the following steps would fail for no reason of their
            // own.
            ASSERT_FALSE(ApplyPanelAssignment(MemberTypeDescriptionOf(type), panel, fill.substr(0, fill.find('=')),
                                              fill.substr(fill.find('=') + 1)));
        }
        SCOPED_TRACE(type);
        // With the last input filled in nothing may be left to report. This shows that the
        // sequence is complete: an extra check in the finder would turn up here as an input error.
        EXPECT_EQ(FindMembers(type, panel).outcome, SearchOutcome::MembersFound);
    }
}

// Separates three kinds of span text: blank, which counts as not input; text that is no number;
// and unusual spellings that must still be read as numbers. The message starts with the type's own
// name for the span.
TEST_F(MemberTypeSearch, SpanOfBlanksMustBeInputAndAnythingElseNotNumericMustBeNumeric)
{
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        SCOPED_TRACE(type);
        const std::string name = MemberTypeDescriptionOf(type).spanName;
        // Both must give the same message. The text of blanks reaches the finder as it stands
        // because the example panel sets text boxes directly.
        for (const char* span : {"", "    "}) {
            const SearchResult result = FindMembers(type, ExamplePanel(type, {std::string("Span=") + span}));
            EXPECT_EQ(result.message, name + " must be input");
            EXPECT_EQ(result.focusControl, "Span");
        }
        // The C library's strtod would take "inf" and "0x10" in full and the leading 4.2 of
        // "4.2x", so the finder has to be stricter than that. A comma is not accepted as a decimal
        // point, and a lone point has no digits.
        for (const char* span : {"4.2x", "4,2", "abc", "inf", "0x10", "."}) {
            const SearchResult result = FindMembers(type, ExamplePanel(type, {std::string("Span=") + span}));
            EXPECT_EQ(result.message, name + " must be numeric") << span;
            EXPECT_EQ(result.focusControl, "Span");
        }
        // Zero and negative spans pass every check (with no overhang, which may be no more than half).
        const auto& typeDescription = MemberTypeDescriptionOf(type);
        // Blanks around the number, a plus sign and an exponent are all accepted; "25e-1" is 2.5.
        for (const char* span : {"0", "-1", " 2.5 ", "+3", "25e-1"}) {
            std::vector<std::string> changes = {std::string("Span=") + span};
            if (typeDescription.HasOverhang()) {
                // The examples of types 1 and 14 tick an overhang of 0.6 m. Half of a span of 0 or
                // -1 is less than that, so the overhang check would refuse the panel before the
                // span had been put to the test.
                changes.push_back(typeDescription.overhangCheckBox + "=0");
                changes.push_back(typeDescription.overhangLength + "=");
            }
            // Asks for members and not just for the absence of an input error, so these spans must
            // pass through the table search as well.
            EXPECT_EQ(FindMembers(type, ExamplePanel(type, changes)).outcome, SearchOutcome::MembersFound) << span;
        }
    }
}

// Typed widths and areas: empty, blanks, not numeric, above the axis, at it; "" expects a search.
struct TypedCase {
    // Type whose example panel is the starting point of the case.
    int type;
    // Controls that differ from the example. The list may not be empty, because the tests name a
    // case by its first or last change.
    std::vector<std::string> changes;
    // The whole message expected, or an empty string where the input must be accepted.
    const char* message;
    // Control named in the result, left empty for an accepted input or an option group.
    const char* focus;
};

// Goes through presence, number and upper limit for the typed widths and areas. The limit is
// inclusive: 7.5 passes and 7.6 does not. There is no lower limit, so 0 and -1 are accepted and
// land on the first axis value.
TEST_F(MemberTypeSearch, TypedWidthsAreInputNumericAndNoMoreThanTheirAxis)
{
    // Cases with two wrong inputs fix the order: one input is checked completely before the next
    // is looked at. In type 13 a roof load width of 8 is reported although the floor load width is
    // empty. Limits are written without needless decimals, "6m" or "12m²", unlike the result text
    // "6.0m".
    const TypedCase cases[] = {
        {3, {"RB1_RoofLoadWidth="}, "Roof Load Width must be input", "RB1_RoofLoadWidth"},
        {3, {"RB1_RoofLoadWidth=   "}, "Roof Load Width must be input", "RB1_RoofLoadWidth"},
        {3, {"RB1_RoofLoadWidth=3.7a"}, "Roof Load Width must be numeric", "RB1_RoofLoadWidth"},
        {3, {"RB1_RoofLoadWidth=7.6"}, "Roof Load Width may be no more than 7.5m", "RB1_RoofLoadWidth"},
        {3, {"RB1_RoofLoadWidth=7.5"}, "", ""},
        {3, {"RB1_RoofLoadWidth=0"}, "", ""},
        {3, {"RB1_RoofLoadWidth=-1"}, "", ""},
        {4, {"RB2_RoofLoadWidth=4.3"}, "Roof Load Width may be no more than 4.2m", "RB2_RoofLoadWidth"},
        {4, {"RB2_RoofLoadWidth=4.2"}, "", ""},
        {4, {"RB2_RoofLoadWidth=x"}, "Roof Load Width must be numeric", "RB2_RoofLoadWidth"},
        {5, {"RB3_RoofAreaSupported=12.5"}, "Roof Area Supported may be no more than 12m²", "RB3_RoofAreaSupported"},
        {5, {"RB3_RoofAreaSupported=12"}, "", ""},
        {5, {"RB3_RoofAreaSupported=1,5"}, "Roof Area Supported must be numeric", "RB3_RoofAreaSupported"},
        {6,
         {"RB4_RoofAreaSupported=12.5", "RB4_CeilingLoadWidth=9"},
         "Roof Area Supported may be no more than 12m²",
         "RB4_RoofAreaSupported"},
        {6, {"RB4_CeilingLoadWidth=3.61"}, "Ceiling Load Width may be no more than 3.6m", "RB4_CeilingLoadWidth"},
        {6, {"RB4_CeilingLoadWidth=3.6"}, "", ""},
        {6, {"RB4_CeilingLoadWidth= "}, "Ceiling Load Width must be input", "RB4_CeilingLoadWidth"},
        {7, {"RB5_RoofAreaSupported=13"}, "Roof Area Supported may be no more than 12m²", "RB5_RoofAreaSupported"},
        {7, {"RB5_CeilingLoadWidth=3.61"}, "Ceiling Load Width may be no more than 3.6m", "RB5_CeilingLoadWidth"},
        {8, {"CB1_CeilingLoadWidth=6.01"}, "Ceiling Load Width may be no more than 6m", "CB1_CeilingLoadWidth"},
        {8, {"CB1_CeilingLoadWidth=6"}, "", ""},
        {9, {"CB2_CeilingLoadWidth=4.81"}, "Ceiling Load Width may be no more than 4.8m", "CB2_CeilingLoadWidth"},
        {9, {"CB2_CeilingLoadWidth=4.8"}, "", ""},
        {9, {"CB2_CeilingLoadWidth=abc"}, "Ceiling Load Width must be numeric", "CB2_CeilingLoadWidth"},
        {11, {"VBM_RoofLoadWidth=4.21"}, "Roof Load Width may be no more than 4.2m", "VBM_RoofLoadWidth"},
        {11, {"VBM_RoofLoadWidth=4.2"}, "", ""},
        {12, {"L1_RoofLoadWidth=7.51"}, "Roof Load Width may be no more than 7.5m", "L1_RoofLoadWidth"},
        {12, {"L1_RoofLoadWidth=7.5"}, "", ""},
        {13,
         {"L2_RoofLoadWidth=8", "L2_FloorLoadWidth="},
         "Roof Load Width may be no more than 7.5m",
         "L2_RoofLoadWidth"},
        {13, {"L2_FloorLoadWidth=4.9"}, "Floor Load Width may be no more than 4.8m", "L2_FloorLoadWidth"},
        {13, {"L2_FloorLoadWidth=4.8"}, "", ""},
        {13, {"L2_FloorLoadWidth=?"}, "Floor Load Width must be numeric", "L2_FloorLoadWidth"},
        {15, {"B1_FloorLoadWidth=6.01"}, "Floor Load Width may be no more than 6m", "B1_FloorLoadWidth"},
        {15, {"B1_FloorLoadWidth=6"}, "", ""},
        {15, {"B1_FloorLoadWidth=-3"}, "", ""},
        {16,
         {"B2_RoofLoadWidth=7.51", "B2_FloorLoadWidth=3.61"},
         "Roof Load Width may be no more than 7.5m",
         "B2_RoofLoadWidth"},
        {16, {"B2_FloorLoadWidth=3.61"}, "Floor Load Width may be no more than 3.6m", "B2_FloorLoadWidth"},
        {16, {"B2_RoofLoadWidth=7.5", "B2_FloorLoadWidth=3.6"}, "", ""},
        {17, {"B3_RoofLoadWidth=7.51"}, "Roof Load Width may be no more than 7.5m", "B3_RoofLoadWidth"},
        {17, {"B3_FloorLoadWidth_L2=3.7"}, "Floor Load Width (Upper) may be no more than 3.6m", "B3_FloorLoadWidth_L2"},
        {17, {"B3_FloorLoadWidth_L1=3.7"}, "Floor Load Width (Lower) may be no more than 3.6m", "B3_FloorLoadWidth_L1"},
        {17,
         {"B3_FloorLoadWidth_L2=", "B3_FloorLoadWidth_L1="},
         "Floor Load Width (Upper) must be input",
         "B3_FloorLoadWidth_L2"},
        {17, {"B3_FloorLoadWidth_L1=1.2e"}, "Floor Load Width (Lower) must be numeric", "B3_FloorLoadWidth_L1"},
        {17, {"B3_RoofLoadWidth=7.5", "B3_FloorLoadWidth_L2=3.6", "B3_FloorLoadWidth_L1=3.6"}, "", ""},
        {18, {"B4_FloorLoadWidth=6.01"}, "Floor Load Width may be no more than 6m", "B4_FloorLoadWidth"},
        {19, {"B5_RoofLoadWidth=7.51"}, "Roof Load Width may be no more than 7.5m", "B5_RoofLoadWidth"},
        {19, {"B5_FloorLoadWidth=3.61"}, "Floor Load Width may be no more than 3.6m", "B5_FloorLoadWidth"},
    };
    for (const auto& c : cases) {
        // The first change is the one that tells these cases apart, and the type number tells
        // which finder is meant.
        SCOPED_TRACE(std::to_string(c.type) + " " + c.changes.front());
        const SearchResult result = FindMembers(c.type, ExamplePanel(c.type, c.changes));
        if (*c.message == 0) {
            // The filled tables have members for each accepted case, so nothing less than a
            // successful search will do.
            EXPECT_EQ(result.outcome, SearchOutcome::MembersFound) << result.message;
        } else {
            EXPECT_EQ(result.outcome, SearchOutcome::InputError);
            EXPECT_EQ(result.message, c.message);
            EXPECT_EQ(result.focusControl, c.focus);
        }
    }
}

// The limit is half the span as typed, and half itself is allowed. The rafter example spans 4.5 m,
// so 2.25 passes and 2.26 is refused; with the 4.2 m of types 2 and 3 the limit is 2.1. The
// message uses the type's own name for the span.
TEST_F(MemberTypeSearch, OverhangIsCheckedOnlyWhileTickedAndAtMostHalfTheSpan)
{
    // The examples of types 1 and 14 already have the box ticked. Those of types 2 and 3 do not,
    // so their cases must tick it or the length would not be checked.
    const TypedCase cases[] = {
        {1, {"R1_OverhangSpan="}, "Overhang Length must be input", "R1_OverhangSpan"},
        {1, {"R1_OverhangSpan=   "}, "Overhang Length must be input", "R1_OverhangSpan"},
        {1, {"R1_OverhangSpan=0.6m"}, "Overhang Length must be numeric", "R1_OverhangSpan"},
        {1, {"R1_OverhangSpan=2.26"}, "Overhang Length may be no more than half the Rafter Span", "R1_OverhangSpan"},
        {1, {"R1_OverhangSpan=2.25"}, "", ""},
        // The overhang comes after the span type and before the spacing.
        {1, {"R1_OverhangSpan=", "R1_RafterSpacing="}, "Overhang Length must be input", "R1_OverhangSpan"},
        {1, {"R1_SpanType=", "R1_OverhangSpan="}, "Span Type must be selected from the options available", ""},
        {2,
         {"R2_Overhang=1", "R2_OverhangSpan=2.11"},
         "Overhang Length may be no more than half the Rafter Span",
         "R2_OverhangSpan"},
        {2, {"R2_Overhang=1", "R2_OverhangSpan=2.1"}, "", ""},
        {2, {"R2_Overhang=0", "R2_OverhangSpan=abc"}, "", ""}, // unticked: the length is not looked at
        {3,
         {"RB1_Overhang=1", "RB1_OverhangSpan=2.2"},
         "Overhang Length may be no more than half the Beam Span",
         "RB1_OverhangSpan"},
        {3, {"RB1_Overhang=1", "RB1_OverhangSpan=2.1"}, "", ""},
        {3,
         {"RB1_Overhang=1", "RB1_OverhangSpan=", "RB1_RoofLoadWidth="},
         "Overhang Length must be input",
         "RB1_OverhangSpan"},
        {14,
         {"Span=5", "FJ_OverhangSpan=2.51"},
         "Overhang Length may be no more than half the Joist Span",
         "FJ_OverhangSpan"},
        {14, {"Span=5", "FJ_OverhangSpan=2.5"}, "", ""},
        {14, {"FJ_OverhangSpan=x"}, "Overhang Length must be numeric", "FJ_OverhangSpan"},
    };
    for (const auto& c : cases) {
        // Here the last change tells the cases apart better, since the first is often just the
        // tick of the box.
        SCOPED_TRACE(std::to_string(c.type) + " " + c.changes.back());
        const SearchResult result = FindMembers(c.type, ExamplePanel(c.type, c.changes));
        if (*c.message == 0) {
            // Finding no members is accepted too. This test is about the input check, and a length
            // that passes it may still be longer than any section in the table allows.
            EXPECT_NE(result.outcome, SearchOutcome::InputError) << result.message;
        } else {
            EXPECT_EQ(result.message, c.message);
            EXPECT_EQ(result.focusControl, c.focus);
        }
    }
    // Unticked: the overhang text is "N/A", the column stays hidden and the fields read 0 and empty.
    const SearchResult unticked = FindMembers(3, ExamplePanel(3));
    // The overhang takes the second text slot in the types that have one, right after the span.
    EXPECT_EQ(unticked.ResultParameterTexts[1], "N/A");
    EXPECT_FALSE(unticked.ShowOverhang);
    // The example of type 1 ticks the box, so the column must appear.
    EXPECT_TRUE(FindMembers(1, ExamplePanel(1)).ShowOverhang);
    // Type 4 has no overhang control, and its result must hide the column just as an unticked box
    // does.
    EXPECT_FALSE(FindMembers(4, ExamplePanel(4)).ShowOverhang);
}

// A look-up that finds no axis value: the axis is replaced by one below every input, and a typed
// input is set to 0 so that it passes its limit (0 when no axis value is above 0).
struct LookupCase {
    // Type whose table is replaced for this case.
    int type;
    // The axis to replace, counted from 1 in the order of the table's axes.
    int axis;
    // Sets the typed input of that axis to 0. Empty where the axis belongs to an option group,
    // because the example's selection already lies above the replaced values.
    std::vector<std::string> changes;
    // Only the name at the end of the message; the test puts the right beginning in front of it.
    const char* message;
    // The text box of a typed input, or empty for an option group. It also decides which beginning
    // the message has.
    const char* focus;
};

// Breaks one axis at a time, so the message must name exactly that one. The checks of the inputs
// have to pass first; otherwise the test would see their messages and not those of the look-up.
TEST_F(MemberTypeSearch, LookUpsRunInTheTypesOrderWithTheirTexts)
{
    // Options are "selected" and typed values are "specified". The two beginnings differ in that
    // word only.
    const std::string selected = "A span table does not exist for the selected ";
    const std::string specified = "A span table does not exist for the specified ";
    // The name in a look-up message need not match the one in the check. Types 6, 7 and 12 ask for
    // a "Roof Weight" when it is missing, but their look-up speaks of the "Roof Type". Both
    // wordings are fixed by these tests.
    const LookupCase cases[] = {
        {1, 1, {}, "Roof Weight", ""},
        {1, 2, {}, "Rafter Spacing", ""},
        {1, 3, {}, "Span Type", ""},
        {1, 4, {}, "Wind Zone", ""},
        {2, 1, {}, "Roof Weight", ""},
        {2, 2, {}, "Span Type", ""},
        {2, 3, {}, "Wind Zone", ""},
        {3, 1, {}, "Roof Weight", ""},
        {3, 2, {"RB1_RoofLoadWidth=0"}, "Roof Load Width", "RB1_RoofLoadWidth"},
        {3, 3, {}, "Span Type", ""},
        {3, 4, {}, "Wind Zone", ""},
        {4, 1, {}, "Roof Weight", ""},
        {4, 2, {"RB2_RoofLoadWidth=0"}, "Roof Load Width", "RB2_RoofLoadWidth"},
        {4, 3, {}, "Span Type", ""},
        {4, 4, {}, "Wind Zone", ""},
        {5, 1, {}, "Roof Weight", ""},
        {5, 2, {"RB3_RoofAreaSupported=0"}, "Roof Area Supported", "RB3_RoofAreaSupported"},
        {5, 3, {}, "Wind Zone", ""},
        {6, 1, {}, "Roof Type", ""},
        {6, 2, {"RB4_RoofAreaSupported=0"}, "Roof Area Supported", "RB4_RoofAreaSupported"},
        {6, 3, {"RB4_CeilingLoadWidth=0"}, "Ceiling Load Width", "RB4_CeilingLoadWidth"},
        {6, 4, {}, "Wind Zone", ""},
        {7, 1, {}, "Roof Type", ""},
        {7, 3, {"RB5_CeilingLoadWidth=0"}, "Ceiling Load Width", "RB5_CeilingLoadWidth"},
        {8, 1, {"CB1_CeilingLoadWidth=0"}, "Ceiling Load Width", "CB1_CeilingLoadWidth"},
        {9, 1, {"CB2_CeilingLoadWidth=0"}, "Ceiling Load Width", "CB2_CeilingLoadWidth"},
        {10, 1, {}, "Ceiling Joist Spacing", ""},
        {10, 2, {}, "Span Type", ""},
        {11, 1, {}, "Roof Weight", ""},
        {11, 2, {"VBM_RoofLoadWidth=0"}, "Roof Load Width", "VBM_RoofLoadWidth"},
        {11, 3, {}, "Span Type", ""},
        {11, 4, {}, "Wind Zone", ""},
        {12, 1, {}, "Roof Type", ""},
        {12, 2, {"L1_RoofLoadWidth=0"}, "Roof Load Width", "L1_RoofLoadWidth"},
        {13, 1, {}, "Roof Type", ""},
        {13, 2, {"L2_FloorLoadWidth=0"}, "Floor Load Width", "L2_FloorLoadWidth"},
        {13, 3, {"L2_RoofLoadWidth=0"}, "Roof Load Width", "L2_RoofLoadWidth"},
        {14, 1, {}, "Floor Weight", ""},
        {14, 2, {}, "Joist Spacing", ""},
        {14, 3, {}, "Span Type", ""},
        {14, 4, {}, "Floor Live Load", ""},
        {15, 1, {}, "Floor Type", ""},
        {15, 2, {"B1_FloorLoadWidth=0"}, "Floor Load Width", "B1_FloorLoadWidth"},
        {15, 3, {}, "Span Type", ""},
        {16, 1, {}, "Roof Type", ""},
        {16, 2, {"B2_RoofLoadWidth=0"}, "Roof Load Width", "B2_RoofLoadWidth"},
        {16, 3, {"B2_FloorLoadWidth=0"}, "Floor Load Width", "B2_FloorLoadWidth"},
        {16, 4, {}, "Span Type", ""},
        {17, 1, {}, "Roof Type", ""},
        {17, 2, {"B3_RoofLoadWidth=0"}, "Roof Load Width", "B3_RoofLoadWidth"},
        {17, 3, {"B3_FloorLoadWidth_L1=0"}, "Floor Load Width (Lower)", "B3_FloorLoadWidth_L1"},
        {17, 4, {"B3_FloorLoadWidth_L2=0"}, "Floor Load Width (Upper)", "B3_FloorLoadWidth_L2"},
        {17, 5, {}, "Span Type", ""},
        {18, 1, {}, "Floor Type", ""},
        {18, 2, {"B4_FloorLoadWidth=0"}, "Floor Load Width", "B4_FloorLoadWidth"},
        {19, 1, {}, "Roof Type", ""},
        {19, 4, {}, "Span Type", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " axis " + std::to_string(c.axis));
        // Starts from the type's usual axes for each case, so the axis broken by the case before
        // is whole again.
        Axes axes = FinderAxes(c.type);
        axes[static_cast<std::size_t>(c.axis - 1)] = {-10, -5};
        // Takes the place of the filled table from the set-up. A look-up takes the first axis
        // value that is not smaller than the input; with -10 and -5 there is none for an input of
        // 0 or more.
        MakeTable(c.type, axes, 43, false);
        const SearchResult result = FindMembers(c.type, ExamplePanel(c.type, c.changes));
        // An empty focus marks an option group and picks the "selected" beginning; otherwise the
        // message must begin with the "specified" one.
        EXPECT_EQ(result.message, (*c.focus == 0 ? selected : specified) + c.message);
        EXPECT_EQ(result.focusControl, c.focus);
    }
}

// Breaks two axes at once, so that both look-ups would fail and the message reveals which ran
// first. Testing one axis at a time cannot show this order.
TEST_F(MemberTypeSearch, LookUpOrderDiffersFromTheCheckOrderWhereTheTypeSaysSo)
{
    // Lower lintels check the roof load width first but look the floor load width up first.
    Axes lintel = FinderAxes(13);
    // The second axis of this table is the floor load width and the third the roof load width.
    // Both typed values are set to 0 below, so that they pass their limits and reach the look-ups.
    lintel[1] = lintel[2] = {-10, -5};
    MakeTable(13, lintel, 43, false);
    // If the look-ups followed the order of the checks, the message would name the Roof Load Width
    // instead.
    EXPECT_EQ(FindMembers(13, ExamplePanel(13, {"L2_RoofLoadWidth=0", "L2_FloorLoadWidth=0"})).message,
              "A span table does not exist for the specified Floor Load Width");
    // The double-storey bearer looks the upper width (fourth axis) up before the lower (third).
    Axes bearer = FinderAxes(17);
    // Indexes count from 0, so these are the lower width at 2 and the upper width at 3.
    bearer[2] = bearer[3] = {-10, -5};
    MakeTable(17, bearer, 43, false);
    // The upper width must be named although its axis comes later in the table; the order of the
    // look-ups is not the order of the axes.
    EXPECT_EQ(FindMembers(17, ExamplePanel(17, {"B3_FloorLoadWidth_L2=0", "B3_FloorLoadWidth_L1=0"})).message,
              "A span table does not exist for the specified Floor Load Width (Upper)");
}

// A typed value between two axis values is searched at the larger; the caption shows the table's
// value, the result text the typed one.
struct MappingCase {
    // Type whose example panel is changed.
    int type;
    // Values that replace those of the example; the remaining inputs keep their places on the
    // axes.
    std::vector<std::string> changes;
    // All five positions are given, so a change that also moved another axis would be noticed.
    CellPosition positions;
    // Which caption to compare, counted from 1. The caption order follows the titles and can
    // differ from the axis order.
    int caption;
    const char* captionText;
    // Which result text to compare, also counted from 1. The text order follows the result names,
    // so the number is often not that of the caption.
    int text;
    const char* resultText;
};

// For type 3 the axis begins 1.5, 3, 4.5. A typed 3.75 is more than 3, so it goes to the third
// position: the caption reads "4.5" while the text keeps "3.75m". An exact 3 stays at the second
// position, and 0 or -1 goes to the first.
TEST_F(MemberTypeSearch, TypedValuesMapToTheFirstAxisValueNotSmaller)
{
    // Result texts have at least one decimal, "3.0m", whereas captions do not, "3". The type 17
    // panel appears twice to compare both widths: 2.5 for the upper gives 3.6 on the fourth axis
    // but the third caption, and 1.0 for the lower gives 1.2 on the third axis but the fourth
    // caption.
    const MappingCase cases[] = {
        {3, {"RB1_RoofLoadWidth=3.75"}, {2, 3, 1, 1, 1}, 2, "4.5", 3, "3.75m"},
        {3, {"RB1_RoofLoadWidth=3"}, {2, 2, 1, 1, 1}, 2, "3", 3, "3.0m"},
        {3, {"RB1_RoofLoadWidth=0"}, {2, 1, 1, 1, 1}, 2, "1.5", 3, "0.0m"},
        {3, {"RB1_RoofLoadWidth=-1"}, {2, 1, 1, 1, 1}, 2, "1.5", 3, "-1.0m"},
        {4, {"RB2_RoofLoadWidth=2.7"}, {1, 3, 2, 2, 1}, 2, "3", 2, "2.7m"},
        {5, {"RB3_RoofAreaSupported=3"}, {1, 2, 1, 1, 1}, 2, "4", 2, "3.0m²"},
        {5, {"RB3_RoofAreaSupported=-2"}, {1, 1, 1, 1, 1}, 2, "2", 2, "-2.0m²"},
        {6, {"RB4_CeilingLoadWidth=2"}, {2, 6, 2, 2, 1}, 3, "3.6", 3, "2.0m"},
        {7, {"RB5_CeilingLoadWidth=-1"}, {1, 2, 1, 1, 1}, 3, "1.8", 3, "-1.0m"},
        {8, {"CB1_CeilingLoadWidth=2"}, {2, 1, 1, 1, 1}, 1, "2.4", 2, "2.0m"},
        {8, {"CB1_CeilingLoadWidth=3"}, {3, 1, 1, 1, 1}, 1, "3", 2, "3.0m"},
        {11, {"VBM_RoofLoadWidth=2"}, {1, 2, 1, 1, 1}, 2, "2.7", 2, "2.0m"},
        {12, {"L1_RoofLoadWidth=2.2"}, {1, 2, 1, 1, 1}, 2, "3", 2, "2.2m"},
        {13, {"L2_FloorLoadWidth=0.5"}, {2, 1, 2, 1, 1}, 2, "2.4", 3, "0.5m"},
        {14, {"FJ_FloorLiveLoad=1"}, {2, 3, 1, 2, 1}, 4, "2", 5, "2.0kPa"},
        {14, {"FJ_FloorLiveLoad=2", "FJ_SpanType=1"}, {2, 3, 2, 3, 1}, 3, "Continuous", 5, "3.0kPa"},
        {15, {"B1_FloorLoadWidth=1.3"}, {1, 2, 1, 1, 1}, 2, "1.8", 2, "1.3m"},
        {16, {"B2_RoofLoadWidth=3.2", "B2_FloorLoadWidth=2.0"}, {2, 3, 2, 2, 1}, 3, "2.4", 2, "3.2m"},
        {17, {"B3_FloorLoadWidth_L2=2.5", "B3_FloorLoadWidth_L1=1.0"}, {2, 3, 1, 3, 1}, 4, "1.2", 3, "2.5m"},
        {17, {"B3_FloorLoadWidth_L2=2.5", "B3_FloorLoadWidth_L1=1.0"}, {2, 3, 1, 3, 1}, 3, "3.6", 4, "1.0m"},
        {19, {"B5_SpanType=1"}, {1, 3, 2, 2, 1}, 4, "Continuous", 1, "3.0m (Continuous Span)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.changes.front());
        const SearchResult result = FindMembers(c.type, ExamplePanel(c.type, c.changes));
        // The fields compared below are filled in by a successful search, so the test ends here if
        // there was none.
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << result.message;
        EXPECT_EQ(result.positions, c.positions);
        EXPECT_EQ(result.SpanTableParameterValues[static_cast<std::size_t>(c.caption - 1)], c.captionText);
        EXPECT_EQ(result.ResultParameterTexts[static_cast<std::size_t>(c.text - 1)], c.resultText);
    }
}

// Joins note lines in the form the finder gives them: a line break between two lines and none
// after the last. Notes({a, b}) gives a, a carriage return with line feed, then b. An empty list
// gives an empty string.
std::string Notes(std::initializer_list<std::string> lines)
{
    std::string out;
    // The break is left out while nothing has been written yet. This relies on the first line not
    // being empty, which holds for all the notes used here.
    for (const auto& line : lines) out += (out.empty() ? "" : "\r\n") + line;
    return out;
}

// Expected on members of two laminates in types 3, 12, 13, 15, 16 and 17. Their single laminates
// must not have it.
const std::string kNail = "Members are to be nail laminated in accordance with the Construction Details.";
// The only note of types 18 and 19, whose members here all have two laminates. They do not carry
// the nail lamination note.
const std::string kBearing = "Bearing support detail in accordance with the Construction Details is required.";
// Last note of types 3 and 4. The wording differs slightly from kSupportShown, and notes are
// compared exactly, so the two cannot be merged into one.
const std::string kSupport =
    "Support member on a full height stud or provide top plate stiffening in accordance with Construction Details.";
// First note of types 5 to 9, followed by kStrap.
const std::string kChamfer = "Chamfer in accordance with Construction Details is acceptable.";
const std::string kStrap = "Steel strap brace or timber blocking to support framing at each end.";
// Last note of types 5 to 9, "as shown in" the details where kSupport has "in accordance with"
// them.
const std::string kSupportShown =
    "Support member on a full height stud or provide top plate stiffening as shown in the Construction Details.";

// The members of a search on the default tables at span 4.5: per family the 240 mm section.
struct NotesCase {
    // Type to search; type 4 appears twice because its notes depend on the span type.
    int type;
    // Brings the span to 4.5 m, or sets other controls where the example already has that span.
    std::vector<std::string> changes;
    // In the order in which the search gives the members, since the lists are compared as a whole.
    std::vector<std::pair<std::string, std::string>> members; // description, notes
};

// Compares the complete member list of a search, so a missing member, another order or a note on
// the wrong laminate count all fail. Type 14 has a test of its own because its notes depend on the
// sizes and the overhang.
TEST_F(MemberTypeSearch, MembersCarryTheirTypesNotesInOrder)
{
    const std::string birdsmouth = "Birdsmouth in accordance with Construction Details is acceptable.";
    // Types 5 to 7. The line about timber braces stands third, between the strap and the support
    // note.
    const std::string strut =
        Notes({kChamfer, kStrap, "Timber braces required to each strut location.", kSupportShown});
    // Types 8 and 9 have the same notes as the strutting beams without the line about strut
    // locations.
    const std::string ceiling = Notes({kChamfer, kStrap, kSupportShown});
    const std::string purlinSingle =
        Notes({"Steel strap to rafters at 1200mm centres.", "Steel strap to rafter at each end.", kSupport});
    // Differs from the single span only in the second line, which adds the central support that a
    // continuous span has.
    const std::string purlinContinuous =
        Notes({"Steel strap to rafters at 1200mm centres.",
               "Steel strap to rafter at each end and over the central support.", kSupport});
    // Descriptions for the types that offer single laminates only, one section for each of the
    // three breadths. The empty notes are what types 10 and 11 expect.
    const std::vector<std::pair<std::string, std::string>> oneLaminate = {
        {"240x36", ""}, {"240x45", ""}, {"240x63", ""}};
    // Takes the list by value and changes the copy, so the shared list keeps its empty notes for
    // the types that have none.
    auto each = [](std::vector<std::pair<std::string, std::string>> members, const std::string& notes) {
        for (auto& m : members) m.second = notes;
        return members;
    };
    // For types that offer both one and two laminates. The pair follows the single section of its
    // breadth, and the 63 mm breadth comes as a single laminate only.
    auto laminated = [](const std::string& single, const std::string& two) {
        return std::vector<std::pair<std::string, std::string>>{
            {"240x36", single}, {"2/240x36", two}, {"240x45", single}, {"2/240x45", two}, {"240x63", single}};
    };
    // Types 18 and 19 offer two laminates in each breadth, including 63 mm.
    const std::vector<std::pair<std::string, std::string>> twoLaminates = {
        {"2/240x36", kBearing}, {"2/240x45", kBearing}, {"2/240x63", kBearing}};
    // Type 1 already spans 4.5 m in its example, so its case only removes the overhang; this
    // leaves the span alone to choose the section.
    const NotesCase cases[] = {
        {1, {"R1_Overhang=0", "R1_OverhangSpan="}, each(oneLaminate, birdsmouth)},
        {2, {"Span=4.5"}, each(oneLaminate, birdsmouth)},
        {3, {"Span=4.5"}, laminated(kSupport, Notes({kNail, kSupport}))},
        {4, {"Span=4.5", "RB2_SpanType=0"}, each(oneLaminate, purlinSingle)},
        {4, {"Span=4.5", "RB2_SpanType=1"}, each(oneLaminate, purlinContinuous)},
        {5, {"Span=4.5"}, each(oneLaminate, strut)},
        {6, {"Span=4.5"}, each(oneLaminate, strut)},
        {7, {"Span=4.5"}, each(oneLaminate, strut)},
        {8, {"Span=4.5"}, each(oneLaminate, ceiling)},
        {9, {"Span=4.5"}, each(oneLaminate, ceiling)},
        {10, {"Span=4.5"}, oneLaminate},
        {11, {"Span=4.5"}, oneLaminate},
        {12, {"Span=4.5"}, laminated("", kNail)},
        {13, {"Span=4.5"}, laminated("", kNail)},
        {15, {"Span=4.5"}, laminated("", kNail)},
        {16, {"Span=4.5"}, laminated("", kNail)},
        {17, {"Span=4.5"}, laminated("", kNail)},
        {18, {"Span=4.5"}, twoLaminates},
        {19, {"Span=4.5"}, twoLaminates},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const SearchResult result = FindMembers(c.type, ExamplePanel(c.type, c.changes));
        std::vector<std::pair<std::string, std::string>> members;
        // Indexing the found members starts at 1 elsewhere, but going through them gives the first
        // member first, so nothing has to be skipped.
        for (const auto& m : result.FoundMembers) members.emplace_back(m.Description, m.Notes);
        EXPECT_EQ(members, c.members);
    }
}

// Uses the base fixture and builds a small table of its own, because the midspan note depends on
// exact sizes. A member gets that note when the span asked for is over 2.5 m and its depth is more
// than four times its breadth.
TEST_F(FinderTest, FloorJoistNotesFollowTheOverhangAndTheMidspanRule)
{
    MakeTable(14, FinderAxes(14), 27, true);
    // Axis values, not positions: floor weight 30, spacing 300, single span and live load 1.5.
    // These are the options numbered 0 in the panel below; the fifth axis is not used by this
    // type.
    const std::array<double, kAxisCount> cell{30, 300, 1, 1.5, 0};
    // Each of the three entries has its own breadth, so a search returns all three and not just
    // the shallowest. Their span of 3.0 m covers both spans searched. The depth ratios lie on both
    // sides of 4: the first and third are over it, the second is not.
    AddEntry(14, cell, 1, 36, 150, 3.0, 45, 1.0); // 150 / 36 = 4.17
    AddEntry(14, cell, 1, 45, 170, 3.0, 45, 1.0); // 170 / 45 = 3.78
    AddEntry(14, cell, 1, 63, 300, 3.0, 45, 1.0); // 300 / 63 = 4.76
    const std::string end = "Continuous blocking is required at the end of the overhang.";
    const std::string permanent = "Permanent blocking is required over the supports between joists at 1.8m maximum "
                                  "centres and between the edge pairs of joists.";
    const std::string midspan = "Continuous solid blocking is required at the midspan of the joists.";
    // Keeps only the notes, in member order, so that each search below can be compared with one
    // list.
    auto notes = [](const SearchResult& r) {
        std::vector<std::string> out;
        for (const auto& m : r.FoundMembers) out.push_back(m.Notes);
        return out;
    };
    // Builds the same panel each time apart from the span and the overhang, so a difference in the
    // notes comes from one of those two.
    auto panel = [](const char* span, bool overhang) {
        PanelSnapshot p = Panel(14, {std::string("Span=") + span, "FJ_SpanType=0", "FJ_JoistSpacing=0",
                                     "FJ_FloorWeight=0", "FJ_FloorLiveLoad=0"});
        // The length of 0.3 m is well below half of 2.6 m, so the overhang passes its check.
        if (overhang) {
            p.SetChecked("FJ_Overhang", true);
            p.SetText("FJ_OverhangSpan", "0.3");
        }
        return p;
    };
    // Exactly 2.5 m is not over the limit, so not even the deep sections get the midspan note.
    EXPECT_EQ(notes(FindMembers(14, panel("2.5", false))), (std::vector<std::string>{permanent, permanent, permanent}));
    // At 2.6 m the length condition is met and the depth decides: 150x36 and 300x63 get the note,
    // 170x45 does not.
    EXPECT_EQ(notes(FindMembers(14, panel("2.6", false))),
              (std::vector<std::string>{Notes({permanent, midspan}), permanent, Notes({permanent, midspan})}));
    // With an overhang the end blocking note goes in front of the others, and the midspan note
    // stays last.
    EXPECT_EQ(notes(FindMembers(14, panel("2.6", true))),
              (std::vector<std::string>{Notes({end, permanent, midspan}), Notes({end, permanent}),
                                        Notes({end, permanent, midspan})}));
}

// Guards against a named finder that is tied to another type's number. Comparing the parameters
// text as well shows that it reads its own controls.
TEST_F(FinderTest, EachNamedFinderSearchesItsOwnTable)
{
    using Finder = SearchResult (*)(const PanelSnapshot&, const std::optional<JobMemberSection>&);
    // In order of type number, since the loop below takes finder type - 1. A missing entry would
    // leave a null pointer at the end of the array, and the call through it would fail.
    const Finder finders[kMemberTypeCount] = {R1_FindMembers,  R2_FindMembers,  RB1_FindMembers, RB2_FindMembers,
                                              RB3_FindMembers, RB4_FindMembers, RB5_FindMembers, CB1_FindMembers,
                                              CB2_FindMembers, CB3_FindMembers, VBM_FindMembers, L1_FindMembers,
                                              L2_FindMembers,  FJ_FindMembers,  B1_FindMembers,  B2_FindMembers,
                                              B3_FindMembers,  B4_FindMembers,  B5_FindMembers};
    // Every entry of table t spans t + 10 m, so the span found tells the table searched.
    for (int type = 1; type <= kMemberTypeCount; ++type)
        MakeFilledTable(type, [type](const CellPosition&, const LVLSection&, double& span, int16_t&, double&) {
            // Overwrites the span of each entry, giving 11 m for type 1 up to 29 m for type 19.
            // The longest example span is 5 m, so a search of any of these tables would succeed
            // and only the span tells them apart.
            span = type + 10;
        });
    // A separate loop, so that all the tables exist before the first search. A finder that went to
    // the wrong table would then report that table's span.
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        SCOPED_TRACE(type);
        // The second argument is an optional job member section; these searches are made without
        // one.
        const SearchResult result = finders[type - 1](ExamplePanel(type), std::nullopt);
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << result.message;
        EXPECT_EQ(result.FoundMembers[1].MaxSpan, type + 10);
        EXPECT_EQ(result.CalculatorParameters, Examples()[static_cast<std::size_t>(type - 1)].parameters);
    }
}

} // namespace
