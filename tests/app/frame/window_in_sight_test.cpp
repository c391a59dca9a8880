// A window made the active one by the keys or a command comes into sight in a main window made
// small, from wholly out of sight or partly in it: its title bar and the control that takes the
// typing show, and what the user types lands there. A window the user clicks with the mouse stays
// where it is.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "app/calculator/member_panel.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"

namespace spanwright {
namespace {

using namespace testing_support;

class WindowInSight : public JobWindow {
protected:
    void SetUp() override
    {
        JobWindow::SetUp();
        // Restored small on a laptop's screen.
        window.mdi->resize(800, 450);
        Settle();
    }

    QMdiArea& Area() { return *window.mdi->Area(); }
    QWidget& Viewport() { return *Area().viewport(); }

    void Choose(const char* item)
    {
        for (QAction* action : window.mdi->findChildren<QAction*>(QString::fromLatin1(item)))
            if (!action->menu()) return action->trigger();
        ADD_FAILURE() << "no item " << item;
    }

    // A free-standing calculator of rafters, as the menu opens it.
    MC& Rafters()
    {
        Choose("mnu_MC_R1");
        return *window.mdi->ChildWindows<MC>().last();
    }

    // The job window's Add, rafters chosen: the calculator of the job, active.
    MC& AddFrom(JR& job)
    {
        window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[1]->click(); });
        job.cmdLVLAdd->click();
        Settle(0);
        MC& calculator = *window.mdi->ChildWindows<MC>().last();
        EXPECT_FALSE(calculator.JR_Frm_IsNothing());
        return calculator;
    }

    MC& TheCalculator() { return *window.mdi->ChildWindows<MC>().last(); }
    JR& TheJob() { return *window.mdi->ChildWindows<JR>().last(); }

    // Ctrl pressed, Tab (with Shift, Backtab) pressed and released, Ctrl released: the area moves
    // on to another window when Ctrl goes up. With two windows open that is the other one, whether
    // the area takes the keys as a quick switch back or as a step along its windows.
    void SwitchWindowsByKeys(bool back)
    {
        QWindow* keys = window.mdi->windowHandle();
        const Qt::KeyboardModifiers held = back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyPress(keys, Qt::Key_Control);
        if (back) QTest::keyPress(keys, Qt::Key_Shift, Qt::ControlModifier);
        QTest::keyClick(keys, back ? Qt::Key_Backtab : Qt::Key_Tab, held);
        if (back) QTest::keyRelease(keys, Qt::Key_Shift, Qt::ControlModifier);
        QTest::keyRelease(keys, Qt::Key_Control);
        Settle(0);
    }

    // Where every window of the area stands.
    std::map<QMdiSubWindow*, QPoint> Places()
    {
        std::map<QMdiSubWindow*, QPoint> places;
        for (QMdiSubWindow* frame : Area().subWindowList()) places[frame] = frame->pos();
        return places;
    }

    // The widget a key typed at the main window reaches first, as the desktop sends it.
    QWidget* WidgetTheKeyReaches(Qt::Key key)
    {
        struct Spy : QObject {
            QWidget* reached = nullptr;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::KeyPress && reached == nullptr) reached = qobject_cast<QWidget*>(watched);
                return false;
            }
        } spy;
        qApp->installEventFilter(&spy);
        QTest::keyClick(window.mdi->windowHandle(), key);
        qApp->removeEventFilter(&spy);
        Settle(0);
        return spy.reached;
    }

    void CloseEveryWindow()
    {
        for (ChildWindow* child : window.mdi->AllChildWindows()) child->Discard();
        Settle(0);
    }
};

// Where the user left the window that a way brings forward, in the coordinates of the visible part.
struct Place {
    const char* what;
    std::function<QPoint(QSize visible)> at;
};
const Place kPlaces[] = {
    {"wholly out of sight, below and to the right",
     [](QSize visible) { return QPoint(visible.width() + 20, visible.height() + 20); }},
    {"its title bar above the visible part", [](QSize) { return QPoint(20, -40); }},
    {"its lower part beyond the bottom, a strip of its title bar showing",
     [](QSize visible) { return QPoint(20, visible.height() - 15); }},
};

TEST_F(WindowInSight, AWindowMadeActiveByTheKeysOrACommandShowsItsTitleBarAndTakesTheTypingInSight)
{
    struct Way {
        const char* what;
        // Opens the windows, another than the one the way brings forward active unless the way says
        // otherwise, and answers the one it brings forward.
        std::function<ChildWindow&()> open;
        std::function<void()> bringForward;
        bool alreadyActive = false;
    };
    // While Add To Job's quantity and price dialog asks, the job window shows, the member grid the
    // user comes back to with it.
    const auto answerQuantityAndPrice = [this] {
        window.modals.PresetAnswer<JR_QtyCost>([this](JR_QtyCost& dialog) {
            QMdiSubWindow* frame = TheJob().SubWindow();
            EXPECT_EQ(Area().activeSubWindow(), frame);
            EXPECT_EQ(TitleBarOutOfSight(frame), "") << "while the dialog asks";
            EXPECT_EQ(BoxOutOfSight(TheJob().LVLMemberGrid), "") << "while the dialog asks";
            dialog.OrderLength->setText("4.8");
            dialog.Qty->setText("12");
            dialog.Cost->setText("18.25");
            dialog.cmdOk->click();
        });
    };
    // A calculator of rafters, then a job window, active over it.
    const std::function<ChildWindow&()> calculatorThenJob = [this]() -> ChildWindow& {
        MC& calculator = Rafters();
        NewJobWindow();
        return calculator;
    };
    const Way ways[] = {
        {"the Member Calculator command", calculatorThenJob, [this] { Choose("mnu_MC_R1"); }},
        {"the Member Calculator command on the active calculator", [this]() -> ChildWindow& { return Rafters(); },
         [this] { Choose("mnu_MC_R1"); }, true},
        {"the Veltora LVL Prices command",
         [this]() -> ChildWindow& {
             window.mdi->ShowLVLCosts();
             NewJobWindow();
             return *window.mdi->ChildWindows<LVLCosts>().first();
         },
         [this] { Choose("mnu_File_Costs"); }},
        {"the Window menu",
         [this]() -> ChildWindow& {
             JR& job = NewJobWindow();
             Rafters();
             return job;
         },
         [this] { ChooseInWindowMenu(*window.mdi, "New Job Record"); }},
        {"Ctrl+Tab", calculatorThenJob, [this] { SwitchWindowsByKeys(false); }},
        {"Ctrl+Shift+Tab", calculatorThenJob, [this] { SwitchWindowsByKeys(true); }},
        {"Add To Job",
         [this]() -> ChildWindow& {
             JR& job = NewJobWindow();
             MC& calculator = AddFrom(job);
             Enter(calculator, SearchOf(1).inputs);
             PressFindMembers(calculator);
             EXPECT_GT(calculator.MemberListGrid->rowCount(), 0);
             return job;
         },
         [this, answerQuantityAndPrice] {
             answerQuantityAndPrice();
             Click(TheCalculator().cmdUpdateJob);
         }},
        {"the calculator's Close",
         [this]() -> ChildWindow& {
             JR& job = NewJobWindow();
             AddFrom(job);
             return job;
         },
         [this] { Click(TheCalculator().cmdCancel); }},
        {"Escape in the calculator",
         [this]() -> ChildWindow& {
             JR& job = NewJobWindow();
             AddFrom(job);
             return job;
         },
         [this] { QTest::keyClick(window.mdi->windowHandle(), Qt::Key_Escape); }},
        {"the price editor closed by its title bar's close button",
         [this]() -> ChildWindow& {
             JR& job = NewJobWindow();
             window.mdi->ShowLVLCosts();
             return job;
         },
         [this] {
             QMdiSubWindow* editor = window.mdi->ChildWindows<LVLCosts>().first()->SubWindow();
             ClickAt(editor, TitleBarButton(editor, QStyle::SC_TitleBarCloseButton));
         }},
    };
    for (const Way& way : ways) {
        for (const Place& place : kPlaces) {
            SCOPED_TRACE(std::string(way.what) + ", " + place.what);
            ChildWindow& target = way.open();
            QMdiSubWindow* frame = target.SubWindow();
            frame->move(place.at(Viewport().size()));
            Settle();
            ASSERT_NE(TitleBarOutOfSight(frame), "");
            ASSERT_EQ(Area().activeSubWindow() == frame, way.alreadyActive);
            const auto before = Places();

            way.bringForward();
            Settle(0);
            ASSERT_EQ(Area().activeSubWindow(), frame);
            EXPECT_EQ(TitleBarOutOfSight(frame), "");
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus != nullptr && target.isAncestorOf(focus)) << Described(focus).toStdString();
            EXPECT_EQ(BoxOutOfSight(focus), "");
            const QSize visible = Viewport().size();
            if (frame->width() <= visible.width()) {
                EXPECT_TRUE(frame->x() >= 0 && frame->geometry().right() < visible.width());
            }
            if (frame->height() <= visible.height()) {
                EXPECT_TRUE(frame->y() >= 0 && frame->geometry().bottom() < visible.height());
            }
            // The area scrolled: every window that is still open moved as this one did.
            const QPoint scrolled = frame->pos() - before.at(frame);
            for (const auto& [other, at] : Places()) {
                if (before.count(other) != 0) {
                    EXPECT_EQ(at - before.at(other), scrolled) << other->windowTitle().toStdString() << " moved alone";
                }
            }

            EXPECT_EQ(WidgetTheKeyReaches(Qt::Key_7), focus);
            if (auto* box = qobject_cast<QLineEdit*>(focus)) {
                EXPECT_TRUE(box->text().contains('7')) << box->text().toStdString();
            }
            CloseEveryWindow();
        }
    }
}

// A window partly in sight that the user clicks with the mouse, on its title bar or into a control,
// becomes the active one where the user sees it: nothing scrolls, no window moves.
TEST_F(WindowInSight, AWindowClickedWithTheMouseStaysWhereItIs)
{
    struct Click {
        const char* what;
        Place place;
        std::function<void(JR&)> click;
        std::function<QWidget*(JR&)> focused;
    };
    const Click clicks[] = {
        {"on its title bar", kPlaces[2], [](JR& job) { ClickAt(job.SubWindow(), TitleBarGrip(job.SubWindow())); },
         [](JR& job) -> QWidget* { return job.JobTitle; }},
        {"into its member grid", kPlaces[1], [](JR& job) { ClickAt(job.LVLMemberGrid->viewport(), QPoint(20, 10)); },
         [](JR& job) -> QWidget* { return job.LVLMemberGrid; }},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        JR& job = NewJobWindow();
        Rafters();
        job.SubWindow()->move(c.place.at(Viewport().size()));
        Settle();
        ASSERT_NE(Area().activeSubWindow(), job.SubWindow());
        const auto before = Places();
        const int across = Area().horizontalScrollBar()->value();
        const int down = Area().verticalScrollBar()->value();

        c.click(job);
        Settle(0);
        EXPECT_EQ(Area().activeSubWindow(), job.SubWindow());
        EXPECT_EQ(QApplication::focusWidget(), c.focused(job));
        EXPECT_EQ(Places(), before);
        EXPECT_EQ(Area().horizontalScrollBar()->value(), across);
        EXPECT_EQ(Area().verticalScrollBar()->value(), down);
        CloseEveryWindow();
    }
}

// Inside a window larger than the visible part, the control Tab or Shift+Tab moves the focus to
// comes into sight: at 150 % a calculator's found members and buttons lay below a small main window,
// and the keys went there unseen. A control the user clicks, partly in sight, scrolls nothing.
TEST_F(WindowInSight, AControlTheKeysReachInsideAWindowComesIntoSightAndOneClickedStaysWhereItIs)
{
    MC& calculator = Rafters();
    Enter(calculator, SearchOf(1).inputs);
    PressFindMembers(calculator);
    ASSERT_GT(calculator.MemberListGrid->rowCount(), 0);
    calculator.FirstControl()->setFocus(Qt::TabFocusReason);
    Settle();
    QMdiSubWindow* frame = calculator.SubWindow();
    ASSERT_GT(frame->height(), Viewport().height());
    ASSERT_NE(BoxOutOfSight(calculator.cmdShowTable), "") << "the window's lower part shows: nothing to try";

    const auto fits = [this](const QWidget* control) {
        return control->width() <= Viewport().width() && control->height() <= Viewport().height();
    };
    const qsizetype stops = calculator.TabChain().size();
    int scrolls = 0;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (qsizetype stop = 0; stop < stops; ++stop) {
            const QPoint before = frame->pos();
            QTest::keyClick(QApplication::focusWidget(), key);
            Settle(0);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus != nullptr && calculator.isAncestorOf(focus));
            SCOPED_TRACE(Described(focus).toStdString());
            if (fits(focus)) {
                EXPECT_EQ(BoxOutOfSight(focus), "");
            } else {
                // Larger than the visible part: its near edges show.
                const QPoint at = focus->mapTo(&Viewport(), QPoint(0, 0));
                EXPECT_TRUE(at.x() >= 0 && at.y() >= 0 && at.x() < Viewport().width() && at.y() < Viewport().height());
            }
            if (frame->pos() != before) ++scrolls;
        }
    }
    EXPECT_GE(scrolls, 2) << "the keys never left the visible part: down and back up";

    // The span box half above the visible part, the focus on Find Members: a click into what shows of
    // the box focuses it where it is.
    QLineEdit* span = calculator.MemberParameters(1)->TextBox("Span");
    calculator.MemberParameters(1)->FindMembers()->setFocus(Qt::TabFocusReason);
    Settle(0);
    frame->move(frame->x(), frame->y() - span->mapTo(&Viewport(), QPoint(0, 0)).y() - span->height() / 2);
    Settle();
    ASSERT_NE(BoxOutOfSight(span), "");
    const auto places = Places();
    const int down = Area().verticalScrollBar()->value();
    ClickAt(span, QPoint(span->width() / 2, span->height() - 3));
    EXPECT_EQ(QApplication::focusWidget(), span);
    EXPECT_EQ(Places(), places);
    EXPECT_EQ(Area().verticalScrollBar()->value(), down);
}

// In a grid or a text larger than the visible part of a small main window, the row or the caret the
// keys move stays in sight: the span table's rows below the visible part, the end of the help text.
TEST_F(WindowInSight, TheRowOrTheCaretTheKeysMoveInAGridOrATextLargerThanTheVisiblePartStaysInSight)
{
    window.mdi->resize(800, 330);
    Settle();
    // Where a rectangle of `widget` (in its own coordinates) lies in the visible part of the area.
    const auto shown = [this](const QWidget* widget, const QRect& rect) {
        const QRect at(widget->mapTo(&Viewport(), rect.topLeft()), rect.size());
        return Viewport().rect().contains(at)
                   ? std::string()
                   : "at " + std::to_string(at.x()) + ", " + std::to_string(at.y()) + " of a visible part of " +
                         std::to_string(Viewport().width()) + " x " + std::to_string(Viewport().height());
    };
    {
        SCOPED_TRACE("the span table's rows");
        MC& calculator = Rafters();
        Enter(calculator, SearchOf(1).inputs);
        PressFindMembers(calculator);
        calculator.cmdShowTable->setFocus(Qt::TabFocusReason);
        QTest::keyClick(calculator.cmdShowTable, Qt::Key_Space);
        QTest::keyClick(calculator.cmdShowTable, Qt::Key_Tab);
        Settle(0);
        QTableWidget* grid = calculator.SpanTableGrid;
        ASSERT_EQ(QApplication::focusWidget(), grid);
        ASSERT_GT(grid->height(), Viewport().height()) << "the grid fits: nothing to try";
        const auto rowShown = [&] {
            const QRect cell = grid->visualRect(grid->currentIndex());
            return shown(grid->viewport(), QRect(0, cell.y(), grid->viewport()->width(), cell.height()));
        };
        int steps = 0;
        while (grid->currentRow() < grid->rowCount() - 1 && steps++ < 200) {
            QTest::keyClick(grid, Qt::Key_Down);
            Settle(0);
            EXPECT_EQ(rowShown(), "") << "row " << grid->currentRow();
        }
        ASSERT_EQ(grid->currentRow(), grid->rowCount() - 1);
        // Another window, and back by Ctrl+Tab: the calculator comes into sight with the row the keys
        // act on, not only the top of its grid (which lies further from the title bar than the
        // visible part is high: the row shows at its bottom).
        NewJobWindow();
        SwitchWindowsByKeys(false);
        ASSERT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(rowShown(), "") << "the last row, back by Ctrl+Tab";
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        Settle(0);
        EXPECT_EQ(rowShown(), "") << "back at the first row";
        CloseEveryWindow();
    }
    {
        SCOPED_TRACE("the help text's caret");
        std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
        Choose("mnu_Help_Appl");
        ASSERT_EQ(window.mdi->ChildWindows<AH>().size(), 1);
        AH& help = *window.mdi->ChildWindows<AH>().last();
        // Made taller than the visible part by the user, its text with it.
        help.SubWindow()->resize(help.SubWindow()->width(), 2 * Viewport().height());
        help.RTB->setFocus(Qt::TabFocusReason);
        Settle();
        ASSERT_GT(help.RTB->height(), Viewport().height()) << "the text fits: nothing to try";
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
            QTest::keyClick(help.RTB, key, Qt::ControlModifier);
            Settle(0);
            EXPECT_EQ(shown(help.RTB->viewport(), help.RTB->cursorRect()), "")
                << (key == Qt::Key_End ? "at the end" : "at the start");
        }
    }
}

} // namespace
} // namespace spanwright
