#include <cmath>
#include <gtest/gtest.h>

#include "core/frame/frame_layout.h"
#include "core/util/max_min.h"

namespace spanwright {
namespace {

// Sizes in twips: the logo 465 x 315, the cover 6060 x 5340.
BackgroundLayout TwipsLayout() { return MakeBackgroundLayout(465, 315, 6060, 5340); }

TEST(FrameLayout, BackgroundFillsTheClientAreaWithLogoBandsAndCentredCover)
{
    auto layout = TwipsLayout();
    LayOutBackground(layout, 3000, 3000);
    EXPECT_EQ(layout.Background, (FrameBox{0, 0, 3000, 3000}));
    EXPECT_EQ(layout.Cover, (FrameBox{-1530, -1170, 6060, 5340}));
    EXPECT_EQ(layout.Logo, (FrameBox{2535, 2685, 465, 315}));
    EXPECT_EQ(layout.GreenBand, (FrameBox{2535, 0, 465, 2685}));
    EXPECT_EQ(layout.GoldBand, (FrameBox{0, 2685, 2535, 315}));

    LayOutBackground(layout, 20000, 12001); // halves need not be whole
    EXPECT_DOUBLE_EQ(layout.Cover.Left, 6970);
    EXPECT_DOUBLE_EQ(layout.Cover.Top, 3330.5);
}

TEST(FrameLayout, AClientAreaSmallerThanTheLogoKeepsTheBandsPreviousSizes)
{
    auto layout = TwipsLayout();
    LayOutBackground(layout, 3000, 3000);
    LayOutBackground(layout, 400, 150);
    EXPECT_EQ(layout.Background, (FrameBox{0, 0, 400, 150}));
    EXPECT_DOUBLE_EQ(layout.Logo.Top, -165);
    EXPECT_DOUBLE_EQ(layout.Logo.Left, -65);
    EXPECT_DOUBLE_EQ(layout.GreenBand.Height, 2685); // kept
    EXPECT_DOUBLE_EQ(layout.GoldBand.Width, 2535);   // kept
    EXPECT_DOUBLE_EQ(layout.GoldBand.Top, -165);
}

TEST(FrameLayout, KeepInsideMovesUpToTheBottomAndLeftToTheEdge)
{
    struct Case {
        FrameBox window, expected;
    };
    const Case cases[] = {
        {{100, 100, 200, 200}, {100, 100, 200, 200}},  // inside: unchanged
        {{100, 900, 200, 200}, {100, 800, 200, 200}},  // bottom meets the client's bottom
        {{900, 100, 200, 200}, {0, 100, 200, 200}},    // to the left edge, not just inside
        {{50, 50, 1200, 1500}, {0, -500, 1200, 1500}}, // larger than the area
        {{800, 800, 200, 200}, {800, 800, 200, 200}},  // touching the edges is inside
    };
    for (const auto& c : cases) EXPECT_EQ(KeepInside(c.window, 1000, 1000), c.expected);
}

TEST(FrameLayout, SplashTimeByTheWholeSecondClock)
{
    EXPECT_FALSE(SplashTimeIsUp(100, 100));
    EXPECT_FALSE(SplashTimeIsUp(100, 102));
    EXPECT_TRUE(SplashTimeIsUp(100, 103));
    EXPECT_TRUE(SplashTimeIsUp(100, 200));
}

TEST(FrameLayout, MaxAndMinAnswerTheSecondWhenEqual)
{
    EXPECT_EQ(MaxValue(3, 5), 5);
    EXPECT_EQ(MaxValue(5.5, 3.0), 5.5);
    EXPECT_EQ(MinValue(3, 5), 3);
    EXPECT_EQ(MinValue(5.5, 3.0), 3.0);
    // Equal by value but told apart: +0.0 and -0.0 compare equal.
    EXPECT_TRUE(std::signbit(MaxValue(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(MinValue(0.0, -0.0)));
}

} // namespace
} // namespace spanwright
