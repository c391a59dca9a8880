#pragma once
// What another desktop changes of the program, for as long as a scope lives (its colours, its font,
// the order of its dialogs' buttons), and the contrast of two colours as the screen shows them: for
// the tests of what the program paints and prints on a light desktop and on a dark one.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include <QApplication>
#include <QColor>
#include <QDialogButtonBox>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QStyleFactory>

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

// While it lives, the application has another desktop's palette and, where one is given, its font:
// the dark desktop's palette where `dark` asks for it (else the desktop stays as it is). What the
// application had comes back after.
class DesktopScope {
public:
    explicit DesktopScope(bool dark)
    {
        if (dark) Take(DarkDesktop());
    }
    DesktopScope(const QFont& font, const QPalette& palette)
    {
        font_ = QApplication::font();
        QApplication::setFont(font);
        Take(palette);
    }
    ~DesktopScope()
    {
        if (font_) QApplication::setFont(*font_);
        if (palette_) QApplication::setPalette(*palette_);
    }
    DesktopScope(const DesktopScope&) = delete;
    DesktopScope& operator=(const DesktopScope&) = delete;

private:
    void Take(const QPalette& palette)
    {
        palette_ = QApplication::palette();
        QApplication::setPalette(palette);
    }

    std::optional<QFont> font_;
    std::optional<QPalette> palette_;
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

// A desktop whose dialogs lay their buttons out in another order: the program's style answers the
// dialog button layout of another desktop (GNOME's puts Cancel first and Yes last, as the gtk3
// platform theme does).
class DesktopButtonLayout {
public:
    explicit DesktopButtonLayout(QDialogButtonBox::ButtonLayout layout) : program_(QApplication::style())
    {
        // Kept for the end: Qt deletes a replaced style only while the application owns it.
        program_->setParent(nullptr);
        QApplication::setStyle(new Style(layout));
    }
    ~DesktopButtonLayout() { QApplication::setStyle(program_); }
    DesktopButtonLayout(const DesktopButtonLayout&) = delete;
    DesktopButtonLayout& operator=(const DesktopButtonLayout&) = delete;

private:
    class Style : public QProxyStyle {
    public:
        explicit Style(QDialogButtonBox::ButtonLayout layout)
            : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), layout_(layout)
        {
        }
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* answer) const override
        {
            if (hint == SH_DialogButtonLayout) return layout_;
            return QProxyStyle::styleHint(hint, option, widget, answer);
        }

    private:
        QDialogButtonBox::ButtonLayout layout_;
    };

    QPointer<QStyle> program_;
};

} // namespace spanwright::testing_support
