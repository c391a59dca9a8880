// The job record window driven through its real widgets: members from calculators, the dialogs,
// totals, the design record, saving, opening, modifying, removing and closing.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>

#include "app/calculator/calculator_test_support.h"
#include "app/details/cd.h"
#include "app/jobs/job_window_fixture.h"
#include "app/jobs/jr.h"
#include "app/jobs/jr_dialogs.h"
#include "app/jobs/mts.h"
#include "app/layout_checks.h"
#include "app/lists/list_editors.h"
#include "app/painted_text.h"
#include "app/pdf_reading.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"
#include "core/calculator/calculator_parameters.h"
#include "core/jobs/design_record.h"
#include "core/jobs/job_file.h"
#include "core/jobs/job_rows.h"
#include "core/jobs/jobs_test_support.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "support/environment_scope.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using namespace testing_support;

TEST_F(JobWindow, ANewJobShowsEmptyListsAndOnlyTheAlwaysAvailableButtons)
{
    JR& job = NewJobWindow();
    EXPECT_EQ(job.windowTitle(), "New Job Record");
    for (QTableWidget* grid : {job.LVLMemberGrid, job.OtherMemberGrid, job.MaterialsGrid, job.MDRGrid})
        EXPECT_EQ(grid->rowCount(), 0);
    for (QLabel* amount : {job.LVLCost, job.OtherMemberCost, job.TotalMemberCost, job.MaterialsCostSummary,
                           job.TotalJobCost, job.MaterialsCost})
        EXPECT_EQ(amount->text(), "$0.00");
    for (QPushButton* off :
         {job.cmdSaveJob, job.cmdCopyJob, job.cmdRemoveJob, job.cmdLVLModify, job.cmdLVLModifyQtyPrice,
          job.cmdLVLRemove, job.cmdOthModify, job.cmdOthRemove, job.cmdMaterialModify, job.cmdMaterialRemove})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    for (QPushButton* on :
         {job.cmdLVLAdd, job.cmdOthAdd, job.cmdMaterialAdd, job.cmdPrintJobSheet, job.cmdPrintJobSummary, job.cmdClose})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    EXPECT_EQ(job.LVLMemberGrid->columnWidth(1), TwipsToPixels(2074));
    EXPECT_EQ(job.OtherMemberGrid->columnWidth(0), TwipsToPixels(5004));
    EXPECT_EQ(job.MaterialsGrid->columnWidth(0), TwipsToPixels(6356));

    // One typed character makes the job edited; the typing limit binds only what is typed.
    QTest::keyClicks(job.JobTitle, "A");
    EXPECT_EQ(job.Tag(), "!");
    EXPECT_TRUE(job.cmdSaveJob->isEnabled());
    QTest::keyClicks(job.JobTitle, "BCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(job.JobTitle->text(), "ABCDEFGHIJKLMNOPQRST");
    QKeyEvent wide(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u4E2D"));
    QApplication::sendEvent(job.ClientName, &wide); // no 8-bit character: refused
    EXPECT_EQ(job.ClientName->text(), "");
    // A line break of a multi-line box counts as its two characters, CR LF.
    QTest::keyClicks(job.Description, QString(97, 'd'));
    QTest::keyClick(job.Description, Qt::Key_Return);
    QTest::keyClicks(job.Description, "ef");
    EXPECT_EQ(job.Description->toPlainText().toStdString(), std::string(97, 'd') + "\ne");
    job.JobTitle->setText(QString(40, 'x'));
    EXPECT_EQ(job.JobTitle->text().size(), 40);
}

TEST_F(JobWindow, TheWholePathFromCalculatorsToTheFileAndBack)
{
    JR& job = FilledJob();
    // Rows in group order: rafter, bearer, then the other LVL member.
    auto lvl = Rows(*job.LVLMemberGrid);
    ASSERT_EQ(lvl.size(), 3u);
    EXPECT_EQ(lvl[0][0], "Rafter 1");
    EXPECT_EQ(lvl[0][5], "4.8");
    EXPECT_EQ(lvl[0][6], "12");
    EXPECT_EQ(lvl[0][7], "$18.25");
    EXPECT_EQ(lvl[0][8], "$1,051.20");
    EXPECT_EQ(lvl[1][0], "Bearer 1");
    EXPECT_EQ(lvl[1][3], "2.4");
    EXPECT_EQ(lvl[2][0], "Other 1");
    EXPECT_EQ(lvl[2][1], "Miscellaneous Beams");
    EXPECT_EQ(lvl[2][2], "300x45");
    EXPECT_EQ(lvl[2][3], "");
    EXPECT_EQ(lvl[2][8], "-$48.00");
    const auto others = Rows(*job.OtherMemberGrid);
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0][0], "stud timber"); // typed letters kept, the type's dimension and price taken
    EXPECT_EQ(others[0][1], "90x45");
    EXPECT_EQ(others[0][5], "$376.80");
    EXPECT_EQ(others[1][1], "70x35");
    EXPECT_EQ(others[1][5], "$0.00"); // "Noggings, treated" is no type: no price
    const auto materials = Rows(*job.MaterialsGrid);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0][0], "nails");
    EXPECT_EQ(materials[0][2], "$12.50");
    EXPECT_EQ(job.LVLCost->text(), "$1,326.90"); // 1,051.20 + 2 x 3.9 x 41.5 (323.70) - 48
    EXPECT_EQ(job.OtherMemberCost->text(), "$376.80");
    EXPECT_EQ(job.MaterialsCost->text(), "$37.50");
    EXPECT_EQ(job.TotalJobCost->text(), "$1,741.20");
    EXPECT_EQ(job.TotalJobCost_lbl->x() + job.TotalJobCost_lbl->width(), job.TotalJobCost->x());
    // The design record: the rafter's block, a separator, the bearer's block; no other LVL member.
    const auto design = Rows(*job.MDRGrid);
    ASSERT_EQ(design.size(), 10u + 1u + 10u);
    EXPECT_EQ(design[0][0], "Rafter 1");
    EXPECT_EQ(design[2][1], "4.5 (Single Span)");
    EXPECT_EQ(design[11][0], "Bearer 1");

    // Save proposes the job title and adds the extension.
    job.Description->setPlainText("Two storeys,\nbrick veneer");
    window.dialogs.PresetFileName(QString::fromStdString((folder / "Beach House").string()));
    job.cmdSaveJob->click();
    const auto path = folder / "Beach House.sjr";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(window.dialogs.Asked().back().fileName, "Beach House");
    EXPECT_EQ(window.dialogs.Asked().back().filter, "Spanwright Job Record|*.sjr");
    EXPECT_EQ(job.windowTitle(), "Modify Job Record Beach House.sjr");
    EXPECT_EQ(job.Tag(), "");
    EXPECT_FALSE(job.cmdSaveJob->isEnabled());
    EXPECT_TRUE(job.cmdCopyJob->isEnabled());
    EXPECT_NE(folder.Read("Beach House.sjr").find("00026Two storeys,\r\nbrick veneer"), std::string::npos);
    const auto before = Shown(job);

    job.cmdClose->click();
    Settle(0);
    EXPECT_TRUE(window.mdi->ChildWindows<JR>().isEmpty());
    EXPECT_TRUE(window.messages.Shown().empty());

    window.dialogs.PresetFileName(QString::fromStdString(path.string()));
    window.mdi->OpenJobRecord();
    ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 1);
    JR& opened = *window.mdi->ChildWindows<JR>().first();
    EXPECT_EQ(Shown(opened), before);
    EXPECT_EQ(opened.JobTitle->text(), "Beach House");
    EXPECT_EQ(opened.Description->toPlainText(), "Two storeys,\nbrick veneer");
    EXPECT_EQ(opened.Tag(), "");
    EXPECT_FALSE(opened.cmdSaveJob->isEnabled());

    // Modify the rafter: the same identifier, its row updated, no question for an unchanged size.
    opened.LVLMemberGrid->setCurrentCell(0, 0);
    opened.cmdLVLModify->click();
    MC& calculator = *window.mdi->ChildWindows<MC>().last();
    EXPECT_TRUE(calculator.windowTitle().startsWith("Modify Veltora LVL Member For Job"));
    EXPECT_EQ(calculator.cmdUpdateJob->text(), "Update Job");
    Type(calculator, "Span", "4.2");
    PressFindMembers(calculator);
    calculator.MemberListGrid->setCurrentCell(0, 0);
    const std::string section = calculator.MemberListGrid->item(0, 0)->text().toStdString();
    const bool sameSize = section == Rows(*opened.LVLMemberGrid)[0][2];
    if (!sameSize) window.modals.PresetAnswer<JR_QtyCost>([](JR_QtyCost& dialog) { dialog.cmdOk->click(); });
    Click(calculator.cmdUpdateJob);
    Settle(0);
    EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty()) << "the window's activation closed its calculator";
    lvl = Rows(*opened.LVLMemberGrid);
    EXPECT_EQ(lvl[0][0], "Rafter 1");
    EXPECT_EQ(lvl[0][3], "4.2");
    EXPECT_EQ(lvl[0][6], "12");
    EXPECT_EQ(opened.Tag(), "!");

    // Remove the bearer: its number is never given again.
    opened.LVLMemberGrid->setCurrentCell(1, 0);
    window.messages.PresetAnswer(MessageAnswer::Yes);
    opened.cmdLVLRemove->click();
    EXPECT_EQ(window.messages.Shown().back().text, "Are you sure you want to remove Veltora LVL Member Bearer 1?");
    EXPECT_EQ(Rows(*opened.LVLMemberGrid).size(), 2u);
    AddCalculatorMember(opened, 17, "3.9", "1", "41.5");
    EXPECT_EQ(Rows(*opened.LVLMemberGrid)[1][0], "Bearer 2");
}

TEST_F(JobWindow, TheDialogsRefuseFaultyBoxesAndCancelChangesNothing)
{
    JR& job = NewJobWindow();
    window.modals.PresetAnswer<JR_OthMembrs>([](JR_OthMembrs& dialog) {
        dialog.MemberType->setEditText("Stud Timber");
        dialog.Dimension->setText("90X45");
        dialog.OrderLength->clear();
        dialog.cmdOk->click(); // refused: the dialog stays open
        dialog.cmdCancel->click();
    });
    job.cmdOthAdd->click();
    Settle(0);
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].text, "Invalid format for Dimension");
    EXPECT_EQ(window.messages.Shown()[0].title, "Error");
    EXPECT_TRUE(job.TheJob().OtherMembers().empty());
    EXPECT_EQ(job.Tag(), "");

    window.modals.PresetAnswer<JR_Materials>([](JR_Materials& dialog) {
        dialog.Description->setEditText("Washers");
        dialog.Qty->setText("9e9");
        dialog.cmdOk->click(); // refused: the dialog stays open
        dialog.close();
    });
    job.cmdMaterialAdd->click();
    Settle(0);
    EXPECT_EQ(window.messages.Shown().back().text, "Quantity must be numeric");
    EXPECT_TRUE(job.TheJob().Materials().empty());
}

// A refused Ok writes only the boxes whose text the check changed (an empty quantity becomes "0"):
// the boxes it left as typed keep their caret and what the user can undo.
TEST_F(JobWindow, ARefusedOkLeavesTheBoxesItDidNotChangeAsTheUserLeftThem)
{
    JR& job = NewJobWindow();
    window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Beam"));
        const std::pair<QLineEdit*, const char*> typed[] = {
            {dialog.Dimension, "90x45"}, {dialog.OrderLength, "2.4"}, {dialog.Cost, "x"}};
        for (const auto& [box, text] : typed) {
            Click(box);
            QTest::keyClicks(box, QString::fromLatin1(text));
        }
        Click(dialog.cmdOk);
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        EXPECT_EQ(window.messages.Shown().back().text, "Cost must be numeric");
        ASSERT_EQ(QApplication::focusWidget(), dialog.Cost);
        EXPECT_EQ(dialog.Qty->text(), "0");

        // Left alone: the caret where the user typed last, and Ctrl+Z takes back what was typed.
        for (QLineEdit* box : {static_cast<QLineEdit*>(dialog.Dimension), dialog.OrderLength}) {
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_EQ(box->cursorPosition(), box->text().size());
            Click(box);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text().toStdString(), "");
        }
        Click(dialog.cmdCancel);
    });
    Click(job.cmdOthAdd);
    EXPECT_TRUE(window.modals.Unused().empty());
}

TEST_F(JobWindow, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Garage");
    window.messages.PresetAnswer(MessageAnswer::Cancel);
    job.cmdClose->click();
    Settle(0);
    ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 1);
    EXPECT_EQ(window.messages.Shown().back().text, "Do you want to save the changes for Job Record Garage?");

    // Yes with a cancelled file dialog keeps it open too.
    window.messages.PresetAnswer(MessageAnswer::Yes);
    window.dialogs.PresetCancel();
    job.cmdClose->click();
    Settle(0);
    ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 1);

    // Yes with a file name saves and closes.
    window.messages.PresetAnswer(MessageAnswer::Yes);
    window.dialogs.PresetFileName(QString::fromStdString((folder / "Garage.sjr").string()));
    job.cmdClose->click();
    Settle(0);
    EXPECT_TRUE(window.mdi->ChildWindows<JR>().isEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder / "Garage.sjr"));

    // No closes without saving.
    JR& other = NewJobWindow();
    QTest::keyClicks(other.JobTitle, "Shed");
    window.messages.PresetAnswer(MessageAnswer::No);
    other.cmdClose->click();
    Settle(0);
    EXPECT_TRUE(window.mdi->ChildWindows<JR>().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder / "Shed.sjr"));
}

TEST_F(JobWindow, ExitWithTwoChangedJobsAndCancelOnTheSecondKeepsBothOpen)
{
    JR& first = NewJobWindow();
    QTest::keyClicks(first.JobTitle, "First");
    JR& second = NewJobWindow();
    QTest::keyClicks(second.JobTitle, "Second");
    window.messages.PresetAnswer(MessageAnswer::No);
    window.messages.PresetAnswer(MessageAnswer::Cancel);
    window.mdi->close();
    Settle(0);
    EXPECT_TRUE(window.mdi->isVisible());
    EXPECT_EQ(window.mdi->ChildWindows<JR>().size(), 2);
    EXPECT_EQ(window.messages.Shown().size(), 2u);
    EXPECT_EQ(first.Tag(), "!");
    EXPECT_EQ(second.Tag(), "!");
}

TEST_F(JobWindow, AJobThatCannotBeWrittenStaysEditedAndTheOldFileStays)
{
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Locked");
    const auto locked = folder / "locked";
    std::filesystem::create_directory(locked);
    const auto path = locked / "Locked.sjr";
    {
        std::ofstream(path) << "old job";
    }
    window.dialogs.PresetFileName(QString::fromStdString(path.string()));
    window.messages.PresetAnswer(MessageAnswer::Yes); // replace the existing file
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Root writes into read-only folders: the save runs as "nobody" then.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    job.cmdSaveJob->click();
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(job.Tag(), "!");
    EXPECT_TRUE(job.cmdSaveJob->isEnabled());
    ASSERT_GE(window.messages.Shown().size(), 2u);
    EXPECT_EQ(window.messages.Shown().back().title, "Save Job Record");
    EXPECT_EQ(window.messages.Shown().back().icon, MessageIcon::Exclamation);
    // The file was there: it could not be replaced, and the system says why.
    EXPECT_EQ(window.messages.Shown().back().text.toStdString(),
              "The Job Record Locked could not be saved.\r\n\r\nThe file " + path.string() +
                  " could not be replaced: Permission denied.");
    EXPECT_EQ(ReadFileBytes(path).value_or(""), "old job");
}

// A new job whose save failed: its window as it was, without a file, the job edited, so that the
// next Save asks for a file again.
void ExpectStillNewAndEdited(const JR& job)
{
    EXPECT_EQ(job.windowTitle(), "New Job Record");
    EXPECT_EQ(job.EditedJobRecordFileName(), "");
    EXPECT_EQ(job.Tag(), "!");
    EXPECT_TRUE(job.cmdSaveJob->isEnabled());
    EXPECT_FALSE(job.cmdCopyJob->isEnabled());
    EXPECT_FALSE(job.cmdRemoveJob->isEnabled());
}

// A window takes the file a save dialog chose only once the file is written: a failed save leaves
// it as it was, its job edited, and the next Save asks for a file again.
TEST_F(JobWindow, AFailedSaveChangesNoWindowAndTheNextSaveAsksAgain)
{
    const auto path = [&](const std::string& name) { return QString::fromStdString((folder / name).string()); };
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Unit 3/5 Main St");
    const auto stillNew = [&](const char* after) {
        SCOPED_TRACE(after);
        ExpectStillNewAndEdited(job);
    };

    // The name the user types names a file in a folder "Unit 3" that does not exist; the message says
    // why.
    window.dialogs.PresetFileName(path("Unit 3/5 Main St"));
    job.cmdSaveJob->click();
    EXPECT_EQ(window.dialogs.Asked().back().fileName, "Unit 3-5 Main St");
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown().back().text,
              "The Job Record Unit 3/5 Main St could not be saved.\r\n\r\nThe file " + path("Unit 3/5 Main St.sjr") +
                  " could not be created: No such file or directory.");
    stillNew("a failed Save");

    // Closed, Yes: the save asks again, fails again, and the window stays open.
    window.messages.PresetAnswer(MessageAnswer::Yes);
    window.dialogs.PresetFileName(path("Unit 3/5 Main St"));
    job.cmdClose->click();
    Settle(0);
    ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 1);
    EXPECT_EQ(window.dialogs.Asked().size(), 2u);
    EXPECT_EQ(window.messages.Shown().back().icon, MessageIcon::Exclamation);
    stillNew("a failed save on closing");

    // Save asks for a file again, proposing the same name, and the window takes the file it writes.
    window.dialogs.PresetFileName(path("Unit 3-5 Main St"));
    job.cmdSaveJob->click();
    ASSERT_EQ(window.dialogs.Asked().size(), 3u);
    EXPECT_EQ(window.dialogs.Asked().back().fileName, "Unit 3-5 Main St");
    EXPECT_EQ(window.dialogs.Asked().back().title, "Save Job Record");
    EXPECT_EQ(job.windowTitle(), "Modify Job Record Unit 3-5 Main St.sjr");
    EXPECT_EQ(job.EditedJobRecordFileName(), path("Unit 3-5 Main St.sjr"));
    EXPECT_EQ(job.Tag(), "");
    EXPECT_TRUE(job.cmdCopyJob->isEnabled());
    EXPECT_TRUE(job.cmdRemoveJob->isEnabled());
    const std::string saved = folder.Read("Unit 3-5 Main St.sjr");
    EXPECT_NE(saved.find("Unit 3/5 Main St"), std::string::npos);

    // A Save As that fails keeps the file the window had, untouched, and the window's caption.
    QTest::keyClicks(job.ClientName, "Client B");
    window.dialogs.PresetFileName(path("Missing/Copy"));
    job.cmdCopyJob->click();
    EXPECT_EQ(window.messages.Shown().back().text,
              "The Job Record Unit 3/5 Main St could not be saved.\r\n\r\nThe file " + path("Missing/Copy.sjr") +
                  " could not be created: No such file or directory.");
    EXPECT_EQ(job.EditedJobRecordFileName(), path("Unit 3-5 Main St.sjr"));
    EXPECT_EQ(job.windowTitle(), "Modify Job Record Unit 3-5 Main St.sjr");
    EXPECT_EQ(job.Tag(), "!");
    EXPECT_TRUE(job.cmdCopyJob->isEnabled());
    EXPECT_EQ(folder.Read("Unit 3-5 Main St.sjr"), saved);
    // Save then rewrites that file without a dialog.
    job.cmdSaveJob->click();
    EXPECT_EQ(window.dialogs.Asked().size(), 4u);
    EXPECT_EQ(job.Tag(), "");
    EXPECT_NE(folder.Read("Unit 3-5 Main St.sjr").find("Client B"), std::string::npos);
}

// Every name the file system takes saves: a typed name of 240 characters (244 with ".sjr") is
// written and opens again. A name longer than the file system takes is said not to have been created,
// with the system's reason; nothing is written, and the job stays unsaved in its window as it was.
TEST_F(JobWindow, ATypedNameAsLongAsTheFileSystemTakesSavesAndALongerOneIsNotCreated)
{
    const auto path = [&](const std::string& name) { return QString::fromStdString((folder / name).string()); };
    const auto names = [&] {
        std::set<std::string> listed;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            listed.insert(entry.path().filename().string());
        return listed;
    };
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Long Name");
    const auto before = names();

    const std::string tooLong(260, 'L');
    window.dialogs.PresetFileName(path(tooLong));
    job.cmdSaveJob->click();
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown().back().text, "The Job Record Long Name could not be saved.\r\n\r\nThe file " +
                                                       path(tooLong + ".sjr") +
                                                       " could not be created: File name too long.");
    ExpectStillNewAndEdited(job);
    EXPECT_EQ(names(), before) << "nothing written, nothing left behind";

    const std::string longest(240, 'L');
    window.dialogs.PresetFileName(path(longest));
    job.cmdSaveJob->click();
    EXPECT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(job.EditedJobRecordFileName(), path(longest + ".sjr"));
    EXPECT_EQ(job.windowTitle(), "Modify Job Record " + QString::fromStdString(longest) + ".sjr");
    EXPECT_EQ(job.Tag(), "");
    auto expected = before;
    expected.insert(longest + ".sjr");
    EXPECT_EQ(names(), expected);
    job.cmdClose->click();
    Settle(0);

    window.dialogs.PresetFileName(path(longest + ".sjr"));
    window.mdi->OpenJobRecord();
    ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 1);
    JR& opened = *window.mdi->ChildWindows<JR>().first();
    EXPECT_EQ(opened.JobTitle->text(), "Long Name");
    EXPECT_EQ(opened.EditedJobRecordFileName(), path(longest + ".sjr"));
    EXPECT_EQ(opened.Tag(), "");
    EXPECT_EQ(window.messages.Shown().size(), 1u);
}

// A title is proposed as the file's name, its full stops kept and a "/" made "-" (it would name a
// folder), and the job accepted so is saved as a job file that Open lists and reads.
TEST_F(JobWindow, ATitleIsProposedAsANameThatIsSavedAsAJobFileOpenFinds)
{
    const QStringList jobFiles{QStringLiteral("*.sjr")}; // what Open's dialog lists
    const std::pair<QString, QString> titles[] = {
        {QStringLiteral("J. Smith"), QStringLiteral("J. Smith")},
        {QString::fromUtf8("A&B's (No.#1), \u00E9"), QString::fromUtf8("A&B's (No.#1), \u00E9")},
        {QStringLiteral("Unit 3/5 Main St"), QStringLiteral("Unit 3-5 Main St")},
    };
    for (const auto& [title, proposed] : titles) {
        SCOPED_TRACE(title.toStdString());
        JR& job = NewJobWindow();
        for (const QChar typed : title) {
            // QTest types ASCII only; "é" comes as the key event a keyboard with it sends.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
            QApplication::sendEvent(job.JobTitle, &key);
        }
        ASSERT_EQ(job.JobTitle->text(), title);
        // The user accepts the name proposed, in the folder the dialog shows.
        window.dialogs.PresetFileName(QString::fromStdString(folder.path().string()) + "/" + proposed);
        job.cmdSaveJob->click();
        EXPECT_EQ(window.dialogs.Asked().back().fileName, proposed);
        const QString file = proposed + ".sjr";
        const QString path = QString::fromStdString(folder.path().string()) + "/" + file;
        EXPECT_EQ(job.EditedJobRecordFileName(), path);
        EXPECT_EQ(job.windowTitle(), "Modify Job Record " + file);
        EXPECT_TRUE(
            QDir(QString::fromStdString(folder.path().string())).entryList(jobFiles, QDir::Files).contains(file));
        job.cmdClose->click();
        Settle(0);

        window.dialogs.PresetFileName(path);
        window.mdi->OpenJobRecord();
        ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 1);
        JR& opened = *window.mdi->ChildWindows<JR>().first();
        EXPECT_EQ(opened.JobTitle->text(), title);
        opened.cmdClose->click();
        Settle(0);
    }
    EXPECT_TRUE(window.messages.Shown().empty());
}

// Save and Save As never take the file another window holds, however it is named: the user is told
// which window holds it and chooses again.
TEST_F(JobWindow, NoSaveTakesTheFileAnotherWindowHolds)
{
    const auto path = [&](const std::string& name) { return QString::fromStdString((folder / name).string()); };
    const auto savedJob = [&](const char* title, const char* name) -> JR& {
        JR& job = NewJobWindow();
        QTest::keyClicks(job.JobTitle, title);
        window.dialogs.PresetFileName(path(name));
        job.cmdSaveJob->click();
        return job;
    };
    JR& one = savedJob("One", "one.sjr");
    JR& two = savedJob("Two", "two.sjr");
    JR& three = NewJobWindow();
    QTest::keyClicks(three.JobTitle, "Three");
    QTest::keyClicks(one.ClientName, "Client of One");
    std::filesystem::create_symlink("two.sjr", folder / "link.sjr");
    const std::string twoBytes = folder.Read("two.sjr");
    ASSERT_TRUE(window.messages.Shown().empty());

    const struct {
        JR* job;
        QPushButton* command;
        const char* chosen;
        const char* named;
    } cases[] = {
        {&one, one.cmdCopyJob, "two.sjr", "two.sjr"},   {&one, one.cmdCopyJob, "two", "two.sjr"},
        {&one, one.cmdCopyJob, "link.sjr", "link.sjr"}, {&three, three.cmdSaveJob, "two.sjr", "two.sjr"},
        {&three, three.cmdSaveJob, "two", "two.sjr"},   {&three, three.cmdSaveJob, "link.sjr", "link.sjr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job->windowTitle().toStdString() + " " + c.command->text().toStdString() + " " + c.chosen);
        window.messages.Clear();
        const std::size_t asked = window.dialogs.Asked().size();
        window.dialogs.PresetFileName(path(c.chosen));
        window.dialogs.PresetCancel();
        // A user who means to replace the file answers Yes to whatever is asked.
        window.messages.PresetAnswer(MessageAnswer::Yes);
        c.command->click();
        Settle(0);

        // Nothing is written: the held file and every window's file stay as they were.
        EXPECT_EQ(folder.Read("two.sjr"), twoBytes);
        EXPECT_EQ(std::filesystem::read_symlink(folder / "link.sjr"), "two.sjr");
        EXPECT_EQ(one.EditedJobRecordFileName(), path("one.sjr"));
        EXPECT_EQ(one.windowTitle(), "Modify Job Record one.sjr");
        EXPECT_EQ(one.Tag(), "!");
        EXPECT_EQ(two.EditedJobRecordFileName(), path("two.sjr"));
        EXPECT_EQ(two.windowTitle(), "Modify Job Record two.sjr");
        EXPECT_EQ(two.Tag(), "");
        EXPECT_EQ(three.EditedJobRecordFileName(), "");
        EXPECT_EQ(three.windowTitle(), "New Job Record");
        EXPECT_EQ(three.Tag(), "!");

        // The user is told which window holds the file, with no question of replacing it; the dialog
        // opens again proposing the name chosen, and cancelled, so is the save.
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        const ShownMessage& told = window.messages.Shown().front();
        EXPECT_EQ(told.icon, MessageIcon::Exclamation);
        EXPECT_EQ(told.buttons, MessageButtons::Ok);
        EXPECT_EQ(told.title, "Save Job Record");
        EXPECT_EQ(told.text, "File \"" + path(c.named) +
                                 "\" is open as Job Record Two in the window \"Modify Job Record two.sjr\".  "
                                 "Choose another file.");
        ASSERT_EQ(window.dialogs.Asked().size(), asked + 2);
        EXPECT_EQ(window.dialogs.Asked().back().fileName, path(c.named));
        EXPECT_EQ(window.dialogs.Asked().back().title, window.dialogs.Asked()[asked].title);
    }

    // Chosen again, a file no other window holds is saved; the window's own file may be replaced.
    window.messages.Clear();
    window.dialogs.PresetFileName(path("two.sjr"));
    window.dialogs.PresetFileName(path("three.sjr"));
    three.cmdSaveJob->click();
    EXPECT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(three.EditedJobRecordFileName(), path("three.sjr"));
    EXPECT_EQ(three.windowTitle(), "Modify Job Record three.sjr");
    EXPECT_EQ(three.Tag(), "");
    window.messages.Clear();
    window.dialogs.PresetFileName(path("one.sjr"));
    window.messages.PresetAnswer(MessageAnswer::Yes);
    one.cmdCopyJob->click();
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown().front().title, "Save Job Record");
    EXPECT_EQ(window.messages.Shown().front().buttons, MessageButtons::YesNo);
    EXPECT_EQ(one.Tag(), "");
    EXPECT_NE(folder.Read("one.sjr").find("Client of One"), std::string::npos);
    EXPECT_EQ(folder.Read("two.sjr"), twoBytes);
}

// Names that differ only in letter case are two files on this system: neither is held by the window
// of the other, for Save, Save As or Open.
TEST_F(JobWindow, NamesThatDifferOnlyInLetterCaseAreTwoFiles)
{
    const auto path = [&](const std::string& name) { return (folder / name).string(); };
    const auto chosen = [&](const std::string& name) {
        window.dialogs.PresetFileName(QString::fromStdString(path(name)));
    };
    JR& lower = NewJobWindow();
    QTest::keyClicks(lower.JobTitle, "Lower");
    chosen("two.sjr");
    lower.cmdSaveJob->click();
    const std::string lowerBytes = folder.Read("two.sjr");

    // A new job saved as TWO.sjr while two.sjr is open: written, the window takes it.
    JR& upper = NewJobWindow();
    QTest::keyClicks(upper.JobTitle, "Upper");
    chosen("TWO.sjr");
    upper.cmdSaveJob->click();
    Settle(0);
    EXPECT_TRUE(window.messages.Shown().empty());
    EXPECT_EQ(upper.EditedJobRecordFileName().toStdString(), path("TWO.sjr"));
    EXPECT_EQ(upper.windowTitle().toStdString(), "Modify Job Record TWO.sjr");
    EXPECT_EQ(upper.Tag(), "");
    EXPECT_NE(folder.Read("TWO.sjr").find("Upper"), std::string::npos);
    EXPECT_EQ(folder.Read("two.sjr"), lowerBytes);
    upper.cmdClose->click();
    Settle(0);

    // Save As onto TWO.sjr, which no window holds, from a third window: replaced once the user agrees.
    JR& third = NewJobWindow();
    QTest::keyClicks(third.JobTitle, "Third");
    chosen("three.sjr");
    third.cmdSaveJob->click();
    chosen("TWO.sjr");
    window.messages.PresetAnswer(MessageAnswer::Yes);
    third.cmdCopyJob->click();
    Settle(0);
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown().front().buttons, MessageButtons::YesNo) << "asked to replace, not refused";
    EXPECT_EQ(third.EditedJobRecordFileName().toStdString(), path("TWO.sjr"));
    EXPECT_NE(folder.Read("TWO.sjr").find("Third"), std::string::npos);
    EXPECT_EQ(folder.Read("two.sjr"), lowerBytes);
    third.cmdClose->click();
    Settle(0);

    // Open of TWO.sjr reads it into a window of its own; each file then brings its own window forward.
    window.messages.Clear();
    chosen("TWO.sjr");
    window.mdi->OpenJobRecord();
    Settle(0);
    ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 2);
    JR& opened = *window.mdi->ChildWindows<JR>().last();
    ASSERT_NE(&opened, &lower);
    EXPECT_EQ(opened.JobTitle->text().toStdString(), "Third");
    EXPECT_EQ(opened.EditedJobRecordFileName().toStdString(), path("TWO.sjr"));
    for (JR* job : {&lower, &opened, &lower}) {
        window.dialogs.PresetFileName(job->EditedJobRecordFileName());
        window.mdi->OpenJobRecord();
        Settle(0);
        EXPECT_EQ(window.mdi->ChildWindows<JR>().size(), 2);
        EXPECT_EQ(window.mdi->Area()->activeSubWindow(), job->SubWindow()) << job->windowTitle().toStdString();
    }
    EXPECT_TRUE(window.messages.Shown().empty());
}

TEST_F(JobWindow, AWriteProtectedJobFileIsNeitherReplacedNorDeletedNorAnythingInItsPlace)
{
    // Tests run as root, who may write any file: the file's permission bits alone protect it.
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Shed");
    const auto path = folder / "Shed.sjr";
    window.dialogs.PresetFileName(QString::fromStdString(path.string()));
    job.cmdSaveJob->click();
    const std::string saved = folder.Read("Shed.sjr");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);

    // Save reports the failure with its reason; the job stays edited and the file as it was.
    QTest::keyClicks(job.ClientName, "Client B");
    job.cmdSaveJob->click();
    ASSERT_FALSE(window.messages.Shown().empty());
    EXPECT_EQ(window.messages.Shown().back().title, "Save Job Record");
    EXPECT_EQ(window.messages.Shown().back().text, "The Job Record Shed could not be saved.\r\n\r\nThe file " +
                                                       QString::fromStdString(path.string()) + " is write-protected.");
    EXPECT_EQ(job.Tag(), "!");
    EXPECT_EQ(folder.Read("Shed.sjr"), saved);

    // Delete is refused the same way as the delete of a file that is gone, or that an empty folder
    // has replaced: the window stays with its file and its unsaved changes, and the folder stays.
    enum class InPlace { WriteProtectedFile, Nothing, EmptyFolder };
    const std::pair<InPlace, const char*> cases[] = {{InPlace::WriteProtectedFile, "the write-protected file"},
                                                     {InPlace::Nothing, "nothing"},
                                                     {InPlace::EmptyFolder, "an empty folder"}};
    for (const auto& [inPlace, what] : cases) {
        SCOPED_TRACE(what);
        if (inPlace == InPlace::Nothing) {
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
            std::filesystem::remove(path);
        }
        if (inPlace == InPlace::EmptyFolder) std::filesystem::create_directory(path);
        window.messages.PresetAnswer(MessageAnswer::Yes);
        job.cmdRemoveJob->click();
        Settle(0);
        EXPECT_EQ(window.messages.Shown().back().title, "Delete Job Record");
        EXPECT_EQ(window.messages.Shown().back().text, "Unable to Delete Job Record");
        EXPECT_EQ(window.messages.Shown().back().icon, MessageIcon::Exclamation);
        ASSERT_EQ(window.mdi->ChildWindows<JR>().size(), 1);
        EXPECT_TRUE(job.isVisible());
        EXPECT_EQ(job.EditedJobRecordFileName(), QString::fromStdString(path.string()));
        EXPECT_EQ(job.windowTitle(), "Modify Job Record Shed.sjr");
        EXPECT_EQ(job.Tag(), "!");
        EXPECT_EQ(job.ClientName->text(), "Client B");
        EXPECT_EQ(std::filesystem::is_regular_file(path), inPlace == InPlace::WriteProtectedFile);
        EXPECT_EQ(std::filesystem::is_directory(path), inPlace == InPlace::EmptyFolder);
    }
}

TEST_F(JobWindow, EditingOneDetailBoxLeavesTheOthersExactlyAsRead)
{
    // A no-break space (8-bit 0xA0) in the multi-line boxes, and a title longer than the 32,767
    // characters a Qt box holds: editing the designer changes the designer only.
    const std::string title(40000, 'T');
    const std::string record = "01" + TextField(title) +
                               ",00008Client A,00002AB,00000,00006a\xA0"
                               "b\r\nc,00003x\xA0y,Other,1";
    const auto fileOf = [](const std::string& jobRecord) {
        char length[8];
        std::snprintf(length, sizeof length, "%05zu", jobRecord.size());
        return std::string(DataFileSignature) + length + jobRecord;
    };
    JR* opened = OpenJobFile("Long.sjr", fileOf(record));
    ASSERT_NE(opened, nullptr);
    JR& job = *opened;
    EXPECT_EQ(job.JobTitle->text().size(), 40000);
    EXPECT_EQ(job.JobTitle->cursorPosition(), 0) << "a long title shows from its start";

    // The user clicks into the designer's box and types at its end.
    QTest::mouseClick(job.Designer, Qt::LeftButton);
    QTest::keyClick(job.Designer, Qt::Key_End);
    QTest::keyClicks(job.Designer, "C");
    const JobDetails& details = job.TheJob().Details;
    EXPECT_EQ(details.Designer, "ABC");
    EXPECT_EQ(details.JobTitle, title);
    EXPECT_EQ(details.Description, "a\u00A0b\r\nc");
    EXPECT_EQ(details.Comments, "x\u00A0y");
    // Typing into a box that holds a no-break space keeps it.
    job.Comments->moveCursor(QTextCursor::End);
    QTest::keyClicks(job.Comments, "z");
    EXPECT_EQ(details.Comments, "x\u00A0yz");

    // Saved and read back, every detail is as it was, the designer and comments as edited.
    job.cmdSaveJob->click();
    std::string edited = record;
    edited.replace(edited.find("00002AB,"), 8, "00003ABC,");
    edited.replace(edited.find("00003x\xA0y,"), 9, "00004x\xA0yz,");
    EXPECT_EQ(folder.Read("Long.sjr"), fileOf(edited));
}

TEST_F(JobWindow, FillingTheDetailBoxesFromAFileTakesNothingBackIntoTheJob)
{
    // Line breaks the boxes show otherwise than the file holds them: a CR LF in a one-line box, a bare
    // LF and a bare CR in the multi-line ones. The details stay as read, and the job unedited.
    const std::string bytes = JobFileOf({"01" + TextField("A\r\nB") + "," + TextField("C\nD") + ",00000,00000," +
                                         TextField("a\nb\rc") + "," + TextField("x\r\ny\n") + ",Other,1"});
    JR* opened = OpenJobFile("Breaks.sjr", bytes);
    ASSERT_NE(opened, nullptr);
    const JobDetails& details = opened->TheJob().Details;
    EXPECT_EQ(details.Description, "a\nb\rc");
    EXPECT_EQ(details.Comments, "x\r\ny\n");
    const auto read = ReadJobFile(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(details, read->Details);
    EXPECT_FALSE(opened->TheJob().Edited());
}

TEST_F(JobWindow, ADetailThatWouldMakeTheJobRecordTooLongIsRefusedAndTheBoxKeepsTheJobsText)
{
    // The job record of this file is as long as a file holds: one character more in any detail box
    // is refused with a message, the box shows what the job holds and the job stays unchanged.
    JR* opened = OpenJobFile("Near.sjr", NearLimitJobFile());
    ASSERT_NE(opened, nullptr);
    JR& job = *opened;
    const JobDetails before = job.TheJob().Details;
    const QString comments = job.Comments->toPlainText();

    window.messages.PresetAnswer(MessageAnswer::Ok);
    QTest::keyClicks(job.Designer, "A");
    window.messages.PresetAnswer(MessageAnswer::Ok);
    job.JobTitle->end(false);
    QTest::keyClicks(job.JobTitle, "x");
    ASSERT_EQ(window.messages.Shown().size(), 2u);
    EXPECT_EQ(window.messages.Shown()[0].text,
              "The Designer cannot be changed: the job's own record, which holds its details and member numbers, "
              "would be longer than a Job Record file can hold.");
    EXPECT_TRUE(window.messages.Shown()[1].text.startsWith("The Job Title cannot be changed: the job's own record"));
    EXPECT_EQ(job.Designer->text(), "");
    EXPECT_EQ(job.JobTitle->text(), "Near");
    EXPECT_EQ(job.JobTitle->cursorPosition(), 4);
    EXPECT_EQ(job.Comments->toPlainText(), comments);
    EXPECT_EQ(job.TheJob().Details, before);
    EXPECT_FALSE(job.TheJob().Edited());
    EXPECT_FALSE(job.cmdSaveJob->isEnabled());

    // A character less in the comments makes room for one more in the designer.
    job.Comments->moveCursor(QTextCursor::End);
    QTest::keyClick(job.Comments, Qt::Key_Backspace);
    QTest::keyClicks(job.Designer, "A");
    EXPECT_EQ(window.messages.Shown().size(), 2u);
    EXPECT_EQ(job.TheJob().Details.Designer, "A");
    EXPECT_TRUE(job.cmdSaveJob->isEnabled());
    job.cmdSaveJob->click();
    EXPECT_TRUE(ReadJobFile(folder.Read("Near.sjr")));
}

TEST_F(JobWindow, TheJobDialogsShowTheirNotesWholeAndOpenOverTheMainWindow)
{
    {
        JR_QtyCost quantity;
        quantity.NoteTitle->show();
        quantity.NoteDetail->show();
        JR_OthLVLMembrs otherLVL;
        JR_OthMembrs other;
        JR_Materials materials;
        for (QDialog* dialog : std::initializer_list<QDialog*>{&quantity, &otherLVL, &other, &materials}) {
            const auto problems = CutOffTexts(dialog);
            EXPECT_TRUE(problems.empty()) << Listed(problems);
        }
        EXPECT_TRUE(materials.Notelbl->text().endsWith("of the File menu."));
    }

    // The materials dialog opens where the others do: centred on the main window, inside its client area.
    JR& job = NewJobWindow();
    QRect materialsAt, otherAt;
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        materialsAt = dialog.frameGeometry();
        dialog.cmdCancel->click();
    });
    job.cmdMaterialAdd->click();
    Settle(0);
    window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
        otherAt = dialog.frameGeometry();
        dialog.cmdCancel->click();
    });
    job.cmdOthAdd->click();
    Settle(0);
    const QWidget* client = window.mdi->Area()->viewport();
    const QRect clientOnScreen(client->mapToGlobal(QPoint(0, 0)), client->size());
    EXPECT_TRUE(clientOnScreen.contains(materialsAt)) << materialsAt.x() << "," << materialsAt.y();
    EXPECT_LE(std::abs(materialsAt.center().x() - otherAt.center().x()), 1);
    EXPECT_LE(std::abs(materialsAt.center().y() - otherAt.center().y()), 1);
}

TEST_F(JobWindow, ADesignRecordNoteThatWrapsGetsARowTallEnoughForIt)
{
    // A notes row takes the lines its notes wrap to, not only those their line breaks make, so that
    // a note wider than its column is shown whole: a short note keeps the normal height, two notes of
    // which one wraps take the lines they show.
    JR& job = NewJobWindow();
    const std::string wide =
        "Provide lateral restraint to the top edge of the member at every rafter and fix it to the "
        "wall plate with two framing anchors in accordance with the Construction Details.";
    for (const std::string& notes : {std::string("Short note."), wide + "\r\nShort note."})
        job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10,
                                              AppendConstructionNotes("4.5,1,0,,600,40,2,", notes)},
                           0, false);
    Settle(0);
    QTableWidget& grid = *job.MDRGrid;
    std::vector<int> notesRows;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.item(r, 0) && grid.item(r, 0)->text().trimmed() == "Construction Notes") notesRows.push_back(r);
    ASSERT_EQ(notesRows.size(), 2u);
    // The lines Qt paints of each notes row, each whole and inside its cell.
    job.JRTab->setCurrentIndex(1);
    const auto paintedLines = [&](int row) {
        const QTableWidgetItem* notes = grid.item(row, 1);
        grid.scrollToItem(notes);
        EXPECT_EQ(CellNotShownWhole(job.MDRGrid, row, 1), "");
        return static_cast<int>(PaintedTexts(grid.viewport(), QRegion(grid.visualItemRect(notes))).size());
    };
    EXPECT_EQ(paintedLines(notesRows[0]), 1);
    EXPECT_EQ(grid.rowHeight(notesRows[0]), TwipsToPixels(240));
    const int lines = paintedLines(notesRows[1]);
    EXPECT_GT(lines, 2) << "the wide note wraps";
    EXPECT_EQ(grid.rowHeight(notesRows[1]), NotesRowHeight(TwipsToPixels(240), lines));

    const char* folderName = std::getenv("SPANWRIGHT_GRAB_DIR");
    if (folderName) {
        job.JRTab->setCurrentIndex(1);
        job.MDRGrid->scrollToBottom();
        Settle(0);
        job.grab().save(QString::fromLatin1(folderName) + QStringLiteral("/jr-wrapped-notes.png"));
    }
}

// At column widths around the width of a text (a resize of the grid's columns gives any width),
// whatever the grids show, the full or the short type text of a member, a note on one line or
// wrapped onto several, Qt paints whole and inside its cell: no text cut short with "...", no line
// below its row. The steps cross the boundary where the shown form changes.
TEST_F(JobWindow, EveryCellIsPaintedWholeAtWidthsAroundItsText)
{
    // The member types whose full text has a short form: the narrowest and the widest full text, and
    // one whose width lies less than half a pixel above a whole pixel, which whole pixels would
    // round down to a width that fits one pixel too soon.
    const QFontMetricsF typeMetrics(NewJobWindow().LVLMemberGrid->font());
    const auto width = [&](int type) { return typeMetrics.horizontalAdvance(Q(MemberTypeFullText(type))); };
    int narrowest = 0;
    int widest = 0;
    int roundedDown = 0;
    for (int type = 1; type <= 19; ++type) {
        if (MemberTypeFullText(type) == MemberTypeShortText(type)) continue;
        if (narrowest == 0 || width(type) < width(narrowest)) narrowest = type;
        if (widest == 0 || width(type) > width(widest)) widest = type;
        const double fraction = width(type) - std::floor(width(type));
        if (roundedDown == 0 && fraction > 0 && fraction < 0.5) roundedDown = type;
    }
    ASSERT_NE(narrowest, widest);
    ASSERT_NE(roundedDown, 0) << "the case that catches a width rounded down needs a type text less than half a pixel "
                                 "wider than whole pixels, and no type text is so in this font";
    // A note of one sentence over and over takes one line a sentence where the column holds the
    // sentence, and more where it does not: at the boundary the count of lines changes.
    const QString sentence = QStringLiteral("Provide lateral restraint to the top edge of the member.");
    const std::string wide = S(sentence + " " + sentence + " " + sentence);
    const struct {
        const char* name;
        int type; // a calculator member of this type, found by its typical search, in the type
                  // column; 0: a rafter with `notes`, in the design record's value column
        std::string notes;
        QString measured; // the text whose width the steps go round
    } cases[] = {
        {"the narrowest type text", narrowest, "", Q(MemberTypeFullText(narrowest))},
        {"the widest type text", widest, "", Q(MemberTypeFullText(widest))},
        {"a type text a little wider than whole pixels", roundedDown, "", Q(MemberTypeFullText(roundedDown))},
        {"a one-line note", 0, "Fix firmly.", QStringLiteral("Fix firmly.")},
        {"a note that wraps", 0, wide, sentence},
        {"several notes", 0, "Fix firmly.\r\n" + wide + "\r\nShort note.", sentence},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JR& job = NewJobWindow();
        const bool typeColumn = c.type != 0;
        if (typeColumn)
            AddCalculatorMember(job, c.type, "4.8", "1", "10");
        else
            ASSERT_TRUE(job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10,
                                                              AppendConstructionNotes("4.5,1,0,,600,40,2,", c.notes)},
                                           0, false));
        const MemberRecordFields member = *job.TheJob().LVLMember(1);
        QTableWidget* grid = typeColumn ? job.LVLMemberGrid : job.MDRGrid;
        job.JRTab->setCurrentIndex(typeColumn ? 0 : 1);
        const int textWidth = static_cast<int>(std::ceil(QFontMetricsF(grid->font()).horizontalAdvance(c.measured)));
        std::set<std::vector<std::string>> shownForms;
        for (int spare = 3; spare <= 9; ++spare) {
            SCOPED_TRACE("column = text width + " + std::to_string(spare));
            grid->setColumnWidth(1, textWidth + spare);
            ASSERT_TRUE(job.SetUpLVLMember(member, 1, false)); // shows the row and the design record anew
            Settle(0);
            // The type column's cells, or the design record's notes: its other values are written for the
            // width the grid gives them, not for one a note's width sets here.
            std::vector<std::string> problems;
            for (int row = 0; row < grid->rowCount(); ++row)
                if (typeColumn || grid->item(row, 0)->text().trimmed() == "Construction Notes")
                    if (std::string problem = CellNotShownWhole(grid, row, 1); !problem.empty())
                        problems.push_back(problem);
            EXPECT_TRUE(problems.empty()) << Listed(problems);
            std::vector<std::string> form;
            for (int row = 0; row < grid->rowCount(); ++row)
                form.push_back(S(grid->item(row, 1)->text()) + " " + std::to_string(grid->rowHeight(row)));
            shownForms.insert(form);
        }
        EXPECT_GT(shownForms.size(), 1u) << "the steps cross no boundary";
    }
}

TEST_F(JobWindow, RemovingRowsAsksByTitleAndTheLastRowEmptiesItsList)
{
    JR& job = NewJobWindow();
    AddCalculatorMember(job, 1, "4.8", "12", "18.25");
    AddOtherTimberMember(job, "Stud Timber", nullptr, "4.8", "10");
    AddMaterial(job, "Nails", "3");
    ASSERT_GT(job.MDRGrid->rowCount(), 0);
    ASSERT_TRUE(job.cmdLVLModifyQtyPrice->isEnabled());
    const struct {
        QTableWidget* grid;
        QPushButton* modify;
        QPushButton* remove;
        const char* title;
        const char* question;
        std::vector<QPushButton*> offToo; // other commands of the list, off with its last row
        QTableWidget* emptiedToo;         // a view of the list's rows
    } lists[] = {
        {job.LVLMemberGrid,
         job.cmdLVLModify,
         job.cmdLVLRemove,
         "Remove Veltora LVL Member?",
         "Are you sure you want to remove Veltora LVL Member Rafter 1?",
         {job.cmdLVLModifyQtyPrice},
         job.MDRGrid},
        {job.OtherMemberGrid,
         job.cmdOthModify,
         job.cmdOthRemove,
         "Remove Other Member?",
         "Are you sure you want to remove Other Member Stud Timber?",
         {},
         nullptr},
        {job.MaterialsGrid,
         job.cmdMaterialModify,
         job.cmdMaterialRemove,
         "Remove Construction Material",
         "Are you sure you want to remove Construction Material Nails?",
         {},
         nullptr},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.title);
        ASSERT_EQ(list.grid->rowCount(), 1);
        // No keeps the row.
        window.messages.PresetAnswer(MessageAnswer::No);
        list.remove->click();
        EXPECT_EQ(window.messages.Shown().back().title, list.title);
        EXPECT_EQ(window.messages.Shown().back().text, list.question);
        EXPECT_EQ(window.messages.Shown().back().buttons, MessageButtons::YesNo);
        EXPECT_EQ(list.grid->rowCount(), 1);
        // Yes removes the only row: the list is empty, Modify and Remove are off.
        window.messages.PresetAnswer(MessageAnswer::Yes);
        list.remove->click();
        EXPECT_EQ(list.grid->rowCount(), 0);
        EXPECT_FALSE(list.modify->isEnabled());
        EXPECT_FALSE(list.remove->isEnabled());
        for (const QPushButton* command : list.offToo)
            EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
        if (list.emptiedToo) {
            EXPECT_EQ(list.emptiedToo->rowCount(), 0);
        }
    }
    EXPECT_EQ(job.LVLCost->text(), "$0.00");
    EXPECT_EQ(job.OtherMemberCost->text(), "$0.00");
    EXPECT_EQ(job.TotalJobCost->text(), "$0.00");
    EXPECT_EQ(job.Tag(), "!");

    // The next Add writes row 1 again.
    AddOtherTimberMember(job, "Noggings", "70x35", "2.4", "20");
    AddMaterial(job, "Bolt, M12 x 150mm", "4");
    EXPECT_EQ(Rows(*job.OtherMemberGrid).at(0).at(0), "Noggings");
    EXPECT_EQ(Rows(*job.MaterialsGrid).at(0).at(0), "Bolt, M12 x 150mm");
    EXPECT_EQ(job.OtherMemberGrid->currentRow(), 0);
    EXPECT_TRUE(job.cmdOthModify->isEnabled());
    EXPECT_TRUE(job.cmdMaterialRemove->isEnabled());
}

TEST_F(JobWindow, ModifyOpensWithTheStoredPriceAndKeepsTheMember)
{
    JR& job = FilledJob();
    // The lists' prices change after the members were added.
    const std::size_t size = [] {
        for (std::size_t i = 1; i <= LVLPriceList.size(); ++i)
            if (LVLPriceList[i].Depth == 300 && LVLPriceList[i].Breadth == 45) return i;
        return std::size_t{0};
    }();
    ASSERT_NE(size, 0u);
    const double listPrice = LVLPriceList[size].CostPerMetre;
    LVLPriceList[size].CostPerMetre = 50;
    OtherTimberMemberTypes.values() = {{"Stud Timber", "90x45", "9.5"}};
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00005Nails,13\r\n");

    // Each Modify dialog shows the member's own price; OK changes nothing else of it.
    QString otherLVLPrice, timberPrice, materialPrice;
    job.LVLMemberGrid->setCurrentCell(2, 0); // Other 1
    window.modals.PresetAnswer<JR_OthLVLMembrs>([&](JR_OthLVLMembrs& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Modify Other LVL Member");
        EXPECT_EQ(dialog.Dimension->currentText(), "300x45");
        otherLVLPrice = dialog.Cost->text();
        dialog.Qty->setText("3");
        dialog.cmdOk->click();
    });
    job.cmdLVLModify->click();
    Settle(0);
    job.OtherMemberGrid->setCurrentCell(0, 0); // stud timber
    window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Modify Member");
        timberPrice = dialog.Cost->text();
        dialog.cmdOk->click();
    });
    job.cmdOthModify->click();
    Settle(0);
    job.MaterialsGrid->setCurrentCell(0, 0); // nails
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Modify Construction Material");
        materialPrice = dialog.Cost->text();
        dialog.cmdOk->click();
    });
    job.cmdMaterialModify->click();
    Settle(0);
    LVLPriceList[size].CostPerMetre = listPrice;

    EXPECT_EQ(otherLVLPrice, "-20");
    EXPECT_EQ(timberPrice, "7.85");
    EXPECT_EQ(materialPrice, "12.5");
    const auto lvl = Rows(*job.LVLMemberGrid);
    EXPECT_EQ(lvl[2][0], "Other 1"); // its identifier kept
    EXPECT_EQ(lvl[2][6], "3");
    EXPECT_EQ(lvl[2][7], "-$20.00");
    EXPECT_EQ(Rows(*job.OtherMemberGrid)[0][4], "$7.85");
    EXPECT_EQ(Rows(*job.MaterialsGrid)[0][2], "$12.50");
    // The modified member took no number: the next other LVL member is Other 2.
    AddOtherLVLMember(job);
    EXPECT_EQ(Rows(*job.LVLMemberGrid).back()[0], "Other 2");
}

TEST_F(JobWindow, ModifyKeepsADescriptionReadFromAFileWholeOrRefusesTheChange)
{
    // The file's other timber member and material have descriptions longer than a user can type.
    JR* opened = OpenJobFile("Long.sjr", LongDescriptionJobFile());
    ASSERT_NE(opened, nullptr);
    JR& job = *opened;
    const Job read = job.TheJob();
    const std::string timber = *MemberRecord_MemberDesc(read.OtherMembers()[0]);
    const std::string material = *MaterialRecord_MaterialDescription(read.Materials()[0]);

    job.OtherMemberGrid->setCurrentCell(0, 0);
    window.modals.PresetAnswer<JR_OthMembrs>([](JR_OthMembrs& dialog) {
        dialog.Qty->setText("12");
        dialog.cmdOk->click();
    });
    job.cmdOthModify->click();
    job.MaterialsGrid->setCurrentCell(0, 0);
    window.modals.PresetAnswer<JR_Materials>([](JR_Materials& dialog) {
        dialog.Qty->setText("4");
        dialog.cmdOk->click();
    });
    job.cmdMaterialModify->click();
    Settle(0);
    EXPECT_TRUE(window.messages.Shown().empty());
    EXPECT_EQ(MemberRecord_MemberDesc(job.TheJob().OtherMembers()[0]), timber);
    EXPECT_EQ(MemberRecord_Quantity(job.TheJob().OtherMembers()[0]), 12);
    EXPECT_EQ(MaterialRecord_MaterialDescription(job.TheJob().Materials()[0]), material);
    EXPECT_EQ(MaterialRecord_Quantity(job.TheJob().Materials()[0]), 4);

    // A price that lengthens the member's record past what a file holds is refused with a message;
    // the row stays as it was.
    // The dialog stays open with the entry as typed, for the user to change it or cancel.
    const auto before = Rows(*job.OtherMemberGrid);
    const std::string record = job.TheJob().OtherMembers()[0];
    window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
        dialog.Qty->setText("10000");
        dialog.Cost->setText("7.812512");
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.Accepted);
        EXPECT_EQ(dialog.MemberType->currentText().toStdString(), timber);
        EXPECT_EQ(dialog.Qty->text(), "10000");
        EXPECT_EQ(dialog.Cost->text(), "7.812512");
        EXPECT_EQ(QApplication::focusWidget(), dialog.MemberType);
        EXPECT_EQ(job.TheJob().OtherMembers()[0], record);
        // A shorter price fits.
        dialog.Cost->setText("7.8");
        dialog.cmdOk->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    window.messages.PresetAnswer(MessageAnswer::Ok);
    job.cmdOthModify->click();
    Settle(0);
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].text, "This Other Timber Member cannot be changed: its record would be longer "
                                               "than a Job Record file can hold.");
    EXPECT_NE(Rows(*job.OtherMemberGrid), before);
    EXPECT_EQ(MemberRecord_MemberDesc(job.TheJob().OtherMembers()[0]), timber);
    EXPECT_EQ(MemberRecord_Quantity(job.TheJob().OtherMembers()[0]), 10000);
    EXPECT_EQ(MemberRecord_CostPerMetre(job.TheJob().OtherMembers()[0]), 7.8);

    // Cancelled after a refusal: nothing changes.
    const std::string changed = job.TheJob().OtherMembers()[0];
    window.modals.PresetAnswer<JR_OthMembrs>([](JR_OthMembrs& dialog) {
        dialog.Cost->setText("7.812512");
        dialog.cmdOk->click();
        dialog.cmdCancel->click();
    });
    window.messages.PresetAnswer(MessageAnswer::Ok);
    job.cmdOthModify->click();
    Settle(0);
    EXPECT_EQ(window.messages.Shown().size(), 2u);
    EXPECT_EQ(job.TheJob().OtherMembers()[0], changed);
    job.cmdSaveJob->click();
    EXPECT_TRUE(ReadJobFile(folder.Read("Long.sjr")));
}

// An other LVL member read from a file with a description longer than a user can type keeps it whole
// through Modify, or the change is refused with its message and the dialog stays open.
TEST_F(JobWindow, ModifyOfAnOtherLVLMemberKeepsALongDescriptionWholeOrRefusesTheChange)
{
    MemberRecordFields member{0, 1, "", "", 1, 300, 45, 0, 0, 2.4, 1, 55.1, ""};
    const std::size_t fixed = CreateMemberRecord(member).size();
    member.MemberDesc = std::string(kLongestRecordLength - 5 - fixed, 'd');
    const std::string record = CreateMemberRecord(member);
    ASSERT_EQ(record.size(), kLongestRecordLength - 5);
    JR* opened =
        OpenJobFile("Long.sjr", JobFileOf({"0100004Long,00000,00000,00000,00000,00000,Rafter,1,Other,2", record}));
    ASSERT_NE(opened, nullptr);
    JR& job = *opened;
    ASSERT_EQ(job.TheJob().LVLMembers().size(), 1u);

    job.LVLMemberGrid->setCurrentCell(0, 0);
    window.modals.PresetAnswer<JR_OthLVLMembrs>([&](JR_OthLVLMembrs& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Modify Other LVL Member");
        EXPECT_EQ(dialog.MemberType->currentText().toStdString(), member.MemberDesc);
        dialog.Qty->setText("12");
        dialog.cmdOk->click();
    });
    job.cmdLVLModify->click();
    Settle(0);
    EXPECT_TRUE(window.messages.Shown().empty());
    EXPECT_EQ(MemberRecord_MemberDesc(job.TheJob().LVLMembers()[0].Record), member.MemberDesc);
    EXPECT_EQ(MemberRecord_Quantity(job.TheJob().LVLMembers()[0].Record), 12);
    EXPECT_EQ(Rows(*job.LVLMemberGrid)[0][0], "Other 1");

    const std::string kept = job.TheJob().LVLMembers()[0].Record;
    window.modals.PresetAnswer<JR_OthLVLMembrs>([](JR_OthLVLMembrs& dialog) {
        dialog.Qty->setText("10000");
        dialog.Cost->setText("55.12345");
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Cost->text(), "55.12345");
    });
    window.messages.PresetAnswer(MessageAnswer::Ok);
    job.cmdLVLModify->click();
    Settle(0);
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].text,
              "This Other LVL Member cannot be changed: its record would be longer than a Job Record file can hold.");
    EXPECT_EQ(job.TheJob().LVLMembers()[0].Record, kept);
    job.cmdSaveJob->click();
    EXPECT_TRUE(ReadJobFile(folder.Read("Long.sjr")));
}

// A member the job refuses at Add To Job (its file could not hold it) leaves the calculator open
// with the design the user searched for, the job as it was.
TEST_F(JobWindow, AMemberTheJobRefusesKeepsItsCalculatorAndItsDesign)
{
    // Rafters counted up to 9 in a job record as long as a file holds: a tenth needs a digit more.
    JR* opened = OpenJobFile("Near.sjr", NearLimitJobFile());
    ASSERT_NE(opened, nullptr);
    JR& job = *opened;
    const Job before = job.TheJob();

    window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[1]->click(); });
    job.cmdLVLAdd->click();
    const QPointer<MC> calculator(window.mdi->ChildWindows<MC>().last());
    Enter(*calculator, SearchOf(1).inputs);
    PressFindMembers(*calculator);
    calculator->MemberListGrid->selectRow(1);
    const auto found = Rows(*calculator->MemberListGrid);
    window.messages.PresetAnswer(MessageAnswer::Ok);
    Click(calculator->cmdUpdateJob);
    Settle(0);

    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].text,
              "This Rafter cannot be added to this Job Record: the job's own record, which holds its details and "
              "member numbers, would be longer than a Job Record file can hold.");
    EXPECT_TRUE(window.modals.Unused().empty()); // no quantity and price asked
    ASSERT_FALSE(calculator.isNull());
    EXPECT_EQ(window.mdi->Area()->activeSubWindow(), calculator->SubWindow());
    EXPECT_EQ(Panel(*calculator).TextBox("Span")->text(), "4.5");
    EXPECT_EQ(Rows(*calculator->MemberListGrid), found);
    EXPECT_EQ(calculator->MemberListGrid->currentRow(), 1);
    EXPECT_TRUE(calculator->cmdPrint->isVisible());
    EXPECT_TRUE(job.TheJob().SameContent(before));
    EXPECT_FALSE(job.TheJob().Edited());
    EXPECT_TRUE(job.LVLMemberGrid->rowCount() == 0);

    // The user closes it when done with the design.
    Click(calculator->cmdCancel);
    Settle(0);
    EXPECT_TRUE(calculator.isNull());
}

TEST_F(JobWindow, QtyPriceAsksForTheSelectedCalculatorMemberOnly)
{
    JR& job = FilledJob();
    // The button follows the row the user clicks: from a calculator member to the other LVL member
    // and back.
    const auto clickRow = [&job](int row) {
        QTest::mouseClick(job.LVLMemberGrid->viewport(), Qt::LeftButton, {},
                          job.LVLMemberGrid->visualItemRect(job.LVLMemberGrid->item(row, 0)).center());
        ASSERT_EQ(job.LVLMemberGrid->currentRow(), row);
    };
    for (const auto& [row, offered] : {std::pair{0, true}, {2, false}, {1, true}, {2, false}, {0, true}}) {
        SCOPED_TRACE(row);
        clickRow(row);
        EXPECT_EQ(job.cmdLVLModifyQtyPrice->isEnabled(), offered);
    }
    job.LVLMemberGrid->setCurrentCell(2, 0); // the other LVL member
    EXPECT_FALSE(job.cmdLVLModifyQtyPrice->isEnabled());
    job.LVLMemberGrid->setCurrentCell(0, 0);
    ASSERT_TRUE(job.cmdLVLModifyQtyPrice->isEnabled());
    QString caption;
    bool note = false;
    QString shownLength;
    window.modals.PresetAnswer<JR_QtyCost>([&](JR_QtyCost& dialog) {
        caption = dialog.windowTitle();
        note = dialog.NoteDetail->isVisibleTo(&dialog);
        shownLength = dialog.OrderLength->text();
        dialog.OrderLength->clear();
        dialog.Qty->setText("2");
        dialog.cmdOk->click();
    });
    job.cmdLVLModifyQtyPrice->click();
    Settle(0);
    EXPECT_EQ(caption, "Rafter 1 Order Length, Quantity & Price");
    // The note about nail laminated beams shows for a member of two laminates only.
    EXPECT_EQ(note, MemberRecord_LaminateCount(job.TheJob().LVLMembers()[0].Record).value_or(0) > 1);
    EXPECT_EQ(shownLength, "4.8");
    const auto rafter = Rows(*job.LVLMemberGrid)[0];
    EXPECT_EQ(rafter[5], "0.0");
    EXPECT_EQ(rafter[6], "2");
    EXPECT_EQ(rafter[8], "$0.00");

    // Enter presses Ok once: a refused box is reported once; Escape cancels.
    const std::size_t messages = window.messages.Shown().size();
    window.modals.PresetAnswer<JR_QtyCost>([](JR_QtyCost& dialog) {
        dialog.Cost->setText("abc");
        QTest::keyClick(dialog.Cost, Qt::Key_Return);
        QTest::keyClick(dialog.Cost, Qt::Key_Escape);
    });
    job.cmdLVLModifyQtyPrice->click();
    Settle(0);
    ASSERT_EQ(window.messages.Shown().size(), messages + 1);
    EXPECT_EQ(window.messages.Shown().back().text, "Cost must be a valid numeric");
    EXPECT_EQ(Rows(*job.LVLMemberGrid)[0], rafter);

    // A new member of two laminates shows the note; Cancel leaves it as it came, with quantity 0.
    bool twoLaminateNote = false;
    window.modals.PresetAnswer<JR_QtyCost>([&](JR_QtyCost& dialog) {
        twoLaminateNote = dialog.NoteDetail->isVisibleTo(&dialog);
        dialog.cmdCancel->click();
    });
    job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 2, 300, 45, 5.1, 45, 0, 0, 61.75, "5.1,1,0,,600,40,2,00000"}, 0,
                       true);
    Settle(0);
    EXPECT_TRUE(twoLaminateNote);
    const auto added = Rows(*job.LVLMemberGrid)[1];
    EXPECT_EQ(added[0], "Rafter 2");
    EXPECT_EQ(added[2], "2/300x45");
    EXPECT_EQ(added[6], "0");
    EXPECT_EQ(added[7], "$61.75");
}

TEST_F(JobWindow, QtyPriceThatWouldMakeARecordNoFileHoldsIsRefusedWithAMessage)
{
    // A member whose parameters text (as only a hand-made file holds one) leaves its record 3
    // characters short of the longest a job file holds: a price 4 characters longer is refused.
    JR& job = NewJobWindow();
    MemberRecordFields member{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""};
    member.CalculatorParameters = std::string(kLongestRecordLength - 3 - CreateMemberRecord(member).size(), 'p');
    job.SetUpLVLMember(member, 0, false);
    Settle(0);
    ASSERT_EQ(Rows(*job.LVLMemberGrid).size(), 1u);
    job.LVLMemberGrid->setCurrentCell(0, 0);
    const auto before = Rows(*job.LVLMemberGrid)[0];
    window.modals.PresetAnswer<JR_QtyCost>([](JR_QtyCost& dialog) {
        dialog.Cost->setText("10.125");
        dialog.cmdOk->click();
        // Still open, with the entry as typed.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Cost->text(), "10.125");
        EXPECT_EQ(dialog.OrderLength->text(), "4.8");
    });
    window.messages.PresetAnswer(MessageAnswer::Ok);
    job.cmdLVLModifyQtyPrice->click();
    Settle(0);
    ASSERT_FALSE(window.messages.Shown().empty());
    EXPECT_EQ(
        window.messages.Shown().back().text,
        "The Order Length, Quantity and Price of this Rafter cannot be changed: its record would be longer than a "
        "Job Record file can hold.");
    EXPECT_EQ(Rows(*job.LVLMemberGrid)[0], before);
}

TEST_F(JobWindow, QtyPriceWhoseCostIsPastWhatARowMayCostNamesTheLimitAtThePriceBox)
{
    // The user types the largest numbers the three boxes take, Tab from box to box, and clicks Ok:
    // each number passes, their cost does not. The message names the limit of the cost, the price box
    // takes the focus with its text selected, and the dialog stays open; with a quantity of 1 the
    // same price is taken.
    JR& job = NewJobWindow();
    job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0, false);
    Settle(0);
    job.LVLMemberGrid->setCurrentCell(0, 0);
    const auto before = Rows(*job.LVLMemberGrid)[0];
    QString focusedAtMessage;
    window.messages.WhenShown([&](const ShownMessage&) {
        if (const QWidget* focused = QApplication::focusWidget()) focusedAtMessage = focused->objectName();
    });
    window.modals.PresetAnswer<JR_QtyCost>([&](JR_QtyCost& dialog) {
        ASSERT_EQ(QApplication::focusWidget(), dialog.OrderLength);
        QTest::keyClicks(dialog.OrderLength, "9999");
        QTest::keyClick(dialog.OrderLength, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dialog.Qty);
        QTest::keyClicks(dialog.Qty, "9999");
        QTest::keyClick(dialog.Qty, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dialog.Cost);
        QTest::keyClicks(dialog.Cost, "999999");
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dialog.Cost);
        EXPECT_EQ(dialog.Cost->selectedText(), "999999");
        EXPECT_EQ(job.TheJob().LVLMembers()[0].Record,
                  CreateMemberRecord({1, 1, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}));
        // Back to the quantity, 1 in place of 9999, and Enter again.
        QTest::keyClick(dialog.Cost, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), dialog.Qty);
        QTest::keyClicks(dialog.Qty, "1");
        QTest::keyClick(dialog.Qty, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    job.cmdLVLModifyQtyPrice->click();
    Settle(0);
    window.messages.WhenShown({});
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].text,
              "Member Cost (Order Length x Quantity x Price) may be no more than $99,999,999,999.99");
    EXPECT_EQ(window.messages.Shown()[0].title, "Error");
    EXPECT_EQ(window.messages.Shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(focusedAtMessage, "cmdOk"); // the click took the focus
    const auto taken = Rows(*job.LVLMemberGrid)[0];
    EXPECT_NE(taken, before);
    EXPECT_EQ(taken[5], "9999.0");
    EXPECT_EQ(taken[6], "1");
    EXPECT_EQ(taken[7], "$999,999.00");
    EXPECT_EQ(taken[8], "$9,998,990,001.00");
}

TEST_F(JobWindow, APriceLargerThanTheProgramShowsIsRefusedAtThePriceBoxOfEveryDialog)
{
    // Each dialog as the user fills it from the keyboard: the description typed or taken, Tab from box
    // to box, the price typed over the one the box holds, Enter. A price past the largest the program
    // shows whole is refused naming the limit, answered by Enter in the message's box; the dialog stays
    // open with the price box focused and its typed price selected, and the job stays as it was. What
    // the user types next replaces the price and is taken. The price a materials list gives, at the
    // largest, is taken as it stands.
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00005Nails,12.5\r\n00006Screws,999999.99\r\n");
    JR& job = NewJobWindow();
    ASSERT_TRUE(job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0, false));
    Settle(0);
    job.LVLMemberGrid->setCurrentCell(0, 0);
    const auto type = [](const char* typed) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    };
    const auto tab = [](int times) {
        for (int i = 0; i < times; ++i) Press(Qt::Key_Tab);
    };
    // The materials dialog's description typed, its list's price taken, Tab to the price box.
    const auto material = [&](const char* description) -> std::function<void()> {
        return [&, description] {
            type(description);
            tab(2);
        };
    };
    const std::string most = "Cost may be no more than $999,999.99";
    const std::string least = "Cost may be no less than -$99,999.99";
    const struct {
        const char* what;
        QPushButton* JR::*command;
        bool chooseOtherLVL;           // the member type chooser answers "Other LVL member"
        std::function<void()> toPrice; // from the dialog's first box to its price box
        const char* price;
        std::string message;
        QTableWidget* JR::*grid;
        int priceColumn;
        const char* taken; // the grid's price once "5" replaces the refused one; or, without a message,
                           // the price as it was taken
    } cases[] = {
        {"quantity and price, 1e300", &JR::cmdLVLModifyQtyPrice, false, [&] { tab(2); }, "1e300", most,
         &JR::LVLMemberGrid, 7, "$5.00"},
        {"other LVL member, 1e9", &JR::cmdLVLAdd, true,
         [&] {
             tab(1);
             Press(Qt::Key_Down); // the first size
             tab(1);
             type("2.4");
             tab(2);
         },
         "1e9", most, &JR::LVLMemberGrid, 7, "$5.00"},
        {"other timber member, a cent below the most negative", &JR::cmdOthAdd, false,
         [&] {
             type("Stud Timber");
             tab(2);
             type("2.4");
             tab(2);
         },
         "-1e5", least, &JR::OtherMemberGrid, 4, "$5.00"},
        {"material, 1e9", &JR::cmdMaterialAdd, false, material("Nails"), "1e9", most, &JR::MaterialsGrid, 2, "$5.00"},
        {"material, a cent past the largest", &JR::cmdMaterialAdd, false, material("Nails"), "1e6", most,
         &JR::MaterialsGrid, 2, "$5.00"},
        {"material, the largest as its list gives it", &JR::cmdMaterialAdd, false, material("Screws"), nullptr, "",
         &JR::MaterialsGrid, 2, "$999,999.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerMessagesByEnter(window.messages);
        const Job before = job.TheJob();
        const QString tag = job.Tag();
        if (c.chooseOtherLVL) window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* price = dialog.findChild<QLineEdit*>(QStringLiteral("Cost"));
            ASSERT_NE(price, nullptr);
            c.toPrice();
            ASSERT_EQ(QApplication::focusWidget(), price);
            if (c.price) type(c.price);
            const QString typed = price->text();
            Press(Qt::Key_Return);
            if (c.message.empty()) return;
            // The desktop gives the dialog the activation back after the message.
            dialog.activateWindow();
            ASSERT_TRUE(BecomesActive(dialog));
            ASSERT_EQ(window.messages.Shown().size(), 1u);
            EXPECT_EQ(window.messages.Shown()[0].text.toStdString(), c.message);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), price);
            EXPECT_EQ(price->text(), typed);
            EXPECT_EQ(price->selectedText(), typed);
            EXPECT_TRUE(job.TheJob().SameContent(before));
            EXPECT_EQ(job.Tag(), tag);
            type("5");
            Press(Qt::Key_Return);
        });
        Click(job.*c.command);
        Settle(0);
        EXPECT_TRUE(window.modals.Unused().empty()) << "the dialog did not open";
        EXPECT_EQ(window.messages.Shown().size(), c.message.empty() ? 0u : 1u);
        const QTableWidget* grid = job.*c.grid;
        const int row =
            c.grid == &JR::LVLMemberGrid && c.command == &JR::cmdLVLModifyQtyPrice ? 0 : grid->rowCount() - 1;
        ASSERT_GE(row, 0);
        EXPECT_EQ(grid->item(row, c.priceColumn)->text().toStdString(), c.taken);
    }
}

TEST_F(JobWindow, AFractionalQuantityOrAnOrderLengthTheGridsCannotShowIsRefusedAtItsBoxInEveryDialog)
{
    // Each dialog as the user fills it from the keyboard: the description typed or taken, Tab from
    // box to box, the value typed over what the box holds, Enter. A quantity with a fraction is
    // refused naming the box, not rounded; an order length past what the grids show whole is
    // refused naming the largest. The message is answered by Enter in its box; the dialog stays
    // open with the box focused and its typed text selected, and the job and its edited mark stay
    // as they were. What the user types next replaces the value and is taken as typed. Each case on
    // a job as it was opened, unedited, holding a calculator member.
    Job held;
    held.PutLVLMemberInGrid(CreateMemberRecord({1, 1, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}), 0);
    std::string bytes;
    ASSERT_TRUE(JobFileBytes(held, bytes));
    const auto openJob = [&]() -> JR& {
        for (JR* open : window.mdi->ChildWindows<JR>()) {
            open->AgreeToClose();
            open->close();
        }
        Settle(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        JR* opened = OpenJobFile("Job.sjr", bytes);
        if (opened == nullptr) throw std::logic_error("the job file was not opened");
        Settle(0);
        opened->LVLMemberGrid->setCurrentCell(0, 0);
        return *opened;
    };
    const auto type = [](const char* typed) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    };
    const auto tab = [](int times) {
        for (int i = 0; i < times; ++i) Press(Qt::Key_Tab);
    };
    const std::string whole = "Quantity must be a whole number";
    const std::string most = "Order Length may be no more than 999999.99m";
    const std::string least = "Order Length may be no less than -99999.99m";
    const struct {
        const char* what;
        QPushButton* JR::*command;
        bool chooseOtherLVL;         // the member type chooser answers "Other LVL member"
        const char* box;             // the box refused
        std::function<void()> toBox; // from the dialog's first box to the refused one
        const char* typed;
        std::string message;
        const char* retyped;
        QTableWidget* JR::*grid;
        int column;
        const char* taken; // the grid's cell once the retyped value is taken
    } cases[] = {
        {"quantity and price, 2.5", &JR::cmdLVLModifyQtyPrice, false, "Qty", [&] { tab(1); }, "2.5", whole, "2",
         &JR::LVLMemberGrid, 6, "2"},
        {"quantity and price, an order length of 1e9", &JR::cmdLVLModifyQtyPrice, false, "OrderLength", [] {}, "1e9",
         most, "9e5", &JR::LVLMemberGrid, 5, "900000.0"},
        {"other LVL member, 1.5", &JR::cmdLVLAdd, true, "Qty",
         [&] {
             tab(1);
             Press(Qt::Key_Down); // the first size
             tab(1);
             type("2.4");
             tab(1);
         },
         "1.5", whole, "15", &JR::LVLMemberGrid, 6, "15"},
        {"other LVL member, an order length of -1e5", &JR::cmdLVLAdd, true, "OrderLength",
         [&] {
             tab(1);
             Press(Qt::Key_Down);
             tab(1);
         },
         "-1e5", least, "-9e4", &JR::LVLMemberGrid, 5, "-90000.0"},
        {"other timber member, 0.5", &JR::cmdOthAdd, false, "Qty",
         [&] {
             type("Stud Timber");
             tab(2);
             type("2.4");
             tab(1);
         },
         "0.5", whole, "1", &JR::OtherMemberGrid, 3, "1"},
        {"other timber member, an order length of 1e9", &JR::cmdOthAdd, false, "OrderLength",
         [&] {
             type("Stud Timber");
             tab(2);
         },
         "1e9", most, "9999", &JR::OtherMemberGrid, 2, "9999.0"},
        {"material, 2.5", &JR::cmdMaterialAdd, false, "Qty",
         [&] {
             type("Nails");
             tab(1);
         },
         "2.5", whole, "3", &JR::MaterialsGrid, 1, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JR& job = openJob();
        ASSERT_EQ(job.Tag(), "");
        AnswerMessagesByEnter(window.messages);
        const Job before = job.TheJob();
        if (c.chooseOtherLVL) window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr);
            c.toBox();
            ASSERT_EQ(QApplication::focusWidget(), box);
            type(c.typed);
            Press(Qt::Key_Return);
            // The desktop gives the dialog the activation back after the message.
            dialog.activateWindow();
            ASSERT_TRUE(BecomesActive(dialog));
            ASSERT_EQ(window.messages.Shown().size(), 1u);
            EXPECT_EQ(window.messages.Shown()[0].text.toStdString(), c.message);
            EXPECT_EQ(window.messages.Shown()[0].title, "Error");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(box->selectedText(), box->text());
            EXPECT_TRUE(job.TheJob().SameContent(before));
            EXPECT_EQ(job.Tag(), "");
            type(c.retyped);
            Press(Qt::Key_Return);
        });
        Click(job.*c.command);
        Settle(0);
        EXPECT_TRUE(window.modals.Unused().empty()) << "the dialog did not open";
        EXPECT_EQ(window.messages.Shown().size(), 1u);
        const QTableWidget* grid = job.*c.grid;
        const int row =
            c.grid == &JR::LVLMemberGrid && c.command == &JR::cmdLVLModifyQtyPrice ? 0 : grid->rowCount() - 1;
        ASSERT_GE(row, 0);
        EXPECT_EQ(grid->item(row, c.column)->text().toStdString(), c.taken);
        EXPECT_EQ(job.Tag(), "!");
    }
}

TEST_F(JobWindow, ADimensionTheJobWouldKeepAsZeroMillimetresIsRefusedWhenTyped)
{
    // The job keeps a dimension in whole millimetres, a half to the even one. Typed into Add Member
    // from the keyboard (the type named, Tab, the dimension over the type's, Tab, an order length,
    // Enter), a part that would be kept as 0 is refused as a typed 0 is, naming its part; the message
    // is answered by Enter, the dialog stays open with the dimension box focused and its text
    // selected, and the job and its edited mark stay as they were. What the user types next is taken
    // as the job keeps it.
    const std::string depth = "Depth portion of Dimension must be greater than zero";
    const std::string breadth = "Breadth portion of Dimension must be greater than zero";
    const struct {
        const char* typed;
        const std::string& message;
    } cases[] = {{"0.4x45", depth}, {"45x0.4", breadth}, {"1e-1x45", depth}, {"0.5x45", depth}, {"45x0.5", breadth}};
    JR& job = NewJobWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        AnswerMessagesByEnter(window.messages);
        const Job before = job.TheJob();
        const QString tag = job.Tag();
        window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Stud Timber"));
            Press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), dialog.Dimension);
            QTest::keyClicks(dialog.Dimension, QString::fromLatin1(c.typed));
            Press(Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2.4"));
            Press(Qt::Key_Return);
            ASSERT_EQ(window.messages.Shown().size(), 1u) << "taken";
            // The desktop gives the dialog the activation back after the message.
            dialog.activateWindow();
            ASSERT_TRUE(BecomesActive(dialog));
            EXPECT_EQ(window.messages.Shown()[0].text.toStdString(), c.message);
            EXPECT_EQ(window.messages.Shown()[0].title, "Error");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), dialog.Dimension);
            EXPECT_EQ(dialog.Dimension->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(dialog.Dimension->selectedText(), dialog.Dimension->text());
            EXPECT_TRUE(job.TheJob().SameContent(before));
            EXPECT_EQ(job.Tag(), tag);
            QTest::keyClicks(dialog.Dimension, QStringLiteral("1.5x0.6"));
            Press(Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
        Click(job.cmdOthAdd);
        Settle(0);
        EXPECT_TRUE(window.modals.Unused().empty()) << "the dialog did not open";
        EXPECT_EQ(window.messages.Shown().size(), 1u);
        const auto rows = Rows(*job.OtherMemberGrid);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back()[1], "2x1");
        EXPECT_EQ(job.Tag(), "!");
    }
}

TEST_F(JobWindow, ARowTheCostSumsCannotTakeIsRefusedNamingTheSumThatPassesAndLeavesTheJobAsItWas)
{
    // A job opened from its file: 100 other timber members of 9999 m x 9999 x $1,000.20 and a credit of
    // as much, Total Job Cost $9,899,999,703,019.80. The user adds one more such member from the
    // keyboard: its total would be $9,999,999,700,020.00, within the limit, but its positive costs
    // would come to more, which a removal of the credit would show. The message names that sum with
    // what it would be, which is what the user adds up from the Cost column the window shows and the
    // new row; the dialog stays open with what the user typed. Cancelled, the job has its rows, its
    // totals and its unedited state as before.
    Job held;
    const auto row = [](const char* description, double price) {
        return CreateMemberRecord({0, 0, description, "Timber", 1, 90, 45, 0, 0, 9999, 9999, price, ""});
    };
    for (int i = 0; i < 100; ++i) held.PutOtherMemberInGrid(row("Beam", 1000.2), 0);
    held.PutOtherMemberInGrid(row("Refund", -1000.2), 0);
    std::string bytes;
    ASSERT_TRUE(JobFileBytes(held, bytes));
    JR* opened = OpenJobFile("Credit.sjr", bytes);
    ASSERT_NE(opened, nullptr);
    JR& job = *opened;
    Settle(0);
    ASSERT_EQ(job.Tag(), "");
    ASSERT_EQ(job.TotalJobCost->text(), "$9,899,999,703,019.80");
    const auto shownBefore = Shown(job);

    AnswerMessagesByEnter(window.messages);
    window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
        for (const char* typed : {"Beam", "90x45", "9999", "9999", "1000.2"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            if (QApplication::focusWidget() != dialog.Cost) Press(Qt::Key_Tab);
        }
        Press(Qt::Key_Return);
        ASSERT_EQ(window.messages.Shown().size(), 1u) << "taken";
        dialog.activateWindow();
        ASSERT_TRUE(BecomesActive(dialog));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Cost->text(), "1000.2");
        EXPECT_EQ(dialog.Qty->text(), "9999");
        EXPECT_EQ(Shown(job), shownBefore);
        EXPECT_EQ(job.Tag(), "");
        Press(Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    Click(job.cmdOthAdd);
    Settle(0);
    EXPECT_TRUE(window.modals.Unused().empty()) << "the dialog did not open";
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    const ShownMessage& refusal = window.messages.Shown()[0];
    EXPECT_EQ(refusal.title, "Error");
    EXPECT_EQ(refusal.text.toStdString(),
              "This Other Timber Member cannot be added to this Job Record: Total Job Cost without its negative "
              "Costs may be no more than $9,999,999,999,999.99 (it would be $10,099,999,697,020.20).");
    // The sum it names is the window's positive costs and the new row's: what the user adds up.
    double positiveCents = 99999997000.20 * 100;
    for (const auto& cells : Rows(*job.OtherMemberGrid)) {
        const double cost = *ReadNumber(QString::fromStdString(cells[5]).remove('$').remove(',').toStdString());
        if (cost > 0) positiveCents += std::round(cost * 100);
    }
    EXPECT_NE(refusal.text.indexOf(QString::fromStdString(MoneyTextOfCents(positiveCents))), -1);
    EXPECT_EQ(Shown(job), shownBefore);
    EXPECT_EQ(job.TotalJobCost->text(), "$9,899,999,703,019.80");
    EXPECT_EQ(job.OtherMemberGrid->rowCount(), 101);
    EXPECT_EQ(job.Tag(), "");
    EXPECT_FALSE(job.cmdSaveJob->isEnabled());
}

TEST_F(JobWindow, AJobFileWhoseMemberCounterTheProgramCannotWriteIsReportedInvalid)
{
    // A hand-edited file whose counters give the next member a number the program never gives ("Other
    // -5", "Rafter 0") is reported as an invalid file, as the user opens it; no window stays. The
    // same file with the counter the program writes opens, and its next member takes that number.
    const std::string signature(DataFileSignature);
    const auto file = [&](const char* counters) {
        const std::string record = "0100005Beach,00000,00000,00000,00000,00000," + std::string(counters);
        char length[6];
        std::snprintf(length, sizeof length, "%05zu", record.size());
        return signature + length + record;
    };
    const struct {
        const char* counters;
        bool opens;
    } cases[] = {{"Rafter,2,Other,-5", false}, {"Rafter,0,Other,1", false}, {"Rafter,2,Other,5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counters);
        window.messages.Clear();
        JR* opened = OpenJobFile("Counters.sjr", file(c.counters));
        Settle(0);
        if (!c.opens) {
            EXPECT_EQ(opened, nullptr);
            ASSERT_EQ(window.messages.Shown().size(), 1u);
            EXPECT_EQ(window.messages.Shown()[0].title, "File Open Error");
            EXPECT_EQ(window.messages.Shown()[0].text.toStdString(),
                      "File \"" + (folder / "Counters.sjr").string() + "\" is an invalid Job Record file format");
            continue;
        }
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(window.messages.Shown().empty());
        AddOtherLVLMember(*opened);
        ASSERT_EQ(Rows(*opened->LVLMemberGrid).size(), 1u);
        EXPECT_EQ(Rows(*opened->LVLMemberGrid)[0][0], "Other 5");
        opened->AgreeToClose();
        opened->close();
        Settle(0);
    }
}

TEST_F(JobWindow, AMaterialWhosePriceTheListCannotReadIsOfferedWithoutAPrice)
{
    // A hand-written materials list with a price written "35,85": Add Construction Material offers
    // the material with no price ("0"), not another price read from the start of the text nor the
    // text itself, which the dialog would refuse; the user's Enter takes it. A price the list holds
    // is offered as it stands.
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00004Glue,35,85\r\n00005Nails,12.5\r\n");
    JR& job = NewJobWindow();
    for (const auto& [material, offered, shown] :
         {std::tuple{"Glue", "0", "$0.00"}, std::tuple{"Nails", "12.5", "$12.50"}}) {
        SCOPED_TRACE(material);
        const QString typed = QString::fromLatin1(material);
        QString price;
        window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
            QTest::keyClicks(QApplication::focusWidget(), typed);
            price = dialog.Cost->text();
            Press(Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
            Press(Qt::Key_Return);
        });
        Click(job.cmdMaterialAdd);
        Settle(0);
        EXPECT_TRUE(window.modals.Unused().empty()) << "the dialog did not open";
        EXPECT_EQ(price.toStdString(), offered);
        EXPECT_TRUE(window.messages.Shown().empty());
        const auto rows = Rows(*job.MaterialsGrid);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back()[0], material);
        EXPECT_EQ(rows.back()[1], "2");
        EXPECT_EQ(rows.back()[2], shown);
    }
}

TEST_F(JobWindow, SaveAsWritesANewFileAndDeleteRemovesIt)
{
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, "Shed");
    const QString first = QString::fromStdString((folder / "Shed.sjr").string());
    const QString second = QString::fromStdString((folder / "Shed copy.sjr").string());
    window.dialogs.PresetFileName(first);
    job.cmdSaveJob->click();
    const std::string saved = folder.Read("Shed.sjr");

    // Save As, cancelled: nothing changes.
    window.dialogs.PresetCancel();
    job.cmdCopyJob->click();
    EXPECT_EQ(job.EditedJobRecordFileName(), first);
    EXPECT_EQ(job.windowTitle(), "Modify Job Record Shed.sjr");
    EXPECT_EQ(window.dialogs.Asked().back().title, "Save Job Record As");
    EXPECT_EQ(window.dialogs.Asked().back().fileName, "");

    QTest::keyClicks(job.ClientName, "Client B");
    window.dialogs.PresetFileName(second);
    job.cmdCopyJob->click();
    EXPECT_EQ(job.EditedJobRecordFileName(), second);
    EXPECT_EQ(job.windowTitle(), "Modify Job Record Shed copy.sjr");
    EXPECT_EQ(job.Tag(), "");
    EXPECT_EQ(folder.Read("Shed.sjr"), saved);
    EXPECT_NE(folder.Read("Shed copy.sjr").find("Client B"), std::string::npos);

    // Saving over an existing file asks first; No shows the dialog again.
    JR& other = NewJobWindow();
    QTest::keyClicks(other.JobTitle, "Shed");
    window.dialogs.PresetFileName(first);
    window.messages.PresetAnswer(MessageAnswer::No);
    window.dialogs.PresetCancel();
    other.cmdSaveJob->click();
    EXPECT_EQ(window.messages.Shown().back().text,
              "File \"" + first + "\" already exists.  Do you want to replace it?");
    EXPECT_EQ(window.dialogs.Asked().back().fileName, first);
    EXPECT_EQ(folder.Read("Shed.sjr"), saved);
    other.Discard();

    // Delete: the whole window, its frame too, is gone before the message says so.
    window.messages.PresetAnswer(MessageAnswer::Yes);
    QMdiSubWindow* frame = job.SubWindow();
    bool hiddenWhenTold = false;
    window.messages.WhenShown([&](const ShownMessage& message) {
        if (message.title == "Delete Job Record") hiddenWhenTold = frame->isHidden();
    });
    job.cmdRemoveJob->click();
    Settle(0);
    EXPECT_TRUE(hiddenWhenTold);
    EXPECT_FALSE(std::filesystem::exists(folder / "Shed copy.sjr"));
    const auto& shown = window.messages.Shown();
    EXPECT_EQ(shown[shown.size() - 2].text, "Are you sure you want to delete Job Record Shed?");
    EXPECT_EQ(shown.back().text, "Job Record Shed has been deleted");
    EXPECT_EQ(shown.back().icon, MessageIcon::Information);
    EXPECT_TRUE(window.mdi->ChildWindows<JR>().isEmpty());
}

// The job file dialogs start where the user works with job files: Open in the folder last used for
// one, Save As in the folder of the job's own file, the first Save of a new job in the folder last
// used; before any use in the user's documents.
TEST_F(JobWindow, FileDialogsStartInTheFolderOfTheJobOrTheOneLastUsed)
{
    std::filesystem::create_directories(folder / "A");
    std::filesystem::create_directories(folder / "B");
    std::filesystem::create_directories(folder / "home" / "Documents");
    const EnvironmentScope home("HOME", (folder / "home").string());
    const EnvironmentScope desktop("XDG_CONFIG_HOME", (folder / "home" / ".config").string());
    const auto path = [&](const std::filesystem::path& relative) {
        return QString::fromStdString((folder.path() / relative).string());
    };
    const auto startedIn = [&] { return window.dialogs.Asked().back().folder; };

    JR& shed = NewJobWindow();
    QTest::keyClicks(shed.JobTitle, "Shed");
    window.dialogs.PresetFileName(path("A/Shed.sjr"));
    shed.cmdSaveJob->click();
    EXPECT_EQ(startedIn(), path("home/Documents"));
    shed.cmdClose->click();
    Settle(0);

    JR& barn = NewJobWindow();
    QTest::keyClicks(barn.JobTitle, "Barn");
    window.dialogs.PresetFileName(path("B/Barn.sjr"));
    barn.cmdSaveJob->click();
    EXPECT_EQ(startedIn(), path("A"));

    // A new job is saved where the last one went.
    JR& hut = NewJobWindow();
    QTest::keyClicks(hut.JobTitle, "Hut");
    window.dialogs.PresetCancel();
    hut.cmdSaveJob->click();
    EXPECT_EQ(startedIn(), path("B"));
    hut.Discard();

    window.dialogs.PresetFileName(path("A/Shed.sjr"));
    window.mdi->OpenJobRecord();
    EXPECT_EQ(startedIn(), path("B"));
    JR& opened = *window.mdi->ChildWindows<JR>().last();
    ASSERT_EQ(opened.EditedJobRecordFileName(), path("A/Shed.sjr"));
    window.mdi->OpenJobRecord(); // cancelled
    EXPECT_EQ(startedIn(), path("A"));

    // Save As starts at the job's own file, whatever was used last.
    window.dialogs.PresetFileName(path("B/Barn copy.sjr"));
    barn.cmdCopyJob->click();
    EXPECT_EQ(startedIn(), path("B"));
    window.dialogs.PresetCancel();
    opened.cmdCopyJob->click();
    EXPECT_EQ(startedIn(), path("A"));
    window.mdi->OpenJobRecord();
    EXPECT_EQ(startedIn(), path("B"));
}

// The first job file dialog of a run, Open or the Save of a new job, starts in the user's documents
// folder, the one the desktop names (in its own language), where it is on the disk; else in the
// home folder. Never in the program's folder, which goes with the program's build.
TEST(JobFileDialogs, TheFirstOfARunStartsInTheUsersDocumentsElseAtHome)
{
    TempFolder folder;
    const ProgramFolderScope program(folder / "program");
    const struct {
        const char* what;
        const char* userDirs;  // the desktop's names of the user's folders; none when empty
        const char* made;      // the folder made in the home folder; none when empty
        const char* startedIn; // in the home folder
    } cases[] = {
        {"the desktop names its documents folder", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente", "Dokumente"},
        {"the documents folder of every desktop", "", "Documents", "Documents"},
        {"no documents folder on the disk", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Documents", ""},
        {"no documents folder at all", "", "", ""},
    };
    int home = 0;
    for (const auto& c : cases) {
        for (const bool open : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (open ? ", Open" : ", Save"));
            const std::string name = "home" + std::to_string(++home);
            const auto user = folder / name;
            std::filesystem::create_directories(user / ".config");
            if (*c.userDirs != 0) folder.Write(name + "/.config/user-dirs.dirs", c.userDirs);
            if (*c.made != 0) std::filesystem::create_directories(user / c.made);
            const EnvironmentScope homeScope("HOME", user.string());
            const EnvironmentScope desktop("XDG_CONFIG_HOME", (user / ".config").string());

            MainWindowFixture window; // a new run
            window.dialogs.PresetCancel();
            if (open) {
                window.mdi->OpenJobRecord();
            } else {
                window.mdi->NewJobRecord();
                JR& job = *window.mdi->ChildWindows<JR>().last();
                QTest::keyClicks(job.JobTitle, "Shed");
                job.cmdSaveJob->click();
                job.Discard();
            }
            ASSERT_EQ(window.dialogs.Asked().size(), 1u);
            const auto expected = *c.startedIn != 0 ? user / c.startedIn : user;
            EXPECT_EQ(window.dialogs.Asked().back().folder, QString::fromStdString(expected.string()));
        }
    }
}

TEST_F(JobWindow, PrintCommandsAskThenPrintTheirDocumentOrNothing)
{
    JR& job = NewJobWindow();
    QTest::keyClicks(job.JobTitle, " Shed ");
    const QString pdf = QString::fromStdString((folder / "job.pdf").string());
    qputenv("SPANWRIGHT_PRINT_TO_PDF", pdf.toLocal8Bit());
    window.messages.PresetAnswer(MessageAnswer::Cancel);
    job.cmdPrintJobSheet->click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(window.messages.Shown().back().text, "Do you want to show Costs on the Job Sheet");
    EXPECT_EQ(window.messages.Shown().back().buttons, MessageButtons::YesNoCancel);

    window.messages.PresetAnswer(MessageAnswer::No);
    job.cmdPrintJobSheet->click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(PdfText(pdf).contains("Job Sheet"));
    QFile::remove(pdf);

    window.messages.PresetAnswer(MessageAnswer::Yes);
    job.cmdPrintJobSummary->click();
    qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
    EXPECT_EQ(window.messages.Shown().back().text, "Do you want to include Construction Details on the Job Summary");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(PdfText(pdf).contains("Job Summary - \"Shed\""));
}

TEST_F(JobWindow, ActivationClosesOnlyTheCalculatorsTheWindowOpened)
{
    JR& first = NewJobWindow();
    JR& second = NewJobWindow();
    MC& ofFirst = OpenForJob(first, 1, 0);
    MC& ofSecond = OpenForJob(second, 1, 0);
    window.mdi->ShowMemberCalculator(1);
    const QPointer<MC> firstCalculator(&ofFirst), secondCalculator(&ofSecond);
    first.ShowChild();
    Settle(0);
    EXPECT_TRUE(firstCalculator.isNull());
    EXPECT_FALSE(secondCalculator.isNull());
    EXPECT_EQ(window.mdi->ChildWindows<MC>().size(), 2); // the other job's and the free-standing one

    second.cmdClose->click();
    Settle(0);
    EXPECT_TRUE(secondCalculator.isNull());
    EXPECT_EQ(window.mdi->ChildWindows<MC>().size(), 1);
}

// A window opened over a job's calculator and closed again hands activation back to the window
// that was active before it, not to the job window: activating that would close the calculator and
// lose the search being typed.
TEST_F(JobWindow, ClosingAnotherWindowHandsActivationBackAndKeepsTheJobsCalculator)
{
    JR& job = NewJobWindow();
    window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[1]->click(); });
    job.cmdLVLAdd->click();
    const QPointer<MC> ofJob(window.mdi->ChildWindows<MC>().last());
    ASSERT_FALSE(ofJob->JR_Frm_IsNothing());
    const Inputs typed = {{"Span", "4.5"}, {"R1_OverhangSpan", "0.45"}};
    Enter(*ofJob, typed);
    QMdiArea* area = window.mdi->Area();
    ASSERT_EQ(area->activeSubWindow(), ofJob->SubWindow());
    const auto stillTyped = [&] {
        for (const auto& [name, value] : typed) {
            const QLineEdit* box = Panel(*ofJob).TextBox(name);
            ASSERT_TRUE(box) << name;
            EXPECT_EQ(box->text().toStdString(), value) << name;
        }
    };

    struct Case {
        const char* what;
        std::function<ChildWindow*()> open;
    };
    const Case cases[] = {
        {"free-standing calculator", [&]() -> ChildWindow* { return &Open(2); }},
        {"free-standing calculator of the job calculator's type", [&]() -> ChildWindow* { return &Open(1); }},
        {"details viewer",
         [&]() -> ChildWindow* {
             window.mdi->mnu_CD_Summary_Click();
             return window.mdi->ChildWindows<CD>().last();
         }},
        {"price editor",
         [&]() -> ChildWindow* {
             window.mdi->ShowLVLCosts();
             return window.mdi->ChildWindows<LVLCosts>().last();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChildWindow* opened = c.open();
        Settle(0);
        ASSERT_EQ(area->activeSubWindow(), opened->SubWindow());
        opened->SubWindow()->close(); // its close box
        Settle(0);
        ASSERT_FALSE(ofJob.isNull());
        EXPECT_EQ(area->activeSubWindow(), ofJob->SubWindow());
        stillTyped();
    }

    // Most recently active first: a viewer opened over a free-standing calculator gives activation
    // back to that calculator, which then gives it back to the job's calculator.
    MC& freeStanding = Open(3);
    window.mdi->mnu_CD_R_Click();
    Settle(0);
    window.mdi->ChildWindows<CD>().last()->cmdClose->click();
    Settle(0);
    EXPECT_EQ(area->activeSubWindow(), freeStanding.SubWindow());
    freeStanding.cmdCancel->click();
    Settle(0);
    ASSERT_FALSE(ofJob.isNull());
    EXPECT_EQ(area->activeSubWindow(), ofJob->SubWindow());
    stillTyped();

    // The job's own calculator still hands the focus to its job window when it closes.
    ofJob->cmdCancel->click();
    Settle(0);
    EXPECT_TRUE(ofJob.isNull());
    EXPECT_EQ(area->activeSubWindow(), job.SubWindow());
}

TEST_F(JobWindow, MaximisedTheWindowShowsTheLogoAndBands)
{
    JR& job = NewJobWindow();
    job.SubWindow()->showMaximized();
    Settle(0);
    ASSERT_TRUE(job.Decorations.VeltoraPicture->isVisible());
    EXPECT_EQ(job.Decorations.VeltoraPicture->geometry().bottomRight(), QPoint(job.width() - 1, job.height() - 1));
    EXPECT_EQ(job.Decorations.GreenBand->geometry(),
              QRect(job.Decorations.VeltoraPicture->x(), 0, job.Decorations.VeltoraPicture->width(),
                    job.height() - job.Decorations.VeltoraPicture->height()));
    EXPECT_EQ(job.Decorations.GoldBand->geometry(),
              QRect(0, job.Decorations.VeltoraPicture->y(), job.Decorations.VeltoraPicture->x(),
                    job.Decorations.VeltoraPicture->height()));
    job.SubWindow()->showNormal();
    Settle(0);
    EXPECT_FALSE(job.Decorations.VeltoraPicture->isVisible());
    EXPECT_FALSE(job.Decorations.GreenBand->isVisible());
}

// Whether a region of a picture holds more than one colour: something is drawn there.
bool Drawn(const QImage& image, const QRect& region)
{
    const QRgb first = image.pixel(region.topLeft());
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) != first) return true;
    return false;
}

// A grid's cell as it lies in the grab of the window.
QRect InWindow(const QWidget& window, const QTableWidget& grid, int row, int column)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    return {grid.viewport()->mapTo(&window, cell.topLeft()), cell.size()};
}

TEST_F(JobWindow, EveryGridPaintsEveryCellWholeAtTheWindowsOwnSize)
{
    // A job with members of every kind: each cell of the four grids, on its page, is painted whole.
    JR& job = FilledJob();
    const struct {
        int page;
        QTableWidget* grid;
    } grids[] = {{0, job.LVLMemberGrid}, {0, job.OtherMemberGrid}, {1, job.MDRGrid}, {2, job.MaterialsGrid}};
    for (const auto& shown : grids) {
        SCOPED_TRACE(shown.grid->objectName().toStdString());
        job.JRTab->setCurrentIndex(shown.page);
        Settle(0);
        ASSERT_GT(shown.grid->rowCount(), 0);
        const auto problems = CellsNotShownWhole(shown.grid);
        EXPECT_TRUE(problems.empty()) << Listed(problems);
    }
}

// A grab of each page of the job window shows the rows of that page's grids: every cell with a text
// has something drawn in it, while a cell's room below the last row is blank. SPANWRIGHT_GRAB_DIR,
// when set, also keeps the grabs there (jr-page1.png ...) for a look by eye.
TEST_F(JobWindow, ScreenshotOfAJobWithMembers)
{
    JR& job = FilledJob();
    Settle(0);
    const char* folderName = std::getenv("SPANWRIGHT_GRAB_DIR");
    const std::vector<std::vector<QTableWidget*>> gridsOfPage = {
        {job.LVLMemberGrid, job.OtherMemberGrid}, {job.MDRGrid}, {job.MaterialsGrid}};
    std::vector<QImage> grabs;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        job.JRTab->setCurrentIndex(page);
        Settle(0);
        const QImage image = job.grab().toImage();
        ASSERT_EQ(image.size(), job.size() * job.devicePixelRatio());
        ASSERT_EQ(job.devicePixelRatio(), 1.0); // the cells' places below are in pixels of the window
        if (folderName) image.save(QString::fromLatin1(folderName) + QStringLiteral("/jr-page%1.png").arg(page + 1));
        for (QTableWidget* grid : gridsOfPage[page]) {
            SCOPED_TRACE(grid->objectName().toStdString());
            ASSERT_TRUE(grid->isVisible());
            ASSERT_GT(grid->rowCount(), 0);
            const QRect viewport(grid->viewport()->mapTo(&job, QPoint(0, 0)), grid->viewport()->size());
            int shown = 0;
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QTableWidgetItem* item = grid->item(row, column);
                    const QRect cell = InWindow(job, *grid, row, column);
                    if (!item || item->text().trimmed().isEmpty() || !viewport.contains(cell)) continue;
                    ++shown;
                    EXPECT_TRUE(Drawn(image, cell))
                        << "row " << row << ", column " << column << ": " << item->text().toStdString();
                }
            EXPECT_GT(shown, 0);
            // The first column's room just below the last row, where the grid has room for it.
            const int last = grid->rowCount() - 1;
            const QRect below = InWindow(job, *grid, last, 0).translated(0, grid->rowHeight(last));
            if (viewport.contains(below)) {
                EXPECT_FALSE(Drawn(image, below));
            }
        }
        grabs.push_back(image);
    }
    // Each page's grab is its own.
    EXPECT_NE(grabs[0], grabs[1]);
    EXPECT_NE(grabs[1], grabs[2]);
    EXPECT_NE(grabs[0], grabs[2]);
}

} // namespace
} // namespace spanwright
