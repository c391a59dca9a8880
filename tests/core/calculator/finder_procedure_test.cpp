// The search procedure all finders share, shown on small hand-written cells.
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "support/finder_fixture.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

// One found member reduced to what these tests compare. The slot counts entries of the cell from 1
// and includes those passed over, so a kept member's slot can be higher than its rank among the
// results.
struct Kept {
    int slot;
    std::string description;
    double span;
};

// Iteration starts at the first found member, whereas subscripts on FoundMembers start at 1: the
// first element here is FoundMembers[1] elsewhere in these tests.
std::vector<Kept> KeptMembers(const SearchResult& result)
{
    std::vector<Kept> kept;
    for (const auto& m : result.FoundMembers) kept.push_back({m.EntryIndex, m.Description, m.MaxSpan});
    return kept;
}

// Vector comparison finds this through the namespace of Kept, so the two must stay together. Spans
// are compared exactly, without tolerance.
bool operator==(const Kept& a, const Kept& b)
{
    return a.slot == b.slot && a.description == b.description && a.span == b.span;
}

// GoogleTest finds this by argument lookup and uses it to print readable members when a comparison
// fails.
void PrintTo(const Kept& k, std::ostream* os) { *os << k.slot << ' ' << k.description << ' ' << k.span; }

// Ridge beams (member type 3): a table with overhangs whose cells hold five families.
class RidgeBeamSearch : public FinderTest {
protected:
    // These are axis values, not positions: weight 20 and width 1.5 come first. The search turns
    // them into position 1 on every axis, which the first test checks.
    static constexpr std::array<double, kAxisCount> kCell{20, 1.5, 1, 1, 0};

    void SetUp() override
    {
        // This override replaces the base set-up, so the base version has to be called explicitly
        // before the table is made.
        FinderTest::SetUp();
        MakeTable(3, FinderAxes(3), 43, true);
    }

    // Span type single, width 1.5, 20 kg/m², low and medium wind: the cell kCell.
    static PanelSnapshot Inputs(const std::string& span)
    {
        // Option indexes start at 0 while cell positions start at 1, so "=0" here leads to
        // position 1. The overhang box is left unticked.
        return Panel(3,
                     {"Span=" + span, "RB1_SpanType=0", "RB1_RoofLoadWidth=1.5", "RB1_RoofWeight=0", "RB1_WindZone=0"});
    }

    // The cell of the first test: per family, sections of growing span.
    static void AddFamilies()
    {
        // A family is one pairing of laminates and breadth. Slots follow the order of these calls,
        // from 1 to 11, and the expected slots below depend on it; inserting a line shifts every
        // later one.
        AddEntry(3, kCell, 1, 36, 100, 2.0, 45, 0.2);
        AddEntry(3, kCell, 1, 36, 150, 3.0, 50, 0.4);
        AddEntry(3, kCell, 1, 36, 200, 4.0);
        AddEntry(3, kCell, 2, 36, 100, 1.0);
        AddEntry(3, kCell, 2, 36, 200, 2.5);
        AddEntry(3, kCell, 1, 45, 100, 3.5, 70, 0.5);
        AddEntry(3, kCell, 1, 45, 150, 5.0);
        AddEntry(3, kCell, 2, 45, 100, 3.0);
        // A negative span marks a section that is not usable. It stands first in its family, so a
        // plain comparison with a requested span of -1 or -2 would wrongly pick it.
        AddEntry(3, kCell, 1, 63, 100, -1.0);
        AddEntry(3, kCell, 1, 63, 130, 2.9);
        AddEntry(3, kCell, 1, 63, 150, 6.0);
    }
};

// With 3 m asked for, single 36 skips 2.0 and takes 3.0 at slot 2, ignoring the deeper 4.0. Single
// 63 skips -1.0 and 2.9 and takes 6.0 at slot 11.
TEST_F(RidgeBeamSearch, KeepsTheShallowestAdequateSectionOfEachFamilyInCatalogueOrder)
{
    AddFamilies();
    const SearchResult result = FindMembers(3, Inputs("3"));
    ASSERT_EQ(result.outcome, SearchOutcome::MembersFound);
    // 2/36 has no section that spans 3 m, so the next family takes the next number; 2/100x45 spans
    // exactly 3 m, and an equal span is enough.
    EXPECT_EQ(KeptMembers(result),
              (std::vector<Kept>{{2, "150x36", 3.0}, {6, "100x45", 3.5}, {8, "2/100x45", 3.0}, {11, "150x63", 6.0}}));
    // Bearing and overhang must come from the entry that was kept: slot 2 holds 50 and 0.4, while
    // the rejected slot 1 holds 45 and 0.2.
    EXPECT_EQ(result.FoundMembers[1].MinimumBearingLength, 50);
    EXPECT_EQ(result.FoundMembers[1].MaxOverhang, 0.4);
    EXPECT_EQ(result.FoundMembers[2].MinimumBearingLength, 70);
    EXPECT_EQ(result.positions, (CellPosition{1, 1, 1, 1, 1}));
}

TEST_F(RidgeBeamSearch, NeverKeepsASectionThatIsNotUsableWhateverTheSpan)
{
    AddFamilies();
    // At 0 the -1.0 entry is too short anyway; at -1 and -2 it would satisfy the comparison, so
    // these two spans prove that usability is checked separately. Each family otherwise yields its
    // first entry.
    for (const char* span : {"0", "-1", "-2"}) {
        SCOPED_TRACE(span);
        const SearchResult result = FindMembers(3, Inputs(span));
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound);
        EXPECT_EQ(KeptMembers(result), (std::vector<Kept>{{1, "100x36", 2.0},
                                                          {4, "2/100x36", 1.0},
                                                          {6, "100x45", 3.5},
                                                          {8, "2/100x45", 3.0},
                                                          {10, "130x63", 2.9}}));
    }
}

TEST_F(RidgeBeamSearch, WalksOnlyTheSlotsUpToTheCellsCount)
{
    AddEntry(3, kCell, 1, 36, 100, 1.0);
    // A section written past the count, as a stale slot would hold it, is never read.
    auto& stale = SpanTableDefs[3].Entry({1, 1, 1, 1, 1}, 2);
    // Writing the slot directly leaves the cell's count at 1. Its 9 m would satisfy the 3 m asked
    // for, so reading past the count would turn the outcome into MembersFound.
    stale.SectionIndex = 15; // 100x45
    stale.MaxSpan = 9;
    const SearchResult result = FindMembers(3, Inputs("3"));
    EXPECT_EQ(result.outcome, SearchOutcome::NoMembers);
}

TEST_F(RidgeBeamSearch, EmptyCellFindsNothingAndReportsIt)
{
    const SearchResult result = FindMembers(3, Inputs("3"));
    EXPECT_EQ(result.outcome, SearchOutcome::NoMembers);
    EXPECT_EQ(result.message,
              "No Members found.  Input parameters are outside the scope of the application of this member");
    EXPECT_EQ(result.messageTitle, "Member Calculator");
    EXPECT_EQ(result.focusControl, "");
    EXPECT_TRUE(result.FoundMembers.empty());
    EXPECT_EQ(result.CalculatorParameters, "");
    // A search without members leaves every result text unset.
    for (const auto& text : result.ResultParameterTexts) EXPECT_FALSE(text);
}

TEST_F(RidgeBeamSearch, KeepsAtMostFiveMembers)
{
    // A cell of all six families (the catalogue's 2/63 included) still gives five members.
    MakeTable(3, FinderAxes(3), 54, true);
    // Breadth is the outer loop, so the families run 1/36, 2/36, 1/45, 2/45, 1/63, 2/63. The fifth
    // is the single 100x63, and the sixth is dropped although it spans far enough.
    for (int16_t breadth : {36, 45, 63})
        for (int16_t laminates : {1, 2}) AddEntry(3, kCell, laminates, breadth, 100, 9.0);
    const SearchResult result = FindMembers(3, Inputs("3"));
    ASSERT_EQ(result.MembersFoundCount(), 5);
    EXPECT_EQ(result.FoundMembers[5].Description, "100x63");
}

TEST_F(RidgeBeamSearch, PricesComeFromThePriceListAndTwoLaminatesArePricedAsOne)
{
    AddFamilies();
    // Prices are keyed by breadth and depth, with no laminate count, which is why a double section
    // finds the price of a single one.
    SetPrice(36, 150, 12.5);
    SetPrice(45, 100, 20.75);
    const SearchResult result = FindMembers(3, Inputs("3"));
    ASSERT_EQ(result.MembersFoundCount(), 4);
    EXPECT_EQ(result.FoundMembers[1].CostPerMetre, 12.5);  // 150x36
    EXPECT_EQ(result.FoundMembers[2].CostPerMetre, 20.75); // 100x45
    EXPECT_EQ(result.FoundMembers[3].CostPerMetre, 20.75); // 2/100x45: the price of one laminate
    EXPECT_EQ(result.FoundMembers[4].CostPerMetre, 0);     // 150x63 has no price
}

TEST_F(RidgeBeamSearch, TellsWhichFoundMemberIsTheJobMembersSection)
{
    AddFamilies();
    // The section is given as laminates, depth, breadth, whereas AddEntry takes breadth before
    // depth. The answer is the rank among found members, not the slot: 2/100x45 sits in slot 8 but
    // is found third. Zero means no match.
    EXPECT_EQ(FindMembers(3, Inputs("3"), JobMemberSection{2, 100, 45}).JobMemberFoundIdx, 3);
    EXPECT_EQ(FindMembers(3, Inputs("3"), JobMemberSection{1, 150, 63}).JobMemberFoundIdx, 4);
    EXPECT_EQ(FindMembers(3, Inputs("3"), JobMemberSection{1, 200, 36}).JobMemberFoundIdx, 0); // not kept
    EXPECT_EQ(FindMembers(3, Inputs("3"), JobMemberSection{1, 150, 45}).JobMemberFoundIdx, 0); // other breadth
    EXPECT_EQ(FindMembers(3, Inputs("3")).JobMemberFoundIdx, 0);
}

TEST_F(RidgeBeamSearch, OverhangAskedForPassesOverSectionsThatOverhangTooLittle)
{
    AddEntry(3, kCell, 1, 36, 100, 5.0, 45, 0.3);
    AddEntry(3, kCell, 1, 36, 150, 5.0, 45, 0.8);
    AddEntry(3, kCell, 1, 45, 100, 5.0, 45, 0.0);
    PanelSnapshot panel = Inputs("4");
    SearchResult result = FindMembers(3, panel);
    // While the box is unticked the overhang limits play no part, so even the entry with a maximum
    // of 0.0 is kept.
    EXPECT_EQ(KeptMembers(result), (std::vector<Kept>{{1, "100x36", 5.0}, {3, "100x45", 5.0}}));
    EXPECT_FALSE(result.ShowOverhang);

    panel.SetChecked("RB1_Overhang", true);
    panel.SetText("RB1_OverhangSpan", "0.8"); // equal to the maximum overhang: enough
    result = FindMembers(3, panel);
    // Slot 1 allows only 0.3, so the search moves on within the family to slot 2. The 45 family
    // has nothing beyond 0.0 and drops out.
    EXPECT_EQ(KeptMembers(result), (std::vector<Kept>{{2, "150x36", 5.0}}));
    EXPECT_TRUE(result.ShowOverhang);
    EXPECT_EQ(result.ResultParameterTexts[1], "0.8m");

    panel.SetText("RB1_OverhangSpan", "0.81");
    EXPECT_EQ(FindMembers(3, panel).outcome, SearchOutcome::NoMembers);
}

TEST_F(RidgeBeamSearch, FlagByteIsNotReadOutsideTheBearersAndFloorJoists)
{
    // The last argument is the flag. The same value 1 makes a bearer entry be passed over in table
    // 15.
    AddEntry(3, kCell, 1, 36, 100, 5.0, 45, 0, 1);
    EXPECT_EQ(FindMembers(3, Inputs("3")).FoundMembers[1].Description, "100x36");
}

TEST_F(RidgeBeamSearch, NotesAreJoinedByLineBreaksAndCounted)
{
    AddFamilies();
    const SearchResult result = FindMembers(3, Inputs("3"));
    const std::string support =
        "Support member on a full height stud or provide top plate stiffening in accordance with Construction Details.";
    EXPECT_EQ(result.FoundMembers[1].Notes, support);
    EXPECT_EQ(result.FoundMembers[1].NoteLines, 1);
    // Only the two-laminate member gets the nailing note, placed before the support note. The line
    // count has to rise with each note joined.
    EXPECT_EQ(result.FoundMembers[3].Notes,
              "Members are to be nail laminated in accordance with the Construction Details.\r\n" + support);
    EXPECT_EQ(result.FoundMembers[3].NoteLines, 2);
}

TEST_F(RidgeBeamSearch, OptionIndexThatIsNoOptionCountsAsNoneSelected)
{
    PanelSnapshot panel = Inputs("3");
    panel.SelectOption("RB1_RoofWeight", 4);
    EXPECT_EQ(FindMembers(3, panel).message, "Roof Weight must be selected from the options available");
}

TEST_F(FinderTest, BearersPassOverFlaggedEntriesAndTakeTheNextOfTheFamily)
{
    MakeTable(15, FinderAxes(15), 43, false);
    const std::array<double, kAxisCount> cell{30, 1.2, 1, 0, 0};
    AddEntry(15, cell, 1, 36, 100, 5.0, 45, 0, 1);
    AddEntry(15, cell, 1, 36, 150, 5.0);
    // Flag 2 excludes an entry just as flag 1 does. This is the family's only entry, so the family
    // yields nothing.
    AddEntry(15, cell, 2, 36, 100, 5.0, 45, 0, 2);
    const SearchResult result =
        FindMembers(15, Panel(15, {"Span=3", "B1_SpanType=0", "B1_FloorLoadWidth=1.2", "B1_FloorWeight=0"}));
    EXPECT_EQ(KeptMembers(result), (std::vector<Kept>{{2, "150x36", 5.0}}));
}

TEST_F(FinderTest, FloorJoistShowsTheShortenedSpanOfAFlaggedEntryWhenAnOverhangIsAskedFor)
{
    MakeTable(14, FinderAxes(14), 27, true);
    const std::array<double, kAxisCount> cell{30, 300, 1, 1.5, 0};
    AddEntry(14, cell, 1, 36, 100, 4.2, 45, 1.0, 1);
    AddEntry(14, cell, 1, 45, 100, 6.3, 45, 1.0, 1);
    // At 3.4 this stays below the 3.5 asked for, so it is absent from both results.
    AddEntry(14, cell, 1, 63, 100, 3.4, 45, 1.0, 1);
    PanelSnapshot panel =
        Panel(14, {"Span=3.5", "FJ_SpanType=0", "FJ_JoistSpacing=0", "FJ_FloorWeight=0", "FJ_FloorLiveLoad=0"});
    // Unticked: the tabulated spans.
    EXPECT_EQ(KeptMembers(FindMembers(14, panel)), (std::vector<Kept>{{1, "100x36", 4.2}, {2, "100x45", 6.3}}));
    // Ticked: (span x 8 - 0.5) / 10 to one decimal, half to even; whether an entry qualifies is
    // still decided by its tabulated span (3.3 and 5.0 shown, though 3.3 is below the 3.5 asked for).
    panel.SetChecked("FJ_Overhang", true);
    panel.SetText("FJ_OverhangSpan", "0.5");
    // For 4.2: 4.2 x 8 - 0.5 = 33.1, rounded to 33, gives 3.3. For 6.3: 49.9 rounds to 50 and
    // gives 5.0. The flag shortens the span here instead of excluding the entry.
    EXPECT_EQ(KeptMembers(FindMembers(14, panel)), (std::vector<Kept>{{1, "100x36", 3.3}, {2, "100x45", 5.0}}));
}

TEST_F(FinderTest, TableWithAxesButNoEntriesFindsNothing)
{
    // A table loaded with its axes and no entry.
    MakeTable(12, FinderAxes(12), 43, false);
    const SearchResult result = FindMembers(12, Panel(12, {"Span=2.4", "L1_RoofLoadWidth=2.7", "L1_RoofWeight=0"}));
    // A table without entries is an ordinary empty result, unlike missing definitions, which
    // throw.
    EXPECT_EQ(result.outcome, SearchOutcome::NoMembers);
}

TEST_F(FinderTest, ASearchBeforeStartUpHasSetUpTheTablesIsAFaultOfTheProgram)
{
    // Start-up makes the definitions and the catalogue before any search; without either no table
    // can be loaded. The search says so, not that the user's inputs have no table.
    const struct {
        const char* what;
        std::function<void()> remove;
    } cases[] = {
        {"no table definitions", [] { SpanTableDefs.clear(); }},
        {"no section catalogue", [] { LVLSections.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.remove();
        // Stays empty if nothing is thrown, so the comparison below fails in that case too.
        std::string fault;
        try {
            FindMembers(10, Panel(10, {"Span=2.4", "CB3_SpanType=0", "CB3_CeilingJoistSpacing=0"}));
        } catch (const std::logic_error& e) {
            // Standard exceptions such as std::out_of_range also derive from std::logic_error, so
            // the text is what proves that the search raised its own fault.
            fault = e.what();
        }
        // Both parts are rebuilt before the check, so the next case starts with only its own part
        // missing.
        SetUpLVLSections();
        DefineSpanTables();
        EXPECT_EQ(fault, "The span tables are not set up: start-up makes their definitions and the section catalogue "
                         "before any search.");
    }
}

TEST(MaxParmValue, IsTheLargestValueOrZero)
{
    EXPECT_EQ(MaxParmValue({1.2, 2.4, 3.6}), 3.6);
    EXPECT_EQ(MaxParmValue({0}), 0);
    // The result never falls below zero, so a list of negatives gives the same answer as an empty
    // one.
    EXPECT_EQ(MaxParmValue({-3, -1}), 0);
    EXPECT_EQ(MaxParmValue({}), 0);
}

} // namespace
