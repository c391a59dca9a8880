#include "core/printing/construction_detail_printout.h"

#include "core/printing/page_helpers.h"

namespace spanwright {

namespace {
constexpr double kFrameLine = 0.2; // the drawing's frame, mm, drawn inside the square
}

bool PrintConstructionDetailDocument(PrintSurface& printer, const ConstructionDetailRef& detail,
                                     const std::filesystem::path& drawing)
{
    const ConstructionDetailGroup& group = ConstructionDetailGroups[static_cast<std::size_t>(detail.group)];
    const ConstructionDetailItem& item = ConstructionDetailItems[static_cast<std::size_t>(detail.item)];
    if (!PrintPageHeader(printer, kConstructionDetailsDocument, 14)) return false;
    PrintConstructionDetail(printer, {group.Title, item.Title, drawing, item.Note});
    PrintPageFooter(printer);
    return true;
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

    PrintFramedDrawingAndNote(printer, detail.drawing, detail.note, printer.CurrentY());
}

void PrintFramedDrawingAndNote(PrintSurface& printer, const std::filesystem::path& drawing, std::string_view note,
                               double top)
{
    const double size = kDetailDrawingSize;
    // A detail without a drawing prints an empty frame, never another detail's drawing. A drawing
    // that cannot be loaded is left out the same way; a printer that has failed fails again on the
    // frame below.
    if (!drawing.empty()) {
        try {
            printer.DrawPicture(drawing, 0, top, size, size);
        } catch (const PrinterError&) {
        }
    }
    printer.FillBox(0, top, size, top + kFrameLine);
    printer.FillBox(0, top + size - kFrameLine, size, top + size);
    printer.FillBox(0, top, kFrameLine, top + size);
    printer.FillBox(size - kFrameLine, top, size, top + size);

    printer.SetFontSize(8);
    const double noteTop = top + size + printer.TextHeight("Text") / 2;
    printer.SetCurrentY(noteTop);
    PrintWrappedText(printer, note, size, 1, 0, noteTop, kAlignLeft, kAlignTop);
}

} // namespace spanwright
