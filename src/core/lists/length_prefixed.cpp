/*
 * Converts between a text and its form behind a five-digit character count. Reading moves the
 * caller's view past what it took, so calls can follow one another along a line; writing adds no
 * separator, which is left to the caller.
 */
#include "core/lists/length_prefixed.h"

#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

std::optional<std::string> TakeLengthPrefixedText(std::string_view& rest)
{
    if (CharCount(rest) < 5) return std::nullopt;
    const std::string lengthField = CharSubstr(rest, 0, 5);
    const auto value = ReadNumber(lengthField);
    if (!value) return std::nullopt;
    // A field "002.5" counts 2 characters.
    const double length = RoundHalfEven(*value, 0);
    if (length < 0 || length > static_cast<double>(kLongestPrefixedText)) return std::nullopt;
    const auto n = static_cast<std::size_t>(length);
    const std::string_view afterLength = rest.substr(lengthField.size());
    // The extra character is the separator: "00005Nails" alone is refused.
    if (CharCount(afterLength) < n + 1) return std::nullopt;
    std::string text(afterLength.substr(0, CharOffset(afterLength, n)));
    rest = afterLength.substr(CharOffset(afterLength, n + 1));
    return text;
}

std::optional<std::string> LengthPrefixed(std::string_view text)
{
    const std::size_t length = CharCount(text);
    if (length > kLongestPrefixedText) return std::nullopt;
    std::string field = std::to_string(length);
    // The limit above keeps the field within five digits, so this subtraction cannot wrap.
    field.insert(0, 5 - field.size(), '0');
    return field + std::string(text);
}

} // namespace spanwright
