#include "app/platform/fixed_grid.h"

#include <QHeaderView>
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

} // namespace spanwright
