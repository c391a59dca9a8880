#include "app/platform/in_sight.h"

#include <optional>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QScrollBar>
#include <QTextEdit>

#include "core/frame/frame_layout.h"

namespace spanwright {

namespace {

// A click of the mouse (a button held down) moves the focus, a row or a caret where the user sees
// it, and activates a window where the user sees it: the steps bring nothing into sight meanwhile.
bool ByAClick() { return QApplication::mouseButtons() != Qt::NoButton; }

// The frame of the child window that holds `widget`; null for a widget of no child window.
const QMdiSubWindow* FrameHolding(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget())
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(widget)) return frame;
    return nullptr;
}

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

// Scrolls `area` by whole pixels: the windows move right by the move's X and down by its Y (left
// and up for negative ones), as far as its scroll bars reach.
void ScrollAreaBy(QMdiArea* area, FrameMove move)
{
    // A scroll bar's value is how far the area is scrolled: the windows move left, or up, as it grows.
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    if (move.X != 0) across->setValue(across->value() - static_cast<int>(move.X));
    if (move.Y != 0) down->setValue(down->value() - static_cast<int>(move.Y));
}

// Where an area is scrolled to.
struct Scroll {
    int across = 0;
    int down = 0;
    bool operator==(const Scroll&) const = default;
};
Scroll ScrollOf(const QMdiArea* area)
{
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

// The steps of one area: at its activations, at the focus's moves and at the keys pressed in its
// windows. The area's windows hand it the keys their controls leave unused, and it takes none.
class Keeper : public QObject {
public:
    explicit Keeper(QMdiArea* area) : QObject(area), area_(area), arrival_(this)
    {
        connect(area, &QMdiArea::subWindowActivated, this, &Keeper::Activated);
        connect(qApp, &QApplication::focusChanged, this, &Keeper::FocusMoved);
        qApp->installEventFilter(this);
    }

protected:
    // Sees a key press at every widget it passes, before any widget takes it: first at the focused
    // control, then at each of its parents in turn while none takes it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) key_ = nullptr;
        if (event->type() != QEvent::KeyPress) return false;
        if (watched == area_) {
            // Qt's scroll area would scroll by the arrow and page keys: the area passes them on.
            event->ignore();
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget == QApplication::focusWidget()) {
            key_ = nullptr;
            const QMdiSubWindow* frame = FrameHolding(widget);
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Tab and Shift+Tab move the focus, which brings where it goes.
            if (frame != nullptr && frame->mdiArea() == area_ && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
                key_ = event;
                control_ = widget;
                scrolled_.reset();
                // The control's own filter, after every filter of the application: the key reaches it.
                widget->installEventFilter(&arrival_);
            }
        } else if (event == key_ && widget != nullptr && widget->isAncestorOf(control_)) {
            // The control left the key: what its step scrolled goes back, unless something the key
            // did scrolled further.
            if (scrolled_ && ScrollOf(area_) == scrolled_->to) {
                area_->horizontalScrollBar()->setValue(scrolled_->from.across);
                area_->verticalScrollBar()->setValue(scrolled_->from.down);
            }
            key_ = nullptr;
        }
        return false;
    }

private:
    // The key press reaches the control that holds the focus: what the key acts on comes into sight
    // before it does.
    class Arrival : public QObject {
    public:
        explicit Arrival(Keeper* keeper) : keeper_(keeper) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            Keeper& k = *keeper_;
            if (event != k.key_ || watched != k.control_ || k.scrolled_) return false;
            const Scroll from = ScrollOf(k.area_);
            BringControlIntoSight(k.control_, Showing::WhereKeysAct);
            k.scrolled_ = Scrolled{from, ScrollOf(k.area_)};
            return false;
        }

    private:
        Keeper* keeper_;
    };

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
    // to another, the control comes into sight. Coming back to the active window (from a dialog,
    // the menu bar, another program), it moves nothing.
    void FocusMoved(QWidget* old, QWidget* now)
    {
        const QMdiSubWindow* frame = FrameHolding(now);
        if (frame == nullptr || frame->mdiArea() != area_) return;
        if (frame != area_->activeSubWindow())
            Activated(frame);
        else if (frame->widget() != nullptr && frame->widget()->isAncestorOf(old))
            BringControlIntoSight(now, Showing::WholeControl);
    }

    struct Scrolled {
        Scroll from;
        Scroll to;
    };

    QMdiArea* area_;
    // The window the area last made active.
    QPointer<const QMdiSubWindow> activated_;
    Arrival arrival_;
    // The key press on its way to a focused control of the area's windows, and what its step
    // scrolled.
    const QEvent* key_ = nullptr;
    QPointer<QWidget> control_;
    std::optional<Scrolled> scrolled_;
};

} // namespace

void BringWindowIntoSight(const QMdiSubWindow* frame)
{
    QMdiArea* area = frame->mdiArea();
    if (area == nullptr || frame->isHidden() || ByAClick()) return;
    // The control the window focuses; the window itself where it has none.
    const QWidget* control = frame->focusWidget();
    if (control == nullptr || !frame->isAncestorOf(control) || !control->isVisibleTo(frame)) control = frame;
    const QWidget* viewport = area->viewport();
    const double width = viewport->width();
    const double height = viewport->height();
    // Of a control larger than the visible part, the part the keys act on: a grid's current row.
    const FrameBox part = ControlPartToShow(BoxIn(viewport, control, control->rect()),
                                            BoxIn(viewport, control, KeysActAt(control)), width, height);
    ScrollAreaBy(area, WindowIntoSight(BoxIn(viewport, frame, frame->rect()), part, width, height));
}

void BringControlIntoSight(const QWidget* control, Showing showing)
{
    const QMdiSubWindow* frame = FrameHolding(control);
    QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
    if (area == nullptr || frame->isHidden() || !control->isVisible() || ByAClick()) return;
    const QWidget* viewport = area->viewport();
    const FrameBox keysAt = BoxIn(viewport, control, KeysActAt(control));
    const FrameBox shown = showing == Showing::WholeControl ? BoxIn(viewport, control, control->rect()) : keysAt;
    ScrollAreaBy(area, ControlIntoSight(shown, keysAt, viewport->width(), viewport->height()));
}

void KeepInSight(QMdiArea* area) { new Keeper(area); }

} // namespace spanwright
