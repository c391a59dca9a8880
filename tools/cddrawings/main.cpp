// Draws the construction-detail drawings that the construction-details viewer and its printout
// show, and writes them as GIF files:
//   <output folder>/Drawing1.gif ... Drawing11.gif, 480 x 480 pixels.
// Each drawing is a labelled line drawing of the detail, in the style of the member calculator's
// input pictures (mcpictures): LVL in gold with its veneers, other timber in light brown, walls
// grey, and the sizes the detail asks for as red dimensions. The drawings carry no title: the
// viewer and the printout print the detail's title above them.
// The drawings are laid out on a 320-unit square and painted at 1.5 times that size, so that they
// read as the calculator's pictures do when the viewer shows them in its 320-pixel square, and
// print sharper on the printout's 85 mm square.
// Qt writes no GIF, so each drawing is painted into a PNG and turned into a GIF by ImageMagick's
// `convert`, which must be on the path.
// Usage: cddrawings [--png] <output folder>   (the repository's assets/Images/cd)
//   --png  keeps the PNG files next to the GIF files, for looking at them.
//        cddrawings --check   checks the labels as mcpictures --check does, and that every
//                             drawing keeps its outermost rows and columns background.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include "../picture_kit/picture_kit.h"

namespace {

using namespace picture_kit;

constexpr int kSize = 480;
constexpr double kUnits = 320; // the layout square

// How near a label may come to anything else drawn, in the drawing's pixels, from the pixels its
// text inks. The viewer shows a drawing smoothly scaled into its framed square: a little under two
// thirds of its size on a screen at 100 %, where each device pixel takes in a pixel and a half of the
// drawing's and a part of the pixels beside them. Three clear pixels of the drawing do not always hold
// a whole device pixel; four do wherever they fall, and at the larger scalings more than the two that
// keep one clear as the calculator's pictures do.
constexpr double kClearance = 4;

const QColor kLvlText = kLvlEdge.darker(150);
const QColor kSteel(150, 160, 172);
const QColor kSteelEdge(80, 88, 100);
const QColor kNail(70, 70, 78);

constexpr double kPi = 3.14159265358979;

// ---------------------------------------------------------------------------------------------
// Drawing primitives

// Text turned a quarter to the left, centred on `at`, for a dimension that runs up the drawing.
void TextUp(QPainter& p, QPointF at, const QString& text, int pixels = 11, QColor colour = kRed, bool bold = true)
{
    p.save();
    p.translate(at);
    p.rotate(-90);
    Text(p, QPointF(0, 0), text, Qt::AlignCenter, pixels, colour, bold);
    p.restore();
}

// How far a patch under a label, or a gap left for it in a member's veneers, reaches past its ink,
// in the layout's units: the clearance, and a little for the patch's rounded corners.
constexpr double kPatchMargin = kClearance * kUnits / kSize + 0.5;

// The patch under a label: it hides what lies under the label and around it. It stops a pixel short
// of the drawing's edge, where nothing lies to hide, so that the outermost pixels stay background
// beside a label that keeps no more than its clearance from the edge: the pole bearer's "seat cut
// each side", whose patch would otherwise reach the left edge, which --check refuses. (The GIF
// written shows no difference: its 64 colours take the patch's pale colour for the background's.)
void Patch(QPainter& p, QRectF ink)
{
    p.save();
    const QTransform transform = p.transform();
    p.resetTransform();
    p.setClipRect(QRect(1, 1, kSize - 2, kSize - 2), Qt::IntersectClip);
    p.setTransform(transform);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 250));
    p.drawRoundedRect(ink.adjusted(-kPatchMargin, -kPatchMargin, kPatchMargin, kPatchMargin), 1.5, 1.5);
    p.restore();
}

// Text on a pale patch, for a label that sits on a member.
void TextOnPatch(QPainter& p, QPointF centre, const QString& text, int pixels = 11, QColor colour = kRed,
                 bool bold = true)
{
    const Part part(p, QStringLiteral("label"), Role::Label);
    Patch(p, TextInk(centre, text, Qt::AlignCenter, pixels, bold, p.transform()));
    Text(p, centre, text, Qt::AlignCenter, pixels, colour, bold);
}

// The name of one view of the drawing ("SECTION", "PLAN"...).
void ViewName(QPainter& p, QPointF at, const QString& text, int flags = Qt::AlignCenter)
{
    Text(p, at, text, flags, 10, kTitle, true);
}

// A label with thin lines from it to the parts it names, each ending in a dot on the part. The
// label starts at `label` (AlignLeft), ends there (AlignRight) or is centred on it (AlignHCenter),
// and each line leaves the label on the side that faces its part.
void Leader(QPainter& p, QPointF label, const std::vector<QPointF>& targets, const QString& text,
            int flags = Qt::AlignLeft, QColor colour = kInk, bool bold = false)
{
    const Part whole(p, QStringLiteral("label"), Role::Label);
    p.save();
    p.setFont(Font(10, bold));
    const QRectF size = p.fontMetrics().boundingRect(QRect(0, 0, 300, 100), Qt::AlignCenter, text);
    QRectF box(0, 0, size.width(), size.height());
    box.moveCenter(label);
    if (flags & Qt::AlignLeft) box.moveLeft(label.x());
    if (flags & Qt::AlignRight) box.moveRight(label.x());
    for (const QPointF& target : targets) {
        QPointF from;
        if (target.x() > box.right() + 2)
            from = QPointF(box.right() + 2, label.y());
        else if (target.x() < box.left() - 2)
            from = QPointF(box.left() - 2, label.y());
        else
            from = QPointF(std::clamp(target.x(), box.left() + 4, box.right() - 4),
                           target.y() > label.y() ? box.bottom() + 1 : box.top() - 1);
        const Part leader(p, QStringLiteral("leader line"), Role::Leader);
        p.setPen(QPen(kInk, 0.7));
        p.drawLine(from, target);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(target, 1.6, 1.6);
    }
    p.restore();
    // A pale patch under the label keeps it readable where it lies over the drawing.
    if (!text.isEmpty()) Patch(p, TextInk(label, text, flags | Qt::AlignVCenter, 10, bold, p.transform()));
    Text(p, label, text, flags | Qt::AlignVCenter, 10, colour, bold);
}

void Leader(QPainter& p, QPointF label, QPointF target, const QString& text, int flags = Qt::AlignLeft,
            QColor colour = kInk, bool bold = false)
{
    Leader(p, label, std::vector<QPointF>{target}, text, flags, colour, bold);
}

// Lines parallel to `angle` (degrees, counter-clockwise from the x axis), `pitch` apart, drawn
// over the polygon and clipped to it, stopping short of `clearOf`.
void Hatch(QPainter& p, const QPolygonF& shape, double angle, double pitch, QPen pen, QRectF clearOf = QRectF())
{
    const QRectF box = shape.boundingRect();
    const QPointF c = box.center();
    const double reach = std::hypot(box.width(), box.height()) / 2 + 2;
    const double a = -angle * kPi / 180; // screen y runs down
    const QPointF along(std::cos(a), std::sin(a));
    const QPointF across(-along.y(), along.x());
    QPainterPath clip;
    clip.addPolygon(shape);
    clip.closeSubpath();
    if (!clearOf.isEmpty()) {
        QPainterPath gap;
        gap.addRect(clearOf);
        clip = clip.subtracted(gap);
    }
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(pen);
    for (double d = -reach + pitch / 2; d < reach; d += pitch) {
        const QPointF mid = c + across * d;
        p.drawLine(mid - along * reach, mid + along * reach);
    }
    p.restore();
}

// An LVL member of any outline, its veneers drawn parallel to `grain` (degrees): along the member
// in a side view, upright in the end view of a member standing on edge. The veneers stop short of
// `clearOf`, where the member's name is written on it.
void Lvl(QPainter& p, const QPolygonF& shape, double grain = 0, QRectF clearOf = QRectF())
{
    const Part part(p, QStringLiteral("LVL member"));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kLvl);
    p.drawPolygon(shape);
    Hatch(p, shape, grain, 3, QPen(kLvlEdge.lighter(130), 0.6), clearOf);
    p.setPen(QPen(kLvlEdge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(shape);
    p.restore();
}

void LvlRect(QPainter& p, QRectF r, bool endView = false, QRectF clearOf = QRectF())
{
    Lvl(p, QPolygonF(r), endView ? 90 : 0, clearOf);
}

// An LVL member seen from its side with its name written on it, centred on `at`, the veneers
// stopping short of the name.
void NamedLvlRect(QPainter& p, QRectF r, QPointF at, const QString& name, int pixels = 10)
{
    const QRectF ink = TextInk(at, name, Qt::AlignCenter, pixels, true, p.transform());
    LvlRect(p, r, false, ink.adjusted(-kPatchMargin, -kPatchMargin, kPatchMargin, kPatchMargin));
    Text(p, at, name, Qt::AlignCenter, pixels, kLvlText, true);
}

// Other timber of any outline; an end view shows the end grain as a cross.
void Timber(QPainter& p, const QPolygonF& shape)
{
    const Part part(p, QStringLiteral("member"));
    p.save();
    p.setPen(QPen(kTimberEdge, 1));
    p.setBrush(kTimber);
    p.drawPolygon(shape);
    p.restore();
}

void TimberRect(QPainter& p, QRectF r, bool endView = false)
{
    Timber(p, QPolygonF(r));
    if (endView) {
        p.save();
        p.setPen(QPen(kTimberEdge, 0.6));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        p.restore();
    }
}

// A straight member along a line (a rafter, a brace), `thickness` wide.
QPolygonF Band(QPointF a, QPointF b, double thickness)
{
    const QLineF line(a, b);
    QLineF normal = line.normalVector();
    normal.setLength(thickness / 2);
    const QPointF n = normal.p2() - normal.p1();
    return QPolygonF({a + n, b + n, b - n, a - n});
}

void Strut(QPainter& p, QPointF a, QPointF b, double thickness) { Timber(p, Band(a, b, thickness)); }

// Steel: brackets, straps, plates.
void Steel(QPainter& p, const QPolygonF& shape)
{
    const Part part(p, QStringLiteral("steel"));
    p.save();
    p.setPen(QPen(kSteelEdge, 0.8));
    p.setBrush(kSteel);
    p.drawPolygon(shape);
    p.restore();
}

// A stud wall cut across (seen from its end), from `top` down to `bottom`.
void ArrowHead(QPainter& p, QPointF tip, QPointF from, QColor colour, double size = 7)
{
    QLineF back(tip, from);
    back.setLength(size);
    QLineF left = back;
    left.setAngle(back.angle() + 22);
    QLineF right = back;
    right.setAngle(back.angle() - 22);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, left.p2(), right.p2()}));
    p.restore();
}

// A load pressing down on a point.
void Load(QPainter& p, QPointF tip, double length = 24)
{
    const Part part(p, QStringLiteral("load arrow"));
    p.save();
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(tip - QPointF(0, length), tip - QPointF(0, 4));
    p.restore();
    ArrowHead(p, tip, tip - QPointF(0, length), kInk);
}

// A dimension between two points with its arrowheads and its label beside the middle. A stated
// size (`limit`) is red; other dimensions are grey.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& label, bool limit, QPointF labelOffset = {0, -9},
               bool bold = true)
{
    const Part part(p, QStringLiteral("dimension \"%1\"").arg(label));
    const QColor colour = limit ? kRed : kGrey;
    p.save();
    p.setPen(QPen(colour, limit ? 1.4 : 1));
    p.drawLine(a, b);
    ArrowHead(p, a, b, colour, 6);
    ArrowHead(p, b, a, colour, 6);
    p.restore();
    if (!label.isEmpty()) Text(p, (a + b) / 2 + labelOffset, label, Qt::AlignCenter, 11, colour, limit && bold);
}

// A thin dashed line from a member to a dimension.
void Extension(QPainter& p, QPointF a, QPointF b)
{
    const Part part(p, QStringLiteral("extension line"));
    p.save();
    p.setPen(QPen(kGrey, 0.8, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

// A nail seen from its side: head at `head`, driven towards `point`.
void Nail(QPainter& p, QPointF head, QPointF point)
{
    const Part part(p, QStringLiteral("nail"));
    const QLineF shank(head, point);
    QLineF cap = shank.normalVector();
    cap.setLength(3.2);
    const QPointF n = cap.p2() - cap.p1();
    p.save();
    p.setPen(QPen(kNail, 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(head, point);
    p.setPen(QPen(kNail, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(head + n, head - n);
    p.restore();
}

// A bolt seen from its side, through everything between `a` and `b`, with a nut and washer at each end.
void Bolt(QPainter& p, QPointF a, QPointF b)
{
    const Part part(p, QStringLiteral("bolt"));
    const QLineF shank(a, b);
    QLineF unit = shank.unitVector();
    const QPointF u = unit.p2() - unit.p1();
    const QPointF n(-u.y(), u.x());
    p.save();
    p.setPen(QPen(kNail, 1.6));
    p.drawLine(a - u * 5, b + u * 5);
    p.setPen(QPen(kSteelEdge, 0.8));
    p.setBrush(kSteel);
    for (const QPointF& end : {a, b}) {
        const QPointF out = (end == a) ? -u : u;
        p.drawPolygon(QPolygonF({end + n * 6, end + n * 6 + out * 1.5, end - n * 6 + out * 1.5, end - n * 6}));
        p.drawPolygon(QPolygonF(
            {end + out * 1.5 + n * 4, end + out * 5 + n * 4, end + out * 5 - n * 4, end + out * 1.5 - n * 4}));
    }
    p.restore();
}

// A red cross over a detail that is not acceptable.
void Cross(QPainter& p, QRectF r)
{
    const Part part(p, QStringLiteral("cross"));
    p.save();
    p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.restore();
}

// A zigzag across a member where the drawing breaks it off.
void BreakLine(QPainter& p, QPointF a, QPointF b)
{
    const Part part(p, QStringLiteral("break line"));
    const QLineF line(a, b);
    QLineF unit = line.unitVector();
    const QPointF u = unit.p2() - unit.p1();
    const QPointF n(-u.y(), u.x());
    const QPointF m = (a + b) / 2;
    p.save();
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({a - u * 4, m - u * 3, m - u * 1 + n * 4, m + u * 1 - n * 4, m + u * 3, b + u * 4}));
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// The drawings

// 1. A rafter seated on the wall's top plate through a birdsmouth cut in its underside.
void DrawBirdsmouth(QPainter& p)
{
    const double angle = 22.5 * kPi / 180;
    const QPointF n(-std::sin(angle), -std::cos(angle)); // across it, towards its top edge
    const double depth = 100, seat = 34;
    const double a = 120, plateTop = 176, plateWidth = 56, plateHeight = 26;
    const double b = a + seat; // where the underside meets the top of the plate
    const auto underside = [&](double x) { return plateTop - (x - b) * std::tan(angle); };
    const double left = 14, right = 282;

    // The wall: top plate on a stud, cut across. The dashed line in the plate is where the rafter's
    // underside ran before the cut.
    TimberRect(p, QRectF(a, plateTop, plateWidth, plateHeight), true);
    TimberRect(p, QRectF(a, plateTop + plateHeight, plateWidth, 300 - plateTop - plateHeight));
    Ground(p, 300, 90, 206);

    // The rafter, with the seat cut on the plate and the plumb cut against its outer face.
    const QPointF lowEnd(left, underside(left));
    const QPointF highEnd(right, underside(right));
    const QPointF topAtRight = highEnd + n * depth;
    const QPointF topAtLeft(left, topAtRight.y() + (topAtRight.x() - left) * std::tan(angle)); // eaves cut plumb
    const QPolygonF shape(
        {lowEnd, QPointF(a, underside(a)), QPointF(a, plateTop), QPointF(b, plateTop), highEnd, topAtRight, topAtLeft});
    Lvl(p, shape, 22.5);
    p.save();
    p.setPen(QPen(kLvlEdge.darker(130), 1.2, Qt::DashLine));
    p.drawLine(QPointF(a, underside(a)), QPointF(b, plateTop));
    p.restore();
    BreakLine(p, highEnd, topAtRight);

    // Dimensions: the seat, the whole depth and the depth left above the cut.
    const QPointF corner(a, plateTop);
    const double notch = seat * std::sin(angle);
    // The seat is measured below the plate, clear of the notch.
    const double seatY = plateTop + plateHeight + 12;
    Extension(p, corner, QPointF(a, seatY + 4));
    Extension(p, QPointF(b, plateTop), QPointF(b, seatY + 4));
    Dimension(p, QPointF(a, seatY), QPointF(b, seatY), QString(), true);
    {
        // The label, and a line from it to the dimension between its two lines.
        const Part label(p, QStringLiteral("label"), Role::Label);
        Text(p, QPointF(a + plateWidth + 8, seatY), QStringLiteral("seat\nmin. 36mm"), Qt::AlignLeft | Qt::AlignVCenter,
             11, kRed, true);
        const Part leader(p, QStringLiteral("leader line"), Role::Leader);
        p.save();
        p.setPen(QPen(kRed, 0.8));
        p.drawLine(QPointF(b + 4, seatY), QPointF(a + plateWidth + 6, seatY));
        p.restore();
    }

    const QPointF above = corner + n * (depth - notch);
    Dimension(p, corner, above, QString(), true);
    TextOnPatch(p, (corner + above) / 2 + QPointF(-6, -8), QStringLiteral("min. 80% of D\nand min. 65mm"));

    const QPointF d0 = QPointF(236, underside(236)), d1 = d0 + n * depth;
    Dimension(p, d0, d1, QString(), false);
    TextOnPatch(p, (d0 + d1) / 2 + QPointF(9, 0), QStringLiteral("D"), 12, kInk);

    // Names.
    Leader(p, QPointF(196, 262), QPointF(a + plateWidth - 6, plateTop + 20), QStringLiteral("top plate"));
    Leader(p, QPointF(196, 286), QPointF(a + plateWidth - 6, 270), QStringLiteral("stud wall"));
    Leader(p, QPointF(100, 262), QPointF(a - 1, plateTop + 9), QStringLiteral("birdsmouth cut"), Qt::AlignRight, kInk,
           true);
    Text(p, QPointF(40, 60), QStringLiteral("LVL rafter"), Qt::AlignLeft | Qt::AlignVCenter, 12, kLvlText, true);
}

// 2. Two LVL members nailed together: the section shows how far the fixings reach, the side view
// the nailing pattern.
void DrawNailLamination(QPainter& p)
{
    const double x0 = 44, t = 54, top = 62, bottom = 206;
    ViewName(p, QPointF(x0 + t / 2, 26), QStringLiteral("SECTION"));
    LvlRect(p, QRectF(x0, top, t / 2, bottom - top), true);
    LvlRect(p, QRectF(x0 + t / 2, top, t / 2, bottom - top), true);
    const double reach = 0.9 * t;
    const double rowsThisSide[] = {96, 172};
    const double rowFarSide = 134;
    for (double y : rowsThisSide) Nail(p, QPointF(x0, y), QPointF(x0 + reach, y));
    Nail(p, QPointF(x0 + t, rowFarSide), QPointF(x0 + t - reach, rowFarSide));

    Extension(p, QPointF(x0, top), QPointF(x0, 42));
    Extension(p, QPointF(x0 + t, top), QPointF(x0 + t, 42));
    Dimension(p, QPointF(x0, 46), QPointF(x0 + t, 46), QStringLiteral("t"), false, {0, -8});
    Extension(p, QPointF(x0, bottom), QPointF(x0, 225));
    Extension(p, QPointF(x0 + reach, rowsThisSide[1]), QPointF(x0 + reach, 225));
    Dimension(p, QPointF(x0, 222), QPointF(x0 + reach, 222), QStringLiteral("about 0.9 t"), true, {2, 12});

    // The side of the member: heads of the nails driven from this side, and where the nails from
    // the far side lie, staggered between them.
    const double left = 132, right = 306;
    ViewName(p, QPointF((left + right) / 2, 26), QStringLiteral("SIDE VIEW"));
    LvlRect(p, QRectF(left, top, right - left, bottom - top));
    BreakLine(p, QPointF(right, top), QPointF(right, bottom));
    p.save();
    for (double x = left + 16; x < right - 8; x += 36) {
        p.setPen(QPen(kNail, 1));
        p.setBrush(kNail);
        for (double y : rowsThisSide) p.drawEllipse(QPointF(x, y), 3, 3);
        if (x + 18 < right - 8) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kNail, 1.2));
            p.drawEllipse(QPointF(x + 18, rowFarSide), 3, 3);
        }
    }
    p.restore();
    for (double y : {rowsThisSide[0], rowFarSide, rowsThisSide[1]}) {
        p.save();
        p.setPen(QPen(kGrey, 0.6, Qt::DotLine));
        p.drawLine(QPointF(x0 + t + 6, y), QPointF(left - 4, y));
        p.restore();
    }

    // Key.
    p.save();
    p.setPen(QPen(kNail, 1));
    p.setBrush(kNail);
    p.drawEllipse(QPointF(140, 232), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNail, 1.2));
    p.drawEllipse(QPointF(140, 250), 3, 3);
    p.restore();
    Text(p, QPointF(150, 232), QStringLiteral("nail driven from this side"), Qt::AlignLeft | Qt::AlignVCenter, 10);
    Text(p, QPointF(150, 250), QStringLiteral("nail driven from the far side"), Qt::AlignLeft | Qt::AlignVCenter, 10);

    Text(p, QPointF(160, 288),
         QStringLiteral("\u00D83.75mm nails from each side, or\n10 gauge screws from alternate sides;\n"
                        "fixings about 90% of the combined thickness t"),
         Qt::AlignCenter, 11, kRed, true);
}

// 3. A member bearing on the top plate between two studs, on a second top plate that runs from
// the stud on one side of it to the stud on the other.
void DrawTopPlateStiffening(QPainter& p)
{
    const double plateTop = 146, plate = 10, floor = 286;
    ViewName(p, QPointF(160, 22), QStringLiteral("WALL FRAME ELEVATION"));
    // Wall frame.
    TimberRect(p, QRectF(14, floor, 292, plate));
    const double studs[] = {34, 108, 212, 286};
    for (double x : studs) TimberRect(p, QRectF(x - 5, plateTop + plate, 10, floor - plateTop - plate));
    TimberRect(p, QRectF(14, plateTop, 292, plate));
    Ground(p, floor + plate + 2, 8, 312);
    // The second top plate, stud to stud.
    const double from = studs[1] - 5, to = studs[2] + 5;
    TimberRect(p, QRectF(from, plateTop - plate, to - from, plate));
    // The member, seen end on, between the studs.
    const QRectF member(152, plateTop - plate - 70, 16, 70);
    LvlRect(p, member, true);
    Load(p, QPointF(160, member.top() - 2), 22);

    Leader(p, QPointF(206, 64), QPointF(member.right() - 2, 90), QStringLiteral("LVL member"), Qt::AlignLeft, kLvlText,
           true);
    Leader(p, QPointF(206, 100), QPointF(to - 16, plateTop - plate / 2),
           QStringLiteral("double top plate\nfrom stud to stud"), Qt::AlignLeft, kInk, true);
    Leader(p, QPointF(58, 110), QPointF(64, plateTop + plate / 2), QStringLiteral("top plate"), Qt::AlignHCenter);
    Leader(p, QPointF(248, 220), {QPointF(studs[2] + 3, 240), QPointF(studs[3] - 3, 240)}, QStringLiteral("studs"),
           Qt::AlignHCenter);
    Text(p, QPointF(160, 222), QStringLiteral("no stud\nunder the\nmember"), Qt::AlignCenter, 10, kGrey);
}

// 4. An underpurlin on a strut, braced at the support back to the rafters beside it: a section
// across the underpurlin and a plan of the support.
void DrawSupportBracing(QPainter& p)
{
    const double angle = 25 * kPi / 180;
    const double cx = 158, upTop = 102, upDepth = 50, upWidth = 16;
    const auto underside = [&](double x) { return upTop - (x - cx) * std::tan(angle); };
    const double rafterDepth = 14 / std::cos(angle);
    ViewName(p, QPointF(14, 20), QStringLiteral("SECTION AT A SUPPORT"), Qt::AlignLeft | Qt::AlignVCenter);

    // Strut down to the wall or beam below.
    Wall(p, cx, 204, 226, 16);
    Text(p, QPointF(cx + 14, 216), QStringLiteral("wall or strutting beam"), Qt::AlignLeft | Qt::AlignVCenter, 10,
         kGrey);
    TimberRect(p, QRectF(cx - 5, upTop + upDepth, 10, 204 - upTop - upDepth));
    // Braces from the underside of the underpurlin up to the rafter on each side.
    const QPointF lowEnd(84, underside(84) + 3), highEnd(220, underside(220) + 3);
    Strut(p, QPointF(cx - upWidth / 2 + 2, upTop + upDepth - 3), lowEnd, 7);
    Strut(p, QPointF(cx + upWidth / 2 - 2, upTop + upDepth - 3), highEnd, 7);
    // Rafter over the underpurlin.
    const double l = 14, r = 306;
    LvlRect(p, QRectF(cx - upWidth / 2, upTop, upWidth, upDepth), true);
    Timber(p, QPolygonF({QPointF(l, underside(l)), QPointF(r, underside(r)), QPointF(r, underside(r) - rafterDepth),
                         QPointF(l, underside(l) - rafterDepth)}));

    Text(p, QPointF(70, underside(70) - rafterDepth - 18), QStringLiteral("rafter"), Qt::AlignCenter, 10, kGrey);
    Leader(p, QPointF(196, 150), QPointF(cx + upWidth / 2 - 1, upTop + 14), QStringLiteral("LVL underpurlin"),
           Qt::AlignLeft, kLvlText, true);
    Leader(p, QPointF(196, 178), QPointF(cx + 4, 184), QStringLiteral("strut"), Qt::AlignLeft);
    Leader(p, QPointF(234, 118), (QPointF(cx + upWidth / 2, upTop + upDepth) + highEnd) / 2, QStringLiteral("brace"),
           Qt::AlignLeft, kInk, true);
    Leader(p, QPointF(60, 172), (QPointF(cx - upWidth / 2, upTop + upDepth) + lowEnd) / 2, QStringLiteral("brace"),
           Qt::AlignRight, kInk, true);

    // Plan: the braces are fixed to the rafters either side of the strut.
    ViewName(p, QPointF(14, 244), QStringLiteral("PLAN"), Qt::AlignLeft | Qt::AlignVCenter);
    const double py = 280;
    LvlRect(p, QRectF(14, py - 5, 292, 10));
    const double rafters[] = {35, 85, 135, 185, 235, 285};
    for (double x : rafters) TimberRect(p, QRectF(x - 3, 252, 6, 58));
    p.save();
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(cx - 5, py - 5, 10, 10));
    p.restore();
    Strut(p, QPointF(135 + 6, py + 2), QPointF(135 + 6, 306), 5);
    Strut(p, QPointF(185 - 6, py - 2), QPointF(185 - 6, 254), 5);
    Leader(p, QPointF(306, 240), {QPointF(185 - 6, 262), QPointF(135 + 6, 298)},
           QStringLiteral("braces, fixed to the rafters\neither side of the strut"), Qt::AlignRight, kInk, true);
    Leader(p, QPointF(212, 308), QPointF(cx + 4, py + 3), QStringLiteral("strut below"), Qt::AlignLeft);
}

// The end of a beam on a wall, its top corner chamfered from `chamferStart` (along the top) down
// to `chamferDepth` at the end, its veneers clear of `clearOf`. Returns the beam's outline.
QPolygonF ChamferedBeam(QPainter& p, double end, double right, double top, double depth, double chamferStart,
                        double chamferDepth, double wallWidth, double wallBottom, QRectF clearOf = QRectF())
{
    // The wall under the end: top plate on a stud wall.
    TimberRect(p, QRectF(end, top + depth, wallWidth, 8), true);
    {
        const Part part(p, QStringLiteral("wall"));
        p.save();
        p.setPen(QPen(kGrey, 1));
        p.setBrush(kWall);
        p.drawRect(QRectF(end, top + depth + 8, wallWidth, wallBottom - top - depth - 8));
        p.restore();
    }
    const QPolygonF beam({QPointF(end, top + chamferDepth), QPointF(chamferStart, top), QPointF(right, top),
                          QPointF(right, top + depth), QPointF(end, top + depth)});
    Lvl(p, beam, 0, clearOf);
    BreakLine(p, QPointF(right, top), QPointF(right, top + depth));
    return beam;
}

// 5. The end of a beam chamfered to fit under the roof, within the extent allowed.
void DrawChamfer(QPainter& p)
{
    const double end = 92, top = 76, depth = 64, wall = 50, start = end + wall, cut = 30;
    const double wallBottom = top + depth + 8 + 36; // under the top plate, room for the wall's name
    ViewName(p, QPointF(14, 18), QStringLiteral("ACCEPTABLE"), Qt::AlignLeft | Qt::AlignVCenter);
    const QPointF name(236, top + depth / 2);
    const QRectF nameInk = TextInk(name, QStringLiteral("LVL beam"), Qt::AlignCenter, 11, true, p.transform());
    ChamferedBeam(p, end, 306, top, depth, start, cut, wall, wallBottom,
                  nameInk.adjusted(-kPatchMargin, -kPatchMargin, kPatchMargin, kPatchMargin));
    Text(p, name, QStringLiteral("LVL beam"), Qt::AlignCenter, 11, kLvlText, true);
    Text(p, QPointF(end + wall / 2, wallBottom - 18), QStringLiteral("support"), Qt::AlignCenter, 10, kGrey);
    Leader(p, QPointF(176, top - 34), QPointF(end + wall / 2 + 1, top + cut / 2 + 1), QStringLiteral("chamfer"),
           Qt::AlignLeft, kInk, true);

    // The chamfer may run along the top no further than the inside face of the support, and no
    // deeper than the marked depth at the end.
    const double extent = wallBottom + 16;
    Extension(p, QPointF(start, top - 4), QPointF(start, extent + 6));
    Extension(p, QPointF(end, wallBottom), QPointF(end, extent + 6));
    Dimension(p, QPointF(end, extent), QPointF(start, extent), QString(), true);
    Text(p, QPointF(start + 8, extent), QStringLiteral("max.: to the inside\nface of the support"),
         Qt::AlignLeft | Qt::AlignVCenter, 11, kRed, true);
    Extension(p, QPointF(start, top), QPointF(end - 20, top));
    Extension(p, QPointF(end, top + cut), QPointF(end - 20, top + cut));
    Dimension(p, QPointF(end - 14, top), QPointF(end - 14, top + cut), QString(), true);
    Text(p, QPointF(end - 24, top + cut / 2), QStringLiteral("max.\nchamfer\ndepth"), Qt::AlignRight | Qt::AlignVCenter,
         11, kRed, true);

    // Not acceptable: the chamfer runs on past the support. Its support is drawn whole too, its
    // foot as far above the drawing's bottom edge as the views' names stand from the left edge.
    const double title2 = extent + 26, top2 = title2 + 16, depth2 = 36, wallBottom2 = 306;
    ViewName(p, QPointF(14, title2), QStringLiteral("NOT ACCEPTABLE"), Qt::AlignLeft | Qt::AlignVCenter);
    ChamferedBeam(p, end, 230, top2, depth2, end + wall * 2, 20, wall, wallBottom2);
    Text(p, QPointF(end + wall / 2, (top2 + depth2 + 8 + wallBottom2) / 2), QStringLiteral("support"), Qt::AlignCenter,
         10, kGrey);
    Extension(p, QPointF(start, top2 + depth2 + 4), QPointF(start, top2 - 10));
    Cross(p, QRectF(start + 4, top2 - 12, 30, 30));
    Text(p, QPointF(240, top2 + depth2 / 2), QStringLiteral("chamfer past\nthe support"),
         Qt::AlignLeft | Qt::AlignVCenter, 10, kRed, true);
}

// One way of bracing the end of a beam that bears on a wall, seen along the beam: the wall's face
// with its top plate and studs, the beam cut across on the plate.
void EndBracingPanel(QPainter& p, double cx, char kind)
{
    const double plateTop = 234, plate = 10, studBottom = 286, top = 166, half = 8;
    TimberRect(p, QRectF(cx - 48, plateTop, 96, plate));
    for (double x : {cx - 34, cx + 34})
        TimberRect(p, QRectF(x - 4, plateTop + plate, 8, studBottom - plateTop - plate));
    const QRectF beam(cx - half, top, 2 * half, plateTop - top);
    LvlRect(p, beam, true);
    switch (kind) {
    case 'A': // full-depth blocks against both sides, nailed to the plate and the beam
        TimberRect(p, QRectF(cx - half - 22, top + 6, 22, plateTop - top - 6));
        TimberRect(p, QRectF(cx + half, top + 6, 22, plateTop - top - 6));
        break;
    case 'B': // angle brackets against both sides, fixed to the plate
        for (int side : {-1, 1}) {
            const double face = cx + side * half;
            Steel(p, QPolygonF({QPointF(face, top + 14), QPointF(face + side * 3, top + 14),
                                QPointF(face + side * 3, plateTop - 3), QPointF(face + side * 22, plateTop - 3),
                                QPointF(face + side * 22, plateTop), QPointF(face, plateTop)}));
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(kNail);
            for (double y = top + 24; y < plateTop - 8; y += 14) p.drawEllipse(QPointF(face + side * 1.5, y), 1.2, 1.2);
            p.restore();
        }
        break;
    case 'C': { // a strap over the top, down both sides and nailed to the studs
        QPainterPath strap;
        strap.moveTo(cx - 34, studBottom - 12);
        strap.lineTo(cx - 34, plateTop - 1);
        strap.lineTo(cx - half - 1, plateTop - 1);
        strap.lineTo(cx - half - 1, top - 1);
        strap.lineTo(cx + half + 1, top - 1);
        strap.lineTo(cx + half + 1, plateTop - 1);
        strap.lineTo(cx + 34, plateTop - 1);
        strap.lineTo(cx + 34, studBottom - 12);
        p.save();
        p.setPen(QPen(kSteelEdge, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(strap);
        p.setPen(QPen(kSteel, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(strap);
        p.setPen(Qt::NoPen);
        p.setBrush(kNail);
        for (double x : {cx - 34, cx + 34})
            for (double y = plateTop + 16; y < studBottom - 12; y += 10) p.drawEllipse(QPointF(x, y), 1.2, 1.2);
        p.restore();
        break;
    }
    default:
        break;
    }
}

// 6. The ends of a beam on wall framing braced against buckling, in one of three ways.
void DrawEndBracing(QPainter& p)
{
    ViewName(p, QPointF(14, 18), QStringLiteral("ELEVATION"), Qt::AlignLeft | Qt::AlignVCenter);
    const double top = 54, depth = 18;
    Wall(p, 46, top + depth, 114, 16);
    Wall(p, 274, top + depth, 114, 16);
    NamedLvlRect(p, QRectF(30, top, 260, depth), QPointF(160, top + depth / 2), QStringLiteral("LVL beam"));
    Text(p, QPointF(160, top + depth + 22), QStringLiteral("wall framing"), Qt::AlignCenter, 10, kGrey);
    p.save();
    p.setPen(QPen(kRed, 1.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    for (double x : {42.0, 278.0}) p.drawEllipse(QPointF(x, top + depth / 2 + 2), 22, 22);
    p.restore();
    {
        // The label, with a line from each of its ends to the ring round each end.
        const Part label(p, QStringLiteral("label"), Role::Label);
        const QPointF at(160, top - 18);
        const QRectF ink = TextInk(at, QStringLiteral("brace both ends"), Qt::AlignCenter, 11, true, p.transform());
        Text(p, at, QStringLiteral("brace both ends"), Qt::AlignCenter, 11, kRed, true);
        const Part leader(p, QStringLiteral("leader line"), Role::Leader);
        p.save();
        p.setPen(QPen(kRed, 0.8));
        p.drawLine(QPointF(ink.left() - 2, at.y()), QPointF(64, top - 6));
        p.drawLine(QPointF(ink.right() + 2, at.y()), QPointF(256, top - 6));
        p.restore();
    }

    ViewName(p, QPointF(14, 134), QStringLiteral("AT THE END, SEEN ALONG THE BEAM: ONE OF"),
             Qt::AlignLeft | Qt::AlignVCenter);
    const double centres[] = {56, 160, 264};
    const QString names[] = {QStringLiteral("blocking\nboth sides"), QStringLiteral("brackets\nboth sides"),
                             QStringLiteral("strap over\nthe top")};
    for (int i = 0; i < 3; ++i) {
        EndBracingPanel(p, centres[i], static_cast<char>('A' + i));
        Text(p, QPointF(centres[i], 152), QString(QChar('A' + i)), Qt::AlignCenter, 11, kTitle, true);
        Text(p, QPointF(centres[i], 304), names[i], Qt::AlignCenter, 10, kInk, true);
    }
}

// 7. A strutting beam with the strut's load at midspan, its top edge braced sideways there.
void DrawMidspanBracing(QPainter& p)
{
    ViewName(p, QPointF(14, 18), QStringLiteral("ELEVATION"), Qt::AlignLeft | Qt::AlignVCenter);
    const double top = 92, depth = 22;
    Wall(p, 46, top + depth, 144, 16);
    Wall(p, 274, top + depth, 144, 16);
    NamedLvlRect(p, QRectF(30, top, 260, depth), QPointF(100, top + depth / 2), QStringLiteral("LVL beam"));
    TimberRect(p, QRectF(155, 36, 10, top - 36));
    Load(p, QPointF(160, 36), 20);
    Text(p, QPointF(172, 56), QStringLiteral("strut"), Qt::AlignLeft | Qt::AlignVCenter, 10, kGrey);
    // The brace at the top edge, seen end on, and the section mark.
    TimberRect(p, QRectF(165, top - 1, 10, 8), true);
    Leader(p, QPointF(186, 74), QPointF(172, top + 2), QStringLiteral("brace at the top edge"), Qt::AlignLeft, kRed,
           true);
    Text(p, QPointF(160, top + depth + 12), QStringLiteral("midspan"), Qt::AlignCenter, 10, kGrey);

    ViewName(p, QPointF(14, 160), QStringLiteral("SECTION AT THE STRUT"), Qt::AlignLeft | Qt::AlignVCenter);
    const double cx = 160, btop = 196, bdepth = 74, half = 10, joist = 292;
    // Ceiling joist below, running across.
    TimberRect(p, QRectF(14, joist, 292, 10));
    Text(p, QPointF(60, joist + 19), QStringLiteral("ceiling joist"), Qt::AlignCenter, 10, kGrey);
    // Braces from the top edge down to the framing each side.
    Strut(p, QPointF(cx - half - 2, btop + 4), QPointF(64, joist - 3), 7);
    Strut(p, QPointF(cx + half + 2, btop + 4), QPointF(256, joist - 3), 7);
    LvlRect(p, QRectF(cx - half, btop, 2 * half, bdepth), true);
    TimberRect(p, QRectF(cx - 5, 168, 10, btop - 168));
    Load(p, QPointF(cx, 168), 14);
    Leader(p, QPointF(198, 194), QPointF(220, 250),
           QStringLiteral("braces from the top\nedge, fixed to the\nframing each side"), Qt::AlignLeft, kRed, true);
    Text(p, QPointF(cx, btop + bdepth + 11), QStringLiteral("LVL beam"), Qt::AlignCenter, 10, kLvlText, true);
}

// 8. Overhanging floor joists held at their ends by an end trimmer or by a line of blocking.
void DrawEndBlocking(QPainter& p)
{
    ViewName(p, QPointF(14, 18), QStringLiteral("SIDE VIEW"), Qt::AlignLeft | Qt::AlignVCenter);
    const double top = 58, depth = 22, support = 130, end = 220;
    TimberRect(p, QRectF(14, top - 5, end + 10 - 14, 5)); // flooring
    Wall(p, 40, top + depth, 110, 14);
    Wall(p, support, top + depth, 110, 14);
    NamedLvlRect(p, QRectF(14, top, end - 14, depth), QPointF(85, top + depth / 2), QStringLiteral("LVL floor joist"));
    BreakLine(p, QPointF(14, top - 6), QPointF(14, top + depth));
    TimberRect(p, QRectF(end, top, 10, depth), true);
    Extension(p, QPointF(support, top + depth), QPointF(support, 104));
    Extension(p, QPointF(end + 10, top + depth), QPointF(end + 10, 104));
    Dimension(p, QPointF(support, 100), QPointF(end + 10, 100), QStringLiteral("overhang"), false, {0, 10});
    Text(p, QPointF(support, 124), QStringLiteral("support"), Qt::AlignCenter, 10, kGrey);
    Leader(p, QPointF(244, 36), QPointF(end + 6, top + 10), QStringLiteral("end trimmer\nor blocking"), Qt::AlignLeft,
           kInk, true);

    ViewName(p, QPointF(14, 146), QStringLiteral("PLAN"), Qt::AlignLeft | Qt::AlignVCenter);
    p.save();
    p.setPen(QPen(kGrey, 1, Qt::DashLine));
    p.setBrush(kWall);
    p.drawRect(QRectF(support - 7, 150, 14, 166));
    p.restore();
    const double joists[] = {164, 190, 216, 256, 282, 308};
    for (double y : joists) {
        LvlRect(p, QRectF(14, y - 4, end - 14, 8));
        BreakLine(p, QPointF(14, y - 5), QPointF(14, y + 5));
    }
    // Above: one trimmer across the ends of the joists. Below: blocks between them at their ends.
    TimberRect(p, QRectF(end, joists[0] - 10, 10, joists[2] - joists[0] + 20));
    for (int i = 3; i < 5; ++i) TimberRect(p, QRectF(end - 10, joists[i] + 4, 10, joists[i + 1] - joists[i] - 8));
    p.save();
    p.setPen(QPen(kGrey, 0.8, Qt::DashLine));
    p.drawLine(QPointF(60, 236), QPointF(306, 236));
    p.restore();
    Leader(p, QPointF(244, 190), QPointF(end + 8, 196), QStringLiteral("continuous\nend trimmer"), Qt::AlignLeft, kInk,
           true);
    Leader(p, QPointF(244, 282), {QPointF(end - 3, joists[3] + 13), QPointF(end - 3, joists[4] + 13)},
           QStringLiteral("or\ncontinuous\nblocking"), Qt::AlignLeft, kInk, true);
}

// Floor joists in plan, running across the drawing between two supports: the supports under them
// (at x = `supports`), the joists at the heights `joists`, each `width` wide.
void JoistPlan(QPainter& p, const std::vector<double>& supports, const std::vector<double>& joists, double left,
               double right, double width)
{
    for (double x : supports)
        TimberRect(p, QRectF(x - 7, joists.front() - 12, 14, joists.back() - joists.front() + 24));
    for (double y : joists) LvlRect(p, QRectF(left, y - width / 2, right - left, width));
}

// A block between joist `i` and joist `i + 1`, centred on x, drawn dark so that it shows in the plan.
void Block(QPainter& p, const std::vector<double>& joists, std::size_t i, double x, double width)
{
    p.save();
    p.setPen(QPen(kTimberEdge.darker(130), 0.8));
    p.setBrush(kTimberEdge);
    p.drawRect(QRectF(x - 3, joists[i] + width / 2, 6, joists[i + 1] - joists[i] - width));
    p.restore();
}

// A block cut across: its 40mm thickness seen against the joist behind it, on the support when
// `onSupport`.
void BlockSection(QPainter& p, double x, double top, double depth, bool onSupport)
{
    LvlRect(p, QRectF(x - 66, top, 132, depth));
    BreakLine(p, QPointF(x - 66, top), QPointF(x - 66, top + depth));
    BreakLine(p, QPointF(x + 66, top), QPointF(x + 66, top + depth));
    TimberRect(p, QRectF(x - 6, top, 12, depth), true);
    if (onSupport) TimberRect(p, QRectF(x - 12, top + depth, 24, 20), true);
    Extension(p, QPointF(x - 6, top), QPointF(x - 6, top - 14));
    Extension(p, QPointF(x + 6, top), QPointF(x + 6, top - 14));
    Dimension(p, QPointF(x - 24, top - 9), QPointF(x - 6, top - 9), QString(), true);
    Dimension(p, QPointF(x + 24, top - 9), QPointF(x + 6, top - 9), QString(), true);
    // Above the level of the arrows, clear of the break line at the member's end.
    Text(p, QPointF(x + 28, top - 14), QStringLiteral("min. 40mm"), Qt::AlignLeft | Qt::AlignVCenter, 11, kRed, true);
}

// 9. Floor joists with solid blocking over the supports at not more than 1.8m centres, and between
// the pairs of joists at each edge of the floor.
void DrawBlockingAtSupports(QPainter& p)
{
    ViewName(p, QPointF(14, 14), QStringLiteral("PLAN"), Qt::AlignLeft | Qt::AlignVCenter);
    const std::vector<double> joists = {36, 54, 72, 90, 108, 126, 144, 162, 180, 198};
    const std::vector<double> supports = {76, 264};
    const double width = 6;
    JoistPlan(p, supports, joists, 40, 306, width);
    for (double y : joists) BreakLine(p, QPointF(306, y - 4), QPointF(306, y + 4));
    for (double x : supports) {
        for (std::size_t bay : {std::size_t{0}, std::size_t{8}}) Block(p, joists, bay, x, width);
        for (std::size_t bay : {std::size_t{2}, std::size_t{6}}) Block(p, joists, bay, x, width);
    }
    // The spacing of the blocks along a support.
    const double y2 = (joists[2] + joists[3]) / 2, y6 = (joists[6] + joists[7]) / 2;
    Extension(p, QPointF(supports[0] - 3, y2), QPointF(25, y2));
    Extension(p, QPointF(supports[0] - 3, y6), QPointF(25, y6));
    Dimension(p, QPointF(28, y2), QPointF(28, y6), QString(), true);
    TextUp(p, QPointF(16, (y2 + y6) / 2), QStringLiteral("max. 1.8m centres"));
    Text(p, QPointF(supports[0], 219), QStringLiteral("support"), Qt::AlignCenter, 10, kGrey);
    Text(p, QPointF(supports[1], 219), QStringLiteral("support"), Qt::AlignCenter, 10, kGrey);
    Leader(
        p, QPointF(170, 72),
        {QPointF(supports[1] + 1, (joists[0] + joists[1]) / 2), QPointF(supports[1] - 1, (joists[8] + joists[9]) / 2)},
        QStringLiteral("blocking between\nthe edge pairs\nof joists"), Qt::AlignHCenter, kInk, true);
    Leader(p, QPointF(170, 152), {QPointF(supports[0] + 1, y6), QPointF(supports[1] - 1, y6)},
           QStringLiteral("solid blocking\nover the supports"), Qt::AlignHCenter, kInk, true);
    Text(p, QPointF(306, 14), QStringLiteral("LVL floor joists"), Qt::AlignRight | Qt::AlignVCenter, 10, kLvlText,
         true);

    ViewName(p, QPointF(14, 238), QStringLiteral("SECTION THROUGH A BLOCK"), Qt::AlignLeft | Qt::AlignVCenter);
    BlockSection(p, 110, 264, 30, true);
    Text(p, QPointF(136, 310), QStringLiteral("support"), Qt::AlignLeft | Qt::AlignVCenter, 10, kGrey);
    Leader(p, QPointF(212, 280), QPointF(114, 270), QStringLiteral("solid block"), Qt::AlignLeft, kInk, true);
}

// 10. Floor joists with a continuous line of solid blocking at midspan.
void DrawBlockingAtMidspan(QPainter& p)
{
    ViewName(p, QPointF(14, 14), QStringLiteral("PLAN"), Qt::AlignLeft | Qt::AlignVCenter);
    const std::vector<double> joists = {50, 70, 90, 110, 130, 150, 170};
    const std::vector<double> supports = {34, 286};
    const double width = 6, mid = (supports[0] + supports[1]) / 2;
    JoistPlan(p, supports, joists, 22, 298, width);
    for (std::size_t bay = 0; bay + 1 < joists.size(); ++bay) Block(p, joists, bay, mid, width);
    p.save();
    p.setPen(QPen(kGrey, 0.8, Qt::DashDotLine));
    p.drawLine(QPointF(mid, 37), QPointF(mid, joists.front() - 4));
    p.drawLine(QPointF(mid, joists.back() + 4), QPointF(mid, 192));
    p.restore();
    Text(p, QPointF(mid, 27), QStringLiteral("midspan"), Qt::AlignCenter, 10, kGrey);
    Leader(p, QPointF(206, 23), QPointF(mid + 2, (joists[0] + joists[1]) / 2),
           QStringLiteral("continuous solid\nblocking"), Qt::AlignLeft, kInk, true);
    Extension(p, QPointF(supports[0], joists.back() + 12), QPointF(supports[0], 204));
    Extension(p, QPointF(supports[1], joists.back() + 12), QPointF(supports[1], 204));
    Dimension(p, QPointF(supports[0], 198), QPointF(supports[1], 198), QStringLiteral("span > 2.5m"), true, {0, 11});
    Text(p, QPointF(supports[0] + 12, 27), QStringLiteral("support"), Qt::AlignCenter, 10, kGrey);

    // The joist's proportions, and the block cut across.
    ViewName(p, QPointF(14, 238), QStringLiteral("JOIST"), Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF joist(64, 258, 14, 56);
    LvlRect(p, joist, true);
    Extension(p, joist.topLeft(), joist.topLeft() - QPointF(16, 0));
    Extension(p, joist.bottomLeft(), joist.bottomLeft() - QPointF(16, 0));
    Dimension(p, joist.topLeft() - QPointF(10, 0), joist.bottomLeft() - QPointF(10, 0), QStringLiteral("d"), false,
              {-8, 0});
    Dimension(p, joist.topLeft() - QPointF(0, 6), joist.topRight() - QPointF(0, 6), QStringLiteral("b"), false,
              {0, -10});
    Text(p, QPointF(88, 286), QStringLiteral("d / b > 4"), Qt::AlignLeft | Qt::AlignVCenter, 11, kRed, true);
    ViewName(p, QPointF(306, 238), QStringLiteral("SECTION THROUGH A BLOCK"), Qt::AlignRight | Qt::AlignVCenter);
    BlockSection(p, 214, 272, 30, false);
}

// A pole cut short above the ground, as a shaded outline.
void PoleShape(QPainter& p, const QPolygonF& outline, double cx, double radius)
{
    p.save();
    QLinearGradient shade(cx - radius, 0, cx + radius, 0);
    shade.setColorAt(0, kTimberEdge);
    shade.setColorAt(0.5, kTimber.lighter(110));
    shade.setColorAt(1, kTimberEdge);
    p.setPen(QPen(kTimberEdge, 1));
    p.setBrush(shade);
    p.drawPolygon(outline);
    p.restore();
}

// 11. A pair of LVL bearers at a timber pole: bolted either side of the pole on seats cut into it,
// or side by side on the pole's flat top in a bolted steel cap.
void DrawPoleBearerSupport(QPainter& p)
{
    const double ground = 282, radius = 26, top = 96, seat = 186, bw = 16;
    // A: seats cut into both sides of the pole, a bearer on each, bolted through.
    const double a = 80;
    Text(p, QPointF(a, 18), QStringLiteral("A: notched pole"), Qt::AlignCenter, 11, kTitle, true);
    Text(p, QPointF(a, 34), QStringLiteral("seen along the bearers"), Qt::AlignCenter, 10, kGrey);
    const double neck = radius - 10;
    PoleShape(p,
              QPolygonF({QPointF(a - radius, ground + 20), QPointF(a - radius, seat), QPointF(a - neck, seat),
                         QPointF(a - neck, top), QPointF(a + neck, top), QPointF(a + neck, seat),
                         QPointF(a + radius, seat), QPointF(a + radius, ground + 20)}),
              a, radius);
    LvlRect(p, QRectF(a - neck - bw, top, bw, seat - top), true);
    LvlRect(p, QRectF(a + neck, top, bw, seat - top), true);
    Bolt(p, QPointF(a - neck - bw, 124), QPointF(a + neck + bw, 124));
    Bolt(p, QPointF(a - neck - bw, 160), QPointF(a + neck + bw, 160));

    // B: the pole's top cut flat, the pair side by side on it in a steel cap bolted through.
    const double b = 234, capTop = 132;
    Text(p, QPointF(b, 18), QStringLiteral("B: on the pole top"), Qt::AlignCenter, 11, kTitle, true);
    Text(p, QPointF(b, 34), QStringLiteral("seen along the bearers"), Qt::AlignCenter, 10, kGrey);
    PoleShape(p,
              QPolygonF({QPointF(b - radius, ground + 20), QPointF(b - radius, seat + 4), QPointF(b + radius, seat + 4),
                         QPointF(b + radius, ground + 20)}),
              b, radius);
    LvlRect(p, QRectF(b - bw, top, bw, seat - top), true);
    LvlRect(p, QRectF(b, top, bw, seat - top), true);
    Steel(p, QPolygonF({QPointF(b - bw - 3, capTop), QPointF(b - bw, capTop), QPointF(b - bw, seat),
                        QPointF(b + bw, seat), QPointF(b + bw, capTop), QPointF(b + bw + 3, capTop),
                        QPointF(b + bw + 3, seat + 4), QPointF(b - bw - 3, seat + 4)}));
    // The cap's straps down the pole, screwed into it.
    Steel(p, QPolygonF(QRectF(b - 5, seat + 4, 10, 44)));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kNail);
    for (double y : {seat + 16, seat + 36}) p.drawEllipse(QPointF(b, y), 1.6, 1.6);
    p.restore();
    Bolt(p, QPointF(b - bw - 3, 158), QPointF(b + bw + 3, 158));

    Ground(p, ground, 14, 306);
    // Names.
    Leader(p, QPointF(160, 72), {QPointF(a + neck + bw - 2, 104), QPointF(b + bw - 3, 104)},
           QStringLiteral("pair of LVL bearers"), Qt::AlignHCenter, kLvlText, true);
    // Between the poles, clear of both.
    Leader(p, QPointF((a + radius + b - radius) / 2, 222),
           {QPointF(a + radius - 3, seat + 1), QPointF(b + radius - 6, seat + 5)},
           QStringLiteral("bearing surfaces\nof good quality,\nfirm timber"), Qt::AlignHCenter, kRed, true);
    Leader(p, QPointF(a - radius - 4, 212), QPointF(a - neck - 5, seat + 1), QStringLiteral("seat cut\neach side"),
           Qt::AlignRight);
    Leader(p, QPointF(160, 128), {QPointF(a + neck + bw + 5, 124), QPointF(b - bw - 8, 158)}, QStringLiteral("bolts"),
           Qt::AlignHCenter);
    Leader(p, QPointF(296, 196), QPointF(b + bw + 2, 170), QStringLiteral("steel\ncap"), Qt::AlignHCenter);
    Leader(p, QPointF(160, 302), {QPointF(a + radius - 3, 300), QPointF(b - radius + 3, 300)},
           QStringLiteral("timber poles"), Qt::AlignHCenter);
}

// ---------------------------------------------------------------------------------------------

struct Drawing {
    const char* key;
    std::function<void(QPainter&)> draw;
};

std::vector<Drawing> Drawings()
{
    return {
        {"Drawing1", DrawBirdsmouth},
        {"Drawing2", DrawNailLamination},
        {"Drawing3", DrawTopPlateStiffening},
        {"Drawing4", DrawSupportBracing},
        {"Drawing5", DrawChamfer},
        {"Drawing6", DrawEndBracing},
        {"Drawing7", DrawMidspanBracing},
        {"Drawing8", DrawEndBlocking},
        {"Drawing9", DrawBlockingAtSupports},
        {"Drawing10", DrawBlockingAtMidspan},
        {"Drawing11", DrawPoleBearerSupport},
    };
}

// Paints a drawing on a painter of a kSize square: the drawing itself, or its record for the check.
void Paint(QPainter& p, const Drawing& drawing)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(kSize / kUnits, kSize / kUnits);
    drawing.draw(p);
}

QImage Paint(const Drawing& drawing)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter p(&image);
    Paint(p, drawing);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    IgnoreDesktopScaling();
    QApplication app(argc, argv);
    const auto paint = [](QPainter& p, const Drawing& drawing) { Paint(p, drawing); };
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0)
        return CheckLabelsAndEdges(Drawings(), QSize(kSize, kSize), kClearance, kBackground, paint, "drawing");
    const bool keepPng = argc == 3 && std::strcmp(argv[1], "--png") == 0;
    if (argc != 2 && !keepPng) {
        std::fprintf(stderr, "usage: cddrawings [--png] <output folder>\n       cddrawings --check\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[argc - 1]));
    out.mkpath(QStringLiteral("."));
    QTemporaryDir work;
    bool ok = true;
    for (const Drawing& drawing : Drawings()) {
        const QString name = QString::fromLatin1(drawing.key);
        const QString png =
            keepPng ? out.filePath(name + QStringLiteral(".png")) : work.filePath(name + QStringLiteral(".png"));
        const QString gif = out.filePath(name + QStringLiteral(".gif"));
        if (!Paint(drawing).save(png, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            ok = false;
            continue;
        }
        ok = WriteGif(png, gif) && ok;
    }
    return ok ? 0 : 1;
}
