// Span table 19 (pole bearers of single-storey houses), checked against what is known of its data.
// The statements are written out here on their own, apart from the data's generator.
#include <algorithm>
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

constexpr int kTable = 19;
constexpr int kCells = 60;
// Axis numbers count from 1, as AxisIs and NextOnAxis take them, while the array that CellAxes
// returns counts from 0: axis n stands at index n - 1. The values must keep the order of that
// array.
enum Axis { RoofType = 1, RoofLoadWidth = 2, FloorLoadWidth = 3, SpanType = 4 };

// Cell k at positions (from 1): span type 1 + (k - 1) div 30, roof type 1 + ((k - 1) div 15) mod 2,
// floor load width 1 + ((k - 1) div 5) mod 3, roof load width 1 + (k - 1) mod 5.
std::array<double, kAxisCount> CellAxes(int cell)
{
    static const double roofType[] = {40, 90};
    static const double roofLoadWidth[] = {1.5, 3, 4.5, 6, 7.5};
    static const double floorLoadWidth[] = {1.2, 2.4, 3.6};
    const int x = cell - 1;
    // Each divisor is the number of cells for which an axis keeps its value. Cell 7 gives x = 6: 6
    // / 15 % 2 = 0 picks roof type 40, 6 % 5 = 1 picks 3 m, 6 / 5 % 3 = 1 picks 2.4 m and 6 / 30 +
    // 1 = 1 is the single span. The closing 0 fills the fifth axis, which has that one value.
    return {roofType[x / 15 % 2], roofLoadWidth[x % 5], floorLoadWidth[x / 5 % 3], static_cast<double>(x / 30 + 1), 0};
}

// Slot s stands at index s - 1. Breadth 36 takes slots 1 to 7, breadth 45 slots 8 to 16 and
// breadth 63 slots 17 to 27, with the depth rising inside each run. The number lists in kFullCells
// follow this order, so a name cannot move without its numbers.
const char* const kSections[] = {"2/100x36", "2/130x36", "2/150x36", "2/170x36", "2/200x36", "2/240x36", "2/300x36",
                                 "2/100x45", "2/130x45", "2/150x45", "2/170x45", "2/200x45", "2/240x45", "2/300x45",
                                 "2/360x45", "2/400x45", "2/100x63", "2/130x63", "2/150x63", "2/170x63", "2/200x63",
                                 "2/240x63", "2/300x63", "2/360x63", "2/400x63", "2/460x63", "2/610x63"};

// Span type 1 covers cells 1 to 30; Continuous() covers cells 31 to 60.
Filter Single() { return AxisIs(SpanType, {1}); }
Filter Continuous() { return AxisIs(SpanType, {2}); }
Filter At(int cell, std::vector<std::string> sections) { return CellIs({cell}) && SectionIs(std::move(sections)); }

// The cells at a glance: the span of 2/610x63, the span of 2/100x36 and the longest bearing of the
// cell, for the five roof load widths of each row of cells.
struct GlanceRow {
    // Column k of the three arrays, from 0, belongs to cell firstCell + k. In the row that starts
    // at 26, column 4 is cell 30 with 5.3 m, 0.8 m and 75 mm.
    int firstCell;
    double deepest[5];
    double shallowest[5];
    int longestBearing[5];
};
const GlanceRow kGlance[] = {
    {1, {7.0, 6.8, 6.6, 6.4, 6.3}, {1.2, 1.1, 1.1, 1.0, 1.0}, {45, 45, 45, 45, 45}},
    {6, {6.5, 6.3, 6.2, 6.1, 6.0}, {1.1, 1.0, 1.0, 1.0, 0.9}, {45, 45, 45, 45, 45}},
    {11, {6.1, 6.0, 5.9, 5.8, 5.7}, {1.0, 0.9, 0.9, 0.9, 0.9}, {45, 45, 45, 45, 45}},
    {16, {6.7, 6.4, 6.1, 5.9, 5.7}, {1.1, 1.0, 1.0, 0.9, 0.9}, {45, 45, 45, 45, 45}},
    {21, {6.3, 6.0, 5.8, 5.6, 5.5}, {1.0, 1.0, 0.9, 0.9, 0.8}, {45, 45, 45, 45, 45}},
    {26, {5.9, 5.7, 5.6, 5.4, 5.3}, {0.9, 0.9, 0.8, 0.8, 0.8}, {45, 45, 45, 45, 75}},
    {31, {8.7, 8.5, 8.2, 8.0, 7.9}, {1.6, 1.5, 1.5, 1.4, 1.4}, {75, 75, 100, 100, 100}},
    {36, {8.1, 7.9, 7.8, 7.6, 7.5}, {1.4, 1.4, 1.3, 1.3, 1.3}, {100, 100, 100, 150, 150}},
    {41, {7.6, 7.4, 7.3, 7.2, 7.1}, {1.3, 1.3, 1.2, 1.2, 1.2}, {150, 150, 150, 150, 150}},
    {46, {8.4, 8.0, 7.6, 7.3, 7.1}, {1.5, 1.4, 1.3, 1.2, 1.2}, {75, 100, 150, 150, 150}},
    {51, {7.9, 7.5, 7.3, 7.0, 6.8}, {1.4, 1.3, 1.2, 1.2, 1.1}, {100, 150, 150, 150, 150}},
    {56, {7.4, 7.2, 6.9, 6.8, 6.6}, {1.3, 1.2, 1.2, 1.1, 1.1}, {150, 150, 150, 150, 150}},
};

// Four cells whole, span (m) and bearing (mm) by slot: 1 (the lightest), 30 (the heaviest single
// span), 31 (the lightest continuous span) and 60 (the heaviest continuous span).
const FullCell<27> kFullCells[] = {
    {1,
     {1.2, 1.6, 1.8, 2.0, 2.4, 2.9, 3.6, 1.3, 1.7, 1.9, 2.2, 2.6, 3.1, 3.8,
      4.4, 4.7, 1.4, 1.9, 2.2, 2.5, 2.9, 3.5, 4.1, 4.7, 5.1, 5.7, 7.0},
     {45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45}},
    {30,
     {0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 0.8, 1.1, 1.3, 1.5, 1.7, 2.1, 2.6,
      3.2, 3.5, 1.0, 1.3, 1.5, 1.7, 2.0, 2.4, 3.0, 3.6, 3.8, 4.3, 5.3},
     {45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 75}},
    {31,
     {1.6, 2.1, 2.4, 2.8, 3.2, 3.8, 4.5, 1.7, 2.3, 2.6, 3.0, 3.5, 4.0, 4.8,
      5.5, 5.9, 1.9, 2.5, 2.9, 3.3, 3.8, 4.4, 5.2, 5.9, 6.4, 7.1, 8.7},
     {45, 45, 45, 45, 45, 45, 75, 45, 45, 45, 45, 45, 45, 45, 75, 75, 45, 45, 45, 45, 45, 45, 45, 45, 75, 75, 75}},
    {60,
     {1.1, 1.4, 1.6, 1.9, 2.2, 2.5, 2.9, 1.2, 1.5, 1.8, 2.0, 2.4, 2.8, 3.5,
      3.9, 4.1, 1.3, 1.7, 2.0, 2.2, 2.6, 3.2, 3.9, 4.4, 4.8, 5.3, 6.6},
     {45,  75,  75, 75, 75, 100, 100, 45, 45,  75,  75,  75,  100, 100,
      150, 150, 45, 45, 45, 75,  75,  75, 100, 100, 150, 150, 150}},
};

// The table number and its 27 slots are part of the fixture's type. Table() builds a new
// CheckedTable at each call and numbers its cells through CellAxes, so every cell number in these
// tests depends on that function.
class SingleStoreyPoleBearerSpanTableTest : public SpanTableTest<LoadedTable{kTable, 27}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(SingleStoreyPoleBearerSpanTableTest, HoldsSixtyFullCellsOfTwoLaminateSections)
{
    // The catalogue numbers jump between breadths: 8 to 14, 24 to 32 and 44 to 54 are 7 + 9 + 11 =
    // 27 sections. They are pushed in slot order, the same order as kSections.
    std::vector<int> sections;
    for (int s = 8; s <= 14; ++s) sections.push_back(s);
    for (int s = 24; s <= 32; ++s) sections.push_back(s);
    for (int s = 44; s <= 54; ++s) sections.push_back(s);
    CheckStructure(kTable, false, {{{40, 90}, {1.5, 3, 4.5, 6, 7.5}, {1.2, 2.4, 3.6}, {1, 2}, {0}}}, sections, kCells,
                   CellAxes, LoadSingleStoreyPoleBearerSpanTable);
    const auto t = Table();
    EXPECT_EQ(t.Entries().size(), 1620u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
    // Light roof, 3 m, 2.4 m, single span is cell 7; heavy roof, 7.5 m, 3.6 m, continuous is 60.
    EXPECT_EQ(t.At(7, 1).position, (CellPosition{1, 2, 2, 1, 1}));
    EXPECT_EQ(t.At(60, 1).position, (CellPosition{2, 5, 3, 2, 1}));
}

TEST_F(SingleStoreyPoleBearerSpanTableTest, EntryValuesStayInTheirRanges)
{
    const auto t = Table();
    // Spans are whole hundredths of a metre here, so 0.8 m is 80 and one decimal means divisible
    // by 10. The ranges and extremes below are written in metres; the two units must not be mixed.
    Check(t, EntryRule{"every span is positive, with one decimal", Everything(),
                       [](const Entry& e) { return e.span > 0 && e.span % 10 == 0; }});
    Check(t, Range{"single spans from 0.8 to 7.0 m", Single(), Field::Span, 0.8, 7.0});
    Check(t, Range{"continuous spans from 1.1 to 8.7 m", Continuous(), Field::Span, 1.1, 8.7});
    // The flag after the field picks the end: false asks for the smallest value, true for the
    // largest. The last filter names the entries that hold it. The 0.8 m of 2/100x45 is also slot
    // 8 of cell 30 in kFullCells.
    Check(t, Extreme{"the shortest span: 2/100x36 of cells 25, 28, 29, 30 and 2/100x45 of cell 30", Everything(),
                     Field::Span, false, 0.8,
                     (CellIs({25, 28, 29, 30}) && SectionIs({"2/100x36"})) || At(30, {"2/100x45"})});
    Check(t,
          Extreme{"the longest span: 2/610x63 of cell 31", Everything(), Field::Span, true, 8.7, At(31, {"2/610x63"})});
    Check(t, Extreme{"the shortest continuous span: 2/100x36 of cells 55, 59 and 60", Continuous(), Field::Span, false,
                     1.1, CellIs({55, 59, 60}) && SectionIs({"2/100x36"})});

    Check(t, ValueSet{"bearings of the table", Everything(), Field::Bearing, {45, 75, 100, 150}});
    // The expected bearing is chosen entry by entry, so one rule covers the 809 single-span
    // entries with 45 mm and the one with 75 mm.
    Check(t, EntryRule{"single spans: 45 mm but 75 mm for 2/610x63 of cell 30", Single(), [](const Entry& e) {
                           return e.bearing == (e.cell == 30 && e.section == "2/610x63" ? 75 : 45);
                       }});
    // The counts add up to 366 + 288 + 118 + 38 = 810, which is 30 continuous cells times 27
    // sections. A changed bearing therefore moves two of these counts.
    const std::pair<int, int> counts[] = {{45, 366}, {75, 288}, {100, 118}, {150, 38}};
    for (const auto& [bearing, n] : counts)
        Check(t,
              EntryCount{"continuous spans: " + std::to_string(n) + " entries need " + std::to_string(bearing) + " mm",
                         Continuous(), [bearing = bearing](const Entry& e) { return e.bearing == bearing; }, n});
    // Cells 31, 32 and 46 are those whose longest bearing in kGlance is 75 mm, and with150 lists
    // the 19 cells whose longest is 150 mm. A change in one place needs the same change in the
    // other.
    const std::vector<int> without100{31, 32, 46};
    const std::vector<int> with150{39, 40, 41, 42, 43, 44, 45, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60};
    for (int cell = 31; cell <= 60; ++cell) {
        const std::string name = "cell " + std::to_string(cell);
        // The inner lambda copies bearing because the returned tally is used after this call has
        // ended, when a reference to the parameter would dangle. The limits 1 and 27 ask for at
        // least one entry and allow the whole cell.
        const auto has = [&](int bearing) {
            return EntryTally{name + " uses " + std::to_string(bearing) + " mm", CellIs({cell}),
                              [=](const Entry& e) { return e.bearing == bearing; }, 1, 27};
        };
        const auto lacks = [&](int bearing) {
            return EntryRule{name + " does not use " + std::to_string(bearing) + " mm", CellIs({cell}),
                             [=](const Entry& e) { return e.bearing != bearing; }};
        };
        Check(t, has(75));
        if (std::find(without100.begin(), without100.end(), cell) == without100.end())
            Check(t, has(100));
        else
            Check(t, lacks(100));
        if (std::find(with150.begin(), with150.end(), cell) != with150.end())
            Check(t, has(150));
        else
            Check(t, lacks(150));
    }
    // An entry passes when its bearing is not 150 mm or its section is listed. The listed sections
    // may still have shorter bearings, as 2/610x63 has with 45 mm in cell 1. The capture builds
    // the section filter once for all entries.
    Check(t, EntryRule{"150 mm only for 2/360x45, 2/400x45, 2/400x63, 2/460x63 and 2/610x63", Everything(),
                       [filter = SectionIs({"2/360x45", "2/400x45", "2/400x63", "2/460x63", "2/610x63"})](
                           const Entry& e) { return e.bearing != 150 || filter(e); }});
}

TEST_F(SingleStoreyPoleBearerSpanTableTest, HoldsTheGivenValues)
{
    const auto t = Table();
    for (const auto& row : kGlance) {
        for (int k = 0; k < 5; ++k) {
            const int cell = row.firstCell + k;
            Check(t, Given{cell, "2/610x63", row.deepest[k], {}});
            Check(t, Given{cell, "2/100x36", row.shallowest[k], {}});
            const int longest = row.longestBearing[k];
            // This upper limit would also hold if no entry came near it. The tally that follows
            // asks for at least one entry at the limit, and the two together fix the longest
            // bearing of the cell.
            Check(t, EntryRule{"cell " + std::to_string(cell) + ": no bearing above " + std::to_string(longest),
                               CellIs({cell}), [=](const Entry& e) { return e.bearing <= longest; }});
            Check(t, EntryTally{"cell " + std::to_string(cell) + ": some entry needs " + std::to_string(longest),
                                CellIs({cell}), [=](const Entry& e) { return e.bearing == longest; }, 1, 27});
        }
    }
    for (const auto& cell : kFullCells) Check(t, cell, kSections);
    // These four lines give only the bearing and leave the span empty. They show why the next test
    // needs bearingException: in cells 41 and 49 the broader 2/300x45 needs 100 mm where 2/300x36
    // needs 75 mm.
    Check(t, Given{41, "2/300x36", {}, 75});
    Check(t, Given{41, "2/300x45", {}, 100});
    Check(t, Given{49, "2/300x36", {}, 75});
    Check(t, Given{49, "2/300x45", {}, 100});
}

TEST_F(SingleStoreyPoleBearerSpanTableTest, KeepsTheRelationsOfEveryCell)
{
    const auto t = Table();
    // An exception is matched against the first entry of a pair, which under NextBreadth is the
    // narrower section. It therefore names 2/300x36, although the rule's text speaks of 2/300x45.
    const Filter bearingException = CellIs({41, 49}) && SectionIs({"2/300x36"});
    // The comparison reads from the partner to the first entry: NextDepth with Cmp::Greater asks
    // that the deeper section spans further. The filter after the pairing chooses the first
    // entries, and a filter at the end leaves pairs out.
    const PairRule rules[] = {
        {"the span rises strictly with the depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"the bearing never falls with the depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"a heavy roof never lengthens a span", NextOnAxis(RoofType), Everything(), Field::Span, Cmp::LessOrEqual},
        {"a heavy roof never shortens a bearing", NextOnAxis(RoofType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"a wider roof load never lengthens a span", NextOnAxis(RoofLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"a wider roof load never shortens a bearing", NextOnAxis(RoofLoadWidth), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"a wider floor load never lengthens a span", NextOnAxis(FloorLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"a wider floor load never shortens a bearing", NextOnAxis(FloorLoadWidth), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"the continuous span is always longer", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::Greater},
        {"the continuous span never needs a shorter bearing", NextOnAxis(SpanType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"2/..x45 never spans less than 2/..x36", NextBreadth(), FamilyIs(2, 36), Field::Span, Cmp::GreaterOrEqual},
        {"2/..x45 spans as far as 2/..x36 only at depths 100 and 130", NextBreadth(), FamilyIs(2, 36) && DepthFrom(150),
         Field::Span, Cmp::Greater},
        {"2/..x63 always spans further than 2/..x45", NextBreadth(), FamilyIs(2, 45), Field::Span, Cmp::Greater},
        {"the broader section never needs a longer bearing but 2/300x45 of cells 41 and 49", NextBreadth(),
         Everything(), Field::Bearing, Cmp::LessOrEqual, bearingException},
    };
    for (const auto& rule : rules) Check(t, rule);
    // The rules above forbid equality from depth 150 on, so these 11 pairs can lie only at depths
    // 100 and 130. One of them is the 0.8 m that 2/100x36 and 2/100x45 share in cell 30.
    Check(t, PairCount{"2/..x45 spans as far as 2/..x36 in 11 places", NextBreadth(), FamilyIs(2, 36), Field::Span,
                       Cmp::Equal, 11});

    // For every section cell 1 holds the shortest bearing, cell 60 the longest, cell 30 the shortest
    // span and cell 31 the longest span.
    for (int slot = 1; slot <= 27; ++slot) {
        const auto& first = t.At(1, slot);
        const auto& last = t.At(60, slot);
        const auto& shortest = t.At(30, slot);
        const auto& longest = t.At(31, slot);
        for (int cell = 1; cell <= kCells; ++cell) {
            const auto& e = t.At(cell, slot);
            // Ties are allowed in all four comparisons, because cells do share values: 2/100x36
            // spans 0.8 m in cells 25, 28, 29 and 30.
            EXPECT_GE(e.bearing, first.bearing) << t.Name(e);
            EXPECT_LE(e.bearing, last.bearing) << t.Name(e);
            EXPECT_GE(e.span, shortest.span) << t.Name(e);
            EXPECT_LE(e.span, longest.span) << t.Name(e);
        }
    }
}

TEST_F(SingleStoreyPoleBearerSpanTableTest, FourPairsOfCellsHoldTheSameEntries)
{
    const auto t = Table();
    // The members of a pair have different loads. Cell 5 is roof type 40 with 7.5 m and 1.2 m,
    // cell 21 is roof type 90 with 1.5 m and 2.4 m. The pair 35 and 51 is the same one 30 cells
    // later, in the continuous half.
    const std::vector<std::pair<int, int>> pairs{{5, 21}, {11, 18}, {35, 51}, {39, 48}};
    Check(t, PairRule{"identical cells: spans", CellPairs(pairs), Everything(), Field::Span, Cmp::Equal});
    Check(t, PairRule{"identical cells: bearings", CellPairs(pairs), Everything(), Field::Bearing, Cmp::Equal});
    std::vector<int> cells;
    for (int c = 1; c <= kCells; ++c) cells.push_back(c);
    // The listed pairs are the only doubles permitted among all 60 cells. Agreement in kGlance
    // does not make a pair: cells 41 and 48 share 7.6 m, 1.3 m and 150 mm there and are still not
    // listed.
    Check(t, DistinctCells{
                 "only the four pairs hold the same entries", cells, false, {{5, 21}, {11, 18}, {35, 51}, {39, 48}}});
}

} // namespace
} // namespace spanwright
