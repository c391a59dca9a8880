#pragma once
// Where what a painter draws falls among the pixels of a screen scaled by a fraction (125 %, 150 %):
// a logical pixel there is a pixel and a quarter or a half of the device, and a line one logical pixel
// wide is drawn one device pixel wide in one place and two in the next, or falls outside the control
// it belongs to. The frames, the focus frames, the rules and the grid lines are drawn on whole device
// pixels through these.
#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QRect>
#include <QTransform>
#include <QtGlobal>

namespace spanwright {

// How many device pixels wide a line of one logical pixel is drawn on a screen of `scale`: the whole
// device pixels that every logical pixel holds, at least one (one at 100 to 175 %, two at 200 %), so
// that every line is as wide as the others wherever it falls.
inline int LineWidthInDevicePixels(qreal scale) { return std::max(1, static_cast<int>(std::floor(scale + 1e-9))); }

// The device pixels a painter fills for `logical` drawn under `toDevice`: from its start to its end,
// each rounded to the nearest pixel edge, as Qt fills a cell. Rectangles side by side share no
// pixel and leave none between them.
inline QRect OnDevicePixels(const QTransform& toDevice, const QRect& logical)
{
    const QRectF device = toDevice.mapRect(QRectF(logical));
    const auto edge = [](qreal at) { return static_cast<int>(std::floor(at + 0.5)); };
    return QRect(QPoint(edge(device.left()), edge(device.top())),
                 QPoint(edge(device.right()) - 1, edge(device.bottom()) - 1));
}

// While it lives, what `painter` draws is in the device's pixels, whatever the scaling.
class PaintingDevicePixels {
public:
    explicit PaintingDevicePixels(QPainter& painter) : painter_(painter)
    {
        painter_.save();
        painter_.setWorldTransform(painter_.deviceTransform().inverted() * painter_.worldTransform());
    }
    ~PaintingDevicePixels() { painter_.restore(); }
    PaintingDevicePixels(const PaintingDevicePixels&) = delete;
    PaintingDevicePixels& operator=(const PaintingDevicePixels&) = delete;

private:
    QPainter& painter_;
};

} // namespace spanwright
