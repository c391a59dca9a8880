/*
 * Runs a caller's drawing code as one print job on a fresh printer and surface under the wait
 * cursor, then shows the failure text, if the job answers one, in a message box.
 */
#include "app/platform/printout.h"

#include <optional>
#include <string>

#include <QApplication>
#include <QPrinter>

#include "app/platform/qt_print_surface.h"
#include "core/printing/page_helpers.h"

namespace spanwright {

void RunWindowPrintout(QWidget* window, std::string_view documentName, MessageIcon failureIcon,
                       const std::function<bool(PrintSurface&)>& body)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<std::string> failure;
    {
        // The surface keeps a reference to the printer, so it is declared second and destroyed
        // first.
        const auto printer = MakePrinter();
        QtPrintSurface surface(*printer);
        failure = RunPrintJob(surface, documentName, [&] { return body(surface); });
    }
    QApplication::restoreOverrideCursor();
    if (failure)
        Messages::Show(
            window, failureIcon,
            QString::fromLatin1(kPrinterErrorTitle.data(), static_cast<qsizetype>(kPrinterErrorTitle.size())),
            QString::fromStdString(*failure));
}

} // namespace spanwright
