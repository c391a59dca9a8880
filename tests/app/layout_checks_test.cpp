// The check the window layout tests rely on: it must report each kind of cut-off text it looks for,
// and nothing where every text shows.
#include <functional>
#include <gtest/gtest.h>

#include "app/layout_checks.h"
#include "app/painted_text.h"

namespace spanwright {
namespace {

using namespace testing_support;

// A grid of one column, `width` pixels wide, with a heading and a cell of one row.
QTableWidget* OneCellGrid(QWidget& window, const QString& heading, const QString& cell, int width)
{
    auto* grid = new QTableWidget(1, 1, &window);
    grid->setHorizontalHeaderItem(0, new QTableWidgetItem(heading));
    if (!cell.isEmpty()) grid->setItem(0, 0, new QTableWidgetItem(cell));
    grid->setColumnWidth(0, width);
    grid->setGeometry(0, 0, 300, 100);
    return grid;
}

TEST(CutOffTexts, ReportsEachTextThatCannotShowWholeAndNothingElse)
{
    const QString caption = QStringLiteral("Show Construction Details");
    struct Case {
        const char* what;
        std::function<void(QWidget&)> build;
        const char* reported; // the start of the one line expected, or null for none
    };
    const Case cases[] = {
        {"a button wide enough", [&](QWidget& w) { (new QPushButton(caption, &w))->adjustSize(); }, nullptr},
        {"a button too narrow", [&](QWidget& w) { (new QPushButton(caption, &w))->setGeometry(0, 0, 60, 25); },
         "QPushButton: \"Show"},
        {"a check box too narrow", [&](QWidget& w) { (new QCheckBox(caption, &w))->setGeometry(0, 0, 60, 20); },
         "QCheckBox: \"Show"},
        {"a label whose wrapped lines are too many",
         [&](QWidget& w) {
             auto* label = new QLabel(caption + QStringLiteral(" ") + caption, &w);
             label->setWordWrap(true);
             label->setGeometry(0, 0, 80, 20);
         },
         "QLabel: \"Show"},
        {"a label that passes its parent's edge",
         [&](QWidget& w) { (new QLabel(caption, &w))->setGeometry(300, 0, 400, 20); }, "QLabel: reaches past the edge"},
        {"two labels whose texts overlap",
         [&](QWidget& w) {
             (new QLabel(caption, &w))->setGeometry(0, 0, 200, 20);
             (new QLabel(caption, &w))->setGeometry(20, 5, 200, 20);
         },
         "QLabel and QLabel overlap"},
        {"a grid heading wider than its column", [&](QWidget& w) { OneCellGrid(w, caption, {}, 40); },
         "QTableWidget: \"Show"},
        {"a grid cell wider than its column", [&](QWidget& w) { OneCellGrid(w, QStringLiteral("A"), caption, 40); },
         "QTableWidget cell 0,0 \"Show"},
        {"a grid cell as wide as its text",
         [&](QWidget& w) { OneCellGrid(w, QStringLiteral("A"), caption, 0)->resizeColumnsToContents(); }, nullptr},
        {"a grid cell whose wrapped lines pass its row",
         [&](QWidget& w) { OneCellGrid(w, QStringLiteral("A"), caption, 60)->setWordWrap(true); },
         "QTableWidget cell 0,0 \"Show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(500, 200);
        c.build(window);
        const auto problems = CutOffTexts(&window);
        if (c.reported == nullptr) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? std::string() : problems.front());
            EXPECT_EQ(problems.front().rfind(c.reported, 0), 0u) << problems.front();
        }
    }
}

TEST(PaintedTexts, ABoxShowsItsTextWholeOnlyWhereQtPaintsItWithinTheBox)
{
    // A box too narrow for its text scrolls it to its end, or leaves its end out: either is reported.
    const QString number = QStringLiteral("12345.67");
    QWidget window;
    auto* box = new QLineEdit(number, &window);
    box->adjustSize();
    window.show();
    EXPECT_EQ(BoxNotShownWhole(box), "");
    box->resize(box->fontMetrics().horizontalAdvance(number), box->height());
    for (const int cursor : {static_cast<int>(number.size()), 0}) {
        SCOPED_TRACE(cursor);
        box->setCursorPosition(cursor);
        EXPECT_EQ(BoxNotShownWhole(box).rfind("QLineEdit \"12345.67\":", 0), 0u) << BoxNotShownWhole(box);
    }
}

} // namespace
} // namespace spanwright
