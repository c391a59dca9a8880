#pragma once
// Prints one document of a window on the program's printer: the hourglass while it prints, the
// document ended on success and cancelled on any printer failure, and then the "Printer Error"
// message of that document with the given icon.
#include <functional>
#include <string_view>

#include "app/platform/messages.h"
#include "core/printing/print_surface.h"

class QWidget;

namespace spanwright {

void RunWindowPrintout(QWidget* window, std::string_view documentName, MessageIcon failureIcon,
                       const std::function<bool(PrintSurface&)>& body);

} // namespace spanwright
