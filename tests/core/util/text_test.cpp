#include <gtest/gtest.h>

#include "core/util/text.h"

namespace spanwright {
namespace {

TEST(Text, EveryWindows1252ByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = DecodeCp1252(all);
    EXPECT_EQ(CharCount(utf8), 256u);
    EXPECT_EQ(EncodeCp1252(utf8), all);
}

TEST(Text, MapsTheCharactersThePrintoutsUse)
{
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"m\u00B2", "m\xB2"}, // superscript two of kg/m²
        {"\u00D83.75mm", "\xD8"
                         "3.75mm"}, // nail diameter in the lamination note
        {"\u20AC5", "\x80"
                    "5"},   // euro sign, one of the bytes 0x80..0x9F
        {"\u2013", "\x96"}, // en dash
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(EncodeCp1252(c.utf8), std::string(c.bytes));
        EXPECT_EQ(DecodeCp1252(c.bytes), c.utf8);
    }
}

TEST(Text, RefusesWhatAFileCannotHold)
{
    EXPECT_FALSE(EncodeCp1252("\u4E2D"));           // a CJK character
    EXPECT_FALSE(EncodeCp1252("\xF0\x9F\x98\x80")); // an emoji
    EXPECT_FALSE(EncodeCp1252("\xC3"));             // broken UTF-8
    EXPECT_FALSE(EncodeCp1252("\xC0\x80"));         // overlong encoding
    EXPECT_TRUE(IsCp1252Text("Caf\u00E9"));
    EXPECT_FALSE(IsCp1252Text("\u0100"));
}

TEST(Text, CountsAndCutsByCharacters)
{
    const std::string text = "m\u00B2 \u20AC";
    EXPECT_EQ(CharCount(text), 4u);
    EXPECT_EQ(CharSubstr(text, 1, 2), "\u00B2 ");
    EXPECT_EQ(CharSubstr(text, 3), "\u20AC");
    EXPECT_EQ(CharSubstr(text, 9, 2), "");
    EXPECT_EQ(CharSubstr("4.255", 0, 4), "4.25");
}

TEST(Text, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks("\r\nnote\r\n "), "\r\nnote\r\n");
    EXPECT_EQ(TrimBlanks("\tx"), "\tx");
}

TEST(Text, ListsSortInAnyLetterCaseCapitalsFirst)
{
    const struct {
        const char* a;
        const char* b;
        bool before;
    } cases[] = {
        {"apple", "Banana", true},
        {"Banana", "apple", false},
        {"Nails", "nails", true},
        {"nails", "Nails", false},
        {"Nails", "Nails", false},
        {"Nail", "nails", true},
        {"Éclisse", "eclisse", false},
        {"éclisse", "Zinc", false}, // an accented letter after "z", by its number
        {"Œuvre", "œuvre", true},
        {"Stud_", "Studs", true}, // "_" before a small letter, as in any case
        {"", "a", true},
    };
    for (const auto& c : cases) EXPECT_EQ(ListsBefore(c.a, c.b), c.before) << c.a << " / " << c.b;
}

// A long run (a file name) gets a place to break after each of its characters; words, a path's
// folders and a text that says itself where it breaks stay as they are. An amount is never broken:
// no place to break inside it, a minus sign joined to its "$". Taking the marks out again gives the
// text back.
TEST(Text, ALongRunMayBreakAfterEachCharacterAndAnAmountNowhere)
{
    const auto shown = [](std::string text) { // "|" for each zero-width space, "~" for each word joiner
        for (std::size_t at; (at = text.find(kZeroWidthSpace)) != std::string::npos;)
            text.replace(at, kZeroWidthSpace.size(), "|");
        for (std::size_t at; (at = text.find(kWordJoiner)) != std::string::npos;)
            text.replace(at, kWordJoiner.size(), "~");
        return text;
    };
    // A character `count` times, joined by `between`.
    const auto times = [](const std::string& character, int count, const std::string& between = "") {
        std::string text;
        for (int i = 0; i < count; ++i) text += (i > 0 ? between : "") + character;
        return text;
    };
    const std::string combined = "e\u0301"; // e and a combining acute accent
    const std::string zeroWidth(kZeroWidthSpace);
    struct Case {
        const char* what;
        std::string text, expected;
    };
    const Case cases[] = {
        {"words", "The file could not be created: File name too long.",
         "The file could not be created: File name too long."},
        {"a run as long as kept whole", "at " + times("L", 20) + " end", "at " + times("L", 20) + " end"},
        {"one longer", "at " + times("L", 21) + " end", "at " + times("L", 21, "|") + " end"},
        {"a path's long name, its folders kept", "The file /tmp/folder/" + times("L", 25) + ".sjr could",
         "The file /tmp/folder/" + times("L", 25, "|") + "|.|s|j|r could"},
        {"runs end at tabs and line breaks", times("L", 20) + "\t" + times("L", 20) + "\r\n" + times("L", 20),
         times("L", 20) + "\t" + times("L", 20) + "\r\n" + times("L", 20)},
        {"characters of two bytes", times("\u00e9", 21), times("\u00e9", 21, "|")},
        {"no break before a combining mark", times(combined, 11), times(combined, 11, "|")},
        {"a text with a zero-width space of its own", times("L", 25) + zeroWidth + times("L", 25),
         times("L", 25) + "|" + times("L", 25)},
        {"a negative amount joined to its minus sign", "may be no less than -$99,999,999,999.99",
         "may be no less than -~$99,999,999,999.99"},
        {"a small negative amount", "Cost may be no less than -$5.00", "Cost may be no less than -~$5.00"},
        {"a positive amount", "may be no more than $99,999,999,999.99", "may be no more than $99,999,999,999.99"},
        {"an amount longer than a run kept whole, with the sentence's full stop", "no more than $9,999,999,999,999.99.",
         "no more than $9,999,999,999,999.99."},
        {"a long negative amount in brackets", "(it would be -$10,099,999,697,020.20).",
         "(it would be -~$10,099,999,697,020.20)."},
        {"a long run holding an amount breaks around it, not inside", times("L", 21) + "-$1,234.50" + times("L", 2),
         times("L", 21, "|") + "|-~$1,234.50|" + times("L", 2, "|")},
        {"a minus sign before no amount, a dollar before no digit", "-x -$ $x 5-$", "-x -$ $x 5-$"},
        {"a text with a word joiner of its own", "no less than -" + std::string(kWordJoiner) + "$5.00",
         "no less than -~$5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string broken = WithBreaksInLongRuns(c.text);
        EXPECT_EQ(shown(broken), c.expected);
        if (c.text.find(kZeroWidthSpace) != std::string::npos || c.text.find(kWordJoiner) != std::string::npos)
            continue;
        EXPECT_EQ(WithoutBreakMarks(broken), c.text);
    }
}

TEST(Text, SignatureHasTheFixedShape)
{
    ASSERT_EQ(DataFileSignature.size(), 39u);
    for (std::size_t i = 0; i < DataFileSignature.size(); ++i) {
        const char c = DataFileSignature[i];
        if (i % 8 == 7)
            EXPECT_EQ(c, '-') << i;
        else
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << i;
    }
}

} // namespace
} // namespace spanwright
