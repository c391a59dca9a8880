// The construction-details viewer: its contents, the detail it shows, its drawing, its printout and
// which viewer a request opens or brings back.
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/app_test_support.h"
#include "app/calculator/mc.h"
#include "app/details/cd.h"
#include "app/frame/mdi.h"
#include "app/layout_checks.h"
#include "app/pdf_reading.h"
#include "app/platform/units.h"
#include "core/details/construction_details.h"
#include "core/util/files.h"
#include "support/temp_folder.h"

// A window's place in failure messages: left, top, width x height.
static void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

namespace spanwright {
namespace {

using namespace testing_support;

// A program folder of its own, with drawings for some keys only.
class DetailsViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = ProgramFolder();
        const QDir root(QString::fromStdString(folder_.path().string()));
        root.mkpath(QStringLiteral("Images/cd"));
        // The page header prints the program's logo.
        const QDir program(QString::fromStdString(previous_.string()));
        ASSERT_TRUE(QFile::copy(program.filePath(QStringLiteral("Images/Logo.png")),
                                root.filePath(QStringLiteral("Images/Logo.png"))));
        for (const char* key : {"Drawing1", "Drawing3", "Drawing4"}) {
            QImage drawing(40, 40, QImage::Format_RGB32);
            drawing.fill(Qt::white);
            QPainter(&drawing).drawLine(0, 0, 39, 39);
            ASSERT_TRUE(drawing.save(root.filePath(QStringLiteral("Images/cd/%1.gif").arg(key)), "PNG"));
        }
        SetProgramFolder(folder_.path());
    }
    void TearDown() override { SetProgramFolder(previous_); }

    CD* Viewer(int index = 0) { return window.mdi->ChildWindows<CD>().at(index); }
    // Print of the viewer, the printer writing into a PDF file of this folder; answers the file.
    QString Print(CD& viewer, const char* name)
    {
        const QString pdf = QString::fromStdString((folder_.path() / name).string());
        QFile::remove(pdf);
        qputenv("SPANWRIGHT_PRINT_TO_PDF", pdf.toLocal8Bit());
        viewer.cmdPrint->click();
        qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
        return pdf;
    }
    static QStringList Rows(const CD& viewer)
    {
        QStringList rows;
        for (int row = 0; row < viewer.TOC->rowCount(); ++row) rows << viewer.TOC->item(row, 0)->text();
        return rows;
    }

    TempFolder folder_;
    std::filesystem::path previous_;
    MainWindowFixture window;
};

TEST_F(DetailsViewer, TheSummaryListsEveryGroupAndOpensOnTheFirstDetail)
{
    ShowConstructionDetails(0, Qt::WindowMaximized, nullptr);
    CD& viewer = *Viewer();
    EXPECT_EQ(viewer.windowTitle(), "Construction Details - Summary");
    EXPECT_TRUE(viewer.SubWindow()->isMaximized());
    ASSERT_EQ(viewer.TOC->rowCount(), 38);
    int headings = 0;
    for (int row = 0; row < viewer.TOC->rowCount(); ++row) {
        const QFont font = viewer.TOC->item(row, 0)->font();
        if (font.bold() && font.underline()) ++headings;
    }
    EXPECT_EQ(headings, 11);
    EXPECT_EQ(viewer.TOC->currentRow(), 1);
    EXPECT_EQ(viewer.CD_Label[0]->text(), "Rafters");
    EXPECT_EQ(viewer.CD_Label[1]->text(), "Birdsmouth");
    EXPECT_TRUE(viewer.CD_Label[0]->font().bold());
    EXPECT_FALSE(viewer.CD_Picture->pixmap().isNull());
    EXPECT_EQ(viewer.PictureTag(), "Drawing1");
    EXPECT_FALSE(viewer.cmdPrint->isHidden());
    EXPECT_TRUE(viewer.CD_Text->toPlainText().startsWith("Where required to enable seating"));
    // Maximised, the logo and the bands show; the note box ends above Close.
    EXPECT_FALSE(viewer.Decorations.VeltoraPicture->isHidden());
    EXPECT_LE(viewer.CD_Text->geometry().bottom(), viewer.cmdClose->y());
    EXPECT_EQ(viewer.cmdPrint->y(), viewer.cmdClose->y());
}

TEST_F(DetailsViewer, AGroupViewerListsItsDetailsAndAHeadingRowChangesNothing)
{
    ShowConstructionDetails(3, Qt::WindowNoState, nullptr);
    CD& viewer = *Viewer();
    EXPECT_EQ(viewer.windowTitle(), "Construction Details - Roof Beams (Underpurlins)");
    EXPECT_EQ(Rows(viewer), (QStringList{"Roof Beams (Underpurlins)", "     Top Plate Stiffening",
                                         "     Support Bracing (single span members)",
                                         "     Support Bracing (continuous span members)"}));
    EXPECT_EQ(viewer.TOC->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(viewer.CD_Label[1]->text(), "Top Plate Stiffening");
    EXPECT_EQ(viewer.Group(), 3);

    viewer.TOC->setCurrentCell(0, 0); // the group title
    EXPECT_EQ(viewer.CD_Label[1]->text(), "Top Plate Stiffening");

    // The two bracing details share one drawing: it stays, title and note change.
    viewer.TOC->setCurrentCell(2, 0);
    const qint64 drawing = viewer.CD_Picture->pixmap().cacheKey();
    viewer.TOC->setCurrentCell(3, 0);
    EXPECT_EQ(viewer.CD_Picture->pixmap().cacheKey(), drawing);
    EXPECT_EQ(viewer.CD_Label[1]->text(), "Support Bracing (continuous span members)");
    EXPECT_TRUE(viewer.CD_Text->toPlainText().startsWith("At the central support"));
}

TEST_F(DetailsViewer, EveryViewerShowsItsTextsWhole)
{
    // The summary and each group's viewer, at the size they open with: every text of the contents
    // list and of the detail shown is painted whole.
    for (int group = 0; group <= kConstructionDetailGroupCount; ++group) {
        SCOPED_TRACE(group);
        ShowConstructionDetails(group, Qt::WindowNoState, nullptr);
        CD& viewer = *Viewer(group);
        Settle(0);
        const auto problems = CutOffTexts(&viewer);
        EXPECT_TRUE(problems.empty()) << Listed(problems);
    }
}

TEST_F(DetailsViewer, ADrawingThatCannotLoadLeavesTheAreaEmptyAndPrintsAnEmptyFrame)
{
    // Group 2: Nail Lamination (no drawing here), then Top Plate Stiffening (drawing 3).
    ShowConstructionDetails(2, Qt::WindowNoState, nullptr);
    CD& viewer = *Viewer();
    EXPECT_EQ(viewer.CD_Label[1]->text(), "Nail Lamination");
    EXPECT_TRUE(viewer.CD_Picture->pixmap().isNull());
    EXPECT_FALSE(viewer.CD_Picture->isHidden());
    EXPECT_FALSE(viewer.cmdPrint->isHidden()); // Print stays available
    EXPECT_TRUE(viewer.CD_Text->toPlainText().contains(QString::fromUtf8("\xC3\x98"
                                                                         "3.75mm nails")));
    viewer.TOC->setCurrentCell(2, 0);
    EXPECT_FALSE(viewer.CD_Picture->pixmap().isNull());
    // Back to the detail without a drawing: the other detail's drawing is not kept.
    viewer.TOC->setCurrentCell(1, 0);
    EXPECT_TRUE(viewer.CD_Picture->pixmap().isNull());
    EXPECT_TRUE(viewer.PictureTag().isEmpty());

    const QString pdf = Print(viewer, "detail.pdf");
    EXPECT_TRUE(window.messages.Shown().empty());
    EXPECT_EQ(PdfPages(pdf), 1);
    // The frame is empty: the logo is the one picture, not the drawing shown before.
    EXPECT_EQ(PdfPictureSizes(pdf).size(), 1) << PdfPictureSizes(pdf).join(", ").toStdString();
    EXPECT_FALSE(PdfPictureSizes(pdf).contains(QStringLiteral("40 x 40")));
    const QString text = PdfText(pdf);
    for (const char* expected : {"Construction Details", "Roof Beams (Ridge and Intermediate)", "Nail Lamination",
                                 "Full nail lamination is essential", "Page 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(QApplication::overrideCursor());
}

// Print prints the detail shown, under its own group's title: in a group's viewer also while the
// group's title row is selected, and in the summary, which lists every group's details, under that
// detail's group, not the summary's or the first group's.
TEST_F(DetailsViewer, PrintPrintsTheDetailShownUnderItsOwnGroup)
{
    const struct {
        const char* what;
        int16_t group;
        std::function<void(CD&)> choose;
        std::vector<const char*> others;
    } cases[] = {
        // Group 3 opens on Top Plate Stiffening; the user picks the second bracing detail, then the
        // group title, which leaves that detail shown.
        {"a group's viewer, its title selected",
         3,
         [](CD& viewer) {
             viewer.TOC->setCurrentCell(3, 0);
             viewer.TOC->setCurrentCell(0, 0);
         },
         {"Top Plate Stiffening", "single span"}},
        {"the summary",
         0,
         [](CD& viewer) {
             const QStringList rows = Rows(viewer);
             const auto group = rows.indexOf(QStringLiteral("Roof Beams (Underpurlins)"));
             ASSERT_GT(group, 0);
             const auto detail = rows.indexOf(QStringLiteral("     Support Bracing (continuous span members)"), group);
             ASSERT_GT(detail, group);
             QTableWidgetItem* row = viewer.TOC->item(static_cast<int>(detail), 0);
             viewer.TOC->scrollToItem(row);
             QTest::mouseClick(viewer.TOC->viewport(), Qt::LeftButton, {}, viewer.TOC->visualItemRect(row).center());
         },
         {"Summary", "Rafters", "Birdsmouth"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShowConstructionDetails(c.group, Qt::WindowNoState, nullptr);
        CD& viewer = *window.mdi->ChildWindows<CD>().last();
        c.choose(viewer);
        ASSERT_EQ(viewer.CD_Label[1]->text(), "Support Bracing (continuous span members)");
        const QString pdf = Print(viewer, "shown.pdf");
        ASSERT_TRUE(window.messages.Shown().empty());
        const QString text = PdfText(pdf);
        for (const char* expected :
             {"Roof Beams (Underpurlins)", "Support Bracing (continuous span members)", "At the central support"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
        for (const char* other : c.others)
            EXPECT_FALSE(text.contains(QString::fromUtf8(other))) << other << "\n" << text.toStdString();
        // The drawing the area shows (this folder's drawings are 40 pixels square), beside the logo.
        EXPECT_TRUE(PdfPictureSizes(pdf).contains(QStringLiteral("40 x 40")))
            << PdfPictureSizes(pdf).join(", ").toStdString();
        viewer.Discard();
        Settle(0);
    }
}

TEST_F(DetailsViewer, APrinterFaultShowsThePrinterErrorOfTheDetails)
{
    ShowConstructionDetails(1, Qt::WindowNoState, nullptr);
    qputenv("SPANWRIGHT_PRINT_TO_PDF", "/nonexistent-folder/detail.pdf");
    Viewer()->cmdPrint->click();
    qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].title, "Printer Error");
    EXPECT_EQ(window.messages.Shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(window.messages.Shown()[0].text.contains("Construction Details from being printed"));
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(DetailsViewer, TheMenuOpensANewViewerEachTimeAndEscapeClosesOne)
{
    window.mdi->mnu_CD_R_Click();
    window.mdi->mnu_CD_R_Click();
    ASSERT_EQ(window.mdi->ChildWindows<CD>().size(), 2);
    for (CD* viewer : window.mdi->ChildWindows<CD>()) {
        EXPECT_TRUE(viewer->MC_Frm_IsNothing());
        EXPECT_EQ(viewer->Group(), 1);
    }
    Viewer(1)->TOC->setFocus();
    QTest::keyClick(Viewer(1)->TOC, Qt::Key_Escape);
    Settle(0);
    EXPECT_EQ(window.mdi->ChildWindows<CD>().size(), 1);
}

TEST_F(DetailsViewer, ACalculatorsViewerIsBroughtBackRestoredAndClosingItFocusesTheCalculator)
{
    window.mdi->ShowMemberCalculator(8); // ceiling runners and counter beams share group 7
    window.mdi->ShowMemberCalculator(9);
    const auto calculators = window.mdi->ChildWindows<MC>();
    ASSERT_EQ(calculators.size(), 2);
    ShowConstructionDetails(7, Qt::WindowNoState, calculators[0]);
    ShowConstructionDetails(7, Qt::WindowNoState, calculators[1]);
    ASSERT_EQ(window.mdi->ChildWindows<CD>().size(), 2);
    EXPECT_EQ(Viewer(0)->MC_Frm_TMST(), calculators[0]->MC_Frm_TMST());

    Viewer(0)->SubWindow()->showMinimized();
    ShowConstructionDetails(7, Qt::WindowNoState, calculators[0]);
    EXPECT_EQ(window.mdi->ChildWindows<CD>().size(), 2);
    EXPECT_FALSE(Viewer(0)->SubWindow()->isMinimized());
    EXPECT_EQ(window.mdi->Area()->activeSubWindow(), Viewer(0)->SubWindow());

    // The menu's request never takes a calculator's viewer.
    ShowConstructionDetails(7, Qt::WindowMaximized, nullptr);
    EXPECT_EQ(window.mdi->ChildWindows<CD>().size(), 3);

    Viewer(1)->cmdClose->click();
    Settle(0);
    EXPECT_EQ(window.mdi->Area()->activeSubWindow(), calculators[1]->SubWindow());
}

// Sizes the main window so that its client area has the given size; answers the size it got.
QSize SetClientArea(MainWindowFixture& main, QSize wanted)
{
    const QWidget* client = main.mdi->Area()->viewport();
    main.mdi->resize(main.mdi->size() + wanted - client->size());
    Settle();
    return client->size();
}

// Viewers open and come back inside the main window's client area, whatever free place the area
// would have chosen: beside two calculators a new viewer would start at about x 1365 of 1600, and a
// summary opened maximised would come back below the bottom edge with Close and Print out of sight.
TEST(DetailsViewerPlacement, ViewersOpenAndAreRestoredInsideTheMainWindowsClientArea)
{
    const QSize areas[] = {{1600, 900}, {1366, 705}};
    for (const QSize wanted : areas) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(wanted.width()).arg(wanted.height()).toStdString());
        MainWindowFixture main;
        ASSERT_EQ(SetClientArea(main, wanted), wanted);
        const QRect client(QPoint(0, 0), wanted);
        const auto inside = [&](const CD* viewer) {
            const QRect frame = viewer->SubWindow()->geometry();
            return ::testing::AssertionResult(client.contains(frame))
                   << viewer->windowTitle().toStdString() << " at " << frame.x() << "," << frame.y() << " "
                   << frame.width() << "x" << frame.height();
        };

        // Two calculators side by side, each opening its own viewer.
        main.mdi->ShowMemberCalculator(1);
        main.mdi->ShowMemberCalculator(8);
        const auto calculators = main.mdi->ChildWindows<MC>();
        ASSERT_EQ(calculators.size(), 2);
        for (MC* calculator : calculators) {
            calculator->cmdConstructionDets->click();
            Settle(0);
        }
        auto viewers = main.mdi->ChildWindows<CD>();
        ASSERT_EQ(viewers.size(), 2);
        for (const CD* viewer : viewers) {
            EXPECT_FALSE(viewer->MC_Frm_IsNothing());
            EXPECT_TRUE(inside(viewer));
        }

        // A calculator's viewer minimised and brought back by its calculator.
        viewers[1]->SubWindow()->showMinimized();
        Settle(0);
        calculators[1]->cmdConstructionDets->click();
        Settle(0);
        EXPECT_FALSE(viewers[1]->IsMinimised());
        EXPECT_TRUE(inside(viewers[1]));

        // The summary from the menu opens maximised; restored, and restored again after being
        // minimised, it lies inside.
        main.mdi->mnu_CD_Summary_Click();
        Settle(0);
        CD* summary = main.mdi->ChildWindows<CD>().last();
        ASSERT_EQ(summary->Group(), 0);
        ASSERT_TRUE(summary->SubWindow()->isMaximized());
        summary->SubWindow()->showNormal();
        Settle(0);
        EXPECT_TRUE(inside(summary));
        summary->SubWindow()->showMinimized();
        Settle(0);
        summary->SubWindow()->showNormal();
        Settle(0);
        EXPECT_TRUE(inside(summary));
    }
}

// A viewer the user moved to the bottom right corner, then minimised or maximised, comes back inside
// an area made smaller meanwhile, instead of at its old place past the new edges.
TEST(DetailsViewerPlacement, AViewerRestoredAfterTheMainWindowShrankComesBackInside)
{
    for (const Qt::WindowState away : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        SCOPED_TRACE(away == Qt::WindowMinimized ? "minimised" : "maximised");
        MainWindowFixture main;
        ASSERT_EQ(SetClientArea(main, {1600, 900}), QSize(1600, 900));
        main.mdi->mnu_CD_R_Click();
        Settle(0);
        QMdiSubWindow* frame = main.mdi->ChildWindows<CD>().first()->SubWindow();
        frame->showNormal();
        frame->move(1600 - frame->width(), 900 - frame->height());
        frame->setWindowState(away);
        Settle(0);

        ASSERT_EQ(SetClientArea(main, {1024, 560}), QSize(1024, 560));
        frame->showNormal();
        Settle(0);
        // Up until its bottom meets the area's bottom; to the left edge, as it reached past the right.
        EXPECT_EQ(frame->geometry(), QRect(0, 560 - frame->height(), frame->width(), frame->height()));
    }
}

TEST_F(DetailsViewer, ShrinkingKeepsTheContentsListAtItsLastPositiveHeight)
{
    ShowConstructionDetails(9, Qt::WindowNoState, nullptr);
    CD& viewer = *Viewer();
    viewer.SubWindow()->resize(viewer.SubWindow()->width(), 200);
    const int height = viewer.TOC->height();
    EXPECT_GT(height, 0);
    viewer.SubWindow()->resize(viewer.SubWindow()->width(), 40);
    EXPECT_EQ(viewer.TOC->height(), height);
    EXPECT_TRUE(viewer.Decorations.VeltoraPicture->isHidden());
}

} // namespace
} // namespace spanwright
