// The dotted focus frame as the screen shows it, at whatever scaling the desktop gives: every side
// of it whole, one device pixel wide, inside the row or button it marks and clear of a button's
// caption; around the text of a page tab, an option button and a check box, standing out on a light
// and on a dark desktop. The frame is read from what Qt paints: the pixels that change plainly when
// the control takes the focus. CTest runs these tests again at 125, 150, 175 and 200 %
// (QT_SCALE_FACTOR).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/details/cd.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "app/other_desktop.h"
#include "app/painted_text.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The frame as the screen shows it: the pixels that change plainly from `unfocused` to `focused`
// (only those then painted in `colour`, where one is given: a button also lights its edge).
struct Frame {
    std::vector<std::vector<bool>> on; // [y][x]
    QRect box;                         // the smallest rectangle that holds every pixel of it

    bool At(int x, int y) const
    {
        return y >= 0 && y < static_cast<int>(on.size()) && x >= 0 && x < static_cast<int>(on[0].size()) && on[y][x];
    }
    int Count() const
    {
        int count = 0;
        for (const auto& line : on) count += static_cast<int>(std::count(line.begin(), line.end(), true));
        return count;
    }
};

Frame FrameBetween(const QImage& unfocused, const QImage& focused, const QColor& colour = QColor())
{
    Frame frame;
    if (unfocused.size() != focused.size()) return frame;
    frame.on.assign(focused.height(), std::vector<bool>(focused.width(), false));
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            const QRgb now = focused.pixel(x, y);
            if (!PlainlyDifferent(now, unfocused.pixel(x, y))) continue;
            if (colour.isValid() && (now & RGB_MASK) != (colour.rgb() & RGB_MASK)) continue;
            frame.on[y][x] = true;
            frame.box |= QRect(x, y, 1, 1);
        }
    return frame;
}

// What is wrong with `frame` as a dotted frame: each of its four sides present along its whole
// length (no gap longer than the dots leave), one device pixel wide, nothing of it elsewhere, and
// every pixel of it inside `inside` (device pixels; a pixel is inside when its middle is). With
// `reach`, each side lies at most that many device pixels inside the edge of `inside`.
std::vector<std::string> FaultsOf(const Frame& frame, const QRectF& inside, int reach = -1)
{
    std::vector<std::string> faults;
    const QRect box = frame.box;
    if (box.width() < 3 || box.height() < 3) return {"no frame"};
    const auto gapAlong = [&](bool horizontal, int at) {
        int gap = 0, longest = 0;
        const int from = horizontal ? box.left() : box.top(), to = horizontal ? box.right() : box.bottom();
        for (int i = from; i <= to; ++i) {
            gap = (horizontal ? frame.At(i, at) : frame.At(at, i)) ? 0 : gap + 1;
            longest = std::max(longest, gap);
        }
        return longest;
    };
    const auto countAlong = [&](bool horizontal, int at) {
        int count = 0;
        // Between the two sides across it, which the line meets at its ends.
        const int from = horizontal ? box.left() + 1 : box.top() + 1,
                  to = horizontal ? box.right() - 1 : box.bottom() - 1;
        for (int i = from; i <= to; ++i) count += (horizontal ? frame.At(i, at) : frame.At(at, i)) ? 1 : 0;
        return count;
    };
    const struct {
        const char* name;
        bool horizontal;
        int at, inward;
    } sides[] = {{"top", true, box.top(), 1},
                 {"bottom", true, box.bottom(), -1},
                 {"left", false, box.left(), 1},
                 {"right", false, box.right(), -1}};
    int onSides = 0;
    for (const auto& side : sides) {
        // The dots leave a pixel between them, and a dot on a grid line of the same shade shows no
        // change; a longer gap is a piece of the side missing.
        if (const int gap = gapAlong(side.horizontal, side.at); gap > 3)
            faults.push_back(std::string("the ") + side.name + " side misses " + std::to_string(gap) + " pixels");
        if (const int next = countAlong(side.horizontal, side.at + side.inward); next > 0)
            faults.push_back(std::string("the ") + side.name + " side is wider than one pixel (" +
                             std::to_string(next) + " pixels beside it)");
        onSides += countAlong(side.horizontal, side.at);
    }
    onSides += (frame.At(box.left(), box.top()) ? 1 : 0) + (frame.At(box.right(), box.top()) ? 1 : 0) +
               (frame.At(box.left(), box.bottom()) ? 1 : 0) + (frame.At(box.right(), box.bottom()) ? 1 : 0);
    // Pixels inside the frame that change: the style's own focus, or text that moved.
    if (const int elsewhere = frame.Count() - onSides; elsewhere > 0)
        faults.push_back(std::to_string(elsewhere) + " pixels change off the frame's sides");
    const QRectF middles(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1);
    // (A middle on the edge may go either way, as the painter rounds it.)
    if (middles.left() < inside.left() || middles.top() < inside.top() || middles.right() > inside.right() ||
        middles.bottom() > inside.bottom())
        faults.push_back("the frame passes the edge of what it marks");
    if (reach >= 0 && (middles.left() - inside.left() > reach || middles.top() - inside.top() > reach ||
                       inside.right() - middles.right() > reach || inside.bottom() - middles.bottom() > reach))
        faults.push_back("the frame lies further inside than the edge of what it marks");
    return faults;
}

std::string FrameDescribed(const std::vector<std::string>& faults, const QRect& box)
{
    std::string described = "frame at " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
                            std::to_string(box.width()) + "x" + std::to_string(box.height()) + ":";
    for (const std::string& fault : faults) described += " " + fault + ";";
    return described;
}

// The pixels of a button's caption: what it paints with its caption and without.
QRect CaptionInk(QPushButton* button)
{
    const QString caption = button->text();
    const QImage with = Painted(button);
    button->setText(QString());
    const QImage without = Painted(button);
    button->setText(caption);
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

class FocusFrame : public JobWindow {
protected:
    // A job window with a member of each kind, so that every grid of it has rows.
    JR& JobWithMembers()
    {
        JR& job = NewJobWindow();
        AddCalculatorMember(job, 14, "3.6", "2", "12.5");
        AddCalculatorMember(job, 1, "4.8", "12", "18.25");
        AddOtherTimberMember(job, "Stud Timber", nullptr, "2.4", "4");
        AddMaterial(job, "Nails", "3");
        return job;
    }

    // A floor joist calculator after a search that found members.
    MC& CalculatorWithFoundMembers()
    {
        MC& calculator = Open(14);
        Enter(calculator, SearchOf(14).inputs);
        PressFindMembers(calculator);
        return calculator;
    }

    // The grid's page brought forward in its window, the window forward, and the focus given to
    // `control` by Tab, as the user reaches it.
    void BringForwardAndTabTo(QWidget* control)
    {
        for (QWidget* up = control; up != nullptr; up = up->parentWidget())
            if (auto* pages = qobject_cast<QTabWidget*>(up))
                for (int page = 0; page < pages->count(); ++page)
                    if (pages->widget(page)->isAncestorOf(control)) pages->setCurrentIndex(page);
        for (ChildWindow* child : window.mdi->AllChildWindows())
            if (child->isAncestorOf(control)) child->RestoreAndFocus();
        Settle(0);
        testing_support::TabTo(control);
    }

    // `control` painted with the focus, reached by Tab, and without it, after Tab took it on.
    std::pair<QImage, QImage> FocusedAndNot(QWidget* control, QWidget* painted)
    {
        BringForwardAndTabTo(control);
        const QImage focused = Painted(painted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle(0);
        EXPECT_NE(QApplication::focusWidget(), control);
        return {focused, Painted(painted)};
    }

    // The screen's scaling, as the test runs it: the one QT_SCALE_FACTOR asks for.
    static qreal Ratio(const QWidget* widget)
    {
        const qreal ratio = widget->devicePixelRatioF();
        if (const QByteArray asked = qgetenv("QT_SCALE_FACTOR"); !asked.isEmpty()) {
            EXPECT_DOUBLE_EQ(ratio, asked.toDouble()) << "the screen is not scaled as asked";
        }
        return ratio;
    }

    // The frame of `button`, focused by Tab, whole, one device pixel wide, inside the button and
    // clear of its caption.
    void ExpectButtonFrameWhole(QPushButton* button)
    {
        const auto [focused, unfocused] = FocusedAndNot(button, button);
        const qreal ratio = Ratio(button);
        // Only the dots, in the colour of the caption: the style lights the button's edge too.
        const Frame frame = FrameBetween(unfocused, focused, button->palette().color(QPalette::ButtonText));
        const auto faults = FaultsOf(frame, InPicture(button->rect(), ratio));
        EXPECT_TRUE(faults.empty()) << FrameDescribed(faults, frame.box);
        const QRect ink = CaptionInk(button);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(frame.box.adjusted(1, 1, -1, -1).contains(ink))
            << "the caption at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
            << " meets the " << FrameDescribed({}, frame.box);
    }
};

// The rectangle of a grid's current row in its viewport: its cells that show, as Qt places them.
QRect CurrentRowRect(const QTableWidget* grid)
{
    QRect row;
    for (int column = 0; column < grid->columnCount(); ++column)
        if (!grid->isColumnHidden(column) && grid->columnWidth(column) > 0)
            row |= grid->visualRect(grid->model()->index(grid->currentRow(), column));
    return row & grid->viewport()->rect();
}

// Whether the corners of a frame's `box` lie where the grid paints its row in the row's own colours
// (at either end, the colour of the row's middle there), not on its grid lines nor on the rows
// around it.
bool OnTheColoursOfTheRow(const QImage& unfocused, const QRect& box)
{
    const int middle = box.center().y();
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const int inward = corner.x() == box.left() ? 1 : -1;
        if (unfocused.pixel(corner) != unfocused.pixel(corner.x() + inward, middle)) return false;
    }
    return true;
}

TEST_F(FocusFrame, IsWholeOnePixelWideAtTheEdgeOfTheCurrentRowOfEveryGrid)
{
    // At 150 % the frame, a one-unit line clipped cell by cell, fell on device pixels outside the
    // row: the found members showed no left side, the other timber grid and the price list no top
    // and no left, the design record only its bottom.
    JR& job = JobWithMembers();
    MC& calculator = CalculatorWithFoundMembers();
    ASSERT_GT(calculator.MemberListGrid->rowCount(), 1);
    window.mdi->ShowLVLCosts();
    folder.Write("otmt.txt",
                 std::string(DataFileSignature) + "\r\n00006Batten,00000,2\r\n00008Noggings,0000570x35,3.1\r\n");
    window.mdi->ShowOtherTimberMemberTypes();
    window.mdi->ShowMaterialTypes();
    window.mdi->mnu_CD_Summary_Click();
    Settle(0);
    auto& details = *window.mdi->ChildWindows<CD>().last();
    details.SubWindow()->showNormal();
    // The span table, shown from the keyboard: Show Span Table pressed, its grid follows it.
    BringForwardAndTabTo(calculator.cmdShowTable);
    QTest::keyClick(calculator.cmdShowTable, Qt::Key_Space);
    Settle(0);
    ASSERT_TRUE(calculator.SpanTable->isVisible());
    const struct {
        const char* what;
        QTableWidget* grid;
        int row; // from 0
    } grids[] = {
        // First, while it shows: the found members' focus hides it.
        {"the calculator's span table", calculator.SpanTableGrid, 1},
        {"the calculator's found members", calculator.MemberListGrid, 1},
        {"the job's LVL members", job.LVLMemberGrid, 1},
        {"the job's other timber members", job.OtherMemberGrid, 0},
        {"the job's materials", job.MaterialsGrid, 0},
        {"the job's design record", job.MDRGrid, 2},
        {"the price list", window.mdi->ChildWindows<LVLCosts>().last()->LVLCostGrid, 3},
        {"the other timber member types", window.mdi->ChildWindows<OTMT>().last()->MemberTypeGrid, 1},
        {"the construction materials", window.mdi->ChildWindows<MT>().last()->MaterialTypeGrid, 1},
        {"the construction details' contents", details.TOC, 1},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.what);
        ASSERT_GT(g.grid->rowCount(), g.row);
        g.grid->setCurrentCell(g.row, 0);
        const auto [focused, unfocused] = FocusedAndNot(g.grid, g.grid->viewport());
        ASSERT_EQ(g.grid->currentRow(), g.row);
        const qreal ratio = Ratio(g.grid);
        const Frame frame = FrameBetween(unfocused, focused);
        // The frame goes round the row at its edge: within one logical pixel of it.
        auto faults = FaultsOf(frame, InPicture(CurrentRowRect(g.grid), ratio), static_cast<int>(std::ceil(ratio)));
        if (!frame.box.isEmpty() && !OnTheColoursOfTheRow(unfocused, frame.box))
            faults.push_back("a corner of the frame lies off the row's colour (on a grid line)");
        EXPECT_TRUE(faults.empty()) << FrameDescribed(faults, frame.box);
    }
}

TEST_F(FocusFrame, IsAGridsOnlyMarkOfItsCurrentCellWhichIsPaintedAsTheOtherCellsOfItsRow)
{
    // The span table's current cell showed a faint gradient from top to bottom and a grey edge, as a
    // raised button, while the rest of its row was plain, at every scaling, on a light desktop and a
    // dark one: the style's own mark of the item with the focus, under the grid's frame round the
    // row. The current cell moved along its row by the keys, the grid shows every pixel as before.
    JR& job = JobWithMembers();
    MC& calculator = CalculatorWithFoundMembers();
    ASSERT_GT(calculator.MemberListGrid->rowCount(), 1);
    window.mdi->ShowLVLCosts();
    Settle(0);
    const struct {
        const char* what;
        QTableWidget* grid;
        int row; // from 0
    } grids[] = {
        {"the calculator's span table", calculator.SpanTableGrid, 2},
        {"the calculator's found members", calculator.MemberListGrid, 1},
        {"the job's LVL members", job.LVLMemberGrid, 1},
        {"the price list", window.mdi->ChildWindows<LVLCosts>().last()->LVLCostGrid, 3},
    };
    for (const Desktop on : {Desktop::Light, Desktop::Dark}) {
        const DesktopScope desktop(on);
        // The span table, shown from the keyboard (the found members' focus hides it).
        BringForwardAndTabTo(calculator.cmdShowTable);
        QTest::keyClick(calculator.cmdShowTable, Qt::Key_Space);
        Settle(0);
        ASSERT_TRUE(calculator.SpanTable->isVisible());
        for (const auto& g : grids) {
            SCOPED_TRACE(std::string(g.what) + (on == Desktop::Dark ? " on a dark desktop" : ""));
            ASSERT_GT(g.grid->rowCount(), g.row);
            g.grid->setCurrentCell(g.row, 0);
            BringForwardAndTabTo(g.grid);
            ASSERT_EQ(g.grid->currentColumn(), 0);
            const QImage before = Painted(g.grid->viewport());
            for (int step = 1; step < g.grid->columnCount(); ++step) {
                QTest::keyClick(g.grid, Qt::Key_Right);
                Settle(0);
                if (g.grid->currentColumn() != step) break; // a hidden column, or the last
                ASSERT_EQ(g.grid->currentRow(), g.row);
                const QImage after = Painted(g.grid->viewport());
                ASSERT_EQ(after.size(), before.size());
                QRect differing;
                for (int y = 0; y < after.height(); ++y)
                    for (int x = 0; x < after.width(); ++x)
                        if (ChannelDistance(after.pixel(x, y), before.pixel(x, y)) > 2) differing |= QRect(x, y, 1, 1);
                EXPECT_TRUE(differing.isEmpty())
                    << "with column " << step << " current, pixels differ from " << differing.x() << ","
                    << differing.y() << " to " << differing.right() << "," << differing.bottom();
            }
            EXPECT_GT(g.grid->currentColumn(), 0) << "the current cell never moved";
        }
    }
}

TEST_F(FocusFrame, IsWholeOnePixelWideInsideTheEdgeOfAnEmptyGrid)
{
    JR& job = NewJobWindow();
    window.mdi->ShowOtherTimberMemberTypes();
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n"); // no material yet
    window.mdi->ShowMaterialTypes();
    Settle(0);
    const struct {
        const char* what;
        QTableWidget* grid;
    } grids[] = {
        {"a new job's LVL members", job.LVLMemberGrid},
        {"a new job's other timber members", job.OtherMemberGrid},
        {"a new job's materials", job.MaterialsGrid},
        {"the empty other timber member types", window.mdi->ChildWindows<OTMT>().last()->MemberTypeGrid},
        {"the empty construction materials", window.mdi->ChildWindows<MT>().last()->MaterialTypeGrid},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.what);
        const auto [focused, unfocused] = FocusedAndNot(g.grid, g.grid->viewport());
        const qreal ratio = Ratio(g.grid);
        const Frame frame = FrameBetween(unfocused, focused);
        // Just inside the list's edge: within two logical pixels of it.
        const auto faults =
            FaultsOf(frame, InPicture(g.grid->viewport()->rect(), ratio), static_cast<int>(std::ceil(2 * ratio)));
        EXPECT_TRUE(faults.empty()) << FrameDescribed(faults, frame.box);
    }
}

TEST_F(FocusFrame, OnASelectedRowIsInTheColourOfItsText)
{
    // The frame over a selected row is drawn in the colour of the selected row's text, which shows
    // on the selection, not in the grid's text colour: on the found members that is the gold of
    // the selection itself.
    JR& job = JobWithMembers();
    MC& calculator = CalculatorWithFoundMembers();
    for (QTableWidget* grid : {calculator.MemberListGrid, job.LVLMemberGrid}) {
        SCOPED_TRACE(Described(grid).toStdString());
        grid->setCurrentCell(1, 0);
        ASSERT_TRUE(grid->item(1, 0)->isSelected());
        const auto [focused, unfocused] = FocusedAndNot(grid, grid->viewport());
        const Frame frame = FrameBetween(unfocused, focused);
        ASSERT_FALSE(frame.box.isEmpty()) << "no frame";
        const QRect firstCell = grid->visualRect(grid->model()->index(1, 0));
        const qreal ratio = Ratio(grid);
        // The colour of its text: of the pixel that stands out most from what most of the cell has.
        const QRect cellPixels = InPicture(firstCell, ratio).toAlignedRect() & unfocused.rect();
        const QRgb text = MostApart(unfocused, cellPixels, MostPainted(unfocused, cellPixels));
        int otherColour = 0;
        for (int y = frame.box.top(); y <= frame.box.bottom(); ++y)
            for (int x = frame.box.left(); x < firstCell.right() * ratio; ++x)
                if (frame.At(x, y) && PlainlyDifferent(focused.pixel(x, y), text)) ++otherColour;
        EXPECT_EQ(otherColour, 0) << "pixels of the frame over the first cell differ from its text";
    }
}

TEST_F(FocusFrame, IsWholeOnePixelWideInsideEveryButtonClearOfItsCaption)
{
    // The help window's Print, 855 x 255 twips, drew its frame through the word "Print": the window
    // did not take the font its twips were measured for. At 150 % a button's frame was one pixel
    // wide on two sides and two on the others.
    std::filesystem::copy_file(programFiles / "AH.rtf", folder / "AH.rtf");
    window.mdi->SpanwrightHelp();
    AH& help = *window.mdi->ChildWindows<AH>().last();
    JR& job = NewJobWindow();
    MC& calculator = Open(1);
    Enter(calculator, SearchOf(1).inputs);
    PressFindMembers(calculator);
    window.mdi->ShowLVLCosts();
    Settle(0);
    const struct {
        const char* what;
        QPushButton* button;
    } buttons[] = {
        {"the help window's Print", help.cmdPrint},
        {"the calculator's Close", calculator.cmdCancel},
        {"the calculator's Show Span Table", calculator.cmdShowTable},
        {"the calculator's Show Construction Details", calculator.cmdConstructionDets},
        {"the job window's Add", job.cmdLVLAdd},
        {"the job window's Close", job.cmdClose},
        {"the price list's Modify", window.mdi->ChildWindows<LVLCosts>().last()->cmdModify},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.what);
        ExpectButtonFrameWhole(b.button);
    }
    // A dialog's default button, which the style draws apart.
    job.JRTab->setCurrentIndex(2);
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        SCOPED_TRACE("the materials dialog's Ok");
        ASSERT_TRUE(dialog.cmdOk->isDefault());
        ExpectButtonFrameWhole(dialog.cmdOk);
        dialog.cmdCancel->click();
    });
    job.cmdMaterialAdd->click();
    Settle(0);
}

// The controls whose own focus mark hardly shows, on a light desktop and on a dark one.
class FocusMarks : public FocusFrame, public ::testing::WithParamInterface<Desktop> {
protected:
    DesktopScope desktop{GetParam()};
};

TEST_P(FocusMarks, OfTheTabsOptionButtonsAndCheckBoxesAreTheDottedFrameAroundTheirText)
{
    // The job window's tab bar showed its focus only by the current tab's tint: 1.65 to 1 on a
    // light desktop at 125 %, 1.3 to 1 on a dark one. An option button's and a check box's ring was
    // (38, 109, 153) on a dark desktop's (50, 50, 50): 2.3 to 1.
    JR& job = NewJobWindow();
    MC& calculator = CalculatorWithFoundMembers();
    MemberPanel& panel = Panel(calculator);
    Click(panel.Option("FJ_FloorWeight", 2));
    ASSERT_FALSE(calculator.ShowCosts->isChecked());
    QCheckBox* overhang = panel.CheckBox(panel.TypeDescription().overhangCheckBox);
    ASSERT_NE(overhang, nullptr);
    ASSERT_TRUE(overhang->isChecked()) << "the search has an overhang";
    const auto textOf = [](const QAbstractButton* button) { return button->text().remove(QLatin1Char('&')); };
    const struct {
        const char* what;
        QWidget* control;
        int page; // of the job window's pages, for its tab bar
        QString text;
    } controls[] = {
        {"the job window's tab bar, on its first page", job.JRTab->tabBar(), 0, job.JRTab->tabText(0)},
        {"the job window's tab bar, on its design record", job.JRTab->tabBar(), 1, job.JRTab->tabText(1)},
        {"a chosen option button", panel.Option("FJ_FloorWeight", 2), -1, textOf(panel.Option("FJ_FloorWeight", 2))},
        {"a check box not ticked (Show Lineal Cost)", calculator.ShowCosts, -1, textOf(calculator.ShowCosts)},
        {"a ticked check box (the overhang's)", overhang, -1, textOf(overhang)},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.what);
        QRect room = c.control->rect();
        if (c.page >= 0) {
            job.JRTab->setCurrentIndex(c.page);
            room = job.JRTab->tabBar()->tabRect(c.page);
        }
        const auto [focused, unfocused] = FocusedAndNot(c.control, c.control);
        const qreal ratio = Ratio(c.control);
        // The dots, in the colour of the text; whole, inside the control (the current tab).
        const Frame frame = FrameBetween(unfocused, focused, c.control->palette().color(QPalette::WindowText));
        const auto faults = FaultsOf(frame, InPicture(room, ratio));
        EXPECT_TRUE(faults.empty()) << FrameDescribed(faults, frame.box);
        if (frame.box.isEmpty()) continue;
        // Each dot stands at least 3 to 1 against what lies under it.
        double least = 21;
        for (int y = frame.box.top(); y <= frame.box.bottom(); ++y)
            for (int x = frame.box.left(); x <= frame.box.right(); ++x)
                if (frame.At(x, y)) least = std::min(least, Contrast(focused.pixel(x, y), unfocused.pixel(x, y)));
        EXPECT_GE(least, 3.0) << "the frame against what it is painted on";
        // Around the text, clear of it: the text's line, from its ascent to its descent, inside.
        std::optional<QRectF> text;
        for (const PaintedText& run : PaintedTexts(c.control, c.control->rect()))
            if (run.text == c.text) text = InPicture(run.glyphs, ratio);
        ASSERT_TRUE(text.has_value()) << "no text \"" << c.text.toStdString() << "\" painted";
        EXPECT_TRUE(QRectF(frame.box.adjusted(1, 1, -1, -1)).contains(*text))
            << "the text at " << text->x() << "," << text->y() << " " << text->width() << "x" << text->height()
            << " meets the " << FrameDescribed({}, frame.box);
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, FocusMarks, ::testing::Values(Desktop::Light, Desktop::Dark), DesktopName);

} // namespace
} // namespace spanwright
