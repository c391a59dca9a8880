#pragma once
// The ways a user brings the main window's child windows forward, arranges and maximises them, as
// the window tests take them: by the keys (F10 and the arrows through the menus, the Window menu's
// numbered items, Ctrl+Tab and Ctrl+Shift+Tab) and by the mouse on the frames' buttons. Every step
// is followed by a bounded drain of the queue of posted events before anything else runs the event
// loop, so that a layout that never settles fails its case instead of hanging. And whether the user
// sees where the keys act, judged from where the screen shows it.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include "app/calculator/member_panel.h"
#include "app/details/cd.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "app/platform/in_sight.h"
#include "core/util/text.h"

namespace spanwright::testing_support {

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
inline bool Drains()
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
inline void Calm(const std::string& after)
{
    if (!Drains()) throw NeverDrains{after};
    QCoreApplication::processEvents();
    if (!Drains()) throw NeverDrains{after};
}

// The mouse moved onto a place of `widget`, pressed and released there, as the user clicks. It comes
// from elsewhere: a frame learns nothing from a mouse that stays where a click before left it.
inline void ClickOn(QWidget* widget, QPoint place, const std::string& what)
{
    QTest::mouseMove(widget, widget->rect().center() == place ? QPoint(0, 0) : widget->rect().center());
    QTest::mouseMove(widget, place);
    QTest::mousePress(widget, Qt::LeftButton, {}, place);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, place);
    Calm(what);
}
inline void ClickOn(QWidget* widget, const std::string& what) { ClickOn(widget, widget->rect().center(), what); }

// A key as the user presses it: to the open menu, else to the focused widget, else to the active window.
inline void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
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
inline const MainSize kMainSizes[] = {{"800 x 450", {800, 450}}, {"480 x 300", {480, 300}}};

// The main window with a job window's program folder, help's document and a timber type list, and the
// user's ways with its windows.
class WindowWays : public JobWindow {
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

public:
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

    // The search of the report, typed into a hip or valley rafter calculator by the keys from its span
    // box: 3, Roof Weight 20, Wind Zone Low & Medium, Enter.
    void TypeTheReportedSearchByKeys(MemberPanel& panel)
    {
        Key(Qt::Key_3);
        TabByKeysTo(panel.Option("R2_RoofWeight", 0));
        Key(Qt::Key_Space);
        TabByKeysTo(panel.Option("R2_WindZone", 0));
        Key(Qt::Key_Space);
        Key(Qt::Key_Return);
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
    std::function<ChildWindow*(WindowWays&)> open;
};

// The editor as its File menu item opens it, and, with a command, in input mode by that command.
template <class Editor> ChildWindow* OpenEditor(WindowWays& test, QPushButton* Editor::*command)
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

inline Kind JobKind()
{
    return {"job", [](WindowWays& test) -> ChildWindow* {
                test.Main().mnu_File_NewJob_Click();
                Calm("the job opened");
                return test.Main().ChildWindows<JR>().last();
            }};
}

// The calculator of `type` with nothing found, with results or with results and its span table.
inline Kind CalculatorKind(int type, int state)
{
    const char* states[] = {"", " with results", " with results and span table"};
    return {"calculator " + std::to_string(type) + states[state],
            [type, state](WindowWays& test) -> ChildWindow* { return &test.Calculator(type, state >= 1, state == 2); }};
}

inline Kind DetailsKind()
{
    return {"construction details", [](WindowWays& test) -> ChildWindow* {
                test.Main().mnu_CD_R_Click();
                Calm("the details opened");
                return test.Main().ChildWindows<CD>().last();
            }};
}

inline Kind HelpKind()
{
    return {"help", [](WindowWays& test) -> ChildWindow* {
                test.Main().mnu_Help_Appl_Click();
                Calm("help opened");
                return test.Main().ChildWindows<AH>().last();
            }};
}

inline const Kind kPrices{"LVL prices", [](WindowWays& test) { return OpenEditor<LVLCosts>(test, nullptr); }};
inline const Kind kPricesModifying{"LVL prices, modifying",
                                   [](WindowWays& test) { return OpenEditor<LVLCosts>(test, &LVLCosts::cmdModify); }};
inline const Kind kTypes{"other timber member types", [](WindowWays& test) { return OpenEditor<OTMT>(test, nullptr); }};
inline const Kind kTypesAdding{"other timber member types, adding",
                               [](WindowWays& test) { return OpenEditor<OTMT>(test, &OTMT::cmdAdd); }};
inline const Kind kMaterials{"materials", [](WindowWays& test) { return OpenEditor<MT>(test, nullptr); }};
inline const Kind kMaterialsAdding{"materials, adding",
                                   [](WindowWays& test) { return OpenEditor<MT>(test, &MT::cmdAdd); }};

// The part of a control the keys act on, as Qt paints it, in the control's coordinates: a grid's
// current cell, a tab bar's current tab, a box's or a text's caret; any other control whole.
inline QRect KeysPart(const QWidget* control)
{
    QRect part;
    const auto inViewport = [control](const QWidget* viewport, const QRect& rect) {
        return QRect(viewport->mapTo(control, rect.topLeft()), rect.size());
    };
    if (const auto* grid = qobject_cast<const QAbstractItemView*>(control); grid && grid->currentIndex().isValid()) {
        part = inViewport(grid->viewport(), grid->visualRect(grid->currentIndex()));
    } else if (const auto* bar = qobject_cast<const QTabBar*>(control)) {
        part = bar->tabRect(bar->currentIndex());
    } else if (const auto* text = qobject_cast<const QTextEdit*>(control)) {
        part = inViewport(text->viewport(), text->cursorRect());
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) {
        part = inViewport(plain->viewport(), plain->cursorRect());
    } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        // Where the box paints its caret, as it scrolled its text when it painted last.
        part = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    }
    // An empty grid's one row has no height: the grid shows its focus on its edge.
    return part.isEmpty() ? control->rect() : part;
}

// The frame of the child window that holds `control`; null for a control of no window of the area.
inline const QMdiSubWindow* FrameHolding(const QWidget* control)
{
    const QMdiSubWindow* frame = nullptr;
    for (const QWidget* up = control; up != nullptr && frame == nullptr; up = up->parentWidget())
        frame = qobject_cast<const QMdiSubWindow*>(up);
    return frame != nullptr && frame->mdiArea() != nullptr ? frame : nullptr;
}

// What the user sees of the area in which a control of `frame` shows, on the screen: the visible
// part of the main window's area and of the view of the control's window.
inline QRect VisibleFor(const QMdiSubWindow* frame)
{
    const QWidget* viewport = frame->mdiArea()->viewport();
    QRect visible(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    if (const QScrollArea* view = LayoutViewOf(frame))
        visible &= QRect(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    return visible;
}

// What keeps the part of a control the keys act on (KeysPart) from the user's sight, judged from
// where the screen shows it: it lies in the visible part of the main window's area and of the view
// of its window, whole where it fits them, else filling them. Empty when it shows.
inline std::string KeysOutOfSight(const QWidget* control)
{
    const QMdiSubWindow* frame = FrameHolding(control);
    if (frame == nullptr || !control->isVisible()) return Described(control).toStdString() + " is not shown";
    const QRect part = KeysPart(control) & control->rect();
    const QRect onScreen(control->mapToGlobal(part.topLeft()), part.size());
    const QRect visible = VisibleFor(frame);
    const QRect seen = onScreen & visible;
    const auto shows = [](int seen, int length, int room) { return seen == std::min(length, room); };
    if (!seen.isEmpty() && shows(seen.width(), onScreen.width(), visible.width()) &&
        shows(seen.height(), onScreen.height(), visible.height()))
        return {};
    const auto text = [](const QRect& r) {
        return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " (" + std::to_string(r.width()) + " x " +
               std::to_string(r.height()) + ")";
    };
    return Described(control).toStdString() + ": where the keys act lies at " + text(onScreen) + ", the user sees " +
           text(visible);
}

// Where the scroll bars of a window's view and of the area stand: the view's across and down, then
// the area's.
inline std::vector<int> ScrollsOf(const QMdiSubWindow* frame)
{
    const QScrollArea* view = LayoutViewOf(frame);
    const QMdiArea* area = frame->mdiArea();
    return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value(),
            area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

} // namespace spanwright::testing_support
