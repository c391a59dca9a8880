// The rules and grid lines of the program as the screen shows them, at whatever scaling the desktop
// gives: each present wherever its window stands, each line as thick as the others and as a line
// drawn whole on the device pixels (one device pixel up to 175 %, two at 200 %), a rule's lines in
// their colours. Judged on the picture of the whole main window, where a window's controls lie on
// the device pixels the screen gives them, with the window moved a logical pixel at a time. CTest
// runs these tests again at 125, 150, 175 and 200 % (QT_SCALE_FACTOR).
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QHeaderView>
#include <QImage>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include "app/details/cd.h"
#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "app/other_desktop.h"
#include "app/platform/rule.h"

namespace spanwright {
namespace {

using namespace testing_support;

// Whether two pixels differ at all as the eye sees it: by a twentieth of the range in a colour (the
// sunken rule's shadow on a dark window does, by less than a frame's line).
bool Differs(QRgb a, QRgb b) { return ChannelDistance(a, b) >= 12; }

// Whether two pixels are one colour, as far as a painter's rounding goes.
bool Same(QRgb a, QRgb b) { return ChannelDistance(a, b) <= 2; }

// Where a control lies in the main window `main`, in the main window's logical pixels.
QRect InMainWindow(const QWidget* main, const QWidget* control)
{
    return {control->mapTo(main, QPoint(0, 0)), control->size()};
}

// How many device pixels wide a line one logical pixel wide shows, drawn whole and as wide as the
// others wherever it falls: as many as a logical pixel covers at the fewest (one up to 175 %, two at
// 200 %).
int EvenLineWidth(qreal ratio) { return std::max(1, static_cast<int>(std::floor(ratio + 1e-9))); }

// A row of device pixels a rule shows, and the colour it shows along the rule.
struct RuleRow {
    int y;
    QRgb colour;
};

// The rows of device pixels a rule shows in `picture`, the main window painted on a screen of
// `ratio`, along `rule` (the logical pixels of the main window where its control lies, or a part of
// them): those of the band from two logical pixels above the control to two below it that differ from
// what lies around the rule along four fifths of its length at least (its ends, four logical pixels
// each, left out), top down.
std::vector<RuleRow> RuleRows(const QImage& picture, const QRect& rule, qreal ratio)
{
    const int left = FirstWholeDevicePixel(rule.left() + 4, ratio);
    const int right = LastWholeDevicePixel(rule.right() + 1 - 4, ratio);
    const int top = FirstWholeDevicePixel(rule.top() - 2, ratio);
    const int bottom = LastWholeDevicePixel(rule.bottom() + 1 + 2, ratio);
    const QRgb around = MostPainted(picture, QRect(QPoint(left, top), QPoint(right, bottom)));
    std::vector<RuleRow> rows;
    for (int y = top; y <= bottom; ++y) {
        int differing = 0;
        for (int x = left; x <= right; ++x) differing += Differs(picture.pixel(x, y), around) ? 1 : 0;
        if (differing * 5 >= (right - left + 1) * 4)
            rows.push_back({y, MostPainted(picture, QRect(QPoint(left, y), QPoint(right, y)))});
    }
    return rows;
}

// The colour the style gives the grid's lines.
QRgb GridLineColour(const QTableWidget* grid)
{
    QStyleOptionViewItem option;
    option.initFrom(grid);
    return static_cast<QRgb>(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid)) & RGB_MASK;
}

// A span of logical pixels of the main window, [from, to).
struct Span {
    int from, to;
};

// The device pixels across a line in the logical pixels `at` of the main window (rows of it where
// `across`, else columns) that show `shows` along nine tenths at least of the device pixels wholly
// inside the spans `along`, in `picture`, the main window painted on a screen of `ratio`. The line is
// looked for in the device pixels those logical pixels touch.
int Thickness(const QImage& picture, Span at, bool across, const std::vector<Span>& along, qreal ratio,
              const std::function<bool(QRgb)>& shows)
{
    const QRect touched = InPicture(QRectF(at.from, at.from, at.to - at.from, at.to - at.from), ratio).toAlignedRect();
    int thickness = 0;
    for (int pixel = touched.top(); pixel <= touched.bottom(); ++pixel) {
        int lit = 0, sampled = 0;
        for (const Span& span : along)
            for (int on = FirstWholeDevicePixel(span.from, ratio); on <= LastWholeDevicePixel(span.to, ratio); ++on) {
                ++sampled;
                lit += shows(across ? picture.pixel(on, pixel) : picture.pixel(pixel, on)) ? 1 : 0;
            }
        if (sampled > 0 && lit * 10 >= sampled * 9) ++thickness;
    }
    return thickness;
}

// The same, of a line on the one logical pixel `at`.
int Thickness(const QImage& picture, int at, bool across, const std::vector<Span>& along, qreal ratio,
              const std::function<bool(QRgb)>& shows)
{
    return Thickness(picture, Span{at, at + 1}, across, along, ratio, shows);
}

// Each grid line of `grid` that lies in sight, described ("under row 3", "right of column 2",
// "under the headings", "right of heading 2"), with the device pixels across it that show the grid's
// line colour along nine tenths of the line at least, in `picture`, the main window `main` painted on
// a screen of `ratio`. A line is looked for in the device pixels its logical pixel touches, and along
// the inside of the rows or columns it crosses (their logical pixel next to each line left out).
std::map<std::string, int> GridLineThicknesses(const QImage& picture, const QWidget* main, const QTableWidget* grid,
                                               qreal ratio)
{
    const QWidget* viewport = grid->viewport();
    const QPoint origin = viewport->mapTo(main, QPoint(0, 0));
    const QRgb colour = GridLineColour(grid);
    // In that colour exactly, as far as a painter's rounding goes: on a dark desktop the lines differ
    // little from the cells.
    const auto isLine = [colour](QRgb pixel) { return Same(pixel, colour); };
    const int shownWidth = std::min(viewport->width(), grid->horizontalHeader()->length());
    const int shownHeight = std::min(viewport->height(), grid->verticalHeader()->length());
    // The spans inside the shown rows and columns, and where each line's logical pixel lies.
    std::vector<Span> insideRows, insideColumns;
    std::vector<std::pair<std::string, int>> rowLines, columnLines;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const int top = grid->rowViewportPosition(row), height = grid->rowHeight(row);
        if (grid->isRowHidden(row) || height <= 0 || top < 0 || top + height > shownHeight) continue;
        if (height >= 5) insideRows.push_back({origin.y() + top + 1, origin.y() + top + height - 2});
        rowLines.emplace_back("under row " + std::to_string(row), origin.y() + top + height - 1);
    }
    for (int column = 0; column < grid->columnCount(); ++column) {
        const int left = grid->columnViewportPosition(column), width = grid->columnWidth(column);
        if (grid->isColumnHidden(column) || width <= 0 || left < 0 || left + width > shownWidth) continue;
        if (width >= 5) insideColumns.push_back({origin.x() + left + 1, origin.x() + left + width - 2});
        columnLines.emplace_back("right of column " + std::to_string(column), origin.x() + left + width - 1);
    }
    std::map<std::string, int> thicknesses;
    for (const auto& [line, at] : rowLines)
        thicknesses[line] = Thickness(picture, at, true, insideColumns, ratio, isLine);
    for (const auto& [line, at] : columnLines)
        thicknesses[line] = Thickness(picture, at, false, insideRows, ratio, isLine);
    // The column headings' lines: under them, across the whole heading row, and right of each heading,
    // down its inside.
    const QHeaderView* headings = grid->horizontalHeader();
    if (headings->isVisible()) {
        const QPoint corner = headings->viewport()->mapTo(main, QPoint(0, 0));
        const int height = headings->viewport()->height();
        thicknesses["under the headings"] =
            Thickness(picture, corner.y() + height - 1, true,
                      {{corner.x(), corner.x() + headings->viewport()->width()}}, ratio, isLine);
        for (int column = 0; column < grid->columnCount(); ++column) {
            const int left = headings->sectionViewportPosition(column), width = headings->sectionSize(column);
            if (headings->isSectionHidden(column) || width <= 0 || left < 0 || left + width > shownWidth) continue;
            thicknesses["right of heading " + std::to_string(column)] =
                Thickness(picture, corner.x() + left + width - 1, false, {{corner.y() + 1, corner.y() + height - 2}},
                          ratio, isLine);
        }
    }
    return thicknesses;
}

// Each line right of a column heading of `grid` in sight ("right of heading 2") whose two sides do
// not show one colour, with the device pixel rows inside the heading where they differ, in `picture`,
// the main window `main` painted on a screen of `ratio`. A side is the device pixel next to the line
// (the pixels in the grid's line colour around the heading's right edge); the heading's face is one
// colour along each row there, so a side of another colour is a line of the style's own beside the
// grid's (on a dark desktop its light edge showed right of some headings' lines and not others').
std::map<std::string, int> HeadingLinesWithAnEdgeBeside(const QImage& picture, const QWidget* main,
                                                        const QTableWidget* grid, qreal ratio)
{
    const QHeaderView* headings = grid->horizontalHeader();
    std::map<std::string, int> edged;
    if (!headings->isVisible()) return edged;
    const QRgb colour = GridLineColour(grid);
    const QPoint corner = headings->viewport()->mapTo(main, QPoint(0, 0));
    const int shownWidth = std::min(grid->viewport()->width(), headings->length());
    const int top = FirstWholeDevicePixel(corner.y() + 1, ratio);
    const int bottom = LastWholeDevicePixel(corner.y() + headings->viewport()->height() - 2, ratio);
    for (int column = 0; column + 1 < grid->columnCount(); ++column) {
        const int left = headings->sectionViewportPosition(column), width = headings->sectionSize(column);
        if (headings->isSectionHidden(column) || width <= 0 || left < 0 || left + width + 2 > shownWidth) continue;
        // The line's device pixels: those in the line colour about its logical pixel, down the middle.
        const QRect touched = InPicture(QRectF(corner.x() + left + width - 2, 0, 3, 1), ratio).toAlignedRect();
        const int middle = (top + bottom) / 2;
        int first = -1, last = -1;
        for (int x = touched.left(); x <= touched.right(); ++x)
            if (Same(picture.pixel(x, middle), colour)) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue; // no line: GridLineThicknesses says so
        int differing = 0;
        for (int y = top; y <= bottom; ++y)
            differing += Same(picture.pixel(first - 1, y), picture.pixel(last + 1, y)) ? 0 : 1;
        if (differing > 0) edged["right of heading " + std::to_string(column)] = differing;
    }
    return edged;
}

// Where the line under the column headings of `grid` stops short of their ends, in `picture`, the
// main window `main` painted on a screen of `ratio`: in each row of device pixels it lies on (those
// that show the grid's line colour along nine tenths of the headings at least, about their last
// logical pixel), the device pixels wholly inside the headings' width, left end to right end, that
// show another colour; described, or empty where the line runs the whole width.
std::string HeadingLineShortOfItsEnds(const QImage& picture, const QWidget* main, const QTableWidget* grid, qreal ratio)
{
    const QWidget* headings = grid->horizontalHeader()->viewport();
    const QRgb colour = GridLineColour(grid);
    const QPoint corner = headings->mapTo(main, QPoint(0, 0));
    const QRect touched =
        InPicture(QRectF(corner.x(), corner.y() + headings->height() - 1, 1, 1), ratio).toAlignedRect();
    const int from = FirstWholeDevicePixel(corner.x(), ratio);
    const int to = LastWholeDevicePixel(corner.x() + headings->width(), ratio);
    std::string gaps;
    for (int y = touched.top(); y <= touched.bottom(); ++y) {
        std::vector<int> missed;
        for (int x = from; x <= to; ++x)
            if (!Same(picture.pixel(x, y), colour)) missed.push_back(x);
        if (missed.size() * 10 > static_cast<std::size_t>(to - from + 1)) continue; // not a row of the line
        if (missed.empty()) continue;
        gaps += " device row " + std::to_string(y) + " misses " + std::to_string(missed.size()) + " of " +
                std::to_string(from) + " to " + std::to_string(to) + " (first " + std::to_string(missed.front()) +
                ", last " + std::to_string(missed.back()) + ");";
    }
    return gaps;
}

// The device pixel columns along the insides of the column headings of `grid` in sight where the
// heading's face shows right under the line under the headings, in `picture`, the main window `main`
// painted on a screen of `ratio`; the first is described in `seen`. Down each column, from inside
// the heading to inside the grid's first row, the line is the lowest run of pixels in the grid's
// line colour (a heading's text may hold a pixel of it), and the pixel under it is the heading's
// face where it is like the pixel over it: the first row, whose colour differs from the face, lies
// right under the line wherever it falls. (On a screen scaled by a fraction the headings' last
// logical pixel holds two device pixels at some places of their window, one at others.)
int FaceUnderTheHeadingLine(const QImage& picture, const QWidget* main, const QTableWidget* grid, qreal ratio,
                            std::string& seen)
{
    const QHeaderView* headings = grid->horizontalHeader();
    const QRgb colour = GridLineColour(grid);
    const QPoint corner = headings->viewport()->mapTo(main, QPoint(0, 0));
    const int end = corner.y() + headings->viewport()->height();
    const int shownWidth = std::min(grid->viewport()->width(), headings->length());
    const int top = FirstWholeDevicePixel(end - 3, ratio), bottom = LastWholeDevicePixel(end + 2, ratio);
    int faced = 0;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const int left = headings->sectionViewportPosition(column), width = headings->sectionSize(column);
        if (headings->isSectionHidden(column) || width < 4 || left < 0 || left + width > shownWidth) continue;
        for (int x = FirstWholeDevicePixel(corner.x() + left + 1, ratio);
             x <= LastWholeDevicePixel(corner.x() + left + width - 1, ratio); ++x) {
            int last = bottom;
            while (last >= top && !Same(picture.pixel(x, last), colour)) --last;
            int first = last;
            while (first - 1 >= top && Same(picture.pixel(x, first - 1), colour)) --first;
            if (first <= top || last >= bottom) continue; // no line: GridLineThicknesses says so
            const QRgb over = picture.pixel(x, first - 1), under = picture.pixel(x, last + 1);
            if (Differs(over, under)) continue;
            if (faced++ == 0)
                seen = "at device pixel " + std::to_string(x) + " under heading " + std::to_string(column) + ": " +
                       QColor(over).name().toStdString() + " over the line " + std::to_string(first) + "-" +
                       std::to_string(last) + ", " + QColor(under).name().toStdString() + " under it";
        }
    }
    return faced;
}

// Each row of `grid` in sight no higher than two logical pixels with a colour of its own (the span
// table's rows between the families), with the device pixels across it that show its colour along
// nine tenths of the shown columns at least, in `picture`, the main window `main` painted on a screen
// of `ratio`: looked for from the grid line above it to its own line.
std::map<int, int> ThinRowThicknesses(const QImage& picture, const QWidget* main, const QTableWidget* grid, qreal ratio)
{
    const QWidget* viewport = grid->viewport();
    const QPoint origin = viewport->mapTo(main, QPoint(0, 0));
    const int shownWidth = std::min(viewport->width(), grid->horizontalHeader()->length());
    const int shownHeight = std::min(viewport->height(), grid->verticalHeader()->length());
    std::vector<Span> insideColumns;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const int left = grid->columnViewportPosition(column), width = grid->columnWidth(column);
        if (!grid->isColumnHidden(column) && width >= 5 && left >= 0 && left + width <= shownWidth)
            insideColumns.push_back({origin.x() + left + 1, origin.x() + left + width - 2});
    }
    std::map<int, int> thicknesses;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const int top = grid->rowViewportPosition(row), height = grid->rowHeight(row);
        const QTableWidgetItem* cell = grid->item(row, 0);
        if (grid->isRowHidden(row) || height <= 0 || height > 2 || top < 1 || top + height > shownHeight ||
            cell == nullptr || cell->background().style() == Qt::NoBrush)
            continue;
        const QRgb colour = cell->background().color().rgb();
        thicknesses[row] = Thickness(picture, Span{origin.y() + top - 1, origin.y() + top + height}, true,
                                     insideColumns, ratio, [colour](QRgb pixel) { return Same(pixel, colour); });
    }
    return thicknesses;
}

// The rows of `grid` with a colour of their own (selected, or with a background) whose pixels show
// the grid's own base colour somewhere between the grid line above them and their own, in
// `picture`, the main window `main` painted on a screen of `ratio`: the device pixels wholly inside
// the row and the line above it, from the grid's left edge to the line of its last column. Rows
// whose text has the base colour are left out.
std::map<int, int> RowsShowingTheBase(const QImage& picture, const QWidget* main, const QTableWidget* grid, qreal ratio)
{
    const QWidget* viewport = grid->viewport();
    const QPoint origin = viewport->mapTo(main, QPoint(0, 0));
    const QRgb base = grid->palette().color(QPalette::Active, QPalette::Base).rgb();
    int right = 0;
    for (int column = 0; column < grid->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            right = std::max(right, grid->columnViewportPosition(column) + grid->columnWidth(column) - 1);
    const int shownHeight = std::min(viewport->height(), grid->verticalHeader()->length());
    std::map<int, int> showing;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const int top = grid->rowViewportPosition(row), height = grid->rowHeight(row);
        const QTableWidgetItem* cell = grid->item(row, 0);
        if (grid->isRowHidden(row) || height <= 0 || top < 1 || top + height > shownHeight || cell == nullptr) continue;
        const bool selected = grid->selectionModel()->isRowSelected(row, {});
        if (!selected && cell->background().style() == Qt::NoBrush) continue;
        const QRgb text = selected ? grid->palette().color(QPalette::Active, QPalette::HighlightedText).rgb()
                          : cell->foreground().style() != Qt::NoBrush ? cell->foreground().color().rgb()
                                                                      : grid->palette().color(QPalette::Text).rgb();
        if (!Differs(text, base)) continue;
        int count = 0;
        for (int y = FirstWholeDevicePixel(origin.y() + top - 1, ratio);
             y <= LastWholeDevicePixel(origin.y() + top + height - 1, ratio); ++y)
            for (int x = FirstWholeDevicePixel(origin.x(), ratio); x <= LastWholeDevicePixel(origin.x() + right, ratio);
                 ++x)
                count += Same(picture.pixel(x, y), base) ? 1 : 0;
        showing[row] = count;
    }
    return showing;
}

class Lines : public JobWindow {
protected:
    void SetUp() override
    {
        JobWindow::SetUp();
        // Room for every window whole, and to move it.
        window.mdi->resize(1400, 1100);
        Settle(0);
    }

    // The calculator of a roof beam with its found members.
    MC& CalculatorWithResults()
    {
        MC& calculator = Open(14);
        Enter(calculator, SearchOf(14).inputs);
        PressFindMembers(calculator);
        EXPECT_GT(calculator.MemberListGrid->rowCount(), 0);
        return calculator;
    }

    // Runs `check` on the picture of the main window with `child` forward, where it stands and moved
    // by a logical pixel across and down at a time, until its controls have lain on the device pixels
    // in every way the screen's scaling gives (at 125 % and 175 % in four ways, at 150 % in two, which
    // repeat; at a whole scaling in one).
    void AtEveryPlace(ChildWindow& child, const std::function<void(const QImage&, const std::string&)>& check)
    {
        child.RestoreAndFocus();
        Settle(0);
        const qreal ratio = window.mdi->devicePixelRatioF();
        if (const QByteArray asked = qgetenv("QT_SCALE_FACTOR"); !asked.isEmpty()) {
            EXPECT_DOUBLE_EQ(ratio, asked.toDouble()) << "the screen is not scaled as asked";
        }
        QMdiSubWindow* frame = child.SubWindow();
        const QPoint start = frame->pos();
        // Logical pixels that make whole device pixels, after which the ways repeat.
        int ways = 1;
        while (ways < 8 && std::abs(ways * ratio - std::round(ways * ratio)) > 1e-6) ++ways;
        for (int step = 0; step < ways; ++step) {
            frame->move(start + QPoint(step, step));
            Settle(0);
            check(Painted(window.mdi.get()), "moved by " + std::to_string(step));
        }
        frame->move(start);
        Settle(0);
    }
};

TEST_F(Lines, ARuleShowsItsLinesWholeInTheirColoursWhereverItsWindowStands)
{
    // At 125 % the rule above Total Job Cost showed at one of four places of its window a pixel apart;
    // at 150 % on a dark desktop at two of three. A rule's lines are as wide as a line drawn whole
    // (two device pixels at 200 %), in their colours: the window's text colour for the line above Total
    // Job Cost, and the shadow over the light, as a sunken frame's line, for the calculator's.
    JR& job = NewJobWindow();
    MC& calculator = CalculatorWithResults();
    const struct {
        const char* what;
        ChildWindow* window;
        QWidget* rule;
        std::vector<QPalette::ColorRole> lines; // top down
    } rules[] = {
        {"the rule above Total Job Cost", &job, job.TotalJobCostLine, {QPalette::WindowText}},
        {"the calculator's results rule", &calculator, calculator.ResultsLine, {QPalette::Dark, QPalette::Light}},
    };
    for (const Desktop on : {Desktop::Light, Desktop::Dark}) {
        const bool dark = on == Desktop::Dark;
        const DesktopScope desktop(on);
        for (const auto& rule : rules) {
            SCOPED_TRACE(std::string(rule.what) + (dark ? " on a dark desktop" : ""));
            ASSERT_TRUE(rule.rule->isVisible());
            const qreal ratio = window.mdi->devicePixelRatioF();
            AtEveryPlace(*rule.window, [&](const QImage& picture, const std::string& place) {
                // The colours of the desktop in place, as the rule is painted.
                std::vector<QRgb> expected;
                for (const QPalette::ColorRole line : rule.lines)
                    expected.insert(expected.end(), EvenLineWidth(ratio), rule.rule->palette().color(line).rgb());
                const std::vector<RuleRow> rows = RuleRows(picture, InMainWindow(window.mdi.get(), rule.rule), ratio);
                std::string seen;
                for (const RuleRow& row : rows)
                    seen += " " + std::to_string(row.y) + ": " + QColor(row.colour).name().toStdString() + ";";
                ASSERT_EQ(rows.size(), expected.size()) << place << ", rows" << seen;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    // Together, top down in their colours.
                    EXPECT_EQ(rows[i].y, rows.front().y + static_cast<int>(i)) << place << ", rows" << seen;
                    EXPECT_TRUE(Same(rows[i].colour, expected[i]))
                        << place << ", row " << i << " is not " << QColor(expected[i]).name().toStdString() << ":"
                        << seen;
                }
            });
        }
    }
}

TEST_F(Lines, EveryLineOfAGridAndOfItsHeadingsShowsAsThickAsTheOthersWhereverItsWindowStands)
{
    // At 125 % and 150 % the lines of the span table and the price grid were one device pixel and two
    // in turn; at 125, 150 and 175 % the lines between the job grids' headings one and two. The rows
    // between the span table's families showed their colour two device pixels high and one in the
    // same table at 125 %, two and three at 175 %. On a dark desktop at 175 % the style's light edge
    // of a heading showed beside some headings' lines and not beside others. At 125 % at one place of
    // four of its window, at 150 and 175 % at every other, a device pixel of the headings' face showed
    // under their line, over a dark first row (the found members' dark blue, a selected row's
    // highlight, the span table's green over its white rows): the line looked twice as thick there.
    // The line under the headings runs their whole width, to the last device pixel at either end.
    // Each grid with its first row dark where it can be: selected, or the found members' dark blue
    // with the second row selected.
    JR& job = NewJobWindow();
    AddCalculatorMember(job, 14, "3.6", "2", "12.5");
    AddOtherLVLMember(job);
    AddOtherTimberMember(job, "Stud Timber", "90x45", "2.4", "3");
    AddMaterial(job, "Nails", "3");
    AddMaterial(job, "Bolt, M12 x 150mm", "4");
    MC& calculator = CalculatorWithResults();
    ASSERT_GE(calculator.MemberListGrid->rowCount(), 2);
    Click(calculator.cmdShowTable);
    Settle(0);
    ASSERT_TRUE(calculator.SpanTableGrid->isVisible());
    window.mdi->ShowLVLCosts();
    folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n00011Stud Timber,0000590x45,7.85\r\n");
    window.mdi->ShowOtherTimberMemberTypes();
    window.mdi->ShowMaterialTypes();
    Settle(0);
    LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().last();
    OTMT& timberTypes = *window.mdi->ChildWindows<OTMT>().last();
    MT& materialTypes = *window.mdi->ChildWindows<MT>().last();
    const struct {
        ChildWindow* window;
        QTableWidget* grid;
        int page;     // of the job window that shows the grid, or -1
        int selected; // the row selected, or -1 for none
    } grids[] = {
        {&calculator, calculator.SpanTableGrid, -1, -1},
        {&calculator, calculator.MemberListGrid, -1, 1},
        {&prices, prices.LVLCostGrid, -1, 0},
        {&timberTypes, timberTypes.MemberTypeGrid, -1, 0},
        {&materialTypes, materialTypes.MaterialTypeGrid, -1, 0},
        {&job, job.LVLMemberGrid, 0, 0},
        {&job, job.OtherMemberGrid, 0, 0},
        {&job, job.MaterialsGrid, 2, 0},
    };
    for (const Desktop on : {Desktop::Light, Desktop::Dark}) {
        const bool dark = on == Desktop::Dark;
        const DesktopScope desktop(on);
        for (const auto& shown : grids) {
            SCOPED_TRACE(Described(shown.grid).toStdString() + (dark ? " on a dark desktop" : ""));
            if (shown.page >= 0) job.JRTab->setCurrentIndex(shown.page);
            if (shown.selected >= 0) shown.grid->selectRow(shown.selected);
            shown.grid->scrollToTop();
            Settle(0);
            ASSERT_TRUE(shown.grid->isVisible());
            ASSERT_TRUE(shown.grid->horizontalHeader()->isVisible());
            ASSERT_GE(shown.grid->rowHeight(0), 5) << "no first row in sight";
            const qreal ratio = window.mdi->devicePixelRatioF();
            std::set<int> thicknesses, bands;
            std::string seen, edges, faced, shortened;
            std::size_t lines = 0, thinRows = 0;
            AtEveryPlace(*shown.window, [&](const QImage& picture, const std::string& place) {
                const QWidget* main = window.mdi.get();
                // A row's colour (a selected row's highlight, a found member's yellow) reaches each
                // line: none of the grid's white shows between them.
                for (const auto& [row, showing] : RowsShowingTheBase(picture, main, shown.grid, ratio))
                    EXPECT_EQ(showing, 0) << "row " << row << " shows the grid's base colour " << place;
                const auto measured = GridLineThicknesses(picture, main, shown.grid, ratio);
                lines = std::max(lines, measured.size());
                seen += "\n " + place + ":";
                for (const auto& [line, thickness] : measured) {
                    thicknesses.insert(thickness);
                    seen += " " + line + " " + std::to_string(thickness) + ";";
                }
                for (const auto& [line, rows] : HeadingLinesWithAnEdgeBeside(picture, main, shown.grid, ratio))
                    edges += "\n " + place + ": " + line + " in " + std::to_string(rows) + " rows";
                const auto thin = ThinRowThicknesses(picture, main, shown.grid, ratio);
                thinRows = std::max(thinRows, thin.size());
                for (const auto& [row, thickness] : thin) {
                    bands.insert(thickness);
                    seen += " row " + std::to_string(row) + "'s colour " + std::to_string(thickness) + ";";
                }
                // The first row differs from the headings' face, or the face under their line would
                // not show.
                const QHeaderView* headings = shown.grid->horizontalHeader();
                const QRgb face = MostPainted(picture, PixelsWithin(InMainWindow(main, headings->viewport()), ratio));
                const QRect firstRow(
                    shown.grid->viewport()->mapTo(main, QPoint(0, 1)),
                    QSize(std::min(headings->length(), shown.grid->viewport()->width()), shown.grid->rowHeight(0) - 2));
                const QRgb first = MostPainted(picture, PixelsWithin(firstRow, ratio));
                ASSERT_TRUE(Differs(face, first))
                    << place << ": the first row is as the headings' face, " << QColor(face).name().toStdString();
                std::string under;
                if (FaceUnderTheHeadingLine(picture, main, shown.grid, ratio, under) > 0)
                    faced += "\n " + place + ": " + under;
                if (const std::string gaps = HeadingLineShortOfItsEnds(picture, main, shown.grid, ratio); !gaps.empty())
                    shortened += "\n " + place + ":" + gaps;
            });
            ASSERT_GE(lines, 4u) << "too few lines in sight to compare";
            EXPECT_EQ(thicknesses.size(), 1u) << "not every line as thick:" << seen;
            EXPECT_EQ(*thicknesses.begin(), EvenLineWidth(ratio)) << "lines not drawn whole:" << seen;
            EXPECT_EQ(edges, "") << "a heading's line with another line beside it, its sides unlike:" << edges;
            EXPECT_EQ(faced, "") << "the headings' face under their line:" << faced;
            EXPECT_EQ(shortened, "") << "the line under the headings short of their ends:" << shortened;
            if (shown.grid == calculator.SpanTableGrid) {
                ASSERT_GE(thinRows, 2u) << "too few rows between families in sight to compare";
            }
            if (thinRows > 0) {
                EXPECT_EQ(bands.size(), 1u) << "not every row between families as thick:" << seen;
                EXPECT_GE(*bands.begin(), 1) << "a row between families missing:" << seen;
            }
        }
    }
}

TEST_F(Lines, ARowOfAGridWithoutLinesKeepsItsColourInsideIt)
{
    // In the construction details' list, which draws no grid lines, the selected row's highlight
    // showed a logical pixel high in the row above it: the colour a cell's background shows under the
    // grid line before it, where there is no line.
    window.mdi->mnu_CD_Summary_Click();
    Settle(0);
    CD& details = *window.mdi->ChildWindows<CD>().last();
    details.SubWindow()->showNormal();
    Settle(0);
    QTableWidget* list = details.TOC;
    ASSERT_FALSE(list->showGrid());
    ASSERT_GE(list->rowCount(), 3);
    list->setCurrentCell(2, 0);
    ASSERT_TRUE(list->item(2, 0)->isSelected());
    const qreal ratio = window.mdi->devicePixelRatioF();
    AtEveryPlace(details, [&](const QImage& picture, const std::string& place) {
        const QPoint origin = list->viewport()->mapTo(window.mdi.get(), QPoint(0, 0));
        const auto rowPixels = [&](int row) {
            return PixelsWithin(QRect(origin.x(), origin.y() + list->rowViewportPosition(row),
                                      list->viewport()->width(), list->rowHeight(row)),
                                ratio);
        };
        const QRgb selected = MostPainted(picture, rowPixels(2));
        const QRect above = rowPixels(1);
        ASSERT_TRUE(Differs(selected, MostPainted(picture, above))) << place << ": the selected row shows no colour";
        int reaching = 0;
        for (int y = above.top(); y <= above.bottom(); ++y)
            for (int x = above.left(); x <= above.right(); ++x)
                reaching += Differs(picture.pixel(x, y), selected) ? 0 : 1;
        EXPECT_EQ(reaching, 0) << place << ": the selected row's colour shows in the row above it";
    });
}

TEST_F(Lines, TheResultsRuleEndsUnderTheSpanTable)
{
    // With the span table shown, the rule's right end showed beside the table's scroll bar.
    MC& calculator = CalculatorWithResults();
    Click(calculator.cmdShowTable);
    Settle(0);
    ASSERT_TRUE(calculator.SpanTable->isVisible());
    const qreal ratio = window.mdi->devicePixelRatioF();
    AtEveryPlace(calculator, [&](const QImage& picture, const std::string& place) {
        const QWidget* main = window.mdi.get();
        const QRect rule = InMainWindow(main, calculator.ResultsLine);
        const QRect table = InMainWindow(main, calculator.SpanTable);
        const int windowRight = InMainWindow(main, &calculator).right();
        // The rule shows left of the table.
        EXPECT_FALSE(
            RuleRows(picture, QRect(QPoint(rule.left(), rule.top()), QPoint(table.left() - 1, rule.bottom())), ratio)
                .empty())
            << place;
        // Between the table and the window's right edge, around the rule, nothing is painted but what
        // lies there.
        const int tableRight = table.right() + 1;
        ASSERT_GT(windowRight, tableRight + 2) << "no room beside the table";
        const QRect beside(
            QPoint(FirstWholeDevicePixel(tableRight, ratio), FirstWholeDevicePixel(rule.top() - 2, ratio)),
            QPoint(LastWholeDevicePixel(windowRight + 1, ratio), LastWholeDevicePixel(rule.bottom() + 3, ratio)));
        const QRgb around = MostPainted(picture, beside);
        int painted = 0;
        for (int y = beside.top(); y <= beside.bottom(); ++y)
            for (int x = beside.left(); x <= beside.right(); ++x)
                painted += Differs(picture.pixel(x, y), around) ? 1 : 0;
        EXPECT_EQ(painted, 0) << place;
    });
}

} // namespace
} // namespace spanwright
