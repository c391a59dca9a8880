// The calculator's side of job_member_receiver.h: the calculators a job record window opens and
// closes.
#include "app/calculator/mc.h"
#include "app/frame/mdi.h"
#include "app/jobs/job_member_receiver.h"

namespace spanwright {

void OpenJobCalculator(JobMemberReceiver* job, const QString& caption, const MemberRecordFields& member,
                       int16_t GridIdx)
{
    MDI* mdi = MainWindow();
    if (mdi == nullptr) return;
    auto* calculator = new MC;
    calculator->setWindowTitle(caption);
    calculator->setWindowIcon(job->windowIcon());
    mdi->AddChild(calculator);
    KeepFormInsideMDI(calculator);
    // The inputs are restored and, for a member already in the job (a GridIdx other than 0), the
    // search is run before the window is shown, so it opens with its results.
    calculator->PrepareFormForJobRecord(job, member, GridIdx);
    calculator->ShowChild();
}

void CloseJobCalculators(const JobMemberReceiver& job)
{
    // A calculator without a job reports the stamp 0, so it is ruled out before the stamps are
    // compared.
    if (MDI* mdi = MainWindow())
        for (MC* calculator : mdi->ChildWindows<MC>())
            if (!calculator->JR_Frm_IsNothing() && calculator->JR_Frm_TMST() == job.JRFrmTMST()) calculator->Discard();
}

} // namespace spanwright
