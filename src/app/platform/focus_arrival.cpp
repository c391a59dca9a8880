#include "app/platform/focus_arrival.h"

#include <QApplication>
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

// The control that held the focus last. Qt sends a control its focus-in event before it tells
// everyone that the focus moved, so while the event is handled this is still the control before.
class LastFocusedControl : public QObject {
public:
    explicit LastFocusedControl(QApplication* application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!HoldsTheFocusInPassing(now)) control_ = now;
        });
    }
    const QWidget* Control() const { return control_.data(); }

private:
    QPointer<QWidget> control_;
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
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) return false;
    // Qt tells the control that loses the focus after it has given the focus to the next one.
    return HoldsTheFocusInPassing(QApplication::focusWidget());
}

bool FocusArrivesFromAnotherControl(const QWidget* control)
{
    const LastFocusedControl* tracker = Tracker();
    return tracker == nullptr || tracker->Control() != control;
}

} // namespace spanwright
