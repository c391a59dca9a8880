// Span table 4 (underpurlins), checked against what is known of its data. The statements are
// written out here on their own, apart from the data's generator.
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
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

constexpr int kTable = 4;
constexpr int kCells = 80;
// The next value of an axis lies 10 cells on for RoofWeight, 1 for RoofLoadWidth, 5 for SpanType
// and 40 for WindZone. Several loops below add 10, 20 or 40 to a cell number by hand and depend on
// these steps.
enum Axis { RoofWeight = 1, RoofLoadWidth = 2, SpanType = 3, WindZone = 4 };

// Cell k = 40 (z - 1) + 10 (r - 1) + 5 (s - 1) + w: wind zone z slowest, then roof weight r, span
// type s, roof load width w fastest.
std::array<double, kAxisCount> CellAxes(int cell)
{
    static const double roofWeight[] = {20, 40, 60, 90};
    static const double roofLoadWidth[] = {1.8, 2.4, 3, 3.6, 4.2};
    // Cell 38 gives x = 37: 37 / 10 % 4 = 3 picks roof weight 90, 37 % 5 = 2 picks 3 m, 37 / 5 % 2
    // + 1 = 2 is the continuous span and 37 / 40 + 1 = 1 is the wind zone.
    const int x = cell - 1;
    return {roofWeight[x / 10 % 4], roofLoadWidth[x % 5], static_cast<double>(x / 5 % 2 + 1),
            static_cast<double>(x / 40 + 1), 0};
}

// Slots 1 to 7 have breadth 36, slots 8 to 16 breadth 45 and slots 17 to 27 breadth 63, each run
// by rising depth. Some tests find the end of a family from this order, so it matters beyond the
// names.
const char* const kSections[] = {"100x36", "130x36", "150x36", "170x36", "200x36", "240x36", "300x36",
                                 "100x45", "130x45", "150x45", "170x45", "200x45", "240x45", "300x45",
                                 "360x45", "400x45", "100x63", "130x63", "150x63", "170x63", "200x63",
                                 "240x63", "300x63", "360x63", "400x63", "460x63", "610x63"};

// Both ends are included: Cells(1, 5) gives five numbers. The list is empty when first is greater
// than last.
std::vector<int> Cells(int first, int last)
{
    std::vector<int> cells;
    for (int c = first; c <= last; ++c) cells.push_back(c);
    return cells;
}

// Both lists must match, so At({3, 4, 5}, {"360x45"}) stands for three entries. When it is used on
// pairs, the cells named are those of the first entry and not of its partner.
Filter At(std::vector<int> cells, std::vector<std::string> sections)
{
    return CellIs(std::move(cells)) && SectionIs(std::move(sections));
}
// Axis values are doubles, and a braced list does not accept an int variable as a double without
// the cast.
Filter Wind(int zone) { return AxisIs(WindZone, {static_cast<double>(zone)}); }
Filter Weight(double roofWeight) { return AxisIs(RoofWeight, {roofWeight}); }
Filter Continuous() { return AxisIs(SpanType, {2}); }
Filter DepthIn(std::vector<int> depths)
{
    // The filter is used after this function has returned, so it keeps its own copy of depths. A
    // capture by reference would dangle.
    return [=](const Entry& e) { return std::find(depths.begin(), depths.end(), e.depth) != depths.end(); };
}

// Bearings of the wind zone 1 continuous cells: each family has 36 mm at depth 100 and changes only
// at the depths listed (a length holds from its depth up to the next change).
struct BearingChange {
    int depth;
    int bearing;
};
// The changes of a family must be listed by rising depth, because StatedBearing lets the last one
// that applies win. An empty list means 36 mm at every depth of that family.
struct CellBearings {
    int cell;
    std::vector<BearingChange> family36, family45, family63;
};
// Only the wind zone 1 cells with a continuous span have a row: 6 to 10, 16 to 20, 26 to 30 and 36
// to 40. StatedBearing takes a cell without a row as 36 mm throughout.
const CellBearings kBearings[] = {
    {6, {}, {}, {{460, 45}}},
    {7, {}, {}, {{360, 45}, {610, 60}}},
    {8, {}, {{360, 45}}, {{300, 45}, {400, 60}}},
    {9, {{300, 45}}, {{240, 45}}, {{240, 45}, {300, 60}, {610, 100}}},
    {10, {{240, 45}}, {{200, 45}, {360, 60}}, {{200, 45}, {300, 60}, {610, 100}}},
    {16, {}, {{360, 45}}, {{400, 45}, {610, 60}}},
    {17, {{300, 45}}, {{300, 45}, {400, 60}}, {{300, 45}, {400, 60}, {610, 100}}},
    {18, {{240, 45}}, {{240, 45}, {300, 60}}, {{300, 45}, {360, 60}, {460, 100}}},
    {19, {{200, 45}, {300, 60}}, {{200, 45}, {300, 60}}, {{240, 45}, {300, 60}, {400, 100}}},
    {20, {{170, 45}, {240, 60}}, {{200, 45}, {240, 60}, {360, 100}}, {{200, 45}, {300, 60}, {360, 100}}},
    {26, {}, {{300, 45}}, {{360, 45}, {460, 60}}},
    {27, {{240, 45}}, {{240, 45}, {300, 60}}, {{300, 45}, {360, 60}, {610, 100}}},
    {28, {{200, 45}, {300, 60}}, {{240, 45}, {300, 60}}, {{240, 45}, {300, 60}, {460, 100}}},
    {29, {{170, 45}, {240, 60}}, {{200, 45}, {240, 60}, {360, 100}}, {{200, 45}, {300, 60}, {360, 100}}},
    {30, {{170, 45}, {200, 60}, {300, 100}}, {{170, 45}, {240, 60}, {300, 100}}, {{200, 45}, {240, 60}, {300, 100}}},
    {36, {{240, 45}}, {{300, 45}, {360, 60}}, {{300, 45}, {400, 60}, {610, 100}}},
    {37, {{200, 45}, {300, 60}}, {{240, 45}, {300, 60}, {400, 100}}, {{240, 45}, {300, 60}, {460, 100}}},
    {38, {{170, 45}, {240, 60}}, {{200, 45}, {240, 60}, {300, 100}}, {{240, 45}, {300, 60}, {360, 100}}},
    {39,
     {{150, 45}, {200, 60}, {300, 100}},
     {{170, 45}, {200, 60}, {300, 100}},
     {{200, 45}, {240, 60}, {300, 100}, {610, 120}}},
    {40,
     {{150, 45}, {170, 60}, {240, 100}},
     {{150, 45}, {200, 60}, {240, 100}},
     {{170, 45}, {240, 60}, {300, 100}, {610, 120}}},
};

// The wind zone 1 bearing of a section: 36 mm in the single-span cells (45 mm for 610x63 in cell 35),
// the tables above in the continuous cells.
int StatedBearing(const Entry& e)
{
    // The one single-span entry that differs is settled before the search, since cell 35 has no
    // row in kBearings. The function holds for cells 1 to 40 only: for a wind zone 2 cell it would
    // find no row and answer 36.
    if (e.cell == 35 && e.section == "610x63") return 45;
    for (const auto& row : kBearings) {
        if (row.cell != e.cell) continue;
        const auto& changes = e.breadth == 36 ? row.family36 : e.breadth == 45 ? row.family45 : row.family63;
        // Each change at or above the section's depth in the list replaces the one before. For
        // 200x36 in cell 40 the start is 36, the change at 150 gives 45, the one at 170 gives 60,
        // and the one at 240 is not reached, so the answer is 60.
        int bearing = 36;
        for (const auto& change : changes)
            if (change.depth <= e.depth) bearing = change.bearing;
        return bearing;
    }
    return 36;
}

// The shallowest and the deepest section of every cell: 100x36 and 610x63.
const double kEndSpans[kCells][2] = {
    {2.2, 10.5}, {2.0, 9.4},  {1.8, 8.6},  {1.7, 8.1},  {1.6, 7.6}, {2.9, 12.8}, {2.6, 11.4}, {2.3, 10.5}, {2.1, 9.8},
    {2.0, 9.3},  {1.7, 10.0}, {1.6, 9.5},  {1.4, 9.0},  {1.4, 8.7}, {1.3, 8.4},  {2.3, 12.1}, {2.1, 11.1}, {2.0, 10.3},
    {1.8, 9.8},  {1.7, 9.3},  {1.5, 9.2},  {1.4, 8.7},  {1.3, 8.3}, {1.2, 7.9},  {1.1, 7.7},  {2.0, 11.4}, {1.8, 10.4},
    {1.7, 9.7},  {1.6, 9.2},  {1.5, 8.7},  {1.3, 8.5},  {1.2, 7.9}, {1.1, 7.6},  {1.0, 7.2},  {1.0, 7.0},  {1.8, 10.4},
    {1.6, 9.5},  {1.5, 8.9},  {1.4, 8.4},  {1.3, 8.0},  {2.2, 8.0}, {2.0, 7.2},  {1.8, 6.7},  {1.7, 6.2},  {1.6, 5.9},
    {2.6, 9.7},  {2.2, 8.8},  {2.0, 8.1},  {1.8, 7.6},  {1.7, 7.2}, {1.7, 8.4},  {1.6, 7.6},  {1.4, 7.0},  {1.4, 6.5},
    {1.3, 6.2},  {2.3, 10.2}, {2.1, 9.2},  {1.9, 8.5},  {1.8, 7.9}, {1.6, 7.5},  {1.5, 8.9},  {1.4, 8.0},  {1.3, 7.4},
    {1.2, 6.9},  {1.1, 6.5},  {2.0, 10.8}, {1.8, 9.7},  {1.7, 8.9}, {1.6, 8.4},  {1.5, 7.9},  {1.3, 8.5},  {1.2, 7.9},
    {1.1, 7.6},  {1.0, 7.2},  {1.0, 7.0},  {1.8, 10.4}, {1.6, 9.5}, {1.5, 8.9},  {1.4, 8.4},  {1.3, 8.0},
};

// Telling rows: span and bearing of some sections over a run of ten cells.
struct Column {
    // Element i of both arrays belongs to cell first + i. A run begins at 1, 11, 21 or 31, so
    // elements 0 to 4 are single spans and 5 to 9 continuous ones, at the same five roof load
    // widths.
    int first;
    const char* section;
    double span[10];
    int bearing[10];
};
const Column kColumns[] = {
    // Cells 1 to 10.
    {1, "300x36", {4.5, 4.1, 3.8, 3.5, 3.3, 5.5, 4.9, 4.6, 4.3, 4.1}, {36, 36, 36, 36, 36, 36, 36, 36, 45, 45}},
    {1, "400x45", {6.3, 5.7, 5.2, 4.9, 4.6, 7.6, 6.9, 6.3, 6.0, 5.6}, {36, 36, 36, 36, 36, 36, 36, 45, 45, 60}},
    {1, "240x63", {6.0, 5.5, 5.2, 4.9, 4.7, 7.5, 7.0, 6.7, 6.4, 6.2}, {36, 36, 36, 36, 36, 36, 36, 36, 45, 45}},
    {1, "610x63", {10.5, 9.4, 8.6, 8.1, 7.6, 12.8, 11.4, 10.5, 9.8, 9.3}, {36, 36, 36, 36, 36, 45, 60, 60, 100, 100}},
    // Cells 11 to 20.
    {11, "100x36", {1.7, 1.6, 1.4, 1.4, 1.3, 2.3, 2.1, 2.0, 1.8, 1.7}, {36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
    {11, "300x36", {5.0, 4.5, 4.2, 3.9, 3.7, 5.6, 5.0, 4.7, 4.4, 4.1}, {36, 36, 36, 36, 36, 36, 45, 45, 60, 60}},
    {11, "400x45", {6.9, 6.3, 5.8, 5.4, 5.1, 7.6, 7.0, 6.4, 6.1, 5.8}, {36, 36, 36, 36, 36, 45, 60, 60, 60, 100}},
    {11, "100x63", {2.1, 1.9, 1.7, 1.6, 1.6, 2.8, 2.5, 2.4, 2.2, 2.1}, {36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
    {11,
     "610x63",
     {10.0, 9.5, 9.0, 8.7, 8.4, 12.1, 11.1, 10.3, 9.8, 9.3},
     {36, 36, 36, 36, 36, 60, 100, 100, 100, 100}},
    // Cells 21 to 30.
    {21, "300x36", {4.5, 4.1, 3.9, 3.6, 3.5, 5.2, 4.7, 4.4, 4.1, 3.9}, {36, 36, 36, 36, 36, 36, 45, 60, 60, 100}},
    {21, "240x45", {3.9, 3.6, 3.3, 3.1, 3.0, 5.3, 4.8, 4.5, 4.2, 4.0}, {36, 36, 36, 36, 36, 36, 45, 45, 60, 60}},
    {21, "400x45", {6.3, 5.9, 5.5, 5.2, 5.0, 7.2, 6.5, 6.0, 5.7, 5.4}, {36, 36, 36, 36, 36, 45, 60, 60, 100, 100}},
    {21, "100x63", {1.8, 1.6, 1.5, 1.4, 1.4, 2.4, 2.2, 2.1, 1.9, 1.8}, {36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
    {21, "300x63", {5.4, 4.9, 4.6, 4.4, 4.1, 6.9, 6.5, 6.1, 5.9, 5.6}, {36, 36, 36, 36, 36, 36, 45, 60, 60, 100}},
    // Cells 31 to 40.
    {31, "100x36", {1.3, 1.2, 1.1, 1.0, 1.0, 1.8, 1.6, 1.5, 1.4, 1.3}, {36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
    {31, "300x36", {4.0, 3.6, 3.4, 3.2, 3.0, 4.8, 4.3, 4.0, 3.7, 3.5}, {36, 36, 36, 36, 36, 45, 60, 60, 100, 100}},
    {31, "400x45", {5.7, 5.2, 4.8, 4.6, 4.3, 6.5, 6.0, 5.5, 5.2, 4.9}, {36, 36, 36, 36, 36, 60, 100, 100, 100, 100}},
    {31, "300x63", {4.8, 4.4, 4.1, 3.8, 3.6, 6.3, 5.9, 5.4, 5.1, 4.9}, {36, 36, 36, 36, 36, 45, 60, 60, 100, 100}},
    {31, "610x63", {8.5, 7.9, 7.6, 7.2, 7.0, 10.4, 9.5, 8.9, 8.4, 8.0}, {36, 36, 36, 36, 45, 100, 100, 100, 120, 120}},
};

// Whole cells, slot by slot.
const FullCell<27> kFullCells[] = {
    {1,
     {2.2, 2.8, 3.2, 3.7, 3.9, 4.1, 4.5, 2.3, 3.0, 3.5, 3.9, 4.6, 5.2, 5.6,
      6.0, 6.3, 2.6, 3.3, 3.8, 4.3, 5.0, 6.0, 7.0, 7.9, 8.5, 9.4, 10.5},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
    {41,
     {2.2, 2.6, 2.7, 2.9, 3.0, 3.2, 3.5, 2.3, 3.0, 3.4, 3.6, 3.8, 4.1, 4.4,
      4.7, 4.9, 2.6, 3.3, 3.8, 4.3, 5.0, 5.7, 6.2, 6.6, 6.9, 7.2, 8.0},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
    {80,
     {1.3, 1.7, 2.0, 2.3, 2.7, 3.1, 3.5, 1.4, 1.9, 2.2, 2.5, 2.9, 3.5, 4.2,
      4.7, 4.9, 1.6, 2.1, 2.4, 2.8, 3.3, 3.9, 4.9, 5.9, 6.4, 7.1, 8.0},
     {36,  36,  45, 60, 60, 100, 100, 36, 36,  45,  45,  60,  100, 100,
      100, 100, 36, 36, 36, 45,  45,  60, 100, 100, 100, 100, 120}},
};

// Single values stated in sentences, examples and the comparison tables.
const Given kStated[] = {
    // Equal spans within a cell.
    {3, "200x36", 3.3, 36},
    {3, "170x45", 3.3, 36},
    {3, "150x63", 3.3, 36},
    {10, "130x36", 2.6, 36},
    {10, "100x63", 2.6, 36},
    {21, "150x45", 2.4, 36},
    {21, "130x63", 2.4, 36},
    {21, "240x36", 3.6, 36},
    {21, "200x63", 3.6, 36},
    {21, "360x63", 6.3, 36},
    // Continuous against single span at roof weight 20.
    {5, "150x36", 2.5, 36},
    {10, "150x36", 2.9, 36},
    {2, "100x45", 2.1, 36},
    {7, "100x45", 2.9, 36},
    // Wind zone 2.
    {43, "200x36", 2.5, 36},
    {18, "240x63", 5.7, 36},
    {58, "240x63", 5.7, 45},
    {20, "150x45", 2.8, std::nullopt},
    {60, "150x45", 2.8, std::nullopt},
    {38, "240x36", 3.6, 60},
    {78, "240x36", 3.5, 60},
    {40, "300x45", 4.3, 100},
    {80, "300x45", 4.2, 100},
    {79, "610x63", 8.4, 120},
    {75, "610x63", std::nullopt, 45},
    {41, "300x36", 3.5, 36},
    {51, "300x36", 3.7, 36},
    {61, "300x36", 3.9, 36},
    {71, "300x36", 4.0, 36},
    // Spans that stay equal from one roof load width to the next.
    {13, "100x36", 1.4, 36},
    {14, "100x36", 1.4, 36},
    {14, "100x63", 1.6, 36},
    {15, "100x63", 1.6, 36},
    {24, "100x63", 1.4, 36},
    {25, "100x63", 1.4, 36},
    {33, "130x36", 1.4, 36},
    {34, "130x36", 1.4, 36},
    {34, "100x45", 1.1, 36},
    {35, "100x45", 1.1, 36},
    {34, "100x63", 1.2, 36},
    {35, "100x63", 1.2, 36},
    {34, "130x63", 1.6, 36},
    {35, "130x63", 1.6, 36},
    {53, "100x36", 1.4, 36},
    {54, "100x36", 1.4, 36},
    {54, "100x63", 1.6, 36},
    {55, "100x63", 1.6, 36},
    {64, "100x63", 1.4, 36},
    {65, "100x63", 1.4, 36},
    {73, "130x36", 1.4, 36},
    {74, "130x36", 1.4, 36},
    {74, "100x45", 1.1, 36},
    {75, "100x45", 1.1, 36},
    {74, "100x63", 1.2, 36},
    {75, "100x63", 1.2, 36},
    {74, "130x63", 1.6, 36},
    {75, "130x63", 1.6, 36},
    // Finder examples.
    {11, "300x45", 5.5, std::nullopt},
    {11, "300x63", 6.1, std::nullopt},
    {12, "360x45", 6.0, 36},
    {12, "360x63", 6.5, 36},
    {16, "240x45", 6.0, 36},
    {16, "240x63", 6.4, 36},
    {20, "240x45", 4.4, 60},
    {20, "200x63", 4.2, 45},
    {36, "240x36", 4.3, 45},
    {36, "240x45", 4.6, 36},
    {36, "200x63", 4.3, 36},
    {38, "240x45", 3.9, 60},
    {38, "200x63", 3.6, 36},
};

// Roof weight 20 against 40, wind zone 1: the sections whose roof weight 40 span is longer (with
// both spans) or equal, cell by cell (cells 1 to 10 against 11 to 20).
struct Longer {
    // at20 is the span in the row's own cell and at40 the span ten cells later, where only the
    // roof weight has changed.
    const char* section;
    double at20, at40;
};
// The cell is the one at roof weight 20; its partner is cell + 10. An equal entry needs only one
// number, as both cells hold it.
struct WeightRow {
    int cell;
    std::vector<Longer> longer;
    std::vector<std::pair<const char*, double>> equal;
};
// The rows hold 36 longer and 19 equal entries. KeepsTheRelationsOfRoofWeight counts the same 36
// and 19 in the table, so a section added or dropped here must agree with those counts.
const WeightRow kWeight20To40[] = {
    {1, {{"300x36", 4.5, 5.0}, {"360x45", 6.0, 6.4}, {"400x45", 6.3, 6.9}}, {{"240x36", 4.1}}},
    {2,
     {{"240x36", 3.7, 3.8}, {"300x36", 4.1, 4.5}, {"360x45", 5.4, 6.0}, {"400x45", 5.7, 6.3}, {"610x63", 9.4, 9.5}},
     {{"300x45", 5.1}}},
    {3,
     {{"300x36", 3.8, 4.2}, {"360x45", 5.0, 5.6}, {"400x45", 5.2, 5.8}, {"610x63", 8.6, 9.0}},
     {{"240x36", 3.5}, {"300x45", 4.7}}},
    {4,
     {{"300x36", 3.5, 3.9}, {"300x45", 4.4, 4.5}, {"360x45", 4.7, 5.2}, {"400x45", 4.9, 5.4}, {"610x63", 8.1, 8.7}},
     {{"240x36", 3.3}}},
    {5,
     {{"240x36", 3.1, 3.2}, {"300x36", 3.3, 3.7}, {"360x45", 4.5, 4.9}, {"400x45", 4.6, 5.1}, {"610x63", 7.6, 8.4}},
     {{"300x45", 4.2}}},
    {6, {{"240x36", 5.0, 5.1}, {"300x36", 5.5, 5.6}}, {{"300x45", 6.9}, {"360x45", 7.3}, {"400x45", 7.6}}},
    {7, {{"300x36", 4.9, 5.0}, {"360x45", 6.6, 6.7}, {"400x45", 6.9, 7.0}}, {{"240x36", 4.6}, {"300x45", 6.2}}},
    {8, {{"300x36", 4.6, 4.7}, {"360x45", 6.1, 6.2}, {"400x45", 6.3, 6.4}}, {{"240x36", 4.2}, {"300x45", 5.7}}},
    {9,
     {{"300x36", 4.3, 4.4}, {"360x45", 5.7, 5.8}, {"400x45", 6.0, 6.1}},
     {{"300x45", 5.4}, {"460x63", 8.8}, {"610x63", 9.8}}},
    {10,
     {{"360x45", 5.4, 5.5}, {"400x45", 5.6, 5.8}, {"460x63", 8.3, 8.4}},
     {{"300x36", 4.1}, {"300x45", 5.1}, {"610x63", 9.3}}},
};

// Each test asks Table() for its own CheckedTable. The cell numbers used in the lists above are
// valid only with this CellAxes.
class UnderpurlinSpanTableTest : public SpanTableTest<LoadedTable{kTable, 27}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(UnderpurlinSpanTableTest, HoldsEightyFullCellsInTheNumberedOrder)
{
    // Catalogue numbers 1 to 7, 15 to 23 and 33 to 43 are the 27 sections in slot order. With 80
    // cells they make the 2160 entries expected below.
    std::vector<int> sections;
    for (int s = 1; s <= 7; ++s) sections.push_back(s);
    for (int s = 15; s <= 23; ++s) sections.push_back(s);
    for (int s = 33; s <= 43; ++s) sections.push_back(s);
    CheckStructure(kTable, false, {{{20, 40, 60, 90}, {1.8, 2.4, 3, 3.6, 4.2}, {1, 2}, {1, 2}, {0}}}, sections, kCells,
                   CellAxes, LoadUnderpurlinSpanTable);
    const auto t = Table();
    EXPECT_EQ(t.Entries().size(), 2160u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
    // The chosen cells show each axis moving for the first time: 6 changes the span type, 11 the
    // roof weight and 41 the wind zone. Cell 5 is the last roof load width, and cells 40 and 80
    // are the ends of the two wind zones.
    const std::pair<int, CellPosition> rows[] = {{1, {1, 1, 1, 1, 1}},  {5, {1, 5, 1, 1, 1}},  {6, {1, 1, 2, 1, 1}},
                                                 {11, {2, 1, 1, 1, 1}}, {40, {4, 5, 2, 1, 1}}, {41, {1, 1, 1, 2, 1}},
                                                 {80, {4, 5, 2, 2, 1}}};
    for (const auto& [cell, position] : rows) EXPECT_EQ(t.At(cell, 1).position, position) << "cell " << cell;
}

TEST_F(UnderpurlinSpanTableTest, ValuesStayInTheirRanges)
{
    const auto t = Table();
    Check(t, EntryRule{"every span is positive with one decimal, every overhang 0", Everything(),
                       [](const Entry& e) { return e.span > 0 && e.span % 10 == 0 && e.overhang == 0; }});
    struct Block {
        Filter scope;
        double lo, hi;
        std::vector<double> bearings;
    };
    // The first four blocks are the four roof weights of wind zone 1, and the last one is all of
    // wind zone 2. Their limits agree with kEndSpans: cells 1 to 10 run from 1.6 m in cell 5 to
    // 12.8 m in cell 6.
    const Block blocks[] = {
        {CellRange(1, 10), 1.6, 12.8, {36, 45, 60, 100}},       {CellRange(11, 20), 1.3, 12.1, {36, 45, 60, 100}},
        {CellRange(21, 30), 1.1, 11.4, {36, 45, 60, 100}},      {CellRange(31, 40), 1.0, 10.4, {36, 45, 60, 100, 120}},
        {CellRange(41, 80), 1.0, 10.8, {36, 45, 60, 100, 120}},
    };
    for (const auto& b : blocks) {
        Check(t, Range{"spans of the block", b.scope, Field::Span, b.lo, b.hi});
        Check(t, ValueSet{"bearings of the block", b.scope, Field::Bearing, b.bearings});
    }
    // Comparing the two conditions with == makes the rule work both ways. The four named entries
    // must have 120 mm, and no other entry may have it.
    Check(t, EntryRule{"120 mm only at 610x63 of cells 39, 40, 79 and 80", Everything(), [](const Entry& e) {
                           return (e.bearing == 120) ==
                                  ((e.cell == 39 || e.cell == 40 || e.cell == 79 || e.cell == 80) &&
                                   e.section == "610x63");
                       }});
    // 100x36 holds each cell's smallest span and 610x63 its largest.
    for (int c = 1; c <= kCells; ++c) {
        // The final filter names the only place where the value may stand, so a second section
        // with the same span in the cell would break the check. It also compares both ends of all
        // 80 cells with kEndSpans.
        Check(t, Extreme{"100x36 smallest", CellIs({c}), Field::Span, false, kEndSpans[c - 1][0], At({c}, {"100x36"})});
        Check(t, Extreme{"610x63 largest", CellIs({c}), Field::Span, true, kEndSpans[c - 1][1], At({c}, {"610x63"})});
    }
}

TEST_F(UnderpurlinSpanTableTest, HoldsTheGivenValues)
{
    const auto t = Table();
    // Only wind zone 1 is compared here because kBearings describes no other cells. The bearings
    // of wind zone 2 have their own test at the end.
    for (const auto& e : t.Entries())
        if (e.cell <= 40) {
            EXPECT_EQ(e.bearing, StatedBearing(e)) << t.Name(e);
        }
    for (const auto& col : kColumns)
        for (int i = 0; i < 10; ++i) Check(t, Given{col.first + i, col.section, col.span[i], col.bearing[i]});
    for (const auto& cell : kFullCells) Check(t, cell, kSections);
    for (const auto& given : kStated) Check(t, given);
    for (const auto& row : kWeight20To40) {
        for (const auto& l : row.longer) {
            // Each section is checked as two separate values, one in the cell at roof weight 20
            // and one ten cells later. The bearing is left open, since these lists state only
            // spans.
            Check(t, Given{row.cell, l.section, l.at20, std::nullopt});
            Check(t, Given{row.cell + 10, l.section, l.at40, std::nullopt});
        }
        for (const auto& [section, span] : row.equal) {
            Check(t, Given{row.cell, section, span, std::nullopt});
            Check(t, Given{row.cell + 10, section, span, std::nullopt});
        }
    }
}

TEST_F(UnderpurlinSpanTableTest, KeepsTheRelationsWithinACell)
{
    const auto t = Table();
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"bearing never falls with depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        // Not stated for cells 1 to 10.
        {"span rises strictly with breadth", NextBreadth(), CellRange(11, 80), Field::Span, Cmp::Greater},
    };
    for (const auto& rule : rules) Check(t, rule);

    // Equal spans within a cell, as pairs of sections.
    std::map<int, std::set<std::pair<std::string, std::string>>> equal;
    // The second slot starts after the first, so a pair is found once and its earlier slot is
    // named first. The pairs in onlyThese must be written in that same order to compare equal.
    for (int c = 1; c <= kCells; ++c)
        for (int i = 1; i <= 27; ++i)
            for (int j = i + 1; j <= 27; ++j)
                if (t.At(c, i).span == t.At(c, j).span) equal[c].insert({kSections[i - 1], kSections[j - 1]});
    using Pairs = std::set<std::pair<std::string, std::string>>;
    // Three sections with one span give three pairs: 200x36, 170x45 and 150x63 all reach 3.3 m in
    // cell 3. Cells 1 to 10 that are missing here must have no equal spans at all.
    const std::map<int, Pairs> onlyThese = {
        {1, {{"200x36", "170x45"}, {"360x45", "240x63"}}},
        {3, {{"200x36", "170x45"}, {"200x36", "150x63"}, {"170x45", "150x63"}, {"400x45", "240x63"}}},
        {4, {{"400x45", "240x63"}}},
        {10, {{"130x36", "100x63"}}},
        {21, {{"150x45", "130x63"}, {"240x36", "200x63"}, {"400x45", "360x63"}}},
    };
    for (int c = 1; c <= 10; ++c) {
        const auto it = onlyThese.find(c);
        // Reading equal[c] creates an empty set for a cell in which nothing was found, and that is
        // what the comparison with Pairs{} needs.
        EXPECT_EQ(equal[c], it == onlyThese.end() ? Pairs{} : it->second) << "equal spans in cell " << c;
    }
    // The loop above ends at cell 10, so the entry for cell 21 is compared separately.
    EXPECT_EQ(equal[21], onlyThese.at(21));
    EXPECT_TRUE(equal[29].empty());
    std::size_t pairs = 0;
    for (int c = 21; c <= 30; ++c) {
        pairs += equal[c].size();
        // The text from the x on is the breadth, such as x36 in 200x36. Equal spans must belong to
        // different breadths, which agrees with the strict rise of the span with depth inside one
        // family.
        for (const auto& [a, b] : equal[c]) EXPECT_NE(a.substr(a.find('x')), b.substr(b.find('x'))) << "cell " << c;
    }
    EXPECT_EQ(pairs, 26u) << "equal spans in cells 21 to 30";

    // Wind zone 2: a section never has a longer bearing than a narrower one that spans as far or further.
    for (int c = 41; c <= kCells; ++c)
        for (int i = 1; i <= 27; ++i)
            for (int j = 1; j <= 27; ++j) {
                const auto& narrow = t.At(c, i);
                const auto& broad = t.At(c, j);
                // The loops visit both orders of each two slots, and the breadth test keeps the
                // one in which narrow is really the narrower. Where the narrow section spans less,
                // nothing is demanded of the bearings.
                if (narrow.breadth < broad.breadth && narrow.span >= broad.span) {
                    EXPECT_LE(broad.bearing, narrow.bearing) << t.Name(broad) << " against " << narrow.section;
                }
            }
}

TEST_F(UnderpurlinSpanTableTest, KeepsTheRelationsOfSpanTypeAndRoofLoadWidth)
{
    const auto t = Table();
    // Each cell named is the start of a step to the next width: 13 stands for cells 13 and 14. The
    // list for wind zone 2 is that of wind zone 1 with 40 added.
    const Filter equalWidthSteps = At({13, 53}, {"100x36"}) || At({14, 24, 54, 64}, {"100x63"}) ||
                                   At({33, 73}, {"130x36"}) || At({34, 74}, {"100x36", "100x45", "100x63", "130x63"});
    // The second filter of a rule selects first entries and the last one removes pairs.
    // equalWidthSteps is used both ways, so each listed step must be truly equal and each other
    // step strictly shorter.
    const PairRule rules[] = {
        {"continuous spans further", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::Greater},
        {"continuous needs no shorter bearing in wind zone 1", NextOnAxis(SpanType), Wind(1), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"a wider roof load shortens the span strictly but at the listed steps", NextOnAxis(RoofLoadWidth),
         Everything(), Field::Span, Cmp::Less, equalWidthSteps},
        {"the listed steps keep their span", NextOnAxis(RoofLoadWidth), equalWidthSteps, Field::Span, Cmp::Equal},
        {"a wider roof load never shortens the bearing", NextOnAxis(RoofLoadWidth), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
    };
    for (const auto& rule : rules) Check(t, rule);
    // Limits at both ends say more than the strict rule above: at roof weight 60 no continuous
    // span gains less than 0.4 m or more than 2.2 m.
    Check(t, MoveRange{"roof weight 60: continuous longer by 0.4 to 2.2 m", NextOnAxis(SpanType), Wind(1) && Weight(60),
                       Field::Span, Move::Up, 0.4, 2.2});
    struct BearingCount {
        double roofWeight;
        int longer;
    };
    // The single-span cells at these weights have 36 mm, apart from 45 mm in cell 35. So the
    // counts equal the continuous entries above 36 mm in kBearings: cells 16 to 20 have 5 + 9 + 11
    // + 14 + 16 = 55.
    for (const auto& [weight, n] : {BearingCount{40, 55}, BearingCount{90, 76}})
        Check(t, PairCount{"continuous bearing longer than single", NextOnAxis(SpanType), Wind(1) && Weight(weight),
                           Field::Bearing, Cmp::Greater, n});

    // Roof weight 20: the continuous span is 2.9 / 2.5 to 2.9 / 2.1 times the single span, both reached.
    bool least = false;
    bool most = false;
    for (const auto& [a, b] : PairsOf(t, NextOnAxis(SpanType), Wind(1) && Weight(20))) {
        // The ratios are compared by multiplying across, which keeps the test in whole numbers and
        // free of rounding. For 150x36 in cells 5 and 10 this is 290 * 25 = 250 * 29, both 7250,
        // so the lower limit is met exactly.
        EXPECT_GE(b->span * 25, a->span * 29) << t.Name(*a);
        EXPECT_LE(b->span * 21, a->span * 29) << t.Name(*a);
        least = least || b->span * 25 == a->span * 29;
        // The limits alone would also pass with a narrower range. The two flags record that some
        // pair meets each limit exactly; 100x45 in cells 2 and 7 does so here with 2.1 and 2.9 m.
        most = most || b->span * 21 == a->span * 29;
    }
    EXPECT_TRUE(least);
    EXPECT_TRUE(most);
}

TEST_F(UnderpurlinSpanTableTest, KeepsTheRelationsOfRoofWeight)
{
    const auto t = Table();
    // Wind zone 1, roof weight 20 to 40: shorter but for the listed longer and equal entries.
    Filter listed = [](const Entry&) { return false; };
    // The filter listed begins by accepting nothing and gains the entries of one row at a time. It
    // must be complete before the next rules take it as their exception.
    for (const auto& row : kWeight20To40) {
        std::vector<std::string> longer;
        std::vector<std::string> equal;
        for (const auto& l : row.longer) longer.push_back(l.section);
        for (const auto& [section, span] : row.equal) equal.push_back(section);
        Check(t, PairRule{"roof weight 40 longer", NextOnAxis(RoofWeight), At({row.cell}, longer), Field::Span,
                          Cmp::Greater});
        Check(t,
              PairRule{"roof weight 40 equal", NextOnAxis(RoofWeight), At({row.cell}, equal), Field::Span, Cmp::Equal});
        listed = listed || At({row.cell}, longer) || At({row.cell}, equal);
    }
    // The filters name the lighter roof, from which the step starts: Weight(40) compares 40 with
    // 60. Roof weight 90 is the last value and has no next one, so Wind(1) alone gives three
    // steps.
    const PairRule rules[] = {
        {"roof weight 40 shorter than 20 elsewhere", NextOnAxis(RoofWeight), Wind(1) && Weight(20), Field::Span,
         Cmp::Less, listed},
        {"roof weight 60 shorter than 40", NextOnAxis(RoofWeight), Wind(1) && Weight(40), Field::Span, Cmp::Less},
        {"roof weight 90 shorter than 60", NextOnAxis(RoofWeight), Wind(1) && Weight(60), Field::Span, Cmp::Less},
        {"wind zone 1: a heavier roof never shortens the bearing", NextOnAxis(RoofWeight), Wind(1), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"wind zone 2: 100 and 130 mm deep sections never grow longer", NextOnAxis(RoofWeight),
         Wind(2) && DepthIn({100, 130}), Field::Span, Cmp::LessOrEqual},
        {"wind zone 2: 300x36 and 400x45 grow longer from 20 to 40 and 40 to 60", NextOnAxis(RoofWeight),
         Wind(2) && AxisIs(RoofWeight, {20, 40}) && SectionIs({"300x36", "400x45"}), Field::Span, Cmp::Greater},
    };
    for (const auto& rule : rules) Check(t, rule);
    Check(t, MoveRange{"roof weight 60 shorter than 40 by 0.1 to 0.9 m", NextOnAxis(RoofWeight), Wind(1) && Weight(40),
                       Field::Span, Move::Down, 0.1, 0.9});
    // The difference is measured downwards, so 0.1 m is the smallest loss and 1.0 m the largest.
    // The lower limit agrees with the strict rule above, as spans change in steps of 0.1 m.
    Check(t, MoveRange{"roof weight 90 shorter than 60 by 0.1 to 1.0 m", NextOnAxis(RoofWeight), Wind(1) && Weight(60),
                       Field::Span, Move::Down, 0.1, 1.0});
    struct Count {
        const char* text;
        Filter scope;
        Field field;
        Cmp cmp;
        int n;
    };
    // One roof weight step within one wind zone has 10 cells times 27 sections, 270 pairs. The
    // first three rows account for all of them: 36 + 19 + 215 = 270. In wind zone 2 the shorter
    // pairs are not listed; from 20 to 40 they are the remaining 120.
    const Count counts[] = {
        {"wind zone 1, 20 to 40: longer", Wind(1) && Weight(20), Field::Span, Cmp::Greater, 36},
        {"wind zone 1, 20 to 40: equal", Wind(1) && Weight(20), Field::Span, Cmp::Equal, 19},
        {"wind zone 1, 20 to 40: shorter", Wind(1) && Weight(20), Field::Span, Cmp::Less, 215},
        {"wind zone 1, 20 to 40: longer bearing", Wind(1) && Weight(20), Field::Bearing, Cmp::Greater, 41},
        {"wind zone 1, 20 to 40: longer bearing in single cells", Wind(1) && Weight(20) && !Continuous(),
         Field::Bearing, Cmp::Greater, 0},
        {"wind zone 1, 40 to 60: longer bearing", Wind(1) && Weight(40), Field::Bearing, Cmp::Greater, 25},
        {"wind zone 1, 40 to 60: longer bearing in single cells", Wind(1) && Weight(40) && !Continuous(),
         Field::Bearing, Cmp::Greater, 0},
        {"wind zone 1, 60 to 90: longer bearing", Wind(1) && Weight(60), Field::Bearing, Cmp::Greater, 40},
        {"wind zone 1, 60 to 90: longer bearing in cells 31 to 34", CellRange(21, 24), Field::Bearing, Cmp::Greater, 0},
        {"wind zone 2, 20 to 40: longer", Wind(2) && Weight(20), Field::Span, Cmp::Greater, 133},
        {"wind zone 2, 20 to 40: equal", Wind(2) && Weight(20), Field::Span, Cmp::Equal, 17},
        {"wind zone 2, 40 to 60: longer", Wind(2) && Weight(40), Field::Span, Cmp::Greater, 86},
        {"wind zone 2, 40 to 60: equal", Wind(2) && Weight(40), Field::Span, Cmp::Equal, 4},
        {"wind zone 2, 60 to 90: longer", Wind(2) && Weight(60), Field::Span, Cmp::Greater, 22},
        {"wind zone 2, 60 to 90: equal", Wind(2) && Weight(60), Field::Span, Cmp::Equal, 17},
    };
    // In the row whose text names cells 31 to 34, the scope is cells 21 to 24, because a pair is
    // selected by its first entry. Cell 25 is left out: its partner 35 has 45 mm at 610x63.
    for (const auto& c : counts) Check(t, PairCount{c.text, NextOnAxis(RoofWeight), c.scope, c.field, c.cmp, c.n});

    // Roof weight 20 against 60 (cell k against k + 20): shorter at 60 but for 6 equal and 8 longer.
    std::vector<std::pair<int, int>> twoSteps;
    // NextOnAxis moves a single step, so the pairs across two roof weights are listed by number.
    // Only wind zone 1 is covered, cells 1 to 10 against 21 to 30.
    for (int c = 1; c <= 10; ++c) twoSteps.emplace_back(c, c + 20);
    const Filter equal60 = At({1}, {"300x36", "400x45"}) || At({2}, {"300x36"}) || At({3, 4, 5}, {"360x45"});
    // The filters stand for 3 + 4 + 1 = 8 longer entries here and 2 + 1 + 3 = 6 equal ones above.
    // One of the longer is 610x63 in cell 5, with 7.6 m against 7.7 m in cell 25.
    const Filter longer60 = At({3, 4, 5}, {"300x36"}) || At({2, 3, 4, 5}, {"400x45"}) || At({5}, {"610x63"});
    const PairRule againstTwenty[] = {
        {"roof weight 60 shorter than 20", CellPairs(twoSteps), Everything(), Field::Span, Cmp::Less,
         equal60 || longer60},
        {"roof weight 60 equal to 20", CellPairs(twoSteps), equal60, Field::Span, Cmp::Equal},
        {"roof weight 60 longer than 20", CellPairs(twoSteps), longer60, Field::Span, Cmp::Greater},
        {"roof weight 60 needs no shorter bearing than 20", CellPairs(twoSteps), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
    };
    for (const auto& rule : againstTwenty) Check(t, rule);
    // With the 6 equal and 8 longer entries this makes 270, all the pairs of the ten cells.
    Check(t, PairCount{"roof weight 60 shorter than 20 in 256 entries", CellPairs(twoSteps), Everything(), Field::Span,
                       Cmp::Less, 256});
}

TEST_F(UnderpurlinSpanTableTest, KeepsTheRelationsOfWindZone)
{
    const auto t = Table();
    // The pairing joins cell k of wind zone 1 with cell k + 40. The first entry of a pair is
    // therefore the one in wind zone 1, and the roof weight filters below select cells 1 to 40.
    const auto zone = NextOnAxis(WindZone);
    Check(t, PairRule{"wind zone 2 never spans further", zone, Everything(), Field::Span, Cmp::LessOrEqual});
    // There is no lower limit, because many pairs do not differ. The upper one is reached by
    // 610x63 from cell 6 to cell 46, 12.8 to 9.7 m.
    Check(t,
          MoveRange{"the largest difference is 3.1 m", zone, Everything(), Field::Span, Move::Down, std::nullopt, 3.1});
    // The later parts of this test add up to the same total: 43 equal spans at roof weight 20, 137
    // at 40, 199 at 60 and 268 at 90 make 647. A change in one part must show in this count.
    Check(t, PairCount{"647 of the 1080 spans equal", zone, Everything(), Field::Span, Cmp::Equal, 647});

    // Roof weight 20: equal exactly at the listed sections.
    const Filter equal20 =
        At(Cells(1, 5), {"100x36", "100x45", "130x45", "100x63", "130x63", "150x63", "170x63", "200x63"}) ||
        At({6}, {"130x63", "150x63", "170x63"});
    // The filter equal20 holds 5 * 8 + 3 = 43 entries. It is the exception here and the scope of
    // the next rule, so each of the 270 pairs is either strictly shorter or exactly equal.
    Check(t, PairRule{"roof weight 20: shorter in wind zone 2", zone, Weight(20), Field::Span, Cmp::Less, equal20});
    Check(t, PairRule{"roof weight 20: equal", zone, equal20, Field::Span, Cmp::Equal});
    // The least ratio, 2.5 / 3.3, only at 200x36 of cell 3.
    for (const auto& [a, b] : PairsOf(t, zone, Weight(20))) {
        // This entry has the ratio 2.5 / 3.3 itself, so it would fail the strict comparison.
        // Leaving it out proves that the others lie above it; kStated holds its two spans.
        if (a->cell == 3 && a->section == "200x36") continue;
        EXPECT_GT(b->span * 33, a->span * 25) << t.Name(*a);
    }
    // Roof weight 40: equal up to a depth in each family, shorter from it on (150x45 of cell 20 aside).
    struct From {
        // The three depths are where each breadth begins to be shorter in wind zone 2. For cells
        // 16 and 17 breadth 45 has 200, so 170x45 is equal and 200x45 is shorter.
        std::vector<int> cells;
        int depth36, depth45, depth63;
    };
    const From froms[] = {{{11}, 200, 240, 400},     {{12, 13, 14, 15}, 200, 240, 360},
                          {{16, 17}, 170, 200, 360}, {{18}, 100, 200, 300},
                          {{19}, 130, 200, 300},     {{20}, 100, 100, 300}};
    for (const auto& f : froms) {
        for (int c : f.cells) {
            for (int slot = 1; slot <= 27; ++slot) {
                const auto& a = t.At(c, slot);
                const auto& b = t.At(c + 40, slot);
                const int from = a.breadth == 36 ? f.depth36 : a.breadth == 45 ? f.depth45 : f.depth63;
                // In cell 20 the breadth 45 family starts at depth 100, but 150x45 holds 2.8 m in
                // both wind zones and has to be taken out by name.
                const bool shorter = a.depth >= from && !(c == 20 && a.section == "150x45");
                // This comparison asks for a shorter span exactly where one is expected. The next
                // line adds that no span is longer, so the remaining ones must be equal.
                EXPECT_EQ(b.span < a.span, shorter) << t.Name(a);
                EXPECT_LE(b.span, a.span) << t.Name(a);
            }
        }
    }
    // Roof weight 60: 199 equal; the shorter ones are, in every cell and family, the deepest section and
    // an unbroken run of the depths just below it, none shallower than 200 mm; by 0.1 to 1.2 m.
    Check(t, PairCount{"roof weight 60: 199 equal", zone, Weight(60), Field::Span, Cmp::Equal, 199});
    Check(t, MoveRange{"roof weight 60: shorter by 0.1 to 1.2 m", zone, Weight(60), Field::Span, Move::Down, 0.1, 1.2});
    for (int c = 21; c <= 30; ++c)
        for (int slot = 1; slot <= 27; ++slot) {
            const auto& a = t.At(c, slot);
            const bool shorter = t.At(c + 40, slot).span < a.span;
            // The last slot of a breadth is the deepest: slots 7, 16 and 27. Testing for slot 27
            // first matters, since it stops the expression before slot 28 would be read.
            const bool deepest = slot == 27 || t.At(c, slot + 1).breadth != a.breadth;
            if (deepest) {
                EXPECT_TRUE(shorter) << t.Name(a);
            }
            // If a section is shorter, the next deeper one of its breadth must be shorter too.
            // Repeated from slot to slot, this carries the run without a gap to the deepest
            // section. The step to slot + 1 stays inside the breadth because deepest is false.
            if (shorter && !deepest) {
                EXPECT_LT(t.At(c + 40, slot + 1).span, t.At(c, slot + 1).span) << t.Name(a);
            }
            if (a.depth < 200) {
                EXPECT_FALSE(shorter) << t.Name(a);
            }
        }
    // Roof weight 90: equal in span and bearing but two spans.
    const Filter differ90 = At({38}, {"240x36"}) || At({40}, {"300x45"});
    // Of the 270 pairs only two differ: 240x36 from cell 38 to 78, 3.6 to 3.5 m, and 300x45 from
    // cell 40 to 80, 4.3 to 4.2 m. Their bearings still agree, so the rule on bearings has no
    // exception.
    Check(t, PairRule{"roof weight 90: equal spans", zone, Weight(90), Field::Span, Cmp::Equal, differ90});
    Check(t, PairRule{"roof weight 90: the two shorter", zone, differ90, Field::Span, Cmp::Less});
    Check(t, PairRule{"roof weight 90: equal bearings", zone, Weight(90), Field::Bearing, Cmp::Equal});
    // Cells 78 and 80 are missing because they are the partners of 38 and 40, which hold the two
    // differing spans.
    for (int c : {71, 72, 73, 74, 75, 76, 77, 79})
        for (int slot = 1; slot <= 27; ++slot)
            EXPECT_EQ(t.At(c, slot).span, t.At(c - 40, slot).span) << t.Name(t.At(c, slot));
    for (int slot = 1; slot <= 27; ++slot) {
        // Cell 72 has roof weight 90 at 2.4 m and cell 24 roof weight 60 at 3.6 m, in different
        // wind zones but both with a single span. No pairing along one axis joins them, so they
        // are compared slot by slot.
        EXPECT_EQ(t.At(72, slot).span, t.At(24, slot).span) << t.Name(t.At(72, slot));
        EXPECT_EQ(t.At(72, slot).bearing, t.At(24, slot).bearing) << t.Name(t.At(72, slot));
    }
    for (int c = 41; c <= kCells; ++c)
        for (int d = c + 1; d <= kCells; ++d) {
            bool same = true;
            // The loop ends at the first slot that differs in span or bearing. Two cells count as
            // equal only if all 27 slots agree in both values, and none of the 780 pairs of wind
            // zone 2 cells may do so.
            for (int slot = 1; slot <= 27 && same; ++slot)
                same = t.At(c, slot).span == t.At(d, slot).span && t.At(c, slot).bearing == t.At(d, slot).bearing;
            EXPECT_FALSE(same) << "cells " << c << " and " << d << " are equal";
        }
}

TEST_F(UnderpurlinSpanTableTest, WindZoneTwoNeedsTheStatedBearings)
{
    const auto t = Table();
    const auto zone = NextOnAxis(WindZone);
    struct Count {
        int bearing, n;
    };
    // The counts add up to 834 + 99 + 90 + 55 + 2 = 1080, which is 40 cells times 27 sections. The
    // two entries with 120 mm are 610x63 in cells 79 and 80.
    for (const Count count : {Count{36, 834}, Count{45, 99}, Count{60, 90}, Count{100, 55}, Count{120, 2}})
        Check(t, EntryCount{"wind zone 2 bearings", Wind(2),
                            [bearing = count.bearing](const Entry& e) { return e.bearing == bearing; }, count.n});
    Check(t, EntryRule{"single span and 100 or 130 mm deep: 36 mm but 610x63 of cell 75", Wind(2), [](const Entry& e) {
                           // This entry has a single span and would fail the general rule, so it
                           // is settled first.
                           if (e.cell == 75 && e.section == "610x63") return e.bearing == 45;
                           // The array axis counts from 0, so axis[2] is SpanType. Continuous
                           // entries deeper than 130 mm pass with any bearing, and all the others
                           // must have 36 mm.
                           return (e.axis[2] == 2 && e.depth > 130) || e.bearing == 36;
                       }});
    // The bearings each cell uses.
    const std::vector<double> upTo45 = {36, 45}, upTo60 = {36, 45, 60}, upTo100 = {36, 45, 60, 100},
                              upTo120 = {36, 45, 60, 100, 120};
    // The five groups name each cell from 41 to 80 once. Cell 75 stands apart from the other
    // single-span cells because its 610x63 needs 45 mm.
    const std::pair<std::vector<int>, std::vector<double>> used[] = {
        {{41, 42, 43, 44, 45, 51, 52, 53, 54, 55, 61, 62, 63, 64, 65, 71, 72, 73, 74}, {36}},
        {{75, 46, 47}, upTo45},
        {{48, 49, 56, 57, 66}, upTo60},
        {{50, 58, 59, 60, 67, 68, 69, 70, 76, 77, 78}, upTo100},
        {{79, 80}, upTo120},
    };
    for (const auto& [cells, bearings] : used)
        for (int c : cells)
            Check(t, ValueSet{"bearings of cell " + std::to_string(c), CellIs({c}), Field::Bearing, bearings});

    // Against wind zone 1: shorter in 19 entries, each with a shorter span; longer in 28, 13 at an equal span.
    const auto shorterBearing = [](const Entry& a, const Entry& b) { return b.bearing < a.bearing; };
    // The total comes from the roof weights checked below: 3 at 20, 14 at 40, 2 at 60 and none at
    // 90. The 28 longer bearings are 10 + 10 + 8 in the same way.
    Check(t, PairCount{"shorter bearing in wind zone 2", zone, Everything(), Field::Bearing, Cmp::Less, 19});
    Check(t, PairCount{"longer bearing in wind zone 2", zone, Everything(), Field::Bearing, Cmp::Greater, 28});
    // An implication is written as not the first or the second, so a pair whose bearing is not
    // shorter passes whatever its spans are.
    Check(t, PairHolds{"a shorter bearing goes with a shorter span", zone, Everything(),
                       [&](const Entry& a, const Entry& b) { return !shorterBearing(a, b) || b.span < a.span; }});
    // Equal limits of 13 make the tally exact. Of these pairs 5 belong to roof weight 40 and 8 to
    // roof weight 60, so none is left for roof weight 20.
    Check(t,
          PairTally{"longer bearing at an equal span", zone, Everything(),
                    [](const Entry& a, const Entry& b) { return b.bearing > a.bearing && b.span == a.span; }, 13, 13});
    // Roof weight 20: the same bearings but for these (wind zone 1 -> 2).
    struct Change {
        // The cell is the one in wind zone 1. The value from is its bearing there, and to is the
        // bearing 40 cells later.
        int cell;
        const char* section;
        int from, to;
    };
    const Change changes[] = {{6, "460x63", 45, 36},  {7, "610x63", 60, 45},  {8, "300x45", 36, 45},
                              {8, "240x63", 36, 45},  {9, "240x36", 36, 45},  {9, "200x45", 36, 45},
                              {9, "400x45", 45, 60},  {9, "200x63", 36, 45},  {9, "610x63", 100, 60},
                              {10, "200x36", 36, 45}, {10, "170x45", 36, 45}, {10, "300x45", 45, 60},
                              {10, "240x63", 45, 60}};
    for (int slot = 1; slot <= 27; ++slot)
        for (int c = 1; c <= 10; ++c) {
            const auto& a = t.At(c, slot);
            const auto& b = t.At(c + 40, slot);
            // Without a listed change wind zone 2 must repeat the bearing of wind zone 1. So the
            // loop checks all 270 entries and not only the 13 in the list.
            int expected = a.bearing;
            for (const auto& ch : changes)
                if (ch.cell == c && a.section == ch.section) {
                    // The starting bearing is checked as well; otherwise a wrong value in wind
                    // zone 1 could go unseen behind a correct one in wind zone 2. For 610x63 of
                    // cell 9 the change is from 100 to 60 mm.
                    EXPECT_EQ(a.bearing, ch.from) << t.Name(a);
                    expected = ch.to;
                }
            EXPECT_EQ(b.bearing, expected) << t.Name(b);
        }
    // Roof weight 40: the same in the single cells; 24 differ in the continuous cells, 14 shorter and 10
    // longer in wind zone 2, 5 of the longer at an equal span.
    Check(t, PairRule{"roof weight 40 single: same bearings", zone, Weight(40) && !Continuous(), Field::Bearing,
                      Cmp::Equal});
    // Any difference counts here, in either direction. The two counts that follow split it into 14
    // + 10 = 24, and the rule above leaves these differences to the continuous cells.
    Check(t, PairTally{"roof weight 40: bearings differ", zone, Weight(40),
                       [](const Entry& a, const Entry& b) { return a.bearing != b.bearing; }, 24, 24});
    Check(t, PairCount{"roof weight 40: shorter bearing", zone, Weight(40), Field::Bearing, Cmp::Less, 14});
    Check(t, PairCount{"roof weight 40: longer bearing", zone, Weight(40), Field::Bearing, Cmp::Greater, 10});
    Check(t, PairTally{"roof weight 40: longer bearing at an equal span", zone, Weight(40),
                       [](const Entry& a, const Entry& b) { return b.bearing > a.bearing && b.span == a.span; }, 5, 5});
    // Roof weight 60: 10 continuous entries differ; in 8 wind zone 2 holds the next longer bearing at an
    // equal span, in 2 its shorter span carries a shorter one.
    const auto nextLonger = [](int a, int b) {
        // The bearings of this table form the series 36, 45, 60, 100 and 120 mm. Only neighbours
        // count, so a jump from 36 to 60 is not accepted as the next longer one.
        return (a == 36 && b == 45) || (a == 45 && b == 60) || (a == 60 && b == 100) || (a == 100 && b == 120);
    };
    Check(t, PairTally{"roof weight 60: bearings differ", zone, Weight(60),
                       [](const Entry& a, const Entry& b) { return a.bearing != b.bearing; }, 10, 10});
    Check(t, PairRule{"roof weight 60 single: same bearings", zone, Weight(60) && !Continuous(), Field::Bearing,
                      Cmp::Equal});
    // A tally is needed because two conditions must hold for the same pair. With the 2 pairs of
    // the last check, these 8 account for all 10 that differ.
    Check(t, PairTally{
                 "roof weight 60: next longer bearing at an equal span", zone, Weight(60),
                 [&](const Entry& a, const Entry& b) { return nextLonger(a.bearing, b.bearing) && a.span == b.span; },
                 8, 8});
    // Both bearing and span must be smaller in wind zone 2. This is the same link that was checked
    // above for the whole table, here with its exact number at roof weight 60.
    Check(t, PairTally{"roof weight 60: shorter bearing at a shorter span", zone, Weight(60),
                       [](const Entry& a, const Entry& b) { return b.bearing < a.bearing && b.span < a.span; }, 2, 2});
}

} // namespace
} // namespace spanwright
