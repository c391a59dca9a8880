#include "core/printing/page_helpers.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/util/files.h"

namespace spanwright {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the first UTF-8 character of a non-empty text.
std::size_t FirstCharLength(std::string_view text)
{
    std::size_t length = 1;
    while (length < text.size() && IsContinuationByte(text[length])) ++length;
    return length;
}

// Prints the logo, the product line, the tagline and the bar under them; answers the bar's foot.
// The tagline stays left of the logo, where the bar ends: on paper too narrow for it at 7 pt it is
// printed smaller, just enough.
double PrintHeaderTop(PrintSurface& printer)
{
    const double width = printer.PageWidth();
    printer.DrawPicture(PrintLogoPath(), width - 50, 0, 50, 21);
    printer.SetCurrentX(0);
    printer.SetFontSize(16);
    printer.SetFontBold(true);
    printer.Print(kProductLine);
    printer.SetFontSize(7);
    PrintTextLineWhole(printer, kTagline, width - 51, 0, printer.CurrentY(), kAlignLeft);
    const double y = printer.CurrentY();
    printer.FillBox(0, y, width - 51, y + 1);
    return y + 1;
}

// Byte length of the longest start of a text, in whole characters, that is no wider than the width;
// 0 when not even the first character fits. Widths grow with the text, so the start is found by
// measuring starts of 1, 2, 4, ... characters until one is too wide, then halving the gap: the
// measured texts add up to a few times the line's own length, however long the text is.
std::size_t FittingLength(PrintSurface& printer, std::string_view text, double width)
{
    std::vector<std::size_t> ends{0}; // ends[n]: byte offset after the first n characters
    const auto end = [&](std::size_t n) {
        while (ends.size() <= n && ends.back() < text.size())
            ends.push_back(ends.back() + FirstCharLength(text.substr(ends.back())));
        return ends[std::min(n, ends.size() - 1)];
    };
    const auto fits = [&](std::size_t n) { return printer.TextWidth(text.substr(0, end(n))) <= width; };

    std::size_t fitting = 0; // characters known to fit
    std::size_t tooWide = 0; // characters known not to fit; 0 while none is known
    for (std::size_t n = 1; tooWide == 0; n *= 2) {
        const bool whole = end(n) == text.size();
        if (whole) n = ends.size() - 1;
        if (fits(n)) {
            fitting = n;
            if (whole) return text.size();
        } else {
            tooWide = n;
        }
    }
    while (tooWide - fitting > 1) {
        const std::size_t middle = fitting + (tooWide - fitting) / 2;
        (fits(middle) ? fitting : tooWide) = middle;
    }
    return end(fitting);
}

// Byte length of the first line of a text wrapped to the width: the whole text when it fits or is a
// single character; else up to its last blank that lets it fit (the blank stays on the line); when
// not even the first word fits, as many characters as fit and at least one.
std::size_t FirstLineLength(PrintSurface& printer, std::string_view text, double width)
{
    if (text.empty() || FirstCharLength(text) == text.size()) return text.size();
    const std::size_t fitting = FittingLength(printer, text, width);
    if (fitting == text.size()) return fitting;
    if (fitting > 0)
        if (const std::size_t blank = text.rfind(' ', fitting - 1); blank != std::string_view::npos) return blank + 1;
    return std::max(fitting, FirstCharLength(text));
}

// The title band of the page header, and where the body starts below it.
constexpr double kTitleBandTop = 11;
constexpr double kTitleBandHeight = 11;
constexpr double kBodyTop = 25;
constexpr std::string_view kEllipsis = "…";

// The lines of a page title as the header prints them: wrapped to the width, as many as fit the
// room between the bar and the body. A longer title (only a hand-made job file holds one) keeps the
// lines that fit, the last of them shortened to end with "…".
std::vector<std::string> PageTitleLines(PrintSurface& printer, std::string_view title, double width, double room)
{
    std::vector<std::string> lines = WrapTextLines(printer, title, width);
    const double lineHeight = printer.TextHeight("Text To Print");
    const auto fitting = std::max<std::size_t>(1, static_cast<std::size_t>(room / lineHeight));
    if (lines.size() <= fitting) return lines;
    lines.resize(fitting);
    std::string last = lines.back();
    while (!last.empty() && last.back() == ' ') last.pop_back();
    const double ellipsis = printer.TextWidth(kEllipsis);
    if (printer.TextWidth(last) + ellipsis > width) {
        last = WrapOffLine(printer, last, width - ellipsis).line;
        while (!last.empty() && last.back() == ' ') last.pop_back();
    }
    lines.back() = last + std::string(kEllipsis);
    return lines;
}

} // namespace

std::filesystem::path PrintLogoPath() { return ProgramFolder() / "Images" / "Logo.png"; }

bool PrintPageHeader(PrintSurface& printer, std::string_view title, float titleFontSize)
{
    try {
        const FontScope font(printer);
        const double bar = PrintHeaderTop(printer);
        printer.SetFontSize(titleFontSize);
        printer.SetFontBold(true);
        const double width = printer.PageWidth() - 51;
        const std::vector<std::string> lines = PageTitleLines(printer, title, width, kBodyTop - bar);
        const double height = static_cast<double>(lines.size()) * printer.TextHeight("Text To Print");
        // Centred on the band; a title that would then reach the bar or the body is moved down or up
        // to stay between them.
        double top = kTitleBandTop + (kTitleBandHeight - height) / 2;
        top = std::max(std::min(top, kBodyTop - height), bar);
        for (const std::string& line : lines) top = PrintTextLine(printer, line, width, 0, top, kAlignLeft);
        printer.SetCurrentY(kBodyTop);
        printer.SetCurrentX(0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PrintContinuationPageHeader(PrintSurface& printer)
{
    try {
        const FontScope font(printer);
        PrintHeaderTop(printer);
        printer.SetCurrentY(25);
        printer.SetCurrentX(0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void PrintPageFooter(PrintSurface& printer)
{
    if (printer.TimeStamp().empty())
        printer.SetTimeStamp(
            FormatTimeStamp(ToLocalDateTime(printer.Now()), printer.DateSeparator(), printer.TimeSeparator()));
    const FontScope font(printer);
    printer.SetFontSize(6);
    printer.SetFontBold(false);

    const double width = printer.PageWidth();
    const double y = printer.PageHeight() - printer.TextHeight("Page") - 1;
    printer.SetCurrentX(0);
    printer.SetCurrentY(y);
    printer.FillBox(0, y, width, y + 0.25);
    printer.SetCurrentX(0);
    printer.SetCurrentY(y + 0.25);
    printer.Print(printer.TimeStamp());
    const std::string page = "Page " + std::to_string(printer.Page());
    printer.SetCurrentX(width - printer.TextWidth(page));
    printer.SetCurrentY(y + 0.25);
    printer.Print(page);
}

WrappedLine WrapOffLine(PrintSurface& printer, std::string_view text, double width)
{
    const std::size_t length = FirstLineLength(printer, text, width);
    return {std::string(text.substr(0, length)), std::string(text.substr(length))};
}

std::vector<std::string> WrapTextLines(PrintSurface& printer, std::string_view text, double width)
{
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t at = text.find(kCrLf);
        std::string_view rest = text.substr(0, at);
        for (std::size_t length = FirstLineLength(printer, rest, width); length < rest.size();
             length = FirstLineLength(printer, rest, width)) {
            lines.emplace_back(rest.substr(0, length));
            rest.remove_prefix(length);
        }
        lines.emplace_back(rest);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + kCrLf.size());
    }
    return lines;
}

int16_t CountPrintLines(PrintSurface& printer, std::string_view text, double width)
{
    const std::size_t count = WrapTextLines(printer, text, width).size();
    if (count > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
        return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(count);
}

float PrintWrappedText(PrintSurface& printer, std::string_view text, double width, double boxHeight, double left,
                       double top, int16_t horizontal, int16_t vertical)
{
    const std::vector<std::string> lines = WrapTextLines(printer, text, width);
    const double lineHeight = printer.TextHeight("Text To Print");
    const double height = static_cast<double>(lines.size()) * lineHeight;
    if (vertical == kAlignBottom)
        top = top + boxHeight - height;
    else if (vertical == kAlignCentre)
        top = top + (boxHeight - height) / 2;
    for (const std::string& line : lines) top = PrintTextLine(printer, line, width, left, top, horizontal);
    return static_cast<float>(top);
}

float PrintTextLine(PrintSurface& printer, std::string_view text, double width, double left, double top,
                    int16_t horizontal)
{
    double x = left;
    if (horizontal == kAlignRight)
        x = left + width - printer.TextWidth(text);
    else if (horizontal == kAlignCentre)
        x = left + (width - printer.TextWidth(text)) / 2;
    printer.SetCurrentX(x);
    printer.SetCurrentY(top);
    printer.Print(text);
    return static_cast<float>(printer.CurrentY());
}

float PrintTextLineWhole(PrintSurface& printer, std::string_view text, double width, double left, double top,
                         int16_t horizontal)
{
    double measured = printer.TextWidth(text);
    if (measured <= width || width <= 0) return PrintTextLine(printer, text, width, left, top, horizontal);

    const FontScope font(printer);
    const double lineHeight = printer.TextHeight(text);
    const double ascent = printer.TextAscent();
    // The size is reduced in proportion to what the text lacks. A printer's text widths are not
    // exactly proportional to the size (its glyphs are fitted to its dots), so the text is measured
    // again, and while it is still too wide reduced again, by at least a thousandth a step.
    constexpr int kMostFittingSteps = 64;
    constexpr double kLeastFittingStep = 0.999;
    double size = printer.FontSize();
    for (int step = 0; step < kMostFittingSteps && measured > width; ++step) {
        size *= step == 0 ? width / measured : std::min(width / measured, kLeastFittingStep);
        printer.SetFontSize(size);
        measured = printer.TextWidth(text);
    }
    // On the baseline of the line it stands in, like the texts beside it, and not below its foot.
    const double reducedTop =
        std::min(top + ascent - printer.TextAscent(), top + lineHeight - printer.TextHeight(text));
    PrintTextLine(printer, text, width, left, reducedTop, horizontal);
    printer.SetCurrentY(top + lineHeight);
    return static_cast<float>(top + lineHeight);
}

std::string PrinterErrorMessage(std::string_view documentName)
{
    return "There is a problem with your computers printer which is preventing the " + std::string(documentName) +
           " from being printed.\r\n\r\nCheck that the printer is connected correctly and is turned on, then try "
           "again.";
}

std::optional<std::string> RunPrintJob(PrintSurface& printer, std::string_view documentName,
                                       const std::function<bool()>& body)
{
    bool printed = false;
    try {
        printed = body();
        if (printed) printer.EndDocument();
    } catch (const std::exception&) {
        printed = false;
    }
    if (printed) return std::nullopt;
    printer.CancelDocument();
    return PrinterErrorMessage(documentName);
}

} // namespace spanwright
