#pragma once
// What the keys act on in a child window of the main window stays in the user's sight. The main
// window's area may be smaller than a window in it (a small main window, a screen scaled to 150 %);
// it scrolls by its scroll bars and the wheel, takes no key from its windows, and scrolls by the two
// steps here otherwise: a window that becomes the active one comes into sight with the control it
// focuses, and what the keys act on inside a window comes into sight when it moves and before a key
// acts on it. Both leave alone what the mouse moves: a click is where the user sees it.
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace spanwright {

// Scrolls the area that holds `frame`, a child window's frame, so that the window shows with the
// control it focuses (WindowIntoSight).
void BringWindowIntoSight(const QMdiSubWindow* frame);

// What of a control BringControlIntoSight shows: the whole control, or, larger than the visible
// part, where the keys act on it; or only where the keys act on it (a grid's current row, a text's
// caret, the whole of any other control).
enum class Showing { WholeControl, WhereKeysAct };

// Scrolls the area whose child window holds `control`, a focused control, the least that shows what
// `showing` names (ControlIntoSight). Nothing for a control of no child window.
void BringControlIntoSight(const QWidget* control, Showing showing);

// Keeps `area` so: a key its windows' controls leave unused does nothing, a window made the active
// one comes into sight once for that activation, a focus moved inside the active window brings the
// control it comes to, and a key a control takes first brings where it acts.
void KeepInSight(QMdiArea* area);

} // namespace spanwright
