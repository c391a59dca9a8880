#pragma once
// Where what a painter draws falls among the pixels of a screen scaled by a fraction (125 %, 150 %):
// a logical pixel there is a pixel and a quarter or a half of the device, and a line one logical pixel
// wide is drawn one device pixel wide in one place and two in the next, or falls outside the control
// it belongs to. The frames, the focus frames, the rules and the grid lines are drawn on whole device
// pixels through these.
#include <algorithm>
#include <cmath>

#include <QtGlobal>

namespace spanwright {

// The first and the last device pixel a painter fills for a rectangle's span that it maps to
// [start, end) on its device: from its start to its end, each rounded to the nearest pixel edge, as
// Qt fills a cell. Spans side by side share no pixel and leave none between them.
struct PixelSpan {
    int first;
    int last;
};
inline PixelSpan DevicePixels(qreal start, qreal end)
{
    return {static_cast<int>(std::floor(start + 0.5)), static_cast<int>(std::floor(end + 0.5)) - 1};
}

// How many device pixels wide a line of one logical pixel is drawn on a screen of `scale`: the whole
// device pixels that every logical pixel holds, at least one (one at 100 to 175 %, two at 200 %), so
// that every line is as wide as the others wherever it falls.
inline int LineWidthInDevicePixels(qreal scale) { return std::max(1, static_cast<int>(std::floor(scale + 1e-9))); }

} // namespace spanwright
