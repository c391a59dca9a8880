#pragma once
// A one-line box that shows a text the program writes into it from its start. Qt leaves the caret,
// and with it the view, at the end of a text written into a box, so that a box narrower than the
// text would show only its end: a description without its first words, a company's name without its
// start. While the user is in the box (picking an item from its list, then typing on), the program's
// text leaves the caret after it, as Qt's own box does, so that the user's next keys follow it.
#include <QLineEdit>

namespace spanwright {

class StartShownBox : public QLineEdit {
public:
    explicit StartShownBox(QWidget* parent = nullptr);

protected:
    // Where the focus arrives from another control and Qt selects the whole text (by Tab, or as a
    // dialog opens), the text stays selected with the caret, and the view, at its start.
    void focusInEvent(QFocusEvent* event) override;

private:
    // The control that takes the focus for the box: the box, or the editable list it is the line of.
    const QWidget* FocusedControl() const;
    // Whether the caret stands where a text the program wrote while the user was elsewhere left it:
    // after the text, nothing selected, the text not the user's.
    bool LeftAfterAWrittenText() const;
};

// Selects the whole text of `box` with the caret, and the view, at its start, as the focus arriving
// in a box selects it: a text longer than the box shows its start, and typing replaces it.
void SelectShowingStart(QLineEdit* box);

} // namespace spanwright
