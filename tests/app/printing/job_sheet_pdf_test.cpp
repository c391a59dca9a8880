// The job sheet printed for real, through the Qt printer surface into a PDF that the PDF reader reads
// back: a section's heading keeps with its first row of several lines in the printer's own metrics.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include <QString>

#include "app/pdf_reading.h"
#include "app/printing/pdf_file.h"
#include "core/jobs/job.h"
#include "core/jobs/job_records.h"
#include "core/jobs/job_rows.h"
#include "core/lists/price_limits.h"
#include "core/printing/job_printouts.h"
#include "core/printing/page_helpers.h"
#include "core/util/numbers.h"

namespace spanwright {
namespace {

using testing_support::PdfFile;
using testing_support::PdfPages;
using testing_support::PdfText;
using testing_support::PdfWord;
using testing_support::PdfWords;

// The first page (of the texts of pages 1, 2 ...) that holds `text`; 0 when none does.
int PageHolding(const std::vector<QString>& pages, const QString& text)
{
    for (std::size_t page = 0; page < pages.size(); ++page)
        if (pages[page].contains(text)) return static_cast<int>(page) + 1;
    return 0;
}

const PdfWord* WordOf(const std::vector<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words)
        if (word.text == text) return &word;
    return nullptr;
}

// The words that end where a column's heading ends, in every table that has the column: the texts
// printed right-aligned in it.
std::vector<PdfWord> ColumnUnder(const std::vector<PdfWord>& words, const QString& heading)
{
    std::vector<double> ends;
    for (const PdfWord& word : words)
        if (word.text == heading) ends.push_back(word.xMax);
    std::vector<PdfWord> column;
    for (const PdfWord& word : words)
        if (word.text != heading &&
            std::any_of(ends.begin(), ends.end(), [&](double end) { return std::abs(word.xMax - end) < 0.3; }))
            column.push_back(word);
    return column;
}

// How high each word of `column` that reads `text` is printed.
std::vector<double> HeightsOf(const std::vector<PdfWord>& column, const QString& text)
{
    std::vector<double> heights;
    for (const PdfWord& word : column)
        if (word.text == text) heights.push_back(word.yMax - word.yMin);
    return heights;
}

// Where the job sheet of `lvlRows` other LVL members and one other timber member, whose description
// takes several lines, prints the "Other Members" title and the first and last words of the
// description: their pages, and how far apart the two words lie (points).
struct Placed {
    int title = 0;
    int first = 0;
    int last = 0;
    double rowSpan = 0;
};

Placed PrintSheet(int lvlRows)
{
    Job job;
    job.Details.JobTitle = "Sleepers";
    for (int16_t i = 1; i <= lvlRows; ++i)
        job.PutLVLMemberInGrid(CreateMemberRecord({0, i, "Beam", "", 1, 300, 63, 0, 0, 2.4, 1, 55.1, ""}), 0);
    QString description = QStringLiteral("Firstword");
    for (int i = 0; i < 60; ++i) description += QStringLiteral(" hardwood");
    description += QStringLiteral(" Lastword");
    job.PutOtherMemberInGrid(
        CreateMemberRecord({0, 0, description.toStdString(), "Timber", 1, 200, 100, 0, 0, 2.4, 12, 30.5, ""}), 0);
    PdfFile pdf("heading_with_first_row.pdf");
    {
        QtPrintSurface surface(pdf.Printer());
        EXPECT_TRUE(surface.Started());
        EXPECT_FALSE(
            RunPrintJob(surface, kJobSheetDocument, [&] { return PrintJobSheetDocument(surface, job, false); }));
    }
    std::vector<QString> pages;
    for (int page = 1; page <= PdfPages(pdf.Path()); ++page) pages.push_back(PdfText(pdf.Path(), page));
    Placed placed{PageHolding(pages, QStringLiteral("Other Members")), PageHolding(pages, QStringLiteral("Firstword")),
                  PageHolding(pages, QStringLiteral("Lastword"))};
    if (placed.first > 0 && placed.first == placed.last) {
        const std::vector<PdfWord> words = PdfWords(pdf.Path(), placed.first);
        const PdfWord* first = WordOf(words, QStringLiteral("Firstword"));
        const PdfWord* last = WordOf(words, QStringLiteral("Lastword"));
        if (first && last) placed.rowSpan = last->yMin - first->yMin;
    }
    return placed;
}

TEST(JobSheetPdf, AnOtherMembersHeadingGoesToTheNextPageWithItsFirstRowOfSeveralLines)
{
    // The fewest LVL rows that push the other member table off page 1, found by halving: with the
    // one fewer, the title and the whole row still fit on page 1; with these, both start page 2, and
    // page 1 never ends in the title and heading row alone (the row is several lines high, so below
    // the heading of a single-line row it would not fit).
    int onPageOne = 0;
    int offPageOne = 60;
    ASSERT_EQ(PrintSheet(onPageOne).title, 1);
    ASSERT_EQ(PrintSheet(offPageOne).title, 2);
    while (offPageOne - onPageOne > 1) {
        const int middle = (onPageOne + offPageOne) / 2;
        (PrintSheet(middle).title == 1 ? onPageOne : offPageOne) = middle;
    }
    for (const int rows : {onPageOne, offPageOne}) {
        SCOPED_TRACE(std::to_string(rows) + " LVL rows");
        const Placed placed = PrintSheet(rows);
        EXPECT_EQ(placed.title, rows == onPageOne ? 1 : 2);
        EXPECT_EQ(placed.first, placed.title);
        EXPECT_EQ(placed.last, placed.title);
        EXPECT_GT(placed.rowSpan, 15); // at least three 8 pt lines from the first word to the last
    }
}

TEST(JobSheetPdf, TheLargestPricesTakenPrintWholeInThePriceColumnsAtFivePointsOrMore)
{
    // The price columns keep their widths and print a wider amount in the rows' 8 points reduced just
    // enough; the largest price taken and the most negative print there no smaller than 5 points, a
    // size still read on paper (the screen's smallest, 7 pixels, is 5.25 points at 96 dots an inch),
    // measured against a price the column prints in the rows' own size. Each is one word of the PDF,
    // ending where the column's heading ends.
    constexpr double kRowPoints = 8;
    constexpr double kSmallestPoints = 5;
    const double prices[] = {12.5, kLargestPrice, kMostNegativePrice};
    Job job;
    job.Details.JobTitle = "Prices";
    int16_t number = 1;
    for (const double price : prices) {
        job.PutLVLMemberInGrid(CreateMemberRecord({0, number++, "Beam", "", 1, 300, 63, 0, 0, 1, 1, price, ""}), 0);
        job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, "Stud", "Timber", 1, 90, 45, 0, 0, 1, 1, price, ""}), 0);
        job.PutMaterialInGrid(CreateMaterialsRecord("Nails", 1, price), 0);
    }
    PdfFile pdf("largest_prices.pdf");
    {
        QtPrintSurface surface(pdf.Printer());
        ASSERT_TRUE(surface.Started());
        EXPECT_FALSE(
            RunPrintJob(surface, kJobSheetDocument, [&] { return PrintJobSheetDocument(surface, job, true); }));
    }
    ASSERT_EQ(PdfPages(pdf.Path()), 1);
    const std::vector<PdfWord> words = PdfWords(pdf.Path(), 1);
    // The words that end where a table's price heading ends: the prices of the three tables.
    ASSERT_EQ(std::count_if(words.begin(), words.end(), [](const PdfWord& word) { return word.text == "Price"; }), 3);
    const std::vector<PdfWord> column = ColumnUnder(words, QStringLiteral("Price"));
    const auto height = [&](const QString& text) { return HeightsOf(column, text); };
    const std::vector<double> full = height(QStringLiteral("$12.50"));
    ASSERT_EQ(full.size(), 3u) << "the price column holds no price at the rows' size";
    for (const double price : {kLargestPrice, kMostNegativePrice}) {
        const QString shown = QString::fromStdString(FormatNumber(price, "$###,##0.00"));
        SCOPED_TRACE(shown.toStdString());
        const std::vector<double> printed = height(shown);
        ASSERT_EQ(printed.size(), 3u) << "not one word ending in the price column in each table";
        for (const double h : printed) EXPECT_GE(kRowPoints * h / full.front(), kSmallestPoints);
    }
}

TEST(JobSheetPdf, TheLargestOrderLengthsCostsAndTotalsTakenPrintWholeOnOneLine)
{
    // What an edit may make of a job at its largest, either way: the order lengths print whole in
    // their column on one line in the rows' own size; the costs and the totals print whole in the
    // cost column, reduced no smaller than 5 points, as the prices do (measured against a cost the
    // column prints in the rows' own size). Each is one word of the PDF, ending where the column's
    // heading ends.
    constexpr double kSmallestPoints = 5;
    Job job;
    job.Details.JobTitle = "Largest";
    int16_t number = 1;
    const auto row = [&](bool lvl, double length, double price) {
        if (lvl)
            job.PutLVLMemberInGrid(
                CreateMemberRecord({0, number++, "Beam", "", 1, 300, 63, 0, 0, length, 1, price, ""}), 0);
        else
            job.PutOtherMemberInGrid(
                CreateMemberRecord({0, 0, "Stud", "Timber", 1, 90, 45, 0, 0, length, 1, price, ""}), 0);
    };
    // The members' totals at the largest either way; every other row costs nothing or cancels out.
    for (const bool lvl : {true, false}) {
        row(lvl, kLargestOrderLength, 0);
        row(lvl, kMostNegativeOrderLength, 0);
        row(lvl, 1, kLargestRowCost);
        row(lvl, 1, -kLargestRowCost);
        row(lvl, 1, lvl ? kLargestTotal : -kLargestTotal);
    }
    PdfFile pdf("largest_amounts.pdf");
    {
        QtPrintSurface surface(pdf.Printer());
        ASSERT_TRUE(surface.Started());
        EXPECT_FALSE(
            RunPrintJob(surface, kJobSheetDocument, [&] { return PrintJobSheetDocument(surface, job, true); }));
    }
    std::vector<PdfWord> words;
    for (int page = 1; page <= PdfPages(pdf.Path()); ++page)
        for (const PdfWord& word : PdfWords(pdf.Path(), page)) words.push_back(word);
    const std::vector<PdfWord> costs = ColumnUnder(words, QStringLiteral("Cost"));
    const std::vector<double> full = HeightsOf(costs, QStringLiteral("$0.00"));
    ASSERT_EQ(full.size(), 4u) << "the cost column holds no cost at the rows' size";
    const std::vector<PdfWord> lengths = ColumnUnder(words, QStringLiteral("(m)"));
    for (const double length : {kLargestOrderLength, kMostNegativeOrderLength}) {
        const QString shown = QString::fromStdString(FormatNumber(length, "0.0#"));
        SCOPED_TRACE(shown.toStdString());
        const std::vector<double> printed = HeightsOf(lengths, shown);
        ASSERT_EQ(printed.size(), 2u) << "not one word ending in the order length column in each table";
        for (const double h : printed) EXPECT_NEAR(h, full.front(), 0.01);
    }
    for (const double amount : {kLargestRowCost, -kLargestRowCost, kLargestTotal, -kLargestTotal}) {
        const QString shown = QString::fromStdString(FormatNumber(amount, "$###,##0.00"));
        SCOPED_TRACE(shown.toStdString());
        const std::vector<double> printed = HeightsOf(costs, shown);
        // A row's cost in each table; the largest total both a row and its table's total.
        ASSERT_EQ(printed.size(), 2u) << "not whole in the cost column";
        for (const double h : printed) EXPECT_GE(8 * h / full.front(), kSmallestPoints);
    }
}

} // namespace
} // namespace spanwright
