#pragma once
// What another desktop changes of the program, for as long as a scope lives (its colours, its font,
// the order of its dialogs' buttons): for the tests of what the program paints and prints on a light
// desktop and on a dark one. (What they read of what is painted is app/pictures.h.)
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include <QApplication>
#include <QColor>
#include <QDialogButtonBox>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>

#include "app/platform/conventions_style.h"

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

// The desktops the tests of colours run on: the light one the tests run on otherwise, and GNOME's
// dark one (DarkDesktop).
enum class Desktop { Light, Dark };

// A test's name for a desktop it runs on, and the desktop as a failure message names it.
inline std::string DesktopName(const ::testing::TestParamInfo<Desktop>& info)
{
    return info.param == Desktop::Dark ? "Dark" : "Light";
}
inline void PrintTo(Desktop desktop, std::ostream* out)
{
    *out << (desktop == Desktop::Dark ? "the dark desktop" : "the light desktop");
}

// While it lives, the application has another desktop's palette and, where one is given, its font.
// What the application had comes back after.
class DesktopScope {
public:
    // The palette of `desktop`: the dark desktop's, or the light one's the tests run on, as it is.
    explicit DesktopScope(Desktop desktop)
    {
        if (desktop == Desktop::Dark) Take(DarkDesktop());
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

// A desktop whose dialogs lay their buttons out in another order (GNOME's puts Cancel first and Yes
// last, as the gtk3 platform theme does), for as long as it lives: the program's own style, over a
// desktop style that answers that order.
class DesktopButtonLayout {
public:
    explicit DesktopButtonLayout(QDialogButtonBox::ButtonLayout layout) : program_(QApplication::style())
    {
        // Kept for the end: Qt deletes a replaced style only while the application owns it.
        program_->setParent(nullptr);
        QApplication::setStyle(NewConventionsStyle(new OtherOrder(layout)));
    }
    ~DesktopButtonLayout() { QApplication::setStyle(program_); }
    DesktopButtonLayout(const DesktopButtonLayout&) = delete;
    DesktopButtonLayout& operator=(const DesktopButtonLayout&) = delete;

private:
    // The desktop's own style, with the other order.
    class OtherOrder : public QProxyStyle {
    public:
        explicit OtherOrder(QDialogButtonBox::ButtonLayout layout) : layout_(layout) {}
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
