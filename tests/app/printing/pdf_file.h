#pragma once
// The printer a PDF test prints with: the program's own printer, writing into a PDF file. The file
// lies in a temporary folder, or, when SPANWRIGHT_TEST_PDF_FOLDER names a folder, there, to be looked at.
#include <memory>

#include <QFile>
#include <QPrinter>
#include <QString>

#include "app/platform/qt_print_surface.h"
#include "support/temp_folder.h"

namespace spanwright::testing_support {

class PdfFile {
public:
    explicit PdfFile(const char* name)
    {
        const QByteArray keep = qgetenv("SPANWRIGHT_TEST_PDF_FOLDER");
        path_ = keep.isEmpty() ? QString::fromStdString((folder_.path() / name).string())
                               : QString::fromLocal8Bit(keep) + QStringLiteral("/") + QString::fromUtf8(name);
        QFile::remove(path_);
        qputenv("SPANWRIGHT_PRINT_TO_PDF", path_.toLocal8Bit());
        printer_ = MakePrinter();
        qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
    }
    QPrinter& Printer() { return *printer_; }
    const QString& Path() const { return path_; }

private:
    TempFolder folder_;
    QString path_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace spanwright::testing_support
