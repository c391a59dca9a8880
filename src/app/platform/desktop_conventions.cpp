#include "app/platform/desktop_conventions.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStyleOptionComplex>
#include <QStyleOptionMenuItem>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include "app/platform/device_pixels.h"
#include "app/platform/in_sight.h"

namespace spanwright {

namespace {

// The style of the desktop, with the focus shown where it leaves it out.
class FocusShowingStyle : public QProxyStyle {
public:
    explicit FocusShowingStyle(QStyle* desktop) : QProxyStyle(desktop) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && KeyboardIsOn(option, widget)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item != nullptr) {
                // Drawn as the menu the user pressed: the desktop's own highlight of a menu.
                QStyleOptionMenuItem highlighted(*item);
                highlighted.state |= State_Sunken;
                QProxyStyle::drawControl(element, &highlighted, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton) DrawButtonFocus(option, painter, widget);
        if (element == CE_TabBarTabLabel) DrawTabFocus(option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_MdiControls) {
            DrawWindowButtonsInMenuBar(option, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The frame of a grid, a text or a page of tabs.
        if (element == PE_Frame || element == PE_FrameTabWidget) {
            DrawFrameOnDevicePixels(element, option, painter, widget);
            return;
        }
        // The focus of an option button or a check box: the desktop's dotted frame around its text,
        // in the text's colour, as a focused button has it, where the style draws a ring in its
        // highlight colour that hardly shows on a dark desktop.
        if (element == PE_FrameFocusRect && (qobject_cast<const QRadioButton*>(widget) != nullptr ||
                                             qobject_cast<const QCheckBox*>(widget) != nullptr)) {
            DrawFocusFrame(*painter, option->rect, option->palette.color(QPalette::WindowText));
            return;
        }
        // The background of a cell of a grid.
        if (element == PE_PanelItemViewItem || element == PE_PanelItemViewRow) {
            DrawCellUnderGridLines(element, option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // The menu bar's item the keyboard is on: the current item of a menu bar that holds the focus,
    // which it does only while the keyboard is on it (the mouse over an item leaves the focus where
    // it was).
    static bool KeyboardIsOn(const QStyleOption* option, const QWidget* widget)
    {
        return option->state.testFlag(State_Selected) && !option->state.testFlag(State_Sunken) &&
               qobject_cast<const QMenuBar*>(widget) != nullptr && widget->hasFocus();
    }

    // A dotted frame inside a focused button's edge, as the desktop marks the button that Enter and
    // Space press: the default button's own frame no longer looks like the focus. Shown however the
    // focus came, as every window shows its focus from the start.
    void DrawButtonFocus(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button == nullptr || !button->state.testFlag(State_HasFocus)) return;
        DrawFocusFrame(*painter, subElementRect(SE_PushButtonFocusRect, button, widget),
                       button->palette.color(QPalette::ButtonText));
    }

    // A dotted frame around the text of the current tab of a tab bar that holds the focus, as a
    // focused button has it: the style marks that tab only by a tint, which hardly shows. As far from
    // the text as an option button's frame, inside the tab's edge.
    void DrawTabFocus(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (tab == nullptr || !tab->state.testFlag(State_HasFocus)) return;
        const QRect text = proxy()->itemTextRect(
            tab->fontMetrics, proxy()->subElementRect(SE_TabBarTabText, tab, widget),
            Qt::AlignCenter | Qt::TextShowMnemonic, tab->state.testFlag(State_Enabled), tab->text);
        DrawFocusFrame(*painter, text.adjusted(-3, -2, 3, 2) & tab->rect.adjusted(1, 1, -1, -1),
                       tab->palette.color(QPalette::WindowText));
    }

    // The minimise, restore and close buttons of a maximised child window, which stand in the main
    // window's menu bar: drawn as the style draws them, their symbols in the menu bar's text colour.
    // The style's own symbols are pictures in a fixed grey, which hardly shows on a dark menu bar.
    void DrawWindowButtonsInMenuBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
    {
        const QWidget* bar = widget != nullptr ? widget->parentWidget() : nullptr;
        const QColor text = (bar != nullptr ? bar->palette() : option->palette).color(QPalette::ButtonText);
        const int symbolSize = proxy()->pixelMetric(PM_TitleBarButtonIconSize, option, widget);
        const struct {
            SubControl button;
            StandardPixmap symbol;
        } buttons[] = {{SC_MdiMinButton, SP_TitleBarMinButton},
                       {SC_MdiNormalButton, SP_TitleBarNormalButton},
                       {SC_MdiCloseButton, SP_TitleBarCloseButton}};
        for (const auto& [button, symbol] : buttons) {
            if (!option->subControls.testFlag(button)) continue;
            QStyleOptionButton face;
            face.QStyleOption::operator=(*option);
            face.state &= ~State_MouseOver;
            const bool pressed = option->activeSubControls.testFlag(button) && option->state.testFlag(State_Sunken);
            face.state |= pressed ? State_Sunken : State_Raised;
            face.state &= pressed ? ~State_Raised : ~State_Sunken;
            face.rect = proxy()->subControlRect(CC_MdiControls, option, button, widget);
            proxy()->drawPrimitive(PE_PanelButtonCommand, &face, painter, widget);
            const QPoint shift = pressed ? QPoint(proxy()->pixelMetric(PM_ButtonShiftHorizontal, &face, widget),
                                                  proxy()->pixelMetric(PM_ButtonShiftVertical, &face, widget))
                                         : QPoint();
            const QPixmap picture = proxy()->standardIcon(symbol, &face, widget).pixmap(QSize(symbolSize, symbolSize));
            proxy()->drawItemPixmap(painter, face.rect.translated(shift), Qt::AlignCenter, InColour(picture, text));
        }
    }

    // A symbol drawn in shades of grey, as the style's pictures are, in `colour`: each pixel as
    // opaque as it is dark, the darkest wholly.
    static QPixmap InColour(const QPixmap& symbol, const QColor& colour)
    {
        QImage image = symbol.toImage().convertToFormat(QImage::Format_ARGB32);
        const auto ink = [](QRgb pixel) { return qAlpha(pixel) * (255 - qGray(pixel)); };
        int darkest = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) darkest = std::max(darkest, ink(image.pixel(x, y)));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QColor shade = colour;
                shade.setAlphaF(colour.alphaF() * ink(image.pixel(x, y)) / darkest);
                image.setPixelColor(x, y, shade);
            }
        return QPixmap::fromImage(image);
    }

    // The background of a cell of a grid that shows its lines, reaching under the lines before it, on
    // its left and above it. The grids draw their lines on whole device pixels (FixedGrid), and on a
    // screen scaled by a fraction (125 %) a line leaves a device pixel of its logical pixel free in
    // one place and none in the next: there the cell's background shows, the highlight of a selected
    // row too, not the grid's white under it. Where the line covers it all, nothing of it changes.
    void DrawCellUnderGridLines(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
    {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        const auto* grid = qobject_cast<const QTableView*>(widget);
        if (cell == nullptr || grid == nullptr || !grid->showGrid()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionViewItem reaching(*cell);
        reaching.rect.adjust(-1, -1, 0, 0);
        painter->save();
        // The item drawing keeps its painting inside the cell.
        painter->setClipRect(reaching.rect);
        QProxyStyle::drawPrimitive(element, &reaching, painter, widget);
        painter->restore();
    }

    // A frame drawn on the outermost device pixels of its control. On a screen scaled by a fraction
    // (125 %) a control's edge may fall between device pixels; the style's line, a logical pixel wide
    // along that edge, then lies half outside the control, or under its contents (a grid's headings,
    // a scroll bar), which paint over it: the frame loses a side. The control's outermost device
    // pixels are its own and its contents leave them free. At a whole scaling the style's lines lie
    // on whole pixels already and are left as they are.
    void DrawFrameOnDevicePixels(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
    {
        const QTransform toDevice = painter->deviceTransform();
        const qreal scale = toDevice.m11();
        if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale == std::floor(scale)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const PaintingDevicePixels inDevicePixels(*painter);
        // The option of its own kind, which the style reads, on the device's pixels.
        const auto drawMoved = [&](auto moved) {
            moved.rect = OnDevicePixels(toDevice, moved.rect);
            QProxyStyle::drawPrimitive(element, &moved, painter, widget);
        };
        if (const auto* pages = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option))
            drawMoved(*pages);
        else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
            drawMoved(*frame);
        else
            drawMoved(*option);
    }
};

} // namespace

void DrawFocusFrame(QPainter& painter, const QRect& frame, const QColor& colour, const QRect& part)
{
    // In device pixels, whatever the scaling: one logical unit is one and a half device pixels on a
    // screen scaled to 150 %, and a line of it would be one pixel wide on two sides and two on the
    // others, or fall outside the part it is drawn in.
    const QTransform toDevice = painter.deviceTransform();
    const QRect device = OnDevicePixels(toDevice, frame);
    const int left = device.left(), right = device.right(), top = device.top(), bottom = device.bottom();
    if (right - left < 1 || bottom - top < 1) return;
    const QRect devicePart = OnDevicePixels(toDevice, part.isNull() ? frame : part);
    const int partLeft = devicePart.left(), partRight = devicePart.right();
    const int partTop = devicePart.top(), partBottom = devicePart.bottom();
    const PaintingDevicePixels inDevicePixels(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Every other pixel, counted from the top left corner, as the desktop dots its focus frame; the
    // same pixels however the frame is drawn in parts.
    const auto dot = [&](int x, int y) {
        if (x >= partLeft && x <= partRight && y >= partTop && y <= partBottom && (x - left + y - top) % 2 == 0)
            painter.fillRect(QRect(x, y, 1, 1), colour);
    };
    for (int x = std::max(left, partLeft); x <= std::min(right, partRight); ++x) {
        dot(x, top);
        dot(x, bottom);
    }
    for (int y = std::max(top + 1, partTop); y <= std::min(bottom - 1, partBottom); ++y) {
        dot(left, y);
        dot(right, y);
    }
}

namespace {

// Whether a key event is Enter, or the keypad's Enter, pressed alone.
bool IsEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The button a key event given to `watched` presses as Enter: the focused button itself, shown and
// enabled; null for any other key or control.
QPushButton* ButtonEnterPresses(QObject* watched, const QKeyEvent* key)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || button != QApplication::focusWidget() || !IsEnter(key)) return nullptr;
    return button->isVisible() && button->isEnabled() ? button : nullptr;
}

// Puts the keyboard on the menu bar of `window`, on its first menu, as Alt pressed and let go alone
// does: the menu is highlighted, the arrows go from menu to menu, Down or Enter opens it and Escape
// gives the keyboard back to the control that had it. When the keyboard is on the menu bar already,
// it goes back, as with Alt. Qt's menu bar watches its window for an Alt that is pressed and let go
// with no other key; it learns of the press from the shortcut override Qt sends ahead of every key
// press the program sends.
void PutKeyboardOnMenuBar(QWidget* window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// The menu bar that `watched`, a menu that is open as it takes a key, belongs to: a menu dropped from
// the bar or a submenu of one; null for anything else (a box's own menu).
QMenuBar* MenuBarOfOpenMenu(QObject* watched)
{
    const auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr) return nullptr;
    for (QWidget* up = menu->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* bar = qobject_cast<QMenuBar*>(up)) return bar;
        if (qobject_cast<QMenu*>(up) == nullptr) return nullptr;
    }
    return nullptr;
}

// Closes the menus open over `bar` and takes the keyboard off the bar, as Escape pressed until the
// bar is left does: the control that had the keyboard before the bar took it has it again. A menu
// the mouse opened leaves the keyboard where it was.
void LeaveMenuBar(QMenuBar* bar)
{
    while (QWidget* open = QApplication::activePopupWidget())
        if (!open->close()) break;
    if (bar->hasFocus()) PutKeyboardOnMenuBar(bar->window());
}

// Alt, without the Ctrl that with Alt is AltGr on some desktops, with a key that carries a
// character: the menus have no access keys, and the desktop's boxes and grids take no such key.
bool IsAltWithACharacter(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    const QList<uint> characters = key->text().toUcs4();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !characters.isEmpty() &&
           QChar::isPrint(characters.constFirst());
}

// Opens the menu of the control that holds the keyboard as the platform does for the Menu key: at
// the control's caret, shown by the control or by the nearest of its parents that has one.
void OpenMenuOfFocus(QWidget* focus)
{
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at), Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &menu);
}

// The keys of the conventions, the buttons that are no default, and every window showing its focus
// from the start. A key this filter takes never reaches the control, nor the step that brings a
// control into sight as a key reaches it (in_sight.h), whichever of the two filters of the
// application runs first: what it does with a key it brings into sight itself (Enter on a button),
// or through the event it sends (Shift+F10's menu, which in_sight.h brings like the Menu key's).
class DesktopKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            // Qt makes a dialog's first button its default as the dialog shows, and any button the
            // default while it has the focus, unless the button is told otherwise. The desktop has
            // only the default its window names, which that window sets itself; a button is polished
            // before it first shows.
            if (auto* button = qobject_cast<QPushButton*>(watched)) button->setAutoDefault(false);
            break;
        case QEvent::Show:
            // Qt shows where the focus is only once the keyboard has moved it in a window; the user
            // who opened a window from the keyboard needs to see it at once, and so does any other.
            if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->isWindow())
                widget->setAttribute(Qt::WA_KeyboardFocusChange);
            break;
        case QEvent::ShortcutOverride:
            // Enter on a focused button is the button's: no Enter of its window's takes it first.
            if (ButtonEnterPresses(watched, static_cast<QKeyEvent*>(event)) != nullptr) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (QPushButton* button = ButtonEnterPresses(watched, key)) {
                // Once for a key held down, as a click, on a button the user sees.
                BringControlIntoSight(button, Showing::WhereKeysAct);
                if (!key->isAutoRepeat()) button->click();
                return true;
            }
            if (IsAltWithACharacter(key)) return true;
            // Shift+F10 is the desktops' other Menu key.
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
                auto* focus = QApplication::focusWidget();
                if (watched == focus && focus->isEnabled() && QApplication::activePopupWidget() == nullptr) {
                    OpenMenuOfFocus(focus);
                    return true;
                }
            }
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
                // With a menu open the keys go to the menu: F10 closes it and leaves the menu bar.
                if (QMenuBar* bar = MenuBarOfOpenMenu(watched)) {
                    LeaveMenuBar(bar);
                    return true;
                }
                auto* widget = qobject_cast<QWidget*>(watched);
                auto* window = widget != nullptr ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
                if (window != nullptr && (widget == QApplication::focusWidget() || widget == window)) {
                    PutKeyboardOnMenuBar(window);
                    return true;
                }
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

// A text larger than the visible part of the main window's area keeps the caret the keys move in
// the user's sight, as every focused text does (in_sight.h).
template <class Box> void MakeReadByKeys(Box* box)
{
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

} // namespace

void KeepDesktopConventions(QApplication& application)
{
    QApplication::setStyle(NewConventionsStyle());
    application.installEventFilter(new DesktopKeys(&application));
}

QStyle* NewConventionsStyle(QStyle* desktop) { return new FocusShowingStyle(desktop); }

void ReadByKeys(QTextEdit* box) { MakeReadByKeys(box); }
void ReadByKeys(QPlainTextEdit* box) { MakeReadByKeys(box); }

void TurnPagesFromAnywhereIn(QWidget* window, QTabWidget* pages)
{
    const auto turn = [pages](int by) {
        const int count = pages->count();
        if (count < 2) return;
        // A control of the page that goes out of sight hands the keyboard to the page control, on the
        // tab of the page that comes: the user sees where it is, and Tab leads into that page.
        const QWidget* focus = QApplication::focusWidget();
        const bool onPage = focus != nullptr && pages->isAncestorOf(focus);
        pages->setCurrentIndex((pages->currentIndex() + by + count) % count);
        if (onPage && !pages->tabBar()->hasFocus()) pages->tabBar()->setFocus(Qt::ShortcutFocusReason);
        // The tab that names the page shows, wherever the keyboard is.
        BringControlIntoSight(pages->tabBar(), Showing::WhereKeysAct);
    };
    new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_PageDown), window, [turn] { turn(1); }, Qt::WidgetWithChildrenShortcut);
    new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_PageUp), window, [turn] { turn(-1); }, Qt::WidgetWithChildrenShortcut);
}

} // namespace spanwright
