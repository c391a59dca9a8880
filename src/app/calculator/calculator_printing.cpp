/*
 * Passes a printout the window has already made to the shared print runner, along with a lambda
 * that draws it on the surface the runner supplies. The lambda holds the printout by reference and
 * returns the drawing's result.
 */
#include "app/calculator/calculator_printing.h"

#include "app/platform/messages.h"
#include "app/platform/printout.h"
#include "core/printing/calculator_printouts.h"

namespace spanwright {

void PrintCalculatorResults(QWidget* window, const CalculatorPrintout& printout)
{
    RunWindowPrintout(window, kMemberDetailsDocument, MessageIcon::None,
                      [&](PrintSurface& surface) { return PrintMemberDetails(surface, printout); });
}

void PrintCalculatorSpanTable(QWidget* window, const CalculatorPrintout& printout)
{
    RunWindowPrintout(window, kSpanTableDocument, MessageIcon::None,
                      [&](PrintSurface& surface) { return PrintSpanTableDocument(surface, printout); });
}

} // namespace spanwright
