// A long file name is shown whole: in the message of a failed save, broken over lines inside its
// box, and in the Window menu, shortened in its middle with the whole caption as the item's tip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "app/jobs/job_window_fixture.h"
#include "app/painted_text.h"
#include "core/util/text.h"

namespace spanwright {
namespace {

using namespace testing_support;

const QString kZeroWidth = QString::fromStdString(std::string(kZeroWidthSpace));

// The characters of a text as the user reads them: without the blanks and line breaks where it
// wraps, and without the places it may break, which show as nothing.
QString Characters(QString text)
{
    text.remove(kZeroWidth);
    return painted_detail::WithoutBlanks(text);
}

// What keeps `widget` from showing the runs of text it paints whole inside `room` (in its pixels):
// one line a run cut by its clip or reaching out of the room; empty when every run shows whole.
std::string RunsNotInside(QWidget* widget, const QRect& room)
{
    std::string problems;
    for (const PaintedText& run : PaintedTexts(widget, QRegion(room))) {
        if (!run.Whole() || !QRectF(room).contains(run.glyphs))
            problems += "\"" + run.text.toStdString() + "\" lies from " + std::to_string(run.glyphs.left()) + " to " +
                        std::to_string(run.glyphs.right()) + " of " + std::to_string(room.left()) + " to " +
                        std::to_string(room.right()) + "\n";
    }
    return problems;
}

QString TextPaintedIn(QWidget* widget, const QRect& room)
{
    QString painted;
    for (const PaintedText& run : PaintedTexts(widget, QRegion(room))) painted += run.text;
    return painted;
}

// A save whose file name is longer than the file system takes: its message names the file whole,
// broken over lines inside the box, which stands inside the screen; what the user copies of it is
// the message as written, and what another program puts on the clipboard meanwhile stays its own.
TEST_F(JobWindow, AFailedSaveShowsALongFileNameWholeInItsMessage)
{
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Long Name");
    const std::string name(253, 'L'); // with ".sjr" longer than a file system takes
    const QString file = QString::fromStdString((folder / (name + ".sjr")).string());
    const QString written = "The Job Record Long Name could not be saved.\n\nThe file " + file +
                            " could not be created: File name too long.";
    bool looked = false;
    window.messages.LookAtBoxes([&](QMessageBox& box) {
        looked = true;
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box.geometry())) << box.width() << " x " << box.height();
        EXPECT_TRUE(box.rect().contains(label->geometry()));
        EXPECT_EQ(RunsNotInside(label, label->rect()), "");
        EXPECT_EQ(Characters(TextPaintedIn(label, label->rect())).toStdString(), Characters(written).toStdString());

        // The user selects the whole text with the mouse and copies it.
        const QPoint start(1, 1);
        const QPoint end(label->width() - 2, label->height() - 2);
        QTest::mousePress(label, Qt::LeftButton, {}, start);
        QTest::mouseMove(label, end);
        QTest::mouseRelease(label, Qt::LeftButton, {}, end);
        ASSERT_TRUE(label->hasSelectedText());
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), written.toStdString());
        // Another program puts a text of its own with zero-width spaces on the clipboard meanwhile:
        // it stays as that program put it.
        const QString theirs = "Zero" + kZeroWidth + "width" + kZeroWidth + "spaces";
        QApplication::clipboard()->setText(theirs);
        Settle(0);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), theirs.toStdString());
    });
    window.dialogs.PresetFileName(QString::fromStdString((folder / name).string()));
    job.cmdSaveJob->click();
    EXPECT_TRUE(looked);
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown().back().text, QString(written).replace("\n", "\r\n"));
    EXPECT_EQ(job.EditedJobRecordFileName(), "");
    EXPECT_EQ(job.Tag(), "!");
}

// A job window holding a file name of 244 characters: the Window menu stays within the screen, its
// item shows the start and the end of the caption around an ellipsis, and its tip shows the whole
// caption inside the screen; choosing the item activates the window.
TEST_F(JobWindow, TheWindowMenuShortensALongCaptionInItsMiddleAndShowsItWholeAsItsTip)
{
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Long Name");
    const std::string name(240, 'L');
    window.dialogs.PresetFileName(QString::fromStdString((folder / name).string()));
    job.cmdSaveJob->click();
    const QString caption = "Modify Job Record " + QString::fromStdString(name) + ".sjr";
    ASSERT_EQ(job.windowTitle(), caption);
    NewJobWindow(); // active now

    QMenuBar* bar = window.mdi->menuBar();
    QMenu* menu = window.mdi->WindowMenu();
    ClickAt(bar, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(menu->isVisible());
    const QRect screen = menu->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(menu->geometry())) << "the menu lies from " << menu->x() << " to "
                                                   << menu->geometry().right() << " of a screen to " << screen.right();
    QAction* item = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&1 ")) item = action;
    ASSERT_NE(item, nullptr);
    const QRect itemRoom = menu->actionGeometry(item);
    EXPECT_EQ(RunsNotInside(menu, itemRoom), "");
    const QString painted = TextPaintedIn(menu, itemRoom);
    EXPECT_TRUE(painted.startsWith("1 Modify Job Record LLL")) << painted.toStdString();
    EXPECT_TRUE(painted.endsWith("LLL.sjr")) << painted.toStdString();
    EXPECT_TRUE(painted.contains(QChar(0x2026))) << painted.toStdString();

    // The tip as the mouse rests on the item: the whole caption, inside the screen.
    const auto shownTips = [] {
        std::vector<QWidget*> shown;
        for (QWidget* tip : QApplication::topLevelWidgets())
            if (tip->inherits("QTipLabel") && tip->isVisible()) shown.push_back(tip);
        return shown;
    };
    QHelpEvent rest(QEvent::ToolTip, itemRoom.center(), menu->mapToGlobal(itemRoom.center()));
    QApplication::sendEvent(menu, &rest);
    const auto tips = shownTips();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_TRUE(screen.contains(tips[0]->geometry())) << tips[0]->x() << ", " << tips[0]->width();
    EXPECT_EQ(RunsNotInside(tips[0], tips[0]->rect()), "");
    EXPECT_EQ(Characters(TextPaintedIn(tips[0], tips[0]->rect())).toStdString(), Characters(caption).toStdString());
    tips[0]->close();

    ClickAt(menu, itemRoom.center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(window.mdi->Area()->activeSubWindow(), job.SubWindow());
    EXPECT_TRUE(job.isAncestorOf(QApplication::focusWidget()));
}

// A job title and a file name that look like markup are shown as the user typed them, in the message
// of a failed save and in the Window menu's tip, not as bold or italic text.
TEST_F(JobWindow, ANameThatLooksLikeMarkupIsShownAsTyped)
{
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "<b>Shed</b>");
    const std::string name = "<i> " + std::string(240, 'L');
    QString painted;
    window.messages.LookAtBoxes([&](QMessageBox& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        painted = Characters(TextPaintedIn(label, label->rect()));
    });
    window.dialogs.PresetFileName(QString::fromStdString((folder / (name + std::string(20, 'L'))).string()));
    job.cmdSaveJob->click();
    EXPECT_TRUE(painted.startsWith("TheJobRecord<b>Shed</b>couldnotbesaved.")) << painted.toStdString();

    window.dialogs.PresetFileName(QString::fromStdString((folder / name).string()));
    job.cmdSaveJob->click();
    const QString caption = "Modify Job Record " + QString::fromStdString(name) + ".sjr";
    ASSERT_EQ(job.windowTitle(), caption);
    NewJobWindow();
    QMenuBar* bar = window.mdi->menuBar();
    QMenu* menu = window.mdi->WindowMenu();
    ClickAt(bar, bar->actionGeometry(menu->menuAction()).center());
    QAction* item = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&1 ")) item = action;
    ASSERT_NE(item, nullptr);
    const QRect itemRoom = menu->actionGeometry(item);
    QHelpEvent rest(QEvent::ToolTip, itemRoom.center(), menu->mapToGlobal(itemRoom.center()));
    QApplication::sendEvent(menu, &rest);
    QWidget* tip = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->inherits("QTipLabel") && shown->isVisible()) tip = shown;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Characters(TextPaintedIn(tip, tip->rect())).toStdString(), Characters(caption).toStdString());
    tip->close();
    menu->close();
}

} // namespace
} // namespace spanwright
