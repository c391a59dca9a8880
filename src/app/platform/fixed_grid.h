#pragma once
// The windows' fixed grids, and the room a cell gives its text. The grids are laid out in twips and
// show the core's rows; the user reads and selects them but neither edits nor resizes them. What
// differs from grid to grid (headings, selection, word wrap, scroll bars) each window sets itself.
#include <vector>

#include <QTableWidget>

class QHeaderView;
class QPainter;
class QString;

namespace spanwright {

// The smallest font, in pixels, in which a grid paints an amount to show it whole.
inline constexpr int kSmallestAmountPixels = 7;

// Every grid of the program is one of these, and behaves as the desktop's grid control: no row
// headings; rows `rowHeight` pixels high that the user cannot resize; cells that are not edited; no
// horizontal scroll bar. Tab and Shift+Tab leave it for the next or the previous control instead of
// moving between its cells; letters and digits typed into it leave its selection where it is (Qt
// would jump to a row that starts with them) and go unused; and it shows that it holds the focus,
// with a focus frame around its current row, or inside its edge when no row is in sight (an empty
// list), and by nothing else: its current cell is painted as the other cells of its row. Its grid
// lines, and the lines of its column headings, are whole device pixels, each as wide as the others,
// at any scaling of the screen. A grid that selects one whole row
// (SelectSingleRows) shows its current row selected, whatever moved it or touched the selection: its
// commands act on the row the user sees picked. A grid with a least row height of its own sets it
// after this.
class FixedGrid : public QTableWidget {
    Q_OBJECT
public:
    FixedGrid(int rows, int columns, int rowHeight, QWidget* parent);

    void keyboardSearch(const QString& search) override;

    // The colour the style gives the grid's lines, in which the grid draws them and the lines of its
    // column headings.
    QColor LineColour() const;

protected:
    // A key that carries a character and does nothing here (a letter, a digit, Space on the row that
    // is selected already) is left unused, as every key the grid does nothing with: it changes
    // nothing, not even what the main window's area shows (in_sight.h). Qt's item view would take
    // it for its search by typing.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void PaintGridLines(QPainter& painter) const;
    bool CurrentRowShown() const;
    void KeepCurrentRowSelected();
    QColor TextColourOfCell(int row, int column) const;
};

// Column headings the user cannot resize or click, which do not light up with the selection, and
// whose columns may be as narrow as nothing.
void FixColumnHeadings(QHeaderView* header);

// One whole row selected at a time.
void SelectSingleRows(QTableWidget* grid);

// Makes the cells of `grid` show their texts whole where they can. The columns keep their widths: an
// amount (a cell of `amountColumns`) wider than its cell's room is painted in the grid's font reduced
// just enough to fit, to no less than kSmallestAmountPixels, on one line; a cell whose text is still
// cut (an amount beyond that, a long description) shows its whole text as its tooltip.
void ShowCellsWhole(QTableWidget* grid, std::vector<int> amountColumns);

// The columns `grid` shows as amounts, as ShowCellsWhole was given them; none for a grid it was not
// given.
std::vector<int> AmountColumns(const QTableWidget* grid);

// Whether `text` fits a cell of `column` on one line without being cut short: its width in the
// grid's font, in fractions of a pixel, within the room the grid paints a cell's text in (the
// column less the grid line a grid with lines draws, the text rectangle the grid's style gives the
// cell, less the margin the style's item drawing keeps on either side of it).
bool FitsCell(const QTableWidget* grid, int column, const QString& text);

// The lines a word-wrapping grid paints `text` on in a cell of `column` (lines broken at "\n" and
// where a word would pass the cell's room), laid out as the grid lays it out, in the grid's font.
int CellTextLines(const QTableWidget* grid, int column, const QString& text);

} // namespace spanwright
