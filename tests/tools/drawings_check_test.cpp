// The verdict of a drawing tool's check (cddrawings --check), on lists of small drawings with a known
// fault or none: the tool fails when any drawing runs to its edge or has a label that comes too near
// what else it draws, and passes only when none does.
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include <QPainter>

#include "../../tools/picture_kit/picture_kit.h"
#include "shapes.h"

namespace {

using namespace picture_kit;

const QSize kDrawing(120, 80);
constexpr double kClearance = 3;

struct Drawing {
    const char* key;
    std::function<void(QPainter&)> draw;
};

// A member well inside the drawing, and a label clear of it and of the edges.
void Clear(QPainter& p)
{
    Box(p, QRectF(10, 10, 100, 20), kLvl, QPen(kLvlEdge, 1));
    Text(p, QPointF(60, 55), QStringLiteral("span"), Qt::AlignCenter, 11, kRed, true);
}

// A member that runs off the drawing's right edge.
void ToItsEdge(QPainter& p) { Box(p, QRectF(60, 10, 80, 20), kLvl, QPen(kLvlEdge, 1)); }

// A line through a label, inside the edges.
void LabelCrossed(QPainter& p)
{
    Text(p, QPointF(60, 40), QStringLiteral("span"), Qt::AlignCenter, 11, kRed, true);
    p.setPen(QPen(kGrey, 1));
    p.drawLine(QPointF(20, 40), QPointF(100, 40));
}

struct Case {
    const char* what;
    std::vector<Drawing> drawings;
    int status; // what the check answers
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class DrawingsCheck : public ::testing::TestWithParam<Case> {};

TEST_P(DrawingsCheck, FailsWhereAnyDrawingRunsToItsEdgeOrCrowdsALabel)
{
    const Case& c = GetParam();
    const auto paint = [](QPainter& p, const Drawing& drawing) {
        p.setRenderHint(QPainter::Antialiasing);
        drawing.draw(p);
    };
    EXPECT_EQ(CheckLabelsAndEdges(c.drawings, kDrawing, kClearance, kBackground, paint, "drawing"), c.status) << c.what;
}

const std::vector<Case> kCases = {
    {"every drawing clear and inside", {{"one", Clear}, {"two", Clear}}, 0},
    {"a drawing that runs to its edge, its labels clear", {{"one", ToItsEdge}}, 1},
    {"the second of two drawings runs to its edge", {{"one", Clear}, {"two", ToItsEdge}}, 1},
    {"a label crossed by a line, inside the edges", {{"one", LabelCrossed}}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, DrawingsCheck, ::testing::ValuesIn(kCases));

} // namespace
