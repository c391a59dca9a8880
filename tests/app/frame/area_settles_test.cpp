// No arrangement of windows keeps the program from answering. Whatever windows the main window's
// area holds, in whatever state, opened or brought forward over a maximised one, tiled, cascaded,
// switched by Ctrl+Tab, restored or minimised, in a small main window: the area lays itself out and
// the queue of posted events drains within a few passes, a maximised window covers the whole visible
// part of the area, and the active window takes the keys. The verdicts count passes of the event
// queue and live widgets, never time. Every step is followed by a bounded drain before anything else
// runs the event loop, so that a layout that never settles fails its case instead of hanging.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTableWidget>
#include <QTest>

#include "app/calculator/member_panel.h"
#include "app/details/cd.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "core/util/text.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The most passes of the event queue a change of the windows may take to settle: each pass delivers
// what the one before posted, and a layout that settles posts less at each pass, nothing after a few.
// A layout that does not settle posts more at every pass, three or four times as much: the drain
// gives up once a pass delivers more than a settling one ever does (a few hundred events).
constexpr int kMostPasses = 8;
constexpr int kMostEventsInAPass = 5000;

// Counts the events the application delivers while it watches.
class Deliveries : public QObject {
public:
    Deliveries() { qApp->installEventFilter(this); }
    ~Deliveries() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        return false;
    }
};

// Whether a pass of the queue of posted events finds it empty within kMostPasses, each pass delivering
// what was posted before it (a pass leaves what its events post to the next), none delivering more
// than kMostEventsInAPass.
bool Drains()
{
    Deliveries deliveries;
    for (int pass = 1; pass <= kMostPasses; ++pass) {
        deliveries.count = 0;
        QCoreApplication::sendPostedEvents();
        if (deliveries.count == 0) return true;
        if (deliveries.count > kMostEventsInAPass) return false;
    }
    return false;
}

// A case whose queue never drained: the rest of it is not run.
struct NeverDrains {
    std::string after;
};

// Lets what a step set going run: the queue drains within kMostPasses (else the case ends, NeverDrains),
// then the timers and the window system have their turn, and the queue drains again.
void Calm(const std::string& after)
{
    if (!Drains()) throw NeverDrains{after};
    QCoreApplication::processEvents();
    if (!Drains()) throw NeverDrains{after};
}

// The mouse moved onto a place of `widget`, pressed and released there, as the user clicks.
void ClickOn(QWidget* widget, QPoint place, const std::string& what)
{
    QTest::mouseMove(widget, place);
    QTest::mousePress(widget, Qt::LeftButton, {}, place);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, place);
    Calm(what);
}
void ClickOn(QWidget* widget, const std::string& what) { ClickOn(widget, widget->rect().center(), what); }

// A key as the user presses it: to the open menu, else to the focused widget, else to the active window.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::activePopupWidget();
    if (focus == nullptr) focus = QApplication::focusWidget();
    if (focus == nullptr) focus = QApplication::activeWindow();
    ASSERT_NE(focus, nullptr) << "no window takes the keys";
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    Calm("key " + QKeySequence(key | modifiers).toString().toStdString());
}

// A main window's size, as the user has made it.
struct MainSize {
    const char* what;
    QSize size;
};
const MainSize kMainSizes[] = {{"800 x 450", {800, 450}}, {"480 x 300", {480, 300}}};

class AreaSettles : public JobWindow {
public:
    MDI& Main() { return *window.mdi; }
    QMdiArea& Area() { return *window.mdi->Area(); }

    // The free-standing calculator of the member type as the menu opens it, with the typical search's
    // results, and with its span table shown.
    MC& Calculator(int type, bool results, bool table)
    {
        MC& calculator = Open(type);
        Calm("the calculator opened");
        if (results || table) {
            Enter(calculator, SearchOf(type).inputs);
            PressFindMembers(calculator);
            Calm("Find Members");
        }
        if (table) ClickOn(calculator.cmdShowTable, "Show Span Table");
        return calculator;
    }

protected:
    void SetUp() override
    {
        JobWindow::SetUp();
        std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
        folder.Write("otmt.txt",
                     std::string(DataFileSignature) + "\r\n00031Laminated pine lintel, kiln dry,0000590x45,7.85\r\n");
    }

    // Closes every window, as after a fresh start, and sizes the main window.
    void StartAfresh(QSize size)
    {
        for (ChildWindow* child : window.mdi->AllChildWindows()) child->AgreeToClose();
        Area().closeAllSubWindows();
        Calm("every window closed");
        Settle(0);
        window.mdi->resize(size);
        Settle();
    }

    // Chooses a menu item by the keys, as the user does: F10 to the menu bar, Right to the menu, Down
    // to open it, Down to the item, Right into a submenu, Enter.
    void ChooseByKeys(std::initializer_list<const char*> path)
    {
        auto text = [](const QAction* action) {
            return action == nullptr ? std::string() : action->text().replace(QStringLiteral("&&"), "&").toStdString();
        };
        QMenuBar* bar = Main().menuBar();
        auto step = path.begin();
        Key(Qt::Key_F10);
        for (int i = 0; i < 10 && text(bar->activeAction()) != *step; ++i) Key(Qt::Key_Right);
        ASSERT_EQ(text(bar->activeAction()), *step);
        Key(Qt::Key_Down);
        for (++step; step != path.end(); ++step) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no menu opened for " << *step;
            for (int i = 0; i < 30 && text(menu->activeAction()) != *step; ++i) Key(Qt::Key_Down);
            ASSERT_EQ(text(menu->activeAction()), *step);
            Key(std::next(step) == path.end() ? Qt::Key_Return : Qt::Key_Right);
        }
    }

    // Brings `child` forward by the keys from the Window menu, which lists the shown windows in the
    // order they were created, numbered from 1.
    void ChooseWindowByKeys(const ChildWindow& child)
    {
        int number = 0;
        for (const QMdiSubWindow* frame : Area().subWindowList(QMdiArea::CreationOrder)) {
            if (frame->isHidden()) continue;
            ++number;
            if (frame == child.SubWindow()) break;
        }
        const QString item = QStringLiteral("&%1 ").arg(number);
        QMenuBar* bar = Main().menuBar();
        Key(Qt::Key_F10);
        for (int i = 0; i < 10 && bar->activeAction() != Main().WindowMenu()->menuAction(); ++i) Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        QMenu* menu = Main().WindowMenu();
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        for (int i = 0; i < 40 && (menu->activeAction() == nullptr || !menu->activeAction()->text().startsWith(item));
             ++i)
            Key(Qt::Key_Down);
        ASSERT_TRUE(menu->activeAction() != nullptr && menu->activeAction()->text().startsWith(item));
        Key(Qt::Key_Return);
    }

    // Ctrl+Tab, with Shift Ctrl+Shift+Tab, as the user presses them: the area moves on to the next
    // window, or the previous one, as Ctrl goes up.
    void SwitchWindowsByKeys(bool back)
    {
        PressCtrlTab(Main(), back);
        Calm(back ? "Ctrl+Shift+Tab" : "Ctrl+Tab");
    }

    // A button of a window's title bar clicked as the user does, the area scrolled by its scroll bars to
    // the button first where it lies out of sight. In a window too narrow for its buttons (tiled among
    // many), where the button lies over the window's icon, the user takes the item of the window's menu
    // (`item`, as the menu names it) instead, which the icon opens.
    void UseTitleBarButton(QMdiSubWindow* frame, QStyle::SubControl which, const QString& item)
    {
        const QRect icon = TitleBarPart(frame, QStyle::SC_TitleBarSysMenu);
        const QRect button = TitleBarPart(frame, which);
        const QPoint place = button.intersects(icon) ? icon.center() : button.center();
        const QPoint at = frame->mapTo(Area().viewport(), place);
        const QRect visible = Area().viewport()->rect().adjusted(8, 8, -8, -8);
        QScrollBar* across = Area().horizontalScrollBar();
        QScrollBar* down = Area().verticalScrollBar();
        if (at.x() > visible.right()) across->setValue(across->value() + at.x() - visible.right());
        if (at.x() < visible.left()) across->setValue(across->value() + at.x() - visible.left());
        if (at.y() > visible.bottom()) down->setValue(down->value() + at.y() - visible.bottom());
        if (at.y() < visible.top()) down->setValue(down->value() + at.y() - visible.top());
        Calm("scrolled to the title bar's button");
        ClickOn(frame, place, "the title bar's button");
        if (!button.intersects(icon)) return;
        QMenu* menu = frame->systemMenu();
        ASSERT_EQ(QApplication::activePopupWidget(), menu) << "the window's menu did not open";
        for (int i = 0; i < 10 && (menu->activeAction() == nullptr || menu->activeAction()->text() != item); ++i)
            Key(Qt::Key_Down);
        ASSERT_EQ(menu->activeAction()->text(), item);
        Key(Qt::Key_Return);
    }

    // A button the maximised window puts into the menu bar (minimise, restore, close), clicked.
    void ClickMaximisedWindowButton(QStyle::SubControl which)
    {
        QWidget* buttons = Main().menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_TRUE(buttons != nullptr && buttons->isVisible()) << "no maximised window's buttons";
        QStyleOptionComplex option;
        option.initFrom(buttons);
        option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        ClickOn(buttons, buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, which, buttons).center(),
                "the maximised window's button");
    }

    // The widgets alive, once what was closed has gone.
    static qsizetype LiveWidgets()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::allWidgets().size();
    }

    // Tab until `target` holds the focus, as the user tabs to a control; fails after a round of 80.
    void TabByKeysTo(const QWidget* target)
    {
        for (int i = 0; i < 80 && QApplication::focusWidget() != target; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), target) << "Tab never reached " << Described(target).toStdString();
    }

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

    // Maximises `child`'s frame as the user does, by its title bar's button, scrolling the area by its
    // scroll bars to the button first where the window is wider than the area. The list editors have
    // no such button: they are maximised only as the area shows them in a maximised window's place.
    void Maximise(ChildWindow& child)
    {
        QMdiSubWindow* frame = child.SubWindow();
        if (!frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
            frame->showMaximized();
            Calm("maximised");
            return;
        }
        UseTitleBarButton(frame, QStyle::SC_TitleBarMaxButton, QStringLiteral("Ma&ximize"));
        ASSERT_TRUE(frame->isMaximized()) << Described(&child).toStdString() << " is not maximised";
    }
};

// A kind of child window in one of its states, as its command opens it and the user then works it.
struct Kind {
    std::string what;
    std::function<ChildWindow*(AreaSettles&)> open;
};

// The editor as its File menu item opens it, and, with a command, in input mode by that command.
template <class Editor> ChildWindow* OpenEditor(AreaSettles& test, QPushButton* Editor::*command)
{
    MDI& mdi = test.Main();
    if constexpr (std::is_same_v<Editor, LVLCosts>)
        mdi.mnu_File_Costs_Click();
    else if constexpr (std::is_same_v<Editor, OTMT>)
        mdi.mnu_File_OtherMemberTypes_Click();
    else
        mdi.mnu_File_MaterialTypes_Click();
    Calm("the editor opened");
    Editor* editor = mdi.ChildWindows<Editor>().last();
    if (command != nullptr) ClickOn(editor->*command, "the editor's command");
    return editor;
}

Kind JobKind()
{
    return {"job", [](AreaSettles& test) -> ChildWindow* {
                test.Main().mnu_File_NewJob_Click();
                Calm("the job opened");
                return test.Main().ChildWindows<JR>().last();
            }};
}

// The calculator of `type` with nothing found, with results or with results and its span table.
Kind CalculatorKind(int type, int state)
{
    const char* states[] = {"", " with results", " with results and span table"};
    return {"calculator " + std::to_string(type) + states[state], [type, state](AreaSettles& test) -> ChildWindow* {
                return &test.Calculator(type, state >= 1, state == 2);
            }};
}

Kind DetailsKind()
{
    return {"construction details", [](AreaSettles& test) -> ChildWindow* {
                test.Main().mnu_CD_R_Click();
                Calm("the details opened");
                return test.Main().ChildWindows<CD>().last();
            }};
}

Kind HelpKind()
{
    return {"help", [](AreaSettles& test) -> ChildWindow* {
                test.Main().mnu_Help_Appl_Click();
                Calm("help opened");
                return test.Main().ChildWindows<AH>().last();
            }};
}

const Kind kPrices{"LVL prices", [](AreaSettles& test) { return OpenEditor<LVLCosts>(test, nullptr); }};
const Kind kPricesModifying{"LVL prices, modifying",
                            [](AreaSettles& test) { return OpenEditor<LVLCosts>(test, &LVLCosts::cmdModify); }};
const Kind kTypes{"other timber member types", [](AreaSettles& test) { return OpenEditor<OTMT>(test, nullptr); }};
const Kind kTypesAdding{"other timber member types, adding",
                        [](AreaSettles& test) { return OpenEditor<OTMT>(test, &OTMT::cmdAdd); }};
const Kind kMaterials{"materials", [](AreaSettles& test) { return OpenEditor<MT>(test, nullptr); }};
const Kind kMaterialsAdding{"materials, adding", [](AreaSettles& test) { return OpenEditor<MT>(test, &MT::cmdAdd); }};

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
            Key(Qt::Key_3);
            TabByKeysTo(panel.Option("R2_RoofWeight", 0));
            Key(Qt::Key_Space);
            TabByKeysTo(panel.Option("R2_WindZone", 0));
            Key(Qt::Key_Space);
            Key(Qt::Key_Return);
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
