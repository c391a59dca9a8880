#include "app/jobs/jr.h"

#include <QFormLayout>
#include <QLineEdit>

#include "app/calculator/mc.h"
#include "app/frame/mdi.h"
#include "app/frame/window_identity.h"
#include "app/platform/file_dialog.h"
#include "app/platform/messages.h"
#include "core/jobs/job_file.h"
#include "core/util/text.h"

namespace spanwright {

JR::JR(QWidget* parent) : ChildWindow(parent), JobTitle(new QLineEdit(this)), identity_(NextWindowIdentity())
{
    JobTitle->setObjectName(QStringLiteral("JobTitle"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Job Title"), JobTitle);
    connect(JobTitle, &QLineEdit::textEdited, this, [this] { Tag = QStringLiteral("!"); });
    resize(520, 300);
}

void JR::SetUpButtonsAndTotals() {}

bool JR::OpenJobRecord(const QString& FileName)
{
    const OpenedJob opened = spanwright::OpenJobRecord(FileName.toStdString());
    if (!opened.job) {
        hide();
        Messages::Show(
            this, MessageIcon::Exclamation,
            QString::fromUtf8(kFileOpenErrorTitle.data(), static_cast<qsizetype>(kFileOpenErrorTitle.size())),
            QString::fromStdString(opened.message));
        return false;
    }
    job_ = *opened.job;
    JobTitle->setText(QString::fromStdString(job_.Details.JobTitle));
    fileName_ = FileName;
    Tag.clear();
    return true;
}

bool JR::Save()
{
    if (fileName_.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("Save Job Record");
        request.filter = QStringLiteral("Spanwright Job Record|*.sjr");
        const auto chosen = FileDialog::Save(MainWindow(), request);
        if (!chosen) return false;
        fileName_ = *chosen;
    }
    Tag.clear();
    return true;
}

bool JR::QueryUnload()
{
    if (Tag != QStringLiteral("!")) return true;
    const QString title = QString::fromStdString(TrimBlanks(JobTitle->text().toStdString()));
    const auto answer = Messages::Question(
        this, QStringLiteral("Save Job Record?"),
        QStringLiteral("Do you want to save the changes for Job Record %1?").arg(title.isEmpty() ? "Untitled" : title),
        MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::Yes) {
        Save();
        return Tag != QStringLiteral("!");
    }
    return true;
}

void JR::RemoveMCFormsForJob()
{
    if (MDI* mdi = MainWindow())
        for (MC* calculator : mdi->ChildWindows<MC>())
            if (!calculator->JR_Frm_IsNothing() && calculator->JR_Frm_TMST() == identity_) calculator->Discard();
}

void JR::SetUpLVLMember(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, double, double, double, int16_t, double,
                        const QString&, bool)
{
    Tag = QStringLiteral("!");
}

void JR::Unload() { RemoveMCFormsForJob(); }

} // namespace spanwright
