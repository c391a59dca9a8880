#pragma once
// Geometry of the main window: the background it paints behind its child windows, the rule that
// keeps a newly loaded child window inside its client area, and how far the area scrolls to bring a
// child window into sight. Units are whatever the caller uses (the windows use pixels); positions
// are in the coordinates of the client area the user sees.
#include <cstdint>

namespace spanwright {

struct FrameBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const FrameBox&) const = default;
};

// The background: the cover picture centred, the maker's small logo in the bottom-right corner, a
// green band up the right edge above the logo and a gold band along the bottom edge left of it,
// both as thick as the logo.
struct BackgroundLayout {
    FrameBox Background;
    FrameBox Logo;
    FrameBox GreenBand;
    FrameBox GoldBand;
    FrameBox Cover;
};

// A fresh layout for pictures of the given sizes: bands as thick as the logo, nothing placed yet.
BackgroundLayout MakeBackgroundLayout(double logoWidth, double logoHeight, double coverWidth, double coverHeight);

// Lays the background out for a client area of W x H. A size that would become negative (a client
// area smaller than the logo) is not set: that band keeps its previous size. Positions may be
// negative: a cover larger than the client area is cut equally on both sides.
void LayOutBackground(BackgroundLayout& layout, double clientWidth, double clientHeight);

// Where a child window goes so that it lies inside the client area, its top-left corner (its title
// bar and its first box) always in it: a window reaching below the bottom moves up until its bottom
// meets it, but no higher than the area's top, so a window taller than the area passes the bottom;
// a window reaching past the right edge moves to the left edge, and a wider one passes the right
// edge. A window whose top or left edge lies outside the area comes to that edge of the area.
FrameBox KeepInside(FrameBox window, double clientWidth, double clientHeight);

// How far a child window that becomes the active one moves as the client area scrolls it into sight,
// also when a part of it shows already: what the user types goes into its focused control, and the
// user sees where it goes. Along each extent in which the window fits the area, the least move that
// shows it whole. Along an extent in which it is larger, its title bar (as much of it as the area
// holds) and the control that takes the typing show: where they do already, nothing moves; else its
// near edge meets the area's, so that as much of the window shows as the area holds. When these lie
// further apart than the area is long, the control shows whole, its far edge at the area's, with as
// much of the window before it as the area holds. Of a control longer than the area, as much shows
// as the area holds after the window's near edge, or from its own near edge when it begins further
// from that than the area is long. A window with no such control passes its own box as the control:
// its near edge then meets the area's. Control and window are in the same coordinates.
struct FrameMove {
    double X = 0;
    double Y = 0;
    bool operator==(const FrameMove&) const = default;
};
FrameMove MoveIntoSight(FrameBox window, FrameBox control, double clientWidth, double clientHeight);
// How far a control of a child window moves as the area scrolls it into sight, so that the user sees
// where the keys act on it: `keysAt` is the part of the control they act on (a grid's current row, a
// text's caret; the whole control where it has no such part). Along each extent: a control that fits
// the area shows whole by the least move; a larger one shows that part by the least move, or, where
// the part too is larger than the area, fills the area from the part's near edge, unless it fills it
// already. Nothing moves where what must show shows.
FrameMove MoveControlIntoSight(FrameBox control, FrameBox keysAt, double clientWidth, double clientHeight);
// What of a control must show for the user to see where the keys act on it: along each extent, the
// control where it fits the area, else the part the keys act on (`keysAt`).
FrameBox ControlPartToShow(FrameBox control, FrameBox keysAt, double clientWidth, double clientHeight);

// The splash window stays until the whole-second clock reads at least 3 seconds more than when it
// appeared; start-up work that took longer adds no wait.
inline constexpr std::int64_t kSplashSeconds = 3;
constexpr bool SplashTimeIsUp(std::int64_t start, std::int64_t now) { return now - start >= kSplashSeconds; }

} // namespace spanwright
