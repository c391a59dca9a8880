#include "app/frame/child_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QScrollArea>
#include <QWindowStateChangeEvent>

#include "app/platform/in_sight.h"
#include "app/platform/modal_run.h"
#include "app/platform/window_helpers.h"

namespace spanwright {

// The frame window that holds a child in the main window's area deletes itself, and the child with
// it, when it closes.
ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent) {}

void ChildWindow::Discard()
{
    closeAgreed_ = true;
    CloseWithFrame();
}

void ChildWindow::CloseWithFrame()
{
    if (QMdiSubWindow* frame = SubWindow())
        frame->close();
    else
        close();
}

QMdiSubWindow* ChildWindow::SubWindow() const
{
    // The window lies in its frame's view.
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) return frame;
    return nullptr;
}

void ChildWindow::ShowChild()
{
    show();
    if (QMdiSubWindow* frame = SubWindow()) {
        frame->show();
        frame->raise();
    }
    ActivateAndFocus();
}

bool ChildWindow::IsMinimised() const
{
    const QWidget* frame = SubWindow();
    return (frame ? frame : this)->windowState().testFlag(Qt::WindowMinimized);
}

void ChildWindow::RestoreAndFocus()
{
    QMdiSubWindow* frame = SubWindow();
    if (IsMinimised()) (frame ? static_cast<QWidget*>(frame) : this)->showNormal();
    if (!frame) activateWindow();
    ShowChild();
}

void ChildWindow::ActivateAndFocus()
{
    auto* frame = qobject_cast<ChildFrame*>(SubWindow());
    const bool inArea = frame && frame->mdiArea() && frame->mdiArea()->subWindowList().contains(frame);
    const bool active = inArea && frame->mdiArea()->activeSubWindow() == frame;
    if (inArea) frame->mdiArea()->setActiveSubWindow(frame);
    FocusControl();
    // A window that is the active one already has no activation to bring it into sight.
    if (active) BringWindowIntoSight(frame);
}

QWidget* ChildWindow::FirstControl() const
{
    for (QWidget* widget = nextInFocusChain(); widget != this && isAncestorOf(widget);
         widget = widget->nextInFocusChain())
        if (ReachedByTabIn(this, widget)) return widget;
    return nullptr;
}

void ChildWindow::FocusControl()
{
    // A minimised window holds the focus on its frame. Taken as the window is activated, before the
    // area deactivates the window that had it: the area would take it away from that window's
    // control, and with it Qt's note of the control that window had.
    if (IsMinimised()) {
        if (QMdiSubWindow* frame = SubWindow(); frame != nullptr && !frame->hasFocus())
            frame->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The controls are judged as the window shows them: restoring it from minimised, its frame
    // activates it before it shows it again, and a control hidden only with it is still its control.
    if (QWidget* focus = QApplication::focusWidget(); ReachedByTabIn(this, focus)) return;
    // The control focused last: Qt keeps it as the window's focus child, also while another window
    // has the focus.
    QWidget* control = focusWidget();
    if (!ReachedByTabIn(this, control)) control = FirstControl();
    if (control != nullptr) control->setFocus(Qt::OtherFocusReason);
}

void ChildWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void ChildWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Form_Resize();
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    // A close asked for again under a box, or before the window closed by another way, comes after
    // the window has closed, once, and does nothing more.
    if (closed_) {
        event->accept();
        return;
    }
    // A handler waits for a box or a dialog, perhaps one of this window's, and goes on in the window
    // once the box is answered: the window stays until the handler has returned, and the close is
    // asked for then, asking as any close does (waiting again in the loop of a next box the handler
    // shows).
    if (ModalRunScope::AnyOpen()) {
        event->ignore();
        ModalRunScope::AfterAll(this, [this] { CloseWithFrame(); });
        return;
    }
    if (!closeAgreed_ && !QueryUnload()) {
        event->ignore();
        return;
    }
    closeAgreed_ = true;
    closed_ = true;
    Unload();
    event->accept();
    // The window and its frame close together, whichever is closed: each closes the other. The one
    // closed first does not close again: Qt answers the close of a widget whose close runs at once,
    // as done, with no second close event.
    if (QMdiSubWindow* frame = SubWindow()) frame->close();
}

// ---------------------------------------------------------------------------------------------

namespace {

// What a frame shows its window through: the window as large as the frame gives it room, and no
// smaller than its layout, scrolled where it is larger than that room. It scrolls by its scroll bars
// and the wheel, and otherwise only by the steps of in_sight.h, which bring what the keys act on
// into sight by the least scroll.
class LayoutView : public QScrollArea {
public:
    explicit LayoutView(ChildWindow* window)
    {
        setObjectName(QStringLiteral("LayoutView"));
        setFrameShape(QFrame::NoFrame);
        // The keys are for the window's controls; the view is passed by Tab.
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        window->setMinimumSize(window->LayoutMinimum());
        // The frame shows the caption of its widget, the view: the window's, whenever it changes.
        setWindowTitle(window->windowTitle());
        window->installEventFilter(this);
        setWidget(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::WindowTitleChange) setWindowTitle(widget()->windowTitle());
        return QScrollArea::eventFilter(watched, event);
    }
    // A key the window's controls leave unused scrolls nothing: it goes on to the frame and the area,
    // which take none either.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    // Tab moves the focus, and in_sight.h brings the control it comes to into sight by the least
    // scroll, where Qt's scroll area would scroll it further in.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace

ChildWindow* WindowOfFrame(const QMdiSubWindow* frame)
{
    const auto* childFrame = qobject_cast<const ChildFrame*>(frame);
    return childFrame != nullptr ? childFrame->Window() : nullptr;
}

ChildFrame::ChildFrame(ChildWindow* window) : window_(window)
{
    setWidget(new LayoutView(window));
    // Qt would focus the frame's first control, or keep the focus on the frame itself, before the
    // window had a say; the window's own control is focused first, and Qt then leaves it.
    connect(this, &QMdiSubWindow::aboutToActivate, window, &ChildWindow::FocusControl);
}

void ChildFrame::closeEvent(QCloseEvent* event)
{
    // The window is asked first; it may refuse (a job not saved) or wait for a box to be answered,
    // and then nothing closes. A window whose own close closes the frame has agreed already, and
    // its close, running, answers as done.
    if (window_ != nullptr && !window_->close()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

bool ChildFrame::event(QEvent* event)
{
    // Closed before a box that a handler of its window shows, the window is still that handler's:
    // it goes once the handler has returned.
    if (event->type() == QEvent::DeferredDelete && ModalRunScope::AnyOpen()) {
        ModalRunScope::AfterAll(this, [this] { deleteLater(); });
        return true;
    }
    return QMdiSubWindow::event(event);
}

void ChildFrame::changeEvent(QEvent* event)
{
    // The area restores the active window from maximised for another that it activates and shows
    // maximised in its place (a job's calculator opening, a window brought forward, Cascade), whose
    // control already holds the focus, shown or not yet. Qt's frame, shown again in its new state,
    // takes the focus for a control of its own choosing: the one its window had, or, where its own
    // focus last came by Tab or Shift+Tab round the window's ends, the control after or before that
    // one; the area then takes the focus away from it again, and with it Qt's note of the control
    // the window had. So the window keeps the control it had, and the focus goes back. Each of
    // these moves reaches StepsWatch::FocusMoved (platform/in_sight.cpp), the last into the window
    // coming, which its activation then brings into sight with that control: the two decide
    // together where the focus goes, and what shows, as a window gives way, and change together.
    const auto* change =
        event->type() == QEvent::WindowStateChange ? static_cast<QWindowStateChangeEvent*>(event) : nullptr;
    // A window minimised comes back in the state it had: maximised, when the user minimised it from
    // maximised, by whatever restores it (its icon's restore button or a double-click on its title,
    // the Window menu, its own command), as a window minimised on the desktop comes back. Qt's frame
    // would bring it back in its normal size.
    bool comesBackMaximised = false;
    if (change != nullptr && !change->isOverride()) {
        const Qt::WindowStates before = change->oldState();
        const Qt::WindowStates now = windowState();
        if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized)) {
            maximisedWhenMinimised_ = before.testFlag(Qt::WindowMaximized);
        } else if (before.testFlag(Qt::WindowMinimized) && !now.testFlag(Qt::WindowMinimized)) {
            comesBackMaximised = maximisedWhenMinimised_ && !now.testFlag(Qt::WindowMaximized);
            maximisedWhenMinimised_ = false;
        }
    }
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const bool another =
        change != nullptr && change->oldState().testFlag(Qt::WindowActive) && focus != nullptr && !isAncestorOf(focus);
    // Qt notes the control a window had as its focus child, which only the focus given to that
    // control sets.
    const QPointer<QWidget> control = window_ != nullptr ? window_->focusWidget() : nullptr;
    QMdiSubWindow::changeEvent(event);
    if (comesBackMaximised) showMaximized();
    if (!another || focus.isNull() || QApplication::focusWidget() == focus) return;
    if (control != QApplication::focusWidget() && isAncestorOf(control) && ReachedByTab(control))
        control->setFocus(Qt::OtherFocusReason);
    focus->setFocus(Qt::OtherFocusReason);
}

bool ChildFrame::focusNextPrevChild(bool next)
{
    // Hiding the frame that holds the focus asks it for the next control while it is already out of
    // sight: that happens only within a change of its state, after which it shows again.
    if (!isVisible()) return true;
    return QMdiSubWindow::focusNextPrevChild(next);
}

} // namespace spanwright
