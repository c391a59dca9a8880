// A box the program writes a text into shows it from its start while the user is elsewhere, and
// where the user is in the box (picking from its list, typing on) the program's text leaves the
// caret after it, as Qt's own box does, so that the next keys follow it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "app/jobs/job_window_fixture.h"
#include "app/layout_checks.h"
#include "app/lists/list_editors.h"
#include "app/painted_text.h"
#include "app/platform/window_helpers.h"

namespace spanwright {
namespace {

using namespace testing_support;

using StartShownBoxTest = JobWindow;

// How the user picks an item of an editable list: with the mouse from its popup, with the keys from
// its popup (Alt+Down opens it, Enter picks), or with the arrow keys in its box.
enum class Pick { FromPopup, FromPopupByKeys, ByArrowKey };

// Opens the list's popup with a click on its arrow and clicks the item `wanted` in it.
void PickFromPopup(QComboBox* list, const QString& wanted)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible()) << "the popup did not open";
    const int row = list->findText(wanted, Qt::MatchExactly);
    ASSERT_GE(row, 0) << wanted.toStdString() << " is not listed";
    const QPoint at = view->visualRect(view->model()->index(row, list->modelColumn())).center();
    // A popup takes a click only once the double-click time after it opened has passed: a release
    // sooner belongs to the click that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_FALSE(view->isVisible()) << "the popup stayed open";
}

// Opens the list's popup with Alt+Down, moves to the item `wanted` and picks it with Enter.
void PickFromPopupByKeys(QComboBox* list, const QString& wanted)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible()) << "the popup did not open";
    for (int i = 0; i < list->count(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    for (int i = 0; i < list->count() && view->currentIndex().data().toString() != wanted; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(view->isVisible()) << "the popup stayed open";
}

// Presses the arrow key down until the list shows `wanted`, as a user does in a list's box.
void PickByArrowKey(QComboBox* list, const QString& wanted)
{
    // Upwards first to the first item, so that the way down reaches every item.
    for (int i = 0; i < list->count(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    for (int i = 0; i < list->count() && list->currentText() != wanted; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(list->currentText(), wanted);
}

TEST_F(StartShownBoxTest, ABoxTheProgramFillsShowsItsTextFromItsStartWhileTheFocusIsElsewhere)
{
    // Texts longer than their boxes show: each box shows the start of what the program wrote.
    const QString description = QStringLiteral("L7 kiln dried structural bearer grade, treated H3");
    const QString company(50, QLatin1Char('W'));
    std::vector<std::string> problems;
    const auto check = [&](const char* what, QLineEdit* box, const QString& written) {
        ASSERT_EQ(box->text(), written) << what;
        ASSERT_GT(QFontMetricsF(box->font()).horizontalAdvance(written), box->width()) << what << " shows it whole";
        if (const std::string problem = BoxNotShownFromItsStart(box); !problem.empty())
            problems.push_back(std::string(what) + ": " + problem);
    };

    // A job window opened from a file writes its details.
    JR& job = NewJobWindow();
    job.JobTitle->setFocus();
    QTest::keyClicks(job.JobTitle, "Shed");
    job.Company->setFocus();
    QTest::keyClicks(job.Company, company);
    const QString path = QString::fromStdString((folder / "Shed.sjr").string());
    window.dialogs.PresetFileName(path);
    job.cmdSaveJob->click();
    job.cmdLVLAdd->setFocus();
    job.Company->setText(QString());
    job.Company->setText(company);
    check("the job window's Company, written by the program", job.Company, company);
    // The other timber member dialog opened to change a member writes its description.
    AddOtherTimberMember(job, "x", "90x45", "2.4", "1");
    window.modals.PresetAnswer<JR_OthMembrs>([](JR_OthMembrs& dialog) {
        dialog.MemberType->setEditText(QStringLiteral("L7 kiln dried structural bearer grade, treated H3"));
        dialog.cmdOk->click();
    });
    job.cmdOthModify->click();
    window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
        dialog.show();
        Settle(0);
        check("the other timber member dialog's Member Type", dialog.MemberType->lineEdit(), description);
        dialog.cmdCancel->click();
    });
    job.cmdOthModify->click();
    // A list editor's Modify writes the type's description, one its file holds.
    const QString longer = description + QStringLiteral(", for floor bearers and joists");
    folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n000" + std::to_string(longer.size()) + S(longer) +
                                 ",0000590x45,7.85\r\n");
    window.mdi->ShowOtherTimberMemberTypes();
    OTMT& types = *window.mdi->ChildWindows<OTMT>().first();
    Click(types.cmdModify);
    check("the other timber member type editor's Description", types.Description, longer);

    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(StartShownBoxTest, AnItemPickedFromAListLeavesTheCaretAfterItSoThatTheUserTypesOn)
{
    // Every editable list of the job window's dialogs, into whose box the program writes the item the
    // user picks while the user is in it.
    struct Case {
        const char* what;
        QPushButton* JR::*command;
        bool otherLVLMember; // chosen in the member type selection first
        const char* list;
        const char* typed;
        const char* picked;
    };
    const Case cases[] = {
        {"the other LVL member dialog's Member Type", &JR::cmdLVLAdd, true, "MemberType", "Li", "Lintel, garage"},
        {"the other timber member dialog's Member Type", &JR::cmdOthAdd, false, "MemberType", "St", "Stud Timber"},
        {"the materials dialog's Description", &JR::cmdMaterialAdd, false, "Description", "Na", "Nails"},
    };
    JR& job = NewJobWindow();
    AddOtherLVLMemberDescribed(job, QStringLiteral("Beam over deck"));
    AddOtherLVLMemberDescribed(job, QStringLiteral("Lintel, garage"));
    AddOtherLVLMemberDescribed(job, QStringLiteral("Ridge"));

    for (const Case& c : cases) {
        for (const Pick pick : {Pick::FromPopup, Pick::FromPopupByKeys, Pick::ByArrowKey}) {
            SCOPED_TRACE(std::string(c.what) + (pick == Pick::FromPopup         ? ", from the popup"
                                                : pick == Pick::FromPopupByKeys ? ", from the popup by keys"
                                                                                : ", by arrow key"));
            if (c.otherLVLMember)
                window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
            window.modals.PresetAnswer([&](QDialog& dialog) {
                auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(c.list));
                ASSERT_NE(list, nullptr);
                ASSERT_EQ(QApplication::focusWidget(), list) << "the dialog opens with the focus elsewhere";
                // The user types the start of the item, over the text the box opens with, and picks it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
                const QString picked = QString::fromLatin1(c.picked);
                if (pick == Pick::FromPopup)
                    PickFromPopup(list, picked);
                else if (pick == Pick::FromPopupByKeys)
                    PickFromPopupByKeys(list, picked);
                else
                    PickByArrowKey(list, picked);
                ASSERT_EQ(QApplication::focusWidget(), list);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" X"));
                EXPECT_EQ(list->currentText().toStdString(), (picked + QStringLiteral(" X")).toStdString());
                EXPECT_EQ(list->lineEdit()->cursorPosition(), list->currentText().size()) << "the caret";
                dialog.reject();
            });
            Click(job.*c.command);
        }
    }
}

TEST_F(StartShownBoxTest, ATextTheProgramWritesAgainShowsFromItsStartToo)
{
    // A type whose dimension and price, as a hand-written list holds them, are longer than their boxes.
    OtherTimberMemberTypes.values() = {{"Long Dim Beam", "190.5 x 45.25", "1234.5678901234"}, {"Noggings", "", "3.1"}};
    JR& job = NewJobWindow();
    std::vector<std::string> problems;
    const auto check = [&](const std::string& when, std::initializer_list<QLineEdit*> boxes) {
        for (QLineEdit* box : boxes) {
            ASSERT_GT(QFontMetricsF(box->font()).horizontalAdvance(box->text()), box->width())
                << when << ": " << painted_detail::Name(box) << " shows \"" << box->text().toStdString() << "\" whole";
            if (const std::string problem = BoxNotShownFromItsStart(box); !problem.empty())
                problems.push_back(when + ": " + problem);
        }
    };

    window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
        ASSERT_EQ(QApplication::focusWidget(), dialog.MemberType);
        // The type's whole name typed looks it up; a blank typed after it looks it up again.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Long Dim Beam"));
        ASSERT_EQ(dialog.Cost->text(), "1234.5678901234");
        check("the name typed", {dialog.Dimension, dialog.Cost});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        check("a blank typed after the name", {dialog.Dimension, dialog.Cost});
        QTest::mouseClick(dialog.OrderLength, Qt::LeftButton);
        QTest::keyClicks(dialog.OrderLength, QStringLiteral("2.4"));
        Click(dialog.cmdOk);
    });
    Click(job.cmdOthAdd);
    ASSERT_TRUE(window.modals.Unused().empty());
    // Modify writes the type's price, then the member's own, the same text.
    window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
        ASSERT_EQ(dialog.Cost->text(), "1234.5678901234");
        check("Modify", {dialog.Cost});
        Click(dialog.cmdCancel);
    });
    Click(job.cmdOthModify);

    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(StartShownBoxTest, ABoxGivenBackAfterARefusalIsSelectedWithItsTextShownFromItsStart)
{
    // A hand-written materials list whose price is words, longer than the price box.
    const std::string price = "12.50 per tube of 300 ml";
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00004Glue," + price + "\r\n");
    JR& job = NewJobWindow();
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Glue"));
        ASSERT_EQ(dialog.Cost->text().toStdString(), price);
        Click(dialog.cmdOk);
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        EXPECT_EQ(window.messages.Shown().back().text, "Cost must be numeric");
        // The price box has the focus with its whole text selected, shown from its start, so that
        // what the user types replaces it.
        ASSERT_EQ(QApplication::focusWidget(), dialog.Cost);
        EXPECT_EQ(dialog.Cost->selectedText().toStdString(), price);
        EXPECT_EQ(BoxNotShownFromItsStart(dialog.Cost), "");
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12.5"));
        EXPECT_EQ(dialog.Cost->text(), "12.5");
        Click(dialog.cmdCancel);
    });
    Click(job.cmdMaterialAdd);
}

} // namespace
} // namespace spanwright
