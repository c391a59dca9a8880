#include "core/frame/frame_layout.h"

#include <algorithm>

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

// Along one extent: the least move that brings [start, start + size) inside [0, client), or its start
// to 0 when it is larger.
double MoveAlong(double start, double size, double client)
{
    if (size > client || start < 0) return -start;
    if (start + size > client) return client - (start + size);
    return 0;
}

} // namespace

FrameMove MoveIntoSight(FrameBox window, double clientWidth, double clientHeight)
{
    const bool partlyInSight = window.Left < clientWidth && window.Left + window.Width > 0 &&
                               window.Top < clientHeight && window.Top + window.Height > 0;
    if (partlyInSight) return {};
    return {MoveAlong(window.Left, window.Width, clientWidth), MoveAlong(window.Top, window.Height, clientHeight)};
}

} // namespace spanwright
