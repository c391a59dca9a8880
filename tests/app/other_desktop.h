#pragma once
// What another desktop changes of the program, for as long as the object lives.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace spanwright::testing_support {

// A desktop's own font and colours: the application's font and palette.
class DesktopFontAndColours {
public:
    DesktopFontAndColours(const QFont& font, const QPalette& palette)
        : font_(QApplication::font()), palette_(QApplication::palette())
    {
        QApplication::setFont(font);
        QApplication::setPalette(palette);
    }
    ~DesktopFontAndColours()
    {
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
    }
    DesktopFontAndColours(const DesktopFontAndColours&) = delete;
    DesktopFontAndColours& operator=(const DesktopFontAndColours&) = delete;

private:
    QFont font_;
    QPalette palette_;
};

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
