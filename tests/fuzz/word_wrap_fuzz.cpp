// The page model's word wrapper on any text at any width, on the fixed-metrics recording surface:
// it never crashes or hangs, the lines it gives put together are the text again, the counter
// agrees with the printer, and every line but the last of a piece fits the width or is one
// character.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/printing/page_helpers.h"
#include "core/util/text.h"
#include "cpu_time_limit.h"
#include "support/recording_surface.h"

using namespace spanwright;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    if (size < 2) return 0;
    // The first byte is the width in tenths of a millimetre (a negative one too), the second the
    // font size; the rest is the text as a job's comments or notes hold it.
    const double width = (static_cast<int8_t>(data[0])) / 10.0 * 4;
    testing_support::RecordingSurface printer;
    printer.SetFontSize(1 + data[1] % 40);
    const std::string text = DecodeCp1252(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));

    const auto lines = WrapTextLines(printer, text, width);
    if (lines.empty()) std::abort();
    // Put together (with CR LF where the text broke its lines), the lines are the text.
    std::string joined;
    std::size_t line = 0;
    for (std::string_view rest = text;;) {
        const std::size_t at = rest.find("\r\n");
        const std::string_view piece = rest.substr(0, at);
        std::string part;
        const std::size_t first = line;
        while (part.size() < piece.size() && line < lines.size()) part += lines[line++];
        if (part != piece) std::abort();
        if (part.empty()) { // an empty piece is one empty line
            if (line >= lines.size() || !lines[line].empty()) std::abort();
            ++line;
        }
        for (std::size_t k = first; k + 1 < line; ++k)
            if (printer.TextWidth(lines[k]) > width && CharCount(lines[k]) > 1) std::abort();
        joined += part;
        if (at == std::string_view::npos) break;
        joined += "\r\n";
        rest.remove_prefix(at + 2);
    }
    if (joined != text || line != lines.size()) std::abort();

    const int counted = CountPrintLines(printer, text, width);
    if (counted != static_cast<int>(std::min<std::size_t>(lines.size(), 32767))) std::abort();
    PrintWrappedText(printer, text, width, 100, 0, 0, kAlignLeft, kAlignTop);
    if (printer.Texts().size() != lines.size()) std::abort();
    return 0;
}
