#pragma once
// A small reader of rich-text (RTF) documents, enough for the program's help documents: groups,
// paragraphs with alignment, indents and spacing, bold, italic, underline, font size, tabs, line
// breaks, bullets, the escapes \'hh and \uN, and the common typographic symbols. Text bytes and
// \'hh escapes are Windows-1252, whatever code page the document names. Destinations it does not
// show (font and colour tables, style sheets, document information, pictures, headers, footers
// and every {\* ...} group) are skipped whole, and so is the data of \binN.
//
// Indents and paragraph spacing are kept to what a page can show: indents within
// +-kLargestParagraphTwips, spacing from 0 to kLargestParagraphTwips (22 inches, the largest page
// a word processor offers); a larger value is taken as the bound.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spanwright {

inline constexpr int kLargestParagraphTwips = 31'680;

struct RtfRun {
    std::string text; // UTF-8; a tab is '\t', a line break inside the paragraph '\n'
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double fontSize = 12; // points
    bool operator==(const RtfRun&) const = default;
};

enum class RtfAlignment { Left, Right, Centre, Justify };

struct RtfParagraph {
    std::vector<RtfRun> runs;
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;      // twips
    int firstLineIndent = 0; // twips, relative to the left indent
    int spaceBefore = 0;     // twips
    int spaceAfter = 0;      // twips
    std::string Text() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
};

// Nothing when the text is not a rich-text document (it must begin with "{\rtf").
std::optional<RtfDocument> ParseRtf(std::string_view rtf);

} // namespace spanwright
