// Span tables 12 (lintels, single or upper storey) and 13 (lintels, lower or two storey), checked
// against what is known of their data, each on its own and against each other.
// The statements are written out here on their own, apart from the data's generator.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "core/spandata/loaders.h"
#include "core/spantables/lvl_sections.h"
#include "support/span_table_checks.h"
#include "support/span_table_fixture.h"

namespace spanwright {
namespace {

using namespace span_checks;
using testing_support::LoadedTable;
using testing_support::SpanTableTest;

// Both numbers are template arguments of the fixture, so they must be constant expressions.
constexpr int kUpper = 12;
constexpr int kLower = 13;
// 2 roof weights x 5 roof load widths; the lower storey table adds 3 floor load widths, which
// gives 30.
constexpr int kUpperCells = 10;
constexpr int kLowerCells = 30;

// Both cell functions draw on these arrays, so a changed value shifts the expected axes of both
// tables. The axis lists passed to CheckStructure are written out separately and would have to
// change as well.
const double kRoofWeights[] = {40, 90};
const double kRoofLoadWidths[] = {1.5, 3, 4.5, 6, 7.5};
const double kFloorLoadWidths[] = {2.4, 3.6, 4.8};

// Table 12, cell k: roof weight position (k - 1) div 5, roof load width (k - 1) mod 5 (from 0).
std::array<double, kAxisCount> UpperCellAxes(int cell)
{
    // Cell 10 gives x = 9: 9 / 5 = 1 is roof weight 90 and 9 % 5 = 4 is roof load width 7.5. The
    // width changes fastest, so neighbouring cells differ in it except between cells 5 and 6.
    const int x = cell - 1;
    return {kRoofWeights[x / 5], kRoofLoadWidths[x % 5], 0, 0, 0};
}

// Table 13, cell k: k - 1 = 15 r + 5 f + w, roof weight r, floor load width f, roof load width w.
std::array<double, kAxisCount> LowerCellAxes(int cell)
{
    // Cell 29 gives x = 28: 28 / 15 = 1 is roof weight 90, 28 / 5 % 3 = 2 is floor load width 4.8
    // and 28 % 5 = 3 is roof load width 6. The floor load width takes the second place here, which
    // moves the roof load width to the third; in table 12 it is the second.
    const int x = cell - 1;
    return {kRoofWeights[x / 15], kFloorLoadWidths[x / 5 % 3], kRoofLoadWidths[x % 5], 0, 0};
}

// The prefix 2/ marks two laminates. Slots 8 to 14 and 24 to 32 repeat the depths of the single
// sections before them, and the 63 mm sections from slot 33 on exist with one laminate only. Here
// the slot equals the section number, because both tables list sections 1 to 43 without gaps.
const char* const kSections[] = {
    "100x36",   "130x36",   "150x36",   "170x36",   "200x36",   "240x36",   "300x36",   "2/100x36", "2/130x36",
    "2/150x36", "2/170x36", "2/200x36", "2/240x36", "2/300x36", "100x45",   "130x45",   "150x45",   "170x45",
    "200x45",   "240x45",   "300x45",   "360x45",   "400x45",   "2/100x45", "2/130x45", "2/150x45", "2/170x45",
    "2/200x45", "2/240x45", "2/300x45", "2/360x45", "2/400x45", "100x63",   "130x63",   "150x63",   "170x63",
    "200x63",   "240x63",   "300x63",   "360x63",   "400x63",   "460x63",   "610x63"};

// The section list for CheckStructure, shared by both tables.
std::vector<int> CatalogueOneTo43()
{
    std::vector<int> sections;
    for (int s = 1; s <= 43; ++s) sections.push_back(s);
    return sections;
}

// A whole cell as the tables give it: span in m and bearing in mm per slot, in slot order.
struct Box {
    double span;
    int bearing;
};
using WholeCell = std::vector<Box>;

// Box i belongs to slot i + 1. The size is asserted before the loop because the loop indexes boxes
// up to 42; when it does not match, ASSERT_EQ leaves this function and the calling test goes on.
// ASSERT_EQ also requires the function to return void.
void CheckWholeCell(const CheckedTable& t, int cell, const WholeCell& boxes)
{
    ASSERT_EQ(boxes.size(), 43u);
    for (int slot = 1; slot <= 43; ++slot)
        Check(t, Given{cell, kSections[slot - 1], boxes[slot - 1].span, boxes[slot - 1].bearing});
}

// The first (100x36) and the last (610x63) entry of a cell is its shortest and its longest span.
void CheckCellEnds(const CheckedTable& t, int cell, double first, double last)
{
    // The flag before the expected value selects the smallest entry when false and the largest
    // when true.
    Check(t, Extreme{"slot 1 is the cell's shortest span", CellIs({cell}), Field::Span, false, first,
                     SectionIs({"100x36"})});
    Check(t, Extreme{"slot 43 is the cell's longest span", CellIs({cell}), Field::Span, true, last,
                     SectionIs({"610x63"})});
}

// Spans are stored in hundredths of a metre: 1.8 m is 180 and passes, 1.85 m would be 185 and
// fail.
bool OneDecimal(const Entry& e) { return e.span % 10 == 0; }

// Both tables are loaded for every test here, so that the last test can compare them. Upper and
// Lower pair each table number with its own cell count and cell function; mixing these up would
// give entries the wrong expected axes.
class LintelSpanTablesTest : public SpanTableTest<LoadedTable{kUpper}, LoadedTable{kLower}> {
protected:
    static CheckedTable Upper() { return CheckedTable(kUpper, kUpperCells, UpperCellAxes); }
    static CheckedTable Lower() { return CheckedTable(kLower, kLowerCells, LowerCellAxes); }
};

// ---- Table 12 -----------------------------------------------------------------------------------

TEST_F(LintelSpanTablesTest, UpperStoreyTableHoldsTenFullCellsInTheNumberedOrder)
{
    CheckStructure(kUpper, false, {{{40, 90}, {1.5, 3, 4.5, 6, 7.5}, {0}, {0}, {0}}}, CatalogueOneTo43(), kUpperCells,
                   UpperCellAxes, LoadUpperStoreyLintelSpanTable);
    const auto t = Upper();
    // 10 cells x 43 slots.
    EXPECT_EQ(t.Entries().size(), 430u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
}

TEST_F(LintelSpanTablesTest, UpperStoreyEntriesStayInTheirRangesAndHoldTheirBearings)
{
    const auto t = Upper();
    Check(t, Range{"span from 0.8 to 8.7 m", Everything(), Field::Span, 0.8, 8.7});
    Check(t, Extreme{"the shortest span: 100x36 of cell 10", Everything(), Field::Span, false, 0.8,
                     CellIs({10}) && SectionIs({"100x36"})});
    Check(t, Extreme{"the longest span: 610x63 of cell 1", Everything(), Field::Span, true, 8.7,
                     CellIs({1}) && SectionIs({"610x63"})});
    Check(t, EntryRule{"spans have one decimal", Everything(), OneDecimal});
    Check(t, ValueSet{"bearings of 36, 45 and 60 mm", Everything(), Field::Bearing, {36, 45, 60}});
    // The nine other entries are those listed per cell further down: one in cell 4, two in cell 5,
    // one in cell 9 and five in cell 10. One of them is 60 mm, which leaves eight at 45 mm.
    Check(t, EntryCount{"36 mm in 421 of the 430 entries", Everything(), [](const Entry& e) { return e.bearing == 36; },
                        421});
    // The rule runs one way: a longer bearing implies these conditions, but an entry that meets
    // them may still need only 36 mm, as 360x63 does in cell 10. The roof load width is axis[1],
    // counted from 0, and the values 6 and 7.5 are exact in binary, so comparing with == is sound.
    Check(t, EntryRule{"45 and 60 mm only for one laminate, 45 or 63 mm broad, from 360 mm deep, at roof load "
                       "width 6.0 or 7.5",
                       Everything(), [](const Entry& e) {
                           return e.bearing == 36 || (e.laminates == 1 && e.breadth >= 45 && e.depth >= 360 &&
                                                      (e.axis[1] == 6 || e.axis[1] == 7.5));
                       }});
    Check(t, EntryCount{"60 mm once", Everything(), [](const Entry& e) { return e.bearing == 60; }, 1});
    Check(t, EntryRule{"two laminates always need 36 mm", [](const Entry& e) { return e.laminates == 2; },
                       [](const Entry& e) { return e.bearing == 36; }});

    // The members table: slot 1 and slot 43 spans, and the bearings other than 36 mm of each cell.
    struct Member {
        int cell;
        double first;
        double last;
        std::vector<std::pair<std::string, int>> longer; // every other entry needs 36 mm
    };
    // The first and last spans must agree with the whole cells 1 and 10 given further down. Only
    // the exceptions to 36 mm are listed, by section name.
    const Member members[] = {
        {1, 1.8, 8.7, {}},
        {2, 1.4, 7.6, {}},
        {3, 1.3, 7.0, {}},
        {4, 1.1, 6.5, {{"610x63", 45}}},
        {5, 1.1, 6.2, {{"400x45", 45}, {"610x63", 45}}},
        {6, 1.4, 7.4, {}},
        {7, 1.1, 6.3, {}},
        {8, 1.0, 5.8, {}},
        {9, 0.9, 5.4, {{"610x63", 45}}},
        {10, 0.8, 5.1, {{"360x45", 45}, {"400x45", 45}, {"400x63", 45}, {"460x63", 45}, {"610x63", 60}}},
    };
    // Each slot starts from 36 mm, and an entry in longer replaces it if the name matches exactly.
    // A name that is not in kSections would match no slot, so the table would be checked against
    // 36 mm there. The span is left empty, so only the bearing is compared for all 43 slots.
    for (const auto& m : members) {
        CheckCellEnds(t, m.cell, m.first, m.last);
        for (int slot = 1; slot <= 43; ++slot) {
            int bearing = 36;
            for (const auto& [section, mm] : m.longer)
                if (section == kSections[slot - 1]) bearing = mm;
            Check(t, Given{m.cell, kSections[slot - 1], {}, bearing});
        }
    }
}

TEST_F(LintelSpanTablesTest, UpperStoreyEntriesKeepTheirRelations)
{
    // The axis positions are local to each test because the two tables order their axes
    // differently: the roof load width is 2 here and 3 in table 13.
    enum Axis { RoofWeight = 1, RoofLoadWidth = 2 };
    // The comparison applies to the next entry against the one before it. Span against roof load
    // width is not strict, since some sections keep their span for one step: 100x36 has 1.1 m in
    // both cell 4 and cell 5.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"bearing never falls with depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"the heavier roof always spans less", NextOnAxis(RoofWeight), Everything(), Field::Span, Cmp::Less},
        {"the heavier roof never needs a shorter bearing", NextOnAxis(RoofWeight), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"the next roof load width never spans further", NextOnAxis(RoofLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"the next roof load width never needs a shorter bearing", NextOnAxis(RoofLoadWidth), Everything(),
         Field::Bearing, Cmp::GreaterOrEqual},
        {"two laminates always span further than one", NextLaminates(), Everything(), Field::Span, Cmp::Greater},
        {"a broader section never spans less", NextBreadth(), Everything(), Field::Span, Cmp::GreaterOrEqual},
    };
    const auto t = Upper();
    for (const auto& rule : rules) Check(t, rule);
    // There are 2 roof weights x 4 steps x 43 slots = 344 pairs. With the rule that no span grows,
    // the other 340 must be shorter.
    Check(t, PairCount{"the next roof load width spans the same in four pairs", NextOnAxis(RoofLoadWidth), Everything(),
                       Field::Span, Cmp::Equal, 4});
}

TEST_F(LintelSpanTablesTest, UpperStoreyHoldsItsWholeCells)
{
    // These cells are the two ends of the table, the lightest roof with the narrowest load width
    // and the heaviest with the widest. The boxes run in slot order, not grouped by section, so
    // the first 45 mm box of cell 10 is slot 22, 360x45. Its five longer bearings are the same
    // ones listed for cell 10 in the members above.
    const auto t = Upper();
    // Cell 1: roof weight 40, roof load width 1.5.
    CheckWholeCell(t, 1,
                   {{1.8, 36}, {2.4, 36}, {2.7, 36}, {3.1, 36}, {3.5, 36}, {4.0, 36}, {4.7, 36}, {2.3, 36}, {3.0, 36},
                    {3.3, 36}, {3.6, 36}, {4.1, 36}, {4.6, 36}, {5.4, 36}, {2.0, 36}, {2.6, 36}, {3.0, 36}, {3.2, 36},
                    {3.7, 36}, {4.2, 36}, {4.9, 36}, {5.6, 36}, {6.1, 36}, {2.5, 36}, {3.1, 36}, {3.5, 36}, {3.8, 36},
                    {4.3, 36}, {4.9, 36}, {5.7, 36}, {6.5, 36}, {7.0, 36}, {2.2, 36}, {2.8, 36}, {3.2, 36}, {3.5, 36},
                    {3.9, 36}, {4.5, 36}, {5.3, 36}, {6.0, 36}, {6.5, 36}, {7.2, 36}, {8.7, 36}});
    // Cell 10: roof weight 90, roof load width 7.5.
    CheckWholeCell(t, 10,
                   {{0.8, 36}, {1.1, 36}, {1.2, 36}, {1.4, 36}, {1.6, 36}, {2.0, 36}, {2.5, 36}, {1.0, 36}, {1.3, 36},
                    {1.5, 36}, {1.8, 36}, {2.1, 36}, {2.5, 36}, {3.1, 36}, {0.9, 36}, {1.1, 36}, {1.3, 36}, {1.5, 36},
                    {1.8, 36}, {2.1, 36}, {2.7, 36}, {3.2, 45}, {3.4, 45}, {1.1, 36}, {1.4, 36}, {1.7, 36}, {1.9, 36},
                    {2.2, 36}, {2.7, 36}, {3.3, 36}, {3.7, 36}, {4.1, 36}, {1.0, 36}, {1.3, 36}, {1.5, 36}, {1.7, 36},
                    {2.0, 36}, {2.4, 36}, {3.0, 36}, {3.4, 36}, {3.7, 45}, {4.1, 45}, {5.1, 60}});
}

// ---- Table 13 -----------------------------------------------------------------------------------

TEST_F(LintelSpanTablesTest, LowerStoreyTableHoldsThirtyFullCellsInTheNumberedOrder)
{
    // The axis lists stand in the order of LowerCellAxes: roof weight, floor load width, roof load
    // width.
    CheckStructure(kLower, false, {{{40, 90}, {2.4, 3.6, 4.8}, {1.5, 3, 4.5, 6, 7.5}, {0}, {0}}}, CatalogueOneTo43(),
                   kLowerCells, LowerCellAxes, LoadLowerStoreyLintelSpanTable);
    const auto t = Lower();
    // 30 cells x 43 slots.
    EXPECT_EQ(t.Entries().size(), 1290u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
}

TEST_F(LintelSpanTablesTest, LowerStoreyEntriesStayInTheirRangesAndCounts)
{
    const auto t = Lower();
    Check(t, Range{"span from 0.6 to 5.6 m", Everything(), Field::Span, 0.6, 5.6});
    // Cells 29 and 30 share the minimum: roof weight 90 and floor load width 4.8, with roof load
    // widths 6 and 7.5.
    Check(t, Extreme{"the shortest span: 100x36 of cells 29 and 30", Everything(), Field::Span, false, 0.6,
                     CellIs({29, 30}) && SectionIs({"100x36"})});
    Check(t, Extreme{"the longest span: 610x63 of cell 1", Everything(), Field::Span, true, 5.6,
                     CellIs({1}) && SectionIs({"610x63"})});
    Check(t, EntryRule{"spans have one decimal", Everything(), OneDecimal});
    Check(t, ValueSet{"bearings of 36, 45, 60 and 100 mm", Everything(), Field::Bearing, {36, 45, 60, 100}});

    // The members table: slot 1 and slot 43 spans and the number of entries per bearing length.
    struct Member {
        int cell;
        double first;
        double last;
        int bearings[4]; // 36, 45, 60, 100 mm
    };
    // The four counts of a row add up to 43, the slots of a cell, so together they leave no room
    // for another bearing length. In cell 1 that is 39 + 3 + 1 + 0, in cell 30 it is 24 + 5 + 7 +
    // 7. A changed count needs a matching change in the same row.
    const Member members[] = {
        {1, 0.9, 5.6, {39, 3, 1, 0}},  {2, 0.9, 5.4, {37, 5, 1, 0}},  {3, 0.8, 5.3, {37, 5, 1, 0}},
        {4, 0.8, 5.2, {37, 5, 1, 0}},  {5, 0.8, 5.1, {35, 6, 2, 0}},  {6, 0.8, 5.3, {31, 6, 5, 1}},
        {7, 0.8, 5.2, {31, 6, 5, 1}},  {8, 0.8, 5.1, {30, 7, 5, 1}},  {9, 0.8, 5.0, {30, 6, 6, 1}},
        {10, 0.7, 4.9, {30, 6, 6, 1}}, {11, 0.8, 5.0, {26, 7, 6, 4}}, {12, 0.8, 4.9, {26, 6, 7, 4}},
        {13, 0.7, 4.8, {26, 6, 7, 4}}, {14, 0.7, 4.7, {26, 5, 8, 4}}, {15, 0.7, 4.7, {25, 5, 8, 5}},
        {16, 0.9, 5.4, {37, 5, 1, 0}}, {17, 0.8, 5.1, {36, 5, 2, 0}}, {18, 0.8, 4.9, {35, 5, 3, 0}},
        {19, 0.7, 4.7, {32, 6, 4, 1}}, {20, 0.7, 4.6, {30, 6, 6, 1}}, {21, 0.8, 5.1, {30, 7, 5, 1}},
        {22, 0.8, 4.9, {30, 6, 6, 1}}, {23, 0.7, 4.7, {29, 6, 6, 2}}, {24, 0.7, 4.6, {28, 6, 6, 3}},
        {25, 0.7, 4.4, {28, 6, 6, 3}}, {26, 0.8, 4.9, {26, 6, 7, 4}}, {27, 0.7, 4.7, {26, 5, 8, 4}},
        {28, 0.7, 4.6, {24, 6, 8, 5}}, {29, 0.6, 4.4, {24, 6, 8, 5}}, {30, 0.6, 4.3, {24, 5, 7, 7}},
    };
    // The order has to match Member::bearings, since both are read with the same index.
    const int lengths[] = {36, 45, 60, 100};
    for (const auto& m : members) {
        CheckCellEnds(t, m.cell, m.first, m.last);
        for (int i = 0; i < 4; ++i) {
            const int mm = lengths[i];
            // The lambda takes mm by value, so each check keeps the length of its own pass through
            // the loop.
            Check(t, EntryCount{"cell " + std::to_string(m.cell) + ": entries that need " + std::to_string(mm) + " mm",
                                CellIs({m.cell}), [mm](const Entry& e) { return e.bearing == mm; }, m.bearings[i]});
        }
    }
}

TEST_F(LintelSpanTablesTest, LowerStoreyBearingsFollowTheirRules)
{
    const auto t = Lower();
    // The sections that may need 100 mm: one laminate only, 300x36 in cell 30 alone, and any 45 or
    // 63 mm broad section from 360 mm deep. It says where 100 mm may occur, not where it must:
    // 610x63 meets it in cell 1 and needs 60 mm.
    const auto oneHundredAllowed = [](const Entry& e) {
        if (e.laminates != 1) return false;
        if (e.section == "300x36") return e.cell == 30;
        return (e.breadth == 45 && e.depth >= 360) || (e.breadth == 63 && e.depth >= 360);
    };
    // DepthBelow(171) takes in the 170 mm sections, as the limit itself is excluded. The next
    // depth, 200 mm, no longer fits the rule: 200x36 needs 45 mm in cell 30. The second rule
    // passes every entry that does not need 100 mm and tests only the rest.
    const EntryRule rules[] = {
        {"up to 170 mm deep always 36 mm", DepthBelow(171), [](const Entry& e) { return e.bearing == 36; }},
        {"100 mm only for 300x36 in cell 30, 360x45, 400x45 and Dx63 from 360 mm", Everything(),
         [&](const Entry& e) { return e.bearing != 100 || oneHundredAllowed(e); }},
        {"two laminates need at most 60 mm", [](const Entry& e) { return e.laminates == 2; },
         [](const Entry& e) { return e.bearing <= 60; }},
    };
    for (const auto& rule : rules) Check(t, rule);
    // The rule above allows 100 mm for 300x36 in cell 30 without demanding it; this count makes
    // sure it is there.
    Check(t, EntryCount{"300x36 needs 100 mm once", SectionIs({"300x36"}),
                        [](const Entry& e) { return e.bearing == 100; }, 1});
}

TEST_F(LintelSpanTablesTest, LowerStoreyEntriesKeepTheirRelations)
{
    // Positions follow LowerCellAxes and count from 1, so the roof load width is 3 here.
    enum Axis { RoofWeight = 1, FloorLoadWidth = 2, RoofLoadWidth = 3 };
    const auto t = Lower();
    // The laminate rules compare a single section with the double one of the same size. In cell
    // 30, 300x36 spans 2.0 m and needs 100 mm, while 2/300x36 spans 2.5 m and needs 60 mm.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"bearing never falls with depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"two laminates always span further than one", NextLaminates(), Everything(), Field::Span, Cmp::Greater},
        {"two laminates never need a longer bearing", NextLaminates(), Everything(), Field::Bearing, Cmp::LessOrEqual},
        {"a broader section never spans less", NextBreadth(), Everything(), Field::Span, Cmp::GreaterOrEqual},
    };
    for (const auto& rule : rules) Check(t, rule);

    // The heavier roof, the next floor load width and the next roof load width: never a longer span
    // (mostly a shorter one, for some sections the same), never a shorter bearing.
    struct Load {
        const char* name;
        int axis;
    };
    const Load loads[] = {{"the heavier roof", RoofWeight},
                          {"the next floor load width", FloorLoadWidth},
                          {"the next roof load width", RoofLoadWidth}};
    // Each load gets the same four checks. The first two allow equality, so the two tallies are
    // needed to show that both cases occur: a shorter span in most pairs and an unchanged one in
    // at least one.
    for (const auto& load : loads) {
        const std::string name = load.name;
        Check(t, PairRule{name + " never spans further", NextOnAxis(load.axis), Everything(), Field::Span,
                          Cmp::LessOrEqual});
        Check(t, PairRule{name + " never needs a shorter bearing", NextOnAxis(load.axis), Everything(), Field::Bearing,
                          Cmp::GreaterOrEqual});
        const auto pairs = PairsOf(t, NextOnAxis(load.axis), Everything());
        // Integer division makes half + 1 the smallest number above one half, for odd counts too.
        // The roof weight has 15 x 43 = 645 pairs, so half is 322 and at least 323 must be
        // shorter: 2 x 323 = 646.
        const int half = static_cast<int>(pairs.size()) / 2;
        // In each pair a is the entry with the lower load and b the next one up, so b.span <
        // a.span means that the higher load shortens the span.
        Check(t, PairTally{name + " mostly spans less", NextOnAxis(load.axis), Everything(),
                           [](const Entry& a, const Entry& b) { return b.span < a.span; }, half + 1,
                           static_cast<int>(pairs.size())});
        Check(t, PairTally{name + " spans the same for some sections", NextOnAxis(load.axis), Everything(),
                           [](const Entry& a, const Entry& b) { return b.span == a.span; }, 1,
                           static_cast<int>(pairs.size())});
    }
}

TEST_F(LintelSpanTablesTest, LowerStoreyHoldsItsWholeCells)
{
    // As for table 12, these are the cells with the lowest and the highest value on each axis.
    // Their bearings agree with the counts per cell above: cell 30 has 100 mm in slots 7, 22, 23,
    // 40, 41, 42 and 43, which are its seven.
    const auto t = Lower();
    // Cell 1: roof weight 40, floor load width 2.4, roof load width 1.5.
    CheckWholeCell(t, 1,
                   {{0.9, 36}, {1.2, 36}, {1.4, 36}, {1.6, 36}, {1.9, 36}, {2.3, 36}, {2.8, 36}, {1.2, 36}, {1.5, 36},
                    {1.8, 36}, {2.0, 36}, {2.4, 36}, {2.9, 36}, {3.4, 36}, {1.0, 36}, {1.3, 36}, {1.5, 36}, {1.7, 36},
                    {2.0, 36}, {2.4, 36}, {3.0, 36}, {3.5, 45}, {3.8, 45}, {1.3, 36}, {1.6, 36}, {1.9, 36}, {2.2, 36},
                    {2.6, 36}, {3.0, 36}, {3.6, 36}, {4.1, 36}, {4.5, 36}, {1.1, 36}, {1.5, 36}, {1.7, 36}, {1.9, 36},
                    {2.3, 36}, {2.7, 36}, {3.3, 36}, {3.8, 36}, {4.1, 36}, {4.5, 45}, {5.6, 60}});
    // Cell 30: roof weight 90, floor load width 4.8, roof load width 7.5.
    CheckWholeCell(t, 30, {{0.6, 36},  {0.8, 36},  {1.0, 36}, {1.1, 36}, {1.3, 45}, {1.6, 60},  {2.0, 100}, {0.8, 36},
                           {1.1, 36},  {1.2, 36},  {1.4, 36}, {1.6, 36}, {2.0, 45}, {2.5, 60},  {0.7, 36},  {0.9, 36},
                           {1.0, 36},  {1.2, 36},  {1.4, 45}, {1.7, 60}, {2.1, 60}, {2.6, 100}, {2.8, 100}, {0.9, 36},
                           {1.1, 36},  {1.3, 36},  {1.5, 36}, {1.8, 36}, {2.1, 36}, {2.7, 45},  {3.2, 60},  {3.4, 60},
                           {0.8, 36},  {1.0, 36},  {1.2, 36}, {1.3, 36}, {1.6, 36}, {1.9, 45},  {2.4, 60},  {2.9, 100},
                           {3.1, 100}, {3.5, 100}, {4.3, 100}});
}

// ---- Both tables ----------------------------------------------------------------------------------

TEST_F(LintelSpanTablesTest, UpperStoreySpansFurtherThanLowerStoreyForEveryFloorLoadWidth)
{
    const auto upper = Upper();
    const auto lower = Lower();
    // Counts the matched pairs, so that the test cannot pass merely because the condition in the
    // loop matched nothing.
    int compared = 0;
    for (const auto& a : upper.Entries()) {
        for (const auto& b : lower.Entries()) {
            // Entries match on slot, roof weight and roof load width. The last is axis[2] in table
            // 13 but axis[1] in table 12, because the floor load width stands between them; it is
            // left free on purpose. Cell 1 of table 12 thus meets cells 1, 6 and 11 of table 13,
            // where 100x36 has 1.8 m against 0.9, 0.8 and 0.8 m.
            if (b.slot != a.slot || b.axis[0] != a.axis[0] || b.axis[2] != a.axis[1]) continue;
            ++compared;
            // The span must be strictly longer in table 12, while the bearing may be equal, as
            // both tables have many entries at 36 mm.
            EXPECT_GT(a.span, b.span) << upper.Name(a) << " against " << lower.Name(b);
            EXPECT_LE(a.bearing, b.bearing) << upper.Name(a) << " against " << lower.Name(b);
        }
    }
    // 430 entries of table 12 x 3 floor load widths, which is also the size of table 13.
    EXPECT_EQ(compared, 1290) << "every entry of table 13 is compared once";
}

} // namespace
} // namespace spanwright
