/*
 * Prints small documents into PDF files and reads them back, so that paging, text, fonts and file
 * handling are judged by the finished file. PdfPrinter makes the printer, a QtPrintSurface draws
 * on it, and RunPrintJob runs the drawing callback between the start and the end of the document.
 * What RunPrintJob returns is empty after a success and holds a message after a failure, so
 * EXPECT_FALSE on it means that the printout succeeded. Two tests work without a whole printout:
 * one on the separators of the time stamp, one on a document that is cancelled.
 */
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

#include <QFile>
#include <QPrinter>

#include "app/other_desktop.h"
#include "app/pdf_reading.h"
#include "app/platform/qt_print_surface.h"
#include "core/printing/page_helpers.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::DesktopScope;
using testing_support::PaperDifference;
using testing_support::PdfPages;
using testing_support::PdfText;
using testing_support::TempFolder;

// The variable is set just while MakePrinter runs, so the file must be chosen there: a printer
// that looked it up when printing starts would find it gone. Unsetting it keeps printers made
// later in the process from writing to the same file.
std::unique_ptr<QPrinter> PdfPrinter(const QString& file)
{
    qputenv("SPANWRIGHT_PRINT_TO_PDF", file.toLocal8Bit());
    auto printer = MakePrinter();
    qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
    return printer;
}

TEST(QtPrintSurface, PrintsPagesWithHeaderBodyAndFooterThatAPdfReaderFinds)
{
    TempFolder folder;
    const QString pdf = QString::fromStdString((folder / "document.pdf").string());
    auto printer = PdfPrinter(pdf);
    ASSERT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    QtPrintSurface surface(*printer);
    ASSERT_TRUE(surface.Started());

    // A4 less the printer's margins, in millimetres.
    EXPECT_GT(surface.PageWidth(), 150);
    // A4 is 210 by 297 mm, so the upper bounds admit a printer without margins, while the lower
    // ones allow 60 mm of margins across and 67 mm down.
    EXPECT_LT(surface.PageWidth(), 211);
    EXPECT_GT(surface.PageHeight(), 230);
    EXPECT_LT(surface.PageHeight(), 298);
    surface.SetFontSize(10);
    const double one = surface.TextWidth("W");
    EXPECT_GT(one, 1.0);
    EXPECT_LT(one, 6.0);
    // Four equal letters must be four times as wide as one; the half millimetre allows for
    // rounding in the font's measures.
    EXPECT_NEAR(surface.TextWidth("WWWW"), 4 * one, 0.5);
    // An empty text still has the height of a line. Ten points are about 3.5 mm (10 / 72 of an
    // inch), so these bounds would catch a height given in points or in printer dots.
    EXPECT_GT(surface.TextHeight(""), 3.0);
    EXPECT_LT(surface.TextHeight(""), 7.0);
    surface.SetFontSize(20);
    // Twice the size, about 7 mm, shows that a new font size also reaches the measuring and not
    // the drawing alone.
    EXPECT_GT(surface.TextHeight(""), 6.0);

    // The callback answers false as soon as a header fails, which ends the job as a failure.
    const auto failure = RunPrintJob(surface, "Test Document", [&] {
        if (!PrintPageHeader(surface, "Member Calculator Results", 12)) return false;
        surface.SetFontSize(10);
        const float after = PrintWrappedText(surface,
                                             "Veltora LVL members for timber framed houses, wrapped within sixty "
                                             "millimetres so that it takes several lines.",
                                             60, 0, 20, 25, kAlignLeft, kAlignTop);
        // The wrapped text starts at 25 and the position returned lies below its last line, so
        // more than two line heights further down proves that it was broken into at least three
        // lines. The next text is placed there.
        EXPECT_GT(after, 25 + 2 * surface.TextHeight(""));
        PrintTextLine(surface, "Right aligned", 100, 0, after, kAlignRight);
        // The footer comes before NewPage, while the page it numbers is still the current one.
        PrintPageFooter(surface);
        surface.NewPage();
        if (!PrintPageHeader(surface, "Member Calculator Results", 12)) return false;
        PrintTextLine(surface, "Second page body", 100, 0, 25, kAlignLeft);
        PrintPageFooter(surface);
        return true;
    });
    EXPECT_FALSE(failure);
    ASSERT_TRUE(QFile::exists(pdf));

    // The surface still exists here, so the file must have been completed by RunPrintJob and not
    // by the surface's destructor.
    const QString first = PdfText(pdf, 1);
    for (const char* text : {"Spanwright", "Software for the design of Veltora LVL in houses and similar structures",
                             "Member Calculator Results", "Veltora LVL members", "Right aligned", "Page 1"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text << "\n" << first.toStdString();
    // The stamp is asked for after printing and must match both pages, so it has to stay the same
    // for the whole document even if the minute changes meanwhile.
    const QString stamp = QString::fromStdString(surface.TimeStamp());
    EXPECT_FALSE(stamp.isEmpty());
    EXPECT_TRUE(first.contains(stamp)) << stamp.toStdString();
    const QString second = PdfText(pdf, 2);
    EXPECT_TRUE(second.contains("Second page body"));
    EXPECT_TRUE(second.contains("Page 2"));
    EXPECT_TRUE(second.contains(stamp));
}

// Every printout the program draws is the same whatever the desktop's font and colours: every
// attribute of the text's font is the printer's (a demibold desktop font would make plain text
// bold), and so are its widths.
TEST(QtPrintSurface, APrintoutIsTheSameWhateverTheDesktopsFontAndColours)
{
    TempFolder folder;
    // Printer and surface are made anew in each call, so that they are set up under the desktop in
    // force at that moment.
    const auto print = [&](const char* name) {
        const QString pdf = QString::fromStdString((folder / name).string());
        auto printer = PdfPrinter(pdf);
        QtPrintSurface surface(*printer);
        EXPECT_FALSE(RunPrintJob(surface, "Test Document", [&] {
            float y = 10;
            // The four rows cover every pairing of bold and underline. The first is spelled out as
            // std::tuple because the type of the list is deduced from it.
            for (const auto& [size, bold, underline] :
                 {std::tuple{6.0, false, false}, {10.0, true, false}, {12.0, false, true}, {16.0, true, true}}) {
                surface.SetFontSize(size);
                surface.SetFontBold(bold);
                surface.SetFontUnderline(underline);
                y = PrintWrappedText(surface, "Veltora LVL members for timber framed houses, wrapped within", 60, 0, 0,
                                     y, kAlignLeft, kAlignTop);
                PrintTextLine(surface, "Right aligned", 100, 0, y, kAlignRight);
                y += 2 * static_cast<float>(surface.TextHeight(""));
            }
            // The box turns a measured width into something drawn, so a difference in TextWidth
            // shows on paper too.
            surface.FillBox(0, y, surface.TextWidth("Box as wide as this text"), y + 2);
            return true;
        }));
        return pdf;
    };
    const QString plain = print("plain.pdf");
    // Without this check two blank printouts would compare as equal.
    EXPECT_TRUE(PdfText(plain).contains("Right aligned"));

    // Desktop fonts that differ from the plain desktop's in every attribute a font has.
    QFont serif(QStringLiteral("DejaVu Serif"), 15);
    serif.setItalic(true);
    serif.setStretch(QFont::Condensed);
    serif.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QFont demiBold(QStringLiteral("DejaVu Sans"), 9, QFont::DemiBold);
    demiBold.setOverline(true);
    demiBold.setStrikeOut(true);
    demiBold.setKerning(false);
    demiBold.setWordSpacing(4);
    demiBold.setCapitalization(QFont::SmallCaps);
    QFont light(QStringLiteral("Cantarell"), 11, QFont::Light);
    light.setLetterSpacing(QFont::PercentageSpacing, 120);
    light.setHintingPreference(QFont::PreferFullHinting);
    light.setUnderline(true);
    QFont namedStyle(QStringLiteral("Liberation Sans"), 10);
    namedStyle.setStyleName(QStringLiteral("Bold Italic"));
    QFont typewriter(QStringLiteral("DejaVu Sans Mono"), 10);
    typewriter.setFixedPitch(true);
    typewriter.setStyleHint(QFont::TypeWriter, QFont::PreferBitmap);
    // White text would vanish on white paper if the desktop's colours reached the printout.
    QPalette dark;
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Window, Qt::black);
    const std::pair<const char*, QFont> desktops[] = {
        {"italic condensed serif", serif}, {"demibold", demiBold},      {"light", light},
        {"a style by name", namedStyle},   {"fixed pitch", typewriter},
    };
    for (const auto& [what, font] : desktops) {
        SCOPED_TRACE(what);
        QString other;
        {
            // The scope ends before the comparison, so the desktop is changed for the printing
            // alone.
            DesktopScope desktop(font, dark);
            other = print("other.pdf");
        }
        EXPECT_EQ(PaperDifference(plain, other).toStdString(), "");
        // The font the printer is given is the plain desktop's, attribute by attribute: also those
        // that reach paper only on a machine without the printer's faces (the style hint, a fixed
        // pitch), where the desktop's would choose the face.
        for (const auto& [points, bold, underline] : {std::tuple{6.0, false, false}, {16.0, true, true}}) {
            // Taken before the scope below begins, while the plain desktop is still in force.
            const QFont onPlain = PrintFont(points, bold, underline);
            DesktopScope desktop(font, dark);
            EXPECT_EQ(PrintFont(points, bold, underline), onPlain) << points << " pt";
        }
    }
}

TEST(QtPrintSurface, TheTimeStampTakesTheDesktopsDateAndTimeSeparators)
{
    // Each row gives a date format, a time format and the expected pair, date separator first. The
    // spaces in "d MMM yyyy" do not count as separators, so that row falls back to "/".
    const struct {
        const char* date;
        const char* time;
        std::pair<std::string, std::string> separators;
    } cases[] = {
        {"d/MM/yyyy", "h:mm AP", {"/", ":"}},
        {"dd.MM.yy", "HH:mm", {".", ":"}},
        {"yyyy-MM-dd", "HH.mm", {"-", "."}},
        {"d MMM yyyy", "HHmm", {"/", ":"}}, // no separator: the defaults
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(DateTimeSeparatorsOf(QString::fromLatin1(c.date), QString::fromLatin1(c.time)), c.separators);
    }
}

TEST(QtPrintSurface, APrinterThatCannotStartRaisesOnEveryCall)
{
    auto printer = PdfPrinter("/nonexistent-folder/document.pdf");
    // Constructing the surface does not throw though the folder is missing; the failure shows in
    // Started and in the calls that follow.
    QtPrintSurface surface(*printer);
    EXPECT_FALSE(surface.Started());
    // The page header answers false where Print and NewPage throw, which lets a callback pass the
    // failure on as its own result.
    EXPECT_FALSE(PrintPageHeader(surface, "Title", 12));
    EXPECT_THROW(surface.Print("text"), PrinterError);
    EXPECT_THROW(surface.NewPage(), PrinterError);
    const auto failure = RunPrintJob(surface, "Job Sheet", [&] { return PrintPageHeader(surface, "Job Sheet", 14); });
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("preventing the Job Sheet from being printed."), std::string::npos);
}

TEST(QtPrintSurface, ACancelledDocumentLeavesNoFile)
{
    TempFolder folder;
    const QString pdf = QString::fromStdString((folder / "cancelled.pdf").string());
    auto printer = PdfPrinter(pdf);
    {
        QtPrintSurface surface(*printer);
        surface.Print("never printed");
        surface.CancelDocument();
        EXPECT_THROW(surface.Print("after the end"), PrinterError);
    }
    // Checked after the surface is gone, so its destructor must not bring the file back either.
    EXPECT_FALSE(QFile::exists(pdf));
}

// Printing into a PDF file (SPANWRIGHT_PRINT_TO_PDF), as the README tells it: every printout
// replaces the file whole, whatever the file held, and a printout that fails leaves no file, not
// the one printed before either.
TEST(QtPrintSurface, EachPrintoutReplacesThePdfFileWholeAndAFailedOneLeavesNone)
{
    TempFolder folder;
    const QString pdf = QString::fromStdString((folder / "printout.pdf").string());
    const auto print = [&](const std::vector<const char*>& pages, bool fails) {
        auto printer = PdfPrinter(pdf);
        QtPrintSurface surface(*printer);
        return RunPrintJob(surface, "Job Sheet", [&] {
            for (std::size_t page = 0; page < pages.size(); ++page) {
                // The surface begins on a first page of its own, so NewPage is called between
                // pages only: three texts give two calls and three pages.
                if (page > 0) surface.NewPage();
                PrintTextLine(surface, pages[page], 100, 0, 20, kAlignLeft);
            }
            return !fails;
        });
    };
    // Old content longer than the new document would leave a tail of x behind if the file were
    // overwritten in place without being cut.
    folder.Write("printout.pdf", std::string(100000, 'x')); // something else, larger
    EXPECT_FALSE(print({"First printout", "its second page", "its third page"}, false));
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_FALSE(print({"Second printout"}, false));
    // Appending to the earlier printout would give four pages here, not one.
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(PdfText(pdf).contains("Second printout"));
    EXPECT_FALSE(PdfText(pdf).contains("First printout"));
    // Both pages are drawn before the callback answers false, so the failure comes late, with the
    // second printout's file still there from the call before.
    EXPECT_TRUE(print({"Failed printout", "its second page"}, true));
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace spanwright
