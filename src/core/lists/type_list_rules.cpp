#include "core/lists/type_list_rules.h"

#include "core/util/text.h"

namespace spanwright {

namespace {

// A Windows-1252 byte in small letters.
unsigned char SmallLetter(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20); // À to Þ, not ×
    switch (c) {
    case 0x8A:
        return 0x9A; // Š
    case 0x8C:
        return 0x9C; // Œ
    case 0x8E:
        return 0x9E; // Ž
    case 0x9F:
        return 0xFF; // Ÿ
    default:
        return c;
    }
}

std::string Folded(std::string_view text)
{
    const std::string trimmed = TrimBlanks(text);
    auto bytes = EncodeCp1252(trimmed);
    // A text the files cannot hold is compared as it is.
    if (!bytes) return trimmed;
    for (char& c : *bytes) c = static_cast<char>(SmallLetter(static_cast<unsigned char>(c)));
    return *bytes;
}

} // namespace

bool SameDescription(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

bool IsDuplicateDescription(const std::vector<std::string>& descriptions, std::string_view typed,
                            std::size_t modifiedRow)
{
    const std::string wanted = Folded(typed);
    for (std::size_t row = 1; row <= descriptions.size(); ++row)
        if (row != modifiedRow && Folded(descriptions[row - 1]) == wanted) return true;
    return false;
}

bool DescriptionBefore(std::string_view a, std::string_view b) { return a < b; }

} // namespace spanwright
