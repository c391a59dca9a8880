#include "app/platform/rule.h"

#include <vector>

#include <QPainter>

#include "app/platform/device_pixels.h"

namespace spanwright {

Rule::Rule(Look look, QWidget* parent) : QWidget(parent), look_(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rule::Lay(int left, int top, int width) { setGeometry(left, top, width, Lines() + 1); }

void Rule::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QRectF device = toDevice.mapRect(QRectF(0, 0, width(), Lines()));
    const PixelSpan across = DevicePixels(device.left(), device.right());
    const int top = DevicePixels(device.top(), device.bottom()).first;
    const int lineWidth = LineWidthInDevicePixels(toDevice.m22());
    // What is drawn from here on is in the device's pixels.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The colours a frame's line of this look is drawn in, top down.
    const std::vector<QColor> lines =
        look_ == Look::Plain ? std::vector<QColor>{palette().color(QPalette::WindowText)}
                             : std::vector<QColor>{palette().color(QPalette::Dark), palette().color(QPalette::Light)};
    for (std::size_t line = 0; line < lines.size(); ++line)
        painter.fillRect(
            QRect(across.first, top + lineWidth * static_cast<int>(line), across.last - across.first + 1, lineWidth),
            lines[line]);
}

} // namespace spanwright
