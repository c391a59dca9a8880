#pragma once
// The calculator window's two printouts, Print ("Member details") and Print Span Table ("Span
// Table"): each runs under the hourglass pointer on the program's printer, prints the printout the
// window made of its search (MakeCalculatorPrintout) and, when the printer fails on any page, cancels
// the document and shows its "Printer Error" message (OK button, no icon) over `window` once the
// pointer is back.
class QWidget;

namespace spanwright {

struct CalculatorPrintout;

void PrintCalculatorResults(QWidget* window, const CalculatorPrintout& printout);
void PrintCalculatorSpanTable(QWidget* window, const CalculatorPrintout& printout);

} // namespace spanwright
