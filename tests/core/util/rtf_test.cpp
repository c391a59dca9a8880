/*
 * Tests ParseRtf, which turns rich text into paragraphs made of runs, or returns nothing when the
 * input is not rich text. The tests look at the result in layers: the plain text of the
 * paragraphs, the character formatting of the runs, then alignment, indents and spacing. Others
 * cover raw bytes, embedded binary data, oversized distances and refused input. Damaged documents,
 * such as ones with unclosed groups, must still give the text that could be read.
 */
#include <gtest/gtest.h>

#include "core/util/rtf.h"

namespace spanwright {

// GoogleTest calls this to show a run in a failure message, for example "both" b i 10. It finds
// the function through the namespace of its argument, so it must stay outside the unnamed
// namespace below.
void PrintTo(const RtfRun& run, std::ostream* out)
{
    *out << '"' << run.text << '"' << (run.bold ? " b" : "") << (run.italic ? " i" : "") << (run.underline ? " u" : "")
         << ' ' << run.fontSize;
}

namespace {

std::vector<std::string> ParagraphTexts(const RtfDocument& document)
{
    std::vector<std::string> texts;
    for (const auto& paragraph : document.paragraphs) texts.push_back(paragraph.Text());
    return texts;
}

TEST(Rtf, ReadsTheTextOfParagraphsAndEscapes)
{
    struct Case {
        std::string rtf;
        std::vector<std::string> paragraphs;
    };
    const Case cases[] = {
        {R"({\rtf1 Hello\par World\par})", {"Hello", "World"}},
        {R"({\rtf1 last paragraph without a mark})", {"last paragraph without a mark"}},
        {"{\\rtf1 two\r\nlines of the file\\par}", {"twolines of the file"}}, // file line ends are no text
        {R"({\rtf1 a\tab b\line c\par})", {"a\tb\nc"}},
        {R"({\rtf1 \{braces\} and \\ backslash\par})", {"{braces} and \\ backslash"}},
        {R"({\rtf1 caf\'e9 \'80 \'93quoted\'94\par})", {"caf\u00E9 \u20AC \u201Cquoted\u201D"}},
        {R"({\rtf1 m\u178?, \uc0\u8364 euro, \uc2\u937 XYOhm\par})", {"m\u00B2, \u20ACeuro, \u03A9Ohm"}},
        {R"({\rtf1 \u-3999?\par})", {"\uF061"}}, // negative: 16-bit two's complement
        {R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}{\*\generator Writer;}Body\par})",
         {"Body"}},
        {R"({\rtf1{\info{\title Secret}{\author Me}}{\*\unknowndest skipped {nested} too}Shown\par})", {"Shown"}},
        {R"({\rtf1{\pict\pngblip 89504e47}Picture gone\par})", {"Picture gone"}},
        {R"({\rtf1{\*\pn\pnlvlblt{\pntxtb\'B7}}{\pntext\'B7\tab}First item\par})", {"\u00B7\tFirst item"}},
        {R"({\rtf1 \bullet\tab Item\par})", {"\u2022\tItem"}},
        {R"({\rtf1 non\~breaking\-hyphen \emdash\endash\lquote\rquote\ldblquote\rdblquote\par})",
         {"non\u00A0breakinghyphen \u2014\u2013\u2018\u2019\u201C\u201D"}},
        {R"({\rtf1 empty\par\par end\par})", {"empty", "", "end"}},
        {R"({\rtf1 unknown \zzz42 words\par})", {"unknown words"}},
        {R"({\rtf1 unbalanced {group\par)", {"unbalanced group"}},
        {R"({\rtf1 trailing backslash\)", {"trailing backslash"}},
    };
    for (const auto& c : cases) {
        const auto document = ParseRtf(c.rtf);
        ASSERT_TRUE(document) << c.rtf;
        EXPECT_EQ(ParagraphTexts(*document), c.paragraphs) << c.rtf;
    }
}

TEST(Rtf, KeepsCharacterFormattingInRuns)
{
    const auto document =
        ParseRtf(R"({\rtf1\fs20 plain {\b bold {\i both}} \ul under\ulnone  \fs32 big\b  \b0 end\plain  reset\par})");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->paragraphs.size(), 1u);
    const std::vector<RtfRun> expected = {
        {"plain ", false, false, false, 10}, {"bold ", true, false, false, 10}, {"both", true, true, false, 10},
        {" ", false, false, false, 10},      {"under", false, false, true, 10}, {" ", false, false, false, 10},
        {"big", false, false, false, 16},    {" ", true, false, false, 16},     {"end", false, false, false, 16},
        {" reset", false, false, false, 12},
    };
    EXPECT_EQ(document->paragraphs[0].runs, expected);
}

TEST(Rtf, ParagraphFormattingAppliesToTheParagraphItEnds)
{
    // The third paragraph has no \pard, so it changes its alignment but keeps the indents of the
    // second. The fourth starts with \pard, which clears both.
    const auto document =
        ParseRtf(R"({\rtf1\pard\qc\sb120\sa240 Title\par\pard\li360\fi-360 Indented\par\qr Right\par\pard Left\par})");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->paragraphs.size(), 4u);
    const auto& p = document->paragraphs;
    EXPECT_EQ(p[0].alignment, RtfAlignment::Centre);
    EXPECT_EQ(p[0].spaceBefore, 120);
    EXPECT_EQ(p[0].spaceAfter, 240);
    EXPECT_EQ(p[1].alignment, RtfAlignment::Left);
    EXPECT_EQ(p[1].leftIndent, 360);
    EXPECT_EQ(p[1].firstLineIndent, -360);
    EXPECT_EQ(p[2].alignment, RtfAlignment::Right);
    EXPECT_EQ(p[2].leftIndent, 360);
    EXPECT_EQ(p[3].alignment, RtfAlignment::Left);
    EXPECT_EQ(p[3].leftIndent, 0);
}

TEST(Rtf, IndentsAndSpacingAreKeptToWhatAPageCanShow)
{
    // Spacing and indents are held to what a page can show, so that no document hands the text
    // layout a distance too large for it to lay out.
    struct Case {
        std::string words;
        int leftIndent, firstLineIndent, spaceBefore, spaceAfter;
    };
    const int most = kLargestParagraphTwips;
    // Indents are limited on both sides, from -most to most, while spacing stops at 0 below, so
    // \sb-120 gives 0. The numbers of twenty digits do not fit an int and must end at the limit,
    // not wrap round to some other value.
    const Case cases[] = {
        {R"(\sb200000000)", 0, 0, most, 0},
        {R"(\sb15000000\sa15000000)", 0, 0, most, most},
        {R"(\li99999999999999999999\fi-99999999999999999999)", most, -most, 0, 0},
        {R"(\li-40000\fi40000)", -most, most, 0, 0},
        {R"(\sb-120\sa-1)", 0, 0, 0, 0},
        {R"(\li31680\fi-31680\sb31680\sa31680)", most, -most, most, most},
        {R"(\li720\fi-360\sb120\sa240)", 720, -360, 120, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // The second paragraph has no formatting words of its own, so it shows that the limited
        // values carry over to the next paragraph.
        const auto document = ParseRtf("{\\rtf1" + c.words + " a\\par b\\par}");
        ASSERT_TRUE(document);
        ASSERT_EQ(document->paragraphs.size(), 2u);
        for (const auto& p : document->paragraphs) {
            EXPECT_EQ(p.leftIndent, c.leftIndent);
            EXPECT_EQ(p.firstLineIndent, c.firstLineIndent);
            EXPECT_EQ(p.spaceBefore, c.spaceBefore);
            EXPECT_EQ(p.spaceAfter, c.spaceAfter);
        }
    }
}

TEST(Rtf, TextBytesAreWindows1252AndBinaryDataIsSkipped)
{
    struct Case {
        std::string rtf;
        std::vector<std::string> paragraphs;
    };
    // The space after \bin6 ends the word and is not data. The six bytes are the two braces, the
    // backslash, the two line end characters and a brace, and the next brace closes the picture's
    // group. A count of 0 or below skips nothing, and one that runs past the end uses up the rest
    // of the document.
    const Case cases[] = {
        // Bytes above 0x7F in the text are Windows-1252 characters, not raw bytes copied into UTF-8.
        {"{\\rtf1 caf\xE9 \x80 \x93quoted\x94 \x81\\par}", {"caf\u00E9 \u20AC \u201Cquoted\u201D \u0081"}},
        {"{\\rtf1\\ansi\\ansicpg1252 \xB2\xB3\\par}", {"\u00B2\u00B3"}},
        // The data of \binN is passed over whatever its bytes (braces, backslashes, line ends).
        {"{\\rtf1 before{\\*\\blipuid x}{\\pict\\bin6 }{\\\r\n}}after\\par}", {"beforeafter"}},
        {"{\\rtf1 a\\bin3 \\}{b\\par}", {"ab"}},
        {"{\\rtf1 a\\bin0 b\\par}", {"ab"}},
        {"{\\rtf1 a\\bin-5 b\\par}", {"ab"}},
        {"{\\rtf1 cut short\\bin99999 ab", {"cut short"}},
        {"{\\rtf1 cut short\\bin99999999999999999999", {"cut short"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        const auto document = ParseRtf(c.rtf);
        ASSERT_TRUE(document);
        EXPECT_EQ(ParagraphTexts(*document), c.paragraphs);
    }
}

TEST(Rtf, RefusesWhatIsNotRichText)
{
    EXPECT_FALSE(ParseRtf(""));
    EXPECT_FALSE(ParseRtf("Plain text"));
    EXPECT_FALSE(ParseRtf("{\\rt"));
    // Line ends before the opening brace are accepted, and a document without any text still
    // counts as rich text.
    EXPECT_TRUE(ParseRtf("\r\n{\\rtf1}"));
}

} // namespace
} // namespace spanwright
