// The room a grid cell gives its text, as the program asks for it to decide what a cell shows, agrees
// with what Qt paints, also at a text exactly as wide as the room.
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include <QFontMetricsF>
#include <QTableWidget>
#include <QWidget>

#include "app/painted_text.h"
#include "app/platform/fixed_grid.h"

namespace spanwright {
namespace {

using namespace testing_support;

TEST(FixedGrid, ATextFitsACellExactlyWhereQtPaintsItWhole)
{
    // Qt measures advances in 64ths of a pixel, so that 64 of one character are a whole number of
    // pixels wide: at one column width the room is exactly the text's width, and there a text that
    // fits is painted whole.
    const QString text(64, QLatin1Char('0'));
    for (const bool lines : {true, false}) {
        SCOPED_TRACE(lines ? "a grid that shows its lines" : "a grid without lines");
        QWidget window;
        auto* grid = new QTableWidget(1, 1, &window);
        grid->setShowGrid(lines);
        grid->setItem(0, 0, new QTableWidgetItem(text));
        grid->setGeometry(0, 0, 600, 100);
        const qreal width = QFontMetricsF(grid->font()).horizontalAdvance(text);
        ASSERT_EQ(width, std::floor(width)) << "the text is not a whole number of pixels wide in this font";
        std::set<bool> answers;
        for (int column = static_cast<int>(width) - 2; column <= static_cast<int>(width) + 12; ++column) {
            SCOPED_TRACE("column " + std::to_string(column) + " px, text " + std::to_string(width) + " px");
            grid->setColumnWidth(0, column);
            const bool whole = CellNotShownWhole(grid, 0, 0).empty();
            EXPECT_EQ(FitsCell(grid, 0, text), whole);
            answers.insert(whole);
        }
        EXPECT_EQ(answers.size(), 2u) << "the widths never crossed the boundary";
    }
}

} // namespace
} // namespace spanwright
