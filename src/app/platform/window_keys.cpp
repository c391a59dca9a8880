#include "app/platform/window_keys.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

#include "app/platform/in_sight.h"

namespace spanwright {

void ConnectWindowKeys(QWidget* window, std::function<QPushButton*()> defaultButton, std::function<void()> onEscape)
{
    if (defaultButton) {
        const auto enter = [window, defaultButton] {
            QPushButton* button = defaultButton();
            if (button == nullptr) return;
            // The box Enter presses the button from comes into sight first, as a button that Enter
            // presses itself does: the command acts on what the user sees.
            if (const QWidget* focus = QApplication::focusWidget(); window->isAncestorOf(focus))
                BringControlIntoSight(focus, Showing::WhereKeysAct);
            button->click();
        };
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
            new QShortcut(QKeySequence(key), window, enter, Qt::WidgetWithChildrenShortcut);
    }
    if (onEscape)
        new QShortcut(
            QKeySequence(Qt::Key_Escape), window, [onEscape] { onEscape(); }, Qt::WidgetWithChildrenShortcut);
}

} // namespace spanwright
