#include "app/jobs/mts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "app/frame/mdi.h"
#include "core/spantables/span_tables.h"

namespace spanwright {

namespace {
constexpr int kButtonWidth = 260;
constexpr int kButtonHeight = 36;
constexpr int kGap = 8;
constexpr int kRows = 7;
}  // namespace

MTS::MTS(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Member Calculator - Select Member Type"));
    for (int k = 1; k <= kSpanTableCount; ++k) {
        const auto& table =
            SpanTableDefs.size() >= static_cast<std::size_t>(k) ? SpanTableDefs[k] : SpanTableDefinition{};
        QString caption = QString::fromStdString(table.MemberTypeTitle);
        if (!table.MemberSubType.empty()) caption += QStringLiteral("\n") + QString::fromStdString(table.MemberSubType);
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QStringLiteral("cmdMemberType%1").arg(k));
        const int column = (k - 1) / kRows;
        const int row = (k - 1) % kRows;
        button->setGeometry(kGap + column * (kButtonWidth + kGap), kGap + row * (kButtonHeight + kGap), kButtonWidth,
                            kButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, k] { Choose(static_cast<int16_t>(k)); });
        cmdMemberType[static_cast<std::size_t>(k)] = button;
    }
    // The "Other" section: in the third column, below member type 19.
    const int x = kGap + 2 * (kButtonWidth + kGap);
    const int top = kGap + 5 * (kButtonHeight + kGap);
    OtherTitle = new QLabel(QStringLiteral("Other Veltora LVL Member"), this);
    OtherTitle->setGeometry(x, top, kButtonWidth, 20);
    OtherText = new QLabel(QStringLiteral("A member not designed with the calculator"), this);
    OtherText->setGeometry(x, top + 22, kButtonWidth, 20);
    auto* other = new QPushButton(QStringLiteral("Other LVL Member"), this);
    other->setObjectName(QStringLiteral("cmdMemberType0"));
    other->setGeometry(x, top + 46, kButtonWidth, kButtonHeight);
    connect(other, &QPushButton::clicked, this, [this] { Choose(0); });
    cmdMemberType[0] = other;

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(x + kButtonWidth - 100, top + 46 + kButtonHeight + kGap, 100, 30);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Choose(-1); });
    setFixedSize(x + kButtonWidth + kGap, cmdCancel->geometry().bottom() + 1 + kGap);
    ShowOtherSection(false);
}

void MTS::ShowOtherSection(bool show)
{
    OtherTitle->setVisible(show);
    OtherText->setVisible(show);
    cmdMemberType[0]->setVisible(show);
}

void MTS::Choose(int16_t choice)
{
    if (MDI* mdi = MainWindow()) mdi->SelectedScenarioIdx = choice;
    done(choice >= 0 ? Accepted : Rejected);
}

void MTS::reject() { Choose(-1); }

void MTS::closeEvent(QCloseEvent* event)
{
    if (MDI* mdi = MainWindow()) mdi->SelectedScenarioIdx = -1;
    QDialog::closeEvent(event);
}

}  // namespace spanwright
