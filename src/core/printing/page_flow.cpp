/*
 * Works out where a printout's body breaks over pages and moves the pen to match. The free
 * functions only do arithmetic on heights; PageFlow feeds them the printer's pen position and the
 * pending space, which adds up until something starts on the page or a break drops it. After a
 * false answer from StartsOnThisPage the caller must break the page before printing the block.
 */
#include "core/printing/page_flow.h"

#include <algorithm>
#include <utility>

#include "core/printing/page_helpers.h"

namespace spanwright {

Block Unsplit(double height) { return {height, height, false}; }

Block Headed(double height, Block block) { return {height + block.whole, height + block.first, block.flows}; }

Block TextLines(const std::vector<double>& heights)
{
    double whole = 0;
    double first = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        whole += heights[i];
        if (i < kLinesAtABreak) first += heights[i];
    }
    if (heights.size() < 2 * kLinesAtABreak) return Unsplit(whole);
    return {whole, first, true};
}

bool StartsHere(double y, Block block, double foot)
{
    if (y <= kBodyTop || y + block.whole <= foot) return true;
    // With the foot at 100 and y at 50, a block 60 high moves on, since 25 + 60 fits a new page;
    // one 90 high fits no page, so its first part decides.
    if (!block.flows && kBodyTop + block.whole <= foot) return false;
    return y + block.first <= foot;
}

std::size_t LinesThatStand(const std::vector<double>& heights, std::size_t next, double y, double foot)
{
    // A `next` past the end counts as nothing left; the unsigned subtraction would otherwise wrap.
    const std::size_t left = next < heights.size() ? heights.size() - next : 0;
    std::size_t fitting = 0;
    for (double bottom = y; fitting < left && bottom + heights[next + fitting] <= foot; ++fitting)
        bottom += heights[next + fitting];
    if (fitting == left) return left;
    // A break inside the block: the lines that stand here leave at least kLinesAtABreak for the next
    // page, and at least as many of its first lines stand here, or none.
    std::size_t standing = left >= kLinesAtABreak ? std::min(fitting, left - kLinesAtABreak) : fitting;
    // Of five lines where four fit, three stand and two move on; where only one fits, none stands.
    if (next == 0 && standing < kLinesAtABreak) standing = 0;
    // Takes a line even if it is taller than the page, or a caller looping over page breaks would
    // never advance.
    if (y <= kBodyTop) standing = std::max<std::size_t>(standing, 1);
    return std::min(standing, left);
}

double PageFoot(PrintSurface& printer, double bodyPoints)
{
    const FontScope font(printer);
    printer.SetFontSize(bodyPoints);
    printer.SetFontBold(false);
    return printer.PageHeight() - 2 * printer.TextHeight("Page");
}

PageFlow::PageFlow(PrintSurface& printer, double foot, std::function<void(PrintSurface&)> pageHeader)
    : printer_(printer), foot_(foot), pageHeader_(std::move(pageHeader))
{
}

bool PageFlow::Fits(double height) const { return printer_.CurrentY() + height <= foot_; }

std::size_t PageFlow::LinesOnThisPage(const std::vector<double>& heights, std::size_t next) const
{
    return LinesThatStand(heights, next, printer_.CurrentY(), foot_);
}

void PageFlow::Space(double height) { space_ += height; }

bool PageFlow::StartsOnThisPage(Block block)
{
    const double y = printer_.CurrentY() + space_;
    // On false the space stays pending until BreakPage clears it.
    if (!StartsHere(y, block, foot_)) return false;
    printer_.SetCurrentY(y);
    space_ = 0;
    return true;
}

void PageFlow::Start(Block block)
{
    if (!StartsOnThisPage(block)) BreakPage();
}

bool PageFlow::StandsOnThisPage(double height)
{
    const double y = printer_.CurrentY();
    // Unlike StartsHere, this makes no exception for the top of a page.
    if (y + space_ + height > foot_) return false;
    printer_.SetCurrentY(y + space_);
    space_ = 0;
    return true;
}

void PageFlow::BreakPage()
{
    // The footer belongs to the page being ended, so it must precede NewPage.
    PrintPageFooter(printer_);
    printer_.NewPage();
    space_ = 0;
    pageHeader_(printer_);
}

} // namespace spanwright
