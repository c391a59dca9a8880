#include "app/platform/typing_limits.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QValidator>

#include "app/platform/drag_end.h"
#include "app/platform/window_helpers.h"

namespace spanwright {

namespace {

// Positions in a text: Qt counts UTF-16 units, the rule characters.
std::size_t CharactersBefore(const QString& text, int position)
{
    return static_cast<std::size_t>(QStringView(text).left(position).toUcs4().size());
}

int UnitsOfCharacters(const QString& text, std::size_t characters)
{
    int units = 0;
    for (std::size_t seen = 0; units < text.size() && seen < characters; ++seen)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

// Checks each edit of a one-line box against the rule; the text before the edit is the text the box
// last showed.
class TypingValidator : public QValidator {
public:
    TypingValidator(QLineEdit* box, const TypingRules& rules)
        : QValidator(box), box_(box), rules_(rules), before_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    State validate(QString& input, int& position) const override
    {
        // A text the program writes comes without an edit to undo (writing it clears the box's undo
        // history): it is no edit of the user's, and is kept as written.
        if (!box_->isUndoAvailable()) return Acceptable;
        const auto kept = KeptOfTypedEdit(S(before_), S(input), CharactersBefore(input, position), rules_);
        if (!kept) return Invalid;
        const QString text = QString::fromStdString(kept->text);
        if (text != input) {
            input = text;
            position = UnitsOfCharacters(text, kept->caret);
        }
        return Acceptable;
    }

private:
    QLineEdit* box_;
    TypingRules rules_;
    QString before_;
};

} // namespace

QString PlainTextOf(const QPlainTextEdit* box)
{
    // toPlainText() would make a no-break space a plain one.
    QString text = box->document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return text;
}

void LimitTyping(QLineEdit* box, const TypingRules& rules)
{
    if (box != nullptr) box->setValidator(new TypingValidator(box, rules));
}

// ---------------------------------------------------------------------------------------------

TypedTextEdit::TypedTextEdit(int limit, QWidget* parent) : QPlainTextEdit(parent)
{
    rules_.limit = static_cast<std::size_t>(std::max(0, limit));
    rules_.lines = true;
    EndDragsWhenDropped(this);
}

bool TypedTextEdit::InsertTyped(QString typed)
{
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    typed.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    typed.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    const QString before = PlainTextOf(this);
    const int start = cursor.selectionStart();
    const QString after = before.left(start) + typed + before.mid(cursor.selectionEnd());
    const auto kept =
        KeptOfTypedEdit(S(before), S(after), CharactersBefore(after, start + static_cast<int>(typed.size())), rules_);
    if (!kept) return false;
    const QString keptText = QString::fromStdString(kept->text);
    const int keptEnd = UnitsOfCharacters(keptText, kept->caret);
    cursor.insertText(keptText.mid(start, keptEnd - start));
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void TypedTextEdit::keyPressEvent(QKeyEvent* event)
{
    QString typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QStringLiteral("\n");
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        typed = event->text();
    if (typed.isEmpty() || event->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    InsertTyped(typed);
    event->accept();
}

void TypedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method is typed text too; what it is still composing is not yet.
    if (!event->commitString().isEmpty()) {
        InsertTyped(event->commitString());
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&rest);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TypedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source != nullptr && source->hasText()) InsertTyped(source->text());
}

} // namespace spanwright
