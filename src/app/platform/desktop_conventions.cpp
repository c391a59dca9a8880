#include "app/platform/desktop_conventions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "app/platform/conventions_style.h"
#include "app/platform/focus_hand_over.h"
#include "app/platform/gone_focus_windows.h"
#include "app/platform/in_sight.h"

namespace spanwright {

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
    HandTheFocusOnAfterPresses(application);
    UnlinkFocusWindowsThatGo(application);
}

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
        // The tab that names the page shows; from a box outside the pages, where the keyboard stays,
        // only as far as the box's caret, where the next letter goes, stays in sight too.
        const bool inABox = !onPage && focus != nullptr && KeysActAtACaret(focus);
        BringControlIntoSight(pages->tabBar(), Showing::WhereKeysAct, inABox ? focus : nullptr);
    };
    new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_PageDown), window, [turn] { turn(1); }, Qt::WidgetWithChildrenShortcut);
    new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_PageUp), window, [turn] { turn(-1); }, Qt::WidgetWithChildrenShortcut);
}

} // namespace spanwright
