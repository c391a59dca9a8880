// Every box that takes a number shows the longest number the user can type into it whole, and the
// price editor's box a price of up to 9,999.99 as the program writes it: judged by what Qt paints
// in the box, in the font the machine gives the windows.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/jobs/job_window_fixture.h"
#include "app/layout_checks.h"
#include "app/lists/list_editors.h"
#include "app/painted_text.h"
#include "core/spantables/lvl_sections.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The digit of the box's font that is widest.
QChar WidestDigit(const QLineEdit* box)
{
    const QFontMetricsF metrics(box->font());
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    return widest;
}

// The boxes of `window` that take numbers: every one-line box but a description's, which is the
// line of an editable list.
std::vector<QLineEdit*> NumberBoxesOf(QWidget* window, const std::vector<QString>& leftOut = {})
{
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(box->parentWidget())) continue;
        if (std::find(leftOut.begin(), leftOut.end(), box->objectName()) != leftOut.end()) continue;
        boxes.push_back(box);
    }
    return boxes;
}

// Where the box paints the start of its text.
qreal PaintedStart(QLineEdit* box)
{
    const auto runs = PaintedTexts(box, QRegion(box->rect()));
    return runs.empty() ? -1 : runs.front().glyphs.left();
}

class NumberBoxTest : public JobWindow {
protected:
    // Types as many of the widest digit into `box` as it takes, and answers what keeps the box from
    // showing them whole, where it shows any number: not scrolled, which would push the first digit
    // into the box's margin or past its edge.
    static std::string TypedLongestNumber(QLineEdit* box)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, WidestDigit(box).toLatin1());
        const qreal start = PaintedStart(box);
        QTest::keyClicks(box, QString(30, WidestDigit(box)));
        EXPECT_GE(box->text().size(), 4) << box->objectName().toStdString() << " takes no number";
        if (std::string problem = BoxNotShownWhole(box); !problem.empty()) return problem;
        if (PaintedStart(box) != start)
            return box->objectName().toStdString() + " \"" + box->text().toStdString() + "\" is scrolled from " +
                   std::to_string(start) + " px to " + std::to_string(PaintedStart(box));
        return {};
    }
};

TEST_F(NumberBoxTest, EveryNumberBoxShowsTheLongestNumberItTakesWhole)
{
    std::vector<std::string> problems;
    const auto check = [&](const std::string& window, const std::vector<QLineEdit*>& boxes) {
        for (QLineEdit* box : boxes) {
            if (std::string problem = TypedLongestNumber(box); !problem.empty())
                problems.push_back(window + ": " + problem);
            // A box widened for its numbers stays inside its window and covers nothing to its right.
            const QWidget* parent = box->parentWidget();
            if (!parent->rect().contains(box->geometry()))
                problems.push_back(window + ": " + box->objectName().toStdString() + " reaches past its window");
            for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != box && other->isVisibleTo(parent) && other->x() > box->x() &&
                    other->geometry().intersects(box->geometry()))
                    problems.push_back(window + ": " + box->objectName().toStdString() + " covers " +
                                       other->objectName().toStdString());
        }
    };

    // The calculator of every member type, with each of its load-width and roof-area calculators open.
    for (int type = 1; type <= 19; ++type) {
        MC& calculator = Open(type);
        MemberPanel& panel = Panel(calculator);
        std::set<QLineEdit*> unchecked;
        for (QLineEdit* box : NumberBoxesOf(&calculator)) unchecked.insert(box);
        const auto checkShown = [&] {
            Settle(0);
            std::vector<QLineEdit*> shown;
            for (QLineEdit* box : NumberBoxesOf(&calculator))
                if (box->isVisibleTo(&calculator) && unchecked.erase(box)) shown.push_back(box);
            check("calculator " + std::to_string(type), shown);
        };
        checkShown();
        for (const auto& frame : panel.TypeDescription().calculators) {
            QTest::mouseClick(panel.TextBox(frame.target), Qt::LeftButton);
            checkShown();
            // A floor load width calculator shows the joist spans its bearer type needs.
            for (QRadioButton* option : panel.Frame(frame.name)->findChildren<QRadioButton*>()) {
                QTest::mouseClick(option, Qt::LeftButton);
                checkShown();
            }
        }
        for (QLineEdit* box : unchecked) ADD_FAILURE() << type << " " << box->objectName().toStdString();
        calculator.close();
    }
    // The job window's dialogs.
    JR_QtyCost quantity;
    JR_OthLVLMembrs otherLVL;
    JR_OthMembrs other;
    JR_Materials materials;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&quantity, &otherLVL, &other, &materials}) {
        dialog->show();
        Settle(0);
        check(dialog->objectName().toStdString(), NumberBoxesOf(dialog, {QStringLiteral("Dimension")}));
        dialog->hide();
    }
    // The three list editors, adding and changing.
    window.mdi->ShowLVLCosts();
    LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().first();
    Click(prices.cmdModify);
    check("LVLCosts", {prices.Cost});
    window.mdi->ShowOtherTimberMemberTypes();
    OTMT& timber = *window.mdi->ChildWindows<OTMT>().first();
    Click(timber.cmdAdd);
    check("OTMT", {timber.Price});
    window.mdi->ShowMaterialTypes();
    MT& materialTypes = *window.mdi->ChildWindows<MT>().first();
    Click(materialTypes.cmdAdd);
    check("MT", {materialTypes.Price});

    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(NumberBoxTest, ThePriceEditorShowsAPriceOfFourDigitsAndCentsWholeAsItWritesIt)
{
    // Modify writes a price of 1,000 or more with its cents, longer than the user may type.
    SetUpLVLSections();
    const double kept = LVLPriceList[1].CostPerMetre;
    LVLPriceList[1].CostPerMetre = 9999.99;
    window.mdi->ShowLVLCosts();
    LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().first();
    prices.LVLCostGrid->setCurrentCell(0, 0);
    Click(prices.cmdModify);
    LVLPriceList[1].CostPerMetre = kept;
    EXPECT_EQ(prices.Cost->text(), "9999.99");
    EXPECT_EQ(BoxNotShownWhole(prices.Cost), "");
    const qreal start = PaintedStart(prices.Cost);
    prices.Cost->setText(QStringLiteral("0"));
    EXPECT_EQ(PaintedStart(prices.Cost), start) << "scrolled";
}

} // namespace
} // namespace spanwright
