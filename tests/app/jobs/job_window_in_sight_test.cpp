// A job window the user left outside the visible part of a main window made smaller comes into sight
// when its calculator brings it forward: by Add To Job, and by closing.
#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QStyle>
#include <QTest>

#include "app/jobs/job_window_fixture.h"

namespace spanwright {
namespace {

using namespace testing_support;

TEST_F(JobWindow, AJobWindowOutOfSightComesIntoSightWhenItsCalculatorBringsItForward)
{
    const struct {
        const char* how;
        std::function<void(MC&)> finish;
    } cases[] = {
        {"Add To Job",
         [this](MC& calculator) {
             Enter(calculator, SearchOf(1).inputs);
             PressFindMembers(calculator);
             ASSERT_GT(calculator.MemberListGrid->rowCount(), 0);
             window.modals.PresetAnswer<JR_QtyCost>([](JR_QtyCost& dialog) {
                 dialog.OrderLength->setText("4.8");
                 dialog.Qty->setText("12");
                 dialog.Cost->setText("18.25");
                 dialog.cmdOk->click();
             });
             Click(calculator.cmdUpdateJob);
         }},
        {"Close", [](MC& calculator) { Click(calculator.cmdCancel); }},
        {"Escape", [](MC&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        window.mdi->resize(1200, 800);
        Settle();
        JR& job = NewJobWindow();
        QMdiSubWindow* frame = job.SubWindow();
        frame->move(820, 500); // the user put it in the lower right
        window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[1]->click(); });
        job.cmdLVLAdd->click();
        Settle(0);
        MC& calculator = *window.mdi->ChildWindows<MC>().last();
        ASSERT_FALSE(calculator.JR_Frm_IsNothing());
        // The main window restored small on a laptop's screen: the job window lies wholly outside the
        // visible part.
        window.mdi->resize(800, 450);
        Settle();
        QWidget* viewport = window.mdi->Area()->viewport();
        ASSERT_FALSE(frame->geometry().intersects(viewport->rect()));

        c.finish(calculator);
        Settle(0);
        EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty());
        EXPECT_EQ(window.mdi->Area()->activeSubWindow(), frame);
        EXPECT_EQ(TitleBarOutOfSight(frame), "");
        EXPECT_TRUE(job.isAncestorOf(QApplication::focusWidget()));
        job.Discard();
        Settle(0);
    }
}

} // namespace
} // namespace spanwright
