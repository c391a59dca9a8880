#include "app/platform/gone_focus_windows.h"

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace spanwright {

namespace {

class FocusWindowsThatGo : public QObject {
public:
    explicit FocusWindowsThatGo(QApplication* application) : QObject(application) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::PlatformSurface ||
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() !=
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        // The link is Qt's, to a slot of its own; a Qt that has no such slot is left as it is.
        if (window != nullptr && window == QGuiApplication::focusWindow() &&
            qApp->metaObject()->indexOfSlot("_q_updateFocusObject(QObject*)") >= 0)
            QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject*)), qApp,
                                SLOT(_q_updateFocusObject(QObject*)));
        return false;
    }
};

} // namespace

void UnlinkFocusWindowsThatGo(QApplication& application)
{
    application.installEventFilter(new FocusWindowsThatGo(&application));
}

} // namespace spanwright
