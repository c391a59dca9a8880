#include "app/platform/drag_end.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPointer>
#include <QTimerEvent>

namespace spanwright {

namespace {

// Watches the box (its timer) and its viewport (the mouse, and the drags its text control makes: the
// control makes each QDrag with the viewport as its parent, and runs it to its end inside the event
// that started it, a move of the mouse or a tick of the auto-scroll timer).
class DragEnd : public QObject {
public:
    explicit DragEnd(QAbstractScrollArea* box) : QObject(box), box_(box), viewport_(box->viewport())
    {
        box->installEventFilter(this);
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The viewport is still shown events while the box is being destroyed around it: only the
        // events below, which come to a whole box, may ask the box anything.
        if (watched == viewport_) {
            switch (event->type()) {
            case QEvent::ChildAdded:
                // Still a bare QObject here: what it is can be asked only once the event that made
                // it is handled.
                if (delivering_) made_.append(static_cast<QChildEvent*>(event)->child());
                break;
            case QEvent::MouseButtonPress:
                // A press starts the text control's handling of the button afresh.
                dragEnded_ = false;
                break;
            case QEvent::MouseMove:
                if (dragEnded_ && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) return true;
                if (!delivering_) return DeliverWatchingForDrag(viewport_, event);
                break;
            case QEvent::MouseButtonRelease:
                // The drag's own release: to the text control it would be a click on the selection,
                // which puts the caret where the button went up.
                if (dragEnded_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) return true;
                break;
            default:
                break;
            }
        } else if (watched == box_ && event->type() == QEvent::Timer && !delivering_) {
            return DeliverWatchingForDrag(box_, event);
        }
        return false;
    }

private:
    // Lets `receiver` handle `event` as Qt would, and, where that ran a drag, ends the box's part
    // in it.
    bool DeliverWatchingForDrag(QObject* receiver, QEvent* event)
    {
        made_.clear();
        delivering_ = true;
        const QPointer<DragEnd> self(this);
        QCoreApplication::sendEvent(receiver, event);
        if (self.isNull()) return true; // the box went with its window while the drag ran
        delivering_ = false;
        bool dragged = false;
        for (const QPointer<QObject>& child : std::as_const(made_))
            if (qobject_cast<QDrag*>(child.data()) != nullptr) dragged = true;
        made_.clear();
        if (dragged) EndDrag();
        return true;
    }

    // A release of no button stops the auto-scroll timer, which any release does, and leaves the
    // selection and the caret as they are, which only a release of the left button would change.
    void EndDrag()
    {
        dragEnded_ = true;
        const QPointF position = viewport_->mapFromGlobal(QCursor::pos());
        QMouseEvent release(QEvent::MouseButtonRelease, position, viewport_->mapToGlobal(position), Qt::NoButton,
                            Qt::NoButton, QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(viewport_, &release);
    }

    QAbstractScrollArea* box_;
    QWidget* viewport_;
    bool delivering_ = false;
    QList<QPointer<QObject>> made_;
    bool dragEnded_ = false;
};

} // namespace

void EndDragsWhenDroppedOrCancelled(QAbstractScrollArea* box) { new DragEnd(box); }

} // namespace spanwright
