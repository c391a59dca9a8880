#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <tuple>

#include "core/printing/page_helpers.h"
#include "support/recording_surface.h"

namespace spanwright {
namespace {

using testing_support::RecordingSurface;
using Kind = RecordingSurface::Kind;

// The recording surface at 10 points: 1 mm a character, 5 mm a line.
std::vector<std::string> PrintedLines(RecordingSurface& printer)
{
    std::vector<std::string> lines;
    for (const auto& op : printer.Texts()) lines.push_back(op.text);
    return lines;
}

TEST(PageHelpers, CountPrintLinesBreaksOnlyAtCrLfAndWraps)
{
    struct Case {
        std::string text;
        double width;
        int lines;
    };
    const Case cases[] = {
        {"", 10, 1},
        {"A\r\nB", 10, 2},
        {"A\r\n", 10, 2},
        {"\r\n\r\n", 10, 3},
        {"A\rB\nC", 10, 1},            // a lone CR or LF is an ordinary character
        {"nospacesatall", 13, 1},      // fits exactly
        {"aaa bbb ccc", 8, 2},         // "aaa bbb " fits in 8
        {"aaa bbb ccc", 6, 3},         // cut back to "aaa "
        {"abcdefghij", 4, 3},          // a word wider than the line is broken inside it
        {"ab abcdefghij", 4, 4},       // "ab ", "abcd", "efgh", "ij"
        {"x\r\nabcdefghij klm", 4, 5}, // "x", "abcd", "efgh", "ij ", "klm"
        {"abc", 0, 3},                 // even a width of nothing ends
    };
    for (const auto& c : cases) {
        RecordingSurface printer;
        EXPECT_EQ(CountPrintLines(printer, c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
    }
}

TEST(PageHelpers, PrintedLinesAreTheCountedLinesWithTheirTrailingBlanks)
{
    RecordingSurface printer;
    PrintWrappedText(printer, "ab abcdefghij kl\r\n\r\nthe end ", 4, 0, 0, 0, kAlignLeft, kAlignTop);
    EXPECT_EQ(PrintedLines(printer),
              (std::vector<std::string>{"ab ", "abcd", "efgh", "ij ", "kl", "", "the ", "end "}));

    // Counter and printer agree for every text and width, whatever the words.
    const std::string texts[] = {"",
                                 "one",
                                 "Tie down to every rafter with two nails\r\nSee detail 3",
                                 "averyveryverylongwordindeed and then short ones",
                                 " leading blank",
                                 "a  b   c",
                                 "m\u00B2 \u00D8 caf\u00E9 na\u00EFve"};
    for (const auto& text : texts) {
        for (double width : {0.0, 1.0, 2.5, 3.0, 7.0, 12.0, 40.0}) {
            RecordingSurface counted;
            const int expected = CountPrintLines(counted, text, width);
            counted.ops.clear();
            PrintWrappedText(counted, text, width, 0, 0, 0, kAlignLeft, kAlignTop);
            EXPECT_EQ(static_cast<int>(counted.Texts().size()), expected) << '"' << text << "\" in " << width;
        }
    }
}

TEST(PageHelpers, WrapOffLineKeepsCharactersWhole)
{
    RecordingSurface printer;
    const auto wrapped = WrapOffLine(printer, "\u00D8\u00D8\u00D8\u00D8\u00D8", 2);
    EXPECT_EQ(wrapped.line, "\u00D8\u00D8");
    EXPECT_EQ(wrapped.remainder, "\u00D8\u00D8\u00D8");
}

// A recording surface whose characters differ in width ("i" narrow, "m" wide, others 1 mm at 10
// points) and which counts the characters it is asked to measure.
class MeasuringSurface : public RecordingSurface {
public:
    double TextWidth(std::string_view text) override
    {
        measured += CharCount(text);
        double width = 0;
        for (char c : text) {
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
            width += c == 'i' ? 0.4 : c == 'm' ? 1.6 : 1.0;
        }
        return width * FontSize() / 10.0;
    }
    std::size_t measured = 0;
};

// The lines of a text by the plain rule, however slowly it finds them: cut back from the whole text
// one blank at a time, then, when not even a word fits, grown one character at a time.
std::vector<std::string> PlainRuleWrapping(PrintSurface& printer, std::string text, double width)
{
    const auto firstChar = [](std::string_view t) {
        std::size_t n = 1;
        while (n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) ++n;
        return n;
    };
    const auto lastChar = [](std::string_view t) {
        std::size_t n = 1;
        while (n < t.size() && (static_cast<unsigned char>(t[t.size() - n]) & 0xC0) == 0x80) ++n;
        return n;
    };
    std::vector<std::string> lines;
    while (!text.empty() && firstChar(text) < text.size() && printer.TextWidth(text) > width) {
        std::string_view line = text;
        while (!line.empty() && printer.TextWidth(line) > width) {
            do {
                line.remove_suffix(lastChar(line));
            } while (!line.empty() && line.back() != ' ');
        }
        if (line.empty()) {
            std::size_t end = firstChar(text);
            while (end < text.size()) {
                const std::size_t next = end + firstChar(std::string_view(text).substr(end));
                if (printer.TextWidth(std::string_view(text).substr(0, next)) > width) break;
                end = next;
            }
            line = std::string_view(text).substr(0, end);
        }
        lines.emplace_back(line);
        text.erase(0, line.size());
    }
    lines.push_back(text);
    return lines;
}

TEST(PageHelpers, WrappingBreaksWhereThePlainRuleBreaks)
{
    // Texts of words, runs of blanks, long words and two-byte characters, at many widths.
    std::mt19937 random(22);
    const std::string pieces[] = {"a",
                                  "i",
                                  "m",
                                  "word",
                                  "mmmmmmmmmmmm",
                                  "iiiiiiiiiiiiiiiiii",
                                  " ",
                                  "  ",
                                  "\u00D8",
                                  "caf\u00E9",
                                  "averyveryverylongwordindeed"};
    std::vector<std::string> texts = {"", " ", "x", "  leading", "trailing  ", "ab abcdefghij kl"};
    for (int n = 0; n < 300; ++n) {
        std::string text;
        const int count = static_cast<int>(random() % 25);
        for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        for (double width : {-1.0, 0.0, 0.5, 1.0, 2.5, 4.0, 7.3, 12.0, 25.0, 60.0, 500.0}) {
            MeasuringSurface printer;
            const auto expected = PlainRuleWrapping(printer, text, width);
            printer.ops.clear();
            PrintWrappedText(printer, text, width, 0, 0, 0, kAlignLeft, kAlignTop);
            std::vector<std::string> printed = PrintedLines(printer);
            ASSERT_EQ(printed, expected) << '"' << text << "\" in " << width;
            EXPECT_EQ(CountPrintLines(printer, text, width), static_cast<int>(expected.size()));
            if (expected.size() > 1) {
                const auto wrapped = WrapOffLine(printer, text, width);
                EXPECT_EQ(wrapped.line, expected[0]);
                EXPECT_EQ(wrapped.line + wrapped.remainder, text);
            }
        }
    }
}

TEST(PageHelpers, WrappingALongTextMeasuresInProportionToItsLength)
{
    // Each line is measured from where it starts, never by measuring the whole rest of the text many
    // times over: the text measured grows as the text does, not as its cube.
    const auto measuredFor = [](const std::string& text) {
        MeasuringSurface printer;
        printer.measured = 0;
        EXPECT_GT(CountPrintLines(printer, text, 120), 1);
        PrintWrappedText(printer, text, 120, 0, 0, 0, kAlignLeft, kAlignTop);
        return printer.measured;
    };
    const auto words = [](std::size_t bytes) {
        std::string text;
        while (text.size() < bytes) text += "timber ";
        return text;
    };
    const std::string oneWord(10'000, 'm');
    for (const auto& [small, large] :
         {std::pair{words(10'000), words(40'000)}, std::pair{oneWord, oneWord + oneWord + oneWord + oneWord}}) {
        const std::size_t smallMeasure = measuredFor(small);
        const std::size_t largeMeasure = measuredFor(large);
        EXPECT_LT(smallMeasure, 40 * small.size());
        EXPECT_LT(largeMeasure, 5 * smallMeasure) << smallMeasure << " then " << largeMeasure;
    }
}

TEST(PageHelpers, AlignmentCodesPlaceLinesAndBlocks)
{
    struct Case {
        int16_t horizontal, vertical;
        double firstX, firstTop;
    };
    // Two lines "abc " and "de" in a box 5 wide, 20 high at (100, 50); lines are 5 high.
    const Case cases[] = {
        {kAlignLeft, kAlignTop, 100, 50},
        {kAlignRight, kAlignTop, 101, 50}, // by the width of "abc " with its blank
        {kAlignCentre, kAlignTop, 100.5, 50},
        {0, 0, 100, 50},                     // unknown codes: left and top
        {kAlignLeft, kAlignCentre, 100, 55}, // (20 - 2 x 5) / 2
        {kAlignLeft, kAlignBottom, 100, 60}, // 20 - 2 x 5
        {kAlignLeft, kAlignLeft, 100, 50},   // 1 is top vertically
        {kAlignTop, kAlignTop, 100, 50},     // 4 is left horizontally
    };
    for (const auto& c : cases) {
        RecordingSurface printer;
        const float after = PrintWrappedText(printer, "abc de", 5, 20, 100, 50, c.horizontal, c.vertical);
        const auto texts = printer.Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_DOUBLE_EQ(texts[0].x, c.firstX) << c.horizontal << "/" << c.vertical;
        EXPECT_DOUBLE_EQ(texts[0].y, c.firstTop) << c.horizontal << "/" << c.vertical;
        EXPECT_DOUBLE_EQ(texts[1].y, c.firstTop + 5);
        EXPECT_FLOAT_EQ(after, static_cast<float>(c.firstTop + 10));
        EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    }
    // A block taller than its box starts above it.
    RecordingSurface printer;
    PrintWrappedText(printer, "a\r\nb\r\nc\r\nd", 10, 10, 0, 50, kAlignLeft, kAlignBottom);
    EXPECT_DOUBLE_EQ(printer.Texts()[0].y, 40);
}

// A printer whose text widths are not proportional to the size: every text carries a margin of
// `bearing` mm that no size changes, and widths are whole `dot`s, rounded up.
class DottedSurface : public RecordingSurface {
public:
    DottedSurface(double bearing, double dot) : bearing_(bearing), dot_(dot) {}
    double TextWidth(std::string_view text) override
    {
        if (text.empty()) return 0;
        return std::ceil((RecordingSurface::TextWidth(text) + bearing_) / dot_) * dot_;
    }

private:
    double bearing_;
    double dot_;
};

TEST(PageHelpers, AWholeLineThatFitsOrHasNoRoomIsPrintedAsAnyLine)
{
    // "$1,250.00" is 9 mm at 10 points: within 9 mm and more it is the very line PrintTextLine prints;
    // so it is in a width of nothing, which no size would fit.
    for (const int16_t horizontal : {kAlignLeft, kAlignRight, kAlignCentre})
        for (const double width : {9.0, 9.5, 30.0, 0.0}) {
            RecordingSurface plain;
            RecordingSurface whole;
            for (RecordingSurface* printer : {&plain, &whole}) {
                printer->SetFontSize(10);
                printer->SetFontBold(true);
            }
            const float plainAfter = PrintTextLine(plain, "$1,250.00", width, 20, 40, horizontal);
            const float wholeAfter = PrintTextLineWhole(whole, "$1,250.00", width, 20, 40, horizontal);
            ASSERT_EQ(whole.ops.size(), 1u);
            const auto& a = plain.ops.front();
            const auto& b = whole.ops.front();
            EXPECT_EQ(b.text, a.text);
            EXPECT_EQ(b.fontSize, a.fontSize);
            EXPECT_EQ(b.bold, a.bold);
            EXPECT_EQ(std::make_tuple(b.x, b.y, b.x2, b.y2), std::make_tuple(a.x, a.y, a.x2, a.y2));
            EXPECT_EQ(wholeAfter, plainAfter);
            EXPECT_EQ(whole.CurrentY(), plain.CurrentY());
            EXPECT_EQ(whole.CurrentX(), 0);
        }
}

// A printer whose lines are 5 mm high at any size, their baseline 0.4 x the size below their top.
class TallLineSurface : public RecordingSurface {
public:
    double TextHeight(std::string_view) override { return 5; }
};

TEST(PageHelpers, AWholeLineTooWideIsReducedJustEnoughOnTheBaselineOfItsLine)
{
    // "$9,999,999,999,999.99" is 21 mm at 10 points; in 7 mm it takes 10 x 7 / 21 points. The line
    // of 10 points is 5 mm high with its baseline 4 mm down: the reduced line shares that baseline,
    // the pen goes on below the line, and the font is 10 points bold again.
    const std::string amount = "$9,999,999,999,999.99";
    for (const int16_t horizontal : {kAlignLeft, kAlignRight, kAlignCentre}) {
        RecordingSurface printer;
        printer.SetFontSize(10);
        printer.SetFontBold(true);
        const float after = PrintTextLineWhole(printer, amount, 7, 20, 40, horizontal);
        ASSERT_EQ(printer.ops.size(), 1u);
        const auto& line = printer.ops.front();
        EXPECT_EQ(line.text, amount);
        EXPECT_NEAR(line.fontSize, 10.0 * 7 / 21, 0.01);
        EXPECT_TRUE(line.bold);
        EXPECT_NEAR(line.x, 20, 0.01);
        EXPECT_NEAR(line.x2, 27, 0.01);
        EXPECT_GE(line.x, 20 - 1e-9);
        EXPECT_LE(line.x2, 27 + 1e-9);
        EXPECT_NEAR(line.y + 0.4 * line.fontSize, 44, 1e-9);
        EXPECT_LE(line.y2, 45);
        EXPECT_FLOAT_EQ(after, 45);
        EXPECT_DOUBLE_EQ(printer.CurrentY(), 45);
        EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
        EXPECT_EQ(printer.FontSize(), 10);
        EXPECT_TRUE(printer.FontBold());
    }
    // Where the baseline would put the reduced line below the foot of its line (a printer whose
    // small type keeps tall lines), it stands on that foot.
    TallLineSurface tall;
    tall.SetFontSize(10);
    PrintTextLineWhole(tall, amount, 7, 20, 40, kAlignRight);
    ASSERT_EQ(tall.ops.size(), 1u);
    EXPECT_NEAR(tall.ops.front().y2, 45, 1e-9);
    EXPECT_DOUBLE_EQ(tall.CurrentY(), 45);
}

TEST(PageHelpers, AWholeLineFitsOnAPrinterWhoseWidthsAreNotProportional)
{
    // Reduced in proportion, the text would still be too wide by its margin or its last dot: it is
    // measured again and reduced further until it fits, never much further.
    const std::string amount = "$9,999,999,999,999.99";
    const struct {
        double bearing, dot;
    } printers[] = {{0.4, 0.001}, {0, 0.25}, {1.5, 0.1}};
    for (const auto& p : printers) {
        for (const double width : {11.2, 5.6, 3.0}) {
            SCOPED_TRACE(std::to_string(p.bearing) + " mm margin, " + std::to_string(p.dot) + " mm dots, " +
                         std::to_string(width) + " mm");
            DottedSurface printer(p.bearing, p.dot);
            printer.SetFontSize(8);
            PrintTextLineWhole(printer, amount, width, 0, 0, kAlignRight);
            ASSERT_EQ(printer.ops.size(), 1u);
            const auto& line = printer.ops.front();
            EXPECT_EQ(line.text, amount);
            EXPECT_LE(line.x2 - line.x, width + 1e-9);
            EXPECT_GE(line.x, -1e-9);
            // Just enough: a tenth of a point more would not fit.
            printer.SetFontSize(line.fontSize + 0.1);
            EXPECT_GT(printer.TextWidth(amount), width);
            EXPECT_EQ(printer.ops.size(), 1u);
        }
    }
    // A printer that never measures the text narrower than the room: the reduction gives up after a
    // bounded number of steps and prints the text once.
    DottedSurface stubborn(20, 0.1);
    stubborn.SetFontSize(8);
    PrintTextLineWhole(stubborn, amount, 10, 0, 0, kAlignRight);
    ASSERT_EQ(stubborn.ops.size(), 1u);
    EXPECT_EQ(stubborn.ops.front().text, amount);
    EXPECT_GT(stubborn.ops.front().fontSize, 0);
    EXPECT_EQ(stubborn.FontSize(), 8);
}

TEST(PageHelpers, PageHeaderGeometry)
{
    RecordingSurface printer(190, 277);
    printer.SetFontSize(9);
    printer.SetFontBold(false);
    ASSERT_TRUE(PrintPageHeader(printer, "Member Calculator Results", 12));

    const auto pictures = printer.OfKind(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, "Logo.png");
    EXPECT_DOUBLE_EQ(pictures[0].x, 140);
    EXPECT_DOUBLE_EQ(pictures[0].y, 0);
    EXPECT_DOUBLE_EQ(pictures[0].x2, 190);
    EXPECT_DOUBLE_EQ(pictures[0].y2, 21);

    const auto texts = printer.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Spanwright");
    EXPECT_DOUBLE_EQ(texts[0].y, 0);
    EXPECT_EQ(texts[0].fontSize, 16);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[1].text, "Software for the design of Veltora LVL in houses and similar structures");
    EXPECT_DOUBLE_EQ(texts[1].y, 8);
    EXPECT_EQ(texts[1].fontSize, 7);
    EXPECT_TRUE(texts[1].bold);
    EXPECT_EQ(texts[2].text, "Member Calculator Results");
    EXPECT_DOUBLE_EQ(texts[2].x, 0);
    EXPECT_DOUBLE_EQ(texts[2].y, 13.5); // one 6 mm line centred on 11 .. 22
    EXPECT_EQ(texts[2].fontSize, 12);
    EXPECT_TRUE(texts[2].bold);

    const auto boxes = printer.OfKind(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].x, 0);
    EXPECT_DOUBLE_EQ(boxes[0].y, 11.5);
    EXPECT_DOUBLE_EQ(boxes[0].x2, 139);
    EXPECT_DOUBLE_EQ(boxes[0].y2, 12.5);

    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 25);
    EXPECT_EQ(printer.FontSize(), 9);
    EXPECT_FALSE(printer.FontBold());
}

TEST(PageHelpers, AHeaderTitleOfSeveralLinesStaysBetweenTheBarAndTheBody)
{
    // The title band of a 90 mm page is 39 mm wide: the title takes two lines at 8 and at 12 points.
    // The bar ends at y 12.5 here (a 16 point and a 7 point line above it). Two 4 mm lines centred on
    // the band from 11 to 22 start at 12.5, just below the bar; two 6 mm lines centred would start at
    // 10.5, over the bar, and start below it instead, ending above the body at 25.
    const std::string title = "Job Summary for the Garage Roof and the Verandah of Number 12";
    for (const auto& [size, top] : {std::pair{8.0f, 12.5}, std::pair{12.0f, 12.5}}) {
        SCOPED_TRACE(size);
        RecordingSurface printer(90, 277);
        ASSERT_TRUE(PrintPageHeader(printer, title, size));
        const double bar = printer.OfKind(Kind::Box).at(0).y2;
        ASSERT_DOUBLE_EQ(bar, 12.5);
        const auto texts = printer.Texts();
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[2].text + texts[3].text, title);
        EXPECT_DOUBLE_EQ(texts[2].y, top);
        EXPECT_LE(texts[3].y2, 25);
    }
}

TEST(PageHelpers, AHeaderTitleTooTallForItsRoomIsCutAndEndsWithAnEllipsis)
{
    // The room between the bar (its foot at y 12.5 here) and the body at y 25 is 12.5 mm: one 7 mm
    // line at 14 points, two 5 mm lines at 10 points. They are centred on the band from 11 to 22, but
    // never above the bar's foot. The title band of a 190 mm page is 139 mm wide: 99 characters at 14
    // points, 139 at 10. The last line that fits is shortened where "…" does not fit beside it: at
    // its last blank, or inside a word that fills the line.
    std::string words;
    for (int i = 0; i < 43; ++i) words += "Verandah" + std::to_string(i % 10) + " "; // 430 characters
    const std::string word(430, 'W');
    const struct {
        const std::string& title;
        float size;
        std::size_t lines;
        double top;
    } cases[] = {{words, 14, 1, 13}, {words, 10, 2, 12.5}, {word, 14, 1, 13}, {word, 10, 2, 12.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.substr(0, 10) + " at " + std::to_string(c.size));
        const std::string& title = c.title;
        RecordingSurface printer(190, 277);
        ASSERT_TRUE(PrintPageHeader(printer, title, c.size));
        const double bar = printer.OfKind(Kind::Box).at(0).y2;
        const auto texts = printer.Texts();
        ASSERT_EQ(texts.size(), 2 + c.lines);
        std::string printed;
        for (std::size_t i = 2; i < texts.size(); ++i) {
            const auto& line = texts[i];
            EXPECT_EQ(line.fontSize, c.size);
            EXPECT_GE(line.y, bar);
            EXPECT_LE(line.y2, 25);
            EXPECT_LE(line.x2, 139);
            printed += line.text;
        }
        // The lines are the start of the title, the last cut to end with "…".
        EXPECT_DOUBLE_EQ(texts[2].y, c.top);
        const std::string ellipsis = "…";
        ASSERT_TRUE(printed.size() > ellipsis.size() &&
                    printed.compare(printed.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0)
            << printed;
        const std::string kept = printed.substr(0, printed.size() - ellipsis.size());
        EXPECT_EQ(title.compare(0, kept.size(), kept), 0) << kept;
        EXPECT_NE(kept.back(), ' ');
        EXPECT_DOUBLE_EQ(printer.CurrentY(), 25);
    }
}

TEST(PageHelpers, AFailingPrinterMakesTheHeaderAnswerFalse)
{
    RecordingSurface noPicture;
    noPicture.failPictures = true;
    EXPECT_FALSE(PrintPageHeader(noPicture, "Title", 12));

    RecordingSurface offLine;
    offLine.failOnPage = 1;
    EXPECT_FALSE(PrintPageHeader(offLine, "Title", 12));
}

TEST(PageHelpers, PageFooterGeometryAndTheDocumentsTimeStamp)
{
    RecordingSurface printer(190, 277);
    const std::int64_t first = 1'700'000'000;
    std::int64_t now = first;
    printer.SetClock([&] { return now; });
    printer.SetFontSize(11);
    printer.SetFontBold(true);
    PrintPageFooter(printer);

    const auto boxes = printer.OfKind(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].x, 0);
    EXPECT_DOUBLE_EQ(boxes[0].y, 273); // 277 - 3 (a 6-point line) - 1
    EXPECT_DOUBLE_EQ(boxes[0].x2, 190);
    EXPECT_DOUBLE_EQ(boxes[0].y2, 273.25);
    const auto texts = printer.Texts();
    ASSERT_EQ(texts.size(), 2u);
    const std::string stamp = FormatTimeStamp(ToLocalDateTime(first));
    EXPECT_EQ(texts[0].text, stamp);
    EXPECT_DOUBLE_EQ(texts[0].x, 0);
    EXPECT_DOUBLE_EQ(texts[0].y, 273.25);
    EXPECT_EQ(texts[0].fontSize, 6);
    EXPECT_FALSE(texts[0].bold);
    EXPECT_EQ(texts[1].text, "Page 1");
    EXPECT_DOUBLE_EQ(texts[1].x, 190 - 3.6);
    EXPECT_DOUBLE_EQ(texts[1].y, 273.25);
    EXPECT_EQ(printer.FontSize(), 11);
    EXPECT_TRUE(printer.FontBold());

    // Later pages of the same document keep its stamp; another document takes its own.
    now += 75;
    printer.NewPage();
    PrintPageFooter(printer);
    EXPECT_EQ(printer.Texts(2)[0].text, stamp);
    EXPECT_EQ(printer.Texts(2)[1].text, "Page 2");

    RecordingSurface second;
    second.SetClock([&] { return now; });
    PrintPageFooter(second);
    EXPECT_EQ(second.Texts()[0].text, FormatTimeStamp(ToLocalDateTime(first + 75)));
    EXPECT_NE(second.Texts()[0].text, stamp);
}

TEST(PageHelpers, TimeStampFormat)
{
    EXPECT_EQ(FormatTimeStamp({2024, 3, 5, 7, 4, 9}), "5/3/2024 07:04:09");
    EXPECT_EQ(FormatTimeStamp({2025, 12, 31, 23, 59, 0}), "31/12/2025 23:59:00");
    // The desktop's separators stand in for the slash and the colon.
    EXPECT_EQ(FormatTimeStamp({2024, 3, 5, 7, 4, 9}, ".", "."), "5.3.2024 07.04.09");
    EXPECT_EQ(FormatTimeStamp({2024, 3, 5, 7, 4, 9}, "-", ":"), "5-3-2024 07:04:09");

    RecordingSurface printer;
    printer.SetClock([] { return std::int64_t{0}; });
    printer.SetDateTimeSeparators(".", ".");
    PrintPageFooter(printer);
    EXPECT_EQ(printer.Texts()[0].text, FormatTimeStamp(ToLocalDateTime(0), ".", "."));
}

// A two-page document with a header and footer on each page.
bool PrintTwoPages(PrintSurface& printer)
{
    if (!PrintPageHeader(printer, "Job Sheet", 14)) return false;
    PrintTextLine(printer, "first page", 100, 0, 25, kAlignLeft);
    PrintPageFooter(printer);
    printer.NewPage();
    if (!PrintPageHeader(printer, "Job Sheet", 14)) return false;
    PrintTextLine(printer, "second page", 100, 0, 25, kAlignLeft);
    PrintPageFooter(printer);
    return true;
}

TEST(PageHelpers, APrinterFailureOnAnyPageCancelsTheDocument)
{
    RecordingSurface good;
    EXPECT_FALSE(RunPrintJob(good, "Job Sheet", [&] { return PrintTwoPages(good); }));
    EXPECT_EQ(good.ops.back().kind, Kind::End);
    EXPECT_TRUE(good.OfKind(Kind::Cancel).empty());

    for (int page : {1, 2}) {
        RecordingSurface failing;
        failing.failOnPage = page;
        const auto message = RunPrintJob(failing, "Job Sheet", [&] { return PrintTwoPages(failing); });
        ASSERT_TRUE(message) << page;
        EXPECT_EQ(*message,
                  "There is a problem with your computers printer which is preventing the Job Sheet from being "
                  "printed.\r\n\r\nCheck that the printer is connected correctly and is turned on, then try again.");
        EXPECT_EQ(failing.ops.back().kind, Kind::Cancel);
        EXPECT_TRUE(failing.OfKind(Kind::End).empty());
    }
}

} // namespace
} // namespace spanwright
