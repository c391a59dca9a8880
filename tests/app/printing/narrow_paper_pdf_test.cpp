// The job sheet and the job summary printed for real on narrow paper, through the Qt printer surface
// into PDFs: what the printer's own face measures stays on the paper and clear of every other text,
// rule and picture, and the PDF reader finds every word whole and inside the printable area.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include "app/pdf_reading.h"
#include "app/platform/qt_print_surface.h"
#include "app/printing/pdf_file.h"
#include "app/printing/recorded_print.h"
#include "core/calculator/calculator_parameters.h"
#include "core/details/construction_details.h"
#include "core/jobs/job.h"
#include "core/jobs/job_records.h"
#include "core/jobs/job_rows.h"
#include "core/lists/price_limits.h"
#include "core/printing/job_printouts.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/span_tables.h"
#include "support/printed_layout.h"

namespace spanwright {
namespace {

using testing_support::ExpectTextsClear;
using testing_support::PdfFile;
using testing_support::PdfWord;
using testing_support::RecordedPrint;
using Op = testing_support::RecordingSurface::Op;
using Kind = testing_support::RecordingSurface::Kind;

// A paper in a printer that keeps 10 mm margins, as one loaded with it does (A5 portrait then
// prints on about 128 x 190 mm).
struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
};
constexpr Paper kA5Portrait{"A5 portrait", QPageSize::A5, QPageLayout::Portrait};
constexpr Paper kA5Landscape{"A5 landscape", QPageSize::A5, QPageLayout::Landscape};
constexpr Paper kPapers[] = {
    kA5Portrait,
    kA5Landscape,
    {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
    {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait},
    {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
    {"Legal portrait", QPageSize::Legal, QPageLayout::Portrait},
    {"Legal landscape", QPageSize::Legal, QPageLayout::Landscape},
};

// A document printed into a PDF on a paper: what it printed where, in the printer's metrics (mm),
// and the printable area, in points from the sheet's top-left corner.
struct Printed {
    std::vector<Op> ops;
    double width = 0;
    double height = 0;
    QRectF area;
    int pages = 0;
};

Printed Print(PdfFile& pdf, const Paper& paper, const std::function<bool(PrintSurface&)>& document)
{
    QPrinter& printer = pdf.Printer();
    printer.setPageSize(QPageSize(paper.size));
    printer.setPageOrientation(paper.orientation);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    Printed printed;
    {
        QtPrintSurface surface(printer);
        EXPECT_TRUE(surface.Started());
        RecordedPrint recorded(surface);
        EXPECT_FALSE(RunPrintJob(recorded, "Printout", [&] { return document(recorded); }));
        printed.ops = recorded.ops;
        printed.width = recorded.PageWidth();
        printed.height = recorded.PageHeight();
    }
    for (const Op& op : printed.ops) printed.pages = std::max(printed.pages, op.page);
    printed.area = printer.pageLayout().paintRectPoints();
    return printed;
}

// The job of the issue: three calculator rafters, an other LVL member, an other timber member and
// two materials, with `comments` lines of comments.
Job IssueJob(int comments = 1)
{
    Job job;
    job.Details = {"Garage", "A Client", "A Designer", "A Company", "A garage with a loft", ""};
    for (int i = 1; i <= comments; ++i) job.Details.Comments += (i > 1 ? "\r\n" : "") + ("Remark " + std::to_string(i));
    for (int16_t i = 1; i <= 3; ++i)
        job.PutLVLMemberInGrid(CreateMemberRecord({1, i, "", "", 1, 240, 45, 4.2, 45, 4.5, 2, 18.25,
                                                   AppendConstructionNotes("4.2,1,0,,600,40,2,", "Birdsmouth.")}),
                               0);
    job.PutLVLMemberInGrid(
        CreateMemberRecord({0, 1, "Lintel over the garage door", "", 2, 300, 63, 0, 0, 5.4, 1, 61.35, ""}), 0);
    job.PutOtherMemberInGrid(
        CreateMemberRecord({0, 0, "Stud Timber, MGP10", "Timber", 1, 90, 45, 0, 0, 2.7, 24, 7.85, ""}), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Joist hangers", 12, 3.2), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Nails (box of 500)", 2, 18.5), 0);
    return job;
}

class NarrowPaperPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineSpanTables();
        SetUpConstructionDetails();
    }
};

// Every word the PDF reader finds lies inside the printable area and over no other word.
void ExpectWordsInsideAndApart(const QString& pdf, const QRectF& area)
{
    constexpr double kTolerance = 0.1; // points
    const std::vector<std::vector<PdfWord>> pages = testing_support::PdfWordsOfEveryPage(pdf);
    ASSERT_FALSE(pages.empty());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<PdfWord>& words = pages[page];
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PdfWord& a = words[i];
            SCOPED_TRACE("page " + std::to_string(page + 1) + ": " + a.text.toStdString());
            EXPECT_GE(a.xMin, area.left() - kTolerance);
            EXPECT_LE(a.xMax, area.right() + kTolerance);
            EXPECT_GE(a.yMin, area.top() - kTolerance);
            EXPECT_LE(a.yMax, area.bottom() + kTolerance);
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const PdfWord& b = words[j];
                const bool apart = a.xMax <= b.xMin + kTolerance || b.xMax <= a.xMin + kTolerance ||
                                   a.yMax <= b.yMin + kTolerance || b.yMax <= a.yMin + kTolerance;
                EXPECT_TRUE(apart) << "over " << b.text.toStdString();
            }
        }
    }
}

TEST_F(NarrowPaperPdf, TheIssuesJobOnA5PortraitPrintsEveryTextWholeOnThePaperAndClearOfTheOthers)
{
    // The job sheet with costs and the summary with the construction details on A5 portrait: the
    // member type column holds "Rafters" whole, the headings wrap at their words, the LVL table's
    // four rows stand on the first page, and the list of members beside a drawing stays on the
    // paper. Without costs and without details too.
    const Job job = IssueJob();
    const struct {
        const char* name;
        const char* file;
        bool sheet;
        bool with;
    } documents[] = {{"job sheet with costs", "a5_job_sheet_costs.pdf", true, true},
                     {"job sheet without costs", "a5_job_sheet.pdf", true, false},
                     {"job summary with details", "a5_job_summary_details.pdf", false, true},
                     {"job summary without details", "a5_job_summary.pdf", false, false}};
    for (const auto& document : documents) {
        SCOPED_TRACE(document.name);
        PdfFile pdf(document.file);
        const Printed printed = Print(pdf, kA5Portrait, [&](PrintSurface& surface) {
            return document.sheet ? PrintJobSheetDocument(surface, job, document.with)
                                  : PrintJobSummaryDocument(surface, job, document.with);
        });
        EXPECT_NEAR(printed.width, 128.4, 0.1);
        EXPECT_EQ(ExpectTextsClear(printed.ops, printed.width, printed.height), 0);
        ExpectWordsInsideAndApart(pdf.Path(), printed.area);
        const std::vector<std::vector<PdfWord>> pages = testing_support::PdfWordsOfEveryPage(pdf.Path());
        ASSERT_EQ(static_cast<int>(pages.size()), printed.pages);
        std::map<QString, std::vector<int>> pagesOf;
        for (std::size_t page = 0; page < pages.size(); ++page)
            for (const PdfWord& word : pages[page]) pagesOf[word.text].push_back(static_cast<int>(page) + 1);
        if (document.sheet) {
            EXPECT_EQ(pagesOf[QStringLiteral("Rafters")], std::vector<int>({1, 1, 1}));
            EXPECT_EQ(pagesOf[QStringLiteral("Other")].front(), 1);
            EXPECT_EQ(pagesOf[QStringLiteral("Quantity")].size(), 3u);
        } else if (document.with) {
            EXPECT_EQ(pagesOf[QStringLiteral("Applicable")].size(), 4u); // three records and the detail
            EXPECT_EQ(pagesOf[QStringLiteral("Members")].size(), 1u);
        }
        if (::testing::Test::HasFailure()) return;
    }
}

TEST_F(NarrowPaperPdf, OnA5LandscapeCommentsStartBelowTheJobDescriptionAndGoOnOverThePage)
{
    // Comments of 23 and 28 lines, which once left page 1 largely empty below "Job Description:":
    // they start beside their label directly below the description and go on over the page, two
    // lines at least on either side.
    for (const int comments : {23, 28}) {
        SCOPED_TRACE(std::to_string(comments) + " lines of comments");
        PdfFile pdf("narrow_comments.pdf");
        const Printed printed = Print(pdf, kA5Landscape, [&](PrintSurface& surface) {
            return PrintJobSummaryDocument(surface, IssueJob(comments), true);
        });
        EXPECT_EQ(ExpectTextsClear(printed.ops, printed.width, printed.height), 0);
        std::map<int, int> linesOnPage;
        const PdfWord* description = nullptr;
        const PdfWord* first = nullptr;
        const std::vector<std::vector<PdfWord>> pages = testing_support::PdfWordsOfEveryPage(pdf.Path());
        for (std::size_t page = 0; page < pages.size(); ++page)
            for (const PdfWord& word : pages[page]) {
                if (word.text == QStringLiteral("Remark")) ++linesOnPage[static_cast<int>(page) + 1];
                if (page == 0 && word.text == QStringLiteral("loft")) description = &word;
                if (page == 0 && word.text == QStringLiteral("Remark") && !first) first = &word;
            }
        ASSERT_TRUE(description && first);
        EXPECT_GT(first->yMin, description->yMin);
        EXPECT_LT(first->yMin - description->yMin, 1.5 * (description->yMax - description->yMin));
        EXPECT_GT(linesOnPage.size(), 1u);
        int total = 0;
        for (const auto& [page, count] : linesOnPage) {
            EXPECT_GE(count, 2) << "page " << page;
            total += count;
        }
        EXPECT_EQ(total, comments);
    }
}

// The largest texts a job's boxes take (the descriptions shorter than their limit, which the core
// tests print whole: a printer's face measures far slower) and its largest amounts.
Job LargestJob()
{
    Job job;
    job.Details = {std::string(20, 'W'), std::string(30, 'W'),  std::string(30, 'W'),
                   std::string(50, 'W'), std::string(100, 'W'), std::string(255, 'W')};
    std::string description;
    for (int i = 0; description.size() < 2000; ++i) description += "Laminated veneer lumber ";
    description += std::string(60, 'W');
    const auto parameters = [](int fields) {
        std::string text;
        for (int i = 0; i < fields; ++i) text += "9999,";
        return AppendConstructionNotes(text, "Nail the laminates together as the manufacturer directs\r\nProvide "
                                             "midspan blocking");
    };
    job.PutLVLMemberInGrid(
        CreateMemberRecord({7, 32767, "", "", 2, 610, 63, 9999, 9999, 4.5, 2, 18.25, parameters(11)}), 0);
    job.PutLVLMemberInGrid(
        CreateMemberRecord({11, 32767, "", "", 2, 610, 63, 9999, 9999, 4.5, 2, 18.25, parameters(7)}), 0);
    job.PutLVLMemberInGrid(
        CreateMemberRecord({0, 32767, description, "", 99, 999, 999, 0, 0, kLargestOrderLength, 32767, 0, ""}), 0);
    job.PutLVLMemberInGrid(CreateMemberRecord({0, 1, "Beam", "", 1, 300, 63, 0, 0, 1, 1, kLargestTotal, ""}), 0);
    job.PutOtherMemberInGrid(
        CreateMemberRecord({0, 0, description, "Timber", 1, 9999, 999, 0, 0, kMostNegativeOrderLength, 32767, 0, ""}),
        0);
    job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, "Stud", "Timber", 1, 90, 45, 0, 0, 1, 1, -kLargestTotal, ""}),
                             0);
    job.PutMaterialInGrid(CreateMaterialsRecord(description, 32767, kLargestPrice), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Credit", 1, kMostNegativePrice), 0);
    return job;
}

TEST_F(NarrowPaperPdf, TheLargestJobOnEveryPaperStaysOnThePaperAndClearInThePrintersOwnFace)
{
    const Job job = LargestJob();
    int documents = 0;
    for (const Paper& paper : kPapers)
        for (const bool sheet : {true, false})
            for (const bool with : {true, false}) {
                SCOPED_TRACE(std::string(sheet ? "job sheet" : "job summary") + (with ? " with" : " without") +
                             " costs or details on " + paper.name);
                PdfFile pdf("narrow_largest.pdf");
                const Printed printed = Print(pdf, paper, [&](PrintSurface& surface) {
                    return sheet ? PrintJobSheetDocument(surface, job, with)
                                 : PrintJobSummaryDocument(surface, job, with);
                });
                ++documents;
                EXPECT_EQ(ExpectTextsClear(printed.ops, printed.width, printed.height), 0);
                if (::testing::Test::HasFailure()) return;
            }
    EXPECT_EQ(documents, 32);
}

} // namespace
} // namespace spanwright
