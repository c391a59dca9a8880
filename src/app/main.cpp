#include <QApplication>

#include "app/frame/mdi.h"
#include "app/frame/program_pictures.h"
#include "app/frame/startup.h"
#include "app/platform/desktop_conventions.h"
#include "core/util/files.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spanwright"));
    // The program folder (lists, help documents, pictures) is the folder of the executable.
    spanwright::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    QApplication::setWindowIcon(spanwright::ProgramIcon());
    spanwright::KeepDesktopConventions(app);
    const auto mainWindow = spanwright::Main();
    return app.exec();
}
