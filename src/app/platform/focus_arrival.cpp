#include "app/platform/focus_arrival.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

namespace spanwright {

namespace {

// Something that holds the focus for a moment on the way back to the control that had it.
bool HoldsTheFocusInPassing(const QWidget* widget)
{
    return widget == nullptr || qobject_cast<const QMdiSubWindow*>(widget) != nullptr ||
           qobject_cast<const QMenuBar*>(widget) != nullptr;
}

// The frame of the child window that holds `widget`, or null.
const QMdiSubWindow* FrameOf(const QWidget* widget)
{
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget())
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(up)) return frame;
    return nullptr;
}

// The control that held the focus last, and the controls that minimised windows keep. Qt sends a
// control its focus-in event before it tells everyone that the focus moved, so while the event is
// handled these are still as they were before.
class LastFocusedControl : public QObject {
public:
    explicit LastFocusedControl(QApplication* application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this,
                [this](QWidget* before, QWidget* now) { Followed(before, now); });
    }
    bool ComesBack(const QWidget* control) const
    {
        if (control == control_) return true;
        const QMdiSubWindow* frame = FrameOf(control);
        return std::any_of(kept_.begin(), kept_.end(),
                           [&](const Kept& kept) { return kept.frame == frame && kept.control == control; });
    }

private:
    void Followed(QWidget* before, QWidget* now)
    {
        std::erase_if(kept_, [](const Kept& kept) { return kept.frame.isNull() || kept.control.isNull(); });
        // A window minimised holds the focus on its frame, and keeps the control that had it until it
        // gives the focus back to that control, whatever holds the focus meanwhile.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(now); frame != nullptr && frame->isMinimized()) {
            if (before != nullptr && frame->isAncestorOf(before) && !HoldsTheFocusInPassing(before)) {
                std::erase_if(kept_, [&](const Kept& kept) { return kept.frame == frame; });
                kept_.push_back({frame, before});
            }
        }
        if (HoldsTheFocusInPassing(now)) return;
        control_ = now;
        // Its window's control, the one it kept or another: the window keeps none any more.
        const QMdiSubWindow* frame = FrameOf(now);
        std::erase_if(kept_, [&](const Kept& kept) { return kept.frame == frame; });
    }

    // The frame is held as a widget: the focus moves as a frame is destroyed, when it is a frame no
    // more.
    struct Kept {
        QPointer<QWidget> frame;
        QPointer<QWidget> control;
    };
    QPointer<QWidget> control_;
    std::vector<Kept> kept_;
};

const LastFocusedControl* Tracker()
{
    // Made with the first question: what held the focus before had no handler that asked.
    static QPointer<LastFocusedControl> tracker;
    if (tracker.isNull() && qApp != nullptr) tracker = new LastFocusedControl(qApp);
    return tracker.data();
}

} // namespace

bool FocusLeavesOnlyInPassing(Qt::FocusReason reason)
{
    // Qt tells the control that loses the focus after it has given the focus to the next one.
    const QWidget* now = QApplication::focusWidget();
    // A minimised window's frame holds the focus until the window comes back, however it came there:
    // Qt's frame moves it there by Tab where its own focus last came by Tab.
    if (const auto* frame = qobject_cast<const QMdiSubWindow*>(now); frame != nullptr && frame->isMinimized())
        return true;
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) return false;
    return HoldsTheFocusInPassing(now);
}

namespace {

// The focus a box loses only in passing reaches it as the focus that leaves with its window, which
// keeps its selection. The focus it loses as another child window becomes the active one takes the
// selection out of sight, as the focus leaving for any other control does, and the box gives it back
// when its window gives the focus back to it (the frame hands it on, after Qt gave it for a moment to
// a neighbour of Qt's choosing); not when the user brings the focus to the box, by a click, which
// places the caret, or by Tab, which selects the whole text, nor when its text has changed.
class SelectionKeptInPassing : public QObject {
public:
    explicit SelectionKeptInPassing(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) return ComesBack(static_cast<QFocusEvent*>(event));
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        // Qt tells the box that loses the focus after it has given the focus to the next control.
        const QWidget* now = QApplication::focusWidget();
        if (now != nullptr && !HoldsTheFocusInPassing(now) && FrameOf(now) != FrameOf(box_)) {
            left_.reset();
            if (box_->hasSelectedText())
                left_ = Left{box_->text(), box_->selectionStart(), box_->selectionLength(),
                             box_->cursorPosition() == box_->selectionStart()};
            return false;
        }
        if (!FocusLeavesOnlyInPassing(reason)) return false;
        QFocusEvent passing(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(box_, &passing);
        return true;
    }

private:
    struct Left {
        QString text;
        int start;
        int length;
        bool caretAtStart;
    };

    // The box takes the focus as it would, and then, coming back with its window, the selection it
    // had: its caret at the end it stood at, so that the box shows what it showed.
    bool ComesBack(QFocusEvent* event)
    {
        if (!left_.has_value()) return false;
        const Left left = *left_;
        left_.reset();
        const Qt::FocusReason reason = event->reason();
        if ((reason != Qt::OtherFocusReason && reason != Qt::ActiveWindowFocusReason) || box_->text() != left.text)
            return false;
        static_cast<QObject*>(box_)->event(event);
        if (left.caretAtStart)
            box_->setSelection(left.start + left.length, -left.length);
        else
            box_->setSelection(left.start, left.length);
        return true;
    }

    QLineEdit* box_;
    std::optional<Left> left_;
};

} // namespace

void KeepSelectionInPassing(QLineEdit* box) { box->installEventFilter(new SelectionKeptInPassing(box)); }

bool FocusArrivesFromAnotherControl(const QWidget* control)
{
    const LastFocusedControl* tracker = Tracker();
    return tracker == nullptr || !tracker->ComesBack(control);
}

} // namespace spanwright
