/*
 * Asks the user for one path to open or save, or takes the answer from a running test. Open and
 * Save fix the request's direction and hand it to Ask, which either uses up a preset answer
 * without building a dialog or runs a QFileDialog set up by Prepare. A cancel gives nothing either
 * way. Answers, callback and recorded requests lie in one static state that FileDialogTestScope
 * resets at both ends, so scopes must not be nested: the inner one's end would switch the outer
 * one off.
 */
#include "app/platform/file_dialog.h"

#include <algorithm>
#include <deque>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "app/platform/modal_run.h"
#include "app/platform/screen_fit.h"

namespace spanwright {

namespace {

struct TestState {
    bool active = false;
    std::deque<std::optional<QString>> answers;
    std::vector<FileDialogRequest> asked;
    std::function<void(QFileDialog&)> answerInDialog;
};

TestState& State()
{
    static TestState state;
    return state;
}

std::optional<QString> Ask(QWidget* parent, const FileDialogRequest& request)
{
    const ModalRunScope running;
    TestState& state = State();
    if (state.active) state.asked.push_back(request);
    // A callback goes before preset answers, which then stay unused. Without one, an empty queue
    // counts as a cancel, so no dialog is left waiting for a user.
    if (state.active && !state.answerInDialog) {
        if (state.answers.empty()) return std::nullopt;
        const bool chosen = state.answers.front().has_value();
        const QString path = chosen ? *state.answers.front() : QString();
        state.answers.pop_front();
        if (!chosen) return std::nullopt;
        return path;
    }

    QFileDialog dialog(parent ? parent : QApplication::activeWindow());
    FileDialog::Prepare(dialog, request);
    FitToScreen(dialog);
    if (state.active) {
        // The test answers once the dialog runs; one it leaves open is cancelled.
        QTimer::singleShot(0, &dialog, [&dialog, &state] {
            state.answerInDialog(dialog);
            // A callback that accepted or rejected the dialog has already hidden it, and its
            // result must stand.
            if (dialog.isVisible()) dialog.reject();
        });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> FileDialog::Open(QWidget* parent, FileDialogRequest request)
{
    request.save = false;
    return Ask(parent, request);
}

std::optional<QString> FileDialog::Save(QWidget* parent, FileDialogRequest request)
{
    request.save = true;
    return Ask(parent, request);
}

void FileDialog::Prepare(QFileDialog& dialog, const FileDialogRequest& request)
{
    dialog.setWindowTitle(request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // An existing file is returned without a question, so a caller that must not overwrite it has
    // to ask.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = FileDialog::NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 1: of two filters, 0 picks the first and 5 the second. The check
        // for empty keeps the upper bound from falling below 1.
        const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters.at(index - 1));
    }
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
}

QStringList FileDialog::NameFilters(const QString& filter)
{
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts go in pairs: "Text|*.txt;*.csv" becomes "Text (*.txt *.csv)". A last part without a
    // partner is dropped, so an empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    return filters;
}

FileDialogTestScope::FileDialogTestScope() { State() = TestState{true, {}, {}, {}}; }
FileDialogTestScope::~FileDialogTestScope() { State() = TestState{}; }
void FileDialogTestScope::PresetFileName(const QString& path) { State().answers.emplace_back(path); }
void FileDialogTestScope::PresetCancel() { State().answers.emplace_back(std::nullopt); }
void FileDialogTestScope::AnswerInDialogs(std::function<void(QFileDialog&)> answer)
{
    State().answerInDialog = std::move(answer);
}
// Refers to the live record: later requests are added to it, and the scope's end empties it.
const std::vector<FileDialogRequest>& FileDialogTestScope::Asked() const { return State().asked; }

} // namespace spanwright
