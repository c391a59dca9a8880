#pragma once
// The printout of one construction detail, on the page its caller has started below the page
// header: the group title (10 pt bold, underlined), the detail title, the drawing stretched into an
// 85 mm square with a black frame, and the note in 8 pt wrapped to 85 mm under it.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/details/construction_details.h"
#include "core/printing/print_surface.h"

namespace spanwright {

// The viewer's document: its name in the "Printer Error" message, and its page title.
inline constexpr std::string_view kConstructionDetailsDocument = "Construction Details";

// The viewer's whole document for RunPrintJob, one page: the page header (the document's title at
// 14 pt), the catalogue's detail (a detail DetailOfRowData answers: its group's title, its title, the
// drawing and its note as the catalogue holds it, whose CR LF break the lines) and the page footer.
// `drawing` is the file the viewer shows, empty when it shows none: the frame is printed empty.
// False when the page header failed; a printer failure later raises PrinterError.
bool PrintConstructionDetailDocument(PrintSurface& printer, const ConstructionDetailRef& detail,
                                     const std::filesystem::path& drawing);

struct ConstructionDetailPrintout {
    std::string groupTitle;
    std::string detailTitle;
    std::filesystem::path drawing; // empty when none is shown: the frame is printed empty
    std::string note;
};

inline constexpr double kDetailDrawingSize = 85; // mm

void PrintConstructionDetail(PrintSurface& printer, const ConstructionDetailPrintout& detail);

// The drawing of a detail stretched into the 85 mm square at (0, top) with its black frame, and the
// note in 8 pt wrapped to 85 mm from half a line below the square. A drawing that cannot be painted
// leaves the framed square empty; a printer failure still raises PrinterError. Leaves 8 pt and the
// pen below the note.
void PrintFramedDrawingAndNote(PrintSurface& printer, const std::filesystem::path& drawing, std::string_view note,
                               double top);

} // namespace spanwright
