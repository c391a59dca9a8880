// Span table 6 (roof counter strutting beams), checked against what is known of its data.
// The statements are written out here on their own, apart from the data's generator.
#include <algorithm>
#include <gtest/gtest.h>

#include "core/spandata/loaders.h"
#include "core/spantables/lvl_sections.h"
#include "support/span_table_checks.h"
#include "support/span_table_fixture.h"

namespace spanwright {
namespace {

using namespace span_checks;
using testing_support::LoadedTable;
using testing_support::SpanTableTest;

constexpr int kTable = 6;
// The product of the axis sizes: 2 roof weights x 6 roof areas x 2 ceiling load widths x 2 wind
// zones. It also sizes the arrays that hold one value per cell.
constexpr int kCells = 48;
// Axis numbers count from 1, while e.axis and the array from CellAxes count from 0, so RoofWeight
// is axis[0] and RoofArea is axis[1]. The order must match the one CellAxes returns.
enum Axis { RoofWeight = 1, RoofArea = 2, CeilingLoadWidth = 3, WindZone = 4 };

// Cell k: roof area position (k - 1) mod 6 + 1, ceiling load width (k - 1) div 6 mod 2 + 1, wind zone
// (k - 1) div 12 mod 2 + 1, roof weight (k - 1) div 24 + 1.
std::array<double, kAxisCount> CellAxes(int cell)
{
    static const double area[] = {2, 4, 6, 8, 10, 12};
    static const double width[] = {1.8, 3.6};
    static const double weight[] = {40, 90};
    // Counting from 0 lets plain division and remainder pick the positions.
    const int x = cell - 1;
    // Cell 36 gives x = 35: 35 / 24 = 1 is weight 90, 35 % 6 = 5 is area 12, 35 / 6 % 2 = 1 is
    // width 3.6, and 35 / 12 % 2 + 1 = 1 is wind zone 1. The last 0 fills the fifth axis, which
    // this table does not use. A cell above 48 would index past the end of weight.
    return {weight[x / 24], area[x % 6], width[x / 6 % 2], static_cast<double>(x / 12 % 2 + 1), 0};
}

// Listed in slot order, so slot s is kSections[s - 1]: slot 1 is 100x36, slot 8 is 100x45 and slot
// 27 is 610x63. Several tests rely on these three positions by number.
const char* const kSections[] = {"100x36", "130x36", "150x36", "170x36", "200x36", "240x36", "300x36",
                                 "100x45", "130x45", "150x45", "170x45", "200x45", "240x45", "300x45",
                                 "360x45", "400x45", "100x63", "130x63", "150x63", "170x63", "200x63",
                                 "240x63", "300x63", "360x63", "400x63", "460x63", "610x63"};

// 100x36 at roof weight 90 and roof area 12: not usable.
const Filter kUnusable = CellIs({30, 36, 42, 48}) && SectionIs({"100x36"});

// The table number goes to the base as a template argument, so the tests here start from Table()
// and run no loader of their own first.
class CounterStruttingBeamSpanTableTest : public SpanTableTest<LoadedTable{kTable}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

// Settles the numbering of cells and slots that the other tests in this file index by.
TEST_F(CounterStruttingBeamSpanTableTest, HoldsFortyEightFullCellsInTheNumberedOrder)
{
    // The axis lists follow the order of the Axis enum, and {0} stands for the unused fifth axis.
    // The section numbers skip 8 to 14 and 24 to 32, which leaves 27 slots.
    CheckStructure(
        kTable, false, {{{40, 90}, {2, 4, 6, 8, 10, 12}, {1.8, 3.6}, {1, 2}, {0}}},
        {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, kCells,
        CellAxes, LoadCounterStruttingBeamSpanTable);
    const auto t = Table();
    // 48 cells x 27 sections.
    EXPECT_EQ(t.Entries().size(), 1296u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
}

TEST_F(CounterStruttingBeamSpanTableTest, EntryValuesStayInTheirRanges)
{
    const auto t = Table();
    // Spans are held as whole hundredths of a metre, so 0.1 m is 10 and the mark for an unusable
    // section, -1.0, is -100. That mark passes the one-decimal rule too. The last rule compares
    // two conditions for equality, so it fails both when -1.0 turns up elsewhere and when it is
    // absent where it belongs.
    const EntryRule rules[] = {
        {"spans have one decimal", Everything(), [](const Entry& e) { return e.span % 10 == 0; }},
        {"bearing 36 mm throughout", Everything(), [](const Entry& e) { return e.bearing == 36; }},
        {"-1.0 only for 100x36 at roof weight 90, roof area 12", Everything(),
         [](const Entry& e) { return (e.span == -100) == (e.slot == 1 && e.axis[0] == 90 && e.axis[1] == 12); }},
    };
    for (const auto& rule : rules) Check(t, rule);
    // The unusable entries have to be left out, since their -1.0 lies below the lower limit of
    // 0.4.
    Check(t, Range{"usable spans from 0.4 to 9.9 m", !kUnusable, Field::Span, 0.4, 9.9});
    // Cells 1 and 13 differ in wind zone alone, at the lightest roof, the smallest area and the
    // narrower width.
    Check(t, Extreme{"the largest span: 610x63 in cells 1 and 13", Everything(), Field::Span, true, 9.9,
                     CellIs({1, 13}) && SectionIs({"610x63"})});
    // The smallest usable span of the cells with an unusable 100x36 is that of 100x45.
    for (int cell : {30, 36, 42, 48}) {
        // Slot 8 is 100x45.
        const auto& e100x45 = t.At(cell, 8);
        // Starts at slot 2 because slot 1 holds -1.0 in these cells and would undercut each usable
        // span. Slot 8 is compared with itself, which the "or equal" allows.
        for (int slot = 2; slot <= 27; ++slot)
            EXPECT_LE(e100x45.span, t.At(cell, slot).span) << "cell " << cell << ", slot " << slot;
    }
}

// Pins four cells in full, a fifth through its difference from one of them, and the first and last
// section in every cell.
TEST_F(CounterStruttingBeamSpanTableTest, HoldsTheGivenValues)
{
    const auto t = Table();
    struct WholeCell {
        int cell;
        double spans[27];
    };
    // Cells 1 and 13 are typed out separately although they are alike. Cells 30 and 48 both have
    // roof weight 90 and area 12, so they begin with -1.0; cell 30 has width 1.8 and wind zone 1,
    // cell 48 has 3.6 and 2.
    const WholeCell cells[] = {
        {1, {1.6, 2.2, 2.7, 3.1, 3.7, 4.3, 5.2, 1.8, 2.4, 2.9, 3.4, 4.0, 4.6, 5.5,
             6.3, 6.8, 2.0, 2.8, 3.3, 3.8, 4.3, 5.0, 5.9, 6.8, 7.3, 8.1, 9.9}},
        {13, {1.6, 2.2, 2.7, 3.1, 3.7, 4.3, 5.2, 1.8, 2.4, 2.9, 3.4, 4.0, 4.6, 5.5,
              6.3, 6.8, 2.0, 2.8, 3.3, 3.8, 4.3, 5.0, 5.9, 6.8, 7.3, 8.1, 9.9}},
        {30, {-1.0, 0.7, 0.9, 1.1, 1.5, 1.8, 2.1, 0.5, 0.8, 1.1, 1.3, 1.7, 2.2, 3.0,
              3.3,  3.5, 0.7, 1.0, 1.3, 1.5, 2.0, 2.6, 3.6, 4.3, 4.7, 5.4, 7.0}},
        {48, {-1.0, 0.6, 0.8, 1.1, 1.4, 1.7, 2.1, 0.4, 0.8, 1.0, 1.3, 1.6, 2.1, 2.8,
              3.2,  3.4, 0.6, 1.0, 1.2, 1.5, 1.9, 2.5, 3.4, 4.1, 4.6, 5.2, 6.6}},
    };
    for (const auto& c : cells)
        for (int slot = 1; slot <= 27; ++slot) Check(t, Given{c.cell, kSections[slot - 1], c.spans[slot - 1], 36});

    // Cell 36 holds 0.1 more than cell 48 in six slots and the same in the other 21.
    const std::vector<std::string> more = {"150x36", "240x36", "100x45", "150x45", "300x45", "100x63"};
    // Cells 36 and 48 differ in wind zone alone. As cell 48 is pinned in full above, this fixes
    // cell 36 as well: 150x36 has 0.8 there and so 0.9 here, while 100x36 is -1.0 in both.
    for (int slot = 1; slot <= 27; ++slot) {
        const bool isMore = std::find(more.begin(), more.end(), kSections[slot - 1]) != more.end();
        EXPECT_EQ(t.At(36, slot).span, t.At(48, slot).span + (isMore ? 10 : 0)) << "slot " << slot;
    }

    // Slot 1 (100x36) and slot 27 (610x63) of every cell, rows of six roof areas 2 to 12.
    const double smallest[kCells] = {
        1.6, 1.3, 1.1, 0.9, 0.7, 0.6,  1.4, 1.2, 1.0, 0.8, 0.7, 0.6,  // 40, wind 1
        1.6, 1.3, 1.0, 0.7, 0.6, 0.5,  1.4, 1.2, 1.0, 0.7, 0.6, 0.5,  // 40, wind 2
        1.2, 0.9, 0.7, 0.6, 0.4, -1.0, 1.1, 0.8, 0.7, 0.6, 0.4, -1.0, // 90, wind 1
        1.2, 0.9, 0.7, 0.5, 0.4, -1.0, 1.1, 0.8, 0.7, 0.5, 0.4, -1.0, // 90, wind 2
    };
    // Each line holds twelve cells, six areas at width 1.8 and then six at 3.6. The last two lines
    // are alike, as the wind zone does not change 610x63 at roof weight 90; at 40 it does so in
    // cells 17, 18 and 24.
    const double largest[kCells] = {
        9.9, 9.5, 9.2, 8.9, 8.6, 8.2, 8.7, 8.5, 8.3, 8.1, 7.9, 7.7, // 40, wind 1
        9.9, 9.5, 9.2, 8.9, 8.5, 7.9, 8.7, 8.5, 8.3, 8.1, 7.9, 7.5, // 40, wind 2
        9.4, 8.7, 8.1, 7.7, 7.3, 7.0, 8.4, 7.9, 7.6, 7.2, 6.9, 6.6, // 90, wind 1
        9.4, 8.7, 8.1, 7.7, 7.3, 7.0, 8.4, 7.9, 7.6, 7.2, 6.9, 6.6, // 90, wind 2
    };
    for (int cell = 1; cell <= kCells; ++cell) {
        Check(t, Given{cell, "100x36", smallest[cell - 1], 36});
        Check(t, Given{cell, "610x63", largest[cell - 1], 36});
    }
    // Covers the smallest usable span in each cell where 100x36 is unusable, and the 1.1 m that
    // 150x45 keeps from cell 35 to cell 36.
    const Given more100x45[] = {{30, "100x45", 0.5, 36}, {36, "100x45", 0.5, 36}, {42, "100x45", 0.4, 36},
                                {48, "100x45", 0.4, 36}, {35, "150x45", 1.1, 36}, {36, "150x45", 1.1, 36}};
    for (const auto& given : more100x45) Check(t, given);
}

// An unusable entry takes part in these comparisons as -1.0. That agrees with the strict rules:
// 100x36 falls from 0.4 to -1.0 between roof areas 10 and 12, and each deeper or broader section
// lies above it.
TEST_F(CounterStruttingBeamSpanTableTest, KeepsTheRelationsBetweenEntries)
{
    const auto t = Table();
    // Cells 29 and 35 are roof area 10, and their neighbours at 12 are cells 30 and 36. The filter
    // serves as the exception to the strict rule and then as the selection for the equality.
    const auto areaEqual = (CellIs({29}) && SectionIs({"100x63"})) || (CellIs({35}) && SectionIs({"150x45", "100x63"}));
    // Where ceiling load width 3.6 may equal 1.8: from roof area 6 at roof weight 90 and at 40 in
    // wind zone 2, from 8 at 40 in wind zone 1; breadth 36 or depth up to 200 mm.
    const Filter widthMayEqual =
        (AxisIs(RoofWeight, {90}) && AxisIs(RoofArea, {6, 8, 10, 12})) ||
        (AxisIs(RoofWeight, {40}) && AxisIs(WindZone, {2}) && AxisIs(RoofArea, {6, 8, 10, 12})) ||
        (AxisIs(RoofWeight, {40}) && AxisIs(WindZone, {1}) && AxisIs(RoofArea, {8, 10, 12}));
    // DepthBelow leaves out its own limit, so 201 is what takes in the 200 mm sections; the next
    // depth in the list is 240.
    const Filter widthEqualSections = FamilyIs(1, 36) || DepthBelow(201);
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"a broader section spans strictly further", NextBreadth(), Everything(), Field::Span, Cmp::Greater},
        {"a larger roof area shortens the span", NextOnAxis(RoofArea), Everything(), Field::Span, Cmp::Less, areaEqual},
        {"three spans stay from roof area 10 to 12", NextOnAxis(RoofArea), areaEqual, Field::Span, Cmp::Equal},
        {"roof weight 90 spans less than 40", NextOnAxis(RoofWeight), Everything(), Field::Span, Cmp::Less},
        {"ceiling load width 3.6 never spans further", NextOnAxis(CeilingLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"equal widths only where stated", NextOnAxis(CeilingLoadWidth), Everything(), Field::Span, Cmp::Less,
         widthMayEqual && widthEqualSections},
        {"wind zone 2 never spans further", NextOnAxis(WindZone), Everything(), Field::Span, Cmp::LessOrEqual},
        {"seven wind-zone-2 cells equal their counterparts",
         CellPairs({{1, 13}, {7, 19}, {25, 37}, {26, 38}, {31, 43}, {32, 44}, {33, 45}}), Everything(), Field::Span,
         Cmp::Equal},
    };
    for (const auto& rule : rules) Check(t, rule);

    // An axis of two values pairs 24 cells with 24 others, and 24 x 27 sections make 648 pairs.
    // Fixing the roof weight halves that to 324. The last number is the exact count expected, so a
    // single pair that becomes equal or different fails the check.
    const PairCount counts[] = {
        {"118 of 648 ceiling load width pairs equal", NextOnAxis(CeilingLoadWidth), Everything(), Field::Span,
         Cmp::Equal, 118},
        {"228 of 324 wind zone pairs equal at roof weight 40", NextOnAxis(WindZone), AxisIs(RoofWeight, {40}),
         Field::Span, Cmp::Equal, 228},
        {"300 of 324 wind zone pairs equal at roof weight 90", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}),
         Field::Span, Cmp::Equal, 300},
    };
    for (const auto& count : counts) Check(t, count);

    // These limits concern the pairs that do move: many wind zone pairs are equal, as counted
    // above, and would fall below the lower limit of 0.1. The first range leaves out 100x36 at
    // area 12, where going from 0.6 to the mark -1.0 would look like a loss of 1.6 m.
    const MoveRange moves[] = {
        {"roof weight 90 is 0.2 to 1.3 m shorter where both are usable", NextOnAxis(RoofWeight),
         !(AxisIs(RoofArea, {12}) && SectionIs({"100x36"})), Field::Span, Move::Down, 0.2, 1.3},
        {"ceiling load width 3.6 is 0.1 to 1.2 m shorter", NextOnAxis(CeilingLoadWidth), Everything(), Field::Span,
         Move::Down, 0.1, 1.2},
        {"wind zone 2 at roof weight 40 is 0.1 to 0.3 m shorter", NextOnAxis(WindZone), AxisIs(RoofWeight, {40}),
         Field::Span, Move::Down, 0.1, 0.3},
        {"wind zone 2 at roof weight 90 is exactly 0.1 m shorter", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}),
         Field::Span, Move::Down, 0.1, 0.1},
    };
    for (const auto& move : moves) Check(t, move);

    std::vector<int> all;
    for (int cell = 1; cell <= kCells; ++cell) all.push_back(cell);
    // The exceptions are the same seven pairs that the equality rule above lists, each a cell and
    // the one 12 further on in wind zone 2. The two lists have to be changed together.
    Check(t, DistinctCells{"no other two cells are equal",
                           all,
                           true,
                           {{1, 13}, {7, 19}, {25, 37}, {26, 38}, {31, 43}, {32, 44}, {33, 45}}});
}

} // namespace
} // namespace spanwright
