#pragma once
// Boxes that show a text the program writes into them from its start. Qt leaves the caret, and with
// it the view, at the end of a text written into a box, so that a box narrower than the text would
// show only its end: a description without its first words, a company's name without its start.
//
// The program writes every such text through WriteShowingStart, which shows the start where it
// writes; the box itself guesses nothing from Qt's signals, so a text the user drops, pastes or
// clicks into it, and a caret the program places, stay where they were put. An item the user picks
// from a list is written by the list itself, as Qt's own box does: the caret stays after it, so
// that the user's next keys follow it.
#include <QLineEdit>

class QComboBox;

namespace spanwright {

// Where the focus goes only in passing (a click on the window's frame or on a place of the window
// that takes no focus, the menu bar), the box keeps its selection, as it keeps what the user typed
// (KeepSelectionInPassing): a text selected so that typing replaces it (a price Modify put in) is
// still replaced when the user types on.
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
};

// Writes `text` into `box`, also when the box holds it already, and puts the caret, and with it the
// view, at the text's start. The box's change handlers run as for any write of the program's.
void WriteShowingStart(QLineEdit* box, const QString& text);
// The same for the box of an editable list.
void WriteShowingStart(QComboBox* list, const QString& text);

// Selects the whole text of `box` with the caret, and the view, at its start, as the focus arriving
// in a box selects it: a text longer than the box shows its start, and typing replaces it.
void SelectShowingStart(QLineEdit* box);

// Gives a box a check refused (a one-line box or an editable list) the focus with its text selected
// as the focus arriving selects it, shown from its start, so that the user sees what was refused and
// typing replaces it: also when the focus never left the box (Enter pressed in it).
void FocusRefusedBox(QWidget* box);

} // namespace spanwright
