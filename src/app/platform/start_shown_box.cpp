#include "app/platform/start_shown_box.h"

#include <QFocusEvent>

#include "app/platform/focus_arrival.h"

namespace spanwright {

StartShownBox::StartShownBox(QWidget* parent) : QLineEdit(parent)
{
    // A text the program writes leaves the box unmodified; what the user types or drops modifies it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!isModified() && !hasFocus()) setCursorPosition(0);
    });
}

void StartShownBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the box through a window's frame or the menu bar keeps what the user left.
    if (!FocusArrivesFromAnotherControl(FocusedControl())) return;
    const int length = static_cast<int>(text().size());
    if (length > 0 && selectionStart() == 0 && selectionLength() == length) setSelection(length, -length);
}

const QWidget* StartShownBox::FocusedControl() const
{
    const QWidget* control = this;
    while (control->focusProxy() != nullptr) control = control->focusProxy();
    return control;
}

} // namespace spanwright
