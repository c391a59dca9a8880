/*
 * Paints one or two horizontal lines by mapping the control's rectangle to device pixels and
 * filling whole rows there, in palette colours looked up at each painting. Lay and paintEvent both
 * take the height from Lines, which must match the number of colours listed for the look.
 */
#include "app/platform/rule.h"

#include <vector>

#include <QPainter>

#include "app/platform/device_pixels.h"

namespace spanwright {

Rule::Rule(Look look, QWidget* parent) : QWidget(parent), look_(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rule::Lay(int left, int top, int width) { setGeometry(left, top, width, Lines()); }

void Rule::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QRect device = OnDevicePixels(toDevice, QRect(0, 0, width(), Lines()));
    const int lineWidth = LineWidthInDevicePixels(toDevice.m22());
    const PaintingDevicePixels inDevicePixels(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The colours a frame's line of this look is drawn in, top down.
    const std::vector<QColor> lines =
        look_ == Look::Plain ? std::vector<QColor>{palette().color(QPalette::WindowText)}
                             : std::vector<QColor>{palette().color(QPalette::Dark), palette().color(QPalette::Light)};
    for (std::size_t line = 0; line < lines.size(); ++line)
        painter.fillRect(
            QRect(device.left(), device.top() + lineWidth * static_cast<int>(line), device.width(), lineWidth),
            lines[line]);
}

} // namespace spanwright
