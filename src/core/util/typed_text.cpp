#include "core/util/typed_text.h"

#include <algorithm>
#include <vector>

#include "core/util/text.h"

namespace spanwright {

namespace {

// The characters (code points) of a UTF-8 text, each as its own UTF-8 text.
std::vector<std::string_view> Characters(std::string_view utf8)
{
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= utf8.size(); ++i)
        if (i == utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            characters.push_back(utf8.substr(start, i - start));
            start = i;
        }
    return characters;
}

bool IsControl(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return first < 0x20 || first == 0x7F;
    // U+0080 to U+009F: C2 80 to C2 9F.
    return character.size() == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F;
}

bool Refused(std::string_view character, const TypingRules& rules)
{
    if (rules.lines && character == "\n") return false;
    if (IsControl(character)) return true;
    if (rules.refuseComma && character == ",") return true;
    return !IsCp1252Text(character);
}

// The characters a text counts, a line break two in a box with lines.
std::size_t Units(const std::vector<std::string_view>& characters, std::size_t from, std::size_t to,
                  const TypingRules& rules)
{
    std::size_t units = 0;
    for (std::size_t i = from; i < to; ++i) units += rules.lines && characters[i] == "\n" ? 2 : 1;
    return units;
}

} // namespace

std::optional<TypedEdit> KeptOfTypedEdit(std::string_view before, std::string_view after, std::size_t caret,
                                         const TypingRules& rules)
{
    const auto old = Characters(before);
    const auto now = Characters(after);
    caret = std::min(caret, now.size());
    // Behind the caret the text is as it was; before what the edit put in, as far as it is the same.
    // A caret that cannot stand behind what was put in makes all of the new end count as put in.
    if (now.size() - caret > old.size()) caret = now.size();
    const std::size_t end = now.size() - caret;
    std::size_t start = 0;
    while (start < caret && start < old.size() - end && now[start] == old[start]) ++start;

    for (std::size_t i = start; i < caret; ++i)
        if (Refused(now[i], rules)) return std::nullopt;

    std::size_t kept = caret;
    if (rules.limit > 0) {
        const std::size_t oldUnits = Units(old, 0, old.size(), rules);
        const std::size_t most = std::max(rules.limit, oldUnits);
        std::size_t units = Units(now, 0, now.size(), rules);
        while (units > most && kept > start) {
            --kept;
            units -= rules.lines && now[kept] == "\n" ? 2 : 1;
        }
        if (units > most) return std::nullopt;
        if (kept == start && caret > start) return std::nullopt;
    }
    TypedEdit edit;
    for (std::size_t i = 0; i < kept; ++i) edit.text += now[i];
    for (std::size_t i = caret; i < now.size(); ++i) edit.text += now[i];
    edit.caret = kept;
    return edit;
}

std::string PastedText(std::string_view utf8, const TypingRules& rules)
{
    static constexpr std::string_view kLineSeparator = "\u2028";
    static constexpr std::string_view kParagraphSeparator = "\u2029";
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view rest = utf8.substr(i);
        std::size_t lineBreak = 0;
        if (rest.substr(0, 2) == "\r\n")
            lineBreak = 2;
        else if (rest.front() == '\r' || rest.front() == '\n')
            lineBreak = 1;
        else if (rest.substr(0, 3) == kLineSeparator || rest.substr(0, 3) == kParagraphSeparator)
            lineBreak = 3;
        if (lineBreak > 0) {
            if (!rules.lines) break;
            text += '\n';
            i += lineBreak;
            continue;
        }
        text += rest.front() == '\t' ? ' ' : rest.front();
        ++i;
    }
    return text;
}

} // namespace spanwright
