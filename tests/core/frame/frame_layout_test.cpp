#include <cmath>
#include <gtest/gtest.h>

#include "core/frame/frame_layout.h"
#include "core/util/max_min.h"

namespace spanwright {

void PrintTo(const FrameMove& move, std::ostream* out) { *out << "move " << move.X << ", " << move.Y; }
void PrintTo(const FrameBox& box, std::ostream* out)
{
    *out << box.Left << ", " << box.Top << " (" << box.Width << " x " << box.Height << ")";
}
void PrintTo(const DialogFit& fit, std::ostream* out)
{
    PrintTo(fit.Client, out);
    *out << (fit.ScrollsAcross ? ", scrolls across" : "") << (fit.ScrollsDown ? ", scrolls down" : "");
}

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

// A window the program opens comes up with its top-left corner (its title bar and its first box) in
// the area: one that fits lies whole in it, one larger than the area passes its bottom or right edge.
TEST(FrameLayout, KeepInsideKeepsTheTopLeftCornerInTheAreaAndAWindowThatFitsWhole)
{
    struct Case {
        const char* what;
        FrameBox window, expected;
    };
    // A client area of 1000 x 1000.
    const Case cases[] = {
        {"inside: unchanged", {100, 100, 200, 200}, {100, 100, 200, 200}},
        {"touching the edges is inside", {800, 800, 200, 200}, {800, 800, 200, 200}},
        {"below: its bottom meets the area's", {100, 900, 200, 200}, {100, 800, 200, 200}},
        {"past the right: to the left edge, not just inside", {900, 100, 200, 200}, {0, 100, 200, 200}},
        {"past the bottom-right corner", {900, 900, 200, 200}, {0, 800, 200, 200}},
        {"as tall as the area", {100, 50, 200, 1000}, {100, 0, 200, 1000}},
        {"taller than the area: its top at the area's, its bottom passes", {100, 50, 200, 1500}, {100, 0, 200, 1500}},
        {"taller, from far below", {100, 2000, 200, 1500}, {100, 0, 200, 1500}},
        {"wider than the area: at the left edge, passing the right", {300, 100, 1200, 200}, {0, 100, 1200, 200}},
        {"larger both ways", {50, 50, 1200, 1500}, {0, 0, 1200, 1500}},
        {"above the area: to its top", {100, -50, 200, 200}, {100, 0, 200, 200}},
        {"left of the area: to its left edge", {-50, 100, 200, 200}, {0, 100, 200, 200}},
        {"above and taller", {100, -50, 200, 1500}, {100, 0, 200, 1500}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepInside(c.window, 1000, 1000), c.expected) << c.what;
}

// A window that fits the area comes whole into sight by the least scroll, from wherever it lies:
// wholly outside or partly in sight.
TEST(FrameLayout, WindowIntoSightShowsAWindowThatFitsWholeByTheLeastMove)
{
    struct Case {
        const char* what;
        FrameBox window;
        FrameMove expected;
    };
    // A client area of 1000 x 600; the control, whose place does not matter here, inside the window.
    const Case cases[] = {
        {"inside", {100, 100, 200, 200}, {0, 0}},
        {"touching the far edges from inside", {800, 400, 200, 200}, {0, 0}},
        {"as tall as the area, inside", {100, 0, 200, 600}, {0, 0}},
        {"one pixel in at the right", {999, 100, 200, 200}, {-199, 0}},
        {"its lower part beyond the bottom", {100, 500, 200, 200}, {0, -100}},
        {"one pixel in at the left", {-199, 100, 200, 200}, {199, 0}},
        {"its title bar above the top", {100, -30, 200, 200}, {0, 30}},
        {"as tall as the area, its top above", {100, -10, 200, 600}, {0, 10}},
        {"as tall as the area, its top below the area's", {100, 60, 200, 600}, {0, -60}},
        {"past a corner", {900, 550, 200, 200}, {-100, -150}},
        {"touching the right edge from outside", {1000, 100, 200, 200}, {-200, 0}},
        {"beyond the right edge", {1500, 100, 200, 200}, {-700, 0}},
        {"below", {100, 900, 200, 200}, {0, -500}},
        {"beyond the bottom-right corner", {1500, 900, 200, 200}, {-700, -500}},
        {"left of the area", {-500, 100, 200, 200}, {500, 0}},
        {"above the area", {100, -300, 200, 200}, {0, 300}},
        {"beyond the right, reaching above the top", {1500, -100, 200, 200}, {-700, 100}},
    };
    for (const auto& c : cases) {
        const FrameBox control{c.window.Left + 20, c.window.Top + 40, 100, 20};
        EXPECT_EQ(WindowIntoSight(c.window, control, control, 1000, 600), c.expected) << c.what;
    }
}

// Along an extent in which the window is larger than the area, the scroll shows its title bar (as much
// of it as the area holds) and the control that takes the typing, where they do not show already, with
// the window's near edge at the area's, so that as much of it shows as the area holds; when they lie
// further apart than the area, the control with as much of the window before it as the area holds,
// and of a control longer than the area its near part.
TEST(FrameLayout, WindowIntoSightShowsTheTitleBarAndTheControlOfAWindowLargerThanTheArea)
{
    struct Case {
        const char* what;
        FrameBox window;
        FrameBox control; // in the window's own coordinates
        FrameMove expected;
    };
    // A client area of 1000 x 600; the window 1200 x 900 unless a case says otherwise.
    const Case cases[] = {
        {"at the top left: both show", {0, 0, 1200, 900}, {20, 40, 100, 20}, {0, 0}},
        {"its lower part beyond the bottom, both show", {0, 50, 1200, 900}, {120, 400, 100, 20}, {0, 0}},
        {"the control's far edges on the area's", {0, 0, 1200, 900}, {800, 580, 200, 20}, {0, 0}},
        {"the title bar above the top", {0, -100, 1200, 900}, {20, 400, 100, 20}, {0, 100}},
        {"the left edge left of the area", {-300, 0, 1200, 900}, {320, 40, 100, 20}, {300, 0}},
        {"the control below the bottom: the title bar meets the top",
         {0, 300, 1200, 900},
         {20, 400, 100, 20},
         {0, -300}},
        {"the left edge right of the area's: the title bar fills the area, the control with it",
         {100, 0, 1200, 900},
         {850, 40, 100, 20},
         {-100, 0}},
        {"the control further right than the area is wide: it meets the right edge",
         {0, 0, 2000, 900},
         {1500, 40, 100, 20},
         {-600, 0}},
        {"wholly below: the title bar meets the top, not the control the bottom",
         {0, 700, 1200, 900},
         {20, 40, 100, 20},
         {0, -700}},
        {"wholly beyond the right: the left edges meet", {1200, 0, 1200, 900}, {20, 40, 100, 20}, {-1200, 0}},
        {"wholly above", {0, -1000, 1200, 900}, {20, 40, 100, 20}, {0, 1000}},
        {"the control further from the title bar than the area: the control meets the bottom",
         {0, 0, 1200, 1500},
         {20, 1000, 100, 20},
         {0, -420}},
        {"so, from below", {0, 800, 1200, 1500}, {20, 1000, 100, 20}, {0, -1220}},
        {"so, with the control already in sight", {0, -900, 1200, 1500}, {20, 1000, 100, 20}, {0, 480}},
        {"a control longer than the area, just below the title bar: the title bar meets the top",
         {0, 100, 1200, 1500},
         {20, 30, 100, 900},
         {0, -100}},
        {"so, from above", {0, -200, 1200, 1500}, {20, 30, 100, 900}, {0, 200}},
        {"a control longer than the area, further from the title bar: the control meets the top",
         {0, 100, 1200, 2000},
         {20, 700, 100, 900},
         {0, -800}},
        {"a control longer than the area, exactly as far below the window's top as the area is high: "
         "the control meets the top",
         {0, 100, 1200, 2000},
         {20, 600, 100, 900},
         {0, -700}},
        {"so, across: as far right of the window's left edge as the area is wide",
         {100, 0, 2000, 900},
         {1000, 40, 1100, 20},
         {-1100, 0}},
        {"no control (its own box): the near edge meets the area's",
         {-50, 100, 1200, 900},
         {0, 0, 1200, 900},
         {50, -100}},
        {"larger one way only: the least move along the other", {0, 550, 1200, 300}, {20, 40, 100, 20}, {0, -250}},
    };
    for (const auto& c : cases) {
        const FrameBox control{c.window.Left + c.control.Left, c.window.Top + c.control.Top, c.control.Width,
                               c.control.Height};
        EXPECT_EQ(WindowIntoSight(c.window, control, control, 1000, 600), c.expected) << c.what;
    }
}

// A control that fits the area but lies so far below the title bar that the two do not show together
// (the construction details' list below the title bar of a window opened from a scrolled calculator):
// the title bar shows whole with the part the keys act on, the list's current row, rather than the
// whole list with the title bar cut; where even that row lies further down, the control meets the
// bottom as before.
TEST(FrameLayout, WindowIntoSightKeepsTheTitleBarWholeWithWhereTheKeysActWhenTheControlCannotShowWithIt)
{
    struct Case {
        const char* what;
        FrameBox window;
        FrameBox control; // in the window's own coordinates
        FrameBox keysAt;  // in the window's own coordinates
        FrameMove expected;
    };
    // A client area of 1000 x 600; the window 900 wide and taller than the area.
    const Case cases[] = {
        {"at the top, the list reaching 20 below the bottom: nothing moves",
         {0, 0, 900, 700},
         {20, 60, 400, 560},
         {20, 70, 400, 20},
         {0, 0}},
        {"its title bar above the top: the top meets the area's",
         {0, -7, 900, 700},
         {20, 60, 400, 560},
         {20, 70, 400, 20},
         {0, 7}},
        {"its title bar and current row in sight, the list's end below: nothing moves",
         {0, 200, 900, 700},
         {20, 60, 400, 560},
         {20, 70, 400, 20},
         {0, 0}},
        {"wholly below: the top meets the area's",
         {0, 650, 900, 700},
         {20, 60, 400, 560},
         {20, 70, 400, 20},
         {0, -650}},
        {"its current row further down than the area is long: the list meets the bottom",
         {0, 0, 900, 700},
         {20, 60, 400, 560},
         {20, 600, 400, 20},
         {0, -20}},
        {"so, the current row above the list's end: the list's end meets the bottom, not the row's",
         {0, 0, 900, 700},
         {20, 60, 400, 560},
         {20, 590, 400, 20},
         {0, -20}},
        {"a list exactly as long as the area, its current row at its end: the list meets the bottom",
         {0, 0, 900, 1000},
         {20, 100, 400, 600},
         {20, 680, 400, 20},
         {0, -100}},
    };
    for (const auto& c : cases) {
        const auto in = [&c](FrameBox box) {
            return FrameBox{c.window.Left + box.Left, c.window.Top + box.Top, box.Width, box.Height};
        };
        EXPECT_EQ(WindowIntoSight(c.window, in(c.control), in(c.keysAt), 1000, 600), c.expected) << c.what;
    }
}

// A control the keys act on inside a window: whole where it fits the area, else the part the keys act
// on (a grid's current row, a text's caret), else, that part too large, the area filled from its near
// edge. Nothing moves where what must show shows; a control larger than the area that moves comes on
// until it fills the area.
TEST(FrameLayout, ControlIntoSightShowsTheControlWholeOrWhereTheKeysActOnIt)
{
    struct Case {
        const char* what;
        FrameBox control;
        FrameBox keysAt;
        FrameMove expected;
    };
    // A client area of 1000 x 600.
    const Case cases[] = {
        {"fits, inside", {100, 100, 300, 200}, {100, 150, 300, 20}, {0, 0}},
        {"fits, its lower part below the bottom: whole, not only its row",
         {100, 500, 300, 200},
         {100, 510, 300, 20},
         {0, -100}},
        {"fits, left of the area", {-350, 100, 300, 200}, {-350, 150, 300, 20}, {350, 0}},
        {"taller, its current row in sight", {100, 0, 300, 900}, {100, 300, 300, 20}, {0, 0}},
        {"taller, its current row below the bottom: the row meets the bottom",
         {100, 0, 300, 900},
         {100, 700, 300, 20},
         {0, -120}},
        {"taller, its current row above the top: the row meets the top",
         {100, -500, 300, 900},
         {100, -400, 300, 20},
         {0, 400}},
        {"taller, no part: the near edge meets the top", {100, 100, 300, 900}, {100, 100, 300, 900}, {0, -100}},
        {"taller, no part, filling the area already", {100, -100, 300, 900}, {100, -100, 300, 900}, {0, 0}},
        {"wider, its row as wide, from right of the left edge", {100, 100, 1200, 200}, {100, 120, 1200, 20}, {-100, 0}},
        {"wider and taller, a caret beyond the bottom-right corner",
         {0, 0, 1500, 900},
         {1200, 700, 2, 16},
         {-202, -116}},
        // Brought in by the least move, a caret at a wide text's start would stand at the area's right
        // edge with the text after it beyond: the text comes on to fill the area.
        {"wider, a caret at its start beyond the right edge: the text fills the area",
         {1100, 100, 1500, 200},
         {1104, 104, 1, 16},
         {-1100, 0}},
        {"wider, a caret near its end beyond the left edge: the text fills the area",
         {-1800, 100, 1500, 200},
         {-320, 104, 1, 16},
         {1300, 0}},
        {"taller, its current row just below the bottom, its top in the area: the top meets the area's",
         {100, 200, 300, 900},
         {100, 610, 300, 20},
         {0, -200}},
        {"taller, its current row in sight, its top in the area: nothing moves",
         {100, 200, 300, 900},
         {100, 500, 300, 20},
         {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlIntoSight(c.control, c.keysAt, 1000, 600), c.expected) << c.what;
}

// A control brought while where the keys act in another stays in sight (the tab of a page turned
// from a box, the box's caret kept): the control comes as ControlIntoSight brings it, but only as far
// as the caret stays in the area; a caret out of sight comes in by the least move.
TEST(FrameLayout, ControlIntoSightKeepingComesOnlyAsFarAsWhatIsKeptStaysInSight)
{
    struct Case {
        const char* what;
        FrameBox control;
        FrameBox keysAt;
        FrameBox keep;
        FrameMove expected;
    };
    // A client area of 1000 x 600; a tab bar and its current tab, a box's caret.
    const Case cases[] = {
        {"the tab and the caret in sight: nothing moves",
         {100, 100, 1500, 20},
         {300, 100, 200, 20},
         {900, 50, 2, 16},
         {0, 0}},
        {"the tab left of the area, the caret near its right edge: the caret meets the right edge",
         {-500, 100, 1500, 20},
         {-300, 100, 200, 20},
         {900, 50, 2, 16},
         {98, 0}},
        {"the tab left of the area, room for both: the tab comes as it would alone",
         {-200, 100, 1500, 20},
         {-100, 100, 150, 20},
         {500, 50, 2, 16},
         {100, 0}},
        {"the tab in sight, the caret beyond the right edge: the caret comes by the least move",
         {100, 100, 1500, 20},
         {300, 100, 200, 20},
         {1100, 50, 2, 16},
         {-102, 0}},
        {"the tab below the bottom, the caret near the top: the caret meets the top",
         {0, 700, 900, 20},
         {0, 700, 100, 20},
         {300, 10, 2, 16},
         {0, -10}},
        {"what is kept wider than the area: it still fills the area",
         {1100, 100, 300, 20},
         {1100, 100, 300, 20},
         {-50, 0, 1200, 20},
         {-150, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControlIntoSightKeeping(c.control, c.keysAt, c.keep, 1000, 600), c.expected) << c.what;
}

// What must show of a control: the control along an extent in which it fits the area, else the part
// the keys act on.
TEST(FrameLayout, ControlPartToShowIsTheControlWhereItFitsElseWhereTheKeysAct)
{
    const FrameBox row{10, 700, 1200, 20};
    EXPECT_EQ(ControlPartToShow({10, 20, 300, 200}, {10, 50, 300, 20}, 1000, 600), (FrameBox{10, 20, 300, 200}));
    EXPECT_EQ(ControlPartToShow({10, 20, 300, 900}, {10, 700, 300, 20}, 1000, 600), (FrameBox{10, 700, 300, 20}));
    EXPECT_EQ(ControlPartToShow({10, 20, 1200, 200}, {10, 50, 1200, 20}, 1000, 600), (FrameBox{10, 20, 1200, 200}));
    EXPECT_EQ(ControlPartToShow({10, 20, 1200, 900}, row, 1000, 600), row);
}

// A dialog opens with its frame inside the screen's available area: one that fits as it is, at its
// size and place (also when its frame just touches the area's edges); one larger along an extent
// takes the area's room there, its controls scrolling where they take more than that room, the
// scroll bar's thickness added across where the area leaves room for it; then moved the least.
// Cascade gives every window its designed size where the room from its place holds it, else that
// room, and never less than the lesser of its designed size and two thirds of the visible part: the
// steps start again at the top-left corner before that. A visible part of 800 x 400, steps of 50.
TEST(FrameLayout, CascadeGivesEveryWindowItsDesignedSizeOrTheRoomFromItsPlaceAndNeverLessThanAUsableShare)
{
    struct Case {
        const char* what;
        std::vector<FrameBox> designed, expected;
    };
    const FrameBox small{0, 0, 300, 200};
    const FrameBox large{0, 0, 700, 500};
    const FrameBox low{0, 0, 200, 100};
    const Case cases[] = {
        {"windows that fit keep their sizes, each a step further on",
         {small, small, small},
         {{0, 0, 300, 200}, {50, 50, 300, 200}, {100, 100, 300, 200}}},
        {"a window larger than the room from its place takes that room",
         {large, large, large},
         {{0, 0, 700, 400}, {50, 50, 700, 350}, {100, 100, 700, 300}}},
        {"the room from the fourth place would be less than two thirds of the height: it starts again",
         {large, large, large, large, large},
         {{0, 0, 700, 400}, {50, 50, 700, 350}, {100, 100, 700, 300}, {0, 0, 700, 400}, {50, 50, 700, 350}}},
        {"a window designed lower than that goes on where the room holds it",
         {large, large, large, low, low, low, low, low},
         {{0, 0, 700, 400},
          {50, 50, 700, 350},
          {100, 100, 700, 300},
          {150, 150, 200, 100},
          {200, 200, 200, 100},
          {250, 250, 200, 100},
          {300, 300, 200, 100},
          {0, 0, 200, 100}}},
        {"the width counts too: two thirds of 800 from 300 on is too little for a wide window",
         {{0, 0, 780, 120}, {0, 0, 780, 120}, {0, 0, 780, 120}, {0, 0, 780, 120}, {0, 0, 780, 120}, {0, 0, 780, 120}},
         {{0, 0, 780, 120},
          {50, 50, 750, 120},
          {100, 100, 700, 120},
          {150, 150, 650, 120},
          {200, 200, 600, 120},
          {250, 250, 550, 120}}},
    };
    for (const auto& c : cases) EXPECT_EQ(CascadeWindows(c.designed, 800, 400, 50, 0), c.expected) << c.what;
    // A seventh wide window would have 800 - 300 = 500 across, less than two thirds of 800.
    const std::vector<FrameBox> seven(7, FrameBox{0, 0, 780, 120});
    EXPECT_EQ(CascadeWindows(seven, 800, 400, 50, 0).back(), (FrameBox{0, 0, 780, 120}));
    EXPECT_TRUE(CascadeWindows({}, 800, 400, 50, 0).empty());

    // Scroll bars 15 thick: a window made lower than it was designed grows as much wider, and one made
    // narrower as much higher, as far as the room lets it; one that fits keeps its size.
    const Case scrolled[] = {
        {"lower than designed: 15 wider; the third has the room for neither, and scrolls both ways",
         {large, large, large},
         {{0, 0, 715, 400}, {50, 50, 715, 350}, {100, 100, 700, 300}}},
        {"narrower than designed: 15 higher", {{0, 0, 900, 100}}, {{0, 0, 800, 115}}},
        {"fits: unchanged", {small, low}, {{0, 0, 300, 200}, {50, 50, 200, 100}}},
    };
    for (const auto& c : scrolled) EXPECT_EQ(CascadeWindows(c.designed, 800, 400, 50, 15), c.expected) << c.what;
}

TEST(FrameLayout, FitDialogPutsTheFrameInsideTheAreaAndScrollsWhatTheRoomCannotHold)
{
    // A screen of 400 x 300 below a panel 40 high; a frame with a title bar 20 high and sides 1
    // wide: the room for a client area is 398 x 239. Scroll bars 15 thick.
    const FrameBox area{0, 40, 400, 260};
    const FrameMargins frame{1, 20, 1, 1};
    struct Case {
        const char* what;
        FrameBox client;
        double leastWidth, leastHeight;
        DialogFit expected;
    };
    const Case cases[] = {
        {"fits: unchanged", {50, 100, 300, 150}, 300, 150, {{50, 100, 300, 150}}},
        {"fits exactly, touching every edge", {1, 60, 398, 239}, 398, 239, {{1, 60, 398, 239}}},
        {"fits, below the area: moved up the least", {50, 200, 300, 150}, 300, 150, {{50, 149, 300, 150}}},
        {"fits, right of the area: moved left the least", {150, 100, 300, 150}, 300, 150, {{99, 100, 300, 150}}},
        {"fits, above and left of the area: at its near edges", {-30, 10, 300, 150}, 300, 150, {{1, 60, 300, 150}}},
        {"one pixel too tall at fixed places: scrolls down, a scroll bar wider",
         {50, 60, 300, 240},
         300,
         240,
         {{50, 60, 315, 239}, false, true}},
        {"too tall, no room for the scroll bar across: scrolls both ways",
         {1, 60, 390, 400},
         390,
         400,
         {{1, 60, 398, 239}, true, true}},
        {"too wide, room for the scroll bar down: scrolls across only",
         {0, 50, 700, 100},
         700,
         100,
         {{1, 60, 398, 115}, true, false}},
        {"too wide, no room for the scroll bar down: scrolls both ways",
         {0, 50, 700, 230},
         700,
         230,
         {{1, 60, 398, 239}, true, true}},
        {"larger both ways (the member type chooser at 200 %)",
         {-168, 10, 737, 489},
         737,
         489,
         {{1, 60, 398, 239}, true, true}},
        {"larger, but its layout takes less than the room: smaller, nothing scrolls",
         {-100, 0, 624, 408},
         323,
         178,
         {{1, 60, 398, 239}}},
        {"larger, its layout wider than the room only", {-50, 60, 500, 200}, 450, 150, {{1, 60, 398, 215}, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitDialog(c.client, c.leastWidth, c.leastHeight, frame, 15, area), c.expected) << c.what;
    // Without a frame the client area alone fits the area.
    EXPECT_EQ(FitDialog({0, 0, 400, 300}, 400, 300, {}, 15, {0, 0, 400, 300}), (DialogFit{{0, 0, 400, 300}}));
}

TEST(FrameLayout, FitDialogScrollsAlongJustTheExtentsWhereTheControlsLackRoom)
{
    // Every size of a dialog's controls around the room the area leaves them, with and without a
    // scroll bar beside them: the controls scroll along an extent exactly where they take more than
    // the room there, less the scroll bar across it where they scroll the other way too; and along
    // no extent where they need not (two scroll bars that would each make room for the other's need
    // are left out).
    const FrameBox area{0, 40, 400, 260};
    const FrameMargins frame{1, 20, 1, 1};
    const double roomAcross = 398, roomDown = 239, bar = 15;
    const auto needs = [&](double leastWidth, double leastHeight, bool across, bool down) {
        return std::pair{leastWidth + (down ? bar : 0) > roomAcross, leastHeight + (across ? bar : 0) > roomDown};
    };
    for (double leastWidth = roomAcross - bar - 2; leastWidth <= roomAcross + 2; ++leastWidth)
        for (double leastHeight = roomDown - bar - 2; leastHeight <= roomDown + 2; ++leastHeight) {
            SCOPED_TRACE(std::to_string(leastWidth) + " x " + std::to_string(leastHeight));
            const DialogFit fit =
                FitDialog({0, 60, leastWidth, leastHeight}, leastWidth, leastHeight, frame, bar, area);
            EXPECT_EQ(needs(leastWidth, leastHeight, fit.ScrollsAcross, fit.ScrollsDown),
                      std::pair(fit.ScrollsAcross, fit.ScrollsDown));
            for (const bool across : {false, true})
                for (const bool down : {false, true})
                    if (across <= fit.ScrollsAcross && down <= fit.ScrollsDown &&
                        (across != fit.ScrollsAcross || down != fit.ScrollsDown)) {
                        EXPECT_NE(needs(leastWidth, leastHeight, across, down), std::pair(across, down))
                            << "scrolls along more than it needs";
                    }
        }
}

TEST(FrameLayout, FitSplashKeepsThePictureWhereTheAreaHoldsItElseDrawsItSmallerInItsProportions)
{
    // The splash picture is 520 x 340: at 200 % on an 800 x 600 screen the area is 400 x 300 less
    // a panel, at 150 % on 1366 x 768 about 910 x 512.
    const struct {
        const char* what;
        FrameBox area;
        FrameBox expected;
    } cases[] = {
        {"a large screen: its own size, centred", {0, 0, 1920, 1040}, {700, 350, 520, 340}},
        {"exactly as large", {0, 0, 520, 340}, {0, 0, 520, 340}},
        {"an area that does not start at the screen's corner", {10, 40, 910, 472}, {205, 106, 520, 340}},
        {"too narrow: as wide as the area", {0, 0, 400, 600}, {0, 169, 400, 261}},
        {"too low: as high as the area", {0, 0, 1000, 170}, {370, 0, 260, 170}},
        {"both, the width the tighter", {0, 20, 400, 280}, {0, 20 + 9, 400, 261}},
        {"both, the height the tighter", {0, 0, 500, 170}, {120, 0, 260, 170}},
        {"no room at all", {5, 5, 0, 0}, {5, 5, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitSplash(520, 340, c.area), c.expected) << c.what;
    // Whole units that stay inside the area: 340 x 333 / 520 is 217.7.
    EXPECT_EQ(FitSplash(520, 340, {0, 0, 333, 1000}), (FrameBox{0, 391, 333, 217}));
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
