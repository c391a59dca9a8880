#pragma once
// What the keys act on inside a child window of the main window comes into sight. The main window's
// area may be smaller than a window in it (a small main window, a screen scaled to 150 %), and the
// keys can move the focus, a grid's current row or a text's caret into a part the user does not see.
class QMdiSubWindow;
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

// Scrolls the area that holds `frame`, a child window's frame, so that the window shows with
// `control`, the control it focuses (the frame itself where it has none): the whole window by the
// least scroll, or, along an extent in which it is larger than the visible part, its title bar and
// what the keys act on in the control (MoveIntoSight, ControlPartToShow).
void ScrollWindowIntoSight(const QMdiSubWindow* frame, const QWidget* control);

// The frame of the child window that holds `widget`; null for a widget of no child window.
const QMdiSubWindow* FrameHolding(const QWidget* widget);

} // namespace spanwright
