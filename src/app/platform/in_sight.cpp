#include "app/platform/in_sight.h"

#include <functional>
#include <optional>
#include <utility>

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

#include "core/frame/frame_layout.h"

namespace spanwright {

namespace {

// A click of the mouse (a button held down) moves the focus, a row or a caret where the user sees
// it, and activates a window where the user sees it: the steps bring nothing into sight meanwhile.
bool ByAClick() { return QApplication::mouseButtons() != Qt::NoButton; }

// The frame of the child window whose layout holds `widget`, a control of that window; null for any
// other widget: a frame itself and its title bar's parts, a widget of no child window, and a window
// of its own that a child window shows (a box, a menu), which QWidget::isAncestorOf does not look
// into: its parent is that window, but it stands on the screen, and its keys act in it, not behind it.
const QMdiSubWindow* FrameOfControl(const QWidget* widget)
{
    const QWidget* up = widget;
    while (up != nullptr && qobject_cast<const QMdiSubWindow*>(up) == nullptr) up = up->parentWidget();
    const auto* frame = static_cast<const QMdiSubWindow*>(up);
    const QScrollArea* view = frame != nullptr ? LayoutViewOf(frame) : nullptr;
    return view != nullptr && view->viewport()->isAncestorOf(widget) ? frame : nullptr;
}

// A rectangle of `viewport`, a view's viewport, in the coordinates of `control`, the view; empty
// where it does not show in the viewport.
QRect InControl(const QWidget* control, const QWidget* viewport, const QRect& rect)
{
    const QRect shown = rect & viewport->rect();
    return shown.isEmpty() ? QRect() : shown.translated(viewport->mapTo(control, QPoint(0, 0)));
}

// Connects a call to `signal` of `control`, as long as the call's context lives.
template <class Control, class Signal> auto Following(const Control* control, Signal signal)
{
    return [control, signal](const QObject* context, const std::function<void()>& call) {
        return QObject::connect(control, signal, context, call);
    };
}

// Where the keys act in a control of a kind that has a part they act on, and what tells that part
// moved (a grid brings its current cell itself, FixedGrid). Every kind is named here only.
struct KeysPart {
    // In the control's coordinates; empty where nothing is current (an invalid index has no
    // rectangle, nor has a tab of no tab bar), where the part lies outside the control's own sight,
    // and for a control of any other kind.
    QRect at;
    // Connects a call to the move of the part; null where the step does not follow it.
    std::function<QMetaObject::Connection(const QObject* context, const std::function<void()>& call)> follow;
    // The part is a caret: where the next letter typed goes, or, in a text the keys read, where
    // they select from.
    bool caret = false;
};
KeysPart KeysPartOf(const QWidget* control)
{
    if (const auto* grid = qobject_cast<const QAbstractItemView*>(control))
        return {InControl(control, grid->viewport(), grid->visualRect(grid->currentIndex())), nullptr};
    if (const auto* bar = qobject_cast<const QTabBar*>(control))
        return {bar->tabRect(bar->currentIndex()) & bar->rect(), Following(bar, &QTabBar::currentChanged)};
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return {InControl(control, text->viewport(), text->cursorRect()),
                Following(text, &QTextEdit::cursorPositionChanged), true};
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return {InControl(control, plain->viewport(), plain->cursorRect()),
                Following(plain, &QPlainTextEdit::cursorPositionChanged), true};
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        // The caret across, the box's one line down.
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect() & control->rect();
        return {QRect(caret.left(), 0, caret.width(), control->height()),
                Following(box, &QLineEdit::cursorPositionChanged), true};
    }
    return {};
}

// A grid or a text scrolls what it shows itself, keeping its current cell or its caret in its own
// sight as the keys move them, but not as it is made smaller or larger (its window arranged,
// maximised, restored): a text's lines wrap anew, and its caret may then lie out of its own sight,
// where the keys would act unseen. It shows it again by the least scroll.
void ShowWhereKeysActInItself(QWidget* control)
{
    if (auto* grid = qobject_cast<QAbstractItemView*>(control); grid != nullptr && grid->currentIndex().isValid())
        grid->scrollTo(grid->currentIndex(), QAbstractItemView::EnsureVisible);
    else if (auto* text = qobject_cast<QTextEdit*>(control))
        text->ensureCursorVisible();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->ensureCursorVisible();
}

// The part of `control` the keys act on, in its own coordinates: a grid's current cell, a tab bar's
// current tab, a box's or a text's caret; the whole control for any other control, and where
// nothing is current (a grid's current cell scrolled out of the grid's own sight included).
QRect KeysActAt(const QWidget* control)
{
    const QRect part = KeysPartOf(control).at;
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

// What of `rect`, a rectangle of `control`, the view of its window shows, which the window's level
// of the step has brought into it.
QRect ShownByWindow(const QMdiSubWindow* frame, const QWidget* control, const QRect& rect)
{
    const QAbstractScrollArea* view = LayoutViewOf(frame);
    return rect & QRect(control->mapFrom(view->viewport(), QPoint(0, 0)), view->viewport()->size());
}

// A view shows or hides its scroll bars only once the events queued meanwhile have run, after what
// it shows changed size (a window maximised in the place of another, arranged, its layout grown):
// until then its visible part is not the one the user will see, and a control brought into it
// could end under a scroll bar that comes. They are laid out at once: one coming may bring the other.
void LayOutScrollBars(QAbstractScrollArea* view)
{
    for (int pass = 0; pass < 2; ++pass) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(view, &request);
    }
}

// The least move of what `viewport`, a view's viewport, shows that shows `shown`, a part of
// `control`, or, larger than the viewport, where the keys act on it, `keysAt` (ControlIntoSight);
// with `keeping`, only as far as `keep`, where the keys act in that control, stays in sight, which
// comes into sight first (ControlIntoSightKeeping).
FrameMove MoveInto(const QWidget* viewport, const QWidget* control, const QRect& shown, const QRect& keysAt,
                   const QWidget* keeping, const QRect& keep)
{
    const FrameBox box = BoxIn(viewport, control, shown);
    const FrameBox keys = BoxIn(viewport, control, keysAt);
    if (keeping == nullptr || keep.isEmpty()) return ControlIntoSight(box, keys, viewport->width(), viewport->height());
    return ControlIntoSightKeeping(box, keys, BoxIn(viewport, keeping, keep), viewport->width(), viewport->height());
}

// `view` scrolls what it shows the least that shows `shown`, a part of `control`, or where the keys
// act on it (MoveInto).
void ShowInView(QAbstractScrollArea* view, const QWidget* control, const QRect& shown, const QRect& keysAt,
                const QWidget* keeping = nullptr, const QRect& keep = {})
{
    LayOutScrollBars(view);
    ScrollBy(view, MoveInto(view->viewport(), control, shown, keysAt, keeping, keep));
}

// The first of the step's two levels: the view of the control's window scrolls its layout the least
// that shows `shown`, a part of `control`, or where the keys act on it (MoveInto).
void ShowInWindow(const QMdiSubWindow* frame, const QWidget* control, const QRect& shown, const QRect& keysAt,
                  const QWidget* keeping = nullptr, const QRect& keep = {})
{
    ShowInView(LayoutViewOf(frame), control, shown, keysAt, keeping, keep);
}

// Where a view is scrolled to.
struct Scroll {
    int across = 0;
    int down = 0;
    bool operator==(const Scroll&) const = default;
};
Scroll ScrollOf(const QAbstractScrollArea* view)
{
    return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
}
void ScrollTo(QAbstractScrollArea* view, Scroll scroll)
{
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
// Scrolls the two views of `frame`'s window back to where they stood.
void ScrollBack(const QMdiSubWindow* frame, const Scrolls& scrolls)
{
    ScrollTo(LayoutViewOf(frame), scrolls.window);
    ScrollTo(frame->mdiArea(), scrolls.area);
}

// The step of a key press on its way to the focused control of a window: where the key acts comes
// into sight as the control receives it, before the control acts on it, and goes back out of sight
// when the control leaves the key unused. It watches the control as the control's own filter, which
// Qt runs after every filter of the application whatever their order: a key that such a filter
// takes (the desktop conventions' Alt with a character, Enter on a button, Shift+F10) never reaches
// it, and brings nothing into sight unless the one who takes it does so.
class KeyStep : public QObject {
public:
    // Waits for `key`, a key press given to `control`; a key waited for before is forgotten.
    void Await(QWidget* control, const QEvent* key)
    {
        Forget();
        control_ = control;
        key_ = key;
        control->installEventFilter(this);
    }

    // Whether `event`, given to `widget`, is the key waited for, which its control received, its
    // step run, and left unused: Qt hands it on to the control's parents.
    bool LeftBy(const QEvent* event, const QWidget* widget) const
    {
        return event == key_ && scrolled_ && widget->isAncestorOf(control_);
    }

    // The control left the key: what its step scrolled goes back, and the key is done.
    void PutBack()
    {
        ScrollBack(frame_, *scrolled_);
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
    // The filter sits on the one control, for the one key, and leaves after it has run once.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event != key_) return false;
        frame_ = FrameOfControl(control_);
        scrolled_ = ScrollsOf(frame_);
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

// Watches one area and runs the steps when they are due: at its activations, at the focus's moves,
// at the keys pressed in its windows and as what the keys act on in the focused control moves. The
// area's windows hand it the keys their controls leave unused, and it takes none.
class StepsWatch : public QObject {
public:
    explicit StepsWatch(QMdiArea* area) : QObject(area), area_(area)
    {
        connect(area, &QMdiArea::subWindowActivated, this, &StepsWatch::Activated);
        connect(qApp, &QApplication::focusChanged, this, &StepsWatch::FocusMoved);
        // Sees every key press, and every menu opened by a key, at every widget it passes, before
        // the widget itself; the key step then runs after every filter of the application, whatever
        // order they were installed in (KeyStep).
        qApp->installEventFilter(this);
    }

protected:
    // Sees a key press at every widget it passes, before any widget takes it: first at the focused
    // control, then at each of its parents in turn while none takes it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) keyStep_.Forget();
        if (event->type() == QEvent::ContextMenu) return MenuByAKey(watched, static_cast<QContextMenuEvent*>(event));
        if (event->type() != QEvent::KeyPress) return false;
        if (watched == area_) {
            // Qt's scroll area would scroll by the arrow and page keys: the area passes them on.
            event->ignore();
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget == QApplication::focusWidget()) {
            keyStep_.Forget();
            if (!IsAControl(widget)) return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            // Tab and Shift+Tab move the focus, which brings where it goes; they act on nothing where
            // the focus was.
            const bool tab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                             (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
            if (!tab) keyStep_.Await(widget, event);
        } else if (widget != nullptr && keyStep_.LeftBy(event, widget)) {
            keyStep_.PutBack();
        }
        return false;
    }

private:
    // Whether `widget` is a control of a window of this area (not a window's frame, which holds the
    // focus only in passing).
    bool IsAControl(const QWidget* widget) const
    {
        const QMdiSubWindow* frame = FrameOfControl(widget);
        return frame != nullptr && frame->mdiArea() == area_;
    }

    // A menu the keys open (the Menu key, Shift+F10) for the focused control opens at its caret,
    // which comes into sight first: the menu then opens where the control shows, and no Cut or
    // Delete of it acts on a text the user does not see. It is the control's own menu: a control
    // with no menu leaves the key unused, which opens nothing and scrolls nothing. (Handed on, Qt
    // would offer it to the control's window, whose frame opens its own menu where the place of a
    // control scrolled away falls on its title bar.)
    bool MenuByAKey(QObject* watched, QContextMenuEvent* menu)
    {
        auto* control = qobject_cast<QWidget*>(watched);
        if (menu->reason() != QContextMenuEvent::Keyboard || control == nullptr ||
            control != QApplication::focusWidget() || !IsAControl(control))
            return false;
        const QMdiSubWindow* frame = FrameOfControl(control);
        const Scrolls before = ScrollsOf(frame);
        BringControlIntoSight(control, Showing::WhereKeysAct);
        // The caret stays where it was in the control, which may now lie elsewhere on the screen.
        QContextMenuEvent atCaret(QContextMenuEvent::Keyboard, menu->pos(), control->mapToGlobal(menu->pos()),
                                  menu->modifiers());
        // Given to the control itself, past the filters: sent, it would come back to this one.
        static_cast<QObject*>(control)->event(&atCaret);
        if (!atCaret.isAccepted()) ScrollBack(frame, before);
        menu->accept();
        return true;
    }

    // A window becomes the active one: it comes into sight, once for this activation. The area names
    // a window active at the end of its activation, once it has given the window the state and the
    // place it shows in: maximised in the place of a maximised window that gives way to it, however
    // it came forward (Ctrl+Tab, the Window menu, a command, the window over it closed). Its view
    // has the room it shows the layout in only then; brought before, while the window still lay in
    // its own size, the focused control would show in a view that the maximising then made smaller,
    // and stay below it. The area gives up its active window while the main window is not the
    // active one and takes the same window up again after: the user may have scrolled away from it
    // meanwhile, and nothing moves.
    void Activated(const QMdiSubWindow* frame)
    {
        if (frame == nullptr || frame == activated_) return;
        activated_ = frame;
        BringWindowIntoSight(frame);
    }

    // The focus moves to `now`. Into a window other than the active one, it starts that window's
    // activation (Qt focuses the window's control before it names the window active), which brings
    // the window with that control once it has ended (Activated). From a control to one of the
    // active window, the control comes into sight (where the area made the window the active one
    // before the focus came, a window shown or given the activation back, its step has brought the
    // same control already). The focus that leaves the controls of the area's windows (for a
    // window's frame, a dialog, the menu bar, another program) and comes back to the control it
    // left moves nothing; to another control it brings that one: the control Tab or Shift+Tab
    // moves it to round the window's ends, where it passes through the window's frame, the box a
    // command focuses after its button went, the box a refusal's message points at. As a window
    // gives way to one shown maximised in its place, its frame lets Qt focus a control of its own
    // and gives the focus back (ChildFrame::changeEvent, frame/child_window.cpp): those moves come
    // here too, the last into the window coming, whose activation then brings it. The two decide
    // together where the focus goes, and what shows, as a window gives way, and change together.
    void FocusMoved(QWidget* old, QWidget* now)
    {
        Follow(now);
        const bool fromAControl = IsAControl(old);
        if (!IsAControl(now)) {
            if (fromAControl) controlLeft_ = old;
            return;
        }
        if (FrameOfControl(now) != area_->activeSubWindow()) return;
        if (fromAControl || now != std::exchange(controlLeft_, nullptr))
            BringControlIntoSight(now, Showing::WholeControl);
    }

    // Follows what the keys act on in `control`, the focused control: a box's or a text's caret and
    // a tab bar's current tab come into sight wherever they move but by a click, after the key that
    // moves them has acted (a grid brings its current cell itself).
    void Follow(QWidget* control)
    {
        disconnect(following_);
        following_ = {};
        // The connection goes with the focus, which brings the control it moves to itself.
        if (!IsAControl(control)) return;
        if (const KeysPart part = KeysPartOf(control); part.follow)
            following_ = part.follow(this, [control] { BringControlIntoSight(control, Showing::WhereKeysAct); });
    }

    QMdiArea* area_;
    // The window the area last made active.
    QPointer<const QMdiSubWindow> activated_;
    // The key press on its way to a focused control of the area's windows.
    KeyStep keyStep_;
    // The control that had the focus when it left the controls of the area's windows.
    QPointer<QWidget> controlLeft_;
    // What moves where the keys act in the focused control.
    QMetaObject::Connection following_;
};

// Watches a view in which a dialog scrolls its controls: the control the focus moves to comes into
// sight, and a box's or a text's caret and a tab bar's current tab as the keys move them.
class DialogSteps : public QObject {
public:
    explicit DialogSteps(QScrollArea* view) : QObject(view), view_(view)
    {
        setObjectName(QLatin1String(kName));
        connect(qApp, &QApplication::focusChanged, this, &DialogSteps::FocusMoved);
    }

    // The view of the dialog that holds `control`; null for a control of no such view.
    static QScrollArea* ViewOf(const QWidget* control)
    {
        for (const QWidget* up = control; up != nullptr && !up->isWindow(); up = up->parentWidget())
            if (auto* view = qobject_cast<QScrollArea*>(up->parentWidget());
                view != nullptr && view->viewport()->isAncestorOf(control) &&
                view->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) != nullptr)
                return view;
        return nullptr;
    }

private:
    static constexpr const char* kName = "DialogSteps";

    // The control the focus comes to comes into sight, also where the focus comes back to it from
    // a message over the dialog after the user scrolled it away: the next key acts where the user
    // sees.
    void FocusMoved(QWidget*, QWidget* now)
    {
        disconnect(following_);
        following_ = {};
        const QWidget* controls = view_->widget();
        if (controls == nullptr || !controls->isAncestorOf(now)) return;
        BringControlIntoSight(now, Showing::WholeControl);
        if (const KeysPart part = KeysPartOf(now); part.follow)
            following_ = part.follow(this, [now] { BringControlIntoSight(now, Showing::WhereKeysAct); });
    }

    QScrollArea* view_;
    QMetaObject::Connection following_;
};

} // namespace

void BringWindowIntoSight(const QMdiSubWindow* frame)
{
    QMdiArea* area = frame->mdiArea();
    if (area == nullptr || frame->isHidden() || ByAClick()) return;
    const QWidget* viewport = area->viewport();
    // The control the window focuses, which its view shows first, whole where it fits, and the part
    // of it the keys act on (a grid's current cell, a text's caret), which the control shows first
    // in its own sight; the window itself where it has none.
    const FrameBox window = BoxIn(viewport, frame, frame->rect());
    FrameBox control = window;
    FrameBox keysAt = window;
    if (QWidget* focus = frame->focusWidget();
        focus != nullptr && FrameOfControl(focus) == frame && focus->isVisibleTo(frame)) {
        ShowWhereKeysActInItself(focus);
        const QRect part = KeysActAt(focus);
        ShowInWindow(frame, focus, focus->rect(), part);
        control = BoxIn(viewport, focus, ShownByWindow(frame, focus, focus->rect()));
        keysAt = BoxIn(viewport, focus, ShownByWindow(frame, focus, part));
    }
    ScrollBy(area, WindowIntoSight(window, control, keysAt, viewport->width(), viewport->height()));
}

void BringControlIntoSight(const QWidget* control, Showing showing, const QWidget* keeping)
{
    const QMdiSubWindow* frame = FrameOfControl(control);
    QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
    QScrollArea* dialogView = area == nullptr ? DialogSteps::ViewOf(control) : nullptr;
    if ((area == nullptr && dialogView == nullptr) || !control->isVisible() || ByAClick()) return;
    const QRect keysAt = KeysActAt(control);
    const QRect shown = showing == Showing::WholeControl ? control->rect() : keysAt;
    // A dialog stands on the screen, in sight whole: its view is the one level.
    if (dialogView != nullptr) {
        ShowInView(dialogView, control, shown, keysAt);
        return;
    }
    if (keeping != nullptr && (FrameOfControl(keeping) != frame || !keeping->isVisible())) keeping = nullptr;
    const QRect keep = keeping != nullptr ? KeysActAt(keeping) : QRect();
    // Two levels, one step: the window's view shows it in the window, then the area shows what of
    // it the window shows.
    ShowInWindow(frame, control, shown, keysAt, keeping, keep);
    ScrollBy(area, MoveInto(area->viewport(), control, ShownByWindow(frame, control, shown),
                            ShownByWindow(frame, control, keysAt), keeping,
                            keeping != nullptr ? ShownByWindow(frame, keeping, keep) : QRect()));
}

void BringPartIntoSight(const QWidget* control, const QRect& part, const QWidget* focused)
{
    const QMdiSubWindow* frame = FrameOfControl(control);
    QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
    if (area == nullptr || FrameOfControl(focused) != frame || !control->isVisible() || !focused->isVisible() ||
        ByAClick())
        return;
    const QRect focusedKeys = KeysActAt(focused);
    // At each level, `part` comes as far as `focused` shows as the focus step showed it: whole where
    // it fits the level's view, else where the keys act on it.
    const auto bring = [&](QAbstractScrollArea* view, const QRect& shownPart, const QRect& shownFocused,
                           const QRect& shownKeys) {
        const QWidget* viewport = view->viewport();
        if (shownPart.isEmpty() || shownFocused.isEmpty()) return;
        const FrameBox box = BoxIn(viewport, control, shownPart);
        const FrameBox keep =
            ControlPartToShow(BoxIn(viewport, focused, shownFocused), BoxIn(viewport, focused, shownKeys),
                              viewport->width(), viewport->height());
        ScrollBy(view, ControlIntoSightKeeping(box, box, keep, viewport->width(), viewport->height()));
    };
    // Two levels, one step: the window's view, then the area for what the window shows.
    bring(LayoutViewOf(frame), part, focused->rect(), focusedKeys);
    bring(area, ShownByWindow(frame, control, part), ShownByWindow(frame, focused, focused->rect()),
          ShownByWindow(frame, focused, focusedKeys));
}

bool KeysActAtACaret(const QWidget* control) { return KeysPartOf(control).caret; }

QScrollArea* LayoutViewOf(const QMdiSubWindow* frame) { return qobject_cast<QScrollArea*>(frame->widget()); }

void KeepInSight(QMdiArea* area) { new StepsWatch(area); }

void KeepInSightInDialog(QScrollArea* view) { new DialogSteps(view); }

} // namespace spanwright
