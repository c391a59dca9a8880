#include "app/platform/messages.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/platform/modal_run.h"
#include "app/platform/screen_fit.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

struct TestState {
    bool active = false;
    std::deque<MessageAnswer> answers;
    std::vector<ShownMessage> shown;
    std::function<void(const ShownMessage&)> whenShown;
    std::function<void(QMessageBox&)> lookAtBox;
    std::function<void(QMessageBox&)> answerInBox;
};

TestState& State()
{
    static TestState state;
    return state;
}

MessageAnswer EscapeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    }
    return MessageAnswer::Cancel;
}

QString WithLineBreaks(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A text copied from a message (its text can be selected and copied) loses the marks added where
// its long runs may break and where an amount must not: the user copies the message as it was
// written. Only a copy taken from this message is changed, never one that another program made
// meanwhile.
void CopiesWithoutTheBreaks(QMessageBox& box, const QString& written)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &box, [clipboard, written](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        const QString asWritten = QString::fromStdString(WithoutBreakMarks(copied.toStdString()));
        if (asWritten != copied && written.contains(asWritten)) clipboard->setText(asWritten, mode);
    });
}

// The box the user sees for a message: a long file name in it may break over lines, an amount not.
std::unique_ptr<QMessageBox> MessageBox(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                                        MessageButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(parent ? parent : QApplication::activeWindow());
    switch (icon) {
    case MessageIcon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    box->setWindowTitle(title);
    // A message is plain text, whatever a name in it holds ("<b>Shed</b>" is a job title as typed).
    box->setTextFormat(Qt::PlainText);
    const QString written = WithLineBreaks(text);
    box->setText(QString::fromStdString(WithBreaksInLongRuns(written.toStdString())));
    CopiesWithoutTheBreaks(*box, written);
    switch (buttons) {
    case MessageButtons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The first button as the program names them has the focus, whatever order the desktop lays the
    // buttons out in (Cancel first on some): Enter answers Yes, or Ok.
    const bool ok = buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel;
    box->button(ok ? QMessageBox::Ok : QMessageBox::Yes)->setFocus(Qt::OtherFocusReason);
    FitToScreen(*box);
    return box;
}

} // namespace

MessageAnswer Messages::Show(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                             MessageButtons buttons)
{
    const ModalRunScope running;
    TestState& state = State();
    if (state.active) {
        state.shown.push_back({icon, title, text, buttons});
        if (state.whenShown) state.whenShown(state.shown.back());
        if (state.lookAtBox) {
            const auto box = MessageBox(parent, icon, title, text, buttons);
            box->show();
            QApplication::processEvents();
            state.lookAtBox(*box);
        }
        if (!state.answerInBox) {
            if (state.answers.empty()) return EscapeAnswer(buttons);
            const MessageAnswer answer = state.answers.front();
            state.answers.pop_front();
            return answer;
        }
    }

    const auto box = MessageBox(parent, icon, title, text, buttons);
    if (state.active && state.answerInBox) {
        // The test answers once the box runs; one it leaves open is closed as Escape closes it.
        QTimer::singleShot(0, box.get(), [&box, &state] {
            state.answerInBox(*box);
            if (box->isVisible()) box->reject();
        });
    }
    const int pressed = box->exec();
    switch (pressed) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return EscapeAnswer(buttons);
    }
}

void Messages::Error(QWidget* parent, const QString& text)
{
    Show(parent, MessageIcon::Exclamation, QStringLiteral("Error"), text, MessageButtons::Ok);
}

MessageAnswer Messages::Question(QWidget* parent, const QString& title, const QString& text, MessageButtons buttons)
{
    return Show(parent, MessageIcon::Question, title, text, buttons);
}

MessagesTestScope::MessagesTestScope() { State() = TestState{true, {}, {}, {}, {}, {}}; }
MessagesTestScope::~MessagesTestScope() { State() = TestState{}; }
void MessagesTestScope::PresetAnswer(MessageAnswer answer) { State().answers.push_back(answer); }
const std::vector<ShownMessage>& MessagesTestScope::Shown() const { return State().shown; }
void MessagesTestScope::WhenShown(std::function<void(const ShownMessage&)> look)
{
    State().whenShown = std::move(look);
}
void MessagesTestScope::LookAtBoxes(std::function<void(QMessageBox&)> look) { State().lookAtBox = std::move(look); }
void MessagesTestScope::AnswerInBoxes(std::function<void(QMessageBox&)> answer)
{
    State().answerInBox = std::move(answer);
}
void MessagesTestScope::Clear()
{
    State().shown.clear();
    State().answers.clear();
}

} // namespace spanwright
