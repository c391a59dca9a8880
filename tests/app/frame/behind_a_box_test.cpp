// A box or a dialog a child window shows holds the keys: Ctrl+Tab and Ctrl+Shift+Tab, which the main
// window's area takes for the next and the previous window, change nothing behind it. And no window
// is closed under a handler of its own that waits for a box: its close waits until the handler has
// returned.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "app/platform/messages.h"
#include "core/jobs/job_file.h"

namespace spanwright {
namespace {

using namespace testing_support;

// A key pressed or let go as the user does it: to the widget that holds the focus at that moment.
void KeyEvent(bool press, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget holds the focus";
    if (press)
        QTest::keyPress(focus, key, modifiers);
    else
        QTest::keyRelease(focus, key, modifiers);
}

// Ctrl+Tab, or Ctrl+Shift+Tab, as the user's keys come: Ctrl down, Shift down, Tab down and up, and
// the others let go; the area activates the window it picked as Ctrl is let go.
void PressNextWindowKeys(bool previous)
{
    const Qt::KeyboardModifiers held = previous ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    KeyEvent(true, Qt::Key_Control, Qt::ControlModifier);
    if (previous) KeyEvent(true, Qt::Key_Shift, held);
    KeyEvent(true, previous ? Qt::Key_Backtab : Qt::Key_Tab, held);
    KeyEvent(false, previous ? Qt::Key_Backtab : Qt::Key_Tab, held);
    if (previous) KeyEvent(false, Qt::Key_Shift, Qt::ControlModifier);
    KeyEvent(false, Qt::Key_Control, Qt::NoModifier);
    Settle(0);
}

// What lies behind a box: the active window of the main window's area and the control its window
// keeps focused.
struct Behind {
    QPointer<QMdiSubWindow> active;
    QPointer<QWidget> focused;
};

class BehindABox : public JobWindow {
protected:
    Behind Now() const
    {
        QMdiSubWindow* active = window.mdi->Area()->activeSubWindow();
        return {active, active != nullptr ? active->focusWidget() : nullptr};
    }

    // Ctrl+Tab and Ctrl+Shift+Tab into `box`, the active window: it stays up and active, and behind it
    // the same window stays active with the same control focused.
    void PressNextWindowKeysIn(const QWidget& box)
    {
        const Behind before = Now();
        ASSERT_NE(before.active, nullptr);
        for (const bool previous : {false, true}) {
            SCOPED_TRACE(previous ? "Ctrl+Shift+Tab" : "Ctrl+Tab");
            PressNextWindowKeys(previous);
            ASSERT_TRUE(box.isVisible());
            EXPECT_EQ(QApplication::activeWindow(), &box);
            const Behind after = Now();
            EXPECT_EQ(after.active, before.active)
                << "active: " << Described(after.active ? WindowOfFrame(after.active) : nullptr).toStdString();
            EXPECT_EQ(after.focused, before.focused) << "focused: " << Described(after.focused).toStdString();
        }
    }

    // The program comes back from a box as the desktop brings it back: the main window active again.
    void BackFromTheBox()
    {
        window.mdi->activateWindow();
        ASSERT_TRUE(BecomesActive(*window.mdi));
        Settle(0);
    }

    // The file the next file dialog chooses, in the test's folder.
    std::filesystem::path SavedAs(const char* name)
    {
        const std::filesystem::path path = folder / name;
        window.dialogs.PresetFileName(QString::fromStdString(path.string()));
        return path;
    }

    // The job a file holds, read as Open Job Record reads it.
    static Job Read(const std::filesystem::path& path)
    {
        const OpenedJob opened = OpenJobRecord(path.string());
        EXPECT_TRUE(opened.job.has_value()) << opened.message;
        return opened.job ? *opened.job : Job();
    }

    // Another window, which Ctrl+Tab would bring to the front.
    void OpenAnotherWindow() { window.mdi->ShowLVLCosts(); }

    void CloseEveryWindow()
    {
        window.messages.AnswerInBoxes(nullptr);
        for (ChildWindow* open : window.mdi->AllChildWindows()) open->AgreeToClose();
        window.mdi->Area()->closeAllSubWindows();
        Settle(0);
        BackFromTheBox();
    }
};

// Each message and question a child window shows from a handler of its own, a calculator of a job
// window's included, answered in the real box after Ctrl+Tab and Ctrl+Shift+Tab were pressed in it.
TEST_F(BehindABox, TheNextWindowKeysChangeNothingBehindAMessageOrAQuestion)
{
    // The box answered by `answer` once the keys were pressed in it.
    const auto answerAfterTheKeys = [this](const QString& text, Qt::Key answer) {
        window.messages.AnswerInBoxes([this, text, answer](QMessageBox& box) {
            ASSERT_TRUE(BecomesActive(box));
            EXPECT_EQ(box.text(), text);
            PressNextWindowKeysIn(box);
            Press(answer);
        });
    };
    struct Case {
        const char* what;
        // Opens the windows and shows the box as the user does, and goes on after it.
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a calculator of a job window refuses an empty span",
         [&] {
             JR& job = NewJobWindow();
             QTest::keyClicks(job.JobTitle, "Beach House");
             AddCalculatorMember(job, 1, "4.8", "12", "18.25");
             OpenAnotherWindow();
             job.ActivateAndFocus();
             window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[14]->click(); });
             Click(job.cmdLVLAdd);
             const QPointer<MC> calculator(window.mdi->ChildWindows<MC>().last());
             QLineEdit* span = Panel(*calculator).TextBox("Span");
             ASSERT_EQ(QApplication::focusWidget(), span);
             answerAfterTheKeys("Joist Span must be input", Qt::Key_Return);
             Press(Qt::Key_Return); // Find Members
             ASSERT_EQ(window.messages.Shown().size(), 1u);
             ASSERT_FALSE(calculator.isNull());
             BackFromTheBox();
             EXPECT_EQ(window.mdi->Area()->activeSubWindow(), calculator->SubWindow());
             EXPECT_EQ(QApplication::focusWidget(), span);
             Press(Qt::Key_Escape); // closes the calculator
             Settle(0);
             ASSERT_TRUE(calculator.isNull());
             const auto path = SavedAs("Beach House.sjr");
             Click(job.cmdSaveJob);
             EXPECT_EQ(Read(path).LVLMembers().size(), 1u);
         }},
        {"a job window refuses to save a job without a title",
         [&] {
             OpenAnotherWindow();
             JR& job = NewJobWindow();
             AddMaterial(job, "nails", "3");
             answerAfterTheKeys("The Job Title must be input", Qt::Key_Return);
             Click(job.cmdSaveJob);
             ASSERT_EQ(window.messages.Shown().size(), 1u);
             BackFromTheBox();
             EXPECT_EQ(window.mdi->Area()->activeSubWindow(), job.SubWindow());
             EXPECT_EQ(QApplication::focusWidget(), job.JobTitle);
             QTest::keyClicks(QApplication::focusWidget(), "Shed");
             const auto path = SavedAs("Shed.sjr");
             Click(job.cmdSaveJob);
             EXPECT_EQ(Read(path).Materials().size(), 1u);
         }},
        {"a job window asks to save its job as it closes",
         [&] {
             OpenAnotherWindow();
             JR& job = NewJobWindow();
             QTest::keyClicks(job.JobTitle, "Garage");
             AddMaterial(job, "nails", "3");
             const QPointer<JR> closing(&job);
             const auto path = SavedAs("Garage.sjr");
             answerAfterTheKeys("Do you want to save the changes for Job Record Garage?", Qt::Key_Return);
             Click(job.cmdClose);
             ASSERT_EQ(window.messages.Shown().size(), 1u);
             Settle(0);
             EXPECT_TRUE(closing.isNull());
             EXPECT_EQ(Read(path).Materials().size(), 1u);
         }},
        {"a type editor asks before it deletes",
         [&] {
             NewJobWindow();
             window.mdi->ShowMaterialTypes();
             MT& editor = *window.mdi->ChildWindows<MT>().last();
             auto* grid = editor.findChild<QTableWidget*>();
             const auto nails = grid->findItems("Nails", Qt::MatchExactly);
             ASSERT_EQ(nails.size(), 1);
             grid->setCurrentItem(nails.first());
             answerAfterTheKeys("Are you sure you want to delete Material Type \"Nails\"?", Qt::Key_Return);
             Click(editor.cmdDelete);
             ASSERT_EQ(window.messages.Shown().size(), 1u);
             EXPECT_EQ(folder.Read("ocmt.txt"), std::string(DataFileSignature) + "\r\n00017Bolt, M12 x 150mm,3\r\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.messages.Clear();
        c.run();
        CloseEveryWindow();
    }
}

// The program's own dialogs a job window shows, one of them from a handler of its calculator, and
// the file dialog, answered after Ctrl+Tab and Ctrl+Shift+Tab were pressed in them.
TEST_F(BehindABox, TheNextWindowKeysChangeNothingBehindADialog)
{
    const auto keysIn = [this](QDialog& dialog) {
        ASSERT_TRUE(BecomesActive(dialog));
        PressNextWindowKeysIn(dialog);
    };
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"the member type chooser",
         [&] {
             OpenAnotherWindow();
             JR& job = NewJobWindow();
             window.modals.PresetAnswer<MTS>([&](MTS& dialog) {
                 keysIn(dialog);
                 Click(dialog.cmdMemberType[14]);
             });
             Click(job.cmdLVLAdd);
             EXPECT_EQ(window.mdi->ChildWindows<MC>().size(), 1);
         }},
        {"the order length, quantity and price asked for at a calculator's Add To Job",
         [&] {
             JR& job = NewJobWindow();
             QTest::keyClicks(job.JobTitle, "Deck");
             OpenAnotherWindow();
             job.ActivateAndFocus();
             window.modals.PresetAnswer<MTS>([](MTS& dialog) { Click(dialog.cmdMemberType[1]); });
             Click(job.cmdLVLAdd);
             MC& calculator = *window.mdi->ChildWindows<MC>().last();
             Enter(calculator, SearchOf(1).inputs);
             PressFindMembers(calculator);
             window.modals.PresetAnswer<JR_QtyCost>([&](JR_QtyCost& dialog) {
                 keysIn(dialog);
                 QTest::keyClicks(dialog.OrderLength, "4.8");
                 QTest::keyClicks(dialog.Qty, "12");
                 Click(dialog.cmdOk);
             });
             Click(calculator.cmdUpdateJob);
             Settle(0);
             const auto path = SavedAs("Deck.sjr");
             Click(job.cmdSaveJob);
             EXPECT_EQ(Read(path).LVLMembers().size(), 1u);
         }},
        {"the materials dialog",
         [&] {
             OpenAnotherWindow();
             JR& job = NewJobWindow();
             QTest::keyClicks(job.JobTitle, "Fence");
             window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
                 keysIn(dialog);
                 dialog.Description->setEditText("Nails");
                 QTest::keyClicks(dialog.Qty, "3");
                 Click(dialog.cmdOk);
             });
             Click(job.cmdMaterialAdd);
             const auto path = SavedAs("Fence.sjr");
             Click(job.cmdSaveJob);
             EXPECT_EQ(Read(path).Materials().size(), 1u);
         }},
        {"the file dialog of a first save",
         [&] {
             OpenAnotherWindow();
             JR& job = NewJobWindow();
             QTest::keyClicks(job.JobTitle, "Porch");
             AddMaterial(job, "nails", "3");
             const std::filesystem::path path = folder / "Porch.sjr";
             window.dialogs.AnswerInDialogs([&](QFileDialog& dialog) {
                 keysIn(dialog);
                 // The name it proposes, replaced by the whole path typed, and Enter.
                 auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                 ASSERT_NE(name, nullptr) << Described(QApplication::focusWidget()).toStdString();
                 name->selectAll();
                 QTest::keyClicks(name, QString::fromStdString(path.string()));
                 Press(Qt::Key_Return);
             });
             Click(job.cmdSaveJob);
             window.dialogs.AnswerInDialogs(nullptr);
             EXPECT_EQ(Read(path).Materials().size(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
        CloseEveryWindow();
    }
}

// A job's calculator closed while its Find Members waits for its message, by any of the ways a window
// closes, stays until the handler has returned, which goes on in it, and closes then; the job keeps
// its members.
TEST_F(BehindABox, AWindowClosedWhileItsHandlerWaitsForABoxClosesOnceTheHandlerHasReturned)
{
    struct Way {
        const char* what;
        std::function<void(JR& job, MC& calculator)> close;
    };
    const Way ways[] = {
        {"its job window activated", [](JR& job, MC&) { job.ActivateAndFocus(); }},
        {"its frame closed", [](JR&, MC& calculator) { calculator.SubWindow()->close(); }},
        {"by a timer", [](JR&, MC& calculator) { QTimer::singleShot(0, &calculator, [&] { calculator.Discard(); }); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        JR& job = NewJobWindow();
        QTest::keyClicks(job.JobTitle, "Beach House");
        AddCalculatorMember(job, 1, "4.8", "12", "18.25");
        window.modals.PresetAnswer<MTS>([](MTS& dialog) { Click(dialog.cmdMemberType[14]); });
        Click(job.cmdLVLAdd);
        const QPointer<MC> calculator(window.mdi->ChildWindows<MC>().last());
        bool stayed = false;
        window.messages.AnswerInBoxes([&](QMessageBox& box) {
            ASSERT_TRUE(BecomesActive(box));
            way.close(job, *calculator);
            Settle();
            stayed = !calculator.isNull() && calculator->isVisible() && box.isVisible();
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_Return); // Find Members, with no span
        window.messages.AnswerInBoxes(nullptr);
        EXPECT_TRUE(stayed);
        Settle(0);
        EXPECT_TRUE(calculator.isNull());
        EXPECT_EQ(window.mdi->Area()->activeSubWindow(), job.SubWindow());
        const auto path = SavedAs((std::string(way.what) + ".sjr").c_str());
        Click(job.cmdSaveJob);
        EXPECT_EQ(Read(path).LVLMembers().size(), 1u);
        CloseEveryWindow();
    }
}

// A job window whose close is asked for under its own message, also twice, asks whether to save its
// job once the message is answered and its handler has returned, once, and keeps it when the user
// cancels; asked for again under a later message, it asks again then, and closes when the user
// answers No.
TEST_F(BehindABox, AJobWindowClosedUnderItsMessageAsksToSaveOnceTheMessageIsAnswered)
{
    JR& job = NewJobWindow();
    AddMaterial(job, "nails", "3");
    const QPointer<JR> kept(&job);
    const struct {
        const char* what;
        int closes;
        QMessageBox::StandardButton answer;
    } rounds[] = {{"closed twice, Cancel", 2, QMessageBox::Cancel}, {"closed again, No", 1, QMessageBox::No}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.what);
        ASSERT_FALSE(kept.isNull());
        window.messages.Clear();
        window.messages.AnswerInBoxes([&](QMessageBox& box) {
            ASSERT_TRUE(BecomesActive(box));
            if (box.text() != "The Job Title must be input") {
                QAbstractButton* answer = box.button(round.answer);
                ASSERT_NE(answer, nullptr);
                ClickAt(answer, answer->rect().center());
                return;
            }
            for (int i = 0; i < round.closes; ++i) job.SubWindow()->close();
            Settle();
            EXPECT_FALSE(kept.isNull());
            EXPECT_TRUE(box.isVisible());
            EXPECT_EQ(window.messages.Shown().size(), 1u);
            Press(Qt::Key_Return);
        });
        Click(job.cmdSaveJob);
        Settle(0);
        window.messages.AnswerInBoxes(nullptr);
        ASSERT_EQ(window.messages.Shown().size(), 2u);
        EXPECT_EQ(window.messages.Shown().back().title, "Save Job Record?");
        if (round.answer != QMessageBox::Cancel) break;
        ASSERT_FALSE(kept.isNull());
        EXPECT_TRUE(job.isVisible());
        EXPECT_EQ(job.Tag(), "!");
        ASSERT_EQ(Rows(*job.MaterialsGrid).size(), 1u);
        EXPECT_EQ(Rows(*job.MaterialsGrid)[0][0], "nails");
    }
    EXPECT_TRUE(kept.isNull());
    EXPECT_TRUE(window.mdi->ChildWindows<JR>().isEmpty());
}

// A window that counts its unloads, each a real close, into a count that outlives it.
class UnloadCounted : public ChildWindow {
public:
    explicit UnloadCounted(int& unloads) : unloads_(unloads) { resize(300, 200); }

protected:
    void Unload() override { ++unloads_; }

private:
    int& unloads_;
};

// A window asked to close under a box of its handler closes once, after the box: asked twice under
// the box, or closed by its own handler as it goes on after the box, before the close that waited.
TEST_F(BehindABox, AWindowClosedUnderABoxClosesOnce)
{
    const struct {
        const char* what;
        int closes;
        bool handlerCloses;
    } cases[] = {{"closed twice under the box", 2, false}, {"closed by its handler after the box", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int unloads = 0;
        auto* counted = new UnloadCounted(unloads);
        window.mdi->AddChild(counted);
        counted->ShowChild();
        const QPointer<QMdiSubWindow> frame(counted->SubWindow());
        window.messages.AnswerInBoxes([&](QMessageBox& box) {
            ASSERT_TRUE(BecomesActive(box));
            for (int i = 0; i < c.closes; ++i) frame->close();
            Settle();
            EXPECT_EQ(unloads, 0);
            Press(Qt::Key_Return);
        });
        // The window's handler: a box, then, going on, perhaps its own close.
        Messages::Show(counted, MessageIcon::Information, QStringLiteral("Counted"), QStringLiteral("A box"));
        window.messages.AnswerInBoxes(nullptr);
        if (c.handlerCloses) counted->Discard();
        Settle(0);
        EXPECT_TRUE(frame.isNull());
        EXPECT_EQ(unloads, 1);
    }
}

// A calculator closed by its job window's activation as it hands its member over is not destroyed
// while its handler waits for the order length, quantity and price: it goes once the handler has
// returned.
TEST_F(BehindABox, AWindowClosedBeforeItsHandlersDialogIsDestroyedOnlyAfterTheHandlerHasReturned)
{
    JR& job = NewJobWindow();
    window.modals.PresetAnswer<MTS>([](MTS& dialog) { Click(dialog.cmdMemberType[1]); });
    Click(job.cmdLVLAdd);
    const QPointer<MC> calculator(window.mdi->ChildWindows<MC>().last());
    Enter(*calculator, SearchOf(1).inputs);
    PressFindMembers(*calculator);
    bool there = false;
    window.modals.PresetAnswer<JR_QtyCost>([&](JR_QtyCost& dialog) {
        Settle();
        there = !calculator.isNull();
        Click(dialog.cmdCancel);
    });
    Click(calculator->cmdUpdateJob);
    EXPECT_TRUE(there);
    Settle(0);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_EQ(job.LVLMemberGrid->rowCount(), 1);
}

// A box stands on the screen, wherever the user moves it: the focus it takes as it opens and the
// keys pressed in it scroll nothing behind it, also where it lies outside the visible part of the
// main window's area, over a window the area shows scrolled.
TEST_F(BehindABox, NoKeyInABoxScrollsTheWindowsBehindIt)
{
    window.mdi->resize(800, 300);
    Settle();
    JR& job = NewJobWindow();
    QTest::keyClicks(job.ClientName, "Hills");
    QScrollBar* down = window.mdi->Area()->verticalScrollBar();
    ASSERT_GT(down->maximum(), 0) << "the area shows the job window whole: nothing to scroll";
    down->setValue(down->maximum());
    Settle();
    const auto* view = qobject_cast<const QAbstractScrollArea*>(job.SubWindow()->widget());
    const auto scrolls = [&] {
        return std::vector<int>{window.mdi->Area()->horizontalScrollBar()->value(), down->value(),
                                view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
    };
    const std::vector<int> before = scrolls();
    std::vector<std::string> scrolledBy;
    window.messages.AnswerInBoxes([&](QMessageBox& box) {
        ASSERT_TRUE(BecomesActive(box));
        if (scrolls() != before) scrolledBy.push_back("the box opening");
        // Moved by the user to the top of the screen, above the area.
        box.move(box.x(), 0);
        Settle();
        const struct {
            Qt::Key key;
            const char* name;
        } keys[] = {{Qt::Key_Right, "Right"},
                    {Qt::Key_Left, "Left"},
                    {Qt::Key_Tab, "Tab"},
                    {Qt::Key_A, "A"},
                    {Qt::Key_Space, "Space"}};
        for (const auto& [key, name] : keys) {
            Press(key);
            if (scrolls() != before) scrolledBy.push_back(name);
        }
    });
    Click(job.cmdSaveJob);
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(scrolledBy, std::vector<std::string>());
}

} // namespace
} // namespace spanwright
