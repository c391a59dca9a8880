// A user who works from the keyboard alone: Tab leaves every grid and typing in one moves nothing,
// a grid highlights the row its commands act on, Enter presses the focused button in every window and
// dialog, F10 and Alt reach the menus, Alt with a letter types nothing, Shift+F10 opens a box's menu,
// Ctrl+Page Down turns the job window's pages, and every control that holds the focus shows it. The
// keys go to the focused widget, as the user's keys do; what a control shows is read from what Qt
// paints.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidgetSelectionRange>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/details/cd.h"
#include "app/frame/about.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"
#include "app/jobs/jr_dialogs.h"
#include "app/lists/list_editors.h"
#include "app/platform/fixed_grid.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbered.h"

namespace spanwright {
namespace {

using namespace testing_support;

// A focus the user sees: a frame of a few dozen pixels at least, or a caret as high as a line.
constexpr int kFocusShownPixels = 24;
constexpr int kCaretShownPixels = 8;

class Keyboard : public JobWindow {
protected:
    // A job window with a member of each kind, so that every grid, the design record's too, has rows.
    JR& JobWithMembers()
    {
        JR& job = NewJobWindow();
        AddCalculatorMember(job, 14, "3.6", "2", "12.5");
        AddOtherTimberMember(job, "Stud Timber", nullptr, "2.4", "4");
        AddMaterial(job, "Nails", "3");
        return job;
    }

    // The menu bar over a job window whose Client box holds the keyboard, its first menu, and how that
    // menu's item paints while neither the keyboard nor the mouse is on it.
    struct MenuBarAtRest {
        JR& job;
        QMenuBar* bar;
        QAction* file;
        QRect fileItem;
        QImage normal;
    };
    MenuBarAtRest MenuBarOverAJobWindow()
    {
        JR& job = NewJobWindow();
        TabTo(job.ClientName);
        QMenuBar* bar = window.mdi->menuBar();
        QAction* file = bar->actions().constFirst();
        const QRect fileItem = bar->actionGeometry(file);
        return {job, bar, file, fileItem, Painted(bar).copy(fileItem)};
    }

    // Every grid of every window the program shows: a job window with members on all its pages, a
    // calculator with its found members and span table, the construction details and the three
    // list editors.
    QList<QTableWidget*> EveryGrid(JR& job)
    {
        window.mdi->ShowMemberCalculator(14);
        MC& calculator = *window.mdi->ChildWindows<MC>().last();
        Enter(calculator, SearchOf(14).inputs);
        PressFindMembers(calculator);
        calculator.cmdShowTable->click();
        ShowConstructionDetails(0, Qt::WindowNoState, nullptr);
        window.mdi->ShowLVLCosts();
        window.mdi->ShowOtherTimberMemberTypes();
        window.mdi->ShowMaterialTypes();
        Settle(0);
        QList<QTableWidget*> grids = job.findChildren<QTableWidget*>();
        for (ChildWindow* child : window.mdi->AllChildWindows())
            if (child != &job) grids += child->findChildren<QTableWidget*>();
        return grids;
    }

    // Brings the grid's window forward, the grid into sight in it (its page of the job window, a
    // calculator's span table shown), and gives it the focus as Tab does.
    void FocusAsByTab(QTableWidget* grid)
    {
        for (ChildWindow* child : window.mdi->AllChildWindows())
            if (child->isAncestorOf(grid)) child->RestoreAndFocus();
        for (QWidget* up = grid; up != nullptr; up = up->parentWidget()) {
            if (auto* pages = qobject_cast<QTabWidget*>(up))
                for (int page = 0; page < pages->count(); ++page)
                    if (pages->widget(page)->isAncestorOf(grid)) pages->setCurrentIndex(page);
            if (auto* calculator = qobject_cast<MC*>(up);
                calculator && calculator->SpanTable->isAncestorOf(grid) && calculator->SpanTable->isHidden())
                calculator->cmdShowTable->click();
        }
        grid->setFocus(Qt::TabFocusReason);
        Settle(0);
        ASSERT_TRUE(grid->isVisible()) << "a grid out of sight took the focus";
    }
};

TEST_F(Keyboard, TabAndShiftTabLeaveEveryGridForTheNextControl)
{
    // The design record grid kept Qt's cell-by-cell Tab: Tab and Shift+Tab went round its cells.
    JR& job = JobWithMembers();
    const QList<QTableWidget*> grids = EveryGrid(job);
    ASSERT_EQ(grids.size(), 10) << "the job window's four, the calculator's two, the details' list, the editors' three";
    for (QTableWidget* grid : grids) {
        SCOPED_TRACE(Described(grid).toStdString());
        EXPECT_NE(qobject_cast<FixedGrid*>(grid), nullptr) << "a grid set up apart from the others";
        for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            FocusAsByTab(grid);
            ASSERT_EQ(QApplication::focusWidget(), grid);
            if (grid->rowCount() > 0) grid->setCurrentCell(0, 0);
            Press(Qt::Key_Tab, modifiers);
            EXPECT_NE(QApplication::focusWidget(), grid)
                << (modifiers == Qt::NoModifier ? "Tab" : "Shift+Tab") << " stayed in the grid";
        }
    }
    // Twenty Tabs through the design record page come round to the grid and pass it again.
    FocusAsByTab(job.MDRGrid);
    ASSERT_GT(job.MDRGrid->rowCount(), 1);
    int inGrid = 0;
    for (int i = 0; i < 20; ++i) {
        Press(Qt::Key_Tab);
        inGrid += QApplication::focusWidget() == job.MDRGrid ? 1 : 0;
    }
    EXPECT_LT(inGrid, 10) << "the focus stayed in the design record grid";
}

TEST_F(Keyboard, LettersAndDigitsTypedIntoAGridLeaveItsSelectionWhereItIs)
{
    JR& job = JobWithMembers();
    for (QTableWidget* grid : EveryGrid(job)) {
        // Rows a typed text would find: the last one, picked, and others starting with other texts.
        int shown = 0;
        for (int row = 0; row < grid->rowCount(); ++row) shown += grid->isRowHidden(row) ? 0 : 1;
        if (shown < 2) continue;
        SCOPED_TRACE(Described(grid).toStdString());
        FocusAsByTab(grid);
        const int picked = grid->rowCount() - 1;
        grid->setCurrentCell(picked, 0);
        const auto selected = grid->selectedRanges();
        for (const char* typed : {"2", "22", "a", "S", "1", "R", " "}) {
            QTest::keyClicks(grid, QString::fromLatin1(typed));
            Settle(0);
            EXPECT_EQ(grid->currentRow(), picked) << "after \"" << typed << "\"";
            EXPECT_EQ(grid->selectedRanges(), selected) << "after \"" << typed << "\"";
        }
    }
}

TEST_F(Keyboard, APriceTypedIntoThePriceListChangesTheRowTheUserPicked)
{
    // The user picks 170x45, presses Enter, which does nothing in the list, and types "22" into the
    // grid: Qt jumped to a row starting with "2", and Modify then changed that row's price.
    for (LVLPrice& size : LVLPriceList.values())
        if (size.Depth == 170 && size.Breadth == 45) size.CostPerMetre = 21.07;
    window.mdi->ShowLVLCosts();
    LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
    QTableWidget* grid = prices.LVLCostGrid;
    int row170x45 = -1;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, 0) != nullptr && grid->item(row, 0)->text() == QStringLiteral("170x45")) row170x45 = row;
    ASSERT_GE(row170x45, 0);
    TabTo(grid);
    grid->setCurrentCell(row170x45, 0);
    Press(Qt::Key_Return);
    for (const char* key : {"2", "2"}) QTest::keyClicks(grid, QString::fromLatin1(key));
    EXPECT_EQ(grid->currentRow(), row170x45);
    TabTo(prices.cmdModify);
    Press(Qt::Key_Return);
    EXPECT_EQ(prices.Cost->text(), QStringLiteral("21.07")) << "Modify took another row";
}

// A button of a window, reached by Tab, and what Enter on it must do.
struct ButtonCase {
    const char* what;
    std::function<QPushButton*(Keyboard&, JR&)> open; // opens the window and answers the button
    std::function<void(Keyboard&, JR&)> check;        // what the press did
};

TEST_F(Keyboard, EnterAndTheKeypadsEnterPressTheFocusedButtonInEveryWindowAndDialog)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "the keypad's Enter");
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        JR& job = NewJobWindow();

        // The member type chooser: the member type whose button has the focus, not the first one.
        std::optional<int16_t> chosen;
        window.modals.PresetAnswer<MTS>([&](MTS& dialog) {
            TabTo(dialog.cmdMemberType[14]);
            Press(key, modifiers);
            chosen = dialog.Choice();
            EXPECT_FALSE(dialog.isVisible());
        });
        TabTo(job.cmdLVLAdd);
        Press(key, modifiers);
        EXPECT_EQ(chosen, std::optional<int16_t>(14));
        ASSERT_EQ(window.mdi->ChildWindows<MC>().size(), 1);
        MC& calculator = *window.mdi->ChildWindows<MC>().last();
        EXPECT_EQ(calculator.MC_MemberType(), 14);
        // The calculator's Cancel closes it.
        TabTo(calculator.cmdCancel);
        Press(key, modifiers);
        EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty());

        // A dialog's Cancel, which is not its default button: the entry is dropped, not taken by Ok.
        job.RestoreAndFocus();
        window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
            dialog.Description->setEditText(QStringLiteral("Nails"));
            dialog.Qty->setText(QStringLiteral("3"));
            TabTo(dialog.cmdCancel);
            Press(key, modifiers);
            EXPECT_FALSE(dialog.isVisible());
        });
        TabTo(job.JobTitle);
        Press(Qt::Key_PageUp, Qt::ControlModifier); // the materials' page
        TabTo(job.cmdMaterialAdd);
        Press(key, modifiers);
        EXPECT_TRUE(job.TheJob().Materials().empty()) << "Enter on Cancel pressed Ok";
        // And its Ok, focused, takes it.
        window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
            dialog.Description->setEditText(QStringLiteral("Nails"));
            dialog.Qty->setText(QStringLiteral("3"));
            TabTo(dialog.cmdOk);
            Press(key, modifiers);
        });
        TabTo(job.cmdMaterialAdd);
        Press(key, modifiers);
        EXPECT_EQ(job.TheJob().Materials().size(), 1u);

        // The job window's other commands: Save asks for a file, Close closes the window.
        TabTo(job.JobTitle);
        QTest::keyClicks(job.JobTitle, QStringLiteral("Garage"));
        window.dialogs.PresetCancel();
        const std::size_t asked = window.dialogs.Asked().size();
        TabTo(job.cmdSaveJob);
        Press(key, modifiers);
        EXPECT_EQ(window.dialogs.Asked().size(), asked + 1);
        window.messages.PresetAnswer(MessageAnswer::No);
        TabTo(job.cmdClose);
        Press(key, modifiers);
        Settle(0);
        EXPECT_TRUE(window.mdi->ChildWindows<JR>().isEmpty());

        // The toolbar's chooser, then the list editor's and the details viewer's buttons.
        window.modals.PresetAnswer<MTS>([&](MTS& dialog) {
            TabTo(dialog.cmdMemberType[8]);
            Press(key, modifiers);
        });
        window.mdi->MemberCalculatorButton();
        ASSERT_EQ(window.mdi->ChildWindows<MC>().size(), 1);
        EXPECT_EQ(window.mdi->ChildWindows<MC>().last()->MC_MemberType(), 8);
        window.mdi->ChildWindows<MC>().last()->Discard();
        window.mdi->ShowMaterialTypes();
        MT& materials = *window.mdi->ChildWindows<MT>().last();
        TabTo(materials.cmdAdd);
        Press(key, modifiers);
        EXPECT_TRUE(materials.Description->isVisible()) << "Add opened no entry";
        TabTo(materials.cmdCancel);
        Press(key, modifiers);
        EXPECT_FALSE(materials.Description->isVisible());
        TabTo(materials.cmdClose);
        Press(key, modifiers);
        Settle(0);
        EXPECT_TRUE(window.mdi->ChildWindows<MT>().isEmpty());
        ShowConstructionDetails(0, Qt::WindowNoState, nullptr);
        CD& details = *window.mdi->ChildWindows<CD>().last();
        TabTo(details.cmdClose);
        Press(key, modifiers);
        Settle(0);
        EXPECT_TRUE(window.mdi->ChildWindows<CD>().isEmpty());
    }
}

TEST_F(Keyboard, EnterPressesTheFocusedButtonAloneAndOnceHoweverLongItIsHeld)
{
    // Enter held down pressed Show Span Table at every repeat of the key, four times in all, and Enter
    // with Ctrl, Shift or Alt pressed it as Enter alone.
    MC& calculator = Open(14);
    Enter(calculator, SearchOf(14).inputs);
    PressFindMembers(calculator);
    TabTo(calculator.cmdShowTable);
    ASSERT_FALSE(calculator.SpanTable->isVisible());
    for (const auto modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                 Qt::KeyboardModifiers(Qt::AltModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        Press(Qt::Key_Return, modifiers);
        EXPECT_FALSE(calculator.SpanTable->isVisible()) << "pressed by Enter with modifiers " << modifiers.toInt();
        EXPECT_EQ(QApplication::focusWidget(), calculator.cmdShowTable);
    }
    // Held down: the key's press, then its repeats as the keyboard sends them, then let go.
    const auto send = [](QEvent::Type type, bool repeat) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    };
    send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 3; ++repeat) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    Settle(0);
    EXPECT_TRUE(calculator.SpanTable->isVisible());
    EXPECT_EQ(calculator.cmdShowTable->text(), QStringLiteral("Hide Span Table"));
}

TEST_F(Keyboard, EnterInABoxPressesNoButtonOfTheJobWindow)
{
    // No button of the job window is a default that Enter presses from elsewhere.
    JR& job = NewJobWindow();
    TabTo(job.JobTitle);
    QTest::keyClicks(job.JobTitle, QStringLiteral("Garage"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), job.JobTitle);
    EXPECT_EQ(job.JobTitle->text(), QStringLiteral("Garage"));
    EXPECT_EQ(window.mdi->ChildWindows<JR>().size(), 1);
    EXPECT_TRUE(window.dialogs.Asked().empty());
}

// The push buttons of a dialog that are its default, which Enter presses from a box and the style
// draws apart.
QList<QPushButton*> Defaults(const QDialog& dialog)
{
    QList<QPushButton*> defaults;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault()) defaults << button;
    return defaults;
}

TEST_F(Keyboard, NoButtonOfADialogIsADefaultUnlessTheDialogNamesOne)
{
    // Qt makes a dialog's first button its default as the dialog shows, and a button the default
    // while it holds the focus: Enter in a box pressed a button no one named, and a job dialog's
    // Cancel was drawn as the default while focused.

    // The member type chooser names none.
    JR& job = NewJobWindow();
    window.modals.PresetAnswer<MTS>([&](MTS& dialog) {
        SCOPED_TRACE("the member type chooser");
        for (int stop = 0; stop < 21; ++stop) {
            EXPECT_EQ(Defaults(dialog), QList<QPushButton*>())
                << "at " << Described(QApplication::focusWidget()).toStdString();
            Press(Qt::Key_Tab);
        }
        dialog.cmdCancel->click();
    });
    TabTo(job.cmdLVLAdd);
    Press(Qt::Key_Space);

    // A job dialog names its Ok, which stays its default wherever the focus is, and looks the same
    // wherever else the focus is; Enter in a box presses it.
    job.JRTab->setCurrentIndex(2);
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        SCOPED_TRACE("the materials dialog");
        dialog.Description->setEditText(QStringLiteral("Nails"));
        dialog.Qty->setText(QStringLiteral("3"));
        TabTo(dialog.Qty);
        const QImage ok = Painted(dialog.cmdOk);
        for (QWidget* control : {static_cast<QWidget*>(dialog.Cost), static_cast<QWidget*>(dialog.cmdOk),
                                 static_cast<QWidget*>(dialog.cmdCancel), static_cast<QWidget*>(dialog.Qty)}) {
            TabTo(control);
            EXPECT_EQ(Defaults(dialog), QList<QPushButton*>{dialog.cmdOk}) << "at " << Described(control).toStdString();
            if (control != dialog.cmdOk) {
                EXPECT_EQ(PlainlyDifferentPixels(Painted(dialog.cmdOk), ok), 0)
                    << "Ok is drawn otherwise with the focus on " << Described(control).toStdString();
            }
        }
        Press(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    TabTo(job.cmdMaterialAdd);
    Press(Qt::Key_Space);
    EXPECT_EQ(job.TheJob().Materials().size(), 1u) << "Enter in the quantity box did not press Ok";

    // The About box names none either: Enter in its text, which the keys read, closes nothing.
    window.modals.PresetAnswer<About>([&](About& dialog) {
        SCOPED_TRACE("the About box");
        for (QWidget* control : {static_cast<QWidget*>(dialog.cmdOk), static_cast<QWidget*>(dialog.AboutText)}) {
            TabTo(control);
            EXPECT_EQ(Defaults(dialog), QList<QPushButton*>()) << "at " << Described(control).toStdString();
        }
        Press(Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Enter in the About text closed the box";
        dialog.cmdOk->click();
    });
    window.mdi->ShowAbout();

    // A dialog made anew, which names no default: Enter in its box presses nothing.
    {
        SCOPED_TRACE("a dialog that names no default");
        QDialog dialog(window.mdi.get());
        auto* box = new QLineEdit(&dialog);
        auto* first = new QPushButton(QStringLiteral("One"), &dialog);
        auto* second = new QPushButton(QStringLiteral("Two"), &dialog);
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* control :
             {static_cast<QWidget*>(box), static_cast<QWidget*>(first), static_cast<QWidget*>(second)})
            layout->addWidget(control);
        int pressed = 0;
        for (QPushButton* button : {first, second})
            QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
        box->setFocus();
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        Settle(0);
        ASSERT_EQ(QApplication::focusWidget(), box);
        for (QWidget* control :
             {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(box)}) {
            TabTo(control);
            EXPECT_EQ(Defaults(dialog), QList<QPushButton*>()) << "at " << Described(control).toStdString();
        }
        Press(Qt::Key_Return);
        EXPECT_EQ(pressed, 0) << "Enter in the box pressed a button";
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(Keyboard, F10AndAltPutTheKeyboardOnTheFirstMenuAndShowItHighlighted)
{
    const auto [job, bar, file, fileItem, normal] = MenuBarOverAJobWindow();

    for (const auto way : {Qt::Key_F10, Qt::Key_Alt}) {
        SCOPED_TRACE(way == Qt::Key_F10 ? "F10" : "Alt");
        if (way == Qt::Key_F10) {
            Press(Qt::Key_F10);
        } else {
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
            Settle(0);
        }
        EXPECT_EQ(QApplication::focusWidget(), bar) << Described(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(bar->activeAction(), file);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu opens only when the user asks";
        EXPECT_GE(PlainlyDifferentPixels(Painted(bar).copy(fileItem), normal), kFocusShownPixels)
            << "the menu the keyboard is on looks as any other";
        // Right goes to the next menu, Down opens it; Escape twice gives the keyboard back.
        Press(Qt::Key_Right);
        EXPECT_EQ(bar->activeAction(), bar->actions().at(1));
        Press(Qt::Key_Down);
        EXPECT_EQ(QApplication::activePopupWidget(), bar->actions().at(1)->menu());
        Press(Qt::Key_Escape);
        Press(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), job.ClientName);
        EXPECT_EQ(PlainlyDifferentPixels(Painted(bar).copy(fileItem), normal), 0);
    }
    // F10 again while on the menu bar leaves it, as Alt does.
    Press(Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    Press(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), job.ClientName);

    // F10 with Ctrl or Alt is another key, which leaves the keyboard where it is (Shift+F10 opens the
    // box's menu).
    for (const auto modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
                                 Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier | Qt::ShiftModifier}) {
        Press(Qt::Key_F10, modifiers);
        EXPECT_EQ(QApplication::focusWidget(), job.ClientName) << "F10 with modifiers " << modifiers.toInt();
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 with modifiers " << modifiers.toInt();
    }
}

TEST_F(Keyboard, TheMenuTheMouseRestsOnIsNotDrawnAsTheOneTheKeyboardIsOn)
{
    const auto [job, bar, file, fileItem, normal] = MenuBarOverAJobWindow();
    // The mouse comes to rest on the menu. A move made by QTest is marked as made by Qt, which the
    // menu bar passes over as a touch; the mouse's own moves are not.
    QMouseEvent move(QEvent::MouseMove, fileItem.center(), bar->mapToGlobal(fileItem.center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    Settle(0);
    ASSERT_EQ(bar->activeAction(), file) << "the menu bar took no notice of the mouse";
    EXPECT_EQ(PlainlyDifferentPixels(Painted(bar).copy(fileItem), normal), 0);
    EXPECT_EQ(QApplication::focusWidget(), job.ClientName);
}

TEST_F(Keyboard, F10WithAMenuOpenClosesItAndGivesTheKeyboardBack)
{
    // F10, Down, F10: the menu stayed open and the keyboard went back to the box beneath it.
    JR& job = NewJobWindow();
    TabTo(job.ClientName);
    QMenuBar* bar = window.mdi->menuBar();
    const QRect fileItem = bar->actionGeometry(bar->actions().constFirst());
    const QImage normal = Painted(bar);
    // The first menu that holds a submenu, and the item that opens it.
    QAction* holder = nullptr;
    for (QAction* menu : bar->actions())
        for (QAction* item : menu->menu()->actions())
            if (holder == nullptr && item->menu() != nullptr) holder = menu;
    ASSERT_NE(holder, nullptr);
    // Down to the item of the open menu that opens a submenu, then Right.
    const auto openItsSubmenu = [&] {
        QMenu* menu = holder->menu();
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        for (int i = 0; i < 20 && (menu->activeAction() == nullptr || menu->activeAction()->menu() == nullptr); ++i)
            Press(Qt::Key_Down);
        Press(Qt::Key_Right);
        ASSERT_NE(QApplication::activePopupWidget(), menu) << "no submenu opened";
    };
    const struct {
        const char* what;
        std::function<void()> open;
    } ways[] = {
        {"a menu opened by F10 and Down",
         [&] {
             Press(Qt::Key_F10);
             Press(Qt::Key_Down);
         }},
        {"a submenu opened by the keys",
         [&] {
             Press(Qt::Key_F10);
             for (int i = 0; i < 10 && bar->activeAction() != holder; ++i) Press(Qt::Key_Right);
             Press(Qt::Key_Down);
             openItsSubmenu();
         }},
        {"a menu the mouse opened", [&] { ClickAt(bar, fileItem.center()); }},
        {"a submenu of a menu the mouse opened",
         [&] {
             ClickAt(bar, bar->actionGeometry(holder).center());
             openItsSubmenu();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const QString typed = job.ClientName->text();
        way.open();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        Press(Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stays open";
        EXPECT_EQ(QApplication::focusWidget(), job.ClientName) << Described(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(PlainlyDifferentPixels(Painted(bar), normal), 0) << "the keyboard is left on a menu";
        // What the user types goes into the box.
        Press(Qt::Key_K);
        EXPECT_EQ(job.ClientName->text().toUpper(), (typed + QStringLiteral("K")).toUpper());
    }
}

TEST_F(Keyboard, CtrlPageDownAndUpTurnTheJobWindowsPagesFromAnywhereInIt)
{
    JR& job = JobWithMembers();
    // From a detail box, the focus stays in it while the pages turn, round and back.
    TabTo(job.JobTitle);
    const int pages[] = {1, 2, 0};
    for (const int page : pages) {
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(job.JRTab->currentIndex(), page);
        EXPECT_EQ(QApplication::focusWidget(), job.JobTitle);
    }
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(job.JRTab->currentIndex(), 2);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(job.JRTab->currentIndex(), 0);
    // From a grid of the page, and from a box with lines: the pages' tab gets the focus when the
    // grid goes out of sight.
    TabTo(job.LVLMemberGrid);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(job.JRTab->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), job.JRTab->tabBar());
    TabTo(job.MDRGrid);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(job.JRTab->currentIndex(), 0);
    TabTo(job.Comments);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(job.JRTab->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), job.Comments);
    EXPECT_TRUE(job.Comments->toPlainText().isEmpty());
    // Ctrl+Tab stays the main window's key for the next window.
    window.mdi->ShowLVLCosts();
    job.RestoreAndFocus();
    TabTo(job.JobTitle);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(job.JRTab->currentIndex(), 1);
    EXPECT_NE(window.mdi->Area()->activeSubWindow(), job.SubWindow());
}

// A key as X11 reports it: the modifier keys pressed first, then the key with the character it types
// and the modifiers held, then all let go. AltGr is a key of its own, which X11 reports with no Alt,
// with the character it gives (and Qt's GroupSwitchModifier where it switches the layout group).
struct Stroke {
    const char* what;
    int key;
    const char* text; // in UTF-8
    Qt::KeyboardModifiers modifiers;
    bool altGr = false;
};

void Strike(const Stroke& stroke)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (stroke.altGr) QTest::simulateEvent(focus, true, Qt::Key_AltGr, stroke.modifiers, QString(), false);
    QTest::sendKeyEvent(QTest::Click, focus, static_cast<Qt::Key>(stroke.key), QString::fromUtf8(stroke.text),
                        stroke.modifiers);
    if (stroke.altGr) QTest::simulateEvent(focus, false, Qt::Key_AltGr, stroke.modifiers, QString(), false);
    Settle(0);
}

// What a box or grid shows of what was typed into it: its text, or a grid's current row and selection.
QString ShownIn(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentText();
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) return box->toPlainText();
    if (auto* text = qobject_cast<QTextEdit*>(control)) return text->toPlainText();
    if (auto* grid = qobject_cast<QTableWidget*>(control)) {
        QString shown = QStringLiteral("current row %1, selected").arg(grid->currentRow() + 1);
        for (const QTableWidgetSelectionRange& range : grid->selectedRanges())
            shown += QStringLiteral(" %1-%2").arg(range.topRow() + 1).arg(range.bottomRow() + 1);
        return shown;
    }
    ADD_FAILURE() << "no way to read " << Described(control).toStdString();
    return {};
}

// Writes a box's text as the program does; a grid keeps what it shows.
void Write(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(text);
    if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->isEditable()) list->setEditText(text);
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) box->setPlainText(text);
}

// A box or grid the user types into, and how it opens: `open` brings it up with its text and the
// focus in it and runs `tryKeys` while it is there.
struct TypedInto {
    const char* what;
    std::function<void(const std::function<void()>& tryKeys)> open;
};

TEST_F(Keyboard, AltWithAKeyThatCarriesACharacterTypesNothingWhileAltGrAndCtrlAltType)
{
    // Alt+F then Alt+M in Bearer Span holding "7" gave "7fm", Alt+Shift+Q in Member Type "PineqQ": the
    // menus have no access keys, and the user reaching for File by habit changed a value.
    const Stroke typeNothing[] = {
        {"Alt+F", Qt::Key_F, "f", Qt::AltModifier},
        {"Alt+M", Qt::Key_M, "m", Qt::AltModifier},
        {"Alt+W", Qt::Key_W, "w", Qt::AltModifier},
        {"Alt+Shift+Q", Qt::Key_Q, "Q", Qt::AltModifier | Qt::ShiftModifier},
        {"Alt+7", Qt::Key_7, "7", Qt::AltModifier},
        {"Alt+Shift+2", Qt::Key_At, "@", Qt::AltModifier | Qt::ShiftModifier},
        {"Alt+Space", Qt::Key_Space, " ", Qt::AltModifier},
        {"Alt+Meta+A", Qt::Key_A, "a", Qt::AltModifier | Qt::MetaModifier},
    };
    // Each types what the same character typed alone types.
    const Stroke typeAsAlone[] = {
        {"AltGr+Q, \"@\" on a German layout", Qt::Key_At, "@", Qt::NoModifier, true},
        {"AltGr+E, \"\u20ac\" on a German layout", 0x20ac, "\u20ac", Qt::NoModifier, true},
        {"\"7\" in a switched layout group", Qt::Key_7, "7", Qt::GroupSwitchModifier, true},
        {"\"\u20ac\" in a switched layout group", 0x20ac, "\u20ac", Qt::GroupSwitchModifier, true},
        {"Ctrl+Alt+Q, \"@\" (AltGr on Windows)", Qt::Key_At, "@", Qt::ControlModifier | Qt::AltModifier},
        {"Ctrl+Alt+E, \"\u20ac\" (AltGr on Windows)", 0x20ac, "\u20ac", Qt::ControlModifier | Qt::AltModifier},
        {"Ctrl+Alt+Shift+7, \"7\"", Qt::Key_7, "7", Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier},
    };
    const TypedInto controls[] = {
        {"a calculator's span box",
         [this](const std::function<void()>& tryKeys) {
             MC& calculator = Open(15);
             Type(calculator, "Span", "7");
             ASSERT_EQ(QApplication::focusWidget(), Panel(calculator).TextBox("Span"));
             tryKeys();
         }},
        {"the job window's Job Title",
         [this](const std::function<void()>& tryKeys) {
             JR& job = NewJobWindow();
             TabTo(job.JobTitle);
             Write(job.JobTitle, QStringLiteral("Job A12"));
             tryKeys();
         }},
        {"the job window's Description, of several lines",
         [this](const std::function<void()>& tryKeys) {
             JR& job = NewJobWindow();
             TabTo(job.Description);
             Write(job.Description, QStringLiteral("Deck\nStage 2"));
             tryKeys();
         }},
        {"the other member dialog's Member Type",
         [this](const std::function<void()>& tryKeys) {
             JR& job = NewJobWindow();
             window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
                 TabTo(dialog.MemberType);
                 Write(dialog.MemberType, QStringLiteral("Pine"));
                 tryKeys();
                 dialog.cmdCancel->click();
             });
             job.cmdOthAdd->click();
         }},
        {"the other LVL member dialog's Dimension list",
         [this](const std::function<void()>& tryKeys) {
             JR& job = NewJobWindow();
             window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
             window.modals.PresetAnswer<JR_OthLVLMembrs>([&](JR_OthLVLMembrs& dialog) {
                 TabTo(dialog.Dimension);
                 tryKeys();
                 dialog.cmdCancel->click();
             });
             job.cmdLVLAdd->click();
         }},
        {"the quantity dialog's Order Length",
         [this](const std::function<void()>& tryKeys) {
             JR& job = NewJobWindow();
             AddCalculatorMember(job, 14, "3.6", "2", "12.5");
             window.modals.PresetAnswer<JR_QtyCost>([&](JR_QtyCost& dialog) {
                 TabTo(dialog.OrderLength);
                 tryKeys();
                 dialog.cmdCancel->click();
             });
             job.cmdLVLModifyQtyPrice->click();
         }},
        {"the price editor's price while Modify is on",
         [this](const std::function<void()>& tryKeys) {
             window.mdi->ShowLVLCosts();
             LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
             TabTo(prices.cmdModify);
             Press(Qt::Key_Space);
             ASSERT_EQ(QApplication::focusWidget(), prices.Cost);
             tryKeys();
             prices.cmdCancel->click();
         }},
        {"the materials editor's Description while Modify is on",
         [this](const std::function<void()>& tryKeys) {
             window.mdi->ShowMaterialTypes();
             MT& materials = *window.mdi->ChildWindows<MT>().last();
             TabTo(materials.cmdModify);
             Press(Qt::Key_Space);
             ASSERT_EQ(QApplication::focusWidget(), materials.Description);
             tryKeys();
             materials.cmdCancel->click();
         }},
        {"the price list's grid",
         [this](const std::function<void()>& tryKeys) {
             window.mdi->ShowLVLCosts();
             LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
             TabTo(prices.LVLCostGrid);
             Press(Qt::Key_Down);
             tryKeys();
         }},
    };
    QMenuBar* bar = window.mdi->menuBar();
    for (const TypedInto& control : controls) {
        SCOPED_TRACE(control.what);
        control.open([&] {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            const QString before = ShownIn(focus);
            // Nothing else happens either: no menu opens, the keyboard stays in the control.
            const auto expectNothingElse = [&](const Stroke& stroke) {
                EXPECT_EQ(QApplication::focusWidget(), focus)
                    << stroke.what << " moved the focus to " << Described(QApplication::focusWidget()).toStdString();
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << stroke.what << " opened a menu";
                EXPECT_EQ(bar->activeAction(), nullptr) << stroke.what << " put the keyboard on the menu bar";
            };
            for (const Stroke& stroke : typeNothing) {
                Strike(stroke);
                EXPECT_EQ(ShownIn(focus).toStdString(), before.toStdString()) << stroke.what << " typed";
                expectNothingElse(stroke);
            }
            bool typedSomething = false;
            for (const Stroke& stroke : typeAsAlone) {
                Write(focus, before);
                Press(Qt::Key_End, Qt::ControlModifier);
                Strike({"alone", stroke.key, stroke.text, Qt::NoModifier});
                const QString alone = ShownIn(focus);
                Write(focus, before);
                Press(Qt::Key_End, Qt::ControlModifier);
                Strike(stroke);
                EXPECT_EQ(ShownIn(focus).toStdString(), alone.toStdString()) << stroke.what;
                typedSomething |= alone != before;
                expectNothingElse(stroke);
            }
            Write(focus, before);
            const auto* list = qobject_cast<QComboBox*>(focus);
            if (qobject_cast<QTableWidget*>(focus) == nullptr && (list == nullptr || list->isEditable())) {
                EXPECT_TRUE(typedSomething) << "no character typed alone changed the box: nothing was compared";
            }
        });
    }
}

// The rows a grid paints in its highlight colour, as the user sees them: those most of whose
// visible pixels are in it.
std::vector<int> RowsPaintedHighlighted(QTableWidget* grid)
{
    const QImage painted = Painted(grid->viewport());
    const qreal scale = painted.devicePixelRatio();
    const QColor highlights[] = {grid->palette().color(QPalette::Active, QPalette::Highlight),
                                 grid->palette().color(QPalette::Inactive, QPalette::Highlight)};
    const int width = std::min(grid->viewport()->width(), grid->horizontalHeader()->length());
    std::vector<int> rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QRect band =
            QRect(0, grid->rowViewportPosition(row), width, grid->rowHeight(row)) & grid->viewport()->rect();
        if (grid->isRowHidden(row) || band.isEmpty()) continue;
        const QRect pixels = PixelsWithin(band, scale);
        int lit = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QRgb pixel = painted.pixel(x, y);
                if (std::any_of(std::begin(highlights), std::end(highlights),
                                [&](const QColor& colour) { return !PlainlyDifferent(pixel, colour.rgb()); }))
                    ++lit;
            }
        if (2 * lit > pixels.width() * pixels.height()) rows.push_back(row);
    }
    return rows;
}

// The text between the first `start` and the last `end` (or the text's end), where a command names
// the row it acts on.
QString Between(const QString& text, const QString& start, const QString& end)
{
    const qsizetype from = text.indexOf(start);
    const qsizetype to = end.isEmpty() ? text.size() : text.lastIndexOf(end);
    if (from < 0 || to < from + start.size()) return QStringLiteral("(%1)").arg(text);
    return text.mid(from + start.size(), to - from - start.size());
}

TEST_F(Keyboard, AGridThatSelectsOneRowHighlightsTheRowItsCommandsActOnWhateverMovedIt)
{
    // Ctrl+End, Ctrl+Home after Home, Ctrl+Left or Ctrl+Right, and a click below the rows left no row
    // highlighted, only the focus frame; Remove then asked about "Pine", Modify opened "Price Per
    // Lineal Metre for 150x36" with no row shown as chosen.
    JR& job = JobWithMembers();
    AddOtherLVLMember(job);
    AddOtherTimberMember(job, "Pine", "90x35", "2.4", "6");
    AddOtherTimberMember(job, "Oak", "190x45", "3.0", "2");
    AddMaterial(job, "Bolt, M12 x 150mm", "4");
    AddMaterial(job, "Nails", "1");
    folder.Write("otmt.txt", std::string(DataFileSignature) +
                                 "\r\n00011Stud Timber,0000590x45,7.85\r\n00003Oak,00006190x45,9.5\r\n");
    QList<QTableWidget*> grids = EveryGrid(job);
    LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
    OTMT& timberTypes = *window.mdi->ChildWindows<OTMT>().last();
    MT& materialTypes = *window.mdi->ChildWindows<MT>().last();
    MC& calculator = *window.mdi->ChildWindows<MC>().last();
    // What each command names as the row it acts on; the construction details show the row's detail
    // without a command.
    const auto removeAnswered = [this](QPushButton* remove, const QString& start, const QString& end) {
        return [=, this] {
            window.messages.PresetAnswer(MessageAnswer::No);
            remove->click();
            return window.messages.Shown().empty() ? QStringLiteral("(no question)")
                                                   : Between(window.messages.Shown().back().text, start, end);
        };
    };
    const std::map<QTableWidget*, std::function<QString()>> named = {
        {job.LVLMemberGrid, removeAnswered(job.cmdLVLRemove, QStringLiteral("LVL Member "), QStringLiteral("?"))},
        {job.OtherMemberGrid, removeAnswered(job.cmdOthRemove, QStringLiteral("Other Member "), QStringLiteral("?"))},
        {job.MaterialsGrid,
         removeAnswered(job.cmdMaterialRemove, QStringLiteral("Construction Material "), QStringLiteral("?"))},
        {timberTypes.MemberTypeGrid, removeAnswered(timberTypes.cmdDelete, QStringLiteral("\""), QStringLiteral("\""))},
        {materialTypes.MaterialTypeGrid,
         removeAnswered(materialTypes.cmdDelete, QStringLiteral("\""), QStringLiteral("\""))},
        {prices.LVLCostGrid,
         [&prices] {
             prices.cmdModify->click();
             const QString shown = prices.Descriptionlbl->text();
             prices.cmdCancel->click();
             return Between(shown, QStringLiteral("Metre for "), QString());
         }},
        {calculator.MemberListGrid,
         [&calculator] {
             return Between(calculator.ConstructionDetailsLabel->text(), QStringLiteral("for Member "),
                            QStringLiteral(":"));
         }},
    };
    grids.removeIf([](const QTableWidget* grid) {
        return grid->selectionMode() != QAbstractItemView::SingleSelection ||
               grid->selectionBehavior() != QAbstractItemView::SelectRows;
    });
    ASSERT_EQ(grids.size(), 8) << "the job window's three lists, the found members, the details' list, the editors'";

    struct Keys {
        const char* what;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const Keys ways[] = {
        {"Ctrl+End", {{Qt::Key_End, ctrl}}},
        {"Home, Ctrl+Home", {{Qt::Key_Home, none}, {Qt::Key_Home, ctrl}}},
        {"End, Ctrl+Home", {{Qt::Key_End, none}, {Qt::Key_Home, ctrl}}},
        {"Ctrl+Right", {{Qt::Key_Right, ctrl}}},
        {"End, Ctrl+Left", {{Qt::Key_End, none}, {Qt::Key_Left, ctrl}}},
        {"Ctrl+Up, Ctrl+Down", {{Qt::Key_Up, ctrl}, {Qt::Key_Down, ctrl}}},
        {"Ctrl+Space", {{Qt::Key_Space, ctrl}}},
        {"Home, End", {{Qt::Key_Home, none}, {Qt::Key_End, none}}},
        {"Right, Left", {{Qt::Key_Right, none}, {Qt::Key_Left, none}}},
        {"Up, Down", {{Qt::Key_Up, none}, {Qt::Key_Down, none}}},
        {"Page Down, Page Up", {{Qt::Key_PageDown, none}, {Qt::Key_PageUp, none}}},
        {"Shift+Down, Shift+Up", {{Qt::Key_Down, shift}, {Qt::Key_Up, shift}}},
    };
    for (QTableWidget* grid : grids) {
        SCOPED_TRACE(Described(grid).toStdString());
        const auto command = named.find(grid);
        int shownRows = 0;
        for (int row = 0; row < grid->rowCount(); ++row) shownRows += grid->isRowHidden(row) ? 0 : 1;
        ASSERT_GE(shownRows, 2);
        // What is painted highlighted is one row, the current one, which the command names.
        const auto expectOneRowAsActedOn = [&](const std::string& after) {
            ASSERT_EQ(QApplication::focusWidget(), grid) << "after " << after;
            const std::vector<int> lit = RowsPaintedHighlighted(grid);
            ASSERT_EQ(lit.size(), 1u) << lit.size() << " rows painted highlighted after " << after;
            EXPECT_EQ(lit.front(), grid->currentRow()) << "after " << after;
            if (command != named.end()) {
                const QTableWidgetItem* cell = grid->item(lit.front(), 0);
                EXPECT_EQ(command->second(), cell != nullptr ? cell->text() : QString()) << "after " << after;
            }
        };
        const auto clickRow = [grid](int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                              QPoint(5, grid->rowViewportPosition(row) + grid->rowHeight(row) / 2));
            Settle(0);
        };
        for (const bool fromLast : {false, true}) {
            for (const Keys& way : ways) {
                // The scroll bar dragged to the top, the first row clicked.
                FocusAsByTab(grid);
                grid->verticalScrollBar()->setValue(0);
                clickRow(0);
                if (fromLast)
                    for (int i = 0; i < grid->rowCount(); ++i) Press(Qt::Key_Down);
                std::string after = fromLast ? "the last row, " : "the first row, ";
                for (const auto& [key, modifiers] : way.keys) {
                    Press(key, modifiers);
                    after += QKeySequence(key | modifiers.toInt()).toString().toStdString() + " ";
                    expectOneRowAsActedOn(after);
                }
            }
        }
        // A click below the last row changes neither; a click with Ctrl on the highlighted row keeps it.
        FocusAsByTab(grid);
        clickRow(grid->currentRow());
        const int lastShown = grid->rowCount() - 1;
        const int below = grid->rowViewportPosition(lastShown) + grid->rowHeight(lastShown) + 4;
        if (below < grid->viewport()->height()) {
            const int current = grid->currentRow();
            ClickAt(grid->viewport(), QPoint(5, below));
            EXPECT_EQ(grid->currentRow(), current);
            expectOneRowAsActedOn("a click below the last row");
        }
        clickRow(grid->currentRow(), Qt::ControlModifier);
        expectOneRowAsActedOn("a click with Ctrl on the highlighted row");
    }
}

TEST(OneRowGrid, TheFocusComingToAGridWithNoCurrentRowHighlightsTheRowItMakesCurrent)
{
    // Qt makes the first row current as the focus comes to a grid that has none, and leaves it
    // unselected.
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* grid = new FixedGrid(3, 2, 20, &window);
    SelectSingleRows(grid);
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(QStringLiteral("Row %1").arg(row + 1)));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(grid);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    Settle(0);
    ASSERT_EQ(grid->currentRow(), -1);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    ASSERT_EQ(grid->currentRow(), 0) << "Qt made no row current";
    EXPECT_EQ(RowsPaintedHighlighted(grid), std::vector<int>{0});
}

// A control with a menu of its own, opened with its caret where the keys put it.
struct WithMenu {
    const char* what;
    std::function<QWidget*()> open;
};

TEST_F(Keyboard, ShiftF10OpensTheMenuTheMenuKeyOpensAndEscapeClosesIt)
{
    // Shift+F10 did nothing anywhere; the desktops open a control's menu by it as by the Menu key.
    const WithMenu controls[] = {
        {"a line box",
         [this]() -> QWidget* {
             JR& job = NewJobWindow();
             TabTo(job.JobTitle);
             QTest::keyClicks(job.JobTitle, QStringLiteral("Garage"));
             Press(Qt::Key_Left);
             return job.JobTitle;
         }},
        {"a box of several lines",
         [this]() -> QWidget* {
             JR& job = NewJobWindow();
             TabTo(job.Description);
             QTest::keyClicks(job.Description, QStringLiteral("Deck"));
             Press(Qt::Key_Return);
             QTest::keyClicks(job.Description, QStringLiteral("Stage 2"));
             return job.Description;
         }},
        {"the help text",
         [this]() -> QWidget* {
             std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
             window.mdi->SpanwrightHelp();
             AH& help = *window.mdi->ChildWindows<AH>().last();
             TabTo(help.RTB);
             Press(Qt::Key_Down);
             return help.RTB;
         }},
    };
    for (const WithMenu& control : controls) {
        SCOPED_TRACE(control.what);
        QWidget* box = control.open();
        ASSERT_EQ(QApplication::focusWidget(), box);
        const QString text = ShownIn(box);
        // The Menu key, as the desktop hands it to the window that holds the keyboard.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(box->window()->windowHandle(), &menuKey);
        Settle(0);
        auto* byMenuKey = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(byMenuKey, nullptr) << "the Menu key opened no menu";
        QStringList items;
        for (const QAction* action : byMenuKey->actions()) items << action->text();
        const QPoint place = byMenuKey->pos();
        Press(Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

        Press(Qt::Key_F10, Qt::ShiftModifier);
        auto* byShiftF10 = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (byShiftF10 == nullptr) {
            ADD_FAILURE() << "Shift+F10 opened no menu";
            continue;
        }
        QStringList shiftItems;
        for (const QAction* action : byShiftF10->actions()) shiftItems << action->text();
        EXPECT_EQ(shiftItems, items);
        EXPECT_EQ(byShiftF10->pos(), place);
        Press(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape left the menu open";
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(ShownIn(box), text);
        EXPECT_EQ(window.mdi->menuBar()->activeAction(), nullptr);
    }
}

// The focus shown: what a control paints while it holds the focus differs from what it paints
// without it. The caret does not blink, so that a picture taken any time shows it.
class FocusShown : public Keyboard {
protected:
    void SetUp() override
    {
        Keyboard::SetUp();
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override
    {
        QApplication::setCursorFlashTime(flashTime_);
        Keyboard::TearDown();
    }

    // What `control` paints focused by Tab and after Tab took the focus on, in its window.
    void ExpectFocusShown(QWidget* control, const char* what, int pixels = kFocusShownPixels)
    {
        SCOPED_TRACE(what);
        TabTo(control);
        const QImage focused = Painted(control);
        Press(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), control);
        EXPECT_GE(PlainlyDifferentPixels(Painted(control), focused), pixels)
            << what << " looks the same with and without the focus";
    }

private:
    int flashTime_ = 0;
};

TEST_F(FocusShown, OnAnEmptyGrid)
{
    JR& job = NewJobWindow();
    ExpectFocusShown(job.LVLMemberGrid, "a new job's LVL member grid");
    ExpectFocusShown(job.OtherMemberGrid, "a new job's other timber member grid");
    job.JRTab->setCurrentIndex(2);
    ExpectFocusShown(job.MaterialsGrid, "a new job's materials grid");
    window.mdi->ShowOtherTimberMemberTypes();
    OTMT& types = *window.mdi->ChildWindows<OTMT>().last();
    ASSERT_EQ(types.MemberTypeGrid->rowHeight(0), 0) << "the list is empty";
    ExpectFocusShown(types.MemberTypeGrid, "the other timber member types' empty list");
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n"); // no material yet
    window.mdi->ShowMaterialTypes();
    MT& materials = *window.mdi->ChildWindows<MT>().last();
    ASSERT_EQ(materials.MaterialTypeGrid->rowHeight(0), 0) << "the list is empty";
    ExpectFocusShown(materials.MaterialTypeGrid, "the materials' empty list");
}

TEST_F(FocusShown, OnTheCurrentRowOfEveryGridWhateverColoursItsRowsHave)
{
    // The selected row looked the same with and without the focus, and the calculator's found
    // members, in colours of their own, showed no focus at all.
    JR& job = JobWithMembers();
    for (QTableWidget* grid : EveryGrid(job)) {
        FocusAsByTab(grid);
        if (grid->rowCount() > 0) grid->setCurrentCell(0, 0);
        ExpectFocusShown(grid, qPrintable(Described(grid)));
    }
}

// What the screen shows of a widget: what its window last painted there, part by part as Qt
// repainted it, not a picture painted afresh.
QImage OnTheScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint corner = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), corner.x(), corner.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(FocusShown, TheFrameMovesWithTheCurrentRowAsTheScreenShowsIt)
{
    // Qt paints again only the cells a move touches: the frame left parts of itself on rows the
    // current row had left, and showed none round the row it came to.
    JR& job = JobWithMembers();
    AddCalculatorMember(job, 14, "2.4", "1", "10");
    window.mdi->ShowLVLCosts();
    LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
    // A calculator's span table, its families parted by rows the keys pass.
    window.mdi->ShowMemberCalculator(14);
    MC& calculator = *window.mdi->ChildWindows<MC>().last();
    Enter(calculator, SearchOf(14).inputs);
    PressFindMembers(calculator);
    for (QTableWidget* grid : {prices.LVLCostGrid, job.MDRGrid, calculator.SpanTableGrid}) {
        SCOPED_TRACE(Described(grid).toStdString());
        FocusAsByTab(grid);
        grid->setCurrentCell(0, 0);
        Settle();
        for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home}) {
            Press(key);
            Settle();
            ASSERT_EQ(QApplication::focusWidget(), grid);
            EXPECT_EQ(PlainlyDifferentPixels(OnTheScreen(grid->viewport()), Painted(grid->viewport())), 0)
                << "at row " << grid->currentRow() + 1;
        }
    }
}

TEST_F(FocusShown, AsACaretInAReadOnlyTextThatTheKeysRead)
{
    ShowConstructionDetails(0, Qt::WindowNoState, nullptr);
    CD& details = *window.mdi->ChildWindows<CD>().last();
    ExpectFocusShown(details.CD_Text, "the construction details' note", kCaretShownPixels);
    // The keys move the caret through the text and select with it; nothing is typed.
    TabTo(details.CD_Text);
    const QString note = details.CD_Text->toPlainText();
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_FALSE(details.CD_Text->textCursor().selectedText().isEmpty() && !note.isEmpty());
    QTest::keyClicks(details.CD_Text, QStringLiteral("x"));
    EXPECT_EQ(details.CD_Text->toPlainText(), note);

    // Help, in a program folder that holds its document.
    std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
    window.mdi->SpanwrightHelp();
    AH& help = *window.mdi->ChildWindows<AH>().last();
    ExpectFocusShown(help.RTB, "the help text", kCaretShownPixels);

    // A calculator's construction notes.
    MC& calculator = Open(14);
    Enter(calculator, SearchOf(14).inputs);
    PressFindMembers(calculator);
    ASSERT_TRUE(calculator.ConstructionDetails->isVisible());
    ExpectFocusShown(calculator.ConstructionDetails, "a calculator's construction notes", kCaretShownPixels);
}

TEST_F(FocusShown, OnAFocusedDefaultButtonApartFromTheUnfocusedOne)
{
    // Price, Tab, Ok: the dialog's default button showed no change.
    JR& job = NewJobWindow();
    job.JRTab->setCurrentIndex(2);
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        ASSERT_TRUE(dialog.cmdOk->isDefault());
        ExpectFocusShown(dialog.cmdOk, "the materials dialog's Ok");
        ExpectFocusShown(dialog.cmdCancel, "the materials dialog's Cancel");
        dialog.cmdCancel->click();
    });
    TabTo(job.cmdMaterialAdd);
    Press(Qt::Key_Space);
}

TEST_F(FocusShown, AtOnceInADialogOpenedFromTheKeyboard)
{
    // Add, then Space: the chooser opens with the focus on its first button, which showed no frame.
    JR& job = NewJobWindow();
    window.modals.PresetAnswer<MTS>([&](MTS& dialog) {
        QPushButton* first = dialog.cmdMemberType[1];
        ASSERT_EQ(QApplication::focusWidget(), first);
        const QImage focused = Painted(first);
        first->clearFocus();
        EXPECT_GE(PlainlyDifferentPixels(Painted(first), focused), kFocusShownPixels)
            << "the first button shows no focus as the chooser opens";
        dialog.cmdCancel->click();
    });
    TabTo(job.cmdLVLAdd);
    Press(Qt::Key_Space);
}

} // namespace
} // namespace spanwright
