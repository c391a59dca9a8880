// Span table 1 (rafters, single or continuous span), checked against what is known of its data.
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

// Checks the loaded contents of a table of 64 cells by 27 sections against figures written out by
// hand. CellAxes turns a cell number into its axis values and CellOf finds the cell for given
// values, so a statement can be put in either form. Each test builds its own CheckedTable through
// the fixture and hands Check small records: ranges, pair rules, counts, extremes or given values.
// The tests pass nothing on to each other, but the later ones lean on the cell and slot numbering
// that the structure test confirms.
constexpr int kTable = 1;
constexpr int kCells = 64;
// Axis numbers start at 1 while the array from CellAxes is indexed from 0: RoofWeight is v[0] in
// CellOf, WindZone is v[3].
enum Axis { RoofWeight = 1, Spacing = 2, SpanType = 3, WindZone = 4 };

// Cell c: c - 1 = 32a + 16z + 8w + 4t + s; roof weight 20, 60, 40, 90 for 2a + w = 0 to 3, wind
// zone z + 1, span type t + 1, spacing 450, 600, 900, 1200 for s = 0 to 3.
std::array<double, kAxisCount> CellAxes(int cell)
{
    // Counting from 0 lets each axis be peeled off by division and remainder. Cell 47 gives x = 46
    // = 32 + 8 + 4 + 2, so a = 1, z = 0, w = 1, t = 1, s = 2: 90 kg/m2, 900 mm, span type 2, wind
    // zone 1.
    const int x = cell - 1;
    const int a = (x / 32) % 2, z = (x / 16) % 2, w = (x / 8) % 2, t = (x / 4) % 2, s = x % 4;
    // The order 20, 60, 40, 90 is deliberate: w moves the index by one and a by two, so cells 9 to
    // 16 hold 60 and cells 33 to 40 hold 40. Sorting this array would move cells to the wrong
    // weight.
    static const double roofWeight[] = {20, 60, 40, 90};
    static const double spacing[] = {450, 600, 900, 1200};
    // The casts are needed because a braced list does not accept a narrowing conversion from a
    // non-constant int to double.
    return {roofWeight[2 * a + w], spacing[s], static_cast<double>(t + 1), static_cast<double>(z + 1), 0};
}

int CellOf(double roofWeight, double spacing, int spanType, int windZone)
{
    // Searching through CellAxes keeps a single statement of the numbering rule. Comparing doubles
    // with == works because callers pass the same literals that CellAxes returns.
    for (int c = 1; c <= kCells; ++c) {
        const auto v = CellAxes(c);
        if (v[0] == roofWeight && v[1] == spacing && v[2] == spanType && v[3] == windZone) return c;
    }
    // No cell has the number 0, so it marks axis values that the table does not hold.
    return 0;
}

// Indexed by slot - 1: slots 1 to 7 are 36 mm broad, 8 to 16 are 45 mm and 17 to 27 are 63 mm,
// each run in rising depth. The value arrays further down use the same order.
const char* const kSections[] = {"100x36", "130x36", "150x36", "170x36", "200x36", "240x36", "300x36",
                                 "100x45", "130x45", "150x45", "170x45", "200x45", "240x45", "300x45",
                                 "360x45", "400x45", "100x63", "130x63", "150x63", "170x63", "200x63",
                                 "240x63", "300x63", "360x63", "400x63", "460x63", "610x63"};

class RafterSpanTableTest : public SpanTableTest<LoadedTable{kTable}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(RafterSpanTableTest, HoldsSixtyFourFullCellsInTheNumberedOrder)
{
    // The axis values are listed in rising order here, unlike the order in which the cells run
    // through the roof weights. The section numbers skip 8 to 14 and 24 to 32, which leaves 7 + 9
    // + 11 = 27 sections.
    CheckStructure(
        kTable, true, {{{20, 40, 60, 90}, {450, 600, 900, 1200}, {1, 2}, {1, 2}, {0}}},
        {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, kCells,
        CellAxes, LoadRafterSpanTable);
    const auto t = Table();
    // 64 cells times 27 sections, with no entry left out.
    EXPECT_EQ(t.Entries().size(), 1728u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
}

TEST_F(RafterSpanTableTest, EntryValuesStayInTheirRanges)
{
    const auto t = Table();
    // Entries hold lengths as whole hundredths of a metre, so one decimal means divisible by 10,
    // and half the span can be tested by doubling the overhang without rounding. The bearing rule
    // leaves out two entries at 610x63 in cells 47 and 63 and four in cells 48 and 64.
    const EntryRule rules[] = {
        {"spans and overhangs have one decimal", Everything(),
         [](const Entry& e) { return e.span % 10 == 0 && e.overhang % 10 == 0; }},
        {"every span is positive", Everything(), [](const Entry& e) { return e.span > 0; }},
        {"the overhang is at most half the span", Everything(),
         [](const Entry& e) { return 2 * e.overhang <= e.span; }},
        {"bearing 36 mm outside the six 45 mm entries",
         !(CellIs({47, 63}) && SectionIs({"610x63"})) && !(CellIs({48, 64}) && SectionIs({"460x63", "610x63"})),
         [](const Entry& e) { return e.bearing == 36; }},
    };
    for (const auto& rule : rules) Check(t, rule);
    const Range ranges[] = {
        {"span from 1.5 to 14.3 m", Everything(), Field::Span, 1.5, 14.3},
        {"overhang from 0.5 to 6.3 m", Everything(), Field::Overhang, 0.5, 6.3},
    };
    for (const auto& range : ranges) Check(t, range);
}

TEST_F(RafterSpanTableTest, EachSectionSpansAndOverhangsOverItsRange)
{
    struct Row {
        const char* section;
        double spanLo, spanHi, overhangLo, overhangHi;
    };
    const Row rows[] = {
        {"100x36", 1.5, 4.0, 0.5, 0.6},  {"130x36", 2.0, 5.1, 0.7, 0.9},  {"150x36", 2.3, 5.6, 0.9, 1.2},
        {"170x36", 2.6, 5.9, 1.0, 1.4},  {"200x36", 3.0, 6.4, 1.2, 1.7},  {"240x36", 3.6, 6.9, 1.4, 2.0},
        {"300x36", 4.0, 7.6, 1.4, 2.1},  {"100x45", 1.6, 4.6, 0.6, 0.7},  {"130x45", 2.1, 5.8, 0.9, 1.2},
        {"150x45", 2.4, 6.5, 1.1, 1.5},  {"170x45", 2.8, 7.1, 1.3, 1.9},  {"200x45", 3.3, 7.7, 1.5, 2.4},
        {"240x45", 3.9, 8.3, 1.8, 3.0},  {"300x45", 4.9, 8.9, 2.1, 3.5},  {"360x45", 5.4, 9.4, 2.2, 3.6},
        {"400x45", 5.6, 9.9, 2.2, 3.6},  {"100x63", 1.8, 5.1, 0.8, 1.0},  {"130x63", 2.4, 6.3, 1.1, 1.6},
        {"150x63", 2.7, 6.9, 1.3, 2.0},  {"170x63", 3.1, 7.5, 1.4, 2.5},  {"200x63", 3.6, 8.4, 1.7, 3.2},
        {"240x63", 4.3, 9.4, 2.0, 3.6},  {"300x63", 5.4, 10.8, 2.5, 4.1}, {"360x63", 6.3, 12.1, 3.0, 4.6},
        {"400x63", 6.8, 12.8, 3.2, 4.9}, {"460x63", 7.6, 13.5, 3.6, 5.3}, {"610x63", 9.2, 14.3, 4.0, 6.3},
    };
    const auto t = Table();
    for (const auto& row : rows) {
        // The explicit std::string is needed because two C strings cannot be joined with +.
        Check(t, Range{std::string("span of ") + row.section, SectionIs({row.section}), Field::Span, row.spanLo,
                       row.spanHi});
        Check(t, Range{std::string("overhang of ") + row.section, SectionIs({row.section}), Field::Overhang,
                       row.overhangLo, row.overhangHi});
    }
}

TEST_F(RafterSpanTableTest, KeepsTheRelationsBetweenEntries)
{
    // The fourteen entries whose overhang rises from 20 to 40 kg/m2 (wind zone 2).
    const Filter overhangRises =
        AxisIs(RoofWeight, {20}) && AxisIs(WindZone, {2}) &&
        ((AxisIs(Spacing, {900}) && SectionIs({"300x45", "610x63"})) ||
         (AxisIs(Spacing, {1200}) && SectionIs({"300x45", "360x45", "400x45", "460x63", "610x63"})));
    // A pair filter looks at the first entry of the pair, so 360x45 stands for the step to 400x45
    // and 240x36 for the step to 300x36.
    const Filter overhangFlat =
        (FamilyIs(1, 45) && SectionIs({"360x45"})) || (FamilyIs(1, 36) && SectionIs({"240x36"}));
    // Each rule compares the second entry of a pair with the first, and a trailing filter exempts
    // pairs. A loose rule over everything plus a strict one with exemptions leaves the exempted
    // pairs free to be equal but not to fall. The fourteen rising overhangs are exempted in one
    // rule and required in the next.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"overhang never falls with depth", NextDepth(), Everything(), Field::Overhang, Cmp::GreaterOrEqual},
        {"overhang rises with depth outside 360-400x45 and 240-300x36", NextDepth(), Everything(), Field::Overhang,
         Cmp::Greater, overhangFlat},
        {"a broader section spans further", NextBreadth(), Everything(), Field::Span, Cmp::Greater},
        {"a broader section overhangs further", NextBreadth(), Everything(), Field::Overhang, Cmp::Greater},
        {"span falls strictly with wider spacing", NextOnAxis(Spacing), Everything(), Field::Span, Cmp::Less},
        {"overhang never rises with wider spacing", NextOnAxis(Spacing), Everything(), Field::Overhang,
         Cmp::LessOrEqual},
        {"overhang does not depend on the span type", NextOnAxis(SpanType), Everything(), Field::Overhang, Cmp::Equal},
        {"wind zone 2 never spans further", NextOnAxis(WindZone), Everything(), Field::Span, Cmp::LessOrEqual},
        {"wind zone 2 never overhangs further", NextOnAxis(WindZone), Everything(), Field::Overhang, Cmp::LessOrEqual},
        {"at 90 kg/m2 wind zone 2 equals zone 1: span", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}), Field::Span,
         Cmp::Equal},
        {"at 90 kg/m2 wind zone 2 equals zone 1: overhang", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}),
         Field::Overhang, Cmp::Equal},
        {"at 90 kg/m2 wind zone 2 equals zone 1: bearing", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}),
         Field::Bearing, Cmp::Equal},
        {"a heavier roof never gives a continuous span a longer span", NextOnAxis(RoofWeight), AxisIs(SpanType, {2}),
         Field::Span, Cmp::LessOrEqual},
        {"overhang never rises with roof weight, but for the fourteen", NextOnAxis(RoofWeight), Everything(),
         Field::Overhang, Cmp::LessOrEqual, overhangRises},
        {"the fourteen overhangs rise from 20 to 40 kg/m2", NextOnAxis(RoofWeight), overhangRises, Field::Overhang,
         Cmp::Greater},
    };
    const auto t = Table();
    for (const auto& rule : rules) Check(t, rule);
}

TEST_F(RafterSpanTableTest, MatchesTheExactCounts)
{
    // The three span type counts cover every pair: 783 + 28 + 53 = 864, which is 32 pairs of cells
    // times 27 sections. Of the 54 gains with a heavier roof, 51 lie in wind zone 2, so 3 are left
    // for zone 1.
    const PairCount counts[] = {
        {"overhang equal from 360x45 to 400x45 in 50 cells", NextDepth(), SectionIs({"360x45"}), Field::Overhang,
         Cmp::Equal, 50},
        {"overhang equal from 240x36 to 300x36 in 8 cells", NextDepth(), SectionIs({"240x36"}), Field::Overhang,
         Cmp::Equal, 8},
        {"continuous longer than single in 783 pairs", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::Greater,
         783},
        {"continuous equal to single in 28 pairs", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::Equal, 28},
        {"continuous shorter than single in 53 pairs", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::Less, 53},
        {"wind zone 2 shorter in 152 entries at 20 kg/m2", NextOnAxis(WindZone), AxisIs(RoofWeight, {20}), Field::Span,
         Cmp::Less, 152},
        {"wind zone 2 shorter in 115 entries at 40 kg/m2", NextOnAxis(WindZone), AxisIs(RoofWeight, {40}), Field::Span,
         Cmp::Less, 115},
        {"wind zone 2 shorter in 79 entries at 60 kg/m2", NextOnAxis(WindZone), AxisIs(RoofWeight, {60}), Field::Span,
         Cmp::Less, 79},
        {"wind zone 2 shorter in no entry at 90 kg/m2", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}), Field::Span,
         Cmp::Less, 0},
        {"a heavier roof spans further in 54 pairs", NextOnAxis(RoofWeight), Everything(), Field::Span, Cmp::Greater,
         54},
        {"of them 51 in wind zone 2", NextOnAxis(RoofWeight), AxisIs(WindZone, {2}), Field::Span, Cmp::Greater, 51},
        {"of them none in continuous span", NextOnAxis(RoofWeight), AxisIs(SpanType, {2}), Field::Span, Cmp::Greater,
         0},
    };
    const auto t = Table();
    for (const auto& count : counts) Check(t, count);
    // "Mostly shorter": more than half of the 1,296 pairs of neighbouring roof weights.
    int shorter = 0;
    const auto pairs = PairsOf(t, NextOnAxis(RoofWeight), Everything());
    // Three weight steps times 16 combinations of the other axes times 27 sections. The limit of
    // 648 below is half of this, so a different number of pairs must stop the test first.
    ASSERT_EQ(pairs.size(), 1296u);
    for (const auto& [a, b] : pairs) shorter += b->span < a->span;
    EXPECT_GT(shorter, 648);
}

TEST_F(RafterSpanTableTest, HoldsTheExtremesWhereTheyAreStated)
{
    // The flag asks for the largest value when true and the smallest when false, and the last
    // filter names the entries that hold it. Cells 44 and 60 are both 90 kg/m2 at 1200 mm in
    // single span, one in each wind zone.
    const Extreme extremes[] = {
        {"the longest span, 14.3 m", Everything(), Field::Span, true, 14.3, CellIs({5}) && SectionIs({"610x63"})},
        {"the shortest span, 1.5 m", Everything(), Field::Span, false, 1.5, CellIs({44, 60}) && SectionIs({"100x36"})},
        {"the largest overhang, 6.3 m", Everything(), Field::Overhang, true, 6.3,
         CellIs({1, 5, 17, 21}) && SectionIs({"610x63"})},
        {"the smallest overhang, 0.5 m", Everything(), Field::Overhang, false, 0.5,
         SectionIs({"100x36"}) &&
             (AxisIs(RoofWeight, {90}) || (AxisIs(RoofWeight, {60}) && AxisIs(Spacing, {900, 1200})) ||
              (AxisIs(RoofWeight, {40}) && AxisIs(Spacing, {1200})))},
    };
    const auto t = Table();
    for (const auto& extreme : extremes) Check(t, extreme);
    // The largest ratio of overhang to span, 4.6 on 9.3 m, only in these two entries.
    const Filter ratioAt = (CellIs({19}) && SectionIs({"460x63"})) || (CellIs({20}) && SectionIs({"610x63"}));
    // Cross-multiplied to stay in whole numbers. The two excluded entries give 93 * 460 = 46 * 930
    // = 42780, so they would fail the strict comparison.
    Check(t, EntryRule{"no other ratio of overhang to span reaches 4.6 / 9.3", !ratioAt,
                       [](const Entry& e) { return 93 * e.overhang < 46 * e.span; }});
    Check(t, Given{19, "460x63", 9.3, {}, 4.6});
    Check(t, Given{20, "610x63", 9.3, {}, 4.6});
    Check(t, Given{5, "610x63", 14.3, {}, 6.3});
}

TEST_F(RafterSpanTableTest, HoldsTheGivenValues)
{
    // Cells 1 and 64 are opposite corners of the table: lightest roof, closest spacing, single
    // span and zone 1 against heaviest roof, widest spacing, continuous span and zone 2. The
    // values follow the order of kSections.
    const double cell1Span[] = {3.3, 4.2, 4.8, 5.4, 6.2, 6.9, 7.6, 3.5, 4.4, 5.1, 5.7,  6.4,  7.2, 8.3,
                                9.3, 9.9, 3.8, 4.8, 5.4, 6.0, 6.7, 7.5, 8.6, 9.7, 10.3, 11.2, 13.2};
    const double cell1Overhang[] = {0.6, 0.9, 1.2, 1.4, 1.7, 2.0, 2.1, 0.7, 1.2, 1.5, 1.9, 2.4, 3.0, 3.5,
                                    3.6, 3.6, 1.0, 1.6, 2.0, 2.5, 3.2, 3.6, 4.1, 4.6, 4.9, 5.3, 6.3};
    const double cell64Span[] = {1.8, 2.4, 2.7, 3.0, 3.4, 3.8, 4.2, 2.0, 2.6, 3.0, 3.4, 4.0, 4.5, 5.2,
                                 5.6, 5.8, 2.4, 3.1, 3.6, 4.1, 4.8, 5.6, 6.7, 7.5, 7.9, 8.3, 9.2};
    const double cell64Overhang[] = {0.5, 0.7, 0.9, 1.0, 1.2, 1.4, 1.4, 0.6, 0.9, 1.1, 1.3, 1.5, 1.8, 2.1,
                                     2.2, 2.2, 0.8, 1.1, 1.3, 1.4, 1.7, 2.0, 2.5, 3.0, 3.2, 3.6, 4.0};
    const auto t = Table();
    for (int slot = 1; slot <= 27; ++slot) {
        Check(t, Given{1, kSections[slot - 1], cell1Span[slot - 1], 36, cell1Overhang[slot - 1]});
        // Slots 26 and 27 are 460x63 and 610x63, the two sections of cell 64 with a 45 mm bearing.
        Check(t, Given{64, kSections[slot - 1], cell64Span[slot - 1], slot >= 26 ? 45 : 36, cell64Overhang[slot - 1]});
    }

    // 300x45 in every cell: single span, continuous span, overhang, by spacing 450 to 1200.
    struct Row {
        double roofWeight;
        int windZone;
        double single[4], continuous[4], overhang[4];
    };
    // Eight rows by four spacings by two span types reach all 64 cells for this one section. One
    // overhang column serves both span types because the overhang does not depend on them.
    const Row rows[] = {
        {20, 1, {8.3, 8.0, 7.3, 6.5}, {8.9, 8.2, 7.3, 6.6}, {3.5, 3.4, 3.2, 3.1}},
        {40, 1, {7.5, 7.1, 6.5, 6.2}, {8.3, 7.6, 6.7, 6.1}, {3.2, 3.1, 2.8, 2.7}},
        {60, 1, {6.9, 6.5, 6.0, 5.5}, {7.8, 7.2, 6.3, 5.7}, {3.0, 2.8, 2.6, 2.4}},
        {90, 1, {6.4, 6.0, 5.3, 4.9}, {7.1, 6.5, 5.7, 5.2}, {2.8, 2.6, 2.3, 2.1}},
        {20, 2, {7.2, 6.5, 5.6, 5.1}, {8.5, 7.8, 6.8, 6.2}, {3.5, 3.2, 2.7, 2.5}},
        {40, 2, {7.5, 6.8, 5.9, 5.3}, {8.1, 7.4, 6.5, 5.9}, {3.2, 3.1, 2.8, 2.6}},
        {60, 2, {6.9, 6.5, 6.0, 5.5}, {7.7, 7.1, 6.2, 5.6}, {3.0, 2.8, 2.6, 2.4}},
        {90, 2, {6.4, 6.0, 5.3, 4.9}, {7.1, 6.5, 5.7, 5.2}, {2.8, 2.6, 2.3, 2.1}},
    };
    const double spacings[] = {450, 600, 900, 1200};
    for (const auto& row : rows) {
        for (int s = 0; s < 4; ++s) {
            Check(t, Given{CellOf(row.roofWeight, spacings[s], 1, row.windZone), "300x45", row.single[s], 36,
                           row.overhang[s]});
            Check(t, Given{CellOf(row.roofWeight, spacings[s], 2, row.windZone), "300x45", row.continuous[s], 36,
                           row.overhang[s]});
        }
    }

    // The six entries with a 45 mm bearing.
    const Given bearings[] = {
        {47, "610x63", 9.9, 45, 4.5}, {48, "460x63", 8.3, 45, 3.6}, {48, "610x63", 9.2, 45, 4.0},
        {63, "610x63", 9.9, 45, 4.5}, {64, "460x63", 8.3, 45, 3.6}, {64, "610x63", 9.2, 45, 4.0},
    };
    for (const auto& given : bearings) Check(t, given);
    // Pins the search to the numbering rule at two cells used above: 46 + 1 and 63 + 1.
    EXPECT_EQ(CellOf(90, 900, 2, 1), 47);
    EXPECT_EQ(CellOf(90, 1200, 2, 2), 64);
}

} // namespace
} // namespace spanwright
