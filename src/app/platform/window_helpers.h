#pragma once
// The small steps every window takes between the core and its widgets: the core's UTF-8 texts as
// Qt's and back, a text with the CR LF line breaks the program keeps as a widget shows it (with
// "\n") and back, a widget placed at a position and size given in twips, and the measures every
// window's layout was made for.
#include <string>

#include <QString>
#include <QWidget>

#include "app/platform/units.h"

namespace spanwright {

// The windows' font is the dialog font 11 pixels high (8.25 points at 96 dots per inch): the font
// their twips were measured with (dialog_font.h).
constexpr int kWindowFontPixels = 11;
// A grid's standard row, and a row of labels, in twips: one line of that font with its margins.
constexpr int kRowHeightTwips = 240;

// The frame of the program's own dialogs: a title bar with its system menu and close button, no
// minimise or maximise button. Without CustomizeWindowHint the window manager of an X11 desktop is
// asked for every button of its default frame, whatever else the flags say.
inline constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Whether `control` can take the focus now: shown, enabled and taking the focus by Tab. A window
// gives the focus only to a control the user could reach by Tab.
inline bool ReachedByTab(const QWidget* control)
{
    return control != nullptr && control->isVisible() && control->isEnabled() &&
           (control->focusPolicy() & Qt::TabFocus) != 0;
}

// Whether `control`, a control of `window`, takes the focus by Tab as `window` shows it: shown in the
// window, enabled and taking the focus by Tab, whether or not the window itself shows at the moment
// (a frame restoring its window from minimised activates it before it shows it again).
inline bool ReachedByTabIn(const QWidget* window, const QWidget* control)
{
    return control != nullptr && window->isAncestorOf(control) && control->isVisibleTo(window) &&
           control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) != 0;
}

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

// CR LF as "\n", for a widget.
inline QString Shown(const std::string& text) { return Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A widget's text with every line break as CR LF, as the program keeps it.
inline std::string Kept(const QString& text)
{
    QString kept = text;
    kept.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    kept.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return S(kept);
}

inline void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace spanwright
