#pragma once
// What the window tests read of what Qt paints: a widget's picture, where a logical rectangle of the
// widget lies in it, and its colours as the user tells them apart (the contrast of two colours as a
// screen shows them, the colour a text stands on, the stroke of a text or a symbol).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace spanwright::testing_support {

// What a widget paints, as the user sees it, in device pixels.
inline QImage Painted(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Where a logical rectangle of a widget lies in its picture on a screen scaled by `ratio`: in device
// pixels, the fractions of a pixel kept, as a painter maps it. (toAlignedRect() gives the pixels it
// touches.)
inline QRectF InPicture(const QRectF& logical, qreal ratio)
{
    return {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio};
}

// The first device pixel at or after a logical coordinate, and the last before one, on a screen
// scaled by `ratio`: the device pixels that lie wholly inside a logical span.
inline int FirstWholeDevicePixel(qreal logical, qreal ratio)
{
    return static_cast<int>(std::ceil(logical * ratio - 1e-9));
}
inline int LastWholeDevicePixel(qreal logical, qreal ratio)
{
    return static_cast<int>(std::floor(logical * ratio + 1e-9)) - 1;
}

// The device pixels wholly inside a logical rectangle of a widget, in its picture on a screen scaled
// by `ratio`: none of them takes a part of what lies around the rectangle.
inline QRect PixelsWithin(const QRect& logical, qreal ratio)
{
    return {QPoint(FirstWholeDevicePixel(logical.left(), ratio), FirstWholeDevicePixel(logical.top(), ratio)),
            QPoint(LastWholeDevicePixel(logical.left() + logical.width(), ratio),
                   LastWholeDevicePixel(logical.top() + logical.height(), ratio))};
}

// How far apart two pixels are: the most one of their colours differs by.
inline int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Whether two pixels differ so that the user sees it: by a quarter of the range in a colour at least,
// not the faint tint some styles add to a focused item.
inline bool PlainlyDifferent(QRgb a, QRgb b) { return ChannelDistance(a, b) >= 64; }

// The pixels of two pictures of a widget that differ plainly; every pixel where their sizes differ.
inline int PlainlyDifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (PlainlyDifferent(a.pixel(x, y), b.pixel(x, y))) ++count;
    return count;
}

// A colour's relative luminance, as the contrast of what a screen shows is measured.
inline double Luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// The contrast of two colours, from 1 (the same) to 21 (black and white).
inline double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `part` of `picture` have: what a text or a symbol there is painted on.
inline QRgb MostPainted(const QImage& picture, const QRect& part)
{
    std::map<QRgb, int> counts;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) ++counts[picture.pixel(x, y) & RGB_MASK];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The pixel of `part` of `picture` that stands out most from `background`: a stroke of a text or a
// symbol painted whole.
inline QRgb MostApart(const QImage& picture, const QRect& part, QRgb background)
{
    QRgb most = background;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (Contrast(picture.pixel(x, y), background) > Contrast(most, background)) most = picture.pixel(x, y);
    return most;
}

} // namespace spanwright::testing_support
