// Span table 16 (bearers of a single-storey house), checked against what is known of its data.
// The statements are written out here on their own, apart from the data's generator.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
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

constexpr int kTable = 16;
// Two roof types, five roof load widths, three floor load widths and two span types give 2 x 5 x 3
// x 2 = 60 cells. A value added to an axis changes this number, the divisors in CellAxes and the
// cell ranges written out in the tests.
constexpr int kCells = 60;
// Axis numbers count from 1, so axis n is element n - 1 of the array CellAxes returns. The fifth
// element has no name here, as it holds 0 in every cell. The order has to stay that of CellAxes,
// or NextOnAxis would step along the wrong quantity.
enum Axis { RoofType = 1, RoofLoadWidth = 2, FloorLoadWidth = 3, SpanType = 4 };

// Cell k: k - 1 = 30 s + 15 r + 5 f + w, positions counted from 0: span type s (slowest), roof type
// r, floor load width f, roof load width w (fastest).
std::array<double, kAxisCount> CellAxes(int cell)
{
    // The 40 comes first because roof index 0 is the light roof: cells 1 to 15 and 31 to 45 carry
    // it, and the cells 15 further on are their heavy-roof partners.
    static const double roofType[] = {40, 90};
    static const double roofLoadWidth[] = {1.5, 3, 4.5, 6, 7.5};
    static const double floorLoadWidth[] = {1.2, 2.4, 3.6};
    // Dividing by the number of cells below an axis and taking the remainder by its own length
    // gives the index. Cell 46: x = 45, roof 45 / 15 % 2 = 1 (90), roof load width 45 % 5 = 0
    // (1.5), floor load width 45 / 5 % 3 = 0 (1.2), span type 45 / 30 + 1 = 2. Cells must be 1 to
    // 60: cell 0 would make x negative and index before the arrays.
    const int x = cell - 1;
    return {roofType[x / 15 % 2], roofLoadWidth[x % 5], floorLoadWidth[x / 5 % 3], static_cast<double>(x / 30 + 1), 0};
}

// The five families of a cell, in slot order, and the depths of each.
struct Family {
    int laminates;
    int breadth;
};
// The position in this array is also the column of a GridRow, since Listed uses one index for
// both. Reordering the families without reordering the grids would attach spans to the wrong
// section names.
const Family kFamilies[] = {{1, 36}, {2, 36}, {1, 45}, {2, 45}, {1, 63}};
// Builds the name by which the tests look a section up: {2, 45} at depth 200 gives "2/200x45", {1,
// 63} at 610 gives "610x63". A count other than 2 gets no prefix, which is enough for the one and
// two laminates used here.
std::string SectionName(const Family& f, int depth)
{
    return (f.laminates == 2 ? "2/" : "") + std::to_string(depth) + "x" + std::to_string(f.breadth);
}
// Sums the breadth over the laminates, so 2/36 counts as 72 mm and ranks above a single 63 mm
// section. The pairwise check of cells 46 to 60 orders sections by it.
int TotalBreadth(const Entry& e) { return e.laminates * e.breadth; }

// Runs of cells, each {first, last}.
using Runs = std::vector<std::pair<int, int>>;
// Both ends of a run belong to it, so {55, 55} is the one cell 55. An empty list matches no cell,
// which is how a bearing that a section never needs is written in kBearingTable.
bool InRuns(const Runs& runs, int cell)
{
    return std::any_of(runs.begin(), runs.end(), [&](const auto& r) { return r.first <= cell && cell <= r.second; });
}
// Selects the entries that lie in one of the cells and also have one of the sections, so two cells
// and three sections pick six entries. It builds a filter for the checks, unlike CheckedTable's
// At, which fetches a single entry by cell and slot.
Filter At(std::vector<int> cells, std::vector<std::string> sections)
{
    return CellIs(std::move(cells)) && SectionIs(std::move(sections));
}

// ---- Cells given in full, as the grids show them: one row per depth, one column per family (1/36,
// 2/36, 1/45, 2/45, 1/63), span in metres / bearing in mm; {0, 0} where the family has no section.
struct GridEntry {
    // Metres as printed, while Entry::span holds whole hundredths. A span of 0 marks a gap in the
    // grid, which Listed skips; no real entry can have it, as every span must be positive.
    double span;
    int bearing;
};
struct GridRow {
    int depth;
    // Column f belongs to kFamilies[f]. Rows from 360 mm on start with two gaps because the 36 mm
    // families stop at 300 mm, and the last two rows hold the 63 mm section alone.
    GridEntry e[5];
};
// The seven cells given in full are those with roof load width 1.5 at the light roof, for both
// span types and the three floor load widths, plus cell 46 for the heavy roof. Each has 7 rows of
// 5 sections, 2 rows of 3 and 2 rows of 1: 35 + 6 + 2 = 43.
struct GridCell {
    int cell;
    std::vector<GridRow> rows;
};
// clang-format off
const GridCell kFullCells[] = {
    {1, {{100, {{0.9, 45}, {1.2, 45}, {1.0, 45}, {1.3, 45}, {1.1, 45}}},
         {130, {{1.2, 45}, {1.6, 45}, {1.3, 45}, {1.7, 45}, {1.5, 45}}},
         {150, {{1.4, 45}, {1.8, 45}, {1.5, 45}, {1.9, 45}, {1.7, 45}}},
         {170, {{1.6, 45}, {2.0, 45}, {1.7, 45}, {2.2, 45}, {2.0, 45}}},
         {200, {{1.9, 45}, {2.4, 45}, {2.1, 45}, {2.6, 45}, {2.3, 45}}},
         {240, {{2.3, 45}, {2.9, 45}, {2.5, 45}, {3.1, 45}, {2.8, 45}}},
         {300, {{2.9, 45}, {3.6, 45}, {3.1, 45}, {3.8, 45}, {3.5, 45}}},
         {360, {{0, 0}, {0, 0}, {3.7, 45}, {4.4, 45}, {4.0, 45}}},
         {400, {{0, 0}, {0, 0}, {4.0, 45}, {4.7, 45}, {4.3, 45}}},
         {460, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {4.8, 45}}},
         {610, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5.9, 45}}}}},
    {6, {{100, {{0.8, 45}, {1.1, 45}, {0.9, 45}, {1.1, 45}, {1.0, 45}}},
         {130, {{1.1, 45}, {1.4, 45}, {1.2, 45}, {1.5, 45}, {1.3, 45}}},
         {150, {{1.3, 45}, {1.6, 45}, {1.4, 45}, {1.7, 45}, {1.5, 45}}},
         {170, {{1.4, 45}, {1.8, 45}, {1.6, 45}, {2.0, 45}, {1.8, 45}}},
         {200, {{1.7, 45}, {2.2, 45}, {1.8, 45}, {2.3, 45}, {2.1, 45}}},
         {240, {{2.1, 45}, {2.6, 45}, {2.2, 45}, {2.8, 45}, {2.5, 45}}},
         {300, {{2.6, 45}, {3.3, 45}, {2.8, 45}, {3.5, 45}, {3.1, 45}}},
         {360, {{0, 0}, {0, 0}, {3.4, 45}, {4.0, 45}, {3.7, 45}}},
         {400, {{0, 0}, {0, 0}, {3.7, 45}, {4.4, 45}, {4.0, 45}}},
         {460, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {4.4, 45}}},
         {610, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5.5, 75}}}}},
    {11, {{100, {{0.8, 45}, {1.0, 45}, {0.8, 45}, {1.0, 45}, {0.9, 45}}},
          {130, {{1.0, 45}, {1.3, 45}, {1.1, 45}, {1.4, 45}, {1.2, 45}}},
          {150, {{1.2, 45}, {1.5, 45}, {1.2, 45}, {1.6, 45}, {1.4, 45}}},
          {170, {{1.3, 45}, {1.7, 45}, {1.4, 45}, {1.8, 45}, {1.6, 45}}},
          {200, {{1.6, 45}, {2.0, 45}, {1.7, 45}, {2.1, 45}, {1.9, 45}}},
          {240, {{1.9, 45}, {2.4, 45}, {2.0, 45}, {2.6, 45}, {2.3, 45}}},
          {300, {{2.4, 45}, {3.0, 45}, {2.5, 45}, {3.2, 45}, {2.8, 45}}},
          {360, {{0, 0}, {0, 0}, {3.1, 75}, {3.8, 45}, {3.4, 45}}},
          {400, {{0, 0}, {0, 0}, {3.4, 75}, {4.1, 45}, {3.7, 45}}},
          {460, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {4.2, 75}}},
          {610, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5.1, 75}}}}},
    {31, {{100, {{1.3, 45}, {1.6, 45}, {1.4, 45}, {1.7, 45}, {1.5, 45}}},
          {130, {{1.7, 45}, {2.1, 45}, {1.8, 45}, {2.3, 45}, {2.0, 45}}},
          {150, {{1.9, 45}, {2.4, 45}, {2.1, 45}, {2.6, 45}, {2.3, 45}}},
          {170, {{2.2, 45}, {2.8, 45}, {2.4, 45}, {3.0, 45}, {2.6, 45}}},
          {200, {{2.6, 75}, {3.2, 45}, {2.8, 75}, {3.5, 45}, {3.1, 45}}},
          {240, {{3.1, 75}, {3.8, 75}, {3.3, 75}, {4.0, 45}, {3.7, 75}}},
          {300, {{3.5, 75}, {4.5, 75}, {4.0, 75}, {4.8, 75}, {4.4, 75}}},
          {360, {{0, 0}, {0, 0}, {4.6, 100}, {5.5, 75}, {5.0, 75}}},
          {400, {{0, 0}, {0, 0}, {4.9, 100}, {5.9, 75}, {5.4, 100}}},
          {460, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {6.0, 100}}},
          {610, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {7.4, 150}}}}},
    {36, {{100, {{1.1, 45}, {1.4, 45}, {1.2, 45}, {1.6, 45}, {1.4, 45}}},
          {130, {{1.4, 75}, {1.9, 45}, {1.6, 75}, {2.0, 45}, {1.8, 45}}},
          {150, {{1.7, 75}, {2.2, 45}, {1.9, 75}, {2.3, 45}, {2.1, 75}}},
          {170, {{1.9, 75}, {2.5, 75}, {2.1, 75}, {2.7, 45}, {2.4, 75}}},
          {200, {{2.2, 75}, {2.9, 75}, {2.5, 75}, {3.1, 75}, {2.8, 75}}},
          {240, {{2.5, 100}, {3.5, 75}, {3.0, 100}, {3.7, 75}, {3.4, 75}}},
          {300, {{3.0, 100}, {4.2, 100}, {3.5, 100}, {4.4, 75}, {4.0, 100}}},
          {360, {{0, 0}, {0, 0}, {4.0, 150}, {5.0, 100}, {4.6, 100}}},
          {400, {{0, 0}, {0, 0}, {4.2, 150}, {5.5, 100}, {5.0, 150}}},
          {460, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5.6, 150}}},
          {610, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {6.9, 150}}}}},
    {41, {{100, {{0.9, 45}, {1.3, 45}, {1.0, 45}, {1.4, 45}, {1.2, 45}}},
          {130, {{1.2, 75}, {1.7, 75}, {1.4, 75}, {1.8, 45}, {1.6, 75}}},
          {150, {{1.4, 75}, {2.0, 75}, {1.6, 75}, {2.1, 75}, {1.9, 75}}},
          {170, {{1.6, 75}, {2.3, 75}, {1.8, 75}, {2.4, 75}, {2.1, 75}}},
          {200, {{1.9, 100}, {2.7, 75}, {2.1, 100}, {2.9, 75}, {2.5, 75}}},
          {240, {{2.2, 100}, {3.2, 100}, {2.5, 100}, {3.4, 100}, {3.0, 100}}},
          {300, {{2.6, 150}, {3.9, 150}, {3.1, 150}, {4.1, 100}, {3.8, 150}}},
          {360, {{0, 0}, {0, 0}, {3.5, 150}, {4.7, 150}, {4.3, 150}}},
          {400, {{0, 0}, {0, 0}, {3.7, 150}, {5.1, 150}, {4.7, 150}}},
          {460, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5.2, 200}}},
          {610, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {6.1, 200}}}}},
    {46, {{100, {{1.2, 45}, {1.5, 45}, {1.3, 45}, {1.6, 45}, {1.5, 45}}},
          {130, {{1.6, 45}, {2.0, 45}, {1.7, 45}, {2.1, 45}, {1.9, 45}}},
          {150, {{1.8, 45}, {2.3, 45}, {2.0, 45}, {2.5, 45}, {2.2, 45}}},
          {170, {{2.1, 75}, {2.6, 45}, {2.2, 45}, {2.8, 45}, {2.5, 45}}},
          {200, {{2.4, 75}, {3.1, 45}, {2.6, 75}, {3.3, 45}, {2.9, 75}}},
          {240, {{2.9, 75}, {3.7, 75}, {3.2, 75}, {3.9, 75}, {3.5, 75}}},
          {300, {{3.3, 100}, {4.3, 75}, {3.9, 100}, {4.6, 75}, {4.2, 75}}},
          {360, {{0, 0}, {0, 0}, {4.4, 100}, {5.2, 75}, {4.8, 100}}},
          {400, {{0, 0}, {0, 0}, {4.7, 100}, {5.7, 75}, {5.2, 100}}},
          {460, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5.8, 100}}},
          {610, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {7.1, 150}}}}},
};
// clang-format on

// A grid cell as a list of its slots, in the grids' order (depth by depth, family by family); the
// sections are found by name, so their order does not matter. `entries` counts the sections the grid
// gives; a cell of the table has 43.
struct ListedCell {
    // Spans and bearings are matched to the names in `sections` by index, so the three arrays must
    // be filled together.
    FullCell<43> values;
    std::string sections[43];
    // Can pass 43, because Listed keeps counting after the arrays are full. The test compares it
    // with 43 and so notices a grid with a section too many as well as one too few.
    int entries = 0;
};
// Flattens a grid by walking its rows from shallow to deep and skipping the gaps. In cell 1 the
// first seven rows fill indexes 0 to 34, so 360x45 lands at index 35. This is not the table's slot
// order, which runs through one family before the next, and therefore the names have to travel
// with the values.
ListedCell Listed(const GridCell& grid)
{
    // Empty braces zero the spans and bearings, so a grid with too few sections leaves zeros and
    // empty names at the end instead of indeterminate values.
    ListedCell listed{{grid.cell, {}, {}}, {}, 0};
    for (const auto& row : grid.rows)
        for (int f = 0; f < 5; ++f) {
            // Comparing a double with 0 exactly is sound here, because the gaps are written as a
            // literal 0 and never computed.
            if (row.e[f].span == 0) continue;
            // Keeps the writes inside the 43-element arrays if a grid ever lists more; the count
            // below still rises, so the surplus is reported and not lost.
            if (listed.entries < 43) {
                listed.sections[listed.entries] = SectionName(kFamilies[f], row.depth);
                listed.values.span[listed.entries] = row.e[f].span;
                listed.values.bearing[listed.entries] = row.e[f].bearing;
            }
            ++listed.entries;
        }
    return listed;
}

// ---- Every cell: its shortest span and the sections that have it (none stated for cells 46 to
// 60), its longest span (always 610x63), the bearings that occur in it, and how many of its entries
// need more than 45 mm where that is stated (-1 where not).
struct CellFacts {
    int cell;
    double shortest;
    // False means 100x36 has the shortest span alone. In cell 3 both 100x36 and 100x45 span 0.9 m,
    // in cell 1 the 45 mm section already reaches 1.0 m.
    bool shortestShared; // 100x45 has the shortest span too
    double longest;
    std::vector<double> bearings;
    // Stated for cells 31 to 40. Cell 31 can be counted off its grid: 2 entries at 200 mm, 4 at
    // 240, 5 at 300, 3 each at 360 and 400, 1 each at 460 and 610, together 19.
    int over45;
};
// The sets are cumulative: each constant adds the next longer bearing to the one before, and k250
// holds all six values that occur in the table. The rows below copy them, so a change here reaches
// each cell that uses the set.
const std::vector<double> k45{45};
const std::vector<double> k75{45, 75};
const std::vector<double> k100{45, 75, 100};
const std::vector<double> k150{45, 75, 100, 150};
const std::vector<double> k200{45, 75, 100, 150, 200};
const std::vector<double> k250{45, 75, 100, 150, 200, 250};
const CellFacts kCellFacts[] = {
    {1, 0.9, false, 5.9, k45, -1},   {2, 0.9, false, 5.8, k45, -1},   {3, 0.9, true, 5.6, k45, -1},
    {4, 0.8, false, 5.5, k45, -1},   {5, 0.8, false, 5.3, k75, -1},   {6, 0.8, false, 5.5, k75, -1},
    {7, 0.8, false, 5.4, k75, -1},   {8, 0.8, true, 5.3, k75, -1},    {9, 0.8, true, 5.2, k75, -1},
    {10, 0.7, false, 5.1, k75, -1},  {11, 0.8, true, 5.1, k75, -1},   {12, 0.7, false, 5.0, k75, -1},
    {13, 0.7, false, 5.0, k75, -1},  {14, 0.7, false, 4.9, k75, -1},  {15, 0.7, true, 4.8, k75, -1},
    {16, 0.9, false, 5.7, k45, -1},  {17, 0.8, false, 5.4, k75, -1},  {18, 0.8, true, 5.2, k75, -1},
    {19, 0.7, false, 5.0, k75, -1},  {20, 0.7, true, 4.8, k75, -1},   {21, 0.8, false, 5.3, k75, -1},
    {22, 0.7, false, 5.1, k75, -1},  {23, 0.7, false, 4.9, k75, -1},  {24, 0.7, true, 4.8, k75, -1},
    {25, 0.6, false, 4.6, k75, -1},  {26, 0.7, false, 5.0, k75, -1},  {27, 0.7, false, 4.8, k75, -1},
    {28, 0.7, true, 4.7, k75, -1},   {29, 0.6, false, 4.6, k75, -1},  {30, 0.6, false, 4.5, k100, -1},
    {31, 1.3, false, 7.4, k150, 19}, {32, 1.2, false, 7.2, k150, 22}, {33, 1.2, false, 7.0, k150, 25},
    {34, 1.1, false, 6.8, k150, 28}, {35, 1.0, false, 6.7, k200, 33}, {36, 1.1, false, 6.9, k150, 32},
    {37, 1.1, false, 6.7, k200, 33}, {38, 1.0, false, 6.6, k200, 34}, {39, 1.0, false, 6.4, k200, 34},
    {40, 1.0, false, 6.3, k200, 34}, {41, 0.9, false, 6.1, k200, -1}, {42, 0.9, false, 6.0, k200, -1},
    {43, 0.9, false, 5.9, k200, -1}, {44, 0.9, false, 5.8, k200, -1}, {45, 0.8, false, 5.8, k250, -1},
};

// ---- Cells 46 to 60: the spans of 100x36 and of the deepest section of each family, and the
// bearings used.
const char* const kMemberSections[] = {"100x36", "300x36", "2/300x36", "400x45", "2/400x45", "610x63"};
// Cell 46 stands here and in kFullCells, with the same six spans; a correction to one has to be
// made in the other, or the two checks contradict each other.
struct MemberRow {
    int cell;
    // Element k is the span of kMemberSections[k], in metres. The last one, 610x63, is read by
    // index as the longest span of the cell, so it has to stay at position 5.
    double span[6];
    std::vector<double> bearings;
};
const MemberRow kMemberRows[] = {
    {46, {1.2, 3.3, 4.3, 4.7, 5.7, 7.1}, k150}, {47, {1.1, 3.0, 4.1, 4.2, 5.4, 6.7}, k150},
    {48, {1.0, 2.8, 3.9, 3.9, 5.1, 6.4}, k200}, {49, {0.9, 2.6, 3.7, 3.7, 4.9, 6.1}, k200},
    {50, {0.8, 2.4, 3.6, 3.5, 4.8, 5.8}, k250}, {51, {1.0, 2.9, 4.0, 4.1, 5.3, 6.7}, k200},
    {52, {1.0, 2.7, 3.9, 3.9, 5.1, 6.4}, k200}, {53, {0.9, 2.6, 3.7, 3.7, 4.9, 6.1}, k200},
    {54, {0.9, 2.5, 3.6, 3.5, 4.7, 5.8}, k200}, {55, {0.8, 2.3, 3.5, 3.3, 4.6, 5.6}, k250},
    {56, {0.9, 2.5, 3.8, 3.6, 5.0, 6.0}, k200}, {57, {0.8, 2.4, 3.7, 3.5, 4.8, 5.8}, k250},
    {58, {0.8, 2.3, 3.5, 3.4, 4.7, 5.6}, k250}, {59, {0.7, 2.3, 3.4, 3.3, 4.5, 5.5}, k250},
    {60, {0.7, 2.1, 3.3, 3.2, 4.4, 5.3}, k250},
};

// ---- Cells 46 to 60: the bearing table. For each section, the runs of cells in which it needs 75,
// 100, 150, 200 and 250 mm; 45 mm in the other cells.
struct BearingRow {
    const char* section;
    // Element k lists the cells that need kBearingSteps[k]; the two arrays must keep the same
    // order and length. The runs of one row should not overlap, since the test would let the
    // longer bearing win. Row 2/400x45 reads: cell 46 needs 75 mm, 47 and 51 need 100, 48 to 50
    // and 52 to 59 need 150, and 60 needs 200.
    Runs at[5]; // 75, 100, 150, 200, 250 mm
};
const int kBearingSteps[] = {75, 100, 150, 200, 250};
// clang-format off
const BearingRow kBearingTable[] = {
    {"100x36",   {{{55, 55}, {58, 60}}, {}, {}, {}, {}}},
    {"130x36",   {{{48, 60}}, {}, {}, {}, {}}},
    {"150x36",   {{{47, 60}}, {}, {}, {}, {}}},
    {"170x36",   {{{46, 49}, {51, 54}, {56, 56}}, {{50, 50}, {55, 55}, {57, 60}}, {}, {}, {}}},
    {"200x36",   {{{46, 47}, {51, 51}}, {{48, 50}, {52, 60}}, {}, {}, {}}},
    {"240x36",   {{{46, 46}}, {{47, 49}, {51, 53}, {56, 56}}, {{50, 50}, {54, 55}, {57, 60}}, {}, {}}},
    {"300x36",   {{}, {{46, 47}, {51, 51}}, {{48, 50}, {52, 60}}, {}, {}}},
    {"2/100x36", {{}, {}, {}, {}, {}}},
    {"2/130x36", {{{49, 50}, {54, 60}}, {}, {}, {}, {}}},
    {"2/150x36", {{{48, 50}, {52, 60}}, {}, {}, {}, {}}},
    {"2/170x36", {{{47, 59}}, {{60, 60}}, {}, {}, {}}},
    {"2/200x36", {{{47, 49}, {51, 54}, {56, 56}}, {{50, 50}, {55, 55}, {57, 60}}, {}, {}, {}}},
    {"2/240x36", {{{46, 47}, {51, 51}}, {{48, 50}, {52, 58}}, {{59, 60}}, {}, {}}},
    {"2/300x36", {{{46, 46}}, {{47, 48}, {51, 52}}, {{49, 50}, {53, 60}}, {}, {}}},
    {"100x45",   {{{55, 55}, {59, 60}}, {}, {}, {}, {}}},
    {"130x45",   {{{48, 60}}, {}, {}, {}, {}}},
    {"150x45",   {{{47, 60}}, {}, {}, {}, {}}},
    {"170x45",   {{{47, 54}, {56, 57}}, {{55, 55}, {58, 60}}, {}, {}, {}}},
    {"200x45",   {{{46, 48}, {51, 52}}, {{49, 50}, {53, 60}}, {}, {}, {}}},
    {"240x45",   {{{46, 46}}, {{47, 49}, {51, 53}, {56, 56}}, {{50, 50}, {54, 55}, {57, 60}}, {}, {}}},
    {"300x45",   {{}, {{46, 47}, {51, 51}}, {{48, 50}, {52, 60}}, {}, {}}},
    {"360x45",   {{}, {{46, 46}}, {{47, 54}, {56, 58}}, {{55, 55}, {59, 60}}, {}}},
    {"400x45",   {{}, {{46, 46}}, {{47, 49}, {51, 54}, {56, 56}}, {{50, 50}, {55, 55}, {57, 60}}, {}}},
    {"2/100x45", {{}, {}, {}, {}, {}}},
    {"2/130x45", {{{50, 50}, {55, 55}, {57, 60}}, {}, {}, {}, {}}},
    {"2/150x45", {{{49, 50}, {53, 60}}, {}, {}, {}, {}}},
    {"2/170x45", {{{48, 60}}, {}, {}, {}, {}}},
    {"2/200x45", {{{47, 58}}, {{59, 60}}, {}, {}, {}}},
    {"2/240x45", {{{46, 48}, {51, 53}}, {{49, 50}, {54, 60}}, {}, {}, {}}},
    {"2/300x45", {{{46, 47}}, {{48, 49}, {51, 54}, {56, 56}}, {{50, 50}, {55, 55}, {57, 60}}, {}, {}}},
    {"2/360x45", {{{46, 46}}, {{47, 48}, {51, 52}}, {{49, 50}, {53, 60}}, {}, {}}},
    {"2/400x45", {{{46, 46}}, {{47, 47}, {51, 51}}, {{48, 50}, {52, 59}}, {{60, 60}}, {}}},
    {"100x63",   {{{60, 60}}, {}, {}, {}, {}}},
    {"130x63",   {{{49, 50}, {53, 60}}, {}, {}, {}, {}}},
    {"150x63",   {{{48, 60}}, {}, {}, {}, {}}},
    {"170x63",   {{{47, 59}}, {{60, 60}}, {}, {}, {}}},
    {"200x63",   {{{46, 49}, {51, 53}}, {{50, 50}, {54, 60}}, {}, {}, {}}},
    {"240x63",   {{{46, 47}}, {{48, 54}, {56, 57}}, {{55, 55}, {58, 60}}, {}, {}}},
    {"300x63",   {{{46, 46}}, {{47, 48}, {51, 52}}, {{49, 50}, {53, 60}}, {}, {}}},
    {"360x63",   {{}, {{46, 47}}, {{48, 58}}, {{59, 60}}, {}}},
    {"400x63",   {{}, {{46, 46}}, {{47, 49}, {51, 54}, {56, 56}}, {{50, 50}, {55, 55}, {57, 60}}, {}}},
    {"460x63",   {{}, {{46, 46}}, {{47, 48}, {51, 53}}, {{49, 50}, {54, 60}}, {}}},
    {"610x63",   {{}, {}, {{46, 47}}, {{48, 49}, {51, 54}, {56, 56}}, {{50, 50}, {55, 55}, {57, 60}}}},
};
// clang-format on

// ---- Single-span cells: the sections that need more than 45 mm (75 mm, and 100 mm where named);
// every other entry of these cells needs 45 mm.
struct SingleSpanBearings {
    // Cells with the same list share a row. Across all rows, each of the cells 1 to 30 has to
    // appear exactly once, which the test counts.
    std::vector<int> cells;
    std::vector<std::string> at75;
    // Filled in the row of cell 30 alone, where 610x63 needs 100 mm; in the other single-span
    // cells nothing goes beyond 75 mm.
    std::vector<std::string> at100;
};
const SingleSpanBearings kSingleSpanBearings[] = {
    {{1, 2, 3, 4, 16}, {}, {}},
    {{5, 17, 18}, {"610x63"}, {}},
    {{19}, {"400x45", "460x63", "610x63"}, {}},
    {{20}, {"360x45", "400x45", "400x63", "460x63", "610x63"}, {}},
    {{6, 7, 8, 9, 21, 22}, {"610x63"}, {}},
    {{10}, {"400x45", "610x63"}, {}},
    {{23}, {"400x45", "460x63", "610x63"}, {}},
    {{24, 12, 13, 14, 15, 26, 27}, {"360x45", "400x45", "400x63", "460x63", "610x63"}, {}},
    {{25, 28}, {"300x36", "360x45", "400x45", "360x63", "400x63", "460x63", "610x63"}, {}},
    {{11}, {"360x45", "400x45", "460x63", "610x63"}, {}},
    {{29}, {"300x36", "360x45", "400x45", "2/400x45", "360x63", "400x63", "460x63", "610x63"}, {}},
    {{30}, {"300x36", "300x45", "360x45", "400x45", "2/400x45", "360x63", "400x63", "460x63"}, {"610x63"}},
};

// Table() builds a new CheckedTable from the cell numbering on each call and returns it by value.
// A test keeps one in a local variable, so the entries it takes by pointer or reference stay valid
// until the test ends.
class SingleStoreyBearerSpanTableTest : public SpanTableTest<LoadedTable{kTable, 43}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

// Checks the frame on which the other tests rest: the number of cells, the axis values of each,
// the slots and the section names. If this one fails, failures elsewhere may come from entries
// sitting in the wrong cell and not from wrong values.
TEST_F(SingleStoreyBearerSpanTableTest, HoldsSixtyFullCellsInTheNumberedOrder)
{
    std::vector<int> sections;
    for (int s = 1; s <= 43; ++s) sections.push_back(s);
    // The five value lists follow the axis order of CellAxes, with {0} for the unused fifth axis.
    // Their lengths multiply to 2 x 5 x 3 x 2 x 1 = 60, the number of cells passed with them.
    CheckStructure(kTable, false, {{{40, 90}, {1.5, 3, 4.5, 6, 7.5}, {1.2, 2.4, 3.6}, {1, 2}, {0}}}, sections, kCells,
                   CellAxes, LoadSingleStoreyBearerSpanTable);
    const auto t = Table();
    // 60 cells of 43 sections make 2580 entries, so no cell has a gap.
    EXPECT_EQ(t.Entries().size(), 2580u);
    for (const auto& e : t.Entries()) {
        // Rebuilds the name from the entry's own laminates, breadth and depth. The other tests
        // pick some entries by name and others by family or depth, and this comparison guarantees
        // that both ways reach the same section.
        EXPECT_EQ(e.section, SectionName({e.laminates, e.breadth}, e.depth)) << t.Name(e);
        EXPECT_EQ(e.rawOverhang, 0.0) << t.Name(e);
    }
    struct Row {
        int cell;
        CellPosition position;
    };
    // Positions count from 1 on each axis, in the order roof type, roof load width, floor load
    // width, span type, unused. Cell 60 has x = 59, which gives indexes 1, 4, 2 and span type 2,
    // hence {2, 5, 3, 2, 1}.
    const Row rows[] = {{1, {1, 1, 1, 1, 1}}, {31, {1, 1, 1, 2, 1}}, {46, {2, 1, 1, 2, 1}}, {60, {2, 5, 3, 2, 1}}};
    // One slot is enough, since the position belongs to the cell and is the same for its 43
    // entries.
    for (const auto& row : rows) EXPECT_EQ(t.At(row.cell, 1).position, row.position) << "cell " << row.cell;
    // The first entry of cell 1 and the last of cell 31, slot for slot.
    EXPECT_EQ(t.At(1, 1).section, "100x36");
    // An exact comparison of doubles: the raw span has to be the very value the literal 0.9 gives,
    // not something near it after arithmetic.
    EXPECT_EQ(t.At(1, 1).rawSpan, 0.9);
    EXPECT_EQ(t.At(31, 43).section, "610x63");
    EXPECT_EQ(t.At(31, 43).rawSpan, 7.4);
}

// Compares single values with the lists above: seven cells in full with span and bearing, then six
// sections in each of the cells 46 to 60 with their span alone, then a few values stated one by
// one.
TEST_F(SingleStoreyBearerSpanTableTest, HoldsTheGivenValues)
{
    const auto t = Table();
    for (const auto& grid : kFullCells) {
        const ListedCell listed = Listed(grid);
        Check(t, listed.values, listed.sections);
        // Stands after the comparison, so a miscounted grid is reported along with the values that
        // did not match. It guards the grid written in this file, not the table.
        EXPECT_EQ(listed.entries, 43) << "cell " << grid.cell;
    }
    // The missing bearing leaves that field unchecked here; the bearings of cells 46 to 60 are
    // covered in full by kBearingTable.
    for (const auto& row : kMemberRows)
        for (int k = 0; k < 6; ++k) Check(t, Given{row.cell, kMemberSections[k], row.span[k], std::nullopt});
    // Stated on their own: cell 16 spans as far as cell 1 in five sections; 100x36 spans 1.0 m in
    // cells 35 and 40; 610x63 spans 5.8 m in cells 44 and 45.
    for (const char* s : {"100x36", "130x36", "100x45", "130x45", "100x63"}) {
        // Cells 1 and 16 differ in the roof type alone. The expected value is taken from the table
        // itself, which is sound because cell 1 has just been compared with its grid: 0.9, 1.2,
        // 1.0, 1.3 and 1.1 m for the five sections.
        const auto* light = t.Find(1, s);
        // Has to be an ASSERT: the next line reads through the pointer, and an EXPECT would go on
        // and dereference null if the section were not found.
        ASSERT_NE(light, nullptr);
        Check(t, Given{16, s, light->rawSpan, std::nullopt});
    }
    Check(t, Given{35, "100x36", 1.0, std::nullopt});
    Check(t, Given{40, "100x36", 1.0, std::nullopt});
    // The equal spans hide a difference in bearing, 200 mm in cell 44 against 250 in cell 45, so
    // here both values are given.
    Check(t, Given{44, "610x63", 5.8, 200});
    Check(t, Given{45, "610x63", 5.8, 250});
}

// Bounds the values from three sides: the extremes and bearing counts of the whole table, then the
// same kind of facts cell by cell, then ranges over groups of cells and families.
TEST_F(SingleStoreyBearerSpanTableTest, SpansAndBearingsStayInTheirRanges)
{
    const auto t = Table();
    // Entry::span is an integer in hundredths of a metre, so one decimal means divisible by 10:
    // 0.9 m is stored as 90 and passes, 0.95 m would be 95 and fail.
    Check(t, EntryRule{"every span is positive, with one decimal", Everything(),
                       [](const Entry& e) { return e.span > 0 && e.span % 10 == 0; }});
    // The boolean chooses the end, false for the shortest and true for the longest, and the last
    // filter names the entries expected to have that value. Cells 25, 29 and 30 are the three with
    // 0.6 in kCellFacts.
    Check(t, Extreme{"the shortest span of the table", Everything(), Field::Span, false, 0.6,
                     At({25, 29, 30}, {"100x36"})});
    Check(t, Extreme{"the longest span of the table", Everything(), Field::Span, true, 7.4, At({31}, {"610x63"})});
    // The six counts add up to 2580, so no entry can have a bearing outside this list. They also
    // tie the tables together: of the 51 entries at 200 mm, 17 lie in cells 31 to 45 and 34 in
    // kBearingTable, and the 7 at 250 mm are 610x63 in cell 45 and in six heavy-roof cells.
    const std::pair<int, int> counts[] = {{45, 1471}, {75, 570}, {100, 244}, {150, 237}, {200, 51}, {250, 7}};
    for (const auto& [bearing, n] : counts)
        Check(t, EntryCount{"entries needing " + std::to_string(bearing) + " mm", Everything(),
                            [b = bearing](const Entry& e) { return e.bearing == b; }, n});

    for (const auto& f : kCellFacts) {
        const std::string cell = "cell " + std::to_string(f.cell);
        Check(t, Extreme{cell + ": the longest span, 610x63's", CellIs({f.cell}), Field::Span, true, f.longest,
                         SectionIs({"610x63"})});
        // With shortestShared set, both 100 mm sections are named as having the shortest span;
        // otherwise 100x36 is named alone. Cell 20 is a shared case, cell 19 is not.
        Check(t, Extreme{cell + ": the shortest span", CellIs({f.cell}), Field::Span, false, f.shortest,
                         f.shortestShared ? SectionIs({"100x36", "100x45"}) : SectionIs({"100x36"})});
        Check(t, ValueSet{cell + ": the bearings used", CellIs({f.cell}), Field::Bearing, f.bearings});
        // Skips the cells marked -1, for which no number is stated; passing -1 on as an expected
        // count could never succeed.
        if (f.over45 >= 0)
            Check(t, EntryCount{cell + ": entries needing more than 45 mm", CellIs({f.cell}),
                                [](const Entry& e) { return e.bearing > 45; }, f.over45});
    }
    for (const auto& row : kMemberRows) {
        const std::string cell = "cell " + std::to_string(row.cell);
        // HoldsTheGivenValues already compares this span as a value; here it must also be the
        // greatest of the cell's 43.
        Check(t, Extreme{cell + ": the longest span, 610x63's", CellIs({row.cell}), Field::Span, true, row.span[5],
                         SectionIs({"610x63"})});
        Check(t, ValueSet{cell + ": the bearings used", CellIs({row.cell}), Field::Bearing, row.bearings});
    }

    // Ranges over runs of cells.
    struct Span {
        const char* text;
        Filter scope;
        // Limits in metres. They agree with the per-cell facts: for cells 6 to 10 and 21 to 25,
        // the 0.6 is 100x36 in cell 25 and the 5.5 is 610x63 in cell 6.
        double lo, hi;
    };
    const Span spans[] = {
        {"cells 6 to 10 and 21 to 25", CellRange(6, 10) || CellRange(21, 25), 0.6, 5.5},
        {"cells 11 to 15 and 26 to 30", CellRange(11, 15) || CellRange(26, 30), 0.6, 5.1},
        {"cells 31 to 35", CellRange(31, 35), 1.0, 7.4},
        {"cells 36 to 40", CellRange(36, 40), 1.0, 6.9},
        {"cells 46 to 60", CellRange(46, 60), 0.7, 7.1},
        {"cells 46 to 60, one 36 mm laminate", CellRange(46, 60) && FamilyIs(1, 36), 0.7, 3.3},
        {"cells 46 to 60, two 36 mm laminates", CellRange(46, 60) && FamilyIs(2, 36), 1.1, 4.3},
        {"cells 46 to 60, one 45 mm laminate", CellRange(46, 60) && FamilyIs(1, 45), 0.8, 4.7},
        {"cells 46 to 60, two 45 mm laminates", CellRange(46, 60) && FamilyIs(2, 45), 1.2, 5.7},
        {"cells 46 to 60, one 63 mm laminate", CellRange(46, 60) && FamilyIs(1, 63), 1.0, 7.1},
    };
    for (const auto& s : spans) Check(t, span_checks::Range{s.text, s.scope, Field::Span, s.lo, s.hi});
    // The two filters are joined because the sections differ by cell: in cell 19 only 100x36 is
    // down to 0.7 m, in cell 20 100x45 is as well.
    Check(t, Extreme{"cells 1 to 5 and 16 to 20: the shortest span", CellRange(1, 5) || CellRange(16, 20), Field::Span,
                     false, 0.7, At({19, 20}, {"100x36"}) || At({20}, {"100x45"})});
}

// Fixes the bearing of all 43 entries in each single-span cell: what is listed at 75 or 100 mm
// must have that bearing, and what is not listed must have 45. A section that moves to a longer
// bearing therefore fails until its row is changed.
TEST_F(SingleStoreyBearerSpanTableTest, SingleSpanCellsNeedTheListedBearings)
{
    const auto t = Table();
    std::map<int, int> listed;
    for (const auto& row : kSingleSpanBearings)
        for (int cell : row.cells) {
            // The first use of a cell creates its counter at 0, so after the loops the map tells
            // how often each cell was listed.
            ++listed[cell];
            const Filter at75 = At({cell}, row.at75);
            const Filter at100 = At({cell}, row.at100);
            // The rule captures both filters by value and asks for 100 mm first. In cell 30 that
            // gives 100 for 610x63, 75 for 300x36 and 45 for 100x36.
            Check(t, EntryRule{"cell " + std::to_string(cell) + ": 75 and 100 mm where listed, else 45 mm",
                               CellIs({cell}), [=](const Entry& e) {
                                   return e.bearing == (at100(e) ? 100 : at75(e) ? 75 : 45);
                               }});
        }
    // A cell left out of the rows reads as 0 and one listed twice as 2, and both fail. Without
    // this count, a forgotten cell would simply go unchecked.
    for (int cell = 1; cell <= 30; ++cell) EXPECT_EQ(listed[cell], 1) << "cell " << cell;
}

// Covers cells 31 to 60 in two ways. Cells 31 to 45 are held by rules on groups of sections plus a
// few single values, while cells 46 to 60 are compared entry by entry with kBearingTable and then
// with rules on depth.
TEST_F(SingleStoreyBearerSpanTableTest, ContinuousSpanCellsNeedTheStatedBearings)
{
    const auto t = Table();
    // Cells 31 to 45.
    const Filter first = CellRange(31, 35);
    // The three groups have the light roof and continuous span in common and differ in floor load
    // width: 1.2 for cells 31 to 35, 2.4 for 36 to 40 and 3.6 for 41 to 45.
    const Filter second = CellRange(36, 40);
    const Filter third = CellRange(41, 45);
    // A rule that compares two conditions with == works both ways: the stated entries must have
    // the bearing and the others must not. The remaining rules work one way, so a section missing
    // from a 45 mm list may still need 45. Depth limits such as 241 and 171 fall between catalogue
    // depths: DepthFrom(241) starts at 300 mm, DepthFrom(171) at 200.
    const EntryRule rules[] = {
        {"cells 31 to 35: 45 mm for these sections",
         first && SectionIs({"100x36", "2/100x36", "2/130x36", "2/150x36", "100x45", "2/100x45", "2/130x45", "2/150x45",
                             "100x63", "130x63"}),
         [](const Entry& e) { return e.bearing == 45; }},
        {"cells 31 to 35: more than 45 mm below 240 mm only", first && DepthFrom(241),
         [](const Entry& e) { return e.bearing > 45; }},
        {"cells 31 to 35: 150 mm only from 360 mm", first && DepthBelow(360),
         [](const Entry& e) { return e.bearing < 150; }},
        {"cells 31 to 35: 200 mm only for 610x63 in cell 35", first,
         [](const Entry& e) { return (e.bearing == 200) == (e.cell == 35 && e.section == "610x63"); }},
        {"cells 31 to 34: 610x63 needs 150 mm", At({31, 32, 33, 34}, {"610x63"}),
         [](const Entry& e) { return e.bearing == 150; }},
        {"cells 36 to 40: 45 mm for these sections",
         second && SectionIs({"100x36", "2/100x36", "2/130x36", "100x45", "2/100x45", "2/130x45", "2/150x45", "100x63",
                              "130x63"}),
         [](const Entry& e) { return e.bearing == 45; }},
        {"cells 36 to 40: more than 45 mm from 200 mm", second && DepthFrom(171),
         [](const Entry& e) { return e.bearing > 45; }},
        {"cells 36 to 40: 150 mm only from 300 mm", second && DepthBelow(300),
         [](const Entry& e) { return e.bearing < 150; }},
        {"cells 36 to 40: 200 mm only for 610x63 in cells 37 to 40", second,
         [](const Entry& e) { return (e.bearing == 200) == (e.cell >= 37 && e.section == "610x63"); }},
        {"cell 36: 610x63 needs 150 mm", At({36}, {"610x63"}), [](const Entry& e) { return e.bearing == 150; }},
        {"cells 41 to 45: 45 mm at 100 mm deep and for 2/130x45 in cells 41 and 42 only", third,
         [](const Entry& e) {
             // Covers all five families at 100 mm depth, plus one deeper section in two cells. In
             // the grid of cell 41, the 130 mm row accordingly shows 45 under 2/45 and 75 in the
             // other columns.
             return (e.bearing == 45) == (e.depth == 100 || (e.section == "2/130x45" && e.cell <= 42));
         }},
        {"cells 41 to 45: 200 mm or more only where stated", third,
         [](const Entry& e) {
             // 460x63 and 610x63 qualify in all five cells, 400x63 from cell 44 and 400x45 in cell
             // 45 alone. The limit is "200 or more" because 610x63 goes on to 250 mm in cell 45,
             // which the next rule settles.
             const bool stated = e.section == "460x63" || e.section == "610x63" ||
                                 (e.section == "400x63" && e.cell >= 44) || (e.section == "400x45" && e.cell == 45);
             return (e.bearing >= 200) == stated;
         }},
        {"cells 41 to 45: 250 mm only for 610x63 in cell 45", third,
         [](const Entry& e) { return (e.bearing == 250) == (e.cell == 45 && e.section == "610x63"); }},
    };
    for (const auto& rule : rules) Check(t, rule);
    // These two values are the one place in cells 31 to 40 where the broader section needs the
    // longer bearing. KeepsTheRelationsWithinEveryCell makes its exception for 300x36 of cell 38
    // for this reason, so the two belong together.
    Check(t, Given{38, "300x36", std::nullopt, 100});
    Check(t, Given{38, "300x45", std::nullopt, 150});
    Check(t, Given{41, "2/130x45", std::nullopt, 45});
    Check(t, Given{42, "2/130x45", std::nullopt, 45});
    // Together with the two lines above, this fixes the step from 45 to 75 mm between cells 42 and
    // 43.
    for (int cell : {43, 44, 45}) Check(t, Given{cell, "2/130x45", std::nullopt, 75});

    // The first section in catalogue order that needs more than 45 mm, with 75 mm.
    const std::pair<int, int> firstOver45[] = {{31, 5}, {32, 4}, {33, 3}, {34, 3}, {35, 2},
                                               {36, 2}, {37, 2}, {38, 2}, {39, 2}, {40, 2}};
    // Slots count from 1 and run through the 36 mm singles by rising depth first. Cell 31 has slot
    // 5, which is 200x36: the four shallower ones need 45 mm and this one 75, as its grid shows.
    for (const auto& [cell, slot] : firstOver45) {
        for (int s = 1; s < slot; ++s) EXPECT_EQ(t.At(cell, s).bearing, 45) << t.Name(t.At(cell, s));
        EXPECT_EQ(t.At(cell, slot).bearing, 75) << t.Name(t.At(cell, slot));
    }

    // Cells 46 to 60: the bearing table.
    ASSERT_EQ(std::size(kBearingTable), 43u);
    for (const auto& row : kBearingTable)
        for (int cell = 46; cell <= 60; ++cell) {
            // Starts from 45 mm because kBearingTable lists the longer bearings only. Steps are
            // tried in rising order and the last match stays: for 2/400x45 in cell 52, the run
            // {52, 59} of the third step gives 150.
            int expected = 45;
            for (int k = 0; k < 5; ++k)
                if (InRuns(row.at[k], cell)) expected = kBearingSteps[k];
            Check(t, Given{cell, row.section, std::nullopt, expected});
        }
    // ... and the rules on bearing and depth it keeps.
    const Filter heavy = CellRange(46, 60);
    // Each "only" is tested from its other side: to show that 100 mm occurs only from 170 mm
    // depth, the rule takes the shallower sections and demands that none of them has it.
    // DepthFrom(201) starts at 240 mm, the next depth after 200.
    const EntryRule depthRules[] = {
        {"45 mm only to 200 mm", heavy && DepthFrom(201), [](const Entry& e) { return e.bearing != 45; }},
        {"100 mm only from 170 mm", heavy && DepthBelow(170), [](const Entry& e) { return e.bearing != 100; }},
        {"150 mm only from 240 mm", heavy && DepthBelow(240), [](const Entry& e) { return e.bearing != 150; }},
        {"200 mm only from 360 mm", heavy && DepthBelow(360), [](const Entry& e) { return e.bearing != 200; }},
        {"250 mm only for 610x63", heavy && !SectionIs({"610x63"}), [](const Entry& e) { return e.bearing != 250; }},
        {"610x63 never less than 150 mm", heavy && SectionIs({"610x63"}),
         [](const Entry& e) { return e.bearing >= 150; }},
    };
    for (const auto& rule : depthRules) Check(t, rule);
}

// Compares entries of the same cell with one another: neighbours in depth, in laminates and in
// breadth, and at the end every pair of sections in cells 46 to 60. A wrong value that still lies
// within its range tends to break one of these orders.
TEST_F(SingleStoreyBearerSpanTableTest, KeepsTheRelationsWithinEveryCell)
{
    const auto t = Table();
    // The filter picks the first entry of a pair, and the comparison reads the second against it:
    // with NextDepth and Cmp::Greater, the deeper section must span more. A trailing filter lists
    // pairs exempt from the rule. Double 45 mm sections have no broader partner, since 63 mm comes
    // as a single laminate.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"bearing never falls with depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"two laminates span further than one", NextLaminates(), Everything(), Field::Span, Cmp::Greater},
        // Two laminates never need the longer bearing in the continuous-span cells and in cells 6 to
        // 15 and 21 to 30; in cells 1 to 5 and 16 to 20 two laminates need 45 mm.
        {"two laminates never need the longer bearing", NextLaminates(), Everything(), Field::Bearing,
         Cmp::LessOrEqual},
        {"cells 6 to 15 and 21 to 30: the broader section never spans less", NextBreadth(),
         CellRange(6, 15) || CellRange(21, 30), Field::Span, Cmp::GreaterOrEqual},
        {"cells 31 to 40: the broader section spans further", NextBreadth(), CellRange(31, 40), Field::Span,
         Cmp::Greater},
        {"cells 31 to 40: the broader section never needs the longer bearing", NextBreadth(), CellRange(31, 40),
         Field::Bearing, Cmp::LessOrEqual, At({38}, {"300x36"})},
        {"cells 41 to 45: the broader section never spans less", NextBreadth(), CellRange(41, 45), Field::Span,
         Cmp::GreaterOrEqual},
        {"cells 46 to 60: 45 mm never spans less than 36 mm", NextBreadth(),
         CellRange(46, 60) && (FamilyIs(1, 36) || FamilyIs(2, 36)), Field::Span, Cmp::GreaterOrEqual},
        {"cells 46 to 60: 63 mm spans further than 45 mm", NextBreadth(), CellRange(46, 60) && FamilyIs(1, 45),
         Field::Span, Cmp::Greater},
        {"cells 46 to 60: the broader section never needs the longer bearing", NextBreadth(), CellRange(46, 60),
         Field::Bearing, Cmp::LessOrEqual},
    };
    for (const auto& rule : rules) Check(t, rule);

    // Limits are in metres, and Move::Up means that the second entry of the pair has the longer
    // span. The step from 460x63 to 610x63 is kept apart because it adds 150 mm of depth where the
    // other steps add 20 to 60: in cell 6 it gains 1.1 m, from 4.4 to 5.5.
    const MoveRange moves[] = {
        {"cells 31 to 35: two laminates span 0.3 to 1.2 m further", NextLaminates(), CellRange(31, 35), Field::Span,
         Move::Up, 0.3, 1.2},
        {"cells 36 to 40: two laminates span 0.3 to 1.3 m further", NextLaminates(), CellRange(36, 40), Field::Span,
         Move::Up, 0.3, 1.3},
        {"cells 6 to 10 and 21 to 25: the next depth spans 0.1 to 0.7 m further", NextDepth(),
         (CellRange(6, 10) || CellRange(21, 25)) && !SectionIs({"460x63"}), Field::Span, Move::Up, 0.1, 0.7},
        {"cells 6 to 10 and 21 to 25: 610x63 spans 0.9 to 1.1 m further than 460x63", NextDepth(),
         (CellRange(6, 10) || CellRange(21, 25)) && SectionIs({"460x63"}), Field::Span, Move::Up, 0.9, 1.1},
        {"cells 11 to 15 and 26 to 30: the next depth spans 0.1 to 0.7 m further", NextDepth(),
         (CellRange(11, 15) || CellRange(26, 30)) && !SectionIs({"460x63"}), Field::Span, Move::Up, 0.1, 0.7},
        {"cells 11 to 15 and 26 to 30: 610x63 spans 0.9 or 1.0 m further than 460x63", NextDepth(),
         (CellRange(11, 15) || CellRange(26, 30)) && SectionIs({"460x63"}), Field::Span, Move::Up, 0.9, 1.0},
    };
    for (const auto& m : moves) Check(t, m);

    // Cells 46 to 60: a section of no smaller total breadth (laminates times breadth) that spans no
    // further never needs the longer bearing.
    for (int cell = 46; cell <= 60; ++cell)
        for (int s = 1; s <= 43; ++s)
            for (int u = 1; u <= 43; ++u) {
                // Both orders of each pair are visited, since the condition below is not
                // symmetric. Where total breadth and span are equal, the two visits together
                // demand equal bearings.
                const auto& a = t.At(cell, s);
                const auto& b = t.At(cell, u);
                // What is left has a at least as broad as b in total and spanning no further. In
                // cell 46, 2/240x45 (90 mm in total) and 300x45 (45 mm) both span 3.9 m, so the
                // bearing of the first, 75, must not exceed the 100 of the second.
                if (s == u || TotalBreadth(a) < TotalBreadth(b) || a.span > b.span) continue;
                // An EXPECT, so that all offending pairs are reported in one run. The spans in the
                // message are in hundredths of a metre, 390 for 3.9 m.
                EXPECT_LE(a.bearing, b.bearing) << t.Name(a) << " (" << a.span << ", " << a.bearing << ") against "
                                                << b.section << " (" << b.span << ", " << b.bearing << ")";
            }
}

// Compares the same section in two cells that differ along one axis. The partner lies a fixed
// distance on: 1 cell for roof load width, 5 for floor load width, 15 for roof type and 30 for
// span type.
TEST_F(SingleStoreyBearerSpanTableTest, KeepsTheRelationsBetweenCells)
{
    const auto t = Table();
    // As the filter applies to the first cell of a pair, a rule about cells 41 to 45 against the
    // single span selects cells 11 to 15, their partners 30 cells lower. The exceptions work the
    // same way: 100x36 of cell 40 is exempted through cell 35, both spanning 1.0 m.
    const PairRule rules[] = {
        {"a wider roof load width never spans further", NextOnAxis(RoofLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"a wider floor load width never spans further", NextOnAxis(FloorLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"the heavy roof never spans further", NextOnAxis(RoofType), Everything(), Field::Span, Cmp::LessOrEqual},
        {"the continuous span never spans less", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::GreaterOrEqual},
        {"a wider roof load width never needs a shorter bearing", NextOnAxis(RoofLoadWidth), Everything(),
         Field::Bearing, Cmp::GreaterOrEqual},
        {"a wider floor load width never needs a shorter bearing", NextOnAxis(FloorLoadWidth), Everything(),
         Field::Bearing, Cmp::GreaterOrEqual},
        {"the heavy roof never needs a shorter bearing", NextOnAxis(RoofType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"the continuous span never needs a shorter bearing", NextOnAxis(SpanType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        // Strictly, where stated.
        {"cells 1 to 5: the heavy roof spans less, but for five sections at 1.5 m", NextOnAxis(RoofType),
         CellRange(1, 5), Field::Span, Cmp::Less, At({1}, {"100x36", "130x36", "100x45", "130x45", "100x63"})},
        {"cells 9 and 10: the heavy roof spans less", NextOnAxis(RoofType), CellIs({9, 10}), Field::Span, Cmp::Less},
        {"cells 41 to 45 span further than the single span", NextOnAxis(SpanType), CellRange(11, 15), Field::Span,
         Cmp::Greater},
        {"cells 41 to 45 span less than at floor load width 2.4", NextOnAxis(FloorLoadWidth), CellRange(36, 40),
         Field::Span, Cmp::Less},
        {"cell 45 spans less than cell 41", CellPairs({{41, 45}}), Everything(), Field::Span, Cmp::Less},
        {"cells 36 to 40 span less than at floor load width 1.2, but 100x36 of cell 40", NextOnAxis(FloorLoadWidth),
         CellRange(31, 35), Field::Span, Cmp::Less, At({35}, {"100x36"})},
        {"cells 46 to 60 span further than the single span", NextOnAxis(SpanType), CellRange(16, 30), Field::Span,
         Cmp::Greater},
        {"cells 31 to 40 span further than the single span", NextOnAxis(SpanType), CellRange(1, 10), Field::Span,
         Cmp::Greater},
    };
    for (const auto& rule : rules) Check(t, rule);
    // Turns the exception for cell 1 into a demand: the five sections excused from spanning less
    // under the heavy roof must span exactly as far. A section added to one list therefore has to
    // go into the other.
    Check(t, PairRule{"cell 16 spans as far as cell 1 in five sections", NextOnAxis(RoofType),
                      At({1}, {"100x36", "130x36", "100x45", "130x45", "100x63"}), Field::Span, Cmp::Equal});

    // Move::Down means that the second cell has the shorter span, and std::nullopt leaves that
    // limit unstated. CellPairs compares cells further apart than one step, such as 6 and 10, the
    // two ends of the roof load width axis.
    const MoveRange moves[] = {
        // One roof load width further.
        {"cells 6 to 10 and 21 to 25: one roof load width further, at most 0.2 m less", NextOnAxis(RoofLoadWidth),
         CellRange(6, 10) || CellRange(21, 25), Field::Span, Move::Down, std::nullopt, 0.2},
        {"cells 11 to 15 and 26 to 30: one roof load width further, 0.1 or 0.2 m less", NextOnAxis(RoofLoadWidth),
         CellRange(11, 15) || CellRange(26, 30), Field::Span, Move::Down, 0.1, 0.2},
        // From roof load width 1.5 to 7.5.
        {"cells 6 to 10: 0.1 to 0.4 m less at 7.5 than at 1.5", CellPairs({{6, 10}}), Everything(), Field::Span,
         Move::Down, 0.1, 0.4},
        {"cells 21 to 25: 0.2 to 0.7 m less at 7.5 than at 1.5", CellPairs({{21, 25}}), Everything(), Field::Span,
         Move::Down, 0.2, 0.7},
        {"cells 11 to 15 and 26 to 30: 0.1 to 0.6 m less at 7.5 than at 1.5", CellPairs({{11, 15}, {26, 30}}),
         Everything(), Field::Span, Move::Down, 0.1, 0.6},
        // The heavy roof.
        {"cells 21 to 25: up to 0.5 m less than the light roof", NextOnAxis(RoofType), CellRange(6, 10), Field::Span,
         Move::Down, std::nullopt, 0.5},
        {"cells 26 to 30: up to 0.4 m less than the light roof", NextOnAxis(RoofType), CellRange(11, 15), Field::Span,
         Move::Down, std::nullopt, 0.4},
        // Floor load width 2.4 against 1.2, continuous span, light roof.
        {"cells 36 to 40: 0.1 to 0.7 m less than at floor load width 1.2", NextOnAxis(FloorLoadWidth),
         CellRange(31, 35), Field::Span, Move::Down, 0.1, 0.7},
        // The continuous span against the single span.
        {"cells 31 to 35: 0.2 to 1.5 m further than the single span", NextOnAxis(SpanType), CellRange(1, 5),
         Field::Span, Move::Up, 0.2, 1.5},
        {"cells 36 to 40: 0.2 to 1.4 m further than the single span", NextOnAxis(SpanType), CellRange(6, 10),
         Field::Span, Move::Up, 0.2, 1.4},
        {"cells 46 to 60: 0.1 to 1.4 m further than the single span", NextOnAxis(SpanType), CellRange(16, 30),
         Field::Span, Move::Up, 0.1, 1.4},
    };
    for (const auto& m : moves) Check(t, m);

    // The lambdas get the first cell's entry as a and the second's as b, and compare in whole
    // hundredths, so 0.3 m is exactly 30 and no rounding enters. From cell 31 to 32, 610x63 drops
    // from 740 to 720, a difference of 20. A span that grew would give a negative difference and
    // pass here; the "never spans further" rules above exclude that.
    const PairHolds bounds[] = {
        {"cells 31 to 35: one roof load width further, at most 0.3 m less", NextOnAxis(RoofLoadWidth),
         CellRange(31, 35), [](const Entry& a, const Entry& b) { return a.span - b.span <= Hundredths(0.3); }},
        {"cells 36 to 40: one roof load width further, at most 0.2 m less", NextOnAxis(RoofLoadWidth),
         CellRange(36, 40), [](const Entry& a, const Entry& b) { return a.span - b.span <= Hundredths(0.2); }},
        {"cells 46 to 60: at most 0.9 m less than the light roof", NextOnAxis(RoofType), CellRange(31, 45),
         [](const Entry& a, const Entry& b) { return a.span - b.span <= Hundredths(0.9); }},
    };
    for (const auto& b : bounds) Check(t, b);
    // The heavy roof spans as far as the light roof somewhere in cells 21 to 30.
    for (const auto& [first, last] : {std::pair{6, 10}, std::pair{11, 15}})
        Check(t, PairTally{"the heavy roof spans as far as the light one", NextOnAxis(RoofType), CellRange(first, last),
                           [](const Entry& a, const Entry& b) { return a.span == b.span; }, 1, 215});
}

} // namespace
} // namespace spanwright
