#include "app/platform/screen_fit.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStyle>
#include <QVBoxLayout>

#include "app/platform/in_sight.h"
#include "core/frame/frame_layout.h"

namespace spanwright {

namespace {

// The view in which a dialog larger than the screen scrolls its controls. It scrolls by its scroll
// bars and the wheel, and by the steps of in_sight.h, which bring the focused control into sight
// by the least scroll; it takes no key, and Tab passes it.
class DialogView : public QScrollArea {
public:
    explicit DialogView(QWidget* dialog) : QScrollArea(dialog)
    {
        setObjectName(QStringLiteral("DialogView"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
    }

protected:
    // A key the controls leave unused goes on to the dialog (Escape, Enter for its default button).
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    // Tab moves the focus, and in_sight.h brings the control it comes to into sight by the least
    // scroll, where Qt's scroll area would scroll it further in.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// The frame the window manager draws round the dialog. It is known once the dialog shows; before,
// it is taken to be as the frame round the program's windows that show, side by side the widest.
FrameMargins FrameOf(const QDialog& dialog)
{
    FrameMargins margins;
    const auto widen = [&margins](const QWidget& window) {
        const QRect frame = window.frameGeometry();
        const QRect client = window.geometry();
        margins.Left = std::max<double>(margins.Left, client.left() - frame.left());
        margins.Top = std::max<double>(margins.Top, client.top() - frame.top());
        margins.Right = std::max<double>(margins.Right, frame.right() - client.right());
        margins.Bottom = std::max<double>(margins.Bottom, frame.bottom() - client.bottom());
    };
    if (dialog.frameGeometry() != dialog.geometry()) {
        widen(dialog);
        return margins;
    }
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible() && !window->isMinimized() &&
            (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            widen(*window);
    return margins;
}

// How far the controls that stand at fixed places in `holder` reach (a size grip keeps to the
// dialog's corner, wherever that is).
QSize Reach(const QWidget& holder)
{
    QRect reach;
    for (const QWidget* control : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && !control->isHidden() && qobject_cast<const QSizeGrip*>(control) == nullptr)
            reach |= control->geometry();
    return {std::max(0, reach.right() + 1), std::max(0, reach.bottom() + 1)};
}

// The least room the dialog's controls take: where they stand at fixed places, as far as they reach
// (the margin of the design beyond them may go); else what its layout takes, or its size where it
// has a fixed size.
QSize LeastSize(const QDialog& dialog)
{
    if (dialog.layout() == nullptr) return Reach(dialog).boundedTo(dialog.size());
    if (dialog.minimumSize() == dialog.maximumSize()) return dialog.size();
    return dialog.minimumSizeHint().expandedTo(dialog.minimumSize()).boundedTo(dialog.size());
}

// The room a scroll bar of a view takes from what the view shows.
int ScrollBarRoom(const QWidget& dialog)
{
    const QStyle* style = dialog.style();
    int room = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
    if (style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, &dialog))
        room += style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, &dialog);
    return room;
}

// Moves the dialog's controls into a view that scrolls them, which then fills the dialog: the
// dialog's layout with the controls it lays out, never smaller than `least`, or, where the controls
// stand at fixed places, every one of them at its place, in the dialog's size along an extent in
// which they scroll (`fit`) and in the view's along the other, where they need no more than it
// shows. What shows and what is hidden, the order by Tab and the control that has the focus stay as
// they were: the controls stay in the dialog's window all along.
QScrollArea* ScrollControls(QDialog& dialog, QSize least, const DialogFit& fit)
{
    QWidget* focus = dialog.focusWidget();
    const QSize room = dialog.layout() != nullptr ? least
                                                  : QSize(fit.ScrollsAcross ? dialog.width() : least.width(),
                                                          fit.ScrollsDown ? dialog.height() : least.height());
    auto* view = new DialogView(&dialog);
    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("DialogControls"));
    view->setWidget(controls);
    if (QLayout* layout = dialog.layout()) {
        // Qt hands a layout set on another widget over with the widgets it lays out.
        controls->setLayout(layout);
    } else {
        for (QObject* child : dialog.children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control == nullptr || control == view || control->isWindow() || qobject_cast<QSizeGrip*>(control))
                continue;
            const bool hidden = control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
            const QRect place = control->geometry();
            control->setParent(controls);
            control->setGeometry(place);
            control->setVisible(!hidden);
        }
    }
    controls->setMinimumSize(room);
    auto* fill = new QVBoxLayout(&dialog);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(view);
    view->show();
    KeepInSightInDialog(view);
    if (focus != nullptr && focus != dialog.focusWidget()) focus->setFocus(Qt::OtherFocusReason);
    return view;
}

class ScreenFit : public QObject {
public:
    explicit ScreenFit(QDialog& dialog) : QObject(&dialog), dialog_(dialog)
    {
        setObjectName(kName);
        dialog.installEventFilter(this);
    }

    static constexpr const char* kName = "ScreenFit";

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A message box sizes itself anew at its layout's request, which would undo the fit; the
        // layout itself lays the dialog out all the same.
        if (event->type() == QEvent::LayoutRequest && scrolls_) return true;
        // The window manager frames the dialog once it shows, perhaps otherwise than the frames
        // round the program's windows: the dialog is fitted again to the frame it has, once. (Not
        // as the user moves it later, which is the user's to do.)
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && dialog_.isVisible() && !busy_ &&
            !framed_ && dialog_.frameGeometry() != dialog_.geometry()) {
            framed_ = true;
            if (FrameOf(dialog_) == fittedTo_) return false;
            busy_ = true;
            Fit();
            busy_ = false;
            return false;
        }
        if (event->type() != QEvent::Show || event->spontaneous() || busy_) return false;
        // The dialog lays itself out for showing, and may place itself, first.
        framed_ = false;
        busy_ = true;
        static_cast<QObject&>(dialog_).event(event);
        Fit();
        busy_ = false;
        return true;
    }

private:
    void Fit()
    {
        const QRect frame = dialog_.frameGeometry();
        const QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (screen == nullptr) screen = dialog_.screen();
        if (screen == nullptr) return;
        const QRect area = screen->availableGeometry();
        const FrameMargins margins = FrameOf(dialog_);
        fittedTo_ = margins;
        WrapTexts(area, margins);
        const QSize least = LeastSize(dialog_);
        const QPoint client = frame.topLeft() + QPoint(static_cast<int>(margins.Left), static_cast<int>(margins.Top));
        const DialogFit fit = FitDialog({static_cast<double>(client.x()), static_cast<double>(client.y()),
                                         static_cast<double>(dialog_.width()), static_cast<double>(dialog_.height())},
                                        least.width(), least.height(), margins, ScrollBarRoom(dialog_),
                                        {static_cast<double>(area.x()), static_cast<double>(area.y()),
                                         static_cast<double>(area.width()), static_cast<double>(area.height())});
        const QSize size(static_cast<int>(fit.Client.Width), static_cast<int>(fit.Client.Height));
        if (size != dialog_.size()) {
            const bool fixed = dialog_.minimumSize() == dialog_.maximumSize();
            if ((fit.ScrollsAcross || fit.ScrollsDown) && !scrolls_) {
                view_ = ScrollControls(dialog_, least, fit);
                scrollsAcross_ = fit.ScrollsAcross;
                scrolls_ = true;
            }
            if (fixed) {
                dialog_.setFixedSize(size);
            } else {
                dialog_.setMinimumSize(dialog_.minimumSize().boundedTo(size));
                dialog_.resize(size);
            }
        }
        const QPoint place(static_cast<int>(fit.Client.Left - margins.Left),
                           static_cast<int>(fit.Client.Top - margins.Top));
        if (place != frame.topLeft()) dialog_.move(place);
    }

    // A dialog whose texts wrap, wider than the room the area leaves its client area, lays them out
    // in that room, less the scroll bar its controls then take where they scroll down, so that no
    // text of it makes them scroll across. Controls that scroll down only, laid out before the
    // dialog's own frame was known, are laid out again in the room that frame leaves, and the view
    // holds them as they then reach.
    void WrapTexts(const QRect& area, const FrameMargins& margins)
    {
        auto* wraps = dynamic_cast<WrapsToWidth*>(&dialog_);
        const int roomAcross = area.width() - static_cast<int>(margins.Left + margins.Right);
        const int roomDown = area.height() - static_cast<int>(margins.Top + margins.Bottom);
        if (wraps == nullptr) return;
        if (scrolls_) {
            if (scrollsAcross_ || view_ == nullptr || view_->widget() == nullptr) return;
            wraps->LayOutInWidth(roomAcross - ScrollBarRoom(dialog_));
            QWidget* controls = view_->widget();
            const QSize reach = Reach(*controls);
            controls->setMinimumSize(reach.width(), std::max(reach.height(), controls->minimumHeight()));
            return;
        }
        if (dialog_.width() <= roomAcross) return;
        wraps->LayOutInWidth(roomAcross);
        if (LeastSize(dialog_).height() > roomDown) wraps->LayOutInWidth(roomAcross - ScrollBarRoom(dialog_));
    }

    QDialog& dialog_;
    // Showing or fitting the dialog, which moves and resizes it.
    bool busy_ = false;
    bool scrolls_ = false;
    // The view the controls scroll in, and whether they scroll across in it.
    QScrollArea* view_ = nullptr;
    bool scrollsAcross_ = false;
    // The frame the dialog was last fitted to, and whether the dialog has shown in its frame since
    // it last showed.
    FrameMargins fittedTo_;
    bool framed_ = false;
};

} // namespace

void FitToScreen(QDialog& dialog)
{
    if (dialog.findChild<QObject*>(QLatin1String(ScreenFit::kName), Qt::FindDirectChildrenOnly) == nullptr)
        new ScreenFit(dialog);
}

} // namespace spanwright
