#pragma once
// What the keys act on inside a child window of the main window comes into sight. The main window's
// area may be smaller than a window in it (a small main window, a screen scaled to 150 %), and the
// keys can move the focus, a grid's current row or a text's caret into a part the user does not see.
class QMdiArea;
class QRect;
class QWidget;

namespace spanwright {

// The part of `control` the keys act on, in its own coordinates: a grid's or list's current row, a
// text's caret; the whole control for any other control, or where that part lies outside the
// control's own sight.
QRect KeysActAt(const QWidget* control);

// Scrolls the area whose child window holds `control` the least that shows the control whole, or,
// where it is larger than the visible part, the part of it the keys act on (KeysActAt). Nothing for a
// control of no child window, or one that shows already.
void ScrollIntoSight(const QWidget* control);

// Scrolls `area` by whole pixels: the windows move right by `x` and down by `y` (left and up for
// negative ones), as far as its scroll bars reach.
void ScrollAreaBy(QMdiArea* area, double x, double y);

} // namespace spanwright
