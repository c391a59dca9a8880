#include "app/platform/fixed_grid.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

namespace spanwright {

void SetUpFixedGrid(QTableWidget* grid, int rowHeight)
{
    QHeaderView* rows = grid->verticalHeader();
    rows->hide();
    rows->setDefaultSectionSize(rowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setTabKeyNavigation(false);
}

void FixColumnHeadings(QHeaderView* header)
{
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(0);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
}

void SelectSingleRows(QTableWidget* grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

int CellTextRoom(const QTableWidget* grid, int column)
{
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->columnWidth(column) - 2 * margin;
}

} // namespace spanwright
