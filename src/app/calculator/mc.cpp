#include "app/calculator/mc.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/details/cd.h"
#include "app/frame/mdi.h"
#include "app/frame/window_identity.h"
#include "app/jobs/jr.h"
#include "core/spandata/loaders.h"
#include "core/spantables/span_tables.h"

namespace spanwright {

MC::MC(QWidget* parent) : ChildWindow(parent), identity_(NextWindowIdentity()), text_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Member Calculator"));
    text_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    resize(480, 240);
}

void MC::PrepareForm(int16_t MemberType)
{
    memberType_ = MemberType;
    if (MemberType >= 1 && MemberType <= kSpanTableCount) {
        const auto& table = SpanTableDefs[static_cast<std::size_t>(MemberType)];
        if (const auto loader = LoaderOfTable(MemberType)) loader();
        QString title = QString::fromStdString(table.MemberTypeTitle);
        if (!table.MemberSubType.empty()) title += QStringLiteral(" - ") + QString::fromStdString(table.MemberSubType);
        setWindowTitle(QStringLiteral("Member Calculator - ") + title);
        text_->setText(title);
    }
}

void MC::PrepareFormForJobRecord(JR* jobRecord, int16_t MemberType, int16_t, int16_t, int16_t, int16_t, int16_t, double,
                                 int16_t, double, const QString&)
{
    jobRecord_ = jobRecord;
    jobRecordIdentity_ = jobRecord ? jobRecord->JRFrmTMST() : 0;
    PrepareForm(MemberType);
}

std::int64_t MC::JR_Frm_TMST() const { return jobRecordIdentity_; }

void MC::Unload()
{
    // Its construction-details windows close with it.
    if (MDI* mdi = MainWindow())
        for (CD* details : mdi->ChildWindows<CD>())
            if (!details->MC_Frm_IsNothing() && details->MC_Frm_TMST() == identity_) details->Discard();
}

}  // namespace spanwright
