#pragma once
// A drop-down list whose box the user types in, and whose current item is the item whose text the
// box shows. Qt's own list keeps its current item apart from the text of its box: the program's
// writes into the box and the user's typing leave it where it was, so that Down, Up, the mouse
// wheel and the popup would step from an item the box no longer shows, and the dimension and price
// of that item's neighbour would replace what the user sees. Here they step from the item the box
// shows, or, where the box names no item, from before the first one. Its popup lists every item
// whole, however much longer than the box.
#include <QComboBox>

namespace spanwright {

class EditableList : public QComboBox {
public:
    // An editable list with a box of its own (StartShownBox) whose text stays as the user typed it:
    // no completer, no item added or put in its place when the user presses Enter or leaves.
    explicit EditableList(QWidget* parent = nullptr);

    // The row of the item whose text is `text`, compared exactly (letter case and blanks count); -1
    // for none.
    int ItemNamed(const QString& text) const;
    // The row of the item the box shows; -1 when its text names no item.
    int ItemShown() const { return ItemNamed(currentText()); }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Makes the item the box shows the current one. Its text is the box's, so the box, its caret and
    // what the user can undo stay as they are.
    void FollowTheBox();
    // From a box that names no item, a step down picks the first item, as a step from before it.
    void PickTheFirstItem();
};

} // namespace spanwright
