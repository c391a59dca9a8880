#pragma once
// The base of every child window of the main window (calculator, job record, list editors,
// construction details, application help). The main window keeps no list of its children: it finds
// them by kind with MDI::ChildWindows<Kind>(), in the order they were created.
//
// Closing: QueryUnload is asked before the window closes, by its own close box and by the main
// window's exit, which asks every child first and closes nothing unless all agree. A window that
// must ask the user (a job record with unsaved changes) overrides it; answering false refuses the
// close. Unload runs when the window really closes (a calculator closes its construction-details
// windows there, a job record window its calculators).
//
// A close waits for a box: while a box or a dialog runs (platform/modal_run.h), a window asked to
// close, by any means, stays open until the handler that showed the box has returned, and closes
// then, asking QueryUnload as any close does. The handler that waits may be one of the window's
// own, which goes on in the window once the box is answered. A window closed before such a box is
// not destroyed before that handler returns either. A window closes once: a close asked for again
// under the box, or one that comes after the window has closed by another way (its handler
// discarding it), does nothing.
//
// Focus: a child window that takes the focus gives it to one of its controls, the one it last had,
// else its first; never to itself, which has no use for the keyboard. Its frame keeps the focused
// control through a change of state (maximise, restore, minimise and restore, whatever windows were
// active while it was minimised), and the window keeps the control it had when it gives way to
// another, also one shown maximised in its place or a minimised one. A window minimised from
// maximised comes back maximised.
//
// Room: a window is never smaller than its layout (LayoutMinimum). Its frame shows it through a view
// that scrolls it where the frame gives it less room (maximised in a small main window, tiled, made
// smaller by the user), as the main window's area scrolls its windows, and lets it grow with the
// frame where the frame gives it more.
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace spanwright {

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget* parent = nullptr);

    // Whether the window may close now; the default agrees.
    virtual bool QueryUnload() { return true; }

    // The frame window that holds this window in the main window's area (null before it is added).
    QMdiSubWindow* SubWindow() const;
    // The least room the window's layout takes, its controls at their designed places; asked once,
    // as the window is put into its frame. By default the size the window gave itself; a window
    // whose controls follow its size answers the least in which they still work.
    virtual QSize LayoutMinimum() const { return size(); }
    // The size the window was designed at, which Cascade gives it where the main window's area has
    // the room: by default the least its layout takes (its controls at their designed places); a
    // window whose controls follow its size answers the size it opens at, a dimension it takes from
    // the area as QWIDGETSIZE_MAX.
    virtual QSize DesignedSize() const { return minimumSize(); }
    // Shows the window (not modally), in front, active and focused (ActivateAndFocus).
    void ShowChild();
    // A minimised window comes back in the state it had before (maximised, where the user minimised
    // it from maximised, else normal; a maximised one stays so); then it is shown in front, active
    // and focused (ShowChild), as a command or the Window menu brings it.
    void RestoreAndFocus();
    // Made the active window (when its frame is still in the main window's area) and focused, as
    // the window that opened another is when that one closes; a minimised window stays minimised.
    // The program's own ways of bringing a window forward end here. A window comes into sight at
    // its activation, whatever activates it but a click of the mouse on it (ChildFrame); one that
    // is the active one already is brought into sight here.
    void ActivateAndFocus();
    bool IsMinimised() const;

    // Gives the focus to the control the window last had focused, else to its first control; a
    // control of the window that has the focus keeps it. A minimised window leaves the focus to its
    // frame. Before the window is shown, the control is only remembered for its first showing.
    void FocusControl();
    // The control the window focuses when it has never had one focused: the first that takes the
    // focus by Tab, in the order of the focus chain.
    virtual QWidget* FirstControl() const;

    // The main window's exit has asked and every child agreed: close without asking again.
    void AgreeToClose() { closeAgreed_ = true; }
    // Closes the window without asking, shown or hidden (a job record window whose file could not
    // be read is discarded so).
    void Discard();

protected:
    virtual void Unload() {}
    // Lays the window out for its size and state: on every resize, and each time it is shown.
    virtual void Form_Resize() {}
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Closes the window with its frame, as its frame's close box does.
    void CloseWithFrame();

    bool closeAgreed_ = false;
    // The window has closed (and unloaded).
    bool closed_ = false;
};

// The frame of a child window in the main window's area. Activated by any means (its title bar,
// the Window menu, Ctrl+Tab, the window closed over it), it focuses a control of its window first;
// the area then brings it into sight with that control unless a click of the mouse activated it
// (in_sight.h). Left in a main window made smaller, a window may lie wholly or partly outside the
// visible part of the area. Its widget is the view that shows the window's layout, a QScrollArea,
// scrolled by its scroll bars and the wheel, and by the steps of in_sight.h; it takes no key. The
// view carries the window's caption to the frame, and the window and its frame close together,
// whichever of them is closed.
class ChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit ChildFrame(ChildWindow* window);

    ChildWindow* Window() const { return window_; }

protected:
    // A change of state hides the frame for a moment, and hiding would move the focus on to the
    // next control, which would then stay focused: the focus stays where it is instead.
    bool focusNextPrevChild(bool next) override;
    // Restored from maximised for another window that the area activates and shows maximised in its
    // place, the frame takes the focus from that window for a moment: the focus goes back, and the
    // window keeps the control it had. Minimised from maximised, it comes back maximised, however it
    // is restored.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Not destroyed while a box or a dialog runs: once its handler has returned.
    bool event(QEvent* event) override;

private:
    QPointer<ChildWindow> window_;
    // Minimised from maximised: it comes back maximised.
    bool maximisedWhenMinimised_ = false;
};

// The child window a frame of the main window's area holds; null for any other frame. The view
// through which the frame shows the window's layout is its widget (LayoutViewOf, in_sight.h).
ChildWindow* WindowOfFrame(const QMdiSubWindow* frame);

} // namespace spanwright
