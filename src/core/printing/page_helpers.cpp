#include "core/printing/page_helpers.h"

#include <limits>

#include "core/util/files.h"

namespace spanwright {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the last UTF-8 character of a non-empty text.
std::size_t LastCharLength(std::string_view text)
{
    std::size_t length = 1;
    while (length < text.size() && IsContinuationByte(text[text.size() - length])) ++length;
    return length;
}

// Byte length of the first UTF-8 character of a non-empty text.
std::size_t FirstCharLength(std::string_view text)
{
    std::size_t length = 1;
    while (length < text.size() && IsContinuationByte(text[length])) ++length;
    return length;
}

// Logo, product line, tagline and bar; the pen ends below the bar's top line.
void PrintHeaderTop(PrintSurface& printer)
{
    const double width = printer.PageWidth();
    printer.DrawPicture(PrintLogoPath(), width - 50, 0, 50, 21);
    printer.SetCurrentX(0);
    printer.SetFontSize(16);
    printer.SetFontBold(true);
    printer.Print(kProductLine);
    printer.SetFontSize(7);
    printer.Print(kTagline);
    const double y = printer.CurrentY();
    printer.FillBox(0, y, width - 51, y + 1);
}

// A text is wrapped while it is wider than the width and has more than one character: a single
// character wider than the width (a width of nothing) is printed on its own line, overhanging.
bool NeedsWrapping(PrintSurface& printer, std::string_view text, double width)
{
    return !text.empty() && FirstCharLength(text) < text.size() && printer.TextWidth(text) > width;
}

} // namespace

std::filesystem::path PrintLogoPath() { return ProgramFolder() / "Images" / "Logo.png"; }

bool PrintPageHeader(PrintSurface& printer, std::string_view title, float titleFontSize)
{
    try {
        const double size = printer.FontSize();
        const bool bold = printer.FontBold();
        PrintHeaderTop(printer);
        printer.SetFontSize(titleFontSize);
        printer.SetFontBold(true);
        PrintWrappedText(printer, title, printer.PageWidth() - 51, 11, 0, 11, kAlignLeft, kAlignCentre);
        printer.SetCurrentY(25);
        printer.SetCurrentX(0);
        printer.SetFontSize(size);
        printer.SetFontBold(bold);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PrintContinuationPageHeader(PrintSurface& printer)
{
    try {
        const double size = printer.FontSize();
        const bool bold = printer.FontBold();
        PrintHeaderTop(printer);
        printer.SetCurrentY(25);
        printer.SetCurrentX(0);
        printer.SetFontSize(size);
        printer.SetFontBold(bold);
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
    const double size = printer.FontSize();
    const bool bold = printer.FontBold();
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

    printer.SetFontSize(size);
    printer.SetFontBold(bold);
}

WrappedLine WrapOffLine(PrintSurface& printer, std::string_view text, double width)
{
    std::string_view line = text;
    while (!line.empty() && printer.TextWidth(line) > width) {
        // Cut back to the previous blank: the blank stays on the line.
        do {
            line.remove_suffix(LastCharLength(line));
        } while (!line.empty() && line.back() != ' ');
    }
    if (line.empty()) {
        // Not even the first word fits: break it inside, keeping as many characters as fit and at
        // least one, so that every text ends in a finite number of lines.
        std::size_t end = FirstCharLength(text);
        while (end < text.size()) {
            std::size_t next = end + FirstCharLength(text.substr(end));
            if (printer.TextWidth(text.substr(0, next)) > width) break;
            end = next;
        }
        line = text.substr(0, end);
    }
    return {std::string(line), std::string(text.substr(line.size()))};
}

int16_t CountPrintLines(PrintSurface& printer, std::string_view text, double width)
{
    long count = 0;
    for (std::size_t at = text.find(kCrLf); at != std::string_view::npos; at = text.find(kCrLf)) {
        count += CountPrintLines(printer, text.substr(0, at), width);
        text.remove_prefix(at + kCrLf.size());
    }
    count += 1;
    std::string rest(text);
    while (NeedsWrapping(printer, rest, width)) {
        rest = WrapOffLine(printer, rest, width).remainder;
        count += 1;
    }
    if (count > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(count);
}

float PrintWrappedText(PrintSurface& printer, std::string_view text, double width, double boxHeight, double left,
                       double top, int16_t horizontal, int16_t vertical)
{
    const int lines = CountPrintLines(printer, text, width);
    const double lineHeight = printer.TextHeight("Text To Print");
    if (vertical == kAlignBottom)
        top = top + boxHeight - lines * lineHeight;
    else if (vertical == kAlignCentre)
        top = top + (boxHeight - lines * lineHeight) / 2;

    for (std::size_t at = text.find(kCrLf); at != std::string_view::npos; at = text.find(kCrLf)) {
        top = PrintWrappedText(printer, text.substr(0, at), width, boxHeight, left, top, horizontal, kAlignTop);
        text.remove_prefix(at + kCrLf.size());
    }
    std::string rest(text);
    while (NeedsWrapping(printer, rest, width)) {
        WrappedLine wrapped = WrapOffLine(printer, rest, width);
        top = PrintTextLine(printer, wrapped.line, width, left, top, horizontal);
        rest = std::move(wrapped.remainder);
    }
    return PrintTextLine(printer, rest, width, left, top, horizontal);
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
