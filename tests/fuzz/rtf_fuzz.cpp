// The rich-text reader of the help documents on any bytes. The fuzz build has no Qt, so this is the
// core reader alone, not the Qt document it fills: it never crashes or hangs, its text is valid
// UTF-8, and indents, spacing and font sizes stay within what a page can show.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/util/rtf.h"
#include "cpu_time_limit.h"

using namespace spanwright;

namespace {

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    const auto document = ParseRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!document) return 0;
    std::size_t characters = 0;
    for (const auto& paragraph : document->paragraphs) {
        if (!Within(paragraph.leftIndent, -kLargestParagraphTwips, kLargestParagraphTwips) ||
            !Within(paragraph.firstLineIndent, -kLargestParagraphTwips, kLargestParagraphTwips) ||
            !Within(paragraph.spaceBefore, 0, kLargestParagraphTwips) ||
            !Within(paragraph.spaceAfter, 0, kLargestParagraphTwips))
            std::abort();
        for (const auto& run : paragraph.runs) {
            if (!IsValidUtf8(run.text) || !(run.fontSize > 0 && run.fontSize <= 1638)) std::abort();
            characters += run.text.size();
        }
    }
    // Every byte gives at most one character of at most 3 bytes (and \uN at most 4).
    if (characters > 4 * size) std::abort();
    return 0;
}
