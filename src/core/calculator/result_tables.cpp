/*
 * Turns search results and span-table cells into the text rows, headings and column widths of two
 * grids. The functions keep no state; they read the span-table and section lists, which are
 * numbered from 1. SpanTableRows walks a cell's slots in step with the found members to mark their
 * rows, and so depends on those being in slot order. In both width functions the first column
 * takes what the others leave.
 */
#include "core/calculator/result_tables.h"

#include <algorithm>
#include <cmath>

#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"

namespace spanwright {

namespace {

int Twips(double width) { return static_cast<int>(RoundHalfEven(width, 0)); }

// A negative value stands for no permitted span or overhang; 0 is still shown as a number.
std::string SpanText(double value) { return value >= 0 ? FormatNumber(value, "0.0#") : "N/A"; }

} // namespace

std::vector<MemberListRow> MemberListRows(const Numbered<FoundMember>& found)
{
    std::vector<MemberListRow> rows;
    for (const FoundMember& member : found) {
        rows.push_back({member.Description, FormatNumber(member.MaxSpan, "0.0#"),
                        FormatNumber(member.MinimumBearingLength, "0"), FormatNumber(member.MaxOverhang, "0.0#"),
                        FormatNumber(member.CostPerMetre, "$0.00"), member.Notes});
    }
    return rows;
}

std::array<int, kMemberListColumns> MemberListColumnWidths(int gridWidth, bool showOverhang, bool showCosts)
{
    const double usable = gridWidth - kGridScrollBarTwips;
    std::array<int, kMemberListColumns> widths{};
    widths[1] = Twips(0.18 * usable);
    widths[2] = Twips(0.23 * usable);
    widths[3] = showOverhang ? Twips(0.24 * usable) : 0;
    widths[4] = showCosts ? Twips(0.16 * usable) : 0;
    widths[5] = 0;
    // Subtracting the already rounded widths makes the columns add up to the usable width exactly.
    // A grid of 4935 has 4660 usable: 839, 1072, 1118 and 746 leave 885 for the member column, or
    // 2749 with overhang and cost hidden.
    widths[0] = Twips(usable - widths[1] - widths[2] - widths[3] - widths[4]);
    return widths;
}

std::vector<SpanTableRow> SpanTableRows(int table, const CellPosition& cell, const Numbered<FoundMember>& found)
{
    std::vector<SpanTableRow> rows;
    if (table < 1 || static_cast<std::size_t>(table) > SpanTableDefs.size()) return rows;
    const SpanTableDefinition& def = SpanTableDefs[static_cast<std::size_t>(table)];
    if (!def.HasCells()) return rows;
    // One cursor is enough because both sequences ascend. It moves on only at a match, so a member
    // out of order would block the marking of all those after it.
    std::size_t next = 1; // the next found member to look for
    int16_t lastLaminates = 0;
    int16_t lastBreadth = 0;
    // The cell's own entries only: a cell that holds fewer than the table's slots shows no empty rows.
    const int count = std::min<int>(def.CellCount(cell), def.SlotCount());
    for (int slot = 1; slot <= count; ++slot) {
        const SpanTableEntry& entry = def.Entry(cell, slot);
        SpanTableRow row;
        row.slot = slot;
        // A slot without a valid section keeps its empty cells and leaves the last family
        // untouched, so the next section is compared with the last real one.
        if (entry.SectionIndex >= 1 && static_cast<std::size_t>(entry.SectionIndex) <= LVLSections.size()) {
            const LVLSection& section = LVLSections[static_cast<std::size_t>(entry.SectionIndex)];
            // The slot test keeps the starting zeros from putting a separator above the first row.
            // Separators shift the positions: with laminate counts 1, 1, 2 the third slot lands in
            // the fourth row, so use row.slot, not the row's index, to find an entry.
            if (slot > 1 && (section.LaminateCount != lastLaminates || section.Breadth != lastBreadth)) {
                SpanTableRow separator;
                separator.separator = true;
                rows.push_back(separator);
            }
            lastLaminates = section.LaminateCount;
            lastBreadth = section.Breadth;
            row.cells[0] = SectionDescription(section);
            row.cells[1] = SpanText(entry.MaxSpan);
            row.cells[2] = FormatNumber(entry.MinimumBearingLength, "0");
            if (def.HasOverhang) {
                row.cells[3] = SpanText(entry.MaxOverhang);
                // The star needs a real overhang; "N/A" stays without one even if the entry is
                // flagged.
                if (entry.MaxOverhang >= 0 && entry.Suppressed == 1) row.cells[3] += "*";
            }
        }
        // Done outside the section check, so the cursor also passes a found slot whose cells are
        // empty.
        if (next <= found.size() && found[next].EntryIndex == slot) {
            row.found = true;
            ++next;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::array<std::string_view, kSpanTableColumns> SpanTableHeadings(bool hasOverhang)
{
    // The leading line break puts the one-line heading on the second line, level with the end of
    // the two-line ones.
    return {"\r\nDxB (mm)", "Max.\r\nSpan (m)", "Min. Bearing\r\nLength (mm)", hasOverhang ? "Max.\r\nO/Hang (m)" : ""};
}

std::array<int, kSpanTableColumns> SpanTableColumnWidths(int gridWidth, bool hasOverhang)
{
    const double usable = gridWidth - kGridScrollBarTwips;
    std::array<int, kSpanTableColumns> widths{};
    widths[1] = Twips(0.2 * usable);
    widths[2] = Twips(0.28 * usable);
    widths[3] = hasOverhang ? Twips(0.27 * usable) : 0;
    // The same remainder rule as in the member list: 4610 leaves 4335 usable, and without
    // overhangs 867 and 1214 leave 2254 for the section column.
    widths[0] = Twips(usable - widths[1] - widths[2] - widths[3]);
    return widths;
}

std::string MemberTypeText(int memberType)
{
    // An unknown number gives an empty text instead of reading outside the definitions.
    if (memberType < 1 || static_cast<std::size_t>(memberType) > SpanTableDefs.size()) return {};
    const SpanTableDefinition& def = SpanTableDefs[static_cast<std::size_t>(memberType)];
    std::string text = def.MemberTypeTitle;
    if (!def.MemberSubType.empty()) text += " (" + def.MemberSubType + ")";
    return text;
}

} // namespace spanwright
