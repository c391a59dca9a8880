// The check that keeps the labels of the calculator's pictures and the construction drawings clear
// of everything else drawn: small pictures drawn with the kit's own helpers, each with one thing at
// a known distance from a label, and what the check says of each.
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

constexpr double kClearance = 3;
const QSize kPicture(200, 120);

// The label every case draws: "span" centred on (100, 60), 11 pixels bold, as a dimension's label.
void SpanLabel(QPainter& p) { Text(p, QPointF(100, 60), QStringLiteral("span"), Qt::AlignCenter, 11, kRed, true); }

// Where the label's ink lies, as the recorder finds it.
QRectF SpanInk()
{
    // The inner block ends the painter before the marks are read. Only the label is drawn here, so
    // the first mark is the label's.
    Recorder recorder(kPicture);
    {
        QPainter p(&recorder);
        SpanLabel(p);
    }
    return recorder.Marks().front().area.boundingRect();
}

// Gives one string per clash. The painter is again closed by its block before the recording is
// searched.
QStringList Clashes(const std::function<void(QPainter&)>& draw, QSize size = kPicture)
{
    Recorder recorder(size);
    {
        QPainter p(&recorder);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return LabelClashes(recorder, kClearance);
}

void Line(QPainter& p, QPointF a, QPointF b, QPen pen = QPen(kGrey, 1))
{
    // Restoring the pen keeps a case's later drawing independent of the line.
    p.save();
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

struct Case {
    const char* what;
    // `ink` is measured beforehand in a recording of the label alone, so a case can place things
    // by distance from the real ink, whatever font the machine supplies. This holds only while the
    // case draws the label through SpanLabel.
    std::function<void(QPainter&, QRectF ink)> draw;
    const char* clash; // a part of the one clash expected, or nullptr for none
};

// GoogleTest finds this by argument lookup and shows the case's description in place of the bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class LabelClearance : public ::testing::TestWithParam<Case> {};

TEST_P(LabelClearance, NamesWhatComesTooNearALabel)
{
    const Case& c = GetParam();
    const QRectF ink = SpanInk();
    const QStringList clashes = Clashes([&](QPainter& p) {
        const Part part(p, QStringLiteral("dimension \"span\""));
        c.draw(p, ink);
    });
    if (c.clash == nullptr) {
        EXPECT_TRUE(clashes.isEmpty()) << c.what << ": " << clashes.join(QLatin1Char('\n')).toStdString();
    } else {
        // Exactly one clash is wanted, so a second, unplanned one fails too. The assertion stops
        // the test here because front() must not be called on an empty list. Only a part of the
        // text is compared, which leaves out coordinates that depend on the font.
        ASSERT_EQ(clashes.size(), 1) << c.what << ": " << clashes.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(clashes.front().contains(QString::fromUtf8(c.clash)))
            << c.what << ": " << clashes.front().toStdString();
    }
}

// A pen of 1 pixel covers half a pixel either side of its line.
const std::vector<Case> kCases = {
    {"a line through the label",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         Line(p, QPointF(20, ink.center().y()), QPointF(180, ink.center().y()));
     },
     "label \"span\" meets the line (20.0,"},
    {"a line under the label, nearer than the clearance",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         // The pen's upper edge lies 2.5 - 0.5 = 2 pixels under the ink, less than the 3 required.
         Line(p, QPointF(20, ink.bottom() + 2.5), QPointF(180, ink.bottom() + 2.5));
     },
     "meets the line"},
    {"a line under the label, just beyond the clearance",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         // Here the gap is 3.6 - 0.5 = 3.1 pixels, just enough.
         Line(p, QPointF(20, ink.bottom() + 3.6), QPointF(180, ink.bottom() + 3.6));
     },
     nullptr},
    {"a line drawn before the label, beside it",
     [](QPainter& p, QRectF ink) {
         // The gap is 2 - 0.5 = 1.5 pixels. Drawing the line first shows that a line needs no
         // later place in the order to count.
         Line(p, QPointF(ink.right() + 2, 10), QPointF(ink.right() + 2, 110));
         SpanLabel(p);
     },
     "meets the line"},
    {"a dashed line whose gap falls on the label",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         QPen dashed(kRed, 1, Qt::CustomDashLine);
         // Dash lengths are in pen widths, here 1 pixel: the dash runs from 9 to 5 pixels left of
         // the ink, and its square cap adds half a pixel, leaving 4.5. The clash is still
         // expected, so a dashed line counts along its whole length, gaps included.
         dashed.setDashPattern({4, 40}); // the dash ends left of the label, the gap spans it
         Line(p, QPointF(ink.left() - 9, ink.center().y()), QPointF(180, ink.center().y()), dashed);
     },
     "meets the dashed line"},
    {"the label written on a member, its outline clear",
     [](QPainter& p, QRectF ink) {
         // The outline's inner edge is 6 - 0.5 = 5.5 pixels from the ink, and the fill behind the
         // label is no clash.
         Box(p, ink.adjusted(-6, -6, 6, 6), kLvl, QPen(kLvlEdge, 1));
         SpanLabel(p);
     },
     nullptr},
    {"the label written across a member's edge",
     [](QPainter& p, QRectF ink) {
         Box(p, QRectF(ink.center().x(), 0, 40, 120), kLvl, QPen(kLvlEdge, 1));
         SpanLabel(p);
     },
     "lies across the edge of the area"},
    {"an area without outline ending under the label",
     [](QPainter& p, QRectF ink) {
         // With no pen given, the clash has to come from the boundary of the fill itself.
         Box(p, QRectF(ink.center().x(), 0, 40, 120), kLvl);
         SpanLabel(p);
     },
     "lies across the edge of the area"},
    {"the veneers of a member under its name",
     [](QPainter& p, QRectF ink) {
         Box(p, ink.adjusted(-6, -6, 6, 6), kLvl);
         SpanLabel(p);
         // This line crosses the ink 2 pixels below its top. The fill under the label adds no
         // clash, so the line's is the only one.
         Line(p, QPointF(ink.left() - 5, ink.top() + 2), QPointF(ink.right() + 5, ink.top() + 2));
     },
     "meets the line"},
    {"an opaque area drawn over the label",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         // The order matters: the same kind of area drawn before the label would be its
         // background, drawn after it hides the text.
         Box(p, ink.adjusted(-10, -10, 10, 10), kTimber);
     },
     "lies under the area"},
    {"a translucent strip drawn over the label, holding it whole",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         // An alpha of 55 out of 255 leaves the text showing, and the strip's edges are 10 pixels
         // away from the ink.
         Box(p, ink.adjusted(-10, -10, 10, 10), QColor(200, 30, 30, 55));
     },
     nullptr},
    {"a line under a patch of the label",
     [](QPainter& p, QRectF ink) {
         Line(p, QPointF(20, ink.center().y()), QPointF(180, ink.center().y()));
         const Part label(p, QStringLiteral("label"), Role::Label);
         // The patch has to come after the line and before the text, as it hides only what is
         // already drawn. It reaches 4 pixels past the ink, so what remains visible of the line
         // starts beyond the clearance of 3.
         Box(p, ink.adjusted(-4, -4, 4, 4), kBackground);
         SpanLabel(p);
     },
     nullptr},
    {"a line under a patch too small for the clearance",
     [](QPainter& p, QRectF ink) {
         Line(p, QPointF(20, ink.center().y()), QPointF(180, ink.center().y()));
         const Part label(p, QStringLiteral("label"), Role::Label);
         // The line reappears 1 pixel to the left and right of the ink, inside the clearance,
         // although the patch is tall enough.
         Box(p, ink.adjusted(-1, -4, 1, 4), kBackground);
         SpanLabel(p);
     },
     "meets the line"},
    {"a line under a pale patch that lets a trace of it through",
     [](QPainter& p, QRectF ink) {
         Line(p, QPointF(20, ink.center().y()), QPointF(180, ink.center().y()));
         const Part label(p, QStringLiteral("label"), Role::Label);
         // An alpha of 230 lets about a tenth of the line's colour through (25 of 255), so the
         // patch does not count as hiding it.
         Box(p, ink.adjusted(-4, -4, 4, 4), QColor(252, 252, 248, 230));
         SpanLabel(p);
     },
     "meets the line"},
    {"a leader from the label's end to what it names",
     [](QPainter& p, QRectF ink) {
         const Part label(p, QStringLiteral("label"), Role::Label);
         SpanLabel(p);
         const Part leader(p, QStringLiteral("leader line"), Role::Leader);
         // The leader starts 1 pixel from the ink, which would be too near for an ordinary line;
         // its role, inside the label's still open part, permits that.
         Line(p, QPointF(ink.right() + 1, ink.center().y()), QPointF(190, 110));
     },
     nullptr},
    {"a leader through its own label",
     [](QPainter& p, QRectF ink) {
         const Part label(p, QStringLiteral("label"), Role::Label);
         SpanLabel(p);
         const Part leader(p, QStringLiteral("leader line"), Role::Leader);
         // Starting at the centre of the ink, the leader runs over the text, which its role does
         // not excuse.
         Line(p, QPointF(ink.center().x(), ink.center().y()), QPointF(190, 110));
     },
     "is crossed by its own line"},
    {"another label beside it",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         Text(p, QPointF(ink.right() + 2, 60), QStringLiteral("overhang"), Qt::AlignLeft | Qt::AlignVCenter, 11, kGrey);
     },
     "label \"span\" meets label \"overhang\""},
    {"the two lines of one label",
     [](QPainter& p, QRectF) {
         // Both lines come from one Text call, so their nearness to each other is not reported.
         Text(p, QPointF(100, 60), QStringLiteral("span\nspan"), Qt::AlignCenter, 11, kRed, true);
     },
     nullptr},
    {"a line clipped away short of the label",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         p.save();
         // What is painted of the line stops 4 pixels short of the ink. The check must go by the
         // clipped line, not by the end points given.
         p.setClipRect(QRectF(0, 0, ink.left() - 4, 120));
         Line(p, QPointF(20, ink.center().y()), QPointF(180, ink.center().y()));
         p.restore();
     },
     nullptr},
    {"a line clipped to the label",
     [](QPainter& p, QRectF ink) {
         SpanLabel(p);
         p.save();
         // The opposite case: clipping leaves only the stretch that runs through the ink.
         p.setClipRect(ink);
         Line(p, QPointF(20, ink.center().y()), QPointF(180, ink.center().y()));
         p.restore();
     },
     "meets the line"},
    {"a label at the picture's edge",
     [](QPainter& p, QRectF) { Text(p, QPointF(1, 60), QStringLiteral("span"), Qt::AlignLeft | Qt::AlignVCenter); },
     "runs to the picture's edge"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LabelClearance, ::testing::ValuesIn(kCases));

// The clearance is in the picture's pixels, however the painter is scaled: a drawing laid out on a
// smaller square and painted larger keeps the clearance of the picture it makes.
TEST(LabelClearanceScaled, MeasuresInThePicturesPixels)
{
    const auto label = [](QPainter& p) {
        // The scale is not undone, and lineBelow relies on that: its line is drawn after the label
        // with the same scaled painter.
        p.scale(1.5, 1.5);
        Text(p, QPointF(60, 40), QStringLiteral("span"), Qt::AlignCenter, 11, kRed, true);
    };
    Recorder alone(kPicture);
    {
        QPainter p(&alone);
        label(p);
    }
    const QRectF ink = alone.Marks().front().area.boundingRect();
    // A line `gap` pixels of the picture under the ink, drawn in the painter's units.
    const auto lineBelow = [&](double gap) {
        return Clashes([&](QPainter& p) {
            label(p);
            // The recorded ink is in picture pixels, so the position is worked out there and
            // divided by the scale. The 0.5 is half the pen, making `gap` the clear space. For an
            // ink bottom of 70 and a gap of 2.5, y is 73 / 1.5, painted at 73 with its upper edge
            // at 72.5.
            const double y = (ink.bottom() + gap + 0.5) / 1.5;
            p.setPen(QPen(kGrey, 1 / 1.5));
            p.drawLine(QPointF(10, y), QPointF(120, y));
        });
    };
    EXPECT_EQ(lineBelow(2.5).size(), 1);
    // A gap of 3.2 picture pixels is only about 2.1 painter units, so a check that measured in
    // painter units would report a clash here.
    EXPECT_TRUE(lineBelow(3.2).isEmpty()) << lineBelow(3.2).join(QLatin1Char('\n')).toStdString();
}

// The box the check takes for a label's ink is the box of the pixels Qt paints for it in the
// picture, at any place on the pixel grid, for a label of one line or of several.
TEST(LabelClearanceInk, TheRecordedInkIsWhereTheTextIsPainted)
{
    for (const QString& text : {QStringLiteral("span"), QStringLiteral("load width"), QStringLiteral("rafter\nspan 1"),
                                QStringLiteral("Tg|")}) {
        for (const int pixels : {9, 11, 15}) {
            // One whole position and two fractional ones, since rounding to the pixel grid is
            // where the recorded and painted boxes could part.
            for (const QPointF at : {QPointF(100, 60), QPointF(100.3, 60.6), QPointF(99.75, 59.5)}) {
                // The same drawing goes to the recorder and to a real image, so any difference
                // lies in how the ink is recorded.
                const auto draw = [&](QPainter& p) {
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setRenderHint(QPainter::TextAntialiasing);
                    Text(p, at, text, Qt::AlignCenter, pixels, kInk, pixels == 11);
                };
                Recorder recorder(kPicture);
                {
                    QPainter p(&recorder);
                    draw(p);
                }
                QRectF ink;
                // Text of several lines may leave several marks, so their boxes are united; the
                // empty starting rectangle adds nothing to the union.
                for (const Mark& mark : recorder.Marks()) ink |= mark.area.boundingRect();
                QImage image(kPicture, QImage::Format_RGB32);
                // A new QImage has undefined pixels, and the search below takes whatever differs
                // from the background as ink, even the faintest antialiased shade.
                image.fill(kBackground);
                {
                    QPainter p(&image);
                    draw(p);
                }
                QRect painted;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixel(x, y) != kBackground.rgb()) painted |= QRect(x, y, 1, 1);
                // The recorded box must fall on whole pixels to match. Painted columns 90 to 109
                // make a QRect 20 wide, and so a QRectF from 90 to 110.
                EXPECT_EQ(ink, QRectF(painted))
                    << text.toStdString() << " " << pixels << " at " << at.x() << "," << at.y();
            }
        }
    }
}

} // namespace
