// The window tests need one QApplication for the whole run; they use the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/platform/desktop_conventions.h"
#include "core/util/files.h"

int main(int argc, char* argv[])
{
    // A test of a drag the program starts runs again in a process of its own, on a platform that
    // drops what is dragged (RunAgainWhereDragsDrop); it names the platform here.
    const QByteArray platform = qgetenv("SPANWRIGHT_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    QApplication app(argc, argv);
    // The keys and the focus as the program sets them up.
    spanwright::KeepDesktopConventions(app);
    // The program folder of the tests is the build folder that holds the copied program files.
    QDir folder(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 3 && !QFileInfo::exists(folder.filePath(QStringLiteral("AH.rtf"))); ++up) folder.cdUp();
    spanwright::SetProgramFolder(folder.absolutePath().toStdString());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
