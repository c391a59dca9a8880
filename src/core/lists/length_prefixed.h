#pragma once
// Texts stored with their length in front, as the two type-list files keep their descriptions and
// dimensions: five zero-padded digits counting the text's characters, then the text, then one
// separator character (written ",", never looked at when read).
#include <optional>
#include <string>
#include <string_view>

namespace spanwright {

// The longest text a length field can give back: a reader takes a length as a 16-bit number.
inline constexpr std::size_t kLongestPrefixedText = 32767;

// Takes a length field, the text of that many characters and the separator after it off the front
// of `rest`. Nothing, and `rest` unchanged, when they are not there: fewer than five characters, a
// length that is not a number (a fraction goes to the nearest whole number, a half to the even one)
// or is negative or over 32767, or fewer than length + 1 characters after the field.
std::optional<std::string> TakeLengthPrefixedText(std::string_view& rest);

// The length field and the text, as in "00011Stud Timber"; nothing for a text longer than a reader
// can take back.
std::optional<std::string> LengthPrefixed(std::string_view text);

} // namespace spanwright
