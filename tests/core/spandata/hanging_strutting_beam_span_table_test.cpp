// Span table 7 (roof combined hanging strutting beams), checked against what is known of its data.
// The statements are written out here on their own, apart from the data's generator.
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

// This has to remain a compile-time constant, because it is part of the fixture's template
// argument. CheckStructure and CheckedTable get the same constant, so the structure checks and the
// value checks look at one table.
constexpr int kTable = 7;
// The product of the axis sizes: 2 roof weights x 6 roof areas x 2 ceiling load widths x 2 wind
// zones.
constexpr int kCells = 48;
// Positions count from 1 in the order in which CellAxes returns its values, so WindZone = 4 is the
// fourth value there. NextOnAxis takes these numbers; reordering one side without the other would
// pair the wrong cells.
enum Axis { RoofWeight = 1, RoofArea = 2, CeilingLoadWidth = 3, WindZone = 4 };

// Cell k = 24 (p1 - 1) + 12 (p4 - 1) + 6 (p3 - 1) + p2.
std::array<double, kAxisCount> CellAxes(int cell)
{
    // Valid for cells 1 to 48 only, since the quotients index these arrays directly. Cell 30 gives
    // k = 29: 29 / 24 = 1 is weight 90, 29 % 6 = 5 is area 12, 29 / 6 % 2 = 0 is width 1.8 and 29
    // / 12 % 2 + 1 is wind zone 1.
    static const double weight[] = {40, 90};
    static const double area[] = {2, 4, 6, 8, 10, 12};
    static const double width[] = {1.8, 3.6};
    const int k = cell - 1;
    return {weight[k / 24], area[k % 6], width[(k / 6) % 2], static_cast<double>((k / 12) % 2 + 1), 0};
}

// Indexed by slot - 1: slots 1 to 7 are 36 mm broad, 8 to 16 are 45 mm and 17 to 27 are 63 mm,
// each group in rising depth. The arrays of given values below rely on this order.
const char* const kSections[] = {"100x36", "130x36", "150x36", "170x36", "200x36", "240x36", "300x36",
                                 "100x45", "130x45", "150x45", "170x45", "200x45", "240x45", "300x45",
                                 "360x45", "400x45", "100x63", "130x63", "150x63", "170x63", "200x63",
                                 "240x63", "300x63", "360x63", "400x63", "460x63", "610x63"};

class HangingStruttingBeamSpanTableTest : public SpanTableTest<LoadedTable{kTable}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(HangingStruttingBeamSpanTableTest, HoldsFortyEightFullCellsInTheNumberedOrder)
{
    // The long list holds 7 + 9 + 11 = 27 section numbers, one per slot. It has gaps, so slot and
    // section number differ from slot 8 on: slot 8 is section 15 and slot 17 is section 33.
    CheckStructure(
        kTable, false, {{{40, 90}, {2, 4, 6, 8, 10, 12}, {1.8, 3.6}, {1, 2}, {0}}},
        {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, kCells,
        CellAxes, LoadHangingStruttingBeamSpanTable);
    const auto t = Table();
    // 48 cells x 27 slots.
    EXPECT_EQ(t.Entries().size(), 1296u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
}

TEST_F(HangingStruttingBeamSpanTableTest, EntryValuesStayInTheirRanges)
{
    const auto t = Table();
    // Cells 30, 36, 42 and 48 are the four combinations of ceiling load width and wind zone at
    // roof weight 90 and roof area 12. Their 100x36 entries hold -1.0 in place of a span, so they
    // are kept out of the range check below.
    const Filter unusable = CellIs({30, 36, 42, 48}) && SectionIs({"100x36"});
    // Entry spans are whole hundredths of a metre: 0.4 m is 40 and -1.0 is -100. The test for one
    // decimal therefore also holds for the -1.0 entries, as -100 % 10 is 0.
    const EntryRule rules[] = {
        {"spans have one decimal", Everything(), [](const Entry& e) { return e.span % 10 == 0; }},
        {"bearing 36 mm in every entry", Everything(), [](const Entry& e) { return e.bearing == 36; }},
        {"-1.0 for 100x36 at roof weight 90 and roof area 12", unusable, [](const Entry& e) { return e.span == -100; }},
    };
    for (const auto& rule : rules) Check(t, rule);
    Check(t, Range{"usable spans from 0.4 to 9.0 m, none negative or zero", !unusable, Field::Span, 0.4, 9.0});
    Check(t, Extreme{"the largest span: 610x63 in cells 1 and 13", Everything(), Field::Span, true, 9.0,
                     CellIs({1, 13}) && SectionIs({"610x63"})});
    // 610x63 spans furthest in every cell.
    for (int cell = 1; cell <= kCells; ++cell)
        Check(t, Extreme{"610x63 spans furthest in its cell", CellIs({cell}), Field::Span, true, t.At(cell, 27).rawSpan,
                         CellIs({cell}) && SectionIs({"610x63"})});
}

TEST_F(HangingStruttingBeamSpanTableTest, HoldsTheGivenValues)
{
    // The two cells are opposite corners of the table: cell 1 has the lowest value on each axis,
    // cell 48 the highest.
    const auto t = Table();
    // Slots 1 to 27 of cell 1 and cell 48.
    const double cell1[] = {1.6, 2.2, 2.6, 3.0, 3.3, 3.5, 3.9, 1.7, 2.4, 2.8, 3.2, 3.8, 4.4, 5.1,
                            5.5, 5.7, 2.0, 2.7, 3.2, 3.6, 4.2, 4.8, 5.7, 6.6, 7.1, 7.8, 9.0};
    const double cell48[] = {-1.0, 0.6, 0.8, 1.0, 1.1, 1.3, 1.5, 0.4, 0.8, 1.0, 1.3, 1.5, 1.8, 2.1,
                             2.3,  2.4, 0.6, 1.0, 1.2, 1.5, 1.9, 2.5, 3.3, 3.8, 4.0, 4.2, 4.9};
    for (int slot = 1; slot <= 27; ++slot) {
        Check(t, Given{1, kSections[slot - 1], cell1[slot - 1], 36});
        Check(t, Given{48, kSections[slot - 1], cell48[slot - 1], 36});
    }
    // The first three entries, with cell 48 above, complete the four -1.0 spans. The 100x63
    // entries of cells 29, 30, 35 and 36 are all 0.7, which is the exception to the roof area rule
    // in the next test.
    const Given named[] = {
        {30, "100x36", -1.0, 36}, {36, "100x36", -1.0, 36}, {42, "100x36", -1.0, 36}, {30, "130x36", 0.7, 36},
        {30, "100x45", 0.5, 36},  {30, "100x63", 0.7, 36},  {29, "100x36", 0.4, 36},  {29, "100x45", 0.6, 36},
        {29, "100x63", 0.7, 36},  {35, "100x63", 0.7, 36},  {36, "100x63", 0.7, 36},  {13, "610x63", 9.0, 36},
    };
    for (const auto& given : named) Check(t, given);
}

TEST_F(HangingStruttingBeamSpanTableTest, KeepsTheRelationsBetweenEntries)
{
    const auto t = Table();
    // Cells 29 and 35 have roof area 10 at weight 90 and wind zone 1; the next area leads to cells
    // 30 and 36. The filter names the entry a pair starts from.
    const auto stays = CellIs({29, 35}) && SectionIs({"100x63"});
    // Each comparison reads the next entry against the one before it. The value -1.0 lies below
    // every usable span, so the strict rules hold there too: 100x36 falls from 0.4 in cell 29 to
    // -1.0 in cell 30. The filter stays is used twice, once to exempt its pairs from the strict
    // roof area rule and once to demand that they are equal.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"a broader section spans strictly further", NextBreadth(), Everything(), Field::Span, Cmp::Greater},
        {"roof weight 90 spans strictly less than 40", NextOnAxis(RoofWeight), Everything(), Field::Span, Cmp::Less},
        {"a larger roof area shortens the span", NextOnAxis(RoofArea), Everything(), Field::Span, Cmp::Less, stays},
        {"100x63 at 90 kg/m2, wind zone 1, holds from area 10 to 12", NextOnAxis(RoofArea), stays, Field::Span,
         Cmp::Equal},
        {"ceiling load width 3.6 never spans further", NextOnAxis(CeilingLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"wind zone 2 never spans further", NextOnAxis(WindZone), Everything(), Field::Span, Cmp::LessOrEqual},
        {"six pairs of cells are identical", CellPairs({{7, 19}, {25, 37}, {26, 38}, {31, 43}, {32, 44}, {33, 45}}),
         Everything(), Field::Span, Cmp::Equal},
    };
    for (const auto& rule : rules) Check(t, rule);

    // 24 cells with width 1.8 x 27 slots make 648 pairs. With the rule that no span grows, the
    // other 492 must be shorter.
    Check(t, PairCount{"156 of 648 ceiling load width pairs equal", NextOnAxis(CeilingLoadWidth), Everything(),
                       Field::Span, Cmp::Equal, 156});
    // Wind zone 2 against 1: 435 equal, 142 lower by 0.1, 62 by 0.2 and 9 by 0.3.
    struct Drop {
        long hundredths;
        int pairs;
    };
    // The four counts add up to 648, the number of wind zone pairs, so no pair may show any other
    // difference. In each pair a is zone 1 and b is zone 2, and whole hundredths allow an exact
    // comparison. The six identical cell pairs supply 6 x 27 = 162 of the 435 equal ones.
    for (const Drop d : {Drop{0, 435}, Drop{10, 142}, Drop{20, 62}, Drop{30, 9}}) {
        int n = 0;
        for (const auto& [a, b] : PairsOf(t, NextOnAxis(WindZone), Everything()))
            n += a->span - b->span == d.hundredths;
        EXPECT_EQ(n, d.pairs) << "wind zone pairs lower by " << d.hundredths << " hundredths";
    }

    // The six exempt pairs are those the equality rule above demands. The cells of each are 12
    // apart, which means they differ in wind zone only.
    std::vector<int> all;
    for (int cell = 1; cell <= kCells; ++cell) all.push_back(cell);
    Check(t, DistinctCells{"no other two cells are identical",
                           all,
                           true,
                           {{7, 19}, {25, 37}, {26, 38}, {31, 43}, {32, 44}, {33, 45}}});
}

} // namespace
} // namespace spanwright
