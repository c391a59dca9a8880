// A maximised window shows the maker's logo in its bottom right corner, the green band up its right
// edge above the logo and the gold band along its bottom edge left of it, whatever made it maximised
// or brought it back (its title bar's button, the main window resized, opened maximised in the place
// of another, the Window menu, Ctrl+Tab, the window over it closed), and none of the three lies over
// a control. Judged by what Qt paints: the window's picture holds the logo and the bands' colours in
// their places, every control's part of it shows none of their colours, and the Close button with its
// focus frame shows in the window's picture as it paints itself. The tests run at 150 % too.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "app/details/cd.h"
#include "app/frame/program_colours.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The logo, shown at its own size, and the bands as thick as it.
constexpr QSize kLogo(31, 21);
// The logo's darkest green, a colour neither band nor any control paints.
constexpr QRgb kLogoDarkGreen = qRgb(38, 92, 24);

bool Near(QRgb a, QRgb b) { return ChannelDistance(a, b) <= 8; }

// The parts of a picture, in device pixels, that show a colour other than `colour`.
int PixelsNotOf(const QImage& picture, const QRect& part, QRgb colour)
{
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (!Near(picture.pixel(x, y), colour)) ++count;
    return count;
}

// Whether a part of a picture shows a pixel of the bands' or the logo's colours.
bool ShowsDecoration(const QImage& picture, const QRect& part)
{
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (Near(pixel, kGreenBand) || Near(pixel, kGoldBand) || Near(pixel, kLogoDarkGreen)) return true;
        }
    return false;
}

// The controls of a window that the user sees and works: every shown widget inside it that has no
// children of its own to paint it, and the buttons, which paint their faces themselves.
std::vector<QWidget*> ShownControls(ChildWindow& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        const QString name = widget->objectName();
        if (name == QLatin1String("VeltoraPicture") || name == QLatin1String("GreenBand") ||
            name == QLatin1String("GoldBand"))
            continue;
        const bool leaf = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        if (leaf || qobject_cast<QAbstractButton*>(widget) != nullptr) controls.push_back(widget);
    }
    return controls;
}

// What keeps a maximised window from showing the logo and the bands whole in their places, over no
// control, with its Close button whole; empty when it shows them so.
std::string DecorationsNotShown(ChildWindow& window, QPushButton* close)
{
    QMdiSubWindow* frame = window.SubWindow();
    if (frame == nullptr || !frame->isMaximized()) return "the window is not maximised";
    // The Close button with its focus frame, as a window whose keys are on it shows it.
    close->setFocus(Qt::OtherFocusReason);
    Settle(0);
    if (!close->hasFocus()) return "Close does not take the focus";
    const QImage picture = Painted(&window);
    const qreal ratio = window.devicePixelRatioF();
    const int width = window.width();
    const int height = window.height();
    const QRect logo(width - kLogo.width(), height - kLogo.height(), kLogo.width(), kLogo.height());
    const QRect green(logo.left(), 0, kLogo.width(), height - kLogo.height());
    const QRect gold(0, logo.top(), width - kLogo.width(), kLogo.height());
    std::string faults;
    const auto fault = [&](const std::string& what) { faults += (faults.empty() ? "" : "; ") + what; };
    const std::string size = " of a window " + std::to_string(width) + " x " + std::to_string(height);
    if (const int off = PixelsNotOf(picture, PixelsWithin(green, ratio), kGreenBand); off > 0)
        fault(std::to_string(off) + " pixels of the green band's place are not green" + size);
    if (const int off = PixelsNotOf(picture, PixelsWithin(gold, ratio), kGoldBand); off > 0)
        fault(std::to_string(off) + " pixels of the gold band's place are not gold" + size);
    const QRect logoPixels = PixelsWithin(logo, ratio);
    const int logoGreen = logoPixels.width() * logoPixels.height() - PixelsNotOf(picture, logoPixels, kLogoDarkGreen);
    if (!Near(MostPainted(picture, logoPixels), qRgb(255, 255, 255)) || logoGreen == 0)
        fault("the logo does not show in the bottom right corner" + size);
    for (QWidget* control : ShownControls(window)) {
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (ShowsDecoration(picture, PixelsWithin(place, ratio)))
            fault(Described(control).toStdString() + " shows the logo's or a band's colours");
    }
    // The Close button as it paints itself, alone, at its place in a picture of the window's size: the
    // window's picture shows each pixel it paints.
    QImage alone(picture.size(), QImage::Format_ARGB32_Premultiplied);
    alone.setDevicePixelRatio(ratio);
    alone.fill(Qt::transparent);
    {
        QPainter painter(&alone);
        close->render(&painter, close->mapTo(&window, QPoint(0, 0)), QRegion(), QWidget::DrawChildren);
    }
    int overdrawn = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) == 255 && !Near(alone.pixel(x, y), picture.pixel(x, y))) ++overdrawn;
    if (overdrawn > 0) fault(std::to_string(overdrawn) + " pixels of Close differ from what it paints");
    return faults;
}

// A main window's size, as the user has made it.
struct MainSize {
    const char* what;
    QSize size;
};
const MainSize kMainSizes[] = {{"800 x 450", {800, 450}}, {"480 x 300", {480, 300}}};

class MaximisedDecorations : public JobWindow {
public:
    void SetUp() override
    {
        JobWindow::SetUp();
        std::filesystem::copy_file(programFiles / "Images" / "LogoSmall.png", folder / "Images" / "LogoSmall.png");
    }

    MDI& Main() { return *window.mdi; }
    QMdiArea& Area() { return *window.mdi->Area(); }

    // A free-standing calculator with the results of a search.
    MC& CalculatorWithResults(int type)
    {
        MC& calculator = Open(type);
        Settle(0);
        Search(calculator, type);
        return calculator;
    }
    // The typical search of the member type, typed and Find Members pressed.
    static void Search(MC& calculator, int type)
    {
        Enter(calculator, SearchOf(type).inputs);
        PressFindMembers(calculator);
        Settle(0);
    }
    // Add in a job record window, the member type chosen in the selection dialog.
    MC& AddInJob(JR& job, int type)
    {
        window.modals.PresetAnswer<MTS>([type](MTS& dialog) { dialog.cmdMemberType[type]->click(); });
        job.cmdLVLAdd->click();
        Settle();
        return *Main().ChildWindows<MC>().last();
    }

    // A button of a window's title bar clicked as the user does, the area scrolled by its scroll bars
    // to the button first where it lies out of sight.
    void ClickTitleBarButton(QMdiSubWindow* frame, QStyle::SubControl which)
    {
        const QPoint place = TitleBarButton(frame, which);
        const QPoint at = frame->mapTo(Area().viewport(), place);
        const QRect visible = Area().viewport()->rect().adjusted(8, 8, -8, -8);
        QScrollBar* across = Area().horizontalScrollBar();
        QScrollBar* down = Area().verticalScrollBar();
        if (at.x() > visible.right()) across->setValue(across->value() + at.x() - visible.right());
        if (at.y() > visible.bottom()) down->setValue(down->value() + at.y() - visible.bottom());
        Settle(0);
        ClickAt(frame, place);
    }
    void MaximiseByItsButton(ChildWindow& child)
    {
        ClickTitleBarButton(child.SubWindow(), QStyle::SC_TitleBarMaxButton);
        Settle();
        ASSERT_TRUE(child.SubWindow()->isMaximized()) << "the title bar's button did not maximise the window";
    }
};

// A kind of window that shows the logo and the bands while maximised.
struct Kind {
    std::string what;
    // Opens it as the user does, in its normal state (the area holds no maximised window).
    std::function<ChildWindow*(MaximisedDecorations&)> open;
    // Opens it maximised in the place of a maximised window of another kind.
    std::function<ChildWindow*(MaximisedDecorations&)> openMaximised;
    std::function<QPushButton*(ChildWindow&)> close;
};

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"the job record window",
         [](MaximisedDecorations& test) -> ChildWindow* {
             test.Main().NewJobRecord();
             Settle();
             return test.Main().ChildWindows<JR>().last();
         },
         [](MaximisedDecorations& test) -> ChildWindow* {
             // New Job Record over a maximised calculator.
             MC& calculator = test.CalculatorWithResults(12);
             test.MaximiseByItsButton(calculator);
             test.Main().NewJobRecord();
             Settle();
             return test.Main().ChildWindows<JR>().last();
         },
         [](ChildWindow& window) { return static_cast<JR&>(window).cmdClose; }},
        {"the calculator", [](MaximisedDecorations& test) -> ChildWindow* { return &test.CalculatorWithResults(12); },
         [](MaximisedDecorations& test) -> ChildWindow* {
             // Add in a maximised job record window: the job's calculator, with the results of a search.
             test.Main().NewJobRecord();
             Settle();
             JR& job = *test.Main().ChildWindows<JR>().last();
             test.MaximiseByItsButton(job);
             MC& calculator = test.AddInJob(job, 12);
             MaximisedDecorations::Search(calculator, 12);
             return &calculator;
         },
         [](ChildWindow& window) { return static_cast<MC&>(window).cmdCancel; }},
        {"the construction details viewer",
         [](MaximisedDecorations& test) -> ChildWindow* {
             // Show Construction Details of a calculator in its normal state.
             MC& calculator = test.CalculatorWithResults(1);
             QTest::mouseClick(calculator.cmdConstructionDets, Qt::LeftButton);
             Settle();
             return test.Main().ChildWindows<CD>().last();
         },
         [](MaximisedDecorations& test) -> ChildWindow* {
             // The Construction Details menu opens its viewers maximised.
             test.Main().mnu_CD_R_Click();
             Settle();
             return test.Main().ChildWindows<CD>().last();
         },
         [](ChildWindow& window) { return static_cast<CD&>(window).cmdClose; }},
    };
    return kinds;
}

TEST_F(MaximisedDecorations, ShownWhateverMadeTheWindowMaximisedOrBroughtItBack)
{
    // A step the user takes: what brings the window, maximised, before the user's eyes. Each starts
    // from the window as `Kind::open` opened it and checks after each of its steps.
    struct Way {
        std::string what;
        std::function<void(MaximisedDecorations&, const Kind&, const MainSize&)> take;
    };
    const auto check = [](ChildWindow& child, const Kind& kind, const std::string& after) {
        EXPECT_EQ(DecorationsNotShown(child, kind.close(child)), "") << "after " << after;
    };
    std::vector<Way> ways = {
        {"maximised by its title bar's button",
         [&](MaximisedDecorations& test, const Kind& kind, const MainSize&) {
             ChildWindow* child = kind.open(test);
             test.MaximiseByItsButton(*child);
             check(*child, kind, "the title bar's button");
         }},
        {"the main window resized",
         [&](MaximisedDecorations& test, const Kind& kind, const MainSize& main) {
             ChildWindow* child = kind.open(test);
             test.MaximiseByItsButton(*child);
             test.Main().resize(1000, 700);
             Settle();
             check(*child, kind, "the main window made 1000 x 700");
             test.Main().showMaximized();
             Settle();
             check(*child, kind, "the main window maximised");
             test.Main().showNormal();
             test.Main().resize(main.size);
             Settle();
             check(*child, kind, "the main window made small again");
         }},
        {"opened maximised",
         [&](MaximisedDecorations& test, const Kind& kind, const MainSize&) {
             ChildWindow* child = kind.openMaximised(test);
             check(*child, kind, "it opened");
         }},
    };
    // Brought back from a window shown maximised over it: a list editor, or a calculator, which shows
    // the logo and the bands itself.
    struct Over {
        std::string what;
        std::function<ChildWindow&(MaximisedDecorations&)> open;
        std::function<QPushButton*(ChildWindow&)> close;
    };
    const Over overs[] = {
        {"the LVL price editor",
         [](MaximisedDecorations& test) -> ChildWindow& {
             test.Main().ShowLVLCosts();
             Settle();
             return *test.Main().ChildWindows<LVLCosts>().last();
         },
         [](ChildWindow& window) { return static_cast<LVLCosts&>(window).cmdClose; }},
        {"a calculator", [](MaximisedDecorations& test) -> ChildWindow& { return test.CalculatorWithResults(3); },
         [](ChildWindow& window) { return static_cast<MC&>(window).cmdCancel; }},
    };
    for (const Over& over : overs) {
        ways.push_back(
            {"the Window menu from " + over.what, [&](MaximisedDecorations& test, const Kind& kind, const MainSize&) {
                 ChildWindow* child = kind.open(test);
                 test.MaximiseByItsButton(*child);
                 over.open(test);
                 ChooseInWindowMenu(test.Main(), child->windowTitle());
                 Settle();
                 check(*child, kind, "the Window menu");
             }});
        ways.push_back(
            {"Ctrl+Tab from " + over.what, [&](MaximisedDecorations& test, const Kind& kind, const MainSize&) {
                 ChildWindow* child = kind.open(test);
                 test.MaximiseByItsButton(*child);
                 over.open(test);
                 PressCtrlTab(test.Main(), false);
                 Settle();
                 ASSERT_EQ(test.Area().activeSubWindow(), child->SubWindow());
                 check(*child, kind, "Ctrl+Tab");
             }});
        ways.push_back(
            {over.what + " over it closed", [&](MaximisedDecorations& test, const Kind& kind, const MainSize&) {
                 ChildWindow* child = kind.open(test);
                 test.MaximiseByItsButton(*child);
                 QTest::mouseClick(over.close(over.open(test)), Qt::LeftButton);
                 Settle();
                 ASSERT_EQ(test.Area().activeSubWindow(), child->SubWindow());
                 check(*child, kind, "the window over it closed");
             }});
    }
    for (const MainSize& main : kMainSizes)
        for (const Kind& kind : Kinds())
            for (const Way& way : ways) {
                SCOPED_TRACE(std::string(kind.what) + ", " + way.what + ", in a main window of " + main.what);
                for (ChildWindow* child : Main().AllChildWindows()) child->AgreeToClose();
                Area().closeAllSubWindows();
                Settle(0);
                Main().showNormal();
                Main().resize(main.size);
                Settle();
                way.take(*this, kind, main);
            }
}

} // namespace
} // namespace spanwright
