#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

#include "core/printing/calculator_printouts.h"
#include "core/printing/page_helpers.h"
#include "support/calculator_printout_fixture.h"
#include "support/printed_layout.h"
#include "support/printed_pages.h"
#include "support/recording_surface.h"

// The recording surface measures a text as (characters x points / 10) mm wide and points / 2 mm
// high: at 10 points 1 mm a character and 5 mm a line, at 8 points 0.8 mm and 4 mm.

namespace spanwright {
namespace {

using testing_support::FoundRow;
using testing_support::RafterPrintout;
using testing_support::RecordingSurface;
using testing_support::ResultsGrid;
using testing_support::SpanGrid;
using testing_support::SpanRow;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

constexpr double kTolerance = 1e-4;

const Op* FindText(const RecordingSurface& printer, std::string_view text, int page = 0)
{
    for (const auto& op : printer.ops)
        if (op.kind == Kind::Text && op.text == text && (page == 0 || op.page == page)) return &op;
    return nullptr;
}

std::vector<std::string> TextsOf(const RecordingSurface& printer, int page = 0)
{
    std::vector<std::string> texts;
    for (const auto& op : printer.Texts(page)) texts.push_back(op.text);
    return texts;
}

bool IsVertical(const Op& op, double thickness)
{
    return op.kind == Kind::Box && std::abs((op.x2 - op.x) - thickness) < kTolerance && op.y2 - op.y > thickness;
}

// The left edges of the vertical rules (thickness 0.25) that start at `top`.
std::vector<double> RulesStartingAt(const RecordingSurface& printer, double top)
{
    std::vector<double> xs;
    for (const auto& op : printer.ops)
        if (IsVertical(op, 0.25) && std::abs(op.y - top) < kTolerance) xs.push_back(op.x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The centres of the thin vertical lines that start at `top`, and the boxes of one colour.
std::vector<double> ThinLinesStartingAt(const RecordingSurface& printer, double top, int page = 1)
{
    std::vector<double> xs;
    for (const auto& op : printer.ops)
        if (op.page == page && IsVertical(op, 0.1) && std::abs(op.y - top) < kTolerance)
            xs.push_back((op.x + op.x2) / 2);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The centres (y) of the thin horizontal lines of a page.
std::vector<double> ThinLinesAcross(const RecordingSurface& printer, int page)
{
    std::vector<double> ys;
    for (const auto& op : printer.ops)
        if (op.page == page && op.kind == Kind::Box && op.colour == 0 && std::abs((op.y2 - op.y) - 0.1) < kTolerance &&
            op.x2 - op.x > 0.1)
            ys.push_back((op.y + op.y2) / 2);
    return ys;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kTolerance) << what << " #" << i;
}

TEST(CalculatorPrintouts, TitlesAndAmpersands)
{
    EXPECT_EQ(MemberCalculatorPrintTitle("Rafters", "Single or Continuous"),
              "Member Calculator - Rafters (Single or Continuous)");
    EXPECT_EQ(MemberCalculatorPrintTitle("Verandah Beams", ""), "Member Calculator - Verandah Beams");
    EXPECT_EQ(SpanTablePrintTitle("Rafters", "Hip or Valley"), "Span Table For Rafters (Hip or Valley)");
    EXPECT_EQ(SpanTablePrintTitle("Floor Joists", ""), "Span Table For Floor Joists");

    const std::pair<std::string, std::string> cases[] = {{"Low && Medium", "Low & Medium"},
                                                         {"a&&&&b", "a&b"},
                                                         {"a&&&b&&", "a&b&"},
                                                         {"plain", "plain"},
                                                         {"&", "&"},
                                                         {"", ""}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(RemoveDoubleAmpersands(text), expected) << text;
}

// ---------------------------------------------------------------------------------------------
// Calculator results printout

TEST(CalculatorResultsPrintout, DesignCharacteristicsLineUpBehindDotLeaders)
{
    struct Line {
        std::string label;
        std::string value;
    };
    struct Case {
        std::array<std::string, 5> names;
        bool showCosts;
        double valueX;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        // Every name shorter than "Show Costs?": the value column is "Show Costs?" and five blanks.
        {{"Rafter Span", "Span Type", "", "Roof Weight", "Wind Zone"},
         true,
         16,
         {{"Rafter Span ...", "text 1"},
          {"Span Type .....", "text 2"},
          {"Roof Weight ...", "text 4"},
          {"Wind Zone .....", "text 5"},
          {"Show Costs? ...", "Yes"}}},
        // A long name moves every value and lengthens every leader.
        {{"", "Roof Load Width Supported By Beam", "Span", "", ""},
         false,
         38,
         {{"Roof Load Width Supported By Beam ...", "text 2"},
          {"Span " + std::string(31, '.') + ".", "text 3"},
          {"Show Costs? " + std::string(24, '.') + ".", "No"}}},
        // No names at all: the heading and the costs question.
        {{"", "", "", "", ""}, false, 16, {{"Show Costs? ...", "No"}}},
    };
    for (const auto& c : cases) {
        CalculatorPrintout printout;
        for (std::size_t i = 1; i <= 5; ++i) {
            printout.resultParameterNames[i] = c.names[i - 1];
            printout.resultParameterTexts[i] = "text " + std::to_string(i);
        }
        printout.showCosts = c.showCosts;
        RecordingSurface printer;
        printer.SetCurrentY(25);
        printer.SetFontSize(12);
        printer.SetFontBold(true); // the heading keeps the weight it finds; the lines are regular
        PrintMemberCalculatorResultsHeader(printer, printout);

        const auto texts = printer.Texts();
        ASSERT_EQ(texts.size(), 1 + 2 * c.lines.size());
        EXPECT_EQ(texts[0].text, "Design Characteristics:");
        EXPECT_NEAR(texts[0].x, 0, kTolerance);
        EXPECT_NEAR(texts[0].y, 25, kTolerance);
        EXPECT_EQ(texts[0].fontSize, 10);
        EXPECT_TRUE(texts[0].bold);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const Op& label = texts[1 + 2 * i];
            const Op& value = texts[2 + 2 * i];
            EXPECT_EQ(label.text, c.lines[i].label);
            EXPECT_EQ(value.text, c.lines[i].value);
            EXPECT_NEAR(label.x, 0, kTolerance);
            EXPECT_NEAR(value.x, c.valueX, kTolerance);
            EXPECT_NEAR(label.y, 30 + 5.0 * static_cast<double>(i), kTolerance);
            EXPECT_NEAR(value.y, label.y, kTolerance);
            EXPECT_LT(label.x2, c.valueX); // the leader ends just short of the value
            EXPECT_FALSE(label.bold);
            EXPECT_EQ(label.fontSize, 10);
        }
        // The table begins on the next line.
        EXPECT_NEAR(printer.CurrentX(), 0, kTolerance);
        EXPECT_NEAR(printer.CurrentY(), 30 + 5.0 * static_cast<double>(c.lines.size()), kTolerance);
    }
}

TEST(CalculatorResultsPrintout, ColumnsFollowTheColumnsTheGridShows)
{
    struct Case {
        bool overhang;
        bool costs;
        std::vector<double> rules; // left edges of the vertical rules, the page's edges included
        double notesX;             // where the notes heading starts
    };
    // A printable width of 200 mm: columns of 16, 30, 30, (30), (14) mm, the notes the rest.
    const Case cases[] = {
        {true, true, {0, 16.25, 46.5, 76.75, 107, 121.25, 199.75}, 121.75},
        {false, false, {0, 16.25, 46.5, 76.75, 199.75}, 77.25},
        {true, false, {0, 16.25, 46.5, 76.75, 107, 199.75}, 107.5},
        {false, true, {0, 16.25, 46.5, 76.75, 91, 199.75}, 91.5},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.overhang ? "overhang" : "-") + (c.costs ? " cost" : " -");
        CalculatorPrintout printout;
        printout.memberListGrid =
            ResultsGrid({{"2/240x45", "5.3", "75", "1.2", "$25.50", "Note"}}, c.overhang, c.costs);
        RecordingSurface printer(200, 277);
        printer.SetCurrentY(50);
        PrintMemberCalculatorResults(printer, printout);

        ExpectNear(RulesStartingAt(printer, 50.25), c.rules, name + " heading rules");
        // The one-line heading row takes 4.5 mm below its top rule; the member row starts on the
        // lower edge of its bottom rule.
        ExpectNear(RulesStartingAt(printer, 55), c.rules, name + " row rules");
        const Op* notes = FindText(printer, "Construction Notes");
        ASSERT_NE(notes, nullptr);
        EXPECT_NEAR(notes->x, c.notesX, kTolerance) << name;
        EXPECT_EQ(FindText(printer, "Maximum Allowable Overhang (m)") != nullptr, c.overhang) << name;
        EXPECT_EQ(FindText(printer, "1.2") != nullptr, c.overhang) << name;
        EXPECT_EQ(FindText(printer, "Cost") != nullptr, c.costs) << name;
        EXPECT_EQ(FindText(printer, "$25.50") != nullptr, c.costs) << name;

        // Member left, figures centred, cost right, each in its column less half a millimetre.
        EXPECT_NEAR(FindText(printer, "Member")->x, 0.5, kTolerance);
        EXPECT_NEAR(FindText(printer, "2/240x45")->x, 0.5, kTolerance);
        EXPECT_NEAR(FindText(printer, "Maximum Allowable Span (m)")->x, 16.75 + (29.5 - 26 * 0.8) / 2, kTolerance);
        EXPECT_NEAR(FindText(printer, "5.3")->x, 16.75 + (29.5 - 3 * 0.8) / 2, kTolerance);
        if (c.costs) {
            const double costEnd = c.rules[c.rules.size() - 2]; // the rule after the cost column
            EXPECT_NEAR(FindText(printer, "$25.50")->x2, costEnd - 0.25, kTolerance) << name;
            EXPECT_NEAR(FindText(printer, "Cost")->x2, costEnd - 0.25, kTolerance) << name;
        }
        // Headings bold, member rows regular, all at 8 points; 8 points regular afterwards.
        EXPECT_TRUE(FindText(printer, "Member")->bold);
        EXPECT_FALSE(FindText(printer, "2/240x45")->bold);
        EXPECT_EQ(FindText(printer, "2/240x45")->fontSize, 8);
        EXPECT_EQ(printer.FontSize(), 8);
        EXPECT_FALSE(printer.FontBold());
        // The pen on the lower edge of the last bottom rule: 55 + (1 + 1) x 4 + 0.25.
        EXPECT_NEAR(printer.CurrentY(), 63.25, kTolerance);
    }
}

TEST(CalculatorResultsPrintout, HeadingRowWrapsAndStandsOnItsBottomRule)
{
    // At 100 mm the figure columns are 15 mm wide: their headings wrap into two lines.
    CalculatorPrintout printout;
    printout.memberListGrid = ResultsGrid({}, true, true);
    RecordingSurface printer(100, 277);
    printer.SetCurrentY(50);
    printer.SetFontSize(8);
    printer.SetFontBold(true);
    PrintMemberCalculatorResultsTableHeader(printer, printout);

    const auto boxes = printer.OfKind(Kind::Box);
    ASSERT_FALSE(boxes.empty());
    // The top rule across the page, then rules down M x L + 0.5 = 8.5 mm, then the bottom rule.
    EXPECT_NEAR(boxes.front().x, 0, kTolerance);
    EXPECT_NEAR(boxes.front().y, 50, kTolerance);
    EXPECT_NEAR(boxes.front().x2, 100, kTolerance);
    EXPECT_NEAR(boxes.front().y2, 50.25, kTolerance);
    EXPECT_NEAR(boxes.back().y, 58.75, kTolerance);
    EXPECT_NEAR(boxes.back().y2, 59, kTolerance);
    EXPECT_NEAR(boxes.back().x2, 100, kTolerance);
    ExpectNear(RulesStartingAt(printer, 50.25), {0, 8.25, 23.5, 38.75, 54, 61.25, 99.75}, "rules");
    for (const auto& op : printer.OfKind(Kind::Box))
        if (IsVertical(op, 0.25)) {
            EXPECT_NEAR(op.y2, 58.75, kTolerance);
        }

    EXPECT_EQ(TextsOf(printer),
              (std::vector<std::string>{"Member", "Maximum Allowable ", "Span (m)", "Minimum Bearing ", "Length (mm)",
                                        "Maximum Allowable ", "Overhang (m)", "Cost", "Construction Notes"}));
    // Bottom-aligned in the box from 50.75, 8 mm high.
    EXPECT_NEAR(FindText(printer, "Member")->y, 54.75, kTolerance);
    EXPECT_NEAR(FindText(printer, "Span (m)")->y, 54.75, kTolerance);
    EXPECT_NEAR(FindText(printer, "Minimum Bearing ")->y, 50.75, kTolerance);
    for (const auto& op : printer.Texts()) EXPECT_TRUE(op.bold);
    EXPECT_NEAR(printer.CurrentY(), 59, kTolerance);
}

TEST(CalculatorResultsPrintout, MemberRowIsAsTallAsItsTallestCellWithHalfALineAround)
{
    struct Case {
        std::string notes;
        bool costs;
        std::vector<std::string> noteLines;
    };
    const std::string longNote =
        "Provide lateral restraint to the top edge of every rafter at each support and at no more than "
        "1200 mm centres between supports, fixed with two nails";
    const Case cases[] = {
        {"", false, {""}},
        {"Note one\r\nNote two\r\nNote three", false, {"Note one", "Note two", "Note three"}},
        // The cost, one line however tall its row, centred on the row as the wrapped cells are.
        {"Note one\r\nNote two\r\nNote three", true, {"Note one", "Note two", "Note three"}},
        {"Line a\nLine b", false, {"Line a", "Line b"}}, // a line break as a widget gives it
        // A long note wraps within the notes column: 200 mm wide pages leave it 92.5 mm, 115 characters.
        {longNote,
         false,
         {"Provide lateral restraint to the top edge of every rafter at each support and at no more than "
          "1200 mm centres ",
          "between supports, fixed with two nails"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("notes of " + std::to_string(c.noteLines.size()) + " lines" + (c.costs ? ", with costs" : ""));
        CalculatorPrintout printout;
        printout.memberListGrid = ResultsGrid({{"2/240x45", "5.3", "75", "1.2", "$25.50", c.notes}}, true, c.costs);
        RecordingSurface printer(200, 277);
        printer.SetCurrentY(100);
        printer.SetFontSize(8);
        PrintMemberCalculatorResultsTableLine(printer, printout, 1);

        const double m = static_cast<double>(c.noteLines.size());
        const double height = (m + 1) * 4;
        for (const auto& op : printer.OfKind(Kind::Box))
            if (IsVertical(op, 0.25)) {
                EXPECT_NEAR(op.y, 100, kTolerance);
                EXPECT_NEAR(op.y2, 100 + height, kTolerance);
            }
        const auto texts = printer.Texts();
        const std::size_t others = c.costs ? 5 : 4;
        ASSERT_EQ(texts.size(), others + c.noteLines.size());
        // The other cells are centred on the row: half a line above the block, the block M lines.
        for (std::size_t i = 0; i < others; ++i)
            EXPECT_NEAR(texts[i].y, 100 + 2 + (m - 1) * 2, kTolerance) << texts[i].text;
        for (std::size_t i = 0; i < c.noteLines.size(); ++i) {
            EXPECT_EQ(texts[others + i].text, c.noteLines[i]);
            EXPECT_NEAR(texts[others + i].y, 102 + 4.0 * static_cast<double>(i), kTolerance);
            EXPECT_NEAR(texts[others + i].x, c.costs ? 121.75 : 107.5, kTolerance);
        }
        EXPECT_NEAR(printer.CurrentY(), 100 + height + 0.25, kTolerance);
    }
}

// Prints a row of an ordinary price and one of `price` on a page `page` mm wide and checks the
// second: as high as the first, its price one text between the rules of the cost column, ending
// where the heading "Cost" ends, on the baseline of the row's other cells; in 8 points when it fits,
// else reduced just enough to fill the column's text width.
void ExpectWholePrice(double page, const std::string& price)
{
    CalculatorPrintout printout;
    printout.memberListGrid = ResultsGrid(
        {{"240x45", "5.3", "75", "1.2", "$25.50", "Ordinary"}, {"240x45", "5.3", "75", "1.2", price, "Large"}}, true,
        true);
    RecordingSurface printer(page, 277);
    printer.SetCurrentY(50);
    PrintMemberCalculatorResults(printer, printout);

    const Op* ordinary = FindText(printer, "Ordinary");
    const Op* large = FindText(printer, "Large");
    const Op* heading = FindText(printer, "Cost");
    ASSERT_TRUE(ordinary && large && heading);
    // The row's rules: the page's edges and one before each column; the cost column is the fifth,
    // between the fifth and the sixth rule.
    std::vector<double> rules;
    double top = 0, bottom = 0;
    for (const auto& op : printer.ops)
        if (IsVertical(op, 0.25) && op.y <= large->y && op.y2 >= large->y2) {
            rules.push_back(op.x);
            top = op.y;
            bottom = op.y2;
        }
    std::sort(rules.begin(), rules.end());
    ASSERT_EQ(rules.size(), 7u);
    const double left = rules[4] + 0.25;
    const double right = rules[5];
    EXPECT_NEAR(bottom - top, 8, kTolerance) << "the row is as high as an ordinary one";

    std::vector<Op> pieces;
    std::string printed;
    for (const auto& op : printer.Texts())
        if (op.y >= top - kTolerance && op.y < bottom && op.x2 > left && op.x < right) {
            pieces.push_back(op);
            printed += (printed.empty() ? "\"" : " over \"") + op.text + "\"";
        }
    ASSERT_EQ(pieces.size(), 1u) << "printed as " << printed;
    const Op& cell = pieces.front();
    EXPECT_EQ(cell.text, price);
    EXPECT_GE(cell.x, left + 0.25 - kTolerance);
    EXPECT_NEAR(cell.x2, heading->x2, kTolerance);
    EXPECT_GE(cell.y, top);
    EXPECT_LE(cell.y2, bottom);
    EXPECT_NEAR(cell.y + 0.4 * cell.fontSize, large->y + 0.4 * 8, kTolerance)
        << "on the baseline of the row's other cells";
    const double room = heading->x2 - (left + 0.25);
    if (static_cast<double>(price.size()) * 0.8 <= room + kTolerance)
        EXPECT_EQ(cell.fontSize, 8);
    else
        EXPECT_GE(cell.x2 - cell.x, 0.99 * room) << "reduced more than needed";
    EXPECT_EQ(large->fontSize, 8); // the font is put back after the price
    EXPECT_NEAR(ordinary->y2 - ordinary->y, large->y2 - large->y, kTolerance);
}

TEST(CalculatorResultsPrintout, EveryPriceIsPrintedWholeOnOneLineInsideTheCostColumn)
{
    // The cost column is 7 % of the page: on a 200 mm page 14 mm (13.5 mm of text, 16 characters at
    // 8 points), on a 100 mm page 7 mm (6.5 mm, 8 characters). Prices from a price file can be any
    // size; the grid writes them "$0.00".
    const std::string prices[] = {"$999.99",       "$1250.00",          "$12345.67",  "$999999.00",
                                  "$100000000.00", "$9999999999999.99", "-$12345.67", "-$5.00"};
    for (const double page : {200.0, 100.0})
        for (const auto& price : prices) {
            SCOPED_TRACE(price + " on a page " + std::to_string(int(page)) + " mm wide");
            ExpectWholePrice(page, price);
        }
}

TEST(CalculatorResultsPrintout, ARowEndingOnTheLimitStaysAndOneHundredthMoreMovesToANewPage)
{
    // A one-line row takes 2 x 4 + 0.25 mm; the limit is 277 - 2 x 4 = 269.
    for (const auto& [start, breaks] : std::vector<std::pair<double, bool>>{{260.75, false}, {260.76, true}}) {
        CalculatorPrintout printout;
        printout.memberListGrid = ResultsGrid({{"2/240x45", "5.3", "75", "1.2", "$25.50", ""}}, false, false);
        RecordingSurface printer(200, 277);
        printer.SetCurrentY(start);
        printer.SetFontSize(8);
        PrintMemberCalculatorResultsTableLine(printer, printout, 1);

        const Op* member = FindText(printer, "2/240x45");
        ASSERT_NE(member, nullptr);
        if (!breaks) {
            EXPECT_EQ(member->page, 1);
            EXPECT_NEAR(member->y, start + 2, kTolerance);
            EXPECT_TRUE(printer.OfKind(Kind::NewPage).empty());
            continue;
        }
        EXPECT_EQ(TextsOf(printer, 1).back(), "Page 1"); // the footer closes the first page
        EXPECT_EQ(member->page, 2);
        // The continuation header: product line and tagline, no title; the heading row again in bold
        // from 25 mm, below the logo, and the row on its bottom rule.
        const auto second = printer.Texts(2);
        ASSERT_GE(second.size(), 3u);
        EXPECT_EQ(second[0].text, "Spanwright");
        EXPECT_NEAR(second[0].y, 0, kTolerance);
        EXPECT_EQ(second[1].text, kTagline);
        EXPECT_EQ(second[2].text, "Member");
        EXPECT_TRUE(second[2].bold);
        EXPECT_EQ(printer.OfKind(Kind::Picture).size(), 1u);
        ExpectNear(RulesStartingAt(printer, 25.25), {0, 16.25, 46.5, 76.75, 199.75}, "heading rules");
        // Heading row: 25 + 0.25 + 4 + 0.5 + 0.25 = 30; the member row's text half a line lower.
        EXPECT_NEAR(member->y, 32, kTolerance);
        EXPECT_FALSE(member->bold);
        EXPECT_FALSE(printer.FontBold());
        EXPECT_EQ(printer.FontSize(), 8);
    }
}

TEST(CalculatorResultsPrintout, DocumentOnOnePageOrBrokenWithContinuationHeaders)
{
    for (const double height : {277.0, 110.0}) {
        const CalculatorPrintout printout = RafterPrintout();
        RecordingSurface printer(200, height);
        ASSERT_FALSE(
            RunPrintJob(printer, kMemberDetailsDocument, [&] { return PrintMemberDetails(printer, printout); }));
        EXPECT_EQ(printer.ops.back().kind, Kind::End);

        const Op* title = FindText(printer, "Member Calculator - Rafters (Single or Continuous)");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->fontSize, 12);
        EXPECT_TRUE(title->bold);
        EXPECT_EQ(title->page, 1);
        EXPECT_NEAR(FindText(printer, "Design Characteristics:")->y, 25, kTolerance);
        EXPECT_EQ(FindText(printer, "Design Characteristics:")->fontSize, 10);
        EXPECT_NE(FindText(printer, "Low & Medium"), nullptr);
        EXPECT_NE(FindText(printer, "40kg/m\u00B2"), nullptr);
        // The heading row directly under the "Show Costs?" line (25 + 7 lines of 5 mm).
        EXPECT_NEAR(FindText(printer, "Member")->y, 60.25 + 0.5, kTolerance);

        const int pages = printer.Page();
        if (height > 200) {
            EXPECT_EQ(pages, 1);
        } else {
            EXPECT_GE(pages, 2);
        }
        // Every page ends with its footer; later pages have no title and repeat the heading row.
        for (int page = 1; page <= pages; ++page) {
            const auto texts = TextsOf(printer, page);
            EXPECT_EQ(texts.back(), "Page " + std::to_string(page));
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "Member"), 1) << page;
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "Spanwright"), 1) << page;
            if (page > 1) {
                EXPECT_EQ(FindText(printer, "Member Calculator - Rafters (Single or Continuous)", page), nullptr);
            }
        }
        // Every member printed once, in grid order, inside the page's limit.
        std::vector<std::string> members;
        for (const auto& op : printer.Texts())
            for (const auto& found : testing_support::RafterMembers())
                if (op.text == found.description) {
                    members.push_back(op.text);
                    EXPECT_LE(op.y2, height - 8) << op.text;
                }
        ASSERT_EQ(members.size(), 5u);
        EXPECT_EQ(members.front(), "170x35");
        EXPECT_EQ(members.back(), "130x63");
    }
}

TEST(CalculatorPrintouts, APrinterFailureOnAnyPageCancelsTheDocument)
{
    struct Case {
        bool spanTable;
        int failOnPage;
    };
    for (const auto& c : {Case{false, 1}, Case{false, 2}, Case{true, 1}, Case{true, 2}}) {
        const CalculatorPrintout printout = RafterPrintout();
        RecordingSurface printer(200, 100); // short pages: both documents take more than one
        printer.failOnPage = c.failOnPage;
        const auto failure =
            c.spanTable
                ? RunPrintJob(printer, kSpanTableDocument, [&] { return PrintSpanTableDocument(printer, printout); })
                : RunPrintJob(printer, kMemberDetailsDocument, [&] { return PrintMemberDetails(printer, printout); });
        ASSERT_TRUE(failure) << c.spanTable << c.failOnPage;
        EXPECT_EQ(*failure, PrinterErrorMessage(c.spanTable ? "Span Table" : "Member details"));
        EXPECT_EQ(printer.ops.back().kind, Kind::Cancel);
        EXPECT_TRUE(printer.OfKind(Kind::End).empty());
        EXPECT_EQ(printer.Page(), c.failOnPage);
    }

    // Without a failure both documents run to several pages.
    for (const bool spanTable : {false, true}) {
        const CalculatorPrintout printout = RafterPrintout();
        RecordingSurface printer(200, 100);
        const auto failure =
            spanTable
                ? RunPrintJob(printer, kSpanTableDocument, [&] { return PrintSpanTableDocument(printer, printout); })
                : RunPrintJob(printer, kMemberDetailsDocument, [&] { return PrintMemberDetails(printer, printout); });
        EXPECT_FALSE(failure);
        EXPECT_GE(printer.Page(), 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Span table printout

CalculatorPrintout SpanTablePrintout(bool overhang, std::vector<std::pair<std::string, std::string>> parameters,
                                     std::vector<SpanRow> rows)
{
    CalculatorPrintout printout;
    printout.memberTypeTitle = "Rafters";
    printout.hasOverhang = overhang;
    printout.resultParameterNames[1] = "Rafter Span";
    printout.resultParameterTexts[1] = "4.2m";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        printout.spanTableParameterTitles[i + 1] = {parameters[i].first, true};
        printout.spanTableParameterValues[i + 1] = {parameters[i].second, true};
    }
    printout.spanTableGrid = SpanGrid(rows);
    return printout;
}

TEST(SpanTablePrintout, ColumnsComeFromTheHeadingsAndWidenForTheCaptions)
{
    // At 8 points bold " DxB (mm) " is 8 mm and " Overhang (m) " 11.2 mm; the page is 190 mm wide.
    struct Case {
        std::string name;
        bool overhang;
        std::vector<std::pair<std::string, std::string>> parameters;
        std::vector<double> widths;
    };
    const std::string longValue(35, 'v'); // " " + 35 + " ": 29.6 mm
    const Case cases[] = {
        {"plain with overhang", true, {}, {8, 11.2, 11.2, 11.2}},
        {"plain without overhang", false, {}, {8, 11.2, 11.2}},
        {"a title widens the first column", false, {{"Roof Weight (kg/m\u00B2)", "40"}}, {20.8, 11.2, 11.2}},
        {"a wide value widens the two figure columns", false, {{"Wind", longValue}}, {8.8, 14.8, 14.8}},
        {"three figure columns hold it already", true, {{"Wind", longValue}}, {8.8, 11.2, 11.2, 11.2}},
        {"a wider value widens the three", true, {{"Wind", std::string(50, 'v')}}, {8.8, 41.6 / 3, 41.6 / 3, 41.6 / 3}},
        {"an ampersand counts twice", false, {{"W", std::string(28, '&')}}, {8, 12, 12}},
    };
    for (const auto& c : cases) {
        const CalculatorPrintout printout =
            SpanTablePrintout(c.overhang, c.parameters, {{"240x45", "5.3", "75", "1.2"}});
        RecordingSurface printer;
        printer.SetCurrentY(25);
        PrintSpanTable(printer, printout);

        double width = 0;
        for (double w : c.widths) width += w;
        std::vector<double> expected{(190 - width) / 2};
        for (double w : c.widths) expected.push_back(expected.back() + w);
        const Op* heading = FindText(printer, "Span (m)");
        ASSERT_NE(heading, nullptr) << c.name;
        // The header row is two lines high and its one-line headings stand on its bottom.
        ExpectNear(ThinLinesStartingAt(printer, heading->y - 4), expected, c.name);
        EXPECT_EQ(FindText(printer, "Overhang (m)") != nullptr, c.overhang) << c.name;
        EXPECT_EQ(FindText(printer, "1.2") != nullptr, c.overhang) << c.name;
        EXPECT_NEAR(printer.CurrentX(), expected.front(), kTolerance) << c.name;
    }
}

TEST(SpanTablePrintout, ParameterBoxPrintsVisibleParametersWithLeadersAndPlainAmpersands)
{
    CalculatorPrintout printout = SpanTablePrintout(true,
                                                    {{"Roof Weight", "40"},
                                                     {"Rafter Spacing (mm)", "600"},
                                                     {"Span Type", "Single"},
                                                     {"Wind Zone", "Low && Medium"}},
                                                    {{"240x45", "5.3", "75", "1.2"}});
    printout.spanTableParameterTitles[2].visible = false; // an axis the table does not use
    printout.resultParameterNames[2] = "";
    printout.resultParameterNames[3] = "Roof Weight";
    printout.resultParameterTexts[3] = "40kg/m\u00B2";
    RecordingSurface printer;
    printer.SetCurrentY(25);
    PrintSpanTable(printer, printout);

    // Design characteristics: value column at the widest name and five blanks ("Rafter Span": 16).
    const auto texts = TextsOf(printer);
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Design Characteristics:");
    EXPECT_EQ(texts[1], "Rafter Span ...");
    EXPECT_EQ(texts[2], "4.2m");
    EXPECT_EQ(texts[3], "Roof Weight ...");
    EXPECT_EQ(FindText(printer, "4.2m")->x, 16);
    EXPECT_NEAR(FindText(printer, "40kg/m\u00B2")->y, 35, kTolerance);
    // Two empty lines, then the box at 50: half a line, one line a parameter, half a line.
    EXPECT_EQ(texts[5], "");
    EXPECT_EQ(texts[6], "");

    // The first column is the widest title with a blank before and six after: " Roof Weight      "
    // is 18 characters, 14.4 mm; the leaders reach to one full stop short of it.
    const double xPos = (190 - (14.4 + 3 * 11.2)) / 2;
    const std::pair<std::string, std::string> lines[] = {
        {" Roof Weight ....", "40"}, {" Span Type ......", "Single"}, {" Wind Zone ......", "Low & Medium"}};
    double y = 52;
    for (const auto& [title, value] : lines) {
        const Op* titleOp = FindText(printer, title);
        const Op* valueOp = FindText(printer, value);
        ASSERT_NE(titleOp, nullptr) << title;
        ASSERT_NE(valueOp, nullptr) << value;
        EXPECT_NEAR(titleOp->x, xPos, kTolerance);
        EXPECT_NEAR(titleOp->y, y, kTolerance);
        EXPECT_NEAR(valueOp->x, xPos + 14.4, kTolerance);
        EXPECT_NEAR(valueOp->y, y, kTolerance);
        EXPECT_EQ(valueOp->fontSize, 8);
        EXPECT_FALSE(titleOp->bold);
        y += 4;
    }
    EXPECT_EQ(FindText(printer, "600"), nullptr);
    // Rules: the box's top at 50 and its bottom at 50 + 2 + 12 + 2 = 66, where the header row begins.
    const auto across = ThinLinesAcross(printer, 1);
    ASSERT_GE(across.size(), 3u);
    EXPECT_NEAR(across[0], 50, kTolerance);
    EXPECT_NEAR(across[1], 66, kTolerance);
    EXPECT_NEAR(across[2], 66, kTolerance);
    // No line between the parameters: only the table's two edges run down the box.
    EXPECT_EQ(ThinLinesStartingAt(printer, 52).size(), 2u);
}

TEST(SpanTablePrintout, HeaderRowBreaksMinBearingAndRestoresTheFont)
{
    for (const float col4 : {11.2f, 0.0f}) {
        RecordingSurface printer;
        printer.SetFontSize(10);
        PrintSpanTableTableHeader(printer, 20, 40, 8, 11.2f, 11.2f, col4);

        const std::vector<std::string> expected =
            col4 != 0 ? std::vector<std::string>{"DxB (mm)", "Span (m)", "Min. Bearing ", "Length (mm)", "Overhang (m)"}
                      : std::vector<std::string>{"DxB (mm)", "Span (m)", "Min. Bearing ", "Length (mm)"};
        EXPECT_EQ(TextsOf(printer), expected);
        for (const auto& op : printer.Texts()) {
            EXPECT_TRUE(op.bold);
            EXPECT_EQ(op.fontSize, 8);
        }
        EXPECT_NEAR(FindText(printer, "Min. Bearing ")->y, 40, kTolerance);
        EXPECT_NEAR(FindText(printer, "Length (mm)")->y, 44, kTolerance);
        EXPECT_NEAR(FindText(printer, "DxB (mm)")->y, 44, kTolerance);
        EXPECT_NEAR(FindText(printer, "DxB (mm)")->x, 20 + (8 - 6.4) / 2, kTolerance);
        std::vector<double> lines{20, 28, 39.2, 50.4};
        if (col4 != 0) lines.push_back(61.6);
        ExpectNear(ThinLinesStartingAt(printer, 40), lines, "header lines");
        EXPECT_EQ(ThinLinesAcross(printer, 1), (std::vector<double>{40, 48}));
        EXPECT_NEAR(printer.CurrentX(), 20, kTolerance);
        EXPECT_NEAR(printer.CurrentY(), 48, kTolerance);
        EXPECT_EQ(printer.FontSize(), 10);
        EXPECT_FALSE(printer.FontBold());
    }
}

TEST(SpanTablePrintout, FoundRowsSitOnYellowBoxesAndSeparatorsAreRuled)
{
    const CalculatorPrintout printout = SpanTablePrintout(true, {},
                                                          {{"150x35", "3.4", "45", "0.8"},
                                                           {"170x35", "3.9", "45", "N/A", true},
                                                           testing_support::Separator(),
                                                           {"2/150x35", "4.0", "45", "1.0", true}});
    RecordingSurface printer;
    printer.SetCurrentY(25);
    PrintSpanTable(printer, printout);

    // Heading 25..30, one characteristic 30..35, two empty lines, the box 45..49 (no parameters),
    // the header row 49..57, half a line: the rows from 59, 4 mm each.
    const double xPos = (190 - 41.6) / 2;
    const double right = xPos + 41.6;
    const Op* first = FindText(printer, "150x35");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->y, 59, kTolerance);
    EXPECT_NEAR(first->x, xPos + (8 - 4.8) / 2, kTolerance);
    EXPECT_NEAR(FindText(printer, "3.4")->x, xPos + 8 + (11.2 - 2.4) / 2, kTolerance);
    EXPECT_NEAR(FindText(printer, "N/A")->y, 63, kTolerance);

    std::vector<Op> yellow;
    for (const auto& op : printer.OfKind(Kind::Box))
        if (op.colour == kFoundRowBackColour) yellow.push_back(op);
    ASSERT_EQ(yellow.size(), 2u);
    for (const auto& [box, top] : {std::pair{yellow[0], 63.0}, std::pair{yellow[1], 71.0}}) {
        EXPECT_NEAR(box.x, xPos, kTolerance);
        EXPECT_NEAR(box.x2, right, kTolerance);
        EXPECT_NEAR(box.y, top, kTolerance);
        EXPECT_NEAR(box.y2, top + 4, kTolerance);
    }
    // The yellow box comes before the row's text, which keeps the regular weight.
    const auto boxAt = std::find_if(printer.ops.begin(), printer.ops.end(),
                                    [](const Op& op) { return op.colour == kFoundRowBackColour; });
    const auto textAt = std::find_if(printer.ops.begin(), printer.ops.end(),
                                     [](const Op& op) { return op.kind == Kind::Text && op.text == "170x35"; });
    EXPECT_LT(boxAt, textAt);
    EXPECT_FALSE(textAt->bold);

    // The separator row (67..71): every column line down it, a line across its middle, no text.
    ExpectNear(ThinLinesStartingAt(printer, 67), {xPos, xPos + 8, xPos + 19.2, xPos + 30.4, right}, "separator");
    const auto across = ThinLinesAcross(printer, 1);
    EXPECT_NE(std::find_if(across.begin(), across.end(), [](double y) { return std::abs(y - 69) < kTolerance; }),
              across.end());
    for (const auto& op : printer.Texts())
        if (op.y >= 67 - kTolerance && op.y < 71 - kTolerance) ADD_FAILURE() << "text in the separator: " << op.text;

    // The end: half a line of column lines below the last row (75..77) and the closing rule.
    ExpectNear(ThinLinesStartingAt(printer, 75), {xPos, xPos + 8, xPos + 19.2, xPos + 30.4, right}, "end");
    EXPECT_NEAR(across.back(), 77, kTolerance);
    EXPECT_NEAR(printer.CurrentY(), 77, kTolerance);
    EXPECT_NEAR(printer.CurrentX(), xPos, kTolerance);
}

TEST(SpanTablePrintout, RowsBreakToPagesWithTheHeaderRowRepeated)
{
    // Ten sections, a separator after the sixth. Rows are 4 mm; a row stays while its bottom is
    // within the printable height less 8 mm.
    std::vector<SpanRow> rows;
    for (int i = 1; i <= 10; ++i) {
        rows.push_back({std::to_string(100 + 10 * i) + "x45", "4.0", "50", "1.0", i == 3});
        if (i == 6) rows.push_back(testing_support::Separator());
    }
    const CalculatorPrintout printout = SpanTablePrintout(false, {{"Span", "4.2"}}, rows);

    // Where the rows fall on an endless page.
    RecordingSurface tall(190, 1000);
    tall.SetCurrentY(25);
    PrintSpanTable(tall, printout);
    const double sixthBottom = FindText(tall, "160x45")->y + 4;

    struct Case {
        double height;
        std::string firstOnPage2; // "" for the separator row
    };
    // The sixth row ends exactly on the limit and stays; 0.01 mm less of page moves it over.
    const Case cases[] = {{sixthBottom + 8, ""}, {sixthBottom + 8 - 0.01, "160x45"}};
    for (const auto& c : cases) {
        RecordingSurface printer(190, c.height);
        printer.SetCurrentY(25);
        PrintSpanTable(printer, printout);
        PrintPageFooter(printer);

        const double xPos = (190 - (8.8 + 22.4)) / 2;
        const double lastOnPage1 = c.firstOnPage2.empty() ? sixthBottom : sixthBottom - 4;
        // Page 1 is closed by a rule under its last row; page 1 has its footer.
        const auto across1 = ThinLinesAcross(printer, 1);
        EXPECT_NEAR(across1.back(), lastOnPage1, kTolerance);
        EXPECT_EQ(TextsOf(printer, 1).back(), "Page 1");

        // Page 2: continuation header, the header row at 25 and the first row under it at 33.
        const auto page2 = TextsOf(printer, 2);
        ASSERT_GE(page2.size(), 4u);
        EXPECT_EQ(page2[0], "Spanwright");
        EXPECT_EQ(page2[2], "DxB (mm)");
        EXPECT_NEAR(FindText(printer, "DxB (mm)", 2)->y, 29, kTolerance);
        EXPECT_EQ(FindText(printer, "Design Characteristics:", 2), nullptr);
        const auto across2 = ThinLinesAcross(printer, 2);
        ASSERT_GE(across2.size(), 3u);
        EXPECT_NEAR(across2[0], 25, kTolerance);
        EXPECT_NEAR(across2[1], 33, kTolerance);
        if (c.firstOnPage2.empty()) {
            // The separator row first: its middle line at 35, then the seventh row at 37.
            EXPECT_NEAR(across2[2], 35, kTolerance);
            EXPECT_NEAR(FindText(printer, "170x45", 2)->y, 37, kTolerance);
        } else {
            EXPECT_NEAR(FindText(printer, c.firstOnPage2, 2)->y, 33, kTolerance);
            EXPECT_NEAR(across2[2], 39, kTolerance); // then the separator's middle
        }
        ExpectNear(ThinLinesStartingAt(printer, 33, 2), {xPos, xPos + 8.8, xPos + 20, xPos + 31.2}, "page 2 rows");
        EXPECT_NE(FindText(printer, "110x45", 1), nullptr);
        EXPECT_NE(FindText(printer, "200x45", 2), nullptr);
        EXPECT_EQ(TextsOf(printer, 2).back(), "Page 2");
    }
}

// A heading row of either table: its texts are printed bold at 8 points.
bool IsHeadingRow(const Op& op) { return op.bold && op.fontSize == 8; }

TEST(CalculatorPrintouts, OnEveryPaperNoPageIsEmptyOrEndsInAHeadingRowAndNothingReachesTheFooter)
{
    // The results of five members with up to three notes each, and span tables of 1 to 90 rows (a
    // separator after every fifth section), on A4, Letter and A5 landscape: every page shows rows,
    // none ends in a heading row, and nothing reaches the footer's rule (4 mm above the end of the
    // page; a span table closes its last page's rows half a line below them).
    const struct {
        const char* name;
        double width;
        double height;
    } papers[] = {{"A4", 190, 277}, {"Letter", 196, 259}, {"A5 landscape", 188, 146}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        {
            const CalculatorPrintout printout = RafterPrintout();
            RecordingSurface printer(paper.width, paper.height);
            ASSERT_FALSE(
                RunPrintJob(printer, kMemberDetailsDocument, [&] { return PrintMemberDetails(printer, printout); }));
            testing_support::ExpectPagesWithABody(printer, paper.height, paper.height - 4, IsHeadingRow);
        }
        for (int sections = 1; sections <= 90; ++sections) {
            SCOPED_TRACE(std::to_string(sections) + " sections");
            std::vector<SpanRow> rows;
            for (int i = 1; i <= sections; ++i) {
                rows.push_back({std::to_string(100 + i) + "x45", "4.0", "50", "1.0", i % 7 == 0});
                if (i % 5 == 0 && i < sections) rows.push_back(testing_support::Separator());
            }
            CalculatorPrintout printout = RafterPrintout();
            printout.spanTableGrid = SpanGrid(rows);
            RecordingSurface printer(paper.width, paper.height);
            ASSERT_FALSE(
                RunPrintJob(printer, kSpanTableDocument, [&] { return PrintSpanTableDocument(printer, printout); }));
            testing_support::ExpectPagesWithABody(printer, paper.height, paper.height - 4, IsHeadingRow);
            for (int i = 1; i <= sections; ++i) EXPECT_NE(FindText(printer, std::to_string(100 + i) + "x45"), nullptr);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(CalculatorResultsPrintout, OnEveryPaperFromA5UpTheColumnsHoldTheirWordsAndNoTextCrossesAnother)
{
    // The results of six members, the widest section among them, on A5, A4, Letter and Legal both
    // ways (within 10 mm margins), measured by the recording surface and by a character as wide as a
    // printer face's: every text stays on the paper clear of every other text, every rule and the
    // logo; every section is printed whole on its line, and every heading's word whole. (On A5
    // portrait the member column's 8 % of the width, 10 mm, is narrower than "Member" and the
    // sections in a printer's face.)
    const struct {
        const char* name;
        double width;
        double height;
    } papers[] = {{"A5 portrait", 128, 190},         {"A5 landscape", 190, 128},
                  {"A4 portrait", 190, 277},         {"A4 landscape", 277, 190},
                  {"Letter portrait", 195.9, 259.4}, {"Letter landscape", 259.4, 195.9},
                  {"Legal portrait", 195.9, 335.6},  {"Legal landscape", 335.6, 195.9}};
    const std::vector<std::string> headingWords = {"Member",  "Maximum",      "Allowable", "Span", "(m)",
                                                   "Minimum", "Bearing",      "Length",    "(mm)", "Overhang",
                                                   "Cost",    "Construction", "Notes"};
    for (const auto& paper : papers)
        for (const double character : {1.0, 1.8}) {
            SCOPED_TRACE(std::string(paper.name) + ", " + std::to_string(character) + " mm a character");
            CalculatorPrintout printout = RafterPrintout();
            printout.memberListGrid.rows.push_back({{"2/610x63"}, {"11.6"}, {"200"}, {"4.6"}, {"$99.99"}, {"Note"}});
            RecordingSurface printer(paper.width, paper.height, character);
            ASSERT_FALSE(
                RunPrintJob(printer, kMemberDetailsDocument, [&] { return PrintMemberDetails(printer, printout); }));
            EXPECT_EQ(testing_support::ExpectTextsClear(printer.ops, paper.width, paper.height), 0);
            for (int row = 1; row < printout.memberListGrid.RowCount(); ++row)
                EXPECT_NE(FindText(printer, printout.memberListGrid.Text(row, 0)), nullptr)
                    << printout.memberListGrid.Text(row, 0);
            for (const Op& op : printer.Texts())
                if (IsHeadingRow(op)) {
                    std::istringstream words(op.text);
                    for (std::string word; words >> word;)
                        EXPECT_NE(std::find(headingWords.begin(), headingWords.end(), word), headingWords.end())
                            << "a broken heading word: " << word;
                }
            if (::testing::Test::HasFailure()) return;
        }
}

TEST(SpanTablePrintout, DocumentTitleAndBody)
{
    for (const auto& [subtype, title] :
         {std::pair<std::string, std::string>{"Single or Continuous", "Span Table For Rafters (Single or Continuous)"},
          std::pair<std::string, std::string>{"", "Span Table For Rafters"}}) {
        CalculatorPrintout printout = RafterPrintout();
        printout.memberSubType = subtype;
        RecordingSurface printer;
        ASSERT_FALSE(
            RunPrintJob(printer, kSpanTableDocument, [&] { return PrintSpanTableDocument(printer, printout); }));
        const Op* titleOp = FindText(printer, title);
        ASSERT_NE(titleOp, nullptr);
        EXPECT_EQ(titleOp->fontSize, 12);
        EXPECT_EQ(printer.Page(), 1);
        EXPECT_NE(FindText(printer, " Wind Zone " + std::string(14, '.')), nullptr);
        EXPECT_NE(FindText(printer, "Low & Medium"), nullptr);
        EXPECT_EQ(printer.ops.back().kind, Kind::End);
        EXPECT_EQ(TextsOf(printer).back(), "Page 1");
    }
}

} // namespace
} // namespace spanwright
