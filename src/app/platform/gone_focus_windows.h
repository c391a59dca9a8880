#pragma once
// A menu that opens takes the focus of the desktop's windows for its own window, and Qt links that
// window to the application, which follows the control focused in it, until the focus leaves it. As
// the menu closes its window gives up its surface and Qt forgets it as the focused window, but keeps
// the link: every opening of a menu (the Window menu's too, at every window chosen from it) or of a
// list's popup added one, for as long as the program ran. So the link of a window that gives up its
// surface while it holds that focus goes with the surface, as it would had the focus moved on.
class QApplication;

namespace spanwright {

// Sets the rule up for the application, once, before the first window shows (KeepDesktopConventions
// does it).
void UnlinkFocusWindowsThatGo(QApplication& application);

} // namespace spanwright
