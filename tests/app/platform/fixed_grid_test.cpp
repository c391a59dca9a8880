// The room a grid cell gives its text, as the program asks for it to decide what a cell shows, agrees
// with what Qt paints, also at a text exactly as wide as the room.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTableWidget>
#include <QWidget>

#include "app/painted_text.h"
#include "app/platform/dialog_font.h"
#include "app/platform/fixed_grid.h"
#include "app/platform/window_helpers.h"

namespace spanwright {
namespace {

using namespace testing_support;

// Qt measures advances in 64ths of a pixel, so that 64 of one character are a whole number of pixels
// wide: at one column width the room is exactly the text's width, and there a text that fits is
// painted whole.
const QString kText(64, QLatin1Char('0'));

// Gives every column of `grid` (one row, each cell holding the text) each width from a little below
// the text's to well above it, and checks at each with whether Qt paints the text whole in the cell
// of `plainColumn`; the widths cross from cut to whole. With and without the grid's lines.
void SweepWidthsAroundTheText(const std::function<QTableWidget*(QWidget& window)>& makeGrid, int plainColumn,
                              const std::function<void(QTableWidget* grid, bool whole)>& check)
{
    for (const bool lines : {true, false}) {
        SCOPED_TRACE(lines ? "a grid that shows its lines" : "a grid without lines");
        QWidget window;
        QTableWidget* grid = makeGrid(window);
        grid->setShowGrid(lines);
        for (int column = 0; column < grid->columnCount(); ++column)
            grid->setItem(0, column, new QTableWidgetItem(kText));
        grid->setGeometry(0, 0, 600 * grid->columnCount(), 100);
        const qreal width = QFontMetricsF(grid->font()).horizontalAdvance(kText);
        ASSERT_EQ(width, std::floor(width)) << "the text is not a whole number of pixels wide in this font";
        std::set<bool> answers;
        for (int columnWidth = static_cast<int>(width) - 2; columnWidth <= static_cast<int>(width) + 12;
             ++columnWidth) {
            SCOPED_TRACE("column " + std::to_string(columnWidth) + " px, text " + std::to_string(width) + " px");
            for (int column = 0; column < grid->columnCount(); ++column) grid->setColumnWidth(column, columnWidth);
            const bool whole = CellNotShownWhole(grid, 0, plainColumn).empty();
            check(grid, whole);
            answers.insert(whole);
        }
        EXPECT_EQ(answers.size(), 2u) << "the widths never crossed the boundary";
    }
}

TEST(FixedGrid, ATextFitsACellExactlyWhereQtPaintsItWhole)
{
    SweepWidthsAroundTheText([](QWidget& window) { return new QTableWidget(1, 1, &window); }, 0,
                             [](QTableWidget* grid, bool whole) { EXPECT_EQ(FitsCell(grid, 0, kText), whole); });
}

TEST(FixedGrid, ACellShownWholeExactlyWhereQtPaintsItsTextWholeKeepsItsFontAndShowsNoTooltip)
{
    // A grid that shows its cells whole, an amount in its first column and a text in its second:
    // where Qt paints the text whole, the amount is painted in the grid's own font and neither cell
    // shows a tooltip; where the text is cut, it shows itself as its tooltip, and the amount is
    // painted whole in a smaller font.
    SweepWidthsAroundTheText(
        [](QWidget& window) {
            auto* grid = new QTableWidget(1, 2, &window);
            grid->setWordWrap(false);
            ShowCellsWhole(grid, {0});
            return grid;
        },
        1,
        [](QTableWidget* grid, bool whole) {
            EXPECT_EQ(CellNotShownWhole(grid, 0, 0), "");
            const auto runs = PaintedInCell(grid, 0, 0);
            ASSERT_EQ(runs.size(), 1u);
            const int gridPixels = QFontInfo(grid->font()).pixelSize();
            EXPECT_EQ(runs.front().pixels == gridPixels, whole)
                << "the amount painted " << runs.front().pixels << " px high in a grid of " << gridPixels << " px";
            EXPECT_EQ(TooltipOf(grid, 0, 0), "");
            EXPECT_EQ(TooltipOf(grid, 0, 1), whole ? "" : kText.toStdString());
        });
}

TEST(FixedGrid, ACellWhoseLinesAreCutInHeightShowsItsWholeTextAsItsTooltip)
{
    // Rows of a job window's height, one line of its font: a text on two lines, broken where it
    // says or where its words wrap, is cut below though each line fits the column's width, and only
    // its tooltip shows it whole. A text on one line shows none.
    QWidget window;
    auto* grid = new FixedGrid(1, 1, TwipsToPixels(kRowHeightTwips), &window);
    grid->setFont(DialogFont(grid->font(), kWindowFontPixels));
    ShowCellsWhole(grid, {});
    grid->setGeometry(0, 0, 600, 100);
    // A column that holds "over deck" on a line with room to spare, but not "Beam over deck".
    const int narrow = QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("over deck")) + 16;
    const int wide = 400;
    const auto show = [grid](const QString& text, bool wrap, int columnWidth) {
        grid->setWordWrap(wrap);
        grid->setColumnWidth(0, columnWidth);
        grid->setItem(0, 0, new QTableWidgetItem(text));
    };
    // Each line alone is painted whole in a narrow cell: what cuts the texts below is their height.
    for (const char* line : {"Beam", "over deck"}) {
        show(QString::fromLatin1(line), false, narrow);
        ASSERT_EQ(CellNotShownWhole(grid, 0, 0), "");
    }
    show(QStringLiteral("Beam over deck"), false, narrow);
    ASSERT_NE(CellNotShownWhole(grid, 0, 0), "") << "the narrow column holds the words on one line";

    const struct {
        const char* what;
        QString text;
        bool wrap;
        int columnWidth;
        bool cut;
    } cases[] = {
        {"a line break, words not wrapped", QStringLiteral("Beam\nover deck"), false, narrow, true},
        {"a line break, words wrapped", QStringLiteral("Beam\nover deck"), true, wide, true},
        {"words wrapped onto a second line", QStringLiteral("Beam over deck"), true, narrow, true},
        {"words wrapped, on one line", QStringLiteral("Beam over deck"), true, wide, false},
        {"one line of a narrow column, words wrapped", QStringLiteral("over deck"), true, narrow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.text, c.wrap, c.columnWidth);
        const std::string cut = CellNotShownWhole(grid, 0, 0);
        EXPECT_EQ(!cut.empty(), c.cut) << cut;
        EXPECT_EQ(TooltipOf(grid, 0, 0), c.cut ? painted_detail::WithoutBlanks(c.text).toStdString() : "");
    }
}

} // namespace
} // namespace spanwright
