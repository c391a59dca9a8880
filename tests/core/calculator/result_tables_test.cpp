// What the calculator's grids show and what it hands to a job record window.
#include <gtest/gtest.h>

#include "core/calculator/job_handover.h"
#include "core/calculator/result_tables.h"
#include "support/finder_fixture.h"

namespace spanwright {
namespace {

using namespace testing_support;

TEST(ResultTables, ColumnWidthsShareTheGridLessItsScrollBarRoundedHalfToEven)
{
    // 4935 less 275 is 4660: 0.18, 0.23, 0.24 and 0.16 of it, the member column the rest.
    EXPECT_EQ(MemberListColumnWidths(4935, true, true), (std::array<int, 6>{885, 839, 1072, 1118, 746, 0}));
    // A column that is switched off gets width 0 and its share goes to the first: 4660 - 839 -
    // 1072 = 2749.
    EXPECT_EQ(MemberListColumnWidths(4935, false, false), (std::array<int, 6>{2749, 839, 1072, 0, 0, 0}));
    // 0.18 x 25 = 4.5 goes to 4, 0.23 x 25 = 5.75 to 6.
    EXPECT_EQ(MemberListColumnWidths(300, false, false)[1], 4);
    EXPECT_EQ(MemberListColumnWidths(300, false, false)[2], 6);
    // 4610 less 275 is 4335: 0.2, 0.28 and 0.27 of it.
    EXPECT_EQ(SpanTableColumnWidths(4610, true), (std::array<int, 4>{1084, 867, 1214, 1170}));
    // The first column again takes what is left, so rounding cannot make the total miss the width:
    // 4335 - 867 - 1214 = 2254.
    EXPECT_EQ(SpanTableColumnWidths(4610, false), (std::array<int, 4>{2254, 867, 1214, 0}));
}

TEST(ResultTables, ATableWithoutOverhangsHasNoOverhangHeading)
{
    using Headings = std::array<std::string_view, kSpanTableColumns>;
    // The leading line break puts DxB on the second line of the heading. Without overhangs the
    // array keeps its four entries and the last is empty, matching the column of width 0 above.
    EXPECT_EQ(SpanTableHeadings(true),
              (Headings{"\r\nDxB (mm)", "Max.\r\nSpan (m)", "Min. Bearing\r\nLength (mm)", "Max.\r\nO/Hang (m)"}));
    EXPECT_EQ(SpanTableHeadings(false),
              (Headings{"\r\nDxB (mm)", "Max.\r\nSpan (m)", "Min. Bearing\r\nLength (mm)", ""}));
}

TEST(ResultTables, MemberListRowsAreFormattedAsTheGridShowsThem)
{
    // The section is given as laminates, breadth, depth, while the description reads
    // laminates/depth x breadth: {2, 45, 240} belongs to "2/240x45".
    Numbered<FoundMember> found;
    found.push_back({3, "2/240x45", 4.5, 45, 0.6, 12.5, "Note one.\r\nNote two.", 2, {2, 45, 240}});
    found.push_back({9, "300x63", 6, 70, 0, 0, "", 1, {1, 63, 300}});
    const auto rows = MemberListRows(found);
    ASSERT_EQ(rows.size(), 2u);
    // Spans and overhangs get one decimal, bearing lengths none, and costs a dollar sign and two
    // decimals, so 6 becomes "6.0" and a cost of 0 becomes "$0.00".
    EXPECT_EQ(rows[0], (MemberListRow{"2/240x45", "4.5", "45", "0.6", "$12.50", "Note one.\r\nNote two."}));
    EXPECT_EQ(rows[1], (MemberListRow{"300x63", "6.0", "70", "0.0", "$0.00", ""}));
}

class SpanTableRowsTest : public FinderTest {};

TEST_F(SpanTableRowsTest, EverySlotInOrderWithSeparatorsBetweenFamiliesAndTheFoundMembersMarked)
{
    // Table 3: sections 1 to 43, five families; an overhang column.
    MakeFilledTable(3);
    // This must be a reference: SpanTableRows is given only the table number, so it sees the
    // changes below only if they are made in SpanTableDefs itself.
    auto& def = SpanTableDefs[3];
    const CellPosition cell{1, 1, 1, 1, 1};
    // A value of -1 marks a span or overhang that is not usable, shown as N/A. Entries are
    // numbered from 1 and rows from 0, so entry 2 appears in rows[1].
    def.Entry(cell, 2).MaxSpan = -1;
    def.Entry(cell, 3).MaxOverhang = -1;
    def.Entry(cell, 3).Suppressed = 1;
    def.Entry(cell, 4).MaxOverhang = 0.5;
    def.Entry(cell, 4).Suppressed = 1;
    Numbered<FoundMember> found;
    found.push_back({4, "", 0, 0, 0, 0, "", 1, {}});
    found.push_back({30, "", 0, 0, 0, 0, "", 1, {}});
    const auto rows = SpanTableRows(3, cell, found);
    // Five families need four separators between them, and none before the first or after the
    // last.
    ASSERT_EQ(static_cast<int>(rows.size()), 43 + 4);
    int separators = 0, marked = 0;
    for (const auto& row : rows) {
        separators += row.separator;
        marked += row.found;
        if (row.separator) {
            EXPECT_EQ(row.cells, (std::array<std::string, 4>{}));
        }
    }
    EXPECT_EQ(separators, 4);
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(rows[0].cells[0], "100x36");
    EXPECT_EQ(rows[1].cells[1], "N/A");
    EXPECT_EQ(rows[2].cells[3], "N/A");  // flagged, but not usable: no star
    EXPECT_EQ(rows[3].cells[3], "0.5*"); // flagged
    EXPECT_TRUE(rows[3].found);
    EXPECT_EQ(rows[3].slot, 4);
    EXPECT_TRUE(rows[7].separator); // after the seven one-laminate 36 mm sections
    // After the first separator a row's index no longer follows from its slot, so the marked rows
    // are recognised by their slot numbers. Separator rows must not be marked.
    for (const auto& row : rows)
        if (row.found) {
            EXPECT_TRUE(row.slot == 4 || row.slot == 30);
        }

    // Without overhangs the fourth column stays empty.
    MakeFilledTable(16);
    for (const auto& row : SpanTableRows(16, cell, {})) EXPECT_EQ(row.cells[3], "");
}

TEST_F(SpanTableRowsTest, ACellShowsItsOwnEntriesAndNoEmptySlots)
{
    MakeFilledTable(3);
    auto& def = SpanTableDefs[3];
    const CellPosition cell{1, 1, 1, 1, 1};
    // Entry 0 is not a section: its SectionIndex holds the number of sections in the cell. With 5,
    // the fifth and last row is 200x36; with 0 there are no rows at all, not even separators.
    def.Entry(cell, 0).SectionIndex = 5; // the cell holds the first five sections only
    const auto rows = SpanTableRows(3, cell, {});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4].cells[0], "200x36");
    def.Entry(cell, 0).SectionIndex = 0;
    EXPECT_TRUE(SpanTableRows(3, cell, {}).empty());
}

TEST_F(SpanTableRowsTest, MemberTypeTextAddsTheSubtypeInParentheses)
{
    EXPECT_EQ(MemberTypeText(1), "Rafters (Single or Continuous)");
    // A type without a subtype gets no parentheses, and type 0 gives an empty text.
    EXPECT_EQ(MemberTypeText(14), "Floor Joists");
    EXPECT_EQ(MemberTypeText(17), "Bearers - Double Storey (Light or Heavy Roof)");
    EXPECT_EQ(MemberTypeText(0), "");
}

class JobHandOverTest : public FinderTest {};

TEST_F(JobHandOverTest, ANewSizeTakesThePriceOfTheListAndAsksForQuantityAndPrice)
{
    // The arguments are breadth, depth and price, the reverse of the order in a description such
    // as 240x45.
    SetPrice(45, 240, 21.5);
    SetPrice(45, 300, 27.25);
    // The job member of row 2, Roof Beam 7: one laminate of 240x45, 6 m, 4 pieces at 19.
    MemberRecordFields stored;
    stored.MemberType = 5;
    stored.MemberID = 7;
    stored.LaminateCount = 1;
    stored.DepthDimension = 240;
    stored.BreadthDimension = 45;
    stored.OrderLength = 6;
    stored.Quantity = 4;
    stored.CostPerMetre = 19.0;
    MemberRecordFields fresh;
    fresh.MemberType = 5;
    struct Case {
        MemberRecordFields job;
        int16_t gridIdx;
        LVLSection section;
        double cost;
        bool showQtyCost;
    };
    // Only depth and breadth decide whether the stored price is kept; a new laminate count alone
    // keeps it. A listed size without a price gives 0, while a size missing from the list keeps
    // 19. In both cases quantity and price are asked for.
    const Case cases[] = {
        {fresh, 0, {2, 45, 240}, 21.5, true},   // a new member
        {stored, 2, {1, 45, 240}, 19.0, false}, // its own section
        {stored, 2, {2, 45, 240}, 19.0, false}, // another laminate count only
        {stored, 2, {1, 45, 300}, 27.25, true}, // another depth
        {stored, 2, {1, 36, 240}, 0.0, true},   // a size not priced yet
        {stored, 2, {1, 45, 250}, 19.0, true},  // a size the list has not
    };
    // Each case is copied because the hand-over writes the chosen price back into the job record
    // it is given, and the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(SectionDescription(c.section));
        FoundMember chosen;
        chosen.Section = c.section;
        chosen.Description = SectionDescription(c.section);
        chosen.MinimumBearingLength = 45;
        chosen.Notes = "Note.";
        const auto handOver = MakeLVLMemberHandOver(5, c.job, c.gridIdx, chosen, 3.6, "3.6,,,,,4,20,1,");
        const MemberRecordFields& member = handOver.member;
        EXPECT_EQ(member.MemberType, 5);
        EXPECT_EQ(handOver.GridIdx, c.gridIdx);
        EXPECT_EQ(member.MemberID, c.job.MemberID);
        EXPECT_EQ(member.LaminateCount, c.section.LaminateCount);
        EXPECT_EQ(member.DepthDimension, c.section.Depth);
        EXPECT_EQ(member.BreadthDimension, c.section.Breadth);
        EXPECT_DOUBLE_EQ(member.CostPerMetre, c.cost);
        EXPECT_DOUBLE_EQ(c.job.CostPerMetre, c.cost); // kept for a later hand-over
        EXPECT_EQ(handOver.ShowQtyCost, c.showQtyCost);
        EXPECT_DOUBLE_EQ(member.SpanLength, 3.6);
        EXPECT_DOUBLE_EQ(member.MinimumBearingLength, 45);
        // Order length and quantity come from the job record unchanged, even when the size is new
        // and the user is asked again.
        EXPECT_DOUBLE_EQ(member.OrderLength, c.job.OrderLength);
        EXPECT_EQ(member.Quantity, c.job.Quantity);
        // The notes follow the calculator's parameters, preceded by their length in five digits:
        // "Note." has 5 characters, hence 00005. The length lets a reader find where the notes end
        // whatever characters they contain.
        EXPECT_EQ(member.CalculatorParameters, "3.6,,,,,4,20,1,00005Note.");
        EXPECT_EQ(member.MemberDesc, "");
        EXPECT_EQ(member.MaterialType, "");
    }
}

} // namespace
} // namespace spanwright
