#pragma once
// The print surface of the program: a QPrinter document drawn with QPainter, measured on the
// printer device, addressed in millimetres from the top-left corner of the printable area.
//
// MakePrinter gives the printer every printout uses: the system's default printer, or, when the
// environment variable SPANWRIGHT_PRINT_TO_PDF names a file, a PDF printer writing to that file
// (for tests and for machines without a printer).
//
//     auto printer = MakePrinter();
//     QtPrintSurface surface(*printer);
//     if (auto failure = RunPrintJob(surface, "Job Sheet", [&] { return PrintJobSheet(surface); }))
//         Messages::Show(this, MessageIcon::Exclamation, "Printer Error", QString::fromStdString(*failure));
#include <memory>
#include <string>
#include <utility>

#include <QFont>
#include <QPainter>
#include <QString>

#include "core/printing/print_surface.h"

class QPrinter;

namespace spanwright {

std::unique_ptr<QPrinter> MakePrinter();

// The font of every printout at a size in points: the printer's face (one with Arial's widths),
// every attribute set, so that nothing of the desktop's font reaches paper.
QFont PrintFont(double points, bool bold = false, bool underline = false);

// The date and time separators of a desktop's short date and time formats ("d.M.yyyy", "HH:mm"):
// the first character of each that is no letter and no blank; "/" and ":" when a format has none
// or its separator has no place in the program's 8-bit text.
std::pair<std::string, std::string> DateTimeSeparatorsOf(const QString& dateFormat, const QString& timeFormat);

class QtPrintSurface : public PrintSurface {
public:
    // Starts the document. When the printer cannot start one, every later call raises PrinterError.
    explicit QtPrintSurface(QPrinter& printer);
    ~QtPrintSurface() override;
    QtPrintSurface(const QtPrintSurface&) = delete;
    QtPrintSurface& operator=(const QtPrintSurface&) = delete;

    bool Started() const { return started_; }

    double PageWidth() const override;
    double PageHeight() const override;
    int Page() const override { return page_; }
    double TextWidth(std::string_view text) override;
    double TextHeight(std::string_view text) override;
    double TextAscent() override;
    void FillBox(double x1, double y1, double x2, double y2, std::uint32_t colour = 0) override;
    void DrawPicture(const std::filesystem::path& picture, double left, double top, double width,
                     double height) override;
    void NewPage() override;
    void EndDocument() override;
    void CancelDocument() override;

protected:
    void DrawText(double x, double y, std::string_view text) override;

private:
    QFont CurrentFont() const;
    void Check();
    double DotsPerMmX() const;
    double DotsPerMmY() const;

    QPrinter& printer_;
    QPainter painter_;
    bool started_ = false;
    bool finished_ = false;
    int page_ = 1;
};

} // namespace spanwright
