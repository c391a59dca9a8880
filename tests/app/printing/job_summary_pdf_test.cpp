// The job summary and the construction details viewer's document printed for real, through the Qt
// printer surface into PDFs that the PDF reader reads back, on A4 and on A5 landscape: no page
// shows nothing but its header and footer, no heading ends a page, and nothing reaches the footer.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include "app/pdf_reading.h"
#include "app/platform/qt_print_surface.h"
#include "app/printing/pdf_file.h"
#include "core/calculator/calculator_parameters.h"
#include "core/details/construction_details.h"
#include "core/jobs/job.h"
#include "core/jobs/job_records.h"
#include "core/printing/construction_detail_printout.h"
#include "core/printing/job_printouts.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/span_tables.h"
#include "core/util/files.h"

namespace spanwright {
namespace {

using testing_support::PdfFile;
using testing_support::PdfPagePictures;
using testing_support::PdfWord;

constexpr double kPointsPerMm = 72 / 25.4;

struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
};
constexpr Paper kA4{"A4", QPageSize::A4, QPageLayout::Portrait};
constexpr Paper kA5Landscape{"A5 landscape", QPageSize::A5, QPageLayout::Landscape};

// A document printed into a PDF on a paper, and where its pages' parts lie, in points from the top
// of the sheet: the body from below the page header down to the foot it keeps free for the footer,
// whose rule starts at `footerRule`.
struct Printed {
    QString path;
    int pages = 0;
    std::vector<std::vector<PdfWord>> words; // of each page
    // The words of a page (or, with page 0, of all), as one text.
    QString Text(int page = 0) const
    {
        QStringList text;
        for (int i = 1; i <= pages; ++i)
            if (page == 0 || page == i)
                for (const PdfWord& word : words[static_cast<std::size_t>(i - 1)]) text << word.text;
        return text.join(QLatin1Char(' '));
    }
    double left = 0; // of the printable area
    double bodyTop = 0;
    double foot = 0;
    double footerRule = 0;
};

Printed Print(PdfFile& pdf, const Paper& paper, double bodyPoints, std::string_view document,
              const std::function<bool(PrintSurface&)>& body)
{
    QPrinter& printer = pdf.Printer();
    printer.setPageSize(QPageSize(paper.size));
    printer.setPageOrientation(paper.orientation);
    {
        QtPrintSurface surface(printer);
        EXPECT_TRUE(surface.Started());
        EXPECT_FALSE(RunPrintJob(surface, document, [&] { return body(surface); }));
    }
    const QRectF area = printer.pageLayout().paintRectPoints();
    const auto height = [&](double points) {
        return QFontMetricsF(PrintFont(points), &printer).height() * 72 / printer.logicalDpiY();
    };
    Printed printed{pdf.Path(), 0, testing_support::PdfWordsOfEveryPage(pdf.Path())};
    printed.pages = static_cast<int>(printed.words.size());
    printed.left = area.left();
    printed.bodyTop = area.top() + 25 * kPointsPerMm;
    printed.foot = area.bottom() - 2 * height(bodyPoints);
    printed.footerRule = area.bottom() - height(6) - kPointsPerMm;
    return printed;
}

// The words of a page's body: below its page header, above its footer.
std::vector<PdfWord> BodyWords(const Printed& printed, int page)
{
    std::vector<PdfWord> body;
    for (const PdfWord& word : printed.words[static_cast<std::size_t>(page - 1)])
        if (word.yMin >= printed.bodyTop - 1 && word.yMin < printed.footerRule) body.push_back(word);
    return body;
}

// The lowest line of words: its text, left to right, and where it starts.
struct Line {
    QString text;
    double left = 0;
};

Line LowestLine(std::vector<PdfWord> words)
{
    double bottom = 0;
    for (const PdfWord& word : words) bottom = std::max(bottom, word.yMax);
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    Line line;
    for (const PdfWord& word : words)
        if (word.yMax > bottom - 1.5) {
            if (line.text.isEmpty()) line.left = word.xMin;
            line.text += (line.text.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
        }
    return line;
}

// Every page shows a body, none of it below the foot, and its lowest line is none of `headings` (a
// line that holds one of them, or one of `titles` whole at the left edge, as a detail's title
// stands).
void ExpectPagesWithABody(const Printed& printed, const QStringList& headings, const QStringList& titles)
{
    ASSERT_GT(printed.pages, 0);
    for (int page = 1; page <= printed.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page) + " of " + std::to_string(printed.pages));
        const std::vector<PdfWord> body = BodyWords(printed, page);
        ASSERT_FALSE(body.empty()) << "nothing but the header and footer";
        for (const PdfWord& word : body) EXPECT_LE(word.yMax, printed.foot + 0.5) << word.text.toStdString();
        const Line lowest = LowestLine(body);
        EXPECT_FALSE(titles.contains(lowest.text) && lowest.left < printed.left + 1)
            << "ends in the title " << lowest.text.toStdString();
        for (const QString& heading : headings)
            EXPECT_FALSE(lowest.text.contains(heading)) << "ends in the heading " << lowest.text.toStdString();
    }
}

// Nothing is drawn between the foot of the body and the footer's rule: no text, line or drawing.
void ExpectNothingDrawnAboveTheFooter(const Printed& printed)
{
    constexpr int kDotsPerInch = 50;
    const double dotsPerPoint = kDotsPerInch / 72.0;
    const std::vector<QImage> pages = PdfPagePictures(printed.path, kDotsPerInch);
    ASSERT_EQ(static_cast<int>(pages.size()), printed.pages);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const QImage& image = pages[page];
        int dark = 0;
        for (int y = static_cast<int>((printed.foot + 1) * dotsPerPoint);
             y < static_cast<int>((printed.footerRule - 1) * dotsPerPoint); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) ++dark;
        EXPECT_EQ(dark, 0) << "page " << page + 1 << " draws into the foot";
    }
}

std::string Member(int16_t id, const std::string& notes)
{
    return CreateMemberRecord(
        {1, id, "", "", 1, 240, 45, 4.2, 45, 4.5, 2, 18.25, AppendConstructionNotes("4.2,1,0,,600,40,2,", notes)});
}

// Four rafters, the fourth with a construction note of four lines, the others with none, and as
// many lines of comments as given.
Job FourRafters(int comments)
{
    Job job;
    job.Details = {"Four Rafters", "A Client", "A Designer", "A Company", "A shed", ""};
    for (int i = 1; i <= comments; ++i) job.Details.Comments += (i > 1 ? "\r\n" : "") + ("Remark " + std::to_string(i));
    for (int16_t i = 1; i <= 3; ++i) job.PutLVLMemberInGrid(Member(i, ""), 0);
    job.PutLVLMemberInGrid(Member(4, "Notch the rafter over the plate.\r\nFix it with two nails.\r\n"
                                     "Strap it to the plate.\r\nKeep the notch shallow."),
                           0);
    return job;
}

const QStringList kSummaryHeadings = {
    QStringLiteral("Design Record"),
    QStringLiteral("Design Characteristics"),
    QStringLiteral("Applicable Construction Details"),
    QStringLiteral("Veltora LVL Construction Details"),
    QStringLiteral("Applicable Veltora LVL Members"),
    QStringLiteral("Rafters (Single or Continuous)"),
};

class JobSummaryPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineSpanTables();
        SetUpConstructionDetails();
    }
};

TEST_F(JobSummaryPdf, FourRaftersOnA4PrintNoPageOfHeaderAndFooterOnly)
{
    // The fourth rafter's record ends within a line of the foot of page 1: the empty line after it
    // starts no page of its own. Without the details the summary is one page; with them, the
    // details start page 2 under their section title.
    for (const bool details : {false, true}) {
        SCOPED_TRACE(details ? "with the details" : "without the details");
        PdfFile pdf(details ? "four_rafters_details.pdf" : "four_rafters.pdf");
        const Printed printed = Print(pdf, kA4, 10, kJobSummaryDocument, [&](PrintSurface& surface) {
            return PrintJobSummaryDocument(surface, FourRafters(0), details);
        });
        ExpectPagesWithABody(printed, kSummaryHeadings, {QStringLiteral("Birdsmouth")});
        ASSERT_EQ(printed.pages, details ? 2 : 1);
        EXPECT_TRUE(printed.Text(1).contains(QStringLiteral("Keep the notch shallow.")));
        if (details) {
            const QString second = printed.Text(2);
            EXPECT_TRUE(second.contains(QStringLiteral("Veltora LVL Construction Details")));
            EXPECT_TRUE(second.contains(QStringLiteral("Birdsmouth")));
            EXPECT_TRUE(second.contains(QStringLiteral("Rafter 4")));
        }
    }
}

TEST_F(JobSummaryPdf, OnA5LandscapeNoPageEndsInAHeadingAndNothingReachesTheFooter)
{
    // The comments push the four rafters' records down a line at a time over a whole page: whatever
    // line the foot of a page falls on, every page shows a body, no page ends in a heading, nothing
    // is drawn into the foot, the section title of the details stands with the first detail, and
    // every line of the fourth rafter's note is printed.
    for (int comments = 0; comments <= 27; ++comments) {
        SCOPED_TRACE(std::to_string(comments) + " lines of comments");
        PdfFile pdf("four_rafters_a5.pdf");
        const Printed printed = Print(pdf, kA5Landscape, 10, kJobSummaryDocument, [&](PrintSurface& surface) {
            return PrintJobSummaryDocument(surface, FourRafters(comments), true);
        });
        ExpectPagesWithABody(printed, kSummaryHeadings, {QStringLiteral("Birdsmouth")});
        // The details start a new page whatever stands before them: their drawing stands the same.
        if (comments == 0) ExpectNothingDrawnAboveTheFooter(printed);
        EXPECT_TRUE(printed.Text().contains(QStringLiteral("Keep the notch shallow.")));
        // The page of the section title, and of the detail's title at the left edge (in the records
        // the detail's name stands in the value column).
        int section = 0;
        int detail = 0;
        for (int page = printed.pages; page >= 1; --page) {
            if (printed.Text(page).contains(QStringLiteral("LVL Construction Details"))) section = page;
            for (const PdfWord& word : BodyWords(printed, page))
                if (word.text == QStringLiteral("Birdsmouth") && word.xMin < printed.left + 1) detail = page;
        }
        EXPECT_GT(section, 0);
        EXPECT_EQ(detail, section);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST_F(JobSummaryPdf, TheViewersDetailsOnA5LandscapeGoOnOverThePageClearOfTheFooter)
{
    // Every detail of the catalogue as the viewer prints it: its note goes on over the page where
    // the page does not hold it below the drawing, and nothing reaches the footer.
    std::vector<int> printedItems;
    for (const ContentsRow& row : ConstructionDetailsContents(0)) {
        if (row.Heading()) continue;
        SCOPED_TRACE(row.text);
        const ConstructionDetailRef detail = *DetailOfRowData(row.rowData);
        if (std::find(printedItems.begin(), printedItems.end(), detail.item) != printedItems.end()) continue;
        printedItems.push_back(detail.item);
        const ConstructionDetailItem& item = ConstructionDetailItems[static_cast<std::size_t>(detail.item)];
        PdfFile pdf("detail_a5.pdf");
        const Printed printed = Print(pdf, kA5Landscape, 10, kConstructionDetailsDocument, [&](PrintSurface& surface) {
            return PrintConstructionDetailDocument(surface, detail,
                                                   ProgramFolder() / "Images" / "cd" / (item.ImageKey + ".gif"));
        });
        ExpectPagesWithABody(printed, {}, {QString::fromStdString(item.Title)});
        ExpectNothingDrawnAboveTheFooter(printed);
        const QString last = QString::fromStdString(item.Note).simplified().split(QLatin1Char(' ')).last();
        EXPECT_TRUE(printed.Text(printed.pages).contains(last)) << last.toStdString();
        if (::testing::Test::HasFailure()) return;
    }
}

} // namespace
} // namespace spanwright
