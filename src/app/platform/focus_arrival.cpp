#include "app/platform/focus_arrival.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

namespace spanwright {

namespace {

// Something that holds the focus for a moment on the way back to the control that had it.
bool HoldsTheFocusInPassing(const QWidget* widget)
{
    return widget == nullptr || qobject_cast<const QMdiSubWindow*>(widget) != nullptr ||
           qobject_cast<const QMenuBar*>(widget) != nullptr;
}

// The frame of the child window that holds `widget`, or null.
const QMdiSubWindow* FrameOf(const QWidget* widget)
{
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget())
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(up)) return frame;
    return nullptr;
}

// The control that held the focus last, and the controls that minimised windows keep. Qt sends a
// control its focus-in event before it tells everyone that the focus moved, so while the event is
// handled these are still as they were before.
class LastFocusedControl : public QObject {
public:
    explicit LastFocusedControl(QApplication* application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this,
                [this](QWidget* before, QWidget* now) { Followed(before, now); });
    }
    bool ComesBack(const QWidget* control) const
    {
        if (control == control_) return true;
        const QMdiSubWindow* frame = FrameOf(control);
        return std::any_of(kept_.begin(), kept_.end(),
                           [&](const Kept& kept) { return kept.frame == frame && kept.control == control; });
    }

private:
    void Followed(QWidget* before, QWidget* now)
    {
        std::erase_if(kept_, [](const Kept& kept) { return kept.frame.isNull() || kept.control.isNull(); });
        // A window minimised holds the focus on its frame, and keeps the control that had it until it
        // gives the focus back to that control, whatever holds the focus meanwhile.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(now); frame != nullptr && frame->isMinimized()) {
            if (before != nullptr && frame->isAncestorOf(before) && !HoldsTheFocusInPassing(before)) {
                std::erase_if(kept_, [&](const Kept& kept) { return kept.frame == frame; });
                kept_.push_back({frame, before});
            }
        }
        if (HoldsTheFocusInPassing(now)) return;
        control_ = now;
        // Its window's control, the one it kept or another: the window keeps none any more.
        const QMdiSubWindow* frame = FrameOf(now);
        std::erase_if(kept_, [&](const Kept& kept) { return kept.frame == frame; });
    }

    struct Kept {
        QPointer<QMdiSubWindow> frame;
        QPointer<QWidget> control;
    };
    QPointer<QWidget> control_;
    std::vector<Kept> kept_;
};

const LastFocusedControl* Tracker()
{
    // Made with the first question: what held the focus before had no handler that asked.
    static QPointer<LastFocusedControl> tracker;
    if (tracker.isNull() && qApp != nullptr) tracker = new LastFocusedControl(qApp);
    return tracker.data();
}

} // namespace

bool FocusLeavesOnlyInPassing(Qt::FocusReason reason)
{
    // Qt tells the control that loses the focus after it has given the focus to the next one.
    const QWidget* now = QApplication::focusWidget();
    // A minimised window's frame holds the focus until the window comes back, however it came there:
    // Qt's frame moves it there by Tab where its own focus last came by Tab.
    if (const auto* frame = qobject_cast<const QMdiSubWindow*>(now); frame != nullptr && frame->isMinimized())
        return true;
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) return false;
    return HoldsTheFocusInPassing(now);
}

namespace {

// The focus a box loses only in passing reaches it as the focus that leaves with its window, which
// keeps its selection.
class SelectionKeptInPassing : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            !FocusLeavesOnlyInPassing(reason))
            return false;
        QFocusEvent passing(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(watched, &passing);
        return true;
    }
};

} // namespace

void KeepSelectionInPassing(QLineEdit* box) { box->installEventFilter(new SelectionKeptInPassing(box)); }

bool FocusArrivesFromAnotherControl(const QWidget* control)
{
    const LastFocusedControl* tracker = Tracker();
    return tracker == nullptr || !tracker->ComesBack(control);
}

} // namespace spanwright
