#pragma once
// The check that every label of a picture stands clear of everything else drawn in it: a picture is
// painted once more into a `Recorder`, which keeps what the painter drew (the area each pen stroke
// covers, each filled area, the box of each text line's ink) in the picture's own pixels, and
// `LabelClashes` names every place where a label's ink, grown by a clearance, meets a line, an
// arrow, a dashed edge, the edge of an area, another label or the picture's edge. A label's ink is
// the box of the pixels its text inks, found by painting it alone as the picture's painter does.
//
// The rules, for a label's ink box grown by the clearance:
// - no stroke meets it: a dashed line counts as drawn whole, since its gaps fall anywhere once the
//   picture is scaled; a stroke is not counted where an area drawn after it that lets nothing
//   through (a label's patch) covers it;
// - its own lines and patch are one label; a leader line of it may come up to its ink, not into it;
// - an area either holds it whole (a label written on a member, in a load strip) or keeps off it;
// - no opaque area drawn after the label covers any of its ink;
// - no other label meets it, and it lies inside the picture.
// Header only, like the rest of the kit; the tools that draw pictures include it.
#include <algorithm>
#include <vector>

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <QStringList>
#include <QTransform>

namespace picture_kit {

// One thing the painter drew, in the picture's pixels.
struct Mark {
    enum class Kind { Stroke, Fill, Text };
    Kind kind = Kind::Stroke;
    // A stroke: all the pen covers, dashes drawn whole. A fill: the area. A text line: its ink's box.
    QPainterPath area;
    bool opaque = false; // a fill that hides what lies under it
    int label = -1;      // the label a text line, a label's own patch or its leader line belongs to
    bool leader = false; // a stroke that leads from its label to what the label names
    int primitive = 0;   // what the painter drew: an outlined area gives a fill and a stroke
    QString text;        // a text line's text; for the other marks, what they are
};

class Recorder;

// Names what a helper draws while a picture is recorded, so that a clash names the element. A
// `Label` part makes the lines of one label, and a patch drawn under them, one label, which are not
// checked against each other; a `Leader` part inside it draws the lines that lead from the label to
// what it names, which may come up to its ink but not cross it. Does nothing while the painter paints
// the picture itself.
enum class Role { Element, Label, Leader };

class Part {
public:
    Part(QPainter& p, const QString& name, Role role = Role::Element);
    ~Part();
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

private:
    Recorder* recorder_;
};

class Recorder final : public QPaintDevice {
public:
    explicit Recorder(QSize size) : size_(size), engine_(*this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Mark>& Marks() const { return marks_; }
    QSize Size() const { return size_; }

    static Recorder* Of(QPainter& p) { return dynamic_cast<Recorder*>(p.device()); }

    // A label opened inside another (a helper's text inside a label with a patch) is part of it.
    void Open(QString name, Role role)
    {
        const int label = role == Role::Element ? -1 : (Label() >= 0 ? Label() : nextLabel_++);
        parts_.push_back({name.replace(QLatin1Char('\n'), QLatin1Char(' ')), label, role == Role::Leader});
    }
    void Close() { parts_.pop_back(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Measured as the picture's own image is, so that text is laid out the same in both.
        static const QImage like(1, 1, QImage::Format_RGB32);
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / (10 * like.logicalDpiX());
        case PdmHeightMM:
            return size_.height() * 254 / (10 * like.logicalDpiY());
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return like.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return like.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct OpenPart {
        QString name;
        int label;
        bool leader;
    };

    // Receives every primitive the painter draws, with the painter's pen, brush, transform and clip.
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(Recorder& recorder) : QPaintEngine(QPaintEngine::AllFeatures), recorder_(recorder) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState&) override {}

        void drawPath(const QPainterPath& path) override { recorder_.Add(*painter(), path, true); }
        void drawPoints(const QPointF* points, int count) override
        {
            for (int i = 0; i < count; ++i) {
                QPainterPath path(points[i]);
                path.lineTo(points[i]);
                recorder_.Add(*painter(), path, false);
            }
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            if (count < 1) return;
            QPainterPath path(points[0]);
            for (int i = 1; i < count; ++i) path.lineTo(points[i]);
            if (mode != PolylineMode) path.closeSubpath();
            path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            recorder_.Add(*painter(), path, mode != PolylineMode);
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override
        {
            QPainterPath path;
            path.addRect(r);
            recorder_.AddArea(*painter(), path, true);
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            recorder_.AddText(*painter(), at, item.font(), item.text());
        }

    private:
        Recorder& recorder_;
    };

    QString Naming(const QString& shape) const
    {
        QStringList names;
        for (const OpenPart& part : parts_) names << part.name;
        return names.isEmpty() ? shape : shape + QStringLiteral(" of ") + names.join(QStringLiteral(" / "));
    }
    int Label() const
    {
        for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
            if (part->label >= 0) return part->label;
        return -1;
    }
    static QPainterPath Clip(const QPainter& p, const QPainterPath& area)
    {
        return p.hasClipping() ? area.intersected(p.transform().map(p.clipPath())) : area;
    }
    static QString Shape(const QPainterPath& path, const QPen& pen, bool closed)
    {
        const auto number = [](double v) { return QString::number(v, 'f', 1); };
        QString shape;
        if (!closed && path.elementCount() == 2) {
            const QPointF a = path.elementAt(0), b = path.elementAt(1);
            shape =
                QStringLiteral("line (%1,%2)-(%3,%4)").arg(number(a.x()), number(a.y()), number(b.x()), number(b.y()));
        } else {
            const QRectF box = path.boundingRect();
            shape = QStringLiteral("%1 (%2,%3 %4x%5)")
                        .arg(closed ? QStringLiteral("outline") : QStringLiteral("line"), number(box.left()),
                             number(box.top()), number(box.width()), number(box.height()));
        }
        if (pen.style() != Qt::SolidLine) shape = QStringLiteral("dashed ") + shape;
        return shape;
    }

    void Add(const QPainter& p, const QPainterPath& path, bool closed)
    {
        ++primitive_;
        if (closed) AddArea(p, path, false);
        const QPen pen = p.pen();
        if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush) return;
        QPainterPathStroker stroker(pen);
        stroker.setDashPattern(Qt::SolidLine);
        const QTransform transform = p.transform();
        QPainterPath covered;
        if (pen.isCosmetic()) {
            stroker.setWidth(std::max(1.0, pen.widthF()));
            covered = stroker.createStroke(transform.map(path));
        } else {
            covered = transform.map(stroker.createStroke(path));
        }
        Mark mark;
        mark.kind = Mark::Kind::Stroke;
        mark.area = Clip(p, covered.simplified());
        mark.primitive = primitive_;
        if (!parts_.empty() && parts_.back().leader) {
            mark.label = Label();
            mark.leader = true;
        }
        mark.text = Naming(Shape(transform.map(path), pen, closed));
        marks_.push_back(std::move(mark));
    }
    void AddArea(const QPainter& p, const QPainterPath& path, bool picture)
    {
        const QBrush brush = p.brush();
        if (!picture && brush.style() == Qt::NoBrush) return;
        if (picture) ++primitive_;
        Mark mark;
        mark.primitive = primitive_;
        mark.kind = Mark::Kind::Fill;
        mark.area = Clip(p, p.transform().map(path));
        // Only an area that lets nothing through hides what lies under it: a trace of a line under a
        // label still crosses it.
        mark.opaque =
            (picture || brush.style() != Qt::SolidPattern || brush.color().alpha() == 255) && p.opacity() >= 1.0;
        mark.label = Label();
        const QRectF box = mark.area.boundingRect();
        mark.text = Naming(QStringLiteral("area (%1,%2 %3x%4)")
                               .arg(QString::number(box.left(), 'f', 1), QString::number(box.top(), 'f', 1),
                                    QString::number(box.width(), 'f', 1), QString::number(box.height(), 'f', 1)));
        marks_.push_back(std::move(mark));
    }
    void AddText(const QPainter& p, QPointF at, const QFont& font, const QString& text)
    {
        if (text.trimmed().isEmpty()) return;
        ++primitive_;
        Mark mark;
        mark.kind = Mark::Kind::Text;
        mark.primitive = primitive_;
        mark.area.addRect(PaintedInk(p, at, font, text));
        mark.label = Label();
        if (mark.label < 0) mark.label = nextLabel_++;
        mark.text = text;
        marks_.push_back(std::move(mark));
    }
    // The pixels a line of text inks, as the picture's painter paints it: glyphs are placed on whole
    // pixels and hinted, so their ink strays up to a pixel from their outlines. Where none of it
    // falls inside the picture, the box of the outlines.
    QRectF PaintedInk(const QPainter& p, QPointF at, const QFont& font, const QString& text) const
    {
        QImage alone(size_, QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        {
            QPainter q(&alone);
            q.setRenderHints(p.renderHints());
            q.setTransform(p.transform());
            q.setFont(font);
            q.setPen(Qt::black);
            q.drawText(at, text);
        }
        QRect inked;
        for (int y = 0; y < alone.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
            for (int x = 0; x < alone.width(); ++x)
                if (qAlpha(line[x]) != 0) inked |= QRect(x, y, 1, 1);
        }
        if (!inked.isEmpty()) return QRectF(inked);
        QPainterPath glyphs;
        glyphs.addText(at, font, text);
        return p.transform().map(glyphs).boundingRect();
    }

    QSize size_;
    mutable Engine engine_;
    std::vector<Mark> marks_;
    std::vector<OpenPart> parts_;
    int nextLabel_ = 0;
    int primitive_ = 0;
};

inline Part::Part(QPainter& p, const QString& name, Role role) : recorder_(Recorder::Of(p))
{
    if (recorder_) recorder_->Open(name, role);
}
inline Part::~Part()
{
    if (recorder_) recorder_->Close();
}

// Every place where a label of the recorded picture comes nearer than `clearance` pixels to
// something else drawn, one line each: the label's text, then what it meets (each thing the painter
// drew named once, an outlined area by its outline).
inline QStringList LabelClashes(const Recorder& recorder, double clearance)
{
    const std::vector<Mark>& marks = recorder.Marks();
    const QRectF picture(QPointF(0, 0), QSizeF(recorder.Size()));
    const auto quoted = [](const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
    const auto box = [](const QRectF& r) {
        QPainterPath path;
        path.addRect(r);
        return path;
    };
    // What of a mark shows within an area: the opaque areas drawn after it hide the rest.
    const auto shownWithin = [&](std::size_t j, const QPainterPath& area) {
        QPainterPath shown = marks[j].area.intersected(area);
        for (std::size_t k = j + 1; k < marks.size() && !shown.isEmpty(); ++k)
            if (marks[k].kind == Mark::Kind::Fill && marks[k].opaque && marks[k].area.intersects(shown))
                shown = shown.subtracted(marks[k].area);
        const QRectF left = shown.boundingRect();
        return left.width() * left.height() > 1e-6;
    };
    QStringList clashes;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Mark& label = marks[i];
        if (label.kind != Mark::Kind::Text) continue;
        const QRectF ink = label.area.boundingRect();
        const QRectF near = ink.adjusted(-clearance, -clearance, clearance, clearance);
        const QString name = QStringLiteral("label ") + quoted(label.text);
        if (!picture.contains(near)) clashes << name + QStringLiteral(" runs to the picture's edge");
        int reported = 0; // the last primitive named for this label
        for (std::size_t j = 0; j < marks.size(); ++j) {
            const Mark& other = marks[j];
            if (j == i || other.primitive == reported) continue;
            QString clash;
            if (other.label >= 0 && other.label == label.label) {
                // Its own lines and patch; a leader line may come up to the ink but not cross it.
                if (other.leader && other.area.intersects(box(ink)) && shownWithin(j, box(ink)))
                    clash = QStringLiteral(" is crossed by its own ") + other.text;
            } else if (other.kind == Mark::Kind::Text) {
                if (j > i && other.area.intersects(near)) clash = QStringLiteral(" meets label ") + quoted(other.text);
            } else if (!other.area.intersects(box(near))) {
                continue;
            } else if (other.kind == Mark::Kind::Fill && j > i && other.opaque && other.area.intersects(ink)) {
                clash = QStringLiteral(" lies under the ") + other.text;
            } else if (other.kind == Mark::Kind::Fill && other.area.contains(near)) {
                continue;
            } else if (shownWithin(j, box(near))) {
                clash = (other.kind == Mark::Kind::Stroke ? QStringLiteral(" meets the ")
                                                          : QStringLiteral(" lies across the edge of the ")) +
                        other.text;
            }
            if (clash.isEmpty()) continue;
            clashes << name + clash;
            reported = other.primitive;
        }
    }
    return clashes;
}

} // namespace picture_kit
