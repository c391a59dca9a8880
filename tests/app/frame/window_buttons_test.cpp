// The minimise, restore and close buttons of a maximised child window, which stand in the main
// window's menu bar: their symbols read as the menu bar's texts do, on a light desktop and on a dark
// one. Judged by what Qt paints.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include <QMenuBar>
#include <QStyleOptionComplex>

#include "app/app_test_support.h"
#include "app/jobs/jr.h"
#include "app/other_desktop.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The pixel of `part` of `picture` that stands out most from `background`: a stroke of a text.
QRgb MostApart(const QImage& picture, const QRect& part, QRgb background)
{
    QRgb most = background;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (Contrast(picture.pixel(x, y), background) > Contrast(most, background)) most = picture.pixel(x, y);
    return most;
}

// A logical rectangle of a widget in the device pixels of its picture.
QRect InPicture(const QRect& logical, qreal ratio)
{
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio)
        .toAlignedRect();
}

class MaximisedWindowButtons : public ::testing::TestWithParam<bool> {
protected:
    // The desktop's colours before the first window, as the program starts on it.
    DesktopScope desktop{GetParam()};
    MainWindowFixture window;
};

TEST_P(MaximisedWindowButtons, ShowTheirSymbolsInTheMenuBarsTextColour)
{
    // On a dark desktop the symbols were grey (108, 106, 103) on the menu bar's (50, 50, 50): 2.4 to 1.
    window.mdi->NewJobRecord();
    window.mdi->ChildWindows<JR>().last()->SubWindow()->showMaximized();
    Settle(0);
    QMenuBar* bar = window.mdi->menuBar();
    QWidget* buttons = bar->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(buttons, nullptr) << "the maximised window puts no buttons into the menu bar";
    ASSERT_TRUE(buttons->isVisible());
    const QImage picture = Painted(bar);
    const qreal ratio = bar->devicePixelRatioF();
    // The bar's own colour, and its texts' colour: of the File menu's caption.
    const QRgb background = MostPainted(picture, picture.rect());
    const QRgb text = MostApart(picture, InPicture(bar->actionGeometry(bar->actions().first()), ratio), background);
    ASSERT_GE(Contrast(text, background), 4.5) << "the menu bar's texts do not read";

    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    for (const auto& [button, name] :
         {std::pair{QStyle::SC_MdiMinButton, "minimise"}, std::pair{QStyle::SC_MdiNormalButton, "restore"},
          std::pair{QStyle::SC_MdiCloseButton, "close"}}) {
        SCOPED_TRACE(name);
        const QRect face = buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, button, buttons);
        ASSERT_FALSE(face.isEmpty());
        // The button's face, under its edge above the symbol; the symbol, the pixels inside the
        // button's edge that stand apart from the face.
        const QRect inside = face.translated(buttons->pos()).adjusted(2, 2, -2, -2);
        const QRgb faceColour = MostPainted(picture, InPicture(inside.adjusted(1, 0, -1, 1 - inside.height()), ratio));
        std::map<QRgb, int> symbol;
        const QRect symbolPart = InPicture(inside, ratio);
        for (int y = symbolPart.top(); y <= symbolPart.bottom(); ++y)
            for (int x = symbolPart.left(); x <= symbolPart.right(); ++x)
                if (Contrast(picture.pixel(x, y), faceColour) >= 1.5) ++symbol[picture.pixel(x, y)];
        ASSERT_FALSE(symbol.empty()) << "no symbol";
        // The colour most of the symbol has, its strokes painted whole.
        const QRgb stroke =
            std::max_element(symbol.begin(), symbol.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        EXPECT_GE(symbol[stroke], static_cast<int>(6 * ratio)) << "a symbol of a few pixels";
        EXPECT_FALSE(PlainlyDifferent(stroke, text))
            << "the symbol is painted in " << qRed(stroke) << ", " << qGreen(stroke) << ", " << qBlue(stroke)
            << ", the menu bar's texts in " << qRed(text) << ", " << qGreen(text) << ", " << qBlue(text);
        EXPECT_GE(Contrast(stroke, background), 3.0) << "against the menu bar";
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, MaximisedWindowButtons, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace spanwright
