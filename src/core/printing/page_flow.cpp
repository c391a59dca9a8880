#include "core/printing/page_flow.h"

#include <utility>

#include "core/printing/page_helpers.h"

namespace spanwright {

Block Unsplit(double height) { return {height, height}; }

Block Headed(double height, Block block) { return {height + block.whole, height + block.first}; }

bool StartsHere(double y, Block block, double foot)
{
    if (y <= kBodyTop || y + block.whole <= foot) return true;
    if (kBodyTop + block.whole <= foot) return false;
    return y + block.first <= foot;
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

void PageFlow::Space(double height) { space_ += height; }

bool PageFlow::StartsOnThisPage(Block block)
{
    const double y = printer_.CurrentY() + space_;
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
    if (y + space_ + height > foot_) return false;
    printer_.SetCurrentY(y + space_);
    space_ = 0;
    return true;
}

void PageFlow::BreakPage()
{
    PrintPageFooter(printer_);
    printer_.NewPage();
    space_ = 0;
    pageHeader_(printer_);
}

} // namespace spanwright
