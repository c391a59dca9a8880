#pragma once
// A drag the user starts from the text of a box with lines ends when the user lets go: the box then
// starts no further drag and no further selection, and the mouse is free.
//
// Qt's boxes with lines do not see it so. The move that starts a drag runs the whole drag, and when
// that move lay outside the box, the box starts its auto-scroll timer once the drag is over. The
// drag took the button's release, which alone stops that timer, and the box still takes the button
// for held on the selection it pressed: every tick of the timer is a move "with the button held",
// which starts a new drag at once, and the mouse stays held until the program ends.
class QAbstractScrollArea;

namespace spanwright {

// Ends the part of `box` (a QTextEdit or a QPlainTextEdit) in every drag started from its text: once
// such a drag ends, dropped anywhere or cancelled, the box scrolls no more for it, and neither a move
// that claims the left button nor the button's release reaches its text until the button is pressed
// again, so no drag and no selection starts. What the drag did stays as the drag left it: a copied
// text keeps its selection, a moved text is gone.
void EndDragsWhenDroppedOrCancelled(QAbstractScrollArea* box);

} // namespace spanwright
