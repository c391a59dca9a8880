#include "app/platform/start_shown_box.h"

#include <QFocusEvent>

#include "app/platform/focus_arrival.h"

namespace spanwright {

StartShownBox::StartShownBox(QWidget* parent) : QLineEdit(parent)
{
    // Qt moves the caret to the end of every text written into a box, also of the text the box
    // already holds, but tells of a change of the text only when it differs: the caret's move tells
    // of the same text written again, the change of one that ends where the caret stood.
    const auto showStart = [this] {
        if (LeftAfterAWrittenText()) setCursorPosition(0);
    };
    connect(this, &QLineEdit::textChanged, this, showStart);
    connect(this, &QLineEdit::cursorPositionChanged, this, showStart);
}

bool StartShownBox::LeftAfterAWrittenText() const
{
    // A text the program writes leaves the box unmodified; what the user types or drops modifies it.
    return !isModified() && !hasFocus() && !hasSelectedText() && cursorPosition() > 0 &&
           cursorPosition() == text().size();
}

void StartShownBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the box through a window's frame or the menu bar keeps what the user left.
    if (!FocusArrivesFromAnotherControl(FocusedControl())) return;
    const int length = static_cast<int>(text().size());
    if (length > 0 && selectionStart() == 0 && selectionLength() == length) SelectShowingStart(this);
}

const QWidget* StartShownBox::FocusedControl() const
{
    const QWidget* control = this;
    while (control->focusProxy() != nullptr) control = control->focusProxy();
    return control;
}

void SelectShowingStart(QLineEdit* box)
{
    const int length = static_cast<int>(box->text().size());
    box->setSelection(length, -length);
}

} // namespace spanwright
