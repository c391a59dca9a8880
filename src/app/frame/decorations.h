#pragma once
// The maker's small logo and the green and gold bands that a child window shows while it is
// maximised, as the main window's background shows them: the logo in the bottom right corner, the
// green band up the right edge above it and the gold band along the bottom left of it.
//
// Two things decide what the user sees of them, and both are kept here:
// - Whether the window is maximised is the state its frame last changed to. Qt drops the maximised
//   state of a frame for a moment whenever it moves or resizes a maximised frame (the main window
//   resized, the frame maximised, the area giving it back its place), and the window is laid out in
//   that moment, when the frame still says "not maximised"; a window that took its state then would
//   hide the three until the next change of its size.
// - The room: a maximised window is never smaller than its layout with the bands beside it, the green
//   band right of the layout's own margin and the gold band below it, so that none of the three lies
//   over a control, however small the main window and whatever the desktop's scaling. A window
//   larger than its frame's room scrolls, as it does in its normal state.
class QLabel;
class QWidget;

namespace spanwright {

class ChildWindow;
class DecorationsWatch;

struct WindowDecorations {
    QLabel* VeltoraPicture = nullptr;
    QWidget* GreenBand = nullptr;
    QWidget* GoldBand = nullptr;
    // Follows the state of the window's frame (decorations.cpp).
    DecorationsWatch* Watch = nullptr;
};

// Makes the three, hidden, as children of the window.
WindowDecorations MakeWindowDecorations(ChildWindow* window);

// Whether the window is maximised, as its frame's last change of state left it.
bool Maximised(const WindowDecorations& decorations);

// Lays the three out for the window's size and shows them (behind its other controls) while it is
// maximised, else hides them. Answers the height the window's controls may use: the top of the gold
// band while maximised, else the window's height.
int ArrangeWindowDecorations(const WindowDecorations& decorations);

} // namespace spanwright
