// Span table 5 (strutting beams supporting underpurlins only), checked against what is known of
// its data. The statements are written out here on their own, apart from the data's generator.
#include <algorithm>
#include <array>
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

constexpr int kTable = 5;
constexpr int kCells = 24;
// The axis order is not the order of speed in the cell number. The next roof area lies 1 cell on,
// the next roof weight 6 cells on and the other wind zone 12 cells on.
enum Axis { RoofWeight = 1, RoofArea = 2, WindZone = 3 };

// Cell k = 12 (z - 1) + 6 (r - 1) + a: wind zone z slowest, then roof weight r, roof area a fastest.
std::array<double, kAxisCount> CellAxes(int cell)
{
    static const double roofWeight[] = {20, 60};
    static const double roofArea[] = {2, 4, 6, 8, 10, 12};
    // Cell 23 gives x = 22: 22 / 6 % 2 = 1 picks roof weight 60, 22 % 6 = 4 picks roof area 10,
    // and 22 / 12 + 1 = 2 is the wind zone. The two zeros fill the axes that have only the value
    // 0.
    const int x = cell - 1;
    return {roofWeight[x / 6 % 2], roofArea[x % 6], static_cast<double>(x / 12 + 1), 0, 0};
}

// Sorted by breadth and then by depth, with slot s at index s - 1. The arrays cell1 and cell24
// below are read by the same index.
const char* const kSections[] = {"100x36", "130x36", "150x36", "170x36", "200x36", "240x36", "300x36",
                                 "100x45", "130x45", "150x45", "170x45", "200x45", "240x45", "300x45",
                                 "360x45", "400x45", "100x63", "130x63", "150x63", "170x63", "200x63",
                                 "240x63", "300x63", "360x63", "400x63", "460x63", "610x63"};

// The section of a slot not usable in its cell.
Filter NotUsable() { return CellIs({12, 24}) && SectionIs({"100x36"}); }

class StruttingBeamSpanTableTest : public SpanTableTest<LoadedTable{kTable, 27}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(StruttingBeamSpanTableTest, HoldsTwentyFourFullCellsOfTheSingleLaminateSections)
{
    // Catalogue numbers 1 to 7, 15 to 23 and 33 to 43 give 7 + 9 + 11 = 27 sections, pushed in
    // slot order.
    std::vector<int> sections;
    for (int s = 1; s <= 7; ++s) sections.push_back(s);
    for (int s = 15; s <= 23; ++s) sections.push_back(s);
    for (int s = 33; s <= 43; ++s) sections.push_back(s);
    CheckStructure(kTable, false, {{{20, 60}, {2, 4, 6, 8, 10, 12}, {1, 2}, {0}, {0}}}, sections, kCells, CellAxes,
                   LoadStruttingBeamSpanTable);
    const auto t = Table();
    EXPECT_EQ(t.Entries().size(), 648u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
    // Positions count from 1 on each axis, unused axes included. Cell 24 is the last position on
    // all three used axes, and cell 13 is the first cell of wind zone 2.
    EXPECT_EQ(t.At(24, 1).position, (CellPosition{2, 6, 2, 1, 1}));
    EXPECT_EQ(t.At(13, 1).position, (CellPosition{1, 1, 2, 1, 1}));
}

TEST_F(StruttingBeamSpanTableTest, ValuesStayInTheirRanges)
{
    const auto t = Table();
    Check(t, EntryRule{"every bearing is 36 mm and no entry has an overhang", Everything(),
                       [](const Entry& e) { return e.bearing == 36 && e.overhang == 0; }});
    Check(t, EntryRule{"-1.0 stands only in slot 1 of cells 12 and 24; every other span has one decimal", Everything(),
                       [](const Entry& e) {
                           // The span -1.0 m is held as -100. Choosing between the two conditions
                           // makes the rule work both ways: the two marked entries must hold -100,
                           // and no other entry may.
                           const bool unusable = (e.cell == 12 || e.cell == 24) && e.slot == 1;
                           return unusable ? e.span == -100 : e.span > 0 && e.span % 10 == 0;
                       }});
    // Without !NotUsable() the -1.0 of cells 12 and 24 would become the smallest span, and the
    // lower limit of 0.4 m could not be stated.
    Check(t, Range{"usable spans from 0.4 to 11.8 m", !NotUsable(), Field::Span, 0.4, 11.8});
    Check(t, Extreme{"the smallest usable span, 0.4 m, only at 100x36 of cell 23 and 100x45 of cell 24", !NotUsable(),
                     Field::Span, false, 0.4,
                     (CellIs({23}) && SectionIs({"100x36"})) || (CellIs({24}) && SectionIs({"100x45"}))});
    Check(t, Extreme{"the largest span, 11.8 m, only at 610x63 of cells 1 and 13", Everything(), Field::Span, true,
                     11.8, CellIs({1, 13}) && SectionIs({"610x63"})});
    // Slot 1 holds each cell's smallest value and slot 27 its largest.
    for (int c = 1; c <= kCells; ++c) {
        // The expected extreme is read from the table itself, so this checks only where it stands
        // and that no other slot shares it. The value is divided by 100 because Extreme takes
        // metres. HoldsTheGivenValues checks the numbers.
        const auto slot1 = t.At(c, 1);
        const auto slot27 = t.At(c, 27);
        Check(t, Extreme{"slot 1 smallest", CellIs({c}), Field::Span, false, slot1.span / 100.0,
                         CellIs({c}) && SectionIs({"100x36"})});
        Check(t, Extreme{"slot 27 largest", CellIs({c}), Field::Span, true, slot27.span / 100.0,
                         CellIs({c}) && SectionIs({"610x63"})});
    }
}

TEST_F(StruttingBeamSpanTableTest, HoldsTheGivenValues)
{
    const auto t = Table();
    // Smallest and largest span of each cell (slot 1 / slot 27).
    const double ends[kCells][2] = {
        {2.0, 11.8}, {1.4, 9.9}, {1.1, 8.5},  {0.9, 7.6},  {0.7, 6.9},  {0.6, 6.3}, {1.3, 10.3}, {0.9, 8.5},
        {0.7, 7.2},  {0.6, 6.3}, {0.5, 5.7},  {-1.0, 5.2}, {2.0, 11.8}, {1.4, 9.5}, {1.0, 8.1},  {0.7, 7.1},
        {0.6, 6.4},  {0.5, 5.9}, {1.3, 10.3}, {0.9, 8.5},  {0.7, 7.1},  {0.5, 6.2}, {0.4, 5.6},  {-1.0, 5.1},
    };
    // Rows of ends count from 0 and cells from 1. The -1.0 in rows 11 and 23 is compared like any
    // other span.
    for (int c = 1; c <= kCells; ++c) {
        Check(t, Given{c, "100x36", ends[c - 1][0], 36});
        Check(t, Given{c, "610x63", ends[c - 1][1], 36});
    }
    const double cell1[27] = {2.0, 2.9, 3.4, 3.6, 3.9, 4.2, 4.7, 2.2, 3.2, 3.9, 4.6,  5.3,  5.8, 6.3,
                              6.8, 7.1, 2.6, 3.7, 4.4, 5.2, 6.2, 7.1, 8.4, 9.6, 10.3, 11.1, 11.8};
    const double cell24[27] = {-1.0, 0.6, 0.8, 1.0, 1.2, 1.3, 1.5, 0.4, 0.8, 1.1, 1.3, 1.6, 1.9, 2.1,
                               2.4,  2.5, 0.6, 1.0, 1.3, 1.6, 2.0, 2.6, 3.5, 3.9, 4.1, 4.5, 5.1};
    for (int s = 0; s < 27; ++s) {
        Check(t, Given{1, kSections[s], cell1[s], 36});
        Check(t, Given{24, kSections[s], cell24[s], 36});
    }
    // Cell 12 holds 0.1 more than cell 24 in eleven slots and the same in the other sixteen.
    const std::vector<std::string> more = {"130x36", "240x36", "300x36", "100x45", "300x45", "400x45",
                                           "100x63", "300x63", "360x63", "400x63", "610x63"};
    // Together with cell24 this fixes all of cell 12. For 130x36 the difference is 10 hundredths,
    // so 0.6 m in cell 24 means 0.7 m in cell 12; for 100x36 both hold -1.0 and the difference is
    // 0.
    Check(t, PairHolds{"cell 12 against cell 24", CellPairs({{12, 24}}), Everything(),
                       [&](const Entry& a, const Entry& b) {
                           const bool listed = std::find(more.begin(), more.end(), a.section) != more.end();
                           return a.span - b.span == (listed ? 10 : 0);
                       }});
    // 100x63 at roof weight 60 reads 0.8 at roof areas 8 and 10 in both wind zones.
    for (int c : {10, 11, 22, 23}) Check(t, Given{c, "100x63", 0.8, 36});
}

TEST_F(StruttingBeamSpanTableTest, KeepsTheRelationsBetweenEntries)
{
    const auto t = Table();
    // The filter names the first cell of the step: 10 leads to 11 and 22 to 23, which is roof area
    // 8 to 10 at roof weight 60. The same filter is the exception of one rule and the scope of the
    // next.
    const Filter exception = CellIs({10, 22}) && SectionIs({"100x63"});
    // The -1.0 entries need no exception in the strict rules. They lie below every real span, so a
    // step from 0.5 m in cell 11 to -1.0 in cell 12 still counts as shorter.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"span rises strictly with breadth at equal depth", NextBreadth(), Everything(), Field::Span, Cmp::Greater},
        {"a larger roof area shortens every span strictly but 100x63 at roof weight 60 from 8 to 10 m2",
         NextOnAxis(RoofArea), Everything(), Field::Span, Cmp::Less, exception},
        {"100x63 at roof weight 60 holds its span from 8 to 10 m2", NextOnAxis(RoofArea), exception, Field::Span,
         Cmp::Equal},
        {"roof weight 60 is strictly shorter than 20", NextOnAxis(RoofWeight), Everything(), Field::Span, Cmp::Less},
        {"wind zone 2 is never longer", NextOnAxis(WindZone), Everything(), Field::Span, Cmp::LessOrEqual},
        {"150x63, 170x63 and 200x63 are equal in both wind zones", NextOnAxis(WindZone),
         SectionIs({"150x63", "170x63", "200x63"}), Field::Span, Cmp::Equal},
    };
    for (const auto& rule : rules) Check(t, rule);
    // Cells 6 and 18 lead to the unusable entries of cells 12 and 24. The step from 0.6 m to -1.0
    // would read as a fall of 1.6 m, which is no difference between two spans.
    Check(t, MoveRange{"roof weight 60 is shorter by 0.1 to 1.7 m where both are usable", NextOnAxis(RoofWeight),
                       !(CellIs({6, 18}) && SectionIs({"100x36"})), Field::Span, Move::Down, 0.1, 1.7});
    // Twelve cells of wind zone 1 times 27 sections give the 324 pairs. With the next count, 154 +
    // 170 = 324 accounts for each of them.
    Check(t, PairCount{"154 of the 324 wind zone pairs are equal", NextOnAxis(WindZone), Everything(), Field::Span,
                       Cmp::Equal, 154});
    Check(t, PairCount{"170 of the 324 wind zone pairs are smaller in wind zone 2", NextOnAxis(WindZone), Everything(),
                       Field::Span, Cmp::Less, 170});
    Check(t, PairHolds{"at roof weight 60 a smaller wind zone 2 entry is exactly 0.1 m smaller", NextOnAxis(WindZone),
                       AxisIs(RoofWeight, {60}),
                       [](const Entry& a, const Entry& b) { return a.span == b.span || a.span - b.span == 10; }});
    // Some pairs in this scope are equal, such as 2.0 m for 100x36 in cells 1 and 13, so the
    // limits speak only of pairs that fall. The 0.5 m is reached by 610x63 from cell 4 to 16, 7.6
    // to 7.1 m.
    Check(t, MoveRange{"at roof weight 20 a smaller wind zone 2 entry is 0.1 to 0.5 m smaller", NextOnAxis(WindZone),
                       AxisIs(RoofWeight, {20}), Field::Span, Move::Down, 0.1, 0.5});
    // The lambda is called on the spot to build the list 1 to 24 inside the argument. The empty
    // last argument permits no equal pair.
    Check(t, DistinctCells{"no two cells hold the same 27 values",
                           [] {
                               std::vector<int> cells;
                               for (int c = 1; c <= kCells; ++c) cells.push_back(c);
                               return cells;
                           }(),
                           true,
                           {}});
}

} // namespace
} // namespace spanwright
