#include "core/printing/calculator_printouts.h"

#include <algorithm>
#include <vector>

#include "core/calculator/member_types.h"
#include "core/printing/page_flow.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/span_tables.h"
#include "core/util/max_min.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

constexpr double kRule = 0.25;      // the results table's rules are filled boxes this thick
constexpr double kThinLine = 0.1;   // the span table's lines: a hairline, centred on its position
constexpr int kMaxLeaderDots = 500; // a leader never grows past this, whatever the font measures

const GridCellSnapshot kEmptyCell{};

std::string Dots(int count) { return std::string(static_cast<std::size_t>(count), '.'); }

// The smallest k from 0 for which `before`, k full stops and `after` together are at least `width`
// wide in the current font.
int LeaderDots(PrintSurface& printer, std::string_view before, std::string_view after, double width)
{
    const std::string head(before);
    int k = 0;
    while (k < kMaxLeaderDots && printer.TextWidth(head + Dots(k) + std::string(after)) < width) ++k;
    return k;
}

// Prints `label` at x 0 and `value` at x = valueX on the same line, then ends the line.
void PrintLabelAndValue(PrintSurface& printer, std::string_view label, std::string_view value, double valueX)
{
    const double y = printer.CurrentY();
    printer.SetCurrentX(0);
    printer.Print(label);
    printer.SetCurrentX(valueX);
    printer.SetCurrentY(y);
    printer.Print(value);
}

// "Design Characteristics:" at 10 points, then bold off. The heading keeps the weight the document
// has: the first page header restores the one it found.
void PrintDesignCharacteristicsHeading(PrintSurface& printer)
{
    printer.SetFontSize(10);
    printer.Print("Design Characteristics:");
    printer.SetFontBold(false);
}

// One design characteristic: the name, a blank and a dot leader that ends one full stop short of
// the value column, then the value.
void PrintDesignCharacteristic(PrintSurface& printer, const std::string& name, std::string_view value, double valueX)
{
    const int k = LeaderDots(printer, name + " ", ". ", valueX);
    PrintLabelAndValue(printer, name + " " + Dots(k) + ".", value, valueX);
}

// ---------------------------------------------------------------------------------------------
// The found-member table.

struct ResultsColumn {
    std::string_view heading;
    int gridColumn = 0;
    double width = 0;
    int16_t alignment = kAlignLeft;
    double x = 0;        // the left edge of the rule before the column (0 for the first)
    bool amount = false; // the price: printed whole on one line, reduced to fit when wider
};

// The widest word of a text, at the current font.
double WidestWord(PrintSurface& printer, std::string_view text)
{
    double widest = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \r\n", start), text.size());
        widest = MaxValue(widest, printer.TextWidth(text.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

// The printed columns: member, span and bearing always, overhang and cost when the grid shows
// them, the notes in the rest of the printable width. Each column before the notes takes its share
// of the width, and on narrow paper at least what holds its widest word, of its heading (bold) and
// of its cells (an amount aside, which is reduced to fit), so that the section descriptions and the
// headings' words are never broken.
std::vector<ResultsColumn> ResultsColumns(PrintSurface& printer, const GridSnapshot& grid)
{
    const double pageWidth = printer.PageWidth();
    const auto width = [&](double fraction, std::string_view heading, int gridColumn, bool amount) {
        const FontScope font(printer);
        printer.SetFontBold(true);
        double widest = WidestWord(printer, heading);
        printer.SetFontBold(false);
        if (!amount)
            for (int row = 1; row < grid.RowCount(); ++row)
                widest = MaxValue(widest, WidestWord(printer, grid.Text(row, gridColumn)));
        return MaxValue(RoundHalfEven(fraction * pageWidth, 0), widest + 0.5);
    };

    std::vector<ResultsColumn> columns;
    const auto add = [&](std::string_view heading, int gridColumn, double fraction, int16_t alignment, bool amount) {
        columns.push_back({heading, gridColumn, width(fraction, heading, gridColumn, amount), alignment, 0, amount});
    };
    add("Member", 0, 0.08, kAlignLeft, false);
    add("Maximum Allowable Span (m)", 1, 0.15, kAlignCentre, false);
    add("Minimum Bearing Length (mm)", 2, 0.15, kAlignCentre, false);
    if (grid.ColumnWidth(3) != 0) add("Maximum Allowable Overhang (m)", 3, 0.15, kAlignCentre, false);
    if (grid.ColumnWidth(4) != 0) add("Cost", 4, 0.07, kAlignRight, true);

    const double shown = static_cast<double>(columns.size() + 1);
    double others = 0;
    for (const auto& column : columns) others += column.width;
    columns.push_back({"Construction Notes", 5, pageWidth - (shown + 1) * kRule - others, kAlignLeft});

    double x = 0;
    for (auto& column : columns) {
        column.x = x;
        x += column.width + kRule;
    }
    return columns;
}

// Draws the page's side rules and the rule before every column after the first, from top to bottom.
void DrawResultsColumnRules(PrintSurface& printer, const std::vector<ResultsColumn>& columns, double top, double bottom)
{
    const double pageWidth = printer.PageWidth();
    printer.FillBox(0, top, kRule, bottom);
    printer.FillBox(pageWidth - kRule, top, pageWidth, bottom);
    for (std::size_t k = 1; k < columns.size(); ++k) printer.FillBox(columns[k].x, top, columns[k].x + kRule, bottom);
}

// Draws a rule across the page with its top at y and leaves the pen on its lower edge.
void DrawResultsRuleAcross(PrintSurface& printer, double y)
{
    printer.FillBox(0, y, printer.PageWidth(), y + kRule);
    printer.SetCurrentX(0);
    printer.SetCurrentY(y + kRule);
}

// ---------------------------------------------------------------------------------------------
// The span table.

struct SpanTableLayout {
    float xPos = 0;
    float col1 = 0;
    float col2 = 0;
    float col3 = 0;
    float col4 = 0;
    float Width() const { return col1 + col2 + col3 + col4; }
    float Right() const { return xPos + Width(); }
};

void HorizontalLine(PrintSurface& printer, double x1, double x2, double y)
{
    printer.FillBox(x1, y - kThinLine / 2, x2, y + kThinLine / 2);
}

void VerticalLine(PrintSurface& printer, double x, double y1, double y2)
{
    printer.FillBox(x - kThinLine / 2, y1, x + kThinLine / 2, y2);
}

void LineAcross(PrintSurface& printer, const SpanTableLayout& layout, double y)
{
    HorizontalLine(printer, layout.xPos, layout.Right(), y);
}

// The table's edges and every column boundary, from y1 down to y2.
void ColumnLines(PrintSurface& printer, const SpanTableLayout& layout, double y1, double y2)
{
    const double x = layout.xPos;
    VerticalLine(printer, x, y1, y2);
    VerticalLine(printer, x + layout.col1, y1, y2);
    VerticalLine(printer, x + layout.col1 + layout.col2, y1, y2);
    if (layout.col4 != 0) VerticalLine(printer, x + layout.col1 + layout.col2 + layout.col3, y1, y2);
    VerticalLine(printer, layout.Right(), y1, y2);
}

// Half a line of space inside the table's columns; the pen moves down by it.
void HalfLineSpacing(PrintSurface& printer, const SpanTableLayout& layout, double lineUnit)
{
    const double y = printer.CurrentY();
    ColumnLines(printer, layout, y, y + lineUnit / 2);
    printer.SetCurrentY(y + lineUnit / 2);
}

// The column widths from the headings and the parameter captions (8 points), the table centred.
SpanTableLayout SpanTableColumns(PrintSurface& printer, const CalculatorPrintout& printout)
{
    SpanTableLayout layout;
    printer.SetFontBold(true);
    layout.col1 = static_cast<float>(printer.TextWidth(" DxB (mm) "));
    layout.col2 =
        static_cast<float>(MaxValue(MaxValue(printer.TextWidth(" Overhang (m) "), printer.TextWidth(" Min. Bearing ")),
                                    printer.TextWidth(" Length (mm) ")));
    layout.col3 = layout.col2;
    layout.col4 = printout.hasOverhang ? layout.col2 : 0;
    printer.SetFontBold(false);

    float titleWidth = 0;
    float valueWidth = 0;
    for (std::size_t i = 1; i <= 5; ++i) {
        if (!printout.spanTableParameterTitles[i].visible) continue;
        const std::string& title = printout.spanTableParameterTitles[i].caption;
        const std::string& value = printout.spanTableParameterValues[i].caption;
        titleWidth = MaxValue(titleWidth, static_cast<float>(printer.TextWidth(" " + title + "      ")));
        valueWidth = MaxValue(valueWidth, static_cast<float>(printer.TextWidth(" " + value + " ")));
    }
    if (titleWidth > layout.col1) layout.col1 = titleWidth;
    if (valueWidth > layout.col2 + layout.col3 + layout.col4) {
        if (layout.col4 == 0) {
            layout.col2 = layout.col3 = valueWidth / 2;
        } else {
            layout.col2 = layout.col3 = layout.col4 = valueWidth / 3;
        }
    }
    layout.xPos = static_cast<float>((printer.PageWidth() - layout.Width()) / 2);
    return layout;
}

// The box of the span table's parameters and the values that select its cell.
void PrintSpanTableParameterBox(PrintSurface& printer, const CalculatorPrintout& printout,
                                const SpanTableLayout& layout, double lineUnit)
{
    double y = printer.CurrentY();
    LineAcross(printer, layout, y);
    VerticalLine(printer, layout.xPos, y, y + lineUnit / 2);
    VerticalLine(printer, layout.Right(), y, y + lineUnit / 2);
    y += lineUnit / 2;

    for (std::size_t i = 1; i <= 5; ++i) {
        if (!printout.spanTableParameterTitles[i].visible) continue;
        VerticalLine(printer, layout.xPos, y, y + lineUnit);
        VerticalLine(printer, layout.Right(), y, y + lineUnit);
        const std::string title = " " + printout.spanTableParameterTitles[i].caption + " ";
        const int k = LeaderDots(printer, title, ".", layout.col1);
        printer.SetCurrentX(layout.xPos);
        printer.SetCurrentY(y);
        printer.Print(title + Dots(k));
        printer.SetCurrentX(layout.xPos + layout.col1);
        printer.SetCurrentY(y);
        printer.Print(RemoveDoubleAmpersands(printout.spanTableParameterValues[i].caption));
        y += lineUnit;
    }

    VerticalLine(printer, layout.xPos, y, y + lineUnit / 2);
    VerticalLine(printer, layout.Right(), y, y + lineUnit / 2);
    y += lineUnit / 2;
    LineAcross(printer, layout, y);
    printer.SetCurrentX(layout.xPos);
    printer.SetCurrentY(y);
}

void PrintTableHeaderAt(PrintSurface& printer, const SpanTableLayout& layout, double y)
{
    PrintSpanTableTableHeader(printer, layout.xPos, static_cast<float>(y), layout.col1, layout.col2, layout.col3,
                              layout.col4);
}

// One grid row of the span table at the pen: a section with its values, or a separator.
void PrintSpanTableRow(PrintSurface& printer, const GridSnapshot& grid, int row, const SpanTableLayout& layout)
{
    const double y = printer.CurrentY();
    const std::string& first = grid.Text(row, 0);
    const double height = printer.TextHeight(first);
    if (first.empty()) {
        ColumnLines(printer, layout, y, y + height);
        LineAcross(printer, layout, y + height / 2);
    } else {
        if (grid.Cell(row, 0).found) printer.FillBox(layout.xPos, y, layout.Right(), y + height, kFoundRowBackColour);
        VerticalLine(printer, layout.xPos, y, y + height);
        VerticalLine(printer, layout.Right(), y, y + height);
        const float widths[] = {layout.col1, layout.col2, layout.col3, layout.col4};
        const int cells = layout.col4 != 0 ? 4 : 3;
        double x = layout.xPos;
        for (int column = 0; column < cells; ++column) {
            if (column > 0) VerticalLine(printer, x, y, y + height);
            PrintWrappedText(printer, grid.Text(row, column), widths[column], height, x, y, kAlignCentre, kAlignCentre);
            x += widths[column];
        }
    }
    printer.SetCurrentX(layout.xPos);
    printer.SetCurrentY(y + height);
}

// ---------------------------------------------------------------------------------------------
// The printout of a window.

// A grid's heading row: every heading bold on the plain colour.
template <std::size_t N> std::vector<GridCellSnapshot> HeadingRow(const std::array<std::string_view, N>& headings)
{
    std::vector<GridCellSnapshot> row;
    for (const std::string_view heading : headings) row.push_back({std::string(heading), kPlainBackColour, true});
    return row;
}

// The results grid: one row per found member, the overhang column as wide as the search asked for
// and the cost column as the check box asks for.
GridSnapshot MemberListSnapshot(const SearchResult& search, bool showCosts)
{
    GridSnapshot grid;
    grid.rows.push_back(HeadingRow(kMemberListHeadings));
    for (const MemberListRow& member : MemberListRows(search.FoundMembers)) {
        std::vector<GridCellSnapshot> cells;
        for (const std::string& text : member) cells.push_back({WithCrLf(text)});
        grid.rows.push_back(std::move(cells));
    }
    const auto widths = MemberListColumnWidths(kMemberListGridTwips, search.ShowOverhang, showCosts);
    grid.columnWidths.assign(widths.begin(), widths.end());
    return grid;
}

// The span-table grid: the searched cell's rows, separators dark, found members yellow and bold.
GridSnapshot SpanTableSnapshot(int memberType, const SearchResult& search)
{
    const bool hasOverhang = SpanTableDefs[static_cast<std::size_t>(memberType)].HasOverhang;
    GridSnapshot grid;
    grid.rows.push_back(HeadingRow(SpanTableHeadings(hasOverhang)));
    if (search.MembersFoundCount() > 0) {
        for (const SpanTableRow& row : SpanTableRows(memberType, search.positions, search.FoundMembers)) {
            const std::uint32_t colour = row.found       ? kFoundRowBackColour
                                         : row.separator ? kSeparatorRowBackColour
                                                         : kPlainBackColour;
            std::vector<GridCellSnapshot> cells;
            for (const std::string& text : row.cells) cells.push_back({WithCrLf(text), colour, row.found, row.found});
            grid.rows.push_back(std::move(cells));
        }
    }
    const auto widths = SpanTableColumnWidths(kSpanTableGridTwips, hasOverhang);
    grid.columnWidths.assign(widths.begin(), widths.end());
    return grid;
}

} // namespace

// ---------------------------------------------------------------------------------------------

CalculatorPrintout MakeCalculatorPrintout(int memberType, const CalculatorResults& results, bool showCosts)
{
    CalculatorPrintout printout;
    const SpanTableDefinition& table = SpanTableDefs[static_cast<std::size_t>(memberType)];
    printout.memberTypeTitle = table.MemberTypeTitle;
    printout.memberSubType = table.MemberSubType;
    printout.hasOverhang = table.HasOverhang;
    const MemberTypeDescription& type = MemberTypeDescriptionOf(memberType);
    const std::size_t titles = std::min<std::size_t>(type.spanTableParameterTitles.size(), 5);
    for (std::size_t i = 1; i <= 5; ++i) {
        printout.resultParameterNames[i] = type.resultParameterNames[i - 1];
        printout.resultParameterTexts[i] = results.resultParameterTexts[i - 1];
        // The labels of the parameters the member type's table has show; the others stay hidden.
        const bool shown = i <= titles;
        printout.spanTableParameterTitles[i] = {shown ? type.spanTableParameterTitles[i - 1] : std::string(), shown};
        printout.spanTableParameterValues[i] = {results.spanTableParameterValues[i - 1], shown};
    }
    printout.showCosts = showCosts;
    printout.memberListGrid = MemberListSnapshot(results.search, showCosts);
    printout.spanTableGrid = SpanTableSnapshot(memberType, results.search);
    return printout;
}

const GridCellSnapshot& GridSnapshot::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0) return kEmptyCell;
    const auto& cells = rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size())) return kEmptyCell;
    return cells[static_cast<std::size_t>(column)];
}

int GridSnapshot::ColumnWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(columnWidths.size())) return 0;
    return columnWidths[static_cast<std::size_t>(column)];
}

std::string MemberCalculatorPrintTitle(std::string_view memberTypeTitle, std::string_view memberSubType)
{
    std::string title = "Member Calculator - " + std::string(memberTypeTitle);
    if (!memberSubType.empty()) title += " (" + std::string(memberSubType) + ")";
    return title;
}

std::string SpanTablePrintTitle(std::string_view memberTypeTitle, std::string_view memberSubType)
{
    std::string title = "Span Table For " + std::string(memberTypeTitle);
    if (!memberSubType.empty()) title += " (" + std::string(memberSubType) + ")";
    return title;
}

std::string RemoveDoubleAmpersands(std::string_view text)
{
    std::string result(text);
    for (auto at = result.find("&&"); at != std::string::npos; at = result.find("&&")) result.erase(at, 1);
    return result;
}

bool PrintMemberDetails(PrintSurface& printer, const CalculatorPrintout& printout)
{
    if (!PrintPageHeader(printer, MemberCalculatorPrintTitle(printout.memberTypeTitle, printout.memberSubType), 12))
        return false;
    PrintMemberCalculatorResultsHeader(printer, printout);
    PrintMemberCalculatorResults(printer, printout);
    PrintPageFooter(printer);
    return true;
}

bool PrintSpanTableDocument(PrintSurface& printer, const CalculatorPrintout& printout)
{
    if (!PrintPageHeader(printer, SpanTablePrintTitle(printout.memberTypeTitle, printout.memberSubType), 12))
        return false;
    PrintSpanTable(printer, printout);
    PrintPageFooter(printer);
    return true;
}

bool PrintMemberCalculatorPageHeader(PrintSurface& printer)
{
    // Tables go on below the logo, at the same 25 mm as on the first page.
    return PrintContinuationPageHeader(printer);
}

void PrintMemberCalculatorResultsHeader(PrintSurface& printer, const CalculatorPrintout& printout)
{
    PrintDesignCharacteristicsHeading(printer);

    constexpr std::string_view kFiveBlanks = "     ";
    double valueX = printer.TextWidth(std::string("Show Costs?") + std::string(kFiveBlanks));
    for (const auto& name : printout.resultParameterNames)
        if (!name.empty()) valueX = MaxValue(valueX, printer.TextWidth(name + std::string(kFiveBlanks)));

    for (std::size_t i = 1; i <= 5; ++i) {
        const std::string& name = printout.resultParameterNames[i];
        if (!name.empty()) PrintDesignCharacteristic(printer, name, printout.resultParameterTexts[i], valueX);
    }
    PrintDesignCharacteristic(printer, "Show Costs?", printout.showCosts ? "Yes" : "No", valueX);
}

void PrintMemberCalculatorResults(PrintSurface& printer, const CalculatorPrintout& printout)
{
    printer.SetFontSize(8);
    printer.SetFontBold(true);
    PrintMemberCalculatorResultsTableHeader(printer, printout);
    printer.SetFontBold(false);
    const int rows = printout.memberListGrid.RowCount();
    for (int idx = 1; idx < rows; ++idx)
        PrintMemberCalculatorResultsTableLine(printer, printout, static_cast<int16_t>(idx));
}

void PrintMemberCalculatorResultsTableHeader(PrintSurface& printer, const CalculatorPrintout& printout)
{
    const auto columns = ResultsColumns(printer, printout.memberListGrid);
    int lines = 0;
    for (const auto& column : columns)
        lines = MaxValue(lines, static_cast<int>(CountPrintLines(printer, column.heading, column.width - 0.5)));
    const double lineHeight = printer.TextHeight("Member");

    printer.SetCurrentX(0);
    const double top = printer.CurrentY() + kRule;
    printer.FillBox(0, printer.CurrentY(), printer.PageWidth(), top);
    const double height = lines * lineHeight;
    DrawResultsColumnRules(printer, columns, top, top + height + 0.5);
    for (const auto& column : columns)
        PrintWrappedText(printer, column.heading, column.width - 0.5, height, column.x + 0.5, top + 0.5,
                         column.alignment, kAlignBottom);
    DrawResultsRuleAcross(printer, top + height + 0.5);
}

void PrintMemberCalculatorResultsTableLine(PrintSurface& printer, const CalculatorPrintout& printout, int16_t idx)
{
    const GridSnapshot& grid = printout.memberListGrid;
    const auto columns = ResultsColumns(printer, grid);
    std::vector<std::string> texts;
    int lines = 0;
    for (const auto& column : columns) {
        texts.push_back(WithCrLf(grid.Text(idx, column.gridColumn)));
        const int cellLines = column.amount ? 1 : CountPrintLines(printer, texts.back(), column.width - 0.5);
        lines = MaxValue(lines, cellLines);
    }
    const double lineHeight = printer.TextHeight("Line Of Text");

    // A row is a block that keeps two of its lines free at the foot of the page (page_flow.h).
    if (!StartsHere(printer.CurrentY(), Unsplit((lines + 1) * lineHeight + kRule), PageFoot(printer, 8))) {
        PrintPageFooter(printer);
        printer.NewPage();
        // A failed continuation header fails the document, which is then cancelled as a whole.
        if (!PrintMemberCalculatorPageHeader(printer)) throw PrinterError("The continuation page header failed.");
        printer.SetFontBold(true);
        PrintMemberCalculatorResultsTableHeader(printer, printout);
        printer.SetFontBold(false);
    }

    printer.SetCurrentX(0);
    const double top = printer.CurrentY();
    const double height = (lines + 1) * lineHeight;
    DrawResultsColumnRules(printer, columns, top, top + height);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const ResultsColumn& column = columns[k];
        const double boxTop = top + lineHeight / 2;
        const double boxHeight = lines * lineHeight;
        if (column.amount) {
            // One line, centred on the row as the wrapped cells are.
            const double lineTop = boxTop + (boxHeight - printer.TextHeight(texts[k])) / 2;
            PrintTextLineWhole(printer, texts[k], column.width - 0.5, column.x + 0.5, lineTop, column.alignment);
        } else {
            PrintWrappedText(printer, texts[k], column.width - 0.5, boxHeight, column.x + 0.5, boxTop, column.alignment,
                             kAlignCentre);
        }
    }
    DrawResultsRuleAcross(printer, top + height);
}

void PrintSpanTable(PrintSurface& printer, const CalculatorPrintout& printout)
{
    PrintDesignCharacteristicsHeading(printer);
    double labelWidth = 0;
    for (const auto& name : printout.resultParameterNames)
        if (!name.empty()) labelWidth = MaxValue(labelWidth, printer.TextWidth(name + "     "));
    for (std::size_t i = 1; i <= 5; ++i) {
        const std::string& name = printout.resultParameterNames[i];
        if (!name.empty()) PrintDesignCharacteristic(printer, name, printout.resultParameterTexts[i], labelWidth);
    }
    printer.Print("");
    printer.Print("");

    printer.SetFontSize(8);
    printer.SetFontBold(false);
    const double lineUnit = printer.TextHeight(" ");
    const SpanTableLayout layout = SpanTableColumns(printer, printout);

    PrintSpanTableParameterBox(printer, printout, layout, lineUnit);
    PrintTableHeaderAt(printer, layout, printer.CurrentY());
    HalfLineSpacing(printer, layout, lineUnit);

    const GridSnapshot& grid = printout.spanTableGrid;
    for (int row = 1; row < grid.RowCount(); ++row) {
        const double y = printer.CurrentY();
        const double height = printer.TextHeight(grid.Text(row, 0));
        if (!StartsHere(y, Unsplit(height), PageFoot(printer, 8))) {
            LineAcross(printer, layout, y);
            PrintPageFooter(printer);
            printer.NewPage();
            // A failed continuation header fails the document, which is then cancelled as a whole.
            if (!PrintMemberCalculatorPageHeader(printer)) throw PrinterError("The continuation page header failed.");
            PrintTableHeaderAt(printer, layout, printer.CurrentY());
        }
        PrintSpanTableRow(printer, grid, row, layout);
    }

    HalfLineSpacing(printer, layout, lineUnit);
    LineAcross(printer, layout, printer.CurrentY());
    printer.SetCurrentX(layout.xPos);
}

void PrintSpanTableTableHeader(PrintSurface& printer, float xPos, float yPos, float col1Width, float col2Width,
                               float col3Width, float col4Width)
{
    const FontScope font(printer);
    printer.SetFontSize(8);
    printer.SetFontBold(true);
    const double height = 2 * printer.TextHeight("DxB (mm)");
    const SpanTableLayout layout{xPos, col1Width, col2Width, col3Width, col4Width};

    LineAcross(printer, layout, yPos);
    VerticalLine(printer, xPos, yPos, yPos + height);
    VerticalLine(printer, layout.Right(), yPos, yPos + height);

    struct Heading {
        std::string_view text;
        float width;
    };
    const Heading headings[] = {{"DxB (mm)", col1Width},
                                {"Span (m)", col2Width},
                                {"Min. Bearing Length (mm)", col3Width},
                                {"Overhang (m)", col4Width}};
    const int shown = col4Width != 0 ? 4 : 3;
    double x = xPos;
    for (int k = 0; k < shown; ++k) {
        if (k > 0) VerticalLine(printer, x, yPos, yPos + height);
        PrintWrappedText(printer, headings[k].text, headings[k].width, height, x, yPos, kAlignCentre, kAlignBottom);
        x += headings[k].width;
    }

    LineAcross(printer, layout, yPos + height);
    printer.SetCurrentX(xPos);
    printer.SetCurrentY(yPos + height);
}

} // namespace spanwright
