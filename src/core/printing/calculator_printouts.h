#pragma once
// The two printouts of the member calculator window: the calculator results ("Member details": the
// design characteristics and the table of found members) and the span table (the design
// characteristics, the span-table parameters and every section of the searched table cell, the
// found members highlighted).
//
// Both print what the window shows. MakeCalculatorPrintout makes a CalculatorPrintout, the texts
// the layouts read, from what the window keeps of its searches (CalculatorResults) and the rows and
// column widths of result_tables.h, the very rows its grids show; the layouts read nothing else.
// The window's Print and Print Span Table commands then run, under the hourglass pointer:
//
//     const CalculatorPrintout printout = MakeCalculatorPrintout(memberType, results, showCosts);
//     auto printer = MakePrinter();
//     QtPrintSurface surface(*printer);
//     if (auto failure = RunPrintJob(surface, kMemberDetailsDocument,
//                                    [&] { return PrintMemberDetails(surface, printout); }))
//         ... show *failure, titled kPrinterErrorTitle, OK button, no icon
//
// (kSpanTableDocument and PrintSpanTableDocument for Print Span Table). A printer failure on any page
// cancels the whole document and gives its "Printer Error" message.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/calculator_results.h"
#include "core/calculator/result_tables.h"
#include "core/printing/print_surface.h"
#include "core/util/numbered.h"

namespace spanwright {

// The back colour a snapshot cell has unless the grid gives it another: white.
inline constexpr std::uint32_t kPlainBackColour = 0xFFFFFF;

// One cell of a grid as the window shows it.
struct GridCellSnapshot {
    // The cell's text as the program wrote it (UTF-8). Line breaks are CR LF, as the program keeps
    // them; a lone LF coming from a widget is read as CR LF too.
    std::string text;
    // The cell's background as a 24-bit colour number, red lowest (0x00BBGGRR): kFoundRowBackColour
    // for a found row of the span-table grid, kSeparatorRowBackColour for its separator rows;
    // kPlainBackColour where the grid's normal colours apply. The printouts read no colour (they
    // read `found`); kept so that the snapshot is the grid as shown.
    std::uint32_t backColour = kPlainBackColour;
    // The cell's text is bold (the found rows of the span-table grid). The printouts print every data
    // cell in the regular weight; kept so that the snapshot is the grid as shown.
    bool bold = false;
    // The cell is in the row of a found member (the span-table grid, where the window shows the row
    // yellow and bold): the span-table printout puts the row on a yellow box.
    bool found = false;
};

// A grid of the calculator window (MemberListGrid or SpanTableGrid) as texts.
struct GridSnapshot {
    // rows[0] is the grid's heading row (which neither printout prints; it may be left empty), then
    // the data rows in grid order: rows[i] is grid row i. Every row holds one cell per column; a
    // shorter row reads as if padded with empty plain cells.
    std::vector<std::vector<GridCellSnapshot>> rows;
    // The width of each column in twips as the grid has it now; 0 for a column the grid hides.
    // A column without an entry counts as width 0.
    std::vector<int> columnWidths;

    // The number of rows, heading row included (the grid's row count).
    int RowCount() const { return static_cast<int>(rows.size()); }
    // Cell (row, column), numbered as the grid numbers them from 0; an empty plain cell outside.
    const GridCellSnapshot& Cell(int row, int column) const;
    const std::string& Text(int row, int column) const { return Cell(row, column).text; }
    int ColumnWidth(int column) const;
};

// A label of the window: its caption as set ("&&" stands for one "&", as labels need) and whether it
// is visible.
struct LabelSnapshot {
    std::string caption;
    bool visible = false;
};

// Everything the two printouts read of the calculator window, at the moment of printing.
struct CalculatorPrintout {
    // SpanTableDefs(MC_MemberType): MemberTypeTitle ("Rafters"), MemberSubType ("Single or
    // Continuous"; empty when the type has none) and HasOverhang (the span table has an overhang
    // column).
    std::string memberTypeTitle;
    std::string memberSubType;
    bool hasOverhang = false;

    // ResultParameterNames(1..5): the names of the member type's design characteristics, an unused
    // entry empty; ResultParameterTexts(1..5): the texts the last search recorded for them.
    Numbered<std::string> resultParameterNames{5};
    Numbered<std::string> resultParameterTexts{5};

    // The "Show Lineal Cost" check box (ShowCosts) is ticked.
    bool showCosts = false;

    // MemberListGrid, the results grid: row 0 headings; rows 1 .. RowCount() - 1 the found members,
    // columns 0 description, 1 maximum span ("0.0#"), 2 minimum bearing length ("0"), 3 maximum
    // overhang ("0.0#"), 4 price per lineal metre ("$0.00"), 5 the construction notes joined by CR LF.
    // The widths decide the printed columns: column 3 (overhang) and column 4 (cost) print only when
    // their width is not 0; the widths of the other columns are not read.
    GridSnapshot memberListGrid;

    // SpanTableParameterTitle(1..5) and SpanTableParameterValue(1..5), the labels of the span-table
    // view: a parameter prints when its title label is visible. Value captions carry "&&" for "&"
    // ("Low && Medium"), exactly as the labels are set.
    Numbered<LabelSnapshot> spanTableParameterTitles{5};
    Numbered<LabelSnapshot> spanTableParameterValues{5};

    // SpanTableGrid, the span-table grid as the last search left it: row 0 headings; then a data row
    // per entry of the cell (column 0 the description, 1 the maximum span, 2 the minimum bearing
    // length, 3 the maximum overhang or empty) and, between families, separator rows whose column 0
    // is empty. The row of a found member is marked `found` in column 0 (in all its cells, as the
    // window marks them). Column widths are not read.
    GridSnapshot spanTableGrid;
};

// The printout of a calculator window of `memberType` (1 to 19) that keeps `results`, its "Show
// Lineal Cost" box ticked when `showCosts`: the member type's names and titles, the texts the
// searches left, and both grids as they show the last search (no rows before the first), headings
// and column widths included.
CalculatorPrintout MakeCalculatorPrintout(int memberType, const CalculatorResults& results, bool showCosts);

// The names of the two documents in their "Printer Error" messages.
inline constexpr std::string_view kMemberDetailsDocument = "Member details";
inline constexpr std::string_view kSpanTableDocument = "Span Table";

// "Member Calculator - Rafters (Single or Continuous)"; without the parentheses when the subtype is
// empty. The page title of the results printout (12 points).
std::string MemberCalculatorPrintTitle(std::string_view memberTypeTitle, std::string_view memberSubType);
// "Span Table For Rafters (Single or Continuous)"; likewise. The page title of the span-table printout.
std::string SpanTablePrintTitle(std::string_view memberTypeTitle, std::string_view memberSubType);

// The text with every run of ampersands reduced to one: "Low && Medium" gives "Low & Medium".
std::string RemoveDoubleAmpersands(std::string_view text);

// The whole results document for RunPrintJob: the first page header, the design characteristics,
// the found-member table with its page breaks, the last page's footer. Answers false when the first
// page header failed; a printer failure later raises PrinterError (RunPrintJob cancels either way).
bool PrintMemberDetails(PrintSurface& printer, const CalculatorPrintout& printout);
// The whole span-table document for RunPrintJob, likewise.
bool PrintSpanTableDocument(PrintSurface& printer, const CalculatorPrintout& printout);

// The layouts the two documents are made of; they print in whatever state they find the printer.

// The header of a continuation page (logo, product line, tagline, bar; no title), at the top of a
// new page. Leaves the pen at x 0, y 25, clear of the logo. False when the printer failed.
bool PrintMemberCalculatorPageHeader(PrintSurface& printer);
// The design characteristics block with its "Show Costs?" line, at the pen (x 0, y 25 after the
// first page header).
void PrintMemberCalculatorResultsHeader(PrintSurface& printer, const CalculatorPrintout& printout);
// The found-member table from the pen, breaking pages as needed; leaves 8 points regular and the pen
// on the lower edge of the last row's bottom rule. Each column before the notes takes its share of
// the printable width, or on narrow paper what holds its widest word (of its heading and of its
// cells; an amount is reduced to fit instead), and the notes the rest.
void PrintMemberCalculatorResults(PrintSurface& printer, const CalculatorPrintout& printout);
// The table's heading row at the pen, in the current font.
void PrintMemberCalculatorResultsTableHeader(PrintSurface& printer, const CalculatorPrintout& printout);
// Member row idx (1 or more) of MemberListGrid, breaking the page first when it does not fit.
void PrintMemberCalculatorResultsTableLine(PrintSurface& printer, const CalculatorPrintout& printout, int16_t idx);

// The design characteristics, the parameter box and the span table from the pen (x 0, y 25 after the
// first page header), breaking pages as needed; leaves the pen at the table's left edge on its
// bottom rule.
void PrintSpanTable(PrintSurface& printer, const CalculatorPrintout& printout);
// The span table's header row with its top left corner at (xPos, yPos); a fourth ("Overhang (m)")
// column only when col4Width is not 0. Leaves the pen at (xPos, the row's bottom) and the font as it
// found it.
void PrintSpanTableTableHeader(PrintSurface& printer, float xPos, float yPos, float col1Width, float col2Width,
                               float col3Width, float col4Width);

} // namespace spanwright
