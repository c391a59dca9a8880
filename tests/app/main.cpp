// The window tests need one QApplication for the whole run; they use the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/platform/desktop_conventions.h"
#include "support/program_folder_of_its_own.h"

int main(int argc, char* argv[])
{
    // A test of a drag the program starts runs again in a process of its own, on a platform that
    // drops what is dragged (RunAgainWhereDragsDrop); it names the platform here.
    const QByteArray platform = qgetenv("SPANWRIGHT_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    QApplication app(argc, argv);
    // The keys and the focus as the program sets them up.
    spanwright::KeepDesktopConventions(app);
    ::testing::InitGoogleTest(&argc, argv);
    // Each test's program folder holds the program files the build copies, taken from the sources.
    spanwright::testing_support::GiveEachTestAProgramFolderOfItsOwn(SPANWRIGHT_PROGRAM_FILES);
    return RUN_ALL_TESTS();
}
