// The frame the program's own dialogs ask the window manager for.
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <QDialog>

#include "app/app_test_support.h"
#include "app/frame/about.h"
#include "app/jobs/jr_dialogs.h"
#include "app/jobs/mts.h"

namespace spanwright {
namespace {

using namespace testing_support;

TEST(DialogFrame, EveryDialogOfTheProgramAsksForACloseButtonAndNoMinimiseOrMaximiseButton)
{
    // The member type chooser and the About box asked for their buttons without CustomizeWindowHint,
    // and an X11 window manager then drew its whole default frame, minimise and maximise included.
    MainWindowFixture window;
    QWidget* owner = window.mdi.get();
    const struct {
        const char* what;
        std::function<std::unique_ptr<QDialog>()> make;
    } dialogs[] = {
        {"the member type chooser", [owner] { return std::make_unique<MTS>(owner); }},
        {"the About box", [owner] { return std::make_unique<About>(owner); }},
        {"the quantity and price dialog", [owner] { return std::make_unique<JR_QtyCost>(owner); }},
        {"the other LVL member dialog", [owner] { return std::make_unique<JR_OthLVLMembrs>(owner); }},
        {"the other timber member dialog", [owner] { return std::make_unique<JR_OthMembrs>(owner); }},
        {"the materials dialog", [owner] { return std::make_unique<JR_Materials>(owner); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        const Qt::WindowFlags flags = d.make()->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "the window manager's whole frame is asked for";
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    }
}

} // namespace
} // namespace spanwright
