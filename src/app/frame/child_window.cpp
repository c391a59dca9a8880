#include "app/frame/child_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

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
    QMdiSubWindow* frame = SubWindow();
    if (!frame) {
        show();
        return;
    }
    show();
    frame->show();
    frame->raise();
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
    setFocus();
}

bool ChildWindow::IsMinimised() const
{
    const QWidget* frame = SubWindow();
    return (frame ? frame : this)->windowState().testFlag(Qt::WindowMinimized);
}

void ChildWindow::RestoreAndFocus()
{
    QMdiSubWindow* frame = SubWindow();
    if (!frame) {
        if (IsMinimised()) showNormal();
        activateWindow();
        setFocus();
        return;
    }
    if (IsMinimised()) frame->showNormal();
    frame->show();
    frame->raise();
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
    setFocus();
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

} // namespace spanwright
