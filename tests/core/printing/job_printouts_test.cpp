#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/calculator/calculator_parameters.h"
#include "core/details/construction_details.h"
#include "core/jobs/job.h"
#include "core/jobs/job_records.h"
#include "core/jobs/job_rows.h"
#include "core/printing/construction_detail_printout.h"
#include "core/printing/job_printouts.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/span_tables.h"
#include "support/printed_layout.h"
#include "support/printed_pages.h"
#include "support/recording_surface.h"

// The recording surface measures a text as (characters x points / 10) mm wide and points / 2 mm
// high: at 10 points 1 mm a character and 5 mm a line, at 8 points 0.8 mm and 4 mm, at 12 points
// 1.2 mm and 6 mm. Its page is 190 x 277 mm.

namespace spanwright {
namespace {

using testing_support::ExpectPagesWithABody;
using testing_support::RecordingSurface;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

constexpr double kTolerance = 1e-6;
constexpr double kWidth = 190;
constexpr double kHeight = 277;
const std::string S5(5, ' ');
const std::string S10(10, ' ');
// The design record's label column: "Floor Load Width Upper (m)" after eleven blanks, 10 pt bold.
constexpr double kLabelWidth = 37;

class JobPrintouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineSpanTables();
        SetUpConstructionDetails();
    }
};

const Op* FindText(const RecordingSurface& printer, std::string_view text, int page = 0)
{
    for (const auto& op : printer.ops)
        if (op.kind == Kind::Text && op.text == text && (page == 0 || op.page == page)) return &op;
    return nullptr;
}

// The first text that starts with `start` (a wrapped line keeps the blank it was cut after).
const Op* FindTextStarting(const RecordingSurface& printer, const std::string& start)
{
    for (const auto& op : printer.ops)
        if (op.kind == Kind::Text && op.text.rfind(start, 0) == 0) return &op;
    return nullptr;
}

int CountText(const RecordingSurface& printer, std::string_view text)
{
    const auto texts = printer.Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const Op& op) { return op.text == text; }));
}

// The text printed on the same page and line as `label`, starting at x.
std::string TextBeside(const RecordingSurface& printer, const Op& label, double x)
{
    for (const auto& op : printer.Texts(label.page))
        if (std::abs(op.y - label.y) < kTolerance && std::abs(op.x - x) < kTolerance && &op != &label) return op.text;
    return "(nothing)";
}

// The value beside each occurrence of a design record label, in order.
std::vector<std::string> ValuesOf(const RecordingSurface& printer, const std::string& label)
{
    std::vector<std::string> values;
    for (const auto& op : printer.Texts())
        if (op.text == label) values.push_back(TextBeside(printer, op, kLabelWidth));
    return values;
}

// Every page keeps its texts on the printable area and clear of the logo (50 x 21 mm at the top
// right); the body stays above the footer.
void ExpectEverythingOnThePage(const RecordingSurface& printer)
{
    for (const auto& op : printer.ops) {
        if (op.kind != Kind::Text && op.kind != Kind::Box) continue;
        SCOPED_TRACE(op.text + " on page " + std::to_string(op.page));
        EXPECT_GE(op.x, -kTolerance);
        EXPECT_GE(op.y, -kTolerance);
        EXPECT_LE(op.x2, kWidth + kTolerance);
        EXPECT_LE(op.y2, kHeight + kTolerance);
        if (op.kind == Kind::Text && !op.text.empty()) {
            EXPECT_FALSE(op.y < 21 && op.x2 > kWidth - 50 + kTolerance);
        }
        // Body text (not the 6 pt footer) ends above the footer's rule.
        if (op.kind == Kind::Text && op.fontSize > 6) {
            EXPECT_LE(op.y2, kHeight - 3 - 1 + kTolerance);
        }
    }
}

std::string Member(int16_t type, int16_t id, const std::string& parameters, double span = 4.2,
                   const std::string& notes = "")
{
    return CreateMemberRecord(
        {type, id, "", "", 1, 240, 45, span, 45, span + 0.3, 2, 18.25, AppendConstructionNotes(parameters, notes)});
}

std::string OtherLVLMember(int16_t id, const std::string& description)
{
    return CreateMemberRecord({0, id, description, "", 1, 300, 63, 0, 0, 2.4, 1, 55.1, ""});
}

// A job of several member types, an other LVL member, other timber members and materials.
Job MixedJob()
{
    Job job;
    job.Details = {"  Beach House  ", "Client A", "  AB  ", "Veltora Homes", "Two storeys", "Call first."};
    job.PutLVLMemberInGrid(Member(1, 1, "4.2,1,0,,600,40,2,"), 0);
    job.PutLVLMemberInGrid(Member(3, 1, "5.1,2,1,0.9,3,2.5,2.75,60,1,", 5.1, "Nail laminate.\r\nStiffen plate."), 0);
    job.PutLVLMemberInGrid(Member(4, 2, "3.0,1,4,3,3.5,40,1,", 3.0), 0);
    job.PutLVLMemberInGrid(Member(10, 1, "4.0,2,600,", 4.0), 0);
    job.PutLVLMemberInGrid(Member(17, 1, "3.6,2,4,2,3,1,2.4,2.4,2.4,2,1.8,1.8,1.8,90,", 3.6), 0);
    job.PutLVLMemberInGrid(OtherLVLMember(1, "Lintel over door"), 0);
    job.PutOtherMemberInGrid(
        CreateMemberRecord({0, 0, "Stud Timber, MGP10", "Timber", 1, 90, 45, 0, 0, 4.8, 10, 7.85, ""}), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Nails", 3, 12.5), 0);
    return job;
}

enum class SheetTableCase { LVLMembers, OtherMembers, Materials };

// A job of `count` rafters.
Job RafterJob(int count)
{
    Job job;
    job.Details.JobTitle = "Sixty";
    for (int i = 1; i <= count; ++i)
        job.PutLVLMemberInGrid(Member(1, static_cast<int16_t>(i), "4.2,1,0,,600,40,2,", 4.2, "Birdsmouth."), 0);
    return job;
}

// The texts of the job sheet's section headings: the tables' titles and their column headings.
bool IsSheetHeading(const std::string& text)
{
    static const std::set<std::string> headings = {"Veltora LVL Members",
                                                   "Other Members",
                                                   "Other Materials",
                                                   "Member ID and Type",
                                                   "Member Description",
                                                   "Material Description",
                                                   "DxB (mm)",
                                                   "Span (m)",
                                                   "Order Length (m)",
                                                   "Quantity",
                                                   "Price",
                                                   "Cost"};
    return headings.count(text) > 0;
}

// No page of the job sheet ends in a section heading: the last text of every page's body (below the
// page header, above the footer) is a row's, a total's or the job block's.
void ExpectNoPageEndsInAHeading(const RecordingSurface& printer)
{
    for (int page = 1; page <= printer.Page(); ++page) {
        const Op* last = nullptr;
        for (const auto& op : printer.ops)
            if (op.kind == Kind::Text && op.page == page && op.y >= 25 && op.fontSize > 6) last = &op;
        if (last) {
            EXPECT_FALSE(IsSheetHeading(last->text)) << "page " << page << " ends in the heading " << last->text;
        }
    }
}

// What the pages of `height` show below their page header (from y 25), apart from their footer (its
// rule at height - 4 and its 6 pt texts): no text, box or picture ends below `lowest`, and every page
// from `firstPage` on shows something there.
void ExpectEveryPageShowsABodyAbove(const RecordingSurface& printer, double height, double lowest, int firstPage)
{
    std::map<int, int> body;
    for (const auto& op : printer.ops) {
        if (op.kind != Kind::Text && op.kind != Kind::Box && op.kind != Kind::Picture) continue;
        const bool footer = op.kind == Kind::Text ? op.fontSize == 6 : std::abs(op.y - (height - 4)) < kTolerance;
        if (footer || op.y < 25 - kTolerance || (op.kind == Kind::Text && op.text.empty())) continue;
        ++body[op.page];
        EXPECT_LE(op.y2, lowest + kTolerance) << op.text << " on page " << op.page;
    }
    for (int page = firstPage; page <= printer.Page(); ++page)
        EXPECT_GT(body[page], 0) << "page " << page << " is empty";
}

// The headings of the job summary: its two section titles, a member's heading (bold and
// underlined), the two headings of a record that have lines of their own below them, a construction
// detail's title above its drawing and the heading of its member list.
bool IsSummaryHeading(const Op& op)
{
    if (op.text == "Veltora LVL Member Design Record" || op.text == "Veltora LVL Construction Details" ||
        (op.bold && op.underline) || op.text == S5 + "Design Characteristics" ||
        op.text == S5 + "Applicable Construction Details" || op.text == "Applicable Veltora LVL Members")
        return true;
    if (!op.bold || op.x != 0) return false;
    for (int item = 1; item <= kConstructionDetailItemCount; ++item)
        if (op.text == ConstructionDetailItems[static_cast<std::size_t>(item)].Title) return true;
    return false;
}

bool IsSheetHeadingText(const Op& op) { return IsSheetHeading(op.text); }

// The printable areas of the papers a printer offers, from A5 landscape up, as the recording
// surface prints on them.
struct Paper {
    const char* name;
    double width;
    double height;
};
// The printable areas of every paper from A5 up in both orientations (10 mm margins), which the sweeps
// across the foot take.
constexpr Paper kPapers[] = {{"A4", 190, 277},          {"A4 landscape", 277, 190},
                             {"Letter", 196, 259},      {"Letter landscape", 259, 196},
                             {"A5 portrait", 128, 190}, {"A5 landscape", 188, 146}};

// A text of `lines` words of 150 characters (wider than half of any table's description or type
// column), each word on a line of its own: word i is 150 times the letter 'a' + i.
std::string WordPerLine(int lines)
{
    std::string text;
    for (int i = 0; i < lines; ++i) text += (i > 0 ? " " : "") + std::string(150, static_cast<char>('a' + i % 26));
    return text;
}

// The job with a row added to the given table, its description (an other LVL member's type text)
// `lines` lines long.
Job JobWithLongFirstRow(SheetTableCase table, int lines, Job job = {})
{
    switch (table) {
    case SheetTableCase::LVLMembers:
        job.PutLVLMemberInGrid(OtherLVLMember(job.GetNextMemberID("Other").MemberID, WordPerLine(lines)), 0);
        break;
    case SheetTableCase::OtherMembers:
        job.PutOtherMemberInGrid(
            CreateMemberRecord({0, 0, WordPerLine(lines), "Timber", 1, 90, 45, 0, 0, 4.8, 10, 7.85, ""}), 0);
        break;
    case SheetTableCase::Materials:
        job.PutMaterialInGrid(CreateMaterialsRecord(WordPerLine(lines), 3, 12.5), 0);
        break;
    }
    return job;
}

std::string TitleOf(SheetTableCase table)
{
    return table == SheetTableCase::LVLMembers  ? "Veltora LVL Members"
           : table == SheetTableCase::Materials ? "Other Materials"
                                                : "Other Members";
}

std::string FirstHeadingOf(SheetTableCase table)
{
    return table == SheetTableCase::LVLMembers  ? "Member ID and Type"
           : table == SheetTableCase::Materials ? "Material Description"
                                                : "Member Description";
}

// ---------------------------------------------------------------------------------------------
// The job sheet

TEST_F(JobPrintouts, JobSheetPrintsTheJobBlockAndTheTablesWithOrWithoutCosts)
{
    const Job job = MixedJob();
    for (const bool costs : {true, false}) {
        SCOPED_TRACE(costs ? "with costs" : "without costs");
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSheetDocument(printer, job, costs));
        ExpectEverythingOnThePage(printer);
        EXPECT_EQ(printer.Page(), 1);
        EXPECT_NE(FindText(printer, "Job Sheet"), nullptr);

        // The job block: values trimmed, all starting at the widest label with two blanks (12 pt bold).
        const Op* title = FindText(printer, "Job Title:");
        ASSERT_NE(title, nullptr);
        EXPECT_DOUBLE_EQ(title->y, 25);
        EXPECT_TRUE(title->bold);
        EXPECT_EQ(TextBeside(printer, *title, 12 * 1.2), "Beach House");
        EXPECT_EQ(TextBeside(printer, *FindText(printer, "Designer:"), 12 * 1.2), "AB");
        EXPECT_EQ(TextBeside(printer, *FindText(printer, "Company:"), 12 * 1.2), "Veltora Homes");
        EXPECT_FALSE(FindText(printer, "Beach House")->bold);

        // The three tables in their fixed order, their titles at 12 pt bold.
        const Op* lvl = FindText(printer, "Veltora LVL Members");
        const Op* others = FindText(printer, "Other Members");
        const Op* materials = FindText(printer, "Other Materials");
        ASSERT_TRUE(lvl && others && materials);
        EXPECT_DOUBLE_EQ(lvl->y, 25 + 4 * 6); // three lines and an empty one
        EXPECT_LT(lvl->y, others->y);
        EXPECT_LT(others->y, materials->y);
        EXPECT_EQ(FindText(printer, "Member ID and Type")->fontSize, 8);

        // The cells as the grids show them; the bearing length is never printed.
        const LVLMemberCells ridge = LVLMemberRowCells(job.LVLMembers()[1].Record);
        const Op* ridgeId = FindText(printer, "Roof Beam 1");
        ASSERT_NE(ridgeId, nullptr);
        EXPECT_FALSE(ridgeId->bold);
        EXPECT_NE(FindText(printer, "Roof Beams (Ridge and Intermediate)"), nullptr);
        EXPECT_NE(FindText(printer, ridge.OrderLength), nullptr);
        EXPECT_EQ(FindText(printer, "45"), nullptr);
        EXPECT_NE(FindText(printer, "Lintel over door"), nullptr);
        EXPECT_NE(FindText(printer, "Stud Timber, MGP10"), nullptr);
        EXPECT_NE(FindText(printer, "Nails"), nullptr);

        // Prices, costs, total rows and the Total Job Cost line only with costs.
        const JobTotals totals = ComputeJobTotals(job);
        for (const char* text : {"Price", "Cost", "Total Veltora LVL Member Cost", "Total Other Member Cost",
                                 "Total Materials Cost", "Total Job Cost:"})
            EXPECT_EQ(FindText(printer, text) != nullptr, costs) << text;
        EXPECT_EQ(FindText(printer, ridge.Cost) != nullptr, costs);
        EXPECT_EQ(FindText(printer, MoneyTextOfCents(totals.LVLMemberCents)) != nullptr, costs);
        if (!costs) continue;

        // The amount ends at the right edge, underlined, and the label two blanks before it.
        const std::string amount = MoneyTextOfCents(totals.JobCents());
        const auto texts = printer.Texts();
        const auto total = std::find_if(texts.rbegin(), texts.rend(), [&](const Op& op) { return op.text == amount; });
        ASSERT_NE(total, texts.rend());
        EXPECT_NEAR(total->x2, kWidth, kTolerance);
        EXPECT_TRUE(total->underline);
        EXPECT_TRUE(total->bold);
        EXPECT_EQ(total->fontSize, 12);
        const Op* label = FindText(printer, "Total Job Cost:");
        EXPECT_NEAR(label->x2, total->x - 2 * 1.2, kTolerance);
        EXPECT_DOUBLE_EQ(label->y, total->y);
        EXPECT_FALSE(label->underline);
    }
}

TEST_F(JobPrintouts, JobSheetColumnsLineUpAndTheLastColumnMeetsTheRightBar)
{
    // Texts at 8 pt bold are 0.8 mm a character; two blanks 1.6 mm. The last printed column ends
    // against the right bar (W - 0.25) in the LVL member and materials tables and 0.25 mm before it
    // in the other member table; its right-aligned texts end two blanks before that.
    const Job job = MixedJob();
    const struct {
        bool costs;
        std::string lastHeading;
    } cases[] = {{true, "Cost"}, {false, "Quantity"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.costs ? "with costs" : "without costs");
        RecordingSurface printer;
        PrintJobSheetDocument(printer, job, c.costs);
        const auto texts = printer.Texts();
        std::vector<const Op*> headings;
        for (const auto& op : texts)
            if (op.text == c.lastHeading) headings.push_back(&op);
        ASSERT_EQ(headings.size(), 3u);
        EXPECT_NEAR(headings[0]->x2, kWidth - 0.25 - 1.6, kTolerance);
        EXPECT_NEAR(headings[1]->x2, kWidth - 0.5 - 1.6, kTolerance);
        EXPECT_NEAR(headings[2]->x2, kWidth - 0.25 - 1.6, kTolerance);

        // The first column's text starts two blanks right of the left bar; the LVL table's member
        // type two blanks right of the bar after the member ID column (16.8 mm wide).
        EXPECT_NEAR(FindText(printer, "Rafter 1")->x, 1.6 + 0.25, kTolerance);
        EXPECT_NEAR(FindText(printer, "Rafters (Single or Continuous)")->x, 1.6 + 16.8 + 0.25, kTolerance);

        // Every row of every table has its left and right bar; in a member row a bar stands after
        // the member ID column, in the heading row not.
        const Op* heading = FindText(printer, "Member ID and Type");
        const Op* row = FindText(printer, "Rafter 1");
        int headingBars = 0, rowBars = 0, rightBars = 0;
        for (const auto& op : printer.OfKind(Kind::Box)) {
            if (op.x2 - op.x > 0.3) continue; // rules across
            if (std::abs(op.x - kWidth + 0.25) < kTolerance) ++rightBars;
            if (std::abs(op.x - (16.8 + 0.25)) < kTolerance) {
                if (op.y <= heading->y && op.y2 >= heading->y2) ++headingBars;
                if (op.y <= row->y && op.y2 >= row->y2) ++rowBars;
            }
        }
        EXPECT_EQ(headingBars, 0);
        EXPECT_EQ(rowBars, 1);
        // Heading rows (3), member rows (6 + 1 + 1) and, with costs, total rows (3).
        EXPECT_EQ(rightBars, 3 + 8 + (c.costs ? 3 : 0));
        // The total row's bar before Cost stands where the member rows have theirs.
        if (c.costs) {
            const Op* cost = FindText(printer, LVLMemberRowCells(job.LVLMembers()[0].Record).Cost);
            const Op* total = FindText(printer, "Total Veltora LVL Member Cost");
            double rowBar = -1, totalBar = -2;
            for (const auto& op : printer.OfKind(Kind::Box)) {
                if (op.x2 - op.x > 0.3 || op.x < 100 || op.x > kWidth - 1) continue;
                if (op.y <= cost->y && op.y2 >= cost->y2 && op.x < cost->x) rowBar = std::max(rowBar, op.x);
                if (op.y <= total->y && op.y2 >= total->y2) totalBar = op.x;
            }
            EXPECT_NEAR(rowBar, totalBar, kTolerance);
        }
    }
}

TEST_F(JobPrintouts, JobSheetTableOverSeveralPagesRepeatsItsHeadingAndBreaksWhereARowNoLongerFits)
{
    // A member row is 8 mm (two 8 pt lines) plus its 0.25 mm rule and must end 8 mm above the foot
    // (269). Page 1: the table's rows start at 65.5 (job block 24 mm, title 6, half line, rules
    // and the 8 mm heading row), so 24 rows fit; later pages start at 41.5, 27 rows each.
    const Job job = RafterJob(60);
    for (const bool costs : {false, true}) {
        SCOPED_TRACE(costs ? "with costs" : "without costs");
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSheetDocument(printer, job, costs));
        ExpectEverythingOnThePage(printer);
        std::map<int, std::vector<std::string>> rowsOnPage;
        for (const auto& op : printer.Texts())
            if (op.text.rfind("Rafter ", 0) == 0) rowsOnPage[op.page].push_back(op.text);
        ASSERT_EQ(rowsOnPage.size(), 3u);
        EXPECT_EQ(rowsOnPage[1].size(), 24u);
        EXPECT_EQ(rowsOnPage[2].size(), 27u);
        EXPECT_EQ(rowsOnPage[3].size(), 9u);
        EXPECT_EQ(rowsOnPage[2].front(), "Rafter 25");
        EXPECT_EQ(rowsOnPage[3].back(), "Rafter 60");
        for (int page = 1; page <= 3; ++page) {
            SCOPED_TRACE(page);
            EXPECT_NE(FindText(printer, "Job Sheet", page), nullptr);
            const Op* title = FindText(printer, "Veltora LVL Members", page);
            ASSERT_NE(title, nullptr);
            EXPECT_DOUBLE_EQ(title->y, page == 1 ? 49 : 25);
            EXPECT_NE(FindText(printer, "Member ID and Type", page), nullptr);
            EXPECT_NE(FindText(printer, "Page " + std::to_string(page), page), nullptr);
        }
        EXPECT_EQ(FindText(printer, "Job Title:", 2), nullptr);
        EXPECT_EQ(printer.OfKind(Kind::NewPage).size(), 2u);
        // The total row follows the last member row on page 3.
        if (costs) {
            EXPECT_NE(FindText(printer, "Total Veltora LVL Member Cost", 3), nullptr);
        }
    }
}

TEST_F(JobPrintouts, JobSheetTotalRowAndTotalLineThatDoNotFitMoveToANewPage)
{
    // The materials table below the job block (to 49): empty line, title, half line, rules and the
    // heading row put its first row at 71.5; a row of 8 mm plus its rule fits while it ends at or
    // above 269, so 23 rows fit, the last ending at 261.25 + 8 - 8.25 = 261.
    const auto materials = [](int count) {
        Job job;
        for (int i = 1; i <= count; ++i)
            job.PutMaterialInGrid(CreateMaterialsRecord("Item " + std::to_string(i), 1, 2), 0);
        return job;
    };
    {
        SCOPED_TRACE("23 rows: the total row (8 mm from 261.25) moves under the repeated heading");
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSheetDocument(printer, materials(23), true));
        ExpectEverythingOnThePage(printer);
        EXPECT_EQ(FindText(printer, "Item 23")->page, 1);
        const Op* total = FindText(printer, "Total Materials Cost");
        EXPECT_EQ(total->page, 2);
        const Op* title = FindText(printer, "Other Materials", 2);
        ASSERT_NE(title, nullptr);
        EXPECT_DOUBLE_EQ(title->y, 31); // after the empty line
        EXPECT_NE(FindText(printer, "Material Description", 2), nullptr);
        EXPECT_DOUBLE_EQ(total->y, 31 + 6 + 2 + 0.25 + 8 + 0.25 + 2);
    }
    {
        SCOPED_TRACE("22 rows: the total row fits (to 261.25); the Total Job Cost line (6 mm) would, but not "
                     "below its two empty lines (12 mm)");
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSheetDocument(printer, materials(22), true));
        ExpectEverythingOnThePage(printer);
        EXPECT_EQ(FindText(printer, "Total Materials Cost")->page, 1);
        const Op* line = FindText(printer, "Total Job Cost:");
        EXPECT_EQ(line->page, 2);
        // The empty lines are space between the table and the line: left out at the page break, so
        // that the line stands at the top of the new page, as every block does.
        EXPECT_DOUBLE_EQ(line->y, 25);
        EXPECT_EQ(FindText(printer, "Other Materials", 2), nullptr);
    }
}

TEST_F(JobPrintouts, AnOtherTablesHeadingNeverStandsAloneAtTheFootOfAPage)
{
    // The other member table needs its empty line and title (2 x 6 mm), the half line, heading row
    // and one row (4.5 x 4 mm) and three rules (0.75) above 269 (two 8 pt "Page" heights). After 20
    // LVL rows the pen is at 65.5 + 20 x 8.25 = 230.5 and it fits; after 22, at 247, it does not and
    // the section starts on the next page with its empty line.
    const struct {
        int lvlRows;
        int page;
        double titleY;
    } cases[] = {{20, 1, 230.5 + 6}, {22, 2, 25 + 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lvlRows);
        Job job = RafterJob(c.lvlRows);
        job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, "Noggings", "Timber", 1, 70, 35, 0, 0, 2.4, 20, 3.1, ""}),
                                 0);
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSheetDocument(printer, job, false));
        const Op* title = FindText(printer, "Other Members");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->page, c.page);
        EXPECT_DOUBLE_EQ(title->y, c.titleY);
        EXPECT_EQ(FindText(printer, "Noggings")->page, c.page);
    }
}

TEST_F(JobPrintouts, ASectionHeadingAtTheFootOfAPageMovesWithItsFirstRowOfSeveralLines)
{
    // The tables start from the pen. A row of n lines is (n + 1) x 4 mm and must end at or above 269.
    // At 236 the other member and materials headings (30.75 mm with their empty line) put their first
    // row at 258.5, where only a one-line row fits; at 244 the LVL member heading (no empty line)
    // puts it at 260.5 likewise. A longer first row that fits on a page moves to the next page with
    // its title and heading row, which leave nothing behind on page 1: the first line at 49.5 (or
    // 43.5 for the LVL member table). A first row too tall for any page (60 lines) starts where it
    // is, directly below its heading, and goes on over the pages.
    using Lines = std::vector<std::pair<int, double>>; // page and y of the row's first lines
    const struct {
        SheetTableCase table;
        int lines;
        double penY;
        Lines expected;
    } cases[] = {
        {SheetTableCase::OtherMembers, 1, 236, {{1, 260.5}}},
        {SheetTableCase::OtherMembers, 2, 236, {{2, 49.5}, {2, 53.5}}},
        {SheetTableCase::OtherMembers, 3, 236, {{2, 49.5}, {2, 53.5}, {2, 57.5}}},
        {SheetTableCase::OtherMembers, 50, 236, {{2, 49.5}, {2, 53.5}, {2, 57.5}}},
        {SheetTableCase::OtherMembers, 60, 236, {{1, 260.5}, {2, 49.5}, {2, 53.5}}},
        {SheetTableCase::Materials, 1, 236, {{1, 260.5}}},
        {SheetTableCase::Materials, 2, 236, {{2, 49.5}, {2, 53.5}}},
        {SheetTableCase::Materials, 4, 236, {{2, 49.5}, {2, 53.5}, {2, 57.5}}},
        {SheetTableCase::Materials, 60, 236, {{1, 260.5}, {2, 49.5}, {2, 53.5}}},
        {SheetTableCase::LVLMembers, 1, 244, {{1, 262.5}}},
        {SheetTableCase::LVLMembers, 2, 244, {{2, 43.5}, {2, 47.5}}},
        {SheetTableCase::LVLMembers, 5, 244, {{2, 43.5}, {2, 47.5}, {2, 51.5}}},
        {SheetTableCase::LVLMembers, 60, 244, {{1, 262.5}, {2, 43.5}, {2, 47.5}}},
    };
    for (const auto& c : cases) {
        const std::string heading = FirstHeadingOf(c.table);
        SCOPED_TRACE(heading + ", " + std::to_string(c.lines) + " lines");
        RecordingSurface printer;
        printer.SetFontSize(10);
        printer.SetCurrentY(c.penY);
        PageFlow pages = JobSheetPages(printer);
        PrintJobSheet(pages, JobWithLongFirstRow(c.table, c.lines), false);
        ExpectEverythingOnThePage(printer);
        ExpectNoPageEndsInAHeading(printer);
        Lines printed;
        std::string words;
        for (const auto& op : printer.Texts())
            if (op.text.size() >= 100) {
                if (printed.size() < c.expected.size()) printed.emplace_back(op.page, op.y);
                words += op.text; // each line but the last keeps the blank it was cut after
            }
        EXPECT_EQ(printed, c.expected);
        EXPECT_TRUE(words == WordPerLine(c.lines)) << words.size(); // every line once, in order
        // The title and the heading row stand directly above the row's first line, on its page.
        const int page = c.expected.front().first;
        const Op* title = FindText(printer, TitleOf(c.table));
        const Op* columns = FindText(printer, heading);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(columns, nullptr);
        EXPECT_EQ(title->page, page);
        EXPECT_EQ(columns->page, page);
        EXPECT_DOUBLE_EQ(columns->y + 8.25, c.expected.front().second);
        if (page == 2) {
            EXPECT_NE(FindText(printer, "Job Sheet", 2), nullptr);
        }
    }
}

TEST_F(JobPrintouts, AFirstRowTallerThanAPageStartsBelowItsHeadingOnlyWhereALineOfItFits)
{
    // A first row of 80 lines (324 mm) fits on no page. Its heading stays where the pen stands when
    // one line of the row (8 mm from the row's top) still fits above 269 below it: up to a pen of
    // 238.5 for the other tables (heading 22.5 mm with its empty line) and of 244.5 for the LVL
    // member table (16.5 mm). From any lower pen, down to the foot and past it, the title, the
    // heading row and the row start the next page. Nothing of the table ever reaches into the two
    // lines kept free at the foot: nothing ends below 269.25, where a row's rule ends.
    const struct {
        SheetTableCase table;
        double heading;   // the heading's height: where the row's top lies below the pen
        double nextTitle; // the title's y at the top of the next page
    } tables[] = {
        {SheetTableCase::OtherMembers, 22.5, 31},
        {SheetTableCase::Materials, 22.5, 31},
        {SheetTableCase::LVLMembers, 16.5, 25},
    };
    constexpr int kLines = 80;
    for (const auto& t : tables) {
        const double lastPenHere = 269 - 8 - t.heading;
        for (double penY = 230; penY <= 275; penY += 0.25) {
            SCOPED_TRACE(TitleOf(t.table) + " from " + std::to_string(penY));
            RecordingSurface printer;
            printer.SetFontSize(10);
            printer.SetCurrentY(penY);
            PageFlow pages = JobSheetPages(printer);
            PrintJobSheet(pages, JobWithLongFirstRow(t.table, kLines), false);
            ExpectEverythingOnThePage(printer);
            ExpectNoPageEndsInAHeading(printer);
            ExpectEveryPageShowsABodyAbove(printer, kHeight, 269.25, 2); // a row's rule ends at 269.25
            const bool here = penY <= lastPenHere + kTolerance;
            const Op* title = FindText(printer, TitleOf(t.table));
            const Op* first = FindTextStarting(printer, std::string(150, 'a'));
            ASSERT_NE(title, nullptr);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(title->page, here ? 1 : 2);
            EXPECT_DOUBLE_EQ(title->y, here ? penY + t.heading - 16.5 : t.nextTitle);
            EXPECT_EQ(first->page, title->page);
            EXPECT_DOUBLE_EQ(first->y, title->y + 16.5 + 2); // half a line below the row's top
            std::string words;
            for (const auto& op : printer.Texts())
                if (op.text.size() >= 100) words += op.text;
            EXPECT_TRUE(words == WordPerLine(kLines)) << words.size(); // every line once, in order
        }
    }
}

TEST_F(JobPrintouts, NoSectionHeadingEndsAPageWhereverTheJobBringsIt)
{
    // Each table's only row, three lines high, after 0 to 40 rafters: wherever page 1's rows leave
    // the section, its title and heading row stand on the page of the row, and no page ends in a
    // heading. Likewise for an LVL member table whose first row, 48 lines high (196 mm), follows a job
    // block made long by its company's value: the block ends at 49 mm, 6 mm lower for each line of
    // the company after its first, and the heading takes 16.5 mm, so the row fits on page 1 below a
    // company of up to two lines. Below a longer one it is taller than the rest of page 1 and shorter
    // than a page: page 1 keeps only the job block and the table starts page 2.
    for (const SheetTableCase table : {SheetTableCase::OtherMembers, SheetTableCase::Materials}) {
        for (int rafters = 0; rafters <= 40; ++rafters) {
            SCOPED_TRACE(TitleOf(table) + " after " + std::to_string(rafters) + " rafters");
            for (const bool costs : {false, true}) {
                RecordingSurface printer;
                ASSERT_TRUE(PrintJobSheetDocument(printer, JobWithLongFirstRow(table, 3, RafterJob(rafters)), costs));
                ExpectEverythingOnThePage(printer);
                ExpectNoPageEndsInAHeading(printer);
                const Op* title = FindText(printer, TitleOf(table));
                const Op* row = FindTextStarting(printer, std::string(150, 'a'));
                ASSERT_NE(title, nullptr);
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(title->page, row->page);
            }
        }
    }
    for (int companyLines = 0; companyLines <= 20; ++companyLines) {
        SCOPED_TRACE(std::to_string(companyLines) + " lines of company");
        Job job;
        job.Details.JobTitle = "Long";
        for (int i = 0; i < 14 * companyLines; ++i)
            job.Details.Company += "w" + std::to_string(100000000 + i).substr(1) + " "; // 14 words a line
        job = JobWithLongFirstRow(SheetTableCase::LVLMembers, 48, job);
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSheetDocument(printer, job, false)); // with costs a word would take two lines
        ExpectEverythingOnThePage(printer);
        ExpectNoPageEndsInAHeading(printer);
        const Op* title = FindText(printer, "Veltora LVL Members");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->page, companyLines <= 2 ? 1 : 2);
        EXPECT_EQ(FindTextStarting(printer, std::string(150, 'a'))->page, title->page);
        EXPECT_EQ(FindTextStarting(printer, std::string(150, 'a' + 47 % 26))->page, title->page);
    }
}

TEST_F(JobPrintouts, AJobBlockValueLongerThanThePageGoesOnOverPagesLikeTheTables)
{
    // The company's value is n lines of 14 words of 10 characters (168 mm of the 175.6 mm value
    // column at 12 pt). The block's 6 mm lines keep two lines (12 mm) free at the foot: the company's
    // first line is at 37 and a line fits while it ends at or above 265, so page 1 holds 38 lines
    // (to 259) and later pages 40 (25 to 259). The empty line follows where it fits; the LVL member
    // heading (title 6 mm, half line, heading row, one row and rules: 24.75 mm) follows where it fits
    // above 269, else both start a new page.
    const struct {
        int lines;
        int lastPage;
        double lastY;
        int tablePage;
        double tableY;
    } cases[] = {
        {3, 1, 49, 1, 61},   // the block ends at 55, the empty line at 61
        {35, 1, 241, 2, 25}, // the block ends at 253 after the empty line: the heading does not fit
        {38, 1, 259, 2, 25}, // the block ends at 265: no room for the empty line, a new page instead
        {39, 2, 25, 2, 37},  // one line goes on at the top of page 2
        {80, 3, 31, 3, 43},  // 38 + 40 + 2 lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        Job job = RafterJob(1);
        std::string company;
        for (int i = 0; i < 14 * c.lines; ++i) {
            const std::string number = std::to_string(100000000 + i);
            company += "w" + number.substr(1) + " ";
        }
        job.Details.Company = company;
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSheetDocument(printer, job, true));
        ExpectEverythingOnThePage(printer);

        std::string printed;
        std::vector<Op> lines;
        for (const auto& op : printer.Texts())
            if (op.text.rfind("w0", 0) == 0) {
                printed += op.text;
                lines.push_back(op);
            }
        EXPECT_TRUE(printed == company.substr(0, company.size() - 1)) << printed.size(); // every word, in order
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.lines));
        for (const auto& line : lines) {
            SCOPED_TRACE(line.text.substr(0, 10));
            EXPECT_DOUBLE_EQ(line.x, 14.4);
            EXPECT_GE(line.y, 25);
            EXPECT_LE(line.y2, 265);
        }
        EXPECT_EQ(lines.back().page, c.lastPage);
        EXPECT_DOUBLE_EQ(lines.back().y, c.lastY);
        EXPECT_EQ(CountText(printer, "Company:"), 1);
        for (int page = 2; page <= c.lastPage; ++page) {
            EXPECT_NE(FindText(printer, "Job Sheet", page), nullptr);
            EXPECT_DOUBLE_EQ(lines[static_cast<std::size_t>(38 + 40 * (page - 2))].y, 25);
        }
        const Op* table = FindText(printer, "Veltora LVL Members");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->page, c.tablePage);
        EXPECT_DOUBLE_EQ(table->y, c.tableY);
        EXPECT_EQ(FindText(printer, "Rafter 1")->page, c.tablePage);
    }
}

TEST_F(JobPrintouts, AMissingDrawingLeavesItsFrameEmptyAndTheNoteInPlace)
{
    for (const bool missing : {false, true}) {
        RecordingSurface printer;
        printer.failPictures = missing;
        printer.SetCurrentY(40);
        PageFlow flow(printer, PageFoot(printer, 10), [](PrintSurface&) { FAIL() << "the detail broke the page"; });
        PrintConstructionDetail(flow, {"", "", "/program/Images/cd/Drawing1.gif", "A note."});
        EXPECT_EQ(printer.OfKind(Kind::Picture).size(), missing ? 0u : 1u);
        EXPECT_EQ(printer.OfKind(Kind::Box).size(), 4u);
        const Op* note = FindText(printer, "A note.");
        ASSERT_NE(note, nullptr);
        EXPECT_DOUBLE_EQ(note->y, 40 + 2 * 5 + 85 + 2); // two title lines, half an 8 pt line below the square
    }
}

TEST_F(JobPrintouts, AJobWithoutRowsPrintsTheJobBlockAndWithCostsATotalOfNothing)
{
    Job job;
    RecordingSurface printer;
    ASSERT_TRUE(PrintJobSheetDocument(printer, job, true));
    EXPECT_EQ(FindText(printer, "Veltora LVL Members"), nullptr);
    EXPECT_EQ(FindText(printer, "Other Members"), nullptr);
    EXPECT_EQ(FindText(printer, "Other Materials"), nullptr);
    const Op* label = FindText(printer, "Total Job Cost:");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(TextBeside(printer, *label, kWidth - 5 * 1.2), "$0.00");
    // Job block at 25, 31, 37; the empty line; two empty lines; the total line.
    EXPECT_DOUBLE_EQ(label->y, 25 + 4 * 6 + 2 * 6);
}

TEST_F(JobPrintouts, LongTextsWrapAndARowTallerThanAPageGoesOnOverPages)
{
    // A description of 3000 words (from a hand-edited job file) makes a row far taller than a page: it
    // is printed over pages under repeated headings, nothing below the foot, every word printed.
    std::string description;
    for (int i = 0; i < 3000; ++i) description += "word" + std::to_string(i) + " ";
    Job job;
    job.Details.JobTitle = "A job title long enough to need more than one line of the page at twelve points bold "
                           "and then some more words";
    job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, description, "Timber", 1, 90, 45, 0, 0, 4.8, 10, 7.85, ""}), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Nails", 3, 12.5), 0);
    RecordingSurface printer;
    ASSERT_TRUE(PrintJobSheetDocument(printer, job, true));
    ExpectEverythingOnThePage(printer);
    EXPECT_GE(printer.Page(), 3);
    std::string printed;
    for (const auto& op : printer.Texts())
        if (op.text.rfind("word", 0) == 0) printed += op.text;
    // Every word, once, in order (the record keeps the description without its last blank).
    EXPECT_TRUE(printed == description.substr(0, description.size() - 1)) << printed.size();
    for (int page = 2; page <= printer.Page(); ++page) EXPECT_NE(FindText(printer, "Job Sheet", page), nullptr);
    EXPECT_NE(FindText(printer, "Other Materials"), nullptr);
}

TEST_F(JobPrintouts, APrinterFailureOnALaterPageCancelsTheDocument)
{
    for (const bool summary : {false, true}) {
        RecordingSurface printer;
        printer.failOnPage = 2;
        const Job job = RafterJob(60);
        const auto failure = RunPrintJob(printer, summary ? kJobSummaryDocument : kJobSheetDocument, [&] {
            return summary ? PrintJobSummaryDocument(printer, job, true) : PrintJobSheetDocument(printer, job, true);
        });
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, PrinterErrorMessage(summary ? "Job Summary" : "Job Sheet"));
        EXPECT_TRUE(printer.OfKind(Kind::End).empty());
        EXPECT_EQ(printer.OfKind(Kind::Cancel).size(), 1u);
    }
}

// ---------------------------------------------------------------------------------------------
// Amounts on the job sheet

// The amounts of a job, from the ordinary to the largest cost a job holds, and negative ones. The
// Price columns are sized for "$999.99" (5.6 mm of text at 8 pt), the Cost columns for
// "$99,999,999.99" (11.2 mm).
const double kAmounts[] = {999.99, 1250.00, 12345.67, 999999.00, 100000000.00, 9999999999999.99, -5.00, -12345.67};

// A job whose three tables hold two rows each, every row a length of 1 m (or one item) at `amount`,
// so that each Price and Cost cell is that amount and each total twice it: the first row's
// description is one line ("one line"), the second's two ("two---" and "lines---", 100 characters
// each: wider together than any table's description column, each narrower).
Job AmountJob(double amount)
{
    const std::string twoLines = "two" + std::string(97, '-') + " lines" + std::string(95, '-');
    Job job;
    int16_t id = 0;
    for (const std::string& description : {std::string("one line"), twoLines}) {
        ++id;
        job.PutLVLMemberInGrid(CreateMemberRecord({0, id, description, "", 1, 300, 63, 0, 0, 1, 1, amount, ""}), 0);
        job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, description, "Timber", 1, 90, 45, 0, 0, 1, 1, amount, ""}),
                                 0);
        job.PutMaterialInGrid(CreateMaterialsRecord(description, 1, amount), 0);
    }
    return job;
}

// A ruled row of a table: its top and bottom (where its bars start and end, the rule below starting
// at the bottom) and the left edges of its bars, in order.
struct RuledRow {
    double top = 0;
    double bottom = 0;
    std::vector<double> bars;
};

// The row that holds a text: the bars (0.25 mm wide) of its page that run past the whole text.
RuledRow RowOf(const RecordingSurface& printer, const Op& text)
{
    RuledRow row;
    for (const auto& op : printer.OfKind(Kind::Box)) {
        if (op.page != text.page || std::abs(op.x2 - op.x - 0.25) > kTolerance) continue;
        if (op.y > text.y + kTolerance || op.y2 < text.y2 - kTolerance) continue;
        row.top = op.y;
        row.bottom = op.y2;
        row.bars.push_back(op.x);
    }
    std::sort(row.bars.begin(), row.bars.end());
    return row;
}

// The texts printed in a row between two of its bars (left edges), in order.
std::vector<Op> TextsBetween(const RecordingSurface& printer, int page, const RuledRow& row, double leftBar,
                             double rightBar)
{
    std::vector<Op> texts;
    for (const auto& op : printer.Texts(page))
        if (op.y >= row.top - kTolerance && op.y < row.bottom && op.x2 > leftBar + kTolerance &&
            op.x < rightBar + 0.25 - kTolerance)
            texts.push_back(op);
    return texts;
}

std::string Pieces(const std::vector<Op>& texts)
{
    std::string pieces;
    for (const auto& op : texts) pieces += (pieces.empty() ? "\"" : " over \"") + op.text + "\"";
    return pieces.empty() ? "nothing" : pieces;
}

// The last text `heading` printed before `op` on its page: the heading of op's column.
const Op* HeadingAbove(const RecordingSurface& printer, const Op& op, std::string_view heading)
{
    const Op* found = nullptr;
    for (const Op* at = printer.ops.data(); at != &op; ++at)
        if (at->kind == Kind::Text && at->page == op.page && at->text == heading) found = at;
    return found;
}

// The amount printed in the column between the two bars of a row: one text, `expected`, inside the
// column's text width (two blanks at 8 pt bold right of the bar before it) and ending where the
// column's heading ends, on the row's line and above its bottom rule; in the row's font (8 pt) when
// it fits, else reduced just enough to fill the text width.
void ExpectWholeAmount(const RecordingSurface& printer, const Op& anchor, std::size_t leftBar, std::string_view heading,
                       const std::string& expected, double rowHeight)
{
    const RuledRow row = RowOf(printer, anchor);
    ASSERT_GT(row.bars.size(), leftBar + 1);
    EXPECT_NEAR(row.bottom - row.top, rowHeight, kTolerance) << "the row's height";
    const std::vector<Op> texts = TextsBetween(printer, anchor.page, row, row.bars[leftBar], row.bars[leftBar + 1]);
    ASSERT_EQ(texts.size(), 1u) << heading << " " << expected << " printed as " << Pieces(texts);
    const Op& amount = texts.front();
    EXPECT_EQ(amount.text, expected);
    const Op* column = HeadingAbove(printer, anchor, heading);
    ASSERT_NE(column, nullptr);
    const double textLeft = row.bars[leftBar] + 0.25 + 1.6;
    const double textRight = column->x2;
    EXPECT_GE(amount.x, textLeft - kTolerance) << expected;
    EXPECT_NEAR(amount.x2, textRight, kTolerance) << expected;
    EXPECT_GE(amount.y, row.top + kTolerance) << expected;
    EXPECT_LE(amount.y2, row.bottom + kTolerance) << expected << " crosses the row's bottom rule";
    if (static_cast<double>(expected.size()) * 0.8 <= textRight - textLeft + kTolerance)
        EXPECT_EQ(amount.fontSize, 8) << expected;
    else
        EXPECT_GE(amount.x2 - amount.x, 0.99 * (textRight - textLeft)) << expected << " reduced more than needed";
}

TEST_F(JobPrintouts, EveryAmountOfTheJobSheetIsPrintedWholeOnOneLineInsideItsColumn)
{
    // Rows, price and cost cells of each table, its total row and the Total Job Cost line, for
    // amounts that fit their columns and amounts far wider. A row or a total row is as high as
    // with an ordinary amount: two lines of 4 mm, three when its description needs two lines.
    for (const double amount : kAmounts) {
        SCOPED_TRACE(MoneyText(amount));
        const Job job = AmountJob(amount);
        const JobTotals totals = ComputeJobTotals(job);
        const LVLMemberCells lvl = LVLMemberRowCells(job, 1);
        const OtherMemberCells other = OtherMemberRowCells(job, 1);
        const MaterialCells material = MaterialRowCells(job, 1);
        // Each table's total label, the text its rows start with, its row's bar before the Price
        // column (left bar 0, then one before each column after the first) and its amounts.
        const struct {
            std::string_view label;
            std::string_view firstText;
            std::size_t priceBar;
            std::string price, cost, total;
        } tables[] = {
            {"Total Veltora LVL Member Cost", "Other 1", 6, lvl.Price, lvl.Cost,
             MoneyTextOfCents(totals.LVLMemberCents)},
            {"Total Other Member Cost", "one line", 4, other.Price, other.Cost,
             MoneyTextOfCents(totals.OtherMemberCents)},
            {"Total Materials Cost", "one line", 2, material.Price, material.Cost,
             MoneyTextOfCents(totals.MaterialCents)},
        };
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSheetDocument(printer, job, true));
        ExpectEverythingOnThePage(printer);

        // The first cell of each table's rows: the LVL member IDs "Other 1" and "Other 2" (whose
        // type column holds the description), the descriptions of the other two tables.
        std::vector<const Op*> firstRows;
        std::vector<const Op*> secondRows;
        for (const auto& op : printer.ops) {
            if (op.kind != Kind::Text) continue;
            if (op.text == "Other 1" || (op.text == "one line" && op.x < 2)) firstRows.push_back(&op);
            if (op.text == "Other 2" || (op.text.rfind("two-", 0) == 0 && op.x < 2)) secondRows.push_back(&op);
        }
        ASSERT_EQ(firstRows.size(), 3u);
        ASSERT_EQ(secondRows.size(), 3u);
        for (std::size_t t = 0; t < 3; ++t) {
            const auto& table = tables[t];
            SCOPED_TRACE(std::string(table.label));
            for (const Op* anchor : {firstRows[t], secondRows[t]}) {
                const bool oneLine = anchor == firstRows[t];
                SCOPED_TRACE(oneLine ? "one-line row" : "two-line row");
                const double height = oneLine ? 8 : 12;
                EXPECT_EQ(anchor->fontSize, 8); // also after the amounts of the row before
                ExpectWholeAmount(printer, *anchor, table.priceBar, "Price", table.price, height);
                ExpectWholeAmount(printer, *anchor, table.priceBar + 1, "Cost", table.cost, height);
            }
            // The total row: its bars are the left bar, the bar before Cost and the right bar.
            const Op* label = FindText(printer, table.label);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->fontSize, 8);
            ExpectWholeAmount(printer, *label, 1, "Cost", table.total, 8);
        }

        // The Total Job Cost line: the amount alone on its line, ending at the right edge, the
        // label two blanks (12 pt) before it, the font put back to plain 12 pt bold after it.
        const Op* label = FindText(printer, "Total Job Cost:");
        ASSERT_NE(label, nullptr);
        std::vector<Op> line;
        for (const auto& op : printer.Texts(label->page))
            if (std::abs(op.y - label->y) < kTolerance && op.text != label->text) line.push_back(op);
        ASSERT_EQ(line.size(), 1u) << "Total Job Cost printed as " << Pieces(line);
        EXPECT_EQ(line.front().text, MoneyTextOfCents(totals.JobCents()));
        EXPECT_NEAR(line.front().x2, kWidth, kTolerance);
        EXPECT_NEAR(label->x2, line.front().x - 2 * 1.2, kTolerance);
        EXPECT_EQ(line.front().fontSize, 12);
        EXPECT_TRUE(line.front().underline);
        EXPECT_EQ(printer.FontSize(), 12);
        EXPECT_FALSE(printer.FontUnderline());
    }
}

TEST_F(JobPrintouts, ALargeAmountMakesNoRowOfTheJobSheetTaller)
{
    // The rows' heights follow their wrapping words only: every rule and bar of the job sheet stands
    // where it stands for an ordinary amount, whatever the amounts.
    const auto boxes = [](double amount) {
        RecordingSurface printer;
        PrintJobSheetDocument(printer, AmountJob(amount), true);
        std::vector<std::vector<double>> corners;
        for (const auto& op : printer.OfKind(Kind::Box)) corners.push_back({double(op.page), op.x, op.y, op.x2, op.y2});
        return corners;
    };
    const auto ordinary = boxes(10);
    for (const double amount : kAmounts) {
        const auto printed = boxes(amount);
        EXPECT_EQ(printed.size(), ordinary.size()) << MoneyText(amount);
        for (std::size_t i = 0; i < std::min(printed.size(), ordinary.size()); ++i)
            for (std::size_t j = 0; j < 5; ++j)
                ASSERT_NEAR(printed[i][j], ordinary[i][j], kTolerance) << MoneyText(amount) << ": box " << i;
    }
}

TEST_F(JobPrintouts, JobSummaryPrintsTheJobDetailsInTwoColumnsAndTheRule)
{
    Job job = MixedJob();
    job.Details.Description = "";
    job.Details.Comments = "First line of the comments\r\nand a second piece";
    for (int i = 0; i < 40; ++i) job.Details.Comments += " long"; // 218 characters: two lines of 172 mm
    RecordingSurface printer;
    ASSERT_TRUE(PrintJobSummaryDocument(printer, job, false));
    ExpectEverythingOnThePage(printer);
    EXPECT_NE(FindText(printer, "Job Summary - \"Beach House\""), nullptr);
    // The widest label, "Job Description:" and two blanks, is 18 mm at 10 pt bold.
    const double valueLeft = 18;
    const char* labels[] = {"Job Title:", "Client:", "Designer:", "Company:", "Job Description:", "Comments:"};
    const char* values[] = {"Beach House", "Client A", "AB", "Veltora Homes", "", "First line of the comments"};
    double y = 25;
    for (std::size_t i = 0; i < 6; ++i) {
        const Op* label = FindText(printer, labels[i]);
        ASSERT_NE(label, nullptr) << labels[i];
        EXPECT_TRUE(label->bold);
        EXPECT_DOUBLE_EQ(label->y, y) << labels[i];
        EXPECT_EQ(TextBeside(printer, *label, valueLeft), values[i]);
        y += 5;
    }
    // The comments: a line each for the CR LF and two for the wrapped second piece; then an empty
    // line, the 0.5 mm rule across the page and another empty line.
    const double ruleTop = y + 2 * 5 + 5;
    bool rule = false;
    for (const auto& op : printer.OfKind(Kind::Box))
        if (std::abs(op.y - ruleTop) < kTolerance && std::abs(op.y2 - ruleTop - 0.5) < kTolerance && op.x == 0 &&
            std::abs(op.x2 - kWidth) < kTolerance)
            rule = true;
    EXPECT_TRUE(rule);
    EXPECT_DOUBLE_EQ(FindText(printer, "Veltora LVL Member Design Record")->y, ruleTop + 0.5 + 5);
}

TEST_F(JobPrintouts, JobSummaryPrintsEveryCalculatorMembersDesignRecordWithItsOwnFields)
{
    const Job job = MixedJob();
    RecordingSurface printer;
    ConstructionDetailFlags required{};
    ASSERT_TRUE(PrintJobSummaryDocument(printer, job, false, {}, &required));
    ExpectEverythingOnThePage(printer);

    // One record per calculator member, in the list's order, headed by its identifier (bold,
    // underlined) and its type text; the other LVL member has none.
    const char* ids[] = {"Rafter 1", "Roof Beam 1", "Roof Beam 2", "Ceiling Beam 1", "Bearer 1"};
    double previous = 0;
    for (const char* id : ids) {
        const Op* heading = nullptr;
        for (const auto& op : printer.ops) // the recorded texts themselves: the pointer outlives the loop
            if (op.kind == Kind::Text && op.text == id && op.underline) heading = &op;
        ASSERT_NE(heading, nullptr) << id;
        EXPECT_TRUE(heading->bold);
        EXPECT_GT(heading->y + 1000 * heading->page, previous);
        previous = heading->y + 1000 * heading->page;
    }
    EXPECT_EQ(FindText(printer, "Other 1"), nullptr);
    EXPECT_EQ(CountText(printer, S5 + "Design Characteristics"), 5);
    EXPECT_EQ(TextBeside(printer, *FindText(printer, "Rafter 1"), kLabelWidth), "Rafters (Single or Continuous)");

    const std::string roof = "Roof Weight (kg/m²)", wind = "Wind Zone";
    using Values = std::vector<std::string>;
    EXPECT_EQ(ValuesOf(printer, S10 + "Span (m)"),
              (Values{"4.2 (Single Span)", "5.1 (Continuous Span)", "3.0 (Single Span)", "4.0 (Continuous Span)",
                      "3.6 (Continuous Span)"}));
    EXPECT_EQ(ValuesOf(printer, S10 + "Overhang (m)"), (Values{"N/A", "0.9"}));
    EXPECT_EQ(ValuesOf(printer, S10 + "Rafter Spacing (mm)"), (Values{"600"}));
    EXPECT_EQ(ValuesOf(printer, S10 + roof), (Values{"40", "60", "40", "90"}));
    EXPECT_EQ(ValuesOf(printer, S10 + wind), (Values{"High & Very High", "Low & Medium", "Low & Medium"}));
    EXPECT_EQ(ValuesOf(printer, S10 + "Roof Load Width (m)"), (Values{"2.75", "3.5", "3"}));
    EXPECT_EQ(ValuesOf(printer, S10 + "Ceiling Joist Spacing (mm)"), (Values{"600"}));
    EXPECT_EQ(ValuesOf(printer, S10 + "Floor Load Width Upper (m)"), (Values{"2.4"}));
    EXPECT_EQ(ValuesOf(printer, S10 + "Floor Load Width Lower (m)"), (Values{"1.8"}));
    EXPECT_EQ(ValuesOf(printer, S5 + "Member Dimensions (mm)"), Values(5, "240x45"));
    EXPECT_EQ(ValuesOf(printer, S5 + "Min. Bearing Length (mm)"), Values(5, "45"));
    EXPECT_EQ(ValuesOf(printer, S5 + "Construction Notes"),
              (Values{"None.", "Nail laminate.", "None.", "None.", "None."}));
    // Each note on a line of its own in the value column.
    const Op* second = FindText(printer, "Stiffen plate.");
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->x, kLabelWidth);
    EXPECT_DOUBLE_EQ(second->y, FindText(printer, "Nail laminate.")->y + 5);

    // The applicable details of each member type, listed in the value column; "None." for the
    // ceiling beam, whose type has no group. The flags are those of the listed details.
    EXPECT_EQ(CountText(printer, S5 + "Applicable Construction Details"), 5);
    const auto texts = printer.Texts();
    std::vector<std::string> listed;
    for (const auto& op : texts)
        if (std::abs(op.x - kLabelWidth) < kTolerance && !op.bold && TextBeside(printer, op, 0) == "(nothing)")
            listed.push_back(op.text);
    // Rafter: 1; ridge beam: 2, 3; underpurlin: 3, 4, 5; ceiling beam: none; bearer: 13.
    const Values expected = {"Birdsmouth",
                             "Nail Lamination",
                             "Top Plate Stiffening",
                             "Top Plate Stiffening",
                             "Support Bracing (single span members)",
                             "Support Bracing (continuous span members)",
                             "None.",
                             "Nail Lamination"};
    Values titles;
    for (const auto& text : listed)
        if (std::find(expected.begin(), expected.end(), text) != expected.end()) titles.push_back(text);
    EXPECT_EQ(titles, expected);
    for (int item = 1; item <= kConstructionDetailItemCount; ++item)
        EXPECT_EQ(required[static_cast<std::size_t>(item)], item <= 5 || item == 13) << item;
}

// A job whose LVL members are all other LVL members, which have no design record: the section title
// with its empty line, and nothing below it.
TEST_F(JobPrintouts, AJobOfOtherLVLMembersOnlyPrintsTheDesignRecordsTitleAndNoRecord)
{
    Job job;
    job.Details.JobTitle = "Shed";
    job.PutLVLMemberInGrid(OtherLVLMember(1, "Lintel over door"), 0);
    RecordingSurface printer;
    ASSERT_TRUE(PrintJobSummaryDocument(printer, job, true));
    ExpectEverythingOnThePage(printer);
    EXPECT_EQ(printer.Page(), 1);
    const Op* title = FindText(printer, "Veltora LVL Member Design Record");
    ASSERT_NE(title, nullptr);
    for (const auto& op : printer.OfKind(Kind::Text))
        EXPECT_FALSE(!op.text.empty() && op.y > title->y && op.page == title->page && op.y < kHeight - 20) << op.text;
    EXPECT_EQ(FindText(printer, "Veltora LVL Construction Details"), nullptr);
}

TEST_F(JobPrintouts, ATitleOverNoRecordStandsBelowTheJobDetailsWhereItFitsAndNeverAloneOnAPage)
{
    // A job whose only LVL member is an other LVL member: the design records' title heads no record.
    // The comments push it down a line (5 mm) at a time. It stands an empty line below the rule under
    // the job details while it fits above the foot (267), and is left out where it does not, rather
    // than stand alone on a page of its own: every page shows more than the title.
    const std::string title = "Veltora LVL Member Design Record";
    int leftOut = 0;
    for (int comments = 0; comments <= 55; ++comments) {
        SCOPED_TRACE(std::to_string(comments) + " lines of comments");
        Job job;
        job.Details.JobTitle = "Shed";
        for (int i = 1; i <= comments; ++i)
            job.Details.Comments += (i > 1 ? "\r\n" : "") + ("Remark " + std::to_string(i));
        job.PutLVLMemberInGrid(OtherLVLMember(1, "Lintel over door"), 0);
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSummaryDocument(printer, job, true));
        ExpectEverythingOnThePage(printer);
        for (int page = 1; page <= printer.Page(); ++page) {
            const auto texts = printer.Texts(page);
            EXPECT_TRUE(std::any_of(
                texts.begin(), texts.end(),
                [&](const Op& op) { return op.y >= 25 && op.fontSize > 6 && !op.text.empty() && op.text != title; }))
                << "page " << page;
        }
        const Op* last =
            comments > 0 ? FindText(printer, "Remark " + std::to_string(comments)) : FindText(printer, "Comments:");
        ASSERT_NE(last, nullptr);
        const Op* heading = FindText(printer, title);
        const auto rules = printer.OfKind(Kind::Box);
        const bool rule = std::any_of(rules.begin(), rules.end(), [&](const Op& op) {
            return op.page == last->page && std::abs(op.y - (last->y2 + 5)) < kTolerance;
        });
        if (heading) {
            EXPECT_EQ(heading->page, last->page);
            EXPECT_DOUBLE_EQ(heading->y, last->y2 + 5 + (rule ? 0.5 : 0) + 5);
            EXPECT_LE(heading->y + 6 + 5, 267 + kTolerance);
        } else {
            ++leftOut;
            EXPECT_GT(last->y2 + 5 + (rule ? 0.5 : 0) + 5 + 6 + 5, 267);
        }
        EXPECT_EQ(printer.Page(), last->page);
    }
    EXPECT_GT(leftOut, 0);
}

TEST_F(JobPrintouts, AnOverhangFlagOfNoughtPrintsNotApplicableWhateverTheLengthField)
{
    // The overhang flag is field 2 after the span, its length field 3; a flag of 0 prints "N/A" even
    // with a length stored, any other flag the length as stored.
    const struct {
        int16_t type;
        std::string parameters;
        std::string printed;
    } cases[] = {
        {1, "4.2,1,0,0.9,600,40,2,", "N/A"},        {1, "4.2,1,1,0.9,600,40,2,", "0.9"},
        {2, "4.2,1,0,0.45,40,2,", "N/A"},           {2, "4.2,1,1,0.45,40,2,", "0.45"},
        {3, "5.1,2,0,1.2,3,2.5,2.75,60,1,", "N/A"}, {3, "5.1,2,1,1.2,3,2.5,2.75,60,1,", "1.2"},
        {14, "4.5,2,0,0.6,450,40,1.5,", "N/A"},     {14, "4.5,2,1,0.6,450,40,1.5,", "0.6"},
    };
    Job job;
    std::vector<std::string> expected;
    int16_t id = 0;
    for (const auto& c : cases) {
        job.PutLVLMemberInGrid(Member(c.type, ++id, c.parameters), 0);
        expected.push_back(c.printed);
    }
    RecordingSurface printer;
    ASSERT_TRUE(PrintJobSummaryDocument(printer, job, false));
    EXPECT_EQ(ValuesOf(printer, S10 + "Overhang (m)"), expected);
}

// A job of one underpurlin, and the construction details it needs: items 3, 4 and 5.
Job PurlinJob()
{
    Job job;
    job.Details.JobTitle = "Purlins";
    job.PutLVLMemberInGrid(Member(4, 1, "3.0,1,4,3,3.5,40,1,"), 0);
    return job;
}

ConstructionDetailFlags PurlinDetails()
{
    ConstructionDetailFlags required{};
    required[3] = required[4] = required[5] = true;
    return required;
}

TEST_F(JobPrintouts, ConstructionDetailsKeepTheSummarysFootWithAnEmptyLineBetweenThem)
{
    // The details keep the job summary's foot: two 10 pt "Page" heights (10 mm) free at the end of
    // the page, and an empty 10 pt line (5 mm) between two of them. An underpurlin needs items 3, 4
    // and 5; printed on a page too tall to break, they give the pen after item 3 and item 4's
    // height. On shorter pages item 4 stays on the page, below the empty line, when the page is 15
    // mm longer than where it then ends, not when 14.75 mm; on the next page it starts at the top,
    // without the empty line, which no page starts with.
    const Job job = PurlinJob();
    const ConstructionDetailFlags required = PurlinDetails();
    const auto itemTitle = [](const RecordingSurface& printer, std::string_view title) {
        for (const auto& op : printer.Texts())
            if (op.text == title && op.bold && op.fontSize == 10) return op;
        return Op{};
    };
    const std::string third = "Top Plate Stiffening", fourth = "Support Bracing (single span members)",
                      fifth = "Support Bracing (continuous span members)";

    RecordingSurface tall(kWidth, 2000);
    PageFlow tallPages = JobSummaryPages(tall, job);
    PrintJobSummaryConstructionDetails(tallPages, job, required);
    const Op tallThird = itemTitle(tall, third);
    const Op tallFourth = itemTitle(tall, fourth);
    ASSERT_EQ(tallThird.page, 2);
    ASSERT_EQ(tallFourth.page, 2);
    EXPECT_DOUBLE_EQ(tallThird.y, 25 + 6 + 5);  // below the section title and its empty line
    const double afterThird = tallFourth.y - 5; // the pen after item 3, before the empty line
    const double fourthEnd = itemTitle(tall, fifth).y - 5;
    ASSERT_GT(fourthEnd - tallFourth.y, 85);

    const struct {
        const char* what;
        double pageHeight;
        int fourthPage;
        double fourthY;
    } cases[] = {
        {"item 4 just fits", fourthEnd + 10, 2, afterThird + 5},
        {"item 4 just does not fit", fourthEnd + 9.75, 3, 25},
        {"not even the empty line fits", afterThird + 14.75, 3, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface printer(kWidth, c.pageHeight);
        PageFlow pages = JobSummaryPages(printer, job);
        PrintJobSummaryConstructionDetails(pages, job, required);
        const Op fourthTitle = itemTitle(printer, fourth);
        EXPECT_EQ(fourthTitle.page, c.fourthPage);
        EXPECT_DOUBLE_EQ(fourthTitle.y, c.fourthY);
        EXPECT_EQ(itemTitle(printer, third).page, 2);
        ExpectEveryPageShowsABodyAbove(printer, c.pageHeight, c.pageHeight - 10, 2);
    }
}

TEST_F(JobPrintouts, TheNextDetailStandsAnEmptyLineBelowTheLowerOfTheNoteAndTheMemberList)
{
    // Thirty rafters and a ridge beam: Birdsmouth lists the thirty beside its drawing, longer than
    // the drawing and its note; Nail Lamination and Top Plate Stiffening list the beam alone, their
    // notes the longer. An underpurlin's three details each list one member. In the whole summary,
    // on a page tall enough for every detail and on A4, a detail that follows another on its page
    // stands one empty 10 pt line (5 mm) below the lower of the other's note and list, never over
    // them, and nothing of the summary stands over anything else.
    Job rafters;
    rafters.Details.JobTitle = "Rafters";
    for (int16_t i = 1; i <= 30; ++i) rafters.PutLVLMemberInGrid(Member(1, i, "4.2,1,0,,600,40,2,"), 0);
    rafters.PutLVLMemberInGrid(Member(3, 1, "5.1,2,1,0.9,3,2.5,2.75,60,1,", 5.1), 0);
    const struct {
        const char* name;
        Job job;
        std::vector<int> items;
    } cases[] = {{"thirty rafters and a ridge beam", rafters, {1, 2, 3}}, {"an underpurlin", PurlinJob(), {3, 4, 5}}};
    for (const auto& c : cases)
        for (const double height : {1000.0, kHeight}) {
            SCOPED_TRACE(std::string(c.name) + " on a page " + std::to_string(height) + " mm high");
            RecordingSurface printer(kWidth, height);
            ASSERT_TRUE(PrintJobSummaryDocument(printer, c.job, true));
            EXPECT_EQ(testing_support::ExpectTextsClear(printer.ops, kWidth, height), 0);
            // Each detail's title, and the lowest of what it prints below (its note in 8 pt at x 0,
            // its list at x 100, its drawing), from the section title of the details on.
            struct Printed {
                const Op* title = nullptr;
                double bottom = 0;
            };
            std::vector<Printed> details;
            bool section = false;
            for (const auto& op : printer.ops) {
                if (op.kind == Kind::Text && op.text == "Veltora LVL Construction Details") section = true;
                if (!section || op.kind == Kind::NewPage) continue;
                const bool title = op.kind == Kind::Text && op.bold && op.x == 0 && op.fontSize == 10;
                if (title) {
                    details.push_back({&op, op.y2});
                } else if (!details.empty() && op.page == details.back().title->page &&
                           ((op.kind == Kind::Text && op.fontSize > 6) || op.kind == Kind::Picture)) {
                    details.back().bottom = std::max(details.back().bottom, op.y2);
                }
            }
            ASSERT_EQ(details.size(), c.items.size());
            int following = 0;
            for (std::size_t i = 0; i + 1 < details.size(); ++i) {
                EXPECT_EQ(details[i].title->text, ConstructionDetailItems[static_cast<std::size_t>(c.items[i])].Title);
                if (details[i + 1].title->page != details[i].title->page) continue;
                ++following;
                EXPECT_DOUBLE_EQ(details[i + 1].title->y, details[i].bottom + 5) << details[i + 1].title->text;
            }
            if (height > kHeight) {
                EXPECT_EQ(following, 2);
            }
        }
}

TEST_F(JobPrintouts, ConstructionDetailsArePrintedOnceEachAndOnlyThoseNeeded)
{
    const Job job = MixedJob();
    RecordingSurface printer;
    ASSERT_TRUE(PrintJobSummaryDocument(printer, job, true));
    ExpectEverythingOnThePage(printer);

    // A new page with the section title, then items 1 to 5 and 13, in item order, each once.
    const Op* section = FindText(printer, "Veltora LVL Construction Details");
    ASSERT_NE(section, nullptr);
    EXPECT_DOUBLE_EQ(section->y, 25);
    EXPECT_GE(section->page, 2);
    std::vector<std::string> drawings;
    for (const auto& op : printer.OfKind(Kind::Picture))
        if (op.text != "Logo.png") drawings.push_back(op.text);
    EXPECT_EQ(drawings, (std::vector<std::string>{"Drawing1.gif", "Drawing2.gif", "Drawing3.gif", "Drawing4.gif",
                                                  "Drawing4.gif", "Drawing2.gif"}));
    EXPECT_EQ(CountText(printer, "Applicable Veltora LVL Members"), 6);
    EXPECT_EQ(FindText(printer, "Chamfer"), nullptr);
    EXPECT_EQ(FindText(printer, "End Blocking"), nullptr);

    // The item title at 10 pt bold, the 85 mm drawing below it, the member list beside the drawing
    // at x 100 in the list's order: under "Top Plate Stiffening" the ridge beam and the underpurlin.
    std::vector<const Op*> stiffening;
    for (const auto& op : printer.ops)
        if (op.kind == Kind::Text && op.text == "Top Plate Stiffening" && op.page >= section->page)
            stiffening.push_back(&op);
    ASSERT_EQ(stiffening.size(), 1u);
    const Op* title = stiffening[0];
    EXPECT_TRUE(title->bold);
    EXPECT_DOUBLE_EQ(title->x, 0);
    const auto pictures = printer.OfKind(Kind::Picture);
    const auto drawing3 =
        std::find_if(pictures.begin(), pictures.end(), [](const Op& op) { return op.text == "Drawing3.gif"; });
    ASSERT_NE(drawing3, pictures.end());
    EXPECT_DOUBLE_EQ(drawing3->y, title->y2);
    EXPECT_DOUBLE_EQ(drawing3->x2 - drawing3->x, 85);
    std::vector<std::string> members;
    for (const auto& op : printer.Texts(title->page))
        if (op.y >= drawing3->y && op.y < drawing3->y2 && op.x > 100 && op.text != "  -" &&
            op.text != "Applicable Veltora LVL Members")
            members.push_back(op.text);
    EXPECT_EQ(members, (std::vector<std::string>{"Roof Beam 1", "Roof Beam 2"}));
    const Op* heading = nullptr;
    for (const auto& op : printer.ops)
        if (op.kind == Kind::Text && op.page == title->page && op.text == "Applicable Veltora LVL Members" &&
            std::abs(op.y - drawing3->y) < kTolerance)
            heading = &op;
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->underline);
    EXPECT_DOUBLE_EQ(heading->x, 100);
    // The identifier starts after the dash's width ("  - " at 10 pt).
    const Op* ridge = nullptr;
    for (const auto& op : printer.ops)
        if (op.kind == Kind::Text && op.page == title->page && op.text == "Roof Beam 1" &&
            std::abs(op.y - heading->y2) < kTolerance)
            ridge = &op;
    ASSERT_NE(ridge, nullptr);
    EXPECT_DOUBLE_EQ(ridge->x, 104);

    // Without the details no details page; with them, none for a job whose LVL members need none.
    {
        RecordingSurface other;
        ASSERT_TRUE(PrintJobSummaryDocument(other, job, false));
        EXPECT_EQ(FindText(other, "Veltora LVL Construction Details"), nullptr);
        EXPECT_EQ(other.OfKind(Kind::Picture).size(), static_cast<std::size_t>(other.Page())); // logos only
    }
    {
        RecordingSurface other;
        Job plain;
        plain.PutLVLMemberInGrid(OtherLVLMember(1, "Beam"), 0);
        plain.PutLVLMemberInGrid(Member(10, 1, "4.0,2,600,", 4.0), 0);
        ASSERT_TRUE(PrintJobSummaryDocument(other, plain, true));
        EXPECT_EQ(FindText(other, "Veltora LVL Construction Details"), nullptr);
        EXPECT_EQ(other.Page(), 1);
    }
}

TEST_F(JobPrintouts, ASummaryOfSixtyMembersBreaksPagesWhereALineNoLongerFits)
{
    // Every line of a record is one 10 pt line (5 mm); a line fits while it ends at or above the
    // foot less two "Page" heights (267 mm). A record goes on across the break without its heading
    // again; the section title is printed once.
    const Job job = RafterJob(60);
    RecordingSurface printer;
    ConstructionDetailFlags required{};
    ASSERT_TRUE(PrintJobSummaryDocument(printer, job, true, {}, &required));
    ExpectEverythingOnThePage(printer);
    EXPECT_EQ(CountText(printer, "Veltora LVL Member Design Record"), 1);
    EXPECT_EQ(CountText(printer, S10 + "Span (m)"), 60);
    int headings = 0;
    for (const auto& op : printer.Texts())
        if (op.underline && op.bold && op.text.rfind("Rafter ", 0) == 0) ++headings;
    EXPECT_EQ(headings, 60);

    const int pages = printer.Page();
    ASSERT_GE(pages, 10);
    const Op* details = FindText(printer, "Veltora LVL Construction Details");
    ASSERT_NE(details, nullptr);
    for (int page = 1; page < pages; ++page) {
        SCOPED_TRACE(page);
        double bottom = 0;
        for (const auto& op : printer.Texts(page))
            if (op.fontSize >= 10 && op.y >= 25) bottom = std::max(bottom, op.y2);
        // The design records and the details keep two 10 pt "Page" heights free at the foot.
        EXPECT_LE(bottom, 267 + kTolerance);
        // The page was broken because the next line did not fit: less than one line was left, or
        // less than a heading at the top of the next page needs with the first line it heads.
        if (page + 1 < details->page) {
            const auto texts = printer.Texts(page + 1);
            std::set<double> headingLines; // a member's heading has its type text beside it
            for (const auto& op : texts)
                if (IsSummaryHeading(op)) headingLines.insert(op.y);
            double below = 0;
            for (const auto& op : texts)
                if (op.y >= 25 && op.fontSize >= 10 && !op.text.empty() && headingLines.count(op.y) == 0) {
                    below = op.y2 - 25;
                    break;
                }
            EXPECT_GT(bottom + below, 267 - kTolerance);
        }
        EXPECT_NE(FindText(printer, "Job Summary - \"Sixty\"", page + 1), nullptr);
        // Every page after a break starts its body at y 25 with a printed line (never an empty one).
        double top = 1e9;
        for (const auto& op : printer.Texts(page + 1))
            if (op.fontSize >= 10 && op.y >= 25 && !op.text.empty()) top = std::min(top, op.y);
        EXPECT_DOUBLE_EQ(top, 25);
    }

    // The one detail the rafters need, with all sixty rafters listed beside it, over as many pages
    // as the list needs, nothing below the foot.
    EXPECT_TRUE(required[1]);
    EXPECT_EQ(CountText(printer, "Birdsmouth"), 61); // sixty list entries and the detail's title
    int listed = 0;
    for (const auto& op : printer.Texts())
        if (op.text.rfind("Rafter ", 0) == 0 && op.x > 100) ++listed;
    EXPECT_EQ(listed, 60);
}

TEST_F(JobPrintouts, NoSummaryHeadingEndsAPageWhereverTheJobBringsIt)
{
    // The job's comments, 0 to 50 lines, push two rafters' design records down page 1 a line (5 mm)
    // at a time: whichever heading reaches the foot of the page (the section title, a member's
    // heading, its "Design Characteristics" or its "Applicable Construction Details"), it goes to the
    // next page with the first line it heads. Some of these pages end early for it.
    int endedEarly = 0;
    for (int comments = 0; comments <= 50; ++comments) {
        SCOPED_TRACE(std::to_string(comments) + " lines of comments");
        Job job = RafterJob(2);
        for (int i = 0; i < comments; ++i)
            job.Details.Comments += (i > 0 ? "\r\n" : "") + ("Remark " + std::to_string(i));
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSummaryDocument(printer, job, false));
        ExpectEverythingOnThePage(printer);
        EXPECT_EQ(CountText(printer, S10 + "Span (m)"), 2);
        for (int page = 1; page < printer.Page(); ++page) {
            const auto texts = printer.Texts(page);
            const Op* last = nullptr;
            for (const auto& op : texts)
                if (op.y >= 25 && op.fontSize > 6 && !op.text.empty()) last = &op;
            ASSERT_NE(last, nullptr);
            EXPECT_FALSE(IsSummaryHeading(*last)) << "page " << page << " ends in " << last->text;
            if (last->y2 + 5 <= 267) ++endedEarly;
        }
    }
    EXPECT_GT(endedEarly, 0);
}

// A job of four rafters, the fourth with a construction note of `noteLines` lines and the others
// with none, whose comments take `comments` lines.
Job FourRafters(int comments, int noteLines)
{
    Job job;
    job.Details.JobTitle = "Four Rafters";
    for (int i = 1; i <= comments; ++i) job.Details.Comments += (i > 1 ? "\r\n" : "") + ("Remark " + std::to_string(i));
    std::string note;
    for (int i = 1; i <= noteLines; ++i) note += (i > 1 ? "\r\n" : "") + ("Note line " + std::to_string(i));
    for (int16_t i = 1; i <= 4; ++i)
        job.PutLVLMemberInGrid(Member(1, i, "4.2,1,0,,600,40,2,", 4.2, i == 4 ? note : ""), 0);
    return job;
}

TEST_F(JobPrintouts, ASummaryPushedAcrossTheFootHasNoPageWithoutABodyAndNoHeadingAtAPagesFoot)
{
    // The comments push the design records down a line (5 mm) at a time and the last note's lines
    // the end of the last record, so that the foot of a page falls on every line of the records,
    // their headings and the empty line after the last one, on A4, Letter and A5 both ways, with
    // and without the construction details. Every page shows more than its header and footer and
    // more than a heading, nothing reaches the summary's foot (10 mm above the end of the page), no
    // page ends in a heading, and every line is printed once.
    const std::string birdsmouth = [] {
        std::string note = ConstructionDetailItems[1].Note;
        for (std::size_t end; (end = note.find("\r\n")) != std::string::npos;) note.erase(end, 2);
        return note;
    }();
    for (const Paper& paper : kPapers) {
        for (const bool details : {false, true}) {
            for (int noteLines = 0; noteLines <= 4; ++noteLines) {
                for (int comments = 0; comments <= static_cast<int>(paper.height / 5); ++comments) {
                    SCOPED_TRACE(std::string(paper.name) + (details ? " with" : " without") + " details, " +
                                 std::to_string(comments) + " lines of comments, " + std::to_string(noteLines) +
                                 " lines of the last note");
                    RecordingSurface printer(paper.width, paper.height);
                    ASSERT_TRUE(PrintJobSummaryDocument(printer, FourRafters(comments, noteLines), details));
                    ExpectPagesWithABody(printer, paper.height, paper.height - 10, IsSummaryHeading);
                    EXPECT_EQ(CountText(printer, S10 + "Span (m)"), 4);
                    EXPECT_EQ(CountText(printer, "None."), noteLines == 0 ? 4 : 3);
                    for (int i = 1; i <= noteLines; ++i)
                        EXPECT_EQ(CountText(printer, "Note line " + std::to_string(i)), 1);
                    std::string note;
                    for (const auto& op : printer.Texts())
                        if (op.fontSize == 8) note += op.text;
                    EXPECT_EQ(note, details ? birdsmouth : "");
                    if (::testing::Test::HasFailure()) return;
                }
            }
        }
    }
}

TEST_F(JobPrintouts, ARecordThatStartsAPageHasItsLinesDirectlyBelowItsHeading)
{
    // The comments push the four records down a line at a time on A4. Where a record's heading goes
    // to a new page, the empty line before it is left out: the heading stands at the top, and the
    // heading of its design characteristics directly below it, as on any other page.
    int atTheTop = 0;
    for (int comments = 0; comments <= 55; ++comments) {
        SCOPED_TRACE(std::to_string(comments) + " lines of comments");
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSummaryDocument(printer, FourRafters(comments, 0), false));
        for (int page = 2; page <= printer.Page(); ++page) {
            const std::vector<Op> texts = printer.Texts(page);
            const auto heading = std::find_if(texts.begin(), texts.end(), [](const Op& op) {
                return op.bold && op.underline && op.text.rfind("Rafter ", 0) == 0;
            });
            if (heading == texts.end() || std::abs(heading->y - 25) > kTolerance) continue;
            ++atTheTop;
            const Op* characteristics = nullptr;
            for (const Op& op : texts)
                if (op.text == S5 + "Design Characteristics" && !characteristics) characteristics = &op;
            ASSERT_NE(characteristics, nullptr);
            EXPECT_DOUBLE_EQ(characteristics->y, 25 + 5);
        }
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(atTheTop, 0);
}

TEST_F(JobPrintouts, AJobSheetPushedAcrossTheFootHasNoPageWithoutABodyAndNoHeadingAtAPagesFoot)
{
    // The count of LVL member rows (8.25 mm each) pushes the other member and materials tables and
    // the totals, and the company's lines (6 mm each) the end of the job block of a job without
    // rows, across the foot of the page, on A4, Letter and A5 both ways, with and without costs.
    // Every page shows more than its header and footer and more than a heading, nothing reaches the
    // sheet's foot (8 mm above the end of the page) but a row's rule, and no page ends in a
    // heading.
    for (const Paper& paper : kPapers) {
        for (const bool costs : {false, true}) {
            const auto check = [&](const Job& job, int rows) {
                RecordingSurface printer(paper.width, paper.height);
                ASSERT_TRUE(PrintJobSheetDocument(printer, job, costs));
                ExpectPagesWithABody(printer, paper.height, paper.height - 8 + 0.25, IsSheetHeadingText);
                for (int i = 1; i <= rows; ++i) EXPECT_EQ(CountText(printer, "Rafter " + std::to_string(i)), 1);
                EXPECT_EQ(CountText(printer, "Total Job Cost:"), costs ? 1 : 0);
            };
            for (int rows = 0; rows <= static_cast<int>(paper.height / 8.25) + 4; ++rows) {
                SCOPED_TRACE(std::string(paper.name) + (costs ? " with" : " without") + " costs, " +
                             std::to_string(rows) + " rows");
                Job job = RafterJob(rows);
                job.PutOtherMemberInGrid(
                    CreateMemberRecord({0, 0, "Noggings", "Timber", 1, 70, 35, 0, 0, 2.4, 20, 3.1, ""}), 0);
                job.PutMaterialInGrid(CreateMaterialsRecord("Nails", 3, 12.5), 0);
                check(job, rows);
                if (::testing::Test::HasFailure()) return;
            }
            for (int lines = 1; lines <= static_cast<int>(paper.height / 6) + 2; ++lines) {
                SCOPED_TRACE(std::string(paper.name) + (costs ? " with" : " without") + " costs, no rows, " +
                             std::to_string(lines) + " lines of the company");
                Job job;
                job.Details.JobTitle = "Sheds";
                for (int i = 0; i < 14 * lines; ++i)
                    job.Details.Company += "w" + std::to_string(100000000 + i).substr(1) + " "; // 14 words a line
                check(job, 0);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST_F(JobPrintouts, TheFirstConstructionDetailStaysWithTheSectionTitle)
{
    // The construction details start a new page with their section title (to 36 mm). Birdsmouth's
    // member list of 45 or 46 rafters makes the item 235 or 240 mm high: more than the 233 mm left
    // below the title, less than a page. It starts below the title all the same, and its list goes
    // on at the top of the next page, so that the title never stands alone on its page.
    for (const int rafters : {45, 46, 47}) {
        SCOPED_TRACE(rafters);
        RecordingSurface printer;
        ASSERT_TRUE(PrintJobSummaryDocument(printer, RafterJob(rafters), true));
        ExpectEverythingOnThePage(printer);
        const Op* section = FindText(printer, "Veltora LVL Construction Details");
        ASSERT_NE(section, nullptr);
        // The first item's title, 10 pt bold, directly below the section title and its empty line.
        const auto texts = printer.Texts(section->page);
        const auto item = std::find_if(texts.begin(), texts.end(), [&](const Op& op) {
            return op.bold && op.fontSize == 10 && op.x == 0 && op.y > section->y;
        });
        ASSERT_NE(item, texts.end());
        EXPECT_DOUBLE_EQ(item->y, 36);
        int listed = 0;
        for (const auto& op : printer.Texts())
            if (op.text.rfind("Rafter ", 0) == 0 && op.x > 100) ++listed;
        EXPECT_EQ(listed, rafters);
    }
}

TEST_F(JobPrintouts, ADetailThatDoesNotFitStartsANewPageWithoutTheSectionTitle)
{
    // Underpurlins need items 3, 4 and 5; each item is its title, the 85 mm drawing and its note
    // tall, so not all three fit below the section title: a later one starts on a new page that
    // carries only the page header.
    Job job;
    job.Details.JobTitle = "Purlins";
    for (int i = 1; i <= 3; ++i) job.PutLVLMemberInGrid(Member(4, static_cast<int16_t>(i), "3.0,1,4,3,3.5,40,1,"), 0);
    RecordingSurface printer;
    ASSERT_TRUE(PrintJobSummaryDocument(printer, job, true));
    ExpectEverythingOnThePage(printer);
    const Op* section = FindText(printer, "Veltora LVL Construction Details");
    ASSERT_NE(section, nullptr);
    std::vector<Op> titles;
    for (const auto& op : printer.Texts())
        if (op.page >= section->page && op.bold && op.fontSize == 10 && op.x == 0) titles.push_back(op);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0].text, "Top Plate Stiffening");
    EXPECT_EQ(titles[1].text, "Support Bracing (single span members)");
    EXPECT_EQ(titles[2].text, "Support Bracing (continuous span members)");
    for (std::size_t i = 1; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i].text);
        if (titles[i].page == titles[i - 1].page) continue;
        EXPECT_DOUBLE_EQ(titles[i].y, 25);
        EXPECT_EQ(FindText(printer, "Veltora LVL Construction Details", titles[i].page), nullptr);
    }
    EXPECT_GT(titles.back().page, section->page);
}

TEST_F(JobPrintouts, OnAShortPageTheFirstDetailStaysWithTheSectionTitleItsDrawingMadeSmallerToFit)
{
    // An underpurlin needs items 3, 4 and 5. Item 3 stands below the section title (6 mm) and its
    // empty line (5 mm), its title (5 mm) above the drawing at y 41, the note (three 4 mm lines)
    // half a line below it. The summary's pages keep 10 mm free at their foot: below 150 mm of page
    // height an 85 mm drawing and the whole note no longer fit, and the drawing is made smaller to
    // keep them on the page, down to two thirds of its size (at 121.67 mm). A note goes on over the
    // page below that only with two lines at least on either side of the break: three lines cannot
    // be, and this one stays whole under a drawing smaller still. Whatever the page, the section
    // title stands with its first detail, no page is left without a body, none ends in a heading,
    // nothing reaches the foot, and every detail's note is printed whole, once, in order.
    const Job job = PurlinJob();
    const ConstructionDetailFlags required = PurlinDetails();
    std::string notes;
    for (const int item : {3, 4, 5}) notes += ConstructionDetailItems[static_cast<std::size_t>(item)].Note;
    for (std::size_t end; (end = notes.find("\r\n")) != std::string::npos;) notes.erase(end, 2);
    for (double height = 100; height <= 170; height += 0.25) {
        SCOPED_TRACE("the construction details on a page " + std::to_string(height) + " mm high");
        RecordingSurface printer(kWidth, height);
        PageFlow pages = JobSummaryPages(printer, job);
        PrintJobSummaryConstructionDetails(pages, job, required); // from a new page
        ExpectPagesWithABody(printer, height, height - 10, IsSummaryHeading, 2);
        const Op* section = FindText(printer, "Veltora LVL Construction Details");
        const Op* third = FindText(printer, "Top Plate Stiffening");
        ASSERT_TRUE(section && third);
        EXPECT_EQ(third->page, section->page);
        EXPECT_DOUBLE_EQ(third->y, 36);
        const auto pictures = printer.OfKind(Kind::Picture);
        const auto drawing =
            std::find_if(pictures.begin(), pictures.end(), [](const Op& op) { return op.text == "Drawing3.gif"; });
        ASSERT_NE(drawing, pictures.end());
        EXPECT_DOUBLE_EQ(drawing->y, 41);
        const double withWholeNote = height - 10 - 41 - 2 - 3 * 4;
        EXPECT_DOUBLE_EQ(drawing->y2 - drawing->y, std::min(85.0, withWholeNote));
        // Item 3's note, its three 8 pt lines, whole on the drawing's page.
        std::vector<int> notePages;
        for (const auto& op : printer.Texts())
            if (op.fontSize == 8 && notePages.size() < 3) notePages.push_back(op.page);
        ASSERT_EQ(notePages.size(), 3u);
        EXPECT_EQ(notePages.front(), third->page);
        EXPECT_EQ(notePages.back(), third->page);
        EXPECT_DOUBLE_EQ(drawing->x2 - drawing->x, drawing->y2 - drawing->y);
        std::string printed;
        for (const auto& op : printer.Texts())
            if (op.fontSize == 8) printed += op.text;
        EXPECT_EQ(printed, notes);
    }
}

TEST_F(JobPrintouts, ADetailWhoseListIsLongerThanAPageStartsWhereItsDrawingAndNoteFirstLineFit)
{
    // Sixty underpurlins need items 3, 4 and 5, each listing all sixty beside its drawing: longer
    // than any page, each detail goes on over the pages. Items 4 and 5 start below the end of the
    // list before them where their title, drawing and the note's first line fit (5 + 85 + 2 + 4
    // mm) above the foot, else at the top of the next page: the pages' heights put the end of the
    // list everywhere on its page. Every detail's drawing stands with its title and its note's first
    // line, every page shows a body and ends in no heading, and every underpurlin is listed three
    // times.
    Job job;
    job.Details.JobTitle = "Purlins";
    for (int16_t i = 1; i <= 60; ++i) job.PutLVLMemberInGrid(Member(4, i, "3.0,1,4,3,3.5,40,1,"), 0);
    const std::string first = LVLMemberRowCells(job.LVLMembers()[0].Record).MemberID;
    const std::string prefix = first.substr(0, first.find(' ') + 1);
    for (double height = 200; height <= 300; height += 0.25) {
        SCOPED_TRACE("pages " + std::to_string(height) + " mm high");
        RecordingSurface printer(kWidth, height);
        PageFlow pages = JobSummaryPages(printer, job);
        PrintJobSummaryConstructionDetails(pages, job, PurlinDetails());
        ExpectPagesWithABody(printer, height, height - 10, IsSummaryHeading, 2);
        const auto texts = printer.Texts();
        const auto pictures = printer.OfKind(Kind::Picture);
        int listed = 0;
        for (const auto& op : texts)
            if (op.x > 100 && op.text.rfind(prefix, 0) == 0) ++listed;
        EXPECT_EQ(listed, 180);
        int drawings = 0;
        for (const auto& picture : pictures) {
            if (picture.text == "Logo.png") continue;
            ++drawings;
            const std::string drawing = picture.text + " of detail " + std::to_string(drawings);
            EXPECT_DOUBLE_EQ(picture.y2 - picture.y, 85);
            // The title directly above the drawing, the note's first line half a line below it.
            const auto title = std::find_if(texts.begin(), texts.end(), [&](const Op& op) {
                return op.page == picture.page && op.bold && op.x == 0 && std::abs(op.y2 - picture.y) < kTolerance;
            });
            const auto note = std::find_if(texts.begin(), texts.end(), [&](const Op& op) {
                return op.page == picture.page && op.fontSize == 8 && std::abs(op.y - (picture.y2 + 2)) < kTolerance;
            });
            EXPECT_NE(title, texts.end()) << drawing;
            EXPECT_NE(note, texts.end()) << drawing;
        }
        EXPECT_EQ(drawings, 3);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST_F(JobPrintouts, LongJobDetailsWrapAndBreakPagesInsteadOfRunningOff)
{
    std::string comments;
    for (int i = 0; i < 1500; ++i) comments += "remark" + std::to_string(i) + " ";
    Job job = RafterJob(1);
    job.Details.Comments = comments;
    job.Details.JobTitle = std::string(120, 'T'); // one word longer than the title's band
    RecordingSurface printer;
    ASSERT_TRUE(PrintJobSummaryDocument(printer, job, false));
    ExpectEverythingOnThePage(printer);
    EXPECT_GE(printer.Page(), 3);
    std::string printed;
    for (const auto& op : printer.Texts())
        if (op.text.rfind("remark", 0) == 0) printed += op.text;
    EXPECT_TRUE(printed == comments.substr(0, comments.size() - 1)) << printed.size(); // trimmed
    // Taller than a page, the comments start beside their label below the job description (five
    // lines from y 25) and go on over the pages, rather than leave page 1 empty below it.
    const Op* label = FindText(printer, "Comments:");
    const Op* first = FindTextStarting(printer, "remark0 ");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->page, 1);
    EXPECT_DOUBLE_EQ(first->y, 25 + 5 * 5);
    EXPECT_EQ(label->page, 1);
    EXPECT_DOUBLE_EQ(label->y, first->y);
    EXPECT_NE(FindText(printer, S10 + "Span (m)"), nullptr);
    // The details keep the summary's reserve (two 10 pt "Page" heights) free at the foot of every page.
    for (const auto& op : printer.Texts())
        if (op.fontSize == 10) {
            EXPECT_LE(op.y2, 267 + kTolerance) << op.text << " on page " << op.page;
        }
}

TEST(JobSummaryPageTitle, QuotesTheTrimmedTitle)
{
    EXPECT_EQ(JobSummaryPageTitle("  Beach House "), "Job Summary - \"Beach House\"");
    EXPECT_EQ(JobSummaryPageTitle(""), "Job Summary - \"\"");
}

} // namespace
} // namespace spanwright
