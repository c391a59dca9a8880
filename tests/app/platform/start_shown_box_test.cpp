// A box the program writes a text into shows it from its start while the user is elsewhere, also
// when the text is the one it holds; where the user is in the box (picking from its list, typing on)
// the program's text leaves the caret after it, as Qt's own box does, so that the next keys follow
// it. What the user drops or clicks into a box the program filled, and a caret the program places,
// stay where they were put.
#include <functional>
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
#include "core/jobs/job_records.h"
#include "core/jobs/jobs_test_support.h"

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

// Drags `text` from another program over `box` and drops it at the point the box maps to the caret
// position `position`, as the user does with the mouse: the box does not get the focus.
void DropText(QLineEdit* box, int position, const QString& text)
{
    const int y = box->height() / 2;
    int x = 0;
    while (x < box->width() && box->cursorPositionAt(QPoint(x, y)) < position) ++x;
    ASSERT_EQ(box->cursorPositionAt(QPoint(x, y)), position) << "no point of the box drops at " << position;
    const DropAnswer answer = DragAndDrop(box, QPoint(x, y), text);
    ASSERT_TRUE(answer.entered) << "the box refuses the drag";
    ASSERT_TRUE(answer.accepted) << "the box refuses the drop";
}

TEST_F(StartShownBoxTest, ABoxTheProgramFillsShowsItsTextFromItsStartWhileTheFocusIsElsewhere)
{
    // Texts longer than their boxes show: each box shows the start of what the program wrote.
    const QString description = QStringLiteral("L7 kiln dried structural bearer grade, treated H3");
    const QString company(50, QLatin1Char('W'));
    std::vector<std::string> problems;
    const auto check = [&](const char* what, QLineEdit* box, const QString& written) {
        ASSERT_EQ(box->text().toStdString(), written.toStdString()) << what;
        ASSERT_GT(QFontMetricsF(box->font()).horizontalAdvance(written), box->width()) << what << " shows it whole";
        if (const std::string problem = BoxNotShownFromItsStart(box); !problem.empty())
            problems.push_back(std::string(what) + ": " + problem);
    };

    // A job window opened from a file writes its details.
    const std::vector<std::pair<QLineEdit * JR::*, QString>> details = {
        {&JR::JobTitle, QStringLiteral("Alterations and additions, 12 Beachfront Parade")},
        {&JR::ClientName, QStringLiteral("Harbourside Developments (Northern Region) Pty Ltd")},
        {&JR::Designer, QStringLiteral("Wilhelmina Worthington-Whitmore, Building Designer")},
        {&JR::Company, company},
    };
    std::string record = "01";
    for (const auto& [box, text] : details) record += TextField(S(text)) + ",";
    JR* opened = OpenJobFile("Shed.sjr", JobFileOf({record + "00000,00000,Other,1"}));
    ASSERT_NE(opened, nullptr);
    JR& job = *opened;
    for (const auto& [box, text] : details) check("the job window's detail box, read from its file", job.*box, text);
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
    // The other LVL member dialog opened to change a member writes its description.
    AddOtherLVLMemberDescribed(job, description);
    job.LVLMemberGrid->setCurrentCell(0, 0);
    window.modals.PresetAnswer<JR_OthLVLMembrs>([&](JR_OthLVLMembrs& dialog) {
        check("the other LVL member dialog's Member Type", dialog.MemberType->lineEdit(), description);
        Click(dialog.cmdCancel);
    });
    Click(job.cmdLVLModify);

    // A materials list whose price, as written by hand, is longer than the price box.
    const QString price = QStringLiteral("1234.5678901234");
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n000" + std::to_string(description.size()) +
                                 S(description) + "," + S(price) + "\r\n");
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        // The material typed looks its price up.
        QTest::keyClicks(QApplication::focusWidget(), description);
        check("the materials dialog's Price, looked up", dialog.Cost, price);
        QTest::mouseClick(dialog.Qty, Qt::LeftButton);
        QTest::keyClicks(dialog.Qty, QStringLiteral("3"));
        Click(dialog.cmdOk);
    });
    Click(job.cmdMaterialAdd);
    ASSERT_EQ(job.TheJob().Materials().size(), 1u);
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        check("the materials dialog's Description", dialog.Description->lineEdit(), description);
        check("the materials dialog's Price", dialog.Cost, price);
        Click(dialog.cmdCancel);
    });
    Click(job.cmdMaterialModify);

    // The list editors' Modify writes the entry's texts, as their files hold them.
    window.mdi->ShowMaterialTypes();
    MT& materials = *window.mdi->ChildWindows<MT>().first();
    Click(materials.cmdModify);
    check("the construction material editor's Description", materials.Description, description);
    check("the construction material editor's Price", materials.Price, price);
    const QString longer = description + QStringLiteral(", for floor bearers and joists");
    const QString dimension = QStringLiteral("190.5 x 45.25 rough sawn");
    folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n000" + std::to_string(longer.size()) + S(longer) +
                                 ",000" + std::to_string(dimension.size()) + S(dimension) + "," + S(price) + "\r\n");
    window.mdi->ShowOtherTimberMemberTypes();
    OTMT& types = *window.mdi->ChildWindows<OTMT>().first();
    Click(types.cmdModify);
    check("the other timber member type editor's Description", types.Description, longer);
    check("the other timber member type editor's Dimension", types.Dimension, dimension);
    check("the other timber member type editor's Price", types.Price, price);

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
        // The user goes to the end of both long texts and back to the name: the boxes show their ends.
        for (QLineEdit* box : {static_cast<QLineEdit*>(dialog.Dimension), dialog.Cost}) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_End);
        }
        QTest::mouseClick(dialog.MemberType->lineEdit(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), dialog.MemberType);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        // A blank typed after the name looks the type up again and writes the same texts again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_EQ(dialog.MemberType->currentText(), "Long Dim Beam ");
        check("a blank typed after the name, the user having left both boxes at their ends",
              {dialog.Dimension, dialog.Cost});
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
    // A hand-written materials list whose price is longer than the price box, and larger than a
    // price the program takes.
    const std::string price = "1234567890123456789012.50";
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00004Glue," + price + "\r\n");
    JR& job = NewJobWindow();
    window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Glue"));
        ASSERT_EQ(dialog.Cost->text().toStdString(), price);
        Click(dialog.cmdOk);
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        EXPECT_EQ(window.messages.Shown().back().text, "Cost may be no more than $999,999.99");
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

TEST_F(StartShownBoxTest, WhatTheUserDropsOrClicksIntoAFilledBoxAndACaretTheProgramPlacesStayWhereTheyWerePut)
{
    // A box the program filled with `held`, reached as the user reaches it; what the user does there
    // (`act`), and what the box then holds, with the caret where it then is; then the user finishes
    // (Ok), and the job or the list holds `taken`.
    struct Case {
        const char* what;
        const char* held;
        std::function<void(QLineEdit*)> act;
        const char* shown;
        int caret;
        const char* taken;
    };
    const auto dropping = [](int position, const char* text) {
        return [=](QLineEdit* box) { DropText(box, position, QString::fromUtf8(text)); };
    };
    // The box's window is not the active one, as when the user comes from another window.
    const auto clickingAfterTheText = [this](QLineEdit* box) {
        window.mdi->activateWindow();
        Settle(0);
        ASSERT_FALSE(box->isActiveWindow());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    };
    const auto placingTheCaretAtTheEnd = [](QLineEdit* box) {
        ASSERT_FALSE(box->hasFocus());
        box->end(false);
    };
    const Case quantities[] = {
        {"a 0 dropped after a quantity of 12", "12", dropping(2, "0"), "120", 3, "120"},
        {"a click after the text while the dialog is not active", "12", clickingAfterTheText, "12", 2, "12"},
        {"the caret the program places at the end", "12", placingTheCaretAtTheEnd, "12", 2, "12"},
    };
    const Case prices[] = {
        {"a 0 dropped after the price", "7.85", dropping(4, "0"), "7.850", 5, "7.850"},
    };
    const Case clients[] = {
        {"a text dropped after the text", "Beam", dropping(4, "XYZ"), "BeamXYZ", 7, "BeamXYZ"},
        {"a text dropped between two words", "Beam Pty", dropping(5, "Homes "), "Beam Homes Pty", 11, "Beam Homes Pty"},
    };
    std::vector<std::string> problems;
    const auto judge = [&](const std::string& what, const Case& c, QLineEdit* box) {
        ASSERT_EQ(box->text().toStdString(), c.held) << what;
        c.act(box);
        if (box->text() != QString::fromUtf8(c.shown) || box->cursorPosition() != c.caret)
            problems.push_back(what + ", " + c.what + ": the box holds \"" + box->text().toStdString() +
                               "\" with the caret at " + std::to_string(box->cursorPosition()) + ", not \"" + c.shown +
                               "\" at " + std::to_string(c.caret));
    };
    const auto took = [&](const std::string& what, const Case& c, const std::string& taken) {
        if (taken != c.taken)
            problems.push_back(what + ", " + c.what + ": took \"" + taken + "\", not \"" + c.taken + "\"");
    };

    // The materials dialog opened to change a material.
    JR& job = NewJobWindow();
    for (const Case& c : quantities) {
        const std::string what = "the materials dialog's Quantity after Modify";
        AddMaterial(job, "Nails", c.held);
        const int row = static_cast<int>(job.TheJob().Materials().size());
        job.MaterialsGrid->setCurrentCell(row - 1, 0);
        window.modals.PresetAnswer<JR_Materials>([&](JR_Materials& dialog) {
            judge(what, c, dialog.Qty);
            Click(dialog.cmdOk);
        });
        Click(job.cmdMaterialModify);
        took(what, c, std::to_string(job.TheJob().Material(row)->Quantity));
    }

    // The other timber member type editor opened to change a type: its Description has the focus.
    for (const Case& c : prices) {
        const std::string what = "the other timber member type editor's Price after Modify";
        folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n00011Stud Timber,0000590x45," + c.held + "\r\n");
        window.mdi->ShowOtherTimberMemberTypes();
        OTMT& types = *window.mdi->ChildWindows<OTMT>().first();
        Click(types.cmdModify);
        ASSERT_FALSE(types.Price->hasFocus());
        judge(what, c, types.Price);
        Click(types.cmdOk);
        took(what, c, ReadOtherTimberMemberTypesFile().at(0).Price);
        Click(types.cmdClose);
        Settle(0);
    }

    // The job window's Client Name, read from a job file: what the user drops goes into the job.
    for (const Case& c : clients) {
        const std::string what = "the job window's Client Name read from its file";
        folder.Write("Beam.sjr", JobFileOf({"01" + TextField("Beam") + "," + TextField(c.held) +
                                            ",00000,00000,00000,00000,Other,1"}));
        window.dialogs.PresetFileName(QString::fromStdString((folder / "Beam.sjr").string()));
        window.mdi->OpenJobRecord();
        JR& opened = *window.mdi->ChildWindows<JR>().last();
        judge(what, c, opened.ClientName);
        took(what, c, opened.TheJob().Details.ClientName);
        EXPECT_TRUE(opened.TheJob().Edited()) << c.what;
        opened.AgreeToClose();
        opened.Discard();
        Settle(0);
    }

    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

} // namespace
} // namespace spanwright
