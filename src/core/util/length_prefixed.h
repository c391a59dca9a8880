#pragma once
// Texts stored with their length in front: five zero-padded digits counting the text's characters,
// then the text, so that the text may hold commas and line breaks. The job file stores its records
// so, a record its text fields, and the two type-list files their descriptions and dimensions; they
// differ in how leniently they read the five characters, in the longest text they take, in what
// they count (the bytes of 8-bit text, or the characters of the program's UTF-8 text) and in
// whether a separator follows the text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace spanwright {

inline constexpr std::size_t kLengthFieldSize = 5;

// What a length counts and what the five characters of the length field are.
enum class CharacterUnit {
    Byte,          // 8-bit text as it lies in a file: every byte is a character
    Utf8Character, // the program's UTF-8 text: every character (code point), which is one byte in a file
};

// How the five characters of a length are read.
enum class LengthReading {
    // The whole number at their start, blanks before it and a sign allowed, 0 when they hold none:
    // "00012", "12abc" and "  +12" are 12, "xx   " is 0; a negative number is refused.
    LeadingWholeNumber,
    // They must be numeric as a whole; a fraction goes to the nearest whole number, a half to the
    // even one ("002.5" is 2); a negative number is refused.
    RoundedNumber,
};

struct LengthPrefixedFormat {
    CharacterUnit unit;
    LengthReading reading;
    std::size_t longest;   // the longest text read or written
    bool separatorFollows; // one character after the text: written ",", passed over unread
};

// Takes a length field, the text of that many characters and, when the format has one, the
// separator after it off the front of `rest`, and answers the text. Nothing, and `rest` unchanged,
// when they are not there: fewer than five characters, a length the format does not read or that is
// longer than its longest, or fewer characters after the field than the length (and separator)
// take. A UTF-8 character is never cut in two: the five characters of the field are characters too.
std::optional<std::string_view> TakeLengthPrefixed(std::string_view& rest, const LengthPrefixedFormat& format);

// The length field and the text ("00011Stud Timber"), and the separator when the format has one;
// nothing for a text longer than the format's longest. A length of more than five digits is written
// whole, for a format whose longest allows it.
std::optional<std::string> LengthPrefixed(std::string_view text, const LengthPrefixedFormat& format);

} // namespace spanwright
