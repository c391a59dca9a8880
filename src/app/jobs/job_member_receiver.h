#pragma once
// Where a job record window and its calculators meet, so that neither needs the other's class.
//
// A job record window is a JobMemberReceiver: it opens calculators for its LVL members
// (OpenJobCalculator), each of which holds the window as its receiver, answers the window's
// identity and hands the chosen member back through SetUpLVLMember. When the window is activated
// or closed it closes the calculators it opened (CloseJobCalculators). The two functions are the
// calculator's side and are defined with it.
#include <cstdint>

#include <QString>

#include "app/frame/child_window.h"
#include "core/jobs/job_records.h"

namespace spanwright {

class JobMemberReceiver : public ChildWindow {
    Q_OBJECT
public:
    using ChildWindow::ChildWindow;

    // The window's identity, unique for the life of the program (NextWindowIdentity); a counter,
    // not a time: the calculators of the window answer it.
    virtual std::int64_t JRFrmTMST() const = 0;

    // Takes a member designed in a calculator this window opened: a new member for GridIdx 0, else
    // the member of that row (from 1); with ShowQtyCost it then asks for order length, quantity and
    // price. False when the job refused the member (its file could not hold it), which the window
    // has reported: the job is as it was, and the calculator keeps its design.
    virtual bool SetUpLVLMember(const MemberRecordFields& member, int16_t GridIdx, bool ShowQtyCost) = 0;
};

// Opens a calculator of `job` in the main window, titled `caption`, for `member` of row GridIdx (0:
// a new member, of which only the member type is set).
void OpenJobCalculator(JobMemberReceiver* job, const QString& caption, const MemberRecordFields& member,
                       int16_t GridIdx);

// Closes every open calculator that `job` opened; no other calculator is touched.
void CloseJobCalculators(const JobMemberReceiver& job);

} // namespace spanwright
