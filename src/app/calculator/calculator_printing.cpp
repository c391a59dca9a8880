#include "app/calculator/calculator_printing.h"

#include <functional>
#include <optional>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QTableWidget>

#include "app/calculator/mc.h"
#include "app/platform/messages.h"
#include "app/platform/printout.h"
#include "app/platform/qt_print_surface.h"
#include "app/platform/units.h"
#include "core/calculator/result_tables.h"
#include "core/printing/calculator_printouts.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/span_tables.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// A grid as the printouts read it: the heading row, then every data row; each cell's text, back
// colour and weight; the column widths in twips.
GridSnapshot SnapshotOfGrid(const QTableWidget& grid, const int* widths, int columns)
{
    GridSnapshot snapshot;
    std::vector<GridCellSnapshot> headings;
    for (int column = 0; column < columns; ++column) {
        const QTableWidgetItem* heading = grid.horizontalHeaderItem(column);
        headings.push_back({heading ? WithCrLf(heading->text().toStdString()) : std::string(), kPlainBackColour, true});
    }
    snapshot.rows.push_back(std::move(headings));
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::vector<GridCellSnapshot> cells;
        for (int column = 0; column < columns; ++column) {
            GridCellSnapshot cell;
            if (const QTableWidgetItem* item = grid.item(row, column)) {
                cell.text = WithCrLf(item->text().toStdString());
                if (item->background().style() != Qt::NoBrush)
                    cell.backColour = NumberFromColour(item->background().color());
                cell.bold = item->font().bold();
            }
            cells.push_back(std::move(cell));
        }
        snapshot.rows.push_back(std::move(cells));
    }
    snapshot.columnWidths.assign(widths, widths + columns);
    return snapshot;
}

CalculatorPrintout MakeCalculatorPrintout(const MC& window)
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
    printout.memberListGrid =
        SnapshotOfGrid(*window.MemberListGrid, window.MemberListColumnTwips().data(), kMemberListColumns);
    printout.spanTableGrid =
        SnapshotOfGrid(*window.SpanTableGrid, window.SpanTableColumnTwips().data(), kSpanTableColumns);
    return printout;
}

} // namespace

void PrintCalculatorResults(MC& window)
{
    const CalculatorPrintout printout = MakeCalculatorPrintout(window);
    RunWindowPrintout(&window, kMemberDetailsDocument, MessageIcon::None,
                      [&](PrintSurface& surface) { return PrintMemberDetails(surface, printout); });
}

void PrintCalculatorSpanTable(MC& window)
{
    const CalculatorPrintout printout = MakeCalculatorPrintout(window);
    RunWindowPrintout(&window, kSpanTableDocument, MessageIcon::None,
                      [&](PrintSurface& surface) { return PrintSpanTableDocument(surface, printout); });
}

} // namespace spanwright
