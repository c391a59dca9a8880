#pragma once
// The printout of one construction detail, on the page its caller has started below the page
// header: the group title (10 pt bold, underlined), the detail title, the drawing stretched into an
// 85 mm square with a black frame, and the note in 8 pt wrapped to 85 mm under it.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/printing/print_surface.h"

namespace spanwright {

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
