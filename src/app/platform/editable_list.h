#pragma once
// A drop-down list whose box the user types in, and whose current item is the item the box's text
// names. Qt's own list keeps its current item apart from the text of its box: the program's writes
// into the box and the user's typing leave it where it was, so that Down, Up, the mouse wheel and the
// popup would step from an item the box no longer shows, and the dimension and price of that item's
// neighbour would replace what the user sees. Here they step from the item the box names: the item
// whose text it shows exactly (letter case and blanks count), else, in a dialog that looks names up,
// the item the dialog's look-up takes for the text, whose dimension and price the dialog brought; and
// where the box names no item, from before the first one. Naming an item so never changes the box's
// text, its caret or what the user can undo. Its popup lists every item whole, however much longer
// than the box.
#include <functional>
#include <optional>

#include <QComboBox>
#include <QString>

namespace spanwright {

class EditableList : public QComboBox {
public:
    // The text of the item a dialog's look-up takes for a typed text; nothing when it takes none.
    using LookUp = std::function<std::optional<QString>(const QString& typed)>;

    // An editable list with a box of its own (StartShownBox) whose text stays as the user typed it:
    // no completer, no item added or put in its place when the user presses Enter or leaves.
    explicit EditableList(QWidget* parent = nullptr);

    // The dialog's look-up, asked only where no item's text is the box's text exactly. A list without
    // one compares exactly only.
    void SetLookUp(LookUp lookUp) { lookUp_ = std::move(lookUp); }

    // The row of the item whose text is `text`, compared exactly (letter case and blanks count); -1
    // for none.
    int ItemNamed(const QString& text) const;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The row of the item the box names: the item whose text it shows, else the item the look-up takes
    // for its text; -1 when it names none.
    int ItemShown() const;
    // Makes the item whose text the box shows the current one. Its text is the box's, so the box, its
    // caret and what the user can undo stay as they are.
    void FollowTheBox();
    // A step of `by` items from the item the box names by look-up, or from before the first where it
    // names none: the item there is picked and its text written into the box; past either end the
    // box keeps what was typed.
    void StepFromTheBox(int by);

    LookUp lookUp_;
};

} // namespace spanwright
