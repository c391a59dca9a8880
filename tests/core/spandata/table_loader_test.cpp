/*
 * Loads span tables into the global SpanTableDefs and checks what arrives there. Two tests feed
 * small hand-made rows to table 18 and follow them to their cells, once in a normal load and once
 * in a load that breaks off. The others check the section sets and run the real loaders of tables
 * 1 to 19 against their expected shape. A second load of a table is ignored, so the tests on table
 * 18 must start with it unloaded and with the LVLSections catalogue filled.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/spandata/loaders.h"
#include "core/spandata/table_loader.h"
#include "core/spantables/lvl_sections.h"
#include "support/span_table_fixture.h"

namespace spanwright {
namespace {

using testing_support::SpanTableTest;

class TableLoaderTest : public SpanTableTest<> {};

constexpr double kAxisA[] = {1.2, 2.4};
constexpr double kAxisB[] = {1, 2};
constexpr double kUnused[] = {0};

// Two cells of table 18 (two laminates), each with its own numbers so a mix-up shows.
SpanCellRow MakeRow(double p1, double p2, double base)
{
    SpanCellRow row{{p1, p2, 0, 0, 0}, {}, {}, {}};
    // The index k is the slot less 1. Slot 27 of a row with base 5.0 gets 5.0 + 26 * 0.1 = 7.6 m
    // and a bearing of 45 + 26 = 71 mm.
    for (int k = 0; k < 27; ++k) {
        row.span[k] = base + k * 0.1;
        row.bearing[k] = static_cast<int16_t>(45 + k);
        row.overhang[k] = 0;
    }
    return row;
}

TEST_F(TableLoaderTest, LoadsEveryRowInCatalogueOrderAndOnlyOnce)
{
    static const SpanCellRow rows[] = {MakeRow(1.2, 2, 1.0), MakeRow(2.4, 1, 5.0)};
    const SpanTableLayout layout{
        18, false, {kAxisA, kAxisB, kUnused, kUnused, kUnused}, SectionSet::TwoLaminates, rows};
    LoadSpanTable(layout);
    const auto& def = SpanTableDefs[18];
    ASSERT_TRUE(def.Loaded);
    EXPECT_FALSE(def.HasOverhang);
    EXPECT_EQ(def.SlotCount(), 27);
    EXPECT_EQ(def.Parm[0], (std::vector<double>{1.2, 2.4}));
    EXPECT_EQ(def.Parm[4], (std::vector<double>{0}));

    // Positions are places in the axis lists, from 1. The row with 1.2 and 2 belongs at the first
    // value of kAxisA and the second of kAxisB; an unused axis is at its only position, 1.
    const CellPosition a{1, 2, 1, 1, 1};
    const CellPosition b{2, 1, 1, 1, 1};
    ASSERT_EQ(def.CellCount(a), 27);
    ASSERT_EQ(def.CellCount(b), 27);
    // Two rows fill two of the four possible positions. The others stay empty and must report 0
    // entries.
    EXPECT_EQ(def.CellCount({1, 1, 1, 1, 1}), 0);
    const auto members = SectionSetMembers(SectionSet::TwoLaminates);
    for (int slot = 1; slot <= 27; ++slot) {
        EXPECT_EQ(def.Entry(a, slot).SectionIndex, members[slot - 1]);
        EXPECT_EQ(LVLSections[def.Entry(a, slot).SectionIndex].LaminateCount, 2);
        EXPECT_DOUBLE_EQ(def.Entry(b, slot).MaxSpan, 5.0 + (slot - 1) * 0.1);
        EXPECT_EQ(def.Entry(b, slot).MinimumBearingLength, 44 + slot);
    }
    EXPECT_EQ(def.Entry(a, 27).SectionIndex, 54);

    // A second load changes nothing.
    static const SpanCellRow other[] = {MakeRow(1.2, 2, 9.0)};
    // This layout differs in its overhang flag and its spans, so either would show if the load
    // were carried out: the first span of cell a would be 9.0 and not 1.0.
    LoadSpanTable({18, true, {kAxisA, kAxisB, kUnused, kUnused, kUnused}, SectionSet::TwoLaminates, other});
    EXPECT_EQ(def.CellCount(a), 27);
    EXPECT_FALSE(def.HasOverhang);
    EXPECT_DOUBLE_EQ(def.Entry(a, 1).MaxSpan, 1.0);
}

TEST_F(TableLoaderTest, ALoadThatStopsPartWayIsDoneAgainByTheNextCall)
{
    static const SpanCellRow rows[] = {MakeRow(1.2, 2, 1.0), MakeRow(2.4, 1, 5.0)};
    const SpanTableLayout layout{
        18, false, {kAxisA, kAxisB, kUnused, kUnused, kUnused}, SectionSet::TwoLaminates, rows};
    // Without the section catalogue the first entry cannot be stored: the load stops there.
    LVLSections.clear();
    EXPECT_THROW(LoadSpanTable(layout), std::out_of_range);
    // The table must stay unmarked after the exception, as otherwise the next call would take it
    // for loaded and return with its cells unfilled.
    EXPECT_FALSE(SpanTableDefs[18].Loaded);

    // The catalogue has to be filled again before the retry, which stores entries by looking up
    // their sections.
    SetUpLVLSections();
    LoadSpanTable(layout);
    const auto& def = SpanTableDefs[18];
    ASSERT_TRUE(def.Loaded);
    // Exactly 27 entries also rules out leftovers of the broken load being counted beside the new
    // ones.
    EXPECT_EQ(def.CellCount({1, 2, 1, 1, 1}), 27);
    EXPECT_EQ(def.CellCount({2, 1, 1, 1, 1}), 27);
}

TEST_F(TableLoaderTest, SectionSetsHoldTheirSectionsInCatalogueOrder)
{
    struct Case {
        SectionSet set;
        std::size_t size;
        int16_t first, last;
    };
    // OneLaminate has 27 members between 1 and 43, so its numbers have gaps, while Sections1To43
    // has no gap. Size, ends and ascending order are checked for each set.
    for (const auto& c : {Case{SectionSet::OneLaminate, 27, 1, 43}, Case{SectionSet::TwoLaminates, 27, 8, 54},
                          Case{SectionSet::Sections1To43, 43, 1, 43}}) {
        const auto members = SectionSetMembers(c.set);
        ASSERT_EQ(members.size(), c.size);
        EXPECT_EQ(members.front(), c.first);
        EXPECT_EQ(members.back(), c.last);
        EXPECT_TRUE(std::is_sorted(members.begin(), members.end()));
    }
    for (int16_t s : SectionSetMembers(SectionSet::OneLaminate)) EXPECT_EQ(LVLSections[s].LaminateCount, 1);
}

TEST_F(TableLoaderTest, EveryTableHasALoaderWithStrictlyAscendingAxes)
{
    // Row t - 1 belongs to table t and column k - 1 to axis k. A size of 1 marks an unused axis,
    // whose only value must be 0.
    const int axisSizes[19][5] = {{4, 4, 2, 2, 1}, {4, 2, 2, 1, 1}, {4, 5, 2, 2, 1}, {4, 5, 2, 2, 1}, {2, 6, 2, 1, 1},
                                  {2, 6, 2, 2, 1}, {2, 6, 2, 2, 1}, {8, 1, 1, 1, 1}, {6, 1, 1, 1, 1}, {4, 2, 1, 1, 1},
                                  {4, 4, 2, 2, 1}, {2, 5, 1, 1, 1}, {2, 3, 5, 1, 1}, {3, 4, 2, 3, 1}, {2, 9, 2, 1, 1},
                                  {2, 5, 3, 2, 1}, {2, 5, 3, 3, 2}, {2, 9, 2, 1, 1}, {2, 5, 3, 2, 1}};
    const int slots[19] = {27, 27, 43, 27, 27, 27, 27, 27, 27, 27, 27, 43, 43, 27, 43, 43, 43, 27, 27};
    const bool overhang[19] = {true,  true,  true,  false, false, false, false, false, false, false,
                               false, false, false, true,  false, false, false, false, false};
    for (int t = 1; t <= 19; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(LayoutOfTable(t).table, t);
        LoaderOfTable(t)();
        const auto& def = SpanTableDefs[t];
        EXPECT_TRUE(def.Loaded);
        EXPECT_EQ(def.HasOverhang, overhang[t - 1]);
        EXPECT_EQ(def.SlotCount(), slots[t - 1]);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(def.AxisSize(k), axisSizes[t - 1][k - 1]) << "axis " << k;
            for (int i = 2; i <= def.AxisSize(k); ++i) EXPECT_LT(def.AxisValue(k, i - 1), def.AxisValue(k, i));
            if (def.AxisSize(k) == 1) {
                EXPECT_EQ(def.AxisValue(k, 1), 0) << "axis " << k;
            }
        }
        // Every cell that a row fills holds exactly N entries.
        for (const auto& row : LayoutOfTable(t).cells) {
            CellPosition cell{};
            // FindParmIndex turns the value in a row into its position on axis k + 1. Two rows
            // with the same values would meet in one cell and double its count, for example 54 in
            // place of 27.
            for (int k = 0; k < 5; ++k) cell[k] = FindParmIndex(static_cast<int16_t>(t), k + 1, row.parm[k]);
            EXPECT_EQ(def.CellCount(cell), def.SlotCount());
        }
    }
    // The numbers 0 and 20 lie just outside the tables 1 to 19 on either side.
    EXPECT_THROW(LoaderOfTable(0), std::out_of_range);
    EXPECT_THROW(LayoutOfTable(20), std::out_of_range);
}

} // namespace
} // namespace spanwright
