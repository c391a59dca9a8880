// No arrangement of windows keeps the program from answering. Whatever windows the main window's
// area holds, in whatever state, opened or brought forward over a maximised one, tiled, cascaded,
// switched by Ctrl+Tab, restored or minimised, in a small main window: the area lays itself out and
// the queue of posted events drains within a few passes, a maximised window covers the whole visible
// part of the area, and the active window takes the keys. The verdicts count passes of the event
// queue and live widgets, never time. Every step is followed by a bounded drain before anything else
// runs the event loop, so that a layout that never settles fails its case instead of hanging.
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "app/calculator/member_panel.h"
#include "app/frame/window_ways.h"

namespace spanwright {
namespace {

using namespace testing_support;

class AreaSettles : public WindowWays {
protected:
    // What keeps the area from having settled with the active window taking the keys; empty when it
    // has. The queue drains; a maximised active window covers the visible part of the area, which then
    // has no scroll bars; and, unless minimised, it holds the focus in one of its controls, and Tab
    // moves the focus on to another of them.
    std::string NotSettled()
    {
        if (!Drains()) return "the queue of posted events never drains";
        if (QWidget* menu = QApplication::activePopupWidget())
            return "a menu is open: " + Described(menu).toStdString();
        QMdiSubWindow* active = Area().activeSubWindow();
        if (active == nullptr) return "no window is active";
        const QRect visible = Area().viewport()->rect();
        if (active->isMaximized()) {
            const QRect covered(active->pos(), active->size());
            if (!covered.contains(visible))
                return "the maximised window lies at " + std::to_string(active->x()) + ", " +
                       std::to_string(active->y()) + " (" + std::to_string(active->width()) + " x " +
                       std::to_string(active->height()) + ") of a visible area of " + std::to_string(visible.width()) +
                       " x " + std::to_string(visible.height());
            const QSize least = active->minimumSizeHint().expandedTo(active->minimumSize());
            if ((Area().horizontalScrollBar()->isVisible() || Area().verticalScrollBar()->isVisible()) &&
                Area().maximumViewportSize().expandedTo(least) == Area().maximumViewportSize())
                return "the area shows scroll bars beside a maximised window that fits it";
        }
        if (active->isMinimized()) return {};
        ChildWindow* child = WindowOfFrame(active);
        QWidget* focus = QApplication::focusWidget();
        if (child == nullptr || !child->isAncestorOf(focus))
            return "the focus is on " + Described(focus).toStdString() + ", outside the active window";
        QTest::keyClick(focus, Qt::Key_Tab);
        if (!Drains()) return "the queue of posted events never drains after Tab";
        QWidget* next = QApplication::focusWidget();
        if (next == focus || !child->isAncestorOf(next))
            return "Tab moved the focus from " + Described(focus).toStdString() + " to " +
                   Described(next).toStdString();
        return {};
    }
};

} // namespace

// The user's steps of the report, by the keys and the mouse as the user takes them: a job window tiled
// and then maximised by its button, a hip or valley rafter calculator opened over it (maximised in its
// place), a search typed and run, the span table shown, and then the LVL price editor opened from the
// File menu. The editor shows maximised over the whole visible area, and Down moves its current row.
TEST_F(AreaSettles, AListEditorOpenedOverAMaximisedCalculatorShowingItsSpanTable)
{
    // The program's own span tables, loaded as the calculator opens.
    DefineSpanTables();
    for (const MainSize& main : kMainSizes) {
        SCOPED_TRACE(main.what);
        StartAfresh(main.size);
        try {
            ChooseByKeys({"File", "New Job Record..."});
            ChooseByKeys({"Window", "Tile Horizontally"});
            Maximise(*Main().ChildWindows<JR>().last());
            ChooseByKeys({"Member Calculator", "Rafters", "Hip or Valley"});
            MC& calculator = *Main().ChildWindows<MC>().last();
            ASSERT_TRUE(calculator.SubWindow()->isMaximized());
            MemberPanel& panel = Panel(calculator);
            ASSERT_EQ(QApplication::focusWidget(), panel.TextBox("Span"));
            TypeTheReportedSearchByKeys(panel);
            ASSERT_EQ(calculator.MemberListGrid->rowCount(), 3) << "Find Members found other members";
            TabByKeysTo(calculator.cmdShowTable);
            Key(Qt::Key_Space);
            ASSERT_TRUE(calculator.SpanTable->isVisible());

            ChooseByKeys({"File", "Veltora LVL Prices..."});
            ASSERT_TRUE(Drains()) << "the queue of posted events never drains";
            LVLCosts& prices = *Main().ChildWindows<LVLCosts>().last();
            EXPECT_EQ(Area().activeSubWindow(), prices.SubWindow());
            EXPECT_TRUE(prices.SubWindow()->isMaximized());
            EXPECT_EQ(prices.SubWindow()->geometry(), Area().viewport()->rect()) << "the editor covers the area";
            EXPECT_FALSE(Area().horizontalScrollBar()->isVisible());
            EXPECT_FALSE(Area().verticalScrollBar()->isVisible());
            ASSERT_EQ(QApplication::focusWidget(), prices.LVLCostGrid);
            const int row = prices.LVLCostGrid->currentRow();
            Key(Qt::Key_Down);
            EXPECT_EQ(prices.LVLCostGrid->currentRow(), row + 1);
        } catch (const NeverDrains& never) {
            ADD_FAILURE() << "the queue of posted events never drains after " << never.after;
            StartAfresh(main.size);
        }
    }
}

// Every kind of window opened over every kind, maximised in its largest state. The representative
// pairs: every kind opened over a job, a calculator showing its span table, the construction details,
// the LVL price editor and one of the two type list editors in their input modes, and help; each
// calculator panel in one of its states, the one of the report in all three. (The windows made active
// below lie over a calculator showing its results and the other type list editor too.)
TEST_F(AreaSettles, AWindowOpenedOverAMaximisedOneSettles)
{
    const std::vector<Kind> under = {JobKind(),        CalculatorKind(2, 2), DetailsKind(),
                                     kPricesModifying, kMaterialsAdding,     HelpKind()};
    std::vector<Kind> over = {JobKind(), DetailsKind(), HelpKind(), kPrices,         kPricesModifying,
                              kTypes,    kTypesAdding,  kMaterials, kMaterialsAdding};
    for (int type = 1; type <= 19; ++type) over.push_back(CalculatorKind(type, type % 3));
    over.push_back(CalculatorKind(2, 0));
    over.push_back(CalculatorKind(2, 1));
    for (const MainSize& main : kMainSizes) {
        SCOPED_TRACE(main.what);
        for (const Kind& below : under) {
            SCOPED_TRACE("over " + below.what);
            ChildWindow* maximised = nullptr;
            const auto setUp = [&] {
                StartAfresh(main.size);
                maximised = below.open(*this);
                Maximise(*maximised);
            };
            setUp();
            const qsizetype widgets = LiveWidgets();
            for (const Kind& above : over) {
                SCOPED_TRACE(above.what);
                try {
                    ChildWindow* opened = above.open(*this);
                    if (opened == maximised) continue;
                    EXPECT_EQ(NotSettled(), "");
                    opened->SubWindow()->close();
                    Calm("closed");
                    EXPECT_EQ(NotSettled(), "") << "closed";
                    EXPECT_EQ(LiveWidgets(), widgets) << "widgets left alive by a window opened and closed";
                } catch (const NeverDrains& never) {
                    ADD_FAILURE() << "the queue never drains after " << never.after;
                    setUp();
                }
            }
        }
    }
}

// Every kind of window made active over every kind maximised in its largest state, by the keys from
// the Window menu: the one made active is shown maximised in the other's place. One window of each
// kind is open, and calculators of seven member types in their three states; the representative pairs
// are every window made active over a job, a calculator showing its span table, another showing its
// results, the construction details, two editors in their input modes, a third in its list mode, and
// help. (Every calculator panel is opened over a maximised window above.)
TEST_F(AreaSettles, AWindowMadeActiveOverAMaximisedOneSettles)
{
    std::vector<Kind> kinds = {JobKind(), DetailsKind(), HelpKind(), kPricesModifying, kTypes, kMaterialsAdding};
    for (const auto& [type, state] : {std::pair{1, 0}, {2, 2}, {8, 1}, {12, 2}, {14, 0}, {17, 1}, {19, 2}})
        kinds.push_back(CalculatorKind(type, state));
    const std::vector<std::string> under = {"job",
                                            "calculator 2 with results and span table",
                                            "calculator 17 with results",
                                            "construction details",
                                            "LVL prices, modifying",
                                            "other timber member types",
                                            "materials, adding",
                                            "help"};
    for (const MainSize& main : kMainSizes) {
        SCOPED_TRACE(main.what);
        std::map<std::string, ChildWindow*> open;
        const auto setUp = [&] {
            StartAfresh(main.size);
            open.clear();
            for (const Kind& kind : kinds) open[kind.what] = kind.open(*this);
            // The construction details open maximised, and so did every window after them.
            if (QMdiSubWindow* active = Area().activeSubWindow(); active != nullptr && active->isMaximized())
                ClickMaximisedWindowButton(QStyle::SC_MdiNormalButton);
        };
        try {
            setUp();
            // As many as with the first window made active over a maximised one (which puts its
            // buttons into the menu bar).
            std::optional<qsizetype> widgets;
            for (const std::string& below : under) {
                SCOPED_TRACE("over " + below);
                ASSERT_EQ(open.count(below), 1u);
                for (const Kind& above : kinds) {
                    if (above.what == below) continue;
                    SCOPED_TRACE(above.what);
                    try {
                        ChooseWindowByKeys(*open[below]);
                        if (!open[below]->SubWindow()->isMaximized()) Maximise(*open[below]);
                        EXPECT_EQ(NotSettled(), "") << "maximised";
                        ChooseWindowByKeys(*open[above.what]);
                        EXPECT_TRUE(open[above.what]->SubWindow()->isMaximized());
                        EXPECT_EQ(NotSettled(), "");
                        if (!widgets) widgets = LiveWidgets();
                        EXPECT_EQ(LiveWidgets(), *widgets) << "widgets left alive by a window made active";
                    } catch (const NeverDrains& never) {
                        ADD_FAILURE() << "the queue never drains after " << never.after;
                        setUp();
                    }
                }
            }
        } catch (const NeverDrains& never) {
            ADD_FAILURE() << "the queue never drains after " << never.after;
            StartAfresh(main.size);
        }
    }
}

// The windows arranged by the Window menu (tiled, cascaded, icons arranged), switched by Ctrl+Tab and
// Ctrl+Shift+Tab, maximised, restored and minimised by their buttons, brought back by the Window menu,
// and the main window made larger and smaller under a maximised one, all of it twice: after every step the area settles
// and the active window takes the keys, and the second time round leaves as many widgets alive as the first.
TEST_F(AreaSettles, WindowsArrangedSwitchedRestoredAndMinimisedSettle)
{
    const std::vector<Kind> kinds = {JobKind(),
                                     CalculatorKind(2, 2),
                                     CalculatorKind(17, 1),
                                     CalculatorKind(8, 0),
                                     DetailsKind(),
                                     kPricesModifying,
                                     kTypes,
                                     kMaterialsAdding,
                                     HelpKind()};
    for (const MainSize& main : kMainSizes) {
        SCOPED_TRACE(main.what);
        StartAfresh(main.size);
        std::vector<ChildWindow*> windows;
        try {
            for (const Kind& kind : kinds) windows.push_back(kind.open(*this));
        } catch (const NeverDrains& never) {
            ADD_FAILURE() << "the queue never drains after " << never.after;
            continue;
        }
        const auto step = [&](const std::string& what, const std::function<void()>& act) {
            SCOPED_TRACE(what);
            act();
            EXPECT_EQ(NotSettled(), "");
        };
        std::vector<qsizetype> widgets;
        try {
            for (int round = 1; round <= 2; ++round) {
                SCOPED_TRACE("round " + std::to_string(round));
                for (const char* arrangement : {"Tile Horizontally", "Tile Vertically", "Cascade"})
                    step(arrangement, [&] { ChooseByKeys({"Window", arrangement}); });
                step("maximised", [&] { Maximise(*WindowOfFrame(Area().activeSubWindow())); });
                for (const MainSize& other : kMainSizes)
                    step(std::string("the main window made ") + other.what, [&] {
                        Main().resize(other.size);
                        Calm("the main window resized");
                    });
                step("the main window made its size again", [&] {
                    Main().resize(main.size);
                    Calm("the main window resized");
                });
                for (std::size_t i = 0; i <= windows.size(); ++i)
                    step("Ctrl+Tab " + std::to_string(i), [&] { SwitchWindowsByKeys(false); });
                for (int i = 0; i < 3; ++i) step("Ctrl+Shift+Tab", [&] { SwitchWindowsByKeys(true); });
                step("restored", [&] { ClickMaximisedWindowButton(QStyle::SC_MdiNormalButton); });
                step("maximised again", [&] { Maximise(*WindowOfFrame(Area().activeSubWindow())); });
                step("minimised from maximised", [&] { ClickMaximisedWindowButton(QStyle::SC_MdiMinButton); });
                step("Ctrl+Tab", [&] { SwitchWindowsByKeys(false); });
                for (ChildWindow* child : windows)
                    if (!child->IsMinimised())
                        step("minimised " + Described(child).toStdString(), [&] {
                            ChooseWindowByKeys(*child);
                            if (child->SubWindow()->isMaximized())
                                ClickMaximisedWindowButton(QStyle::SC_MdiMinButton);
                            else
                                UseTitleBarButton(child->SubWindow(), QStyle::SC_TitleBarMinButton,
                                                  QStringLiteral("Mi&nimize"));
                        });
                step("Arrange Icons", [&] { ChooseByKeys({"Window", "Arrange Icons"}); });
                for (ChildWindow* child : windows)
                    step("brought back " + Described(child).toStdString(), [&] { ChooseWindowByKeys(*child); });
                step("restored by its button", [&] {
                    QMdiSubWindow* active = Area().activeSubWindow();
                    if (active->isMinimized())
                        UseTitleBarButton(active, QStyle::SC_TitleBarNormalButton, QStringLiteral("&Restore"));
                });
                widgets.push_back(LiveWidgets());
            }
        } catch (const NeverDrains& never) {
            ADD_FAILURE() << "the queue never drains after " << never.after;
            StartAfresh(main.size);
            continue;
        }
        EXPECT_EQ(widgets.front(), widgets.back()) << "widgets left alive by the second round";
    }
}

} // namespace spanwright
