// Span table 3 (ridge and intermediate roof beams), checked against what is known of its data.
// The statements are written out here on their own, apart from the data's generator.
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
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

// Checks the loaded contents of a table of 80 cells by 43 sections against hand-written
// statements, from single values to relations between whole groups of cells. CellAxes fixes the
// cell numbering, and small helpers build filters that pick entries by cell, section, zone or
// laminates. The tests feed those filters into rules, counts, extremes and given values, which
// Check compares with a CheckedTable made anew in each test. Where a rule has exceptions, a filter
// exempts them, and further statements usually pin the exceptions down by value or number.
// Bearings of zone 2 come from short texts that BearingFromRow reads.
constexpr int kTable = 3;
constexpr int kCells = 80;
// These numbers count from 1, one above the index in the array that CellAxes returns.
// RoofLoadWidth takes the place that spacing has in the rafter table.
enum Axis { RoofWeight = 1, RoofLoadWidth = 2, SpanType = 3, WindZone = 4 };

// Cell k, j = k - 1: wind zone j / 40, roof weight (j mod 40) / 10, span type (j mod 10) / 5, roof
// load width j mod 5 (positions from 0).
std::array<double, kAxisCount> CellAxes(int cell)
{
    // The operators % and / have equal rank and group from the left, so j % 40 / 10 means (j % 40)
    // / 10. Cell 68 gives j = 67: 27 / 10 = 2 for 60 kg/m2, 67 % 5 = 2 for 4.5 m, 7 / 5 = 1 for
    // span type 2 and 67 / 40 = 1 for zone 2.
    static const double roofWeight[] = {20, 40, 60, 90};
    static const double roofLoadWidth[] = {1.5, 3, 4.5, 6, 7.5};
    const int j = cell - 1;
    // The nesting makes neighbours easy to find: 1 more is the next load width within a block of
    // five, 5 more the other span type, 10 more the next roof weight and 40 more the other wind
    // zone. Several tests below add or subtract these steps directly.
    return {roofWeight[j % 40 / 10], roofLoadWidth[j % 5], static_cast<double>(j % 10 / 5 + 1),
            static_cast<double>(j / 40 + 1), 0};
}

// Slot s is at index s - 1. The families lie in blocks of rising depth: slots 1 to 7 are 1/36, 8
// to 14 are 2/36, 15 to 23 are 1/45, 24 to 32 are 2/45 and 33 to 43 are 1/63. There is no
// two-laminate family at 63 mm.
const char* const kSections[] = {
    "100x36",   "130x36",   "150x36",   "170x36",   "200x36",   "240x36",   "300x36",   "2/100x36", "2/130x36",
    "2/150x36", "2/170x36", "2/200x36", "2/240x36", "2/300x36", "100x45",   "130x45",   "150x45",   "170x45",
    "200x45",   "240x45",   "300x45",   "360x45",   "400x45",   "2/100x45", "2/130x45", "2/150x45", "2/170x45",
    "2/200x45", "2/240x45", "2/300x45", "2/360x45", "2/400x45", "100x63",   "130x63",   "150x63",   "170x63",
    "200x63",   "240x63",   "300x63",   "360x63",   "400x63",   "460x63",   "610x63"};

Filter At(std::vector<int> cells, std::vector<std::string> sections)
{
    // Picks each listed section in each listed cell, so two cells with two sections make four
    // entries. Where cells have different exceptions, several calls must be joined with ||, or
    // entries would be exempted that should be checked.
    return CellIs(std::move(cells)) && SectionIs(std::move(sections));
}
std::vector<int> Cells(int first, int last)
{
    // Both ends are included: Cells(51, 55) gives five numbers. If last is below first the list is
    // empty.
    std::vector<int> cells;
    for (int c = first; c <= last; ++c) cells.push_back(c);
    return cells;
}
// The cast avoids a narrowing conversion inside the braced list, which the language rejects for a
// non-constant int.
Filter Zone(int zone) { return AxisIs(WindZone, {static_cast<double>(zone)}); }
Filter Weight(double kg) { return AxisIs(RoofWeight, {kg}); }
Filter Single() { return AxisIs(SpanType, {1}); }
Filter Continuous() { return AxisIs(SpanType, {2}); }
// Names each family by laminates and breadth. The 63 mm family belongs only here, which is why
// TwoLaminates has one term fewer.
Filter OneLaminate() { return FamilyIs(1, 36) || FamilyIs(1, 45) || FamilyIs(1, 63); }
Filter TwoLaminates() { return FamilyIs(2, 36) || FamilyIs(2, 45); }

class RidgeBeamSpanTableTest : public SpanTableTest<LoadedTable{kTable}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(RidgeBeamSpanTableTest, HoldsEightyFullCellsInTheNumberedOrder)
{
    // The section numbers run from 1 to 43 without the gaps of the rafter table, so slot and
    // section number coincide here.
    std::vector<int> sections;
    for (int s = 1; s <= 43; ++s) sections.push_back(s);
    CheckStructure(kTable, true, {{{20, 40, 60, 90}, {1.5, 3, 4.5, 6, 7.5}, {1, 2}, {1, 2}, {0}}}, sections, kCells,
                   CellAxes, LoadRidgeBeamSpanTable);
    const auto t = Table();
    // 80 cells times 43 sections. Later tests ask for cell and slot directly and so depend on the
    // table being full.
    EXPECT_EQ(t.Entries().size(), 3440u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
    // Cell 1, cell 40 and cell 41 as the numbering rule puts them.
    EXPECT_EQ(CellAxes(1), (std::array<double, kAxisCount>{20, 1.5, 1, 1, 0}));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. Cells 40 and 41 sit on either side of the zone boundary, where every axis but the
    // wind zone drops back to its first value.
    EXPECT_EQ(CellAxes(40), (std::array<double, kAxisCount>{90, 7.5, 2, 1, 0}));
    EXPECT_EQ(CellAxes(41), (std::array<double, kAxisCount>{20, 1.5, 1, 2, 0}));
}

TEST_F(RidgeBeamSpanTableTest, EntryValuesStayInTheirRangesAndSteps)
{
    const auto t = Table();
    // Lengths are whole hundredths, so % 10 tests for tenths and % 5 for twentieths. The general
    // twentieth rule is tightened to tenths for the cells named after it, and for cells 61 to 70
    // to tenths plus a list of permitted values.
    const EntryRule rules[] = {
        {"spans are whole tenths", Everything(), [](const Entry& e) { return e.span % 10 == 0; }},
        {"overhangs are whole twentieths", Everything(), [](const Entry& e) { return e.overhang % 5 == 0; }},
        {"zone 2, roof weight 90: overhangs are whole tenths", CellRange(71, 80),
         [](const Entry& e) { return e.overhang % 10 == 0; }},
        {"zone 1 outside cells 1 to 10: overhangs are whole tenths", Zone(1) && !CellRange(1, 10),
         [](const Entry& e) { return e.overhang % 10 == 0; }},
        {"cells 61 to 70: the overhangs of two decimals", CellRange(61, 70),
         [](const Entry& e) {
             // In hundredths, so 125 is 1.25 m. This rule only keeps other two-decimal values out;
             // that each listed value does occur is checked separately by the tallies further
             // down, and the two lists must be changed together.
             static const long listed[] = {125, 155, 175, 185, 195, 205, 215, 225, 265, 275, 285};
             return e.overhang % 10 == 0 ||
                    std::find(std::begin(listed), std::end(listed), e.overhang) != std::end(listed);
         }},
    };
    for (const auto& rule : rules) Check(t, rule);
    // Limits are given in metres. The zone 2 limits are the outer ones of its four blocks: 0.8 m
    // comes from cells 71 to 80 and 11.6 m from cells 61 to 70.
    const Range ranges[] = {
        {"zone 1 span", Zone(1), Field::Span, 0.8, 13.7},
        {"zone 1 overhang", Zone(1), Field::Overhang, 0.3, 5.5},
        {"zone 2 span", Zone(2), Field::Span, 0.8, 11.6},
        {"zone 2 overhang", Zone(2), Field::Overhang, 0.3, 4.6},
        {"cells 41 to 50 span", CellRange(41, 50), Field::Span, 1.2, 11.3},
        {"cells 41 to 50 overhang", CellRange(41, 50), Field::Overhang, 0.6, 4.4},
        {"cells 51 to 60 span", CellRange(51, 60), Field::Span, 1.1, 10.9},
        {"cells 51 to 60 overhang", CellRange(51, 60), Field::Overhang, 0.5, 4.5},
        {"cells 61 to 70 span", CellRange(61, 70), Field::Span, 0.9, 11.6},
        {"cells 61 to 70 overhang", CellRange(61, 70), Field::Overhang, 0.4, 4.6},
        {"cells 71 to 80 span", CellRange(71, 80), Field::Span, 0.8, 11.0},
        {"cells 71 to 80 overhang", CellRange(71, 80), Field::Overhang, 0.3, 4.2},
    };
    for (const auto& range : ranges) Check(t, range);
    const ValueSet sets[] = {
        {"zone 1 bearings", Zone(1), Field::Bearing, {36, 45, 60, 100, 150, 200}},
        {"cells 41 to 50 bearings", CellRange(41, 50), Field::Bearing, {36, 45, 60, 100}},
        {"cells 51 to 60 bearings", CellRange(51, 60), Field::Bearing, {36, 45, 60, 100, 150}},
        {"cells 61 to 70 bearings", CellRange(61, 70), Field::Bearing, {36, 45, 60, 100, 150}},
        {"cells 61 to 65 bearings", CellRange(61, 65), Field::Bearing, {36, 45}},
        {"cells 71 to 80 bearings", CellRange(71, 80), Field::Bearing, {36, 45, 60, 100, 150, 200}},
    };
    for (const auto& set : sets) Check(t, set);
    // The same eleven values as in the rule for cells 61 to 70, now in metres. Each must occur at
    // least once among the 10 * 43 = 430 entries. Converting to hundredths once in the capture
    // keeps the comparison in whole numbers.
    for (double value : {1.25, 1.55, 1.75, 1.85, 1.95, 2.05, 2.15, 2.25, 2.65, 2.75, 2.85})
        Check(t, EntryTally{"cells 61 to 70 hold the overhangs of two decimals listed", CellRange(61, 70),
                            [v = Hundredths(value)](const Entry& e) { return e.overhang == v; }, 1, 430});

    // The bearing counts of each group add up to its size, so no entry has another bearing. Zone
    // 1: 1296 + 141 + 132 + 126 + 24 + 1 = 1720 = 40 * 43. Cells 51 to 60: 321 + 36 + 35 + 37 + 1
    // = 430. Cells 71 to 80: 292 + 40 + 39 + 43 + 15 + 1 = 430. A changed count therefore needs
    // another one changed with it.
    const EntryCount counts[] = {
        {"zone 1: 36 mm in 1,296 entries", Zone(1), [](const Entry& e) { return e.bearing == 36; }, 1296},
        {"zone 1: 45 mm in 141 entries", Zone(1), [](const Entry& e) { return e.bearing == 45; }, 141},
        {"zone 1: 60 mm in 132 entries", Zone(1), [](const Entry& e) { return e.bearing == 60; }, 132},
        {"zone 1: 100 mm in 126 entries", Zone(1), [](const Entry& e) { return e.bearing == 100; }, 126},
        {"zone 1: 150 mm in 24 entries", Zone(1), [](const Entry& e) { return e.bearing == 150; }, 24},
        {"zone 1: 200 mm once", Zone(1), [](const Entry& e) { return e.bearing == 200; }, 1},
        {"cells 51 to 60: 36 mm in 321", CellRange(51, 60), [](const Entry& e) { return e.bearing == 36; }, 321},
        {"cells 51 to 60: 45 mm in 36", CellRange(51, 60), [](const Entry& e) { return e.bearing == 45; }, 36},
        {"cells 51 to 60: 60 mm in 35", CellRange(51, 60), [](const Entry& e) { return e.bearing == 60; }, 35},
        {"cells 51 to 60: 100 mm in 37", CellRange(51, 60), [](const Entry& e) { return e.bearing == 100; }, 37},
        {"cells 51 to 60: 150 mm once", CellRange(51, 60), [](const Entry& e) { return e.bearing == 150; }, 1},
        {"cells 71 to 80: 36 mm in 292", CellRange(71, 80), [](const Entry& e) { return e.bearing == 36; }, 292},
        {"cells 71 to 80: 45 mm in 40", CellRange(71, 80), [](const Entry& e) { return e.bearing == 45; }, 40},
        {"cells 71 to 80: 60 mm in 39", CellRange(71, 80), [](const Entry& e) { return e.bearing == 60; }, 39},
        {"cells 71 to 80: 100 mm in 43", CellRange(71, 80), [](const Entry& e) { return e.bearing == 100; }, 43},
        {"cells 71 to 80: 150 mm in 15", CellRange(71, 80), [](const Entry& e) { return e.bearing == 150; }, 15},
        {"cells 71 to 80: 200 mm once", CellRange(71, 80), [](const Entry& e) { return e.bearing == 200; }, 1},
        {"zone 1: 44 overhangs of two decimals", Zone(1), [](const Entry& e) { return e.overhang % 10 != 0; }, 44},
        {"cells 51 to 60: 46 overhangs of two decimals", CellRange(51, 60),
         [](const Entry& e) { return e.overhang % 10 != 0; }, 46},
    };
    for (const auto& count : counts) Check(t, count);
    // Put the other way round: outside the two named entries no bearing is 200 mm. Together with
    // the count of one in zone 1 and one in cells 71 to 80, this places both exactly.
    Check(t, EntryRule{"200 mm only at 610x63 of cells 40 and 80", !At({40, 80}, {"610x63"}),
                       [](const Entry& e) { return e.bearing != 200; }});
    Check(t, EntryRule{"150 mm in cells 51 to 60 only at 610x63 of cell 60", CellRange(51, 60) && !At({60}, {"610x63"}),
                       [](const Entry& e) { return e.bearing != 150; }});
}

// The zone 2 bearing tables: per cell and family, 36 mm at depth 100 unless the row says otherwise,
// changing only at the depths given ("45 from 240" holds from 240 mm up to the next change, "60 at
// 400" at the family's deepest section).
struct BearingRow {
    // One row per cell that needs a bearing above 36 mm. The order of the five texts must match
    // the list of families in the test that reads them, because they are paired by position.
    int cell;
    const char* family[5]; // 1/36, 2/36, 1/45, 2/45, 1/63; "" for 36 mm throughout
};
// Cells 41 to 46, 51 to 54, 61 to 63, 71 and 72 have no row, and the test then expects 36 mm for
// all their sections. Within a text the depths must rise from item to item, because the last item
// reached decides the bearing.
const BearingRow kBearingRows[] = {
    {47, {"", "45 from 240", "45 from 300", "45 from 300, 60 at 400", "45 from 240, 60 from 400"}},
    {48,
     {"45 from 170, 60 at 300", "45 from 200, 60 at 300", "45 from 170, 60 from 240", "45 from 240, 60 from 300",
      "45 from 170, 60 from 240, 100 from 460"}},
    {49,
     {"45 from 150, 60 from 200", "45 from 200, 60 from 240", "45 from 150, 60 from 170, 100 from 360",
      "45 from 200, 60 from 240, 100 from 360", "45 from 150, 60 from 200, 100 from 240"}},
    {50,
     {"45 from 130, 60 from 150, 100 at 300", "45 from 170, 60 from 200, 100 at 300",
      "45 from 130, 60 from 170, 100 from 240", "45 from 170, 60 from 240, 100 from 300",
      "45 from 130, 60 from 170, 100 from 240"}},
    {55, {"", "", "", "", "45 at 610"}},
    {56, {"", "", "", "", "45 from 460"}},
    {57,
     {"45 at 300", "45 at 300", "45 from 200, 60 at 400", "45 from 300, 60 at 400",
      "45 from 240, 60 from 300, 100 at 610"}},
    {58,
     {"45 from 150, 60 from 240", "45 from 200, 60 at 300", "45 from 170, 60 from 200, 100 at 400",
      "45 from 240, 60 from 300", "45 from 170, 60 from 240, 100 from 300"}},
    {59,
     {"45 from 130, 60 from 170, 100 at 300", "45 from 200, 60 from 240", "45 from 150, 60 from 170, 100 from 240",
      "45 from 200, 60 from 300, 100 from 360", "45 from 150, 60 from 200, 100 from 240"}},
    {60,
     {"45 from 130, 60 from 150, 100 from 200", "45 from 170, 60 from 200, 100 at 300",
      "45 from 130, 60 from 150, 100 from 200", "45 from 170, 60 from 240, 100 from 300",
      "45 from 130, 60 from 170, 100 from 240, 150 at 610"}},
    {64, {"", "", "", "", "45 at 610"}},
    {65, {"", "", "", "", "45 from 400"}},
    {66, {"", "", "45 at 400", "45 at 400", "45 from 400, 60 at 610"}},
    {67,
     {"45 from 200, 60 at 300", "45 from 240", "45 from 200, 60 from 240", "45 from 300, 60 from 360",
      "45 from 240, 60 from 300, 100 from 400"}},
    {68,
     {"45 from 150, 60 from 200, 36 at 300", "45 from 200, 60 at 300", "45 from 150, 60 from 200, 100 from 300",
      "45 from 240, 60 from 300, 100 at 400", "45 from 170, 60 from 240, 100 from 300"}},
    {69,
     {"45 from 130, 60 from 150, 100 from 240", "45 from 200, 60 from 240, 100 at 300",
      "45 from 130, 60 from 170, 100 from 240", "45 from 200, 60 from 300, 100 from 360",
      "45 from 150, 60 from 170, 100 from 240, 150 from 460"}},
    {70,
     {"45 from 130, 60 from 150, 100 from 200", "45 from 170, 60 from 200, 100 at 300",
      "45 from 130, 60 from 150, 100 from 200, 150 at 400", "45 from 170, 60 from 240, 100 from 300",
      "45 from 130, 60 from 150, 100 from 200, 150 from 360"}},
    {73, {"", "", "", "", "45 at 610"}},
    {74, {"", "", "45 at 400", "", "45 from 460, 60 at 610"}},
    {75, {"", "", "45 from 360", "", "45 from 400, 60 from 460"}},
    {76, {"45 at 300", "45 at 300", "45 from 300, 60 at 400", "45 from 360", "45 from 360, 60 from 460, 100 at 610"}},
    {77,
     {"45 from 170, 60 from 240", "45 from 240, 60 at 300", "45 from 200, 60 from 240, 100 from 300",
      "45 from 300, 60 from 360", "45 from 240, 60 from 300, 100 from 360"}},
    {78,
     {"45 from 130, 60 from 170, 100 from 240", "45 from 200, 60 from 240", "45 from 150, 60 from 200, 100 from 240",
      "45 from 240, 60 from 300, 100 from 360", "45 from 170, 60 from 200, 100 from 300, 150 from 460"}},
    {79,
     {"45 from 130, 60 from 150, 100 from 200", "45 from 170, 60 from 240, 100 at 300",
      "45 from 130, 60 from 150, 100 from 200, 150 from 360", "45 from 200, 60 from 240, 100 from 360",
      "45 from 130, 60 from 170, 100 from 240, 150 from 360"}},
    {80,
     {"45 from 100, 60 from 130, 100 from 170, 150 at 300", "45 from 150, 60 from 200, 100 at 300",
      "45 from 100, 60 from 130, 100 from 170, 150 from 300", "45 from 170, 60 from 200, 100 from 300",
      "45 from 130, 60 from 150, 100 from 200, 150 from 360, 200 at 610"}},
};

// The bearing a row's text gives a section of the family at `depth`.
int BearingFromRow(const std::string& text, const std::vector<int>& depths, int depth)
{
    // Starts at 36 mm and lets each item whose depth is reached replace the value. For "45 from
    // 150, 60 from 200, 36 at 300" a depth of 130 keeps 36, 240 passes through 45 to 60, and 300
    // goes on to 36, so a bearing may also fall again.
    int bearing = 36;
    std::istringstream in(text);
    std::string item;
    // Splits the text at its commas. The blank left at the start of the next item does no harm,
    // since >> skips it before reading the number.
    while (std::getline(in, item, ',')) {
        std::istringstream words(item);
        int value = 0, from = 0;
        std::string kind;
        words >> value >> kind >> from;
        // A depth that the family does not have would quietly shift the change to the next deeper
        // section, so it is reported together with the text it came from.
        EXPECT_NE(std::find(depths.begin(), depths.end(), from), depths.end()) << text;
        // Every "at" in the tables names the family's deepest section.
        if (kind == "at") {
            EXPECT_EQ(from, depths.back()) << text;
        }
        // The same comparison serves "from" and "at": an "at" names the deepest section, and
        // nothing deeper exists for it to spill over to.
        if (depth >= from) bearing = value;
    }
    return bearing;
}

TEST_F(RidgeBeamSpanTableTest, ZoneTwoHoldsTheTabulatedBearings)
{
    const auto t = Table();
    // Laminates and breadth in the order of the texts in BearingRow, so f indexes both.
    const std::pair<int, int> families[] = {{1, 36}, {2, 36}, {1, 45}, {2, 45}, {1, 63}};
    for (int cell = 41; cell <= 80; ++cell) {
        // A cell without a row leaves this null, and the expected bearing is then 36 mm in each
        // family.
        const BearingRow* row = nullptr;
        for (const auto& r : kBearingRows)
            if (r.cell == cell) row = &r;
        for (int f = 0; f < 5; ++f) {
            // Gathered in slot order, which is rising depth within a family. BearingFromRow relies
            // on that when it takes the last element as the deepest section.
            std::vector<int> depths;
            for (int slot = 1; slot <= 43; ++slot) {
                const auto& e = t.At(cell, slot);
                if (e.laminates == families[f].first && e.breadth == families[f].second) depths.push_back(e.depth);
            }
            // A second pass, because the full list of depths is needed before any text can be
            // read. Over the loops each of the 40 * 43 entries of zone 2 is compared once, as it
            // belongs to exactly one family.
            for (int slot = 1; slot <= 43; ++slot) {
                const auto& e = t.At(cell, slot);
                if (e.laminates != families[f].first || e.breadth != families[f].second) continue;
                const int expected = row ? BearingFromRow(row->family[f], depths, e.depth) : 36;
                EXPECT_EQ(e.bearing, expected) << t.Name(e);
            }
        }
    }
    // 300x36 of cell 68 is back at 36 mm after 60 mm at 240x36.
    Check(t, Given{68, "300x36", {}, 36});
    // With the line above, this pins the one fall in the text for cell 68: 60 mm at 240x36, back
    // to 36 mm at 300x36.
    Check(t, Given{68, "240x36", {}, 60});
    Check(t, Given{48, "240x36", {}, 45});

    // Bearings per cell of roof weight 40 (cells 51 to 60), from the cell table.
    struct Tally {
        int cell, b36, b45, b60, b100, b150;
    };
    // An independent count of what the bearing texts say. For cell 57 the texts give 1 + 1 + 4 + 2
    // + 1 = 9 sections at 45 mm, 1 + 1 + 4 = 6 at 60 mm and one at 100 mm, leaving 27 at 36 mm.
    // Each row adds up to 43, and the columns add up to the counts for cells 51 to 60 in the range
    // test.
    const Tally tallies[] = {{51, 43, 0, 0, 0, 0},  {52, 43, 0, 0, 0, 0}, {53, 43, 0, 0, 0, 0}, {54, 43, 0, 0, 0, 0},
                             {55, 42, 1, 0, 0, 0},  {56, 41, 2, 0, 0, 0}, {57, 27, 9, 6, 1, 0}, {58, 17, 9, 11, 6, 0},
                             {59, 13, 8, 9, 13, 0}, {60, 9, 7, 9, 17, 1}};
    for (const auto& row : tallies) {
        const std::pair<int, int> byBearing[] = {
            {36, row.b36}, {45, row.b45}, {60, row.b60}, {100, row.b100}, {150, row.b150}};
        // The capture bearing = bearing copies the value into the lambda under its own name,
        // because before C++20 a structured binding could not be captured directly.
        for (const auto& [bearing, n] : byBearing)
            Check(t, EntryCount{"cell " + std::to_string(row.cell) + ": " + std::to_string(bearing) + " mm",
                                CellIs({row.cell}),
                                [bearing = bearing](const Entry& e) { return e.bearing == bearing; }, n});
    }
}

TEST_F(RidgeBeamSpanTableTest, HoldsTheTellingRowsOfWindZoneOne)
{
    // Fields are cell, section, span, bearing and overhang. The rows include the 200 mm bearing of
    // cell 40 and the unusual pair in cell 36, where the deeper 610x63 needs 36 mm while 460x63
    // needs 60 mm.
    const Given rows[] = {
        {1, "100x36", 2.3, 36, 1.0},   {1, "200x36", 4.1, 36, 2.05},  {1, "610x63", 11.3, 36, 5.5},
        {6, "610x63", 13.7, 45, 5.5},  {11, "100x36", 1.8, 36, 0.8},  {20, "610x63", 7.7, 150, 3.1},
        {30, "400x45", 4.4, 150, 1.7}, {35, "100x36", 0.8, 36, 0.3},  {36, "460x63", 9.0, 60, 3.4},
        {36, "610x63", 11.0, 36, 4.2}, {40, "610x63", 6.6, 200, 2.5},
    };
    const auto t = Table();
    for (const auto& row : rows) Check(t, row);
    // An extreme names the entries that hold the value. The overhang is shared by cells 1 and 6
    // because they differ only in span type, on which the overhang does not depend.
    const Extreme extremes[] = {
        {"the longest span of zone 1", Zone(1), Field::Span, true, 13.7, At({6}, {"610x63"})},
        {"the shortest span of zone 1", Zone(1), Field::Span, false, 0.8, At({35}, {"100x36"})},
        {"the largest overhang of zone 1, shared by cells 1 and 6", Zone(1), Field::Overhang, true, 5.5,
         At({1, 6}, {"610x63"})},
    };
    for (const auto& extreme : extremes) Check(t, extreme);
}

// Zone 2: the sections of the telling rows in every cell (span, bearing, overhang).
std::vector<Given> TellingRows(int firstCell, const std::vector<std::string>& sections,
                               const std::vector<std::vector<double>>& values)
{
    // values[k]: span, bearing, overhang of section 0, then of section 1, ... of cell firstCell + k.
    std::vector<Given> out;
    // Each row is flat with three numbers per section, so section s starts at 3 * s. In the first
    // block below, k = 0 and s = 1 read 7.4, 36, 3.5, which is 2/300x36 in cell 41. A row must
    // hold three times as many numbers as there are sections, because the indexing does not check
    // it.
    for (size_t k = 0; k < values.size(); ++k)
        for (size_t s = 0; s < sections.size(); ++s)
            out.push_back(Given{firstCell + static_cast<int>(k), sections[s], values[k][3 * s],
                                static_cast<int>(values[k][3 * s + 1]), values[k][3 * s + 2]});
    return out;
}

TEST_F(RidgeBeamSpanTableTest, HoldsTheGivenValuesOfWindZoneTwo)
{
    const auto t = Table();
    std::vector<Given> given;
    // Joins the blocks into one list, so that blocks with different sections can be checked by a
    // single loop.
    auto add = [&](std::vector<Given> more) { given.insert(given.end(), more.begin(), more.end()); };
    // Rows 1 to 5 are single spans and rows 6 to 10 continuous ones at the same five load widths.
    // A row and the one five below it therefore repeat their overhangs, as with 1.0, 3.5, 2.6,
    // 3.1, 4.3 for cells 41 and 46, which helps to spot a slip.
    add(TellingRows(41, {"100x36", "2/300x36", "400x45", "2/240x45", "610x63"},
                    {{2.3, 36, 1.0, 7.4, 36, 3.5, 5.2, 36, 2.6, 6.6, 36, 3.1, 8.6, 36, 4.3},
                     {1.8, 36, 0.8, 5.9, 36, 2.95, 4.1, 36, 2.05, 5.7, 36, 2.7, 6.7, 36, 3.35},
                     {1.5, 36, 0.7, 5.1, 36, 2.55, 3.5, 36, 1.75, 5.1, 36, 2.4, 5.8, 36, 2.9},
                     {1.3, 36, 0.65, 4.6, 36, 2.3, 3.2, 36, 1.6, 4.7, 36, 2.2, 5.2, 36, 2.6},
                     {1.2, 36, 0.6, 4.3, 36, 2.15, 3.0, 36, 1.5, 4.4, 36, 2.0, 4.8, 36, 2.4},
                     {2.8, 36, 1.0, 8.6, 36, 3.5, 6.3, 36, 2.6, 8.0, 36, 3.1, 10.4, 36, 4.3},
                     {2.0, 36, 0.8, 7.5, 45, 2.95, 4.9, 45, 2.05, 7.4, 36, 2.7, 8.1, 60, 3.35},
                     {1.6, 36, 0.7, 6.8, 60, 2.55, 4.3, 60, 1.75, 7.0, 45, 2.4, 7.0, 100, 2.9},
                     {1.4, 36, 0.65, 6.4, 60, 2.3, 3.9, 100, 1.6, 6.5, 60, 2.2, 6.3, 100, 2.6},
                     {1.2, 36, 0.6, 5.9, 100, 2.15, 3.6, 100, 1.5, 5.8, 60, 2.0, 5.9, 100, 2.4}}));
    add(TellingRows(51, {"100x36", "300x36", "400x45", "2/400x45", "610x63"},
                    {{1.8, 36, 0.8, 3.9, 36, 1.95, 5.4, 36, 2.7, 8.3, 36, 3.9, 9.0, 36, 4.5},
                     {1.4, 36, 0.7, 3.1, 36, 1.55, 4.3, 36, 2.15, 7.2, 36, 3.4, 7.0, 36, 3.5},
                     {1.3, 36, 0.6, 2.7, 36, 1.35, 3.7, 36, 1.85, 6.6, 36, 3.1, 6.0, 36, 3.0},
                     {1.1, 36, 0.5, 2.4, 36, 1.2, 3.3, 36, 1.65, 6.2, 36, 2.9, 5.5, 36, 2.75},
                     {1.1, 36, 0.5, 2.2, 36, 1.1, 3.1, 36, 1.55, 5.8, 36, 2.7, 5.0, 45, 2.5},
                     {2.5, 36, 0.8, 4.7, 36, 1.95, 6.6, 36, 2.7, 10.0, 36, 3.9, 10.9, 45, 4.5},
                     {1.9, 36, 0.7, 3.7, 45, 1.55, 5.2, 60, 2.15, 9.2, 60, 3.4, 8.5, 100, 3.5},
                     {1.6, 36, 0.6, 3.2, 60, 1.35, 4.5, 100, 1.85, 8.7, 60, 3.1, 7.3, 100, 3.0},
                     {1.4, 36, 0.5, 2.9, 100, 1.2, 4.1, 100, 1.65, 8.4, 100, 2.9, 6.6, 100, 2.75},
                     {1.2, 36, 0.5, 2.7, 100, 1.1, 3.8, 100, 1.55, 8.0, 100, 2.7, 6.1, 150, 2.5}}));
    // This block has six sections and so eighteen numbers per row, against fifteen in the others.
    // Its 300x36 column holds the bearing that falls back: 60 mm in cell 67, 36 mm in cell 68, 100
    // mm in cell 69.
    add(TellingRows(61, {"100x36", "300x36", "400x45", "2/240x45", "2/400x45", "610x63"},
                    {{1.6, 36, 0.7, 4.1, 36, 2.05, 5.7, 36, 2.85, 5.1, 36, 2.4, 7.7, 36, 3.6, 9.5, 36, 4.6},
                     {1.3, 36, 0.6, 3.2, 36, 1.6, 4.5, 36, 2.25, 4.1, 36, 1.9, 6.6, 36, 3.1, 7.4, 36, 3.7},
                     {1.1, 36, 0.5, 2.8, 36, 1.4, 3.9, 36, 1.95, 3.6, 36, 1.7, 6.0, 36, 2.8, 6.4, 36, 3.2},
                     {1.0, 36, 0.4, 2.5, 36, 1.25, 3.5, 36, 1.75, 3.3, 36, 1.5, 5.5, 36, 2.6, 5.8, 45, 2.9},
                     {0.9, 36, 0.4, 2.3, 36, 1.1, 3.3, 36, 1.6, 3.1, 36, 1.4, 5.1, 36, 2.4, 5.3, 45, 2.65},
                     {2.2, 36, 0.7, 5.0, 36, 2.05, 7.0, 45, 2.85, 6.4, 36, 2.4, 9.2, 45, 3.6, 11.6, 60, 4.6},
                     {1.7, 36, 0.6, 3.9, 60, 1.6, 5.5, 60, 2.25, 5.8, 36, 1.9, 8.4, 60, 3.1, 8.9, 100, 3.7},
                     {1.5, 36, 0.5, 3.4, 36, 1.4, 4.7, 100, 1.95, 5.3, 45, 1.7, 7.9, 100, 2.8, 7.7, 100, 3.2},
                     {1.3, 36, 0.4, 3.1, 100, 1.25, 4.3, 100, 1.75, 5.0, 45, 1.5, 7.6, 100, 2.6, 7.0, 150, 2.9},
                     {1.1, 36, 0.4, 2.9, 100, 1.1, 4.0, 150, 1.6, 4.7, 60, 1.4, 7.3, 100, 2.4, 6.5, 150, 2.65}}));
    add(TellingRows(71, {"100x36", "300x36", "400x45", "2/400x45", "610x63"},
                    {{1.4, 36, 0.6, 4.2, 36, 2.0, 6.0, 36, 2.8, 7.0, 36, 3.3, 8.8, 36, 4.2},
                     {1.1, 36, 0.5, 3.4, 36, 1.6, 4.8, 36, 2.3, 6.0, 36, 2.8, 7.6, 36, 3.6},
                     {1.0, 36, 0.4, 2.9, 36, 1.3, 4.2, 36, 1.9, 5.3, 36, 2.5, 6.9, 45, 3.1},
                     {0.9, 36, 0.4, 2.6, 36, 1.2, 3.9, 45, 1.6, 4.8, 36, 2.3, 6.3, 60, 2.7},
                     {0.8, 36, 0.3, 2.3, 36, 1.0, 3.6, 45, 1.5, 4.5, 36, 2.1, 5.9, 60, 2.5},
                     {1.9, 36, 0.6, 5.1, 45, 2.0, 7.0, 60, 2.8, 8.4, 45, 3.3, 11.0, 100, 4.2},
                     {1.5, 36, 0.5, 4.0, 60, 1.6, 5.5, 100, 2.3, 7.7, 60, 2.8, 8.9, 100, 3.6},
                     {1.3, 36, 0.4, 3.4, 100, 1.3, 4.8, 100, 1.9, 7.2, 100, 2.5, 7.8, 150, 3.1},
                     {1.1, 36, 0.4, 3.1, 100, 1.2, 4.3, 150, 1.6, 6.9, 100, 2.3, 7.1, 150, 2.7},
                     {1.0, 45, 0.3, 2.8, 150, 1.0, 4.0, 150, 1.5, 6.6, 100, 2.1, 6.6, 200, 2.5}}));
    for (const auto& g : given) Check(t, g);

    // Cell 41 in full.
    const double span41[] = {2.3, 2.8, 2.9, 3.1, 3.2, 3.4, 3.7, 2.8, 3.7, 4.2, 4.7, 5.5, 6.4, 7.4, 2.5,
                             3.2, 3.7, 3.8, 4.1, 4.3, 4.7, 5.0, 5.2, 3.0, 3.9, 4.4, 5.0, 5.8, 6.6, 7.7,
                             8.7, 9.3, 2.7, 3.5, 4.0, 4.5, 5.3, 6.1, 6.6, 7.0, 7.3, 7.7, 8.6};
    // In slot order like the spans above. Many values are half the span and so need two decimals:
    // 150x36 has 1.45 m on 2.9 m, in slot 3.
    const double over41[] = {1.0, 1.4, 1.45, 1.55, 1.6,  1.7,  1.85, 1.3, 1.7, 1.9, 2.2,  2.6,  3.0, 3.5, 1.1,
                             1.5, 1.7, 1.9,  2.05, 2.15, 2.35, 2.5,  2.6, 1.4, 1.8, 2.1,  2.3,  2.7, 3.1, 3.7,
                             4.1, 4.4, 1.3,  1.6,  1.9,  2.1,  2.5,  2.9, 3.3, 3.5, 3.65, 3.85, 4.3};
    // One bearing serves the whole cell, which agrees with cell 41 having no row among the bearing
    // texts.
    for (int slot = 1; slot <= 43; ++slot)
        Check(t, Given{41, kSections[slot - 1], span41[slot - 1], 36, over41[slot - 1]});

    // Cell tables: 100x36 and the largest span (with its section) per cell.
    struct CellRow {
        int cell;
        double least, largest;
        // A list, because the largest span can be shared: in cell 80 both 2/400x45 and 610x63
        // reach 6.6 m.
        std::vector<std::string> largestAt;
        double leastOverhang, largestOverhang;
    };
    // The fields least and leastOverhang are the values of 100x36, checked as such for each cell.
    // Whether they are also the smallest of the cell is checked separately, in a stronger or a
    // weaker form depending on the cell.
    const CellRow cells[] = {
        {41, 2.3, 9.3, {"2/400x45"}, 1.0, 4.4},  {42, 1.8, 8.2, {"2/400x45"}, 0.8, 3.9},
        {43, 1.5, 7.1, {"2/400x45"}, 0.7, 3.55}, {44, 1.3, 6.4, {"2/400x45"}, 0.65, 3.2},
        {45, 1.2, 5.9, {"2/400x45"}, 0.6, 2.95}, {46, 2.8, 11.3, {"2/400x45"}, 1.0, 4.4},
        {47, 2.0, 10.4, {"2/400x45"}, 0.8, 3.9}, {48, 1.6, 9.4, {"2/400x45"}, 0.7, 3.55},
        {49, 1.4, 8.9, {"2/400x45"}, 0.65, 3.2}, {50, 1.2, 8.3, {"2/400x45"}, 0.6, 2.95},
        {51, 1.8, 9.0, {"610x63"}, 0.8, 4.5},    {52, 1.4, 7.2, {"2/400x45"}, 0.7, 3.5},
        {53, 1.3, 6.6, {"2/400x45"}, 0.6, 3.1},  {54, 1.1, 6.2, {"2/400x45"}, 0.5, 2.9},
        {55, 1.1, 5.8, {"2/400x45"}, 0.5, 2.7},  {56, 2.5, 10.9, {"610x63"}, 0.8, 4.5},
        {57, 1.9, 9.2, {"2/400x45"}, 0.7, 3.5},  {58, 1.6, 8.7, {"2/400x45"}, 0.6, 3.1},
        {59, 1.4, 8.4, {"2/400x45"}, 0.5, 2.9},  {60, 1.2, 8.0, {"2/400x45"}, 0.5, 2.7},
        {61, 1.6, 9.5, {"610x63"}, 0.7, 4.6},    {62, 1.3, 7.4, {"610x63"}, 0.6, 3.7},
        {63, 1.1, 6.4, {"610x63"}, 0.5, 3.2},    {64, 1.0, 5.8, {"610x63"}, 0.4, 2.9},
        {65, 0.9, 5.3, {"610x63"}, 0.4, 2.65},   {66, 2.2, 11.6, {"610x63"}, 0.7, 4.6},
        {67, 1.7, 8.9, {"610x63"}, 0.6, 3.7},    {68, 1.5, 7.9, {"2/400x45"}, 0.5, 3.2},
        {69, 1.3, 7.6, {"2/400x45"}, 0.4, 2.9},  {70, 1.1, 7.3, {"2/400x45"}, 0.4, 2.65},
        {71, 1.4, 8.8, {"610x63"}, 0.6, 4.2},    {72, 1.1, 7.6, {"610x63"}, 0.5, 3.6},
        {73, 1.0, 6.9, {"610x63"}, 0.4, 3.1},    {74, 0.9, 6.3, {"610x63"}, 0.4, 2.7},
        {75, 0.8, 5.9, {"610x63"}, 0.3, 2.5},    {76, 1.9, 11.0, {"610x63"}, 0.6, 4.2},
        {77, 1.5, 8.9, {"610x63"}, 0.5, 3.6},    {78, 1.3, 7.8, {"610x63"}, 0.4, 3.1},
        {79, 1.1, 7.1, {"610x63"}, 0.4, 2.7},    {80, 1.0, 6.6, {"2/400x45", "610x63"}, 0.3, 2.5},
    };
    // Where the least span or overhang is shared, with whom. In cells 65, 70, 74, 75, 79 and 80 the
    // given values leave 100x45 no room above 100x36's overhang (nor in cell 74 above its span), so
    // there "the smallest" is checked as "none smaller".
    auto leastSpanAt = [](int cell) -> std::vector<std::string> {
        // In cell 55 both sections span 1.1 m, so the extreme has two holders. The return type is
        // written out because a braced list gives the compiler nothing to deduce it from.
        if (cell == 55) return {"100x36", "100x45"};
        return {"100x36"};
    };
    auto leastOverhangAt = [](int cell) -> std::vector<std::string> {
        // In these cells 100x45 overhangs no further than 100x36. In cell 53 both have 0.6 m; in
        // cell 54 it is 0.6 m against 0.5 m, so that cell is not listed.
        if (cell == 52 || cell == 53 || cell == 55 || cell == 57 || cell == 58 || cell == 60)
            return {"100x36", "100x45"};
        return {"100x36"};
    };
    for (const auto& row : cells) {
        const auto name = "cell " + std::to_string(row.cell);
        // Fixes the value of 100x36 itself. With this in place, the weaker range checks below are
        // enough to show that no other section of the cell lies under it.
        Check(t, Given{row.cell, "100x36", row.least, {}, row.leastOverhang});
        Check(t, Extreme{name + ": largest span", CellIs({row.cell}), Field::Span, true, row.largest,
                         CellIs({row.cell}) && SectionIs(row.largestAt)});
        // The largest overhang need not sit where the largest span does. In cell 52 the span peaks
        // at 2/400x45 with 7.2 m, yet 610x63 overhangs further, 3.5 m against 3.4 m. The choice
        // gives 610x63 for cells 51, 52, 56, 57 and those from 61 on, and 2/400x45 for the rest.
        const std::string largestOverhangAt =
            row.cell <= 50                                                                              ? "2/400x45"
            : (row.cell >= 51 && row.cell <= 52) || (row.cell >= 56 && row.cell <= 57) || row.cell > 60 ? "610x63"
                                                                                                        : "2/400x45";
        Check(t, Extreme{name + ": largest overhang", CellIs({row.cell}), Field::Overhang, true, row.largestOverhang,
                         At({row.cell}, {largestOverhangAt})});
        if (row.cell <= 60 || (row.cell >= 61 && row.cell <= 70)) {
            Check(t, Extreme{name + ": least span", CellIs({row.cell}), Field::Span, false, row.least,
                             At({row.cell}, leastSpanAt(row.cell))});
        } else {
            // Cells 71 to 80 take this form as a block. It allows other sections to share the
            // least span without naming them, while the upper limit repeats the largest span of
            // the cell.
            Check(t, Range{name + ": no span below 100x36's", CellIs({row.cell}), Field::Span, row.least, row.largest});
        }
        if (row.cell <= 60) {
            Check(t, Extreme{name + ": least overhang", CellIs({row.cell}), Field::Overhang, false, row.leastOverhang,
                             At({row.cell}, leastOverhangAt(row.cell))});
        } else {
            // Used from cell 61 on, ten cells earlier than the weaker form for spans. Here too a
            // section may share the overhang of 100x36 but not go below it.
            Check(t, Range{name + ": no overhang below 100x36's", CellIs({row.cell}), Field::Overhang,
                           row.leastOverhang, row.largestOverhang});
        }
    }

    // Cells 71 to 80: the deepest section of each family spans furthest in it.
    struct FamilyEnds {
        int cell;
        // One span per family, in the order of the array of deepest sections that follows the
        // rows.
        double span[5];
    };
    const FamilyEnds ends[] = {
        {71, {4.2, 5.3, 6.0, 7.0, 8.8}}, {72, {3.4, 4.2, 4.8, 6.0, 7.6}}, {73, {2.9, 3.7, 4.2, 5.3, 6.9}},
        {74, {2.6, 3.4, 3.9, 4.8, 6.3}}, {75, {2.3, 3.1, 3.6, 4.5, 5.9}}, {76, {5.1, 6.5, 7.0, 8.4, 11.0}},
        {77, {4.0, 5.9, 5.5, 7.7, 8.9}}, {78, {3.4, 5.4, 4.8, 7.2, 7.8}}, {79, {3.1, 5.1, 4.3, 6.9, 7.1}},
        {80, {2.8, 4.8, 4.0, 6.6, 6.6}},
    };
    const char* const deepest[] = {"300x36", "2/300x36", "400x45", "2/400x45", "610x63"};
    // Only the span is stated here, and the empty field leaves the bearing open. That it is the
    // greatest of its family follows from the rule that spans rise strictly with depth.
    for (const auto& row : ends)
        for (int f = 0; f < 5; ++f) Check(t, Given{row.cell, deepest[f], row.span[f], {}});

    // Single values given along the way.
    const Given stated[] = {
        // cells 41 to 50
        {44, "100x45", 1.6, {}, 0.7},
        {49, "100x45", 1.6, {}, 0.7},
        {45, "100x36", 1.2, {}, 0.6},
        {50, "100x36", 1.2, {}, 0.6},
        {45, "100x45", 1.4, {}, 0.7},
        {50, "100x45", 1.4, {}, 0.7},
        {45, "130x45", 1.8, 36, 0.9},
        {50, "130x45", 1.8, 45, 0.9},
        {45, "100x63", 1.6, {}, {}},
        {50, "100x63", 1.6, {}, {}},
        {44, "2/100x36", {}, {}, 0.8},
        {45, "2/100x36", {}, {}, 0.8},
        {44, "130x45", {}, {}, 0.9},
        {44, "130x63", {}, {}, 1.0},
        {45, "130x63", {}, {}, 1.0},
        {50, "2/300x36", 5.9, {}, {}},
        {60, "2/300x36", 6.1, {}, {}},
        {51, "610x63", 9.0, {}, {}},
        {61, "610x63", 9.5, {}, {}},
        {71, "610x63", 8.8, {}, {}},
        // cells 51 to 60
        {55, "100x45", 1.1, {}, 0.5},
        {13, "610x63", 8.2, {}, {}},
        {53, "2/100x36", {}, {}, 0.7},
        {54, "2/100x36", 1.4, {}, 0.7},
        {54, "2/170x36", {}, {}, 1.1},
        {55, "2/170x36", {}, {}, 1.1},
        {53, "100x45", {}, {}, 0.6},
        {54, "100x45", 1.2, {}, 0.6},
        {54, "130x45", {}, {}, 0.7},
        {55, "130x45", {}, {}, 0.7},
        {53, "150x45", {}, {}, 0.9},
        {54, "150x45", {}, {}, 0.9},
        {54, "2/100x45", {}, {}, 0.7},
        {55, "2/100x45", 1.4, {}, 0.7},
        {54, "2/130x45", {}, {}, 0.9},
        {55, "2/130x45", {}, {}, 0.9},
        {54, "100x63", {}, {}, 0.6},
        {55, "100x63", {}, {}, 0.6},
        {54, "130x63", {}, {}, 0.8},
        {55, "130x63", {}, {}, 0.8},
        // cells 61 to 70
        {63, "130x36", 1.4, {}, 0.7},
        // cells 71 to 80
        {74, "130x45", 1.2, {}, 0.6},
        {74, "150x45", {}, {}, 0.6},
        {79, "130x45", {}, {}, 0.6},
        {79, "150x45", {}, {}, 0.6},
        {74, "360x45", {}, {}, 1.6},
        {79, "360x45", {}, {}, 1.6},
        {79, "400x45", {}, {}, 1.6},
        {75, "130x36", 1.1, {}, 0.5},
        {75, "150x36", {}, {}, 0.5},
        {80, "130x36", {}, {}, 0.5},
        {80, "150x36", 1.5, 60, 0.5},
        {75, "360x45", 3.2, {}, 1.5},
        {80, "360x45", {}, {}, 1.5},
        {72, "130x36", 1.4, {}, 0.7},
        {73, "100x45", 1.0, {}, 0.5},
        {74, "2/130x36", 1.4, {}, 0.7},
        {74, "100x63", 1.0, {}, 0.5},
        {75, "2/100x36", 1.0, {}, 0.5},
        {75, "2/130x45", 1.4, {}, 0.7},
        {74, "130x36", 1.1, {}, {}},
        {74, "100x45", 0.9, {}, {}},
        {75, "100x45", 0.9, {}, {}},
        {75, "100x63", 1.0, {}, {}},
        {72, "400x45", 4.8, {}, 2.3},
        {77, "400x45", 5.5, {}, 2.3},
        {62, "400x45", 4.5, {}, 2.25},
        {67, "400x45", 5.5, {}, 2.25},
    };
    for (const auto& g : stated) Check(t, g);
}

// Ratio tests in whole thousandths (or hundredths) of the ratio, rounded as the statements round.
long Thousandths(long num, long den) { return (2000 * num + den) / (2 * den); }
// Exact in whole hundredths: an overhang of 2.05 m on 4.1 m compares 410 with 410. It is handed
// over by name wherever a count needs it.
bool HalfOfSpan(const Entry& e) { return 2 * e.overhang == e.span; }

TEST_F(RidgeBeamSpanTableTest, KeepsTheRelationsOfWindZoneOne)
{
    const auto t = Table();
    const Filter zone1 = Zone(1);
    // Exempts the step from each of these sections to the next depth, in 16 cells of zone 1, so 48
    // pairs. Only 12 of them are in fact equal, and the count further down fixes that number.
    const Filter flatOverhang = SectionIs({"130x36", "130x45", "360x45"}) && AxisIs(RoofLoadWidth, {6, 7.5});
    // Names the narrower load width of each pair: cell 14 stands for the step from 6 to 7.5 m at
    // 40 kg/m2, cell 34 for the same step at 90 kg/m2.
    const Filter equalAlongWidth = At({14}, {"100x36"}) || At({34}, {"130x36", "100x45", "100x63"});
    // These sections may gain when the roof gets heavier, but need not gain in each cell. The rule
    // using this filter forbids a gain elsewhere, and the counts say how many there are.
    const Filter gainsFrom20 = SectionIs({"240x36", "300x36", "300x45", "360x45", "400x45", "460x63", "610x63"});
    const Filter overhangGainsFrom20 = SectionIs({"300x36", "360x45", "400x45", "610x63"});
    // The scope and exemption filters are applied to the first entry of a pair, so Weight(40)
    // means the step from 40 to 60 kg/m2. Rules without a zone in their text run over both zones.
    // Several bearing rules exempt single places where the bearing drops, and the values on both
    // sides of those drops are given at the end of this test.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"overhang never falls with depth", NextDepth(), Everything(), Field::Overhang, Cmp::GreaterOrEqual},
        {"zone 1: overhang rises with depth but at 130-150x36, 130-150x45, 360-400x45 at 6 and 7.5", NextDepth(), zone1,
         Field::Overhang, Cmp::Greater, flatOverhang},
        {"zone 1: continuous spans further", NextOnAxis(SpanType), zone1, Field::Span, Cmp::Greater},
        {"overhang the same for both span types", NextOnAxis(SpanType), Everything(), Field::Overhang, Cmp::Equal},
        {"continuous bearing never shorter", NextOnAxis(SpanType), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"zone 1: a wider load never overhangs further", NextOnAxis(RoofLoadWidth), zone1, Field::Overhang,
         Cmp::LessOrEqual},
        {"zone 1: a wider load spans shorter but at four pairs", NextOnAxis(RoofLoadWidth), zone1, Field::Span,
         Cmp::Less, equalAlongWidth},
        {"zone 1: the four equal pairs along the width", NextOnAxis(RoofLoadWidth), equalAlongWidth, Field::Span,
         Cmp::Equal},
        {"zone 1: 40 to 60 kg/m2 spans shorter", NextOnAxis(RoofWeight), zone1 && Weight(40), Field::Span, Cmp::Less},
        {"zone 1: 40 to 60 kg/m2 overhangs less", NextOnAxis(RoofWeight), zone1 && Weight(40), Field::Overhang,
         Cmp::Less},
        {"zone 1: 60 to 90 kg/m2 spans shorter", NextOnAxis(RoofWeight), zone1 && Weight(60), Field::Span, Cmp::Less},
        {"zone 1: 60 to 90 kg/m2 overhangs no further", NextOnAxis(RoofWeight), zone1 && Weight(60), Field::Overhang,
         Cmp::LessOrEqual},
        {"zone 1: from 20 to 40 kg/m2 only the seven sections span further", NextOnAxis(RoofWeight),
         zone1 && Weight(20), Field::Span, Cmp::LessOrEqual, gainsFrom20},
        {"zone 1: from 20 to 40 kg/m2 only four sections overhang further", NextOnAxis(RoofWeight), zone1 && Weight(20),
         Field::Overhang, Cmp::LessOrEqual, overhangGainsFrom20},
        {"zone 1: two laminates span further", NextLaminates(), zone1, Field::Span, Cmp::Greater},
        {"zone 1: two laminates overhang further", NextLaminates(), zone1, Field::Overhang, Cmp::Greater},
        {"zone 1: broader never spans shorter", NextBreadth(), zone1, Field::Span, Cmp::GreaterOrEqual},
        {"zone 1: broader spans further but 100 and 130 mm deep in single spans", NextBreadth(), zone1, Field::Span,
         Cmp::Greater, DepthBelow(170) && Single()},
        {"zone 1: broader never overhangs less", NextBreadth(), zone1, Field::Overhang, Cmp::GreaterOrEqual},
        {"zone 1: bearing never falls with depth but at three places", NextDepth(), zone1, Field::Bearing,
         Cmp::GreaterOrEqual, At({9}, {"200x36"}) || At({10}, {"170x36"}) || At({36}, {"460x63"})},
        {"zone 1: bearing never falls with the width but at three places", NextOnAxis(RoofLoadWidth), zone1,
         Field::Bearing, Cmp::GreaterOrEqual, At({8}, {"240x36", "300x36"}) || At({9}, {"200x36"})},
        {"zone 1: bearing never falls with the roof weight but once", NextOnAxis(RoofWeight), zone1, Field::Bearing,
         Cmp::GreaterOrEqual, At({26}, {"610x63"})},
        {"zone 1: two laminates never need more bearing but at five places", NextLaminates(), zone1, Field::Bearing,
         Cmp::LessOrEqual, At({9}, {"240x36", "300x36"}) || At({10}, {"200x36", "240x36", "300x36"})},
    };
    for (const auto& rule : rules) Check(t, rule);
    // Each of these runs over a known number of pairs. Continuous spans are longer in all 20 * 43
    // = 860. Along the load width there are 32 steps times 43 sections, 1376 pairs, and 1372 + 4
    // accounts for them, so none spans further at a wider load.
    const PairCount counts[] = {
        {"zone 1: equal overhangs of neighbouring depths in 12 places", NextDepth(), zone1, Field::Overhang, Cmp::Equal,
         12},
        {"zone 1: continuous longer in 860 pairs", NextOnAxis(SpanType), zone1, Field::Span, Cmp::Greater, 860},
        {"zone 1: a wider load spans shorter in 1,372 pairs", NextOnAxis(RoofLoadWidth), zone1, Field::Span, Cmp::Less,
         1372},
        {"zone 1: and equal in 4", NextOnAxis(RoofLoadWidth), zone1, Field::Span, Cmp::Equal, 4},
        {"zone 1: 60 to 90 kg/m2: 14 equal overhangs", NextOnAxis(RoofWeight), zone1 && Weight(60), Field::Overhang,
         Cmp::Equal, 14},
        {"zone 1: 20 to 40 kg/m2: 41 longer spans", NextOnAxis(RoofWeight), zone1 && Weight(20), Field::Span,
         Cmp::Greater, 41},
        {"zone 1: 20 to 40 kg/m2: 14 equal spans", NextOnAxis(RoofWeight), zone1 && Weight(20), Field::Span, Cmp::Equal,
         14},
        {"zone 1: 20 to 40 kg/m2: 26 larger overhangs", NextOnAxis(RoofWeight), zone1 && Weight(20), Field::Overhang,
         Cmp::Greater, 26},
        {"zone 1: 20 to 40 kg/m2: 10 equal overhangs", NextOnAxis(RoofWeight), zone1 && Weight(20), Field::Overhang,
         Cmp::Equal, 10},
        {"zone 1: broader equal in 4 pairs", NextBreadth(), zone1, Field::Span, Cmp::Equal, 4},
    };
    for (const auto& count : counts) Check(t, count);

    // Span type: the continuous span is 1.06 to 1.62 times the single one (in hundredths, rounded).
    long lo = 1000, hi = 0;
    for (const auto& [a, b] : PairsOf(t, NextOnAxis(SpanType), zone1)) {
        // Adding half the divisor before dividing rounds to the nearest hundredth. For 610x63 in
        // cells 1 and 6 this is (200 * 1370 + 1130) / 2260 = 121, that is 1.21 times.
        const long r = (200 * b->span + a->span) / (2 * a->span);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    // Exact equality on both ends means that the stated limits are reached, not just kept.
    EXPECT_EQ(lo, 106);
    EXPECT_EQ(hi, 162);

    // Overhang against the span.
    Check(t, EntryRule{"the overhang is at most half the single span", Single(),
                       [](const Entry& e) { return 2 * e.overhang <= e.span; }});
    // The second entry is unused, as only the single span matters here. The continuous entry has
    // the same overhang but a longer span, for which half the span would be the wrong yardstick.
    Check(t, PairHolds{"an overhang of two decimals is half the single span", NextOnAxis(SpanType), Single(),
                       [](const Entry& a, const Entry&) { return a.overhang % 10 == 0 || HalfOfSpan(a); }});
    // With the next count this leaves 65 - 52 = 13 such entries for the single-span cells at 40,
    // 60 and 90 kg/m2.
    Check(t, EntryCount{"zone 1: half the single span in 65 entries", zone1 && Single(), HalfOfSpan, 65});
    Check(t, EntryCount{"of them 52 in cells 1 to 5", CellRange(1, 5), HalfOfSpan, 52});
    Check(t, EntryRule{"zone 1: the overhangs of two decimals lie in cells 1 to 10", zone1 && !CellRange(1, 10),
                       [](const Entry& e) { return e.overhang % 10 == 0; }});
    struct RatioRange {
        const char* text;
        Filter scope;
        long lo, hi;
    };
    const RatioRange ratios[] = {
        {"zone 1: overhang 0.375 to 0.5 of a single span", zone1 && Single(), 375, 500},
        {"zone 1: overhang 0.278 to 0.453 of a continuous span", zone1 && Continuous(), 278, 453},
    };
    for (const auto& r : ratios) {
        // Start values outside what can occur: no overhang exceeds half its single span, so a
        // ratio stays below 1000 thousandths and above 0, and the first entry in scope replaces
        // both.
        long least = 1000, most = 0;
        for (const auto& e : t.Entries())
            if (r.scope(e)) {
                // Thousandths rounds to the nearest whole number. In cell 35, 100x36 has 0.3 m on
                // 0.8 m: (2000 * 30 + 80) / 160 = 375, the lower limit for single spans.
                least = std::min(least, Thousandths(e.overhang, e.span));
                most = std::max(most, Thousandths(e.overhang, e.span));
            }
        EXPECT_EQ(least, r.lo) << r.text;
        EXPECT_EQ(most, r.hi) << r.text;
    }

    // Two laminates at 3 (6) m in single spans at 60 and 90 kg/m2 hold the entry of one laminate at
    // 1.5 (3) m: 64 pairs.
    int pairs = 0;
    // Each pair doubles the load width, so a laminate carries the same width in both: 1.5 m alone,
    // or 3 m shared by two. Cells 21 to 24 are at 60 kg/m2 and cells 31 to 34 at 90 kg/m2.
    for (const auto& [one, two] : std::vector<std::pair<int, int>>{{21, 22}, {22, 24}, {31, 32}, {32, 34}}) {
        for (const auto& e : t.Entries()) {
            // Sections of 63 mm are passed over because the table has no two-laminate partner for
            // them.
            if (e.cell != one || e.laminates != 1 || e.breadth == 63) continue;
            const auto* d = t.Find(two, "2/" + e.section);
            // A fatal check, because the pointer is followed right after it.
            ASSERT_NE(d, nullptr);
            ++pairs;
            EXPECT_TRUE(d->span == e.span && d->overhang == e.overhang && d->bearing == e.bearing)
                << t.Name(*d) << " against " << t.Name(e);
        }
    }
    // 4 pairs of cells times 7 + 9 sections of 36 and 45 mm. Without this count, a loop that
    // skipped every entry would pass unnoticed.
    EXPECT_EQ(pairs, 64);

    // Bearings in single spans: 36 mm in 844 of 860, in every two-laminate entry and at 20 kg/m2.
    const Filter deepOneLaminate =
        OneLaminate() && DepthFrom(360) && AxisIs(RoofLoadWidth, {4.5, 6, 7.5}) && AxisIs(RoofWeight, {40, 60, 90});
    // The single spans of zone 1 are 20 * 43 = 860 entries. With 844 at 36 mm and 12 at 45 mm,
    // four are left, and these are the four places exempted in the last rule of this group, at 60
    // or 100 mm.
    Check(t, EntryCount{"zone 1, single: 36 mm in 844", zone1 && Single(),
                        [](const Entry& e) { return e.bearing == 36; }, 844});
    Check(t, EntryRule{"zone 1, single: 36 mm outside deep single laminates at wide loads and heavy roofs",
                       zone1 && Single() && !deepOneLaminate, [](const Entry& e) { return e.bearing == 36; }});
    Check(t, EntryCount{"zone 1, single: 45 mm in 12", zone1 && Single(),
                        [](const Entry& e) { return e.bearing == 45; }, 12});
    Check(t, EntryRule{"zone 1, single: 60 and 100 mm only where stated",
                       zone1 && Single() && !At({25, 34, 35}, {"610x63"}) && !At({35}, {"460x63"}),
                       [](const Entry& e) { return e.bearing <= 45; }});
    // Holds both sides of the drops that the pair rules exempt. In cell 9 the bearing goes from 45
    // mm at 200x36 to 36 mm at 240x36, and 610x63 goes from 60 mm in cell 26 to 36 mm in cell 36.
    // The rows with two laminates show where doubling needs more bearing: 36 mm at 300x36 in cell
    // 9, but 60 mm at 2/300x36.
    const Given bearings[] = {
        {25, "610x63", {}, 60},  {34, "610x63", {}, 60},   {35, "460x63", {}, 60},   {35, "610x63", {}, 100},
        {9, "200x36", {}, 45},   {9, "240x36", {}, 36},    {10, "170x36", {}, 45},   {10, "200x36", {}, 36},
        {36, "460x63", {}, 60},  {36, "610x63", {}, 36},   {8, "240x36", {}, 45},    {8, "300x36", {}, 45},
        {9, "300x36", {}, 36},   {10, "240x36", {}, 36},   {26, "610x63", {}, 60},   {9, "2/240x36", {}, 45},
        {9, "2/300x36", {}, 60}, {10, "2/200x36", {}, 45}, {10, "2/240x36", {}, 60}, {10, "2/300x36", {}, 60},
        {10, "300x36", {}, 36},
    };
    for (const auto& g : bearings) Check(t, g);
}

TEST_F(RidgeBeamSpanTableTest, ZoneTwoFollowsZoneOneAsStated)
{
    const auto t = Table();
    // Pairs a zone 1 entry with the same entry 40 cells later. Filters must therefore name the
    // zone 1 cells, 1 to 40, even where a rule's text speaks of the zone 2 cell.
    const auto wind = NextOnAxis(WindZone);
    // Some groups are stated from both sides: one rule demands shorter spans for the listed
    // entries, another equality for the rest. The exempted bearing of 610x63 at 1.5 m is 45 mm in
    // cell 6 and 36 mm in cell 46, a drop in zone 2.
    const PairRule rules[] = {
        {"zone 2 never spans further", wind, Everything(), Field::Span, Cmp::LessOrEqual},
        {"zone 2 never overhangs further", wind, Everything(), Field::Overhang, Cmp::LessOrEqual},
        // 20 kg/m2
        {"20 kg/m2, single: bearings the same", wind, CellRange(1, 5), Field::Bearing, Cmp::Equal},
        {"20 kg/m2, continuous: bearings the same or longer in zone 2 but 610x63 at 1.5", wind, CellRange(6, 10),
         Field::Bearing, Cmp::GreaterOrEqual, At({6}, {"610x63"})},
        // 40 kg/m2
        {"40 kg/m2: two laminates span alike", wind, Weight(40) && TwoLaminates(), Field::Span, Cmp::Equal},
        {"40 kg/m2: two laminates overhang alike", wind, Weight(40) && TwoLaminates(), Field::Overhang, Cmp::Equal},
        {"40 kg/m2: nine sections span shorter in zone 2", wind,
         Weight(40) &&
             SectionIs({"200x36", "240x36", "300x36", "240x45", "300x45", "360x45", "400x45", "460x63", "610x63"}),
         Field::Span, Cmp::Less},
        {"40 kg/m2: bearings alike in cells 51 to 53", wind, CellRange(11, 13), Field::Bearing, Cmp::Equal},
        // 60 kg/m2
        {"60 kg/m2: two laminates span alike", wind, Weight(60) && TwoLaminates(), Field::Span, Cmp::Equal},
        {"60 kg/m2: two laminates overhang alike", wind, Weight(60) && TwoLaminates(), Field::Overhang, Cmp::Equal},
        {"60 kg/m2: the listed sections span shorter in zone 2", wind,
         Weight(60) && (SectionIs({"240x36", "300x36", "360x45", "400x45", "610x63"}) ||
                        At(Cells(23, 30), {"300x45"}) || At({22, 23, 24, 25, 27, 28, 29, 30}, {"460x63"})),
         Field::Span, Cmp::Less},
        {"60 kg/m2, single: the others span alike", wind,
         CellRange(21, 25) && !SectionIs({"240x36", "300x36", "360x45", "400x45", "610x63"}) &&
             !At({23, 24, 25}, {"300x45"}) && !At({22, 23, 24, 25}, {"460x63"}),
         Field::Span, Cmp::Equal},
        {"60 kg/m2: overhangs alike but at 300x36, 360x45, 400x45 and 610x63", wind, Weight(60), Field::Overhang,
         Cmp::Equal, SectionIs({"300x36", "360x45", "400x45"}) || At({22, 23, 24, 25, 27, 28, 29, 30}, {"610x63"})},
        {"60 kg/m2: there the overhang is smaller in zone 2", wind,
         Weight(60) && (SectionIs({"300x36", "360x45", "400x45"}) || At({22, 23, 24, 25, 27, 28, 29, 30}, {"610x63"})),
         Field::Overhang, Cmp::Less},
        // 90 kg/m2
        {"90 kg/m2: overhangs alike", wind, Weight(90), Field::Overhang, Cmp::Equal},
    };
    for (const auto& rule : rules) Check(t, rule);
    // Each weight has 10 * 43 = 430 pairs, so 128 + 302, 277 + 153 and 92 + 338 are complete. The
    // total leaves 1168 - 128 - 277 - 337 = 426 equal spans at 90 kg/m2, so 4 shorter ones, which
    // are among the seven entries listed at the end of the test. The 32 longer and 10 shorter
    // bearings make up the 42 that differ.
    const PairCount counts[] = {
        {"1,168 equal spans in all", wind, Zone(1), Field::Span, Cmp::Equal, 1168},
        {"20 kg/m2: 128 equal spans", wind, Weight(20), Field::Span, Cmp::Equal, 128},
        {"20 kg/m2: 302 shorter spans", wind, Weight(20), Field::Span, Cmp::Less, 302},
        {"40 kg/m2: 277 equal spans", wind, Weight(40), Field::Span, Cmp::Equal, 277},
        {"40 kg/m2: 153 shorter spans", wind, Weight(40), Field::Span, Cmp::Less, 153},
        {"40 kg/m2: 92 smaller overhangs", wind, Weight(40), Field::Overhang, Cmp::Less, 92},
        {"40 kg/m2: 338 equal overhangs", wind, Weight(40), Field::Overhang, Cmp::Equal, 338},
        {"40 kg/m2: 32 longer bearings in zone 2", wind, CellRange(14, 20), Field::Bearing, Cmp::Greater, 32},
        {"40 kg/m2: 10 shorter bearings in zone 2", wind, CellRange(14, 20), Field::Bearing, Cmp::Less, 10},
        {"60 kg/m2: 337 equal spans", wind, Weight(60), Field::Span, Cmp::Equal, 337},
    };
    for (const auto& count : counts) Check(t, count);
    // Breaks the totals down by cell, starting at cells 1, 11 and 26. The first two arrays add up
    // to the 128 and 153 counted above. The third adds up to 61, and the 32 listed for single
    // spans bring it to 93, which is 430 less the 337 equal spans.
    const int equalAt20[] = {25, 22, 19, 16, 15, 20, 8, 2, 1, 0};
    const int shorterAt40[] = {9, 11, 11, 11, 11, 12, 17, 20, 25, 26};
    const int shorterAt60Continuous[] = {6, 8, 11, 18, 18};
    // Index k walks the ten cells of a weight: k from 0 to 4 is single span, k from 5 to 9
    // continuous, each by rising load width.
    for (int k = 0; k < 10; ++k) {
        Check(t, PairCount{"20 kg/m2: equal spans per cell", wind, CellIs({1 + k}), Field::Span, Cmp::Equal,
                           equalAt20[k]});
        Check(t, PairCount{"40 kg/m2: shorter spans per cell", wind, CellIs({11 + k}), Field::Span, Cmp::Less,
                           shorterAt40[k]});
    }
    for (int k = 0; k < 5; ++k)
        Check(t, PairCount{"60 kg/m2: shorter spans per continuous cell", wind, CellIs({26 + k}), Field::Span,
                           Cmp::Less, shorterAt60Continuous[k]});
    // Allows a difference only where the section has one laminate. As no span is longer in zone 2,
    // a difference here can only be a shorter span.
    Check(t, PairHolds{"60 kg/m2: only single laminates span shorter in zone 2", wind, Weight(60),
                       [](const Entry& a, const Entry& b) { return b.span == a.span || a.laminates == 1; }});
    Check(t, PairHolds{"40 kg/m2: only single laminates span shorter in zone 2", wind, Weight(40),
                       [](const Entry& a, const Entry& b) { return b.span == a.span || a.laminates == 1; }});
    // The largest cut at 40 kg/m2: 610x63 at 4.5, single span, 8.2 against 6.0 m.
    Check(t, Given{13, "610x63", 8.2, {}});
    Check(t, Given{53, "610x63", 6.0, {}});
    // The named entry falls from 820 to 600 hundredths, a cut of exactly 220. The strict
    // comparison thus also rules out a second entry with the same cut, and the entry itself has to
    // be left out.
    Check(t, PairHolds{"40 kg/m2: no other cut as large", wind, Weight(40) && !At({13}, {"610x63"}),
                       [](const Entry& a, const Entry& b) { return a.span - b.span < 220; }});
    Check(t, PairTally{"60 kg/m2: 23 bearings differ", wind, Weight(60),
                       [](const Entry& a, const Entry& b) { return a.bearing != b.bearing; }, 23, 23});
    // With 23 differing bearings in all, a tally of 1 to 22 longer ones says that both directions
    // occur: at least one is longer and at least one shorter.
    Check(t, PairTally{"60 kg/m2: some longer in zone 2", wind, Weight(60),
                       [](const Entry& a, const Entry& b) { return b.bearing > a.bearing; }, 1, 22});
    Check(t, PairTally{"40 kg/m2: bearings differ in 42 entries", wind, CellRange(14, 20),
                       [](const Entry& a, const Entry& b) { return a.bearing != b.bearing; }, 42, 42});

    // 90 kg/m2: all three values equal but in seven entries.
    const Filter differ =
        At({34, 35, 36}, {"610x63"}) || At({37}, {"240x36"}) || At({40}, {"150x36", "300x36", "100x45"});
    // The filter of exceptions names zone 1 cells, since it is applied to the first entry of the
    // pair. It covers 3 + 1 + 3 = 7 entries.
    Check(t, PairHolds{"90 kg/m2: zone 2 repeats zone 1 but in seven entries", wind, Weight(90) && !differ,
                       [](const Entry& a, const Entry& b) {
                           return a.span == b.span && a.bearing == b.bearing && a.overhang == b.overhang;
                       }});
    // Listed in twos, zone 2 first and then zone 1, to show what differs: for 240x36 the span, 3.5
    // against 3.6 m, for 100x45 the bearing, 45 against 36 mm, and for 610x63 in cells 75 and 35
    // both. The overhang is left out because it is equal for every entry at 90 kg/m2.
    const Given seven[] = {
        {74, "610x63", 6.3, 60},   {34, "610x63", 6.4, 60},  {75, "610x63", 5.9, 60},  {35, "610x63", 6.1, 100},
        {76, "610x63", 11.0, 100}, {36, "610x63", 11.0, 36}, {77, "240x36", 3.5, 60},  {37, "240x36", 3.6, 60},
        {80, "150x36", 1.5, 60},   {40, "150x36", 1.6, 60},  {80, "300x36", 2.8, 150}, {40, "300x36", 2.8, 100},
        {80, "100x45", 1.1, 45},   {40, "100x45", 1.1, 36},
    };
    for (const auto& g : seven) Check(t, g);
}

TEST_F(RidgeBeamSpanTableTest, KeepsTheRelationsWithinWindZoneTwo)
{
    const auto t = Table();
    const Filter zone2 = Zone(2);
    // Three names for the directions used throughout this test: one cell on for the width, five
    // for the span type, ten for the roof weight.
    const auto width = NextOnAxis(RoofLoadWidth);
    const auto type = NextOnAxis(SpanType);
    const auto weight = NextOnAxis(RoofWeight);
    // The first cell of each step. Cells 54 and 59 mean 6 to 7.5 m, cells 53 and 58 mean 4.5 to 6
    // m, in single and continuous span. Seven sections and three make the ten steps per span type.
    const Filter steady40 =
        At({54, 59}, {"100x36", "2/170x36", "130x45", "2/100x45", "2/130x45", "100x63", "130x63"}) ||
        At({53, 58}, {"2/100x36", "100x45", "150x45"});
    // Three sections keep their overhang from 4.5 to 6 m and eleven from 6 to 7.5 m, in both span
    // types.
    const Filter steady60 = At({63, 68}, {"2/100x36", "2/130x36", "100x45"}) ||
                            At({64, 69}, {"100x36", "200x36", "130x45", "150x45", "170x45", "2/100x45", "2/130x45",
                                          "2/150x45", "100x63", "130x63", "150x63"});
    // Names the shallower section of a step in depth: 130x45 in cell 74 has the same 0.6 m
    // overhang as 150x45. Two sections in two cells, twice, make the eight pairs.
    const Filter flat90 = At({74, 79}, {"130x45", "360x45"}) || At({75, 80}, {"130x36", "360x45"});
    const Filter equalTypes20 = At({44}, {"100x45"}) || At({45}, {"100x36", "100x45", "130x45", "100x63"});
    // Many statements come in twos that share one filter: it is exempted from a strict rule, then
    // required to hold equality. Together they say that the change happens everywhere except at
    // the listed places, so an entry added to the filter by mistake fails the second rule. The
    // three single entries at 90 kg/m2 are pinned by given values elsewhere instead.
    const PairRule rules[] = {
        {"bearing never falls with depth but 300x36 in cell 68", NextDepth(), zone2, Field::Bearing,
         Cmp::GreaterOrEqual, At({68}, {"240x36"})},
        {"bearing never falls with the width but 300x36 from cell 67 to 68", width, zone2, Field::Bearing,
         Cmp::GreaterOrEqual, At({67}, {"300x36"})},
        {"overhang rises with depth at 20, 40 and 60 kg/m2", NextDepth(), CellRange(41, 70), Field::Overhang,
         Cmp::Greater},
        {"overhang rises with depth at 90 kg/m2 but in eight pairs", NextDepth(), CellRange(71, 80), Field::Overhang,
         Cmp::Greater, flat90},
        {"the eight pairs stay", NextDepth(), flat90, Field::Overhang, Cmp::Equal},
        {"40 kg/m2: two laminates span further", NextLaminates(), CellRange(51, 60), Field::Span, Cmp::Greater},
        {"40 kg/m2: two laminates overhang further", NextLaminates(), CellRange(51, 60), Field::Overhang, Cmp::Greater},
        // span type
        {"20 kg/m2: continuous longer but five entries", type, CellRange(41, 45), Field::Span, Cmp::Greater,
         equalTypes20},
        {"20 kg/m2: the five stay", type, equalTypes20, Field::Span, Cmp::Equal},
        {"40 to 90 kg/m2: continuous longer", type, CellRange(51, 75), Field::Span, Cmp::Greater},
        // roof load width
        {"20 kg/m2: a wider load spans shorter", width, CellRange(41, 50), Field::Span, Cmp::Less},
        {"20 kg/m2: overhang falls but four sections at 6 to 7.5", width, CellRange(41, 50), Field::Overhang, Cmp::Less,
         At({44, 49}, {"2/100x36", "100x45", "130x45", "130x63"})},
        {"20 kg/m2: the four stay", width, At({44, 49}, {"2/100x36", "100x45", "130x45", "130x63"}), Field::Overhang,
         Cmp::Equal},
        {"40 kg/m2: a wider load spans shorter but 100x36 single at 6 to 7.5", width, CellRange(51, 60), Field::Span,
         Cmp::Less, At({54}, {"100x36"})},
        {"40 kg/m2: overhang falls but at ten steps in both span types", width, CellRange(51, 60), Field::Overhang,
         Cmp::Less, steady40},
        {"40 kg/m2: the ten steps stay", width, steady40, Field::Overhang, Cmp::Equal},
        {"60 kg/m2: a wider load spans shorter", width, CellRange(61, 70), Field::Span, Cmp::Less},
        {"60 kg/m2: overhang falls but at 3 and 11 slots in both span types", width, CellRange(61, 70), Field::Overhang,
         Cmp::Less, steady60},
        {"60 kg/m2: those stay", width, steady60, Field::Overhang, Cmp::Equal},
        {"90 kg/m2: a wider load spans shorter but three single entries", width, CellRange(71, 80), Field::Span,
         Cmp::Less, At({74}, {"130x36", "100x45", "100x63"})},
        {"90 kg/m2: the wider load never overhangs further", width, CellRange(71, 80), Field::Overhang,
         Cmp::LessOrEqual},
        // roof weight 60 to 90: bearing never shorter
        {"60 to 90 kg/m2: bearing never shorter", weight, CellRange(61, 70), Field::Bearing, Cmp::GreaterOrEqual},
    };
    for (const auto& rule : rules) Check(t, rule);

    // The first four counts agree with the bearing texts, as cells 42 to 45 are at 36 mm
    // throughout: in cell 47 the texts raise 2 + 3 + 3 + 6 = 14 sections. Other groups are
    // complete: 107 + 108 and 86 + 129 are both 5 * 43 = 215. From 60 to 90 kg/m2, 412 + 16 leaves
    // two of 430 overhangs that rise.
    const PairCount counts[] = {
        {"20 kg/m2: longer continuous bearing at width 3 for 14 sections", type, CellIs({42}), Field::Bearing,
         Cmp::Greater, 14},
        {"at width 4.5 for 25", type, CellIs({43}), Field::Bearing, Cmp::Greater, 25},
        {"at width 6 for 29", type, CellIs({44}), Field::Bearing, Cmp::Greater, 29},
        {"at width 7.5 for 34", type, CellIs({45}), Field::Bearing, Cmp::Greater, 34},
        {"40 kg/m2: continuous bearing equal in 107 pairs", type, CellRange(51, 55), Field::Bearing, Cmp::Equal, 107},
        {"and longer in 108", type, CellRange(51, 55), Field::Bearing, Cmp::Greater, 108},
        {"90 kg/m2: continuous bearing equal in 86 pairs", type, CellRange(71, 75), Field::Bearing, Cmp::Equal, 86},
        {"and longer in 129", type, CellRange(71, 75), Field::Bearing, Cmp::Greater, 129},
        {"20 to 40 kg/m2: 131 spans longer", weight, CellRange(41, 50), Field::Span, Cmp::Greater, 131},
        {"20 to 40 kg/m2: 29 equal", weight, CellRange(41, 50), Field::Span, Cmp::Equal, 29},
        {"40 to 60 kg/m2: 84 spans longer", weight, CellRange(51, 60), Field::Span, Cmp::Greater, 84},
        {"40 to 60 kg/m2: 6 equal", weight, CellRange(51, 60), Field::Span, Cmp::Equal, 6},
        {"60 to 90 kg/m2: 23 spans longer", weight, CellRange(61, 70), Field::Span, Cmp::Greater, 23},
        {"60 to 90 kg/m2: 15 equal", weight, CellRange(61, 70), Field::Span, Cmp::Equal, 15},
        {"60 to 90 kg/m2: 412 overhangs smaller", weight, CellRange(61, 70), Field::Overhang, Cmp::Less, 412},
        {"60 to 90 kg/m2: 16 equal", weight, CellRange(61, 70), Field::Overhang, Cmp::Equal, 16},
        {"60 to 90 kg/m2: 374 bearings equal", weight, CellRange(61, 70), Field::Bearing, Cmp::Equal, 374},
    };
    // Runs after the rules, so that a rule that fails can show which entry lies behind a count
    // that is off.
    for (const auto& count : counts) Check(t, count);

    // The 40 kg/m2 cells in single span change bearing along the width only for 610x63.
    Check(t, PairRule{"40 kg/m2 single: bearing the same along the width but 610x63", width, CellRange(51, 54),
                      Field::Bearing, Cmp::Equal, SectionIs({"610x63"})});
    // Continuous against single at 60 kg/m2: 18 to 55 per cent longer.
    long lo = 1000, hi = 0;
    for (const auto& [a, b] : PairsOf(t, type, CellRange(61, 65))) {
        // The gain alone in per cent, rounded to the nearest whole number. For 610x63 from cell 65
        // to 70, 5.3 to 6.5 m: (200 * 120 + 530) / 1060 = 23, where the plain quotient is 22.6.
        const long percent = (200 * (b->span - a->span) + a->span) / (2 * a->span);
        lo = std::min(lo, percent);
        hi = std::max(hi, percent);
    }
    EXPECT_EQ(lo, 18);
    EXPECT_EQ(hi, 55);

    // Overhang and half the single span.
    const Filter half40 =
        At(Cells(51, 55), {"200x36", "240x36", "300x36", "300x45", "360x45", "400x45", "460x63", "610x63"}) ||
        At({52}, {"100x36", "240x45", "360x63", "400x63"}) || At({53}, {"360x63", "400x63"}) ||
        At({54}, {"2/100x36", "100x45", "240x45", "360x63", "400x63"}) ||
        At({55}, {"240x45", "2/100x45", "360x63", "400x63"});
    // 8 + 5 + 4 + 3 + 1 = 21 entries. The filter for 40 kg/m2 above makes 40 + 4 + 2 + 5 + 4 = 55,
    // the number counted after the rules.
    const Filter half60 = At({61, 62, 63, 64}, {"300x36", "400x45"}) || At(Cells(61, 65), {"360x45"}) ||
                          At({62, 63, 64, 65}, {"610x63"}) || At({63, 64, 65}, {"460x63"}) || At({63}, {"130x36"});
    // All seven lie in single-span cells. The rule that uses this filter runs over cells 71 to 80,
    // so it also shows that no continuous span there has an overhang of half its length.
    const Filter half90 = At({72}, {"130x36"}) || At({73}, {"100x45"}) || At({74}, {"2/130x36", "130x45", "100x63"}) ||
                          At({75}, {"2/100x36", "2/130x45"});
    // Seventeen sections, which can be read off the full listing of cell 41: 130x36 has 1.4 m on
    // 2.8 m, while 100x36 has 1.0 m on 2.3 m and is not in the list.
    const Filter halfInCell41 =
        At({41}, {"130x36", "150x36", "170x36", "200x36", "240x36", "300x36", "170x45", "200x45", "240x45", "300x45",
                  "360x45", "400x45", "300x63", "360x63", "400x63", "460x63", "610x63"});
    // Comparing HalfOfSpan with the filter by == works in both directions: a listed entry that is
    // not half fails, and so does an unlisted one that is. The filters are copied into the
    // lambdas.
    const EntryRule halves[] = {
        {"zone 2: the overhang is at most half the span", zone2,
         [](const Entry& e) { return 2 * e.overhang <= e.span; }},
        {"cell 41: half the span exactly at the listed sections", CellIs({41}),
         [=](const Entry& e) { return HalfOfSpan(e) == halfInCell41(e); }},
        {"20 kg/m2 continuous: below half but three entries at 7.5", CellRange(46, 50),
         [](const Entry& e) {
             // For 100x36, 100x45 and 130x45 in cell 50 the span is no longer than in the single
             // span of cell 45, so their overhangs, such as 0.6 m on 1.2 m, are still half of it.
             return HalfOfSpan(e) ==
                    (e.cell == 50 && (e.section == "100x36" || e.section == "100x45" || e.section == "130x45"));
         }},
        {"40 kg/m2 single: half the span at the 55 listed", CellRange(51, 55),
         [=](const Entry& e) { return HalfOfSpan(e) == half40(e); }},
        {"40 kg/m2 continuous: below half", CellRange(56, 60), [](const Entry& e) { return !HalfOfSpan(e); }},
        {"40 kg/m2: two decimals only for halves of the single span", CellRange(51, 55),
         [](const Entry& e) { return e.overhang % 10 == 0 || HalfOfSpan(e); }},
        {"60 kg/m2 single: half the span at the 21 listed", CellRange(61, 65),
         [=](const Entry& e) { return HalfOfSpan(e) == half60(e); }},
        {"90 kg/m2: half the span at the seven listed", CellRange(71, 80),
         [=](const Entry& e) { return HalfOfSpan(e) == half90(e); }},
    };
    for (const auto& rule : halves) Check(t, rule);
    Check(t, EntryCount{"20 kg/m2 single: half the span in 107 entries", CellRange(41, 45), HalfOfSpan, 107});
    Check(t, EntryCount{"40 kg/m2 single: half the span in 55 entries", CellRange(51, 55), HalfOfSpan, 55});

    // Roof weight 20 to 40: the deepest single-laminate sections gain, 11 to 15 per cell, and 2/300x36
    // at 7.5 continuous; nothing else.
    std::vector<int> perCell;
    // Walks the 20 kg/m2 cells of zone 2. Each step along the roof weight leads to the cell ten
    // further on, at 40 kg/m2.
    for (int cell = 41; cell <= 50; ++cell) {
        int gains = 0;
        for (const auto& [a, b] : PairsOf(t, weight, CellIs({cell}))) {
            if (b->span <= a->span) continue;
            ++gains;
            // The depth from which a gain is permitted grows with the breadth: 150, 200 and 300 mm
            // for 36, 45 and 63 mm. No laminate test is needed at 63 mm. The one gain with two
            // laminates is 2/300x36, 5.9 m in cell 50 and 6.1 m in cell 60.
            const bool deep = (a->breadth == 36 && a->laminates == 1 && a->depth >= 150) ||
                              (a->breadth == 45 && a->laminates == 1 && a->depth >= 200) ||
                              (a->breadth == 63 && a->depth >= 300) || (cell == 50 && a->section == "2/300x36");
            EXPECT_TRUE(deep) << t.Name(*a) << " gains from 20 to 40 kg/m2";
        }
        perCell.push_back(gains);
        // Within a single-laminate family the gains run from some depth to the deepest section.
        for (const auto& [a, b] : PairsOf(t, NextDepth(), CellIs({cell}) && OneLaminate())) {
            // Looks up both neighbours in depth at 40 kg/m2, ten cells on.
            const auto* a40 = t.Find(cell + 10, a->section);
            const auto* b40 = t.Find(cell + 10, b->section);
            // If the shallower section gains, the next deeper one must gain too. Applied to each
            // neighbouring pair, this means that once gains begin in a family they go on to its
            // deepest section.
            if (a40->span > a->span) {
                EXPECT_GT(b40->span, b->span) << t.Name(*b) << " breaks the run of gains";
            }
        }
    }
    // Fixes the least and the greatest number of gains per cell. Together with the eleven sections
    // required to gain in each cell, the least number means that a cell with 11 gains has exactly
    // those.
    EXPECT_EQ(*std::min_element(perCell.begin(), perCell.end()), 11);
    EXPECT_EQ(*std::max_element(perCell.begin(), perCell.end()), 15);
    Check(t, PairRule{"20 to 40 kg/m2: the always-gaining eleven", weight,
                      CellRange(41, 50) && SectionIs({"200x36", "240x36", "300x36", "240x45", "300x45", "360x45",
                                                      "400x45", "360x63", "400x63", "460x63", "610x63"}),
                      Field::Span, Cmp::Greater});

    // Roof weight 40 to 60: the 84 longer and the 6 equal, exactly.
    const Filter longerAt60 = At(Cells(51, 60), {"240x36", "300x36", "300x45", "360x45", "400x45", "610x63"}) ||
                              At({52, 53, 54, 55, 57, 58, 59, 60}, {"400x63", "460x63"}) ||
                              At({56, 57, 58}, {"200x36"}) || At({56, 57}, {"240x45"}) || At({58, 59, 60}, {"360x63"});
    // 2 + 1 + 1 + 2 = 6 entries. The filter for longer spans above makes 60 + 16 + 3 + 2 + 3 = 84.
    // The cells named are those at 40 kg/m2, where the pairs start.
    const Filter equalAt60 =
        At({55, 59}, {"200x36"}) || At({56}, {"460x63"}) || At({57}, {"360x63"}) || At({58, 59}, {"240x45"});
    // Both comparisons must agree with their filters, so each of the 430 pairs is sorted as
    // longer, equal or, if neither filter names it, shorter.
    Check(t, PairHolds{"40 to 60 kg/m2: longer exactly where listed", weight, CellRange(51, 60),
                       [=](const Entry& a, const Entry& b) {
                           return (b.span > a.span) == longerAt60(a) && (b.span == a.span) == equalAt60(a);
                       }});
    // Compared with == like the spans, so an overhang that rises at an unlisted place fails as
    // well as a listed one that does not. Pairs outside the list may be equal or fall.
    const Filter overhangUpAt60 = SectionIs({"360x45", "400x45", "610x63"}) ||
                                  At({51, 52, 53, 54, 56, 57, 58, 59}, {"300x36"}) ||
                                  At({52, 53, 54, 55, 57, 58, 59, 60}, {"460x63"}) || At({53, 58}, {"300x45"});
    Check(t, PairHolds{"40 to 60 kg/m2: the overhang rises exactly where listed", weight, CellRange(51, 60),
                       [=](const Entry& a, const Entry& b) { return (b.overhang > a.overhang) == overhangUpAt60(a); }});
    // Roof weight 60 to 90: the 23 longer (values) and the 15 equal, exactly; the overhang rises only
    // at 400x45 of cells 62 and 67.
    struct Longer {
        const char* section;
        int cell;
        // The first span is that of the cell named in the row, at 90 kg/m2, and the second that of
        // the same section ten cells earlier, at 60 kg/m2.
        double here, at60;
    };
    // 6 + 4 + 6 + 7 = 23 rows, the number counted above. 300x36 in cell 71 spans 4.2 m against 4.1
    // m in cell 61.
    const Longer longer[] = {
        {"300x36", 71, 4.2, 4.1}, {"300x36", 72, 3.4, 3.2}, {"300x36", 73, 2.9, 2.8}, {"300x36", 74, 2.6, 2.5},
        {"300x36", 76, 5.1, 5.0}, {"300x36", 77, 4.0, 3.9}, {"360x45", 72, 4.4, 4.3}, {"360x45", 73, 3.8, 3.7},
        {"360x45", 74, 3.5, 3.4}, {"360x45", 75, 3.2, 3.1}, {"400x45", 71, 6.0, 5.7}, {"400x45", 72, 4.8, 4.5},
        {"400x45", 73, 4.2, 3.9}, {"400x45", 74, 3.9, 3.5}, {"400x45", 75, 3.6, 3.3}, {"400x45", 78, 4.8, 4.7},
        {"610x63", 72, 7.6, 7.4}, {"610x63", 73, 6.9, 6.4}, {"610x63", 74, 6.3, 5.8}, {"610x63", 75, 5.9, 5.3},
        {"610x63", 78, 7.8, 7.7}, {"610x63", 79, 7.1, 7.0}, {"610x63", 80, 6.6, 6.5},
    };
    // Begins with a filter that accepts nothing, so that joining one place per row gives exactly
    // the listed places.
    Filter longerAt90 = [](const Entry&) { return false; };
    for (const auto& row : longer) {
        Check(t, Given{row.cell, row.section, row.here, {}});
        Check(t, Given{row.cell - 10, row.section, row.at60, {}});
        // Ten is taken off because a pair is judged by its first entry, here the 60 kg/m2 cell.
        // The filter thus comes from the same rows as the values, and the two cannot drift apart.
        longerAt90 = longerAt90 || At({row.cell - 10}, {row.section});
    }
    // 1 + 3 + 1 + 5 + 4 + 1 = 15 places, again named by the 60 kg/m2 cell.
    const Filter equalAt90 = At({66}, {"240x36"}) || At({65, 68, 69}, {"300x36"}) || At({67}, {"300x45"}) ||
                             At(Cells(66, 70), {"360x45"}) || At({66, 67, 69, 70}, {"400x45"}) || At({67}, {"610x63"});
    Check(t, PairHolds{"60 to 90 kg/m2: longer and equal exactly where listed", weight, CellRange(61, 70),
                       [=](const Entry& a, const Entry& b) {
                           return (b.span > a.span) == longerAt90(a) && (b.span == a.span) == equalAt90(a);
                       }});
    // In cell 62 this section overhangs 2.25 m and in cell 72 2.3 m. These two rises are what the
    // counts of 412 smaller and 16 equal overhangs leave over.
    Check(t, PairHolds{"60 to 90 kg/m2: the overhang rises only at 400x45 of cells 62 and 67", weight,
                       CellRange(61, 70), [](const Entry& a, const Entry& b) {
                           return (b.overhang > a.overhang) ==
                                  ((a.cell == 62 || a.cell == 67) && a.section == "400x45");
                       }});
    // Starting cells 51 to 70 cover two steps at once, 40 to 60 and 60 to 90 kg/m2, since the pair
    // always leads on to the next weight.
    Check(t, PairRule{"40 to 90 kg/m2: every two-laminate span falls with the roof weight", weight,
                      CellRange(51, 70) && TwoLaminates(), Field::Span, Cmp::Less});

    // The heavier roofs' largest spans: at 1.5 m the 60 kg/m2 cells exceed this block's; at the other
    // widths nothing exceeds it, and at 7.5, single span, 90 kg/m2 reaches it.
    const double largest20[] = {9.3, 8.2, 7.1, 6.4, 5.9, 11.3, 10.4, 9.4, 8.9, 8.3};
    for (int k = 0; k < 10; ++k) {
        // Skips k = 0 and k = 5, the cells 41 and 46 at a load width of 1.5 m. There the statement
        // would fail: cell 61 reaches 9.5 m against 9.3 m, and cell 66 11.6 m against 11.3 m.
        if (k % 5 == 0) continue;
        // The cells of the same load width and span type at 40, 60 and 90 kg/m2. For k = 4 these
        // are 55, 65 and 75, held against the 5.9 m of cell 45.
        for (int heavier : {51 + k, 61 + k, 71 + k})
            Check(t, EntryRule{"no heavier roof spans beyond cell " + std::to_string(41 + k) + "'s largest",
                               CellIs({heavier}), [=](const Entry& e) { return e.span <= Hundredths(largest20[k]); }});
    }
    // Equal to the largest span of cell 45, which is why the comparison above allows equality.
    Check(t, Given{75, "610x63", 5.9, {}});
}

// The finder's view: in cell 80 a span of 6.6 m finds 2/400x45 and 610x63 only, in cell 71 a span of
// 4.2 m the shallowest section of each family that reaches it.
TEST_F(RidgeBeamSpanTableTest, ShallowestSectionsReachingAStatedSpan)
{
    const auto t = Table();
    // Returns the first section of each family that reaches the span. This works because slots run
    // family by family in rising depth, so the first hit is the shallowest. The wanted span is
    // turned into hundredths, which makes a section of exactly that span count.
    auto shallowest = [&](int cell, double span) {
        std::vector<std::string> found;
        std::string family;
        for (int slot = 1; slot <= 43; ++slot) {
            const auto& e = t.At(cell, slot);
            const std::string f = std::to_string(e.laminates) + "/" + std::to_string(e.breadth);
            // Remembers the family of the last hit. Deeper sections of that family are then passed
            // over, and a family without a hit leaves the name unchanged.
            if (e.span >= Hundredths(span) && f != family) {
                found.push_back(e.section);
                family = f;
            }
        }
        return found;
    };
    EXPECT_EQ(shallowest(80, 6.6), (std::vector<std::string>{"2/400x45", "610x63"}));
    // One tenth more than the largest span of cell 80 finds nothing, so the result is an empty
    // list.
    EXPECT_TRUE(shallowest(80, 6.7).empty());
    // Each family answers once. 300x36 reaches 4.2 m exactly, and among the two-laminate 36 mm
    // sections 2/240x36 is enough, so the deeper 2/300x36 with 5.3 m is not reported.
    EXPECT_EQ(shallowest(71, 4.2), (std::vector<std::string>{"300x36", "2/240x36", "300x45", "2/240x45", "300x63"}));
    // The largest span of cell 41, held by one section alone. Asking for 9.4 m then finds none.
    EXPECT_EQ(shallowest(41, 9.3), (std::vector<std::string>{"2/400x45"}));
    EXPECT_TRUE(shallowest(41, 9.4).empty());
}

} // namespace
} // namespace spanwright
