// The two calculator printouts printed for real, through the Qt printer surface into a PDF that a
// PDF reader then reads back. SPANWRIGHT_TEST_PDF_FOLDER, when set, names a folder in which the
// PDFs are kept for a look; otherwise they go to a temporary folder.
#include <algorithm>
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include "app/pdf_reading.h"
#include "app/platform/qt_print_surface.h"
#include "app/printing/pdf_file.h"
#include "core/printing/calculator_printouts.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"
#include "support/calculator_printout_fixture.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::PdfFile;
using testing_support::PdfPages;
using testing_support::PdfText;
using testing_support::PdfWord;
using testing_support::PdfWords;
using testing_support::RafterPrintout;
using testing_support::SpanRow;
using testing_support::TempFolder;

// Blanks collapsed, so that a line of the layout reads as words.
QString Words(const QString& text) { return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), " "); }

TEST(CalculatorPrintoutsPdf, ResultsPrintoutReadsBackFromThePdf)
{
    PdfFile pdf("member_details.pdf");
    const CalculatorPrintout printout = RafterPrintout();
    {
        QtPrintSurface surface(pdf.Printer());
        ASSERT_TRUE(surface.Started());
        EXPECT_FALSE(
            RunPrintJob(surface, kMemberDetailsDocument, [&] { return PrintMemberDetails(surface, printout); }));
    }
    ASSERT_TRUE(QFile::exists(pdf.Path()));
    EXPECT_EQ(PdfPages(pdf.Path()), 1);

    const QString page = PdfText(pdf.Path(), 1);
    const QString words = Words(page);
    for (const char* text :
         {"Spanwright", "Software for the design of Veltora LVL in houses and similar structures",
          "Member Calculator - Rafters (Single or Continuous)", "Design Characteristics:", "4.2m (Single Span)",
          "Low & Medium", "40kg/m\u00B2", "Show Costs?", "Yes", "Member", "Construction Notes", "Cost", "2/150x45",
          "$13.15", "Provide midspan blocking", "Fix each rafter to the ridge with two nails", "Page 1"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();
    // Labels end in dot leaders and the values stand beside them.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Rafter Span \\.+ *4\\.2m \\(Single Span\\)"))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Show Costs\\? \\.+ *Yes")))) << page.toStdString();
    // A member row: description, span, bearing, overhang and cost on one line.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("130x63 +4\\.25 +65 +1\\.0 +\\$13\\.15"))))
        << page.toStdString();
}

TEST(CalculatorPrintoutsPdf, LargePricesPrintWholeInTheCostColumn)
{
    // The cost column is 7 % of the printable width; prices from a price file can be of any size.
    // Each price is one word of the PDF, ending where the heading "Cost" ends and starting inside
    // the column, whose text starts its width and a rule's left of where the notes start.
    PdfFile pdf("member_details_large_prices.pdf");
    CalculatorPrintout printout = RafterPrintout();
    const std::vector<std::string> prices = {"$12345.00", "$999999.99", "$9999999999999.99"};
    for (const std::string& price : prices)
        printout.memberListGrid.rows.push_back({{"2/300x63"}, {"6.2"}, {"90"}, {"1.5"}, {price}, {"Note"}});
    double costWidth = 0;
    {
        QtPrintSurface surface(pdf.Printer());
        ASSERT_TRUE(surface.Started());
        costWidth = RoundHalfEven(0.07 * surface.PageWidth(), 0);
        EXPECT_FALSE(
            RunPrintJob(surface, kMemberDetailsDocument, [&] { return PrintMemberDetails(surface, printout); }));
    }
    const std::vector<PdfWord> words = PdfWords(pdf.Path(), 1);
    const auto find = [&](const QString& text) {
        return std::find_if(words.begin(), words.end(), [&](const PdfWord& word) { return word.text == text; });
    };
    const auto cost = find(QStringLiteral("Cost"));
    const auto notes = find(QStringLiteral("Construction"));
    ASSERT_TRUE(cost != words.end() && notes != words.end());
    constexpr double kPointsPerMm = 72 / 25.4;
    const double columnTextLeft = notes->xMin - (0.25 + costWidth) * kPointsPerMm;
    for (const std::string& price : prices) {
        SCOPED_TRACE(price);
        const auto word = find(QString::fromStdString(price));
        if (word == words.end()) {
            ADD_FAILURE() << "not one word in\n" << PdfText(pdf.Path(), 1).toStdString();
            continue;
        }
        EXPECT_NEAR(word->xMax, cost->xMax, 0.5);
        EXPECT_GE(word->xMin, columnTextLeft - 0.5);
    }
}

// A cell of the 43 sections the larger tables list, grouped into families, three of them found.
std::vector<SpanRow> LargeCell()
{
    if (LVLSections.size() == 0) SetUpLVLSections();
    std::vector<SpanRow> rows;
    const LVLSection* previous = nullptr;
    for (std::size_t i = 1; i <= 43; ++i) {
        const LVLSection& section = LVLSections[i];
        if (previous != nullptr &&
            (previous->LaminateCount != section.LaminateCount || previous->Breadth != section.Breadth))
            rows.push_back(testing_support::Separator());
        const double span = section.Depth * section.LaminateCount * section.Breadth / 2500.0;
        rows.push_back({SectionDescription(section), FormatNumber(RoundHalfEven(span, 1), "0.0#"),
                        std::to_string(45 + 5 * (i % 4)), i % 7 == 0 ? "N/A" : FormatNumber(span / 4, "0.0#"),
                        i == 4 || i == 20 || i == 33});
        previous = &section;
    }
    return rows;
}

TEST(CalculatorPrintoutsPdf, SpanTablePrintoutReadsBackFromThePdf)
{
    PdfFile pdf("span_table.pdf");
    CalculatorPrintout printout = RafterPrintout();
    printout.memberTypeTitle = "Roof Beams";
    printout.memberSubType = "Ridge or Intermediate";
    printout.spanTableGrid = testing_support::SpanGrid(LargeCell());
    // On A5 paper the cell runs onto a second page.
    pdf.Printer().setPageSize(QPageSize(QPageSize::A5));
    {
        QtPrintSurface surface(pdf.Printer());
        ASSERT_TRUE(surface.Started());
        EXPECT_FALSE(
            RunPrintJob(surface, kSpanTableDocument, [&] { return PrintSpanTableDocument(surface, printout); }));
    }
    ASSERT_TRUE(QFile::exists(pdf.Path()));
    const int pages = PdfPages(pdf.Path());
    EXPECT_EQ(pages, 2);

    const QString first = PdfText(pdf.Path(), 1);
    const QString words = Words(first);
    for (const char* text : {"Span Table For Roof Beams (Ridge or Intermediate)", "Design Characteristics:",
                             "4.2m (Single Span)", "Roof Weight (kg/m\u00B2)", "Low & Medium", "DxB (mm)", "Span (m)",
                             "Min. Bearing", "Length (mm)", "Overhang (m)", "Page 1"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(text))) << text << "\n" << first.toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("Low && Medium")));
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral(" Wind Zone \\.+ *Low & Medium"))))
        << first.toStdString();
    // A section row reads across its columns.
    const SpanRow row = LargeCell()[0];
    EXPECT_TRUE(first.contains(QRegularExpression(
        QString::fromStdString(row.description + " +" + row.span + " +" + row.bearing + " +" + row.overhang))))
        << first.toStdString();

    const QString second = PdfText(pdf.Path(), 2);
    EXPECT_TRUE(second.contains(QStringLiteral("Spanwright")));
    EXPECT_FALSE(second.contains(QStringLiteral("Span Table For")));
    EXPECT_FALSE(second.contains(QStringLiteral("Design Characteristics:")));
    EXPECT_TRUE(Words(second).contains(QStringLiteral("DxB (mm)")));
    EXPECT_TRUE(second.contains(QStringLiteral("Page 2")));
    // Every section appears over the two pages.
    const QString both = first + second;
    for (const auto& section : LargeCell())
        if (!section.description.empty()) {
            EXPECT_TRUE(both.contains(QString::fromStdString(section.description))) << section.description;
        }
}

} // namespace
} // namespace spanwright
