#pragma once
// What the keys act on in a child window of the main window stays in the user's sight. The main
// window's area may be smaller than a window in it (a small main window, a screen scaled to 150 %),
// and a window's frame may give its layout less room than the layout takes (maximised in a small
// main window, tiled, made smaller by the user), when the frame's view scrolls the layout
// (ChildFrame). Both scroll by their scroll bars and the wheel, take no key, and scroll by the two
// steps here otherwise: a window that becomes the active one comes into sight with the control it
// focuses, and what the keys act on inside a window comes into sight when it moves and before a key
// acts on it. Each step works at both levels at once, the least scroll at each: the window's view
// shows the control in the window, then the area shows what of it the window shows. Both leave
// alone what the mouse moves: a click is where the user sees it.
class QMdiArea;
class QMdiSubWindow;
class QRect;
class QScrollArea;
class QWidget;

namespace spanwright {

// The view through which `frame` shows its window's layout, which the steps scroll at the window's
// level: the frame's widget, a scroll area; null for a frame that shows its widget otherwise, whose
// window holds no control the steps bring.
QScrollArea* LayoutViewOf(const QMdiSubWindow* frame);

// Scrolls the area that holds `frame`, a child window's frame, so that the window shows with the
// control it focuses (WindowIntoSight), which the window's view shows first.
void BringWindowIntoSight(const QMdiSubWindow* frame);

// What of a control BringControlIntoSight shows: the whole control, or, larger than the visible
// part, where the keys act on it; or only where the keys act on it (a grid's current cell, a tab
// bar's current tab, a box's or a text's caret, the whole of any other control, and of a control
// with nothing current its start).
enum class Showing { WholeControl, WhereKeysAct };

// Scrolls the view of the child window that holds `control`, a focused control, and then the area,
// each the least that shows what `showing` names (ControlIntoSight); or, for a control of a dialog
// that scrolls its controls (KeepInSightInDialog), that dialog's view. Nothing for another control.
// With `keeping`, a control of the same window (the box the focus is in, `control` being another),
// each only as far as where the keys act in `keeping` stays in sight, which, out of sight, comes
// into sight first (ControlIntoSightKeeping).
void BringControlIntoSight(const QWidget* control, Showing showing, const QWidget* keeping = nullptr);

// Scrolls the view of the child window that holds `control` and then the area, each the least that
// shows `part`, a part of `control` (a grid's row), while `focused`, the control of the same window
// the focus is in, stays in sight as the focus brought it: whole where it fits, else where the keys
// act on it. Where the two do not show together, `focused` shows, and `part` comes as far as that
// lets it (ControlIntoSightKeeping). Nothing for a control of no child window.
void BringPartIntoSight(const QWidget* control, const QRect& part, const QWidget* focused);

// Whether the keys act on `control` at a caret, where the next letter typed goes: a box, of one
// line or several, and a text the keys read.
bool KeysActAtACaret(const QWidget* control);

// Keeps `area` so: a key its windows' controls leave unused does nothing, a window made the active
// one comes into sight once for that activation, a focus moved inside the active window (by Tab
// round the window's ends too, and through the window's frame to a box a command focuses) brings the
// control it comes to, a key a control takes first brings where it acts, the caret or the current
// tab that a key moves comes into sight after the key, and a key that opens a control's menu (the
// Menu key, Shift+F10) brings the control before the menu opens at its caret, or, the control having
// no menu, scrolls nothing. The key step runs as the control receives the key, after every filter of
// the application, whatever the order they were installed in: a key such a filter takes
// (platform/desktop_conventions.h) is never brought by it.
void KeepInSight(QMdiArea* area);

// Keeps `view`, in which a dialog too large for the screen scrolls its controls (screen_fit.h), so:
// the control the focus moves to comes into sight whole (where it fits) by the least scroll, and a
// box's or a text's caret and a tab bar's current tab as the keys move them, but not at a click.
void KeepInSightInDialog(QScrollArea* view);

} // namespace spanwright
