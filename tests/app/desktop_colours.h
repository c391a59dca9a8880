#pragma once
// The colours of a dark desktop as Qt takes them, and the contrast of two colours as the screen
// shows them: for the tests of what the program paints on a light desktop and on a dark one.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

namespace spanwright::testing_support {

// The palette Qt's GTK theme reads from GNOME's dark desktop (Adwaita:dark): a dark window colour
// under dark bases and buttons, light texts.
inline QPalette DarkDesktop()
{
    QPalette dark;
    const QColor text(240, 240, 240);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(50, 50, 50)},
        {QPalette::WindowText, text},
        {QPalette::Base, QColor(36, 36, 36)},
        {QPalette::AlternateBase, QColor(43, 43, 43)},
        {QPalette::Button, QColor(50, 50, 50)},
        {QPalette::ButtonText, text},
        {QPalette::Text, text},
        {QPalette::BrightText, QColor(75, 75, 75)},
        {QPalette::Highlight, QColor(48, 140, 198)},
        {QPalette::HighlightedText, text},
        {QPalette::Light, QColor(75, 75, 75)},
        {QPalette::Midlight, QColor(42, 42, 42)},
        {QPalette::Mid, QColor(38, 38, 38)},
        {QPalette::Dark, QColor(33, 33, 33)},
        {QPalette::Shadow, QColor(25, 25, 25)},
    };
    for (const auto& [role, colour] : roles) dark.setColor(role, colour);
    return dark;
}

// While it lives, the application has the dark desktop's palette, when `dark` asks for it; the
// palette it had comes back after.
class DesktopScope {
public:
    explicit DesktopScope(bool dark) : saved_(QApplication::palette())
    {
        if (dark) QApplication::setPalette(DarkDesktop());
    }
    ~DesktopScope() { QApplication::setPalette(saved_); }
    DesktopScope(const DesktopScope&) = delete;
    DesktopScope& operator=(const DesktopScope&) = delete;

private:
    QPalette saved_;
};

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

} // namespace spanwright::testing_support
