// Where the keyboard focus goes: a member handed over to its job, a job's calculator closing, a
// window taking the focus by any way, and a window changing its state. Each case reads the focused
// widget itself, not only which window is active.
#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include "app/details/cd.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "core/jobs/jobs_test_support.h"

namespace spanwright {
namespace {

using namespace testing_support;

class Focus : public JobWindow {
protected:
    // Another window comes forward, one with no control: the program's windows keep no focus, as
    // when another program has the keyboard; then the program's window `back` is active again: the
    // main window, or the dialog open over it.
    void LeaveTheProgramAndComeBack(QWidget* back = nullptr)
    {
        if (back == nullptr) back = window.mdi.get();
        QWidget other;
        other.setWindowTitle(QStringLiteral("Another program"));
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(QApplication::focusWidget(), nullptr) << "another program has the keyboard";
        back->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(back));
        Settle(0);
    }

    // The job's calculator that Add or Modify opened.
    MC& JobsCalculator() { return *window.mdi->ChildWindows<MC>().last(); }

    // Modify of the current LVL member row, the calculator's search repeated.
    MC& ModifyCurrentMember(JR& job)
    {
        job.cmdLVLModify->click();
        Settle(0);
        return JobsCalculator();
    }

    void AnswerQuantityAndPrice(const char* length, const char* quantity, const char* price)
    {
        window.modals.PresetAnswer<JR_QtyCost>([=](JR_QtyCost& dialog) {
            dialog.OrderLength->setText(length);
            dialog.Qty->setText(quantity);
            dialog.Cost->setText(price);
            dialog.cmdOk->click();
        });
    }

    // A menu's item chosen from the keyboard: F10, Right to the menu, Down into it and down to the
    // item, Enter. An item is named by its caption, or a window's by its number.
    void ChooseByKeys(const QString& menu, const QString& item)
    {
        QMenuBar* bar = window.mdi->menuBar();
        Press(Qt::Key_F10);
        for (int i = 0; i < 10 && bar->activeAction() && bar->activeAction()->text() != menu; ++i) Press(Qt::Key_Right);
        ASSERT_NE(bar->activeAction(), nullptr);
        ASSERT_EQ(bar->activeAction()->text(), menu);
        Press(Qt::Key_Down);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr);
        const auto named = [&](const QAction* action) {
            const QString caption = action->text().remove(QLatin1Char('&'));
            return caption == item || caption.startsWith(item + QLatin1Char(' '));
        };
        for (int i = 0; i < 40 && (open->activeAction() == nullptr || !named(open->activeAction())); ++i)
            Press(Qt::Key_Down);
        ASSERT_NE(open->activeAction(), nullptr);
        ASSERT_TRUE(named(open->activeAction())) << "no item " << item.toStdString();
        Press(Qt::Key_Return);
    }

    // Ctrl+Tab as the user's keys come, each to the widget that holds the focus: the area activates
    // the window it picked, the other one of two, as Ctrl is let go.
    static void NextWindowByKeys()
    {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::NoModifier);
        Settle(0);
    }

    // The row (from 0) of a member in the job's LVL member grid.
    static int RowOf(const JR& job, const char* memberId)
    {
        for (int row = 0; row < job.LVLMemberGrid->rowCount(); ++row)
            if (job.LVLMemberGrid->item(row, 0)->text() == QLatin1String(memberId)) return row;
        return -1;
    }
};

// After Add To Job and Update Job the member grid has the focus, on the member's row: the arrow keys
// move through the rows and Tab goes on from the grid.
TEST_F(Focus, AMemberHandedOverLeavesTheFocusOnItsRowOfTheMemberGrid)
{
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Shed");

    // Add To Job, which asks for order length, quantity and price.
    AddCalculatorMember(job, 15, "2.4", "2", "30");
    EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty());
    EXPECT_FOCUS(job.LVLMemberGrid);
    // A rafter sorts before the bearer: the grid stands on the new member's row, not on row 1.
    AddCalculatorMember(job, 1, "4.8", "12", "18.25");
    EXPECT_FOCUS(job.LVLMemberGrid);
    EXPECT_EQ(job.LVLMemberGrid->currentRow(), RowOf(job, "Rafter 1"));
    AddCalculatorMember(job, 15, "2.4", "2", "30");
    EXPECT_FOCUS(job.LVLMemberGrid);
    EXPECT_EQ(job.LVLMemberGrid->currentRow(), RowOf(job, "Bearer 2"));
    ASSERT_EQ(RowOf(job, "Bearer 2"), 2);

    // Update Job with the stored section: nothing is asked.
    job.LVLMemberGrid->setCurrentCell(RowOf(job, "Bearer 1"), 0);
    MC& same = ModifyCurrentMember(job);
    ASSERT_EQ(same.cmdUpdateJob->text(), "Update Job");
    Click(same.cmdUpdateJob);
    Settle(0);
    EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty());
    EXPECT_FOCUS(job.LVLMemberGrid);
    EXPECT_EQ(job.LVLMemberGrid->currentRow(), RowOf(job, "Bearer 1"));

    // Update Job with another size: the quantity and price dialog first.
    job.LVLMemberGrid->setCurrentCell(RowOf(job, "Rafter 1"), 0);
    MC& other = ModifyCurrentMember(job);
    const int otherSize = other.MemberListGrid->currentRow() == 0 ? 1 : 0;
    ASSERT_GT(other.MemberListGrid->rowCount(), 1);
    other.MemberListGrid->selectRow(otherSize);
    AnswerQuantityAndPrice("5.4", "6", "21");
    Click(other.cmdUpdateJob);
    Settle(0);
    EXPECT_TRUE(window.modals.Unused().empty());
    EXPECT_FOCUS(job.LVLMemberGrid);
    EXPECT_EQ(job.LVLMemberGrid->currentRow(), RowOf(job, "Rafter 1"));
    EXPECT_EQ(job.LVLMemberGrid->item(RowOf(job, "Rafter 1"), 6)->text(), "6");

    // The keys work on the grid at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(job.LVLMemberGrid->currentRow(), RowOf(job, "Rafter 1") + 1);
}

// A job's calculator that closes, by Close, its close box or Escape, gives the focus back to the
// member grid, from which Add and Modify opened it.
TEST_F(Focus, AJobsCalculatorThatClosesGivesTheFocusBackToTheMemberGrid)
{
    JR& job = NewJobWindow();
    AddCalculatorMember(job, 1, "4.8", "12", "18.25");
    const struct {
        const char* how;
        std::function<void(MC&)> close;
    } closings[] = {
        {"Close", [](MC& calculator) { Click(calculator.cmdCancel); }},
        {"its close box", [](MC& calculator) { calculator.SubWindow()->close(); }},
        {"Escape", [](MC&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const auto& closing : closings) {
        for (const bool modify : {false, true}) {
            SCOPED_TRACE(std::string(closing.how) + (modify ? " after Modify" : " after Add"));
            // The user was in the detail boxes before.
            QTest::mouseClick(job.Company, Qt::LeftButton);
            if (modify) {
                job.LVLMemberGrid->setCurrentCell(0, 0);
                job.cmdLVLModify->click();
            } else {
                window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[2]->click(); });
                job.cmdLVLAdd->click();
            }
            Settle(0);
            MC& calculator = JobsCalculator();
            ASSERT_FALSE(calculator.JR_Frm_IsNothing());
            EXPECT_FOCUS(Panel(calculator).TextBox("Span"));
            closing.close(calculator);
            Settle(0);
            EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty());
            EXPECT_EQ(window.mdi->Area()->activeSubWindow(), job.SubWindow());
            EXPECT_FOCUS(job.LVLMemberGrid);
        }
    }
}

// With two job windows, a job's calculator that closes gives the focus back to its own job window,
// also when the other job window was active since the calculator opened.
TEST_F(Focus, AJobsCalculatorThatClosesGivesTheFocusBackToItsOwnJobWindow)
{
    JR& first = NewJobWindow();
    JR& second = NewJobWindow();
    window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[2]->click(); });
    second.cmdLVLAdd->click();
    Settle(0);
    MC& calculator = JobsCalculator();
    ASSERT_FALSE(calculator.JR_Frm_IsNothing());
    QMdiArea* area = window.mdi->Area();
    // The other job window made active by its title bar, and back to the calculator by its own.
    ClickAt(first.SubWindow(), TitleBarGrip(first.SubWindow()));
    ASSERT_EQ(area->activeSubWindow(), first.SubWindow());
    ASSERT_EQ(window.mdi->ChildWindows<MC>().size(), 1) << "the other job's calculator stays";
    ClickAt(calculator.SubWindow(), TitleBarGrip(calculator.SubWindow()));
    ASSERT_EQ(area->activeSubWindow(), calculator.SubWindow());
    Click(calculator.cmdCancel);
    Settle(0);
    EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty());
    EXPECT_EQ(area->activeSubWindow(), second.SubWindow());
    EXPECT_FOCUS(second.LVLMemberGrid);
}

// A window that gives way to another keeps the control it had, as Qt's frame would not: a maximised
// job window whose calculator opens, maximised too, gets the focus back on its member grid when the
// calculator closes, and one that gives way to another window that the area shows maximised in its
// place (a command, Cascade), or to a minimised window by Ctrl+Tab, gets the focus back on the
// control it had when it comes forward again. Where the focus of a job window's frame last came by
// Tab or Shift+Tab round the window's ends, Qt's frame took the control after or before the one it
// had (the Members tab).
TEST_F(Focus, AWindowGivingWayToAnotherKeepsItsControl)
{
    JR& saved = NewJobWindow();
    QTest::keyClicks(saved.JobTitle, "Hip House");
    AddCalculatorMember(saved, 2, "4.8", "12", "18.25");
    AddOtherTimberMember(saved, "Stud Timber", nullptr, "4.8", "10");
    const QString file = QString::fromStdString((folder / "Hip House.sjr").string());
    window.dialogs.PresetFileName(file);
    Click(saved.cmdSaveJob);
    Click(saved.cmdClose);
    Settle(0);
    ASSERT_TRUE(window.mdi->AllChildWindows().isEmpty());

    const struct {
        const char* way;
        std::function<void(JR&)> toModify;
    } ways[] = {
        {"Tab from Job Title", [](JR& job) { TabTo(job.cmdLVLModify); }},
        {"Tab round the window's end",
         [](JR& job) {
             TabTo(job.cmdClose);
             TabTo(job.cmdLVLModify);
         }},
        {"Shift+Tab round the window's start",
         [](JR& job) {
             for (int i = 0; i < 80 && QApplication::focusWidget() != job.cmdLVLModify; ++i) Press(Qt::Key_Backtab);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        window.dialogs.PresetFileName(file);
        window.mdi->OpenJobRecord();
        Settle(0);
        ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 1);
        JR& job = *window.mdi->ChildWindows<JR>().first();
        EXPECT_FOCUS(job.JobTitle);
        ClickAt(job.SubWindow(), TitleBarButton(job.SubWindow(), QStyle::SC_TitleBarMaxButton));
        ASSERT_TRUE(job.SubWindow()->isMaximized());

        w.toModify(job);
        ASSERT_EQ(QApplication::focusWidget(), job.cmdLVLModify);
        Press(Qt::Key_Space);
        ASSERT_EQ(window.mdi->ChildWindows<MC>().size(), 1);
        EXPECT_TRUE(JobsCalculator().SubWindow()->isMaximized());
        EXPECT_FOCUS(Panel(JobsCalculator()).TextBox("Span"));
        Press(Qt::Key_Escape);
        EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty());
        EXPECT_TRUE(job.SubWindow()->isMaximized());
        EXPECT_FOCUS(job.LVLMemberGrid);

        // The prices come forward maximised, and the job window is chosen again; then Cascade
        // arranges the windows with the job window, still active, in front, and the job window is
        // chosen again.
        TabTo(job.Company);
        ChooseByKeys("File", "Veltora LVL Prices...");
        ASSERT_EQ(window.mdi->ChildWindows<LVLCosts>().size(), 1);
        QMdiSubWindow* prices = window.mdi->ChildWindows<LVLCosts>().first()->SubWindow();
        EXPECT_TRUE(prices->isMaximized());
        ChooseByKeys("Window", "1");
        EXPECT_TRUE(job.SubWindow()->isMaximized());
        EXPECT_FOCUS(job.Company);
        ChooseByKeys("Window", "Cascade");
        EXPECT_FALSE(job.SubWindow()->isMaximized());
        EXPECT_EQ(window.mdi->Area()->activeSubWindow(), job.SubWindow());
        EXPECT_FOCUS(job.Company);
        ChooseByKeys("Window", "1");
        EXPECT_EQ(window.mdi->Area()->activeSubWindow(), job.SubWindow());
        EXPECT_FOCUS(job.Company);

        // The prices minimised: Ctrl+Tab to them and back.
        ChooseByKeys("Window", "2");
        ClickAt(prices, TitleBarButton(prices, QStyle::SC_TitleBarMinButton));
        ASSERT_TRUE(prices->isMinimized());
        ChooseByKeys("Window", "1");
        TabTo(job.Designer);
        NextWindowByKeys();
        ASSERT_EQ(window.mdi->Area()->activeSubWindow(), prices);
        NextWindowByKeys();
        ASSERT_EQ(window.mdi->Area()->activeSubWindow(), job.SubWindow());
        EXPECT_FOCUS(job.Designer);

        for (ChildWindow* open : window.mdi->AllChildWindows()) open->Discard();
        Settle(0);
    }
}

// A window that comes forward maximised takes the focus straight from the window that had it, which
// gets it back on the control it had when the other closes: no control of that window takes the
// focus on the way, where the frame of the window coming would hand it back.
TEST_F(Focus, AWindowComingMaximisedTakesTheFocusStraight)
{
    JR& job = NewJobWindow();
    TabTo(job.Company);
    // The controls of the job window that take the focus once a control of another has had it (the
    // menu gives it back to the box first).
    QStringList back;
    bool left = false;
    const auto record = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (job.isAncestorOf(now)) {
            if (left) back << Described(now);
        } else if (now != nullptr && window.mdi->Area()->isAncestorOf(now)) {
            left = true;
        }
    });
    ChooseByKeys("Construction Details", "Summary");
    QObject::disconnect(record);
    ASSERT_EQ(window.mdi->ChildWindows<CD>().size(), 1);
    EXPECT_TRUE(window.mdi->ChildWindows<CD>().first()->SubWindow()->isMaximized());
    EXPECT_TRUE(window.mdi->ChildWindows<CD>().first()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(left);
    EXPECT_TRUE(back.isEmpty()) << back.join(QStringLiteral(", ")).toStdString();
    Press(Qt::Key_Escape);
    EXPECT_TRUE(window.mdi->ChildWindows<CD>().isEmpty());
    EXPECT_FOCUS(job.Company);
}

// A window that takes the focus, however it comes forward, gives it to a control of its own: the one
// it last had, else its first; the window itself has no use for the keyboard.
TEST_F(Focus, AWindowTakingTheFocusGivesItToItsControlNeverToItself)
{
    // Shown for the first time: its first control (the price editors' lists, as they open in list
    // mode).
    const struct {
        const char* what;
        std::function<ChildWindow*()> open;
        std::function<QWidget*(ChildWindow*)> first;
    } windows[] = {
        {"job record", [&]() -> ChildWindow* { return &NewJobWindow(); },
         [](ChildWindow* w) -> QWidget* { return static_cast<JR*>(w)->JobTitle; }},
        {"calculator", [&]() -> ChildWindow* { return &Open(4); },
         [](ChildWindow* w) -> QWidget* { return Panel(*static_cast<MC*>(w)).TextBox("Span"); }},
        {"price editor",
         [&]() -> ChildWindow* {
             window.mdi->ShowLVLCosts();
             return window.mdi->ChildWindows<LVLCosts>().first();
         },
         [](ChildWindow* w) -> QWidget* { return static_cast<LVLCosts*>(w)->LVLCostGrid; }},
        {"materials editor",
         [&]() -> ChildWindow* {
             window.mdi->ShowMaterialTypes();
             return window.mdi->ChildWindows<MT>().first();
         },
         [](ChildWindow* w) -> QWidget* { return static_cast<MT*>(w)->MaterialTypeGrid; }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        ChildWindow* opened = w.open();
        Settle(0);
        EXPECT_FOCUS(w.first(opened));
    }
    // The details viewer and the help window: a control of theirs.
    std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
    window.mdi->mnu_CD_R_Click();
    window.mdi->SpanwrightHelp();
    Settle(0);
    ASSERT_EQ(window.mdi->ChildWindows<AH>().size(), 1);
    for (ChildWindow* opened : {static_cast<ChildWindow*>(window.mdi->ChildWindows<CD>().first()),
                                static_cast<ChildWindow*>(window.mdi->ChildWindows<AH>().first())}) {
        opened->ActivateAndFocus();
        Settle(0);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(opened->isAncestorOf(QApplication::focusWidget()))
            << Described(QApplication::focusWidget()).toStdString();
    }

    // Brought forward again, by the Window menu, by its own command or by a title bar: the control it
    // last had.
    JR& job = *window.mdi->ChildWindows<JR>().first();
    QTest::mouseClick(job.Designer, Qt::LeftButton);
    MC& calculator = *window.mdi->ChildWindows<MC>().first();
    Type(calculator, "RB2_RoofLoadWidth", "3");
    QWidget* width = Panel(calculator).TextBox("RB2_RoofLoadWidth");
    EXPECT_FOCUS(width);

    ChooseInWindowMenu(*window.mdi, job.windowTitle());
    EXPECT_FOCUS(job.Designer);
    window.mdi->ShowMemberCalculator(4);
    Settle(0);
    EXPECT_FOCUS(width);
    window.mdi->Area()->setActiveSubWindow(job.SubWindow()); // as its title bar does
    Settle(0);
    EXPECT_FOCUS(job.Designer);
}

// A calculator of a Modify whose search fails opens with the focus in the box at fault; later it
// focuses where the user was, not that box again.
TEST_F(Focus, AFailedModifySearchFocusesItsBoxOnlyWhenTheCalculatorOpens)
{
    JobRecordDouble& job = NewJob();
    MC& calculator = OpenForJob(job, 3, 1, 1, 1, 240, 45, 0, 0, 0, QStringLiteral("4.2,1,0,,,,7.6,40,1,00000"));
    Settle(0);
    QLineEdit* atFault = Panel(calculator).TextBox("RB1_RoofLoadWidth");
    QLineEdit* span = Panel(calculator).TextBox("Span");
    EXPECT_FOCUS(atFault);
    Type(calculator, "Span", "4.5");

    // A details viewer opened and closed over it.
    window.mdi->mnu_CD_Summary_Click();
    Settle(0);
    window.mdi->ChildWindows<CD>().last()->cmdClose->click();
    Settle(0);
    EXPECT_EQ(window.mdi->Area()->activeSubWindow(), calculator.SubWindow());
    EXPECT_FOCUS(span);

    // The Window menu, from another calculator.
    Open(5);
    Settle(0);
    ChooseInWindowMenu(*window.mdi, calculator.windowTitle());
    EXPECT_FOCUS(span);
}

// Maximising, restoring, minimising and restoring a window keeps the control that had the focus,
// and in a calculator the picture of that input: a digit typed next goes into the box.
TEST_F(Focus, AChangeOfStateKeepsTheFocusedControlAndItsPicture)
{
    const struct {
        const char* what;
        std::function<void(QMdiSubWindow*)> change;
    } changes[] = {
        {"maximised", [](QMdiSubWindow* frame) { frame->showMaximized(); }},
        {"maximised and restored",
         [](QMdiSubWindow* frame) {
             frame->showMaximized();
             Settle(0);
             frame->showNormal();
         }},
        {"minimised and restored",
         [](QMdiSubWindow* frame) {
             frame->showMinimized();
             Settle(0);
             // Minimised, the window holds the focus on its frame: a key goes into no box.
             EXPECT_EQ(QApplication::focusWidget(), frame) << Described(QApplication::focusWidget()).toStdString();
             frame->showNormal();
         }},
    };
    const struct {
        const char* what;
        int type;
        bool ofJob;
        const char* box;
        const char* typed;
        const char* picture;
    } calculators[] = {
        {"a free-standing calculator's span box", 1, false, "Span", "3.2", "Frame 1"},
        {"a job's calculator's span box", 14, true, "Span", "3.2", "Frame 34"},
        // A box of a load-width calculator: its frame stays open.
        {"a box of a load-width calculator", 3, false, "RB1_RLW_R2", "4.5", "Frame 10b"},
    };
    for (const auto& c : calculators) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(c.what) + ", " + change.what);
            JobRecordDouble* job = c.ofJob ? &NewJob() : nullptr;
            MC& calculator = job ? OpenForJob(*job, c.type, 0) : Open(c.type);
            Type(calculator, c.box, c.typed);
            QLineEdit* box = Panel(calculator).TextBox(c.box);
            ASSERT_EQ(QApplication::focusWidget(), box);
            const QString picture = calculator.ParameterImageTag();
            change.change(calculator.SubWindow());
            Settle(0);
            EXPECT_FOCUS(box);
            EXPECT_EQ(calculator.ParameterImageTag(), picture);
            EXPECT_EQ(picture, QLatin1String(c.picture));
            EXPECT_TRUE(box->isVisible());
            box->end(false);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed).left(3) + QLatin1Char('5'));
            calculator.SubWindow()->showNormal();
            calculator.Discard();
            if (job) job->Discard();
            Settle(0);
        }
    }

    // A job window the same.
    JR& job = NewJobWindow();
    QTest::mouseClick(job.Comments->viewport(), Qt::LeftButton);
    for (const auto& change : changes) {
        SCOPED_TRACE(std::string("a job window, ") + change.what);
        change.change(job.SubWindow());
        Settle(0);
        EXPECT_FOCUS(job.Comments);
        job.SubWindow()->showNormal();
        Settle(0);
    }
}

// A click on a window's own frame, by its title bar, its buttons or the buttons that a maximised
// window puts in the menu bar, and leaving the program and coming back, give the focus back to the
// box that had it: what the user typed stays as it was, unselected, and the next key adds to it.
// Only the focus arriving from another control selects the box's text, so that typing replaces it.
TEST_F(Focus, AClickOnAWindowsFrameLeavesWhatIsTypedAsItIs)
{
    const auto titleBar = [](MC& calculator) {
        QMdiSubWindow* frame = calculator.SubWindow();
        const QPoint before = frame->pos();
        // Dragged to move the window.
        ClickAt(frame, TitleBarGrip(frame), QPoint(40, 30));
        EXPECT_EQ(frame->pos(), before + QPoint(40, 30)) << "the title bar moves the window";
    };
    const auto maximiseButton = [](MC& calculator) {
        ClickAt(calculator.SubWindow(), TitleBarButton(calculator.SubWindow(), QStyle::SC_TitleBarMaxButton));
        EXPECT_TRUE(calculator.SubWindow()->isMaximized());
    };
    const auto menuBarRestoreButton = [this](MC& calculator) {
        QWidget* buttons = window.mdi->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(buttons, nullptr) << "a maximised window's buttons in the menu bar";
        ClickAt(buttons, MaximisedWindowButton(buttons, QStyle::SC_MdiNormalButton));
        EXPECT_FALSE(calculator.SubWindow()->isMaximized());
    };
    const auto minimiseAndRestoreButtons = [](MC& calculator) {
        QMdiSubWindow* frame = calculator.SubWindow();
        ClickAt(frame, TitleBarButton(frame, QStyle::SC_TitleBarMinButton));
        EXPECT_TRUE(frame->isMinimized());
        ClickAt(frame, TitleBarButton(frame, QStyle::SC_TitleBarNormalButton));
        EXPECT_FALSE(frame->isMinimized());
    };
    const auto leaveTheProgram = [this](MC&) { LeaveTheProgramAndComeBack(); };
    const auto menuBarKeys = [this](MC&) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        EXPECT_EQ(QApplication::focusWidget(), window.mdi->menuBar()) << "the keys work the menus";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Settle(0);
    };
    const auto menuOverTheBox = [](MC& calculator) {
        QLineEdit* span = Panel(calculator).TextBox("Span");
        QMenu menu;
        menu.addAction(QStringLiteral("Paste"));
        menu.popup(span->mapToGlobal(QPoint(4, 4)));
        Settle(0);
        EXPECT_TRUE(menu.isVisible());
        menu.close();
        Settle(0);
    };
    const struct {
        const char* what;
        std::vector<std::function<void(MC&)>> clicks;
    } cases[] = {
        {"the title bar", {titleBar}},
        {"the maximise button", {maximiseButton}},
        {"the maximise button, then the menu bar's restore button", {maximiseButton, menuBarRestoreButton}},
        {"the minimise button, then the restore button", {minimiseAndRestoreButtons}},
        {"another program, then this one again", {leaveTheProgram}},
        {"Alt to the menus and Escape back", {menuBarKeys}},
        {"a menu opened over the box and closed", {menuOverTheBox}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MC& calculator = Open(1);
        Settle(0);
        QLineEdit* span = Panel(calculator).TextBox("Span");
        QTest::mouseClick(span, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        ASSERT_EQ(span->text(), "3");
        for (const auto& click : c.clicks) {
            click(calculator);
            EXPECT_FOCUS(span);
            EXPECT_FALSE(span->hasSelectedText()) << span->selectedText().toStdString();
            EXPECT_EQ(calculator.ParameterImageTag(), "Frame 1");
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        EXPECT_EQ(span->text(), "37");
        // The next calculator opens in the normal state.
        calculator.SubWindow()->showNormal();
        calculator.Discard();
        Settle(0);
    }

    // The focus that comes from a control of another window, by a click on this window's title bar,
    // or from another box of the window, selects the box's text: the next key replaces it.
    JR& job = NewJobWindow();
    MC& calculator = Open(3);
    Settle(0);
    QLineEdit* span = Panel(calculator).TextBox("Span");
    QTest::mouseClick(span, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), "3.6");
    QTest::mouseClick(job.Designer, Qt::LeftButton);
    Settle(0);
    ASSERT_EQ(QApplication::focusWidget(), job.Designer);
    ClickAt(calculator.SubWindow(), TitleBarGrip(calculator.SubWindow()));
    EXPECT_FOCUS(span);
    EXPECT_EQ(span->selectedText(), "3.6");
    QLineEdit* width = Panel(calculator).TextBox("RB1_RoofLoadWidth");
    QTest::mouseClick(width, Qt::LeftButton);
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 9");
    // Back through the panel's inputs, by the keyboard, to the span box.
    for (int presses = 0; presses < 10 && QApplication::focusWidget() != span; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_FOCUS(span);
    EXPECT_EQ(span->selectedText(), "3.6");
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    EXPECT_EQ(span->text(), "4");
}

// A box the program fills turns a whole selection round as the focus arrives from another control,
// so that its text shows from its start; the focus coming back through the window's frame or from
// another program is no arrival: the caret stays where the user left it, at the end of the selection.
// So too in the line of an editable list, where the focus goes to the list, not to its line.
TEST_F(Focus, TheFocusComingBackFromAFrameOrAnotherProgramLeavesABoxsCaretWhereTheUserLeftIt)
{
    const QString typed(50, QLatin1Char('W'));
    // The box the user types into, the control that then has the focus, and the window they are in.
    struct Box {
        QLineEdit* line;
        QWidget* control;
        QWidget* window;
    };
    // The job window's Company, a box of its own.
    const auto company = [this](const std::function<void(const Box&)>& step) {
        JR& job = NewJobWindow();
        step({job.Company, job.Company, job.SubWindow()});
        job.AgreeToClose();
        job.close();
        Settle(0);
    };
    // The materials dialog's Description, the line of an editable list.
    const auto materialDescription = [this](const std::function<void(const Box&)>& step) {
        JR& job = NewJobWindow();
        window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
            step({dialog.Description->lineEdit(), dialog.Description, &dialog});
            dialog.cmdCancel->click();
        });
        job.cmdMaterialAdd->click();
        Settle(0);
        EXPECT_TRUE(window.modals.Unused().empty()) << "the materials dialog did not open";
        job.AgreeToClose();
        job.close();
        Settle(0);
    };
    const auto titleBar = [](const Box& box) {
        auto* frame = qobject_cast<QMdiSubWindow*>(box.window);
        ASSERT_NE(frame, nullptr);
        ClickAt(frame, TitleBarGrip(frame));
    };
    const auto anotherProgram = [this](const Box& box) { LeaveTheProgramAndComeBack(box.window->window()); };
    const struct {
        const char* what;
        std::function<void(const std::function<void(const Box&)>&)> inBox;
        std::function<void(const Box&)> away;
    } cases[] = {
        {"a box, the title bar", company, titleBar},
        {"a box, another program, then this one again", company, anotherProgram},
        {"a list's box, another program, then this one again", materialDescription, anotherProgram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.inBox([&](const Box& box) {
            QTest::mouseClick(box.line, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), box.control);
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            ASSERT_EQ(box.line->text(), typed);
            ASSERT_GT(QFontMetricsF(box.line->font()).horizontalAdvance(typed), box.line->width())
                << "the text fits its box";
            ASSERT_EQ(box.line->cursorPosition(), typed.size());
            c.away(box);
            EXPECT_FOCUS(box.control);
            // (The frame takes the focus from the box for a moment, and Qt's box drops its selection then.)
            EXPECT_EQ(box.line->cursorPosition(), typed.size()) << "the caret left the end of the text";
        });
    }
}

// A description refused, by the dialog's check or by the job, gives its list the focus back with its
// whole text selected, so that the user sees what was refused and what they type replaces it. The
// user clicks Ok with the mouse, so the focus has left the list for the button.
TEST_F(Focus, ARefusedDescriptionGivesItsListTheFocusWithItsWholeTextSelected)
{
    const auto key = [](Qt::Key pressed) { QTest::keyClick(QApplication::focusWidget(), pressed); };
    const auto type = [](const char* typed) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    };
    const struct {
        const char* what;
        // The job file the job window is opened from; null for a new job.
        const char* file;
        QPushButton* JR::*add;
        const char* list;
        // What the user does in the dialog before clicking Ok.
        std::function<void()> entry;
        const char* message;
        const char* selected;
    } cases[] = {
        {"an other LVL member in a job whose Other numbers are spent",
         "0100005Spent,00000,00000,00000,00000,00000,Rafter,1,Other,32767", &JR::cmdLVLAdd, "MemberType",
         [&] {
             key(Qt::Key_Tab); // the size list
             key(Qt::Key_Down);
             key(Qt::Key_Tab); // the order length
             type("2.4");
         },
         "No further Other can be added to this Job Record: its member numbers have reached 32767.",
         "Miscellaneous Beams"},
        {"an other timber member described by blanks", nullptr, &JR::cmdOthAdd, "MemberType", [&] { type("   "); },
         "Member Type must be selected from the list available, or input", "   "},
        {"a material described by blanks", nullptr, &JR::cmdMaterialAdd, "Description", [&] { type("  "); },
         "Material Description must be selected from the list available, or input", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JR* opened = c.file ? OpenJobFile("Job.sjr", JobFileOf({c.file})) : &NewJobWindow();
        ASSERT_NE(opened, nullptr);
        JR& job = *opened;
        const Job before = job.TheJob();
        if (c.add == &JR::cmdLVLAdd)
            window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(c.list));
            auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"));
            ASSERT_TRUE(list && ok);
            ASSERT_EQ(QApplication::focusWidget(), list);
            c.entry();
            window.messages.PresetAnswer(MessageAnswer::Ok);
            QTest::mouseClick(ok, Qt::LeftButton);
            ASSERT_TRUE(dialog.isVisible()) << "the dialog closed";
            ASSERT_FALSE(window.messages.Shown().empty());
            EXPECT_EQ(window.messages.Shown().back().text, c.message);
            EXPECT_FOCUS(list);
            EXPECT_EQ(list->lineEdit()->selectedText().toStdString(), c.selected);
            EXPECT_TRUE(job.TheJob().SameContent(before));
            // What the user types replaces the refused text.
            type("Beam");
            EXPECT_EQ(list->currentText().toStdString(), "Beam");
            dialog.reject();
        });
        Click(job.*c.add);
        EXPECT_TRUE(window.modals.Unused().empty()) << "the dialog did not open";
        job.AgreeToClose();
        job.close();
        Settle(0);
    }
}

} // namespace
} // namespace spanwright
