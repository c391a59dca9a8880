#pragma once
// The style the program draws its controls in: the desktop's own, with what it leaves out, or draws
// in a way that hardly shows or falls unevenly on a scaled screen, drawn as the desktop the program
// was designed for draws it:
// - the focus marks (desktop_conventions.h): a dotted frame inside a focused button's edge, and
//   around the text of a focused option button or check box and of the current tab of a tab bar
//   that holds the focus, in the text's colour, which shows on a dark desktop as on a light one;
//   the menu of the menu bar that the keyboard is on highlighted as a menu the user pressed;
// - on a screen scaled by a fraction (125 %), the frames of grids, texts and pages on their
//   control's outermost device pixels, every side whole;
// - a grid cell's background reaching under the grid lines before it, where the grid draws its
//   lines on whole device pixels (fixed_grid.h): what a line leaves free of its logical pixel shows
//   the cell, a selected row's highlight too;
// - the symbols of a maximised window's buttons in the menu bar in the menu bar's text colour,
//   which shows on a dark menu bar.
// A grid draws its own lines and its focus frame (fixed_grid.h), a rule its lines (rule.h).
#include <QRect>

class QColor;
class QPainter;
class QStyle;

namespace spanwright {

// The program's style over `desktop`, the style of the desktop the program runs on, which it takes;
// over the desktop's own style where none is given. KeepDesktopConventions sets it for the program.
QStyle* NewConventionsStyle(QStyle* desktop = nullptr);

// The frame that marks a control, or the part of it, that holds the focus: a dotted line along the
// edge of `frame`, inside it, as the desktop marks the focus, in `colour`: the colour of the text it
// frames, which shows on whatever lies under it (a button's face, a grid's coloured rows). Its dots
// are device pixels, every side one pixel wide at any scaling of the screen. Only the part of the
// frame inside `part` is drawn, where one is given: the pieces of a frame drawn part by part, each
// in its own colour, meet without a gap or an overlap, and a part painted again matches the rest.
void DrawFocusFrame(QPainter& painter, const QRect& frame, const QColor& colour, const QRect& part = QRect());

} // namespace spanwright
