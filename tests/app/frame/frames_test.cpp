// The frames of the program's grids, text boxes and pages as the screen shows them, at whatever
// scaling the desktop gives: every side of each painted. Judged on the picture of the whole main
// window, where a window's controls lie on the device pixels the screen gives them. CTest runs these
// tests again at 125 and 150 % (QT_SCALE_FACTOR).
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "app/details/cd.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"

namespace spanwright {
namespace {

using namespace testing_support;

// Whether a line of one colour shows on another: they differ by an eighth of the range in a colour
// at least (a frame's grey line on the light grey of a window does).
bool Shows(QRgb line, QRgb on)
{
    return std::max({std::abs(qRed(line) - qRed(on)), std::abs(qGreen(line) - qGreen(on)),
                     std::abs(qBlue(line) - qBlue(on))}) >= 32;
}

// A frame a control paints: where it lies in the control, and the stretch of its top side that the
// tabs of a page stand on, left out.
struct Frame {
    QWidget* widget;
    QRect rect;
    int tabsFrom = 0, tabsTo = -1;
};

// The frame of the pages of a tab control, as its style places it under the tabs: from the option
// the control gives its style, which Qt's own initStyleOption fills. That member is protected: the
// pointer to it is named through a class derived from QTabWidget, as the language allows, and is
// a pointer to QTabWidget's member, called on the control as it is, with no cast.
QRect PagesFrame(const QTabWidget* pages)
{
    struct Options : QTabWidget {
        static auto Init() { return &Options::initStyleOption; }
    };
    QStyleOptionTabWidgetFrame option;
    (pages->*Options::Init())(&option);
    return pages->style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, pages);
}

// Every frame the controls of `window` show: of its grids, texts and framed labels, its text boxes
// and its pages. A text box inside another control (a grid's editor, a list box's text) has the
// other's frame. (A group box's frame the style paints as a soft picture, scaled as a whole.)
std::vector<Frame> FramesIn(QWidget* window)
{
    std::vector<Frame> frames;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
            const QRect tabs = pages->tabBar()->geometry();
            frames.push_back({pages, PagesFrame(pages), tabs.left(), tabs.right()});
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            const QWidget* holder = box->parentWidget();
            if (box->hasFrame() && qobject_cast<const QAbstractSpinBox*>(holder) == nullptr &&
                qobject_cast<const QComboBox*>(holder) == nullptr &&
                qobject_cast<const QAbstractItemView*>(holder->parentWidget()) == nullptr)
                frames.push_back({box, box->rect()});
        } else if (auto* framed = qobject_cast<QFrame*>(widget)) {
            const auto shape = framed->frameShape();
            if (shape != QFrame::NoFrame && shape != QFrame::HLine && shape != QFrame::VLine &&
                framed->frameWidth() > 0)
                frames.push_back({framed, framed->frameRect()});
        }
    }
    return frames;
}

// Whether another control lies over the middle of `frame` (the construction notes under the span
// table): the user sees no frame there.
bool Covered(QWidget* window, const Frame& frame)
{
    const QWidget* over = window->childAt(frame.widget->mapTo(window, frame.rect.center()));
    return over != nullptr && over != frame.widget && !frame.widget->isAncestorOf(over);
}

// What is missing of `frame`'s sides in `picture`, the main window `main` painted on a screen of
// `ratio`: each side a line of device pixels within its outermost two logical pixels that shows on
// what the frame holds (three logical pixels further in) and on the colour of the window under the
// control, which a side left unpainted shows, along four fifths of its length at least. The
// corners, which a style may round, are left out.
std::vector<std::string> MissingSides(const QImage& picture, const QWidget* main, const Frame& frame, qreal ratio)
{
    const QRgb window = frame.widget->parentWidget()->palette().color(QPalette::Window).rgb();
    // The device pixels a painter fills: from each edge rounded to the nearest pixel edge.
    const auto edge = [](qreal at) { return static_cast<int>(std::floor(at + 0.5)); };
    const QRectF at = InPicture(QRect(frame.widget->mapTo(main, frame.rect.topLeft()), frame.rect.size()), ratio);
    const int left = edge(at.left()), right = edge(at.right()) - 1, top = edge(at.top()),
              bottom = edge(at.bottom()) - 1;
    const QRectF tabs = InPicture(
        QRect(frame.widget->mapTo(main, QPoint(frame.tabsFrom, 0)), frame.widget->mapTo(main, QPoint(frame.tabsTo, 0))),
        ratio);
    const int tabsFrom = edge(tabs.left()), tabsTo = edge(tabs.right()) - 1;
    const int within = static_cast<int>(std::ceil(2 * ratio)), inside = static_cast<int>(std::ceil(3 * ratio)),
              corner = static_cast<int>(std::ceil(4 * ratio));
    const struct {
        const char* name;
        int edge, inward; // the side's outermost line of pixels, and the way into the frame
        bool across;      // the side runs across the picture
    } sides[] = {
        {"top", top, 1, true}, {"bottom", bottom, -1, true}, {"left", left, 1, false}, {"right", right, -1, false}};
    std::vector<std::string> missing;
    for (const auto& side : sides) {
        const auto pixel = [&](int along, int depth) {
            const int at = side.edge + side.inward * depth;
            return side.across ? picture.pixel(along, at) : picture.pixel(at, along);
        };
        const int from = (side.across ? left : top) + corner, to = (side.across ? right : bottom) - corner;
        int length = 0, longest = 0;
        for (int depth = 0; depth < within; ++depth) {
            int shown = 0;
            length = 0;
            for (int along = from; along <= to; ++along) {
                if (side.edge == top && side.across && along >= tabsFrom && along <= tabsTo) continue;
                ++length;
                const QRgb line = pixel(along, depth);
                if (Shows(line, pixel(along, inside)) && Shows(line, window)) ++shown;
            }
            longest = std::max(longest, shown);
        }
        if (length > 0 && longest < length * 4 / 5)
            missing.push_back(std::string("the ") + side.name + " side shows along " + std::to_string(longest) +
                              " of " + std::to_string(length) + " pixels");
    }
    return missing;
}

template <class... Widget> std::vector<const QWidget*> Widgets(const Widget*... widgets)
{
    return {static_cast<const QWidget*>(widgets)...};
}

class Frames : public JobWindow {
protected:
    void SetUp() override
    {
        JobWindow::SetUp();
        // Room for every window whole.
        window.mdi->resize(1400, 1100);
        Settle(0);
    }

    // Brings `child` forward and checks every frame its controls show, `expected` among them: where
    // the window stands, and a logical pixel away across and down, where each control lies
    // differently on the device pixels of a screen scaled by a fraction.
    void ExpectFramesWhole(ChildWindow& child, const std::vector<const QWidget*>& expected)
    {
        child.RestoreAndFocus();
        Settle(0);
        const qreal ratio = window.mdi->devicePixelRatioF();
        if (const QByteArray asked = qgetenv("QT_SCALE_FACTOR"); !asked.isEmpty()) {
            EXPECT_DOUBLE_EQ(ratio, asked.toDouble()) << "the screen is not scaled as asked";
        }
        const std::vector<Frame> frames = FramesIn(&child);
        for (const QWidget* widget : expected)
            EXPECT_TRUE(
                std::any_of(frames.begin(), frames.end(), [widget](const Frame& f) { return f.widget == widget; }))
                << Described(widget).toStdString() << " shows no frame";
        QMdiSubWindow* subWindow = child.SubWindow();
        // Only where there is room: the window stays whole in sight.
        const QRect room = subWindow->mdiArea()->viewport()->rect(), at = subWindow->geometry();
        const auto step = [](int low, int high, int first, int last) { return high < last ? 1 : low > first ? -1 : 0; };
        const QPoint further(step(at.left(), at.right(), room.left(), room.right()),
                             step(at.top(), at.bottom(), room.top(), room.bottom()));
        for (const QPoint by : {QPoint(0, 0), further}) {
            SCOPED_TRACE("moved by " + std::to_string(by.x()) + ", " + std::to_string(by.y()));
            subWindow->move(subWindow->pos() + by);
            Settle(0);
            const QImage picture = Painted(window.mdi.get());
            for (const Frame& frame : frames) {
                if (Covered(&child, frame)) continue;
                ASSERT_EQ(BoxOutOfSight(frame.widget), "");
                std::string described;
                for (const std::string& side : MissingSides(picture, window.mdi.get(), frame, ratio))
                    described += " " + side + ";";
                EXPECT_EQ(described, "") << Described(frame.widget).toStdString();
            }
        }
    }
};

TEST_F(Frames, OfTheCalculatorAreWholeWithItsResultsItsSpanTableAndItsCalculatorFrames)
{
    // At 125 % the found members and the construction notes showed no top side.
    MC& calculator = Open(14);
    Enter(calculator, SearchOf(14).inputs);
    PressFindMembers(calculator);
    ASSERT_GT(calculator.MemberListGrid->rowCount(), 0);
    ExpectFramesWhole(calculator, Widgets(calculator.MemberListGrid, calculator.ConstructionDetails,
                                          Panel(calculator).TextBox("Span")));
    Click(calculator.cmdShowTable);
    Settle(0);
    ASSERT_TRUE(calculator.SpanTableGrid->isVisible());
    ExpectFramesWhole(calculator, Widgets(calculator.SpanTableGrid));

    // The boxes of a load width calculator.
    MC& lintel = Open(13);
    Reach(lintel, "L2_FLW_R1");
    ExpectFramesWhole(lintel, Widgets(Panel(lintel).TextBox("L2_FLW_R1"), Panel(lintel).TextBox("L2_FLW_R2")));
}

TEST_F(Frames, OfEveryPageOfTheJobWindowAreWhole)
{
    // At 125 % the Members page showed no left side below its tabs, nor did either member grid.
    JR& job = NewJobWindow();
    AddCalculatorMember(job, 14, "3.6", "2", "12.5");
    AddOtherTimberMember(job, "Stud Timber", nullptr, "2.4", "4");
    AddMaterial(job, "Nails", "3");
    const std::vector<const QWidget*> pages[] = {
        Widgets(job.JRTab, job.LVLMemberGrid, job.OtherMemberGrid, job.JobTitle, job.Description, job.Comments),
        Widgets(job.JRTab, job.MDRGrid),
        Widgets(job.JRTab, job.MaterialsGrid),
    };
    ASSERT_EQ(job.JRTab->count(), static_cast<int>(std::size(pages)));
    for (int page = 0; page < job.JRTab->count(); ++page) {
        SCOPED_TRACE(job.JRTab->tabText(page).toStdString());
        job.JRTab->setCurrentIndex(page);
        ExpectFramesWhole(job, pages[page]);
    }
}

TEST_F(Frames, OfTheListEditorsTheHelpAndTheConstructionDetailsAreWhole)
{
    // At 125 % the other timber member types showed no top side.
    window.mdi->ShowLVLCosts();
    window.mdi->ShowOtherTimberMemberTypes();
    window.mdi->ShowMaterialTypes();
    std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
    window.mdi->SpanwrightHelp();
    window.mdi->mnu_CD_Summary_Click();
    Settle(0);
    auto& costs = *window.mdi->ChildWindows<LVLCosts>().last();
    auto& timbers = *window.mdi->ChildWindows<OTMT>().last();
    auto& materials = *window.mdi->ChildWindows<MT>().last();
    auto& help = *window.mdi->ChildWindows<AH>().last();
    auto& details = *window.mdi->ChildWindows<CD>().last();
    details.SubWindow()->showNormal();
    ExpectFramesWhole(costs, Widgets(costs.LVLCostGrid));
    ExpectFramesWhole(timbers, Widgets(timbers.MemberTypeGrid));
    ExpectFramesWhole(materials, Widgets(materials.MaterialTypeGrid));
    ExpectFramesWhole(help, Widgets(help.RTB));
    ExpectFramesWhole(details, Widgets(details.TOC, details.CD_Text));
}

} // namespace
} // namespace spanwright
