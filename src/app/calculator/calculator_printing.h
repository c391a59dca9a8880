#pragma once
// The calculator window's two printouts, Print ("Member details") and Print Span Table ("Span
// Table"): each runs under the hourglass pointer on the program's printer, prints what the window
// shows (its grids and labels, copied as texts) and, when the printer fails on any page, cancels the
// document and shows its "Printer Error" message (OK button, no icon) once the pointer is back.
namespace spanwright {

class MC;

void PrintCalculatorResults(MC& window);
void PrintCalculatorSpanTable(MC& window);

} // namespace spanwright
