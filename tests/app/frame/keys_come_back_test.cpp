// A window the keys come back to shows where they act. Made the active one by the keys or a command
// (Ctrl+Tab, Ctrl+Shift+Tab, the Window menu, the window over it closed, its own command, Tile,
// Cascade), maximised or not, in a small main window, a window shows the control the keys act on in
// its view and in the main window's area before any key acts, and the key then acts there and moves
// no view. Cascade leaves every window a size in which it can be used. What the user sees is judged
// from where the screen shows the control (the visible part of the area and of the window's view),
// as Qt lays them out.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "app/calculator/member_panel.h"
#include "app/frame/window_ways.h"
#include "app/pictures.h"

namespace spanwright {
namespace {

using namespace testing_support;

class KeysComeBack : public WindowWays {
protected:
    // What keeps the view of `control`'s window from having scrolled the least to show the control,
    // whole along an extent where it fits the view, else where the keys act on it, from an unscrolled
    // view: along each extent the view is not scrolled, or what shows lies against the edge of the
    // visible part the scroll brought it to (the far edge, from an unscrolled view, or the near edge,
    // coming back from further on). Empty when it has.
    static std::string MoreThanTheLeastScroll(const QWidget* control)
    {
        const QMdiSubWindow* frame = FrameHolding(control);
        const QScrollArea* view = LayoutViewOf(frame);
        const QRect visible = view->viewport()->rect();
        const QRect whole(control->mapTo(view->viewport(), QPoint(0, 0)), control->size());
        const QRect part(control->mapTo(view->viewport(), KeysPart(control).topLeft()), KeysPart(control).size());
        std::string more;
        const auto along = [&](const char* extent, int scrolled, int from, int to, int room) {
            const int nearGap = from;
            const int farGap = room - to;
            if (scrolled != 0 && nearGap > 1 && farGap > 1)
                more += std::string(extent) + " scrolled " + std::to_string(scrolled) + ", " +
                        std::to_string(std::min(nearGap, farGap)) + " more than it takes; ";
        };
        const QRect& across = whole.width() <= visible.width() ? whole : part;
        const QRect& down = whole.height() <= visible.height() ? whole : part;
        along("across", view->horizontalScrollBar()->value(), across.left(), across.left() + across.width(),
              visible.width());
        along("down", view->verticalScrollBar()->value(), down.top(), down.top() + down.height(), visible.height());
        return more;
    }

    // The user's steps of the report: a job window tiled and maximised by its button, a hip or valley rafter
    // calculator opened over it (maximised in its place), a search typed and run, the span table
    // shown with the keys on Hide Span Table at the window's foot, and the LVL price editor opened
    // over it, all by the keys but the maximise button.
    MC& CalculatorShowingItsSpanTableUnderThePriceEditor()
    {
        ChooseByKeys({"File", "New Job Record..."});
        ChooseByKeys({"Window", "Tile Horizontally"});
        Maximise(*Main().ChildWindows<JR>().last());
        ChooseByKeys({"Member Calculator", "Rafters", "Hip or Valley"});
        MC& calculator = *Main().ChildWindows<MC>().last();
        MemberPanel& panel = Panel(calculator);
        TypeTheReportedSearchByKeys(panel);
        TabByKeysTo(calculator.cmdShowTable);
        Key(Qt::Key_Space);
        EXPECT_TRUE(calculator.SpanTable->isVisible());
        ChooseByKeys({"File", "Veltora LVL Prices..."});
        return calculator;
    }
};

// The user's steps of the report at 800 x 450 and 480 x 300, and the calculator brought back by Ctrl+Tab, by the
// Window menu's second window and by the editor's Close: the calculator comes back maximised with
// Hide Span Table in sight, and Space then hides the span table where the user sees it and moves no
// view. (Before, it came back scrolled to its top, the button below its view.)
TEST_F(KeysComeBack, TheReportedStepsBringTheCalculatorBackWithHideSpanTableInSight)
{
    // The program's own span tables, loaded as the calculator opens.
    DefineSpanTables();
    struct Way {
        const char* what;
        std::function<void(KeysComeBack&, MC&)> bringBack;
    };
    const Way ways[] = {
        {"Ctrl+Tab", [](KeysComeBack& test, MC&) { test.SwitchWindowsByKeys(false); }},
        {"Window, 2", [](KeysComeBack& test, MC& calculator) { test.ChooseWindowByKeys(calculator); }},
        {"the editor's Close",
         [](KeysComeBack& test, MC&) {
             test.TabByKeysTo(test.Main().ChildWindows<LVLCosts>().last()->cmdClose);
             Key(Qt::Key_Space);
         }},
    };
    for (const MainSize& main : kMainSizes) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(main.what) + ", " + way.what);
            StartAfresh(main.size);
            MC& calculator = CalculatorShowingItsSpanTableUnderThePriceEditor();
            ASSERT_NE(Area().activeSubWindow(), calculator.SubWindow());

            way.bringBack(*this, calculator);
            QMdiSubWindow* frame = calculator.SubWindow();
            ASSERT_EQ(Area().activeSubWindow(), frame);
            EXPECT_TRUE(frame->isMaximized());
            ASSERT_EQ(QApplication::focusWidget(), calculator.cmdShowTable)
                << Described(QApplication::focusWidget()).toStdString();
            EXPECT_EQ(calculator.cmdShowTable->text(), "Hide Span Table");
            EXPECT_EQ(KeysOutOfSight(calculator.cmdShowTable), "");
            EXPECT_EQ(MoreThanTheLeastScroll(calculator.cmdShowTable), "");

            const auto scrolls = ScrollsOf(frame);
            Key(Qt::Key_Space);
            EXPECT_FALSE(calculator.SpanTable->isVisible());
            EXPECT_EQ(calculator.cmdShowTable->text(), "Show Span Table");
            EXPECT_EQ(ScrollsOf(frame), scrolls) << "the key moved a view";
            EXPECT_EQ(KeysOutOfSight(calculator.cmdShowTable), "");
        }
    }
}

// A kind of window in its largest state, the keys on a control at its foot, as the user leaves it.
struct Largest {
    std::string what;
    // Opens the window, maximised in the place of the maximised window the test opened first, and
    // puts the keys on the control; answers the window.
    std::function<ChildWindow*(KeysComeBack&)> open;
    // The control the keys are on.
    std::function<QWidget*(ChildWindow&)> control;
    // The menu items of the command that brings the window forward; empty where none does.
    std::vector<const char*> command;
    // A key then typed into the control, which shows in its text; none where the control has none.
    Qt::Key typed = Qt::Key_unknown;
};

// A type list editor adding an entry, the keys in its price box with a description typed.
template <class Editor> ChildWindow* AddingWithTheKeysOnThePrice(KeysComeBack& test, const Kind& kind)
{
    auto& editor = static_cast<Editor&>(*kind.open(test));
    QTest::keyClicks(editor.Description, QStringLiteral("Hardwood sleepers"));
    Calm("typed");
    for (int i = 0; i < 10 && QApplication::focusWidget() != editor.Price; ++i) Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor.Price);
    return &editor;
}

const Largest kLargest[] = {
    {"calculator with results and span table",
     [](KeysComeBack& test) -> ChildWindow* {
         MC& calculator = test.Calculator(2, true, false);
         for (int i = 0; i < 40 && QApplication::focusWidget() != calculator.cmdShowTable; ++i) Key(Qt::Key_Tab);
         Key(Qt::Key_Space);
         EXPECT_TRUE(calculator.SpanTable->isVisible());
         return &calculator;
     },
     [](ChildWindow& window) -> QWidget* { return static_cast<MC&>(window).cmdShowTable; },
     {"Member Calculator", "Rafters", "Hip or Valley"}},
    {"LVL price editor modifying a price",
     [](KeysComeBack& test) -> ChildWindow* { return kPricesModifying.open(test); },
     [](ChildWindow& window) -> QWidget* { return static_cast<LVLCosts&>(window).Cost; },
     {"File", "Veltora LVL Prices..."},
     Qt::Key_9},
    {"other timber member type editor adding a type",
     [](KeysComeBack& test) { return AddingWithTheKeysOnThePrice<OTMT>(test, kTypesAdding); },
     [](ChildWindow& window) -> QWidget* { return static_cast<OTMT&>(window).Price; },
     {"File", "Other Timber Member Types..."},
     Qt::Key_9},
    {"construction material editor adding a material",
     [](KeysComeBack& test) { return AddingWithTheKeysOnThePrice<MT>(test, kMaterialsAdding); },
     [](ChildWindow& window) -> QWidget* { return static_cast<MT&>(window).Price; },
     {"File", "Other Construction Materials..."},
     Qt::Key_9},
    {"job window",
     [](KeysComeBack& test) -> ChildWindow* {
         ChildWindow* job = JobKind().open(test);
         test.TabByKeysTo(static_cast<JR*>(job)->cmdClose);
         return job;
     },
     [](ChildWindow& window) -> QWidget* { return static_cast<JR&>(window).cmdClose; },
     {}},
    {"construction details",
     [](KeysComeBack& test) -> ChildWindow* {
         ChildWindow* details = DetailsKind().open(test);
         test.TabByKeysTo(static_cast<CD*>(details)->cmdClose);
         return details;
     },
     [](ChildWindow& window) -> QWidget* { return static_cast<CD&>(window).cmdClose; },
     {}},
    {"help, the caret at the end of its text",
     [](KeysComeBack& test) -> ChildWindow* {
         ChildWindow* help = HelpKind().open(test);
         test.TabByKeysTo(static_cast<AH*>(help)->RTB);
         Key(Qt::Key_End, Qt::ControlModifier);
         return help;
     },
     [](ChildWindow& window) -> QWidget* { return static_cast<AH&>(window).RTB; },
     {"Help", "Spanwright Help"}},
};

// Every kind of window in its largest state, maximised, another window brought forward over it
// maximised in its place, and brought back by every way: it comes back maximised with the keys on
// the control they were on, which shows in its view and in the area by the least scroll; a key typed
// then goes into it and moves no view. In main windows of 800 x 450 and 480 x 300 (and at 150 %, run
// again at that scaling).
TEST_F(KeysComeBack, EveryWindowBroughtBackMaximisedByEveryWayShowsWhereTheKeysAct)
{
    struct Way {
        const char* what;
        // Brings `back` forward again from under `over`.
        std::function<void(KeysComeBack&, const Largest&, ChildWindow& back, ChildWindow& over)> bring;
    };
    const Way ways[] = {
        {"Ctrl+Tab",
         [](KeysComeBack& test, const Largest&, ChildWindow&, ChildWindow&) { test.SwitchWindowsByKeys(false); }},
        {"Ctrl+Shift+Tab",
         [](KeysComeBack& test, const Largest&, ChildWindow&, ChildWindow&) { test.SwitchWindowsByKeys(true); }},
        {"the Window menu",
         [](KeysComeBack& test, const Largest&, ChildWindow& back, ChildWindow&) { test.ChooseWindowByKeys(back); }},
        {"its command",
         [](KeysComeBack& test, const Largest& kind, ChildWindow&, ChildWindow&) {
             switch (kind.command.size()) {
             case 2:
                 return test.ChooseByKeys({kind.command[0], kind.command[1]});
             case 3:
                 return test.ChooseByKeys({kind.command[0], kind.command[1], kind.command[2]});
             default:
                 return;
             }
         }},
        // Last: the window over it is gone then.
        {"the window over it closed",
         [](KeysComeBack& test, const Largest&, ChildWindow&, ChildWindow& over) {
             if (auto* job = qobject_cast<JR*>(&over)) {
                 // By its Close button, from the keys.
                 test.TabByKeysTo(job->cmdClose);
                 Key(Qt::Key_Space);
             } else {
                 // By the close button the maximised window puts into the menu bar.
                 test.ClickMaximisedWindowButton(QStyle::SC_MdiCloseButton);
             }
         }},
    };
    for (const MainSize& main : kMainSizes) {
        for (const Largest& kind : kLargest) {
            SCOPED_TRACE(std::string(main.what) + ", " + kind.what);
            try {
                StartAfresh(main.size);
                // The window that goes over it: a job window, or help over the job window, maximised by
                // its button, so that every kind shows maximised in its place, the editors too.
                const bool overTheJob = kind.what == "job window";
                ChildWindow* over = (overTheJob ? HelpKind() : JobKind()).open(*this);
                Maximise(*over);
                ChildWindow* back = kind.open(*this);
                ASSERT_TRUE(back->SubWindow()->isMaximized());
                QWidget* control = kind.control(*back);
                ASSERT_EQ(QApplication::focusWidget(), control);
                for (const Way& way : ways) {
                    if (std::string(way.what) == "its command" && kind.command.empty()) continue;
                    SCOPED_TRACE(way.what);
                    // What the box shows as the user leaves it: its text, its selection and its caret
                    // (the price Modify selected whole, so that a price typed replaces it).
                    const auto boxState = [control] {
                        const auto* box = qobject_cast<const QLineEdit*>(control);
                        return box == nullptr ? QString()
                                              : box->text() + " | selected " + box->selectedText() + " | caret " +
                                                    QString::number(box->cursorPosition());
                    };
                    const QString left = boxState();
                    ChooseWindowByKeys(*over);
                    ASSERT_EQ(Area().activeSubWindow(), over->SubWindow());
                    ASSERT_TRUE(over->SubWindow()->isMaximized());

                    way.bring(*this, kind, *back, *over);
                    QMdiSubWindow* frame = back->SubWindow();
                    ASSERT_EQ(Area().activeSubWindow(), frame);
                    EXPECT_TRUE(frame->isMaximized());
                    ASSERT_EQ(QApplication::focusWidget(), control)
                        << Described(QApplication::focusWidget()).toStdString();
                    EXPECT_EQ(KeysOutOfSight(control), "");
                    EXPECT_EQ(MoreThanTheLeastScroll(control), "");
                    EXPECT_EQ(boxState().toStdString(), left.toStdString()) << "the box came back otherwise";
                    if (kind.typed != Qt::Key_unknown) {
                        auto* box = qobject_cast<QLineEdit*>(control);
                        ASSERT_NE(box, nullptr);
                        const auto scrolls = ScrollsOf(frame);
                        const QString digit = QKeySequence(kind.typed).toString();
                        const QString before = box->text();
                        Key(kind.typed);
                        // The digit went in where the caret was: it stands before the caret now.
                        EXPECT_NE(box->text(), before);
                        EXPECT_EQ(box->text().mid(box->cursorPosition() - 1, 1), digit) << box->text().toStdString();
                        EXPECT_EQ(ScrollsOf(frame), scrolls) << "the key moved a view";
                        EXPECT_EQ(KeysOutOfSight(control), "");
                        // Backspace takes it out again, where the user sees it too, so that the box
                        // has room for the next way's digit.
                        Key(Qt::Key_Backspace);
                        EXPECT_EQ(ScrollsOf(frame), scrolls) << "Backspace moved a view";
                    }
                }
            } catch (const NeverDrains& never) {
                ADD_FAILURE() << "the queue never drains after " << never.after;
            }
        }
    }
}

// The windows of every kind in their largest states, the calculator last and active with the keys on
// Hide Span Table at its foot, arranged by the Window menu's keys: after Tile Horizontally, Tile
// Vertically and Cascade the active window shows the control the keys are on. Cascade after Tile
// (whose shares are a seventh of the area) gives every window a size in which it can be used: at
// least as large as its layout, or half the visible part, along each extent, whole in the visible
// part; and Tab through each window, brought forward by the Window menu, shows every control it
// reaches.
TEST_F(KeysComeBack, TileAndCascadeShowTheActiveWindowsKeysAndCascadeLeavesEveryWindowUsable)
{
    for (const MainSize& main : kMainSizes) {
        SCOPED_TRACE(main.what);
        try {
            StartAfresh(main.size);
            std::vector<ChildWindow*> windows;
            for (const Largest& kind : kLargest)
                if (kind.what.rfind("calculator", 0) != 0) windows.push_back(kind.open(*this));
            windows.push_back(kLargest[0].open(*this));
            MC& calculator = static_cast<MC&>(*windows.back());
            ASSERT_EQ(QApplication::focusWidget(), calculator.cmdShowTable);
            for (const char* arrangement : {"Tile Horizontally", "Tile Vertically", "Cascade"}) {
                SCOPED_TRACE(arrangement);
                ChooseByKeys({"Window", arrangement});
                ASSERT_EQ(Area().activeSubWindow(), calculator.SubWindow());
                ASSERT_EQ(QApplication::focusWidget(), calculator.cmdShowTable);
                // Tiled a seventh of 250 high, the window's view has no room left below its title bar
                // and its scroll bar across.
                const QWidget* view = LayoutViewOf(calculator.SubWindow())->viewport();
                if (!view->rect().isEmpty()) {
                    EXPECT_EQ(KeysOutOfSight(calculator.cmdShowTable), "");
                }
            }
            const QRect visible = Area().viewport()->rect();
            for (ChildWindow* child : windows) {
                SCOPED_TRACE(Described(child).toStdString());
                const QMdiSubWindow* frame = child->SubWindow();
                EXPECT_TRUE(visible.contains(frame->geometry()))
                    << frame->x() << ", " << frame->y() << " (" << frame->width() << " x " << frame->height() << ")";
                const QSize layout = child->minimumSize() + frame->size() - frame->contentsRect().size();
                EXPECT_GE(frame->width(), std::min(layout.width(), visible.width() / 2));
                EXPECT_GE(frame->height(), std::min(layout.height(), visible.height() / 2));
            }
            for (ChildWindow* child : windows) {
                SCOPED_TRACE(Described(child).toStdString());
                ChooseWindowByKeys(*child);
                ASSERT_EQ(Area().activeSubWindow(), child->SubWindow());
                const QWidget* first = QApplication::focusWidget();
                EXPECT_EQ(KeysOutOfSight(first), "");
                for (int stop = 0; stop < 60; ++stop) {
                    Key(Qt::Key_Tab);
                    const QWidget* focus = QApplication::focusWidget();
                    ASSERT_TRUE(child->isAncestorOf(focus)) << Described(focus).toStdString();
                    EXPECT_EQ(KeysOutOfSight(focus), "");
                    if (focus == first) break;
                }
            }
        } catch (const NeverDrains& never) {
            ADD_FAILURE() << "the queue never drains after " << never.after;
        }
    }
}

// Where the picture of a menu bar holds `title`, a menu's title as the bar paints it (in device
// pixels, in the same rows): the left edge of the best match, and how many of its pixels differ
// plainly there (none where the picture holds it exactly; a few where a fraction of a device pixel
// places its text otherwise).
struct Match {
    int left = -1;
    int differing = 0;
};
Match Find(const QImage& bar, const QImage& title, int top)
{
    Match best{-1, title.width() * title.height() + 1};
    for (int left = 0; left + title.width() <= bar.width(); ++left) {
        int differing = 0;
        for (int y = 0; y < title.height() && differing < best.differing; ++y)
            for (int x = 0; x < title.width(); ++x)
                if (PlainlyDifferent(bar.pixel(left + x, top + y), title.pixel(x, y))) ++differing;
        if (differing < best.differing) best = {left, differing};
    }
    return best;
}

// F10 and the arrows walk the menus of a menu bar too narrow for them all, a maximised job window's
// buttons beside them: at every step the bar's picture holds the title of the menu the keyboard is
// on, drawn as the bar draws the menu the keyboard is on (taken from a main window wide enough for
// them all), also where the bar hides that menu behind its "»"; Down opens it under that title, in
// the main window; Escape twice leaves the bar as it was. A menu the mouse opened, then Right, too.
TEST_F(KeysComeBack, F10AndTheArrowsShowTheMenuTheKeyboardIsOnAlsoOneTheNarrowBarHides)
{
    QMenuBar* bar = Main().menuBar();
    const QList<QAction*> menus = bar->actions();
    // Whether the bar shows a menu's title: inside the bar, clear of the widgets it holds beside its
    // menus (the extension, a maximised window's icon and buttons).
    const auto shown = [bar](QAction* menu) {
        const QRect title = bar->actionGeometry(menu);
        if (title.isEmpty() || !bar->rect().contains(title)) return false;
        for (const QWidget* widget : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!widget->isHidden() && qobject_cast<const QMenu*>(widget) == nullptr &&
                widget->geometry().intersects(title))
                return false;
        return true;
    };
    const qreal ratio = bar->devicePixelRatioF();
    const auto inPicture = [ratio](const QRect& rect) { return InPicture(rect, ratio).toAlignedRect(); };
    JR* job = nullptr;
    const auto keysOnTheJob = [&](QSize size) {
        StartAfresh(size);
        ChooseByKeys({"File", "New Job Record..."});
        job = Main().ChildWindows<JR>().last();
        Maximise(*job);
        TabByKeysTo(job->ClientName);
    };

    // Each menu's title as the bar draws it with the keyboard on it, in a main window that shows
    // them all.
    keysOnTheJob({1000, 450});
    std::vector<QImage> titles;
    Key(Qt::Key_F10);
    for (QAction* menu : menus) {
        ASSERT_EQ(bar->activeAction(), menu);
        ASSERT_TRUE(shown(menu));
        titles.push_back(Painted(bar).copy(inPicture(bar->actionGeometry(menu))));
        Key(Qt::Key_Right);
    }
    Key(Qt::Key_Escape);

    // A main window narrow enough that the bar hides two menus at least.
    int width = 480;
    for (keysOnTheJob({width, 300}); std::count_if(menus.begin(), menus.end(), shown) > menus.size() - 2;
         keysOnTheJob({width, 300}))
        width -= 20;
    ASSERT_GT(width, 200);
    SCOPED_TRACE("a main window " + std::to_string(width) + " wide");
    const QImage atRest = Painted(bar);
    const int top = inPicture(bar->actionGeometry(menus.first())).top();
    const auto seen = [&](int index) -> Match {
        const Match match = Find(Painted(bar), titles[static_cast<std::size_t>(index)], top);
        EXPECT_LE(match.differing, titles[static_cast<std::size_t>(index)].width() * 2)
            << menus[index]->text().toStdString() << " does not show";
        return match;
    };

    Key(Qt::Key_F10);
    for (int step = 0; step <= 2 * menus.size(); ++step) {
        const int index = step % menus.size();
        SCOPED_TRACE("Right " + std::to_string(step) + " times, on " + menus[index]->text().toStdString());
        ASSERT_EQ(bar->activeAction(), menus[index]);
        const Match match = seen(index);
        if (!shown(menus[index]) && step < menus.size()) {
            // Down opens it under the title that shows, inside the main window.
            Key(Qt::Key_Down);
            QWidget* open = QApplication::activePopupWidget();
            ASSERT_EQ(open, menus[index]->menu());
            const QPoint titleAt = bar->mapToGlobal(QPoint(qRound(match.left / ratio), 0));
            EXPECT_LE(std::abs(open->x() - titleAt.x()), 1) << open->x() << " for " << titleAt.x();
            EXPECT_GE(open->y(), bar->mapToGlobal(QPoint(0, bar->height())).y() - 1);
            EXPECT_LT(open->x(), Main().mapToGlobal(QPoint(Main().width(), 0)).x());
            // Left and Right go on along the bar with the menus open.
            Key(Qt::Key_Left);
            Key(Qt::Key_Right);
            EXPECT_EQ(QApplication::activePopupWidget(), menus[index]->menu());
            seen(index);
            Key(Qt::Key_Escape);
        }
        if (step == 2 * menus.size()) break;
        Key(step < menus.size() ? Qt::Key_Right : Qt::Key_Left);
        if (step >= menus.size()) {
            // Walking back: the previous one.
            const int back = (index + menus.size() - 1) % menus.size();
            ASSERT_EQ(bar->activeAction(), menus[back]);
            seen(back);
            Key(Qt::Key_Right);
            Key(Qt::Key_Right);
        }
    }
    Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), job->ClientName);
    EXPECT_EQ(PlainlyDifferentPixels(Painted(bar), atRest), 0) << "the keyboard left the bar as it was not";

    // A menu the mouse opened, and Right to the last menu: it drops down under its title.
    ClickOn(bar, bar->actionGeometry(menus.first()).center(), "the first menu");
    for (int i = 0; i < menus.size() && bar->activeAction() != menus.last(); ++i) Key(Qt::Key_Right);
    ASSERT_FALSE(shown(menus.last()));
    ASSERT_EQ(QApplication::activePopupWidget(), menus.last()->menu());
    const QWidget* open = QApplication::activePopupWidget();
    EXPECT_LT(open->x(), Main().mapToGlobal(QPoint(Main().width(), 0)).x());
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    EXPECT_EQ(PlainlyDifferentPixels(Painted(bar), atRest), 0);
}

} // namespace
} // namespace spanwright
