#pragma once
// Calculator window contents for the printout tests, as the window hands them over: a results grid
// and a span-table grid filled as the window fills them after a rafter search, with the captions of
// its design characteristics and span-table parameters.
#include <array>
#include <string>
#include <vector>

#include "core/printing/calculator_printouts.h"

namespace spanwright::testing_support {

struct FoundRow {
    std::string description;
    std::string span;
    std::string bearing;
    std::string overhang;
    std::string cost;
    std::string notes;
};

// MemberListGrid with its headings and the given rows; column 3 shown when `overhang`, column 4 when
// `costs` (widths in twips as the window sets them).
inline GridSnapshot ResultsGrid(const std::vector<FoundRow>& found, bool overhang, bool costs)
{
    GridSnapshot grid;
    const auto cells = [](std::initializer_list<std::string> texts) {
        std::vector<GridCellSnapshot> row;
        for (const auto& text : texts) row.push_back({text});
        return row;
    };
    grid.rows.push_back(cells(
        {"\r\nMember", "Max.\r\nSpan (m)", "Min. Bearing\r\nLength (mm)", "Max.\r\nOverhang (m)", "\r\nCost", ""}));
    for (const auto& member : found)
        grid.rows.push_back(
            cells({member.description, member.span, member.bearing, member.overhang, member.cost, member.notes}));
    const int usable = 4935 - 275;
    const int span = 839, bearing = 1072, overhangWidth = overhang ? 1118 : 0, cost = costs ? 746 : 0;
    grid.columnWidths = {usable - span - bearing - overhangWidth - cost, span, bearing, overhangWidth, cost, 0};
    return grid;
}

inline std::vector<FoundRow> RafterMembers()
{
    return {
        {"170x35", "3.9", "45", "0.9", "$8.95", "Fix each rafter to the ridge with two nails"},
        {"2/170x35", "4.6", "45", "1.1", "$8.95",
         "Nail the laminates together as the manufacturer directs\r\nFix each rafter to the ridge with two nails"},
        {"150x45", "4.1", "50", "0.95", "$10.40", ""},
        {"2/150x45", "4.85", "50", "1.2", "$10.40",
         "Nail the laminates together as the manufacturer directs\r\nFix each rafter to the ridge with two "
         "nails\r\nProvide midspan blocking"},
        {"130x63", "4.25", "65", "1.0", "$13.15", "Fix each rafter to the ridge with two nails"},
    };
}

// One row of SpanTableGrid: a section ("" for a separator row), highlighted when found.
struct SpanRow {
    std::string description;
    std::string span;
    std::string bearing;
    std::string overhang;
    bool found = false;
};

// A separator row between two families of sections.
inline SpanRow Separator() { return {"", "", "", "", false}; }

inline GridSnapshot SpanGrid(const std::vector<SpanRow>& rows)
{
    GridSnapshot grid;
    grid.rows.push_back(
        {{"\r\nDxB (mm)"}, {"Max.\r\nSpan (m)"}, {"Min. Bearing\r\nLength (mm)"}, {"Max.\r\nO/Hang (m)"}});
    for (const auto& row : rows) {
        const bool separator = row.description.empty();
        const std::uint32_t colour = row.found ? kFoundRowBackColour : separator ? 1u : kPlainBackColour;
        grid.rows.push_back({{row.description, colour, row.found, row.found},
                             {row.span, colour, row.found, row.found},
                             {row.bearing, colour, row.found, row.found},
                             {row.overhang, colour, row.found, row.found}});
    }
    grid.columnWidths = {1542, 940, 1241, 1118};
    return grid;
}

// A rafter cell: three families of sections with one found member in each.
inline std::vector<SpanRow> RafterCell()
{
    return {
        {"150x35", "3.4", "45", "0.8"},
        {"170x35", "3.9", "45", "0.9", true},
        {"200x35", "4.5", "45", "1.0"},
        {"240x35", "5.2", "45", "N/A"},
        Separator(),
        {"2/150x35", "4.0", "45", "1.0"},
        {"2/170x35", "4.6", "45", "1.1", true},
        {"2/200x35", "5.3", "50", "1.2"},
        Separator(),
        {"130x45", "3.5", "50", "0.85"},
        {"150x45", "4.1", "50", "0.95", true},
        {"170x45", "4.7", "55", "1.05"},
    };
}

// A free-standing rafter calculator after a search, with the cost column shown.
inline CalculatorPrintout RafterPrintout()
{
    CalculatorPrintout printout;
    printout.memberTypeTitle = "Rafters";
    printout.memberSubType = "Single or Continuous";
    printout.hasOverhang = true;
    const std::array<std::string, 5> names{"Rafter Span", "Overhang", "Rafter Spacing", "Roof Weight", "Wind Zone"};
    const std::array<std::string, 5> texts{"4.2m (Single Span)", "0.6m", "600mm", "40kg/m\u00B2", "Low & Medium"};
    for (std::size_t i = 1; i <= 5; ++i) {
        printout.resultParameterNames[i] = names[i - 1];
        printout.resultParameterTexts[i] = texts[i - 1];
    }
    printout.showCosts = true;
    printout.memberListGrid = ResultsGrid(RafterMembers(), true, true);

    const std::array<std::string, 4> titles{"Roof Weight (kg/m\u00B2)", "Rafter Spacing (mm)", "Span Type",
                                            "Wind Zone"};
    const std::array<std::string, 4> values{"40", "600", "Single", "Low && Medium"};
    for (std::size_t i = 1; i <= 4; ++i) {
        printout.spanTableParameterTitles[i] = {titles[i - 1], true};
        printout.spanTableParameterValues[i] = {values[i - 1], true};
    }
    printout.spanTableParameterTitles[5] = {"Label5", false};
    printout.spanTableParameterValues[5] = {"", false};
    printout.spanTableGrid = SpanGrid(RafterCell());
    return printout;
}

} // namespace spanwright::testing_support
