#pragma once
// What the user may type into the program's text boxes: the one rule of core/util/typed_text.h
// (a character limit, only characters an 8-bit file can store, no control characters, and in the
// calculator no comma) bound to every edit the user makes, however it comes: typed by any key,
// pasted by key, through the box's menu or by a middle click, dropped, composed by an input method.
// The rule sees the whole text before anything cuts it, Qt's own length limit included. A longer
// paste is cut to what fits, as one step Ctrl+Z takes back; a refused one leaves the box as it was.
// A drop is a paste where it lands, and moves the text only when the box took all of it: a drop cut
// to fit is a copy, and a refused one is refused, so the text's source keeps what the box did not
// take. An Undo or Redo brings back a text the box held and is always taken. Texts the program
// writes into a box are never shortened.
#include <optional>

#include <QPlainTextEdit>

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
    std::optional<QString> KeptAt(int start, int end, QString typed) const;
    // Puts `typed` in place of the selection as far as the rule keeps it; false when it refuses it.
    bool InsertTyped(const QString& typed);

    TypingRules rules_;
    bool movingWithin_ = false; // a text dragged inside the box is being dropped
};

} // namespace spanwright
