// A window keeps its state through minimise and restore, whatever was active between: the control
// that had the focus has it again, and what that control's arrival would change stays as the user
// left it (the span table over the picture, the picture, a box's selection and caret, a grid's current
// row). A window minimised from maximised comes back maximised, as a minimised window comes back on
// the desktop, one minimised from its normal size in that size. Driven as the user does it: the mouse
// on the buttons of the window's title bar, of its icon and of the menu bar, the Window menu and
// Ctrl+Tab by the keys.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "app/details/cd.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"

namespace spanwright {
namespace {

using namespace testing_support;

// What a control the keys act on shows of itself: a box's text, its selection and its caret; a grid's
// current cell and its selected rows; a text's caret and selection.
std::string ControlShows(const QWidget* control)
{
    std::string shows = Described(control).toStdString();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        shows += " \"" + box->text().toStdString() + "\", \"" + box->selectedText().toStdString() +
                 "\" selected from " + std::to_string(box->selectionStart()) + ", caret at " +
                 std::to_string(box->cursorPosition());
    } else if (const auto* grid = qobject_cast<const QTableWidget*>(control)) {
        shows += " at row " + std::to_string(grid->currentRow()) + ", column " + std::to_string(grid->currentColumn()) +
                 ", selected:";
        for (const QModelIndex& row : grid->selectionModel()->selectedRows()) shows += " " + std::to_string(row.row());
    } else if (const auto* text = qobject_cast<const QTextEdit*>(control)) {
        shows += " caret at " + std::to_string(text->textCursor().position()) + " from " +
                 std::to_string(text->textCursor().anchor());
    }
    return shows;
}

// The mouse moved onto a place, and pressed and released there twice, as the user double-clicks: the
// second press comes as a double-click.
void DoubleClickAt(QWidget* widget, QPoint place)
{
    ClickAt(widget, place);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, place);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, place);
    Settle(0);
}

class WindowMinimised : public JobWindow {
protected:
    void SetUp() override
    {
        JobWindow::SetUp();
        std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
    }

    MDI& Main() { return *window.mdi; }
    QMdiArea& Area() { return *window.mdi->Area(); }

    void CloseEveryWindow()
    {
        for (ChildWindow* child : Main().AllChildWindows()) child->Discard();
        Settle(0);
    }

    // The help window, as Help opens it.
    ChildWindow& Help()
    {
        Main().mnu_Help_Appl_Click();
        Settle(0);
        return *Main().ChildWindows<AH>().last();
    }

    // The editor as its File menu item opens it, put into its input mode by `command`.
    template <class Editor> Editor& EditorBy(QPushButton* Editor::*command)
    {
        if constexpr (std::is_same_v<Editor, LVLCosts>)
            Main().mnu_File_Costs_Click();
        else if constexpr (std::is_same_v<Editor, OTMT>)
            Main().mnu_File_OtherMemberTypes_Click();
        else
            Main().mnu_File_MaterialTypes_Click();
        Settle(0);
        Editor& editor = *Main().ChildWindows<Editor>().last();
        Click(editor.*command);
        Settle(0);
        return editor;
    }
};

// A window of a kind as its command opens it and the user works it, and what it shows besides its
// focused control.
struct Kind {
    const char* what;
    std::function<ChildWindow&()> open;
    std::function<std::string(ChildWindow&)> shows;
    // The window that is made active while it is minimised: help, or a job window for help itself.
    bool otherIsAJob = false;
};

// What a calculator shows beside its inputs: the span table or the picture, and which load-width
// frames are open.
std::string CalculatorShows(ChildWindow& window)
{
    auto& calculator = static_cast<MC&>(window);
    MemberPanel& panel = *calculator.MemberParameters(calculator.MC_MemberType());
    std::string shows = calculator.SpanTable->isVisible() ? "the span table" : "no span table";
    shows += ", \"" + calculator.cmdShowTable->text().toStdString() + "\", picture " +
             calculator.ParameterImageTag().toStdString() + ", frames open:";
    for (const auto& frame : panel.TypeDescription().calculators)
        if (panel.Frame(frame.name)->isVisible()) shows += " " + frame.name;
    return shows;
}

// The page a job window shows.
std::string JobShows(ChildWindow& window)
{
    return "page " + std::to_string(static_cast<JR&>(window).JRTab->currentIndex());
}

// A construction-details viewer's detail, as its labels name it.
std::string DetailsShows(ChildWindow& window)
{
    auto& viewer = static_cast<CD&>(window);
    return "detail " + std::to_string(viewer.TOC->currentRow()) + ": " + viewer.CD_Label[0]->text().toStdString() +
           " / " + viewer.CD_Label[1]->text().toStdString();
}

// Which of an editor's commands show: its mode.
std::string EditorShows(ChildWindow& window)
{
    std::string shows = "buttons:";
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible()) shows += " " + button->text().toStdString();
    return shows;
}

std::string NothingMore(ChildWindow&) { return {}; }

// How the user minimises the window.
struct Minimising {
    const char* what;
    // Maximised by the user before.
    bool maximised;
};
const Minimising kMinimisings[] = {{"by its title bar's minimise button", false},
                                   {"maximised, by the menu bar's minimise button", true}};

enum class Between { WindowMenu, CtrlTab, Click };
const struct {
    Between way;
    const char* what;
} kBetweens[] = {{Between::WindowMenu, "the other window chosen from the Window menu by the keys"},
                 {Between::CtrlTab, "Ctrl+Tab to the other window"},
                 {Between::Click, "a click on the other window's title bar"}};

enum class Restoring { WindowMenu, RestoreButton, DoubleClick };
const struct {
    Restoring way;
    const char* what;
} kRestorings[] = {{Restoring::WindowMenu, "restored from the Window menu by the keys"},
                   {Restoring::RestoreButton, "restored by its icon's restore button"},
                   {Restoring::DoubleClick, "restored by a double-click on its icon's title"}};

// Every kind of window, minimised by each way, then another window made active by each way, and the
// window restored by each way. Each kind meets every way of making another active, each with a way of
// restoring that turns from kind to kind, so that every pair of the two ways is met too.
TEST_F(WindowMinimised, AWindowRestoredHasItsFocusedControlAndShowsWhatItShowedInTheStateItHad)
{
    const Kind kinds[] = {
        {"a calculator showing its span table, the focus on Hide Span Table",
         [this]() -> ChildWindow& {
             MC& calculator = Open(1);
             Settle(0);
             Enter(calculator, SearchOf(1).inputs);
             PressFindMembers(calculator);
             TabTo(calculator.cmdShowTable);
             Press(Qt::Key_Space);
             EXPECT_TRUE(calculator.SpanTable->isVisible());
             return calculator;
         },
         CalculatorShows},
        {"a calculator with its results, the focus on Find Members, Tabbed to from the wind zone",
         [this]() -> ChildWindow& {
             MC& calculator = Open(2);
             Settle(0);
             Enter(calculator, SearchOf(2).inputs);
             PressFindMembers(calculator);
             TabTo(Panel(calculator).Option("R2_WindZone", 1));
             TabTo(Panel(calculator).FindMembers());
             return calculator;
         },
         CalculatorShows},
        {"a calculator, a span typed, the caret after it",
         [this]() -> ChildWindow& {
             MC& calculator = Open(4);
             Settle(0);
             Type(calculator, "Span", "3.6");
             return calculator;
         },
         CalculatorShows},
        {"a calculator, the focus in a box of its open load-width frame, its text selected by Tab",
         [this]() -> ChildWindow& {
             MC& calculator = Open(3);
             Settle(0);
             Enter(calculator, SearchOf(3).inputs);
             Type(calculator, "RB1_RLW_R1", "3");
             Press(Qt::Key_Tab);
             EXPECT_EQ(Panel(calculator).TextBox("RB1_RLW_R2")->selectedText(), "4.5");
             return calculator;
         },
         CalculatorShows},
        {"a job window, the focus on Print Job Summary",
         [this]() -> ChildWindow& {
             JR& job = FilledJob();
             TabTo(job.cmdPrintJobSummary);
             return job;
         },
         JobShows},
        {"a job window, the focus in its member grid on its second row",
         [this]() -> ChildWindow& {
             JR& job = FilledJob();
             TabTo(job.LVLMemberGrid);
             Press(Qt::Key_Home, Qt::ControlModifier);
             Press(Qt::Key_Down);
             EXPECT_EQ(job.LVLMemberGrid->currentRow(), 1);
             return job;
         },
         JobShows},
        {"the LVL price editor modifying a price, the price selected",
         [this]() -> ChildWindow& {
             LVLCosts& editor = EditorBy<LVLCosts>(&LVLCosts::cmdModify);
             EXPECT_FOCUS(editor.Cost);
             EXPECT_FALSE(editor.Cost->selectedText().isEmpty());
             return editor;
         },
         EditorShows},
        {"the other timber member type editor adding, the caret inside the typed description",
         [this]() -> ChildWindow& {
             OTMT& editor = EditorBy<OTMT>(&OTMT::cmdAdd);
             EXPECT_FOCUS(editor.Description);
             QTest::keyClicks(editor.Description, "Hardwood post");
             Press(Qt::Key_Left);
             Press(Qt::Key_Left);
             return editor;
         },
         EditorShows},
        {"the material type editor adding, part of the typed price selected",
         [this]() -> ChildWindow& {
             MT& editor = EditorBy<MT>(&MT::cmdAdd);
             QTest::keyClicks(editor.Description, "Joist hangers");
             TabTo(editor.Price);
             QTest::keyClicks(editor.Price, "12.50");
             Press(Qt::Key_Left, Qt::ShiftModifier);
             Press(Qt::Key_Left, Qt::ShiftModifier);
             return editor;
         },
         EditorShows},
        {"the construction details, the second detail chosen",
         [this]() -> ChildWindow& {
             Main().mnu_CD_R_Click();
             Settle(0);
             CD& viewer = *Main().ChildWindows<CD>().last();
             viewer.SubWindow()->showNormal();
             Settle(0);
             EXPECT_FOCUS(viewer.TOC);
             Press(Qt::Key_Down);
             return viewer;
         },
         DetailsShows},
        {"help, a line of its text selected",
         [this]() -> ChildWindow& {
             ChildWindow& help = Help();
             auto& text = *static_cast<AH&>(help).RTB;
             TabTo(&text);
             Press(Qt::Key_Down);
             Press(Qt::Key_Down);
             Press(Qt::Key_Down, Qt::ShiftModifier);
             return help;
         },
         NothingMore, true},
    };

    int kindNumber = 0;
    for (const Kind& kind : kinds) {
        ++kindNumber;
        for (const Minimising& minimising : kMinimisings) {
            for (std::size_t b = 0; b < std::size(kBetweens); ++b) {
                const auto& between = kBetweens[b];
                const auto& restoring = kRestorings[(b + kindNumber) % std::size(kRestorings)];
                SCOPED_TRACE(std::string(kind.what) + "; minimised " + minimising.what + "; " + between.what + "; " +
                             restoring.what);
                ChildWindow& other = kind.otherIsAJob ? static_cast<ChildWindow&>(NewJobWindow()) : Help();
                ChildWindow& child = kind.open();
                Settle(0);
                QMdiSubWindow* frame = child.SubWindow();
                QMdiSubWindow* otherFrame = other.SubWindow();
                ASSERT_EQ(Area().activeSubWindow(), frame);
                if (minimising.maximised) {
                    if (frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
                        ClickAt(frame, TitleBarButton(frame, QStyle::SC_TitleBarMaxButton));
                    else // the list editors: as the area shows them in a maximised window's place
                        frame->showMaximized();
                    Settle(0);
                    ASSERT_TRUE(frame->isMaximized());
                }
                QWidget* focus = QApplication::focusWidget();
                ASSERT_TRUE(child.isAncestorOf(focus)) << Described(focus).toStdString();
                const std::string before = ControlShows(focus) + "; " + kind.shows(child);

                if (minimising.maximised) {
                    QWidget* buttons = Main().menuBar()->cornerWidget(Qt::TopRightCorner);
                    ASSERT_TRUE(buttons != nullptr && buttons->isVisible()) << "no maximised window's buttons";
                    ClickAt(buttons, MaximisedWindowButton(buttons, QStyle::SC_MdiMinButton));
                } else {
                    ClickAt(frame, TitleBarButton(frame, QStyle::SC_TitleBarMinButton));
                }
                ASSERT_TRUE(frame->isMinimized());

                switch (between.way) {
                case Between::WindowMenu:
                    ChooseWindowByKeys(Main(), otherFrame);
                    break;
                case Between::CtrlTab:
                    PressCtrlTab(Main(), false);
                    Settle(0);
                    break;
                case Between::Click:
                    ClickAt(otherFrame, TitleBarGrip(otherFrame));
                    break;
                }
                ASSERT_EQ(Area().activeSubWindow(), otherFrame);
                ASSERT_TRUE(other.isAncestorOf(QApplication::focusWidget()))
                    << Described(QApplication::focusWidget()).toStdString();
                ASSERT_TRUE(frame->isMinimized());

                if (restoring.way == Restoring::WindowMenu) {
                    ChooseWindowByKeys(Main(), frame);
                } else {
                    // The icon lies along the bottom of the area, in front of nothing but uncovered.
                    const QPoint place = restoring.way == Restoring::RestoreButton
                                             ? TitleBarButton(frame, QStyle::SC_TitleBarNormalButton)
                                             : TitleBarPart(frame, QStyle::SC_TitleBarLabel).center();
                    ASSERT_EQ(Area().viewport()->childAt(frame->mapTo(Area().viewport(), place)), frame)
                        << "the icon is covered where the user would click it";
                    if (restoring.way == Restoring::RestoreButton) {
                        ClickAt(frame, place);
                    } else {
                        DoubleClickAt(frame, place);
                    }
                }
                EXPECT_FALSE(frame->isMinimized());
                EXPECT_EQ(frame->isMaximized(), minimising.maximised);
                EXPECT_EQ(Area().activeSubWindow(), frame);
                EXPECT_FOCUS(focus);
                EXPECT_EQ(ControlShows(QApplication::focusWidget()) + "; " + kind.shows(child), before);
                CloseEveryWindow();
            }
        }
    }
}

// A window restored gives the focus back to its control once, as no arrival; from then on the focus
// that comes to the control from another one is an arrival again: Tab on from the span box and
// Shift+Tab back select its text and show its picture again, so that typing replaces the span.
TEST_F(WindowMinimised, TheControlARestoredWindowGaveTheFocusBackTakesItFromAnotherAsAnArrival)
{
    ChildWindow& help = Help();
    MC& calculator = Open(4);
    Settle(0);
    Type(calculator, "Span", "3.6");
    QLineEdit* span = Panel(calculator).TextBox("Span");
    ASSERT_EQ(calculator.ParameterImageTag().toStdString(), "Frame 11");
    QMdiSubWindow* frame = calculator.SubWindow();
    ClickAt(frame, TitleBarButton(frame, QStyle::SC_TitleBarMinButton));
    ASSERT_TRUE(frame->isMinimized());
    ChooseWindowByKeys(Main(), help.SubWindow());
    ChooseWindowByKeys(Main(), frame);
    EXPECT_FOCUS(span);
    EXPECT_EQ(span->selectedText(), "");

    Press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), span);
    EXPECT_NE(calculator.ParameterImageTag().toStdString(), "Frame 11") << "the next input shows its own picture";
    Press(Qt::Key_Backtab);
    EXPECT_FOCUS(span);
    EXPECT_EQ(span->selectedText(), "3.6");
    EXPECT_EQ(calculator.ParameterImageTag().toStdString(), "Frame 11");
    Press(Qt::Key_4);
    EXPECT_EQ(span->text(), "4");
}

} // namespace
} // namespace spanwright
