#pragma once
// A check that a window laid out at fixed positions shows its texts whole, in whatever font the
// machine gives it: no pixel comparison, only each text measured in its widget's own font against
// the room the widget's style gives it.
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include "app/painted_text.h"

namespace spanwright::testing_support {

namespace layout_detail {

using painted_detail::Name;

inline std::string Quoted(const QString& text)
{
    return "\"" + QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString() + "\"";
}

// What a button shows: a single "&" marks a shortcut and is not drawn, "&&" shows one "&".
inline QString ShownButtonText(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

inline void Fits(std::vector<std::string>& problems, const QWidget* widget, const QString& text, const QSize& needed,
                 const QRect& room)
{
    if (needed.width() <= room.width() && needed.height() <= room.height()) return;
    problems.push_back(Name(widget) + ": " + Quoted(text) + " needs " + std::to_string(needed.width()) + "x" +
                       std::to_string(needed.height()) + " px, has " + std::to_string(room.width()) + "x" +
                       std::to_string(room.height()));
}

inline QRect LabelRoom(const QLabel* label)
{
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->indent() > 0) room.adjust(label->indent(), 0, 0, 0);
    return room;
}

// Where a label draws its text, in the label's coordinates.
inline QRect LabelText(const QLabel* label)
{
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    return label->fontMetrics().boundingRect(LabelRoom(label), flags, label->text());
}

inline void CheckLabel(std::vector<std::string>& problems, const QLabel* label)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
    Fits(problems, label, label->text(), LabelText(label).size(), LabelRoom(label));
}

inline void CheckButton(std::vector<std::string>& problems, const QAbstractButton* button)
{
    if (button->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QString shown = ShownButtonText(button->text());
    const QFontMetrics metrics = button->fontMetrics();
    Fits(problems, button, shown, QSize(metrics.horizontalAdvance(shown), metrics.height()), room);
}

inline void CheckFrameTitle(std::vector<std::string>& problems, const QGroupBox* frame)
{
    if (frame->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // The title's label is sized to its text; it is cut where it passes the frame's right edge.
    const QRect room(title.topLeft(), QPoint(frame->rect().right(), title.bottom()));
    const QFontMetrics metrics = frame->fontMetrics();
    const QString shown = ShownButtonText(frame->title());
    Fits(problems, frame, shown, QSize(metrics.horizontalAdvance(shown), metrics.height()), room);
}

// Each heading line within its section as the header's style draws it, and each cell's text whole
// as the grid paints it.
inline void CheckGrid(std::vector<std::string>& problems, QTableWidget* grid)
{
    const QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics headingMetrics(header->font());
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (grid->isColumnHidden(column) || grid->columnWidth(column) == 0) continue;
        if (const QTableWidgetItem* heading = grid->horizontalHeaderItem(column);
            heading && !heading->text().isEmpty() && !header->isHidden()) {
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = QRect(0, 0, header->sectionSize(column), header->height());
            option.section = column;
            option.text = heading->text();
            option.textAlignment = Qt::Alignment(heading->textAlignment());
            option.orientation = Qt::Horizontal;
            const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            const QRect needed = headingMetrics.boundingRect(room, heading->textAlignment(), heading->text());
            Fits(problems, grid, heading->text(), needed.size(), room);
        }
    }
    for (std::string& problem : CellsNotShownWhole(grid)) problems.push_back(std::move(problem));
}

// The inner parts of grids and text boxes (viewports, headers, scroll bars) place themselves.
inline bool InsideScrollArea(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        if (parent->inherits("QAbstractScrollArea")) return true;
    return false;
}

// What of a widget showing text must not be covered: a label's text, any other widget whole.
inline QRect TextArea(const QWidget* widget, const QWidget* window)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    const QRect area = label ? LabelText(label) & label->rect() : widget->rect();
    return area.translated(widget->mapTo(window, QPoint(0, 0)));
}

inline bool ShowsText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return !button->text().isEmpty();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) return !frame->title().isEmpty();
    return false;
}

} // namespace layout_detail

// What keeps a text of `window` from showing whole, one line per fault (empty when every text shows):
//   - a visible label, push button, check box, option, frame title, grid heading or grid cell whose
//     text is larger than the room its widget gives it;
//   - a visible widget showing text (or a grid) that reaches past its parent's edge, which cuts it;
//   - two visible widgets that show text and overlap, neither inside the other (for a label, the
//     part its text takes counts).
inline std::vector<std::string> CutOffTexts(QWidget* window)
{
    using namespace layout_detail;
    std::vector<std::string> problems;
    std::vector<const QWidget*> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || InsideScrollArea(widget, window)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            CheckLabel(problems, label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            CheckButton(problems, button);
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            CheckFrameTitle(problems, frame);
        else if (auto* grid = qobject_cast<QTableWidget*>(widget))
            CheckGrid(problems, grid);
        if (!ShowsText(widget) && !qobject_cast<const QTableWidget*>(widget)) continue;
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            problems.push_back(Name(widget) + ": reaches past the edge of " + Name(widget->parentWidget()));
        if (ShowsText(widget)) texts.push_back(widget);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QWidget* a = texts[i];
            const QWidget* b = texts[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (TextArea(a, window).intersects(TextArea(b, window)))
                problems.push_back(Name(a) + " and " + Name(b) + " overlap");
        }
    }
    return problems;
}

// The faults one a line, for a failure message.
inline std::string Listed(const std::vector<std::string>& problems)
{
    std::string text;
    for (const auto& problem : problems) text += "  " + problem + "\n";
    return text;
}

} // namespace spanwright::testing_support
