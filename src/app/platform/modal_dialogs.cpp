#include "app/platform/modal_dialogs.h"

#include <deque>

#include <QApplication>
#include <QPointer>

#include "app/platform/modal_run.h"
#include "app/platform/screen_fit.h"

namespace spanwright {

namespace {

struct PresetDialogAnswer {
    QString dialog; // the kind it was written for
    std::function<void(QDialog&)> answer;
};

struct TestState {
    bool active = false;
    std::deque<PresetDialogAnswer> answers;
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
    const ModalRunScope running;
    FitToScreen(dialog);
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
        const auto answer = std::move(state.answers.front().answer);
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

void ModalDialogsTestScope::PresetNamedAnswer(QString dialog, std::function<void(QDialog&)> answer)
{
    State().answers.push_back({std::move(dialog), std::move(answer)});
}

const std::vector<QString>& ModalDialogsTestScope::Asked() const { return State().asked; }
const std::vector<QString>& ModalDialogsTestScope::Mismatched() const { return State().mismatched; }
std::vector<QString> ModalDialogsTestScope::Unused() const
{
    std::vector<QString> dialogs;
    for (const PresetDialogAnswer& left : State().answers) dialogs.push_back(left.dialog);
    return dialogs;
}

void ModalDialogsTestScope::RecordMismatch(const QString& wanted, const QDialog& met)
{
    State().mismatched.push_back(wanted + QStringLiteral(" / ") + QString::fromLatin1(met.metaObject()->className()));
}

} // namespace spanwright
