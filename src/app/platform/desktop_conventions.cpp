#include "app/platform/desktop_conventions.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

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

// The menu the keyboard is on, shown also where the menu bar is too narrow for all its menus (a small
// main window, a maximised window's buttons beside them). Qt's bar lays its menus out from the left
// and hides those that do not fit behind its extension, the "»" at its right end; the arrows still
// walk onto them, and the keyboard is then on a menu the bar does not show, whose menu drops down off
// the bar, beyond the main window. So, while the keyboard is on such a menu, its title shows over
// the "»", right-aligned with it, drawn as the bar draws the menu the keyboard is on, and its menu
// drops down under that title. The bar itself is left as it is: its keys walk its menus in their
// order, and the title goes as the keyboard leaves them or comes to one the bar shows.
class MenuTheKeyboardIsOn : public QWidget {
public:
    // The one of `bar`, made at its first use.
    static MenuTheKeyboardIsOn* Of(QMenuBar* bar)
    {
        MenuTheKeyboardIsOn* made = Made(bar);
        return made != nullptr ? made : new MenuTheKeyboardIsOn(bar);
    }
    // The one of `bar` once made; null before.
    static MenuTheKeyboardIsOn* Made(const QMenuBar* bar)
    {
        // Known by its name: the class has no meta-object of its own to be told apart by.
        return static_cast<MenuTheKeyboardIsOn*>(
            bar->findChild<QWidget*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
    }

    // Left or Right, pressed on the bar or handed to it by its open menu, walks the bar's menus; the
    // title shows for the menu it comes to where the bar hides it, before anything is painted.
    void Walk(QKeyEvent* key)
    {
        // Given to the bar itself, past the filters: sent, it would come back to this one.
        static_cast<QObject*>(bar_)->event(key);
        Follow();
    }

    // Shows the title of the menu the keyboard is on where the bar hides it, or goes.
    void Follow()
    {
        menu_ = KeyboardOnAHiddenMenu();
        if (menu_ == nullptr) {
            hide();
            return;
        }
        const QRect title = bar_->actionGeometry(menu_);
        const QWidget* extension = Extension();
        const int right = extension->geometry().right() + 1;
        setGeometry(std::max(0, right - title.width()), title.y(), title.width(), title.height());
        raise();
        show();
        update();
    }

    // A menu of the bar drops down: the hidden menu the keyboard is on under its title.
    void Dropping(QMenu* menu)
    {
        Follow();
        if (menu_ == nullptr || menu != menu_->menu()) return;
        const int left = mapToGlobal(QPoint(0, 0)).x();
        const QRect screen = menu->screen()->availableGeometry();
        menu->move(std::clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - menu->width())),
                   menu->y());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (menu_ == nullptr) return;
        QPainter painter(this);
        QStyleOptionMenuItem option;
        option.initFrom(bar_);
        option.rect = rect();
        option.menuRect = rect();
        option.palette = bar_->palette();
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        if (const QMenu* open = menu_->menu(); open != nullptr && open->isVisible())
            option.state |= QStyle::State_Sunken;
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::NotCheckable;
        option.text = menu_->text();
        option.icon = menu_->icon();
        option.fontMetrics = bar_->fontMetrics();
        // Drawn for the bar, as the bar draws the menu the keyboard is on.
        style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &painter, bar_);
        style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, bar_);
    }

private:
    static constexpr const char* kName = "MenuTheKeyboardIsOn";

    explicit MenuTheKeyboardIsOn(QMenuBar* bar) : QWidget(bar), bar_(bar)
    {
        setObjectName(QLatin1String(kName));
        // The mouse acts on the bar beneath, as the bar lays it out.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        connect(qApp, &QApplication::focusChanged, this, &MenuTheKeyboardIsOn::Follow);
        // The mouse over one of the bar's menus takes the bar on to that one.
        connect(bar, &QMenuBar::hovered, this, [this] { QTimer::singleShot(0, this, &MenuTheKeyboardIsOn::Follow); });
    }

    // The extension (a tool button Qt's bar makes itself and names so); null where there is none.
    QToolButton* Extension() const
    {
        return bar_->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
    }

    // The menu the keyboard is on (or whose menu is open) where the bar hides it behind its
    // extension, which lists it; null while the bar shows it, or the keyboard is elsewhere.
    QAction* KeyboardOnAHiddenMenu() const
    {
        QAction* current = bar_->activeAction();
        if (current == nullptr) return nullptr;
        const QMenu* open = current->menu();
        if (!bar_->hasFocus() && (open == nullptr || !open->isVisible())) return nullptr;
        // The geometry asked lays the bar out first, which fills the extension's list.
        bar_->actionGeometry(current);
        const QToolButton* extension = Extension();
        if (extension == nullptr || extension->isHidden() || extension->menu() == nullptr) return nullptr;
        return extension->menu()->actions().contains(current) ? current : nullptr;
    }

    QMenuBar* bar_;
    QPointer<QAction> menu_;
};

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
            // A menu of a bar drops down: the bar's hidden menu the keyboard is on under its title.
            if (auto* menu = qobject_cast<QMenu*>(watched))
                if (QMenuBar* bar = MenuBarOfOpenMenu(menu))
                    if (MenuTheKeyboardIsOn* title = MenuTheKeyboardIsOn::Made(bar)) title->Dropping(menu);
            break;
        case QEvent::Hide:
            // A menu of a bar closes: the bar may have left the keys.
            if (auto* menu = qobject_cast<QMenu*>(watched))
                if (QMenuBar* bar = MenuBarOfOpenMenu(menu))
                    if (MenuTheKeyboardIsOn* title = MenuTheKeyboardIsOn::Made(bar))
                        QTimer::singleShot(0, title, [title] { title->Follow(); });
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
            if (auto* bar = qobject_cast<QMenuBar*>(watched);
                bar != nullptr && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
                key->modifiers() == Qt::NoModifier) {
                MenuTheKeyboardIsOn::Of(bar)->Walk(key);
                return true;
            }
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
