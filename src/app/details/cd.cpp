#include "app/details/cd.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "app/calculator/mc.h"
#include "app/frame/mdi.h"

namespace spanwright {

CD::CD(QWidget* parent) : ChildWindow(parent), text_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Construction Details"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    resize(600, 400);
}

void CD::SetUpTree(int16_t group, MC* calculator)
{
    group_ = group;
    hasCalculator_ = calculator != nullptr;
    calculatorIdentity_ = calculator ? calculator->MC_Frm_TMST() : 0;
    text_->setText(group == 0 ? QStringLiteral("Summary") : QStringLiteral("Group %1").arg(group));
}

void ShowConstructionDetails(int16_t group, Qt::WindowState state, MC* calculator)
{
    MDI* mdi = MainWindow();
    if (!mdi) return;
    if (calculator) {
        for (CD* viewer : mdi->ChildWindows<CD>()) {
            if (viewer->Group() == group && !viewer->MC_Frm_IsNothing() &&
                viewer->MC_Frm_TMST() == calculator->MC_Frm_TMST()) {
                viewer->RestoreAndFocus();
                return;
            }
        }
    }
    auto* viewer = new CD;
    QMdiSubWindow* frame = mdi->AddChild(viewer);
    viewer->SetUpTree(group, calculator);
    frame->setWindowState(state);
    viewer->ShowChild();
}

} // namespace spanwright
