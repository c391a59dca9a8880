#pragma once
// What a text box keeps of an edit the user makes (typing, pasting, dropping): the one rule of every
// box of the program. Texts the program writes into a box are not edits and are kept as written.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace spanwright {

struct TypingRules {
    // Characters the user may bring the text to; 0: no limit. A text the program wrote longer than
    // this may be edited, but not made longer.
    std::size_t limit = 0;
    // A comma would split a field of the calculator parameters text.
    bool refuseComma = false;
    // The box has lines: a line break may be typed, and it counts two characters (CR LF in a file).
    bool lines = false;
};

struct TypedEdit {
    std::string text;      // the box's text, UTF-8
    std::size_t caret = 0; // in characters: just after what the edit put in
    bool operator==(const TypedEdit&) const = default;
};

// The box's text after an edit that took it from `before` to `after` (UTF-8), the caret standing at
// `caret` (characters) just after what the edit put in; an edit keeps the end of the text behind the
// caret as it was. Nothing when the edit is refused: what it put in holds a character an 8-bit file
// cannot store, a control character (a line break is one, unless the box has lines) or a refused
// comma, or none of it fits. What does not fit the limit is cut from the end of what was put in.
std::optional<TypedEdit> KeptOfTypedEdit(std::string_view before, std::string_view after, std::size_t caret,
                                         const TypingRules& rules);

// What a text pasted, dropped or committed by an input method brings into a box, before the rule
// above judges it. A copied line, a spreadsheet cell or a row of cells carries line breaks and tabs
// that the user did not mean as part of the text: in a one-line box the text ends at its first line
// break (that break and any lines after it are left out: the box holds one line), and a tab becomes
// one blank in every box. Line breaks of other systems (CR LF, a lone CR, the Unicode line and
// paragraph separators) count as one, and become "\n" in a box with lines. Every other character is
// left for the rule to judge.
std::string PastedText(std::string_view utf8, const TypingRules& rules);

} // namespace spanwright
