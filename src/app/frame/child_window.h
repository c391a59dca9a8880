#pragma once
// The base of every child window of the main window (calculator, job record, list editors,
// construction details, application help). The main window keeps no list of its children: it finds
// them by kind with MDI::ChildWindows<Kind>(), in the order they were created.
//
// Closing: QueryUnload is asked before the window closes, by its own close box and by the main
// window's exit, which asks every child first and closes nothing unless all agree. A window that
// must ask the user (a job record with unsaved changes) overrides it; answering false refuses the
// close. Unload runs when the window really closes (a calculator closes its construction-details
// windows there, a job record window its calculators).
#include <QWidget>

class QMdiSubWindow;

namespace spanwright {

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget* parent = nullptr);

    // Whether the window may close now; the default agrees.
    virtual bool QueryUnload() { return true; }

    // The frame window that holds this window in the main window's area (null before it is added).
    QMdiSubWindow* SubWindow() const;
    // Shows the window (not modally), in front and active.
    void ShowChild();
    // A minimised window goes back to the normal state (a maximised one stays so); then it is
    // brought to the front and given the focus.
    void RestoreAndFocus();
    bool IsMinimised() const;

    // The main window's exit has asked and every child agreed: close without asking again.
    void AgreeToClose() { closeAgreed_ = true; }
    // Closes the window without asking, shown or hidden (a job record window whose file could not
    // be read is discarded so).
    void Discard();

protected:
    virtual void Unload() {}
    void closeEvent(QCloseEvent* event) override;

private:
    bool closeAgreed_ = false;
};

} // namespace spanwright
