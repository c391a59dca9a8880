/*
 * Limits input with an event filter that sees a box's key presses before the box does. For each
 * one it works out the text about to go in, cuts it to the room left, and then lets the key
 * through, swallows it or inserts the shortened text itself.
 */
#include "app/jobs/typing_limits.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/util/text.h"

namespace spanwright {

namespace {

// Keeps typed and pasted text within the limit; everything else passes.
class TypingLimit : public QObject {
public:
    // The box is the filter's parent, so the filter is deleted with it.
    TypingLimit(QObject* box, int limit) : QObject(box), limit_(limit) {}

protected:
    // Returning true keeps the key from the box; false leaves it to the box's own handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* line = qobject_cast<QLineEdit*>(watched);
        auto* plain = qobject_cast<QPlainTextEdit*>(watched);
        QString typed;
        if (key->matches(QKeySequence::Paste)) {
            typed = QApplication::clipboard()->text();
        } else if (plain != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            typed = QStringLiteral("\n");
        } else if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            typed = key->text();
        } else {
            // Keys that put in no printable text, such as arrows and Backspace, stay usable in a
            // full box.
            return false;
        }
        if (plain != nullptr) typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A line break of a multi-line box is stored as CR LF: two characters.
        const auto units = [plain](const QString& text) { return text.size() + (plain ? text.count('\n') : 0); };
        const QString text = line ? line->text() : plain->toPlainText();
        QString selected = line ? line->selectedText() : plain->textCursor().selectedText();
        selected.replace(QChar(0x2029), QLatin1Char('\n')); // a text cursor's paragraph separator
        QString fits = typed;
        if (limit_ > 0) {
            // Selected text counts as free because the input replaces it: with limit 10, "ab", a
            // break and "cd" make 6 units, and selecting "cd" leaves room for 6. A text already
            // over the limit gives 0, not a negative room.
            const qsizetype room = std::max<qsizetype>(0, limit_ - (units(text) - units(selected)));
            while (units(fits) > room) fits.chop(1);
        }
        // Tested after the cut, so an unstorable character beyond the room does not matter; one
        // within it drops the whole input.
        if (!IsCp1252Text(fits.toStdString())) return true;
        if (fits == typed && !key->matches(QKeySequence::Paste)) return false;
        // Leaves before the insert, which would delete the selection.
        if (fits.isEmpty()) return true;
        if (line)
            line->insert(fits);
        else
            plain->insertPlainText(fits);
        return true;
    }

private:
    int limit_;
};

} // namespace

// A null box is ignored. A second call adds another filter and does not replace the first.
void LimitTyping(QLineEdit* box, int limit)
{
    if (box != nullptr) box->installEventFilter(new TypingLimit(box, limit));
}

void LimitTyping(QPlainTextEdit* box, int limit)
{
    if (box != nullptr) box->installEventFilter(new TypingLimit(box, limit));
}

} // namespace spanwright
