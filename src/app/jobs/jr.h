#pragma once
// The job record window `JR`. STAND-IN: the job record window's own work replaces this class,
// keeping its name and the members below, which the main window calls. It holds a job title and an
// edited flag, reads a job file through the job core (showing its job title) and asks to save unsaved changes when it
// closes; it writes no job file (Save only takes a file name).
#include <cstdint>

#include <QString>

#include "app/frame/child_window.h"
#include "core/jobs/job.h"

class QLineEdit;

namespace spanwright {

class JR : public ChildWindow {
    Q_OBJECT
public:
    explicit JR(QWidget* parent = nullptr);

    // Enables the buttons for the window's state and shows its totals.
    void SetUpButtonsAndTotals();
    // The full path of the job file the window was read from or last saved to; empty for a new job.
    QString EditedJobRecordFileName() const { return fileName_; }
    // Reads a job file into the window; false after a failure, which it has reported ("File Open
    // Error") and after which the window must be discarded.
    bool OpenJobRecord(const QString& FileName);
    // The Save command: asks for a file name the first time; false when the save did not complete.
    bool Save();

    std::int64_t JRFrmTMST() const { return identity_; }
    // "!" while the job has unsaved changes, empty when it is saved.
    QString Tag;

    QLineEdit* JobTitle;

    // With unsaved changes, asks "Save Job Record?" (Yes, No, Cancel).
    bool QueryUnload() override;
    // Closes every calculator window this job record window opened.
    void RemoveMCFormsForJob();

    // Takes a member designed in a calculator this window opened: a new member for grid row 0, else
    // the new design of the member in that row; with ShowQtyCost it then asks for order length,
    // quantity and price. STAND-IN: marks the job edited and keeps no member.
    virtual void SetUpLVLMember(int16_t MemberType, int16_t GridIdx, int16_t MemberID, int16_t LaminateCount,
                                int16_t DepthDimension, int16_t BreadthDimension, double SpanLength,
                                double MinimumBearingLength, double OrderLength, int16_t Quantity, double Cost,
                                const QString& CalculatorParameters, bool ShowQtyCost);

protected:
    void Unload() override;

private:
    QString fileName_;
    Job job_;
    std::int64_t identity_;
};

} // namespace spanwright
