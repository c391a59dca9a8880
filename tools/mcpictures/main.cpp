// Draws the pictures that explain the member calculator's inputs, one per picture key
// ("Frame 1" ... "Frame 46", some with a letter a to d), and writes them as GIF files:
//   <output folder>/<key>.gif, 320 x 320 pixels.
// Each picture names its input, draws the member or the part of the building it concerns with the
// asked dimension in red (a span, a spacing, an overhang, a load width with the strip of load it
// stands for, an area), and says in a line or two how to measure it.
// Qt writes no GIF, so each picture is drawn into a PNG and turned into a GIF by ImageMagick's
// `convert`, which must be on the path.
// Usage: mcpictures <output folder>   (the repository's assets/Images/mc)
//        mcpictures --check   checks that every label stands clear of everything else drawn, printing
//                             each clash (picture, label, element); status 1 when there is one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include "../picture_kit/picture_kit.h"

namespace {

using namespace picture_kit;

constexpr int kSize = 320;

// How near a label may come to anything else drawn, in the picture's pixels, from the pixels its
// text inks. The calculator shows a picture at its size on a screen scaled by 100 % or more, and Qt
// scales it smoothly: each device pixel mixes the picture's pixels within one pixel of where it
// falls, so a single clear pixel between a label and a line is lost at 125 % and more. Two leave a
// clear device pixel between them at every scaling. The GIF keeps them clear: its colours are
// taken without dithering, so no pixel of the background takes another colour.
constexpr double kClearance = 2;

const QColor kShade(200, 30, 30, 55);
const QColor kSheet(120, 140, 160);
const QColor kTile(190, 90, 60);
const QColor kCeiling(235, 235, 235);

// ---------------------------------------------------------------------------------------------
// Drawing primitives

// A member seen from its side: timber, or LVL (the member being designed) with its veneers. The
// veneers stop short of `clearOf`, where the member's name is written on it.
void Member(QPainter& p, QRectF r, bool lvl, QRectF clearOf = QRectF())
{
    const Part part(p, lvl ? QStringLiteral("LVL member") : QStringLiteral("member"));
    p.save();
    p.setPen(QPen(lvl ? kLvlEdge : kTimberEdge, 1));
    p.setBrush(lvl ? kLvl : kTimber);
    p.drawRect(r);
    if (lvl && r.height() >= 8) {
        p.setPen(QPen(kLvlEdge.lighter(130), 0.6));
        for (double y = r.top() + 3; y < r.bottom() - 1; y += 3) {
            if (clearOf.isEmpty() || y < clearOf.top() || y > clearOf.bottom()) {
                p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
                continue;
            }
            if (clearOf.left() > r.left() + 2) p.drawLine(QPointF(r.left() + 1, y), QPointF(clearOf.left(), y));
            if (clearOf.right() < r.right() - 2) p.drawLine(QPointF(clearOf.right(), y), QPointF(r.right() - 1, y));
        }
    }
    p.restore();
}

// A member along a line (a rafter), `thickness` wide.
void Strut(QPainter& p, QPointF a, QPointF b, double thickness, bool lvl)
{
    const Part part(p, QStringLiteral("sloping member"));
    const QLineF line(a, b);
    QLineF normal = line.normalVector();
    normal.setLength(thickness / 2);
    const QPointF n = normal.p2() - normal.p1();
    QPolygonF shape({a + n, b + n, b - n, a - n});
    p.save();
    p.setPen(QPen(lvl ? kLvlEdge : kTimberEdge, 1));
    p.setBrush(lvl ? kLvl : kTimber);
    p.drawPolygon(shape);
    p.restore();
}

void Post(QPainter& p, double x, double top, double bottom, double width = 10)
{
    Member(p, QRectF(x - width / 2, top, width, bottom - top), false);
}

// A stump or pier with its footing, from the member's underside down to the ground.
void Stump(QPainter& p, double x, double top, double ground)
{
    const Part part(p, QStringLiteral("stump"));
    Post(p, x, top, ground, 12);
    p.save();
    p.setPen(QPen(kGrey, 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(x - 14, ground - 2, 28, 10));
    p.restore();
}

// A round pole set into the ground.
void Pole(QPainter& p, double x, double top, double ground)
{
    const Part part(p, QStringLiteral("pole"));
    p.save();
    QLinearGradient shade(x - 8, 0, x + 8, 0);
    shade.setColorAt(0, kTimberEdge);
    shade.setColorAt(0.5, kTimber.lighter(110));
    shade.setColorAt(1, kTimberEdge);
    p.setPen(QPen(kTimberEdge, 1));
    p.setBrush(shade);
    p.drawRect(QRectF(x - 8, top, 16, ground + 14 - top));
    p.restore();
}

// A support seen as a triangle under a point.
void Pin(QPainter& p, QPointF at)
{
    const Part part(p, QStringLiteral("support"));
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(190, 190, 190));
    p.drawPolygon(QPolygonF({at, at + QPointF(-8, 12), at + QPointF(8, 12)}));
    p.restore();
}

void ArrowHead(QPainter& p, QPointF tip, QPointF from, QColor colour)
{
    QLineF back(tip, from);
    back.setLength(7);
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

// A dimension between two points with its arrowheads and its label beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& label, bool asked, QPointF labelOffset = {0, -11})
{
    const Part part(p, QStringLiteral("dimension \"%1\"").arg(label));
    const QColor colour = asked ? kRed : kGrey;
    p.save();
    p.setPen(QPen(colour, asked ? 1.6 : 1));
    p.drawLine(a, b);
    ArrowHead(p, a, b, colour);
    ArrowHead(p, b, a, colour);
    p.restore();
    if (!label.isEmpty()) Text(p, (a + b) / 2 + labelOffset, label, Qt::AlignCenter, 11, colour, asked);
}

// A thin dashed line from a member down (or across) to a dimension.
void Extension(QPainter& p, QPointF a, QPointF b)
{
    const Part part(p, QStringLiteral("extension line"));
    p.save();
    p.setPen(QPen(kGrey, 0.8, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

// A dimension parallel to a sloping member, from the member's centre line at `a` to that at `b`
// (a left of b), drawn `offset` pixels above the member (below it where `offset` is negative) with
// extension lines out to it. Its label stands beside the point `along` the way from a to b.
void SlopeDimension(QPainter& p, QPointF a, QPointF b, double thickness, double offset, const QString& label,
                    bool asked, double along = 0.5)
{
    QLineF normal = QLineF(a, b).normalVector();
    normal.setLength(offset < 0 ? -1 : 1);
    const QPointF out = normal.p2() - normal.p1();
    const double distance = std::abs(offset);
    for (const QPointF& at : {a, b}) Extension(p, at + out * (thickness / 2 + 2), at + out * (distance + 5));
    // The label, written across, stands off the line by as much as its box reaches towards the line
    // (half its width times the slope's sideways part, half its height times the upright part), and
    // a few pixels more, so that its nearest corner clears the line at any slope.
    const QSizeF size = QFontMetricsF(Font(11, asked)).boundingRect(QRectF(), Qt::AlignCenter, label).size();
    const double reach = std::abs(out.x()) * size.width() / 2 + std::abs(out.y()) * size.height() / 2 + 4;
    const QPointF from = a + out * distance, to = b + out * distance;
    const QPointF mid = (from + to) / 2, beside = from + (to - from) * along;
    Dimension(p, from, to, label, asked, beside - mid + out * reach);
}

// A strip of load: shaded, outlined in red.
void Shade(QPainter& p, QRectF r)
{
    const Part part(p, QStringLiteral("load strip"));
    p.save();
    p.setPen(QPen(kRed, 1, Qt::DashLine));
    p.setBrush(kShade);
    p.drawRect(r);
    p.restore();
}

// A small member in section (the beam that carries the members around it).
void Section(QPainter& p, QPointF centre, double width, double height, bool lvl)
{
    Member(p, QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), lvl);
}

// ---------------------------------------------------------------------------------------------
// Scenes

// A roof cut across: walls, ceiling joists, rafters to the ridge. The rafter on the left is the
// designed one when `lvlRafter` is set.
struct Roof {
    double left = 44, right = 276, wallTop = 180, floor = 240, ridgeX = 160, ridgeY = 64, eave = 26;
    double RafterY(double x) const
    {
        const double slope = (wallTop - ridgeY) / (ridgeX - left);
        return x <= ridgeX ? wallTop - (x - left) * slope : wallTop - (right - x) * slope;
    }
};

void DrawRoof(QPainter& p, const Roof& r, bool lvlRafter, bool ridgeBeam, bool underpurlins)
{
    p.save();
    // Floor and walls.
    Ground(p, r.floor + 8);
    Wall(p, r.left, r.wallTop, r.floor);
    Wall(p, r.right, r.wallTop, r.floor);
    // Ceiling joist.
    Member(p, QRectF(r.left - 6, r.wallTop, r.right - r.left + 12, 7), false);
    // Rafters with their eaves.
    const QPointF leftEave(r.left - r.eave, r.RafterY(r.left) + r.eave * (r.wallTop - r.ridgeY) / (r.ridgeX - r.left));
    const QPointF rightEave(r.right + r.eave, leftEave.y());
    Strut(p, leftEave, QPointF(r.ridgeX, r.ridgeY), 8, lvlRafter);
    Strut(p, rightEave, QPointF(r.ridgeX, r.ridgeY), 8, false);
    if (ridgeBeam) Section(p, QPointF(r.ridgeX, r.ridgeY + 10), 12, 22, false);
    if (underpurlins) {
        for (double x : {102.0, 218.0}) {
            Section(p, QPointF(x, r.RafterY(x) + 11), 10, 14, false);
            Post(p, x, r.RafterY(x) + 18, r.wallTop, 6);
        }
    }
    p.restore();
}

// A member seen from its side on two supports, with what it carries drawn over it.
enum class SupportKind { Post, Wall, Strut, Stump, Pole, Jamb, Pin, Bearer };
enum class LoadKind {
    None,
    Rafters,
    Struts,
    CeilingJoists,
    CeilingRunners,
    StrutsAndCeilingJoists,
    StrutsAndCeilingRunners,
    Joists,
    WallAbove,
    FloorAndWall,
    TwoFloors
};

// Members hung from a beam between its supports.
void DrawHung(QPainter& p, double beamBottom, const QString& what)
{
    for (double x = 90; x <= 232; x += 22) {
        p.setPen(QPen(kGrey, 1));
        p.drawLine(QPointF(x, beamBottom), QPointF(x, beamBottom + 27));
        Section(p, QPointF(x, beamBottom + 34), 6, 14, false);
    }
    Text(p, QPointF(160, beamBottom + 54), what + QStringLiteral(" hung from it"), Qt::AlignCenter, 10, kGrey);
}

void DrawStrutsAbove(QPainter& p, double beamY)
{
    for (double x : {110.0, 210.0}) Post(p, x, beamY - 70, beamY, 8);
    Member(p, QRectF(40, beamY - 82, 240, 12), false);
    // Named under the underpurlin, between the struts: above it the picture's title may reach down.
    Text(p, QPointF(160, beamY - 62), QStringLiteral("underpurlin"), Qt::AlignCenter, 10, kGrey);
    Text(p, QPointF(160, beamY - 40), QStringLiteral("struts"), Qt::AlignCenter, 10, kGrey);
}

void DrawElevation(QPainter& p, SupportKind supports, LoadKind loads, const QString& member, double beamY = 132,
                   double beamHeight = 18)
{
    const double a = 62, b = 258, ground = 236;
    const QRectF beam(a - 28, beamY, b - a + 56, beamHeight);
    // What it carries.
    p.save();
    switch (loads) {
    case LoadKind::None:
        break;
    case LoadKind::Rafters:
        for (double x = 50; x <= 270; x += 30) Section(p, QPointF(x, beamY - 6), 7, 12, false);
        Text(p, QPointF(160, beamY - 24), QStringLiteral("rafters"), Qt::AlignCenter, 10, kGrey);
        break;
    case LoadKind::Struts:
        DrawStrutsAbove(p, beamY);
        break;
    case LoadKind::CeilingJoists:
        DrawHung(p, beamY + beamHeight, QStringLiteral("ceiling joists"));
        break;
    case LoadKind::CeilingRunners:
        DrawHung(p, beamY + beamHeight, QStringLiteral("ceiling runners"));
        break;
    case LoadKind::StrutsAndCeilingJoists:
        DrawStrutsAbove(p, beamY);
        DrawHung(p, beamY + beamHeight, QStringLiteral("ceiling joists"));
        break;
    case LoadKind::StrutsAndCeilingRunners:
        DrawStrutsAbove(p, beamY);
        DrawHung(p, beamY + beamHeight, QStringLiteral("ceiling runners"));
        break;
    case LoadKind::Joists:
        for (double x = 48; x <= 272; x += 28) Section(p, QPointF(x, beamY - 9), 8, 18, false);
        Member(p, QRectF(34, beamY - 22, 252, 4), false);
        Text(p, QPointF(160, beamY - 34), QStringLiteral("floor joists and flooring"), Qt::AlignCenter, 10, kGrey);
        break;
    case LoadKind::WallAbove:
    case LoadKind::FloorAndWall:
    case LoadKind::TwoFloors: {
        double top = beamY;
        if (loads != LoadKind::WallAbove) {
            for (double x = 48; x <= 272; x += 28) Section(p, QPointF(x, beamY - 9), 8, 18, false);
            Member(p, QRectF(34, beamY - 22, 252, 4), false);
            top = beamY - 22;
        }
        const double wall = loads == LoadKind::TwoFloors ? 54 : std::min(62.0, top - 56);
        p.setPen(QPen(kGrey, 1));
        p.setBrush(kWall);
        p.drawRect(QRectF(40, top - wall, 240, wall));
        for (double x = 52; x < 280; x += 22) p.drawLine(QPointF(x, top - wall), QPointF(x, top));
        if (loads == LoadKind::TwoFloors) {
            for (double x = 48; x <= 272; x += 28) Section(p, QPointF(x, top - wall - 9), 8, 18, false);
            Text(p, QPointF(160, top - wall - 26), QStringLiteral("upper floor, walls and roof"), Qt::AlignCenter, 10,
                 kGrey);
        } else {
            Text(p, QPointF(160, top - wall - 10), QStringLiteral("wall and roof above"), Qt::AlignCenter, 10, kGrey);
        }
        break;
    }
    }
    p.restore();

    // The member, its name written on it.
    const QPointF name(160, beamY + beamHeight / 2);
    const double gap = kClearance + 1;
    Member(p, beam, true, TextInk(name, member, Qt::AlignCenter, 10, true).adjusted(-gap, -gap, gap, gap));
    Text(p, name, member, Qt::AlignCenter, 10, kLvlEdge.darker(150), true);

    // Its supports.
    const double under = beamY + beamHeight;
    for (double x : {a, b}) {
        switch (supports) {
        case SupportKind::Post:
            Post(p, x, under, ground, 12);
            break;
        case SupportKind::Wall:
            Wall(p, x, under, ground, 16);
            break;
        case SupportKind::Strut:
            Post(p, x, under, ground - 40, 8);
            Member(p, QRectF(x - 30, ground - 40, 60, 10), false);
            break;
        case SupportKind::Stump:
            Stump(p, x, under, ground);
            break;
        case SupportKind::Pole:
            Pole(p, x, under, ground);
            break;
        case SupportKind::Jamb:
            Post(p, x - 7, under, ground, 7);
            Post(p, x + 7, beamY - 6, ground, 7);
            break;
        case SupportKind::Pin:
            Pin(p, QPointF(x, under));
            break;
        case SupportKind::Bearer:
            Section(p, QPointF(x, under + 12), 14, 24, false);
            Stump(p, x, under + 24, ground);
            break;
        }
    }
    // The span, between the supports.
    const double dimY = ground - 14;
    if (supports == SupportKind::Jamb) {
        // The opening ends above the span's label.
        const QRectF opening(a + 14, under + 16, b - a - 28, std::min(60.0, dimY - 18 - (under + 16)));
        p.save();
        p.setPen(QPen(QColor(120, 160, 200), 1));
        p.setBrush(QColor(210, 230, 245));
        p.drawRect(opening);
        p.restore();
        Text(p, opening.center(), QStringLiteral("opening"), Qt::AlignCenter, 10, kGrey);
    }
    const bool footings = supports == SupportKind::Stump || supports == SupportKind::Bearer;
    if (supports != SupportKind::Pin && supports != SupportKind::Jamb) Ground(p, ground + (footings ? 8 : 0));
    if (supports == SupportKind::Jamb) Ground(p, ground);

    for (double x : {a, b}) Extension(p, QPointF(x, under + 2), QPointF(x, dimY + 4));
    Dimension(p, QPointF(a, dimY), QPointF(b, dimY), QStringLiteral("span"), true);
}

// The strip of load a member carries, seen in section: the members it supports span to it from
// both sides (or from one side, or with an overhang past it), and it takes half of each span
// (all of an overhang).
enum class Tributary { BothSides, OneSide, Overhang };
enum class Asked { Width, Span1, Span2 };

void DrawLoadWidth(QPainter& p, Tributary kind, Asked asked, bool roof, const QString& spanned, const QString& beamName,
                   const QString& span1 = QStringLiteral("span 1"), const QString& span2 = QStringLiteral("span 2"),
                   bool onWall = false)
{
    // Positions along the section: outer support, the beam, the other support or the free end.
    const double s0 = 30, beam = kind == Tributary::Overhang ? 200 : 160, s2 = kind == Tributary::Overhang ? 284 : 290;
    const double y = roof ? 0 : 130;
    const auto level = [&](double x) {
        if (!roof) return y;
        // The roof rises from the outer supports to the beam (a ridge), or falls past it to the eaves.
        if (kind == Tributary::Overhang) return 70 + (x - s0) * 0.45;
        return x <= beam ? 170 - (x - s0) * 0.62 : 170 - (s2 - x) * 0.62;
    };
    // The members it carries.
    Strut(p, QPointF(s0 - 8, level(s0 - 8)), QPointF(beam, level(beam)), 7, false);
    if (kind != Tributary::OneSide) Strut(p, QPointF(beam, level(beam)), QPointF(s2, level(s2)), 7, false);
    // Supports: the outer ones are walls (or bearers); the beam is the designed member.
    Wall(p, s0, level(s0) + 4, 226, 12);
    if (kind == Tributary::BothSides) Wall(p, s2, level(s2) + 4, 226, 12);
    const double nameY = onWall ? 172 : level(beam) + 16;
    if (onWall) {
        // The members bear on a wall, which the designed member (lintel or bearer) carries below.
        Wall(p, beam, level(beam) + 4, 190, 12);
    } else {
        Section(p, QPointF(beam, nameY), 14, 24, true);
    }
    // Its name: under a ridge beam (the spans are measured above the rafters), left of a beam under
    // falling rafters (they come down to it on the right), right of it under level members.
    const QColor nameColour = onWall ? kInk : kLvlEdge.darker(150);
    if (roof && kind == Tributary::BothSides)
        Text(p, QPointF(beam, level(beam) + 40), beamName, Qt::AlignCenter, 10, nameColour, true);
    else if (roof)
        Text(p, QPointF(beam - 11, nameY), beamName, Qt::AlignRight | Qt::AlignVCenter, 10, nameColour, true);
    else
        Text(p, QPointF(beam + 11, nameY), beamName, Qt::AlignLeft | Qt::AlignVCenter, 10, nameColour, true);

    // The strip it carries: from half the span to half the other span (or the free end).
    const double from = (s0 + beam) / 2;
    const double to = kind == Tributary::BothSides ? (beam + s2) / 2 : (kind == Tributary::OneSide ? beam : s2);

    // The members' name, left of the strip (its edge drawn or not): under the rafters, whose
    // spans are measured above them, in two lines where one does not fit; above level members.
    if (roof) {
        QString name = spanned;
        const QFontMetricsF metrics(Font(10));
        if (metrics.horizontalAdvance(name) > from - s0 - 24)
            name.replace(name.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\n'));
        const double centre = (s0 + from) / 2;
        const double half = metrics.boundingRect(QRectF(), Qt::AlignCenter, name).width() / 2;
        const double under = std::max(level(centre - half), level(centre + half)) + 10;
        Text(p, QPointF(centre, under), name, Qt::AlignHCenter | Qt::AlignTop, 10, kGrey);
    } else {
        Text(p, QPointF(from - 6, level(from) - 16), spanned, Qt::AlignRight | Qt::AlignVCenter, 10, kGrey);
    }
    Ground(p, 232);

    // Under level members the strip ends above the spans, whose labels stand below them.
    const double spanY = 204;
    if (asked == Asked::Width) Shade(p, QRectF(from, 44, to - from, (roof ? 218 : spanY - 8) - 44));

    // Dimensions: a rafter's span along its slope above the rafter, its label clear of the strip's
    // edge at its middle; a level span across below; the load width at the top.
    const QPointF below(0, 10);
    if (roof) {
        SlopeDimension(p, QPointF(s0, level(s0)), QPointF(beam, level(beam)), 7, 14, span1, asked == Asked::Span1,
                       kind == Tributary::BothSides ? 0.3 : 0.16);
    } else {
        Extension(p, QPointF(s0, spanY - 10), QPointF(s0, spanY + 6));
        Dimension(p, QPointF(s0, spanY), QPointF(beam, spanY), span1, asked == Asked::Span1, below);
    }
    if (kind == Tributary::BothSides && roof) {
        SlopeDimension(p, QPointF(beam, level(beam)), QPointF(s2, level(s2)), 7, 14, span2, asked == Asked::Span2, 0.7);
    } else if (kind != Tributary::OneSide) {
        // An overhang, or a span of a level member, measured across.
        Extension(p, QPointF(beam, level(beam) + 28), QPointF(beam, spanY + 6));
        Extension(p, QPointF(s2, level(s2) + 4), QPointF(s2, spanY + 6));
        Dimension(p, QPointF(beam, spanY), QPointF(s2, spanY), span2, asked == Asked::Span2,
                  roof ? QPointF(0, -11) : below);
    } else {
        Extension(p, QPointF(beam, level(beam) + 28), QPointF(beam, spanY + 6));
    }
    if (asked == Asked::Width) {
        Dimension(p, QPointF(from, 52), QPointF(to, 52), QStringLiteral("load width"), true, {0, 10});
    }
}

// A label over lines that run on under it (the rafters of a plan), on a patch of the background that
// hides them around its ink. Drawn before a load strip, which shades the patch as it shades the rest.
void TextOnPatch(QPainter& p, QPointF at, const QString& text, int flags, int pixels, QColor colour, bool bold)
{
    const Part part(p, QStringLiteral("label"), Role::Label);
    const double margin = kClearance + 1;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kBackground);
    p.drawRect(TextInk(at, text, flags, pixels, bold).adjusted(-margin, -margin, margin, margin));
    p.restore();
    Text(p, at, text, flags, pixels, colour, bold);
}

// The roof area one strut carries, in plan: the underpurlin runs across, the rafters up and down.
// The members are named in a column on their left, clear of the rafters; the rafter spans are
// measured on the right, the underpurlin spans below.
void DrawRoofArea(QPainter& p, char asked)
{
    const double left = 74, right = 258, y = 122, ridge = 48, plate = 196, l0 = 86, strut = 167, l2 = 248;
    // Rafters in plan.
    for (double x = 78; x <= 238; x += 20) {
        p.setPen(QPen(kTimberEdge, 1));
        p.drawLine(QPointF(x, ridge), QPointF(x, plate));
    }
    for (const double at : {ridge, y, plate}) Member(p, QRectF(left, at - 5, right - left, 10), false);
    const double names = left - 6;
    Text(p, QPointF(names, ridge), QStringLiteral("ridge"), Qt::AlignRight | Qt::AlignVCenter, 10, kGrey);
    Text(p, QPointF(names, y), QStringLiteral("underpurlin"), Qt::AlignRight | Qt::AlignVCenter, 10, kGrey);
    Text(p, QPointF(names, plate), QStringLiteral("wall plate"), Qt::AlignRight | Qt::AlignVCenter, 10, kGrey);
    for (double x : {l0, strut, l2}) {
        p.save();
        p.setPen(QPen(kInk, 1));
        p.setBrush(x == strut ? kLvl : QColor(200, 200, 200));
        p.drawEllipse(QPointF(x, y), 6, 6);
        p.restore();
    }
    // Beside the strut, right of the line down from it to the spans.
    TextOnPatch(p, QPointF(strut + 8, y + 14), QStringLiteral("strut"), Qt::AlignLeft | Qt::AlignVCenter, 10,
                kLvlEdge.darker(150), true);
    if (asked == 'A') Shade(p, QRectF((l0 + strut) / 2, (ridge + y) / 2, (l2 - l0) / 2, (plate - ridge) / 2));
    // Underpurlin spans either side of the strut, rafter spans either side of the underpurlin.
    const double spanY = plate + 18;
    for (double x : {l0, strut, l2}) Extension(p, QPointF(x, y + 6), QPointF(x, spanY + 4));
    Dimension(p, QPointF(l0, spanY), QPointF(strut, spanY), QStringLiteral("underpurlin\nspan 1"), asked == 'a',
              {0, 17});
    Dimension(p, QPointF(strut, spanY), QPointF(l2, spanY), QStringLiteral("span 2"), asked == 'b', {0, 10});
    for (double at : {ridge, y, plate}) Extension(p, QPointF(right, at), QPointF(right + 16, at));
    Dimension(p, QPointF(right + 10, ridge), QPointF(right + 10, y), QStringLiteral("rafter\nspan 1"), asked == 'c',
              {24, 0});
    Dimension(p, QPointF(right + 10, y), QPointF(right + 10, plate), QStringLiteral("rafter\nspan 2"), asked == 'd',
              {24, 0});
}

// Two members, one single span and one continuous over three supports.
void DrawSpanType(QPainter& p)
{
    Text(p, QPointF(20, 56), QStringLiteral("Single"), Qt::AlignLeft | Qt::AlignVCenter, 12, kInk, true);
    Member(p, QRectF(40, 74, 240, 14), true);
    Pin(p, QPointF(56, 88));
    Pin(p, QPointF(264, 88));
    Dimension(p, QPointF(56, 112), QPointF(264, 112), QStringLiteral("span"), true, {0, 10});

    Text(p, QPointF(20, 150), QStringLiteral("Continuous"), Qt::AlignLeft | Qt::AlignVCenter, 12, kInk, true);
    Member(p, QRectF(40, 168, 240, 14), true);
    for (double x : {56.0, 160.0, 264.0}) Pin(p, QPointF(x, 182));
    Dimension(p, QPointF(56, 206), QPointF(160, 206), QStringLiteral("span"), true, {0, 10});
    Dimension(p, QPointF(160, 206), QPointF(264, 206), QStringLiteral("span"), true, {0, 10});
}

// A member on two supports that runs on past the outer one.
void DrawOverhang(QPainter& p)
{
    Member(p, QRectF(30, 110, 270, 16), true);
    Pin(p, QPointF(46, 126));
    Pin(p, QPointF(200, 126));
    for (double x : {46.0, 200.0, 300.0}) Extension(p, QPointF(x, 130), QPointF(x, 180));
    Dimension(p, QPointF(46, 170), QPointF(200, 170), QStringLiteral("span"), false, {0, 10});
    Dimension(p, QPointF(200, 170), QPointF(300, 170), QStringLiteral("overhang\nlength"), true, {0, 17});
    Text(p, QPointF(250, 96), QStringLiteral("e.g. eaves, cantilever"), Qt::AlignCenter, 10, kGrey);
}

// Members side by side in plan, with the distance between their centres.
void DrawSpacing(QPainter& p, const QString& members)
{
    Member(p, QRectF(20, 50, 280, 12), false);
    Member(p, QRectF(20, 200, 280, 12), false);
    Text(p, QPointF(160, 40), QStringLiteral("support"), Qt::AlignCenter, 10, kGrey);
    Text(p, QPointF(160, 222), QStringLiteral("support"), Qt::AlignCenter, 10, kGrey);
    // Far enough apart for the label between them.
    for (double x = 55; x <= 265; x += 70) Member(p, QRectF(x - 5, 62, 10, 138), true);
    Text(p, QPointF(160, 246), members + QStringLiteral(" seen from above"), Qt::AlignCenter, 10, kGrey);
    Extension(p, QPointF(125, 130), QPointF(125, 150));
    Extension(p, QPointF(195, 130), QPointF(195, 150));
    Dimension(p, QPointF(125, 140), QPointF(195, 140), QStringLiteral("spacing"), true);
}

// Two or three build-ups of a roof or floor, each with its weight.
struct BuildUp {
    QString name;
    QString weight;
    std::function<void(QPainter&, QRectF)> draw;
};

void DrawSheetRoof(QPainter& p, QRectF r)
{
    // Battens on a rafter, corrugated sheet over them.
    Member(p, QRectF(r.left(), r.bottom() - 16, r.width(), 16), false);
    for (double x = r.left() + 8; x < r.right() - 8; x += 26) Member(p, QRectF(x, r.bottom() - 24, 10, 8), false);
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.bottom() - 28);
    for (double x = r.left(); x <= r.right(); x += 1)
        sheet.lineTo(x, r.bottom() - 29 - 2.5 * std::sin((x - r.left()) / 4 * 3.14159));
    p.save();
    p.setPen(QPen(kSheet, 2));
    p.drawPath(sheet);
    p.restore();
}

void DrawTileRoof(QPainter& p, QRectF r)
{
    Member(p, QRectF(r.left(), r.bottom() - 16, r.width(), 16), false);
    for (double x = r.left() + 8; x < r.right() - 8; x += 26) Member(p, QRectF(x, r.bottom() - 24, 10, 8), false);
    p.save();
    p.setPen(QPen(kTile.darker(140), 1));
    p.setBrush(kTile);
    for (double x = r.left(); x < r.right(); x += 26)
        p.drawPolygon(QPolygonF({QPointF(x, r.bottom() - 24), QPointF(x + 30, r.bottom() - 30),
                                 QPointF(x + 30, r.bottom() - 40), QPointF(x, r.bottom() - 34)}));
    p.restore();
}

void DrawFloor(QPainter& p, QRectF r, bool ceiling, bool tiles)
{
    Member(p, QRectF(r.left(), r.bottom() - 30, r.width(), 6), false); // flooring
    for (double x = r.left() + 10; x < r.right() - 10; x += 34)
        Section(p, QPointF(x + 5, r.bottom() - 12), 10, 24, true);
    if (tiles) {
        p.save();
        p.setPen(QPen(QColor(140, 140, 140), 1));
        p.setBrush(QColor(200, 200, 195));
        p.drawRect(QRectF(r.left(), r.bottom() - 38, r.width(), 8));
        p.setBrush(QColor(180, 210, 230));
        for (double x = r.left(); x < r.right(); x += 16) p.drawRect(QRectF(x, r.bottom() - 43, 15, 5));
        p.restore();
    }
    if (ceiling) {
        p.save();
        p.setPen(QPen(kGrey, 1));
        p.setBrush(kCeiling);
        p.drawRect(QRectF(r.left(), r.bottom() + 2, r.width(), 5));
        p.restore();
    }
}

void DrawBuildUps(QPainter& p, const std::vector<BuildUp>& buildUps)
{
    const double height = 200.0 / static_cast<double>(buildUps.size());
    double top = 40;
    for (const BuildUp& b : buildUps) {
        const QRectF picture(20, top + 6, 150, height - 22);
        b.draw(p, picture);
        Text(p, QPointF(184, top + height / 2 - 10), b.name, Qt::AlignLeft | Qt::AlignVCenter, 11, kInk, true);
        Text(p, QPointF(184, top + height / 2 + 8), b.weight, Qt::AlignLeft | Qt::AlignVCenter, 11, kRed, true);
        top += height;
    }
}

// ---------------------------------------------------------------------------------------------
// The pictures

struct Picture {
    const char* key;
    QString title;
    QString caption;
    std::function<void(QPainter&)> draw;
};

// What a span is, in the words the help and the design information use too.
const QString kSpanDefinition = QStringLiteral("The clear distance between the faces of the supports; a rafter's span, "
                                               "also a hip or valley rafter's, is measured along its slope.");

std::vector<Picture> Pictures()
{
    using T = Tributary;
    using A = Asked;
    const QString roofLight = QStringLiteral("Sheet roof");
    const QString roofHeavy = QStringLiteral("Tiled roof");
    const auto sheet = [](QPainter& p, QRectF r) { DrawSheetRoof(p, r); };
    const auto tiles = [](QPainter& p, QRectF r) { DrawTileRoof(p, r); };
    std::vector<Picture> pictures = {
        {"Frame 1", "Rafter Span",
         kSpanDefinition + QStringLiteral(" Supports: wall plate, underpurlin or ridge beam."),
         [](QPainter& p) {
             Roof r;
             DrawRoof(p, r, true, true, false);
             // From the inner face of the wall plate to the face of the ridge beam, along the rafter.
             const double wallFace = r.left + 6, ridgeFace = r.ridgeX - 6;
             SlopeDimension(p, QPointF(wallFace, r.RafterY(wallFace)), QPointF(ridgeFace, r.RafterY(ridgeFace)), 8, 22,
                            QStringLiteral("span along\nthe slope"), true);
         }},
        {"Frame 2", "Span Type",
         "Single: the member spans between two supports. Continuous: it runs unbroken over three or more "
         "supports; enter its longest span.",
         [](QPainter& p) { DrawSpanType(p); }},
        {"Frame 3", "Overhang",
         "Tick Overhang? and enter the length the member runs on past its outer support. It may be no more "
         "than half the span.",
         [](QPainter& p) { DrawOverhang(p); }},
        {"Frame 4", "Spacing", "The distance between the centres of neighbouring members, in millimetres.",
         [](QPainter& p) { DrawSpacing(p, QStringLiteral("members")); }},
        {"Frame 5", "Roof Weight",
         "The weight per square metre of roof: the roofing with its battens, rafters and any ceiling it "
         "carries.",
         [=](QPainter& p) {
             DrawBuildUps(p, {{roofLight, QStringLiteral("20 or 40 kg/m²"), sheet},
                              {roofHeavy, QStringLiteral("60 or 90 kg/m²"), tiles}});
         }},
        {"Frame 6", "Hip or Valley Rafter Span", kSpanDefinition,
         [](QPainter& p) {
             // The hip seen from its side: from the corner of the walls up to the end of the ridge.
             const double wall = 56, wallTop = 196, floor = 240, ridgeX = 226, ridgeY = 92;
             const double slope = (wallTop - ridgeY) / (ridgeX - wall);
             const auto hipY = [&](double x) { return wallTop - (x - wall) * slope; };
             Ground(p, floor + 8);
             Wall(p, wall, wallTop, floor);
             Member(p, QRectF(wall - 6, wallTop, ridgeX - wall + 40, 7), false);
             Strut(p, QPointF(wall - 26, hipY(wall - 26)), QPointF(ridgeX, ridgeY), 8, true);
             Section(p, QPointF(ridgeX + 6, ridgeY + 10), 12, 22, false);
             Post(p, ridgeX + 6, ridgeY + 21, wallTop, 6);
             Text(p, QPointF(ridgeX + 16, ridgeY + 8), QStringLiteral("ridge"), Qt::AlignLeft | Qt::AlignVCenter, 10,
                  kGrey);
             Text(p, QPointF(150, 162), QStringLiteral("hip"), Qt::AlignCenter, 10, kLvlEdge.darker(150), true);
             SlopeDimension(p, QPointF(wall + 6, hipY(wall + 6)), QPointF(ridgeX, hipY(ridgeX)), 8, 22,
                            QStringLiteral("span along\nthe slope"), true);
             // Where the hip lies: the roof seen from above, the hip in gold; right of the post, under the
             // ridge's name, clear of the dimension above the hip.
             const QRectF plan(240, 118, 72, 44);
             p.setPen(QPen(kGrey, 1));
             p.setBrush(QColor(240, 236, 228));
             p.drawRect(plan);
             const QPointF r1(plan.left() + 20, plan.center().y()), r2(plan.right() - 20, plan.center().y());
             Strut(p, r1, r2, 3, false);
             Strut(p, plan.bottomLeft(), r1, 3, false);
             Strut(p, plan.topRight(), r2, 3, false);
             Strut(p, plan.bottomRight(), r2, 3, false);
             Strut(p, plan.topLeft(), r1, 3, true);
             Text(p, QPointF(plan.center().x(), plan.bottom() + 10), QStringLiteral("seen from above"), Qt::AlignCenter,
                  9, kGrey);
         }},
        {"Frame 7a", "Roof Type",
         "Light roof: sheet roofing, 40 kg/m². Heavy roof: concrete or terracotta tiles, 90 kg/m².",
         [=](QPainter& p) {
             DrawBuildUps(p, {{QStringLiteral("Light roof"), QStringLiteral("40 kg/m²"), sheet},
                              {QStringLiteral("Heavy roof"), QStringLiteral("90 kg/m²"), tiles}});
         }},
        {"Frame 8", "Beam Span",
         "The ridge or intermediate beam's span: the distance between the posts or walls that carry it.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Post, LoadKind::Rafters, QStringLiteral("ridge beam"), 104);
         }},
        {"Frame 9", "Roof Load Width",
         "The width of roof the beam carries: half the rafter span on each side. Or enter both rafter spans in "
         "the calculator below.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Width, true, QStringLiteral("rafters"), QStringLiteral("beam"));
         }},
        {"Frame 10a", "Rafter Span 1",
         "The span of the rafters on one side of the beam, to their other support, measured along their slope.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Span1, true, QStringLiteral("rafters"), QStringLiteral("beam"));
         }},
        {"Frame 10b", "Rafter Span 2",
         "The span of the rafters on the other side of the beam, to their other support, measured along their slope.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Span2, true, QStringLiteral("rafters"), QStringLiteral("beam"));
         }},
        {"Frame 11", "Underpurlin Span", "The distance between the struts that carry the underpurlin.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Strut, LoadKind::Rafters, QStringLiteral("underpurlin"), 110);
         }},
        {"Frame 14", "Strutting Beam Span",
         "The distance between the walls that carry the strutting beam, which carries the roof struts.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Wall, LoadKind::Struts, QStringLiteral("strutting beam"), 150);
         }},
        {"Frame 15", "Roof Area Supported",
         "The roof area one strut carries: half the underpurlin span either side times half the rafter span "
         "either side. Or use the calculator below.",
         [](QPainter& p) { DrawRoofArea(p, 'A'); }},
        {"Frame 16", "Roof Weight", "The weight per square metre of roof: sheet roofing 20 kg/m², tiles 60 kg/m².",
         [=](QPainter& p) {
             DrawBuildUps(
                 p, {{roofLight, QStringLiteral("20 kg/m²"), sheet}, {roofHeavy, QStringLiteral("60 kg/m²"), tiles}});
         }},
        {"Frame 17a", "Underpurlin Span 1", "The span of the underpurlin on one side of the strut.",
         [](QPainter& p) { DrawRoofArea(p, 'a'); }},
        {"Frame 17b", "Underpurlin Span 2", "The span of the underpurlin on the other side of the strut.",
         [](QPainter& p) { DrawRoofArea(p, 'b'); }},
        {"Frame 17c", "Rafter Span 1", "The span of the rafters above the underpurlin, measured along their slope.",
         [](QPainter& p) { DrawRoofArea(p, 'c'); }},
        {"Frame 17d", "Rafter Span 2", "The span of the rafters below the underpurlin, measured along their slope.",
         [](QPainter& p) { DrawRoofArea(p, 'd'); }},
        {"Frame 18", "Counter Strutting Beam Span",
         "The distance between the walls that carry the beam; it carries roof struts and the ceiling runners.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Wall, LoadKind::StrutsAndCeilingRunners,
                           QStringLiteral("counter strutting beam"), 120);
         }},
        {"Frame 19", "Ceiling Load Width",
         "The width of ceiling the beam carries: half the ceiling runner span on each side. Or use the "
         "calculator below.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Width, false, QStringLiteral("ceiling runners"), QStringLiteral("beam"));
         }},
        {"Frame 20a", "Ceiling Runner Span 1", "The span of the ceiling runners on one side of the beam.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Span1, false, QStringLiteral("ceiling runners"), QStringLiteral("beam"));
         }},
        {"Frame 20b", "Ceiling Runner Span 2", "The span of the ceiling runners on the other side of the beam.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Span2, false, QStringLiteral("ceiling runners"), QStringLiteral("beam"));
         }},
        {"Frame 21", "Combined Hanging Strutting Beam Span",
         "The distance between the walls that carry the beam; it carries roof struts and hangs the ceiling "
         "joists.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Wall, LoadKind::StrutsAndCeilingJoists,
                           QStringLiteral("hanging strutting beam"), 120);
         }},
        {"Frame 22", "Ceiling Load Width",
         "The width of ceiling the beam carries: half the ceiling joist span on each side. Or use the "
         "calculator below.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Width, false, QStringLiteral("ceiling joists"), QStringLiteral("beam"));
         }},
        {"Frame 23a", "Ceiling Joist Span 1", "The span of the ceiling joists on one side of the beam.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Span1, false, QStringLiteral("ceiling joists"), QStringLiteral("beam"));
         }},
        {"Frame 23b", "Ceiling Joist Span 2", "The span of the ceiling joists on the other side of the beam.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Span2, false, QStringLiteral("ceiling joists"), QStringLiteral("beam"));
         }},
        {"Frame 24", "Ceiling Runner Beam Span",
         "The distance between the walls that carry the ceiling runner, which hangs the ceiling joists.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Wall, LoadKind::CeilingJoists, QStringLiteral("ceiling runner"), 96);
         }},
        {"Frame 25", "Counter Beam Span",
         "The distance between the walls that carry the counter beam, which hangs the ceiling runners.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Wall, LoadKind::CeilingRunners, QStringLiteral("counter beam"), 96);
         }},
        {"Frame 26", "Ceiling Joist Span", "The distance between the walls or beams that carry the ceiling joist.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Wall, LoadKind::None, QStringLiteral("ceiling joist"), 130, 16);
         }},
        {"Frame 27", "Verandah Beam Span", "The distance between the verandah posts that carry the beam.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Post, LoadKind::Rafters, QStringLiteral("verandah beam"), 104);
         }},
        {"Frame 28", "Roof Load Width",
         "Half the verandah rafter span plus the overhang past the beam. Or use the calculator below.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Width, true, QStringLiteral("verandah rafters"), QStringLiteral("beam"),
                           QStringLiteral("span 1"), QStringLiteral("overhang"));
         }},
        {"Frame 29a", "Rafter Span 1",
         "The verandah rafter's span from the house wall to the beam, measured along its slope.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Span1, true, QStringLiteral("verandah rafters"), QStringLiteral("beam"),
                           QStringLiteral("span 1"), QStringLiteral("span 2"));
         }},
        {"Frame 29b", "Rafter Span 2", "The overhang of the verandah rafters past the beam.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Span2, true, QStringLiteral("verandah rafters"), QStringLiteral("beam"),
                           QStringLiteral("span 1"), QStringLiteral("span 2"));
         }},
        {"Frame 30", "Lintel Span", "The span of the lintel over the opening, between the studs that carry it.",
         [](QPainter& p) { DrawElevation(p, SupportKind::Jamb, LoadKind::WallAbove, QStringLiteral("lintel"), 110); }},
        {"Frame 31", "Lintel Span",
         "The span of the lintel over the opening, between the studs that carry it; it carries the floor and "
         "walls above.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Jamb, LoadKind::FloorAndWall, QStringLiteral("lintel"), 120);
         }},
        {"Frame 32", "Floor Load Width",
         "Half the span of the floor joists bearing on the wall, plus their overhang past it. Or use the "
         "calculator below.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Width, false, QStringLiteral("floor joists"), QStringLiteral("wall"),
                           QStringLiteral("span 1"), QStringLiteral("overhang"), true);
         }},
        {"Frame 33a", "Floor Joist Span 1",
         "The span of the floor joists from the wall over the lintel to their other support.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Span1, false, QStringLiteral("floor joists"), QStringLiteral("wall"),
                           QStringLiteral("span 1"), QStringLiteral("span 2"), true);
         }},
        {"Frame 33b", "Floor Joist Span 2",
         "The overhang of the floor joists past the wall (a balcony); 0 when there is none.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Span2, false, QStringLiteral("floor joists"), QStringLiteral("wall"),
                           QStringLiteral("span 1"), QStringLiteral("span 2"), true);
         }},
        {"Frame 34", "Joist Span", "The distance between the bearers or walls that carry the floor joist.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Bearer, LoadKind::None, QStringLiteral("floor joist"), 130, 18);
         }},
        {"Frame 35", "Floor Weight",
         "The weight per square metre of floor: flooring and joists, with a ceiling below, or with heavy "
         "finishes such as tiles on a mortar bed.",
         [](QPainter& p) {
             DrawBuildUps(p, {{QStringLiteral("Timber floor"), QStringLiteral("30 kg/m²"),
                               [](QPainter& q, QRectF r) { DrawFloor(q, r, false, false); }},
                              {QStringLiteral("With ceiling below"), QStringLiteral("40 kg/m²"),
                               [](QPainter& q, QRectF r) { DrawFloor(q, r, true, false); }},
                              {QStringLiteral("Tiled on mortar"), QStringLiteral("70 kg/m²"),
                               [](QPainter& q, QRectF r) { DrawFloor(q, r, true, true); }}});
         }},
        {"Frame 36", "Bearer Span", "The distance between the stumps or piers that carry the bearer.",
         [](QPainter& p) { DrawElevation(p, SupportKind::Stump, LoadKind::Joists, QStringLiteral("bearer"), 150); }},
        {"Frame 37", "Floor Load Width",
         "The width of floor the bearer carries: half the joist span on each side (all of an overhang). Or "
         "choose a bearer type in the calculator below.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Width, false, QStringLiteral("floor joists"), QStringLiteral("bearer"));
         }},
        {"Frame 38", "Floor Type",
         "Without ceiling: flooring on joists, 30 kg/m². With ceiling: a ceiling fixed under the joists, "
         "40 kg/m².",
         [](QPainter& p) {
             DrawBuildUps(p, {{QStringLiteral("Without ceiling"), QStringLiteral("30 kg/m²"),
                               [](QPainter& q, QRectF r) { DrawFloor(q, r, false, false); }},
                              {QStringLiteral("With ceiling"), QStringLiteral("40 kg/m²"),
                               [](QPainter& q, QRectF r) { DrawFloor(q, r, true, false); }}});
         }},
        {"Frame 39", "Joist Span",
         "Joists on one side only: the span of the joists from the bearer to their other support. The "
         "bearer carries half of it.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::OneSide, A::Span1, false, QStringLiteral("floor joists"), QStringLiteral("bearer"),
                           QStringLiteral("span 1"));
         }},
        {"Frame 40a", "Joist Span 1", "Joists on both sides: the span of the joists on one side of the bearer.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Span1, false, QStringLiteral("floor joists"), QStringLiteral("bearer"));
         }},
        {"Frame 40b", "Joist Span 2", "Joists on both sides: the span of the joists on the other side of the bearer.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::BothSides, A::Span2, false, QStringLiteral("floor joists"), QStringLiteral("bearer"));
         }},
        {"Frame 40c", "Joist Span 1",
         "Joists with an overhang: the span of the joists from their other support to the bearer.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Span1, false, QStringLiteral("floor joists"), QStringLiteral("bearer"),
                           QStringLiteral("span 1"), QStringLiteral("overhang"));
         }},
        {"Frame 40d", "Joist Span 2", "Joists with an overhang: the length the joists run on past the bearer.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Span2, false, QStringLiteral("floor joists"), QStringLiteral("bearer"),
                           QStringLiteral("span 1"), QStringLiteral("overhang"));
         }},
        {"Frame 41", "Bearer Span",
         "The distance between the stumps or piers that carry the bearer, which carries the floor and a "
         "loadbearing wall with the roof.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Stump, LoadKind::FloorAndWall, QStringLiteral("bearer"), 160);
         }},
        {"Frame 42", "Bearer Span",
         "The distance between the stumps or piers that carry the bearer, which carries both floors, the "
         "walls and the roof.",
         [](QPainter& p) { DrawElevation(p, SupportKind::Stump, LoadKind::TwoFloors, QStringLiteral("bearer"), 168); }},
        {"Frame 43", "Roof Load Width",
         "Half the rafter span plus the eaves overhang past the wall. Or use the calculator below.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Width, true, QStringLiteral("rafters"), QStringLiteral("wall"),
                           QStringLiteral("rafter span"), QStringLiteral("eaves"), true);
         }},
        {"Frame 44a", "Rafter Span 1",
         "The span of the rafters bearing on the wall, to their other support, measured along their slope.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Span1, true, QStringLiteral("rafters"), QStringLiteral("wall"),
                           QStringLiteral("span 1"), QStringLiteral("span 2"), true);
         }},
        {"Frame 44b", "Rafter Span 2", "The eaves overhang of the rafters past the wall, measured horizontally.",
         [](QPainter& p) {
             DrawLoadWidth(p, T::Overhang, A::Span2, true, QStringLiteral("rafters"), QStringLiteral("wall"),
                           QStringLiteral("span 1"), QStringLiteral("span 2"), true);
         }},
        {"Frame 45", "Bearer Span",
         "The distance between the poles that carry the bearer, which carries the floor and a loadbearing wall "
         "with the roof.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Pole, LoadKind::FloorAndWall, QStringLiteral("pole bearer"), 150);
         }},
        {"Frame 46", "Bearer Span", "The distance between the poles that carry the bearer, which carries the floor.",
         [](QPainter& p) {
             DrawElevation(p, SupportKind::Pole, LoadKind::Joists, QStringLiteral("pole bearer"), 140);
         }},
    };
    return pictures;
}

// Paints a picture on a painter of a kSize square: the picture itself, or its record for the check.
void Paint(QPainter& p, const Picture& picture)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    {
        const Part title(p, QStringLiteral("title"), Role::Label);
        // The title in the largest size up to 15 pixels that fits the width.
        int titlePixels = 15;
        while (titlePixels > 9 && QFontMetrics(Font(titlePixels, true)).horizontalAdvance(picture.title) > kSize - 12)
            --titlePixels;
        p.setFont(Font(titlePixels, true));
        p.setPen(kTitle);
        p.drawText(QRectF(6, 4, kSize - 12, 24), Qt::AlignCenter, picture.title);
    }
    p.save();
    picture.draw(p);
    p.restore();
    const Part caption(p, QStringLiteral("caption"), Role::Label);
    p.setFont(Font(11));
    p.setPen(kInk);
    p.drawText(QRectF(10, 252, kSize - 20, 64), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
               picture.caption);
}

QImage Draw(const Picture& picture)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter p(&image);
    Paint(p, picture);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    IgnoreDesktopScaling();
    QApplication app(argc, argv);
    const auto paint = [](QPainter& p, const Picture& picture) { Paint(p, picture); };
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0)
        return CheckEveryLabel(Pictures(), QSize(kSize, kSize), kClearance, paint, "picture") ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: mcpictures <output folder>\n       mcpictures --check\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    QTemporaryDir work;
    bool ok = true;
    for (const Picture& picture : Pictures()) {
        const QString png = work.filePath(QString::fromLatin1(picture.key) + QStringLiteral(".png"));
        const QString gif = out.filePath(QString::fromLatin1(picture.key) + QStringLiteral(".gif"));
        if (!Draw(picture).save(png, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            ok = false;
            continue;
        }
        ok = WriteGif(png, gif) && ok;
    }
    return ok ? 0 : 1;
}
