#pragma once
// The shared page model of every printout: the page header (logo, product line, tagline, bar and
// title), the page footer (rule, time stamp and page number) and body text wrapped to a width and
// aligned within a box. Positions and widths are millimetres, font sizes points.
//
// A caller sets its body font, prints the body from y 25 and breaks a page when the next item would
// end below the printable height less two body line heights: PrintPageFooter, NewPage, the header
// again. At the end: PrintPageFooter, EndDocument. RunPrintJob (below) cancels the document on any
// printer failure and gives the message to show.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/printing/print_surface.h"

namespace spanwright {

// Alignment codes. Horizontal: 1 left, 2 right, 3 centre, anything else left.
// Vertical (of a block in its box): 3 centre, 4 top, 5 bottom, anything else top.
inline constexpr int16_t kAlignLeft = 1;
inline constexpr int16_t kAlignRight = 2;
inline constexpr int16_t kAlignCentre = 3;
inline constexpr int16_t kAlignTop = 4;
inline constexpr int16_t kAlignBottom = 5;

inline constexpr std::string_view kProductLine = "Spanwright";
inline constexpr std::string_view kTagline = "Software for the design of Veltora LVL in houses and similar structures";

// Remembers the font size and bold setting and puts them back when it goes, however the scope is left.
class FontScope {
public:
    explicit FontScope(PrintSurface& printer) : printer_(printer), size_(printer.FontSize()), bold_(printer.FontBold())
    {
    }
    ~FontScope()
    {
        printer_.SetFontSize(size_);
        printer_.SetFontBold(bold_);
    }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    PrintSurface& printer_;
    double size_;
    bool bold_;
};

// The logo printed at the top right of every page: "Images/Logo.png" in the program folder.
std::filesystem::path PrintLogoPath();

// Prints the page header: logo 50 x 21 mm at the top right, product line (16 pt bold), tagline
// (7 pt bold; smaller, just enough, on paper too narrow to hold it left of the logo), a 1 mm bar
// under it ending 51 mm short of the right edge, and the title wrapped and
// centred vertically on the band from y 11 to y 22. A taller title stays between the bar and the body
// (y 25); one too tall for that room keeps the lines that fit, the last ending with "…". Leaves the pen at (0, 25) and
// the font as it found it. Answers false when the printer failed (the pen is then left where the failure left it; the
// font is put back all the same).
bool PrintPageHeader(PrintSurface& printer, std::string_view title, float titleFontSize);

// The header of a continuation page: logo, product line, tagline and bar, no title; pen at (0, 25).
bool PrintContinuationPageHeader(PrintSurface& printer);

// Prints the footer of the current page: a 0.25 mm rule across the page, below it the document's
// time stamp (taken at its first footer) at the left and "Page n" at the right, in 6 pt. Restores the
// font, also when a printer failure is raised to the caller.
void PrintPageFooter(PrintSurface& printer);

// Wraps one line off the front of a text that is wider than `width`: the line is cut after its last
// blank that lets it fit (the blank stays on the line); when not even the first word fits, the word
// is broken inside, keeping as many characters as fit (at least one). Counting and printing share
// this one function, so they always agree. The surface's text widths must grow with the text (a
// longer start of a text is never narrower); wrapping then measures about as much text as it
// wraps, so a long text takes time in proportion to its length.
struct WrappedLine {
    std::string line;
    std::string remainder;
};
WrappedLine WrapOffLine(PrintSurface& printer, std::string_view text, double width);

// The lines PrintWrappedText prints for the text at the current font and width, in order, each as
// cut (a wrapped line keeps its trailing blank). Only CR LF breaks a line; an empty text, and an
// empty piece between two CR LF, is one empty line. CountPrintLines and PrintWrappedText are built on
// it; a layout that has to break a page inside a block prints these lines one by one.
std::vector<std::string> WrapTextLines(PrintSurface& printer, std::string_view text, double width);

// The number of lines PrintWrappedText prints for the text at the current font and width. Only
// CR LF breaks a line; an empty text is one line.
int16_t CountPrintLines(PrintSurface& printer, std::string_view text, double width);

// Prints the text wrapped within the width, each line aligned horizontally in left .. left + width,
// the block aligned vertically in top .. top + boxHeight. Answers the pen's y after the last line.
float PrintWrappedText(PrintSurface& printer, std::string_view text, double width, double boxHeight, double left,
                       double top, int16_t horizontal, int16_t vertical);

// Prints one line aligned within left .. left + width at y = top; answers the pen's y after it.
float PrintTextLine(PrintSurface& printer, std::string_view text, double width, double left, double top,
                    int16_t horizontal);

// Prints a text that is never broken, an amount, as PrintTextLine does, whole within the width: a
// text that fits is printed in the current font, exactly as PrintTextLine prints it; a wider one in
// that font reduced just enough to fit (fractional sizes, as small as it takes), on the baseline of a
// line of the current font and within that line's room (a width of nothing holds no text: the text
// is printed as PrintTextLine prints it). The font size is put back; answers the pen's y after a
// line of the current font.
float PrintTextLineWhole(PrintSurface& printer, std::string_view text, double width, double left, double top,
                         int16_t horizontal);

// The text of the "Printer Error" message for a document.
std::string PrinterErrorMessage(std::string_view documentName);
inline constexpr std::string_view kPrinterErrorTitle = "Printer Error";

// Runs a printout on the surface. The body prints every page with its footer and answers false when
// a page header failed; a PrinterError raised anywhere counts as a failure too. On success the
// document is ended; on failure it is cancelled and the answer is the message to show (title
// kPrinterErrorTitle). Nothing raised leaves this function.
std::optional<std::string> RunPrintJob(PrintSurface& printer, std::string_view documentName,
                                       const std::function<bool()>& body);

} // namespace spanwright
