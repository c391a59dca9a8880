// The rule every text box applies to what the user types, pastes or drops.
#include <gtest/gtest.h>

#include "core/util/typed_text.h"

namespace spanwright {
namespace {

// One edit of a box: its text before, the whole text the edit would leave, and the expected
// answer. The inserted piece is not given, but follows from both texts and the caret: for "abcd",
// "a12345d" and caret 6, the tail "d" and the head "a" are unchanged, so "12345" replaced "bc".
struct Case {
    const char* what;
    const char* before;
    const char* after;
    std::size_t caret; // characters, after what the edit put in
    TypingRules rules;
    // std::nullopt is an edit refused whole, unlike TypedEdit{"", 0}, an accepted edit that
    // empties the box.
    std::optional<TypedEdit> kept;
};

TEST(TypedText, WhatABoxKeepsOfAnEdit)
{
    const TypingRules none;
    // An insertion is cut to the room left: "ab" to "a123b" has room for 4 - 2 = 2 characters, so
    // "a12b" stays, with the caret at 3. A text already past the limit may shrink or keep its
    // length, but not grow.
    const TypingRules four{4};
    // The second value refuses a comma, which the default rules keep.
    const TypingRules calculator{0, true};
    // The third value admits line breaks, each counting two towards the 10: eight characters and a
    // break fit, nine and a break make 11 and do not.
    const TypingRules comments{10, false, true};
    const Case cases[] = {
        {"a typed character", "ab", "abc", 3, none, TypedEdit{"abc", 3}},
        {"typed in the middle", "ac", "abc", 2, none, TypedEdit{"abc", 2}},
        {"an accented letter a file stores", "Caf", "Caf\u00e9", 4, none, TypedEdit{"Caf\u00e9", 4}},
        {"a character no 8-bit file stores", "ab", "a\u4e2db", 2, none, std::nullopt},
        {"a pasted text with one such character", "", "Nails \u0141", 7, none, std::nullopt},
        {"a control character", "ab", "a\tb", 2, none, std::nullopt},
        {"a C1 control character", "ab", "a\u0085b", 2, none, std::nullopt},
        {"DEL, a control character", "ab",
         "a\x7F"
         "b",
         2, none, std::nullopt},
        {"a line break in a one-line box", "ab", "a\nb", 2, none, std::nullopt},
        {"a line break where the box has lines", "ab", "a\nb", 2, comments, TypedEdit{"a\nb", 2}},
        {"a comma in a calculator box", "2", "2,", 2, calculator, std::nullopt},
        {"a comma elsewhere", "2", "2,", 2, none, TypedEdit{"2,", 2}},
        {"typing up to the limit", "abc", "abcd", 4, four, TypedEdit{"abcd", 4}},
        {"typing past the limit", "abcd", "abcde", 5, four, std::nullopt},
        {"a paste cut to the room left", "ab", "a123b", 4, four, TypedEdit{"a12b", 3}},
        {"a paste over a selection", "abcd", "a12345d", 6, four, TypedEdit{"a12d", 3}},
        {"a line break counts two", "12345678", "12345678\n", 9, comments, TypedEdit{"12345678\n", 9}},
        {"a line break that does not fit", "123456789", "123456789\n", 10, comments, std::nullopt},
        {"a paste ending in a line break that does not fit", "12345678", "12345678a\n", 10, comments,
         TypedEdit{"12345678a", 9}},
        {"shortening a longer text the program wrote", "abcdef", "abcde", 5, four, TypedEdit{"abcde", 5}},
        {"replacing within a longer text, no longer", "abcdef", "abXYef", 4, four, TypedEdit{"abXYef", 4}},
        {"growing a longer text the program wrote", "abcdef", "abcdefg", 7, four, std::nullopt},
        {"deleting everything", "abcd", "", 0, four, TypedEdit{"", 0}},
        {"a refused character is refused whole, even where a part would fit", "abc", "abc\u0141d", 5, four,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeptOfTypedEdit(c.before, c.after, c.caret, c.rules), c.kept);
    }
}

// Where lines are allowed, CR LF, a lone CR and the Unicode separators each become one "\n". Other
// characters pass through unchanged, even one no 8-bit file stores.
TEST(TypedText, APastedTextLosesTheLineBreakOfACopiedLineInAOneLineBoxAndATabBecomesABlank)
{
    const TypingRules oneLine{30};
    const TypingRules lines{255, false, true};
    const struct {
        const char* what;
        const char* pasted;
        const char* oneLine;   // what a one-line box is offered
        const char* withLines; // what a box with lines is offered
    } cases[] = {
        {"a copied line", "Smith Builders\n", "Smith Builders", "Smith Builders\n"},
        {"a line copied on another system", "Smith Builders\r\n", "Smith Builders", "Smith Builders\n"},
        {"a lone CR", "one\rtwo", "one", "one\ntwo"},
        {"two lines", "line one\r\nline two\r\n", "line one", "line one\nline two\n"},
        {"Unicode line and paragraph separators", "a\u2028b\u2029c", "a", "a\nb\nc"},
        {"a row of two cells", "90x45\t3.6\n", "90x45 3.6", "90x45 3.6\n"},
        {"a line break first", "\nsecond", "", "\nsecond"},
        {"other control characters are left to the rule", "a\vb\x01", "a\vb\x01", "a\vb\x01"},
        {"characters outside 8 bits are left to the rule", "\u2265 5", "\u2265 5", "\u2265 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A one-line box gets only what stands before the first break, not the lines joined:
        // "one\rtwo" gives "one", and a leading break gives an empty text.
        EXPECT_EQ(PastedText(c.pasted, oneLine), c.oneLine);
        EXPECT_EQ(PastedText(c.pasted, lines), c.withLines);
    }
}

} // namespace
} // namespace spanwright
