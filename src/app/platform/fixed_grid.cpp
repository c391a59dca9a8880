#include "app/platform/fixed_grid.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMargins>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeaderV2>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>

#include "app/platform/conventions_style.h"
#include "app/platform/device_pixels.h"
#include "app/platform/in_sight.h"

namespace spanwright {

namespace {

// The option a grid hands its delegate for a cell is made by the grid's `initViewItemOption`, which
// Qt keeps protected and offers no public way to reach. This derived class only names the protected
// member as a public one: a pointer to the member taken through it is a pointer to the table view's
// own member, so it can be called on any grid (running that grid's override) without taking the
// grid for an object of this class.
struct ViewItemOption : QTableWidget {
    using QTableWidget::initViewItemOption;
};

// A cell of `column` as the grid hands it to its delegate to paint: the option the grid makes for
// its cells (its font, its state, its style's hints; a table view gives a cell's text the whole cell
// to be painted in, not a rectangle of the text's own size), as wide as the column less the grid
// line a grid that shows its lines draws at the cell's right.
QStyleOptionViewItem CellOption(const QTableWidget* grid, int column, const QString& text)
{
    QStyleOptionViewItem option;
    (grid->*&ViewItemOption::initViewItemOption)(&option);
    // The grid's delegate shows a line break of a cell's text as a line separator.
    option.text = QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator);
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int gridLine = grid->showGrid() ? 1 : 0;
    option.rect =
        QRect(0, 0, grid->columnWidth(column) - gridLine, grid->verticalHeader()->defaultSectionSize() - gridLine);
    return option;
}

const QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

// Where the style paints the text of a cell painted as `option`: the item's text rectangle the style
// gives (in a table view's cell, the cell beside any check box or icon), less the margin its item
// drawing keeps on either side (the focus frame's margin and one pixel, in Qt's common drawing of
// items, which the styles share). The drawing lays the text out in that width and cuts short a line
// wider than it.
QRectF TextRoom(const QStyleOptionViewItem& option)
{
    const QStyle* style = StyleOf(option);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return QRectF(text.adjusted(margin, 0, -margin, 0));
}

// A cell's text (its line breaks as line separators) laid out as the item drawing lays it out in
// `width`, words wrapped where the cell wraps them: its lines, the widest and their height.
struct TextLines {
    int count = 0;
    qreal widest = 0;
    qreal height = 0;
};
TextLines LayOut(const QString& text, const QFont& font, bool wrap, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    TextLines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines.count;
        lines.widest = std::max(lines.widest, line.naturalTextWidth());
        lines.height += line.height();
    }
    layout.endLayout();
    return lines;
}

// Whether a cell painted as `option` shows its whole text: no line wider than the room, which the
// drawing would cut short with "...", and no line below the cell.
bool ShownWhole(const QStyleOptionViewItem& option)
{
    const QRectF room = TextRoom(option);
    const TextLines lines =
        LayOut(option.text, option.font, option.features.testFlag(QStyleOptionViewItem::WrapText), room.width());
    return lines.widest <= room.width() && (lines.count <= 1 || lines.height <= room.height());
}

int PixelsOf(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(); }

// Paints a grid's cells as the style paints items, all alike: without the style's own mark of the
// item that holds the focus (a faint shade and a darker edge over the current cell alone, as a raised
// button, in the desktop's style), since the grid marks its focus itself, round the whole current row.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

// Gives `grid` the delegate `cells` in place of the one it had, which goes where the grid made it.
void PaintCellsBy(QTableWidget* grid, QStyledItemDelegate* cells)
{
    QAbstractItemDelegate* before = grid->itemDelegate();
    grid->setItemDelegate(cells);
    if (before != nullptr && before->parent() == grid) delete before;
}

// Paints an amount too wide for its cell in a smaller font, and shows a cut text as the cell's tooltip.
class WholeCellDelegate : public GridCellDelegate {
public:
    WholeCellDelegate(QTableWidget* grid, std::vector<int> amountColumns)
        : GridCellDelegate(grid), amountColumns_(std::move(amountColumns))
    {
    }

    const std::vector<int>& AmountColumns() const { return amountColumns_; }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
            return GridCellDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        if (shown.text.isEmpty() || ShownWhole(shown)) {
            QToolTip::hideText();
            return false;
        }
        // As plain text, whatever it holds, wrapped where it is long.
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(shown.text, Qt::WhiteSpaceNormal),
                           view->viewport(), option.rect);
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        GridCellDelegate::initStyleOption(option, index);
        if (std::find(amountColumns_.begin(), amountColumns_.end(), index.column()) == amountColumns_.end()) return;
        // An amount stays on one line; where it is wider than its room, the largest font, down to the
        // smallest, in which it fits.
        option->features &= ~QStyleOptionViewItem::WrapText;
        QFont font = option->font;
        for (int pixels = PixelsOf(font) - 1; pixels >= kSmallestAmountPixels && !ShownWhole(*option); --pixels) {
            font.setPixelSize(pixels);
            option->font = font;
            option->fontMetrics = QFontMetrics(font);
        }
    }

private:
    std::vector<int> amountColumns_;
};

// The first device pixel of a line on the logical pixel `at`, across (a column's line) or down (a
// row's), painted under `toDevice`: a line of the grid is drawn from there, LineWidthInDevicePixels
// wide.
int LineStart(const QTransform& toDevice, int at, bool down)
{
    const QRect device = OnDevicePixels(toDevice, QRect(down ? 0 : at, down ? at : 0, 1, 1));
    return down ? device.top() : device.left();
}

// The column headings of a grid, with the lines under them and right of each heading drawn as the
// grid draws its own lines, in the grid's line colour, as wide as the grid's lines: the line right
// of a heading on the first whole device pixels of the logical pixel that holds it, over the grid's
// line below it; the line under them on their last device pixels, right over the grid's first row.
// The style's own lines along a heading's edges (the desktop's, or a style sheet's border) fall
// between device pixels on a screen scaled by a fraction (125 %), one device pixel wide under one
// heading and two under the next; the headings are painted as the style paints them with those
// edges left out.
class GridHeadings : public QHeaderView {
public:
    explicit GridHeadings(FixedGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QStyleOptionHeaderV2 option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        QStyleOptionHeaderV2 face = option;
        face.rect = rect.marginsAdded(kStyleEdges);
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        style()->drawControl(QStyle::CE_HeaderSection, &face, painter, this);
        painter->restore();
        QStyleOptionHeaderV2 label = option;
        label.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
        if (label.rect.isValid()) style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        QPainter painter(viewport());
        // The room right of the last heading, which Qt has the style paint with its line under it:
        // again, without the line.
        const int end = length() - offset();
        if (end < viewport()->width()) {
            QStyleOption room;
            room.initFrom(this);
            room.state |= QStyle::State_Horizontal;
            const QRect rect(end, 0, viewport()->width() - end, viewport()->height());
            room.rect = rect.marginsAdded(kStyleEdges);
            painter.save();
            painter.setClipRect(rect);
            style()->drawControl(QStyle::CE_HeaderEmptyArea, &room, &painter, this);
            painter.restore();
        }
        const QTransform toDevice = painter.deviceTransform();
        const int lineWidth = LineWidthInDevicePixels(toDevice.m22());
        const int left = LineStart(toDevice, 0, false), top = LineStart(toDevice, 0, true);
        // The line under the headings lies on their last device pixels, whatever the last logical
        // pixel holds (one device pixel at one place of the window, two at the next, on a screen
        // scaled by a fraction): the grid's first row begins right under it, with nothing of the
        // headings' face between.
        const QRect shown = OnDevicePixels(toDevice, viewport()->rect());
        const int right = shown.right();
        const int bottom = shown.bottom() - lineWidth + 1;
        const QColor colour = grid_->LineColour();
        const PaintingDevicePixels inDevicePixels(painter);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRect(left, bottom, right - left + 1, lineWidth), colour);
        for (int section = 0; section < count(); ++section) {
            if (isSectionHidden(section)) continue;
            const int x = LineStart(toDevice, sectionViewportPosition(section) + sectionSize(section) - 1, false);
            painter.fillRect(QRect(x, top, lineWidth, bottom - top), colour);
        }
    }

private:
    // Beyond the edges of what the style paints of a heading, by as much as a style's frame takes
    // (a raised edge is two pixels wide) and as much again: the lines it draws along them are not
    // painted. Two pixels only, the inner of them (a light edge, on a dark desktop) showed a device
    // pixel wide inside the heading beside some headings' lines at a fractional scaling, as the
    // clip's edge fell.
    static constexpr QMargins kStyleEdges{4, 4, 4, 4};

    const FixedGrid* grid_;
};

} // namespace

FixedGrid::FixedGrid(int rows, int columns, int rowHeight, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    QHeaderView* rowHeadings = verticalHeader();
    rowHeadings->hide();
    rowHeadings->setDefaultSectionSize(rowHeight);
    rowHeadings->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalHeader(new GridHeadings(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false);
    PaintCellsBy(this, new GridCellDelegate(this));
    // Its lines are drawn by the grid itself, on whole device pixels (PaintGridLines); the cells keep
    // the room Qt gives them beside a grid line.
    setGridStyle(Qt::NoPen);
}

void FixedGrid::keyboardSearch(const QString& /*search*/)
{
    // The desktop's grid has no search by typing: a typed letter or digit moves nothing.
}

void FixedGrid::keyPressEvent(QKeyEvent* event)
{
    const bool character = !event->text().isEmpty() && event->text().front().isPrint() &&
                           (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (!character) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const QModelIndex current = currentIndex();
    const QItemSelection selected = selectionModel()->selection();
    QTableWidget::keyPressEvent(event);
    event->setAccepted(currentIndex() != current || selectionModel()->selection() != selected);
}

bool FixedGrid::CurrentRowShown() const
{
    const int row = currentRow();
    return row >= 0 && row < rowCount() && !isRowHidden(row) && rowHeight(row) > 0;
}

void FixedGrid::KeepCurrentRowSelected()
{
    if (selectionMode() != SingleSelection || selectionBehavior() != SelectRows) return;
    const QModelIndex current = currentIndex();
    QItemSelectionModel* selection = selectionModel();
    if (!current.isValid() || selection == nullptr) return;
    // Qt leaves a row current and unselected after a key with Ctrl, a click below the rows, or the
    // focus coming to a grid with no current row. (Under single selection no other row is selected.)
    if (!selection->isRowSelected(current.row(), current.parent()))
        selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FixedGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableWidget::selectionChanged(selected, deselected);
    KeepCurrentRowSelected();
}

void FixedGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    KeepCurrentRowSelected();
    // The focus frame goes round the whole current row: the row it leaves and the row it comes to
    // are painted again whole, grid lines and every cell, where Qt would paint only the two cells.
    for (const QModelIndex& index : {previous, current})
        if (index.isValid())
            viewport()->update(QRect(0, rowViewportPosition(index.row()), viewport()->width(), rowHeight(index.row())));
    // The row the keys move to stays in the user's sight, in a grid the main window's area shows
    // only in part.
    if (hasFocus()) BringControlIntoSight(this, Showing::WhereKeysAct);
}

QColor FixedGrid::TextColourOfCell(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    if (cell != nullptr && cell->isSelected()) return palette().color(QPalette::Active, QPalette::HighlightedText);
    if (cell != nullptr && cell->foreground().style() != Qt::NoBrush) return cell->foreground().color();
    return palette().color(QPalette::Active, QPalette::Text);
}

QColor FixedGrid::LineColour() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
}

// The lines Qt draws between the cells, under each row and right of each column, as far as the rows
// and the columns reach, each drawn on the first whole device pixels of the logical pixel Qt gives
// it, as wide as the others: on a screen scaled by a fraction (125 %) Qt's own lines fall between
// device pixels and are one device pixel wide and two in turn. What the line leaves of its logical
// pixel shows the background of the cell after it (the style paints a cell's background under the
// grid lines before it).
void FixedGrid::PaintGridLines(QPainter& painter) const
{
    const QHeaderView* columns = horizontalHeader();
    const QHeaderView* rows = verticalHeader();
    const QColor colour = LineColour();
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m22();
    const int lineWidth = LineWidthInDevicePixels(scale);
    std::vector<int> across, downward;
    for (int row = 0; row < rowCount(); ++row) {
        if (isRowHidden(row)) continue;
        const int height = rowHeight(row);
        // A row no higher than two logical pixels (a line of its own colour between the families of
        // the span table) lies between two grid lines as thin as it: its own line is drawn as far
        // below the line above it as its height covers at the fewest device pixels, so that its
        // colour between the two lines is as thick wherever the grid stands. A device pixel its
        // height covers beyond that shows the row after it, whose background reaches under the line.
        if (height > 0 && height <= 2 && !downward.empty())
            downward.push_back(downward.back() + static_cast<int>(std::floor(height * scale + 1e-9)));
        else
            downward.push_back(LineStart(toDevice, rowViewportPosition(row) + height - 1, true));
    }
    for (int column = 0; column < columnCount(); ++column)
        if (!isColumnHidden(column))
            across.push_back(LineStart(toDevice, columnViewportPosition(column) + columnWidth(column) - 1, false));
    if (across.empty() || downward.empty()) return;
    // From the grid's left and top edges to its last lines, in device pixels.
    const int left = LineStart(toDevice, -columns->offset(), false), top = LineStart(toDevice, -rows->offset(), true);
    const int right = *std::max_element(across.begin(), across.end()) + lineWidth - 1;
    const int bottom = *std::max_element(downward.begin(), downward.end()) + lineWidth - 1;
    const PaintingDevicePixels inDevicePixels(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const int y : downward) painter.fillRect(QRect(left, y, right - left + 1, lineWidth), colour);
    for (const int x : across) painter.fillRect(QRect(x, top, lineWidth, bottom - top + 1), colour);
}

void FixedGrid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    QPainter painter(viewport());
    if (showGrid()) PaintGridLines(painter);
    if (!hasFocus()) return;
    if (!CurrentRowShown()) {
        // A grid without a row in sight (an empty list, whose first row has no height) shows the
        // focus inside its edge.
        DrawFocusFrame(painter, viewport()->rect().adjusted(1, 1, -1, -1),
                       palette().color(QPalette::Active, QPalette::Text));
        return;
    }
    // The focus is shown around the current row, whatever colours its cells have: inside its cells,
    // off the grid lines, each piece over a cell in the colour of its text.
    const int row = currentRow();
    const int gridLine = showGrid() ? 1 : 0;
    const QRect frame(0, rowViewportPosition(row),
                      std::min(viewport()->width(), horizontalHeader()->length()) - gridLine,
                      rowHeight(row) - gridLine);
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnHidden(column) || columnWidth(column) <= 0) continue;
        DrawFocusFrame(painter, frame, TextColourOfCell(row, column),
                       QRect(columnViewportPosition(column), frame.top(), columnWidth(column), frame.height()));
    }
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

void ShowCellsWhole(QTableWidget* grid, std::vector<int> amountColumns)
{
    PaintCellsBy(grid, new WholeCellDelegate(grid, std::move(amountColumns)));
}

std::vector<int> AmountColumns(const QTableWidget* grid)
{
    const auto* delegate = dynamic_cast<const WholeCellDelegate*>(grid->itemDelegate());
    return delegate != nullptr ? delegate->AmountColumns() : std::vector<int>();
}

bool FitsCell(const QTableWidget* grid, int column, const QString& text)
{
    // The grid cuts a text short ("...") as soon as it is wider than the room by any fraction of a
    // pixel; whole pixels, rounded down, would count such a text as fitting.
    return QFontMetricsF(grid->font()).horizontalAdvance(text) <= TextRoom(CellOption(grid, column, text)).width();
}

int CellTextLines(const QTableWidget* grid, int column, const QString& text)
{
    QStyleOptionViewItem option = CellOption(grid, column, text);
    option.features |= QStyleOptionViewItem::WrapText;
    return LayOut(option.text, option.font, true, TextRoom(option).width()).count;
}

} // namespace spanwright
