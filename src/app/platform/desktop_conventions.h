#pragma once
// The keyboard and focus conventions of the desktop the program was designed for, which Qt keeps
// only in part, set up once for the whole program:
// - Enter (and the keypad's Enter) pressed alone presses the focused button in every window and
//   dialog, as Space does, once however long it is held; a dialog's default button is still pressed
//   by Enter while the focus is on anything else.
// - No button is a default of itself, as Qt makes a dialog's first button and the button that holds
//   the focus: a dialog's only default is the button it names (setDefault).
// - F10 pressed alone puts the keyboard on the main window's menu bar, on its first menu, as Alt
//   does; F10 again, also with a menu of the bar open, closes the menu and gives the keyboard back.
// - The menu the keyboard is on shows, also where the bar is too narrow for its menus and hides the
//   last behind its "»": its title shows over the "»", drawn as the bar draws the menu the keyboard
//   is on, and its menu drops down under it.
// - Every control that holds the focus shows it, from the moment its window opens: a window shows
//   its focus as it does after a Tab; a focused button, a default button too, carries a dotted frame
//   inside its edge; a focused option button or check box, and the current tab of a tab bar that
//   holds the focus, a dotted frame around its text, in the text's colour, which shows on a dark
//   desktop as on a light one; the menu of the menu bar that the keyboard is on is highlighted.
// - A button whose command disables or hides it under the focus hands the focus on to the control
//   the user expects next once the command is done (focus_hand_over.h).
// The marks are drawn by the program's style (platform/conventions_style.h); a grid shows its focus
// itself (platform/fixed_grid.h); a read-only text that the keys read shows a caret (ReadByKeys).
class QApplication;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace spanwright {

// Sets the conventions up for the application: its style (NewConventionsStyle, conventions_style.h,
// which draws the focus marks), a filter of its events, the focus handed on after a press
// (HandTheFocusOnAfterPresses) and the links of closed menus' windows undone
// (UnlinkFocusWindowsThatGo, gone_focus_windows.h). Once, before the first window shows.
void KeepDesktopConventions(QApplication& application);

// A read-only text the user reads by the keys (help, notes): the arrows, Page Up and Page Down move
// a caret through it, which shows where the focus is, and select with Shift; nothing can be typed.
void ReadByKeys(QTextEdit* box);
void ReadByKeys(QPlainTextEdit* box);

// Ctrl+Page Down and Ctrl+Page Up turn the pages of `pages` from wherever the focus is in `window`,
// the next or the previous page, round from the last to the first and back, and bring the tab that
// names the page into sight (in_sight.h): with the focus in a box outside the pages, only as far as
// the box's caret stays in sight too, where the user types on. Ctrl+Tab is left to the main window,
// whose key for the next window it is.
void TurnPagesFromAnywhereIn(QWidget* window, QTabWidget* pages);

} // namespace spanwright
