#include "core/printing/construction_detail_printout.h"

#include "core/printing/page_helpers.h"

namespace spanwright {

namespace {
constexpr double kFrameLine = 0.2; // the drawing's frame, mm, drawn inside the square
}

void PrintConstructionDetail(PrintSurface& printer, const ConstructionDetailPrintout& detail)
{
    printer.SetCurrentX(0);
    printer.SetFontSize(10);
    printer.SetFontBold(true);
    printer.SetFontUnderline(true);
    printer.Print(detail.groupTitle);
    printer.SetFontBold(false);
    printer.SetFontUnderline(false);
    printer.Print(detail.detailTitle);

    const double y = printer.CurrentY();
    const double size = kDetailDrawingSize;
    // A detail without a drawing prints an empty frame, never another detail's drawing.
    if (!detail.drawing.empty()) printer.DrawPicture(detail.drawing, 0, y, size, size);
    printer.FillBox(0, y, size, y + kFrameLine);
    printer.FillBox(0, y + size - kFrameLine, size, y + size);
    printer.FillBox(0, y, kFrameLine, y + size);
    printer.FillBox(size - kFrameLine, y, size, y + size);

    printer.SetFontSize(8);
    const double top = y + size + printer.TextHeight("Text") / 2;
    printer.SetCurrentY(top);
    PrintWrappedText(printer, detail.note, size, 1, 0, top, kAlignLeft, kAlignTop);
}

} // namespace spanwright
