#include "app/frame/decorations.h"

#include <algorithm>
#include <utility>

#include <QLabel>
#include <QWidget>

#include "app/frame/program_colours.h"
#include "app/frame/program_pictures.h"

namespace spanwright {

WindowDecorations MakeWindowDecorations(QWidget* window)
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
    return made;
}

int ArrangeWindowDecorations(const WindowDecorations& decorations, QWidget* window, bool maximised)
{
    QLabel* logo = decorations.VeltoraPicture;
    if (!maximised) {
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
