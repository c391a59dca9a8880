#pragma once
// What the user may type into the program's text boxes: the one rule of core/util/typed_text.h
// (a character limit, only characters an 8-bit file can store, no control characters, and in the
// calculator no comma) bound to every edit the user makes, however it comes: typed, pasted by key or
// through the box's menu, dropped. A longer paste is cut to what fits. Texts the program writes into
// a box are never shortened.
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

private:
    // Puts `typed` in place of the selection as far as the rule keeps it; false when it keeps none.
    bool InsertTyped(QString typed);

    TypingRules rules_;
};

} // namespace spanwright
