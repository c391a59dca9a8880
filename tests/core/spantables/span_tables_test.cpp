/*
 * Checks the store of span tables: their fixed texts and groups, how entries are filed into cells
 * by axis values, and how a design value is turned back into an axis position. The first test
 * looks at the definitions alone, before any cells exist. The others share a fixture that gives
 * table 1 its axes and empty cells, fill it through AddSpanTableEntry and read it back through
 * SpanTableDefs. Storing and looking up follow different rules: an entry must match an axis value
 * exactly, while a look-up rounds up.
 */
#include <gtest/gtest.h>

#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "support/span_table_fixture.h"

namespace spanwright {
namespace {

using testing_support::SpanTableTest;

TEST(SpanTableDefinitions, TextsAndGroupsOfAll19Tables)
{
    DefineSpanTables();
    ASSERT_EQ(SpanTableDefs.size(), 19u);
    struct Case {
        const char* title;
        const char* subType;
        const char* name;
        int16_t group;
    };
    const Case cases[19] = {
        {"Rafters", "Single or Continuous", "Rafter", 1},
        {"Rafters", "Hip or Valley", "Rafter", 1},
        {"Roof Beams", "Ridge and Intermediate", "Roof Beam", 2},
        {"Roof Beams", "Underpurlins", "Roof Beam", 3},
        {"Roof Strutting Beams", "Supporting Underpurlins Only", "Roof Beam", 4},
        {"Roof Counter Strutting Beams", "Supporting Underpurlins & Ceiling Runners", "Roof Beam", 5},
        {"Roof Combined Hanging Strutting Beams", "Supporting Underpurlins & ceiling Joists", "Roof Beam", 6},
        {"Ceiling Beams", "Ceiling Runners", "Ceiling Beam", 7},
        {"Ceiling Counter Beams", "Supporting Ceiling Runners", "Ceiling Beam", 7},
        {"Ceiling Beams", "Ceiling Joists", "Ceiling Beam", 0},
        {"Verandah Beams", "", "Verandah Beam", 0},
        {"Lintels", "Single or Upper Storey", "Lintel", 8},
        {"Lintels", "Lower or Two Storey", "Lintel", 8},
        {"Floor Joists", "", "Floor Joist", 9},
        {"Bearers Supporting Floor Joists Only", "With or Without Ceiling", "Bearer", 10},
        {"Bearers - Single Storey", "Light or Heavy Roof", "Bearer", 10},
        {"Bearers - Double Storey", "Light or Heavy Roof", "Bearer", 10},
        {"Pole Bearers Supporting Floor Joists Only", "With or Without Ceiling", "Bearer", 11},
        {"Pole Bearers - Single Storey", "Light or Heavy Roof", "Bearer", 11},
    };
    // Table numbers start at 1 and the array at 0, so table 1 is compared with cases[0] and table
    // 19 with cases[18].
    for (int t = 1; t <= 19; ++t) {
        SCOPED_TRACE(t);
        const auto& def = SpanTableDefs[t];
        EXPECT_EQ(def.MemberTypeTitle, cases[t - 1].title);
        EXPECT_EQ(def.MemberSubType, cases[t - 1].subType);
        EXPECT_EQ(def.MemberName, cases[t - 1].name);
        EXPECT_EQ(def.ConstructionDetailGroupIdx, cases[t - 1].group);
        // Defining the tables sets their texts and groups only; axes and cells come later from
        // MakeCells.
        EXPECT_FALSE(def.Loaded);
        EXPECT_FALSE(def.HasOverhang);
        EXPECT_FALSE(def.HasCells());
        for (const auto& axis : def.Parm) EXPECT_TRUE(axis.empty());
    }
}

// A table 1 with the axes of the rafter table and empty cells, as its loader makes it.
class SpanTableStoreTest : public SpanTableTest<> {
protected:
    void SetUp() override
    {
        SpanTableTest::SetUp();
        // The five axes give 4 x 4 x 2 x 2 x 1 = 64 cells, with 27 slots in each. The fifth axis
        // is unused but still holds the single value 0, so an entry has to pass 0 there to find a
        // cell.
        SpanTableDefs[1].MakeCells({{{20, 40, 60, 90}, {450, 600, 900, 1200}, {1, 2}, {1, 2}, {0}}}, 27);
    }
    // Puts the axis values first, whereas AddSpanTableEntry takes them after the section. The
    // bearing length 45 and overhang 0.6 are fixed here, and the first store test reads them back.
    static void Store(double p1, double p2, double p3, double p4, double p5, int16_t lam, int16_t breadth,
                      int16_t depth, double span = 4.2, uint8_t flag = 0)
    {
        AddSpanTableEntry(1, span, 45, 0.6, lam, breadth, depth, p1, p2, p3, p4, p5, flag);
    }
    static const SpanTableDefinition& Table() { return SpanTableDefs[1]; }
};

TEST_F(SpanTableStoreTest, StoresEntriesInCallOrderAtTheCellOfTheirAxisValues)
{
    // Both entries have the same axis values, so they share a cell and take slots 1 and 2 in the
    // order of the calls.
    Store(20, 450, 1, 1, 0, 1, 36, 100, 2.5, 1);
    Store(20, 450, 1, 1, 0, 1, 63, 610, 9.9);
    Store(90, 1200, 2, 2, 0, 1, 45, 240, 5.1);
    const CellPosition first{1, 1, 1, 1, 1};
    ASSERT_EQ(Table().CellCount(first), 2);
    const auto& e1 = Table().Entry(first, 1);
    EXPECT_EQ(e1.SectionIndex, 1);
    EXPECT_EQ(e1.MaxSpan, 2.5);
    EXPECT_EQ(e1.MinimumBearingLength, 45);
    EXPECT_EQ(e1.MaxOverhang, 0.6);
    EXPECT_EQ(e1.Suppressed, 1); // the store keeps the flag it is given
    EXPECT_EQ(Table().Entry(first, 2).SectionIndex, 43);
    EXPECT_EQ(Table().Entry(first, 3).SectionIndex, 0); // above the count: still zero
    // 90 and 1200 are the fourth values of their axes, 2 is the second value of the next two, and
    // 0 is the first of the last.
    const CellPosition last{4, 4, 2, 2, 1};
    ASSERT_EQ(Table().CellCount(last), 1);
    EXPECT_EQ(Table().Entry(last, 1).SectionIndex, 20); // 240x45
}

TEST_F(SpanTableStoreTest, DropsEntriesThatMatchNoAxisOrSection)
{
    struct Case {
        const char* why;
        double p1, p2, p3, p4, p5;
        int16_t lam, breadth, depth;
    };
    // Each case changes one part of a valid entry: 20, 450, 1, 1, 0 with a single 36 x 100
    // section, which the test above stores as section 1. The last case shows that the match has no
    // tolerance.
    const Case cases[] = {
        {"roof weight 50", 50, 450, 1, 1, 0, 1, 36, 100},
        {"spacing 500", 20, 500, 1, 1, 0, 1, 36, 100},
        {"span type 3", 20, 450, 3, 1, 0, 1, 36, 100},
        {"unused axis not 0", 20, 450, 1, 1, 0.1, 1, 36, 100},
        {"three laminates", 20, 450, 1, 1, 0, 3, 36, 100},
        {"breadth 90", 20, 450, 1, 1, 0, 1, 90, 100},
        {"depth 250", 20, 450, 1, 1, 0, 1, 36, 250},
        {"36 mm is never 400 deep", 20, 450, 1, 1, 0, 1, 36, 400},
        {"roof weight 20.0000001", 20.0000001, 450, 1, 1, 0, 1, 36, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Store(c.p1, c.p2, c.p3, c.p4, c.p5, c.lam, c.breadth, c.depth);
        // Looks through the whole table, so an entry filed under a wrong cell would be found too.
        for (const auto& cell : Table().AllCells()) ASSERT_EQ(Table().CellCount(cell), 0);
    }
    AddSpanTableEntry(0, 1, 1, 0, 1, 36, 100, 20, 450, 1, 1, 0, 0);  // no table 0
    AddSpanTableEntry(20, 1, 1, 0, 1, 36, 100, 20, 450, 1, 1, 0, 0); // no table 20
    AddSpanTableEntry(2, 1, 1, 0, 1, 36, 100, 20, 1, 1, 0, 0, 0);    // table 2 has no cells yet
    // Storing into a table without cells does not create them.
    EXPECT_FALSE(SpanTableDefs[2].HasCells());
}

TEST_F(SpanTableStoreTest, NeverWritesPastTheLastSlot)
{
    // The span is the loop counter, so slot 27 holds 26. Had the extra entry overwritten it, the
    // check below would read 99.
    for (int i = 0; i < 27; ++i) Store(40, 600, 1, 2, 0, 1, 36, 100, i);
    Store(40, 600, 1, 2, 0, 1, 63, 610, 99); // a 28th entry for a 27-slot cell
    const CellPosition cell{2, 2, 1, 2, 1};
    EXPECT_EQ(Table().CellCount(cell), 27);
    EXPECT_EQ(Table().Entry(cell, 27).MaxSpan, 26);
    // Its neighbour in memory is untouched.
    EXPECT_EQ(Table().CellCount({2, 2, 2, 1, 1}), 0);
    EXPECT_THROW(Table().Entry(cell, 28), std::out_of_range);
    // Positions count from 1, so on an axis of four values both 5 and 0 are out of range.
    EXPECT_THROW(Table().Entry({5, 1, 1, 1, 1}, 0), std::out_of_range);
    EXPECT_THROW(Table().Entry({0, 1, 1, 1, 1}, 0), std::out_of_range);
}

TEST_F(SpanTableStoreTest, AxisLookUpRoundsUpToTheNextTabulatedValue)
{
    struct Case {
        int axis;
        double value;
        int16_t position;
    };
    // The answer is the position of the first axis value not below the one asked for: 20.5 on the
    // first axis gives 40, position 2. Anything under the smallest value gives position 1, even
    // -5, and anything above the largest gives 0, as 90.5 does.
    const Case cases[] = {
        {1, 20, 1}, {1, 20.5, 2},   {1, 40, 2},   {1, 90, 4},  {1, 90.5, 0}, {1, 0, 1},
        {1, -5, 1}, {2, 1200, 4},   {2, 1201, 0}, {2, 451, 2}, {3, 1.5, 2},  {3, 1, 1},
        {4, 2, 2},  {4, 2.0001, 0}, {5, 0, 1},    {5, 0.1, 0}, {5, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " value " << c.value);
        EXPECT_EQ(FindParmIndex(1, c.axis, c.value), c.position);
    }
    // The functions for a single axis must agree with FindParmIndex for that axis.
    EXPECT_EQ(FindParm1Index(1, 20.5), 2);
    EXPECT_EQ(FindParm2Index(1, 1201), 0);
    EXPECT_EQ(FindParm3Index(1, 1.5), 2);
    EXPECT_EQ(FindParm4Index(1, 1), 1);
    EXPECT_EQ(FindParm5Index(1, 0.1), 0);
    EXPECT_EQ(FindParm1Index(2, 20), 0);  // not loaded: no axis
    EXPECT_EQ(FindParm1Index(25, 20), 0); // no such table
}

TEST_F(SpanTableStoreTest, AxesReadBackByPosition)
{
    EXPECT_EQ(Table().AxisSize(2), 4);
    EXPECT_EQ(Table().AxisValue(2, 3), 900);
    EXPECT_EQ(Table().AxisValue(1, 4), 90);
    EXPECT_EQ(Table().AxisSize(5), 1);
    EXPECT_EQ(Table().AllCells().size(), 64u);
    // The list ends with the highest position on every axis.
    EXPECT_EQ(Table().AllCells().back(), (CellPosition{4, 4, 2, 2, 1}));
}

} // namespace
} // namespace spanwright
