#include "app/frame/child_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>

#include "app/platform/in_sight.h"
#include "app/platform/window_helpers.h"

namespace spanwright {

// The frame window that holds a child in the main window's area deletes itself, and the child with
// it, when it closes.
ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent) {}

void ChildWindow::Discard()
{
    closeAgreed_ = true;
    if (QMdiSubWindow* frame = SubWindow())
        frame->close();
    else
        close();
}

QMdiSubWindow* ChildWindow::SubWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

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
        if (ReachedByTab(widget)) return widget;
    return nullptr;
}

void ChildWindow::FocusControl()
{
    if (IsMinimised()) return;
    if (QWidget* focus = QApplication::focusWidget(); isAncestorOf(focus) && ReachedByTab(focus)) return;
    // The control focused last: Qt keeps it as the window's focus child, also while another window
    // has the focus.
    QWidget* control = focusWidget();
    if (!isAncestorOf(control) || !ReachedByTab(control)) control = FirstControl();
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
    if (!closeAgreed_ && !QueryUnload()) {
        event->ignore();
        return;
    }
    closeAgreed_ = true;
    Unload();
    event->accept();
}

// ---------------------------------------------------------------------------------------------

ChildFrame::ChildFrame(ChildWindow* window)
{
    setWidget(window);
    // Qt would focus the frame's first control, or keep the focus on the frame itself, before the
    // window had a say; the window's own control is focused first, and Qt then leaves it.
    connect(this, &QMdiSubWindow::aboutToActivate, window, &ChildWindow::FocusControl);
}

bool ChildFrame::focusNextPrevChild(bool next)
{
    // Hiding the frame that holds the focus asks it for the next control while it is already out of
    // sight: that happens only within a change of its state, after which it shows again.
    if (!isVisible()) return true;
    return QMdiSubWindow::focusNextPrevChild(next);
}

} // namespace spanwright
