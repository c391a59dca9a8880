// The room a grid cell gives its text, as the program asks for it to decide what a cell shows, agrees
// with what Qt paints, also at a text exactly as wide as the room.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTableWidget>
#include <QWidget>

#include "app/painted_text.h"
#include "app/platform/fixed_grid.h"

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

} // namespace
} // namespace spanwright
