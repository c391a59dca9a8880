// The job sheet and the job summary on every paper from A5 up, portrait and landscape, with the
// largest texts and amounts a job holds: every text on the paper and clear of every other text, rule
// and picture; every column holds its longest word; a block of text lines goes on over the page at a
// line, two lines at least on either side.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/calculator/calculator_parameters.h"
#include "core/calculator/member_types.h"
#include "core/details/construction_details.h"
#include "core/jobs/design_record.h"
#include "core/jobs/job.h"
#include "core/jobs/job_records.h"
#include "core/jobs/job_rows.h"
#include "core/lists/price_limits.h"
#include "core/printing/construction_detail_printout.h"
#include "core/printing/job_printouts.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/span_tables.h"
#include "support/printed_layout.h"
#include "support/recording_surface.h"

namespace spanwright {
namespace {

using testing_support::ExpectTextsClear;
using testing_support::RecordingSurface;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

// The printable areas of the papers within a printer's margins of 10 mm.
struct Paper {
    const char* name;
    double width;
    double height;
};
constexpr Paper kPapers[] = {
    {"A5 portrait", 128, 190},        {"A5 landscape", 190, 128},        {"A4 portrait", 190, 277},
    {"A4 landscape", 277, 190},       {"Letter portrait", 195.9, 259.4}, {"Letter landscape", 259.4, 195.9},
    {"Legal portrait", 195.9, 335.6}, {"Legal landscape", 335.6, 195.9},
};
constexpr Paper kA5Portrait = kPapers[0];
constexpr Paper kA5Landscape = kPapers[1];

// The recording surface's own metrics, and a character as wide as a printer face's on average.
constexpr double kCharacterWidths[] = {1, 1.8};

class NarrowPaper : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineSpanTables();
        SetUpConstructionDetails();
    }
};

// The calculator parameters of a member type with every box at its largest ("9999", four
// characters), the notes after them.
std::string LargestParameters(int16_t type, const std::string& notes)
{
    std::string parameters; // the span box's first
    for (std::size_t i = 0; i < MemberTypeDescriptionOf(type).parameterFields.size(); ++i) parameters += "9999,";
    return AppendConstructionNotes(parameters, notes);
}

std::string Calculated(int16_t type, int16_t id, const std::string& notes)
{
    return CreateMemberRecord(
        {type, id, "", "", 2, 610, 63, 9999, 9999, 4.5, 2, 18.25, LargestParameters(type, notes)});
}

// A text of words of eight letters, `length` characters long.
std::string Words(std::size_t length)
{
    std::string text;
    for (std::size_t i = 0; text.size() < length; ++i)
        text += (i > 0 ? " " : "") + std::string(8, static_cast<char>('a' + i % 26));
    return text.substr(0, length);
}

// The largest texts a job's boxes take: each detail at its typing limit, one unbroken word (a word
// wider than its column is broken inside, D9); descriptions at the limit of the dialogs' boxes, of
// words, one of them wider than any column; the calculator members of the longest member type
// texts, with the largest member numbers, the largest values of the calculator's boxes and long
// notes; the largest and the most negative prices, order lengths, costs and totals; the largest
// quantity.
Job LargestJob(std::size_t description = kLongestDescription)
{
    Job job;
    job.Details = {std::string(20, 'W'), std::string(30, 'W'), std::string(30, 'W'),
                   std::string(50, 'W'), Words(100),           std::string(255, 'W')};
    const std::string notes = "Nail the laminates together as the manufacturer directs\r\nFix each member to its "
                              "support with two nails\r\nProvide midspan blocking";
    // The longest member type texts, and the member names of the widest identifiers.
    for (const int16_t type : {7, 6, 18, 11, 8}) job.PutLVLMemberInGrid(Calculated(type, 32767, notes), 0);
    const std::string longWord(60, 'L');
    const std::string text = Words(description - longWord.size() - 1) + " " + longWord;
    job.PutLVLMemberInGrid(CreateMemberRecord({0, 32767, text, "", 99, 999, 999, 0, 0, 1, 32767, 0, ""}), 0);
    job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, text, "Timber", 1, 9999, 999, 0, 0, 1, 32767, 0, ""}), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord(text, 32767, 0), 0);
    // The amounts, each a row of its own of an order length of 1 m (or one item): the prices and
    // costs, and totals of the largest either way.
    int16_t other = 1;
    const auto row = [&](bool lvl, double length, double price) {
        if (lvl)
            job.PutLVLMemberInGrid(CreateMemberRecord({0, other++, "Beam", "", 1, 300, 63, 0, 0, length, 1, price, ""}),
                                   0);
        else
            job.PutOtherMemberInGrid(
                CreateMemberRecord({0, 0, "Stud", "Timber", 1, 90, 45, 0, 0, length, 1, price, ""}), 0);
    };
    for (const bool lvl : {true, false}) {
        row(lvl, kLargestOrderLength, 0);
        row(lvl, kMostNegativeOrderLength, 0);
        row(lvl, 1, kLargestPrice);
        row(lvl, 1, kMostNegativePrice);
        row(lvl, 1, kLargestRowCost);
        row(lvl, 1, -kLargestRowCost);
        row(lvl, 1, lvl ? kLargestTotal : -kLargestTotal);
    }
    job.PutMaterialInGrid(CreateMaterialsRecord("Nails", 1, kLargestTotal), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Credit", 1, -kLargestTotal), 0);
    return job;
}

// What is printed below every page's header and above its footer ends above the footer's rule.
void ExpectTheBodyAboveTheFooter(const RecordingSurface& printer, double height)
{
    for (const Op& op : printer.Texts())
        if (op.fontSize > 6) {
            EXPECT_LE(op.y2, height - 4 + 1e-6) << op.text << " on page " << op.page;
        }
}

// The four documents of a job on a surface, each printed anew.
struct Document {
    const char* name;
    bool (*print)(PrintSurface&, const Job&);
};
constexpr Document kDocuments[] = {
    {"job sheet with costs", [](PrintSurface& p, const Job& job) { return PrintJobSheetDocument(p, job, true); }},
    {"job sheet without costs", [](PrintSurface& p, const Job& job) { return PrintJobSheetDocument(p, job, false); }},
    {"job summary with details", [](PrintSurface& p, const Job& job) { return PrintJobSummaryDocument(p, job, true); }},
    {"job summary without details",
     [](PrintSurface& p, const Job& job) { return PrintJobSummaryDocument(p, job, false); }},
};

TEST_F(NarrowPaper, TheLargestJobPrintsEveryTextOnThePaperClearOfEveryOtherTextRuleAndPicture)
{
    const Job job = LargestJob();
    int documents = 0;
    for (const Paper& paper : kPapers)
        for (const double character : kCharacterWidths)
            for (const Document& document : kDocuments) {
                SCOPED_TRACE(std::string(document.name) + " on " + paper.name + ", " + std::to_string(character) +
                             " mm a character");
                RecordingSurface printer(paper.width, paper.height, character);
                ASSERT_TRUE(document.print(printer, job));
                ++documents;
                EXPECT_EQ(ExpectTextsClear(printer.ops, paper.width, paper.height), 0);
                ExpectTheBodyAboveTheFooter(printer, paper.height);
                if (::testing::Test::HasFailure()) return;
            }
    EXPECT_EQ(documents, 64);
}

TEST_F(NarrowPaper, EveryColumnHoldsItsLongestWordAndEveryHeadingWrapsAtItsWords)
{
    // A job of every member type (their type texts in the type column, as the grid shows them in
    // full), the largest amounts and descriptions of words that fit a column: on every paper and in
    // either measure, every word the job sheet and the summary print is a whole word of the job's
    // texts, the headings' or the header's (the footer's aside): no word is broken over two lines,
    // however narrow the paper, nor cut off.
    Job job;
    job.Details = {"Beach House", "A Client", "A Designer", "A Company", Words(100), Words(255)};
    for (int16_t type = 1; type <= 19; ++type) job.PutLVLMemberInGrid(Calculated(type, type, "A note"), 0);
    job.PutLVLMemberInGrid(CreateMemberRecord({0, 1, Words(400), "", 99, 999, 999, 0, 0, 1, 32767, 55.1, ""}), 0);
    job.PutLVLMemberInGrid(
        CreateMemberRecord({0, 2, "Beam", "", 1, 300, 63, 0, 0, kLargestOrderLength, 1, kLargestPrice, ""}), 0);
    job.PutLVLMemberInGrid(CreateMemberRecord({0, 3, "Beam", "", 1, 300, 63, 0, 0, kMostNegativeOrderLength, 1, 1, ""}),
                           0);
    job.PutLVLMemberInGrid(CreateMemberRecord({0, 4, "Beam", "", 1, 300, 63, 0, 0, 1, 1, kLargestTotal, ""}), 0);
    job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, Words(400), "Timber", 1, 9999, 999, 0, 0, 1, 32767, 7.85, ""}),
                             0);
    job.PutOtherMemberInGrid(
        CreateMemberRecord({0, 0, "Stud", "Timber", 1, 90, 45, 0, 0, kMostNegativeOrderLength, 1, -kLargestTotal, ""}),
        0);
    job.PutMaterialInGrid(CreateMaterialsRecord(Words(400), 32767, 12.5), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Credit", 1, kMostNegativePrice), 0);

    // The words of every text the job's printouts hold.
    std::set<std::string> whole;
    const auto add = [&](const std::string& text) {
        std::istringstream in(text);
        for (std::string word; in >> word;) whole.insert(word);
    };
    for (const char* text : {"Spanwright",
                             kTagline.data(),
                             "Job Sheet",
                             "Job Summary -",
                             "Job Title: Designer: Company: Client:",
                             "Job Description: Comments:",
                             "Veltora LVL Members",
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
                             "Cost",
                             "Total Veltora LVL Member Cost",
                             "Total Other Member Cost",
                             "Total Materials Cost",
                             "Total Job Cost:",
                             "Veltora LVL Member Design Record",
                             "Veltora LVL Construction Details",
                             "Applicable Veltora LVL Members",
                             "-",
                             "None.",
                             "Birdsmouth"})
        add(text);
    add("\"Beach House\"");
    for (const std::string& text : {job.Details.JobTitle, job.Details.ClientName, job.Details.Designer,
                                    job.Details.Company, job.Details.Description, job.Details.Comments})
        add(text);
    const JobTotals totals = ComputeJobTotals(job);
    for (const std::int64_t cents :
         {totals.LVLMemberCents, totals.OtherMemberCents, totals.MaterialCents, totals.JobCents()})
        add(MoneyTextOfCents(cents));
    for (const auto& row : job.LVLMembers()) {
        const LVLMemberCells cells = LVLMemberRowCells(row.Record);
        for (const std::string& text :
             {cells.MemberID, cells.MemberType, cells.MemberTypeShort, cells.Section, cells.Span,
              cells.MinimumBearingLength, cells.OrderLength, cells.Quantity, cells.Price, cells.Cost})
            add(text);
    }
    for (const auto& record : job.OtherMembers()) {
        const OtherMemberCells cells = OtherMemberRowCells(record);
        for (const std::string& text :
             {cells.Description, cells.Section, cells.OrderLength, cells.Quantity, cells.Price, cells.Cost})
            add(text);
    }
    for (const auto& record : job.Materials()) {
        const MaterialCells cells = MaterialRowCells(record);
        for (const std::string& text : {cells.Description, cells.Quantity, cells.Price, cells.Cost}) add(text);
    }
    for (const DesignRecordRow& row : BuildMemberDesignRecord(job)) {
        add(row.Label);
        add(row.Value);
    }
    for (int item = 1; item <= kConstructionDetailItemCount; ++item) {
        add(ConstructionDetailItems[static_cast<std::size_t>(item)].Title);
        add(ConstructionDetailItems[static_cast<std::size_t>(item)].Note);
    }

    for (const Paper& paper : kPapers)
        for (const double character : kCharacterWidths)
            for (const Document& document : kDocuments) {
                SCOPED_TRACE(std::string(document.name) + " on " + paper.name + ", " + std::to_string(character) +
                             " mm a character");
                RecordingSurface printer(paper.width, paper.height, character);
                ASSERT_TRUE(document.print(printer, job));
                EXPECT_EQ(ExpectTextsClear(printer.ops, paper.width, paper.height), 0);
                int broken = 0;
                for (const Op& op : printer.Texts()) {
                    if (op.fontSize <= 6) continue; // the footer's time stamp and page number
                    std::istringstream in(op.text);
                    for (std::string word; in >> word;)
                        if (!whole.count(word) && ++broken <= 5) ADD_FAILURE() << "a broken word: " << word;
                }
                if (::testing::Test::HasFailure()) return;
            }
}

TEST_F(NarrowPaper, TheMemberListBesideADrawingMovesNearerItWhereThePageDoesNotHoldItsHeadingAtOneHundred)
{
    // "Applicable Veltora LVL Members" is 30 mm at 10 pt. The list stands at x 100 where the page
    // holds its heading there on one line; on a narrower page it moves left as far as that takes,
    // yet no nearer the 85 mm drawing than 5 mm (x 90); where the page does not hold the heading even
    // there, it wraps at its words. Its entries stand under it, every text on the paper.
    Job job;
    job.Details.JobTitle = "Purlin";
    job.PutLVLMemberInGrid(Calculated(4, 1, ""), 0);
    const struct {
        double width;
        double left;
        std::vector<std::string> heading;
    } cases[] = {
        {190, 100, {"Applicable Veltora LVL Members"}},   {130, 100, {"Applicable Veltora LVL Members"}},
        {125, 95, {"Applicable Veltora LVL Members"}},    {120, 90, {"Applicable Veltora LVL Members"}},
        {119, 90, {"Applicable Veltora LVL", "Members"}}, {110, 90, {"Applicable Veltora", "LVL Members"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("a page " + std::to_string(c.width) + " mm wide");
        RecordingSurface printer(c.width, 277);
        ASSERT_TRUE(PrintJobSummaryDocument(printer, job, true));
        EXPECT_EQ(ExpectTextsClear(printer.ops, c.width, 277), 0);
        // The heading and entries of the first detail's list.
        std::vector<Op> heading;
        std::optional<Op> entry;
        for (const Op& op : printer.Texts()) {
            if (op.underline && !op.bold && op.fontSize == 10 && heading.size() < c.heading.size())
                heading.push_back(op);
            if (op.text == "Roof Beam 1" && op.x > 85 && !entry) entry = op;
        }
        ASSERT_EQ(heading.size(), c.heading.size());
        for (std::size_t i = 0; i < heading.size(); ++i) {
            EXPECT_EQ(heading[i].text, c.heading[i]);
            EXPECT_DOUBLE_EQ(heading[i].x, c.left);
        }
        ASSERT_TRUE(entry.has_value());
        EXPECT_DOUBLE_EQ(entry->y, heading.back().y2);
        EXPECT_DOUBLE_EQ(entry->x, c.left + 4); // after the dash "  - "
    }
}

TEST_F(NarrowPaper, TheViewersDetailsPrintEveryTextOnThePaperClearOfEveryOther)
{
    int printed = 0;
    for (const Paper& paper : kPapers)
        for (const double character : kCharacterWidths)
            for (int item = 1; item <= kConstructionDetailItemCount; ++item) {
                SCOPED_TRACE("item " + std::to_string(item) + " on " + paper.name + ", " + std::to_string(character) +
                             " mm a character");
                RecordingSurface printer(paper.width, paper.height, character);
                const auto& detail = ConstructionDetailItems[static_cast<std::size_t>(item)];
                ASSERT_TRUE(PrintConstructionDetailDocument(printer, {1, item},
                                                            "/program/Images/cd/" + detail.ImageKey + ".gif"));
                printed += printer.Page();
                EXPECT_EQ(ExpectTextsClear(printer.ops, paper.width, paper.height), 0);
                ExpectTheBodyAboveTheFooter(printer, paper.height);
                if (::testing::Test::HasFailure()) return;
            }
    EXPECT_GE(printed, 2 * 8 * kConstructionDetailItemCount);
}

// Four rafters, the fourth with a construction note of four lines, and `comments` lines of comments.
Job FourRafters(int comments)
{
    Job job;
    job.Details = {"Four Rafters", "A Client", "A Designer", "A Company", "A shed", ""};
    for (int i = 1; i <= comments; ++i) job.Details.Comments += (i > 1 ? "\r\n" : "") + ("Remark " + std::to_string(i));
    const auto rafter = [](int16_t id, const std::string& notes) {
        return CreateMemberRecord(
            {1, id, "", "", 1, 240, 45, 4.2, 45, 4.5, 2, 18.25, AppendConstructionNotes("4.2,1,0,,600,40,2,", notes)});
    };
    for (int16_t i = 1; i <= 3; ++i) job.PutLVLMemberInGrid(rafter(i, ""), 0);
    job.PutLVLMemberInGrid(rafter(4, "Notch the rafter over the plate.\r\nFix it with two nails.\r\n"
                                     "Strap it to the plate.\r\nKeep the notch shallow."),
                           0);
    return job;
}

TEST_F(NarrowPaper, CommentsGoOnOverThePageAtALineWithTwoLinesAtLeastOnEitherSide)
{
    // The comments of 0 to 60 lines (5 mm each) below the job details on A5 both ways, whose pages
    // keep 10 mm free at their foot: where they do not fit below the job description they start
    // there all the same, beside their label, and go on over the page at a line, leaving two lines
    // at least on either side of every break. They start a new page only where fewer than two of
    // their lines (all of them, of three or fewer) fit below the description. Every text stays clear
    // of the others and on the paper.
    int split = 0;
    int noteSplit = 0;
    for (const Paper& paper : {kA5Portrait, kA5Landscape})
        for (int comments = 0; comments <= 60; ++comments) {
            SCOPED_TRACE(std::to_string(comments) + " lines of comments on " + paper.name);
            RecordingSurface printer(paper.width, paper.height);
            ASSERT_TRUE(PrintJobSummaryDocument(printer, FourRafters(comments), true));
            EXPECT_EQ(ExpectTextsClear(printer.ops, paper.width, paper.height), 0);
            ExpectTheBodyAboveTheFooter(printer, paper.height);
            std::vector<Op> lines;
            std::vector<int> notePages; // of the fourth rafter's note, four lines
            const Op* description = nullptr;
            const Op* label = nullptr;
            for (const Op& op : printer.ops) {
                if (op.kind != Kind::Text) continue;
                if (op.text.rfind("Remark ", 0) == 0) lines.push_back(op);
                if (op.text == "A shed") description = &op;
                if (op.text == "Comments:") label = &op;
                for (const char* note : {"Notch the rafter", "Fix it with", "Strap it to", "Keep the notch"})
                    if (op.text.rfind(note, 0) == 0 && op.fontSize == 10) notePages.push_back(op.page);
            }
            // The note pushed down a line at a time across the foot of a page: whole, or two and two.
            ASSERT_EQ(notePages.size(), 4u);
            EXPECT_TRUE(notePages[0] == notePages[3] || (notePages[1] == notePages[0] && notePages[2] == notePages[3]));
            if (notePages[0] != notePages[3]) ++noteSplit;
            ASSERT_TRUE(description && label);
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(comments));
            if (comments == 0) continue;
            std::map<int, int> onPage;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].text, "Remark " + std::to_string(i + 1));
                ++onPage[lines[i].page];
            }
            EXPECT_EQ(label->page, lines.front().page);
            EXPECT_EQ(label->y, lines.front().y);
            if (onPage.size() > 1) {
                ++split;
                for (const auto& [page, count] : onPage) EXPECT_GE(count, 2) << "on page " << page;
            }
            const double foot = paper.height - 10;
            if (lines.front().page == description->page) {
                EXPECT_DOUBLE_EQ(lines.front().y, description->y2);
            } else {
                EXPECT_EQ(lines.front().page, description->page + 1);
                const int first = comments < 4 ? comments : 2; // a block of three lines or fewer is kept whole
                EXPECT_GT(description->y2 + 5 * first, foot) << "the page below the description is left empty";
            }
            if (::testing::Test::HasFailure()) return;
        }
    EXPECT_GT(split, 50);
    EXPECT_GT(noteSplit, 0);
}

} // namespace
} // namespace spanwright
