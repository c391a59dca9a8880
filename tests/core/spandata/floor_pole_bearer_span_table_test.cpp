// Span table 18 (pole bearers supporting floor joists only), checked against what is known of its
// data. The statements are written out here on their own, apart from the data's generator.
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

// Checks the loaded pole bearer span table against figures and rules stated by hand. CellAxes
// works out a cell's axis values from its number, and the fixture hands it to a CheckedTable, so
// tests can name entries by cell number and section. Small filter helpers pick the single or
// continuous half, or entries of one cell, and Check applies one statement at a time. The tests go
// from structure to ranges, given values, relations between neighbouring entries and finally the
// bearings of continuous spans. Cell numbers and slots count from 1, and the tests rely on the
// slot order of kSections.
constexpr int kTable = 18;
constexpr int kCells = 36;
// Numbers start at 1, while the array CellAxes returns starts at 0, so the floor type is its
// element 0.
enum Axis { FloorType = 1, FloorLoadWidth = 2, SpanType = 3 };

// Cell k: k - 1 = w + 9 f + 18 s, positions from 0: floor load width w (fastest), floor type f,
// span type s.
std::array<double, kAxisCount> CellAxes(int cell)
{
    // Nine widths, so the width repeats every 9 cells, the floor type every 18, and the span type
    // changes once, between cells 18 and 19.
    static const double width[] = {1.2, 1.8, 2.4, 3.0, 3.6, 4.2, 4.8, 5.4, 6.0};
    const int x = cell - 1;
    // Cell 31 has x = 30: 30 / 9 = 3 is odd, so floor type 40; 30 % 9 = 3 picks 3.0 m; 30 / 18 + 1
    // = 2 is the continuous span. The two axes this table does not use stay 0.
    return {x / 9 % 2 == 0 ? 30.0 : 40.0, width[x % 9], static_cast<double>(x / 18 + 1), 0, 0};
}

// Slot s is element s - 1: seven sections 36 mm broad, nine of 45 mm, then eleven of 63 mm, with
// depth rising within each breadth.
const char* const kSections[] = {"2/100x36", "2/130x36", "2/150x36", "2/170x36", "2/200x36", "2/240x36", "2/300x36",
                                 "2/100x45", "2/130x45", "2/150x45", "2/170x45", "2/200x45", "2/240x45", "2/300x45",
                                 "2/360x45", "2/400x45", "2/100x63", "2/130x63", "2/150x63", "2/170x63", "2/200x63",
                                 "2/240x63", "2/300x63", "2/360x63", "2/400x63", "2/460x63", "2/610x63"};

// Cells 1 to 18, half of the entries: 18 x 27 = 486.
Filter Single() { return AxisIs(SpanType, {1}); }
// Cells 19 to 36. The matching single span cell is always 18 lower.
Filter Continuous() { return AxisIs(SpanType, {2}); }
// With one section in the list this picks a single entry, since a section stands once in each
// cell.
Filter At(int cell, std::vector<std::string> sections) { return CellIs({cell}) && SectionIs(std::move(sections)); }

// Each cell's shortest span (2/100x36) and longest (2/610x63), and the bearings it uses.
struct CellSummary {
    // Rows are matched to the table by this number, not by their place in the array.
    int cell;
    double shortest;
    double longest;
    std::vector<double> bearings;
};
// Four runs of nine widths: single spans on floor type 30, then 40, followed by continuous spans
// in the same order. Going down a run, neither span ever grows.
const CellSummary kCellSummaries[] = {
    {1, 1.8, 9.1, {45}},
    {2, 1.6, 8.3, {45}},
    {3, 1.4, 7.7, {45}},
    {4, 1.3, 7.3, {45}},
    {5, 1.2, 6.9, {45}},
    {6, 1.1, 6.6, {45}},
    {7, 1.0, 6.3, {45}},
    {8, 1.0, 6.1, {45}},
    {9, 0.9, 5.9, {45, 75}},
    {10, 1.8, 8.9, {45}},
    {11, 1.5, 8.2, {45}},
    {12, 1.3, 7.6, {45}},
    {13, 1.2, 7.2, {45}},
    {14, 1.1, 6.8, {45}},
    {15, 1.1, 6.5, {45}},
    {16, 1.0, 6.2, {45}},
    {17, 0.9, 6.0, {45}},
    {18, 0.9, 5.8, {45, 75}},
    {19, 2.4, 11.3, {45}},
    {20, 2.1, 10.4, {45, 75}},
    {21, 1.9, 9.6, {45, 75}},
    {22, 1.7, 9.1, {45, 75, 100}},
    {23, 1.5, 8.6, {45, 75, 100}},
    {24, 1.4, 8.1, {45, 75, 100, 150}},
    {25, 1.3, 7.7, {45, 75, 100, 150}},
    {26, 1.2, 7.3, {45, 75, 100, 150}},
    {27, 1.1, 7.0, {45, 75, 100, 150}},
    {28, 2.4, 11.1, {45}},
    {29, 2.0, 10.2, {45, 75}},
    {30, 1.8, 9.5, {45, 75}},
    {31, 1.7, 8.9, {45, 75, 100}},
    {32, 1.5, 8.5, {45, 75, 100, 150}},
    {33, 1.4, 8.0, {45, 75, 100, 150}},
    {34, 1.3, 7.6, {45, 75, 100, 150}},
    {35, 1.2, 7.2, {45, 75, 100, 150}},
    {36, 1.1, 6.9, {45, 75, 100, 150}},
};

// Cells 1 (single span) and 19 (continuous span), floor type 30, floor load width 1.2 m, whole:
// spans in slot order, every bearing 45 mm.
const double kCell1[] = {1.8, 2.4, 2.7, 3.1, 3.6, 4.1, 4.9, 2.0, 2.5, 2.9, 3.3, 3.8, 4.4, 5.1,
                         5.9, 6.3, 2.2, 2.8, 3.3, 3.7, 4.1, 4.7, 5.5, 6.3, 6.8, 7.5, 9.1};
const double kCell19[] = {2.4, 3.2, 3.6, 4.0, 4.5, 5.2, 5.8, 2.6, 3.4, 3.8, 4.2, 4.8, 5.4, 6.4,
                          7.3, 7.9, 2.9, 3.7, 4.2, 4.6, 5.1, 5.9, 6.9, 7.8, 8.5, 9.3, 11.3};

class FloorPoleBearerSpanTableTest : public SpanTableTest<LoadedTable{kTable, 27}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(FloorPoleBearerSpanTableTest, HoldsThirtySixFullCellsOfTwoLaminateSections)
{
    // The indices are listed in slot order; the three runs hold 7, 9 and 11 sections, matching the
    // three breadths in kSections.
    std::vector<int> sections;
    for (int s = 8; s <= 14; ++s) sections.push_back(s);
    for (int s = 24; s <= 32; ++s) sections.push_back(s);
    for (int s = 44; s <= 54; ++s) sections.push_back(s);
    // The axes span 2 x 9 x 2 = 36 positions, the same as the number of cells, so no cell is
    // empty.
    CheckStructure(kTable, false, {{{30, 40}, {1.2, 1.8, 2.4, 3.0, 3.6, 4.2, 4.8, 5.4, 6.0}, {1, 2}, {0}, {0}}},
                   sections, kCells, CellAxes, LoadFloorPoleBearerSpanTable);
    const auto t = Table();
    // 36 cells x 27 slots = 972 entries.
    EXPECT_EQ(t.Entries().size(), 972u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
    // Floor type 30, 1.2 m, single span is cell 1; floor type 40, 3.0 m, continuous span is cell 31.
    EXPECT_EQ(t.At(1, 1).position, (CellPosition{1, 1, 1, 1, 1}));
    // Positions count from 1: floor type 40 is the second, 3.0 m the fourth width, the continuous
    // span the second. Together with cell 1 this ties CellAxes to the table's own order.
    EXPECT_EQ(t.At(31, 1).position, (CellPosition{2, 4, 2, 1, 1}));
}

TEST_F(FloorPoleBearerSpanTableTest, EntryValuesStayInTheirRanges)
{
    const auto t = Table();
    // Spans are held in hundredths of a metre, so a remainder of 0 by 10 means one decimal at
    // most.
    Check(t, EntryRule{"every span is positive, with one decimal", Everything(),
                       [](const Entry& e) { return e.span > 0 && e.span % 10 == 0; }});
    Check(t, Range{"span of the table from 0.9 to 11.3 m", Everything(), Field::Span, 0.9, 11.3});
    Check(t, Range{"single spans from 0.9 to 9.1 m", Single(), Field::Span, 0.9, 9.1});
    Check(t, Range{"continuous spans from 1.1 to 11.3 m", Continuous(), Field::Span, 1.1, 11.3});
    // The filter has to name every holder of the extreme, and three cells share 0.9 m.
    Check(t, Extreme{"the shortest span: 2/100x36 of cells 9, 17 and 18", Everything(), Field::Span, false, 0.9,
                     CellIs({9, 17, 18}) && SectionIs({"2/100x36"})});
    Check(t, Extreme{"the longest span: 2/610x63 of cell 19", Everything(), Field::Span, true, 11.3,
                     At(19, {"2/610x63"})});
    Check(t, Extreme{"the longest single span: 2/610x63 of cell 1", Single(), Field::Span, true, 9.1,
                     At(1, {"2/610x63"})});
    Check(t, Extreme{"the shortest continuous span: 2/100x36 of cells 27 and 36", Continuous(), Field::Span, false, 1.1,
                     CellIs({27, 36}) && SectionIs({"2/100x36"})});

    Check(t, ValueSet{"bearings of the table", Everything(), Field::Bearing, {45, 75, 100, 150}});
    Check(t, ValueSet{"bearings of single spans", Single(), Field::Bearing, {45, 75}});
    // 746 + 152 + 50 + 24 = 972, so every entry is counted once.
    const std::pair<int, int> counts[] = {{45, 746}, {75, 152}, {100, 50}, {150, 24}};
    // The init-capture copies the bearing into the lambda; before C++20 a structured binding
    // cannot be captured by its bare name.
    for (const auto& [bearing, n] : counts)
        Check(t, EntryCount{std::to_string(n) + " entries need " + std::to_string(bearing) + " mm", Everything(),
                            [bearing = bearing](const Entry& e) { return e.bearing == bearing; }, n});
    Check(t, EntryRule{"single spans: 75 mm only for 2/610x63 at floor load width 6.0 (cells 9 and 18)", Single(),
                       [](const Entry& e) {
                           // Both sides must agree, so the two named entries need 75 mm and the
                           // other 484 single span entries do not.
                           return (e.bearing == 75) == ((e.cell == 9 || e.cell == 18) && e.section == "2/610x63");
                       }});
}

TEST_F(FloorPoleBearerSpanTableTest, HoldsTheGivenValues)
{
    const auto t = Table();
    for (int slot = 1; slot <= 27; ++slot) {
        // The order is cell, section, span and bearing.
        Check(t, Given{1, kSections[slot - 1], kCell1[slot - 1], 45});
        Check(t, Given{19, kSections[slot - 1], kCell19[slot - 1], 45});
    }
    for (const auto& row : kCellSummaries) {
        const std::string cell = "cell " + std::to_string(row.cell);
        // Empty braces leave the bearing unstated; the bearings of the cell are checked as a set
        // at the end of the loop.
        Check(t, Given{row.cell, "2/100x36", row.shortest, {}});
        Check(t, Given{row.cell, "2/610x63", row.longest, {}});
        Check(t, Extreme{cell + ": 2/610x63 spans furthest", CellIs({row.cell}), Field::Span, true, row.longest,
                         SectionIs({"2/610x63"})});
        // 2/100x45 shares the shortest span in cells 8 and 15 only.
        const bool shared = row.cell == 8 || row.cell == 15;
        // In cells 8 and 15 both sections span the same, 1.0 and 1.1 m, so both must be named as
        // holders there.
        Check(t, Extreme{cell + ": 2/100x36 spans shortest", CellIs({row.cell}), Field::Span, false, row.shortest,
                         shared ? SectionIs({"2/100x36", "2/100x45"}) : SectionIs({"2/100x36"})});
        Check(t, ValueSet{cell + ": the bearings used", CellIs({row.cell}), Field::Bearing, row.bearings});
    }
    // Cells 34 and 35 are neighbouring widths, 4.8 and 5.4 m. Their equal span is the one
    // exception among continuous spans that the width rule in the next test sets apart.
    Check(t, Given{34, "2/100x63", 1.6, {}});
    Check(t, Given{35, "2/100x63", 1.6, {}});

    // Continuous spans: the first bearings above 45 mm and where they stand.
    const EntryRule rules[] = {
        {"widths 1.8 (cells 20, 29): 75 mm exactly for 2/400x45, 2/460x63, 2/610x63", CellIs({20, 29}),
         [](const Entry& e) {
             const bool listed = e.section == "2/400x45" || e.section == "2/460x63" || e.section == "2/610x63";
             // Fixes the bearing of all 27 sections in both cells: 75 mm for the three listed, 45
             // mm for the rest.
             return e.bearing == (listed ? 75 : 45);
         }},
        {"width 3.0 (cells 22, 31): 100 mm on 2/610x63 alone", CellIs({22, 31}),
         [](const Entry& e) { return (e.bearing == 100) == (e.section == "2/610x63"); }},
        {"cells 24 and 32: 150 mm on 2/610x63 alone", CellIs({24, 32}),
         [](const Entry& e) { return (e.bearing == 150) == (e.section == "2/610x63"); }},
    };
    for (const auto& rule : rules) Check(t, rule);
}

TEST_F(FloorPoleBearerSpanTableTest, KeepsTheRelationsOfEveryCell)
{
    const auto t = Table();
    // Each rule compares the second entry of a pair with the first, and a filter or exception
    // names the first. That is why the tie of 2/100x36 with 2/100x45 is given by 2/100x36, and the
    // step from cell 34 to 35 by cell 34. Breadth takes four span rules: one that allows ties
    // everywhere, then strict ones for single and continuous spans, with the two ties required to
    // be equal.
    const PairRule rules[] = {
        {"the span rises strictly with the depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"the bearing never falls with the depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"a wider floor load never lengthens a span", NextOnAxis(FloorLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"a wider floor load never shortens a bearing", NextOnAxis(FloorLoadWidth), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"continuous spans: a wider floor load shortens every span but 2/100x63 at 4.8 m under a ceiling",
         NextOnAxis(FloorLoadWidth), Continuous(), Field::Span, Cmp::Less, At(34, {"2/100x63"})},
        {"the floor with ceiling never spans further", NextOnAxis(FloorType), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"the floor with ceiling never needs a shorter bearing", NextOnAxis(FloorType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"the continuous span is always longer", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::Greater},
        {"the continuous span never needs a shorter bearing", NextOnAxis(SpanType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"the broader family never spans less", NextBreadth(), Everything(), Field::Span, Cmp::GreaterOrEqual},
        {"the broader family never needs a longer bearing", NextBreadth(), Everything(), Field::Bearing,
         Cmp::LessOrEqual},
        {"single spans: the broader family spans further but at 2/100x36 and 2/100x45 of cells 8 and 15", NextBreadth(),
         Single(), Field::Span, Cmp::Greater, CellIs({8, 15}) && SectionIs({"2/100x36"})},
        {"single spans: 2/100x36 and 2/100x45 of cells 8 and 15 span alike", NextBreadth(),
         CellIs({8, 15}) && SectionIs({"2/100x36"}), Field::Span, Cmp::Equal},
        {"continuous spans: the broader family spans further", NextBreadth(), Continuous(), Field::Span, Cmp::Greater},
    };
    for (const auto& rule : rules) Check(t, rule);

    // 20 is 0.2 m in hundredths. The first entry is floor type 30: 2/610x63 goes from 9.1 m in
    // cell 1 to 8.9 m in cell 10, just at the limit.
    Check(t, PairHolds{"the floor with ceiling spans at most 0.2 m less", NextOnAxis(FloorType), Everything(),
                       [](const Entry& a, const Entry& b) { return a.span - b.span <= 20; }});
    // Both limits occur: 2/100x36 goes from 0.9 m in cell 9 to 1.1 m in cell 27, and 2/610x63 from
    // 9.1 m in cell 1 to 11.3 m in cell 19.
    Check(t, MoveRange{"the continuous span is longer by 0.2 to 2.2 m", NextOnAxis(SpanType), Everything(), Field::Span,
                       Move::Up, 0.2, 2.2});

    // Width steps: 8 x 2 floor types x 2 span types x 27 sections = 864. Floor type pairs: 18 x 27
    // = 486. Of the 18 equal steps, 17 are single spans, and the one left is 2/100x63 from cell 34
    // to 35.
    const PairCount counts[] = {
        {"18 of 864 floor load width steps keep their span", NextOnAxis(FloorLoadWidth), Everything(), Field::Span,
         Cmp::Equal, 18},
        {"17 of them in single spans", NextOnAxis(FloorLoadWidth), Single(), Field::Span, Cmp::Equal, 17},
        {"143 of 486 floor type pairs span alike", NextOnAxis(FloorType), Everything(), Field::Span, Cmp::Equal, 143},
        {"66 of them in single spans", NextOnAxis(FloorType), Single(), Field::Span, Cmp::Equal, 66},
    };
    for (const auto& count : counts) Check(t, count);
}

TEST_F(FloorPoleBearerSpanTableTest, ContinuousSpansNeedTheStatedBearings)
{
    const auto t = Table();
    // Under the floor with ceiling the bearing is the same but in eight entries (floor type 30 cell,
    // section), where it takes the next larger value.
    struct Larger {
        // The floor type 30 cell; its partner with floor type 40 is 9 higher.
        int cell;
        const char* section;
        int without;
        int with;
    };
    // Each row moves one step along 45, 75, 100, 150 mm. The row for cell 23 and 2/610x63 agrees
    // with the rule that cell 32 has 150 mm on that section alone.
    const Larger larger[] = {
        {23, "2/400x45", 75, 100}, {23, "2/610x63", 100, 150}, {24, "2/360x63", 75, 100},  {25, "2/150x36", 45, 75},
        {25, "2/170x63", 45, 75},  {25, "2/460x63", 100, 150}, {26, "2/400x63", 100, 150}, {27, "2/360x63", 100, 150},
    };
    // Starts by matching nothing, so that joining the eight entries with "or" leaves exactly those
    // eight.
    Filter listed = [](const Entry&) { return false; };
    for (const auto& l : larger) {
        // Here the span is left unstated, and only the bearing is compared.
        Check(t, Given{l.cell, l.section, {}, l.without});
        Check(t, Given{l.cell + 9, l.section, {}, l.with});
        // Only the floor type 30 cell is added, because it is the first entry of the floor type
        // pair the exception is meant for.
        listed = listed || At(l.cell, {l.section});
    }
    // The loop has already pinned both bearings of the excepted pairs, so together the two checks
    // cover every continuous pair.
    Check(t, PairRule{"continuous spans: the floor with ceiling needs the same bearing but in eight entries",
                      NextOnAxis(FloorType), Continuous(), Field::Bearing, Cmp::Equal, listed});

    const EntryRule rules[] = {
        {"depths 100 and 130 take 45 mm", Continuous() && (DepthBelow(150)),
         [](const Entry& e) { return e.bearing == 45; }},
        {"75 mm only from 150 mm, 100 mm only from 240 mm, 150 mm only from 360 mm", Continuous(),
         [](const Entry& e) {
             // Each bearing has its own least depth, and the limits are met: 2/150x36 needs 75 mm
             // in cell 34, and 2/360x63 needs 150 mm in cell 36. A bearing of 45 mm is allowed at
             // any depth.
             return e.bearing == 45 || (e.bearing == 75 && e.depth >= 150) || (e.bearing == 100 && e.depth >= 240) ||
                    (e.bearing == 150 && e.depth >= 360);
         }},
        {"width 1.2 (cells 19 and 28): 45 mm throughout", CellIs({19, 28}),
         [](const Entry& e) { return e.bearing == 45; }},
    };
    for (const auto& rule : rules) Check(t, rule);
}

} // namespace
} // namespace spanwright
