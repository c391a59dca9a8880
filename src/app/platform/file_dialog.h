#pragma once
// The open and save file dialogs of the program (the main window's `ComDialog`), behind one seam so
// that tests can answer them.
//
// A caller fills FileDialogRequest and calls FileDialog::Open or FileDialog::Save; the answer is the
// chosen full path, or nothing when the user cancelled (a cancelled dialog is no choice, never an
// error to report). The dialog is Qt's own, not the desktop's. No default extension is added: a name
// typed without extension comes back without one.
//
// In a test, a FileDialogTestScope is made first: then no dialog appears; each request is recorded
// and answered from the presets, in order (PresetFileName or PresetCancel); without a preset the
// dialog answers as cancelled. A test can also answer in the real dialog, shown modally.
//
//     FileDialogTestScope dialogs;
//     dialogs.PresetFileName("/tmp/Garage Roof.sjr");
//     mdi.OpenJobRecord();
//     EXPECT_EQ(dialogs.Asked().at(0).title, "Open Job Record");
#include <functional>
#include <optional>
#include <vector>

#include <QString>

class QFileDialog;
class QWidget;

namespace spanwright {

struct FileDialogRequest {
    QString title;
    QString fileName; // proposed name; empty for none
    QString folder;   // the folder the dialog starts in; empty for Qt's choice
    // Filter pairs as the program writes them: "Spanwright Job Record|*.sjr", more pairs joined by "|".
    QString filter;
    int filterIndex = 1;       // from 1
    bool hideReadOnly = false; // open: no "open read-only" choice
    bool save = false;         // set by Save
};

class FileDialog {
public:
    static std::optional<QString> Open(QWidget* parent, FileDialogRequest request);
    static std::optional<QString> Save(QWidget* parent, FileDialogRequest request);

    // "Spanwright Job Record|*.sjr" as a Qt name filter: "Spanwright Job Record (*.sjr)".
    static QStringList NameFilters(const QString& filter);

    // Sets up Qt's dialog for a request. A save dialog asks nothing about an existing file: the
    // caller asks its own question, once.
    static void Prepare(QFileDialog& dialog, const FileDialogRequest& request);
};

class FileDialogTestScope {
public:
    FileDialogTestScope();
    ~FileDialogTestScope();
    FileDialogTestScope(const FileDialogTestScope&) = delete;
    FileDialogTestScope& operator=(const FileDialogTestScope&) = delete;

    void PresetFileName(const QString& path);
    void PresetCancel();
    // Shows each dialog as the user would see it, modally as the program shows it, and runs `answer`
    // in it to answer it as the user does (keys, clicks); a dialog `answer` leaves open is cancelled.
    void AnswerInDialogs(std::function<void(QFileDialog&)> answer);
    const std::vector<FileDialogRequest>& Asked() const;
};

} // namespace spanwright
