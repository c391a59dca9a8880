#include "core/printing/job_printouts.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "core/calculator/member_types.h"
#include "core/jobs/job_records.h"
#include "core/jobs/job_rows.h"
#include "core/printing/construction_detail_printout.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/span_tables.h"
#include "core/util/files.h"
#include "core/util/max_min.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

constexpr double kRule = 0.25;       // table rules and bars
constexpr double kDetailsRule = 0.5; // the rule under the job details
const std::string kTwoBlanks = "  ";
const std::string kFourBlanks = "    ";
const std::string kSectionIndent(5, ' ');
const std::string kCharacteristicIndent(10, ' ');

void SetFont(PrintSurface& printer, double size, bool bold)
{
    printer.SetFontSize(size);
    printer.SetFontBold(bold);
}

// The pages of a document: every page break of its body is decided by the blocks it prints
// (page_flow.h), and a new page starts with the page header of the document's title at 14 pt. A
// header that fails there is a printer failure like any other: the document is cancelled. The job
// sheet keeps two lines of its tables' 8 pt free at the foot of every page, the job summary two of
// its 10 pt.
PageFlow DocumentFlow(PrintSurface& printer, std::string pageTitle, double bodyPoints)
{
    return PageFlow(printer, PageFoot(printer, bodyPoints), [title = std::move(pageTitle)](PrintSurface& next) {
        if (!PrintPageHeader(next, title, 14)) throw PrinterError("The page header failed at a page break.");
    });
}

// How a line is printed: wrapped text line by line (PrintTextLine), an amount whole (PrintTextLineWhole).
using LinePrinter = float (*)(PrintSurface&, std::string_view, double, double, double, int16_t);

// Prints lines one below the other from (left, top), each aligned within left .. left + width;
// answers the y below the last.
double PrintLines(PrintSurface& printer, const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                  double width, double left, double top, int16_t horizontal, LinePrinter printLine = PrintTextLine)
{
    for (std::size_t i = from; i < to && i < lines.size(); ++i)
        top = printLine(printer, lines[i], width, left, top, horizontal);
    return top;
}

// =============================================================================================
// The job sheet's tables: one engine, three tables.

enum class SheetTable { LVLMembers, OtherMembers, Materials };

struct SheetColumn {
    std::string heading;
    double w = 0; // column width
    double t = 0; // text width
    double x = 0; // text left
    int16_t alignment = kAlignLeft;
    bool printed = true;
    bool amount = false;  // a price or cost: printed whole on one line, reduced to fit when wider
    double barBefore = 0; // left edge of the bar before the column (columns after the first)
    // The text width the column may narrow to on narrow paper: its widest word, of its heading and
    // of the texts it holds (an amount's template whole, as amounts are never broken).
    double least = 0;
};

// The heights of a table's section heading, measured once: what PrintSheetTableHeader draws, and
// what the page break before a table's first heading reckons with.
struct SheetHeading {
    double blank = 0;      // the empty line before the title (the other tables), 12 pt bold
    double title = 0;      // the title's line, 12 pt bold
    double line = 0;       // a line of the heading row, at the table's size, bold
    std::size_t lines = 1; // the lines of the tallest column heading
    // From the heading's top: the top rule, the heading row below it, the bottom rule, the end.
    double RuleTop() const { return blank + title + line / 2; }
    double RowTop() const { return RuleTop() + kRule; }
    double RowBottom() const { return RowTop() + static_cast<double>(lines + 1) * line; }
    double Height() const { return RowBottom() + kRule; }
};

struct SheetTableLayout {
    SheetTable table = SheetTable::LVLMembers;
    double points = 8; // the size of the heading row, the rows and the total row
    std::string title;
    std::string lineHeightText; // the first heading: its height is the line height of the table
    std::string totalLabel;
    std::string totalAmount;
    double costBar = 0; // left edge of the total row's bar before the Cost column
    std::vector<SheetColumn> columns;
    std::vector<std::vector<std::string>> rows; // one text per column
    SheetHeading heading;
    double rowLine = 0; // a line of the body rows, at the table's size, regular
};

// Widths measured at the table's size, bold: a column as wide as its widest text with two blanks
// each side.
struct TemplateWidths {
    PrintSurface& printer;
    double Text(std::string_view text) const { return printer.TextWidth(text); }
    double Padded(std::string_view text) const
    {
        return printer.TextWidth(kTwoBlanks + std::string(text) + kTwoBlanks);
    }
    double LargerText(std::string_view a, std::string_view b) const { return MaxValue(Text(a), Text(b)); }
    double LargerPadded(std::string_view a, std::string_view b) const { return MaxValue(Padded(a), Padded(b)); }
    // The width a line needs to hold the widest word of the texts: a wrapped line keeps the blank
    // it was cut after (page_helpers.h), so a word is measured with a blank after it.
    double Word(std::initializer_list<std::string_view> texts) const
    {
        double widest = 0;
        for (const std::string_view text : texts)
            for (std::size_t start = 0; start < text.size();) {
                const std::size_t end = std::min(text.find(' ', start), text.size());
                if (end > start) widest = MaxValue(widest, Text(std::string(text.substr(start, end - start)) + " "));
                start = end + 1;
            }
        return widest;
    }
};

// A column as wide as its heading and `widest`, each on one line; it may narrow to the widest word
// of those and of `values`, the widest texts its cells hold.
SheetColumn FixedColumn(const TemplateWidths& tw, std::string heading, std::string_view widest, int16_t alignment,
                        bool printed = true, std::initializer_list<std::string_view> values = {})
{
    SheetColumn column;
    column.heading = std::move(heading);
    column.alignment = alignment;
    column.printed = printed;
    if (!printed) return column; // a cost column without costs: width 0
    if (widest.empty()) {
        column.w = tw.Padded(column.heading);
        column.t = tw.Text(column.heading);
    } else {
        column.w = tw.LargerPadded(column.heading, widest);
        column.t = tw.LargerText(column.heading, widest);
    }
    column.least = MaxValue(tw.Word({column.heading, widest}), tw.Word(values));
    return column;
}

// The Price and Cost columns, sized for "$999.99" and "$99,999,999.99"; width 0 without costs. An
// amount is never broken: the column keeps its template whole.
SheetColumn AmountColumn(const TemplateWidths& tw, std::string heading, std::string_view widest, bool costs)
{
    SheetColumn column = FixedColumn(tw, std::move(heading), widest, kAlignRight, costs);
    column.amount = true;
    column.least = column.t;
    return column;
}

// The widest words the program writes into the LVL table's first two columns: of the member names
// of the identifiers (with the largest number a member can have) and of the member type texts.
std::vector<std::string> MemberIDWords()
{
    std::vector<std::string> words{"Other", std::to_string(std::numeric_limits<int16_t>::max())};
    for (std::size_t type = 1; type < SpanTableDefs.size(); ++type) words.push_back(SpanTableDefs[type].MemberName);
    return words;
}
std::vector<std::string> MemberTypeWords()
{
    std::vector<std::string> words;
    for (std::size_t type = 1; type < SpanTableDefs.size(); ++type)
        words.push_back(MemberTypeFullText(static_cast<int>(type)));
    return words;
}

double WidestWord(const TemplateWidths& tw, const std::vector<std::string>& texts)
{
    double widest = 0;
    for (const std::string& text : texts) widest = MaxValue(widest, tw.Word({text}));
    return widest;
}

// The columns of a table measured at `points` bold, laid out across the page: the flexible column
// (the member type, or the description) takes the width the others leave. Where that is less than
// its widest word, the other columns narrow towards their own widest words, all by the same share
// of what they can give, their headings wrapping; answers false where even that leaves the flexible
// column too narrow (the columns are then laid out at their narrowest all the same).
bool LayOutSheetColumns(PrintSurface& printer, SheetTableLayout& layout, bool costs, double points)
{
    FontScope font(printer);
    SetFont(printer, points, true);
    const TemplateWidths tw{printer};
    const double pageWidth = printer.PageWidth();
    const double blanks = tw.Text(kTwoBlanks);
    const std::string orderLengths[] = {FormatNumber(kLargestOrderLength, "0.0#"),
                                        FormatNumber(kMostNegativeOrderLength, "0.0#")};
    const std::string quantity = std::to_string(std::numeric_limits<int16_t>::min());
    // The calculator's span box takes four characters.
    const std::string span = FormatNumber(9999, "0.0#");

    auto& c = layout.columns;
    c.clear();
    double margin = 0;
    std::size_t flexible = 0;
    switch (layout.table) {
    case SheetTable::LVLMembers: {
        SheetColumn id;
        id.heading = "Member ID and Type";
        id.w = tw.Padded("Verandah Beam 999");
        id.t = tw.Text("Verandah Beam 999");
        id.least = WidestWord(tw, MemberIDWords());
        c.push_back(id);
        SheetColumn type; // the flexible column, its heading shared with column 1
        type.least = MaxValue(WidestWord(tw, MemberTypeWords()), tw.Word({"Member ID and Type"}));
        c.push_back(type);
        flexible = 1;
        c.push_back(FixedColumn(tw, "DxB (mm)", "99/999x999", kAlignLeft));
        c.push_back(FixedColumn(tw, "Span (m)", "", kAlignRight, true, {span}));
        c.push_back(FixedColumn(tw, "Order Length (m)", "", kAlignRight, true, {orderLengths[0], orderLengths[1]}));
        c.push_back(FixedColumn(tw, "Quantity", "", kAlignRight, true, {quantity}));
        c.push_back(AmountColumn(tw, "Price", "$999.99", costs));
        c.push_back(AmountColumn(tw, "Cost", "$99,999,999.99", costs));
        margin = costs ? 2 : 1.5;
        break;
    }
    case SheetTable::OtherMembers:
    case SheetTable::Materials: {
        const bool members = layout.table == SheetTable::OtherMembers;
        SheetColumn description;
        description.heading = layout.lineHeightText;
        description.least = tw.Word({description.heading});
        c.push_back(description);
        if (members) {
            c.push_back(FixedColumn(tw, "DxB (mm)", "99/999x999", kAlignLeft));
            c.push_back(FixedColumn(tw, "Order Length (m)", "", kAlignRight, true, {orderLengths[0], orderLengths[1]}));
        }
        c.push_back(FixedColumn(tw, "Quantity", "", kAlignRight, true, {quantity}));
        c.push_back(AmountColumn(tw, "Price", "$999.99", costs));
        c.push_back(AmountColumn(tw, "Cost", "$99,999,999.99", costs));
        margin = members ? (costs ? 2 : 1.5) : (costs ? 1.25 : 0.75);
        break;
    }
    }

    // The flexible column's width: what the others leave, less four blanks for its text.
    const double fourBlanks = tw.Text(kFourBlanks);
    const auto flexibleText = [&] {
        double others = 0;
        for (std::size_t k = 0; k < c.size(); ++k)
            if (k != flexible) others += c[k].w;
        return pageWidth - margin - others - fourBlanks;
    };
    constexpr double kTolerance = 1e-9;
    bool fits = true;
    if (const double lacking = c[flexible].least - flexibleText(); lacking > kTolerance) {
        double giving = 0; // what the other columns can give
        for (std::size_t k = 0; k < c.size(); ++k)
            if (k != flexible) giving += c[k].t - MinValue(c[k].t, c[k].least);
        fits = lacking <= giving + kTolerance;
        const double keeping = fits ? 1 - lacking / giving : 0; // of what each could give
        for (std::size_t k = 0; k < c.size(); ++k) {
            if (k == flexible || c[k].t <= c[k].least) continue;
            const double t = c[k].least + keeping * (c[k].t - c[k].least);
            c[k].w -= c[k].t - t;
            c[k].t = t;
        }
    }
    c[flexible].w = flexibleText() + fourBlanks;
    c[flexible].t = c[flexible].w - fourBlanks;

    if (layout.table == SheetTable::LVLMembers) {
        // Column 2's text starts two blanks right of the bar that ends column 1; every later column
        // has one more bar before it than the one before.
        double sum = 0; // S_(k-1)
        for (std::size_t i = 0; i < c.size(); ++i) {
            const auto k = static_cast<double>(i + 1);
            if (i == 0) {
                c[i].x = blanks + kRule;
            } else if (i == 1) {
                c[i].barBefore = c[0].w + kRule;
                c[i].x = blanks + c[0].w + kRule;
            } else {
                c[i].barBefore = sum + kRule * (k - 2);
                c[i].x = blanks + sum + kRule * (k - 1);
            }
            sum += c[i].w;
        }
        layout.costBar = c[7].barBefore;
    } else {
        // One bar before each column: column k's left edge is 0.25 k + S_(k-1).
        double sum = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const auto k = static_cast<double>(i + 1);
            c[i].barBefore = sum + kRule * (k - 1);
            c[i].x = blanks + kRule * k + sum;
            sum += c[i].w;
        }
        layout.costBar = c.back().barBefore;
    }

    layout.points = points;
    layout.heading.line = printer.TextHeight(layout.lineHeightText);
    layout.heading.lines = 1;
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (!c[k].printed || (layout.table == SheetTable::LVLMembers && k == 1)) continue;
        const double width = layout.table == SheetTable::LVLMembers && k == 0 ? c[0].t + c[1].t : c[k].t;
        layout.heading.lines =
            MaxValue(layout.heading.lines, static_cast<std::size_t>(CountPrintLines(printer, c[k].heading, width)));
    }
    return fits;
}

// The columns of a table, and the heights of its heading and rows (the font is put back). Its type
// is 8 pt; on paper too narrow for every column to hold its widest word at that size, however far
// the columns narrow and their headings wrap, the table's type is made smaller, just enough.
SheetTableLayout SheetColumns(PrintSurface& printer, SheetTable table, bool costs)
{
    FontScope font(printer);
    SheetTableLayout layout;
    layout.table = table;
    switch (table) {
    case SheetTable::LVLMembers:
        layout.title = "Veltora LVL Members";
        layout.lineHeightText = "Member ID and Type";
        layout.totalLabel = "Total Veltora LVL Member Cost";
        break;
    case SheetTable::OtherMembers:
        layout.title = "Other Members";
        layout.lineHeightText = "Member Description";
        layout.totalLabel = "Total Other Member Cost";
        break;
    case SheetTable::Materials:
        layout.title = "Other Materials";
        layout.lineHeightText = "Material Description";
        layout.totalLabel = "Total Materials Cost";
        break;
    }

    // Widths grow with the size, nearly in proportion: the size is reduced by what the widths lack,
    // then step by step while they still lack something, a hundredth at least each step.
    constexpr int kMostSteps = 64;
    constexpr double kLeastStep = 0.99;
    double points = 8;
    for (int step = 0; !LayOutSheetColumns(printer, layout, costs, points) && step < kMostSteps; ++step) {
        SetFont(printer, points, true);
        double least = 0;
        for (const SheetColumn& column : layout.columns)
            least += column.least + (column.printed ? printer.TextWidth(kFourBlanks) : 0.0);
        const double room = printer.PageWidth() - 2;
        points *= step == 0 && least > room ? room / least : kLeastStep;
    }

    SetFont(printer, 12, true);
    if (table != SheetTable::LVLMembers) layout.heading.blank = printer.TextHeight("");
    layout.heading.title = printer.TextHeight(layout.title);
    SetFont(printer, layout.points, false);
    layout.rowLine = printer.TextHeight(layout.lineHeightText);
    return layout;
}

// The table of one list, with the cells as the window's grid shows them.
SheetTableLayout SheetTableOf(PrintSurface& printer, SheetTable table, const Job& job, bool costs,
                              const TypeTextFits& fits)
{
    SheetTableLayout layout = SheetColumns(printer, table, costs);
    const JobTotals totals = ComputeJobTotals(job);
    switch (table) {
    case SheetTable::LVLMembers:
        for (const auto& member : job.LVLMembers()) {
            const LVLMemberCells cells = LVLMemberRowCells(member.Record);
            layout.rows.push_back({cells.MemberID, ShownMemberType(cells, fits), cells.Section, cells.Span,
                                   cells.OrderLength, cells.Quantity, cells.Price, cells.Cost});
        }
        layout.totalAmount = MoneyTextOfCents(totals.LVLMemberCents);
        break;
    case SheetTable::OtherMembers:
        for (const auto& record : job.OtherMembers()) {
            const OtherMemberCells cells = OtherMemberRowCells(record);
            layout.rows.push_back(
                {cells.Description, cells.Section, cells.OrderLength, cells.Quantity, cells.Price, cells.Cost});
        }
        layout.totalAmount = MoneyTextOfCents(totals.OtherMemberCents);
        break;
    case SheetTable::Materials:
        for (const auto& record : job.Materials()) {
            const MaterialCells cells = MaterialRowCells(record);
            layout.rows.push_back({cells.Description, cells.Quantity, cells.Price, cells.Cost});
        }
        layout.totalAmount = MoneyTextOfCents(totals.MaterialCents);
        break;
    }
    return layout;
}

void DrawBar(PrintSurface& printer, double x, double top, double bottom) { printer.FillBox(x, top, x + kRule, bottom); }

// A rule across the page with its top at y; the pen ends at its lower right corner.
void DrawRuleAcross(PrintSurface& printer, double y)
{
    printer.SetCurrentX(0);
    printer.SetCurrentY(y);
    printer.FillBox(0, y, printer.PageWidth(), y + kRule);
    printer.SetCurrentX(printer.PageWidth());
    printer.SetCurrentY(y + kRule);
}

// The bars of a body row (or of the heading row, which has no bar between the LVL table's first two
// columns) from top to bottom.
void DrawRowBars(PrintSurface& printer, const SheetTableLayout& layout, double top, double bottom, bool heading)
{
    const double width = printer.PageWidth();
    DrawBar(printer, 0, top, bottom);
    DrawBar(printer, width - kRule, top, bottom);
    for (std::size_t k = 1; k < layout.columns.size(); ++k) {
        if (!layout.columns[k].printed) continue;
        if (heading && layout.table == SheetTable::LVLMembers && k == 1) continue;
        DrawBar(printer, layout.columns[k].barBefore, top, bottom);
    }
}

// The lines of a row's cells as the row prints them: each wrapped within its column at the rows'
// font (8 pt regular), an amount on one line. `count` is the row's height in lines.
struct SheetRowLines {
    std::vector<std::vector<std::string>> cells;
    std::size_t count = 1;
};

SheetRowLines WrapSheetRow(PrintSurface& printer, const SheetTableLayout& layout, const std::vector<std::string>& cells)
{
    FontScope font(printer);
    SetFont(printer, layout.points, false);
    const auto& c = layout.columns;
    SheetRowLines row;
    row.cells.resize(c.size());
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (!c[k].printed) continue;
        const std::string cell = k < cells.size() ? cells[k] : std::string();
        row.cells[k] = c[k].amount ? std::vector<std::string>{cell} : WrapTextLines(printer, cell, c[k].t);
        row.count = MaxValue(row.count, row.cells[k].size());
    }
    return row;
}

// A body row of `count` lines: half a line above and below them.
double SheetRowHeight(const SheetTableLayout& layout, std::size_t count)
{
    return static_cast<double>(count + 1) * layout.rowLine;
}

// The section heading at the pen: (for the other tables an empty line,) the title at 12 pt bold and
// the ruled heading row at 8 pt bold, as layout.heading measures them; the pen ends below the bottom
// rule, layout.heading.Height() lower. Puts the font back.
void PrintSheetTableHeader(PrintSurface& printer, const SheetTableLayout& layout)
{
    FontScope font(printer);
    const bool lvl = layout.table == SheetTable::LVLMembers;
    const SheetHeading& heading = layout.heading;
    const double top = printer.CurrentY();
    SetFont(printer, 12, true);
    printer.SetCurrentX(0);
    printer.SetCurrentY(top + heading.blank);
    printer.Print(layout.title);

    SetFont(printer, layout.points, true);
    const double line = heading.line;
    DrawRuleAcross(printer, top + heading.RuleTop());
    const double rowTop = top + heading.RowTop();
    const double rowBottom = top + heading.RowBottom();
    DrawRowBars(printer, layout, rowTop, rowBottom, true);
    const auto& c = layout.columns;
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (!c[k].printed) continue;
        if (lvl && k == 1) continue; // under the heading of column 1
        const double headingWidth = lvl && k == 0 ? c[0].t + c[1].t : c[k].t;
        // A heading wraps where its column is narrower (narrow paper); its lines are aligned without
        // the blank each was cut after, so that a right-aligned heading's lines end together.
        std::vector<std::string> lines = WrapTextLines(printer, c[k].heading, headingWidth);
        if (lines.size() > 1)
            for (std::string& text : lines) {
                while (!text.empty() && text.back() == ' ') text.pop_back();
                text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
            }
        PrintLines(printer, lines, 0, lines.size(), headingWidth, c[k].x, rowTop + line / 2, c[k].alignment);
    }
    DrawRuleAcross(printer, rowBottom);
}

// The table goes on at the top of a new page, under its repeated section heading.
void ContinueSheetTableOnANewPage(PageFlow& flow, const SheetTableLayout& layout)
{
    flow.BreakPage();
    PrintSheetTableHeader(flow.Printer(), layout);
}

// One row of the table. A row not directly below its section heading is never split: when it does
// not fit, it moves whole to a new page under the repeated heading. Below its heading it starts where
// it stands (the heading has moved along with it unless it fits whole on no page), and one that
// does not fit is split over pages from there, as many lines on each as fit, at least one, so that
// nothing runs off the page.
void PrintSheetTableRow(PageFlow& flow, const SheetTableLayout& layout, const SheetRowLines& row, bool belowHeading)
{
    PrintSurface& printer = flow.Printer();
    const auto& c = layout.columns;
    const std::vector<std::vector<std::string>>& lines = row.cells;
    const std::size_t n = row.count;
    const double line = layout.rowLine;
    if (!belowHeading && !flow.StartsOnThisPage(Unsplit(SheetRowHeight(layout, n))))
        ContinueSheetTableOnANewPage(flow, layout);

    const auto fits = [&](std::size_t count) { return flow.Fits(SheetRowHeight(layout, count)); };
    std::size_t done = 0;
    while (true) {
        std::size_t chunk = n - done;
        if (!fits(chunk)) {
            chunk = 1;
            while (chunk + 1 < n - done && fits(chunk + 1)) ++chunk;
        }
        const double top = printer.CurrentY();
        const double bottom = top + SheetRowHeight(layout, chunk);
        DrawRowBars(printer, layout, top, bottom, false);
        for (std::size_t k = 0; k < c.size(); ++k)
            if (c[k].printed)
                PrintLines(printer, lines[k], done, done + chunk, c[k].t, c[k].x, top + line / 2, c[k].alignment,
                           c[k].amount ? PrintTextLineWhole : PrintTextLine);
        DrawRuleAcross(printer, bottom);
        done += chunk;
        if (done == n) return;
        ContinueSheetTableOnANewPage(flow, layout);
    }
}

void PrintSheetTable(PageFlow& flow, const SheetTableLayout& layout, bool costs)
{
    PrintSurface& printer = flow.Printer();
    SetFont(printer, layout.points, false);
    // The section heading goes with the first row, measured as it is printed: the two are one block,
    // the row split below the heading from its first line when it fits whole on no page.
    const SheetRowLines first =
        layout.rows.empty() ? SheetRowLines{} : WrapSheetRow(printer, layout, layout.rows.front());
    const Block firstRow{SheetRowHeight(layout, first.count), SheetRowHeight(layout, 1)};
    flow.Start(Headed(layout.heading.Height(), firstRow));
    PrintSheetTableHeader(printer, layout);
    for (std::size_t r = 0; r < layout.rows.size(); ++r)
        PrintSheetTableRow(flow, layout, r == 0 ? first : WrapSheetRow(printer, layout, layout.rows[r]), r == 0);
    if (!costs) return;

    // The total row: its label runs across the places of the columns before Cost, whose bars it does
    // not draw, and wraps where it would reach the bar before Cost (on narrow paper).
    printer.SetFontBold(true);
    const double line = printer.TextHeight(layout.totalLabel);
    const double labelLeft = layout.columns.front().x;
    const double labelWidth = layout.costBar - labelLeft - printer.TextWidth(kTwoBlanks);
    const std::vector<std::string> label = WrapTextLines(printer, layout.totalLabel, labelWidth);
    const double height = static_cast<double>(label.size() + 1) * line;
    if (!flow.StartsOnThisPage(Unsplit(height))) ContinueSheetTableOnANewPage(flow, layout);
    const double width = printer.PageWidth();
    const double top = printer.CurrentY();
    const double bottom = top + height;
    DrawBar(printer, 0, top, bottom);
    DrawBar(printer, width - kRule, top, bottom);
    PrintLines(printer, label, 0, label.size(), labelWidth, labelLeft, top + line / 2, kAlignLeft);
    DrawBar(printer, layout.costBar, top, bottom);
    const SheetColumn& cost = layout.columns.back();
    PrintTextLineWhole(printer, layout.totalAmount, cost.t, cost.x, top + line / 2, kAlignRight);
    DrawRuleAcross(printer, bottom);
}

// =============================================================================================
// The job summary: two-column lines, each a block of its pages or space between two.

struct ColumnText {
    std::string text;
    double left = 0;
    double width = 0;
    bool bold = false;
    bool underline = false;
};

// One line of the job summary: column 1 and, when given, column 2; with both texts empty, an empty
// line. A heading never ends a page: it goes with the lines it heads.
struct SummaryLine {
    SummaryLine() = default;
    SummaryLine(ColumnText first, std::optional<ColumnText> second, bool heading = false)
        : first(std::move(first)), second(std::move(second)), heading(heading)
    {
    }
    ColumnText first;
    std::optional<ColumnText> second;
    bool heading = false;
};

void SetColumnFont(PrintSurface& printer, const ColumnText& column)
{
    printer.SetFontBold(column.bold);
    printer.SetFontUnderline(column.underline);
}

bool IsEmptyLine(const SummaryLine& line)
{
    return line.first.text.empty() && (!line.second || line.second->text.empty());
}

// A line of the summary as it prints at 10 pt: each column's lines, wrapped within its width in its
// font, and their line heights; `height` is the taller column's. An empty line is one line of blanks.
struct MeasuredSummaryLine {
    std::vector<std::string> firstLines;
    std::vector<std::string> secondLines;
    double firstLine = 0;
    double secondLine = 0;
    double height = 0;
    // The heights of the printed lines, the two columns side by side: at each the taller column's
    // line there.
    std::vector<double> Steps() const
    {
        std::vector<double> steps;
        for (std::size_t i = 0; i < firstLines.size() || i < secondLines.size(); ++i)
            steps.push_back(
                MaxValue(i < firstLines.size() ? firstLine : 0.0, i < secondLines.size() ? secondLine : 0.0));
        return steps;
    }
};

MeasuredSummaryLine MeasureSummaryLine(PrintSurface& printer, const SummaryLine& line)
{
    FontScope font(printer);
    SetFont(printer, 10, false);
    MeasuredSummaryLine measured;
    if (IsEmptyLine(line)) {
        measured.height = printer.TextHeight(" ");
        return measured;
    }
    SetColumnFont(printer, line.first);
    measured.firstLines = WrapTextLines(printer, line.first.text, line.first.width);
    measured.firstLine = printer.TextHeight("Text To Print");
    measured.height = static_cast<double>(measured.firstLines.size()) * measured.firstLine;
    if (line.second) {
        SetColumnFont(printer, *line.second);
        measured.secondLines = WrapTextLines(printer, line.second->text, line.second->width);
        measured.secondLine = printer.TextHeight("Text To Print");
        measured.height =
            MaxValue(measured.height, static_cast<double>(measured.secondLines.size()) * measured.secondLine);
    }
    printer.SetFontUnderline(false);
    return measured;
}

// Lines of the job summary, each measured once: for the page breaks before them and to print them.
struct SummaryLines {
    std::vector<SummaryLine> lines;
    std::vector<MeasuredSummaryLine> measured;
};

SummaryLines MeasureSummaryLines(PrintSurface& printer, std::vector<SummaryLine> lines)
{
    SummaryLines result{std::move(lines), {}};
    for (const SummaryLine& line : result.lines) result.measured.push_back(MeasureSummaryLine(printer, line));
    return result;
}

// The block that the line at `index` starts: a heading together with the headings that follow it
// and the first line they head; any other line a block of text lines, which goes on over the page at
// a line where it does not fit (page_flow.h); nothing past the last line (a section title over no
// lines heads nothing). An empty line is no block: it is space between two.
Block SummaryBlock(const SummaryLines& summary, std::size_t index)
{
    if (index >= summary.lines.size()) return {};
    const MeasuredSummaryLine& measured = summary.measured[index];
    if (summary.lines[index].heading) return Headed(measured.height, SummaryBlock(summary, index + 1));
    return TextLines(measured.Steps());
}

// One line of the job summary at 10 pt, as `measured`: column 1 and, when given, column 2, each
// wrapped within its width, side by side from the same top; `block` is the block it starts (below a
// heading, the heading has made room for it). Where its printed lines do not fit below what is
// printed they go on over the page at a line, at least two of them on either side (page_flow.h).
// The pen ends below the lower of the two columns. An empty line (both texts empty) is space before
// the next line, never printed at a page's foot when nothing follows or at the top of a new page.
void PrintSummaryLine(PageFlow& flow, const SummaryLine& line, const MeasuredSummaryLine& measured, Block block)
{
    PrintSurface& printer = flow.Printer();
    SetFont(printer, 10, false);
    if (IsEmptyLine(line)) {
        flow.Space(measured.height);
        return;
    }
    const ColumnText& first = line.first;
    const std::optional<ColumnText>& second = line.second;
    flow.Start(block);
    const std::vector<double> steps = measured.Steps();
    for (std::size_t next = 0; next < steps.size();) {
        const std::size_t count = flow.LinesOnThisPage(steps, next);
        if (count == 0) {
            flow.BreakPage();
            continue;
        }
        double top = printer.CurrentY();
        for (std::size_t i = next; i < next + count; ++i) {
            if (i < measured.firstLines.size()) {
                SetColumnFont(printer, first);
                PrintTextLine(printer, measured.firstLines[i], first.width, first.left, top, kAlignLeft);
            }
            if (second && i < measured.secondLines.size()) {
                SetColumnFont(printer, *second);
                PrintTextLine(printer, measured.secondLines[i], second->width, second->left, top, kAlignLeft);
            }
            top += steps[i];
        }
        printer.SetCurrentX(0);
        printer.SetCurrentY(top);
        next += count;
        if (next < steps.size()) flow.BreakPage();
    }
}

// Lines printed in order, each heading kept with what it heads.
void PrintSummaryLines(PageFlow& flow, const SummaryLines& summary)
{
    for (std::size_t i = 0; i < summary.lines.size(); ++i)
        PrintSummaryLine(flow, summary.lines[i], summary.measured[i], SummaryBlock(summary, i));
}

// The height of a section title of the job summary: its line at 12 pt bold and the empty 10 pt line
// below it.
double SummarySectionTitleHeight(PrintSurface& printer)
{
    FontScope font(printer);
    SetFont(printer, 12, true);
    const double titleLine = printer.TextHeight("LVL");
    SetFont(printer, 10, false);
    return titleLine + printer.TextHeight(" ");
}

// The section title of a part of the job summary at the pen, with the empty line below it. Puts back
// the font size and bold setting.
void PrintSummarySectionTitle(PrintSurface& printer, std::string_view title)
{
    FontScope font(printer);
    const double height = SummarySectionTitleHeight(printer);
    const double top = printer.CurrentY();
    SetFont(printer, 12, true);
    printer.SetCurrentX(0);
    printer.Print(title);
    printer.SetCurrentX(0);
    printer.SetCurrentY(top + height);
}

// The member type (1 to 19) of a record; nothing for another number or a record without one.
std::optional<int> CalculatorMemberType(const std::string& record)
{
    const auto type = MemberRecord_MemberType(record);
    if (!type || *type < 1 || *type > static_cast<int>(SpanTableDefs.size())) return std::nullopt;
    return *type;
}

// The construction-detail group of a member record: 0 for an other member, a member type without a
// group or a member type the program has no span table for.
int DetailGroupOf(const std::string& record)
{
    const auto type = CalculatorMemberType(record);
    if (!type) return 0;
    const int group = SpanTableDefs[static_cast<std::size_t>(*type)].ConstructionDetailGroupIdx;
    return group >= 1 && group <= kConstructionDetailGroupCount ? group : 0;
}

bool GroupHasItem(int group, int item)
{
    if (group == 0) return false;
    const auto& items = ConstructionDetailGroups[static_cast<std::size_t>(group)].Items;
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::filesystem::path DrawingOf(const ConstructionDetailItem& item)
{
    return ProgramFolder() / "Images" / "cd" / (item.ImageKey + ".gif");
}

// A construction detail of the job summary as it is printed: its title above the framed drawing,
// the note below it and beside it the LVL members that need it, as the member grid names them.
// `above` is the height of the section title over the first detail (0 for the others).
MeasuredDetail MeasureConstructionDetailItem(PageFlow& flow, const Job& job, int item, double above)
{
    const ConstructionDetailItem& detail = ConstructionDetailItems[static_cast<std::size_t>(item)];
    DetailContent content{
        {{detail.Title, true, false}}, DrawingOf(detail), detail.Note, "Applicable Veltora LVL Members", {}};
    for (const auto& row : job.LVLMembers())
        if (GroupHasItem(DetailGroupOf(row.Record), item))
            content.list.push_back(LVLMemberRowCells(row.Record).MemberID);
    return MeasureDetail(flow.Printer(), content, flow.Foot(), above);
}

// The label column of the design records: as wide as the widest of its texts, measured bold with
// two blanks after them (and one blank more before the characteristics than they print with).
double DesignRecordLabelWidth(PrintSurface& printer)
{
    FontScope font(printer);
    SetFont(printer, 10, true);
    const std::string squared(kSquared);
    const std::string eleven(11, ' ');
    const std::string texts[] = {
        kSectionIndent + "Member Dimensions  ",      kSectionIndent + "Construction Notes  ",
        kSectionIndent + "Design Characteristics  ", eleven + "Roof Area Supported (m" + squared + ")",
        eleven + "Ceiling Load Width (m)",           eleven + "Floor Load Width Upper (m)",
        eleven + "Floor Load Width Lower (m)",
    };
    double width = 0;
    for (const auto& text : texts) width = MaxValue(width, printer.TextWidth(text));
    return width;
}

} // namespace

std::string JobSummaryPageTitle(std::string_view JobTitle) { return "Job Summary - \"" + TrimBlanks(JobTitle) + "\""; }

PageFlow JobSheetPages(PrintSurface& printer) { return DocumentFlow(printer, std::string(kJobSheetPageTitle), 8); }

PageFlow JobSummaryPages(PrintSurface& printer, const Job& job)
{
    return DocumentFlow(printer, JobSummaryPageTitle(job.Details.JobTitle), 10);
}

bool PrintJobSheetDocument(PrintSurface& printer, const Job& job, bool IncludeCosts, const TypeTextFits& fits)
{
    if (!PrintPageHeader(printer, kJobSheetPageTitle, 14)) return false;
    PageFlow pages = JobSheetPages(printer);
    PrintJobSheetHeader(pages, job);
    PrintJobSheet(pages, job, IncludeCosts, fits);
    PrintPageFooter(printer);
    return true;
}

bool PrintJobSummaryDocument(PrintSurface& printer, const Job& job, bool IncludeConstructionDetails,
                             const TypeTextFits& fits, ConstructionDetailFlags* required)
{
    if (!PrintPageHeader(printer, JobSummaryPageTitle(job.Details.JobTitle), 14)) return false;
    ConstructionDetailFlags needed{};
    PageFlow pages = JobSummaryPages(printer, job);
    PrintJobSummaryJobDetails(pages, job);
    PrintJobSummaryLVLDetails(pages, job, fits, needed);
    if (IncludeConstructionDetails) PrintJobSummaryConstructionDetails(pages, job, needed);
    PrintPageFooter(printer);
    if (required) *required = needed;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The parts of the two documents, on the pages of their document.

// The job block of the job sheet: each value beside its label, a longer one (a hand-edited job
// file) wrapped within the page and going on over pages a line at a time; an empty line below it.
void PrintJobSheetHeader(PageFlow& flow, const Job& job)
{
    PrintSurface& printer = flow.Printer();
    SetFont(printer, 12, true);
    const double valueLeft = MaxValue(MaxValue(printer.TextWidth("Job Title:  "), printer.TextWidth("Designer:  ")),
                                      printer.TextWidth("Company:  "));
    const double valueWidth = printer.PageWidth() - valueLeft;
    const double boldLine = printer.TextHeight("Job Title:");
    printer.SetFontBold(false);
    const double line = MaxValue(boldLine, printer.TextHeight("Text To Print"));
    const std::pair<std::string_view, const std::string*> fields[] = {
        {"Job Title:", &job.Details.JobTitle},
        {"Designer:", &job.Details.Designer},
        {"Company:", &job.Details.Company},
    };
    for (const auto& [label, value] : fields) {
        const std::vector<std::string> lines = WrapTextLines(printer, TrimBlanks(*value), valueWidth);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            flow.Start(Unsplit(line));
            const double y = printer.CurrentY();
            if (i == 0) {
                printer.SetFontBold(true);
                printer.SetCurrentX(0);
                printer.Print(label);
                printer.SetFontBold(false);
            }
            PrintTextLine(printer, lines[i], valueWidth, valueLeft, y, kAlignLeft);
        }
    }
    flow.Space(printer.TextHeight(""));
    printer.SetFontSize(10);
}

void PrintJobSheet(PageFlow& flow, const Job& job, bool IncludeCosts, const TypeTextFits& fits)
{
    PrintSurface& printer = flow.Printer();
    for (const SheetTable table : {SheetTable::LVLMembers, SheetTable::OtherMembers, SheetTable::Materials}) {
        const bool rows = table == SheetTable::LVLMembers     ? !job.LVLMembers().empty()
                          : table == SheetTable::OtherMembers ? !job.OtherMembers().empty()
                                                              : !job.Materials().empty();
        if (rows) PrintSheetTable(flow, SheetTableOf(printer, table, job, IncludeCosts, fits), IncludeCosts);
    }
    if (!IncludeCosts) return;

    // Two empty lines, space between the tables and the line: where the page breaks before the line,
    // they are left out and the line stands at the top of the new page.
    SetFont(printer, 12, true);
    const double line = printer.TextHeight("Total Job Cost");
    flow.Space(2 * line);
    flow.Start(Unsplit(line));
    const double y = printer.CurrentY();
    printer.SetCurrentX(0);
    printer.SetCurrentY(y);
    const double width = printer.PageWidth();
    const std::string amount = MoneyTextOfCents(ComputeJobTotals(job).JobCents());
    PrintWrappedText(printer, "Total Job Cost:", width - printer.TextWidth(amount + kTwoBlanks), line, 0, y,
                     kAlignRight, kAlignTop);
    printer.SetFontUnderline(true);
    PrintTextLineWhole(printer, amount, width, 0, y, kAlignRight);
    printer.SetFontUnderline(false);
}

// The six job details in two columns, an empty line, the rule across the page and the empty line
// below it. The rule only separates the details from what follows: where it does not fit below
// them, the page break does that instead.
void PrintJobSummaryJobDetails(PageFlow& flow, const Job& job)
{
    PrintSurface& printer = flow.Printer();
    const JobDetails& d = job.Details;
    const std::pair<std::string_view, const std::string*> fields[] = {
        {"Job Title:", &d.JobTitle}, {"Client:", &d.ClientName},           {"Designer:", &d.Designer},
        {"Company:", &d.Company},    {"Job Description:", &d.Description}, {"Comments:", &d.Comments},
    };
    SetFont(printer, 10, true);
    double labelWidth = 0;
    for (const auto& field : fields)
        labelWidth = MaxValue(labelWidth, printer.TextWidth(std::string(field.first) + kTwoBlanks));

    const double width = printer.PageWidth();
    std::vector<SummaryLine> lines;
    for (const auto& [label, value] : fields)
        lines.emplace_back(ColumnText{std::string(label), 0, labelWidth, true, false},
                           ColumnText{TrimBlanks(*value), labelWidth, width - labelWidth, false, false});
    lines.emplace_back();
    PrintSummaryLines(flow, MeasureSummaryLines(printer, std::move(lines)));
    SetFont(printer, 10, false);
    printer.SetFontUnderline(false);
    if (flow.StandsOnThisPage(kDetailsRule)) {
        const double y = printer.CurrentY();
        printer.FillBox(0, y, width, y + kDetailsRule);
        printer.SetCurrentX(0);
        printer.SetCurrentY(y + kDetailsRule);
    }
    flow.Space(printer.TextHeight(" "));
}

void PrintJobSummaryLVLDetails(PageFlow& flow, const Job& job, const TypeTextFits& fits,
                               ConstructionDetailFlags& required)
{
    if (job.LVLMembers().empty()) return;
    PrintSurface& printer = flow.Printer();
    const double labelWidth = DesignRecordLabelWidth(printer);
    const double width = printer.PageWidth();
    const double valueWidth = width - labelWidth;

    // The design record's rows, a block per calculator member in list order (a separator row between
    // two blocks); the k-th block belongs to the k-th calculator member.
    std::vector<const LVLMemberRow*> calculatorMembers;
    for (const auto& row : job.LVLMembers()) {
        const auto type = MemberRecord_MemberType(row.Record);
        if (type && *type != 0) calculatorMembers.push_back(&row);
    }
    const std::vector<DesignRecordRow> rows = BuildMemberDesignRecord(job, fits);
    using Kind = DesignRecordRow::Kind;
    const std::string characteristicsTitle = kSectionIndent + "Design Characteristics";

    // The lines are made first, so that a heading can be kept with the lines it heads. A label stands
    // in the label column; a value, a list entry and "None." in the value column; a full-width
    // heading across the page.
    std::vector<SummaryLine> lines;
    const auto labelColumn = [&](const std::string& text, bool bold, bool underline) {
        return ColumnText{text, 0, labelWidth, bold, underline};
    };
    const auto valueColumn = [&](const std::string& text) {
        return ColumnText{text, labelWidth, valueWidth, false, false};
    };
    const auto fullWidthHeading = [&](const std::string& text) {
        lines.emplace_back(ColumnText{text, 0, width, true, false}, std::nullopt, true);
    };
    std::size_t member = 0;
    // The end of a member's record: the construction details it needs, flagged for printing.
    const auto addApplicableDetails = [&](std::size_t index) {
        if (index >= calculatorMembers.size()) return;
        fullWidthHeading(kSectionIndent + "Applicable Construction Details");
        const int group = DetailGroupOf(calculatorMembers[index]->Record);
        if (group == 0) {
            lines.emplace_back(valueColumn("None."), std::nullopt);
        } else {
            for (const int16_t item : ConstructionDetailGroups[static_cast<std::size_t>(group)].Items) {
                if (item < 1 || item > kConstructionDetailItemCount) continue;
                lines.emplace_back(valueColumn(ConstructionDetailItems[static_cast<std::size_t>(item)].Title),
                                   std::nullopt);
                required[static_cast<std::size_t>(item)] = true;
            }
        }
        lines.emplace_back();
    };

    bool inMember = false;
    for (const DesignRecordRow& row : rows) {
        switch (row.kind) {
        case Kind::MemberHeading:
            if (inMember) addApplicableDetails(member++);
            inMember = true;
            lines.emplace_back(labelColumn(row.Label, true, true), valueColumn(row.Value), true);
            break;
        case Kind::SectionTitle:
            if (row.Label == characteristicsTitle && row.Value.empty())
                fullWidthHeading(row.Label);
            else
                lines.emplace_back(labelColumn(row.Label, true, false), valueColumn(row.Value));
            break;
        case Kind::Characteristic:
            lines.emplace_back(labelColumn(row.Label, false, false), valueColumn(row.Value));
            break;
        case Kind::Separator:
            break;
        }
    }
    if (inMember) addApplicableDetails(member);

    const SummaryLines summary = MeasureSummaryLines(printer, std::move(lines));
    // A title over no record (the LVL members are all other LVL members) heads nothing: it stands
    // below the job details where it fits, and no page holds it alone.
    const double title = SummarySectionTitleHeight(printer);
    if (summary.lines.empty()) {
        if (!flow.StandsOnThisPage(title)) return;
    } else {
        flow.Start(Headed(title, SummaryBlock(summary, 0)));
    }
    PrintSummarySectionTitle(printer, "Veltora LVL Member Design Record");
    PrintSummaryLines(flow, summary);
}

// From a new page: the section title, and every flagged construction detail below it, the first
// directly below the title (it is measured to stand there, whatever the paper), the others each
// after an empty line or at the top of a page.
void PrintJobSummaryConstructionDetails(PageFlow& flow, const Job& job, const ConstructionDetailFlags& required)
{
    if (job.LVLMembers().empty()) return;
    if (std::none_of(required.begin() + 1, required.end(), [](bool flag) { return flag; })) return;
    PrintSurface& printer = flow.Printer();
    std::vector<MeasuredDetail> details;
    const double title = SummarySectionTitleHeight(printer);
    for (int item = 1; item <= kConstructionDetailItemCount; ++item)
        if (required[static_cast<std::size_t>(item)])
            details.push_back(MeasureConstructionDetailItem(flow, job, item, details.empty() ? title : 0));
    flow.BreakPage();
    PrintSummarySectionTitle(printer, "Veltora LVL Construction Details");
    SetFont(printer, 10, false);
    const double gap = printer.TextHeight(" ");
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (i > 0) {
            flow.Space(gap);
            flow.Start(details[i].block);
        }
        PrintDetail(flow, details[i]);
    }
}

} // namespace spanwright
