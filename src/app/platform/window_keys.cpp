#include "app/platform/window_keys.h"

#include <QShortcut>
#include <QWidget>

namespace spanwright {

void ConnectWindowKeys(QWidget* window, std::function<void()> onEnter, std::function<void()> onEscape)
{
    if (onEnter)
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
            new QShortcut(
                QKeySequence(key), window, [onEnter] { onEnter(); }, Qt::WidgetWithChildrenShortcut);
    if (onEscape)
        new QShortcut(
            QKeySequence(Qt::Key_Escape), window, [onEscape] { onEscape(); }, Qt::WidgetWithChildrenShortcut);
}

} // namespace spanwright
