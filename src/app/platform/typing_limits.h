#pragma once
// What the user may type into the program's text boxes: the one rule of core/util/typed_text.h
// (a character limit, only characters an 8-bit file can store, no control characters, and in the
// calculator no comma) bound to every edit the user makes, however it comes: typed by any key,
// pasted by key, through the box's menu or by a middle click, dropped, composed by an input method.
// The rule sees the whole text before anything cuts it, Qt's own length limit included. A pasted or
// dropped text ends at its first line break in a one-line box (a copied line or spreadsheet cell
// carries one), and its tabs become blanks. A paste is one step Ctrl+Z takes back, apart from the
// typing before and after it; a longer one is cut to what fits, and a refused one leaves the box as
// it was. A drop is a paste where it lands, and moves the text only when the box took all of it as it
// came: a drop cut to fit, or without its later lines, is a copy, and a refused one is refused, so
// the text's source keeps what the box did not take. An Undo or Redo brings back a text the box held
// and is always taken. Texts the program writes into a box are never shortened.
#include <optional>

#include <QPlainTextEdit>
#include <QTextCursor>

#include "core/util/typed_text.h"

class QLineEdit;

namespace spanwright {

// A one-line box, also the line of an editable combo box.
void LimitTyping(QLineEdit* box, const TypingRules& rules);
inline void LimitTyping(QLineEdit* box, int limit) { LimitTyping(box, TypingRules{static_cast<std::size_t>(limit)}); }

// The text of a box with lines as typed, lines ending in "\n".
QString PlainTextOf(const QPlainTextEdit* box);

// A box with lines, whose line breaks count two characters (CR LF in a file).
class TypedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    TypedTextEdit(int limit, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the rule keeps of `typed` put in place of the positions [start, end); nothing when it
    // refuses it.
    std::optional<QString> KeptAt(int start, int end, const QString& typed) const;
    // Puts what the rule keeps of `text` in place of the selection, as PutIn does; nothing when the
    // rule refuses it.
    void PutInPlaceOfSelection(const QString& text, bool ownStep);
    // Puts a text the rule kept in place of the cursor's selection: typed, as Qt types it, or pasted
    // or dropped (`ownStep`), as an undo step apart from the typing before and after it.
    void PutIn(QTextCursor cursor, const QString& kept, bool ownStep);

    TypingRules rules_;
    bool movingWithin_ = false; // a text dragged inside the box is being dropped
    int pastedStep_ = -1;       // the undo steps the document had after the last paste; -1: none since
};

} // namespace spanwright
