#include "core/frame/frame_layout.h"

#include <algorithm>
#include <cmath>

namespace spanwright {

BackgroundLayout MakeBackgroundLayout(double logoWidth, double logoHeight, double coverWidth, double coverHeight)
{
    BackgroundLayout layout;
    layout.Logo.Width = logoWidth;
    layout.Logo.Height = logoHeight;
    layout.Cover.Width = coverWidth;
    layout.Cover.Height = coverHeight;
    layout.GreenBand.Width = logoWidth;
    layout.GoldBand.Height = logoHeight;
    return layout;
}

void LayOutBackground(BackgroundLayout& layout, double clientWidth, double clientHeight)
{
    // A size that would be negative is refused and that one step skipped; the rest still runs.
    auto setSize = [](double& size, double value) {
        if (value >= 0) size = value;
    };
    setSize(layout.Background.Width, clientWidth);
    setSize(layout.Background.Height, clientHeight);
    const double w = layout.Background.Width;
    const double h = layout.Background.Height;

    layout.Logo.Top = h - layout.Logo.Height;
    layout.Logo.Left = w - layout.Logo.Width;
    layout.GreenBand.Top = 0;
    layout.GreenBand.Left = w - layout.GreenBand.Width;
    setSize(layout.GreenBand.Height, h - layout.Logo.Height);
    layout.GoldBand.Left = 0;
    layout.GoldBand.Top = h - layout.GoldBand.Height;
    setSize(layout.GoldBand.Width, w - layout.Logo.Width);
    layout.Cover.Top = (h - layout.Cover.Height) / 2;
    layout.Cover.Left = (w - layout.Cover.Width) / 2;
}

FrameBox KeepInside(FrameBox window, double clientWidth, double clientHeight)
{
    if (window.Top + window.Height > clientHeight) window.Top = clientHeight - window.Height;
    if (window.Left + window.Width > clientWidth) window.Left = 0;
    window.Top = std::max(0.0, window.Top);
    window.Left = std::max(0.0, window.Left);
    return window;
}

namespace {

// Along one extent: the least move that brings [from, to), no longer than the area, inside [0, client).
double LeastMove(double from, double to, double client)
{
    if (from < 0) return -from;
    if (to > client) return client - to;
    return 0;
}

// Along one extent: where what must show of a span [from, to) of a window that starts at `start`
// ends. A span no longer than the area shows whole; of a longer one, as much as the area holds
// after the window's near edge, or from the span's own near edge when it begins further from the
// window's than the area is long.
double EndToShow(double start, double from, double to, double client)
{
    if (to - from <= client) return to;
    return from - start < client ? start + client : from + client;
}

// Along one extent: the window [start, start + size), its title bar the first titleSize of it, its
// control [controlStart, controlEnd) and the part of it the keys act on [keysStart, keysEnd).
double MoveAlong(double start, double size, double titleSize, double controlStart, double controlEnd, double keysStart,
                 double keysEnd, double client)
{
    if (size <= client) return LeastMove(start, start + size, client);
    // What must show: the title bar, as much of it as the area holds, and the control; where the two
    // lie further apart than the area is long, the title bar and the part of the control the keys
    // act on, the title bar whole where the area holds it (the window's top at the area's).
    const double title = start + std::min(titleSize, client);
    const double controlShownEnd = EndToShow(start, controlStart, controlEnd, client);
    double end = std::max(title, controlShownEnd);
    if (end - start > client) end = std::max(title, EndToShow(start, keysStart, keysEnd, client));
    if (end - start <= client) {
        // Where they show already, nothing moves. Else the near edge meets the area's: as much of
        // the window shows as the area holds, not only its title bar and the control at the far
        // edge of the area, where a window coming from below would stop by the least move.
        if (LeastMove(start, end, client) == 0) return 0;
        return -start;
    }
    // Even these further apart than the area is long: the control, its far edge at the area's, with
    // as much of the window before it as the area holds.
    return client - controlShownEnd;
}

} // namespace

FrameMove WindowIntoSight(FrameBox window, FrameBox control, FrameBox keysAt, double clientWidth, double clientHeight)
{
    // What must show of the control: where it is larger than the area, the part the keys act on.
    const FrameBox part = ControlPartToShow(control, keysAt, clientWidth, clientHeight);
    // The title bar runs along the window's top edge, as wide as the window; the control lies below it.
    return {MoveAlong(window.Left, window.Width, window.Width, part.Left, part.Left + part.Width, keysAt.Left,
                      keysAt.Left + keysAt.Width, clientWidth),
            MoveAlong(window.Top, window.Height, 0, part.Top, part.Top + part.Height, keysAt.Top,
                      keysAt.Top + keysAt.Height, clientHeight)};
}

FrameBox ControlPartToShow(FrameBox control, FrameBox keysAt, double clientWidth, double clientHeight)
{
    FrameBox part = control;
    if (control.Width > clientWidth) {
        part.Left = keysAt.Left;
        part.Width = keysAt.Width;
    }
    if (control.Height > clientHeight) {
        part.Top = keysAt.Top;
        part.Height = keysAt.Height;
    }
    return part;
}

namespace {

// Along one extent: the least move that shows the control [start, start + size) whole where it fits
// the area. Larger than the area: the least move that shows the part the keys act on, [keysStart,
// keysStart + keysSize), or, that part larger too, the area filled from its near edge; and where
// the control must move at all, it comes on until it fills the area, no edge of it inside, so that
// the part shows with as much of the control around it as the area holds (a caret with the text
// after it, not at the area's edge with that text beyond).
double ShowAlong(double start, double size, double keysStart, double keysSize, double client)
{
    if (size <= client) return LeastMove(start, start + size, client);
    double move = 0;
    if (keysSize <= client)
        move = LeastMove(keysStart, keysStart + keysSize, client);
    else if (keysStart > 0 || keysStart + keysSize < client)
        move = -keysStart;
    if (move == 0) return 0;
    const double movedStart = start + move;
    if (movedStart > 0) return move - movedStart;
    if (movedStart + size < client) return move + client - (movedStart + size);
    return move;
}

} // namespace

FrameMove ControlIntoSight(FrameBox control, FrameBox keysAt, double clientWidth, double clientHeight)
{
    return {ShowAlong(control.Left, control.Width, keysAt.Left, keysAt.Width, clientWidth),
            ShowAlong(control.Top, control.Height, keysAt.Top, keysAt.Height, clientHeight)};
}

namespace {

// Along one extent: `move` held to the moves after which [keepFrom, keepTo) shows: inside the area,
// or, longer than the area, filling it.
double Keeping(double move, double keepFrom, double keepTo, double client)
{
    const double nearEdgeMeets = -keepFrom;
    const double farEdgeMeets = client - keepTo;
    return std::clamp(move, std::min(nearEdgeMeets, farEdgeMeets), std::max(nearEdgeMeets, farEdgeMeets));
}

} // namespace

FrameMove ControlIntoSightKeeping(FrameBox control, FrameBox keysAt, FrameBox keep, double clientWidth,
                                  double clientHeight)
{
    const FrameMove move = ControlIntoSight(control, keysAt, clientWidth, clientHeight);
    return {Keeping(move.X, keep.Left, keep.Left + keep.Width, clientWidth),
            Keeping(move.Y, keep.Top, keep.Top + keep.Height, clientHeight)};
}

std::vector<FrameBox> CascadeWindows(const std::vector<FrameBox>& designed, double clientWidth, double clientHeight,
                                     double step, double scrollBar)
{
    // The least part of the visible part a window takes, where it was designed larger.
    constexpr double kLeastShare = 2.0 / 3.0;
    std::vector<FrameBox> placed;
    placed.reserve(designed.size());
    double offset = 0;
    for (const FrameBox& window : designed) {
        const double leastWidth = std::min(window.Width, clientWidth * kLeastShare);
        const double leastHeight = std::min(window.Height, clientHeight * kLeastShare);
        if (offset > 0 && (clientWidth - offset < leastWidth || clientHeight - offset < leastHeight)) offset = 0;
        const double roomAcross = std::max(0.0, clientWidth - offset);
        const double roomDown = std::max(0.0, clientHeight - offset);
        // A scroll bar down, where the window is lower than its layout, takes its thickness from the
        // width, and one across from the height: the window grows by it, which may bring the other.
        bool scrollsAcross = window.Width > roomAcross;
        bool scrollsDown = window.Height > roomDown;
        for (int pass = 0; pass < 2; ++pass) {
            scrollsAcross = scrollsAcross || (scrollsDown && window.Width + scrollBar > roomAcross);
            scrollsDown = scrollsDown || (scrollsAcross && window.Height + scrollBar > roomDown);
        }
        placed.push_back({offset, offset, std::min(window.Width + (scrollsDown ? scrollBar : 0), roomAcross),
                          std::min(window.Height + (scrollsAcross ? scrollBar : 0), roomDown)});
        offset += step;
    }
    return placed;
}

namespace {

// Along one extent: the least move that brings [from, from + size), no longer than the area
// [areaFrom, areaFrom + areaSize), inside it; a longer one comes to the area's near edge.
double MovedInside(double from, double size, double areaFrom, double areaSize)
{
    if (from + size > areaFrom + areaSize) from = areaFrom + areaSize - size;
    return std::max(from, areaFrom);
}

} // namespace

DialogFit FitDialog(FrameBox client, double leastWidth, double leastHeight, FrameMargins frame, double scrollBar,
                    FrameBox area)
{
    // The room the area leaves the client area inside the frame.
    const double roomAcross = std::max(0.0, area.Width - frame.Left - frame.Right);
    const double roomDown = std::max(0.0, area.Height - frame.Top - frame.Bottom);
    DialogFit fit;
    fit.ScrollsAcross = leastWidth > roomAcross;
    fit.ScrollsDown = leastHeight > roomDown;
    // A scroll bar along one extent takes its thickness from the room across it: the controls may
    // then scroll along that one too. Deciding each extent once is enough: the controls scroll
    // across for a scroll bar down only where they scroll down for want of room alone, which the
    // second line cannot change, and the second line sees what the first decided.
    fit.ScrollsAcross = fit.ScrollsAcross || (fit.ScrollsDown && leastWidth + scrollBar > roomAcross);
    fit.ScrollsDown = fit.ScrollsDown || (fit.ScrollsAcross && leastHeight + scrollBar > roomDown);
    fit.Client.Width = std::min(client.Width + (fit.ScrollsDown ? scrollBar : 0), roomAcross);
    fit.Client.Height = std::min(client.Height + (fit.ScrollsAcross ? scrollBar : 0), roomDown);
    const double frameWidth = frame.Left + fit.Client.Width + frame.Right;
    const double frameHeight = frame.Top + fit.Client.Height + frame.Bottom;
    fit.Client.Left = MovedInside(client.Left - frame.Left, frameWidth, area.Left, area.Width) + frame.Left;
    fit.Client.Top = MovedInside(client.Top - frame.Top, frameHeight, area.Top, area.Height) + frame.Top;
    return fit;
}

FrameBox FitSplash(double pictureWidth, double pictureHeight, FrameBox area)
{
    double scale = 1;
    if (pictureWidth > area.Width && pictureWidth > 0) scale = std::min(scale, area.Width / pictureWidth);
    if (pictureHeight > area.Height && pictureHeight > 0) scale = std::min(scale, area.Height / pictureHeight);
    // A side the area's own extent gives stays that extent, whatever the division rounds to.
    const auto scaled = [scale](double side) { return std::max(0.0, std::floor(side * scale + 1e-9)); };
    FrameBox splash;
    splash.Width = scaled(pictureWidth);
    splash.Height = scaled(pictureHeight);
    splash.Left = area.Left + std::floor((area.Width - splash.Width) / 2);
    splash.Top = area.Top + std::floor((area.Height - splash.Height) / 2);
    return splash;
}

} // namespace spanwright
