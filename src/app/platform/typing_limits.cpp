#include "app/platform/typing_limits.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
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

// What the rule keeps of `put` put in place of the units [start, end) of `text`: the part of `put`
// that goes in; nothing when it is refused.
std::optional<QString> KeptOfPut(const QString& text, int start, int end, const QString& put, const TypingRules& rules)
{
    const QString after = text.left(start) + put + text.mid(end);
    const int caret = start + static_cast<int>(put.size());
    const auto kept = KeptOfTypedEdit(S(text), S(after), CharactersBefore(after, caret), rules);
    if (!kept) return std::nullopt;
    const QString keptText = QString::fromStdString(kept->text);
    return keptText.mid(start, UnitsOfCharacters(keptText, kept->caret) - start);
}

// What a text pasted, dropped or committed by an input method brings into the box (PastedText): a
// copied line without its line break in a one-line box, a tab as a blank.
QString Pasted(const QString& text, const TypingRules& rules) { return Q(PastedText(S(text), rules)); }

// Whether a key brings a text that Qt's boxes insert as typed: a printable character, also a
// private-use one, one of two UTF-16 units, or an invisible format character (a zero-width joiner),
// and not a shortcut held with Ctrl.
bool IsTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// What a drop tells the drag it came from: a text taken whole is moved, as Qt makes it (the source
// then removes it); a text cut to fit is copied, so the source keeps all of it; a refused one is
// not taken at all.
void AnswerDrop(QDropEvent* drop, bool whole)
{
    if (whole) {
        drop->acceptProposedAction();
        return;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
}

// Binds the rule to a one-line box. It sees what the user puts into the box before Qt does, so
// that neither the box's own length limit nor anything else cuts a text the rule has not judged:
// pastes (by key, through the box's menu, by a middle click), drops, input methods and typed keys.
// Qt's own check of every edit (the validator) stays as the last word on whatever else changes the
// text, and lets an Undo or Redo through: it brings back a text the box held, with nothing new in
// it. A refused check of an Undo would leave Qt's box marked invalid, after which Qt no longer
// takes back a refused edit.
//
// Where it takes an edit over, it does what QLineEdit of Qt 6.4 does with it, and a Qt upgrade should
// compare these with Qt's own code (qlineedit.cpp, qwidgetlinecontrol.cpp):
// - Paste (QWidgetLineControl::paste): the clipboard's text put in place of the selection, also an
//   empty one where a selection is to be replaced, as an undo step apart from the typing before and
//   after it (Qt's private `separate()`, here made by moving the caret away and back).
// - The middle click (QLineEdit::mouseReleaseEvent): on the release, the selection cleared and the
//   X11 selection inserted where the press put the caret.
// - A drop (QLineEdit::dropEvent): the box's own copy drag deselects first; the dropped text lands
//   where the mouse is, the text then selected when it came from the box itself; the caret the drag
//   drew goes with a drag leave.
// - The menu (QLineEdit::createStandardContextMenu): its Undo, Redo and Paste are connected to the
//   box's slots with SIGNAL/SLOT strings, and are disconnected from them by the same strings.
// - Undo and Redo keys (QLineEdit::keyPressEvent, QKeySequence::Undo and Redo).
class TypingRule : public QValidator {
public:
    TypingRule(QLineEdit* box, const TypingRules& rules)
        : QValidator(box), box_(box), rules_(rules), before_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
        box->installEventFilter(this);
        // The box of an editable list: the list has the focus and hands the box its keys, its
        // input method and its menu itself, past the box's filters.
        if (auto* list = qobject_cast<QComboBox*>(box->parentWidget()); list && list->lineEdit() == box)
            list->installEventFilter(this);
    }

    State validate(QString& input, int& position) const override
    {
        // A text the program writes comes without an edit to undo (writing it clears the box's undo
        // history): it is no edit of the user's, and is kept as written.
        if (stepping_ || !box_->isUndoAvailable()) return Acceptable;
        const auto kept = KeptOfTypedEdit(S(before_), S(input), CharactersBefore(input, position), rules_);
        if (!kept) return Invalid;
        const QString text = QString::fromStdString(kept->text);
        if (text != input) {
            input = text;
            position = UnitsOfCharacters(text, kept->caret);
        }
        return Acceptable;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the events below, which come to a whole box, may ask the box anything: others come
        // while it is being destroyed too.
        if (forwarding_ || !IsUsersInput(event->type()) || box_->isReadOnly()) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            return InputMethod(watched, static_cast<QInputMethodEvent*>(event));
        case QEvent::ContextMenu:
            return ShowMenu(watched, static_cast<QContextMenuEvent*>(event));
        case QEvent::MouseButtonRelease:
            return watched == box_ && MiddleClicked(static_cast<QMouseEvent*>(event));
        case QEvent::Drop:
            return watched == box_ && Dropped(static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    static bool IsUsersInput(QEvent::Type type)
    {
        return type == QEvent::KeyPress || type == QEvent::InputMethod || type == QEvent::ContextMenu ||
               type == QEvent::MouseButtonRelease || type == QEvent::Drop;
    }

    // What the rule keeps of `put` put in place of the selection, or at the caret where there is none.
    std::optional<QString> KeptInPlaceOfSelection(const QString& put) const
    {
        int start = box_->cursorPosition();
        int end = start;
        if (box_->hasSelectedText()) {
            start = box_->selectionStart();
            end = start + box_->selectionLength();
        }
        return KeptOfPut(box_->text(), start, end, put, rules_);
    }

    // Puts a text the rule kept in place of the selection, as one step that Ctrl+Z takes back whole,
    // apart from the user's typing before and after it.
    void InsertAsOneStep(const QString& kept)
    {
        EndUndoStep();
        box_->insert(kept);
        EndUndoStep();
    }

    // Qt's box gathers edits of one kind into one step of its undo until the caret moves: the caret
    // is moved away and back, the selection kept.
    void EndUndoStep()
    {
        if (box_->text().isEmpty()) return;
        const int caret = box_->cursorPosition();
        const int start = box_->selectionStart();
        const int length = box_->selectionLength();
        box_->setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
        if (length == 0)
            box_->setCursorPosition(caret);
        else if (caret == start)
            box_->setSelection(start + length, -length);
        else
            box_->setSelection(start, length);
    }

    void Paste(QClipboard::Mode mode)
    {
        // As Qt's box pastes: an empty clipboard still replaces a selection.
        const QString clip = Pasted(QGuiApplication::clipboard()->text(mode), rules_);
        if (clip.isEmpty() && !box_->hasSelectedText()) return;
        if (const auto kept = KeptInPlaceOfSelection(clip)) InsertAsOneStep(*kept);
    }

    void Step(bool redo)
    {
        stepping_ = true;
        if (redo)
            box_->redo();
        else
            box_->undo();
        stepping_ = false;
    }

    bool KeyPressed(QKeyEvent* key)
    {
        if (key->matches(QKeySequence::Paste)) {
            Paste(QClipboard::Clipboard);
        } else if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            Step(key->matches(QKeySequence::Redo));
        } else if (IsTypedText(key)) {
            // Qt inserts a typed text as it is; what the rule would cut, or refuse, it puts in
            // here, before the box's own length limit could cut it unjudged.
            const auto kept = KeptInPlaceOfSelection(key->text());
            if (kept && *kept == key->text()) return false;
            if (kept) box_->insert(*kept);
        } else {
            return false;
        }
        key->accept();
        return true;
    }

    bool InputMethod(QObject* watched, QInputMethodEvent* event)
    {
        if (event->commitString().isEmpty() || event->replacementLength() != 0) return false;
        const auto kept = KeptInPlaceOfSelection(Pasted(event->commitString(), rules_));
        if (kept && *kept == event->commitString()) return false;
        // What the input method is still composing stays; of what it commits, what the rule keeps.
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        if (kept) rest.setCommitString(*kept);
        forwarding_ = true;
        QCoreApplication::sendEvent(watched, &rest);
        forwarding_ = false;
        return true;
    }

    bool MiddleClicked(QMouseEvent* release)
    {
        // The X11 selection, pasted where the press put the caret, as Qt's box pastes it.
        if (release->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
        box_->deselect();
        Paste(QClipboard::Selection);
        return true;
    }

    bool Dropped(QDropEvent* drop)
    {
        if (!drop->mimeData()->hasText()) return false;
        const QString dropped = drop->mimeData()->text();
        const QString text = Pasted(dropped, rules_);
        // The box's own drags copy; what it drops on itself lands as a new text.
        if (drop->source() == box_ && drop->dropAction() == Qt::CopyAction) box_->deselect();
        const int at = box_->cursorPositionAt(drop->position().toPoint());
        // A text that brings nothing (a copied line break alone) is refused, as one that does not fit.
        const auto kept = text.isEmpty() ? std::nullopt : KeptOfPut(box_->text(), at, at, text, rules_);
        // The drag showed where the text would land with a caret; it goes, taken or not.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(box_, &leave);
        if (!kept) {
            drop->ignore();
            return true;
        }
        box_->setCursorPosition(at);
        InsertAsOneStep(*kept);
        // Only what the box took as it was dropped moves: a text that lost its later lines, or whose
        // tabs became blanks, is copied, and its source keeps it.
        AnswerDrop(drop, *kept == dropped);
        if (drop->source() == box_) box_->setSelection(at, static_cast<int>(kept->size()));
        return true;
    }

    bool ShowMenu(QObject* watched, QContextMenuEvent* event)
    {
        // The box's own menu, whose Paste, Undo and Redo go through the rule as their keys do. An
        // editable list shows the menu of its box.
        if (static_cast<QWidget*>(watched)->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        QMenu* menu = box_->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(paste())))
                connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
            else if (QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(undo())))
                connect(action, &QAction::triggered, this, [this] { Step(false); });
            else if (QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(redo())))
                connect(action, &QAction::triggered, this, [this] { Step(true); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return true;
    }

    QLineEdit* box_;
    TypingRules rules_;
    QString before_;
    bool stepping_ = false;   // an Undo or Redo of the user's is under way
    bool forwarding_ = false; // an event the rule made is on its way to the box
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
    if (box != nullptr) box->setValidator(new TypingRule(box, rules));
}

// ---------------------------------------------------------------------------------------------

TypedTextEdit::TypedTextEdit(int limit, QWidget* parent) : QPlainTextEdit(parent)
{
    rules_.limit = static_cast<std::size_t>(std::max(0, limit));
    rules_.lines = true;
    EndDragsWhenDroppedOrCancelled(this);
}

std::optional<QString> TypedTextEdit::KeptAt(int start, int end, const QString& typed) const
{
    return KeptOfPut(PlainTextOf(this), start, end, typed, rules_);
}

void TypedTextEdit::PutInPlaceOfSelection(const QString& text, bool ownStep)
{
    const QTextCursor cursor = textCursor();
    if (const auto kept = KeptAt(cursor.selectionStart(), cursor.selectionEnd(), text)) PutIn(cursor, *kept, ownStep);
}

void TypedTextEdit::PutIn(QTextCursor cursor, const QString& kept, bool ownStep)
{
    // Qt's undo gathers inserts that follow each other into one step, unless one comes in an edit
    // block; but an insert that follows a block it gathers into that block, as it does after Qt's own
    // paste. A paste comes in a block of its own, and so does the first typing after it, so that
    // Ctrl+Z takes back the paste apart from the typing before and after it, as in a one-line box.
    const bool block = ownStep || document()->availableUndoSteps() == pastedStep_;
    if (block) cursor.beginEditBlock();
    cursor.insertText(kept);
    if (block) cursor.endEditBlock();
    pastedStep_ = ownStep ? document()->availableUndoSteps() : -1;
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TypedTextEdit::keyPressEvent(QKeyEvent* event)
{
    QString typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QStringLiteral("\n");
    else if (IsTypedText(event))
        typed = event->text();
    if (typed.isEmpty() || event->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    PutInPlaceOfSelection(typed, false);
    event->accept();
}

void TypedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method is typed text too; what it is still composing is not yet.
    if (!event->commitString().isEmpty()) {
        PutInPlaceOfSelection(Pasted(event->commitString(), rules_), false);
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&rest);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TypedTextEdit::insertFromMimeData(const QMimeData* source)
{
    // A paste: by key, through the menu or by a middle click. A drop from elsewhere is put in by
    // dropEvent.
    if (source == nullptr || !source->hasText()) return;
    if (movingWithin_) {
        // Text the user moves inside the box was already in it: it goes back whole, also into a text
        // the program wrote longer than the limit, where judging it after its removal would cut it.
        QString text = source->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QTextCursor cursor = textCursor();
        cursor.insertText(text);
        setTextCursor(cursor);
        return;
    }
    PutInPlaceOfSelection(Pasted(source->text(), rules_), true);
}

void TypedTextEdit::dropEvent(QDropEvent* event)
{
    // Qt's box drags with the viewport as the source. A text moved inside the box is moved by Qt, in
    // one step with its removal.
    movingWithin_ = event->source() == viewport() && event->dropAction() == Qt::MoveAction;
    if (movingWithin_ || !event->mimeData()->hasText()) {
        QPlainTextEdit::dropEvent(event);
        if (movingWithin_) pastedStep_ = document()->availableUndoSteps();
        movingWithin_ = false;
        return;
    }
    // Any other drop is a paste where it lands, judged once here.
    const QString dropped = event->mimeData()->text();
    const QString text = Pasted(dropped, rules_);
    const QTextCursor at = cursorForPosition(event->position().toPoint());
    const auto kept = text.isEmpty() ? std::nullopt : KeptAt(at.position(), at.position(), text);
    // The drag showed where the text would land; that mark goes, taken or not.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    if (!kept) {
        event->ignore();
        return;
    }
    PutIn(at, *kept, true);
    AnswerDrop(event, *kept == dropped);
}

} // namespace spanwright
