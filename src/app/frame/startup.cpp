#include "app/frame/startup.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>

#include "app/frame/mdi.h"
#include "app/frame/program_pictures.h"
#include "core/details/construction_details.h"
#include "core/frame/frame_layout.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"

namespace spanwright {

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), CDCover(new QLabel(this))
{
    setObjectName(QStringLiteral("Splash"));
    CDCover->setObjectName(QStringLiteral("CDCover"));
    const QPixmap picture = SplashPicture();
    CDCover->setPixmap(picture);
    CDCover->move(0, 0);
    CDCover->resize(picture.isNull() ? QSize(404, 356) : picture.size());
    Form_Load();
}

void Splash::Form_Load()
{
    // The client area ends exactly at the right and bottom edges of the picture.
    resize(CDCover->x() + CDCover->width(), CDCover->y() + CDCover->height());
}

void Splash::FitTo(const QRect& area)
{
    const FrameBox fit = FitSplash(CDCover->width(), CDCover->height(),
                                   {static_cast<double>(area.x()), static_cast<double>(area.y()),
                                    static_cast<double>(area.width()), static_cast<double>(area.height())});
    const QSize size(static_cast<int>(fit.Width), static_cast<int>(fit.Height));
    if (size != CDCover->size()) {
        const QPixmap picture = CDCover->pixmap();
        if (!picture.isNull()) {
            // Drawn for the screen's device pixels, so that the smaller picture stays sharp.
            const qreal ratio = devicePixelRatioF();
            QPixmap smaller = picture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            smaller.setDevicePixelRatio(ratio);
            CDCover->setPixmap(smaller);
        }
        CDCover->resize(size);
        Form_Load();
    }
    move(static_cast<int>(fit.Left), static_cast<int>(fit.Top));
}

std::unique_ptr<MDI> Main(const StartUpClock& clock)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);

    auto splash = std::make_unique<Splash>();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) splash->FitTo(screen->availableGeometry());
    splash->show();
    splash->raise();
    splash->repaint();
    const std::int64_t start = clock.now();
    splash->repaint();
    QApplication::processEvents();

    SetUpLVLSections();
    DefineSpanTables();
    SetUpConstructionDetails();
    LoadOtherTimberMemberTypes();

    // The splash stays until the whole-second clock reads 3 more than when it appeared. The wait
    // sleeps in short steps and lets the splash paint; no input is taken meanwhile.
    while (!SplashTimeIsUp(start, clock.now())) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (clock.pause)
            clock.pause(std::chrono::milliseconds(20));
        else
            QThread::msleep(20);
    }

    splash->close();
    splash.reset();
    QApplication::restoreOverrideCursor();

    auto mdi = std::make_unique<MDI>();
    mdi->showMaximized();
    return mdi;
}

} // namespace spanwright
