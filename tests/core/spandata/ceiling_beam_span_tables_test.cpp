// Span tables 8, 9 and 10 (ceiling runner beams, ceiling counter beams, ceiling beams used as ceiling
// joists). Their data is known whole: every span is checked against the grids typed out here, one
// row per section and one column per cell, and so are the relations the grids keep.
#include <gtest/gtest.h>

#include "core/spandata/loaders.h"
#include "core/spantables/lvl_sections.h"
#include "support/span_table_checks.h"
#include "support/span_table_fixture.h"

namespace spanwright {
namespace {

using namespace span_checks;
using testing_support::SpanTableTest;

// These are section numbers, not slots. The 27 numbers run 1 to 7, 15 to 23 and 33 to 43; in the
// 43 names of the floor bearer test the gaps, 8 to 14 and 24 to 32, are the "2/" sections. A slot
// counts positions in this list, so slot 8 is section number 15, 100x45.
const std::vector<int> kOneLaminate = {1,  2,  3,  4,  5,  6,  7,  15, 16, 17, 18, 19, 20, 21,
                                       22, 23, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};

// A row's place in its grid is its slot less one, so rows have to stay in the order of
// kOneLaminate. The section name lets the tests prove that order.
struct GridRow {
    const char* section;
    std::vector<double> spans; // one per cell, in cell order
};

// Table 8: one cell per ceiling load width 1.8, 2.4, 3.0, 3.6, 4.2, 4.8, 5.4, 6.0 m.
const GridRow kCeilingRunnerGrid[] = {
    {"100x36", {2.2, 1.9, 1.8, 1.6, 1.5, 1.5, 1.4, 1.3}}, {"130x36", {2.8, 2.5, 2.3, 2.1, 2.0, 1.9, 1.8, 1.7}},
    {"150x36", {3.1, 2.9, 2.7, 2.5, 2.3, 2.2, 2.1, 2.0}}, {"170x36", {3.3, 3.1, 3.0, 2.8, 2.6, 2.5, 2.4, 2.3}},
    {"200x36", {3.5, 3.3, 3.2, 3.0, 2.9, 2.8, 2.7, 2.6}}, {"240x36", {3.8, 3.6, 3.4, 3.3, 3.1, 3.0, 2.9, 2.8}},
    {"300x36", {4.1, 3.9, 3.7, 3.6, 3.4, 3.3, 3.2, 3.1}}, {"100x45", {2.3, 2.1, 1.9, 1.8, 1.7, 1.6, 1.5, 1.4}},
    {"130x45", {3.0, 2.7, 2.5, 2.3, 2.2, 2.0, 1.9, 1.9}}, {"150x45", {3.5, 3.1, 2.9, 2.7, 2.5, 2.4, 2.3, 2.1}},
    {"170x45", {3.8, 3.5, 3.2, 3.0, 2.8, 2.7, 2.6, 2.4}}, {"200x45", {4.3, 4.0, 3.8, 3.6, 3.3, 3.2, 3.0, 2.9}},
    {"240x45", {4.9, 4.6, 4.3, 4.1, 3.9, 3.8, 3.6, 3.5}}, {"300x45", {5.4, 5.1, 4.8, 4.6, 4.4, 4.2, 4.1, 3.9}},
    {"360x45", {5.8, 5.5, 5.2, 4.9, 4.7, 4.5, 4.4, 4.2}}, {"400x45", {6.0, 5.7, 5.4, 5.1, 4.9, 4.7, 4.5, 4.4}},
    {"100x63", {2.6, 2.3, 2.1, 2.0, 1.9, 1.8, 1.7, 1.6}}, {"130x63", {3.3, 3.0, 2.8, 2.6, 2.4, 2.3, 2.2, 2.1}},
    {"150x63", {3.8, 3.5, 3.2, 3.0, 2.8, 2.6, 2.5, 2.4}}, {"170x63", {4.1, 3.9, 3.6, 3.4, 3.2, 3.0, 2.9, 2.7}},
    {"200x63", {4.7, 4.3, 4.1, 3.9, 3.7, 3.5, 3.4, 3.2}}, {"240x63", {5.3, 4.9, 4.7, 4.4, 4.2, 4.1, 3.9, 3.8}},
    {"300x63", {6.2, 5.8, 5.5, 5.2, 5.0, 4.8, 4.6, 4.5}}, {"360x63", {7.0, 6.6, 6.3, 6.0, 5.7, 5.5, 5.3, 5.1}},
    {"400x63", {7.6, 7.1, 6.7, 6.4, 6.2, 5.9, 5.7, 5.6}}, {"460x63", {8.3, 7.8, 7.4, 7.1, 6.8, 6.6, 6.4, 6.2}},
    {"610x63", {9.9, 9.4, 8.9, 8.5, 8.1, 7.8, 7.5, 7.2}},
};

// Table 9: one cell per ceiling load width 1.8, 2.4, 3.0, 3.6, 4.2, 4.8 m.
const GridRow kCeilingCounterGrid[] = {
    {"100x36", {2.3, 2.0, 1.9, 1.7, 1.6, 1.5}},   {"130x36", {3.0, 2.7, 2.4, 2.3, 2.1, 2.0}},
    {"150x36", {3.4, 3.1, 2.8, 2.6, 2.4, 2.3}},   {"170x36", {3.8, 3.5, 3.2, 2.9, 2.8, 2.6}},
    {"200x36", {4.5, 4.1, 3.7, 3.5, 3.3, 3.1}},   {"240x36", {5.0, 4.7, 4.4, 4.2, 3.9, 3.7}},
    {"300x36", {5.4, 5.1, 4.8, 4.6, 4.4, 4.2}},   {"100x45", {2.4, 2.2, 2.0, 1.9, 1.7, 1.6}},
    {"130x45", {3.2, 2.8, 2.6, 2.4, 2.3, 2.1}},   {"150x45", {3.6, 3.3, 3.0, 2.8, 2.6, 2.5}},
    {"170x45", {4.1, 3.7, 3.4, 3.2, 3.0, 2.8}},   {"200x45", {4.7, 4.4, 4.0, 3.7, 3.5, 3.3}},
    {"240x45", {5.4, 5.0, 4.7, 4.5, 4.2, 4.0}},   {"300x45", {6.3, 5.9, 5.5, 5.2, 5.0, 4.8}},
    {"360x45", {7.1, 6.7, 6.3, 6.0, 5.7, 5.5}},   {"400x45", {7.7, 7.2, 6.8, 6.5, 6.2, 5.9}},
    {"100x63", {2.7, 2.4, 2.2, 2.1, 1.9, 1.8}},   {"130x63", {3.5, 3.2, 2.9, 2.7, 2.5, 2.4}},
    {"150x63", {4.0, 3.6, 3.3, 3.1, 2.9, 2.8}},   {"170x63", {4.5, 4.1, 3.8, 3.5, 3.3, 3.1}},
    {"200x63", {5.1, 4.7, 4.4, 4.1, 3.9, 3.7}},   {"240x63", {5.8, 5.4, 5.1, 4.8, 4.6, 4.4}},
    {"300x63", {6.7, 6.3, 5.9, 5.7, 5.4, 5.2}},   {"360x63", {7.6, 7.1, 6.8, 6.4, 6.2, 5.9}},
    {"400x63", {8.2, 7.7, 7.3, 6.9, 6.7, 6.4}},   {"460x63", {9.0, 8.5, 8.0, 7.7, 7.4, 7.1}},
    {"610x63", {10.8, 10.2, 9.8, 9.3, 9.0, 8.7}},
};

// Table 10: single span at spacings 450, 600, 900, 1200 mm (cells 1 to 4), then continuous span at
// the same spacings (cells 5 to 8).
const GridRow kCeilingJoistGrid[] = {
    {"100x36", {2.8, 2.8, 2.5, 2.3, 3.2, 3.2, 3.1, 3.1}},
    {"130x36", {3.3, 3.2, 3.1, 3.0, 3.7, 3.7, 3.6, 3.5}},
    {"150x36", {3.5, 3.4, 3.4, 3.3, 4.0, 3.9, 3.8, 3.7}},
    {"170x36", {3.7, 3.6, 3.5, 3.5, 4.2, 4.1, 4.0, 4.0}},
    {"200x36", {4.0, 3.9, 3.8, 3.7, 4.5, 4.5, 4.3, 4.3}},
    {"240x36", {4.3, 4.3, 4.1, 4.0, 4.9, 4.8, 4.7, 4.6}},
    {"300x36", {4.8, 4.7, 4.5, 4.4, 5.4, 5.3, 5.2, 5.1}},
    {"100x45", {3.3, 3.0, 2.7, 2.5, 4.4, 4.1, 3.6, 3.3}},
    {"130x45", {4.2, 3.9, 3.5, 3.2, 5.1, 5.0, 4.7, 4.3}},
    {"150x45", {4.7, 4.4, 4.0, 3.7, 5.4, 5.4, 5.2, 4.9}},
    {"170x45", {5.1, 5.0, 4.5, 4.1, 5.7, 5.7, 5.5, 5.4}},
    {"200x45", {5.4, 5.3, 5.1, 4.8, 6.2, 6.1, 5.9, 5.7}},
    {"240x45", {5.8, 5.7, 5.5, 5.3, 6.6, 6.5, 6.3, 6.2}},
    {"300x45", {6.4, 6.2, 6.0, 5.8, 7.3, 7.2, 6.9, 6.8}},
    {"360x45", {6.8, 6.7, 6.4, 6.2, 7.8, 7.7, 7.5, 7.3}},
    {"400x45", {7.1, 7.0, 6.7, 6.5, 8.2, 8.0, 7.8, 7.6}},
    {"100x63", {3.5, 3.3, 3.0, 2.7, 4.8, 4.4, 4.0, 3.7}},
    {"130x63", {4.5, 4.2, 3.8, 3.5, 5.7, 5.5, 5.1, 4.7}},
    {"150x63", {5.0, 4.8, 4.3, 4.0, 6.3, 6.0, 5.6, 5.3}},
    {"170x63", {5.5, 5.2, 4.9, 4.5, 6.8, 6.5, 6.1, 5.8}},
    {"200x63", {6.1, 5.8, 5.5, 5.2, 7.6, 7.3, 6.8, 6.5}},
    {"240x63", {6.8, 6.6, 6.2, 5.9, 8.5, 8.2, 7.7, 7.3}},
    {"300x63", {7.8, 7.5, 7.1, 6.8, 9.7, 9.4, 8.9, 8.5}},
    {"360x63", {8.7, 8.4, 8.0, 7.7, 10.8, 10.5, 10.0, 9.6}},
    {"400x63", {9.3, 9.0, 8.6, 8.3, 11.5, 11.2, 10.7, 10.3}},
    {"460x63", {10.0, 9.8, 9.4, 9.0, 12.5, 12.2, 11.7, 11.3}},
    {"610x63", {11.6, 11.4, 11.0, 10.7, 13.7, 13.5, 13.0, 12.7}},
};

// Gathers what the tests need to know of one table, so that the same loops can run over tables 8,
// 9 and 10.
struct WholeTable {
    int table;
    // Also the length that each row of the grid must have; the first test asserts it before it
    // indexes a row.
    int cells;
    // The values along each axis, in axis order, with {0} for an axis the table does not use. The
    // sizes multiply to the number of cells, as in 4 spacings x 2 span types = 8 for table 10.
    std::array<std::vector<double>, kAxisCount> axes;
    // Turns a cell number, counted from 1, into its values on the axes; it must agree with axes
    // above.
    CellRule rule;
    void (*loader)();
    // Points at the first row and carries no length. The tests read 27 rows through it, so a grid
    // with fewer rows would be read past its end.
    const GridRow* grid;
};

std::array<double, kAxisCount> WidthCell(const std::vector<double>& widths, int cell)
{
    return {widths[static_cast<std::size_t>(cell - 1)], 0, 0, 0, 0};
}

// These vectors must be defined ahead of the WholeTable constants. Objects at namespace scope in
// one file are initialised in the order they are written, and the tables copy the vectors into
// their axes at that moment.
const std::vector<double> kRunnerWidths = {1.8, 2.4, 3.0, 3.6, 4.2, 4.8, 5.4, 6.0};
const std::vector<double> kCounterWidths = {1.8, 2.4, 3.0, 3.6, 4.2, 4.8};
const std::vector<double> kSpacings = {450, 600, 900, 1200};

// Eight widths on the first axis give the eight cells, so the cell number is simply the position
// of the width: cell 8 is 6.0 m.
const WholeTable kRunner{8,
                         8,
                         {kRunnerWidths, {0}, {0}, {0}, {0}},
                         [](int cell) { return WidthCell(kRunnerWidths, cell); },
                         LoadCeilingRunnerBeamSpanTable,
                         kCeilingRunnerGrid};
// The widths end at 4.8 m here, which leaves six cells; cells 1 to 6 stand for the same widths as
// in table 8.
const WholeTable kCounter{9,
                          6,
                          {kCounterWidths, {0}, {0}, {0}, {0}},
                          [](int cell) { return WidthCell(kCounterWidths, cell); },
                          LoadCeilingCounterBeamSpanTable,
                          kCeilingCounterGrid};
// Cell k: spacing position (k - 1) mod 4 + 1, span type (k - 1) div 4 + 1.
const WholeTable kJoist{10,
                        8,
                        {kSpacings, {1, 2}, {0}, {0}, {0}},
                        [](int cell) {
                            // The spacing runs fastest. Cell 6 has (6 - 1) mod 4 = 1, so 600 mm,
                            // and (6 - 1) div 4 + 1 = 2, so continuous span; cell 4 is still
                            // single span, at 1200 mm.
                            return std::array<double, kAxisCount>{kSpacings[static_cast<std::size_t>((cell - 1) % 4)],
                                                                  static_cast<double>((cell - 1) / 4 + 1), 0, 0, 0};
                        },
                        LoadCeilingJoistBeamSpanTable,
                        kCeilingJoistGrid};

// The base gets no table number here, unlike the fixtures of the single-table tests, because one
// test goes through three tables and loads them itself with Load.
class CeilingBeamSpanTablesTest : public SpanTableTest<> {
protected:
    // Runs the loader first and then builds the view, which is given just the table number, the
    // cell count and the cell rule. The tests call this again and again for the same table, so a
    // loader has to leave the same data when it is run a second time.
    static CheckedTable Load(const WholeTable& w)
    {
        w.loader();
        return CheckedTable(w.table, w.cells, w.rule);
    }
};

// Compares the stored data with the typed grids in three steps: the structure, then each span by
// cell and section name, then the raw stored doubles.
TEST_F(CeilingBeamSpanTablesTest, HoldEveryGivenSpanInFullCells)
{
    for (const auto* w : {&kRunner, &kCounter, &kJoist}) {
        const auto t = Load(*w);
        CheckStructure(w->table, false, w->axes, kOneLaminate, w->cells, w->rule, w->loader);
        // Gives 216 entries for tables 8 and 10 and 162 for table 9. A failed ASSERT leaves the
        // whole test, so the tables later in the loop are then not checked.
        ASSERT_EQ(t.Entries().size(), static_cast<std::size_t>(27 * w->cells)) << "table " << w->table;
        for (int slot = 1; slot <= 27; ++slot) {
            const auto& row = w->grid[slot - 1];
            // Has to come before the loop below: a row that is too short would be read past its
            // end, and a surplus value in a long one would go unnoticed.
            ASSERT_EQ(row.spans.size(), static_cast<std::size_t>(w->cells))
                << "table " << w->table << ", " << row.section;
            for (int cell = 1; cell <= w->cells; ++cell) {
                // Given names a section but no slot, so the order of the slots is checked here
                // separately.
                EXPECT_EQ(t.At(cell, slot).section, row.section) << "table " << w->table << ", slot " << slot;
                // The 36 is the bearing in mm, the same for each entry of these three tables.
                Check(t, Given{cell, row.section, row.spans[static_cast<std::size_t>(cell - 1)], 36, 0.0});
            }
        }
        // The stored doubles are the ones the one-decimal literals give.
        for (const auto& e : t.Entries())
            EXPECT_EQ(e.rawSpan, w->grid[e.slot - 1].spans[static_cast<std::size_t>(e.cell - 1)]) << t.Name(e);
    }
}

// Checks how neighbouring entries relate and where the extremes lie, without reading the grids. A
// wrong value that stood both in a grid and in the data would still fail here if it broke one of
// these orders.
TEST_F(CeilingBeamSpanTablesTest, KeepTheRelationsOfTheirGrids)
{
    struct Case {
        const WholeTable* table;
        PairRule rule;
    };
    // Names the narrower cell of each equal pair: 100x36 has 1.5 m in cells 5 and 6, and 130x45
    // has 1.9 m in cells 7 and 8. The filter is used twice below, as the exception to the strict
    // rule and as the selection for the equality, so the two cannot drift apart.
    const auto runnerEqual = (CellIs({5}) && SectionIs({"100x36"})) || (CellIs({7}) && SectionIs({"130x45"}));
    // Neighbours are taken along an axis and not by cell number. In table 10, cell 4 to cell 5
    // goes from 1200 mm single back to 450 mm continuous, and 100x36 rises from 2.3 to 3.2 m,
    // which is no breach of the spacing rule. The comparison is read from the neighbour's side:
    // Less means that the next width has the shorter span.
    const Case cases[] = {
        {&kRunner, {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater}},
        {&kRunner,
         {"a broader section never spans less", NextBreadth(), Everything(), Field::Span, Cmp::GreaterOrEqual}},
        {&kRunner,
         {"a wider ceiling load width shortens the span", NextOnAxis(1), Everything(), Field::Span, Cmp::Less,
          runnerEqual}},
        {&kRunner,
         {"100x36 from 4.2 to 4.8 m and 130x45 from 5.4 to 6.0 m stay equal", NextOnAxis(1), runnerEqual, Field::Span,
          Cmp::Equal}},
        {&kCounter, {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater}},
        {&kCounter,
         {"a broader section never spans less", NextBreadth(), Everything(), Field::Span, Cmp::GreaterOrEqual}},
        {&kCounter,
         {"a wider ceiling load width shortens every span", NextOnAxis(1), Everything(), Field::Span, Cmp::Less}},
        {&kJoist, {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater}},
        {&kJoist, {"a broader section spans further", NextBreadth(), Everything(), Field::Span, Cmp::Greater}},
        {&kJoist, {"continuous spans further than single", NextOnAxis(2), Everything(), Field::Span, Cmp::Greater}},
        {&kJoist, {"a wider spacing never spans further", NextOnAxis(1), Everything(), Field::Span, Cmp::LessOrEqual}},
        {&kJoist,
         {"100x36 single spans 2.8 m at 450 and 600 mm", NextOnAxis(1), CellIs({1}) && SectionIs({"100x36"}),
          Field::Span, Cmp::Equal}},
    };
    // The table is loaded afresh for each rule, so no case depends on the table the one before it
    // used.
    for (const auto& c : cases) Check(Load(*c.table), c.rule);

    struct Ends {
        const WholeTable* table;
        Extreme extreme;
    };
    // The flag picks the end of the range, false for the smallest and true for the largest. The
    // filter at the end states which entries hold that value; in table 10 the shortest span, 2.3
    // m, belongs to cell 4 of 100x36 alone.
    const Ends ends[] = {
        {&kRunner,
         {"shortest: 100x36 at 6.0 m", Everything(), Field::Span, false, 1.3, CellIs({8}) && SectionIs({"100x36"})}},
        {&kRunner,
         {"longest: 610x63 at 1.8 m", Everything(), Field::Span, true, 9.9, CellIs({1}) && SectionIs({"610x63"})}},
        {&kCounter,
         {"shortest: 100x36 at 4.8 m", Everything(), Field::Span, false, 1.5, CellIs({6}) && SectionIs({"100x36"})}},
        {&kCounter,
         {"longest: 610x63 at 1.8 m", Everything(), Field::Span, true, 10.8, CellIs({1}) && SectionIs({"610x63"})}},
        {&kJoist,
         {"shortest: 100x36, single, 1200 mm", Everything(), Field::Span, false, 2.3,
          CellIs({4}) && SectionIs({"100x36"})}},
        {&kJoist,
         {"longest: 610x63, continuous, 450 mm", Everything(), Field::Span, true, 13.7,
          CellIs({5}) && SectionIs({"610x63"})}},
    };
    for (const auto& e : ends) Check(Load(*e.table), e.extreme);
}

} // namespace
} // namespace spanwright
