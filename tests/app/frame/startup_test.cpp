/*
 * Runs start-up through Main with a fake clock, so the splash wait plays out without real time
 * passing. Main takes its time from the `now` callback, in whole seconds, and waits through
 * `pause`; the tests supply `now` and judge the wait by the readings it saw. The tests that call
 * Main first put a ProgramFolderScope on a fresh temporary folder, and the lists that Main fills
 * are globals that outlive a single call. The final test builds the splash directly and checks its
 * geometry.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "app/frame/mdi.h"
#include "app/frame/startup.h"
#include "app/platform/messages.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::ProgramFolderScope;
using testing_support::TempFolder;

Splash* OpenSplash()
{
    // A splash that exists but is hidden doesn't count, so null means that none is on screen.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<Splash*>(window); splash && splash->isVisible()) return splash;
    return nullptr;
}

// A clock that moves on by a step each time it is read, from a start that lies `offset` into a
// whole second; it notes whether the splash was up at each reading.
struct SteppingClock {
    std::int64_t millis;
    std::int64_t step;
    int readings = 0;
    std::int64_t startSecond = -1;
    std::int64_t lastSplashMillis = -1;
    std::int64_t firstReadingAfterSplash = -1;

    StartUpClock Make()
    {
        StartUpClock clock;
        // The lambda holds `this`, so the SteppingClock must stay in place for as long as the
        // returned clock is in use. The second is taken before the step is added, so the first
        // reading gives the start time itself.
        clock.now = [this] {
            const std::int64_t second = millis / 1000;
            if (startSecond < 0) startSecond = second;
            // Overwritten at each reading with the splash up, so it ends as the time of the last
            // such reading.
            if (OpenSplash()) lastSplashMillis = millis;
            ++readings;
            millis += step;
            return second;
        };
        // Time moves only through readings, so a pause has nothing to do.
        clock.pause = [](std::chrono::milliseconds) {};
        return clock;
    }
};

TEST(StartUp, TheSplashStaysUntilTheWholeSecondClockReadsThreeMore)
{
    struct Case {
        std::int64_t startMillis; // where in its second the splash appears
        std::int64_t stepMillis;  // how far the clock moves per reading
    };
    // The seconds are truncated, so the real wait depends on where in its second it starts. From
    // 1'000'000 the reading of 1003 comes after 3000 ms; from 1'000'950 it comes at 1'003'000,
    // after only 2050 ms.
    const Case cases[] = {{1'000'000, 50}, {1'000'950, 50}, {1'000'500, 7}};
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    MessagesTestScope messages;
    for (const auto& c : cases) {
        SteppingClock clock{c.startMillis, c.stepMillis};
        auto mdi = Main(clock.Make());
        // The splash is gone once the clock has read start + 3, and not before.
        const std::int64_t start = c.startMillis / 1000;
        EXPECT_EQ(clock.startSecond, start);
        EXPECT_GE(clock.lastSplashMillis / 1000, start + 2) << c.startMillis;
        EXPECT_EQ(clock.lastSplashMillis / 1000, start + 3) << c.startMillis; // the last reading ends the wait
        EXPECT_LT(clock.lastSplashMillis - c.startMillis, 3000 + c.stepMillis);
        EXPECT_GT(clock.lastSplashMillis - c.startMillis, 2000);
        EXPECT_EQ(OpenSplash(), nullptr);
        ASSERT_TRUE(mdi);
        EXPECT_TRUE(mdi->isVisible());
        EXPECT_TRUE(mdi->isMaximized());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(StartUp, WorkLongerThanThreeSecondsAddsNoWait)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    int readings = 0;
    StartUpClock clock;
    // Gives 500, then 510: the second reading is already more than three past the first, so the
    // wait ends without a pause.
    clock.now = [&] { return std::int64_t{500} + 10 * readings++; }; // the work took ten seconds
    int pauses = 0;
    clock.pause = [&](std::chrono::milliseconds) { ++pauses; };
    auto mdi = Main(clock);
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(pauses, 0);
    EXPECT_TRUE(mdi->isVisible());
}

TEST(StartUp, BuildsTheSharedListsWithoutFilesAndLoadsNoSpanTable)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    MessagesTestScope messages;
    StartUpClock clock;
    std::int64_t second = 0;
    // Gives 2, 4, 6: the third reading is the first to lie at least three past the start. The
    // second Main call carries on from there, as only differences matter.
    clock.now = [&] { return second += 2; };
    auto mdi = Main(clock);
    EXPECT_EQ(LVLSections.size(), 54u);
    EXPECT_EQ(LVLPriceList.size(), 27u);
    for (const auto& price : LVLPriceList) EXPECT_EQ(price.CostPerMetre, 0);
    ASSERT_EQ(SpanTableDefs.size(), 19u);
    for (const auto& table : SpanTableDefs) EXPECT_FALSE(table.Loaded);
    ASSERT_EQ(OtherTimberMemberTypes.size(), 1u);
    // The list counts from 1, so index 1 is its single, blank entry.
    EXPECT_EQ(OtherTimberMemberTypes[1].Description, "");
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(mdi->Area()->subWindowList().isEmpty());

    // With a type list, start-up reads it.
    folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n00011Stud Timber,0000590x45,7.85\r\n");
    auto again = Main(clock);
    EXPECT_EQ(OtherTimberMemberTypes[1].Description, "Stud Timber");
    // The list is global, so it is loaded again from an emptied file while the folder scope is
    // still in force.
    folder.Write("otmt.txt", "");
    LoadOtherTimberMemberTypes();
}

TEST(StartUp, TheSplashWindowIsExactlyItsPicture)
{
    Splash splash;
    const QPixmap picture = splash.CDCover->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(splash.size(), picture.size());
    EXPECT_EQ(splash.CDCover->pos(), QPoint(0, 0));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Form_Load sizes the window to the label's far corner, so an offset of (10, 4) adds just that
    // to the picture's size.
    splash.CDCover->move(10, 4);
    splash.Form_Load();
    EXPECT_EQ(splash.size(), picture.size() + QSize(10, 4));
}

} // namespace
} // namespace spanwright
