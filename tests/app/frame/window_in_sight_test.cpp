// A window made the active one by the keys or a command comes into sight in a main window made
// small, from wholly out of sight or partly in it: its title bar and the control that takes the
// typing show, and what the user types lands there. A window the user clicks with the mouse stays
// where it is. Inside a window, a key never acts where the user does not see, and a key no control
// takes scrolls nothing.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include "app/calculator/member_panel.h"
#include "app/details/cd.h"
#include "app/frame/ah.h"
#include "app/frame/child_window.h"
#include "app/frame/window_ways.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "app/platform/in_sight.h"
#include "core/util/text.h"
#include "support/environment_scope.h"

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

    // Space on the focused button, whose refusal's message is answered by Enter in the real box;
    // the activation then goes back to the main window, as the desktop hands it there after a message.
    void PressAndAnswerTheRefusal()
    {
        window.messages.AnswerInBoxes([](QMessageBox& box) {
            ASSERT_TRUE(BecomesActive(box));
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_Space);
        ASSERT_EQ(window.messages.Shown().size(), 1u) << "no refusal";
        window.mdi->activateWindow();
        ASSERT_TRUE(BecomesActive(*window.mdi));
        Settle();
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
        PressCtrlTab(*window.mdi, back);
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

    // Where the area is scrolled to, across and down.
    QPoint Scroll() { return {Area().horizontalScrollBar()->value(), Area().verticalScrollBar()->value()}; }

    // What keeps a grid's current row from the user's sight; empty when it shows. `shift` moves the
    // row first, as a scroll by it would.
    std::string RowOutOfSight(const QTableWidget* grid, QPoint shift = {})
    {
        const QRect cell = grid->visualRect(grid->currentIndex());
        const QRect row(grid->viewport()->mapTo(&Viewport(), QPoint(0, cell.y())) + shift,
                        QSize(grid->viewport()->width(), cell.height()));
        if (grid->currentRow() >= 0 && Viewport().rect().contains(row)) return {};
        return "row " + std::to_string(grid->currentRow()) + " lies at " + std::to_string(row.x()) + ", " +
               std::to_string(row.y()) + " of a visible part of " + std::to_string(Viewport().width()) + " x " +
               std::to_string(Viewport().height());
    }

    // The wheel turned by `notches` over the area where no window lies (down for negative ones), as
    // the user turns it.
    void TurnWheel(int notches) { TurnWheelOver(&Viewport(), notches); }

    // The wheel turned by `notches` (down for negative ones) over `viewport`, a view's viewport where
    // no control of its lies: the area's, or the view through which a window shows its layout.
    static void TurnWheelOver(QWidget* viewport, int notches)
    {
        const QPointF at(viewport->width() - 5, viewport->height() - 5);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        Settle(0);
    }

    // Turns the wheel over `over` (the area's viewport, or a window's view's) down and then, where
    // that leaves `control` in sight, back up past it, so that the wheel takes the control out of
    // sight where it can.
    void WheelAway(const QWidget* control, QWidget* over)
    {
        for (int i = 0; i < 30 && KeysOutOfSight(control).empty(); ++i) TurnWheelOver(over, -1);
        for (int i = 0; i < 60 && KeysOutOfSight(control).empty(); ++i) TurnWheelOver(over, 1);
    }

    // A window brought forward and made small as the user does: its bottom right corner dragged up
    // and to the left with the mouse, the area scrolled first by its scroll bars to where the corner
    // shows.
    void MakeSmallByTheMouse(ChildWindow& child)
    {
        ChooseInWindowMenu(*window.mdi, child.windowTitle());
        QMdiSubWindow* frame = child.SubWindow();
        const QPoint corner(frame->width() - 2, frame->height() - 2);
        const QPoint at = frame->mapTo(&Viewport(), corner);
        QScrollBar* across = Area().horizontalScrollBar();
        QScrollBar* down = Area().verticalScrollBar();
        across->setValue(across->value() + std::max(0, at.x() - Viewport().width() + 10));
        down->setValue(down->value() + std::max(0, at.y() - Viewport().height() + 10));
        ClickAt(frame, corner, QPoint(std::min(0, 260 - frame->width()), std::min(0, 170 - frame->height())));
        EXPECT_LE(frame->height(), 170) << "the drag left the window as large as it was";
    }

    // The view through which a window's frame shows its layout.
    static QScrollArea* ViewOf(const ChildWindow& child)
    {
        QScrollArea* view = LayoutViewOf(child.SubWindow());
        EXPECT_NE(view, nullptr) << "the frame shows its window through no view";
        return view;
    }

    // Where the scroll bars of a window's view and of the area stand.
    std::vector<int> Scrolls(const ChildWindow& child)
    {
        const QScrollArea* view = ViewOf(child);
        return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value(),
                Area().horizontalScrollBar()->value(), Area().verticalScrollBar()->value()};
    }

    // A click on the area's vertical scroll bar below its handle, which pages down, or above it.
    void PageByTheScrollBar(bool down)
    {
        QScrollBar* bar = Area().verticalScrollBar();
        ClickAt(bar, QPoint(bar->width() / 2, down ? bar->height() - bar->width() - 3 : bar->width() + 3));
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
        {"Ctrl+Tab onto a calculator taller than the visible part",
         [this]() -> ChildWindow& {
             MC& calculator = Open(15);
             NewJobWindow();
             EXPECT_GT(calculator.SubWindow()->height(), Viewport().height());
             return calculator;
         },
         [this] { SwitchWindowsByKeys(false); }},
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
            } else {
                // As much of the window as the area holds: its title bar at the top, not near the bottom
                // with only the focused box showing; the box at the bottom where it lies further down.
                const int boxBottom = focus->mapTo(frame, QPoint(0, focus->height())).y();
                if (boxBottom <= visible.height())
                    EXPECT_EQ(frame->y(), 0) << "its box ends " << boxBottom << " below its top";
                else
                    EXPECT_EQ(frame->y() + boxBottom, visible.height());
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

// A key the focused control leaves unused does nothing: the area takes none of its windows' keys, so
// the arrow and Page keys never scroll away from the focus, and what the user types next lands in the
// box where the user sees it.
TEST_F(WindowInSight, AKeyTheFocusedControlLeavesUnusedScrollsNothing)
{
    struct Case {
        const char* what;
        // Opens the window and answers the control the keys go to, focused, in sight.
        std::function<QWidget*()> focus;
        std::vector<Qt::Key> keys;
        Qt::Key typed = Qt::Key_unknown; // then typed into the box
        const char* holds = nullptr;     // what the box holds after
    };
    // The bearer calculator's span box, "3" typed into it.
    const auto bearerSpan = [this]() -> QWidget* {
        MC& calculator = Open(15);
        QLineEdit* span = Panel(calculator).TextBox("Span");
        TabTo(span);
        Press(Qt::Key_3);
        return span;
    };
    const std::vector<Qt::Key> tenDowns(10, Qt::Key_Down);
    const Case cases[] = {
        {"the bearer calculator's span", bearerSpan, tenDowns, Qt::Key_7, "37"},
        {"the bearer calculator's span, Up and the Page keys",
         bearerSpan,
         {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp},
         Qt::Key_7,
         "37"},
        {"the job window's title",
         [this]() -> QWidget* {
             JR& job = NewJobWindow();
             TabTo(job.JobTitle);
             return job.JobTitle;
         },
         {Qt::Key_Down, Qt::Key_PageDown},
         Qt::Key_X,
         "x"},
        {"the job window's title, the window maximised and scrolling its layout",
         [this]() -> QWidget* {
             JR& job = NewJobWindow();
             job.SubWindow()->showMaximized();
             TabTo(job.JobTitle);
             return job.JobTitle;
         },
         {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Right},
         Qt::Key_X,
         "x"},
        {"Find Members",
         [this]() -> QWidget* {
             MC& calculator = Open(15);
             TabTo(Panel(calculator).FindMembers());
             return Panel(calculator).FindMembers();
         },
         // Up and Down move the focus from a button, as Tab does.
         {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}},
        {"a span type option beside another",
         [this]() -> QWidget* {
             MC& calculator = Open(17);
             QRadioButton* option = nullptr;
             for (QRadioButton* candidate : Panel(calculator).findChildren<QRadioButton*>())
                 for (QRadioButton* other : Panel(calculator).findChildren<QRadioButton*>())
                     if (option == nullptr && other != candidate &&
                         other->parentWidget() == candidate->parentWidget() && other->y() == candidate->y() &&
                         candidate->isVisible() &&
                         QString(candidate->parentWidget()->objectName()).contains("SpanType"))
                         option = candidate;
             EXPECT_NE(option, nullptr) << "no span type options side by side";
             if (option == nullptr) return nullptr;
             option->setChecked(true);
             TabTo(option);
             return option;
         },
         tenDowns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* control = c.focus();
        ASSERT_NE(control, nullptr);
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), control);
        ASSERT_EQ(BoxOutOfSight(control), "");
        ChildWindow& child = *window.mdi->AllChildWindows().last();
        ASSERT_TRUE(Area().verticalScrollBar()->maximum() > 0 || ViewOf(child)->verticalScrollBar()->maximum() > 0)
            << "neither the area nor the window can scroll: nothing to try";
        const auto scroll = Scrolls(child);
        const auto places = Places();
        for (const Qt::Key key : c.keys) {
            Press(key);
            EXPECT_EQ(Scrolls(child), scroll) << "by " << QKeySequence(key).toString().toStdString();
        }
        EXPECT_EQ(Places(), places);
        EXPECT_EQ(QApplication::focusWidget(), control);
        if (c.holds != nullptr) {
            Press(c.typed);
            EXPECT_EQ(BoxOutOfSight(control), "");
            EXPECT_EQ(qobject_cast<QLineEdit*>(control)->text().toStdString(), c.holds);
        }
        CloseEveryWindow();
    }
}

// Scrolled away from the focused control by the wheel or the scroll bar, the user presses a key the
// control takes: the control, or the row the keys act on, comes into sight first, and the key acts
// there. A key the control leaves unused scrolls nothing back.
TEST_F(WindowInSight, AKeyAControlOutOfSightTakesBringsItIntoSightFirst)
{
    struct Case {
        const char* what;
        std::function<QWidget*(MC&)> focus; // in the bearer calculator, its members found
        Qt::Key key;
        // What the span holds, the grid's current row, or the span the last search ran on, after the
        // key; null: left unused.
        const char* after;
    };
    const auto span = [](MC& calculator) -> QWidget* { return Panel(calculator).TextBox("Span"); };
    const auto grid = [](MC& calculator) -> QWidget* { return calculator.MemberListGrid; };
    const auto findMembers = [](MC& calculator) -> QWidget* { return Panel(calculator).FindMembers(); };
    const auto state = [](MC& calculator, QWidget* control) {
        if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text().toStdString();
        if (auto* table = qobject_cast<QTableWidget*>(control)) return std::to_string(table->currentRow());
        // The parameters of the last search begin with its span.
        const std::string& parameters = calculator.CalculatorParameters();
        return parameters.substr(0, parameters.find(','));
    };
    // What keeps the part of the control the keys act on from the user's sight: a grid's current row.
    const auto outOfSight = [this](QWidget* control) {
        auto* table = qobject_cast<QTableWidget*>(control);
        return table != nullptr ? RowOutOfSight(table) : BoxOutOfSight(control);
    };
    const Case cases[] = {
        {"a digit typed into the span", span, Qt::Key_7, "37"},
        {"Backspace in the span", span, Qt::Key_Backspace, ""},
        {"Down in the found members", grid, Qt::Key_Down, "1"},
        // The search ran on the span typed, "3", not on the "2.4" it ran on before.
        {"Space on Find Members", findMembers, Qt::Key_Space, "3"},
        {"Enter on Find Members", findMembers, Qt::Key_Return, "3"},
        {"Down in the span, which the box leaves unused", span, Qt::Key_Down, nullptr},
    };
    // Small enough that any of them can be scrolled away.
    window.mdi->resize(800, 300);
    Settle();
    using Away = std::pair<const char*, std::function<void(bool down)>>;
    const Away aways[] = {{"the wheel", [this](bool down) { TurnWheel(down ? -1 : 1); }},
                          {"the scroll bar", [this](bool down) { PageByTheScrollBar(down); }}};
    for (const Case& c : cases) {
        for (const auto& [away, scrollAway] : aways) {
            SCOPED_TRACE(std::string(c.what) + ", scrolled away by " + away);
            MC& calculator = Open(15);
            Enter(calculator, SearchOf(15).inputs);
            PressFindMembers(calculator);
            ASSERT_GT(calculator.MemberListGrid->rowCount(), 1);
            QWidget* control = c.focus(calculator);
            TabTo(Panel(calculator).TextBox("Span"));
            Press(Qt::Key_3); // the span's text, selected as the focus came, replaced
            TabTo(control);
            Settle();
            ASSERT_EQ(outOfSight(control), "");
            // Down, and where that leaves it in sight, back up past it.
            for (int i = 0; i < 20 && outOfSight(control).empty(); ++i) scrollAway(true);
            for (int i = 0; i < 40 && outOfSight(control).empty(); ++i) scrollAway(false);
            ASSERT_NE(outOfSight(control), "") << "the area never scrolled the control away";
            const QPoint scroll = Scroll();

            Press(c.key);
            ASSERT_EQ(QApplication::focusWidget(), control);
            if (c.after != nullptr) {
                EXPECT_EQ(outOfSight(control), "");
                EXPECT_EQ(state(calculator, control), c.after);
            } else {
                EXPECT_EQ(Scroll(), scroll);
                EXPECT_NE(outOfSight(control), "");
            }
            CloseEveryWindow();
        }
    }
}

// In each grid of a job window that a small main window shows only in part, the keys that move the
// current row or cell scroll nothing while the row they move to shows: End in the materials grid,
// its one row in sight, scrolled the job window's title bar away to show the rest of the grid.
TEST_F(WindowInSight, TheKeysOfAGridWhoseRowShowsScrollNothing)
{
    JR& job = FilledJob();
    Settle();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{Qt::Key_End, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
                        {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ControlModifier},
                        {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Right, Qt::NoModifier},
                        {Qt::Key_Up, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},
                        {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_PageUp, Qt::NoModifier}};
    int partlyInSight = 0;
    for (QTableWidget* grid : {job.LVLMemberGrid, job.OtherMemberGrid, job.MDRGrid, job.MaterialsGrid}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        ASSERT_GT(grid->rowCount(), 0);
        for (int turns = 0; turns < 3 && !job.JRTab->currentWidget()->isAncestorOf(grid); ++turns)
            Press(Qt::Key_PageDown, Qt::ControlModifier);
        TabTo(grid);
        // Back up to the window's title by the wheel, as far as the row stays in sight.
        while (Area().verticalScrollBar()->value() > 0) {
            const QPoint before = Scroll();
            TurnWheel(1);
            if (!RowOutOfSight(grid).empty()) {
                TurnWheel(-1);
                break;
            }
            if (Scroll() == before) break;
        }
        ASSERT_EQ(RowOutOfSight(grid), "");
        if (!BoxOutOfSight(grid).empty()) ++partlyInSight;
        for (const Key& key : keys) {
            const QPoint before = Scroll();
            Press(key.key, key.modifiers);
            const std::string pressed = QKeySequence(key.key | key.modifiers).toString().toStdString();
            ASSERT_EQ(QApplication::focusWidget(), grid) << pressed;
            EXPECT_EQ(RowOutOfSight(grid), "") << pressed;
            // Scrolled only where the row would not have shown without the scroll.
            if (Scroll() != before) {
                EXPECT_NE(RowOutOfSight(grid, Scroll() - before), "") << pressed;
            }
        }
    }
    EXPECT_GE(partlyInSight, 1) << "every grid showed whole: nothing tried";
}

// A window exactly as tall as the visible part fits it: brought forward by the Window menu from 60
// pixels down, it comes wholly into sight, its lowest part too.
TEST_F(WindowInSight, AWindowAsTallAsTheVisiblePartComesWhollyIntoSight)
{
    window.mdi->ShowLVLCosts();
    QMdiSubWindow* frame = window.mdi->ChildWindows<LVLCosts>().first()->SubWindow();
    NewJobWindow();
    // The scroll bars the move brings take their room from the visible part: measured again after.
    for (int i = 0; i < 3 && frame->height() != Viewport().height(); ++i) {
        frame->setGeometry(20, 60, frame->width(), Viewport().height());
        Settle();
    }
    ASSERT_EQ(frame->height(), Viewport().height());
    ASSERT_EQ(frame->y(), 60);

    ChooseInWindowMenu(*window.mdi, "LVL Lineal Metre Prices");
    ASSERT_EQ(Area().activeSubWindow(), frame);
    EXPECT_EQ(frame->y(), 0);
    EXPECT_EQ(frame->geometry().bottom() + 1, Viewport().height());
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

// The windows of every kind, as their commands open them.
struct Opened {
    const char* what;
    std::function<ChildWindow&()> open;
};

// A window given less room than its layout (maximised in a small main window, tiled with three
// others, made small by the user) shows its layout scrolled, as the area shows its windows: its
// scroll bars reach every control, and the control Tab or Shift+Tab moves the focus to, round the
// window's ends too, comes into sight in the window and in the main window's area.
TEST_F(WindowInSight, EveryControlTheKeysReachShowsWhateverRoomItsWindowHas)
{
    std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
    const auto job = [this]() -> ChildWindow& { return NewJobWindow(); };
    const auto rafters = [this]() -> ChildWindow& {
        MC& calculator = Rafters();
        Enter(calculator, SearchOf(1).inputs);
        PressFindMembers(calculator);
        EXPECT_GT(calculator.MemberListGrid->rowCount(), 0);
        return calculator;
    };
    const auto bearers = [this]() -> ChildWindow& { return Open(17); };
    const auto details = [this]() -> ChildWindow& {
        ShowConstructionDetails(0, Qt::WindowNoState, nullptr);
        return *window.mdi->ChildWindows<CD>().last();
    };
    const auto prices = [this]() -> ChildWindow& {
        window.mdi->ShowLVLCosts();
        return *window.mdi->ChildWindows<LVLCosts>().last();
    };
    const auto materials = [this]() -> ChildWindow& {
        window.mdi->ShowMaterialTypes();
        return *window.mdi->ChildWindows<MT>().last();
    };
    const auto timber = [this]() -> ChildWindow& {
        window.mdi->ShowOtherTimberMemberTypes();
        return *window.mdi->ChildWindows<OTMT>().last();
    };
    const auto help = [this]() -> ChildWindow& {
        window.mdi->SpanwrightHelp();
        return *window.mdi->ChildWindows<AH>().last();
    };
    // Four windows at a time, as a user has them open.
    const std::vector<std::vector<Opened>> groups = {
        {{"a job window", job},
         {"a rafter calculator with its found members", rafters},
         {"the construction details", details},
         {"the LVL price editor", prices}},
        {{"a bearer calculator", bearers},
         {"the materials editor", materials},
         {"the other timber member types editor", timber},
         {"the help", help}},
    };
    struct Room {
        const char* what;
        std::function<void(const std::vector<ChildWindow*>&)> give;
    };
    const Room rooms[] = {
        {"maximised in a small main window",
         [](const std::vector<ChildWindow*>& windows) { windows.back()->SubWindow()->showMaximized(); }},
        {"tiled vertically", [this](const auto&) { Choose("mnu_Window_TileVertically"); }},
        {"tiled horizontally", [this](const auto&) { Choose("mnu_Window_TileHorizontally"); }},
        {"made small by the user",
         [this](const std::vector<ChildWindow*>& windows) {
             for (ChildWindow* child : windows) MakeSmallByTheMouse(*child);
         }},
    };
    for (const Room& room : rooms) {
        int smaller = 0;
        for (const auto& group : groups) {
            std::vector<ChildWindow*> windows;
            for (const Opened& opened : group) windows.push_back(&opened.open());
            Settle();
            room.give(windows);
            Settle();
            for (std::size_t i = 0; i < windows.size(); ++i) {
                ChildWindow& child = *windows[i];
                SCOPED_TRACE(std::string(group[i].what) + ", " + room.what);
                ChooseInWindowMenu(*window.mdi, child.windowTitle());
                ASSERT_EQ(Area().activeSubWindow(), child.SubWindow());
                const QScrollArea* view = ViewOf(child);
                ASSERT_NE(view, nullptr);
                if (view->viewport()->width() < child.width() || view->viewport()->height() < child.height()) ++smaller;
                // The window's scroll bars reach the whole of its layout.
                for (const QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
                    const bool across = bar == view->horizontalScrollBar();
                    const int beyond = across ? child.width() - view->viewport()->width()
                                              : child.height() - view->viewport()->height();
                    EXPECT_EQ(bar->maximum(), std::max(0, beyond)) << (across ? "across" : "down");
                    if (beyond > 0) {
                        EXPECT_TRUE(bar->isVisible()) << (across ? "across" : "down");
                    }
                }
                QWidget* start = QApplication::focusWidget();
                ASSERT_TRUE(start != nullptr && child.isAncestorOf(start)) << Described(start).toStdString();
                EXPECT_EQ(KeysOutOfSight(start), "") << "as the window came";
                for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                    QWidget* focus = nullptr;
                    for (int stop = 0; stop < 80 && focus != start; ++stop) {
                        Press(key);
                        focus = QApplication::focusWidget();
                        ASSERT_TRUE(focus != nullptr && child.isAncestorOf(focus)) << Described(focus).toStdString();
                        EXPECT_EQ(KeysOutOfSight(focus), "") << (key == Qt::Key_Tab ? "by Tab" : "by Shift+Tab");
                        EXPECT_TRUE(child.rect().contains(QRect(focus->mapTo(&child, QPoint(0, 0)), focus->size())))
                            << Described(focus).toStdString() << " lies outside the layout the scroll bars reach";
                    }
                    EXPECT_EQ(focus, start) << "the keys never came round";
                }
            }
            CloseEveryWindow();
        }
        EXPECT_GE(smaller, 2) << room.what << ": no window had less room than its layout";
    }
}

// Tab from a window's last control and Shift+Tab from its first, round the window's ends, bring the
// control the focus comes to into sight, as every other Tab does: the job window's title lay above
// the visible part as it took the typing, and Close below it as it took Enter.
TEST_F(WindowInSight, TabAndShiftTabRoundAWindowsEndsBringTheFocusIntoSight)
{
    struct Case {
        const char* what;
        std::function<ChildWindow&()> open;
    };
    const Case cases[] = {
        {"a job window in a small main window", [this]() -> ChildWindow& { return NewJobWindow(); }},
        {"a job window maximised",
         [this]() -> ChildWindow& {
             JR& job = NewJobWindow();
             job.SubWindow()->showMaximized();
             return job;
         }},
        {"the construction details maximised",
         [this]() -> ChildWindow& {
             ShowConstructionDetails(0, Qt::WindowMaximized, nullptr);
             return *window.mdi->ChildWindows<CD>().last();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChildWindow& child = c.open();
        Settle();
        QWidget* first = child.FirstControl();
        TabTo(first);
        Press(Qt::Key_Backtab);
        QWidget* last = QApplication::focusWidget();
        ASSERT_TRUE(last != first && child.isAncestorOf(last)) << Described(last).toStdString();
        EXPECT_EQ(KeysOutOfSight(last), "") << "Shift+Tab round the start";
        ASSERT_NE(KeysOutOfSight(first), "") << "both ends show at once: nothing to try";
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(KeysOutOfSight(first), "") << "Tab round the end";
        CloseEveryWindow();
    }
}

// Where a window stands for a test of what a key does out of sight: in a small main window, whose
// area scrolls it, or maximised there, where the window scrolls its own layout.
struct Standing {
    const char* what;
    bool maximised;
};
const Standing kStandings[] = {{"the area scrolling the window", false}, {"maximised, scrolling its layout", true}};

// A key a grid leaves unused (a letter, a digit, Space on the row selected already) changes nothing
// though the wheel took the grid out of sight: not its row, and not what the user sees. Qt's item
// view took such a key for its search by typing, and the key scrolled the grid back into sight.
TEST_F(WindowInSight, AKeyAGridLeavesUnusedChangesNothingTheScrollIncluded)
{
    struct Case {
        const char* what;
        std::function<QTableWidget*(bool maximised)> open;
    };
    const Case cases[] = {
        {"the job window's other timber members",
         [this](bool maximised) -> QTableWidget* {
             JR& job = NewJobWindow();
             AddOtherTimberMember(job, "Stud Timber", nullptr, "2.4", "4");
             if (maximised) job.SubWindow()->showMaximized();
             // Tab leads to the grid from the top of the window.
             TabTo(job.JobTitle);
             return job.OtherMemberGrid;
         }},
        {"the construction details' list",
         [this](bool maximised) -> QTableWidget* {
             ShowConstructionDetails(0, maximised ? Qt::WindowMaximized : Qt::WindowNoState, nullptr);
             return window.mdi->ChildWindows<CD>().last()->TOC;
         }},
    };
    window.mdi->resize(800, 300);
    Settle();
    for (const Case& c : cases) {
        for (const Standing& standing : kStandings) {
            SCOPED_TRACE(std::string(c.what) + ", " + standing.what);
            QTableWidget* grid = c.open(standing.maximised);
            Settle();
            TabTo(grid);
            ChildWindow& child = *window.mdi->AllChildWindows().last();
            ASSERT_TRUE(child.isAncestorOf(grid));
            ASSERT_EQ(KeysOutOfSight(grid), "");
            WheelAway(grid, standing.maximised ? ViewOf(child)->viewport() : &Viewport());
            ASSERT_NE(KeysOutOfSight(grid), "") << "the wheel never took the grid away";
            const int row = grid->currentRow();
            const auto selected = grid->selectedRanges();
            const auto scrolls = Scrolls(child);
            for (const Qt::Key key : {Qt::Key_X, Qt::Key_7, Qt::Key_Space}) {
                Press(key);
                const std::string pressed = QKeySequence(key).toString().toStdString();
                EXPECT_EQ(QApplication::focusWidget(), grid) << pressed;
                EXPECT_EQ(Scrolls(child), scrolls) << pressed;
                EXPECT_EQ(grid->currentRow(), row) << pressed;
                EXPECT_EQ(grid->selectedRanges(), selected) << pressed;
            }
            CloseEveryWindow();
        }
    }
}

// A key a grid uses without moving its current cell acts in sight, and what it brought into sight
// stays: Space selects the current cell of the design record, which Ctrl+Down made current without
// selecting it, after the wheel took the cell away. Taken for a key left unused, since the cell
// stayed where it was, Space let the area scroll back, and the cell changed out of sight.
TEST_F(WindowInSight, AKeyAGridUsesWithoutMovingItsCellActsInSight)
{
    window.mdi->resize(800, 300);
    Settle();
    JR& job = NewJobWindow();
    AddCalculatorMember(job, 1, "4.8", "12", "18.25");
    Settle();
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_TRUE(job.JRTab->currentWidget()->isAncestorOf(job.MDRGrid));
    TabTo(job.MDRGrid);
    ASSERT_GT(job.MDRGrid->rowCount(), 2);
    Press(Qt::Key_Down, Qt::ControlModifier);
    const QModelIndex current = job.MDRGrid->currentIndex();
    ASSERT_TRUE(current.isValid());
    ASSERT_FALSE(job.MDRGrid->selectionModel()->isSelected(current)) << "the current cell is selected already";
    WheelAway(job.MDRGrid, &Viewport());
    ASSERT_NE(KeysOutOfSight(job.MDRGrid), "") << "the wheel never took the grid away";

    Press(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), job.MDRGrid);
    EXPECT_EQ(job.MDRGrid->currentIndex(), current);
    EXPECT_TRUE(job.MDRGrid->selectionModel()->isSelected(current)) << "Space selected nothing";
    EXPECT_EQ(KeysOutOfSight(job.MDRGrid), "");
    CloseEveryWindow();
}

// Shift+F10 and the Menu key open the focused box's menu at its caret, which comes into sight
// first: the menu opened over the menu bar, where the box scrolled away by the wheel would have
// been, and its Cut and Delete acted on a text the user did not see.
TEST_F(WindowInSight, AKeyThatOpensAControlsMenuBringsTheControlIntoSightFirst)
{
    using MenuKey = std::pair<const char*, std::function<void(QWidget * box)>>;
    const MenuKey keys[] = {
        {"the Menu key",
         [](QWidget* box) {
             // As the desktop hands it to the window that holds the keyboard.
             QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
             QApplication::sendEvent(box->window()->windowHandle(), &menuKey);
             Settle(0);
         }},
        {"Shift+F10", [](QWidget*) { Press(Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const auto& [name, openMenu] : keys) {
        for (const Standing& standing : kStandings) {
            SCOPED_TRACE(std::string(name) + ", " + standing.what);
            JR& job = NewJobWindow();
            if (standing.maximised) job.SubWindow()->showMaximized();
            Settle();
            TabTo(job.JobTitle);
            QTest::keyClicks(job.JobTitle, QStringLiteral("Garage"));
            WheelAway(job.JobTitle, standing.maximised ? ViewOf(job)->viewport() : &Viewport());
            ASSERT_NE(KeysOutOfSight(job.JobTitle), "") << "the wheel never took the box away";

            openMenu(job.JobTitle);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no menu opened";
            EXPECT_EQ(KeysOutOfSight(job.JobTitle), "");
            const QRect box(job.JobTitle->mapToGlobal(QPoint(0, 0)), job.JobTitle->size());
            EXPECT_TRUE(box.contains(menu->pos()))
                << "the menu opened at " << menu->pos().x() << ", " << menu->pos().y() << ", away from its box";
            Press(Qt::Key_Escape);
            EXPECT_EQ(job.JobTitle->text(), "Garage");
            job.AgreeToClose();
            CloseEveryWindow();
        }
    }
}

// Enter in a box presses its window's default button (Find Members in a calculator, Ok in an editor
// taking an entry) with the box in sight: typed, then scrolled away by the wheel, the value the
// command takes shows as it acts.
TEST_F(WindowInSight, EnterThatPressesAWindowsDefaultButtonFromABoxBringsTheBoxIntoSightFirst)
{
    struct Case {
        const char* what;
        // Opens the window and answers the box, focused, its text typed, and the button.
        std::function<std::pair<QLineEdit*, QPushButton*>()> open;
        std::function<bool()> acted;
        bool maximises;
    };
    const Case cases[] = {
        {"Find Members from a bearer calculator's span",
         [this]() -> std::pair<QLineEdit*, QPushButton*> {
             MC& calculator = Open(15);
             Enter(calculator, SearchOf(15).inputs);
             QLineEdit* span = Panel(calculator).TextBox("Span");
             // The span's text, selected as the focus comes, replaced.
             TabTo(span);
             QTest::keyClicks(span, QStringLiteral("5.5"));
             return {span, Panel(calculator).FindMembers()};
         },
         [this] { return TheCalculator().CalculatorParameters().starts_with("5.5,"); }, true},
        {"Ok from the materials editor's price",
         [this]() -> std::pair<QLineEdit*, QPushButton*> {
             window.mdi->ShowMaterialTypes();
             MT& editor = *window.mdi->ChildWindows<MT>().last();
             Click(editor.cmdAdd);
             QTest::keyClicks(editor.Description, QStringLiteral("Bolts"));
             TabTo(editor.Price);
             QTest::keyClicks(editor.Price, QStringLiteral("3"));
             return {editor.Price, editor.cmdOk};
         },
         [this] {
             const auto* grid = window.mdi->ChildWindows<MT>().last()->findChild<QTableWidget*>();
             return grid != nullptr && !grid->findItems(QStringLiteral("Bolts"), Qt::MatchExactly).isEmpty();
         },
         false},
    };
    window.mdi->resize(800, 300);
    Settle();
    for (const Case& c : cases) {
        for (const Standing& standing : kStandings) {
            if (standing.maximised && !c.maximises) continue;
            SCOPED_TRACE(std::string(c.what) + ", " + standing.what);
            const auto [box, button] = c.open();
            ChildWindow& child = *window.mdi->AllChildWindows().last();
            if (standing.maximised) child.SubWindow()->showMaximized();
            Settle();
            ASSERT_EQ(QApplication::focusWidget(), box);
            WheelAway(box, standing.maximised ? ViewOf(child)->viewport() : &Viewport());
            ASSERT_NE(KeysOutOfSight(box), "") << "the wheel never took the box away";
            std::optional<std::string> boxAsPressed;
            QLineEdit* pressedFrom = box;
            const QMetaObject::Connection probe =
                QObject::connect(button, &QPushButton::pressed, [&] { boxAsPressed = KeysOutOfSight(pressedFrom); });

            Press(Qt::Key_Return);
            QObject::disconnect(probe);
            ASSERT_TRUE(boxAsPressed.has_value()) << "Enter pressed no button";
            EXPECT_EQ(*boxAsPressed, "") << "as the button was pressed";
            EXPECT_TRUE(c.acted());
            CloseEveryWindow();
        }
    }
}

// A refusal's message names a box and gives it the focus as the message closes: the focus comes back
// to the window at that box, not at the control it left for the message, and the box comes into
// sight. It came back out of sight, above the visible part, while the user looked at Find Members.
TEST_F(WindowInSight, TheBoxARefusalGivesTheFocusToComesIntoSightAsTheMessageCloses)
{
    window.mdi->resize(800, 260);
    Settle();
    MC& calculator = Open(15);
    Enter(calculator, SearchOf(15).inputs);
    QLineEdit* span = Panel(calculator).TextBox("Span");
    span->clear();
    Settle();
    TabTo(Panel(calculator).FindMembers());
    ASSERT_NE(KeysOutOfSight(span), "") << "the span shows with Find Members: nothing to try";
    // The test's platform hands the activation back to no window after a message; the desktop
    // hands it to the main window.
    ASSERT_NO_FATAL_FAILURE(PressAndAnswerTheRefusal());
    ASSERT_EQ(QApplication::focusWidget(), span);
    EXPECT_EQ(KeysOutOfSight(span), "");
}

// After the wheel took the focused box out of sight, Tab and Shift+Tab move the focus straight on to
// the next or the previous control, by the least scroll that shows it: the key does not first
// scroll back to the box it leaves, a jump the user sees.
TEST_F(WindowInSight, TabAfterTheWheelTookTheFocusAwayScrollsOnceToWhereTheFocusGoes)
{
    window.mdi->resize(800, 300);
    Settle();
    struct Case {
        Qt::Key key;
        QLineEdit* JR::*from;
        QLineEdit* JR::*to;
    };
    const Case cases[] = {{Qt::Key_Tab, &JR::ClientName, &JR::Designer},
                          {Qt::Key_Backtab, &JR::Designer, &JR::ClientName}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        JR& job = NewJobWindow();
        Settle();
        QLineEdit* from = job.*c.from;
        QLineEdit* to = job.*c.to;
        TabTo(from);
        // Both above the visible part.
        for (int i = 0; i < 30 && (BoxOutOfSight(from).empty() || BoxOutOfSight(to).empty()); ++i) TurnWheel(-1);
        ASSERT_LT(from->mapTo(&Viewport(), QPoint(0, 0)).y(), 0) << "the wheel never took the box away";
        ASSERT_LT(to->mapTo(&Viewport(), QPoint(0, 0)).y(), 0) << "the wheel never took the next box away";
        std::vector<int> scrolled;
        const QMetaObject::Connection probe = QObject::connect(Area().verticalScrollBar(), &QScrollBar::valueChanged,
                                                               [&](int value) { scrolled.push_back(value); });

        Press(c.key);
        QObject::disconnect(probe);
        ASSERT_EQ(QApplication::focusWidget(), to);
        EXPECT_EQ(scrolled.size(), 1u) << "the area scrolled more than once";
        EXPECT_EQ(to->mapTo(&Viewport(), QPoint(0, 0)).y(), 0) << "more than the least scroll";
        CloseEveryWindow();
    }
}

// Enter on a window's last buttons, which a small main window or a small window hides, acts only
// with the button in sight: reached by Tab and then scrolled away by the wheel, the button comes
// into sight before it acts.
TEST_F(WindowInSight, EnterOnAWindowsLastButtonsActsOnlyWithTheButtonInSight)
{
    const QString pdf = QString::fromStdString((folder / "detail.pdf").string());
    const EnvironmentScope printToPdf("SPANWRIGHT_PRINT_TO_PDF", pdf.toStdString());
    struct Case {
        const char* what;
        // Opens the window as the case says, and answers the button.
        std::function<QPushButton*()> open;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"the details' Print, maximised",
         [&]() -> QPushButton* {
             ShowConstructionDetails(0, Qt::WindowMaximized, nullptr);
             return window.mdi->ChildWindows<CD>().last()->cmdPrint;
         },
         [&] { return QFile::exists(pdf); }},
        {"the job window's Print Summary, maximised",
         [this]() -> QPushButton* {
             JR& job = NewJobWindow();
             job.SubWindow()->showMaximized();
             window.messages.PresetAnswer(MessageAnswer::Cancel);
             return job.cmdPrintJobSummary;
         },
         [this] { return !window.messages.Shown().empty(); }},
        {"the job window's Close, in a small main window", [this]() -> QPushButton* { return NewJobWindow().cmdClose; },
         [this] { return window.mdi->ChildWindows<JR>().isEmpty(); }},
        {"the other timber member types editor's Close, made small",
         [this]() -> QPushButton* {
             window.mdi->ShowOtherTimberMemberTypes();
             OTMT& editor = *window.mdi->ChildWindows<OTMT>().last();
             MakeSmallByTheMouse(editor);
             return editor.cmdClose;
         },
         [this] { return window.mdi->ChildWindows<OTMT>().isEmpty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.messages.Clear();
        QPushButton* button = c.open();
        ChildWindow& child = *window.mdi->AllChildWindows().last();
        Settle();
        TabTo(button);
        ASSERT_EQ(KeysOutOfSight(button), "");
        QScrollArea* view = ViewOf(child);
        const bool windowScrolls = view->verticalScrollBar()->maximum() > 0;
        WheelAway(button, windowScrolls ? view->viewport() : &Viewport());
        ASSERT_NE(KeysOutOfSight(button), "") << "the wheel never took the button away";
        std::optional<std::string> asPressed;
        const QMetaObject::Connection probe =
            QObject::connect(button, &QPushButton::pressed, [&] { asPressed = KeysOutOfSight(button); });

        Press(Qt::Key_Return);
        QObject::disconnect(probe);
        ASSERT_TRUE(asPressed.has_value()) << "Enter pressed nothing";
        EXPECT_EQ(*asPressed, "");
        EXPECT_TRUE(c.acted());
        CloseEveryWindow();
    }
}

// Made as small as it goes, the help window still shows a whole line of its text, and the caret on
// it, which the keys move. Made 220 x 70 by the mouse on a desktop whose frames go that small, its
// layout had lost the lines below the bar: the text box was 9 pixels high, less than a line, and the
// caret could not show. (The test's desktop keeps a frame larger; it is given that size directly.)
TEST_F(WindowInSight, TheHelpWindowMadeAsSmallAsItGoesShowsAWholeLineAndTheCaret)
{
    const int flashTime = QApplication::cursorFlashTime();
    // A caret that does not blink, shown in any picture.
    QApplication::setCursorFlashTime(0);
    std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
    Choose("mnu_Help_Appl");
    AH& help = *window.mdi->ChildWindows<AH>().last();
    Settle();
    help.SubWindow()->resize(220, 70);
    Settle();
    TabTo(help.RTB);
    Press(Qt::Key_Home, Qt::ControlModifier);
    const QRect line = help.RTB->cursorRect();
    EXPECT_TRUE(help.RTB->viewport()->rect().contains(line))
        << "the text box, " << help.RTB->viewport()->height() << " pixels high, shows no whole line of "
        << line.height();
    // The caret shows where the keys move it.
    const QImage before = Painted(help.RTB->viewport());
    Press(Qt::Key_Right);
    EXPECT_GE(PlainlyDifferentPixels(before, Painted(help.RTB->viewport())), line.height()) << "no caret moved";
    QApplication::setCursorFlashTime(flashTime);
}

// The help's text fills its window, whatever size the user makes it: made small, the window shows
// its bar and the text below it, no layout to scroll, down to a few lines of the text.
TEST_F(WindowInSight, TheHelpTextFillsTheHelpWindowMadeSmall)
{
    std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
    Choose("mnu_Help_Appl");
    AH& help = *window.mdi->ChildWindows<AH>().last();
    Settle();
    MakeSmallByTheMouse(help);
    Settle();
    const QScrollArea* view = ViewOf(help);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(help.RTB->mapTo(view->viewport(), QPoint(0, help.RTB->height())).y(), view->viewport()->height())
        << "the text ends above or below the window's bottom";
    EXPECT_GE(help.RTB->viewport()->height(), 2 * help.RTB->fontMetrics().lineSpacing()) << "hardly a line shows";
}

// Tab to a grid taller than its window, which lies low in the main window: the area scrolls the least
// that shows what the window shows of the grid, whose lower part lies beyond the window's bottom.
// Taken whole, the grid scrolled the area three times as far, and the window rose far above the
// visible part's bottom.
TEST_F(WindowInSight, TabToAGridTallerThanItsWindowScrollsTheAreaOnlyForWhatTheWindowShows)
{
    window.mdi->resize(800, 420);
    Settle();
    window.mdi->ShowLVLCosts();
    LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
    Settle();
    MakeSmallByTheMouse(prices);
    QMdiSubWindow* frame = prices.SubWindow();
    const QScrollArea* view = LayoutViewOf(frame);
    QTableWidget* grid = prices.LVLCostGrid;
    TabTo(prices.cmdClose);
    ASSERT_GT(grid->height(), view->viewport()->height()) << "the grid fits its window: nothing to try";
    // Its lower 50 pixels below the visible part.
    frame->move(frame->x(), Viewport().height() - frame->height() + 50);
    Settle();
    const QRect visible(Viewport().mapToGlobal(QPoint(0, 0)), Viewport().size());
    const auto gridShown = [&] {
        return QRect(grid->mapToGlobal(QPoint(0, 0)), grid->size()) &
               QRect(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    };
    ASSERT_GT(gridShown().bottom(), visible.bottom()) << "what the window shows of the grid is in sight";

    Press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(KeysOutOfSight(grid), "");
    EXPECT_EQ(gridShown().bottom(), visible.bottom()) << "more than the least scroll";
}

// A window the program opens from a window the area shows scrolled down (the construction details
// from a calculator whose lower part the user Tabbed to) shows its whole title bar, as its frame
// paints it, at every scaling of the screen: at 200 % only its lower half showed, the caption cut.
TEST_F(WindowInSight, AWindowTheProgramOpensFromAScrolledWindowShowsItsWholeTitleBar)
{
    // The visible part as high as a maximised main window gives it on a screen 1000 device pixels
    // high at 200 %: the details' list fits it, but not below the window's title bar.
    for (int i = 0; i < 3 && Viewport().height() != 441; ++i) {
        window.mdi->resize(800, window.mdi->height() + 441 - Viewport().height());
        Settle();
    }
    ASSERT_EQ(Viewport().height(), 441);
    MC& calculator = Open(3);
    Enter(calculator, SearchOf(3).inputs);
    PressFindMembers(calculator);
    ASSERT_GT(calculator.MemberListGrid->rowCount(), 0);
    TabTo(calculator.cmdConstructionDets);
    ASSERT_GT(Area().verticalScrollBar()->value(), 0) << "the area never scrolled: nothing to try";

    Press(Qt::Key_Return);
    ASSERT_EQ(window.mdi->ChildWindows<CD>().size(), 1);
    CD& details = *window.mdi->ChildWindows<CD>().last();
    QMdiSubWindow* frame = details.SubWindow();
    ASSERT_EQ(Area().activeSubWindow(), frame);
    ASSERT_EQ(QApplication::focusWidget(), details.TOC);
    ASSERT_LT(details.TOC->height(), Viewport().height());
    ASSERT_GT(details.TOC->mapTo(frame, QPoint(0, details.TOC->height())).y(), Viewport().height())
        << "the list shows with the title bar: nothing to try";
    ASSERT_EQ(TitleBarOutOfSight(frame), "");
    // The title bar as the frame paints it, found whole in what the area shows; its rounded corners,
    // which show what lies behind the frame, left out.
    const int titleHeight = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    const QRect title =
        QRect(QPoint(0, 0), QSize(std::min(frame->width(), Viewport().width()), titleHeight)).adjusted(6, 0, -6, 0);
    const QImage painted = Painted(frame).copy(PixelsWithin(title, frame->devicePixelRatioF()));
    const QImage shown =
        Painted(&Viewport())
            .copy(PixelsWithin(title.translated(frame->mapTo(&Viewport(), QPoint(0, 0))), frame->devicePixelRatioF()));
    EXPECT_EQ(PlainlyDifferentPixels(painted, shown), 0) << "the title bar shows otherwise than its frame paints it";
}

// A window brought forward whose focused grid fits the visible part, but not with the window's title
// bar, shows the grid whole, so that the rows round the current one show with it: where even the
// title bar and the current row lie further apart than the visible part is high, the grid's bottom
// edge comes to the visible part's (it came the current row's, the rows below it cut), and a grid
// exactly as high as the visible part, its current row at its bottom, comes too (it stayed where it
// was, the row out of sight).
TEST_F(WindowInSight, AWindowBroughtForwardShowsItsFocusedGridWholeWhereItFitsTheVisiblePart)
{
    struct Case {
        const char* what;
        // Opens the window and answers its grid, focused, its current row where the case says.
        std::function<QTableWidget*()> open;
        // The height of the visible part; 0: the grid's own.
        int visible;
    };
    const Case cases[] = {
        {"the job window's members, the current row at the top, 150 high",
         [this] {
             JR& job = NewJobWindow();
             AddOtherLVLMember(job);
             TabTo(job.LVLMemberGrid);
             return job.LVLMemberGrid;
         },
         150},
        {"the prices, the current row at the bottom, as high as the grid",
         [this] {
             window.mdi->ShowLVLCosts();
             LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
             TabTo(prices.LVLCostGrid);
             Press(Qt::Key_End, Qt::ControlModifier);
             return prices.LVLCostGrid;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTableWidget* grid = c.open();
        ASSERT_EQ(QApplication::focusWidget(), grid);
        const int visible = c.visible != 0 ? c.visible : grid->height();
        for (int i = 0; i < 3 && Viewport().height() != visible; ++i) {
            window.mdi->resize(800, window.mdi->height() + visible - Viewport().height());
            Settle();
        }
        ASSERT_EQ(Viewport().height(), visible);
        ChildWindow& child = *window.mdi->AllChildWindows().last();
        QMdiSubWindow* frame = child.SubWindow();
        const QRect cell = grid->visualRect(grid->currentIndex());
        ASSERT_GT(grid->viewport()->mapTo(frame, cell.bottomLeft()).y(), visible)
            << "the current row shows with the title bar: nothing to try";

        Rafters();
        ChooseInWindowMenu(*window.mdi, child.windowTitle());
        ASSERT_EQ(Area().activeSubWindow(), frame);
        ASSERT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(RowOutOfSight(grid), "");
        EXPECT_EQ(BoxOutOfSight(grid), "") << "the grid is cut";
        CloseEveryWindow();
        window.mdi->resize(800, 450);
        Settle();
    }
}

// A window the activation comes back to as the window over it closes (the prices, by Escape) shows
// its title bar whole with the current row of its focused grid, where the grid fits the visible part
// but not with the title bar, as any window made the active one by the keys does.
TEST_F(WindowInSight, AWindowHandedTheActivationBackShowsItsTitleBarWithTheCurrentRow)
{
    JR& job = NewJobWindow();
    AddOtherLVLMember(job);
    QTableWidget* grid = job.LVLMemberGrid;
    TabTo(grid);
    QMdiSubWindow* frame = job.SubWindow();
    const int rowEnd = grid->viewport()->mapTo(frame, grid->visualRect(grid->currentIndex()).bottomLeft()).y() + 1;
    const int visible = rowEnd + 10;
    for (int i = 0; i < 3 && Viewport().height() != visible; ++i) {
        window.mdi->resize(800, window.mdi->height() + visible - Viewport().height());
        Settle();
    }
    ASSERT_EQ(Viewport().height(), visible);
    ASSERT_GT(grid->mapTo(frame, QPoint(0, grid->height())).y(), visible)
        << "the grid shows with the title bar: nothing to try";
    ASSERT_LE(grid->height(), visible);

    window.mdi->ShowLVLCosts();
    LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
    ASSERT_EQ(QApplication::focusWidget(), prices.LVLCostGrid);
    Press(Qt::Key_Escape);
    ASSERT_EQ(Area().activeSubWindow(), frame);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(TitleBarOutOfSight(frame), "");
    EXPECT_EQ(RowOutOfSight(grid), "");
}

// Four windows tiled in an 800 x 450 main window, as a user has them open: a job window, a rafter
// calculator, the LVL price editor and the other timber member types editor, each about 200 pixels
// wide (tiled vertically) or 100 high (horizontally), narrower or lower than its controls.
struct Tiling {
    const char* what;
    const char* command;
};
const Tiling kTilings[] = {{"tiled vertically", "mnu_Window_TileVertically"},
                           {"tiled horizontally", "mnu_Window_TileHorizontally"}};

class TiledWindowInSight : public WindowInSight {
protected:
    void SetUp() override
    {
        WindowInSight::SetUp();
        folder.Write("otmt.txt",
                     std::string(DataFileSignature) + "\r\n00031Laminated pine lintel, kiln dry,0000590x45,7.85\r\n");
    }

    JR* job = nullptr;
    LVLCosts* prices = nullptr;
    OTMT* types = nullptr;

    void OpenFourAndTile(const Tiling& tiling)
    {
        job = &NewJobWindow();
        Rafters();
        window.mdi->ShowLVLCosts();
        prices = window.mdi->ChildWindows<LVLCosts>().last();
        window.mdi->ShowOtherTimberMemberTypes();
        types = window.mdi->ChildWindows<OTMT>().last();
        Settle();
        if (tiling.command == nullptr) return;
        Choose(tiling.command);
        Settle();
    }

    // Brings `child` forward by the Window menu and Tabs to `control`.
    void TabInWindowTo(ChildWindow& child, const QWidget* control)
    {
        ChooseInWindowMenu(*window.mdi, child.windowTitle());
        TabTo(control);
    }

    // How much of `control` the user sees across, in pixels.
    int WidthShown(const QWidget* control)
    {
        const QMdiSubWindow* frame = WindowOfControl(control)->SubWindow();
        return (QRect(control->mapToGlobal(QPoint(0, 0)), control->size()) & VisibleFor(frame)).width();
    }

    ChildWindow* WindowOfControl(const QWidget* control)
    {
        for (ChildWindow* child : window.mdi->AllChildWindows())
            if (child->isAncestorOf(control)) return child;
        return nullptr;
    }

    // A rectangle of `widget` on the screen.
    static QRect OnScreen(const QWidget* widget, const QRect& rect)
    {
        return {widget->mapToGlobal(rect.topLeft()), rect.size()};
    }

    // What keeps more of the job window's current tab from the user's sight than the caret of `box`
    // must: empty where the tab shows whole, or where, along each extent in which it is cut, the caret
    // stands at the far edge of what the user sees, so that no view could show more of the tab and
    // the caret still.
    std::string TabHiddenByMoreThanTheCaret(const QTabBar* tabs, const QWidget* box)
    {
        const QRect visible = VisibleFor(job->SubWindow());
        const QRect tab = OnScreen(tabs, tabs->tabRect(tabs->currentIndex()));
        const QRect caret = OnScreen(box, KeysPart(box));
        const auto cut = [](int tabFrom, int tabTo, int caretFrom, int caretTo, int from, int to) {
            return (tabFrom < from && caretTo < to) || (tabTo > to && caretFrom > from);
        };
        const bool across = cut(tab.left(), tab.left() + tab.width(), caret.left(), caret.left() + caret.width(),
                                visible.left(), visible.left() + visible.width());
        const bool down = cut(tab.top(), tab.top() + tab.height(), caret.top(), caret.top() + caret.height(),
                              visible.top(), visible.top() + visible.height());
        if (!across && !down) return {};
        return "the tab is cut " + std::string(across ? "across" : "down") + " with room to show more of it";
    }

    // The least room the user sees a control of `child` in, across.
    int ViewWidth(ChildWindow& child) { return LayoutViewOf(child.SubWindow())->viewport()->width(); }
};

// In a tiled window narrower than a box, the caret stays in sight after every key typed at the end of
// the box, one line or several, on past the box's own end, where the box scrolls its text: the typing
// ran out of sight right of the window's edge in a job's Company, and in its Comments each key first
// brought back the caret where it was before the key.
// The menu of the box opens at the caret, inside the window.
TEST_F(TiledWindowInSight, TheCaretOfABoxWiderThanItsWindowShowsAfterEveryKey)
{
    OpenFourAndTile(kTilings[0]);
    struct Case {
        const char* what;
        QWidget* box;
        Qt::Key start;
    };
    const Case cases[] = {{"Company, one line", job->Company, Qt::Key_End},
                          {"Comments, several lines", job->Comments, Qt::Key_End}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabInWindowTo(*job, c.box);
        ASSERT_GT(c.box->width(), ViewWidth(*job)) << "the box fits its window: nothing to try";
        Press(c.start, Qt::ControlModifier);
        EXPECT_EQ(KeysOutOfSight(c.box), "") << "at the end";
        int moved = 0;
        for (const QChar letter : QStringLiteral("CARPENTERS AND JOINERS OF SMITHFIELD, WHARF RD LTD")) {
            const QRect before = KeysPart(c.box);
            QTest::keyClick(QApplication::focusWidget(), letter.toLatin1());
            Settle(0);
            EXPECT_EQ(KeysOutOfSight(c.box), "") << "after " << QString(letter).toStdString();
            if (KeysPart(c.box) != before) ++moved;
        }
        EXPECT_GT(moved, 10) << "the caret hardly moved";
        if (auto* box = qobject_cast<QLineEdit*>(c.box)) {
            EXPECT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << "the text fits its box";
        }
        // The menu opens at the caret, in the window that holds the box.
        Press(Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        EXPECT_TRUE(VisibleFor(job->SubWindow()).contains(menu->pos()))
            << "the menu opened at " << menu->pos().x() << ", " << menu->pos().y() << ", outside the window";
        Press(Qt::Key_Escape);
    }
}

// A tab bar wider than its tiled window shows its current tab as the arrows move it, whole where it
// fits the window, and Ctrl+Page Down and Ctrl+Page Up bring the tab that names the page they turn to,
// wherever the focus is in the job window (on Close, below the pages).
TEST_F(TiledWindowInSight, TheCurrentTabOfAPageControlWiderThanItsWindowShows)
{
    for (const Tiling& tiling : kTilings) {
        SCOPED_TRACE(tiling.what);
        OpenFourAndTile(tiling);
        QTabBar* tabs = job->JRTab->tabBar();
        TabInWindowTo(*job, job->cmdClose);
        const QScrollArea* view = LayoutViewOf(job->SubWindow());
        ASSERT_TRUE(view->horizontalScrollBar()->maximum() > 0 || view->verticalScrollBar()->maximum() > 0)
            << "the job window shows its layout whole: nothing to try";
        ASSERT_NE(KeysOutOfSight(tabs), "") << "the tabs show with Close: nothing to try";
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}) {
            const int before = tabs->currentIndex();
            Press(key, Qt::ControlModifier);
            ASSERT_NE(tabs->currentIndex(), before);
            EXPECT_EQ(KeysOutOfSight(tabs), "")
                << "by " << QKeySequence(key | Qt::ControlModifier).toString().toStdString() << " to tab "
                << tabs->currentIndex();
        }

        TabTo(tabs);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
            Press(key);
            EXPECT_EQ(KeysOutOfSight(tabs), "")
                << "by " << QKeySequence(key).toString().toStdString() << " to tab " << tabs->currentIndex();
        }
        CloseEveryWindow();
    }
}

// Ctrl+Page Down and Ctrl+Page Up pressed in a box outside the pages turn the page with the box's
// caret, where the next letter goes, still in sight, and bring the new tab only as far as the caret
// stays in sight too: they scrolled the view to the tab and left the caret of Company about 80
// pixels right of the window's edge, and at 1024 x 600 the whole of Comments out of sight. So at
// both levels: the job window's view, tiled, and the area, the job window wider than it.
TEST_F(TiledWindowInSight, APageTurnedFromABoxOutsideThePagesKeepsTheBoxsCaretInSight)
{
    struct Case {
        const char* what;
        QSize mainWindow;
        QWidget* (*box)(const JR& job);
        int typing; // the box's limit, typed full
        Qt::KeyboardModifiers toTheEnd;
    };
    const Case cases[] = {
        {"Company, 800 x 450", {800, 450}, [](const JR& job) -> QWidget* { return job.Company; }, 50, Qt::NoModifier},
        {"Comments, 1024 x 600",
         {1024, 600},
         [](const JR& job) -> QWidget* { return job.Comments; },
         255,
         Qt::ControlModifier},
        {"Comments, 480 x 450",
         {480, 450},
         [](const JR& job) -> QWidget* { return job.Comments; },
         255,
         Qt::ControlModifier},
    };
    // Tiled, where the job window's view scrolls its layout; and as the windows opened, where the
    // area scrolls the job window, wider than the area.
    const Tiling tilings[] = {kTilings[0], kTilings[1], {"as they opened", nullptr}};
    for (const Case& c : cases) {
        for (const Tiling& tiling : tilings) {
            SCOPED_TRACE(std::string(c.what) + ", " + tiling.what);
            window.mdi->resize(c.mainWindow);
            Settle();
            OpenFourAndTile(tiling);
            QWidget* box = c.box(*job);
            QTabBar* tabs = job->JRTab->tabBar();
            TabInWindowTo(*job, box);
            const QString words = QStringLiteral("CARPENTERS AND JOINERS OF SMITHFIELD, WHARF ROAD ");
            QString typed;
            while (typed.size() < c.typing) typed += words;
            QTest::keyClicks(box, typed.left(c.typing));
            Press(Qt::Key_End, c.toTheEnd);
            ASSERT_EQ(KeysOutOfSight(box), "") << "at the end";
            const QRect caret = KeysPart(box);
            for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}) {
                const std::string by = QKeySequence(key | Qt::ControlModifier).toString().toStdString();
                const int before = tabs->currentIndex();
                Press(key, Qt::ControlModifier);
                ASSERT_NE(tabs->currentIndex(), before) << by << " turned no page";
                ASSERT_EQ(QApplication::focusWidget(), box) << by;
                EXPECT_EQ(KeysPart(box), caret) << by << " moved the caret";
                EXPECT_EQ(KeysOutOfSight(box), "") << "by " << by << " to tab " << tabs->currentIndex();
                EXPECT_EQ(TabHiddenByMoreThanTheCaret(tabs, box), "") << "by " << by;
            }
            CloseEveryWindow();
        }
    }
}

// Add and Modify of a list editor put the focus in its first box, which the window's view shows, its
// start with the caret, however the window is tiled: the focus passed through the window's frame as
// the button went, and the box stayed where it was, only its end showing or wholly above the view.
// A refusal naming a box brings it too.
TEST_F(TiledWindowInSight, TheBoxAListEditorsCommandFocusesComesIntoSight)
{
    struct Case {
        const char* what;
        std::function<QPushButton*()> button;
        std::function<QLineEdit*()> box;
    };
    const Case cases[] = {
        {"Add of the timber types", [this] { return types->cmdAdd; }, [this] { return types->Description; }},
        {"Modify of the timber types", [this] { return types->cmdModify; }, [this] { return types->Description; }},
        {"Modify of the prices", [this] { return prices->cmdModify; }, [this] { return prices->Cost; }},
    };
    for (const Tiling& tiling : kTilings) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + tiling.what);
            OpenFourAndTile(tiling);
            QPushButton* button = c.button();
            ChildWindow& editor = *WindowOfControl(button);
            TabInWindowTo(editor, button);
            // The user has looked over the list, its right end, by the window's scroll bar.
            QScrollBar* across = LayoutViewOf(editor.SubWindow())->horizontalScrollBar();
            across->setValue(across->maximum());
            Settle(0);
            Press(Qt::Key_Space);
            QLineEdit* box = c.box();
            ASSERT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(KeysOutOfSight(box), "");
            EXPECT_EQ(WidthShown(box), std::min(box->width(), ViewWidth(editor))) << "only a part of the box shows";
            if (box == types->Description) {
                // Ok with the description empty: the refusal names it and gives it the focus.
                box->clear();
                TabTo(types->cmdOk);
                ASSERT_NO_FATAL_FAILURE(PressAndAnswerTheRefusal());
                ASSERT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(KeysOutOfSight(box), "") << "after the refusal";
                window.messages.Clear();
            }
            CloseEveryWindow();
        }
    }
}

// A read-only text wider than its tiled window comes into sight with its caret, and with as much of
// the text as the window shows: it came as a sliver at the window's edge, its text beyond.
TEST_F(TiledWindowInSight, AReadOnlyTextWiderThanItsWindowShowsItsCaretAndItsText)
{
    OpenFourAndTile(kTilings[0]);
    ShowConstructionDetails(0, Qt::WindowNoState, nullptr);
    CD& details = *window.mdi->ChildWindows<CD>().last();
    Choose("mnu_Window_TileVertically");
    Settle();
    QPlainTextEdit* notes = details.CD_Text;
    TabInWindowTo(details, notes);
    ASSERT_GT(notes->width(), ViewWidth(details)) << "the notes fit their window: nothing to try";
    EXPECT_EQ(KeysOutOfSight(notes), "");
    EXPECT_EQ(WidthShown(notes), ViewWidth(details)) << "only a sliver of the notes shows";
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        Press(key);
        EXPECT_EQ(KeysOutOfSight(notes), "") << QKeySequence(key).toString().toStdString();
    }
}

// In a grid wider than its tiled window, the keys act on the current cell, which shows as the arrows
// move it along the row: the row filling the view from its start left the price cell out of sight.
TEST_F(TiledWindowInSight, TheCurrentCellOfAGridWiderThanItsWindowShows)
{
    OpenFourAndTile(kTilings[0]);
    auto* grid = types->findChild<QTableWidget*>();
    TabInWindowTo(*types, grid);
    ASSERT_GT(grid->width(), ViewWidth(*types)) << "the grid fits its window: nothing to try";
    int columns = 0;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
        Press(key);
        EXPECT_EQ(KeysOutOfSight(grid), "") << "column " << grid->currentColumn();
        columns = std::max(columns, grid->currentColumn());
    }
    EXPECT_GE(columns, 2) << "the arrows never reached the price";
}

// A menu key on a control that has no menu (a grid, a button) opens nothing and scrolls nothing,
// though the control lies out of sight: it scrolled the window to the control and opened nothing.
TEST_F(TiledWindowInSight, AMenuKeyOnAControlWithoutAMenuScrollsNothing)
{
    OpenFourAndTile(kTilings[1]);
    const std::pair<const char*, QWidget*> controls[] = {{"the price grid", prices->LVLCostGrid},
                                                         {"Modify", prices->cmdModify}};
    for (const auto& [what, control] : controls) {
        SCOPED_TRACE(what);
        TabInWindowTo(*prices, control);
        WheelAway(control, LayoutViewOf(prices->SubWindow())->viewport());
        ASSERT_NE(KeysOutOfSight(control), "") << "the wheel never took the control away";
        const auto scrolls = Scrolls(*prices);
        Press(Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
        EXPECT_EQ(Scrolls(*prices), scrolls);
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
}

// A menu key on a grid, which has no menu of its own, opens no menu either where the grid's current
// cell, scrolled away, lies under its window's title bar: handed on, the key reached the window's
// frame with the cell's place, which it took for a place of its title bar, and opened the frame's
// own menu there (Restore, Move, Close).
TEST_F(TiledWindowInSight, AMenuKeyOnAGridWhoseCellLiesUnderTheTitleBarOpensNoMenu)
{
    OpenFourAndTile(kTilings[1]);
    QTableWidget* grid = prices->LVLCostGrid;
    TabInWindowTo(*prices, grid);
    QMdiSubWindow* frame = prices->SubWindow();
    // The user scrolls the window's layout by its scroll bar until the current cell, where a menu
    // the keys open opens, lies under the title bar.
    const int titleHeight = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    const auto cellInFrame = [&] {
        return grid->mapTo(frame, grid->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    };
    QScrollBar* down = ViewOf(*prices)->verticalScrollBar();
    down->setValue(down->value() + cellInFrame().y() - titleHeight / 2);
    Settle(0);
    ASSERT_TRUE(QRect(0, 0, frame->width(), titleHeight).contains(cellInFrame()))
        << "the cell lies at " << cellInFrame().x() << ", " << cellInFrame().y() << " of its frame: nothing to try";
    ASSERT_NE(KeysOutOfSight(grid), "");
    const auto scrolls = Scrolls(*prices);

    // Any menu that opens is closed again, and remembered; a menu of the frame waits in its own loop.
    std::vector<std::string> opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            opened.push_back(Described(menu).toStdString() + " " + menu->windowTitle().toStdString());
            menu->close();
        }
    });
    closer.start(10);
    Press(Qt::Key_F10, Qt::ShiftModifier);
    Settle();
    closer.stop();
    EXPECT_EQ(opened, std::vector<std::string>()) << "a menu opened";
    EXPECT_EQ(Scrolls(*prices), scrolls);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

// The focus that leaves a window's control for the menu bar or a dialog and comes back to it moves
// nothing: the window stays where the user scrolled it, away from the control, as it was left. It
// scrolled back to the control as the focus came back.
TEST_F(TiledWindowInSight, TheFocusBackFromTheMenuBarOrADialogLeavesTheWindowWhereTheUserScrolledIt)
{
    struct Way {
        const char* what;
        std::function<void()> goAndComeBack;
    };
    const Way ways[] = {
        {"F10, Escape",
         [] {
             Press(Qt::Key_F10);
             ASSERT_NE(qobject_cast<QMenuBar*>(QApplication::focusWidget()), nullptr) << "F10 left the focus";
             Press(Qt::Key_Escape);
         }},
        {"F10, File, Open Job Record..., Escape",
         [this] {
             window.dialogs.AnswerInDialogs([](QFileDialog& dialog) {
                 ASSERT_TRUE(BecomesActive(dialog));
                 Press(Qt::Key_Escape);
             });
             Press(Qt::Key_F10);
             Press(Qt::Key_Return);
             Press(Qt::Key_Down);
             auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(file, nullptr) << "the File menu never opened";
             ASSERT_EQ(file->activeAction()->text().toStdString(), "Open Job Record...");
             Press(Qt::Key_Return);
             window.dialogs.AnswerInDialogs(nullptr);
             ASSERT_EQ(window.dialogs.Asked().size(), 1u);
             window.mdi->activateWindow();
             ASSERT_TRUE(BecomesActive(*window.mdi));
             Settle();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        OpenFourAndTile(kTilings[1]);
        QPushButton* modify = prices->cmdModify;
        TabInWindowTo(*prices, modify);
        WheelAway(modify, ViewOf(*prices)->viewport());
        ASSERT_NE(KeysOutOfSight(modify), "") << "the wheel never took Modify away";
        const auto scrolls = Scrolls(*prices);
        const auto places = Places();

        way.goAndComeBack();
        ASSERT_EQ(QApplication::focusWidget(), modify);
        EXPECT_EQ(Scrolls(*prices), scrolls);
        EXPECT_EQ(Places(), places);
        CloseEveryWindow();
    }
}

} // namespace
} // namespace spanwright
