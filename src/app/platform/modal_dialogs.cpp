#include "app/platform/modal_dialogs.h"

#include <deque>

#include <QApplication>
#include <QPointer>

namespace spanwright {

namespace {

struct TestState {
    bool active = false;
    std::deque<std::function<void(QDialog&)>> answers;
    std::vector<QString> asked;
    std::vector<QString> mismatched;
};

TestState& State()
{
    static TestState state;
    return state;
}

} // namespace

int RunModal(QDialog& dialog)
{
    TestState& state = State();
    if (!state.active) return dialog.exec();

    state.asked.push_back(dialog.windowTitle());
    // The window the user returns to when the dialog closes, as the desktop gives it back.
    const QPointer<QWidget> returnTo = QApplication::activeWindow();
    // Shown modal and active, as exec shows it, but without a loop of its own.
    dialog.setResult(QDialog::Rejected);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    if (!state.answers.empty()) {
        const auto answer = std::move(state.answers.front());
        state.answers.pop_front();
        answer(dialog);
    }
    // Left open: closed as by its close box.
    if (dialog.isVisible()) dialog.close();
    if (returnTo && returnTo != &dialog) {
        returnTo->activateWindow();
        QApplication::processEvents();
    }
    return dialog.result();
}

ModalDialogsTestScope::ModalDialogsTestScope() { State() = TestState{true, {}, {}, {}}; }
ModalDialogsTestScope::~ModalDialogsTestScope() { State() = TestState{}; }

void ModalDialogsTestScope::PresetAnswer(std::function<void(QDialog&)> answer)
{
    State().answers.push_back(std::move(answer));
}

const std::vector<QString>& ModalDialogsTestScope::Asked() const { return State().asked; }
const std::vector<QString>& ModalDialogsTestScope::Mismatched() const { return State().mismatched; }
std::size_t ModalDialogsTestScope::Unused() const { return State().answers.size(); }

void ModalDialogsTestScope::RecordMismatch(const QString& wanted, const QDialog& met)
{
    State().mismatched.push_back(wanted + QStringLiteral(" / ") + QString::fromLatin1(met.metaObject()->className()));
}

} // namespace spanwright
