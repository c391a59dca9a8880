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
    TypingLimit(QObject* box, int limit) : QObject(box), limit_(limit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QString typed;
        if (key->matches(QKeySequence::Paste)) {
            typed = QApplication::clipboard()->text();
        } else if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            typed = key->text();
        } else {
            return false;
        }
        auto* line = qobject_cast<QLineEdit*>(watched);
        auto* plain = qobject_cast<QPlainTextEdit*>(watched);
        if (plain != nullptr) typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const qsizetype length = line ? line->text().size() : plain->toPlainText().size();
        const qsizetype selected = line ? line->selectedText().size() : plain->textCursor().selectedText().size();
        qsizetype room = limit_ > 0 ? std::max<qsizetype>(0, limit_ - (length - selected)) : typed.size();
        QString fits = typed.left(room);
        if (!IsCp1252Text(fits.toStdString())) return true;
        if (fits == typed && !key->matches(QKeySequence::Paste)) return false;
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

void LimitTyping(QLineEdit* box, int limit)
{
    if (box != nullptr) box->installEventFilter(new TypingLimit(box, limit));
}

void LimitTyping(QPlainTextEdit* box, int limit)
{
    if (box != nullptr) box->installEventFilter(new TypingLimit(box, limit));
}

} // namespace spanwright
