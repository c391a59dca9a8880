// Span table 15 (bearers supporting floor joists only), checked against what is known of its data.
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

constexpr int kTable = 15;
// 9 floor load widths x 2 floor types x 2 span types.
constexpr int kCells = 36;
// The numbers are positions on the axes and not the order in which cells are counted. The width,
// axis 2, runs fastest, then the floor type, axis 1, then the span type, axis 3. A step in floor
// type is therefore 9 cells and a step in span type 18.
enum Axis { FloorType = 1, FloorLoadWidth = 2, SpanType = 3 };

// Cell k fills span type 1 + (k - 1) div 18, floor type 30 when (k - 1) div 9 is even and 40 when
// it is odd, and the ((k - 1) mod 9 + 1)-th floor load width.
std::array<double, kAxisCount> CellAxes(int cell)
{
    static const double width[] = {1.2, 1.8, 2.4, 3.0, 3.6, 4.2, 4.8, 5.4, 6.0};
    const int x = cell - 1;
    // Cell 28 gives x = 27: 27 / 9 = 3 is odd, so floor type 40; 27 % 9 = 0 is width 1.2; 1 + 27 /
    // 18 = 2 is continuous span. Cell 18 gives x = 17, so floor type 40, width 6.0 and single
    // span.
    return {(x / 9) % 2 == 0 ? 30.0 : 40.0, width[x % 9], static_cast<double>(1 + x / 18), 0, 0};
}

// All 43 sections are present, so slot and section number coincide. The families follow one
// another: slots 1 to 7 are 36 mm, 8 to 14 two laminates of 36, 15 to 23 are 45 mm, 24 to 32 two
// laminates of 45, and 33 to 43 are 63 mm.
const char* const kSections[] = {
    "100x36",   "130x36",   "150x36",   "170x36",   "200x36",   "240x36",   "300x36",   "2/100x36", "2/130x36",
    "2/150x36", "2/170x36", "2/200x36", "2/240x36", "2/300x36", "100x45",   "130x45",   "150x45",   "170x45",
    "200x45",   "240x45",   "300x45",   "360x45",   "400x45",   "2/100x45", "2/130x45", "2/150x45", "2/170x45",
    "2/200x45", "2/240x45", "2/300x45", "2/360x45", "2/400x45", "100x63",   "130x63",   "150x63",   "170x63",
    "200x63",   "240x63",   "300x63",   "360x63",   "400x63",   "460x63",   "610x63"};

// Selects cells 1 to 18.
Filter Single() { return AxisIs(SpanType, {1}); }
// Selects cells 19 to 36.
Filter Continuous() { return AxisIs(SpanType, {2}); }
// Builds a filter for named sections in one cell. It is not the At of CheckedTable, which returns
// the entry for a cell and slot.
Filter At(int cell, std::vector<std::string> sections) { return CellIs({cell}) && SectionIs(std::move(sections)); }

// Whole cells, span (m) and bearing (mm) by slot: 27 (floor type 30, 6.0 m, continuous span) and
// 28 (floor type 40, 1.2 m, continuous span).
const FullCell<43> kFullCells[] = {
    {27,
     {0.7, 1.0, 1.1, 1.3, 1.5, 1.9, 2.3, 1.1, 1.5, 1.7, 2.0, 2.3, 2.8, 3.5, 0.9, 1.2, 1.3, 1.5, 1.8, 2.2, 2.7, 3.1,
      3.3, 1.3, 1.7, 1.9, 2.2, 2.6, 3.1, 3.9, 4.6, 4.9, 1.1, 1.4, 1.6, 1.8, 2.2, 2.6, 3.2, 3.9, 4.2, 4.7, 5.5},
     {75,  75, 75, 100, 100, 150, 150, 45,  75,  75,  75, 100, 150, 150, 75,  75,  75,  100, 100, 150, 150, 200,
      200, 45, 75, 75,  75,  100, 100, 150, 150, 200, 45, 75,  75,  75,  100, 150, 150, 200, 200, 200, 250}},
    {28,
     {1.8, 2.5, 2.8, 3.2, 3.6, 4.1, 4.5, 2.4, 3.1, 3.6, 3.9, 4.4, 5.1, 6.0, 2.0, 2.7, 3.1, 3.5, 3.9, 4.5, 5.3, 6.0,
      6.2, 2.6, 3.3, 3.8, 4.1, 4.7, 5.3, 6.3, 7.2, 7.7, 2.3, 3.0, 3.4, 3.8, 4.3, 4.9, 5.8, 6.6, 7.1, 7.9, 9.7},
     {45, 45, 45, 45, 45, 45, 75, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 75, 75,
      75, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 75, 75, 75, 75}},
};

// Cells 28 to 36: the shortest span (100x36), the longest (610x63) and the bearings used.
struct CeilingCell {
    int cell;
    double shortest;
    double longest;
    // The complete set for the cell, so the check fails on a value that is missing as well as on
    // one too many.
    std::vector<double> bearings;
};
// One row per floor load width from 1.2 to 6.0 m, under floor type 40 with continuous span. As the
// width grows, the spans shrink and longer bearings join the set.
const CeilingCell kCeilingCells[] = {
    {28, 1.8, 9.7, {45, 75}},
    {29, 1.6, 8.7, {45, 75, 100}},
    {30, 1.3, 7.8, {45, 75, 100, 150}},
    {31, 1.2, 7.2, {45, 75, 100, 150}},
    {32, 1.1, 6.7, {45, 75, 100, 150, 200}},
    {33, 1.0, 6.3, {45, 75, 100, 150, 200}},
    {34, 0.9, 6.0, {45, 75, 100, 150, 200}},
    {35, 0.8, 5.7, {45, 75, 100, 150, 200, 250}},
    {36, 0.7, 5.4, {45, 75, 100, 150, 200, 250}},
};

// The 43 given to the base along with the table number equals the number of names in kSections.
class FloorBearerSpanTableTest : public SpanTableTest<LoadedTable{kTable, 43}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

// Proves the numbering that the other tests use when they name cells and slots directly.
TEST_F(FloorBearerSpanTableTest, HoldsThirtySixFullCellsInTheNumberedOrder)
{
    std::vector<int> sections;
    for (int s = 1; s <= 43; ++s) sections.push_back(s);
    // The axes are listed in the order of the Axis enum, although the width runs fastest in the
    // cell numbers.
    CheckStructure(kTable, false, {{{30, 40}, {1.2, 1.8, 2.4, 3.0, 3.6, 4.2, 4.8, 5.4, 6.0}, {1, 2}, {0}, {0}}},
                   sections, kCells, CellAxes, LoadFloorBearerSpanTable);
    const auto t = Table();
    // 36 cells x 43 sections.
    EXPECT_EQ(t.Entries().size(), 1548u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
    // Cell 27 + k lies at positions 2, k, 2, 1, 1.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(t.At(27 + k, 1).position, (CellPosition{2, static_cast<int16_t>(k), 2, 1, 1})) << "cell " << 27 + k;
    // A position counts from 1 along each axis, in axis order, and an unused axis stays at 1. The
    // two cells checked here are the ends of the single spans; cell 18 is the second floor type,
    // the ninth width and the first span type.
    EXPECT_EQ(t.At(1, 1).position, (CellPosition{1, 1, 1, 1, 1}));
    EXPECT_EQ(t.At(18, 1).position, (CellPosition{2, 9, 1, 1, 1}));
}

TEST_F(FloorBearerSpanTableTest, EntryValuesStayInTheirRanges)
{
    const auto t = Table();
    // Spans are in hundredths of a metre, so a multiple of 10 means one decimal. This table has no
    // unusable sections, hence the demand that each span be above 0.
    Check(t, EntryRule{"every span is positive, with one decimal", Everything(),
                       [](const Entry& e) { return e.span > 0 && e.span % 10 == 0; }});
    Check(t, Range{"span of the table from 0.7 to 9.9 m", Everything(), Field::Span, 0.7, 9.9});
    Check(t, Extreme{"the longest span: 610x63 of cell 19", Everything(), Field::Span, true, 9.9, At(19, {"610x63"})});
    // Cells 9, 18, 27 and 36 are the four with width 6.0 m, and cell 17 is floor type 40 at 5.4 m
    // with single span. The filter must name them all, since they share the smallest value.
    Check(t, Extreme{"the shortest span: 100x36 at 6.0 m in all four cells, and at 5.4 m with ceiling, single span",
                     Everything(), Field::Span, false, 0.7, CellIs({9, 17, 18, 27, 36}) && SectionIs({"100x36"})});
    struct FamilyRange {
        int laminates, breadth;
        double lo, hi;
    };
    // The five families cover all 43 slots, 7 + 7 + 9 + 9 + 11.
    const FamilyRange families[] = {
        {1, 36, 0.7, 4.6}, {2, 36, 0.9, 6.1}, {1, 45, 0.8, 6.3}, {2, 45, 1.0, 7.9}, {1, 63, 0.9, 9.9}};
    for (const auto& f : families)
        Check(t, Range{"spans of the family " + std::to_string(f.laminates) + "/" + std::to_string(f.breadth),
                       FamilyIs(f.laminates, f.breadth), Field::Span, f.lo, f.hi});
    Check(t, Range{"cells 28 to 36: spans from 0.7 to 9.7 m", CellRange(28, 36), Field::Span, 0.7, 9.7});

    Check(t, ValueSet{"bearings of the table", Everything(), Field::Bearing, {45, 75, 100, 150, 200, 250}});
    // The counts add up to 1548, the size of the table, so each entry falls under one of the six
    // bearings. A change to one entry's bearing upsets two of them.
    const std::pair<int, int> counts[] = {{45, 958}, {75, 333}, {100, 119}, {150, 108}, {200, 26}, {250, 4}};
    // The bearing is captured through an initialiser because a plain capture of a structured
    // binding is not allowed before C++20.
    for (const auto& [bearing, n] : counts)
        Check(t, EntryCount{std::to_string(n) + " entries need " + std::to_string(bearing) + " mm", Everything(),
                            [bearing = bearing](const Entry& e) { return e.bearing == bearing; }, n});
}

// Checks the two extremes cell by cell, where the Extreme checks above look at the table as a
// whole.
TEST_F(FloorBearerSpanTableTest, EveryCellSpansShortestWith100x36AndLongestWith610x63)
{
    const auto t = Table();
    for (int cell = 1; cell <= kCells; ++cell) {
        const auto& shortest = *t.Find(cell, "100x36");
        const auto& longest = *t.Find(cell, "610x63");
        for (int slot = 1; slot <= 43; ++slot) {
            const auto& e = t.At(cell, slot);
            // 100x45 is let off here because it may equal 100x36; the rules after the loop settle
            // that pair on their own.
            if (e.slot != shortest.slot && e.section != "100x45") {
                EXPECT_GT(e.span, shortest.span) << t.Name(e);
            }
            if (e.slot != longest.slot) {
                EXPECT_LT(e.span, longest.span) << t.Name(e);
            }
        }
    }
    // Selecting 100x36 and stepping to the next breadth leaves one pair per cell, 100x36 with
    // 100x45.
    Check(t, PairRule{"100x45 never spans less than 100x36", NextBreadth(), SectionIs({"100x36"}), Field::Span,
                      Cmp::GreaterOrEqual});
    // Together with the rule below, this places the five equal cells among cells 1 to 27.
    Check(t, PairCount{"100x45 equals 100x36 in five cells", NextBreadth(), SectionIs({"100x36"}), Field::Span,
                       Cmp::Equal, 5});
    Check(t, PairRule{"cells 28 to 36: 100x36 alone spans shortest", NextBreadth(),
                      CellRange(28, 36) && SectionIs({"100x36"}), Field::Span, Cmp::Greater});
}

// Combines two whole cells, the first and last sections of other cells, and the set of bearings in
// cells 28 to 36.
TEST_F(FloorBearerSpanTableTest, HoldsTheGivenValues)
{
    const auto t = Table();
    // A full cell lists its values by slot without names, so kSections is passed along to say
    // which section each belongs to.
    for (const auto& cell : kFullCells) Check(t, cell, kSections);
    // First and last entries of the extreme cells.
    const Given extremes[] = {
        {1, "100x36", 1.4, 45},  {1, "610x63", 7.9, 45},  {18, "100x36", 0.7, 45}, {18, "610x63", 4.9, 100},
        {19, "100x36", 1.8, 45}, {19, "610x63", 9.9, 75}, {36, "100x36", 0.7, 75}, {36, "610x63", 5.4, 250},
    };
    for (const auto& given : extremes) Check(t, given);
    // The empty braces state no bearing, so these two lines check the span alone; the bearings of
    // the cell are checked as a set.
    for (const auto& row : kCeilingCells) {
        Check(t, Given{row.cell, "100x36", row.shortest, {}});
        Check(t, Given{row.cell, "610x63", row.longest, {}});
        Check(t, ValueSet{"cell " + std::to_string(row.cell) + ": the bearings used", CellIs({row.cell}),
                          Field::Bearing, row.bearings});
    }
    // 100x45 and 130x63 keep their spans from 5.4 to 6.0 m. These are the two exceptions in the
    // width rule for cells 28 to 36 further down.
    for (int cell : {35, 36}) {
        Check(t, Given{cell, "100x45", 0.9, {}});
        Check(t, Given{cell, "130x63", 1.4, {}});
    }
    Check(t, Given{35, "610x63", 5.7, 250});
}

TEST_F(FloorBearerSpanTableTest, SingleSpansNeedTheStatedBearings)
{
    const auto t = Table();
    // The nine sections that need 75 mm at 6.0 m. Depth alone does not decide it: 300x36 and
    // 300x45 are listed, while 300x63 and 2/300x45 stay at 45 mm. 610x63 is missing because it
    // needs 100 mm and is handled apart.
    const Filter at6WithLonger =
        SectionIs({"300x36", "300x45", "360x45", "400x45", "2/360x45", "2/400x45", "360x63", "400x63", "460x63"});
    // The first rule limits what may occur for single spans, and the later ones say exactly which
    // entries hold which bearing at widths up to 3.0 m and at 6.0 m.
    const EntryRule rules[] = {
        {"single spans: 45 or 75 mm, and 100 mm for 610x63 at 6.0 m", Single(),
         [](const Entry& e) {
             // Cells 9 and 18 are the 6.0 m cells of the two floor types.
             const bool deepAt6 = (e.cell == 9 || e.cell == 18) && e.section == "610x63";
             return deepAt6 ? e.bearing == 100 : (e.bearing == 45 || e.bearing == 75);
         }},
        {"up to 2.4 m every entry has 45 mm", CellIs({1, 2, 3, 10, 11, 12}),
         [](const Entry& e) { return e.bearing == 45; }},
        {"at 3.0 m 75 mm begins with 610x63", CellIs({4, 13}),
         [](const Entry& e) { return e.bearing == (e.section == "610x63" ? 75 : 45); }},
        {"at 6.0 m the deepest sections of each family have 75 mm", CellIs({9, 18}),
         [=](const Entry& e) {
             // Must be tested first, since 610x63 is not in the filter and would otherwise be
             // expected to have 45 mm.
             if (e.section == "610x63") return e.bearing == 100;
             return e.bearing == (at6WithLonger(e) ? 75 : 45);
         }},
        {"no 2/36 entry has more than 45 mm", Single() && FamilyIs(2, 36),
         [](const Entry& e) { return e.bearing == 45; }},
        {"no section shallower than 300 mm has more than 45 mm", Single() && DepthBelow(300),
         [](const Entry& e) { return e.bearing == 45; }},
    };
    for (const auto& rule : rules) Check(t, rule);
}

// Follows each bearing to the width where it first occurs; 250 mm has a rule of its own below.
TEST_F(FloorBearerSpanTableTest, ContinuousSpansNeedTheStatedBearings)
{
    const auto t = Table();
    // The bearing each width first uses, its cells under both floor types, and the largest bearing
    // before it.
    struct First {
        // The bearing in mm whose first use is described.
        int bearing;
        // The same floor load width under floor types 30 and 40, so the two numbers lie 9 apart.
        std::vector<int> cells;
        // The continuous-span cells with narrower widths, where this bearing must not be reached
        // yet. It is empty for 75 mm, which already occurs at 1.2 m, the narrowest width.
        std::vector<int> before;
    };
    const First firsts[] = {
        {75, {19, 28}, {}},
        {100, {20, 29}, {19, 28}},
        {150, {21, 30}, {19, 20, 28, 29}},
        {200, {23, 32}, {19, 20, 21, 22, 28, 29, 30, 31}},
    };
    for (const auto& f : firsts) {
        const std::string what = std::to_string(f.bearing) + " mm";
        for (int cell : f.cells) {
            // At least one entry of the cell must have the bearing; the upper limit of 43 is the
            // whole cell and so sets no bound.
            Check(t, EntryTally{"cell " + std::to_string(cell) + " uses " + what, CellIs({cell}),
                                [b = f.bearing](const Entry& e) { return e.bearing == b; }, 1, 43});
            // 75 mm is left out because it does not start with the 63 mm sections alone: in cell
            // 28, 300x36 has it as well.
            if (f.bearing > 75)
                Check(t, EntryRule{"cell " + std::to_string(cell) + ": " + what + " first on the deepest 63 mm",
                                   CellIs({cell}), [b = f.bearing](const Entry& e) {
                                       // Sections outside the single 63 mm family must stay below
                                       // the new bearing, while those inside it may have reached
                                       // it.
                                       return e.bearing < b || (e.laminates == 1 && e.breadth == 63);
                                   }});
        }
        // Adds that it is the deepest section of that family which holds exactly the new bearing.
        if (f.bearing > 75)
            Check(t,
                  EntryRule{"610x63 holds " + what + " where it first occurs", CellIs(f.cells) && SectionIs({"610x63"}),
                            [b = f.bearing](const Entry& e) { return e.bearing == b; }});
        // With no earlier cells there is nothing to select, so the rule is left out for 75 mm.
        if (!f.before.empty())
            Check(t, EntryRule{"no " + what + " before", CellIs(f.before),
                               [b = f.bearing](const Entry& e) { return e.bearing < b; }});
    }
    const EntryRule rules[] = {
        {"250 mm only for 610x63 at 5.4 and 6.0 m", Everything(),
         [](const Entry& e) {
             // Cells 26 and 27 are 5.4 and 6.0 m under floor type 30, and 35 and 36 the same
             // widths under 40. That makes four entries, in line with the count of 4 for 250 mm.
             const bool listed =
                 (e.cell == 26 || e.cell == 27 || e.cell == 35 || e.cell == 36) && e.section == "610x63";
             return (e.bearing == 250) == listed;
         }},
        {"at 6.0 m only 2/100x36, 2/100x45 and 100x63 keep 45 mm", CellIs({27, 36}),
         [filter = SectionIs({"2/100x36", "2/100x45", "100x63"})](const Entry& e) {
             // Works in both directions: the three listed sections must have 45 mm, and no other
             // section of these cells may. In cell 27 they are slots 8, 24 and 33.
             return (e.bearing == 45) == filter(e);
         }},
        {"cell 28: both two-laminate families need 45 mm", CellIs({28}) && (FamilyIs(2, 36) || FamilyIs(2, 45)),
         [](const Entry& e) { return e.bearing == 45; }},
    };
    for (const auto& rule : rules) Check(t, rule);
}

TEST_F(FloorBearerSpanTableTest, KeepsTheRelationsOfEveryCell)
{
    const auto t = Table();
    // A step on the floor type axis compares cell k with k + 9, and one on the span type axis k
    // with k + 18. The laminate rules reach the 36 and 45 mm families alone, as no 63 mm section
    // has a "2/" form. For the exception in cell 35, the cell named is the one the step starts
    // from.
    const PairRule rules[] = {
        {"the span rises strictly with the depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"the bearing never falls with the depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"a wider floor load never lengthens a span", NextOnAxis(FloorLoadWidth), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"a wider floor load never shortens a bearing", NextOnAxis(FloorLoadWidth), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"cells 28 to 36: a wider floor load shortens every span but 100x45 and 130x63 from 5.4 to 6.0 m",
         NextOnAxis(FloorLoadWidth), CellRange(28, 36), Field::Span, Cmp::Less,
         CellIs({35}) && SectionIs({"100x45", "130x63"})},
        {"the floor with ceiling never spans further", NextOnAxis(FloorType), Everything(), Field::Span,
         Cmp::LessOrEqual},
        {"the floor with ceiling never needs a shorter bearing", NextOnAxis(FloorType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"the continuous span is never shorter", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::GreaterOrEqual},
        {"the continuous span never needs a shorter bearing", NextOnAxis(SpanType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"two laminates always span further", NextLaminates(), Everything(), Field::Span, Cmp::Greater},
        {"two laminates never need a longer bearing", NextLaminates(), Everything(), Field::Bearing, Cmp::LessOrEqual},
        {"cells 28 to 36: the broader laminate spans further", NextBreadth(), CellRange(28, 36), Field::Span,
         Cmp::Greater},
    };
    for (const auto& rule : rules) Check(t, rule);

    // With ceiling, continuous span, against the single span: longer but in seven entries at 6.0 m.
    const Filter equalAt6 =
        CellIs({18}) && SectionIs({"100x36", "130x36", "150x36", "200x36", "240x36", "300x36", "400x45"});
    // Floor type 40 limits the pairs to cells 10 to 18 against 28 to 36. The seven exceptions all
    // start in cell 18; 100x36, for example, has 0.7 m there and in cell 36.
    Check(t, PairRule{"with ceiling the continuous span is longer but in seven entries", NextOnAxis(SpanType),
                      AxisIs(FloorType, {40}), Field::Span, Cmp::Greater, equalAt6});
    // The same filter now selects the pairs, so an exception that stopped being equal would fail
    // here.
    Check(t,
          PairRule{"the seven entries at 6.0 m span alike", NextOnAxis(SpanType), equalAt6, Field::Span, Cmp::Equal});

    // With ceiling against without, continuous span: at most 0.2 m shorter, the same bearing but in
    // seven entries (floor type 30 cell, section, bearings without and with ceiling).
    Check(t, PairHolds{"continuous span: the floor with ceiling spans at most 0.2 m less", NextOnAxis(FloorType),
                       Continuous(), [](const Entry& a, const Entry& b) { return a.span - b.span <= 20; }});
    // One entry whose bearing grows when the ceiling is added; the cell is the one under floor
    // type 30.
    struct Larger {
        int cell;
        const char* section;
        int without;
        int with;
    };
    const Larger larger[] = {
        {19, "300x36", 45, 75},    {21, "300x45", 75, 100}, {23, "130x45", 45, 75},  {24, "2/130x36", 45, 75},
        {25, "2/200x36", 75, 100}, {26, "100x36", 45, 75},  {27, "170x63", 75, 100},
    };
    // Starts as a filter that matches nothing, so that the loop can widen it by one entry at a
    // time.
    Filter listed = [](const Entry&) { return false; };
    for (const auto& l : larger) {
        Check(t, Given{l.cell, l.section, {}, l.without});
        // Nine cells on is the same width and span type under floor type 40: cell 19 leads to cell
        // 28, where 300x36 has 75 mm instead of 45.
        Check(t, Given{l.cell + 9, l.section, {}, l.with});
        // Only the floor type 30 entry is added, because the step along the floor type axis starts
        // from there.
        listed = listed || At(l.cell, {l.section});
    }
    // Has to follow the loop, which completes the filter. The exceptions are merely excused from
    // equality here; their actual bearings are pinned by the two checks in the loop.
    Check(t, PairRule{"continuous span: the floor with ceiling needs the same bearing but in seven entries",
                      NextOnAxis(FloorType), Continuous(), Field::Bearing, Cmp::Equal, listed});
}

} // namespace
} // namespace spanwright
