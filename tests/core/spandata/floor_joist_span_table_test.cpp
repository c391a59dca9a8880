// Span table 14 (floor joists), checked against what is known of its data.
// The statements are written out here on their own, apart from the data's generator.
#include <algorithm>
#include <cmath>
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

// Checks the loaded floor joist span table against statements written as filters, value ranges,
// counts and relations between entries. FilledCells fixes the order of the filled cells, and both
// directions of cell numbering rest on it: CellAxes turns a number into axis values, CellOf turns
// axis values into a number. Each test builds a CheckedTable through the fixture and hands it to
// Check together with one statement at a time. The structure test comes first and ties slots to
// section names; the later tests lean on that slot order and on the cell numbers. Cell numbers,
// slots and axis positions count from 1.
constexpr int kTable = 14;
constexpr int kCells = 60;
enum Axis { FloorWeight = 1, JoistSpacing = 2, SpanType = 3, LiveLoad = 4 };

// The filled cells in the loader's order: span type slowest, then floor weight, then live load,
// joist spacing fastest; floor weight 70 only at 300 and 450 mm.
std::vector<std::array<double, kAxisCount>> FilledCells()
{
    // Each span type gives 30 cells: weights 30 and 40 give 3 loads x 4 spacings = 12 each, weight
    // 70 gives 3 x 2 = 6. So cells 1 to 30 are span type 1 and 31 to 60 span type 2. Changing the
    // nesting of the loops renumbers every cell the tests name.
    std::vector<std::array<double, kAxisCount>> cells;
    for (double spanType : {1.0, 2.0})
        for (double weight : {30.0, 40.0, 70.0})
            for (double load : {1.5, 2.0, 3.0})
                for (double spacing : {300.0, 400.0, 450.0, 600.0})
                    if (weight != 70 || spacing == 300 || spacing == 450)
                        cells.push_back({weight, spacing, spanType, load, 0});
    return cells;
}

// Cell numbers start at 1, the vector at 0. A number outside 1 to 60 makes at() throw
// std::out_of_range; cell 0 turns into a huge index and throws as well.
std::array<double, kAxisCount> CellAxes(int cell) { return FilledCells().at(static_cast<std::size_t>(cell - 1)); }

// The number of the cell with these axis values.
int CellOf(double weight, double spacing, double spanType, double load)
{
    // Exact comparison of doubles works here because callers pass the same literals the list is
    // built from. For 40, 600, span type 2, 3.0 kPa the match is at index 53, so the result is 54.
    const auto cells = FilledCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& c = cells[i];
        if (c[0] == weight && c[1] == spacing && c[2] == spanType && c[3] == load) return static_cast<int>(i) + 1;
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with 0,
    // which is no cell number.
    ADD_FAILURE() << "no cell " << weight << ", " << spacing << ", " << spanType << ", " << load;
    return 0;
}

// Each cell paired with the span type 1, 1.5 kPa cell of the same floor weight and joist spacing.
std::vector<std::pair<int, int>> WithItsSingleSpanLightCell()
{
    // The entry's own cell comes first and the light cell second, an order the rules that use
    // these pairs depend on. Cell 60 (70, 450, span type 2, 3.0) is paired with cell 26; the ten
    // cells that are themselves span type 1 at 1.5 kPa are paired with themselves.
    std::vector<std::pair<int, int>> pairs;
    int cell = 0;
    for (const auto& c : FilledCells()) pairs.emplace_back(++cell, CellOf(c[0], c[1], 1, 1.5));
    return pairs;
}

// Slot s is element s - 1. Slots 1 to 7 are the 36 mm breadth, 8 to 16 the 45 mm and 17 to 27 the
// 63 mm, with depth rising inside each breadth.
const char* const kSections[] = {"100x36", "130x36", "150x36", "170x36", "200x36", "240x36", "300x36",
                                 "100x45", "130x45", "150x45", "170x45", "200x45", "240x45", "300x45",
                                 "360x45", "400x45", "100x63", "130x63", "150x63", "170x63", "200x63",
                                 "240x63", "300x63", "360x63", "400x63", "460x63", "610x63"};

// CellAxes is passed in as a function, so the checked table takes its axis values from the list
// above and not from the table under test.
class FloorJoistSpanTableTest : public SpanTableTest<LoadedTable{kTable}> {
protected:
    static CheckedTable Table() { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(FloorJoistSpanTableTest, HoldsSixtyFullCellsAndTwelveEmptyOnes)
{
    // The axis lists span 3 x 4 x 2 x 3 x 1 = 72 positions, of which 60 are filled. The 27 section
    // indices run in slot order as blocks of 7, 9 and 11, one block for each breadth.
    CheckStructure(
        kTable, true, {{{30, 40, 70}, {300, 400, 450, 600}, {1, 2}, {1.5, 2, 3}, {0}}},
        {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, kCells,
        CellAxes, LoadFloorJoistSpanTable);
    const auto t = Table();
    // 60 filled cells x 27 slots = 1620 entries.
    EXPECT_EQ(t.Entries().size(), 1620u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);

    // Floor weight 70 at 400 or 600 mm: count 0 and section 0 in every slot, in both span types and
    // at every live load.
    const auto& def = SpanTableDefs[kTable];
    // Counts the positions visited: 2 span types x 3 live loads x 2 spacings = 12, which with the
    // 60 filled cells makes up the 72 of the grid.
    int empty = 0;
    for (int spanType = 1; spanType <= 2; ++spanType) {
        for (int load = 1; load <= 3; ++load) {
            for (int spacing : {2, 4}) {
                // These are positions on the axes, not values: 3 is floor weight 70, and spacing 2
                // or 4 is 400 or 600 mm. The fifth axis has a single position.
                const CellPosition cell{3, spacing, spanType, load, 1};
                ++empty;
                EXPECT_EQ(def.CellCount(cell), 0);
                for (int slot = 1; slot <= 27; ++slot) EXPECT_EQ(def.Entry(cell, slot).SectionIndex, 0);
            }
        }
    }
    EXPECT_EQ(empty, 12);
}

TEST_F(FloorJoistSpanTableTest, EntryValuesStayInTheirRangesAndCounts)
{
    const auto t = Table();
    // The limits of the three breadths together give those of the whole table: 1.5 m comes from
    // the 36 mm sections and 13.7 m from the 63 mm ones.
    const Range ranges[] = {
        {"span from 1.5 to 13.7 m", Everything(), Field::Span, 1.5, 13.7},
        {"overhang from 0.8 to 4.8 m", Everything(), Field::Overhang, 0.8, 4.8},
        {"36 mm sections span 1.5 to 7.3 m", FamilyIs(1, 36), Field::Span, 1.5, 7.3},
        {"45 mm sections span 1.6 to 9.8 m", FamilyIs(1, 45), Field::Span, 1.6, 9.8},
        {"63 mm sections span 1.8 to 13.7 m", FamilyIs(1, 63), Field::Span, 1.8, 13.7},
    };
    for (const auto& range : ranges) Check(t, range);
    // Entries hold span and overhang in hundredths of a metre, so 13.7 m is 1370 and divides by
    // 10, while an overhang of 0.95 m is 95 and divides only by 5. Limits given to Range and
    // Extreme are in metres.
    const EntryRule rules[] = {
        {"spans have one decimal", Everything(), [](const Entry& e) { return e.span % 10 == 0; }},
        {"overhangs go in steps of 0.05 m", Everything(), [](const Entry& e) { return e.overhang % 5 == 0; }},
    };
    for (const auto& rule : rules) Check(t, rule);
    Check(t, ValueSet{"bearings of 36, 45, 60 and 75 mm", Everything(), Field::Bearing, {36, 45, 60, 75}});
    // The four counts add up to 1532 + 63 + 22 + 3 = 1620, so they account for every entry.
    const std::pair<int, int> bearings[] = {{36, 1532}, {45, 63}, {60, 22}, {75, 3}};
    for (const auto& bearing : bearings) {
        const int mm = bearing.first, n = bearing.second;
        Check(t, EntryCount{std::to_string(n) + " entries need " + std::to_string(mm) + " mm", Everything(),
                            [mm](const Entry& e) { return e.bearing == mm; }, n});
    }

    // The longest span and the shortest.
    Check(t, Extreme{"the longest span: 610x63 at 30 kg/m2, 300 mm, span type 2, 1.5 kPa", Everything(), Field::Span,
                     true, 13.7, CellIs({CellOf(30, 300, 2, 1.5)}) && SectionIs({"610x63"})});
    // These are cells 12, 24 and 30. The one at 70 kg/m2 belongs here because weight 70 at 450 mm
    // repeats weight 40 at 600 mm.
    Check(t, Extreme{"the shortest span: 100x36 in span type 1 at 3.0 kPa, 30 or 40 kg/m2 at 600 mm, 70 at 450 mm",
                     Everything(), Field::Span, false, 1.5,
                     CellIs({CellOf(30, 600, 1, 3), CellOf(40, 600, 1, 3), CellOf(70, 450, 1, 3)}) &&
                         SectionIs({"100x36"})});
    // In every cell 100x36 spans least and 610x63 most.
    for (int cell = 1; cell <= kCells; ++cell) {
        // The limit is read from the table itself, so these two checks settle which section holds
        // the cell's extreme and not how large it is; some of the figures are given in
        // HoldsTheGivenValues.
        const double first = t.At(cell, 1).rawSpan;
        const double last = t.At(cell, 27).rawSpan;
        Check(t, Extreme{"100x36 has the cell's shortest span", CellIs({cell}), Field::Span, false, first,
                         SectionIs({"100x36"})});
        Check(t, Extreme{"610x63 has the cell's longest span", CellIs({cell}), Field::Span, true, last,
                         SectionIs({"610x63"})});
    }
}

TEST_F(FloorJoistSpanTableTest, KeepsTheRelationsBetweenEntries)
{
    // Floor weight 70 has no 400 mm cell: its spacing steps go from 300 to 450 mm.
    std::vector<std::pair<int, int>> weight70Spacing;
    // Six pairs, such as cell 25 to cell 26. The narrower spacing goes first, as in a step along
    // the axis.
    for (double spanType : {1.0, 2.0})
        for (double load : {1.5, 2.0, 3.0})
            weight70Spacing.emplace_back(CellOf(70, 300, spanType, load), CellOf(70, 450, spanType, load));
    // The same three spacing rules run over both pairings, so weight 70 is held to them although
    // its two spacings are not neighbours on the axis.
    const Pairing spacingSteps[] = {NextOnAxis(JoistSpacing), CellPairs(weight70Spacing)};

    // The comparison reads as second entry against first, the second being the deeper, broader or
    // higher one. Rules along the load axes allow equality because it occurs: 100x36 at 600 mm,
    // span type 2, 3.0 kPa spans 1.8 m at both 30 and 40 kg/m2.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"overhang rises strictly with depth", NextDepth(), Everything(), Field::Overhang, Cmp::Greater},
        {"bearing never falls with depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"span rises strictly with breadth", NextBreadth(), Everything(), Field::Span, Cmp::Greater},
        {"overhang rises strictly with breadth", NextBreadth(), Everything(), Field::Overhang, Cmp::Greater},
        {"a heavier floor never spans further", NextOnAxis(FloorWeight), Everything(), Field::Span, Cmp::LessOrEqual},
        {"a heavier floor never needs a shorter bearing", NextOnAxis(FloorWeight), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"a higher live load never spans further", NextOnAxis(LiveLoad), Everything(), Field::Span, Cmp::LessOrEqual},
        {"a higher live load never needs a shorter bearing", NextOnAxis(LiveLoad), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"span type 2 always spans further", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::Greater},
        {"span type 2 never needs a shorter bearing", NextOnAxis(SpanType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
    };
    const auto t = Table();
    for (const auto& rule : rules) Check(t, rule);
    for (const auto& steps : spacingSteps) {
        Check(t, PairRule{"a wider spacing never spans further", steps, Everything(), Field::Span, Cmp::LessOrEqual});
        Check(t, PairRule{"a wider spacing never needs a shorter bearing", steps, Everything(), Field::Bearing,
                          Cmp::GreaterOrEqual});
        Check(t, PairRule{"a wider spacing never overhangs further", steps, Everything(), Field::Overhang,
                          Cmp::LessOrEqual});
    }
    // The upper limit is met by 610x63 at 30 kg/m2, 300 mm and 1.5 kPa: 13.7 - 11.0 = 2.7 m.
    Check(t, MoveRange{"span type 2 spans 0.2 to 2.7 m further", NextOnAxis(SpanType), Everything(), Field::Span,
                       Move::Up, 0.2, 2.7});

    // Floor weight 70 at 300 mm repeats floor weight 40 at 450 mm, and 70 at 450 mm repeats 40 at 600 mm.
    std::vector<std::pair<int, int>> repeats;
    // Twelve pairs, with each of the twelve weight 70 cells standing once on the right. Cell 25,
    // for example, is compared with cell 15, and cell 26 with cell 16.
    for (double spanType : {1.0, 2.0}) {
        for (double load : {1.5, 2.0, 3.0}) {
            repeats.emplace_back(CellOf(40, 450, spanType, load), CellOf(70, 300, spanType, load));
            repeats.emplace_back(CellOf(40, 600, spanType, load), CellOf(70, 450, spanType, load));
        }
    }
    // Comparing all three fields makes the paired entries equal in everything but their axis
    // values.
    for (Field f : {Field::Span, Field::Bearing, Field::Overhang})
        Check(t, PairRule{"floor weight 70 repeats floor weight 40 at the next wider spacing", CellPairs(repeats),
                          Everything(), f, Cmp::Equal});
}

TEST_F(FloorJoistSpanTableTest, OverhangsFollowTheirRules)
{
    const auto t = Table();
    // No span type or live load is named, so the filter matches both ends of a step between span
    // types, and six entries in all.
    const auto oddCorner = SectionIs({"100x36"}) && AxisIs(FloorWeight, {30}) && AxisIs(JoistSpacing, {300});
    Check(t, PairRule{"the same overhang at every live load", NextOnAxis(LiveLoad), Everything(), Field::Overhang,
                      Cmp::Equal});
    // The odd corner is set apart here because its overhang does change with the span type; the
    // next check pins both of its values.
    Check(t, PairRule{"the same overhang in both span types", NextOnAxis(SpanType), Everything(), Field::Overhang,
                      Cmp::Equal, oddCorner});
    // The axis array counts from 0 and the Axis enum from 1, so axis[2] is the span type. 100 and
    // 95 are hundredths of a metre.
    Check(t, EntryRule{"100x36 at 30 kg/m2 and 300 mm: 1.0 m in span type 1, 0.95 m in span type 2", oddCorner,
                       [](const Entry& e) { return e.overhang == (e.axis[2] == 1 ? 100 : 95); }});

    // The ratio to the entry's own span lies between 0.33 and 0.57 (to two decimals), both occurring;
    // above one half only in span type 1 at 3.0 kPa.
    const auto ratio = [](const Entry& e) {
        // Rounds to whole hundredths, so the limits below apply to the rounded ratio. An overhang
        // of 0.8 m on a span of 1.5 m gives 53.3, hence 53; 4.8 m on 13.7 m gives 35.
        return std::lround(100.0 * static_cast<double>(e.overhang) / static_cast<double>(e.span));
    };
    Check(t, EntryRule{"the overhang is 0.33 to 0.57 of the span", Everything(),
                       [&](const Entry& e) { return ratio(e) >= 33 && ratio(e) <= 57; }});
    // The last two numbers are the least and greatest count allowed. From 1 to 1620 means at least
    // one entry, which shows that the lower limit is really reached.
    Check(t, EntryTally{"an overhang of 0.33 of the span occurs", Everything(),
                        [&](const Entry& e) { return ratio(e) == 33; }, 1, 1620});
    Check(t, EntryTally{"an overhang of 0.57 of the span occurs", Everything(),
                        [&](const Entry& e) { return ratio(e) == 57; }, 1, 1620});
    // Works on the stored whole numbers instead of the rounded ratio, so a slight excess still
    // counts: 4.2 m on 8.3 m is 840 against 830.
    Check(t, EntryRule{"more than half the span only in span type 1 at 3.0 kPa", Everything(),
                       [](const Entry& e) { return 2 * e.overhang <= e.span || (e.axis[2] == 1 && e.axis[3] == 3); }});

    // Against the span of the same section in the span type 1, 1.5 kPa cell of the same floor weight
    // and spacing: never more than half of it, exactly half in 477 entries.
    const auto toLight = CellPairs(WithItsSingleSpanLightCell());
    // For 100x36 at 30 kg/m2 and 300 mm the light span is 2.0 m. The overhang of 1.0 m in span
    // type 1 gives 200 <= 200, just half; the 0.95 m in span type 2 gives 190, below it.
    Check(t, PairHolds{"at most half the span type 1, 1.5 kPa span", toLight, Everything(),
                       [](const Entry& a, const Entry& b) { return 2 * a.overhang <= b.span; }});
    // Equal lower and upper counts ask for exactly 477.
    Check(t, PairTally{"exactly half the span type 1, 1.5 kPa span", toLight, Everything(),
                       [](const Entry& a, const Entry& b) { return 2 * a.overhang == b.span; }, 477, 477});

    // Two-decimal overhangs: 213, each one of 0.85 to 1.45 m, only at 100 to 150 mm, and each but the
    // three 0.95 m of 100x36 at 30 kg/m2, 300 mm, span type 2 is that half span.
    const auto twoDecimals = [](const Entry& e) { return e.overhang % 10 != 0; };
    Check(t, EntryCount{"213 overhangs with two decimals", Everything(), twoDecimals, 213});
    Check(t,
          ValueSet{"two-decimal overhangs", twoDecimals, Field::Overhang, {0.85, 0.95, 1.05, 1.15, 1.25, 1.35, 1.45}});
    Check(t, EntryRule{"two decimals only at 100, 130 and 150 mm", twoDecimals,
                       [](const Entry& e) { return e.depth <= 150; }});
    // The three entries left out have 0.95 m where half the light span is 1.0 m. For the others
    // the overhang fixes the light span: 1.05 m requires 2.1 m.
    Check(t, PairHolds{"a two-decimal overhang is that half span", toLight,
                       twoDecimals && !(oddCorner && AxisIs(SpanType, {2})),
                       [](const Entry& a, const Entry& b) { return 2 * a.overhang == b.span; }});
}

TEST_F(FloorJoistSpanTableTest, BearingsAboveThirtySixMillimetresFollowTheirRules)
{
    const auto t = Table();
    // 240x63 is missing although it is 240 mm deep: by the rules below it stays at 36 mm in every
    // cell. The five sections needing 60 mm are all among these eleven.
    const std::vector<std::string> with45 = {"240x36", "300x36", "240x45", "300x45", "360x45", "400x45",
                                             "300x63", "360x63", "400x63", "460x63", "610x63"};
    const std::vector<std::string> with60 = {"360x45", "400x45", "400x63", "460x63", "610x63"};
    // Cells 42, 54 and 60.
    const int with75[] = {CellOf(30, 600, 2, 3), CellOf(40, 600, 2, 3), CellOf(70, 450, 2, 3)};
    Check(t, EntryRule{"above 36 mm only in span type 2 and from 240 mm deep", Everything(),
                       [](const Entry& e) { return e.bearing == 36 || (e.axis[2] == 2 && e.depth >= 240); }});
    Check(t, EntryRule{"45 mm only on the eleven sections", !SectionIs(with45),
                       [](const Entry& e) { return e.bearing != 45; }});
    Check(t, EntryRule{"60 mm only on the five sections", !SectionIs(with60),
                       [](const Entry& e) { return e.bearing != 60; }});
    // Comparing the two truth values works both ways: the named entries must have 75 mm, and no
    // other entry may.
    Check(t, EntryRule{"75 mm only on 610x63 in three cells", Everything(), [&](const Entry& e) {
                           const bool named = e.section == "610x63" &&
                                              (e.cell == with75[0] || e.cell == with75[1] || e.cell == with75[2]);
                           return (e.bearing == 75) == named;
                       }});
    // The rules above only forbid 45 and 60 mm elsewhere; these loops show that every listed
    // section does use them. A section has one entry in each cell, hence the upper limit of 60.
    for (const auto& section : with45)
        Check(t, EntryTally{section + " needs 45 mm somewhere", SectionIs({section}),
                            [](const Entry& e) { return e.bearing == 45; }, 1, 60});
    for (const auto& section : with60)
        Check(t, EntryTally{section + " needs 60 mm somewhere", SectionIs({section}),
                            [](const Entry& e) { return e.bearing == 60; }, 1, 60});

    // Exactly six span type 2 cells hold 36 mm throughout.
    const std::vector<int> plain = {CellOf(30, 300, 2, 1.5), CellOf(30, 300, 2, 2), CellOf(30, 400, 2, 1.5),
                                    CellOf(40, 300, 2, 1.5), CellOf(40, 300, 2, 2), CellOf(40, 400, 2, 1.5)};
    // Cells from 31 on are span type 2; in span type 1 the rule above already keeps every bearing
    // at 36 mm.
    for (int cell = 31; cell <= kCells; ++cell) {
        const bool isPlain = std::find(plain.begin(), plain.end(), cell) != plain.end();
        int longer = 0;
        for (int slot = 1; slot <= 27; ++slot) longer += t.At(cell, slot).bearing > 36;
        // Fails both for a listed cell with a longer bearing and for an unlisted cell without one,
        // so the six are exactly these.
        EXPECT_EQ(longer == 0, isPlain) << "cell " << cell << ": " << longer << " bearings above 36 mm";
    }
}

TEST_F(FloorJoistSpanTableTest, HoldsTheGivenValues)
{
    const auto t = Table();
    // Floor weight 40, 600 mm, span type 2, 3.0 kPa, complete; floor weight 70, 450 mm holds the same.
    const Given row[27] = {
        {0, "100x36", 1.8, 36, 0.8},  {0, "130x36", 2.5, 36, 1.05}, {0, "150x36", 2.9, 36, 1.25},
        {0, "170x36", 3.4, 36, 1.4},  {0, "200x36", 3.8, 36, 1.6},  {0, "240x36", 4.3, 45, 1.9},
        {0, "300x36", 4.7, 45, 2.2},  {0, "100x45", 2.0, 36, 0.85}, {0, "130x45", 2.7, 36, 1.15},
        {0, "150x45", 3.2, 36, 1.35}, {0, "170x45", 3.6, 36, 1.5},  {0, "200x45", 4.1, 36, 1.7},
        {0, "240x45", 4.7, 45, 2.0},  {0, "300x45", 5.6, 45, 2.3},  {0, "360x45", 6.2, 60, 2.7},
        {0, "400x45", 6.5, 60, 2.9},  {0, "100x63", 2.3, 36, 0.95}, {0, "130x63", 3.1, 36, 1.3},
        {0, "150x63", 3.6, 36, 1.5},  {0, "170x63", 3.9, 36, 1.6},  {0, "200x63", 4.5, 36, 1.9},
        {0, "240x63", 5.1, 36, 2.1},  {0, "300x63", 6.1, 45, 2.5},  {0, "360x63", 7.0, 45, 2.9},
        {0, "400x63", 7.5, 60, 3.1},  {0, "460x63", 8.4, 60, 3.4},  {0, "610x63", 10.4, 75, 4.2},
    };
    // Cells 54 and 60. The rows carry cell 0 until the loop fills in the number.
    for (int cell : {CellOf(40, 600, 2, 3), CellOf(70, 450, 2, 3)}) {
        // Taken by value, because the row is constant and each copy gets its own cell number.
        for (auto given : row) {
            given.cell = cell;
            Check(t, given);
        }
    }

    // First and last entries of the extreme cells.
    struct Ends {
        // The four axis values stand in the order CellOf takes them, so a row can be written
        // without working out its cell number.
        double weight, spacing, spanType, load;
        Given first, last;
    };
    // Cells 1, 12, 30, 31, 42 and 60. Cells 12 and 30 have the same end spans, 1.5 and 8.3 m, but
    // differ in the overhang of 610x63, 4.3 against 4.2 m.
    const Ends ends[] = {
        {30, 300, 1, 1.5, {0, "100x36", 2.0, 36, 1.0}, {0, "610x63", 11.0, 36, 4.8}},
        {30, 600, 1, 3, {0, "100x36", 1.5, 36, 0.8}, {0, "610x63", 8.3, 36, 4.3}},
        {70, 450, 1, 3, {0, "100x36", 1.5, 36, 0.8}, {0, "610x63", 8.3, 36, 4.2}},
        {30, 300, 2, 1.5, {0, "100x36", 2.7, 36, 0.95}, {0, "610x63", 13.7, 36, 4.8}},
        {30, 600, 2, 3, {0, "100x36", 1.8, 36, 0.8}, {0, "610x63", 10.4, 75, 4.3}},
        {70, 450, 2, 3, {0, "100x36", 1.8, 36, 0.8}, {0, "610x63", 10.4, 75, 4.2}},
    };
    for (auto e : ends) {
        e.first.cell = e.last.cell = CellOf(e.weight, e.spacing, e.spanType, e.load);
        Check(t, e.first);
        Check(t, e.last);
    }
}

} // namespace
} // namespace spanwright
