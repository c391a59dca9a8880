#pragma once
// Whether the focus that a control takes has arrived from another control. A window explains an
// input as the user moves to it: it selects the box's text, so that typing replaces it, and shows
// the input's picture. The focus also comes back to a control that never lost it to another one: a
// click on its window's frame (the title bar, the frame's buttons, the buttons a maximised window
// puts in the menu bar) gives the focus to the frame for a moment, the menu bar takes it while the
// keyboard works the menus, and leaving the program and coming back takes it away and gives it
// back. Those are no move of the user's, and what the user typed stays as it was.
#include <Qt>

class QWidget;

namespace spanwright {

// Asked when `control` takes the focus (its focus-in event): false when the control that held the
// focus before was this same control, with nothing in between but a window's frame, the menu bar or
// no control at all; true otherwise, also when no control has held the focus yet.
bool FocusArrivesFromAnotherControl(const QWidget* control);

// Asked when a control loses the focus (its focus-out event, for `reason`): true when the focus goes
// where it is held only in passing (a window's frame, the menu bar, or no control at all), from where
// it comes back to the control with no other control between. The focus Tab or Shift+Tab moves is
// never held in passing: a window's frame that takes it on the way round hands it on to the next
// control.
bool FocusLeavesOnlyInPassing(Qt::FocusReason reason);

} // namespace spanwright
