// The minimise, restore and close buttons of a maximised child window, which stand in the main
// window's menu bar: their symbols read as the menu bar's texts do, on a light desktop and on a dark
// one, each the style's own, and a button the mouse holds shows pressed. So does the mark ("»") of
// the menus a narrow menu bar leaves out. Judged by what Qt paints.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionComplex>
#include <QTest>
#include <QToolButton>

#include "app/app_test_support.h"
#include "app/jobs/jr.h"
#include "app/other_desktop.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The three buttons, as the style places them, and their symbols.
const struct {
    QStyle::SubControl button;
    QStyle::StandardPixmap symbol;
    const char* name;
} kButtons[] = {{QStyle::SC_MdiMinButton, QStyle::SP_TitleBarMinButton, "minimise"},
                {QStyle::SC_MdiNormalButton, QStyle::SP_TitleBarNormalButton, "restore"},
                {QStyle::SC_MdiCloseButton, QStyle::SP_TitleBarCloseButton, "close"}};

class MaximisedWindowButtons : public ::testing::TestWithParam<Desktop> {
protected:
    // The desktop's colours before the first window, as the program starts on it.
    DesktopScope desktop{GetParam()};
    MainWindowFixture window;

    // A job window maximised: what it puts into the menu bar's corner, its buttons.
    QWidget* MaximisedButtons()
    {
        window.mdi->NewJobRecord();
        window.mdi->ChildWindows<JR>().last()->SubWindow()->showMaximized();
        Settle(0);
        QWidget* buttons = window.mdi->menuBar()->cornerWidget(Qt::TopRightCorner);
        EXPECT_TRUE(buttons != nullptr && buttons->isVisible())
            << "the maximised window puts no buttons into the menu bar";
        return buttons;
    }

    // What the style draws the buttons from.
    static QStyleOptionComplex OptionOf(const QWidget* buttons)
    {
        QStyleOptionComplex option;
        option.initFrom(buttons);
        option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        return option;
    }

    // Where a button lies among the buttons, in logical pixels.
    static QRect Face(const QWidget* buttons, QStyle::SubControl button)
    {
        const QStyleOptionComplex option = OptionOf(buttons);
        return buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, button, buttons);
    }

    // The buttons' faces alone, without their symbols, as the style paints a command button's face:
    // raised, and `sunken` pressed.
    static QImage Faces(QWidget* buttons, QStyle::SubControl sunken = QStyle::SC_None)
    {
        const QImage painted = Painted(buttons);
        QImage faces(painted.size(), QImage::Format_RGB32);
        faces.setDevicePixelRatio(painted.devicePixelRatio());
        faces.fill(buttons->palette().color(buttons->backgroundRole()));
        QPainter painter(&faces);
        for (const auto& b : kButtons) {
            QStyleOptionButton face;
            face.QStyleOption::operator=(OptionOf(buttons));
            face.state &= ~(QStyle::State_MouseOver | QStyle::State_Raised | QStyle::State_Sunken);
            face.state |= b.button == sunken ? QStyle::State_Sunken : QStyle::State_Raised;
            face.rect = Face(buttons, b.button);
            buttons->style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &face, &painter, buttons);
        }
        return faces;
    }

    // The menu bar's own colour in `picture`, a picture of the bar, and its texts' colour: of the File
    // menu's caption.
    struct BarColours {
        QRgb background;
        QRgb text;
    };
    static BarColours ColoursOf(const QMenuBar* bar, const QImage& picture)
    {
        const QRgb background = MostPainted(picture, picture.rect());
        return {
            background,
            MostApart(picture,
                      InPicture(bar->actionGeometry(bar->actions().first()), bar->devicePixelRatioF()).toAlignedRect(),
                      background)};
    }

    // The colour of a button's face in `picture`, a picture of the buttons: what most of it has along
    // the line under its edge, above its symbol.
    static QRgb FaceColour(const QImage& picture, const QWidget* buttons, QStyle::SubControl button)
    {
        const QRect inside = Face(buttons, button).adjusted(2, 2, -2, -2);
        return MostPainted(
            picture,
            InPicture(inside.adjusted(1, 0, -1, 1 - inside.height()), buttons->devicePixelRatioF()).toAlignedRect());
    }
};

TEST_P(MaximisedWindowButtons, ShowTheirSymbolsInTheMenuBarsTextColour)
{
    // On a dark desktop the symbols were grey (108, 106, 103) on the menu bar's (50, 50, 50): 2.4 to 1.
    QWidget* buttons = MaximisedButtons();
    ASSERT_NE(buttons, nullptr);
    QMenuBar* bar = window.mdi->menuBar();
    const QImage picture = Painted(bar);
    const qreal ratio = bar->devicePixelRatioF();
    const auto [background, text] = ColoursOf(bar, picture);
    ASSERT_GE(Contrast(text, background), 4.5) << "the menu bar's texts do not read";

    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.name);
        const QRect face = Face(buttons, b.button);
        ASSERT_FALSE(face.isEmpty());
        // The button's face, under its edge above the symbol; the symbol, the pixels inside the
        // button's edge that stand apart from the face.
        const QRect inside = face.translated(buttons->pos()).adjusted(2, 2, -2, -2);
        const QRgb faceColour =
            MostPainted(picture, InPicture(inside.adjusted(1, 0, -1, 1 - inside.height()), ratio).toAlignedRect());
        std::map<QRgb, int> symbol;
        const QRect symbolPart = InPicture(inside, ratio).toAlignedRect();
        for (int y = symbolPart.top(); y <= symbolPart.bottom(); ++y)
            for (int x = symbolPart.left(); x <= symbolPart.right(); ++x)
                if (Contrast(picture.pixel(x, y), faceColour) >= 1.5) ++symbol[picture.pixel(x, y)];
        ASSERT_FALSE(symbol.empty()) << "no symbol";
        // The colour most of the symbol has, its strokes painted whole.
        const QRgb stroke =
            std::max_element(symbol.begin(), symbol.end(), [](auto& x, auto& y) { return x.second < y.second; })->first;
        EXPECT_GE(symbol[stroke], static_cast<int>(6 * ratio)) << "a symbol of a few pixels";
        EXPECT_FALSE(PlainlyDifferent(stroke, text))
            << "the symbol is painted in " << qRed(stroke) << ", " << qGreen(stroke) << ", " << qBlue(stroke)
            << ", the menu bar's texts in " << qRed(text) << ", " << qGreen(text) << ", " << qBlue(text);
        EXPECT_GE(Contrast(stroke, background), 3.0) << "against the menu bar";
    }
}

// The mark of the menus that a menu bar too narrow for them leaves out reads as the bar's texts do:
// the style's own was a grey (108, 106, 103) on a dark desktop's menu bar of (50, 50, 50), 2.4 to 1,
// which the user hardly saw.
TEST_P(MaximisedWindowButtons, TheMarkOfTheMenusANarrowBarLeavesOutReadsAsItsTexts)
{
    QMenuBar* bar = window.mdi->menuBar();
    window.mdi->resize(bar->actionGeometry(bar->actions().at(1)).right() + 60, 300);
    Settle(0);
    const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_TRUE(more != nullptr && more->isVisible()) << "the bar shows every menu: nothing to try";
    const QImage picture = Painted(bar);
    const qreal ratio = bar->devicePixelRatioF();
    const auto [background, text] = ColoursOf(bar, picture);
    ASSERT_GE(Contrast(text, background), 4.5) << "the menu bar's texts do not read";
    // The mark's strokes are drawn smooth: the pixels that stand out most are its ink, the others its
    // edges.
    const QRect part = InPicture(more->geometry(), ratio).toAlignedRect() & picture.rect();
    QRgb stroke = background;
    int reading = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (Contrast(pixel, background) > Contrast(stroke, background)) stroke = pixel;
            if (Contrast(pixel, background) >= 3.0) ++reading;
        }
    EXPECT_GE(reading, static_cast<int>(6 * ratio)) << "no mark that reads against the menu bar";
    EXPECT_FALSE(PlainlyDifferent(stroke, text))
        << "the mark is painted in " << qRed(stroke) << ", " << qGreen(stroke) << ", " << qBlue(stroke)
        << ", the menu bar's texts in " << qRed(text) << ", " << qGreen(text) << ", " << qBlue(text);
}

// A shape as text: a line for each row of `part`, "#" where `in` holds for a pixel, "." elsewhere,
// from the shape's first pixel to its last across and down.
template <class In> std::string Shape(const QRect& part, const In& in)
{
    QRect ink;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (in(x, y)) ink |= QRect(x, y, 1, 1);
    std::string shape;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) shape += in(x, y) ? '#' : '.';
        shape += '\n';
    }
    return shape;
}

// The shape of a symbol painted inside `part` of `picture` on the button's face that `faces` shows
// at the same place: its pixels that stand apart from the face by more than a quarter as much as its
// stroke (the pixel that stands out most) does, the soft edges of its strokes too.
std::string PaintedShape(const QImage& picture, const QImage& faces, const QRect& part)
{
    const auto apart = [&](int x, int y) {
        const QRgb a = picture.pixel(x, y), b = faces.pixel(x, y);
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    int stroke = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) stroke = std::max(stroke, apart(x, y));
    return Shape(part, [&](int x, int y) { return 4 * apart(x, y) > stroke; });
}

// The shape of a symbol of the style, a picture in shades of grey: its pixels more than a quarter as
// dark as its darkest, a transparent pixel as light as the face under it.
std::string SymbolShape(const QImage& symbol)
{
    const auto ink = [&](int x, int y) { return qAlpha(symbol.pixel(x, y)) * (255 - qGray(symbol.pixel(x, y))); };
    int darkest = 0;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x) darkest = std::max(darkest, ink(x, y));
    return Shape(symbol.rect(), [&](int x, int y) { return 4 * ink(x, y) > darkest; });
}

TEST_P(MaximisedWindowButtons, ShowTheStylesOwnSymbolsEachItsOwn)
{
    // Painted wholly in the text colour, the three symbols were three solid squares alike.
    QWidget* buttons = MaximisedButtons();
    ASSERT_NE(buttons, nullptr);
    const QImage painted = Painted(buttons);
    const QImage faces = Faces(buttons);
    const QStyleOptionComplex option = OptionOf(buttons);
    const int size = buttons->style()->pixelMetric(QStyle::PM_TitleBarButtonIconSize, &option, buttons);
    std::vector<std::string> shapes;
    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.name);
        shapes.push_back(PaintedShape(
            painted, faces, InPicture(Face(buttons, b.button), buttons->devicePixelRatioF()).toAlignedRect()));
        EXPECT_EQ(shapes.back(),
                  SymbolShape(buttons->style()->standardIcon(b.symbol, &option, buttons).pixmap(size, size).toImage()))
            << "the style's own symbol";
    }
    EXPECT_NE(shapes[0], shapes[1]);
    EXPECT_NE(shapes[1], shapes[2]);
    EXPECT_NE(shapes[0], shapes[2]);
}

TEST_P(MaximisedWindowButtons, ShowTheButtonTheMouseHoldsPressed)
{
    // A button the mouse held was drawn raised, as the others: nothing showed which one a release
    // would press.
    QWidget* buttons = MaximisedButtons();
    ASSERT_NE(buttons, nullptr);
    QMdiSubWindow* job = window.mdi->ChildWindows<JR>().last()->SubWindow();
    for (const auto& held : kButtons) {
        SCOPED_TRACE(held.name);
        const QImage sunken = Faces(buttons, held.button);
        const QImage raised = Faces(buttons);
        ASSERT_NE(FaceColour(sunken, buttons, held.button), FaceColour(raised, buttons, held.button))
            << "the style draws a pressed face as a raised one: nothing to tell apart";
        // The mouse onto the button and pressed there, as the user holds it.
        const QPoint middle = Face(buttons, held.button).center();
        QTest::mouseMove(buttons, QPoint(-4, middle.y()));
        QTest::mouseMove(buttons, middle);
        QTest::mousePress(buttons, Qt::LeftButton, {}, middle);
        const QImage shown = Painted(buttons);
        for (const auto& b : kButtons)
            EXPECT_EQ(FaceColour(shown, buttons, b.button),
                      FaceColour(b.button == held.button ? sunken : raised, buttons, b.button))
                << b.name << (b.button == held.button ? " is not drawn pressed" : " is drawn pressed too");
        // Let go off the buttons: none of them acts.
        QTest::mouseMove(buttons, QPoint(-4, middle.y()));
        QTest::mouseRelease(buttons, Qt::LeftButton, {}, QPoint(-4, middle.y()));
        Settle(0);
        ASSERT_TRUE(job->isMaximized());
        EXPECT_EQ(FaceColour(Painted(buttons), buttons, held.button), FaceColour(raised, buttons, held.button))
            << "still drawn pressed after the mouse let go";
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, MaximisedWindowButtons, ::testing::Values(Desktop::Light, Desktop::Dark),
                         DesktopName);

} // namespace
} // namespace spanwright
