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

FrameBox BoxOf(const QRect& rect)
{
    return {static_cast<double>(rect.x()), static_cast<double>(rect.y()), static_cast<double>(rect.width()),
            static_cast<double>(rect.height())};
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

void ScrollIntoSight(const QWidget* control)
{
    const QMdiSubWindow* frame = nullptr;
    for (const QWidget* up = control; up != nullptr && frame == nullptr; up = up->parentWidget())
        frame = qobject_cast<const QMdiSubWindow*>(up);
    QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
    if (area == nullptr || frame->isHidden() || !control->isVisible()) return;
    const QWidget* viewport = area->viewport();
    const QPoint at = control->mapTo(viewport, QPoint(0, 0));
    const FrameMove move =
        MoveControlIntoSight(BoxOf(QRect(at, control->size())), BoxOf(KeysActAt(control).translated(at)),
                             viewport->width(), viewport->height());
    ScrollAreaBy(area, move.X, move.Y);
}

void ScrollAreaBy(QMdiArea* area, double x, double y)
{
    // A scroll bar's value is how far the area is scrolled: the windows move left, or up, as it grows.
    if (x != 0) area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - static_cast<int>(x));
    if (y != 0) area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - static_cast<int>(y));
}

} // namespace spanwright
