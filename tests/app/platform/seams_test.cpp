/*
 * Checks the places where the program would wait for a person or reach outside itself: message
 * boxes, file dialogs, opening and printing, and modal dialogs. In most tests a scope object or
 * fixture is created first; the program's static calls made while it lives take their answers from
 * what was preset and are logged, so a test reads back both the answers and the log. The file
 * dialog's setup and its filter conversion are checked directly, without a scope, as are the unit
 * and colour conversions at the end.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include "app/app_test_support.h"
#include "app/jobs/jr_dialogs.h"
#include "app/jobs/mts.h"
#include "app/platform/file_dialog.h"
#include "app/platform/messages.h"
#include "app/platform/shell.h"
#include "app/platform/units.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

TEST(Seams, UnansweredMessagesAreAnsweredAsEscapeWould)
{
    MessagesTestScope messages;
    // With nothing preset the answer follows from the buttons offered: Ok when it is the sole
    // button, No for a yes/no pair, and Cancel as soon as there is one.
    EXPECT_EQ(Messages::Show(nullptr, MessageIcon::Information, "t", "x", MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(Messages::Question(nullptr, "t", "x", MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(Messages::Question(nullptr, "t", "x", MessageButtons::YesNoCancel), MessageAnswer::Cancel);
    // Presets are used up first in, first out, so the same question asked twice gets Yes and then
    // No.
    messages.PresetAnswer(MessageAnswer::Yes);
    messages.PresetAnswer(MessageAnswer::No);
    EXPECT_EQ(Messages::Question(nullptr, "t", "x", MessageButtons::YesNoCancel), MessageAnswer::Yes);
    EXPECT_EQ(Messages::Question(nullptr, "t", "x", MessageButtons::YesNoCancel), MessageAnswer::No);
    Messages::Error(nullptr, "Bearer Span must be input");
    // Six are logged: one Show, four Questions and the Error. The check is an ASSERT because index
    // 5 is read next and would be out of range in a shorter log.
    ASSERT_EQ(messages.Shown().size(), 6u);
    EXPECT_EQ(messages.Shown()[5].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.Shown()[5].title, "Error");
    EXPECT_EQ(messages.Shown()[5].buttons, MessageButtons::Ok);
}

TEST(Seams, FileDialogAnswersFromItsPresetsInOrderThenCancels)
{
    FileDialogTestScope dialogs;
    dialogs.PresetFileName("/jobs/a.sjr");
    dialogs.PresetCancel();
    FileDialogRequest request;
    request.title = "Save Job Record";
    EXPECT_EQ(FileDialog::Save(nullptr, request), QString("/jobs/a.sjr"));
    EXPECT_EQ(FileDialog::Open(nullptr, request), std::nullopt);
    // The path and the cancel are used up by now, so this third call finds no preset and still
    // returns no file name.
    EXPECT_EQ(FileDialog::Open(nullptr, request), std::nullopt);
    ASSERT_EQ(dialogs.Asked().size(), 3u);
    // One request went to both functions, so the logged flag comes from whether Save or Open was
    // called.
    EXPECT_TRUE(dialogs.Asked()[0].save);
    EXPECT_FALSE(dialogs.Asked()[1].save);
}

TEST(Seams, QtsFileDialogAsksNothingOfItsOwnAboutAnExistingFile)
{
    // Replacing a job file is asked once, by the job's own question; Qt's dialog would ask first.
    for (const bool save : {true, false}) {
        QFileDialog dialog;
        FileDialogRequest request;
        request.title = "Save Job Record";
        request.filter = "Spanwright Job Record|*.sjr";
        request.save = save;
        request.folder = QDir::tempPath();
        // Prepare only sets the dialog up; it is never run here, so its options can be read back
        // without anyone answering it.
        FileDialog::Prepare(dialog, request);
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.windowTitle(), "Save Job Record");
        EXPECT_EQ(dialog.selectedNameFilter(), "Spanwright Job Record (*.sjr)");
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(QDir::tempPath()).absolutePath());
    }
}

TEST(Seams, FilterPairsBecomeQtNameFilters)
{
    EXPECT_EQ(FileDialog::NameFilters("Spanwright Job Record|*.sjr"), QStringList{"Spanwright Job Record (*.sjr)"});
    // Bars separate labels from patterns, two parts to a filter, and semicolons between patterns
    // become spaces: four parts give two filters here. A label with no pattern, such as "odd"
    // below, gives none.
    EXPECT_EQ(FileDialog::NameFilters("Text|*.txt;*.csv|All|*.*"), (QStringList{"Text (*.txt *.csv)", "All (*.*)"}));
    EXPECT_TRUE(FileDialog::NameFilters("").isEmpty());
    EXPECT_TRUE(FileDialog::NameFilters("odd").isEmpty());
}

TEST(Seams, ShellScopeLaunchesNothing)
{
    ShellTestScope shell;
    EXPECT_TRUE(ShellExecuteOpen("www.veltora-lvl.example"));
    // A web address opens as one, even beside a local file of its name.
    testing_support::TempFolder folder;
    const QString local = QString::fromStdString((folder.path() / "www.veltora-lvl.example").string());
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(local).open(QIODevice::WriteOnly);
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    EXPECT_TRUE(ShellOpenWebAddress("www.veltora-lvl.example"));
    EXPECT_TRUE(ShellOpenWebAddress("https://www.veltora-lvl.example/design"));
    // The working directory belongs to the whole process, so it is put back for later tests and
    // before the temporary folder goes.
    QDir::setCurrent(before);
    // Printing answers false under the scope, yet the path is still logged, as the last check
    // shows.
    EXPECT_FALSE(ShellExecutePrint("/x/AH.rtf"));
    EXPECT_TRUE(GetPDFReaderPath().isEmpty());
    shell.SetPDFReaderPath("/usr/share/applications/viewer.desktop");
    EXPECT_EQ(GetPDFReaderPath(), "/usr/share/applications/viewer.desktop");
    EXPECT_EQ(shell.Opened(), (QStringList{"www.veltora-lvl.example", "http://www.veltora-lvl.example",
                                           "https://www.veltora-lvl.example/design"}));
    EXPECT_EQ(shell.Printed(), QStringList{"/x/AH.rtf"});
}

// A test whose dialog no longer opens would check nothing inside the answer it preset for it: the
// main window fixture fails such a test, naming the dialog of every answer left, whatever its kind.
TEST(Seams, AnAnswerPresetForADialogThatNeverOpensFailsTheTest)
{
    // The fixture is built and destroyed inside the braces, so its complaint about the unused
    // answer falls within the macro, which passes only on exactly one non-fatal failure containing
    // this text.
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::MainWindowFixture window;
            window.modals.PresetAnswer<JR_Materials>([](JR_Materials& dialog) { dialog.cmdOk->click(); });
        },
        "an answer preset for spanwright::JR_Materials met no dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::MainWindowFixture window;
            window.modals.PresetAnswer([](QDialog& dialog) { dialog.accept(); });
        },
        "an answer preset for a dialog of any kind met no dialog");
    // The answers used, the first by the dialog it was written for, leave nothing to fail.
    testing_support::MainWindowFixture window;
    window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdCancel->click(); });
    window.modals.PresetAnswer([](QDialog& dialog) { dialog.reject(); });
    // Each click opens one dialog and uses one answer: the first takes the one for MTS, the second
    // the one for any dialog.
    window.mdi->MDIToolbar_ButtonClick("MemberCalculator");
    window.mdi->MDIToolbar_ButtonClick("MemberCalculator");
    EXPECT_TRUE(window.modals.Unused().empty());
    EXPECT_EQ(window.modals.Asked().size(), 2u);
}

TEST(Seams, TwipsAndColourNumbers)
{
    // A pixel is 15 twips: 4900 / 15 is 326.67, which rounds to 327 where truncation would give
    // 326.
    EXPECT_EQ(TwipsToPixels(4900), 327);
    EXPECT_EQ(TwipsToPixels(495), 33);
    EXPECT_EQ(PixelsToTwips(31), 465);
    // Red is the lowest byte, then green, then blue: 65535 is 255 + 255 * 256 + 0 * 65536, which
    // is yellow.
    EXPECT_EQ(ColourFromNumber(65535), QColor(255, 255, 0));
    EXPECT_EQ(NumberFromColour(QColor(82, 165, 41)), 82u + 165u * 256u + 41u * 65536u);
}

} // namespace
} // namespace spanwright
