#pragma once
// What the tests of the picture checks draw besides the kit's own helpers.
#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

// A rectangle filled with `fill`, outlined with `pen` (none by default).
inline void Box(QPainter& p, QRectF r, QColor fill, QPen pen = Qt::NoPen)
{
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawRect(r);
    p.restore();
}
