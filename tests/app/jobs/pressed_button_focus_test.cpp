// Where the focus goes after the user presses a button from the keyboard that its own command
// disables or hides (Save once the job is saved, a Remove that removes the last row, a list
// editor's commands as its entry boxes come and go): to the control the user expects next once
// the command has set every control's state, and the next key acts there.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "core/jobs/jobs_test_support.h"

namespace spanwright {
namespace {

using namespace testing_support;

class PressedButtonFocus : public JobWindow {
protected:
    QString PathOf(const std::string& name) const { return QString::fromStdString((folder / name).string()); }

    // The save dialog answered as the user answers it: the whole path typed into its name box,
    // Enter.
    void AnswerSaveDialogByKeys(const QString& path)
    {
        window.dialogs.AnswerInDialogs([path](QFileDialog& dialog) {
            ASSERT_TRUE(BecomesActive(dialog));
            auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(name, nullptr) << Described(QApplication::focusWidget()).toStdString();
            name->selectAll();
            QTest::keyClicks(name, path);
            Press(Qt::Key_Return);
        });
    }

    // The main window active again once the dialog has closed, as the window manager makes it.
    void BackFromTheDialog()
    {
        window.mdi->activateWindow();
        ASSERT_TRUE(BecomesActive(*window.mdi));
        Settle(0);
    }

    // How many messages, file dialogs and the program's own dialogs the windows have asked so far.
    std::size_t Asked() const
    {
        return window.messages.Shown().size() + window.dialogs.Asked().size() + window.modals.Asked().size();
    }

    void CloseEveryWindow()
    {
        for (ChildWindow* open : window.mdi->AllChildWindows()) open->AgreeToClose();
        window.mdi->Area()->closeAllSubWindows();
        Settle(0);
    }

    // A new job with a title typed, Save reached by Tab.
    JR& NewTitledJobOnSave(const char* title)
    {
        JR& job = NewJobWindow();
        QTest::keyClicks(job.JobTitle, title);
        TabTo(job.cmdSaveJob);
        return job;
    }
};

// The steps of a new job saved from the keyboard: Save goes as the job is saved and Save As and
// Delete come, the focus goes to Save As, not past them to Print Job Sheet; a second Space, as a
// user confirming, saves the job as another file and asks nothing about printing.
TEST_F(PressedButtonFocus, SaveFromTheKeyboardHandsTheFocusToSaveAs)
{
    JR& job = NewTitledJobOnSave("Shed");
    AnswerSaveDialogByKeys(PathOf("Shed.sjr"));
    Press(Qt::Key_Space);
    window.dialogs.AnswerInDialogs(nullptr);
    BackFromTheDialog();
    ASSERT_EQ(window.dialogs.Asked().size(), 1u);
    ASSERT_EQ(job.EditedJobRecordFileName(), PathOf("Shed.sjr")) << "the job was not saved";
    EXPECT_FALSE(job.cmdSaveJob->isEnabled());
    EXPECT_FOCUS(job.cmdCopyJob);
    EXPECT_TRUE(job.cmdCopyJob->hasFocus());

    window.dialogs.PresetCancel();
    Press(Qt::Key_Space);
    ASSERT_EQ(window.dialogs.Asked().size(), 2u);
    EXPECT_EQ(window.dialogs.Asked().back().title, "Save Job Record As");
    EXPECT_TRUE(window.messages.Shown().empty()) << window.messages.Shown().front().title.toStdString();
    EXPECT_FOCUS(job.cmdCopyJob);
}

// A save that fails leaves the focus on Save, which stays enabled with the job unsaved, and the
// next Space asks for a file again, as the user who tries again expects: the save dialog cancelled
// by Escape, and a file that cannot be written, its message answered by Enter.
TEST_F(PressedButtonFocus, AFailedSaveLeavesTheFocusOnSave)
{
    const struct {
        const char* what;
        std::function<void()> answerTheSave;
        // The message the failure shows; none for a cancel.
        const char* message;
    } cases[] = {
        {"the save dialog cancelled",
         [this] {
             window.dialogs.AnswerInDialogs([](QFileDialog& dialog) {
                 ASSERT_TRUE(BecomesActive(dialog));
                 Press(Qt::Key_Escape);
             });
         },
         nullptr},
        {"a file in a folder that is not there",
         [this] {
             AnswerSaveDialogByKeys(PathOf("Missing/Shed"));
             AnswerMessagesByEnter(window.messages);
         },
         "The Job Record Shed could not be saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JR& job = NewTitledJobOnSave("Shed");
        c.answerTheSave();
        Press(Qt::Key_Space);
        window.dialogs.AnswerInDialogs(nullptr);
        window.messages.AnswerInBoxes(nullptr);
        BackFromTheDialog();
        ASSERT_EQ(window.messages.Shown().size(), c.message ? 1u : 0u);
        if (c.message != nullptr) {
            EXPECT_TRUE(window.messages.Shown().back().text.startsWith(QString::fromLatin1(c.message)));
        }
        EXPECT_EQ(job.Tag(), "!");
        EXPECT_EQ(job.EditedJobRecordFileName(), "");
        EXPECT_TRUE(job.cmdSaveJob->isEnabled());
        EXPECT_FOCUS(job.cmdSaveJob);

        window.dialogs.PresetCancel();
        const std::size_t asked = window.dialogs.Asked().size();
        const std::size_t shown = window.messages.Shown().size();
        Press(Qt::Key_Space);
        ASSERT_EQ(window.dialogs.Asked().size(), asked + 1) << "Space asked for no file";
        EXPECT_EQ(window.dialogs.Asked().back().title, "Save Job Record");
        EXPECT_EQ(window.messages.Shown().size(), shown);
        EXPECT_FOCUS(job.cmdSaveJob);
        CloseEveryWindow();
        window.messages.Clear();
    }
}

// Every button whose command disables or hides it under the focus, pressed by Space and by Enter:
// the focus goes where the user works on, and the next key acts there and nowhere else. The buttons
// of the calculator that stay while they act keep the focus.
TEST_F(PressedButtonFocus, AButtonGoneFromUnderTheFocusHandsItToTheControlTheUserExpects)
{
    JR* job = nullptr;
    OTMT* types = nullptr;
    MT* materials = nullptr;
    LVLCosts* prices = nullptr;
    MC* calculator = nullptr;
    int saves = 0;
    const auto saved = [&] { return PathOf("Job " + std::to_string(++saves) + ".sjr"); };
    // Space on a grid acts on nothing: nothing is asked and the focus stays.
    const auto nothingAsked = [&] {
        const std::size_t before = Asked();
        const QPointer<QWidget> focus = QApplication::focusWidget();
        Press(Qt::Key_Space);
        EXPECT_EQ(Asked(), before);
        ASSERT_FALSE(focus.isNull()) << "the focused control went";
        EXPECT_FOCUS(focus.data());
    };
    // Space in a box types a blank there, at its caret or over its selected text.
    const auto typedInto = [](QLineEdit* box) {
        return [box] {
            const QString before = box->text();
            Press(Qt::Key_Space);
            EXPECT_NE(box->text(), before);
            EXPECT_TRUE(box->text().contains(QLatin1Char(' '))) << box->text().toStdString();
        };
    };
    const auto saveAsAsked = [&] {
        window.dialogs.PresetCancel();
        const std::size_t messages = window.messages.Shown().size();
        Press(Qt::Key_Space);
        EXPECT_EQ(window.dialogs.Asked().back().title, "Save Job Record As");
        EXPECT_EQ(window.messages.Shown().size(), messages);
    };
    const auto openTypes = [&] {
        folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n00011Stud Timber,0000590x45,7.85\r\n");
        window.mdi->ShowOtherTimberMemberTypes();
        types = window.mdi->ChildWindows<OTMT>().first();
    };
    const auto openMaterials = [&] {
        folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00005Nails,12.5\r\n");
        window.mdi->ShowMaterialTypes();
        materials = window.mdi->ChildWindows<MT>().first();
    };
    const auto openPrices = [&] {
        window.mdi->ShowLVLCosts();
        prices = window.mdi->ChildWindows<LVLCosts>().first();
    };
    const auto press = [](QWidget* button) {
        TabTo(button);
        Press(Qt::Key_Space);
    };
    const auto openCalculatorWithResults = [&] {
        calculator = &Open(1);
        Enter(*calculator, SearchOf(1).inputs);
        PressFindMembers(*calculator);
        ASSERT_GT(calculator->MemberListGrid->rowCount(), 0);
    };

    const struct {
        const char* what;
        // Opens the window in its state, presets what the press asks, and answers the button.
        std::function<QWidget*()> button;
        // The control that holds the focus after the press.
        std::function<QWidget*()> focused;
        // The next key the user presses, and what it does.
        std::function<void()> nextKey;
    } cases[] = {
        {"a new job's Save, its file chosen",
         [&] {
             job = &NewJobWindow();
             QTest::keyClicks(job->JobTitle, "Shed");
             window.dialogs.PresetFileName(saved());
             return job->cmdSaveJob;
         },
         [&] { return job->cmdCopyJob; }, saveAsAsked},
        {"an opened job's Save after a change",
         [&] {
             job =
                 OpenJobFile("Opened.sjr", JobFileOf({"0100006Opened,00000,00000,00000,00000,00000,Rafter,1,Other,1"}));
             if (job == nullptr) return static_cast<QPushButton*>(nullptr);
             QTest::keyClicks(job->ClientName, "J. Smith");
             return job->cmdSaveJob;
         },
         [&] { return job->cmdCopyJob; }, saveAsAsked},
        {"the Remove of a job's only Veltora LVL member",
         [&] {
             job = &NewJobWindow();
             AddOtherLVLMember(*job);
             window.messages.PresetAnswer(MessageAnswer::Yes);
             return job->cmdLVLRemove;
         },
         [&] { return job->LVLMemberGrid; }, nothingAsked},
        {"the Remove of a job's only other timber member",
         [&] {
             job = &NewJobWindow();
             AddOtherTimberMember(*job, "Stud Timber", "90x45", "4.8", "10");
             window.messages.PresetAnswer(MessageAnswer::Yes);
             return job->cmdOthRemove;
         },
         [&] { return job->OtherMemberGrid; }, nothingAsked},
        {"the Remove of a job's only material",
         [&] {
             job = &NewJobWindow();
             AddMaterial(*job, "nails", "3");
             // To the page of the materials.
             Press(Qt::Key_PageDown, Qt::ControlModifier);
             Press(Qt::Key_PageDown, Qt::ControlModifier);
             window.messages.PresetAnswer(MessageAnswer::Yes);
             return job->cmdMaterialRemove;
         },
         [&] { return job->MaterialsGrid; }, nothingAsked},
        {"the other timber member types' Add",
         [&] {
             openTypes();
             return types->cmdAdd;
         },
         [&] { return types->Description; }, [&] { typedInto(types->Description)(); }},
        {"the other timber member types' Modify",
         [&] {
             openTypes();
             return types->cmdModify;
         },
         [&] { return types->Description; }, [&] { typedInto(types->Description)(); }},
        {"the other timber member types' Ok of an entry added, which stays",
         [&] {
             openTypes();
             press(types->cmdAdd);
             QTest::keyClicks(types->Description, "Bearer");
             TabTo(types->Price);
             QTest::keyClicks(types->Price, "12");
             return types->cmdOk;
         },
         [&] { return types->Description; }, [&] { typedInto(types->Description)(); }},
        {"the other timber member types' Ok of an entry modified",
         [&] {
             openTypes();
             press(types->cmdModify);
             return types->cmdOk;
         },
         [&] { return types->MemberTypeGrid; }, nothingAsked},
        {"the other timber member types' Cancel",
         [&] {
             openTypes();
             press(types->cmdAdd);
             return types->cmdCancel;
         },
         [&] { return types->MemberTypeGrid; }, nothingAsked},
        {"the other timber member types' Delete of the only entry",
         [&] {
             openTypes();
             window.messages.PresetAnswer(MessageAnswer::Yes);
             return types->cmdDelete;
         },
         [&] { return types->MemberTypeGrid; }, nothingAsked},
        {"the construction materials' Add",
         [&] {
             openMaterials();
             return materials->cmdAdd;
         },
         [&] { return materials->Description; }, [&] { typedInto(materials->Description)(); }},
        {"the construction materials' Delete of the only entry",
         [&] {
             openMaterials();
             window.messages.PresetAnswer(MessageAnswer::Yes);
             return materials->cmdDelete;
         },
         [&] { return materials->MaterialTypeGrid; }, nothingAsked},
        {"the price list's Modify",
         [&] {
             openPrices();
             return prices->cmdModify;
         },
         [&] { return prices->Cost; },
         [&] {
             Press(Qt::Key_7);
             EXPECT_EQ(prices->Cost->text().toStdString(), "7");
         }},
        {"the price list's Ok",
         [&] {
             openPrices();
             press(prices->cmdModify);
             return prices->cmdOk;
         },
         [&] { return prices->LVLCostGrid; }, nothingAsked},
        {"the price list's Cancel",
         [&] {
             openPrices();
             press(prices->cmdModify);
             return prices->cmdCancel;
         },
         [&] { return prices->LVLCostGrid; }, nothingAsked},
        {"a job's calculator's Add To Job, the calculator closing",
         [&] {
             job = &NewJobWindow();
             window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[1]->click(); });
             job->cmdLVLAdd->click();
             calculator = window.mdi->ChildWindows<MC>().last();
             Enter(*calculator, SearchOf(1).inputs);
             PressFindMembers(*calculator);
             window.modals.PresetAnswer<JR_QtyCost>([](JR_QtyCost& dialog) {
                 dialog.Qty->setText("2");
                 dialog.cmdOk->click();
             });
             return calculator->cmdUpdateJob;
         },
         [&] { return job->LVLMemberGrid; }, nothingAsked},
        {"the calculator's Find Members, which stays",
         [&] {
             openCalculatorWithResults();
             return Panel(*calculator).FindMembers();
         },
         [&] { return Panel(*calculator).FindMembers(); },
         [&] {
             const std::size_t before = Asked();
             Press(Qt::Key_Space);
             EXPECT_EQ(Asked(), before);
             EXPECT_GT(calculator->MemberListGrid->rowCount(), 0);
         }},
        {"the calculator's Show Span Table, which stays",
         [&] {
             openCalculatorWithResults();
             return calculator->cmdShowTable;
         },
         [&] { return calculator->cmdShowTable; },
         [&] {
             ASSERT_TRUE(calculator->SpanTable->isVisible()) << "the span table did not show";
             Press(Qt::Key_Space);
             EXPECT_FALSE(calculator->SpanTable->isVisible()) << "the next Space did not hide it";
         }},
    };
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (key == Qt::Key_Space ? ", Space" : ", Enter"));
            QWidget* button = c.button();
            ASSERT_NE(button, nullptr);
            TabTo(button);
            ASSERT_FALSE(::testing::Test::HasFatalFailure()) << Described(QApplication::focusWidget()).toStdString();
            Press(key);
            EXPECT_FOCUS(c.focused());
            c.nextKey();
            EXPECT_TRUE(window.modals.Unused().empty()) << "a dialog did not open";
            EXPECT_TRUE(window.messages.Shown().empty() || window.messages.Shown().back().buttons != MessageButtons::Ok)
                << window.messages.Shown().back().text.toStdString();
            CloseEveryWindow();
            window.messages.Clear();
        }
    }
}

} // namespace
} // namespace spanwright
