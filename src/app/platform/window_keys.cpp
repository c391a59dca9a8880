#include "app/platform/window_keys.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>

namespace spanwright {

void ConnectWindowKeys(QWidget* window, std::function<void()> onEnter, std::function<void()> onEscape)
{
    if (onEnter) {
        const auto enter = [window, onEnter] {
            if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
                button && window->isAncestorOf(button) && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
            onEnter();
        };
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
            new QShortcut(QKeySequence(key), window, enter, Qt::WidgetWithChildrenShortcut);
    }
    if (onEscape) new QShortcut(QKeySequence(Qt::Key_Escape), window, onEscape, Qt::WidgetWithChildrenShortcut);
}

} // namespace spanwright
