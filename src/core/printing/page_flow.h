#pragma once
// How the body of a printout flows over its pages, and the one rule that decides every page break
// of it.
//
// A body is a sequence of blocks: a table row, a line of the job summary, a construction detail. A
// heading and the block it heads are one block, so that no heading ends a page. Before each block
// the printout asks whether it starts on this page (StartsHere); where it does not, the page breaks
// and the block starts the next one. A block too tall for any page starts where its first part
// fits and goes on over the pages. A block of text lines (a value of several lines, a note) goes on
// over the page at a line where it does not fit below what is printed, with at least two of its
// lines on either side of the break, rather than leave the rest of the page empty. Space between
// blocks (an empty line) and a rule that only separates two parts never break a page: they stand
// between two blocks on one page, and are left out where the page breaks, so that no page starts
// with them and none holds nothing else.
#include <cstddef>
#include <functional>
#include <vector>

#include "core/printing/print_surface.h"

namespace spanwright {

// Where the body of every page starts: where the page headers leave the pen.
inline constexpr double kBodyTop = 25;

// A block of a printout: `whole` high printed on one page. When it is split over pages, `first` is
// what of it must stand on the page where it starts (a table row's first line, a construction
// detail's title, drawing and first lines of its note); a block never split has `first` equal to
// `whole`. A block that `flows` (TextLines) is split wherever it does not fit whole.
struct Block {
    double whole = 0;
    double first = 0;
    bool flows = false;
};

Block Unsplit(double height);

// A heading `height` high with the block it heads, which starts directly below it.
Block Headed(double height, Block block);

// The fewest lines of a block of text lines that stand on either side of a page break inside it.
inline constexpr std::size_t kLinesAtABreak = 2;

// A block of text lines one below the other, of the given heights: it flows, its first part its
// first kLinesAtABreak lines; a block of fewer than twice as many lines cannot be split so, and is
// kept whole.
Block TextLines(const std::vector<double>& heights);

// Whether a block starts at y, or the page breaks before it; `foot` is the lowest y it may reach.
// It starts here when it fits whole, or at the top of a page, where a new page would give it no
// more room. A block of text lines starts here when its first part fits; any other block goes to
// the next page when it fits whole there, and one that fits whole on no page starts here when its
// first part fits.
bool StartsHere(double y, Block block, double foot);

// Of text lines of the given heights, those before `next` printed, how many more stand from y down
// to the foot: all that are left where they fit; else as many as fit while at least kLinesAtABreak
// are left for the next page, and at least kLinesAtABreak of a block's first lines (`next` 0), none
// where fewer fit; at the top of a page always one at least, so that printing ends.
std::size_t LinesThatStand(const std::vector<double>& heights, std::size_t next, double y, double foot);

// The lowest y the body of a printout's pages may reach: the printable height less two heights of
// "Page" at the size of the body's font (points), which keeps the body clear of the page footer.
double PageFoot(PrintSurface& printer, double bodyPoints);

// The pages of one document as its body is printed on them, from the pen down to the foot.
class PageFlow {
public:
    // `pageHeader` prints the header of a new page and leaves the pen at (0, kBodyTop); it raises
    // PrinterError when the printer fails.
    PageFlow(PrintSurface& printer, double foot, std::function<void(PrintSurface&)> pageHeader);

    PrintSurface& Printer() const { return printer_; }
    double Foot() const { return foot_; }

    // Whether `height` more fits on this page below the pen.
    bool Fits(double height) const;

    // LinesThatStand below the pen: how many more of a block's text lines this page takes.
    std::size_t LinesOnThisPage(const std::vector<double>& heights, std::size_t next) const;

    // Space of `height` below what was printed last: it is kept above the next block when that
    // block starts on this page, and left out when the page breaks before it (a new page starts
    // without it) or nothing follows.
    void Space(double height);

    // Readies the pen for a block: answers true when it starts on this page (StartsHere, below the
    // space before it), the pen then below that space; false when it starts the next page, the pen
    // left as it was: the caller then breaks the page (BreakPage) and prints what the new page
    // repeats above the block.
    bool StartsOnThisPage(Block block);
    // The same, breaking the page itself when the block starts the next one.
    void Start(Block block);

    // Readies the pen for what only stands between two parts, `height` high (a rule between them, a
    // section title that heads nothing): answers whether it stands here, below the space before it
    // (the pen then at its top). Where the two do not fit above the foot it is left out, and the
    // page break that follows separates the parts: no page starts with it or holds it alone.
    bool StandsOnThisPage(double height);

    // Ends the page and starts the next: the page footer, a new page, its header. Space is dropped.
    void BreakPage();

private:
    PrintSurface& printer_;
    double foot_;
    std::function<void(PrintSurface&)> pageHeader_;
    double space_ = 0;
};

} // namespace spanwright
