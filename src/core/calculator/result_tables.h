#pragma once
// What the calculator window's two grids show, worked out from a search: the rows of the results
// grid (one per found member) and of the span-table grid (every section of the searched cell, with
// separator rows between families and the found members marked), and the column widths of both.
// Widths are in twips; each is rounded to a whole twip, halves to the even neighbour.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/finder.h"
#include "core/spantables/span_tables.h"

namespace spanwright {

// The part of a grid's width kept free for its vertical scroll bar.
inline constexpr int kGridScrollBarTwips = 275;

// The widths of the calculator window's two grids, which their columns share out.
inline constexpr int kMemberListGridTwips = 4935;
inline constexpr int kSpanTableGridTwips = 4610;

// The results grid: columns member, span, bearing length, overhang, cost, notes (never shown).
inline constexpr int kMemberListColumns = 6;
enum MemberListColumn : int {
    kMemberColumn,
    kMaxSpanColumn,
    kBearingColumn,
    kOverhangColumn,
    kCostColumn,
    kNotesColumn,
};
// The columns of texts, which stand left; the others hold numbers and stand right.
constexpr bool IsMemberListTextColumn(int column) { return column == kMemberColumn || column == kNotesColumn; }
using MemberListRow = std::array<std::string, kMemberListColumns>;
inline constexpr std::array<std::string_view, kMemberListColumns> kMemberListHeadings = {
    "\r\nMember", "Max.\r\nSpan (m)", "Min. Bearing\r\nLength (mm)", "Max.\r\nOverhang (m)", "\r\nCost", ""};

// One row per found member: description, "0.0#", "0", "0.0#", "$0.00", the notes.
std::vector<MemberListRow> MemberListRows(const Numbered<FoundMember>& found);

// Column widths of a results grid `gridWidth` wide: the overhang column only when the search asked
// for an overhang, the cost column only while "Show Lineal Cost" is ticked; the member column takes
// the rest.
std::array<int, kMemberListColumns> MemberListColumnWidths(int gridWidth, bool showOverhang, bool showCosts);

// The span-table grid: columns section, span, bearing length, overhang (empty without overhangs).
inline constexpr int kSpanTableColumns = 4;
// Its headings: a table without overhangs leaves the overhang column's heading empty.
std::array<std::string_view, kSpanTableColumns> SpanTableHeadings(bool hasOverhang);

// The back colours of the span-table grid's marked rows, as 24-bit numbers with red in the lowest
// byte (0x00BBGGRR): a found member's row is yellow, on screen and on paper; a separator row is
// practically black.
inline constexpr std::uint32_t kFoundRowBackColour = 65535;
inline constexpr std::uint32_t kSeparatorRowBackColour = 1;

struct SpanTableRow {
    bool separator = false; // the thin dark row in front of each family after the first
    bool found = false;     // the row of a found member: yellow and bold
    int slot = 0;           // the entry's slot; 0 for a separator
    std::array<std::string, kSpanTableColumns> cells;
};

// Every slot 1 to N of the cell, in slot order, with a separator row before each change of laminate
// count or breadth. Spans and overhangs below 0 read "N/A"; a flagged entry's overhang is followed by
// "*". A found member's slot (FoundMembers in ascending slot order) marks its row. A slot that holds
// no section gives a row with empty cells.
std::vector<SpanTableRow> SpanTableRows(int table, const CellPosition& cell, const Numbered<FoundMember>& found);

std::array<int, kSpanTableColumns> SpanTableColumnWidths(int gridWidth, bool hasOverhang);

// The member type as titles and printouts name it: its title, and its subtype in parentheses when it
// has one ("Rafters (Single or Continuous)", "Floor Joists").
std::string MemberTypeText(int memberType);

} // namespace spanwright
