#pragma once
// Enter and Escape in a child window of the main window, which has no default and cancel buttons as
// a dialog has: Enter does `onEnter` (the window's default command) while the focus is on anything
// but a button, which Enter presses itself in every window (platform/desktop_conventions.h); Escape
// does `onEscape`. Either may be left out.
#include <functional>

class QWidget;

namespace spanwright {

void ConnectWindowKeys(QWidget* window, std::function<void()> onEnter, std::function<void()> onEscape);

} // namespace spanwright
