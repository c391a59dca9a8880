#include "app/jobs/jr.h"

#include <QFile>
#include <QFormLayout>
#include <QLineEdit>

#include "app/calculator/mc.h"
#include "app/frame/mdi.h"
#include "app/frame/window_identity.h"
#include "app/platform/file_dialog.h"
#include "app/platform/messages.h"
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
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        hide();
        Messages::Show(this, MessageIcon::Exclamation, QStringLiteral("File Open Error"),
                       QStringLiteral("Unable to open the Job Record file \"%1\"").arg(FileName));
        return false;
    }
    const std::string bytes = file.readAll().toStdString();
    const std::size_t signature = DataFileSignature.size();
    const auto invalid = [&] {
        hide();
        Messages::Show(this, MessageIcon::Exclamation, QStringLiteral("File Open Error"),
                       QStringLiteral("File \"%1\" is an invalid Job Record file format").arg(FileName));
        return false;
    };
    if (bytes.size() <= signature || bytes.compare(0, signature, DataFileSignature) != 0) return invalid();
    // The job record: its 5-digit length, "01", then the job title as a 5-digit length and its text.
    const std::string record = bytes.substr(signature + 5);
    if (record.compare(0, 2, "01") != 0 || record.size() < 7) return invalid();
    const int titleLength = std::atoi(record.substr(2, 5).c_str());
    JobTitle->setText(QString::fromStdString(DecodeCp1252(record.substr(7, static_cast<std::size_t>(titleLength)))));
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
