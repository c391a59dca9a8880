#pragma once
// Enter and Escape in a child window of the main window, which has no default and cancel buttons as
// a dialog has: Enter presses the window's default button, the one `defaultButton` answers (none:
// null), while the focus is on anything but a button, which Enter presses itself in every window
// (platform/desktop_conventions.h); the focused control comes into sight first (in_sight.h). Escape
// does `onEscape`. Either may be left out.
#include <functional>

class QPushButton;
class QWidget;

namespace spanwright {

void ConnectWindowKeys(QWidget* window, std::function<QPushButton*()> defaultButton, std::function<void()> onEscape);

} // namespace spanwright
