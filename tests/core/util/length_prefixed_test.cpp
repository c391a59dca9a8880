/*
 * Tests text that carries its own length in front: a field of five characters, then the text, then
 * in one format a separator. The first test hands input to TakeLengthPrefixed, which returns the
 * text and moves the caller's view past it, or refuses and leaves the view alone. The second
 * writes with LengthPrefixed and feeds the result back to the reader, so both functions must agree
 * on units, limits and separators.
 */
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

#include "core/util/length_prefixed.h"

namespace spanwright {
namespace {

// The three ways the program's files use length fields: a job file's records, the text fields inside
// a record, and the type-list files' texts (here with a small longest to reach it).
constexpr LengthPrefixedFormat kLenientBytes{CharacterUnit::Byte, LengthReading::LeadingWholeNumber, 99999, false};
constexpr LengthPrefixedFormat kLenientUtf8{CharacterUnit::Utf8Character, LengthReading::LeadingWholeNumber,
                                            std::numeric_limits<std::size_t>::max(), false};
constexpr LengthPrefixedFormat kRoundedWithSeparator{CharacterUnit::Utf8Character, LengthReading::RoundedNumber, 3,
                                                     true};

TEST(LengthPrefixed, ReadsTheLengthAsTheFormatSays)
{
    struct Case {
        const char* what;
        const LengthPrefixedFormat& format;
        std::string input;
        std::optional<std::string> text; // nothing: refused, and the input is left as it was
        std::string rest;
    };
    // In "  +2abcdef" the field is "  +2a", so the a is used up, the length is 2, the text is "bc"
    // and "def" is left. With 0001Øabc the unit decides where the field ends: five characters take
    // in the whole Ø, while five bytes split it and the text is its second byte. When rounding,
    // 002.5 becomes 2, so "ab" is taken, c is passed over as the separator and ",d" is left.
    const Case cases[] = {
        {"digits", kLenientBytes, "00003abcdef", "abc", "def"},
        {"the number at the start, after blanks and a sign", kLenientBytes, "  +2abcdef", "bc", "def"},
        {"no number is 0", kLenientUtf8, "xx   abc", "", "abc"},
        {"minus zero is 0", kLenientUtf8, "-0000abc", "", "abc"},
        {"a negative length", kLenientBytes, "-0001abc", std::nullopt, ""},
        {"a length past the end", kLenientBytes, "00009abc", std::nullopt, ""},
        {"fewer than five characters", kLenientUtf8, "0001", std::nullopt, ""},
        {"bytes cut a character", kLenientBytes, "00001\u00D8x", "\xC3", "\x98x"},
        {"characters keep it whole", kLenientUtf8, "00001\u00D8x", "\u00D8", "x"},
        {"the field's five are characters too", kLenientUtf8, "0001\u00D8abc", "a", "bc"},
        {"the field's five are bytes too", kLenientBytes, "0001\u00D8abc", "\x98", "abc"},
        {"a separator is passed over unread", kRoundedWithSeparator, "00002ab;cd", "ab", "cd"},
        {"a separator that is not there", kRoundedWithSeparator, "00002ab", std::nullopt, ""},
        {"a fraction rounds half to even", kRoundedWithSeparator, "002.5abc,d", "ab", ",d"},
        {"rounding up", kRoundedWithSeparator, "002.6abc,d", "abc", "d"},
        {"no number is refused when rounding", kRoundedWithSeparator, "xx   ,abc", std::nullopt, ""},
        {"a number with more after it", kRoundedWithSeparator, "0002xab,c", std::nullopt, ""},
        {"a negative length when rounding", kRoundedWithSeparator, "-0001a,b", std::nullopt, ""},
        {"the longest", kRoundedWithSeparator, "00003abc,", "abc", ""},
        {"longer than the longest", kRoundedWithSeparator, "00004abcd,", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string_view rest = c.input;
        const auto text = TakeLengthPrefixed(rest, c.format);
        EXPECT_EQ(text ? std::optional<std::string>(*text) : std::nullopt, c.text);
        // A refusal must not use up part of the input, so the expected rest is then the whole
        // input and not the row's empty rest.
        EXPECT_EQ(rest, c.text ? c.rest : c.input);
    }
}

TEST(LengthPrefixed, WritesWhatItReadsBack)
{
    struct Case {
        const char* what;
        const LengthPrefixedFormat& format;
        std::string text;
        std::optional<std::string> written;
    };
    // The count leaves out the separator but includes a comma inside the text: "a,b" is written as
    // 00003, the text and one more comma. The rows of 99999 and 100000 characters stand on either
    // side of the largest number five digits can hold.
    const Case cases[] = {
        {"empty", kLenientBytes, "", "00000"},
        {"bytes are counted", kLenientBytes, "\u00D8", "00002\u00D8"},
        {"characters are counted", kLenientUtf8, "\u00D8", "00001\u00D8"},
        {"with its separator", kRoundedWithSeparator, "a,b", "00003a,b,"},
        {"longer than the longest", kRoundedWithSeparator, "abcd", std::nullopt},
        {"the longest a length field holds", kLenientBytes, std::string(99999, 'x'), "99999" + std::string(99999, 'x')},
        {"one more", kLenientBytes, std::string(100000, 'x'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto written = LengthPrefixed(c.text, c.format);
        EXPECT_EQ(written, c.written);
        if (!written) continue;
        // The added z shows that the reader stops right after the text and its separator. The
        // joined string needs a name because rest only views it and would dangle over a temporary.
        const std::string followed = *written + "z";
        std::string_view rest = followed;
        EXPECT_EQ(TakeLengthPrefixed(rest, c.format), c.text);
        EXPECT_EQ(rest, "z");
    }

    // A format without a longest of its own writes a longer text whole, with as many digits as its
    // length takes: a record holding it is then refused whole, as too long for its own length field.
    EXPECT_EQ(LengthPrefixed(std::string(100000, 'x'), kLenientUtf8), "100000" + std::string(100000, 'x'));
}

} // namespace
} // namespace spanwright
