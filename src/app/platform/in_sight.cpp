#include "app/platform/in_sight.h"

#include <optional>
#include <utility>

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include "core/frame/frame_layout.h"

namespace spanwright {

namespace {

// A click of the mouse (a button held down) moves the focus, a row or a caret where the user sees
// it, and activates a window where the user sees it: the steps bring nothing into sight meanwhile.
bool ByAClick() { return QApplication::mouseButtons() != Qt::NoButton; }

// The frame of the child window that holds `widget`; null for a widget of no child window. A window
// of its own that a child window shows (a box, a menu) is held by none: its parent is that window,
// but it stands on the screen, and its keys act in it, not behind it.
const QMdiSubWindow* FrameHolding(const QWidget* widget)
{
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget())
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(widget)) return frame;
    return nullptr;
}

// The view through which `frame` shows its window's layout, scrolled where the frame gives the
// layout less room than it takes; null for a frame that shows its window as it is.
QAbstractScrollArea* LayoutViewOf(const QMdiSubWindow* frame) { return qobject_cast<QScrollArea*>(frame->widget()); }

// A rectangle of `viewport`, a view's viewport, in the coordinates of `control`, the view; empty
// where it does not show in the viewport.
QRect InControl(const QWidget* control, const QWidget* viewport, const QRect& rect)
{
    const QRect shown = rect & viewport->rect();
    return shown.isEmpty() ? QRect() : shown.translated(viewport->mapTo(control, QPoint(0, 0)));
}

// The part of `control` the keys act on, in its own coordinates: a grid's or list's current row, a
// text's caret; the whole control for any other control, or where that part lies outside the
// control's own sight.
QRect KeysActAt(const QWidget* control)
{
    QRect part;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
        const QModelIndex current = view->currentIndex();
        if (current.isValid()) {
            // The whole row the current item stands in, as wide as the view shows it.
            const QRect item = view->visualRect(current);
            part = InControl(control, view->viewport(), QRect(0, item.y(), view->viewport()->width(), item.height()));
        }
    } else if (const auto* text = qobject_cast<const QTextEdit*>(control)) {
        part = InControl(control, text->viewport(), text->cursorRect());
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) {
        part = InControl(control, plain->viewport(), plain->cursorRect());
    }
    return part.isEmpty() ? control->rect() : part;
}

// A rectangle of `widget` (in its own coordinates) in those of `viewport`.
FrameBox BoxIn(const QWidget* viewport, const QWidget* widget, const QRect& rect)
{
    const QPoint at = widget->mapTo(viewport, rect.topLeft());
    return {static_cast<double>(at.x()), static_cast<double>(at.y()), static_cast<double>(rect.width()),
            static_cast<double>(rect.height())};
}

// Scrolls `view` by whole pixels: what it shows moves right by the move's X and down by its Y (left
// and up for negative ones), as far as its scroll bars reach.
void ScrollBy(QAbstractScrollArea* view, FrameMove move)
{
    // A scroll bar's value is how far the view is scrolled: what it shows moves left, or up, as it
    // grows.
    QScrollBar* across = view->horizontalScrollBar();
    QScrollBar* down = view->verticalScrollBar();
    if (move.X != 0) across->setValue(across->value() - static_cast<int>(move.X));
    if (move.Y != 0) down->setValue(down->value() - static_cast<int>(move.Y));
}

// What of `rect`, a rectangle of `control`, the view of its window shows; all of it for a control
// of no such view, and where the view shows nothing of it.
QRect ShownByWindow(const QMdiSubWindow* frame, const QWidget* control, const QRect& rect)
{
    const QAbstractScrollArea* view = LayoutViewOf(frame);
    if (view == nullptr || !view->viewport()->isAncestorOf(control)) return rect;
    const QRect shown = rect & QRect(control->mapFrom(view->viewport(), QPoint(0, 0)), view->viewport()->size());
    return shown.isEmpty() ? rect : shown;
}

// The first of the step's two levels: the view of the control's window scrolls its layout the least
// that shows `shown`, a part of `control`, or, larger than the view, where the keys act on it,
// `keysAt` (ControlIntoSight).
void ShowInWindow(const QMdiSubWindow* frame, const QWidget* control, const QRect& shown, const QRect& keysAt)
{
    QAbstractScrollArea* view = LayoutViewOf(frame);
    if (view == nullptr || !view->viewport()->isAncestorOf(control)) return;
    const QWidget* viewport = view->viewport();
    ScrollBy(view, ControlIntoSight(BoxIn(viewport, control, shown), BoxIn(viewport, control, keysAt),
                                    viewport->width(), viewport->height()));
}

// Where a view is scrolled to.
struct Scroll {
    int across = 0;
    int down = 0;
    bool operator==(const Scroll&) const = default;
};
Scroll ScrollOf(const QAbstractScrollArea* view)
{
    return view == nullptr ? Scroll()
                           : Scroll{view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
}
void ScrollTo(QAbstractScrollArea* view, Scroll scroll)
{
    if (view == nullptr) return;
    view->horizontalScrollBar()->setValue(scroll.across);
    view->verticalScrollBar()->setValue(scroll.down);
}

// Where the two views that the steps scroll for a control stand: its window's and the area's.
struct Scrolls {
    Scroll window;
    Scroll area;
    bool operator==(const Scrolls&) const = default;
};
Scrolls ScrollsOf(const QMdiSubWindow* frame) { return {ScrollOf(LayoutViewOf(frame)), ScrollOf(frame->mdiArea())}; }

// A key press on its way to the focused control of a window: where the key acts comes into sight as
// the control receives it, before the control acts on it, and goes back out of sight when the
// control leaves the key unused. It watches the control as the control's own filter, which Qt runs
// after every filter of the application whatever their order: a key that such a filter takes (the
// desktop conventions' Alt with a character, Enter on a button, Shift+F10) never reaches it, and
// brings nothing into sight unless the one who takes it does so.
class Arrival : public QObject {
public:
    // Waits for `key`, a key press given to `control`; a key waited for before is forgotten.
    void Await(QWidget* control, const QEvent* key)
    {
        Forget();
        control_ = control;
        key_ = key;
        control->installEventFilter(this);
    }

    // Whether `event`, given to `widget`, is the key waited for, which its control left unused and
    // Qt hands on to the control's parents.
    bool LeftBy(const QEvent* event, const QWidget* widget) const
    {
        return key_ != nullptr && event == key_ && control_ != nullptr && widget->isAncestorOf(control_);
    }

    // The control left the key: what its step scrolled goes back, and the key is done.
    void PutBack()
    {
        if (scrolled_ && frame_ != nullptr) {
            ScrollTo(LayoutViewOf(frame_), scrolled_->window);
            ScrollTo(frame_->mdiArea(), scrolled_->area);
        }
        Forget();
    }

    // The key is done (let go, or another comes): nothing is waited for.
    void Forget()
    {
        if (control_ != nullptr) control_->removeEventFilter(this);
        control_ = nullptr;
        key_ = nullptr;
        frame_ = nullptr;
        scrolled_.reset();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event != key_ || watched != control_ || scrolled_) return false;
        frame_ = FrameHolding(control_);
        if (frame_ != nullptr) scrolled_ = ScrollsOf(frame_);
        BringControlIntoSight(control_, Showing::WhereKeysAct);
        control_->removeEventFilter(this);
        return false;
    }

private:
    QPointer<QWidget> control_;
    const QEvent* key_ = nullptr;
    // The control's window, and where its views stood before the key's step scrolled them.
    QPointer<const QMdiSubWindow> frame_;
    std::optional<Scrolls> scrolled_;
};

// The steps of one area: at its activations, at the focus's moves and at the keys pressed in its
// windows. The area's windows hand it the keys their controls leave unused, and it takes none.
class Keeper : public QObject {
public:
    explicit Keeper(QMdiArea* area) : QObject(area), area_(area)
    {
        connect(area, &QMdiArea::subWindowActivated, this, &Keeper::Activated);
        connect(qApp, &QApplication::focusChanged, this, &Keeper::FocusMoved);
        // Sees every key press, and every menu opened by a key, at every widget it passes, before the
        // widget itself; the arrival step then runs after every filter of the application, whatever
        // order they were installed in (Arrival).
        qApp->installEventFilter(this);
    }

protected:
    // Sees a key press at every widget it passes, before any widget takes it: first at the focused
    // control, then at each of its parents in turn while none takes it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            arrival_.Forget();
            tabbing_ = nullptr;
        }
        if (event->type() == QEvent::ContextMenu) return MenuByAKey(watched, static_cast<QContextMenuEvent*>(event));
        if (event->type() != QEvent::KeyPress) return false;
        if (watched == area_) {
            // Qt's scroll area would scroll by the arrow and page keys: the area passes them on.
            event->ignore();
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget == QApplication::focusWidget()) {
            arrival_.Forget();
            tabbing_ = nullptr;
            if (!InAWindow(widget)) return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            // Tab and Shift+Tab move the focus, which brings where it goes; they act on nothing where
            // the focus was.
            const bool tab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                             (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
            if (tab)
                tabbing_ = FrameHolding(widget);
            else
                arrival_.Await(widget, event);
        } else if (widget != nullptr && arrival_.LeftBy(event, widget)) {
            arrival_.PutBack();
        }
        return false;
    }

private:
    // Whether `widget` is a control of a window of this area.
    bool InAWindow(const QWidget* widget) const
    {
        const QMdiSubWindow* frame = FrameHolding(widget);
        return frame != nullptr && frame->mdiArea() == area_;
    }

    // A menu the keys open (the Menu key, Shift+F10) for the focused control opens at its caret,
    // which comes into sight first: the menu then opens where the control shows, and no Cut or
    // Delete of it acts on a text the user does not see.
    bool MenuByAKey(QObject* watched, QContextMenuEvent* menu)
    {
        auto* control = qobject_cast<QWidget*>(watched);
        if (menu->reason() != QContextMenuEvent::Keyboard || control == nullptr ||
            control != QApplication::focusWidget() || !InAWindow(control))
            return false;
        const QMdiSubWindow* frame = FrameHolding(control);
        const Scrolls before = ScrollsOf(frame);
        BringControlIntoSight(control, Showing::WhereKeysAct);
        if (ScrollsOf(frame) == before) return false;
        // The caret stays where it was in the control, which now lies elsewhere on the screen.
        QContextMenuEvent moved(QContextMenuEvent::Keyboard, menu->pos(), control->mapToGlobal(menu->pos()),
                                menu->modifiers());
        QCoreApplication::sendEvent(control, &moved);
        menu->setAccepted(moved.isAccepted());
        return true;
    }

    // A window becomes the active one: it comes into sight, once for this activation. The area gives
    // up its active window while the main window is not the active one and takes the same window up
    // again after: the user may have scrolled away from it meanwhile, and nothing moves.
    void Activated(const QMdiSubWindow* frame)
    {
        if (frame == nullptr || frame == activated_) return;
        activated_ = frame;
        BringWindowIntoSight(frame);
    }

    // The focus moves to `now`. Into a window other than the active one, it moves at that window's
    // activation, which it starts (Qt focuses the window's control before it names the window
    // active): the window comes into sight with that control. From one control of the active window
    // to another, the control comes into sight; so does the control Tab or Shift+Tab moves it to
    // round the window's ends, where it passes through the window's frame. Coming back to the
    // active window (from a dialog, the menu bar, another program), to the control it left, it moves
    // nothing; to another one, which the program gave the focus meanwhile (the box a refusal's
    // message points at), that control comes into sight.
    void FocusMoved(QWidget* old, QWidget* now)
    {
        const bool fromOutside = !InAWindow(old);
        if (!fromOutside && !InAWindow(now)) left_ = old;
        const QMdiSubWindow* frame = FrameHolding(now);
        if (frame == nullptr || frame->mdiArea() != area_) return;
        if (frame != area_->activeSubWindow() && frame != activated_) {
            Activated(frame);
        } else if (fromOutside) {
            if (now != std::exchange(left_, nullptr)) BringControlIntoSight(now, Showing::WholeControl);
        } else if ((frame->widget() != nullptr && frame->widget()->isAncestorOf(old)) || frame == tabbing_) {
            BringControlIntoSight(now, Showing::WholeControl);
        }
    }

    QMdiArea* area_;
    // The window the area last made active.
    QPointer<const QMdiSubWindow> activated_;
    // The key press on its way to a focused control of the area's windows.
    Arrival arrival_;
    // The window in which Tab or Shift+Tab, pressed and not yet let go, moves the focus.
    QPointer<const QMdiSubWindow> tabbing_;
    // The control that had the focus when it left the area's windows for a dialog, the menu bar or
    // another program.
    QPointer<QWidget> left_;
};

} // namespace

void BringWindowIntoSight(const QMdiSubWindow* frame)
{
    QMdiArea* area = frame->mdiArea();
    if (area == nullptr || frame->isHidden() || ByAClick()) return;
    // The control the window focuses; the window itself where it has none.
    const QWidget* control = frame->focusWidget();
    if (control == nullptr || !frame->isAncestorOf(control) || !control->isVisibleTo(frame)) control = frame;
    // In the window first, where its view scrolls its layout: the control, whole where it fits.
    ShowInWindow(frame, control, control->rect(), KeysActAt(control));
    const QWidget* viewport = area->viewport();
    const double width = viewport->width();
    const double height = viewport->height();
    // Of a control larger than the visible part, the part the keys act on: a grid's current row.
    const FrameBox part =
        ControlPartToShow(BoxIn(viewport, control, ShownByWindow(frame, control, control->rect())),
                          BoxIn(viewport, control, ShownByWindow(frame, control, KeysActAt(control))), width, height);
    ScrollBy(area, WindowIntoSight(BoxIn(viewport, frame, frame->rect()), part, width, height));
}

void BringControlIntoSight(const QWidget* control, Showing showing)
{
    const QMdiSubWindow* frame = FrameHolding(control);
    QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
    if (area == nullptr || frame->isHidden() || !control->isVisible() || ByAClick()) return;
    const QRect keysAt = KeysActAt(control);
    const QRect shown = showing == Showing::WholeControl ? control->rect() : keysAt;
    // Two levels, one step: the window's view shows it in the window, then the area shows what of
    // it the window shows.
    ShowInWindow(frame, control, shown, keysAt);
    const QWidget* viewport = area->viewport();
    ScrollBy(area, ControlIntoSight(BoxIn(viewport, control, ShownByWindow(frame, control, shown)),
                                    BoxIn(viewport, control, ShownByWindow(frame, control, keysAt)), viewport->width(),
                                    viewport->height()));
}

void KeepInSight(QMdiArea* area) { new Keeper(area); }

} // namespace spanwright
