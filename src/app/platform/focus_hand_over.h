#pragma once
// A button that the user presses may go from under the focus as its command runs: disabled (Save
// once the job is saved, a Remove that removed the last row), or hidden (a list editor's Add as its
// entry boxes show). Qt moves the focus on at that moment, to the next control that takes it then,
// before the command has set the states of the others: Save's focus would pass Save As and Delete,
// which the same command enables a moment later, and land on Print Job Sheet, where the user's next
// Space prints. So, once the command is done, a focus that Qt moved on so, and that the command did
// not place itself (a Remove gives its grid the focus), goes to the control the user expects: the
// first control, from the pressed button on in its window's Tab order, that takes the focus then
// (Save As after Save; the button itself where it is back). It holds for every button of the
// program, pressed by Space, Enter or the mouse, whether its window is active then or not (a save
// dialog closing hands the activation back after the command has gone on).
class QApplication;

namespace spanwright {

// Sets the rule up for the application, once, before the first window shows (KeepDesktopConventions
// does it).
void HandTheFocusOnAfterPresses(QApplication& application);

} // namespace spanwright
