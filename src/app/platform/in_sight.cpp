#include "app/platform/in_sight.h"

#include <QAbstractItemView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QTextEdit>

#include "core/frame/frame_layout.h"

namespace spanwright {

namespace {

// A rectangle of `viewport`, a view's viewport, in the coordinates of `control`, the view; empty
// where it does not show in the viewport.
QRect InControl(const QWidget* control, const QWidget* viewport, const QRect& rect)
{
    const QRect shown = rect & viewport->rect();
    return shown.isEmpty() ? QRect() : shown.translated(viewport->mapTo(control, QPoint(0, 0)));
}

// A rectangle of `widget` (in its own coordinates) in those of `viewport`.
FrameBox BoxIn(const QWidget* viewport, const QWidget* widget, const QRect& rect)
{
    const QPoint at = widget->mapTo(viewport, rect.topLeft());
    return {static_cast<double>(at.x()), static_cast<double>(at.y()), static_cast<double>(rect.width()),
            static_cast<double>(rect.height())};
}

// Scrolls `area` by whole pixels: the windows move right by `x` and down by `y` (left and up for
// negative ones), as far as its scroll bars reach.
void ScrollAreaBy(QMdiArea* area, double x, double y)
{
    // A scroll bar's value is how far the area is scrolled: the windows move left, or up, as it grows.
    if (x != 0) area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - static_cast<int>(x));
    if (y != 0) area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - static_cast<int>(y));
}

} // namespace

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

const QMdiSubWindow* FrameHolding(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget())
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(widget)) return frame;
    return nullptr;
}

void ScrollIntoSight(const QWidget* control)
{
    const QMdiSubWindow* frame = FrameHolding(control);
    QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
    if (area == nullptr || frame->isHidden() || !control->isVisible()) return;
    const QWidget* viewport = area->viewport();
    const FrameMove move =
        MoveControlIntoSight(BoxIn(viewport, control, control->rect()), BoxIn(viewport, control, KeysActAt(control)),
                             viewport->width(), viewport->height());
    ScrollAreaBy(area, move.X, move.Y);
}

void ScrollWindowIntoSight(const QMdiSubWindow* frame, const QWidget* control)
{
    QMdiArea* area = frame->mdiArea();
    if (area == nullptr || frame->isHidden()) return;
    const QWidget* viewport = area->viewport();
    const double width = viewport->width();
    const double height = viewport->height();
    // Of a control larger than the visible part, the part the keys act on: a grid's current row.
    const FrameBox part = ControlPartToShow(BoxIn(viewport, control, control->rect()),
                                            BoxIn(viewport, control, KeysActAt(control)), width, height);
    const FrameMove move = MoveIntoSight(BoxIn(viewport, frame, frame->rect()), part, width, height);
    ScrollAreaBy(area, move.X, move.Y);
}

} // namespace spanwright
