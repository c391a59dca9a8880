#pragma once
// Geometry of the main window: the background it paints behind its child windows, the rule that
// keeps a newly loaded child window inside its client area, and how far the area scrolls to bring a
// child window or one of its controls into sight. Units are whatever the caller uses (the windows use
// pixels); positions are in the coordinates of the client area the user sees.
#include <cstdint>
#include <vector>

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

// How far a window moves as the area scrolls it into sight, with `control`, the control it focuses (its
// own box where it has none), and `keysAt`, the part of it the keys act on (ControlPartToShow; the
// control itself where there is no part). Along an extent in which the window fits the area: the
// least move that shows it whole. Along one in which it is larger: nothing where its title bar and
// the control show already; else its near edge at the area's. Where the title bar and the control
// lie further apart than the area is long, the title bar and the part the keys act on so, the title
// bar whole; where even these lie further apart, the control's far edge at the area's far edge. Of a
// control longer than the area, the part the area holds from the window's near edge, or from the
// control's own where that lies further.
struct FrameMove {
    double X = 0;
    double Y = 0;
    bool operator==(const FrameMove&) const = default;
};
FrameMove WindowIntoSight(FrameBox window, FrameBox control, FrameBox keysAt, double clientWidth, double clientHeight);
// How far a control moves as the area scrolls it into sight: along each extent, what must show of it
// (ControlPartToShow) by the least move, or, larger than the area, filling the area from its near
// edge. Nothing moves where what must show shows; a control larger than the area that must move
// comes on until it fills the area, so that where the keys act shows with as much of the control
// around it as the area holds.
FrameMove ControlIntoSight(FrameBox control, FrameBox keysAt, double clientWidth, double clientHeight);
// How far a control moves as the area scrolls it into sight (ControlIntoSight) while `keep`, where
// the keys act in another control (the caret of the box the focus is in), stays in sight: the control
// comes only as far as that lets it, and `keep`, out of sight, comes into sight by the least move.
// Along an extent in which `keep` is longer than the area, it fills the area.
FrameMove ControlIntoSightKeeping(FrameBox control, FrameBox keysAt, FrameBox keep, double clientWidth,
                                  double clientHeight);
// What of a control must show for the user to see where the keys act on it: along each extent, the
// control where it fits the area, else `keysAt`, the part the keys act on (a grid's current cell, a
// text's caret, a tab bar's current tab).
FrameBox ControlPartToShow(FrameBox control, FrameBox keysAt, double clientWidth, double clientHeight);

// Where Cascade puts windows, in their order, and how large it makes each, from their designed sizes
// (`designed`, of which the width and height count): each lies a `step` further right and down than
// the one before, from the top-left corner of a visible part of `clientWidth` x `clientHeight`, as
// large as it was designed where the room from its place holds that, else as large as that room, so
// that every window lies in the visible part and its own view scrolls the rest of its layout, with a
// scroll bar `scrollBar` thick across the other extent, by which the window grows along that one as
// far as the room lets it (a window made lower than its layout as much wider). No window takes less
// than the lesser of its designed size and two thirds of the visible part along either extent: where
// the room from the next place would be less, the steps start again at the top-left corner. A size a
// window takes from an earlier arrangement (Tile's narrow shares) plays no part.
std::vector<FrameBox> CascadeWindows(const std::vector<FrameBox>& designed, double clientWidth, double clientHeight,
                                     double step, double scrollBar);

// A dialog on the screen: the widths of the sides of the frame the window manager draws round its
// client area.
struct FrameMargins {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};
// Where a dialog opens and how large: its client area, in the screen's coordinates, and along which
// extents its controls scroll in it, each with a scroll bar.
struct DialogFit {
    FrameBox Client;
    bool ScrollsAcross = false;
    bool ScrollsDown = false;
    bool operator==(const DialogFit&) const = default;
};
// A dialog whose client area is `client` as it would open, framed by `frame`, fitted to `area`, the
// part of the screen that windows may take (no panel's). Its frame lies inside the area: along an
// extent in which the framed dialog fits, it keeps its size; along one in which it is larger, it
// takes the room the area has, and where that is less than the least its controls take
// (`leastWidth`, `leastHeight`: its own size where they stand at fixed places), they scroll, with a
// scroll bar `scrollBar` thick across the other extent, which grows by it as far as the area lets
// it, or scrolls too. Then the frame moves the least that puts it inside the area. A dialog that
// fits keeps its size and its place.
DialogFit FitDialog(FrameBox client, double leastWidth, double leastHeight, FrameMargins frame, double scrollBar,
                    FrameBox area);

// The splash window on a screen whose windows may take `area`: the picture at its own size where the
// area holds it, otherwise drawn smaller, its proportions kept, to the largest size the area holds;
// centred in the area. In whole units, so that the picture is drawn on whole pixels.
FrameBox FitSplash(double pictureWidth, double pictureHeight, FrameBox area);

// The splash window stays until the whole-second clock reads at least 3 seconds more than when it
// appeared; start-up work that took longer adds no wait.
inline constexpr std::int64_t kSplashSeconds = 3;
constexpr bool SplashTimeIsUp(std::int64_t start, std::int64_t now) { return now - start >= kSplashSeconds; }

} // namespace spanwright
