#pragma once
// What the two picture-drawing tools share (the calculator's input pictures and the construction
// details' drawings): the palette, the lettering and the simplest parts of a building, so that
// both sets of pictures look alike. Header only; each tool includes it into its own main.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QtGlobal>

#include "label_clearance.h"

namespace picture_kit {

inline const QColor kBackground(252, 252, 248);
inline const QColor kInk(45, 45, 45);
inline const QColor kGrey(130, 130, 130);
inline const QColor kTitle(38, 92, 24);
inline const QColor kTimber(214, 184, 140);
inline const QColor kTimberEdge(140, 100, 60);
inline const QColor kLvl(240, 180, 40);
inline const QColor kLvlEdge(165, 110, 10);
inline const QColor kRed(200, 30, 30);
inline const QColor kWall(228, 228, 228);
inline const QColor kGround(150, 125, 95);

inline QFont Font(int pixels, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A text placed by one point: centred on it, or with the point at the side the flags name.
inline void Text(QPainter& p, QPointF at, const QString& text, int flags = Qt::AlignCenter, int pixels = 11,
                 QColor colour = kInk, bool bold = false)
{
    const Part part(p, QStringLiteral("label"), Role::Label);
    p.save();
    p.setFont(Font(pixels, bold));
    p.setPen(colour);
    QRectF box(at.x() - 150, at.y() - 30, 300, 60);
    if (flags & Qt::AlignLeft) box.moveLeft(at.x());
    if (flags & Qt::AlignRight) box.moveRight(at.x());
    if (flags & Qt::AlignTop) box.moveTop(at.y());
    if (flags & Qt::AlignBottom) box.moveBottom(at.y());
    p.drawText(box, flags, text);
    p.restore();
}

// Where the ink of a text drawn by Text() lies, in the painter's units: the box of the pixels it
// inks on a painter with `transform` (a drawing painted larger than it is laid out), so that a
// picture can keep other things clear of it.
inline QRectF TextInk(QPointF at, const QString& text, int flags = Qt::AlignCenter, int pixels = 11, bool bold = false,
                      const QTransform& transform = QTransform())
{
    const QRectF reach = transform.mapRect(QRectF(at - QPointF(160, 40), QSizeF(320, 80)));
    Recorder recorder(QSize(static_cast<int>(std::ceil(std::max(1.0, reach.right()))),
                            static_cast<int>(std::ceil(std::max(1.0, reach.bottom())))));
    {
        QPainter p(&recorder);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setTransform(transform);
        Text(p, at, text, flags, pixels, kInk, bold);
    }
    QRectF ink;
    for (const Mark& mark : recorder.Marks()) ink |= mark.area.boundingRect();
    return transform.inverted().mapRect(ink);
}

// A stud wall seen from its end, from `top` down to `bottom`.
inline void Wall(QPainter& p, double x, double top, double bottom, double width = 12)
{
    const Part part(p, QStringLiteral("wall"));
    p.save();
    p.setPen(QPen(kGrey, 1));
    p.setBrush(kWall);
    p.drawRect(QRectF(x - width / 2, top, width, bottom - top));
    p.setPen(QPen(kGrey, 0.6));
    p.drawLine(QPointF(x - width / 2, top), QPointF(x + width / 2, bottom));
    p.drawLine(QPointF(x + width / 2, top), QPointF(x - width / 2, bottom));
    p.restore();
}

// The ground line, hatched below, from `left` to `right` at `y`.
inline void Ground(QPainter& p, double y, double left = 12, double right = 308)
{
    const Part part(p, QStringLiteral("ground"));
    p.save();
    p.setPen(QPen(kGround, 2));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setPen(QPen(kGround, 1));
    for (double x = left + 4; x < right; x += 9) p.drawLine(QPointF(x, y), QPointF(x - 6, y + 6));
    p.restore();
}

// -- What each tool's main does ---------------------------------------------------------------------

// The same pictures whatever the scaling of the desktop the tool runs on: on a scaled screen Qt lays
// text out and places its glyphs otherwise, even in an image. Called before the QApplication is made.
inline void IgnoreDesktopScaling()
{
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

// Every picture of `pictures` checked, each painted by `paint(painter, picture)` into a Recorder of
// `size`: each clash printed, naming the picture by its `key`; answers whether none was found.
// `what` names the pictures in the line that says none was found ("picture", "drawing").
template <class Pictures, class PaintFn>
bool CheckEveryLabel(const Pictures& pictures, QSize size, double clearance, PaintFn paint, const char* what)
{
    int clashes = 0;
    for (const auto& picture : pictures) {
        Recorder recorder(size);
        {
            QPainter p(&recorder);
            paint(p, picture);
        }
        for (const QString& clash : LabelClashes(recorder, clearance)) {
            std::printf("%s: %s\n", picture.key, qPrintable(clash));
            ++clashes;
        }
    }
    if (clashes == 0) std::printf("every label of every %s stands clear\n", what);
    return clashes == 0;
}

// Where a painted picture runs to its edge: one line for each of its outermost rows and columns that
// holds a pixel other than `background`, naming the edge, how many such pixels it holds and where,
// and what `recorder` (the same picture recorded) drew across that row or column. A picture whose
// edges are all background keeps every part inside it with a margin, however little; a part that
// reaches the edge is cut there, or looks as if it were.
inline QStringList EdgeClashes(const QImage& picture, QColor background, const Recorder& recorder)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    struct Edge {
        const char* name;
        QPoint first;
        QPoint step;
        int length;
    };
    const Edge edges[] = {{"top", {0, 0}, {1, 0}, w},
                          {"bottom", {0, h - 1}, {1, 0}, w},
                          {"left", {0, 0}, {0, 1}, h},
                          {"right", {w - 1, 0}, {0, 1}, h}};
    QStringList clashes;
    for (const Edge& edge : edges) {
        int count = 0, from = -1, to = -1;
        for (int i = 0; i < edge.length; ++i) {
            const QPoint at = edge.first + edge.step * i;
            if (image.pixel(at) == background.rgb()) continue;
            ++count;
            if (from < 0) from = i;
            to = i;
        }
        if (count == 0) continue;
        const QRect strip(edge.first + edge.step * from, edge.first + edge.step * to);
        // What was drawn there: the first thing of each part the helpers named (an outlined area by
        // its outline), so that a row of members that all run off the edge is named once.
        QStringList drawn, parts;
        int kept = 0; // the primitive whose mark was named last
        for (const Mark& mark : recorder.Marks()) {
            if (!mark.area.intersects(QRectF(strip))) continue;
            const bool text = mark.kind == Mark::Kind::Text;
            const QString what = text ? QStringLiteral("label \"%1\"").arg(mark.text) : mark.text;
            const qsizetype of = text ? -1 : what.indexOf(QStringLiteral(" of "));
            const QString part = of < 0 ? what : what.mid(of + 4);
            if (mark.primitive == kept) {
                drawn.back() = what;
            } else if (!parts.contains(part)) {
                drawn << what;
                parts << part;
                kept = mark.primitive;
            }
        }
        const bool one = count == 1;
        clashes << QStringLiteral("runs to its %1 edge: %2 %3 there %4 not the background (%5 %6 to %7)")
                           .arg(QString::fromLatin1(edge.name), QString::number(count),
                                QLatin1String(one ? "pixel" : "pixels"), QLatin1String(one ? "is" : "are"),
                                QLatin1String(edge.step.x() != 0 ? "x" : "y"), QString::number(from),
                                QString::number(to)) +
                       (drawn.isEmpty() ? QString()
                                        : QStringLiteral("; drawn there: ") + drawn.join(QStringLiteral(", ")));
    }
    return clashes;
}

// Every picture of `pictures` painted by `paint(painter, picture)` on an image of `size` filled with
// `background`, and recorded likewise: each edge it runs to printed, naming the picture by its `key`;
// answers whether none does.
template <class Pictures, class PaintFn>
bool CheckEveryEdge(const Pictures& pictures, QSize size, QColor background, PaintFn paint, const char* what)
{
    int clashes = 0;
    for (const auto& picture : pictures) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(background);
        Recorder recorder(size);
        {
            QPainter onImage(&image);
            paint(onImage, picture);
            QPainter onRecorder(&recorder);
            paint(onRecorder, picture);
        }
        for (const QString& clash : EdgeClashes(image, background, recorder)) {
            std::printf("%s: %s\n", picture.key, qPrintable(clash));
            ++clashes;
        }
    }
    if (clashes == 0) std::printf("every %s keeps clear of its edges\n", what);
    return clashes == 0;
}

// What `--check` of a tool whose pictures must keep inside their edges answers, its exit status: 0
// where every label of `pictures` stands clear (CheckEveryLabel) and every picture keeps its edges
// background (CheckEveryEdge), else 1. Both checks run, so that every clash is printed.
template <class Pictures, class PaintFn>
int CheckLabelsAndEdges(const Pictures& pictures, QSize size, double clearance, QColor background, PaintFn paint,
                        const char* what)
{
    const bool labels = CheckEveryLabel(pictures, size, clearance, paint, what);
    const bool edges = CheckEveryEdge(pictures, size, background, paint, what);
    return labels && edges ? 0 : 1;
}

// Writes the picture `png` as the GIF `gif` and says so; answers whether it was written. A palette of
// 64 colours keeps the files small and the lines clean; without dithering, the background around a
// label keeps its own colour.
inline bool WriteGif(const QString& png, const QString& gif)
{
    const int status =
        QProcess::execute(QStringLiteral("convert"),
                          {png, QStringLiteral("+dither"), QStringLiteral("-colors"), QStringLiteral("64"), gif});
    std::printf("%s %s\n", status == 0 ? "wrote" : "FAILED", qPrintable(gif));
    return status == 0;
}

} // namespace picture_kit
