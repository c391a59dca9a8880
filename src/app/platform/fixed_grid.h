#pragma once
// The set-up the windows' fixed grids share, and the room a cell gives its text. The grids are laid
// out in twips and show the core's rows; the user reads and selects them but neither edits nor
// resizes them. What differs from grid to grid (headings, selection, word wrap, scroll bars) each
// window sets itself.
class QHeaderView;
class QString;
class QTableWidget;

namespace spanwright {

// No row headings; rows `rowHeight` pixels high that the user cannot resize; cells that are not
// edited; no horizontal scroll bar; Tab leaves the grid instead of moving between its cells. A
// grid with a least row height of its own sets it before this.
void SetUpFixedGrid(QTableWidget* grid, int rowHeight);

// Column headings the user cannot resize or click, which do not light up with the selection, and
// whose columns may be as narrow as nothing.
void FixColumnHeadings(QHeaderView* header);

// One whole row selected at a time.
void SelectSingleRows(QTableWidget* grid);

// Whether `text` fits a cell of `column` on one line without being cut short: its width in the
// grid's font, in fractions of a pixel, within the room the grid paints a cell's text in (the
// column less the grid line a grid with lines draws and the style's margin on either side).
bool FitsCell(const QTableWidget* grid, int column, const QString& text);

// The lines a word-wrapping grid paints `text` on in a cell of `column` (lines broken at "\n" and
// where a word would pass the cell's room), laid out as the grid lays it out, in the grid's font.
int CellTextLines(const QTableWidget* grid, int column, const QString& text);

} // namespace spanwright
