// Span table 11 (verandah beams), checked against what is known of its data.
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

constexpr int kTable = 11;
constexpr int kCells = 64;
// The values count from 1 in the order in which CellAxes returns them, so RoofWeight is its first
// element and WindZone its fourth. Changing one without the other would make the filters and
// neighbour steps below work on the wrong axis.
enum Axis { RoofWeight = 1, RoofLoadWidth = 2, SpanType = 3, WindZone = 4 };

// Cell k = 1 + (r - 1) + 4 (s - 1) + 8 (w - 1) + 32 (z - 1): roof load width r fastest, then span
// type s, roof weight w, wind zone z.
std::array<double, kAxisCount> CellAxes(int cell)
{
    // Integer division and remainder undo the formula above. For cell 44, k is 43: 43 / 8 = 5 and
    // 5 % 4 = 1 give 40 kg/m2, 43 % 4 = 3 gives 4.2 m, 43 / 4 = 10 is even and gives span type 1,
    // and 43 / 32 = 1 gives wind zone 2.
    static const double weight[] = {20, 40, 60, 90};
    static const double width[] = {1.8, 2.7, 3.6, 4.2};
    const int k = cell - 1;
    // The fifth axis is not used by this table; its 0 matches the {0} in the axis list handed to
    // CheckStructure.
    return {weight[(k / 8) % 4], width[k % 4], static_cast<double>((k / 4) % 2 + 1), static_cast<double>(k / 32 + 1),
            0};
}

// Names read depth x breadth, in groups of 7, 9 and 11 by breadth, with depth rising inside each
// group. An entry's slot counts from 1, so slot 17 is kSections[16], 100x63. The whole-cell lists
// below follow this order too, so a name moved here shifts what they are compared with.
const char* const kSections[] = {"100x36", "130x36", "150x36", "170x36", "200x36", "240x36", "300x36",
                                 "100x45", "130x45", "150x45", "170x45", "200x45", "240x45", "300x45",
                                 "360x45", "400x45", "100x63", "130x63", "150x63", "170x63", "200x63",
                                 "240x63", "300x63", "360x63", "400x63", "460x63", "610x63"};

const Filter kZone1 = AxisIs(WindZone, {1});
const Filter kZone2 = AxisIs(WindZone, {2});

class VerandahBeamSpanTableTest : public SpanTableTest<LoadedTable{kTable}> {
protected:
    CheckedTable Table() const { return CheckedTable(kTable, kCells, CellAxes); }
};

TEST_F(VerandahBeamSpanTableTest, HoldsSixtyFourFullCellsInTheNumberedOrder)
{
    // The section numbers are the single-laminate ones of the catalogue: 1 to 7 for 36 mm, 15 to
    // 23 for 45 mm and 33 to 43 for 63 mm breadth. The gaps, 8 to 14 and 24 to 32, are the doubled
    // sections.
    CheckStructure(
        kTable, false, {{{20, 40, 60, 90}, {1.8, 2.7, 3.6, 4.2}, {1, 2}, {1, 2}, {0}}},
        {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, kCells,
        CellAxes, LoadVerandahBeamSpanTable);
    const auto t = Table();
    // 64 cells with 27 sections each make 1728 entries. The count matters for the loop below,
    // which would pass without a word on an empty table.
    EXPECT_EQ(t.Entries().size(), 1728u);
    for (const auto& e : t.Entries()) EXPECT_EQ(e.section, kSections[e.slot - 1]) << t.Name(e);
}

TEST_F(VerandahBeamSpanTableTest, EntryValuesStayInTheirRanges)
{
    const auto t = Table();
    // Spans are held in whole centimetres, so one decimal of a metre means a multiple of 10. The
    // two single-span rules complement each other: 610x63 at 4.2 m and 90 kg/m2 (cells 28 and 60)
    // is taken out of the first and held to 45 mm by the second, so no single-span entry escapes.
    const EntryRule rules[] = {
        {"spans have one decimal", Everything(), [](const Entry& e) { return e.span % 10 == 0; }},
        {"bearing 36, 45, 60, 100 or 120 mm", Everything(),
         [](const Entry& e) {
             return e.bearing == 36 || e.bearing == 45 || e.bearing == 60 || e.bearing == 100 || e.bearing == 120;
         }},
        {"single span needs 36 mm but for 610x63 in cells 28 and 60",
         AxisIs(SpanType, {1}) && !(CellIs({28, 60}) && SectionIs({"610x63"})),
         [](const Entry& e) { return e.bearing == 36; }},
        {"610x63 in cells 28 and 60 needs 45 mm", CellIs({28, 60}) && SectionIs({"610x63"}),
         [](const Entry& e) { return e.bearing == 45; }},
        {"120 mm only for 610x63 in cells 31, 32, 63 and 64", Everything(),
         [](const Entry& e) {
             const bool allowed =
                 e.section == "610x63" && (e.cell == 31 || e.cell == 32 || e.cell == 63 || e.cell == 64);
             // Comparing the two booleans makes the rule work both ways: the four named entries
             // must have 120 mm, and an entry outside them fails if it has it.
             return (e.bearing == 120) == allowed;
         }},
        {"wind zone 1, continuous span: the shallow sections need 36 mm",
         kZone1 && AxisIs(SpanType, {2}) &&
             SectionIs({"100x36", "130x36", "100x45", "130x45", "100x63", "130x63", "150x63"}),
         [](const Entry& e) { return e.bearing == 36; }},
    };
    for (const auto& rule : rules) Check(t, rule);
    const Range ranges[] = {
        {"wind zone 1 spans from 1.0 to 12.8 m", kZone1, Field::Span, 1.0, 12.8},
        {"wind zone 2 spans from 1.0 to 10.7 m", kZone2, Field::Span, 1.0, 10.7},
    };
    for (const auto& range : ranges) Check(t, range);
    // The flag before the value picks the end of the range: false for the smallest, true for the
    // largest. The last filter names the entries that hold it, two where neighbouring widths share
    // the same span.
    const Extreme extremes[] = {
        {"wind zone 1 shortest: 100x36 in cells 27 and 28", kZone1, Field::Span, false, 1.0,
         CellIs({27, 28}) && SectionIs({"100x36"})},
        {"wind zone 1 longest: 610x63 in cell 5", kZone1, Field::Span, true, 12.8,
         CellIs({5}) && SectionIs({"610x63"})},
        {"wind zone 2 shortest: 100x36 in cells 59 and 60", kZone2, Field::Span, false, 1.0,
         CellIs({59, 60}) && SectionIs({"100x36"})},
        {"wind zone 2 longest: 610x63 in cell 53", kZone2, Field::Span, true, 10.7,
         CellIs({53}) && SectionIs({"610x63"})},
    };
    for (const auto& extreme : extremes) Check(t, extreme);
}

TEST_F(VerandahBeamSpanTableTest, HoldsTheGivenSpans)
{
    const auto t = Table();
    struct WholeCell {
        int cell;
        double spans[27];
        int bearings[27];
    };
    // These are the first and last cells of the two wind zones. Cells 32 and 64 differ in one
    // number only, the span of 300x45 at slot 14: 4.3 m against 4.2 m. The pair rules further down
    // make an exception for exactly this entry.
    const WholeCell whole[] = {
        {1,
         {2.2, 2.8, 3.2, 3.7, 3.9, 4.1, 4.5, 2.3, 3.0, 3.5, 3.9, 4.5, 5.2, 5.6,
          6.0, 6.3, 2.6, 3.3, 3.8, 4.3, 4.9, 5.6, 6.5, 7.4, 7.9, 8.7, 10.5},
         {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
        {32,
         {1.3, 1.7, 2.0, 2.3, 2.7, 3.1, 3.5, 1.4, 1.9, 2.2, 2.5, 2.9, 3.5, 4.3,
          4.7, 4.9, 1.6, 2.1, 2.4, 2.8, 3.3, 3.9, 4.8, 5.5, 5.9, 6.6, 8.0},
         {36,  36,  45, 60, 60, 100, 100, 36, 36,  45,  45,  60,  100, 100,
          100, 100, 36, 36, 36, 45,  45,  60, 100, 100, 100, 100, 120}},
        {33,
         {2.2, 2.6, 2.7, 2.9, 3.0, 3.2, 3.5, 2.3, 3.0, 3.4, 3.6, 3.8, 4.1, 4.4,
          4.7, 4.9, 2.6, 3.3, 3.8, 4.3, 4.9, 5.6, 6.2, 6.6, 6.9, 7.2, 8.0},
         {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
        {64,
         {1.3, 1.7, 2.0, 2.3, 2.7, 3.1, 3.5, 1.4, 1.9, 2.2, 2.5, 2.9, 3.5, 4.2,
          4.7, 4.9, 1.6, 2.1, 2.4, 2.8, 3.3, 3.9, 4.8, 5.5, 5.9, 6.6, 8.0},
         {36,  36,  45, 60, 60, 100, 100, 36, 36,  45,  45,  60,  100, 100,
          100, 100, 36, 36, 36, 45,  45,  60, 100, 100, 100, 100, 120}},
    };
    for (const auto& c : whole)
        for (int slot = 1; slot <= 27; ++slot)
            Check(t, Given{c.cell, kSections[slot - 1], c.spans[slot - 1], c.bearings[slot - 1]});

    // 100x36 and 610x63 of every cell, four roof load widths a row: single, then continuous span,
    // for 20, 40, 60 and 90 kg/m2; wind zone 1, then wind zone 2.
    const double shallow[kCells] = {
        2.2, 1.9, 1.7, 1.6, 2.9, 2.5, 2.1, 2.0, 1.7, 1.5, 1.4, 1.3, 2.3, 2.0, 1.8, 1.7, 1.5, 1.3, 1.2, 1.1, 2.0, 1.8,
        1.6, 1.5, 1.3, 1.1, 1.0, 1.0, 1.8, 1.5, 1.4, 1.3, 2.2, 1.9, 1.7, 1.6, 2.6, 2.1, 1.8, 1.7, 1.7, 1.5, 1.4, 1.3,
        2.3, 2.0, 1.8, 1.6, 1.5, 1.3, 1.2, 1.1, 2.0, 1.8, 1.6, 1.5, 1.3, 1.1, 1.0, 1.0, 1.8, 1.5, 1.4, 1.3,
    };
    const double deep[kCells] = {
        10.5, 9.0, 8.1, 7.6, 12.8, 10.9, 9.8, 9.3, 9.3, 8.6, 8.1, 7.8, 11.6, 10.7, 9.8, 9.3,
        8.6,  7.9, 7.4, 7.1, 10.7, 9.8,  9.2, 8.7, 7.9, 7.2, 6.7, 6.5, 9.8,  9.0,  8.4, 8.0,
        8.0,  6.9, 6.2, 5.9, 9.7,  8.4,  7.6, 7.2, 8.4, 7.2, 6.5, 6.2, 10.2, 8.8,  7.9, 7.5,
        8.6,  7.6, 6.9, 6.5, 10.7, 9.3,  8.4, 7.9, 7.9, 7.2, 6.7, 6.5, 9.8,  9.0,  8.4, 8.0,
    };
    for (int cell = 1; cell <= kCells; ++cell) {
        // The braces in place of a bearing leave it out of the comparison, since these lists give
        // spans alone; the bearings have their own tests.
        Check(t, Given{cell, "100x36", shallow[cell - 1], {}});
        Check(t, Given{cell, "610x63", deep[cell - 1], {}});
    }

    // Wind zone 1: the spans that grow from 20 to 40 kg/m2 (the cell at 20 kg/m2; the one at 40 is
    // 8 further).
    struct Growth {
        // A step of roof weight is 8 cells, four widths times two span types. Cell 4 at 20 kg/m2
        // thus leads to cell 12 at 40, where 610x63 goes from 7.6 to 7.8 m, as in deep[3] and
        // deep[11].
        int cell20;
        const char* section;
        double at20, at40;
    };
    const Growth growth[] = {
        {1, "300x36", 4.5, 5.0}, {1, "400x45", 6.3, 6.5}, {5, "240x36", 5.0, 5.1}, {5, "300x36", 5.5, 5.6},
        {2, "300x36", 3.9, 4.3}, {2, "360x45", 5.2, 5.5}, {2, "400x45", 5.4, 5.9}, {6, "300x36", 4.7, 4.8},
        {6, "360x45", 6.3, 6.4}, {6, "400x45", 6.6, 6.7}, {3, "300x36", 3.5, 3.9}, {3, "300x45", 4.4, 4.5},
        {3, "360x45", 4.7, 5.1}, {3, "400x45", 4.9, 5.4}, {7, "300x36", 4.3, 4.4}, {7, "360x45", 5.7, 5.8},
        {7, "400x45", 6.0, 6.1}, {4, "240x36", 3.1, 3.2}, {4, "300x36", 3.3, 3.7}, {4, "360x45", 4.5, 4.9},
        {4, "400x45", 4.6, 5.1}, {4, "610x63", 7.6, 7.8}, {8, "360x45", 5.4, 5.5}, {8, "400x45", 5.6, 5.8},
    };
    for (const auto& g : growth) {
        Check(t, Given{g.cell20, g.section, g.at20, {}});
        Check(t, Given{g.cell20 + 8, g.section, g.at40, {}});
    }
    // The list shows that its 24 entries grow; counting the growing pairs shows that no other
    // entry does. Starting from 20 kg/m2 in wind zone 1 gives 8 cells x 27 sections = 216 pairs,
    // and each comparison adds 0 or 1.
    int grows = 0;
    for (const auto& [a, b] : PairsOf(t, NextOnAxis(RoofWeight), kZone1 && AxisIs(RoofWeight, {20})))
        grows += b->span > a->span;
    EXPECT_EQ(grows, 24) << "wind zone 1 grows from 20 to 40 kg/m2 only in the listed entries";

    // What the finder examples read, and cell 6, where a shorter span needs the longer bearing.
    const Given named[] = {
        {6, "360x45", 6.3, 45},   {6, "240x63", 6.4, 36},   {2, "300x36", 3.9, 36},  {2, "200x45", 4.1, 36},
        {2, "200x63", 4.5, 36},   {27, "100x36", 1.0, 36},  {27, "100x45", 1.1, 36}, {27, "100x63", 1.2, 36},
        {31, "300x36", 3.7, 100}, {31, "240x45", 3.7, 60},  {31, "240x63", 4.1, 60}, {44, "300x36", 2.7, 36},
        {44, "200x45", 2.8, 36},  {44, "240x45", 3.2, 36},  {44, "170x63", 2.7, 36}, {44, "200x63", 3.1, 36},
        {53, "610x63", 10.7, 60}, {63, "610x63", 8.4, 120}, {5, "610x63", 12.8, 45}, {28, "610x63", 6.5, 45},
        {49, "610x63", 8.6, {}},  {41, "610x63", 8.4, {}},
    };
    for (const auto& given : named) Check(t, given);
    // These sections must stay below 4.0 m in cell 2 and 3.7 m in cell 31, written in centimetres.
    // The comparison is strict, so exactly 400 fails in cell 2, where the next deeper 200x45
    // already spans 4.1 m.
    const std::pair<int, const char*> belowTheSearch[] = {{2, "170x45"}, {2, "170x63"}, {31, "200x63"}};
    for (const auto& [cell, section] : belowTheSearch)
        EXPECT_LT(t.Find(cell, section)->span, cell == 31 ? 370 : 400) << "cell " << cell << ", " << section;
    EXPECT_LT(t.Find(44, "170x45")->span, 270);
}

TEST_F(VerandahBeamSpanTableTest, HoldsTheBearingsOfWindZone1)
{
    // For each cell with a bearing above 36 mm and each breadth: from which depth each longer
    // bearing applies. Every other entry of wind zone 1 needs 36 mm.
    struct From {
        int bearing;
        int depth;
    };
    // One list per breadth, each in order of rising depth, as the loop below lets the last step
    // that applies win. An empty list means 36 mm at every depth.
    struct Steps {
        int cell;
        std::vector<From> b36, b45, b63;
    };
    const Steps steps[] = {
        {5, {}, {}, {{45, 610}}},
        {6, {}, {{45, 360}}, {{45, 360}, {60, 460}}},
        {7, {{45, 300}}, {{45, 240}}, {{45, 300}, {60, 360}, {100, 610}}},
        {8, {{45, 240}}, {{45, 200}, {60, 360}}, {{45, 240}, {60, 300}, {100, 610}}},
        {13, {}, {{45, 360}}, {{45, 460}, {60, 610}}},
        {14, {{45, 240}}, {{45, 240}, {60, 360}}, {{45, 300}, {60, 400}, {100, 610}}},
        {15, {{45, 200}, {60, 300}}, {{45, 200}, {60, 300}}, {{45, 240}, {60, 300}, {100, 460}}},
        {16, {{45, 170}, {60, 240}}, {{45, 200}, {60, 240}, {100, 360}}, {{45, 200}, {60, 300}, {100, 400}}},
        {21, {}, {{45, 360}}, {{45, 400}, {60, 610}}},
        {22, {{45, 240}, {60, 300}}, {{45, 240}, {60, 300}}, {{45, 300}, {60, 360}, {100, 610}}},
        {23, {{45, 170}, {60, 240}}, {{45, 200}, {60, 240}, {100, 360}}, {{45, 200}, {60, 300}, {100, 400}}},
        {24,
         {{45, 170}, {60, 200}, {100, 300}},
         {{45, 170}, {60, 240}, {100, 300}},
         {{45, 200}, {60, 240}, {100, 360}}},
        {28, {}, {}, {{45, 610}}},
        {29, {{45, 240}}, {{45, 300}, {60, 360}}, {{45, 360}, {60, 400}, {100, 610}}},
        {30, {{45, 200}, {60, 240}}, {{45, 200}, {60, 240}, {100, 360}}, {{45, 240}, {60, 300}, {100, 400}}},
        {31,
         {{45, 150}, {60, 200}, {100, 300}},
         {{45, 170}, {60, 200}, {100, 300}},
         {{45, 200}, {60, 240}, {100, 360}, {120, 610}}},
        {32,
         {{45, 150}, {60, 170}, {100, 240}},
         {{45, 150}, {60, 200}, {100, 240}},
         {{45, 170}, {60, 240}, {100, 300}, {120, 610}}},
    };
    const auto t = Table();
    for (const auto& e : t.Entries()) {
        if (e.cell > 32) continue;
        int expected = 36;
        for (const auto& s : steps) {
            if (s.cell != e.cell) continue;
            const auto& list = e.breadth == 36 ? s.b36 : e.breadth == 45 ? s.b45 : s.b63;
            // Each step that the depth reaches overwrites the one before it. 300x45 in cell 16 has
            // steps at 200, 240 and 360 mm for bearings of 45, 60 and 100: a depth of 300 passes
            // the first two and expects 60 mm.
            for (const auto& f : list)
                if (e.depth >= f.depth) expected = f.bearing;
        }
        EXPECT_EQ(e.bearing, expected) << t.Name(e);
    }

    // The number of entries with each bearing, cells 1 to 32 (36 / 45 / 60 / 100 / 120 mm).
    const std::array<int, 5> counts[32] = {
        {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0}, {26, 1, 0, 0, 0}, {21, 4, 2, 0, 0},
        {17, 6, 3, 1, 0}, {14, 6, 6, 1, 0}, {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0},
        {23, 3, 1, 0, 0}, {16, 6, 4, 1, 0}, {13, 5, 7, 2, 0}, {11, 5, 6, 5, 0}, {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0},
        {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0}, {22, 4, 1, 0, 0}, {16, 3, 7, 1, 0}, {11, 5, 6, 5, 0}, {10, 4, 5, 8, 0},
        {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0}, {27, 0, 0, 0, 0}, {26, 1, 0, 0, 0}, {18, 4, 4, 1, 0}, {13, 3, 6, 5, 0},
        {9, 4, 6, 7, 1},  {7, 5, 4, 10, 1},
    };
    // The order must match the columns of counts. Each row there adds up to the 27 sections of a
    // cell, for instance 11 + 5 + 6 + 5 + 0 for cell 16.
    const int bearings[] = {36, 45, 60, 100, 120};
    for (int cell = 1; cell <= 32; ++cell)
        for (int k = 0; k < 5; ++k) {
            const int b = bearings[k];
            Check(t, EntryCount{"bearing count of the cell", CellIs({cell}),
                                [b](const Entry& e) { return e.bearing == b; },
                                counts[cell - 1][static_cast<std::size_t>(k)]});
        }
}

TEST_F(VerandahBeamSpanTableTest, HoldsTheBearingsOfWindZone2)
{
    const auto t = Table();
    const int bearings[] = {36, 45, 60, 100, 120};
    // The totals add up to 864, the 32 cells of wind zone 2 times 27 sections, so together they
    // account for every entry.
    const int totals[] = {662, 81, 73, 46, 2};
    for (int k = 0; k < 5; ++k) {
        const int b = bearings[k];
        Check(t,
              EntryCount{"bearings of wind zone 2", kZone2, [b](const Entry& e) { return e.bearing == b; }, totals[k]});
    }
    // The bearing lengths each cell uses.
    const std::vector<double> only36 = {36}, to45 = {36, 45}, to60 = {36, 45, 60}, to100 = {36, 45, 60, 100},
                              to120 = {36, 45, 60, 100, 120};
    // Inside a row come four single-span cells, then four continuous ones, each by rising width.
    // Cell 60 reads used[27], the fourth of the last row: to45, because its 610x63 needs 45 mm.
    const std::vector<double>* used[32] = {
        &only36, &only36, &only36, &only36, &to45,  &to60,  &to60,  &to100, // 20 kg/m2
        &only36, &only36, &only36, &only36, &to60,  &to60,  &to100, &to100, // 40
        &only36, &only36, &only36, &only36, &to60,  &to100, &to100, &to100, // 60
        &only36, &only36, &only36, &to45,   &to100, &to100, &to120, &to120, // 90
    };
    for (int cell = 33; cell <= 64; ++cell)
        Check(t, ValueSet{"the bearings the cell uses", CellIs({cell}), Field::Bearing, *used[cell - 33]});
}

TEST_F(VerandahBeamSpanTableTest, KeepsTheRelationsBetweenEntries)
{
    const auto t = Table();
    // Each of these cells has a roof load width of 3.6 m, the start of the step to 4.2 m. The
    // pairs are excused from the strict shortening rule and, in the rule after it, must keep their
    // span exactly: 100x36 has 1.0 m in both cell 27 and cell 28.
    const Filter widthEqual = (CellIs({11, 19, 43, 51}) && SectionIs({"100x63"})) ||
                              (CellIs({27, 59}) && SectionIs({"100x36", "100x45", "100x63", "130x63"}));
    // Each rule compares the entry a step arrives at with the one it starts from: Cmp::Less on
    // RoofLoadWidth means the wider one spans less. The filter looks at the starting entry, so
    // AxisIs(RoofWeight, {40, 60}) covers the steps 40 to 60 and 60 to 90 kg/m2, and an exception
    // for cell 32 covers its step to cell 64.
    const PairRule rules[] = {
        {"span rises strictly with depth", NextDepth(), Everything(), Field::Span, Cmp::Greater},
        {"bearing never falls with depth", NextDepth(), Everything(), Field::Bearing, Cmp::GreaterOrEqual},
        {"a broader section spans strictly further", NextBreadth(), Everything(), Field::Span, Cmp::Greater},
        {"continuous spans strictly further", NextOnAxis(SpanType), Everything(), Field::Span, Cmp::Greater},
        {"continuous never needs a shorter bearing", NextOnAxis(SpanType), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"a wider roof load shortens the span", NextOnAxis(RoofLoadWidth), Everything(), Field::Span, Cmp::Less,
         widthEqual},
        {"six spans in each zone stay from 3.6 to 4.2 m", NextOnAxis(RoofLoadWidth), widthEqual, Field::Span,
         Cmp::Equal},
        {"a wider roof load never needs a shorter bearing", NextOnAxis(RoofLoadWidth), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"a heavier roof never needs a shorter bearing", NextOnAxis(RoofWeight), Everything(), Field::Bearing,
         Cmp::GreaterOrEqual},
        {"wind zone 1: 60 kg/m2 spans less than 40, and 90 less than 60", NextOnAxis(RoofWeight),
         kZone1 && AxisIs(RoofWeight, {40, 60}), Field::Span, Cmp::Less},
        {"wind zone 1: from 20 to 40 kg/m2 only sections from 240 mm deep grow", NextOnAxis(RoofWeight),
         kZone1 && AxisIs(RoofWeight, {20}) && DepthBelow(240), Field::Span, Cmp::LessOrEqual},
        {"wind zone 2 never spans further", NextOnAxis(WindZone), Everything(), Field::Span, Cmp::LessOrEqual},
        {"single span keeps its bearing in wind zone 2", NextOnAxis(WindZone), AxisIs(SpanType, {1}), Field::Bearing,
         Cmp::Equal},
        {"at 90 kg/m2 wind zone 2 holds the spans of zone 1", NextOnAxis(WindZone),
         AxisIs(RoofWeight, {90}) && !(CellIs({32}) && SectionIs({"300x45"})), Field::Span, Cmp::Equal},
        {"at 90 kg/m2 wind zone 2 holds the bearings of zone 1", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}),
         Field::Bearing, Cmp::Equal},
    };
    for (const auto& rule : rules) Check(t, rule);

    // The numbers fit together, which helps to find a wrong one. Wind zone 2 has 3 weight steps x
    // 8 cells x 27 sections = 648 pairs: 35 equal, 443 shorter and 100 + 58 + 12 longer. Between
    // the zones there are 864 pairs, 541 equal and 323 shorter, and the equal ones split by weight
    // into 39 + 118 + 169 + 215.
    const PairCount counts[] = {
        {"wind zone 2: 35 roof weight steps keep the span", NextOnAxis(RoofWeight), kZone2, Field::Span, Cmp::Equal,
         35},
        {"wind zone 2: 443 roof weight steps shorten it", NextOnAxis(RoofWeight), kZone2, Field::Span, Cmp::Less, 443},
        {"wind zone 2: 100 grow from 20 to 40 kg/m2", NextOnAxis(RoofWeight), kZone2 && AxisIs(RoofWeight, {20}),
         Field::Span, Cmp::Greater, 100},
        {"wind zone 2: 58 grow from 40 to 60 kg/m2", NextOnAxis(RoofWeight), kZone2 && AxisIs(RoofWeight, {40}),
         Field::Span, Cmp::Greater, 58},
        {"wind zone 2: 12 grow from 60 to 90 kg/m2", NextOnAxis(RoofWeight), kZone2 && AxisIs(RoofWeight, {60}),
         Field::Span, Cmp::Greater, 12},
        {"541 of 864 spans equal their zone 1 counterparts", NextOnAxis(WindZone), Everything(), Field::Span,
         Cmp::Equal, 541},
        {"323 are shorter", NextOnAxis(WindZone), Everything(), Field::Span, Cmp::Less, 323},
        {"at 20 kg/m2: 39 equal", NextOnAxis(WindZone), AxisIs(RoofWeight, {20}), Field::Span, Cmp::Equal, 39},
        {"at 40 kg/m2: 118 equal", NextOnAxis(WindZone), AxisIs(RoofWeight, {40}), Field::Span, Cmp::Equal, 118},
        {"at 60 kg/m2: 169 equal", NextOnAxis(WindZone), AxisIs(RoofWeight, {60}), Field::Span, Cmp::Equal, 169},
        {"at 90 kg/m2: 215 equal", NextOnAxis(WindZone), AxisIs(RoofWeight, {90}), Field::Span, Cmp::Equal, 215},
        {"continuous span: 33 bearings longer in wind zone 2", NextOnAxis(WindZone), AxisIs(SpanType, {2}),
         Field::Bearing, Cmp::Greater, 33},
        {"continuous span: 14 bearings shorter in wind zone 2", NextOnAxis(WindZone), AxisIs(SpanType, {2}),
         Field::Bearing, Cmp::Less, 14},
    };
    for (const auto& count : counts) Check(t, count);
    // Of the 33 longer bearings counted above, 17 come with an unchanged span. The other 16 have a
    // shorter one, since no span grows from wind zone 1 to wind zone 2.
    Check(t,
          PairTally{"17 longer bearings with an equal span", NextOnAxis(WindZone), AxisIs(SpanType, {2}),
                    [](const Entry& a, const Entry& b) { return b.bearing > a.bearing && b.span == a.span; }, 17, 17});
    // The condition is an implication written with or: a bearing that is not shorter passes at
    // once, and only a shorter one has to show a shorter span.
    Check(t, PairHolds{"a shorter bearing only with a shorter span", NextOnAxis(WindZone), Everything(),
                       [](const Entry& a, const Entry& b) { return b.bearing >= a.bearing || b.span < a.span; }});

    // No two of the wind-zone-2 cells hold the same spans and bearings.
    for (int c = 33; c <= 64; ++c)
        for (int d = c + 1; d <= 64; ++d) {
            // The slot loop stops at the first difference, so two cells count as the same only if
            // all 27 sections agree in both span and bearing.
            bool same = true;
            for (int slot = 1; slot <= 27 && same; ++slot)
                same = t.At(c, slot).span == t.At(d, slot).span && t.At(c, slot).bearing == t.At(d, slot).bearing;
            EXPECT_FALSE(same) << "cells " << c << " and " << d << " are the same";
        }
}

} // namespace
} // namespace spanwright
