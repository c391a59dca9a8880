#pragma once
// Whether the focus that a control takes has arrived from another control. A window explains an
// input as the user moves to it: it selects the box's text, so that typing replaces it, and shows
// the input's picture. The focus also comes back to a control that never lost it to another one: a
// click on its window's frame (the title bar, the frame's buttons, the buttons a maximised window
// puts in the menu bar) gives the focus to the frame for a moment, the menu bar takes it while the
// keyboard works the menus, and leaving the program and coming back takes it away and gives it
// back. A window minimised keeps the control that had the focus, and its frame holds the focus,
// until the window comes back and gives it back to that control, whatever windows and controls had
// the focus meanwhile. Those are no move of the user's: what the user typed, and what the window
// showed, stay as they were.
#include <Qt>

class QLineEdit;
class QWidget;

namespace spanwright {

// Asked when `control` takes the focus (its focus-in event): false when the control that held the
// focus before was this same control, with nothing in between but a window's frame, the menu bar or
// no control at all, and when its window, minimised while it had the focus, gives it back as it
// comes back, no other control of the window having had the focus since; true otherwise, also when
// no control has held the focus yet.
bool FocusArrivesFromAnotherControl(const QWidget* control);

// Asked when a control loses the focus (its focus-out event, for `reason`): true when the focus goes
// where it is held only in passing (a window's frame, the menu bar, or no control at all), from where
// it comes back to the control with no other control between. The focus Tab or Shift+Tab moves is
// never held in passing: a window's frame that takes it on the way round hands it on to the next
// control. A minimised window's frame holds it until its window comes back, however it came there.
bool FocusLeavesOnlyInPassing(Qt::FocusReason reason);

// Keeps the selection of `box` while the focus is held only in passing (a click on its window's frame
// or on a place of the window that takes no focus, the window minimised, the menu bar), as Qt keeps
// it while the focus is away with the box's window: the focus comes back to the box as it left it, a
// text selected so that typing replaces it still selected. Qt drops the selection whenever the focus
// leaves for another widget. While another child window is the active one the box shows no
// selection, as a box the focus has left, and its window coming back by the keys or a command gives
// the box the selection it had (a click into the box places the caret instead, Tab selects the whole
// text as ever, and a text written into it meanwhile leaves it without).
void KeepSelectionInPassing(QLineEdit* box);

} // namespace spanwright
