// Every box that takes a number shows the longest number the user can type into it whole, and every
// box the longest text the program writes into it: judged by what Qt paints in the box, in the font
// the machine gives the windows.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/jobs/job_window_fixture.h"
#include "app/layout_checks.h"
#include "app/lists/list_editors.h"
#include "app/lists/price_typing.h"
#include "app/painted_text.h"
#include "app/platform/number_box.h"
#include "app/platform/window_helpers.h"
#include "core/lists/list_editing.h"
#include "core/lists/price_limits.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"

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

// A number of `digits` digits, each the box's widest where it can be: the widest number of that length.
QString WidestNumber(const QLineEdit* box, int digits)
{
    const QChar widest = WidestDigit(box);
    return QString(1, widest == QLatin1Char('0') ? QLatin1Char('9') : widest) + QString(digits - 1, widest);
}

// What keeps `box` from showing its text whole and from its start, where it shows one digit.
std::string NotShownWholeFromItsStart(QLineEdit* box)
{
    std::string problem = BoxNotShownWhole(box);
    if (const std::string start = BoxNotShownFromItsStart(box); !start.empty()) problem += " " + start + ";";
    return problem;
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
        const auto start = PaintedStart(box);
        QTest::keyClicks(box, QString(30, WidestDigit(box)));
        EXPECT_GE(box->text().size(), 4) << box->objectName().toStdString() << " takes no number";
        if (std::string problem = BoxNotShownWhole(box); !problem.empty()) return problem;
        if (PaintedStart(box) != start)
            return box->objectName().toStdString() + " \"" + box->text().toStdString() + "\" is scrolled from " +
                   std::to_string(start.value_or(-1)) + " px to " + std::to_string(PaintedStart(box).value_or(-1));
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
        // The other timber member dialog's Dimension takes a "DxB" text, not a number, and scrolls as
        // a free text box does.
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
    const auto start = PaintedStart(prices.Cost);
    prices.Cost->setText(QStringLiteral("0"));
    EXPECT_EQ(PaintedStart(prices.Cost), start) << "scrolled";
}

TEST_F(NumberBoxTest, EveryBoxShowsWholeTheLongestTextTheProgramWritesIntoIt)
{
    // The prices the program writes as the lists hold them: the LVL price list's of six digits, with
    // cents where its file has them, the type lists' of eight, and the largest price taken and the
    // most negative, as a list or a job holds them.
    QLineEdit probe;
    probe.setFont(NewJobWindow().font());
    // Cents that end in a digit other than 0, which the program would leave out.
    const QString cents = QString(WidestDigit(&probe)) +
                          (WidestDigit(&probe) == QLatin1Char('0') ? QLatin1Char('9') : WidestDigit(&probe));
    const QString typePrice = WidestNumber(&probe, 8);
    const struct {
        const char* what;
        QString lvlPrice; // as the dialogs write it
        QString typePrice;
    } cases[] = {
        {"six digits", WidestNumber(&probe, 6), typePrice},
        {"six digits and cents", WidestNumber(&probe, 6) + QStringLiteral(".") + cents, typePrice},
        {"the largest price taken", QString::fromStdString(ShortestDecimal(kLargestPrice)),
         QString::fromStdString(ShortestDecimal(kLargestPrice))},
        {"the most negative price taken", QString::fromStdString(ShortestDecimal(kMostNegativePrice)),
         QString::fromStdString(ShortestDecimal(kMostNegativePrice))},
    };
    SetUpLVLSections();
    const double keptPrice = LVLPriceList[1].CostPerMetre;
    std::vector<std::string> problems;
    for (const auto& c : cases) {
        const auto check = [&](const char* where, QLineEdit* box, const QString& written) {
            const std::string what = std::string(c.what) + ", " + where;
            if (box->text() != written)
                problems.push_back(what + ": wrote \"" + S(box->text()) + "\", not \"" + S(written) + "\"");
            if (std::string problem = NotShownWholeFromItsStart(box); !problem.empty())
                problems.push_back(what + ": " + problem);
        };
        const double lvlPrice = c.lvlPrice.toDouble();
        LVLPriceList[1].CostPerMetre = lvlPrice;
        OtherTimberMemberTypes.values() = {{"Stud Timber", "90x45", S(c.typePrice)}};
        folder.Write("otmt.txt",
                     std::string(DataFileSignature) + "\r\n00011Stud Timber,0000590x45," + S(c.typePrice) + "\r\n");
        folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00005Nails," + S(c.typePrice) + "\r\n");

        JR& job = NewJobWindow();
        // The price editor's Modify writes the price with its cents, the type editors' the price as
        // the list holds it.
        window.mdi->ShowLVLCosts();
        LVLCosts& prices = *window.mdi->ChildWindows<LVLCosts>().first();
        prices.LVLCostGrid->setCurrentCell(0, 0);
        Click(prices.cmdModify);
        check("the price editor's Modify", prices.Cost,
              QString::fromStdString(EditablePriceText(LVLPriceShown(lvlPrice))));
        window.mdi->ShowOtherTimberMemberTypes();
        window.mdi->ShowMaterialTypes();
        for (TypeListEditor* editor : std::initializer_list<TypeListEditor*>{window.mdi->ChildWindows<OTMT>().first(),
                                                                             window.mdi->ChildWindows<MT>().first()}) {
            editor->findChild<QTableWidget*>()->setCurrentCell(0, 0);
            Click(editor->cmdModify);
            check(editor->Dimension ? "the timber type editor's Modify" : "the material editor's Modify", editor->Price,
                  c.typePrice);
        }
        for (ListEditor* editor : window.mdi->ChildWindows<ListEditor>()) editor->Discard();
        // The quantity and price dialog shows the member's stored price.
        ASSERT_TRUE(job.SetUpLVLMember(
            MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, lvlPrice, "4.5,1,0,,600,40,2,"}, 0, false));
        window.modals.PresetAnswer<JR_QtyCost>([&](JR_QtyCost& dialog) {
            check("the quantity and price dialog", dialog.Cost, c.lvlPrice);
            dialog.cmdCancel->click();
        });
        job.cmdLVLModifyQtyPrice->click();
        // The other LVL member dialog fills in the chosen size's price.
        window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
        window.modals.PresetAnswer<JR_OthLVLMembrs>([&](JR_OthLVLMembrs& dialog) {
            dialog.Dimension->setCurrentIndex(dialog.Dimension->findData(1));
            check("the other LVL member dialog", dialog.Cost, c.lvlPrice);
            dialog.cmdCancel->click();
        });
        job.cmdLVLAdd->click();
        // The other timber member and materials dialogs fill in the chosen type's price.
        window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
            dialog.MemberType->setEditText(QStringLiteral("Stud Timber"));
            check("the other timber member dialog", dialog.Cost, c.typePrice);
            dialog.cmdCancel->click();
        });
        job.cmdOthAdd->click();
        window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
            dialog.Description->setEditText(QStringLiteral("Nails"));
            check("the materials dialog", dialog.Cost, c.typePrice);
            dialog.cmdCancel->click();
        });
        job.cmdMaterialAdd->click();
        job.AgreeToClose();
        job.close();
        Settle(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    LVLPriceList[1].CostPerMetre = keptPrice;

    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

// The face the tests take for one whose digits differ in width, as a machine may give the windows:
// Cantarell's 0 is wider than its 9, so that a box wide enough for nines scrolls other digits.
QFont CantarellFont()
{
    QFont font(QStringLiteral("Cantarell"));
    font.setPixelSize(kWindowFontPixels);
    return font;
}

TEST(NumberBox, ATextTheProgramWritesIsShownWholeWhateverItsDigitsInAFontWhoseDigitsDiffer)
{
    // A face whose digits differ in width: a box wide enough for a price of nines would scroll a
    // price of other digits.
    const QFont font = CantarellFont();
    ASSERT_EQ(QFontInfo(font).family(), "Cantarell") << "the tests need the face of Debian's fonts-cantarell";
    QWidget window;
    window.resize(400, 100);
    QLineEdit box(&window);
    box.setFont(font);
    box.setGeometry(40, 10, 20, 24);
    const QFontMetricsF metrics(font);
    QChar widest = WidestDigit(&box);
    ASSERT_GT(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(QLatin1Char('9'))) << "the digits differ";
    // The widest digit that can lead a price, and the widest price of the list's length with cents
    // that the program writes whole ("0.5" would be written without its last 0).
    QChar leading = QLatin1Char('1');
    for (char digit = '2'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(leading))
            leading = QLatin1Char(digit);
    const QString price =
        leading + QString(kLVLPriceTyping - 1, widest) + QLatin1Char('.') + widest + (widest == '0' ? leading : widest);

    ShowWholeNumbers(&box, 7, {LargestPriceText()});
    box.setText(price);
    EXPECT_EQ(NotShownWholeFromItsStart(&box), "");
}

TEST(NumberBox, ANumberTheUserTypesIsShownWholeWhateverItsDigitsInAFontWhoseDigitsDiffer)
{
    // Boxes for numbers of several lengths, each typed as long as it may be in the widest digit: a
    // box measured by a digit narrower than the widest would scroll them.
    const QFont font = CantarellFont();
    ASSERT_EQ(QFontInfo(font).family(), "Cantarell") << "the tests need the face of Debian's fonts-cantarell";
    QWidget window;
    window.resize(400, 100);
    QLineEdit probe(&window);
    probe.setFont(font);
    const QChar widest = WidestDigit(&probe);
    ASSERT_GT(QFontMetricsF(font).horizontalAdvance(widest), QFontMetricsF(font).horizontalAdvance(QLatin1Char('9')))
        << "the digits differ";
    for (int characters = 4; characters <= 10; ++characters) {
        SCOPED_TRACE(std::to_string(characters) + " characters");
        QLineEdit box(&window);
        box.setFont(font);
        box.setGeometry(40, 10, 20, 24);
        ShowWholeNumbers(&box, characters);
        QTest::keyClicks(&box, QString(characters, widest));
        ASSERT_EQ(box.text().size(), characters);
        EXPECT_EQ(NotShownWholeFromItsStart(&box), "");
    }
}

// A number of so many characters of the widest digit, in a font.
struct LongestNumber {
    QFont font;
    int characters = 0;
};

// A number of 4 to 10 characters of the widest digit, in a face of the machine at some pixel size,
// whose width has a fraction of a pixel that `wanted` accepts; none where no face has one.
std::optional<LongestNumber> NumberWithAFraction(const std::function<bool(qreal fraction)>& wanted)
{
    for (const char* face : {"Cantarell", "DejaVu Sans", "Liberation Sans"}) {
        for (int pixels = 9; pixels <= 16; ++pixels) {
            QFont font(QString::fromLatin1(face));
            font.setPixelSize(pixels);
            if (QFontInfo(font).family() != QLatin1String(face)) continue;
            QLineEdit probe;
            probe.setFont(font);
            for (int characters = 4; characters <= 10; ++characters) {
                const qreal width = QFontMetricsF(font).horizontalAdvance(QString(characters, WidestDigit(&probe)));
                if (wanted(width - std::floor(width))) return LongestNumber{font, characters};
            }
        }
    }
    return std::nullopt;
}

TEST(NumberBox, ABoxIsWidenedToTheRightExactlyWhereItWouldScrollItsLongestNumber)
{
    // At widths around the width the longest number needs, typed by the user and judged by what Qt
    // paints: a box that shows it whole and unscrolled keeps its width, one that would scroll it is
    // widened to the right until it shows it so; the left edge always stays. Qt rounds the number's
    // width to the nearest pixel before it decides to scroll, so numbers a fraction of a pixel wide
    // are tried too: a fraction of .5 or more needs the pixel above, one below .5 does not.
    const struct {
        const char* what;
        std::optional<LongestNumber> longest;
    } cases[] = {
        {"8 digits in the default font", LongestNumber{QLineEdit().font(), 8}},
        {"a number a fraction of .5 or more wide", NumberWithAFraction([](qreal fraction) { return fraction >= 0.5; })},
        {"a number a fraction between 0 and .5 wide",
         NumberWithAFraction([](qreal fraction) { return fraction > 0 && fraction < 0.5; })},
    };
    for (const auto& [what, longest] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(longest.has_value()) << "no face of this machine (Cantarell, DejaVu Sans, Liberation Sans) at 9 "
                                            "to 16 pixels gives such a number";
        const LongestNumber& c = *longest;
        QWidget window;
        window.resize(400, 100);
        QLineEdit probe(&window);
        probe.setFont(c.font);
        const QString number = QString(c.characters, WidestDigit(&probe));
        const qreal exact = QFontMetricsF(c.font).horizontalAdvance(number);
        const int natural = static_cast<int>(exact);
        // A box of `width` with the number typed into it.
        const auto typedInto = [&](QLineEdit& box, int width, bool widened) {
            box.setFont(c.font);
            box.setGeometry(40, 10, width, 40);
            if (widened) ShowWholeNumbers(&box, c.characters);
            QTest::keyClicks(&box, number);
            ASSERT_EQ(box.text(), number);
        };
        std::set<bool> kept;
        for (int width = natural - 4; width <= natural + 16; ++width) {
            SCOPED_TRACE(QStringLiteral("%1 in %2 %3 px, box %4 px, number %5 px")
                             .arg(number, QFontInfo(c.font).family())
                             .arg(QFontInfo(c.font).pixelSize())
                             .arg(width)
                             .arg(exact)
                             .toStdString());
            QLineEdit plain(&window);
            typedInto(plain, width, false);
            const bool whole = NotShownWholeFromItsStart(&plain).empty();
            QLineEdit box(&window);
            typedInto(box, width, true);
            EXPECT_EQ(box.x(), 40);
            EXPECT_EQ(NotShownWholeFromItsStart(&box), "");
            if (whole) {
                EXPECT_EQ(box.width(), width) << "a box wide enough is not resized";
            } else {
                EXPECT_GT(box.width(), width);
                // By what it lacks: a pixel less scrolls the number.
                QLineEdit less(&window);
                typedInto(less, box.width() - 1, false);
                EXPECT_NE(NotShownWholeFromItsStart(&less), "") << "widened more than it lacked";
            }
            kept.insert(whole);
        }
        EXPECT_EQ(kept.size(), 2u) << "the widths never crossed the boundary";
    }
}

} // namespace
} // namespace spanwright
