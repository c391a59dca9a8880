#include "app/platform/fixed_grid.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTextLayout>
#include <QTextOption>

namespace spanwright {

namespace {

// The width a cell of `column` gives its text, in pixels, as the grid paints it: the column's width
// less the grid line a grid that shows its lines draws at the cell's right, and less the margin the
// grid's style keeps on either side of a cell's text (its focus frame margin and one pixel).
int CellTextRoom(const QTableWidget* grid, int column)
{
    // A grid showing its lines paints each cell one pixel narrower than its column.
    const int gridLine = grid->showGrid() ? 1 : 0;
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->columnWidth(column) - gridLine - 2 * margin;
}

} // namespace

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

bool FitsCell(const QTableWidget* grid, int column, const QString& text)
{
    // The grid cuts a text short ("...") as soon as it is wider than the room by any fraction of a
    // pixel; whole pixels, rounded down, would count such a text as fitting.
    return QFontMetricsF(grid->font()).horizontalAdvance(text) <= CellTextRoom(grid, column);
}

int CellTextLines(const QTableWidget* grid, int column, const QString& text)
{
    // The grid shows a line break of a cell's text as a line separator and wraps at word boundaries.
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, grid->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int room = CellTextRoom(grid, column);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

} // namespace spanwright
