#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include "app/app_test_support.h"
#include "app/frame/about.h"
#include "app/frame/ah.h"
#include "app/frame/mdi.h"
#include "app/layout_checks.h"
#include "app/other_desktop.h"
#include "app/pdf_reading.h"
#include "app/platform/rich_text.h"
#include "app/platform/shell.h"
#include "app/platform/units.h"
#include "core/util/files.h"
#include "support/environment_scope.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::DesktopScope;
using testing_support::EnvironmentScope;
using testing_support::MainWindowFixture;
using testing_support::PaperDifference;
using testing_support::PdfText;
using testing_support::ProgramFolderScope;
using testing_support::Settle;
using testing_support::TempFolder;

TEST(HelpCommands, WebSiteOpensTheAddressOrReportsTheFailure)
{
    MainWindowFixture f;
    f.mdi->VeltoraWebSite();
    EXPECT_EQ(f.shell.Opened(), QStringList{"http://www.veltora-lvl.example"});
    EXPECT_TRUE(f.messages.Shown().empty());

    f.shell.SetOpenSucceeds(false);
    f.mdi->VeltoraWebSite();
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    const auto& shown = f.messages.Shown()[0];
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(shown.text, "Unable to launch Internet Browser to go to Veltora Industries Limited Web Site");
}

TEST(HelpCommands, DesignInformationNeedsAViewerAndTheDocument)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    MainWindowFixture f;

    // No PDF viewer: the no-reader message, even with the document present.
    folder.Write("Spanwright.pdf", "%PDF-1.4");
    f.mdi->VeltoraHelp();
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_EQ(f.messages.Shown()[0].text,
              "The Adobe Reader is not installed. Therefore, The Veltora LVL Design Information cannot be viewed."
              "\r\n\r\nTo install the Adobe Reader, place the Spanwright CD in the computers CD drive, run the "
              "setup.exe program on the CD (if the installation program does not automatically start), Select the "
              "Repair option, and press the Next button.  When the Repair installation is completed, press the Yes "
              "button when message \"Do you want to install Adobe Reader?\" is displayed.\r\n\r\nFor additional "
              "information on installing the Adobe Reader, please review the \"Veltora LVL Design Information\" "
              "section of the Spanwright Help.");
    EXPECT_TRUE(f.shell.Opened().isEmpty());

    // A viewer, the document: opened.
    f.shell.SetPDFReaderPath("/usr/share/applications/viewer.desktop");
    f.mdi->VeltoraHelp();
    const QString document = QString::fromStdString((folder / "Spanwright.pdf").string());
    EXPECT_EQ(f.shell.Opened(), QStringList{document});
    EXPECT_EQ(f.messages.Shown().size(), 1u);

    // The launch fails.
    f.shell.SetOpenSucceeds(false);
    f.mdi->VeltoraHelp();
    ASSERT_EQ(f.messages.Shown().size(), 2u);
    EXPECT_EQ(f.messages.Shown()[1].text,
              "Unable to launch the Adobe Reader to view the Veltora LVL Design Information");

    // The document is missing: the message names the path looked for.
    std::filesystem::remove(folder / "Spanwright.pdf");
    f.mdi->VeltoraHelp();
    ASSERT_EQ(f.messages.Shown().size(), 3u);
    EXPECT_EQ(f.messages.Shown()[2].title, "Error");
    EXPECT_EQ(f.messages.Shown()[2].text,
              "Unable to locate Veltora LVL Design Information file " + document +
                  ".\r\n\r\nTo re-install this file, place the Spanwright CD in the computers CD drive, run the "
                  "setup.exe program on the CD (if the installation program does not automatically start), Select "
                  "the Repair option, and press the Next button.");

    // Every command asked the desktop for its viewer anew, under the wait cursor, and left the
    // cursor as it was.
    EXPECT_EQ(f.shell.PDFReaderLookUps(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The desktop's PDF viewer is looked up at each call, never kept: a viewer installed, or another
// default chosen, while the program runs is found at the next command.
TEST(HelpCommands, TheDesktopIsAskedForItsPDFViewerAtEachLookUp)
{
    TempFolder folder;
    // A desktop whose default PDF viewer is the text of the file "default": xdg-mime answers it.
    std::filesystem::create_directories(folder / "bin");
    std::filesystem::create_directories(folder / "share" / "applications");
    folder.Write("bin/xdg-mime", "#!/bin/sh\ncat '" + (folder / "default").string() + "' 2>/dev/null\n");
    std::filesystem::permissions(folder / "bin" / "xdg-mime", std::filesystem::perms::owner_all);
    folder.Write("share/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nName=Viewer\n");
    const QByteArray path = qgetenv("PATH");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("PATH", QByteArray::fromStdString((folder / "bin").string()) + ":" + path);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((folder / "share").string()));

    EXPECT_EQ(GetPDFReaderPath(), QString()); // no default
    folder.Write("default", "viewer.desktop\n");
    EXPECT_EQ(GetPDFReaderPath(),
              QString::fromStdString((folder / "share" / "applications" / "viewer.desktop").string()));
    folder.Write("default", "removed.desktop\n"); // a default whose program is not installed
    EXPECT_EQ(GetPDFReaderPath(), QString());

    qputenv("PATH", path);
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
}

TEST(HelpWindow, ShowsTheHelpDocumentFormattedAgainstTheRightEdge)
{
    MainWindowFixture f;
    f.mdi->SpanwrightHelp();
    ASSERT_EQ(f.mdi->ChildWindows<AH>().size(), 1);
    AH* help = f.mdi->ChildWindows<AH>().first();
    EXPECT_EQ(help->windowTitle(), "Spanwright Help");
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->cmdPrint->text(), "Print");
    EXPECT_EQ(help->cmdPrint->geometry(),
              QRect(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(855), TwipsToPixels(255)));
    EXPECT_TRUE(testing_support::CutOffTexts(help).empty())
        << testing_support::Listed(testing_support::CutOffTexts(help));

    const QSize client = f.mdi->Area()->viewport()->size();
    const QRect frame = help->SubWindow()->geometry();
    EXPECT_EQ(frame.width(), TwipsToPixels(4900));
    EXPECT_EQ(frame.right(), client.width() - 1);
    EXPECT_EQ(frame.top(), 0);
    EXPECT_EQ(frame.height(), client.height());
    EXPECT_EQ(help->RTB->y(), TwipsToPixels(495));
    EXPECT_EQ(help->RTB->height(), help->height() - TwipsToPixels(495));

    // The document's text, with its headings bold and larger and its lists indented.
    const QTextDocument* document = help->RTB->document();
    EXPECT_TRUE(document->toPlainText().startsWith("Spanwright Help\n"));
    EXPECT_TRUE(document->toPlainText().contains("otmt.txt"));
    const QTextCursor title = document->find("Spanwright Help", 0, QTextDocument::FindCaseSensitively);
    EXPECT_EQ(title.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(title.charFormat().fontPointSize(), 16);
    const QTextCursor lastOfContents = document->find("\u2022\tThe program's files");
    ASSERT_FALSE(lastOfContents.isNull());
    const QTextCursor heading = document->find("The member calculator", lastOfContents);
    ASSERT_FALSE(heading.isNull());
    EXPECT_EQ(heading.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.charFormat().fontPointSize(), 12);
    const QTextCursor item = document->find("\u2022\tGetting started");
    ASSERT_FALSE(item.isNull());
    EXPECT_GT(item.block().blockFormat().leftMargin(), 0);

    // A second command focuses the same window, restoring it when minimised.
    help->SubWindow()->showMinimized();
    f.mdi->NewJobRecord();
    f.mdi->SpanwrightHelp();
    EXPECT_EQ(f.mdi->ChildWindows<AH>().size(), 1);
    EXPECT_FALSE(help->SubWindow()->isMinimized());
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), help->SubWindow());
}

// What a span is, the help shows in the words of the design information (and of the calculator's span
// pictures), and neither says that a span table states it.
TEST(HelpWindow, TheHelpAndTheDesignInformationDefineASpanInTheSameWords)
{
    const QString definition =
        QStringLiteral("the clear distance between the faces of the supports; a rafter's span, also a hip or valley "
                       "rafter's, is measured along its slope.");
    MainWindowFixture f;
    f.mdi->SpanwrightHelp();
    ASSERT_EQ(f.mdi->ChildWindows<AH>().size(), 1);
    const QString help = f.mdi->ChildWindows<AH>().first()->RTB->document()->toPlainText();
    EXPECT_TRUE(help.contains(QStringLiteral("Span in metres: ") + definition)) << help.toStdString();

    const QString guide = PdfText(QString::fromStdString((ProgramFolder() / "Spanwright.pdf").string())).simplified();
    ASSERT_FALSE(guide.isEmpty()) << "the design information cannot be read";
    EXPECT_TRUE(guide.contains(QStringLiteral("is ") + definition)) << guide.toStdString();

    for (const QString& text : {help, guide}) EXPECT_FALSE(text.contains(QStringLiteral("span table states")));
}

TEST(HelpWindow, AMissingDocumentIsReportedAndNoWindowStays)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    MainWindowFixture f;
    f.mdi->SpanwrightHelp();
    Settle(0);
    EXPECT_TRUE(f.mdi->ChildWindows<AH>().isEmpty());
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_EQ(f.messages.Shown()[0].title, "Error");
    EXPECT_EQ(f.messages.Shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(f.messages.Shown()[0].text, "Unable to view the Spanwright Application Help");
}

TEST(HelpWindow, PrintGoesToTheDesktopOrPrintsTheTextOrItsSelection)
{
    TempFolder folder;
    const QString pdf = QString::fromStdString((folder / "help.pdf").string());
    EnvironmentScope printToPdf("SPANWRIGHT_PRINT_TO_PDF", pdf.toStdString());
    MainWindowFixture f;
    f.mdi->SpanwrightHelp();
    AH* help = f.mdi->ChildWindows<AH>().first();

    // The desktop prints the file: nothing is printed here.
    f.shell.SetPrintSucceeds(true);
    help->cmdPrint->click();
    ASSERT_EQ(f.shell.Printed().size(), 1);
    EXPECT_TRUE(f.shell.Printed()[0].endsWith("/AH.rtf"));
    EXPECT_FALSE(QFile::exists(pdf));

    // It cannot: the whole text is printed.
    f.shell.SetPrintSucceeds(false);
    help->cmdPrint->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString whole = PdfText(pdf);
    EXPECT_TRUE(whole.contains("Spanwright Help"));
    EXPECT_TRUE(whole.contains("Windows and the toolbar"));
    QFile::remove(pdf);

    // Only the selection when there is one.
    QTextCursor selection = help->RTB->document()->find("Job records", 0, QTextDocument::FindCaseSensitively);
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    help->RTB->setTextCursor(selection);
    help->cmdPrint->click();
    const QString part = PdfText(pdf);
    EXPECT_TRUE(part.contains("Job records"));
    EXPECT_FALSE(part.contains("Windows and the toolbar"));
    EXPECT_FALSE(part.contains("Spanwright Help"));
    EXPECT_TRUE(f.messages.Shown().empty());
}

// The help's bulleted paragraphs hang: the bullet stands at the paragraph's left, the text a tab
// further at its left indent, and the wrapped lines start under the text, not under the bullet. The
// printout, of the whole text and of a selection, lays them out as the help box shows them.
TEST(HelpWindow, ThePrintoutKeepsTheParagraphsIndentsAsTheScreenShowsThem)
{
    TempFolder folder;
    MainWindowFixture f;
    f.mdi->SpanwrightHelp();
    AH* help = f.mdi->ChildWindows<AH>().first();
    f.shell.SetPrintSucceeds(false);
    const QTextDocument* document = help->RTB->document();
    const auto isBulleted = [](const QTextBlock& block) { return block.text().startsWith(QStringLiteral("\u2022\t")); };

    // On the screen, in points: where a bulleted paragraph's bullet stands right of an unindented
    // paragraph's text, and where its wrapped lines start right of the bullet.
    const double pointsPerPixel = 72.0 / help->RTB->logicalDpiX();
    double bulletOnScreen = -1, wrappedOnScreen = -1;
    for (QTextBlock block = document->begin(); block.isValid() && wrappedOnScreen < 0; block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!isBulleted(block) || lines->lineCount() < 2) continue;
        bulletOnScreen = (lines->lineAt(0).x() - document->begin().layout()->lineAt(0).x()) * pointsPerPixel;
        wrappedOnScreen = (lines->lineAt(1).x() - lines->lineAt(0).x()) * pointsPerPixel;
    }
    ASSERT_GT(wrappedOnScreen, 0) << "no bulleted paragraph wraps on the screen";
    EXPECT_NEAR(wrappedOnScreen, 18, 0.5) << "a quarter of an inch, the document's indent";

    struct Printed {
        int page;
        testing_support::PdfWord word;
    };
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "a selection" : "the whole text");
        QTextCursor selection(help->RTB->document());
        if (selected) {
            // From an unindented paragraph to the end of the bulleted list after it.
            selection = document->find("The main window holds", 0, QTextDocument::FindCaseSensitively);
            selection.setPosition(selection.block().position());
            selection.setPosition(document->find("Help opens the Veltora").block().next().position() - 1,
                                  QTextCursor::KeepAnchor);
        }
        help->RTB->setTextCursor(selection);
        const QString pdf = QString::fromStdString((folder / (selected ? "part.pdf" : "whole.pdf")).string());
        {
            EnvironmentScope printToPdf("SPANWRIGHT_PRINT_TO_PDF", pdf.toStdString());
            help->cmdPrint->click();
        }
        // The words in the order they are read: page by page, line by line, left to right (the PDF
        // reader takes the column of bullets for a block of its own).
        std::vector<Printed> words;
        for (int page = 1; page <= testing_support::PdfPages(pdf); ++page) {
            std::vector<testing_support::PdfWord> onPage = testing_support::PdfWords(pdf, page);
            std::stable_sort(onPage.begin(), onPage.end(),
                             [](const auto& a, const auto& b) { return a.yMin < b.yMin; });
            for (auto line = onPage.begin(); line != onPage.end();) {
                const auto lineEnd =
                    std::find_if(line, onPage.end(), [&](const auto& w) { return w.yMin - line->yMin > 1; });
                std::stable_sort(line, lineEnd, [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
                for (auto w = line; w != lineEnd; ++w) words.push_back({page, *w});
                line = lineEnd;
            }
        }
        ASSERT_FALSE(words.empty());
        const double left = words.front().word.xMin; // the printout begins with an unindented paragraph

        // Each bulleted paragraph printed, found by its words in the order of the printout.
        int wrapped = 0;
        std::size_t from = 0;
        const int start = selected ? selection.selectionStart() : 0;
        const int end = selected ? selection.selectionEnd() : document->characterCount();
        for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
             block = block.next()) {
            if (!isBulleted(block)) continue;
            const QStringList texts = block.text().simplified().split(QLatin1Char(' '));
            SCOPED_TRACE(block.text().toStdString());
            while (from + texts.size() <= words.size() &&
                   !(words[from].word.text == texts[0] && words[from + 1].word.text == texts[1]))
                ++from;
            ASSERT_LE(from + texts.size(), words.size()) << "not printed";
            const std::vector<Printed> paragraph(words.begin() + static_cast<std::ptrdiff_t>(from),
                                                 words.begin() + static_cast<std::ptrdiff_t>(from + texts.size()));
            from += texts.size();
            for (std::size_t i = 0; i < paragraph.size(); ++i) ASSERT_EQ(paragraph[i].word.text, texts[i]);

            const double bullet = paragraph[0].word.xMin;
            const double text = paragraph[1].word.xMin;
            EXPECT_NEAR(bullet - left, bulletOnScreen, 0.05);
            EXPECT_NEAR(text - bullet, wrappedOnScreen, 0.05) << "the tab";
            bool wraps = false;
            for (std::size_t i = 1; i < paragraph.size(); ++i) {
                const Printed& before = paragraph[i - 1];
                const Printed& word = paragraph[i];
                if (word.page == before.page && std::abs(word.word.yMin - before.word.yMin) < 1) continue;
                wraps = true;
                EXPECT_NEAR(word.word.xMin, text, 0.05)
                    << "the line starting with \"" << word.word.text.toStdString() << "\" on page " << word.page;
            }
            wrapped += wraps ? 1 : 0;
        }
        EXPECT_GE(wrapped, 3) << "too few bulleted paragraphs wrap to show their wrapped lines";
    }
    EXPECT_TRUE(f.messages.Shown().empty());
}

// The help printout, its whole text and a selection, is the same on every desktop: the desktop's
// font (which the help box shows its text in) and colours reach no paper, nor the page number.
TEST(HelpWindow, ThePrintoutIsTheSameWhateverTheDesktopsFontAndColours)
{
    TempFolder folder;
    MainWindowFixture f;
    f.mdi->SpanwrightHelp();
    AH* help = f.mdi->ChildWindows<AH>().first();
    f.shell.SetPrintSucceeds(false);
    const auto print = [&](const char* name) {
        const QString pdf = QString::fromStdString((folder / name).string());
        EnvironmentScope printToPdf("SPANWRIGHT_PRINT_TO_PDF", pdf.toStdString());
        help->cmdPrint->click();
        EXPECT_TRUE(QFile::exists(pdf)) << name;
        return pdf;
    };
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(50, 50, 50));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, QColor(255, 160, 0));
    dark.setColor(QPalette::Dark, QColor(255, 255, 255));

    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "the selection" : "the whole text");
        if (selected) {
            QTextCursor selection = help->RTB->document()->find("Job records", 0, QTextDocument::FindCaseSensitively);
            selection.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 3);
            help->RTB->setTextCursor(selection);
        }
        const QString plain = print(selected ? "plain-part.pdf" : "plain.pdf");
        QString other;
        {
            DesktopScope desktop(QFont(QStringLiteral("DejaVu Serif"), 14, QFont::DemiBold), dark);
            other = print(selected ? "other-part.pdf" : "other.pdf");
        }
        EXPECT_TRUE(PdfText(plain).contains(selected ? "Job records" : "Spanwright Help"));
        EXPECT_EQ(PaperDifference(plain, other).toStdString(), "");
    }
    EXPECT_TRUE(f.messages.Shown().empty());
}

TEST(HelpWindow, ThePrintoutPrintsNoPageOfItsNumberOnly)
{
    // A help text of n paragraphs at 36 pt and the empty paragraph a document ends with, n growing
    // until the text takes a second page: the empty paragraph prints nothing, and where the text
    // fills the first page it starts no page of its own, which would show only its page number.
    TempFolder folder;
    const QString pdf = QString::fromStdString((folder / "help.pdf").string());
    EnvironmentScope printToPdf("SPANWRIGHT_PRINT_TO_PDF", pdf.toStdString());
    ShellTestScope shell;
    shell.SetPrintSucceeds(false);
    std::size_t pages = 0;
    for (int n = 1; pages < 2 && n <= 100; ++n) {
        SCOPED_TRACE(std::to_string(n) + " paragraphs");
        QTextEdit box;
        QByteArray rtf = "{\\rtf1\\ansi ";
        for (int i = 1; i <= n; ++i) rtf += "\\pard\\sa120\\fs72 Paragraph" + QByteArray::number(i) + "\\par\n";
        rtf += "\\pard\\sa120\\fs72 \\par\n}";
        ASSERT_TRUE(LoadRichText(*box.document(), rtf));
        PrintRichTextDocument(&box, QString::fromStdString((folder / "AH.rtf").string()), "Help");
        const auto words = testing_support::PdfWordsOfEveryPage(pdf);
        pages = words.size();
        ASSERT_GE(pages, 1u);
        for (std::size_t page = 0; page < pages; ++page) {
            const bool text = std::any_of(words[page].begin(), words[page].end(), [](const auto& word) {
                return word.text.startsWith(QStringLiteral("Paragraph"));
            });
            EXPECT_TRUE(text) << "page " << page + 1 << " shows only its number";
        }
        EXPECT_TRUE(words.back().back().text == QString::number(pages));
        EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Paragraph%1").arg(n)));
    }
    EXPECT_EQ(pages, 2u);
}

TEST(HelpWindow, APrinterThatCannotPrintShowsThePrinterError)
{
    EnvironmentScope printToPdf("SPANWRIGHT_PRINT_TO_PDF", "/nonexistent-folder/help.pdf");
    MainWindowFixture f;
    f.mdi->SpanwrightHelp();
    f.shell.SetPrintSucceeds(true); // checked before the desktop is asked
    f.mdi->ChildWindows<AH>().first()->cmdPrint->click();
    EXPECT_TRUE(f.shell.Printed().isEmpty());
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_EQ(f.messages.Shown()[0].title, "Printer Error");
    EXPECT_EQ(f.messages.Shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(f.messages.Shown()[0].text,
              "There is a problem with your computers printer which is preventing the Spanwright Application Help "
              "from being printed.\r\n\r\nCheck that the printer is connected correctly and is turned on, then try "
              "again.");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(AboutBox, ReadsItsDocumentEachTimeAndFillsTheBox)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    MainWindowFixture f;
    folder.Write("About.rtf", "{\\rtf1 {\\b Spanwright} first\\par}");
    QString seen;
    f.modals.PresetAnswer<About>([&](About& dialog) {
        About* about = &dialog;
        seen = about->AboutText->toPlainText();
        EXPECT_EQ(about->windowTitle(), "About Spanwright");
        EXPECT_EQ(about->AboutText->geometry(), about->rect());
        about->resize(700, 600);
        EXPECT_EQ(about->AboutText->geometry(), about->rect());
        EXPECT_EQ(about->cmdOk->geometry(), QRect(200, 392, 65, 25));
        about->cmdOk->click();
    });
    f.mdi->findChild<QAction*>("Mnu_Help_About")->trigger();
    EXPECT_EQ(seen, "Spanwright first");

    folder.Write("About.rtf", "{\\rtf1 second\\par}");
    f.modals.PresetAnswer<About>([&](About& about) {
        seen = about.AboutText->toPlainText();
        about.close();
    });
    f.mdi->ShowAbout();
    EXPECT_EQ(seen, "second");

    std::filesystem::remove(folder / "About.rtf");
    f.modals.PresetAnswer<About>([&](About& about) {
        seen = about.AboutText->toPlainText();
        about.close();
    });
    f.mdi->ShowAbout();
    EXPECT_EQ(seen, "");
    EXPECT_TRUE(f.messages.Shown().empty());
}

} // namespace
} // namespace spanwright
