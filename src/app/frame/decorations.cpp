#include "app/frame/decorations.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "app/frame/child_window.h"
#include "app/frame/program_colours.h"
#include "app/frame/program_pictures.h"

namespace spanwright {

// Follows the state of a window's frame by the frame's changes of state alone, which Qt sends for
// every state the frame takes and never for the moment in which it drops the maximised state while
// it moves or resizes the frame; and keeps the window's least size: its layout's, with the room of
// the bands beside it while maximised.
class DecorationsWatch : public QObject {
public:
    DecorationsWatch(ChildWindow* window, QSize bands) : QObject(window), window_(window), bands_(bands) {}

    bool Maximised()
    {
        Follow();
        return maximised_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched == frame_) {
            // The frame's state is set before it hears of it, and before it moves into its place,
            // which lays the window out.
            if (const bool now = MaximisedState(frame_); now != maximised_) {
                maximised_ = now;
                KeepRoom();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool MaximisedState(const QWidget* frame)
    {
        return frame->windowState().testFlag(Qt::WindowMaximized) &&
               !frame->windowState().testFlag(Qt::WindowMinimized);
    }

    // The window is put into its frame once it is made; it is followed from the first time it is
    // laid out in it.
    void Follow()
    {
        QMdiSubWindow* frame = window_->SubWindow();
        if (frame == frame_) return;
        if (frame_ != nullptr) frame_->removeEventFilter(this);
        frame_ = frame;
        if (frame == nullptr) return;
        // The least size the frame's view gave the window, its layout's, before any room was added.
        if (!layout_.isValid()) layout_ = window_->minimumSize();
        frame->installEventFilter(this);
        maximised_ = MaximisedState(frame);
        KeepRoom();
    }

    // The bands lie outside the layout's own margins: nothing of them over a control.
    void KeepRoom()
    {
        const QSize least = maximised_ ? layout_ + bands_ : layout_;
        if (window_->minimumSize() != least) window_->setMinimumSize(least);
    }

    ChildWindow* window_;
    QSize bands_;
    // Held as a widget: the frame's own events reach the filter while it is destroyed, when it is a
    // frame no more.
    QPointer<QWidget> frame_;
    QSize layout_;
    bool maximised_ = false;
};

WindowDecorations MakeWindowDecorations(ChildWindow* window)
{
    WindowDecorations made;
    made.VeltoraPicture = new QLabel(window);
    made.VeltoraPicture->setObjectName(QStringLiteral("VeltoraPicture"));
    made.VeltoraPicture->setPixmap(SmallLogoPicture());
    made.VeltoraPicture->resize(made.VeltoraPicture->pixmap().isNull() ? QSize(31, 21)
                                                                       : made.VeltoraPicture->pixmap().size());
    made.GreenBand = new QWidget(window);
    made.GreenBand->setObjectName(QStringLiteral("GreenBand"));
    made.GoldBand = new QWidget(window);
    made.GoldBand->setObjectName(QStringLiteral("GoldBand"));
    for (auto [band, colour] : {std::pair{made.GreenBand, QColor(kGreenBand)}, {made.GoldBand, QColor(kGoldBand)}}) {
        QPalette palette = band->palette();
        palette.setColor(QPalette::Window, colour);
        band->setPalette(palette);
        band->setAutoFillBackground(true);
    }
    made.GreenBand->resize(made.VeltoraPicture->width(), 0);
    made.GoldBand->resize(0, made.VeltoraPicture->height());
    for (QWidget* widget : {static_cast<QWidget*>(made.VeltoraPicture), made.GreenBand, made.GoldBand}) widget->hide();
    // The bands are as thick as the logo.
    made.Watch = new DecorationsWatch(window, made.VeltoraPicture->size());
    return made;
}

bool Maximised(const WindowDecorations& decorations) { return decorations.Watch->Maximised(); }

int ArrangeWindowDecorations(const WindowDecorations& decorations)
{
    QLabel* logo = decorations.VeltoraPicture;
    const QWidget* window = logo->parentWidget();
    if (!Maximised(decorations)) {
        if (!logo->isHidden()) {
            logo->hide();
            decorations.GreenBand->hide();
            decorations.GoldBand->hide();
        }
        return window->height();
    }
    const int width = window->width();
    const int height = window->height();
    logo->move(width - logo->width(), height - logo->height());
    decorations.GreenBand->setGeometry(width - logo->width(), 0, logo->width(), std::max(0, height - logo->height()));
    decorations.GoldBand->setGeometry(0, height - logo->height(), std::max(0, width - logo->width()), logo->height());
    if (logo->isHidden()) {
        logo->show();
        decorations.GreenBand->show();
        decorations.GoldBand->show();
        decorations.GreenBand->lower();
        decorations.GoldBand->lower();
    }
    return decorations.GoldBand->y();
}

} // namespace spanwright
