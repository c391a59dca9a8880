#pragma once
// The printout of a construction detail: the lines of its titles (10 pt), the drawing stretched
// into a square with a black frame, the note in 8 pt wrapped to 85 mm under it and, in the job
// summary, beside the drawing from x 100 the list of the members that need it under its heading (10
// pt); on paper too narrow to hold the heading there the list stands nearer the drawing, its heading
// wrapped where it must be.
//
// A detail is one block of its printout (page_flow.h): its titles, drawing and the first lines of
// its note stand on one page. The drawing is 85 mm square wherever a page holds it with the titles
// and the note below it. On a shorter page it is drawn smaller, to keep the detail on one page, but
// not below two thirds of its size: a note that does not fit even then goes on over the page below
// a drawing as large as leaves room for its first two lines, as a block of text lines does. A long
// list beside the drawing goes on over the pages too.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/details/construction_details.h"
#include "core/printing/page_flow.h"
#include "core/printing/print_surface.h"

namespace spanwright {

// The viewer's document: its name in the "Printer Error" message, and its page title.
inline constexpr std::string_view kConstructionDetailsDocument = "Construction Details";

// The viewer's whole document for RunPrintJob: the page header (the document's title at 14 pt), the
// catalogue's detail (a detail DetailOfRowData answers: its group's title, its title, the drawing
// and its note as the catalogue holds it, whose CR LF break the lines) and the page footer, on as
// many pages as the paper needs. `drawing` is the file the viewer shows, empty when it shows none:
// the frame is printed empty. False when the page header failed; a printer failure later raises
// PrinterError.
bool PrintConstructionDetailDocument(PrintSurface& printer, const ConstructionDetailRef& detail,
                                     const std::filesystem::path& drawing);

struct ConstructionDetailPrintout {
    std::string groupTitle;
    std::string detailTitle;
    std::filesystem::path drawing; // empty when none is shown: the frame is printed empty
    std::string note;
};

inline constexpr double kDetailDrawingSize = 85;                                  // mm, where the page holds it
inline constexpr double kSmallestWholeDetailDrawing = kDetailDrawingSize * 2 / 3; // to keep a note whole
inline constexpr double kDetailListLeft = 100;                                    // x of the list beside the drawing
inline constexpr double kDetailListLeastGap = 5; // between the drawing and a list moved left on narrow paper

// A line above a detail's drawing, 10 pt, wrapped to the page's width.
struct DetailTitle {
    std::string text;
    bool bold = false;
    bool underline = false;
};

// What a detail prints: its titles, drawing, note and, when the heading is not empty, the list.
struct DetailContent {
    std::vector<DetailTitle> titles;
    std::filesystem::path drawing; // empty: the frame is printed empty
    std::string note;
    std::string listHeading;
    std::vector<std::string> list; // each after a dash, wrapped beside it
};

// A printed line: its text at x in a font of 10 or 8 pt.
struct DetailText {
    std::string text;
    double x = 0;
    double points = 10;
    bool bold = false;
    bool underline = false;
};

// Texts printed side by side on one line, `height` high.
struct DetailRow {
    std::vector<DetailText> texts;
    double height = 0;
};

// A detail measured for its printout, once: what is printed, and where.
struct MeasuredDetail {
    std::vector<DetailRow> titles; // across the page above the drawing
    std::filesystem::path drawing;
    double drawingSize = kDetailDrawingSize;
    double noteGap = 0;              // between the drawing's frame and the note: half a note line
    std::vector<DetailRow> note;     // below the drawing, at x 0
    std::vector<DetailRow> list;     // beside the drawing from its top, at x 100 (nearer on narrow paper)
    std::size_t listHeadingRows = 0; // the first rows of the list: its heading, wrapped
    Block block;
};

// Measures a detail for pages whose body reaches down to `foot`, below `above` mm of what heads it
// at the top of a page (the section title over the first detail of the job summary; 0 for none),
// the drawing as large as a page holds it (above).
MeasuredDetail MeasureDetail(PrintSurface& printer, const DetailContent& content, double foot, double above = 0);

// Prints a measured detail from the pen, breaking pages through `flow` while its note or its list
// goes on. Leaves the pen at x 0 below the lower of the two columns, 10 pt regular, not underlined.
void PrintDetail(PageFlow& flow, const MeasuredDetail& detail);

// The viewer's detail from the pen: its group's title (bold, underlined) and its title above the
// drawing, the note below it.
void PrintConstructionDetail(PageFlow& flow, const ConstructionDetailPrintout& detail);

// The drawing stretched into the square of `size` at (0, top) with its black frame. A drawing that
// cannot be painted leaves the framed square empty; a printer failure still raises PrinterError.
void PrintFramedDrawing(PrintSurface& printer, const std::filesystem::path& drawing, double top, double size);

} // namespace spanwright
