#include "app/platform/start_shown_box.h"

#include <QComboBox>
#include <QFocusEvent>

#include "app/platform/focus_arrival.h"

namespace spanwright {

StartShownBox::StartShownBox(QWidget* parent) : QLineEdit(parent) { KeepSelectionInPassing(this); }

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

void WriteShowingStart(QLineEdit* box, const QString& text)
{
    box->setText(text);
    // The program writes into boxes the user is not in, with one exception: an empty number box
    // becomes "0" on Ok, also where the user pressed Enter in it, and the focus then leaves it or
    // the box is given back selected. So the start is shown wherever the focus is.
    box->setCursorPosition(0);
}

void WriteShowingStart(QComboBox* list, const QString& text)
{
    if (QLineEdit* box = list->lineEdit()) WriteShowingStart(box, text);
}

void SelectShowingStart(QLineEdit* box)
{
    const int length = static_cast<int>(box->text().size());
    box->setSelection(length, -length);
}

void FocusRefusedBox(QWidget* box)
{
    box->setFocus();
    QLineEdit* line = qobject_cast<QLineEdit*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(box)) line = combo->lineEdit();
    if (line != nullptr) SelectShowingStart(line);
}

} // namespace spanwright
