/*
 * Stores and takes texts that carry their own length, the format deciding the unit, how the length
 * field is read, the longest text and the separator. Taking measures the field, reads the length
 * from it, then measures the text and any separator, and a failure at one of these steps ends it
 * with nothing. The caller's view moves on last, after everything has been found, so a failed take
 * can be tried again in another way.
 */
#include "core/util/length_prefixed.h"

#include <string>

#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// The bytes that `count` characters at the start of `text` take; nothing when it has fewer.
std::optional<std::size_t> BytesOf(std::string_view text, std::size_t count, CharacterUnit unit)
{
    if (unit == CharacterUnit::Utf8Character) return BytesOfChars(text, count);
    if (count > text.size()) return std::nullopt;
    return count;
}

std::optional<std::size_t> LeadingWholeNumber(std::string_view field, std::size_t longest)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    std::size_t value = 0;
    // The field holds five characters, so the value cannot pass 99999 and the sum cannot overflow.
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10 + static_cast<std::size_t>(field[i] - '0');
    // A minus sign alone refuses nothing: "-0000" is 0, while "-0003" gives nothing.
    if ((negative && value != 0) || value > longest) return std::nullopt;
    return value;
}

std::optional<std::size_t> RoundedNumber(std::string_view field, std::size_t longest)
{
    const auto value = ReadNumber(field);
    if (!value) return std::nullopt;
    // Rounding comes before the test of the sign, so "-0.5" is taken as 0, while "-0.6" rounds to
    // -1 and is refused.
    const double length = RoundHalfEven(*value, 0);
    if (length < 0 || length > static_cast<double>(longest)) return std::nullopt;
    return static_cast<std::size_t>(length);
}

std::optional<std::size_t> ReadLength(std::string_view field, const LengthPrefixedFormat& format)
{
    if (format.reading == LengthReading::LeadingWholeNumber) return LeadingWholeNumber(field, format.longest);
    return RoundedNumber(field, format.longest);
}

} // namespace

std::optional<std::string_view> TakeLengthPrefixed(std::string_view& rest, const LengthPrefixedFormat& format)
{
    const auto fieldBytes = BytesOf(rest, kLengthFieldSize, format.unit);
    if (!fieldBytes) return std::nullopt;
    const auto length = ReadLength(rest.substr(0, *fieldBytes), format);
    if (!length) return std::nullopt;
    const std::string_view after = rest.substr(*fieldBytes);
    const auto textBytes = BytesOf(after, *length, format.unit);
    if (!textBytes) return std::nullopt;
    std::size_t taken = *textBytes;
    if (format.separatorFollows) {
        // A complete text at the end of the input is still refused when its separator is missing.
        const auto separatorBytes = BytesOf(after.substr(taken), 1, format.unit);
        if (!separatorBytes) return std::nullopt;
        taken += *separatorBytes;
    }
    rest = after.substr(taken);
    // The answer is a view of the caller's bytes, without the separator, and lives no longer than
    // they do.
    return after.substr(0, *textBytes);
}

std::optional<std::string> LengthPrefixed(std::string_view text, const LengthPrefixedFormat& format)
{
    const std::size_t length = format.unit == CharacterUnit::Utf8Character ? CharCount(text) : text.size();
    if (length > format.longest) return std::nullopt;
    std::string field = std::to_string(length);
    if (field.size() < kLengthFieldSize) field.insert(0, kLengthFieldSize - field.size(), '0');
    field += text;
    if (format.separatorFollows) field += ',';
    return field;
}

} // namespace spanwright
