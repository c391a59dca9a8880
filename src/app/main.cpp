#include <QApplication>
#include <QMainWindow>

#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "core/util/files.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    spanwright::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    spanwright::SetUpLVLSections();
    spanwright::DefineSpanTables();

    QMainWindow window;
    window.setWindowTitle("Spanwright");
    window.showMaximized();
    return app.exec();
}
