// Switching between maximised windows leaves nothing behind. Two windows maximised in a main window
// of 800 x 450, switched a thousand times by Ctrl+Tab as the user presses it and by the Window menu's
// items: the widgets and the blocks of memory alive (allocations.h) are as many after the thousandth
// switch as after the tenth. Every switch repaints the maximised window's buttons in the menu bar;
// each paint that left its pictures in Qt's pixmap cache showed here as a dozen blocks a switch. And
// the Window menu opened by the mouse and a window chosen from it, a hundred times, leaves its window
// with no more links to the application's focus than ten times did: Qt linked the window of every
// menu that opened and kept the link once it had closed, a link for every opening. (The blocks are
// not counted there: the tests' platform keeps a record of every window a menu opens in, and the
// menu opens in a new one each time.)
#include <cstdint>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include "app/allocations.h"
#include "app/jobs/job_window_fixture.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The blocks that the switches may leave once, in all: the pictures Qt's style keeps in its cache for
// a look it draws a first time (a grid's headings, a box's frame), which every later paint finds. A
// block left by every twentieth switch passes it.
constexpr std::int64_t kKeptOnce = 48;

// The links of a window to the application's focus object, which Qt makes when the window takes the
// focus and should undo when it gives it up.
struct Links : QObject {
    static int ToTheFocus(const QWindow* window)
    {
        return (window->*(&Links::receivers))(SIGNAL(focusObjectChanged(QObject*)));
    }
};

class WindowSwitches : public JobWindow {
public:
    MDI& Main() { return *window.mdi; }

    // A main window of 800 x 450 with a job window maximised by its title bar's button, as the user
    // maximises it, and a calculator opened over it, shown maximised in its place.
    void TwoMaximisedWindows()
    {
        Main().resize(800, 450);
        Settle();
        JR& job = NewJobWindow();
        Settle(0);
        QMdiSubWindow* frame = job.SubWindow();
        ClickAt(frame, TitleBarButton(frame, QStyle::SC_TitleBarMaxButton));
        ASSERT_TRUE(frame->isMaximized());
        MC& calculator = Open(2);
        Settle(0);
        ASSERT_TRUE(calculator.SubWindow()->isMaximized());
    }

    // Ctrl+Tab as the user presses it: the other window of the two comes forward.
    void CtrlTab()
    {
        PressCtrlTab(Main(), false);
        Settle(0);
    }

    // The other window's item of the Window menu chosen: the menu lists the windows as it is about to
    // show, the active one's item checked.
    void ByTheWindowMenusItem()
    {
        QMenu* menu = Main().WindowMenu();
        emit menu->aboutToShow();
        for (QAction* item : menu->actions())
            if (item->isCheckable() && !item->isChecked()) {
                item->trigger();
                Settle(0);
                return;
            }
        FAIL() << "the Window menu lists no other window";
    }

    // The Window menu opened on the menu bar by the mouse and the other window's item clicked.
    void ByTheWindowMenuWithTheMouse()
    {
        QMenuBar* bar = Main().menuBar();
        QMenu* menu = Main().WindowMenu();
        ClickAt(bar, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_EQ(QApplication::activePopupWidget(), menu) << "the Window menu did not open";
        for (QAction* item : menu->actions())
            if (item->isCheckable() && !item->isChecked()) {
                ClickAt(menu, menu->actionGeometry(item).center());
                return;
            }
        FAIL() << "the Window menu lists no other window";
    }

    // Switches `times` by `way`, each bringing the other window forward, maximised in the place of the
    // one before, and runs `at` after each.
    template <class At> void Switch(int times, void (WindowSwitches::*way)(), At at)
    {
        for (int switches = 1; switches <= times; ++switches) {
            const QMdiSubWindow* before = Main().Area()->activeSubWindow();
            (this->*way)();
            if (HasFatalFailure()) return;
            const QMdiSubWindow* after = Main().Area()->activeSubWindow();
            ASSERT_TRUE(after != nullptr && after != before && after->isMaximized()) << "switch " << switches;
            at(switches);
        }
    }

    struct Alive {
        qsizetype widgets = 0;
        std::int64_t blocks = 0;
    };
    // What is alive, once what was closed has gone.
    static Alive Count()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return {QApplication::allWidgets().size(), *LiveAllocations()};
    }
};

TEST_F(WindowSwitches, AThousandSwitchesBetweenMaximisedWindowsLeaveWhatTenDid)
{
    if (!LiveAllocations()) GTEST_SKIP() << "this build's allocator does not let the blocks be counted";
    ASSERT_NO_FATAL_FAILURE(TwoMaximisedWindows());
    const struct {
        const char* what;
        void (WindowSwitches::*way)();
    } ways[] = {{"Ctrl+Tab", &WindowSwitches::CtrlTab}, {"the Window menu", &WindowSwitches::ByTheWindowMenusItem}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        Alive ten;
        ASSERT_NO_FATAL_FAILURE(Switch(1000, way.way, [&](int switches) {
            if (switches == 10) ten = Count();
        }));
        const Alive thousand = Count();
        EXPECT_EQ(thousand.widgets, ten.widgets) << "widgets left alive by the switches";
        EXPECT_LE(thousand.blocks - ten.blocks, kKeptOnce)
            << "blocks of memory left alive by 990 switches: " << thousand.blocks - ten.blocks;
    }
}

TEST_F(WindowSwitches, TheWindowMenuOpenedAHundredTimesKeepsNoMoreLinksToTheFocusThanTenTimes)
{
    ASSERT_NO_FATAL_FAILURE(TwoMaximisedWindows());
    const QWindow* menu = nullptr;
    int ten = 0;
    ASSERT_NO_FATAL_FAILURE(Switch(100, &WindowSwitches::ByTheWindowMenuWithTheMouse, [&](int switches) {
        menu = Main().WindowMenu()->windowHandle();
        if (switches == 10) ten = Links::ToTheFocus(menu);
    }));
    ASSERT_NE(menu, nullptr);
    EXPECT_LE(Links::ToTheFocus(menu), ten) << "links of the Window menu's window to the focus";
    EXPECT_LE(ten, 1);
}

} // namespace
} // namespace spanwright
