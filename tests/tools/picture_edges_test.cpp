// The check that keeps every part of a construction drawing inside the picture: small pictures with
// one thing drawn at a known place near or on an edge, and what the check says of each, judged by
// the pixels painted.
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include <QImage>
#include <QPainter>

#include "../../tools/picture_kit/picture_kit.h"
#include "shapes.h"

namespace {

using namespace picture_kit;

const QSize kPicture(60, 40);

// Paints `draw` as a tool paints a picture, on an image filled with the background and into a
// recorder, and answers what the check says of it.
QStringList EdgesOf(const std::function<void(QPainter&)>& draw)
{
    QImage image(kPicture, QImage::Format_RGB32);
    image.fill(kBackground);
    Recorder recorder(kPicture);
    for (QPaintDevice* device : {static_cast<QPaintDevice*>(&image), static_cast<QPaintDevice*>(&recorder)}) {
        QPainter p(device);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return EdgeClashes(image, kBackground, recorder);
}

struct Case {
    const char* what;
    std::function<void(QPainter&)> draw;
    std::vector<const char*> clashes; // a part of each clash expected, in the order of the edges
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class PictureEdges : public ::testing::TestWithParam<Case> {};

TEST_P(PictureEdges, NamesEveryEdgeThatHoldsMoreThanTheBackground)
{
    const Case& c = GetParam();
    const QStringList clashes = EdgesOf(c.draw);
    ASSERT_EQ(clashes.size(), static_cast<qsizetype>(c.clashes.size()))
        << c.what << ": " << clashes.join(QLatin1Char('\n')).toStdString();
    for (std::size_t i = 0; i < c.clashes.size(); ++i)
        EXPECT_TRUE(clashes[static_cast<qsizetype>(i)].contains(QString::fromUtf8(c.clashes[i])))
            << c.what << ": " << clashes[static_cast<qsizetype>(i)].toStdString();
}

const std::vector<Case> kCases = {
    {"nothing drawn", [](QPainter&) {}, {}},
    {"an area a pixel inside every edge", [](QPainter& p) { Box(p, QRectF(1, 1, 58, 38), kLvl); }, {}},
    {"an area on the top edge",
     [](QPainter& p) { Box(p, QRectF(10, 0, 20, 8), kLvl); },
     {"runs to its top edge: 20 pixels there are not the background (x 10 to 29)"}},
    {"an area on the bottom edge",
     [](QPainter& p) { Box(p, QRectF(10, 36, 20, 8), kWall); },
     {"runs to its bottom edge: 20 pixels there are not the background (x 10 to 29)"}},
    {"an area on the left edge",
     [](QPainter& p) { Box(p, QRectF(-3, 5, 8, 12), kLvl); },
     {"runs to its left edge: 12 pixels there are not the background (y 5 to 16)"}},
    {"an area on the right edge",
     [](QPainter& p) { Box(p, QRectF(55, 5, 8, 12), kLvl); },
     {"runs to its right edge: 12 pixels there are not the background (y 5 to 16)"}},
    {"an area in the bottom right corner",
     [](QPainter& p) { Box(p, QRectF(50, 30, 10, 10), kLvl); },
     {"bottom edge: 10 pixels", "right edge: 10 pixels"}},
    {"a line ending a third of a pixel short of the edge, its faint edge on it",
     [](QPainter& p) {
         p.setPen(QPen(kGrey, 1));
         p.drawLine(QPointF(10, 20.5), QPointF(59.2, 20.5));
     },
     {"runs to its right edge: 1 pixel there is not the background (y 20 to 20)"}},
    {"an area in a colour just off the background",
     [](QPainter& p) { Box(p, QRectF(10, 30, 20, 10), QColor(255, 255, 250)); },
     {"bottom edge: 20 pixels"}},
    {"an area in the background's own colour", [](QPainter& p) { Box(p, QRectF(10, 30, 20, 10), kBackground); }, {}},
    {"an outlined wall, named by its outline",
     [](QPainter& p) {
         const Part wall(p, QStringLiteral("wall"));
         Box(p, QRectF(20.5, 30.5, 20, 20), kWall, QPen(kGrey, 1));
     },
     {"bottom edge: 21 pixels there are not the background (x 20 to 40); drawn there: outline (20.5,30.5 20.0x20.0) of "
      "wall"}},
    {"a label",
     [](QPainter& p) { Text(p, QPointF(30, 2), QStringLiteral("span"), Qt::AlignCenter, 11, kRed, true); },
     {"drawn there: label \"span\""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PictureEdges, ::testing::ValuesIn(kCases));

// A row of members that all run off the edge names the member once, by its first outline, and each
// other thing drawn there besides.
TEST(PictureEdges, NamesEachPartDrawnThereOnce)
{
    const QStringList clashes = EdgesOf([](QPainter& p) {
        for (double y : {4.5, 14.5, 24.5}) {
            const Part member(p, QStringLiteral("member"));
            Box(p, QRectF(30.5, y, 40, 6), kTimber, QPen(kTimberEdge, 1));
        }
        Text(p, QPointF(58, 36), QStringLiteral("span"), Qt::AlignLeft, 11, kRed, true);
    });
    ASSERT_EQ(clashes.size(), 1) << clashes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(clashes.front().endsWith(
        QStringLiteral("; drawn there: outline (30.5,4.5 40.0x6.0) of member, label \"span\"")))
        << clashes.front().toStdString();
}

} // namespace
