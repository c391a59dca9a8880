#include "app/lists/list_editor.h"

#include <algorithm>
#include <utility>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include "app/platform/dialog_font.h"
#include "app/platform/fixed_grid.h"
#include "app/platform/in_sight.h"
#include "app/platform/messages.h"
#include "app/platform/number_box.h"
#include "app/platform/start_shown_box.h"
#include "app/platform/typing_limits.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"
#include "app/platform/window_keys.h"
#include "core/lists/list_editing.h"

namespace spanwright {

namespace {

// A designed outer size holds the title bar and the borders: this much less is the client area.
constexpr int kBorderWidthTwips = 120;
constexpr int kBorderHeightTwips = 390;
// The blank the designs keep between the controls and the window's right edge.
constexpr int kRightMarginTwips = 120;

// The standard row height: 240 twips, or the least height in which the heading row shows a line
// of the font whole, where the font needs more.
int StandardRowHeight(const QHeaderView* header)
{
    const int line = QFontMetrics(header->font())
                         .boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, QStringLiteral("Xg"))
                         .height();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Horizontal;
    option.text = QStringLiteral("Xg");
    int height = TwipsToPixels(kRowHeightTwips);
    for (; height < 4 * line; ++height) {
        option.rect = QRect(0, 0, 100, height);
        if (header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).height() >= line) break;
    }
    return height;
}

} // namespace

ListEditor::ListEditor(QWidget* parent) : ChildWindow(parent)
{
    setFont(DialogFont(font(), kWindowFontPixels));
    // Enter presses Ok in input mode; Escape cancels it, or closes the window in list mode.
    ConnectWindowKeys(
        this, [this] { return inputMode_ ? controls_.ok : nullptr; },
        [this] { (inputMode_ ? controls_.cancel : controls_.close)->click(); });
}

void ListEditor::WidenPriceBoxAndSetDesignSize(int widthTwips, int heightTwips, QLineEdit* priceBox, int characters,
                                               std::initializer_list<QString> written)
{
    designSize_ = QSize(TwipsToPixels(widthTwips - kBorderWidthTwips), TwipsToPixels(heightTwips - kBorderHeightTwips));
    if (ShowWholeNumbers(priceBox, characters, written))
        designSize_.setWidth(
            std::max(designSize_.width(), priceBox->geometry().right() + 1 + TwipsToPixels(kRightMarginTwips)));
    resize(designSize_);
}

QTableWidget* ListEditor::MakeGrid(const QString& name, int columns, std::vector<int> amountColumns, int left, int top,
                                   int width, int height)
{
    auto* grid = new FixedGrid(1, columns, TwipsToPixels(kRowHeightTwips), this);
    grid->setObjectName(name);
    Place(grid, left, top, width, height);
    QHeaderView* header = grid->horizontalHeader();
    // Headings in the window's font, not the desktop's font for headings; the rows as high as they.
    header->setFont(font());
    const int rowHeight = StandardRowHeight(header);
    grid->verticalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    FixColumnHeadings(header);
    header->setFixedHeight(rowHeight);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SelectSingleRows(grid);
    grid->setWordWrap(false);
    ShowCellsWhole(grid, std::move(amountColumns));
    alignments_.assign(static_cast<std::size_t>(columns), Qt::AlignLeft | Qt::AlignBottom);
    return grid;
}

QLabel* ListEditor::MakeLabel(const QString& name, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    Place(label, left, top, width, height);
    return label;
}

QLineEdit* ListEditor::MakeTextBox(const QString& name, int typedLimit, int left, int top, int width, int height)
{
    auto* box = new StartShownBox(this);
    box->setObjectName(name);
    // A typing limit binds only what the user types: a longer text the program wrote can still be
    // shortened, and is never cut.
    LimitTyping(box, typedLimit);
    Place(box, left, top, width, height);
    return box;
}

QPushButton* ListEditor::MakeButton(const QString& name, const QString& text, int left, int top, int width, int height)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    Place(button, left, top, width, height);
    return button;
}

void ListEditor::SetModeControls(const ModeControls& controls) { controls_ = controls; }

void ListEditor::SetColumn(int column, const QString& heading, int widthTwips, Qt::Alignment alignment)
{
    QTableWidget* grid = controls_.grid;
    auto* item = new QTableWidgetItem(heading);
    item->setTextAlignment(alignment);
    grid->setHorizontalHeaderItem(column, item);
    alignments_[static_cast<std::size_t>(column)] = alignment;
    // A column of no width holds data the user does not see.
    grid->setColumnHidden(column, widthTwips <= 0);
    if (widthTwips > 0) grid->setColumnWidth(column, TwipsToPixels(widthTwips));
}

double ListEditor::HeadingRowHeight() const
{
    return PixelsToTwips(controls_.grid->horizontalHeader()->minimumHeight());
}

void ListEditor::SetEntryRowCount(int count)
{
    QTableWidget* grid = controls_.grid;
    grid->setRowCount(std::max(1, count));
    const int base = TwipsToPixels(BaseRowHeight);
    for (int row = 0; row < grid->rowCount(); ++row) grid->setRowHeight(row, base);
    if (count == 0) grid->setRowHeight(0, 0);
}

void ListEditor::SetCell(int row, int column, const QString& text)
{
    QTableWidget* grid = controls_.grid;
    QTableWidgetItem* item = grid->item(row - 1, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        grid->setItem(row - 1, column, item);
    }
    item->setText(text);
    item->setTextAlignment(alignments_[static_cast<std::size_t>(column)]);
}

void ListEditor::SelectRow(int row)
{
    QTableWidget* grid = controls_.grid;
    grid->clearSelection();
    if (row < 1 || row > grid->rowCount()) return;
    grid->setCurrentCell(row - 1, 0);
    grid->selectRow(row - 1);
}

int ListEditor::CurrentRow() const { return controls_.grid->currentRow() + 1; }

void ListEditor::FitGrid()
{
    QTableWidget* grid = controls_.grid;
    const double space =
        inputMode_ ? controls_.inputTop - 2.0 * controls_.gridTop : controls_.listBottom - double(controls_.gridTop);
    const int rows = FittedGridRows(space, BaseRowHeight);
    // Whole rows inside the grid's frame.
    grid->resize(grid->width(), rows * TwipsToPixels(BaseRowHeight) + 2 * grid->frameWidth());
    // The current row kept whole in sight: the row the user modifies stays in sight as the grid
    // shrinks for the entry boxes. A shown grid's view and scroll range follow its new height at
    // once; a window being loaded fits its grid before it is shown, with its first row current, at
    // the top.
    grid->scrollTo(grid->currentIndex(), QAbstractItemView::EnsureVisible);
}

void ListEditor::ShowInputControls()
{
    inputMode_ = true;
    FitGrid();
    controls_.grid->setEnabled(false);
    for (QPushButton* command : controls_.commands) command->hide();
    for (QWidget* input : controls_.inputs) input->show();
    controls_.ok->show();
    controls_.cancel->show();
    controls_.firstBox->setFocus(Qt::OtherFocusReason);
    // The focus has brought the box into sight; the row being modified comes too, as far as the box
    // stays in sight.
    QTableWidget* grid = controls_.grid;
    QRect row;
    for (int column = 0; column < grid->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            row |= grid->visualRect(grid->model()->index(grid->currentRow(), column)) & grid->viewport()->rect();
    if (!row.isEmpty()) BringPartIntoSight(grid, row.translated(grid->viewport()->pos()), controls_.firstBox);
}

void ListEditor::HideInputControls()
{
    inputMode_ = false;
    FitGrid();
    controls_.grid->setEnabled(true);
    controls_.grid->raise();
    for (QWidget* input : controls_.inputs) input->hide();
    controls_.ok->hide();
    controls_.cancel->hide();
    for (QPushButton* command : controls_.commands) command->show();
    const bool entries = HasEntries();
    for (QPushButton* command : controls_.entryCommands) command->setEnabled(entries);
    controls_.grid->setFocus(Qt::OtherFocusReason);
}

void ListEditor::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    // No maximise button; the window can be minimised.
    if (QMdiSubWindow* frame = SubWindow(); frame && !framed_) {
        framed_ = true;
        frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        // A window with an icon of its own shows it; the others show the main window's.
        if (testAttribute(Qt::WA_SetWindowIcon)) frame->setWindowIcon(windowIcon());
    }
}

void ShowNotSavedMessage(QWidget* parent, const std::string& text)
{
    Messages::Show(parent, MessageIcon::Exclamation, QStringLiteral("File Save Error"), QString::fromStdString(text));
}

} // namespace spanwright
