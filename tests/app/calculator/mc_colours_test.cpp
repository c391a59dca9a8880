// The calculator's grids keep their texts readable whatever colours the desktop gives: a text whose
// colour the program fixes stands on a background the program fixes too. Judged by what Qt paints,
// on the light palette the tests run with and on a dark one as a dark desktop gives it.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>

#include "app/calculator/calculator_test_support.h"
#include "app/other_desktop.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The contrast of a text painted in `part` of `image` against what is painted around it: of the
// pixel of the text that stands out most (a stroke of a letter painted whole) on the background.
double TextContrast(const QImage& image, const QRect& part)
{
    const QRgb background = MostPainted(image, part);
    return Contrast(MostApart(image, part, background), background);
}

class CalculatorColours : public CalculatorTest, public ::testing::WithParamInterface<Desktop> {
protected:
    DesktopScope desktop{GetParam()};

    // A calculator with found members and its span table shown.
    MC& WithResultsAndSpanTable()
    {
        MC& calculator = Open(14);
        Enter(calculator,
              {{"Span", "3.2"}, {"FJ_JoistSpacing", "0"}, {"FJ_FloorWeight", "1"}, {"FJ_FloorLiveLoad", "0"}});
        PressFindMembers(calculator);
        Click(calculator.cmdShowTable);
        Settle(0);
        EXPECT_TRUE(calculator.SpanTableGrid->isVisible());
        return calculator;
    }
};

constexpr double kReadable = 4.5;

// Every heading of a grid that shows reads on what its heading row paints around it.
void ExpectHeadingsRead(QTableWidget* grid, const char* what)
{
    QHeaderView* header = grid->horizontalHeader();
    const QImage picture = Painted(header->viewport());
    const qreal ratio = header->devicePixelRatioF();
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* heading = grid->horizontalHeaderItem(column);
        if (grid->isColumnHidden(column) || header->sectionSize(column) == 0 || heading == nullptr ||
            heading->text().trimmed().isEmpty())
            continue;
        const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
        EXPECT_GE(TextContrast(picture, PixelsWithin(section.adjusted(3, 3, -3, -3), ratio)), kReadable)
            << what << " heading " << column << " \"" << heading->text().toStdString() << "\"";
    }
}

// Every cell of `row` that holds a text reads on what its cell paints around it.
void ExpectRowReads(QTableWidget* grid, int row, const char* what)
{
    const QImage picture = Painted(grid->viewport());
    const qreal ratio = grid->devicePixelRatioF();
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (grid->isColumnHidden(column) || grid->columnWidth(column) == 0 || grid->item(row, column)->text().isEmpty())
            continue;
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        EXPECT_GE(TextContrast(picture, PixelsWithin(cell.adjusted(2, 2, -2, -2), ratio)), kReadable)
            << what << " row " << row + 1 << " column " << column << " \""
            << grid->item(row, column)->text().toStdString() << "\"";
    }
}

TEST_P(CalculatorColours, TheFoundMembersHeadingsAndRowsRead)
{
    // On a dark desktop the headings were dark blue on the desktop's dark button face.
    MC& calculator = WithResultsAndSpanTable();
    QTableWidget* grid = calculator.MemberListGrid;
    ASSERT_GT(grid->rowCount(), 1);
    ExpectHeadingsRead(grid, "found members");
    ASSERT_EQ(grid->currentRow(), 0);
    ExpectRowReads(grid, 0, "the selected found member");
    ExpectRowReads(grid, 1, "a found member");
}

TEST_P(CalculatorColours, TheFoundMembersGridLinesStandApartFromTheRows)
{
    // On a dark desktop the grid lines took the desktop's window colour, (42, 42, 42) on the dark
    // blue rows, and vanished.
    MC& calculator = WithResultsAndSpanTable();
    QTableWidget* grid = calculator.MemberListGrid;
    ASSERT_GT(grid->rowCount(), 2);
    ASSERT_EQ(grid->currentRow(), 0);
    const QImage picture = Painted(grid->viewport());
    const qreal ratio = grid->devicePixelRatioF();
    // Within a logical pixel of where a line lies, the pixel that stands out most from the row's
    // colour, the middle of the cell beside it.
    const auto lineContrast = [&](QPoint from, QPoint to, QPoint beside) {
        const QRgb row = picture.pixel(beside);
        double most = 1;
        for (int y = from.y(); y <= to.y(); ++y)
            for (int x = from.x(); x <= to.x(); ++x) most = std::max(most, Contrast(picture.pixel(x, y), row));
        return most;
    };
    const auto device = [ratio](int logical) { return static_cast<int>(std::floor(logical * ratio)); };
    const int pixel = static_cast<int>(std::ceil(ratio));
    // Between the columns, down the middle of the second row (the first is selected).
    const QRect second = grid->visualRect(grid->model()->index(1, 0));
    const int middle = device(second.center().y());
    for (int column = 1; column < grid->columnCount(); ++column) {
        if (grid->isColumnHidden(column) || grid->columnWidth(column) == 0) continue;
        const int edge = device(grid->columnViewportPosition(column));
        const QRect cell = grid->visualRect(grid->model()->index(1, column));
        EXPECT_GE(lineContrast({edge - pixel, middle}, {edge + pixel - 1, middle},
                               {device(cell.left()) + 2 * pixel, device(cell.top()) + 2 * pixel}),
                  3.0)
            << "the line before column " << column;
    }
    // Between the second row and the third, under the middle of the first cell.
    const int edge = device(grid->rowViewportPosition(2));
    const int across = device(second.center().x());
    EXPECT_GE(lineContrast({across, edge - pixel}, {across, edge + pixel - 1},
                           {device(second.left()) + 2 * pixel, device(second.top()) + 2 * pixel}),
              3.0)
        << "the line between the second row and the third";
}

TEST_P(CalculatorColours, TheSpanTableHeadingsRowsAndSeparatorsRead)
{
    // On a dark desktop the sections were black on the desktop's dark window colour, and the dark
    // rows between the families vanished.
    MC& calculator = WithResultsAndSpanTable();
    QTableWidget* grid = calculator.SpanTableGrid;
    ExpectHeadingsRead(grid, "span table");
    int plain = -1, found = -1, separator = -1;
    for (int row = 0;
         row < grid->rowCount() && grid->rowViewportPosition(row) + grid->rowHeight(row) <= grid->viewport()->height();
         ++row) {
        if (grid->item(row, 0)->text().isEmpty()) {
            if (separator < 0) separator = row;
        } else if (grid->item(row, 0)->font().bold()) {
            if (found < 0) found = row;
        } else if (plain < 0) {
            plain = row;
        }
    }
    ASSERT_TRUE(plain >= 0 && found >= 0 && separator >= 0) << "a plain, a found and a separator row in sight";
    ExpectRowReads(grid, plain, "a section");
    ExpectRowReads(grid, found, "a found section");

    // A separator row stands apart from the sections around it.
    const QImage picture = Painted(grid->viewport());
    const qreal ratio = grid->devicePixelRatioF();
    // What its first cell fills, off the grid lines.
    const QRect cell = grid->visualRect(grid->model()->index(separator, 0));
    ASSERT_GT(cell.height(), 0);
    const QRgb between = MostPainted(picture, PixelsWithin(cell, ratio).adjusted(2, 0, -2, 0));
    const QRgb section = MostPainted(
        picture, PixelsWithin(grid->visualRect(grid->model()->index(plain, 0)).adjusted(2, 2, -2, -2), ratio));
    EXPECT_GE(Contrast(between, section), 3.0) << "the separator row does not stand apart from the sections";
    // And from the grid line between two sections of a family: the darkest the grid paints across
    // each, beside the texts of the first column.
    ASSERT_FALSE(grid->item(plain + 1, 0)->text().isEmpty()) << "two sections of a family";
    const auto darkestAcross = [&](int above, int below) {
        const int x = static_cast<int>((grid->columnViewportPosition(0) + grid->columnWidth(0) - 4) * ratio);
        const auto middle = [&](int row) {
            return static_cast<int>((grid->rowViewportPosition(row) + grid->rowHeight(row) / 2) * ratio);
        };
        QRgb darkest = qRgb(255, 255, 255);
        for (int y = middle(above); y <= middle(below); ++y)
            if (Luminance(picture.pixel(x, y)) < Luminance(darkest)) darkest = picture.pixel(x, y);
        return darkest;
    };
    EXPECT_GE(Contrast(darkestAcross(separator - 1, separator + 1), darkestAcross(plain, plain + 1)), 3.0)
        << "the separator row looks like the grid line between two sections";
}

INSTANTIATE_TEST_SUITE_P(Desktop, CalculatorColours, ::testing::Values(Desktop::Light, Desktop::Dark), DesktopName);

} // namespace
} // namespace spanwright
