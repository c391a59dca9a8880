#pragma once
// What Qt paints of a widget's texts. A paint device whose engine keeps every run of text drawn on
// it (its characters, where its glyphs lie and the clip it was drawn under), so that a test judges
// what the user sees by what Qt paints, not by the program's own arithmetic of room and widths.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextItem>

namespace spanwright::testing_support {

// One run of text as Qt painted it, in the pixels of the widget rendered.
struct PaintedText {
    QString text;
    QRectF glyphs;    // from the run's start to its advance, from its ascent to its descent
    QRectF clip;      // the clip it was painted under; null when none
    qreal pixels = 0; // the height of its font, in pixels
    QFont font;       // the font it was painted in
    // The part of the run the user sees: what the clip leaves of its glyphs.
    bool Whole() const { return clip.isNull() || clip.contains(glyphs); }
};

namespace painted_detail {

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    // Only the texts are kept; every other drawing passes.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QTransform toDevice = painter()->combinedTransform();
        const QRectF glyphs(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        const QFont font = item.font();
        const qreal pixels =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * painter()->device()->logicalDpiY() / 72.0;
        PaintedText run{item.text(), toDevice.mapRect(glyphs), QRectF(), pixels * toDevice.m22(), font};
        if (painter()->hasClipping()) run.clip = toDevice.mapRect(painter()->clipBoundingRect());
        runs.push_back(run);
    }

    std::vector<PaintedText> runs;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(const QWidget* widget)
        : size_(widget->size()), dpiX_(widget->logicalDpiX()), dpiY_(widget->logicalDpiY())
    {
    }
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / (10 * dpiX_);
        case PdmHeightMM:
            return size_.height() * 254 / (10 * dpiY_);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpiX_;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpiY_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size_;
    int dpiX_;
    int dpiY_;
};

// A widget as a failure message names it.
inline std::string Name(const QWidget* widget)
{
    const QString name = widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name).toStdString();
}

inline QString WithoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    text.remove(QChar::LineSeparator);
    return text;
}

} // namespace painted_detail

// The runs of text Qt paints when it paints `region` of `widget`, in the widget's pixels.
inline std::vector<PaintedText> PaintedTexts(QWidget* widget, const QRegion& region)
{
    painted_detail::RecordingDevice device(widget);
    widget->render(&device, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    return device.engine.runs;
}

// The runs of text Qt paints in a cell of `grid`, which is in view.
inline std::vector<PaintedText> PaintedInCell(QTableWidget* grid, int row, int column)
{
    return PaintedTexts(grid->viewport(), QRegion(grid->visualItemRect(grid->item(row, column))));
}

// What keeps a cell of `grid` from showing its whole text, as Qt paints it; empty when it shows
// whole: every run painted inside the clip it was painted under (the cell), and the runs together
// the cell's text, no character left out or put in place of others (an ellipsis). Line breaks and
// blanks where the text wraps are not counted. A cell out of view is brought into view first, as
// the user would scroll to it, and the grid is scrolled back after, down and across, so that it
// stays where it was.
inline std::string CellNotShownWhole(QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr || item->text().isEmpty()) return {};
    const int down = grid->verticalScrollBar()->value();
    const int across = grid->horizontalScrollBar()->value();
    if (!grid->viewport()->rect().contains(grid->visualItemRect(item))) grid->scrollToItem(item);
    const auto runs = PaintedInCell(grid, row, column);
    grid->verticalScrollBar()->setValue(down);
    grid->horizontalScrollBar()->setValue(across);
    QString painted;
    std::string problem;
    for (const PaintedText& run : runs) {
        painted += run.text;
        if (!run.Whole())
            problem += " \"" + run.text.toStdString() + "\" is cut by its cell (" +
                       std::to_string(run.glyphs.right() - run.clip.right()) + " px to the right, " +
                       std::to_string(run.glyphs.bottom() - run.clip.bottom()) + " px below);";
    }
    using painted_detail::WithoutBlanks;
    if (WithoutBlanks(painted) != WithoutBlanks(item->text()))
        problem += " painted \"" + QString(painted).replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString() + "\";";
    if (problem.empty()) return {};
    return painted_detail::Name(grid) + " cell " + std::to_string(row) + "," + std::to_string(column) + " \"" +
           QString(item->text()).replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString() + "\":" + problem;
}

// What keeps the cells of `grid` from showing their whole texts, one line a cell; empty when every
// cell shows whole. Hidden columns and rows lower than a line of text (separators) show no text.
inline std::vector<std::string> CellsNotShownWhole(QTableWidget* grid)
{
    std::vector<std::string> problems;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->isRowHidden(row) || grid->rowHeight(row) < QFontMetrics(grid->font()).height()) continue;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            if (grid->isColumnHidden(column) || grid->columnWidth(column) == 0 || !item || item->text().isEmpty())
                continue;
            if (std::string problem = CellNotShownWhole(grid, row, column); !problem.empty())
                problems.push_back(problem);
        }
    }
    return problems;
}

// The text of the tooltip a cell shows when the mouse rests on it, as Qt paints it, its lines joined
// without the blanks where they wrap; empty when it shows none. Qt hides a tooltip only a moment
// after it is told to, so the tooltips shown are closed at once, before and after, that no other
// cell's is read as this one's.
inline std::string TooltipOf(QTableWidget* grid, int row, int column)
{
    const auto shownTooltips = [] {
        std::vector<QWidget*> shown;
        for (QWidget* tip : QApplication::topLevelWidgets())
            if (tip->inherits("QTipLabel") && tip->isVisible()) shown.push_back(tip);
        return shown;
    };
    for (QWidget* tip : shownTooltips()) tip->close();
    grid->scrollToItem(grid->item(row, column));
    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
    QHelpEvent event(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    QString painted;
    for (QWidget* tip : shownTooltips()) {
        for (const PaintedText& run : PaintedTexts(tip, QRegion(tip->rect()))) painted += run.text;
        tip->close();
    }
    return painted_detail::WithoutBlanks(painted).toStdString();
}

// What keeps a one-line box from showing its whole text, as Qt paints it; empty when it shows whole.
// A selected text is painted twice, in the selection's colours over the text: a run painted again
// where it was painted before counts once.
inline std::string BoxNotShownWhole(QLineEdit* box)
{
    const auto runs = PaintedTexts(box, QRegion(box->rect()));
    QString painted;
    std::string problem;
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        if (std::any_of(runs.begin(), run, [&](const PaintedText& before) {
                return before.text == run->text && before.glyphs == run->glyphs;
            }))
            continue;
        painted += run->text;
        if (!run->Whole())
            problem += " \"" + run->text.toStdString() + "\" needs " + std::to_string(run->glyphs.width()) +
                       " px from " + std::to_string(run->glyphs.left()) + ", the box shows " +
                       std::to_string(run->clip.left()) + " to " + std::to_string(run->clip.right()) + ";";
    }
    if (painted != box->displayText()) problem += " painted \"" + painted.toStdString() + "\";";
    return problem.empty() ? std::string()
                           : painted_detail::Name(box) + " \"" + box->displayText().toStdString() + "\":" + problem;
}

// Where `box` paints the start of its text, in its pixels (left of the box where it shows a later
// part of the text); none where it paints no text.
inline std::optional<qreal> PaintedStart(QLineEdit* box)
{
    const auto runs = PaintedTexts(box, QRegion(box->rect()));
    if (runs.empty()) return std::nullopt;
    return runs.front().glyphs.left();
}

// What keeps a one-line box from showing its text from its start, as Qt paints it; empty when its
// first character is painted where a box like it, holding a text scrolled to its start, paints its
// first one. The box itself is left as it is.
inline std::string BoxNotShownFromItsStart(QLineEdit* box)
{
    const auto start = PaintedStart(box);
    if (!start) return painted_detail::Name(box) + " paints nothing";
    QLineEdit twin(box->parentWidget());
    twin.setFont(box->font());
    twin.setFrame(box->hasFrame());
    twin.setTextMargins(box->textMargins());
    twin.setAlignment(box->alignment());
    twin.setGeometry(box->geometry());
    twin.setText(QStringLiteral("L"));
    const auto designed = PaintedStart(&twin);
    if (start == designed) return {};
    return painted_detail::Name(box) + " \"" + box->text().toStdString() + "\" starts at " + std::to_string(*start) +
           " px, not " + std::to_string(designed.value_or(-1));
}

} // namespace spanwright::testing_support
