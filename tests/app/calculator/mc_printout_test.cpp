// The calculator's two printouts print what the window shows. The window makes them from its
// search, not from its widgets; these tests read the widgets the way a reader of the screen would
// (cell texts, yellow rows, visible labels, shown columns), print that on a recording surface and
// require the window's own printouts to print the very same pages, search after search.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include <QLabel>

#include "app/calculator/calculator_test_support.h"
#include "app/platform/units.h"
#include "core/calculator/result_tables.h"
#include "core/printing/calculator_printouts.h"
#include "core/spantables/span_tables.h"
#include "core/util/text.h"
#include "support/recording_surface.h"

namespace spanwright {
namespace {

using namespace testing_support;

// A grid as a reader sees it: the headings, then every row's cells with their texts, backgrounds and
// weights, a yellow row's as found; a hidden column, and every column of a grid not shown yet, is 0
// wide.
GridSnapshot ShownGrid(const QTableWidget& grid)
{
    GridSnapshot snapshot;
    std::vector<GridCellSnapshot> headings;
    for (int column = 0; column < grid.columnCount(); ++column) {
        const QTableWidgetItem* heading = grid.horizontalHeaderItem(column);
        headings.push_back({heading ? WithCrLf(heading->text().toStdString()) : std::string(), kPlainBackColour, true});
    }
    snapshot.rows.push_back(std::move(headings));
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::vector<GridCellSnapshot> cells;
        for (int column = 0; column < grid.columnCount(); ++column) {
            GridCellSnapshot cell;
            if (const QTableWidgetItem* item = grid.item(row, column)) {
                cell.text = WithCrLf(item->text().toStdString());
                if (item->background().style() != Qt::NoBrush)
                    cell.backColour = NumberFromColour(item->background().color());
                cell.bold = item->font().bold();
                // A reader of the screen takes a yellow row for a found member's.
                cell.found = cell.backColour == kFoundRowBackColour;
            }
            cells.push_back(std::move(cell));
        }
        snapshot.rows.push_back(std::move(cells));
    }
    for (int column = 0; column < grid.columnCount(); ++column)
        snapshot.columnWidths.push_back(grid.isHidden() || grid.isColumnHidden(column) ? 0
                                                                                       : 15 * grid.columnWidth(column));
    return snapshot;
}

// What the window shows, as a printout: its grids, its check box, its span-table labels (their
// captions as set, "&&" for "&") and the design characteristics it keeps for the printouts.
CalculatorPrintout ShownPrintout(const MC& window)
{
    CalculatorPrintout printout;
    const SpanTableDefinition& table = SpanTableDefs[static_cast<std::size_t>(window.MC_MemberType())];
    printout.memberTypeTitle = table.MemberTypeTitle;
    printout.memberSubType = table.MemberSubType;
    printout.hasOverhang = table.HasOverhang;
    for (std::size_t i = 1; i <= 5; ++i) {
        printout.resultParameterNames[i] = window.ResultParameterNames()[i - 1];
        printout.resultParameterTexts[i] = window.ResultParameterTexts()[i - 1];
        printout.spanTableParameterTitles[i] = {window.SpanTableParameterTitle[i - 1]->text().toStdString(),
                                                !window.SpanTableParameterTitle[i - 1]->isHidden()};
        printout.spanTableParameterValues[i] = {
            window.SpanTableParameterValueCaption(static_cast<int>(i)).toStdString(),
            !window.SpanTableParameterValue[i - 1]->isHidden()};
    }
    printout.showCosts = window.ShowCosts->isChecked();
    printout.memberListGrid = ShownGrid(*window.MemberListGrid);
    printout.spanTableGrid = ShownGrid(*window.SpanTableGrid);
    return printout;
}

// Every mark of the two documents, one line each.
std::string Printed(const CalculatorPrintout& printout)
{
    std::string pages;
    for (const bool spanTable : {false, true}) {
        RecordingSurface surface;
        if (spanTable)
            PrintSpanTableDocument(surface, printout);
        else
            PrintMemberDetails(surface, printout);
        for (const auto& op : surface.ops) {
            char line[200];
            std::snprintf(line, sizeof line, "%d p%d %.6f %.6f %.6f %.6f %.2f %d%d %u ", static_cast<int>(op.kind),
                          op.page, op.x, op.y, op.x2, op.y2, op.fontSize, op.bold, op.underline, op.colour);
            pages += line + op.text + "\n";
        }
    }
    return pages;
}

class CalculatorPrintouts : public CalculatorTest {
protected:
    static void ExpectPrintsWhatItShows(const MC& window, const char* when)
    {
        SCOPED_TRACE(when);
        const std::string shown = Printed(ShownPrintout(window));
        const std::string printed = Printed(window.Printout());
        EXPECT_EQ(printed, shown);
    }
};

TEST_F(CalculatorPrintouts, EveryMemberTypePrintsItsSearchAsShown)
{
    for (const TypicalSearch& search : TypicalSearches()) {
        SCOPED_TRACE(search.type);
        MC& calculator = Open(search.type);
        ExpectPrintsWhatItShows(calculator, "prepared");
        Enter(calculator, search.inputs);
        PressFindMembers(calculator);
        ASSERT_GT(calculator.MemberListGrid->rowCount(), 0);
        ExpectPrintsWhatItShows(calculator, "found");
        Click(calculator.ShowCosts);
        ExpectPrintsWhatItShows(calculator, "with costs");
    }
}

TEST_F(CalculatorPrintouts, ALaterSearchPrintsWhatItLeftOnShow)
{
    MC& rafter = Open(1);
    Enter(rafter, {{"Span", "4.5"}, {"R1_RafterSpacing", "1"}, {"R1_RoofWeight", "1"}, {"R1_WindZone", "0"}});
    PressFindMembers(rafter);
    ExpectPrintsWhatItShows(rafter, "without overhang");
    Click(rafter.ShowCosts);
    Type(rafter, "R1_OverhangSpan", "0.5");
    Choose(rafter, "R1_WindZone", 1);
    PressFindMembers(rafter);
    ExpectPrintsWhatItShows(rafter, "with overhang and costs");

    // An input error and an empty search leave the last results on show, and in print.
    Type(rafter, "Span", "");
    PressFindMembers(rafter);
    ExpectPrintsWhatItShows(rafter, "after an input error");
    Type(rafter, "Span", "99");
    PressFindMembers(rafter);
    ExpectPrintsWhatItShows(rafter, "after an empty search");
    Click(rafter.ShowCosts);
    Type(rafter, "R1_OverhangSpan", "");
    Type(rafter, "Span", "3.6");
    Choose(rafter, "R1_RafterSpacing", 3);
    PressFindMembers(rafter);
    ExpectPrintsWhatItShows(rafter, "a second search");
    window.messages.Clear();
}

TEST_F(CalculatorPrintouts, AJobMembersCalculatorPrintsTheRestoredSearch)
{
    JobRecordDouble& job = NewJob();
    MC& modifying = OpenForJob(job, 17, 1, 1, 2, 240, 45, 2.4, 2, 0, "2.4,1,,,4.5,3,3.6,0.6,2.4,0,,,2.4,90,");
    ExpectPrintsWhatItShows(modifying, "restored");
    MC& adding = OpenForJob(job, 8, 0);
    ExpectPrintsWhatItShows(adding, "new");
}

} // namespace
} // namespace spanwright
