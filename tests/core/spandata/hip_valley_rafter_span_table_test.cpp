// Span table 2 (rafters, hip or valley), checked against what is known of its data.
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

// Part of the fixture's template argument, hence constexpr; the loaded table and the checked table
// both follow from it.
constexpr int kTable = 2;
// 4 roof weights x 2 span types x 2 wind zones.
constexpr int kCells = 16;
// These positions count from 1, while Entry::axis is indexed from 0: RoofWeight is axis[0] and
// SpanType is axis[1] in the conditions below. In the span type, 1 stands for single and 2 for
// continuous spans.
enum Axis { RoofWeight = 1, SpanType = 2, WindZone = 3 };

// Cell k: roof weight position ((k - 1) mod 4) + 1, span type ((k - 1) div 4) mod 2 + 1, wind zone
// (k - 1) div 8 + 1.
std::array<double, kAxisCount> CellAxes(int cell)
{
    // Cell 12, for example, has cell - 1 = 11: 11 % 4 = 3 gives 90 kg/m2, 11 / 4 % 2 + 1 gives
    // span type 1 and 11 / 8 + 1 gives wind zone 2. The last two axes are fixed at 0.
    static const double roofWeight[] = {20, 40, 60, 90};
    return {roofWeight[(cell - 1) % 4], static_cast<double>((cell - 1) / 4 % 2 + 1),
            static_cast<double>((cell - 1) / 8 + 1), 0, 0};
}

// Looked up by slot - 1, and the order of the cell 1 arrays further down. The shallowest section,
// 100x36, is slot 1, and the deepest, 610x63, is slot 27.
const char* const kSections[] = {"100x36", "130x36", "150x36", "170x36", "200x36", "240x36", "300x36",
                                 "100x45", "130x45", "150x45", "170x45", "200x45", "240x45", "300x45",
                                 "360x45", "400x45", "100x63", "130x63", "150x63", "170x63", "200x63",
                                 "240x63", "300x63", "360x63", "400x63", "460x63", "610x63"};

class HipValleyRafterSpanTableTest : public SpanTableTest<LoadedTable{kTable}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(HipValleyRafterSpanTableTest, HoldsSixteenFullCellsInTheNumberedOrder)
{
    // The section numbers run 1 to 7, 15 to 23 and 33 to 43, which are the 36, 45 and 63 mm broad
    // sections in slot order. Their position in the list gives the slot, not the number itself.
    CheckStructure(
        kTable, true, {{{20, 40, 60, 90}, {1, 2}, {1, 2}, {0}, {0}}},
        {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, kCells,
        CellAxes, LoadHipValleyRafterSpanTable);
    const auto t = Table();
    // 16 cells x 27 slots.
    EXPECT_EQ(t.Entries().size(), 432u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
}

TEST_F(HipValleyRafterSpanTableTest, EntryValuesStayInTheirRanges)
{
    const auto t = Table();
    const Range ranges[] = {
        {"span from 1.8 to 8.9 m", Everything(), Field::Span, 1.8, 8.9},
        {"overhang from 0.7 to 4.25 m", Everything(), Field::Overhang, 0.7, 4.25},
    };
    for (const auto& range : ranges) Check(t, range);
    // Spans and overhangs are whole hundredths of a metre, so the comparison with half the span
    // needs no rounding: 610x63 in cell 1 has 2 x 425 = 850, just at the limit. The bearing rules
    // fix the length for every entry except sections 63 mm broad and at least 360 mm deep in
    // continuous spans; for those only the set of four lengths applies.
    const EntryRule rules[] = {
        {"spans have one decimal", Everything(), [](const Entry& e) { return e.span % 10 == 0; }},
        {"overhangs go in steps of 0.05 m", Everything(), [](const Entry& e) { return e.overhang % 5 == 0; }},
        {"bearing 36, 45, 55 or 65 mm", Everything(),
         [](const Entry& e) { return e.bearing == 36 || e.bearing == 45 || e.bearing == 55 || e.bearing == 65; }},
        {"the overhang is at most half the span", Everything(),
         [](const Entry& e) { return 2 * e.overhang <= e.span; }},
        {"bearing 36 mm below 360 mm", DepthBelow(360), [](const Entry& e) { return e.bearing == 36; }},
        {"single span: larger bearings only for 610x63 at 90 kg/m2",
         AxisIs(SpanType, {1}) && !(SectionIs({"610x63"}) && AxisIs(RoofWeight, {90})),
         [](const Entry& e) { return e.bearing == 36; }},
        {"single span: 610x63 at 90 kg/m2 needs 45 mm",
         AxisIs(SpanType, {1}) && SectionIs({"610x63"}) && AxisIs(RoofWeight, {90}),
         [](const Entry& e) { return e.bearing == 45; }},
        {"continuous span: 360x45 and 400x45 need 45 mm at 90 kg/m2 only",
         AxisIs(SpanType, {2}) && SectionIs({"360x45", "400x45"}),
         [](const Entry& e) { return e.bearing == (e.axis[0] == 90 ? 45 : 36); }},
    };
    for (const auto& rule : rules) Check(t, rule);
    // A second decimal means an overhang such as 4.25 m, stored as 425, with a remainder of 5 when
    // divided by 10. The second count narrows the rule of at most half the span by fixing how
    // often the limit is reached.
    const EntryCount counts[] = {
        {"48 overhangs have a second decimal", Everything(), [](const Entry& e) { return e.overhang % 10 != 0; }, 48},
        {"42 overhangs are exactly half the span", Everything(),
         [](const Entry& e) { return 2 * e.overhang == e.span; }, 42},
    };
    for (const auto& count : counts) Check(t, count);
    // Covers the group the bearing rules above leave open: four sections in eight continuous
    // cells, 32 entries. It asks only that at least one of them needs more than 36 mm.
    int larger = 0;
    for (const auto& e : t.Entries()) larger += e.axis[1] == 2 && e.breadth == 63 && e.depth >= 360 && e.bearing > 36;
    EXPECT_GT(larger, 0) << "some deep 63 mm sections need more than 36 mm in continuous spans";
}

TEST_F(HipValleyRafterSpanTableTest, KeepsTheRelationsBetweenEntries)
{
    // There is no rule along the roof weight, because spans do not move one way with it: 610x63
    // has 8.5, 8.9, 8.3 and 7.7 m in cells 1 to 4. Wind zone pairs lie 8 cells apart, so the three
    // equality rules at 90 kg/m2 compare cell 4 with 12 and cell 8 with 16.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"overhang never falls with depth", NextDepth(), Everything(), Field::Overhang, Cmp::GreaterOrEqual},
        {"wind zone 2 never spans further", NextOnAxis(WindZone), Everything(), Field::Span, Cmp::LessOrEqual},
        {"wind zone 2 never overhangs further", NextOnAxis(WindZone), Everything(), Field::Overhang, Cmp::LessOrEqual},
        {"wind zone 2 never needs a shorter bearing", NextOnAxis(WindZone), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"at 90 kg/m2 wind zone 2 equals zone 1: span", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}), Field::Span,
         Cmp::Equal},
        {"at 90 kg/m2 wind zone 2 equals zone 1: overhang", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}),
         Field::Overhang, Cmp::Equal},
        {"at 90 kg/m2 wind zone 2 equals zone 1: bearing", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}),
         Field::Bearing, Cmp::Equal},
    };
    const auto t = Table();
    for (const auto& rule : rules) Check(t, rule);
}

TEST_F(HipValleyRafterSpanTableTest, HoldsTheGivenValues)
{
    // Both arrays run in slot order and have to keep 27 values each. The bearing is 36 mm
    // throughout, since cell 1 is a single span at 20 kg/m2.
    const double cell1Span[] = {2.6, 3.2, 3.6, 3.9, 4.1, 4.3, 4.6, 2.8, 3.4, 3.8, 4.1, 4.7, 5.1, 5.4,
                                5.7, 5.9, 3.0, 3.7, 4.1, 4.5, 5.0, 5.8, 6.6, 7.4, 7.6, 7.9, 8.5};
    const double cell1Overhang[] = {0.7, 0.9,  1.1, 1.2, 1.4, 1.7, 2.2, 0.8, 1.0, 1.1, 1.3, 1.5, 1.9, 2.3,
                                    2.8, 2.95, 0.8, 1.1, 1.3, 1.5, 1.7, 2.1, 2.6, 3.1, 3.3, 3.7, 4.25};
    const auto t = Table();
    for (int slot = 1; slot <= 27; ++slot)
        Check(t, Given{1, kSections[slot - 1], cell1Span[slot - 1], 36, cell1Overhang[slot - 1]});

    // The shallowest and the deepest section in every cell.
    struct Ends {
        double span100, overhang100;
        int bearing100;
        double span610, overhang610;
        int bearing610;
    };
    // One row per cell, in cell order. The array size is fixed by kCells, so a missing row would
    // compile and leave zeros at the end, which would then be checked as expected values. Rows 4
    // and 12, and rows 8 and 16, are equal, in line with the wind zone rule at 90 kg/m2.
    const Ends ends[kCells] = {
        {2.6, 0.7, 36, 8.5, 4.25, 36}, {2.2, 0.7, 36, 8.9, 4.1, 36},  {2.0, 0.7, 36, 8.3, 3.9, 36},
        {1.8, 0.7, 36, 7.7, 3.65, 45}, {2.8, 0.7, 36, 8.7, 4.25, 55}, {2.6, 0.7, 36, 8.2, 4.1, 55},
        {2.4, 0.7, 36, 7.8, 3.9, 65},  {2.2, 0.7, 36, 7.3, 3.65, 65}, {2.6, 0.7, 36, 7.0, 3.5, 36},
        {2.2, 0.7, 36, 7.3, 3.65, 36}, {2.0, 0.7, 36, 7.6, 3.8, 36},  {1.8, 0.7, 36, 7.7, 3.65, 45},
        {2.6, 0.7, 36, 7.9, 3.5, 55},  {2.5, 0.7, 36, 7.9, 3.65, 55}, {2.4, 0.7, 36, 7.7, 3.8, 65},
        {2.2, 0.7, 36, 7.3, 3.65, 65},
    };
    for (int cell = 1; cell <= kCells; ++cell) {
        // Row index is cell - 1, as cells count from 1.
        const auto& e = ends[cell - 1];
        Check(t, Given{cell, "100x36", e.span100, e.bearing100, e.overhang100});
        Check(t, Given{cell, "610x63", e.span610, e.bearing610, e.overhang610});
    }

    // Further telling entries: continuous span at 90 kg/m2 (cells 8 and 16), and 300x36 in single
    // span, wind zone 2, at 20 to 90 kg/m2 (cells 9 to 12); 300x36 at 40 kg/m2, wind zone 1 (cell 2).
    const Given telling[] = {
        {8, "400x63", 6.3, 55, 3.0},   {16, "400x63", 6.3, 55, 3.0}, {8, "360x45", 4.9, 45, 2.45},
        {16, "360x45", 4.9, 45, 2.45}, {8, "400x45", 5.1, 45, 2.55}, {16, "400x45", 5.1, 45, 2.55},
        {9, "300x36", 3.8, {}, 1.9},   {10, "300x36", 4.0, {}, 2.0}, {11, "300x36", 4.1, {}, 2.05},
        {12, "300x36", 4.2, {}, 2.0},  {2, "300x36", 5.0, {}, {}},
    };
    // An empty {} leaves that value unchecked here. For 300x36 the bearing is already held to 36
    // mm by the rule for depths below 360 mm. Its spans in cells 9 to 12 rise with the roof
    // weight, from 3.8 to 4.2 m, while the overhang turns back from 2.05 to 2.0 m at the last
    // step.
    for (const auto& given : telling) Check(t, given);
}

} // namespace
} // namespace spanwright
