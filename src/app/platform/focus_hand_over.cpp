#include "app/platform/focus_hand_over.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindow>

#include "app/platform/window_helpers.h"

namespace spanwright {

namespace {

// Whether a control can hold the focus no more: disabled, or hidden itself (not only with its
// window, which takes its focus along).
bool Gone(const QWidget* control) { return !control->isEnabled() || control->isHidden(); }

// The first control, from `control` on in the Tab order of its window, that takes the focus by Tab
// now: `control` itself where it does. The window is its frame in the main window's area, else its
// own window; Qt's step moves the focus within it, round its ends.
QWidget* FirstControlFrom(QWidget* control)
{
    QWidget* window = control->window();
    for (QWidget* up = control->parentWidget(); up != nullptr && up != window; up = up->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(up) != nullptr) {
            window = up;
            break;
        }
    QWidget* candidate = control;
    do {
        if (window->isAncestorOf(candidate) && ReachedByTab(candidate)) return candidate;
        candidate = candidate->nextInFocusChain();
    } while (candidate != nullptr && candidate != control);
    return nullptr;
}

// A button the user pressed while it had the focus, until its command is done.
struct Press {
    QPointer<QAbstractButton> button;
    // The end of its command, and the moves of the focus in its window meanwhile.
    QMetaObject::Connection done;
    QMetaObject::Connection moves;
    // The control the window's focus is on, as it moves; and whether only Qt's step moved it there,
    // from the button as it went, and on from each control it came to as that one went in turn.
    QPointer<QWidget> focus;
    bool movedByQt = false;
};

class FocusHandOver : public QObject {
public:
    explicit FocusHandOver(QApplication& application) : QObject(&application) { application.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every button is polished before it first shows; its presses are followed from their
        // start.
        if (event->type() == QEvent::Polish)
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                connect(button, &QAbstractButton::pressed, this, &FocusHandOver::Pressed, Qt::UniqueConnection);
        return false;
    }

private:
    // A button goes down (Space, the mouse) or is clicked at once (Enter): with the focus, its
    // command is followed to its end. The command runs from the button's clicked signal; connected
    // now, the end runs after every command connected to it, which the window connected before. The
    // window's focus is followed through its window of the desktop, which tells every move of its
    // control, also while another window (a dialog the command shows) is the active one.
    void Pressed()
    {
        auto* button = qobject_cast<QAbstractButton*>(sender());
        if (button == nullptr) return;
        // A press of this button that never clicked (the mouse let go outside it) is over.
        Forget(button);
        QWindow* window = button->window()->windowHandle();
        if (window == nullptr || button->window()->focusWidget() != button) return;
        Press press;
        press.button = button;
        press.focus = button;
        press.done = connect(button, &QAbstractButton::clicked, this, &FocusHandOver::Done);
        press.moves = connect(window, &QWindow::focusObjectChanged, this,
                              [this, button](QObject* now) { FocusMoved(button, qobject_cast<QWidget*>(now)); });
        presses_.push_back(press);
    }

    // The focus of the pressed button's window moved to `now`: by Qt's step where the control it
    // left has gone (disabled or hidden) and only Qt's step brought the focus there; otherwise the
    // command placed it.
    void FocusMoved(const QAbstractButton* button, QWidget* now)
    {
        Press* press = Find(button);
        if (press == nullptr || press->focus == now) return;
        const QWidget* left = press->focus;
        press->movedByQt = left != nullptr && (left == button || press->movedByQt) && Gone(left);
        press->focus = now;
    }

    // The command of a pressed button is done, every control's state set: a focus that only Qt's
    // step moved on as the button went, or that stays on the button gone, goes to the first control
    // from the button on that takes it now.
    void Done()
    {
        auto* button = qobject_cast<QAbstractButton*>(sender());
        const Press* found = Find(button);
        if (found == nullptr) return;
        const Press press = *found;
        Forget(button);
        QWidget* focus = button->window()->focusWidget();
        const bool stillOnTheButton = focus == button && Gone(button);
        const bool movedByQt = press.movedByQt && focus == press.focus.data();
        if (!stillOnTheButton && !movedByQt) return;
        if (QWidget* next = FirstControlFrom(button); next != nullptr && next != focus)
            next->setFocus(Qt::TabFocusReason);
    }

    Press* Find(const QAbstractButton* button)
    {
        const auto found = std::find_if(presses_.begin(), presses_.end(),
                                        [button](const Press& press) { return press.button == button; });
        return button != nullptr && found != presses_.end() ? &*found : nullptr;
    }

    void Forget(const QAbstractButton* button)
    {
        const auto over = [button](const Press& press) { return press.button == button || press.button.isNull(); };
        for (const Press& press : presses_)
            if (over(press)) {
                disconnect(press.done);
                disconnect(press.moves);
            }
        presses_.erase(std::remove_if(presses_.begin(), presses_.end(), over), presses_.end());
    }

    std::vector<Press> presses_;
};

} // namespace

void HandTheFocusOnAfterPresses(QApplication& application) { new FocusHandOver(application); }

} // namespace spanwright
