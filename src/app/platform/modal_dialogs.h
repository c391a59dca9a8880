#pragma once
// The program's own modal dialogs (the job record window's dialogs, the member type selection, the
// About box) run behind one seam, so that tests answer them as they answer message boxes and file
// dialogs: without a modal loop and without timers.
//
// A dialog is run with RunModal, which shows it modally and answers its result. In a test, a
// ModalDialogsTestScope is made first: then RunModal shows the dialog without a loop and hands it to
// the next preset answer, a function that works its controls as a user would (types, picks, presses
// Ok or Cancel, the close box, a key). A dialog the answer leaves open, or that finds no preset, is
// closed as its close box would close it. The answer may check what the dialog shows too; an answer
// that no dialog met checked nothing, and the scope tells which answers are left (Unused).
//
//     ModalDialogsTestScope modals;
//     modals.PresetAnswer<JR_Materials>([](JR_Materials& dialog) {
//         dialog.Description->setEditText("Nails");
//         dialog.cmdOk->click();
//     });
//     job.cmdMaterialAdd->click();
#include <functional>
#include <vector>

#include <QDialog>
#include <QString>

namespace spanwright {

// Runs a dialog modally (QDialog::exec) and answers its result code.
int RunModal(QDialog& dialog);

class ModalDialogsTestScope {
public:
    ModalDialogsTestScope();
    ~ModalDialogsTestScope();
    ModalDialogsTestScope(const ModalDialogsTestScope&) = delete;
    ModalDialogsTestScope& operator=(const ModalDialogsTestScope&) = delete;

    // The answer to the next dialog run, whatever its kind.
    void PresetAnswer(std::function<void(QDialog&)> answer)
    {
        PresetNamedAnswer(QStringLiteral("a dialog of any kind"), std::move(answer));
    }
    // The answer to the next dialog run, which must be a `Dialog`; another kind is recorded as a
    // mismatch and closed unanswered.
    template <class Dialog> void PresetAnswer(std::function<void(Dialog&)> answer)
    {
        const QString wanted = QString::fromLatin1(Dialog::staticMetaObject.className());
        PresetNamedAnswer(wanted, [wanted, answer = std::move(answer)](QDialog& dialog) {
            if (auto* met = qobject_cast<Dialog*>(&dialog)) {
                answer(*met);
                return;
            }
            RecordMismatch(wanted, dialog);
        });
    }

    // The captions of the dialogs run, in order.
    const std::vector<QString>& Asked() const;
    // Answers that met another kind of dialog than they were written for ("wanted / met").
    const std::vector<QString>& Mismatched() const;
    // The dialogs of the answers preset and not used yet, in order ("spanwright::JR_Materials").
    std::vector<QString> Unused() const;

private:
    void PresetNamedAnswer(QString dialog, std::function<void(QDialog&)> answer);
    static void RecordMismatch(const QString& wanted, const QDialog& met);
};

} // namespace spanwright
