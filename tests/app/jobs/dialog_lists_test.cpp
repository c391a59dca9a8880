// The editable lists of the job window's dialogs step from the item their box shows: the member's
// own item when a dialog opens to change a member, the item whose whole name the user typed, in a
// dialog that looks names up the item whose dimension and price a name in other letters or with
// blanks around it brought, or, when the box names no item, from before the first. Down, Up, the
// mouse wheel and the popup agree, and keeping the list so changes nothing the user typed. They offer
// every description to the letter, and a name typed in other letters stays as typed.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "app/jobs/job_window_fixture.h"
#include "app/layout_checks.h"
#include "app/painted_text.h"

namespace spanwright {
namespace {

using namespace testing_support;

// An item of a list and what the dialog fills in when it is picked (null: the box is not filled).
struct Item {
    const char* text;
    const char* dimension;
    const char* price;
};

struct Case {
    const char* what;
    QPushButton* JR::*modify;
    QTableWidget* JR::*grid;
    const char* list;
    // The items, in the order the list shows them.
    std::vector<Item> items;
    // The member that Modify changes: an item between others.
    std::size_t own;
    // Whether the dialog looks a typed name up in any letter case, blanks around it ignored.
    bool looksUp;
};

class DialogListTest : public JobWindow {
protected:
    void SetUp() override
    {
        JobWindow::SetUp();
        // Both type lists in an order that is not the one the dialogs show them in.
        OtherTimberMemberTypes.values() = {{"Stud Timber", "90x45", "7.85"},
                                           {"Noggings", "", "3.1"},
                                           {"Top Plate", "70x35", "4.2"},
                                           {"Bearer", "140x45", "12.6"}};
        folder.Write("ocmt.txt", std::string(DataFileSignature) +
                                     "\r\n00006Screws,0.15\r\n00005Nails,12.5\r\n00004Bolt,3\r\n00007Anchors,8.4\r\n");
    }
};

QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// The box the dialog fills with a picked item's dimension or price; null where it has none.
QLineEdit* BoxOf(QDialog& dialog, const char* name) { return dialog.findChild<QLineEdit*>(QString::fromLatin1(name)); }

// A notch of the mouse wheel over the list's box, turned away from the user (`up`) or towards. The
// box takes no wheel and passes the user's on to its list; a wheel event made here would not be
// passed on, so it is sent to the list, at the middle of its box.
void TurnWheel(QComboBox* list, bool up)
{
    const QPoint at = list->lineEdit()->geometry().center();
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
}

// The item the list's popup highlights as Alt+Down opens it; the popup is closed again with Escape.
QString HighlightedInPopup(QComboBox* list)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = list->view();
    if (!view->isVisible()) return QStringLiteral("(no popup)");
    const QModelIndex current = view->currentIndex();
    const QString highlighted =
        current.isValid() && view->selectionModel()->isSelected(current) ? current.data().toString() : QString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    return view->isVisible() ? QStringLiteral("(the popup stayed open)") : highlighted;
}

TEST_F(DialogListTest, AListStepsFromTheItemItsBoxShows)
{
    const Case cases[] = {
        {"the other LVL member dialog's Member Type",
         &JR::cmdLVLModify,
         &JR::LVLMemberGrid,
         "MemberType",
         {{"Beam over deck", nullptr, nullptr},
          {"Lintel, garage", nullptr, nullptr},
          {"Ridge", nullptr, nullptr},
          {"Verandah beam", nullptr, nullptr}},
         1,
         false},
        {"the other timber member dialog's Member Type",
         &JR::cmdOthModify,
         &JR::OtherMemberGrid,
         "MemberType",
         {{"Bearer", "140x45", "12.6"},
          {"Noggings", nullptr, "3.1"},
          {"Stud Timber", "90x45", "7.85"},
          {"Top Plate", "70x35", "4.2"}},
         1,
         true},
        {"the materials dialog's Description",
         &JR::cmdMaterialModify,
         &JR::MaterialsGrid,
         "Description",
         {{"Anchors", nullptr, "8.4"}, {"Bolt", nullptr, "3"}, {"Nails", nullptr, "12.5"}, {"Screws", nullptr, "0.15"}},
         1,
         true},
    };

    JR& job = NewJobWindow();
    // Added in another order than the list's, the first added last in it.
    for (const char* description : {"Verandah beam", "Ridge", "Beam over deck", "Lintel, garage"})
        AddOtherLVLMemberDescribed(job, QString::fromLatin1(description));
    AddOtherTimberMember(job, "Noggings", "90x35", "2.4", "3");
    AddMaterial(job, "Bolt", "12", "2.75");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTableWidget* grid = job.*c.grid;
        const Item& own = c.items[c.own];
        // The user clicks the member's row and Modify.
        const auto rows = grid->findItems(QString::fromLatin1(own.text), Qt::MatchExactly);
        ASSERT_FALSE(rows.empty()) << own.text << " is not in the grid";
        const QPoint row = grid->visualItemRect(rows.front()).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row);
        bool answered = false;
        window.modals.PresetAnswer([&](QDialog& dialog) {
            answered = true;
            auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(c.list));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(Focused(), list->objectName()) << "the dialog opens with the focus elsewhere";
            ASSERT_EQ(list->count(), static_cast<int>(c.items.size()));
            for (std::size_t i = 0; i < c.items.size(); ++i)
                ASSERT_EQ(list->itemText(static_cast<int>(i)).toStdString(), c.items[i].text);
            QLineEdit* dimension = BoxOf(dialog, "Dimension");
            QLineEdit* price = BoxOf(dialog, "Cost");
            // The list shows `item`, and the boxes its dimension and price where the dialog fills them.
            const auto expectShows = [&](const Item& item, const std::string& after) {
                SCOPED_TRACE(after);
                EXPECT_EQ(list->currentText().toStdString(), item.text);
                if (item.dimension && dimension) {
                    EXPECT_EQ(dimension->text().toStdString(), item.dimension);
                }
                if (item.price) {
                    EXPECT_EQ(price->text().toStdString(), item.price);
                }
            };
            const auto key = [](Qt::Key pressed) { QTest::keyClick(QApplication::focusWidget(), pressed); };
            const auto retype = [&](const char* typed) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            };

            // Modify opens on the member's own item.
            EXPECT_EQ(list->currentText().toStdString(), own.text);
            EXPECT_EQ(HighlightedInPopup(list).toStdString(), own.text) << "the popup as Modify opens";
            key(Qt::Key_Down);
            expectShows(c.items[c.own + 1], "Down after Modify");
            key(Qt::Key_Up);
            key(Qt::Key_Up);
            expectShows(c.items[c.own - 1], "Up, Up");
            TurnWheel(list, false);
            expectShows(own, "the wheel turned down a notch");
            TurnWheel(list, true);
            expectShows(c.items[c.own - 1], "the wheel turned up a notch");

            // The whole name typed: the list steps from it, and what was typed stays as typed.
            retype(own.text);
            EXPECT_EQ(list->currentText().toStdString(), own.text);
            EXPECT_EQ(list->lineEdit()->cursorPosition(), list->currentText().size()) << "the caret";
            EXPECT_TRUE(list->lineEdit()->isUndoAvailable()) << "the typing can no longer be undone";
            EXPECT_EQ(HighlightedInPopup(list).toStdString(), own.text) << "the popup after the name was typed";
            key(Qt::Key_Up);
            expectShows(c.items[c.own - 1], "the name typed, then Up");
            retype(own.text);
            key(Qt::Key_Down);
            expectShows(c.items[c.own + 1], "the name typed, then Down");
            retype(own.text);
            TurnWheel(list, false);
            expectShows(c.items[c.own + 1], "the name typed, then the wheel turned down");

            // A text that names no item: Down, Page Down and the wheel turned down give the first; Up,
            // Page Up, the wheel turned up and Ctrl+Down leave what was typed; the popup highlights none.
            const std::string partial = std::string(own.text).substr(0, 3);
            retype(partial.c_str());
            EXPECT_EQ(HighlightedInPopup(list).toStdString(), "") << "the popup over " << partial;
            key(Qt::Key_Up);
            EXPECT_EQ(list->currentText().toStdString(), partial) << "Up from a text that names no item";
            key(Qt::Key_PageUp);
            EXPECT_EQ(list->currentText().toStdString(), partial) << "Page Up from a text that names no item";
            TurnWheel(list, true);
            EXPECT_EQ(list->currentText().toStdString(), partial)
                << "the wheel turned up from a text that names no item";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
            EXPECT_EQ(list->currentText().toStdString(), partial) << "Ctrl+Down from a text that names no item";
            key(Qt::Key_Down);
            expectShows(c.items.front(), "a text that names no item, then Down");
            retype(partial.c_str());
            key(Qt::Key_PageDown);
            expectShows(c.items.front(), "a text that names no item, then Page Down");
            retype(partial.c_str());
            TurnWheel(list, false);
            expectShows(c.items.front(), "a text that names no item, then the wheel turned down");
            // The name in other letters or with blanks around it: where the dialog looks it up, the list
            // steps from the item whose price it brought; elsewhere it names no item. Until the user
            // steps, the box keeps what was typed, its caret and what can be undone.
            const struct {
                const char* how;
                Qt::Key pressed; // or the wheel, turned down (1) or up (-1)
                int wheel;
                int by;
            } steps[] = {{"Down", Qt::Key_Down, 0, 1},        {"Page Down", Qt::Key_PageDown, 0, 1},
                         {"the wheel turned down", {}, 1, 1}, {"Up", Qt::Key_Up, 0, -1},
                         {"Page Up", Qt::Key_PageUp, 0, -1},  {"the wheel turned up", {}, -1, -1}};
            const int named = c.looksUp ? static_cast<int>(c.own) : -1;
            const std::string lower = QString::fromLatin1(own.text).toLower().toStdString();
            for (const std::string& typed : {QString::fromLatin1(own.text).toUpper().toStdString(), lower,
                                             std::string(own.text) + " ", " " + lower + "  "}) {
                SCOPED_TRACE("typed \"" + typed + "\"");
                retype(typed.c_str());
                const auto keptAsTyped = [&](const char* after) {
                    EXPECT_EQ(list->currentText().toStdString(), typed) << after;
                    EXPECT_EQ(list->lineEdit()->cursorPosition(), static_cast<int>(typed.size()))
                        << "the caret " << after;
                    EXPECT_TRUE(list->lineEdit()->isUndoAvailable()) << "the typing can no longer be undone " << after;
                };
                keptAsTyped("as typed");
                if (c.looksUp && own.price) {
                    EXPECT_EQ(price->text().toStdString(), own.price) << "the looked-up price";
                }
                EXPECT_EQ(HighlightedInPopup(list).toStdString(), c.looksUp ? own.text : "") << "the popup";
                keptAsTyped("after the popup");
                for (const auto& step : steps) {
                    retype(typed.c_str());
                    if (step.wheel != 0)
                        TurnWheel(list, step.wheel < 0);
                    else
                        key(step.pressed);
                    const int to = named + step.by;
                    if (to >= 0 && to < list->count())
                        expectShows(c.items[static_cast<std::size_t>(to)], std::string("then ") + step.how);
                    else
                        EXPECT_EQ(list->currentText().toStdString(), typed) << step.how << " changed what was typed";
                }
            }
            // Mended into the name in small letters, the caret stays where the user mends; Down steps
            // from the item looked up.
            retype(("x" + lower).c_str());
            key(Qt::Key_Home);
            key(Qt::Key_Delete);
            EXPECT_EQ(list->currentText().toStdString(), lower);
            EXPECT_EQ(list->lineEdit()->cursorPosition(), 0) << "the caret after the name in small letters was mended";
            key(Qt::Key_Down);
            expectShows(c.items[static_cast<std::size_t>(named + 1)], "the name in small letters mended, then Down");

            // A text mended into the name: the caret stays where the user mends, so that the next
            // letters land there.
            retype(("x" + std::string(own.text)).c_str());
            key(Qt::Key_Home);
            key(Qt::Key_Delete);
            EXPECT_EQ(list->currentIndex(), static_cast<int>(c.own)) << "the item after the name was mended";
            EXPECT_EQ(list->lineEdit()->cursorPosition(), 0) << "the caret after the name was mended";
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Big "));
            EXPECT_EQ(list->currentText().toStdString(), "Big " + std::string(own.text)) << "letters typed after";
            dialog.reject();
        });
        Click(job.*c.modify);
        EXPECT_TRUE(answered);
    }
}

TEST_F(DialogListTest, ANameTypedInOtherLettersStaysAsTypedWhenTheUserLeavesTheListOrPressesEnter)
{
    // A typed name is looked up in any letter case and takes the type's price, but it names no item:
    // leaving the list and Enter in it keep what the user typed, and the price typed over the looked-up
    // one. No item in other letters takes the typed name's place, and Enter adds no item that, picked,
    // would be looked up again.
    const struct {
        const char* what;
        QPushButton* JR::*add;
        const char* list;
        const char* typed;
        const char* lookedUp;
        // The description and price per unit the job stores.
        std::function<std::pair<std::string, double>(const Job&)> stored;
    } cases[] = {
        {"the other timber member dialog", &JR::cmdOthAdd, "MemberType", "stud timber", "7.85",
         [](const Job& job) {
             const std::string& record = job.OtherMembers().back();
             return std::pair{MemberRecord_MemberDesc(record).value_or(""),
                              MemberRecord_CostPerMetre(record).value_or(0)};
         }},
        {"the materials dialog", &JR::cmdMaterialAdd, "Description", "nails", "12.5",
         [](const Job& job) {
             const std::string& record = job.Materials().back();
             return std::pair{MaterialRecord_MaterialDescription(record).value_or(""),
                              MaterialRecord_Cost(record).value_or(0)};
         }},
    };
    JR& job = NewJobWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(c.list));
            ASSERT_EQ(QApplication::focusWidget(), list);
            QTest::keyClicks(list, QString::fromLatin1(c.typed));
            QLineEdit* price = BoxOf(dialog, "Cost");
            ASSERT_EQ(price->text().toStdString(), c.lookedUp);
            // The user leaves the list, types the other boxes and a price of their own.
            QTest::keyClick(list, Qt::Key_Tab);
            EXPECT_EQ(list->currentText().toStdString(), c.typed) << "after the list was left";
            if (QLineEdit* length = BoxOf(dialog, "OrderLength")) {
                QTest::mouseClick(length, Qt::LeftButton);
                QTest::keyClicks(length, QStringLiteral("2.4"));
            }
            QTest::mouseClick(price, Qt::LeftButton);
            QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(price, QStringLiteral("8"));
            // Back in the list, Enter presses Ok.
            QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible()) << "Enter left the dialog open";
            if (dialog.isVisible()) dialog.reject();
        });
        Click(job.*c.add);
        EXPECT_TRUE(window.modals.Unused().empty());
        EXPECT_EQ(c.stored(job.TheJob()), std::pair(std::string(c.typed), 8.0));
    }
}

TEST_F(DialogListTest, ANameNamesTheItemOfItsExactTextElseTheFirstTypeOrMaterialTheLookUpTakes)
{
    // Items that differ in letter case only. A name that is an item's text names that item; another
    // name in other letters names the type or material whose price the dialog brings, the first of its
    // list file, which the sorted list shows elsewhere than the first it shows. The other LVL member
    // dialog looks nothing up: a name in other letters names no item there.
    OtherTimberMemberTypes.values() = {{"Stud Timber", "90x45", "7.85"},
                                       {"Noggings", "", "3.1"},
                                       {"STUD TIMBER", "70x35", "1"},
                                       {"Top Plate", "70x35", "4.2"}};
    folder.Write("ocmt.txt", std::string(DataFileSignature) +
                                 "\r\n00006Screws,0.15\r\n00005nails,0.2\r\n00004Bolt,3\r\n00005NAILS,12.5\r\n");
    JR& job = NewJobWindow();
    for (const char* description : {"ridge", "Ridge"})
        AddOtherLVLMemberDescribed(job, QString::fromLatin1(description));
    AddOtherTimberMember(job, "stud timber", "90x45", "2.4", "3");
    AddMaterial(job, "Nails", "3");

    const struct {
        const char* what;
        QPushButton* JR::*add;
        const char* list;
        std::vector<std::string> items;
        const char* typed;
        // What Down and Up give; null: the box keeps what was typed.
        const char* down;
        const char* up;
        // The price the name brings where it is looked up.
        const char* price;
    } cases[] = {
        {"other LVL member", &JR::cmdLVLAdd, "MemberType", {"Ridge", "ridge"}, "ridge", nullptr, "Ridge", nullptr},
        {"other LVL member", &JR::cmdLVLAdd, "MemberType", {"Ridge", "ridge"}, "Ridge", "ridge", nullptr, nullptr},
        {"other LVL member", &JR::cmdLVLAdd, "MemberType", {"Ridge", "ridge"}, "RIDGE", "Ridge", nullptr, nullptr},
        {"other LVL member", &JR::cmdLVLAdd, "MemberType", {"Ridge", "ridge"}, "ridge ", "Ridge", nullptr, nullptr},
        {"other timber member",
         &JR::cmdOthAdd,
         "MemberType",
         {"Noggings", "STUD TIMBER", "Stud Timber", "stud timber", "Top Plate"},
         "stud timber",
         "Top Plate",
         "Stud Timber",
         nullptr},
        {"other timber member",
         &JR::cmdOthAdd,
         "MemberType",
         {"Noggings", "STUD TIMBER", "Stud Timber", "stud timber", "Top Plate"},
         "STUD TIMBER",
         "Stud Timber",
         "Noggings",
         nullptr},
        {"other timber member",
         &JR::cmdOthAdd,
         "MemberType",
         {"Noggings", "STUD TIMBER", "Stud Timber", "stud timber", "Top Plate"},
         "Stud timber",
         "stud timber",
         "STUD TIMBER",
         "7.85"},
        {"other timber member",
         &JR::cmdOthAdd,
         "MemberType",
         {"Noggings", "STUD TIMBER", "Stud Timber", "stud timber", "Top Plate"},
         "stud timber ",
         "stud timber",
         "STUD TIMBER",
         "7.85"},
        {"materials",
         &JR::cmdMaterialAdd,
         "Description",
         {"Bolt", "NAILS", "Nails", "nails", "Screws"},
         "Nails",
         "nails",
         "NAILS",
         nullptr},
        {"materials",
         &JR::cmdMaterialAdd,
         "Description",
         {"Bolt", "NAILS", "Nails", "nails", "Screws"},
         "nAILS",
         "Screws",
         "Nails",
         "0.2"},
        {"materials",
         &JR::cmdMaterialAdd,
         "Description",
         {"Bolt", "NAILS", "Nails", "nails", "Screws"},
         " NAILS",
         "Screws",
         "Nails",
         "0.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("the ") + c.what + " dialog, typed \"" + c.typed + "\"");
        for (const bool down : {true, false}) {
            if (c.add == &JR::cmdLVLAdd)
                window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
            window.modals.PresetAnswer([&](QDialog& dialog) {
                auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(c.list));
                ASSERT_NE(list, nullptr);
                std::vector<std::string> offered;
                for (int i = 0; i < list->count(); ++i) offered.push_back(list->itemText(i).toStdString());
                ASSERT_EQ(offered, c.items);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
                if (c.price) {
                    EXPECT_EQ(BoxOf(dialog, "Cost")->text().toStdString(), c.price);
                }
                QTest::keyClick(QApplication::focusWidget(), down ? Qt::Key_Down : Qt::Key_Up);
                const char* expected = down ? c.down : c.up;
                EXPECT_EQ(list->currentText().toStdString(), expected ? expected : c.typed) << (down ? "Down" : "Up");
                dialog.reject();
            });
            Click(job.*c.add);
            EXPECT_TRUE(window.modals.Unused().empty());
        }
    }
}

TEST_F(DialogListTest, AListOffersEachDescriptionTheJobHoldsOnceToTheLetter)
{
    // Descriptions that differ in letter case only are two: each is offered, beside a list file's item
    // in other letters; the same description twice is offered once.
    const struct {
        const char* what;
        QPushButton* JR::*add;
        const char* list;
        std::vector<std::string> items;
    } cases[] = {
        {"the other LVL member dialog", &JR::cmdLVLAdd, "MemberType", {"Ridge", "ridge"}},
        {"the other timber member dialog",
         &JR::cmdOthAdd,
         "MemberType",
         {"Bearer", "Noggings", "Stud Timber", "stud timber", "Top Plate"}},
        {"the materials dialog", &JR::cmdMaterialAdd, "Description", {"Anchors", "Bolt", "Nails", "nails", "Screws"}},
    };
    JR& job = NewJobWindow();
    for (const char* description : {"ridge", "Ridge", "ridge"})
        AddOtherLVLMemberDescribed(job, QString::fromLatin1(description));
    for (const char* description : {"stud timber", "stud timber"})
        AddOtherTimberMember(job, description, "90x45", "2.4", "3");
    for (const char* description : {"nails", "nails"}) AddMaterial(job, description, "3");
    ASSERT_EQ(job.TheJob().LVLMembers().size() + job.TheJob().OtherMembers().size() + job.TheJob().Materials().size(),
              7u);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.add == &JR::cmdLVLAdd)
            window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
        std::vector<std::string> offered;
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(c.list));
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i) offered.push_back(list->itemText(i).toStdString());
            dialog.reject();
        });
        Click(job.*c.add);
        EXPECT_EQ(offered, c.items);
    }
}

TEST_F(DialogListTest, AStepPastEitherEndOfTheListKeepsWhatWasTyped)
{
    // The materials dialog looks a name up; its list holds Anchors, Bolt, Nails, Screws, or nothing.
    const std::string items = std::string(DataFileSignature) +
                              "\r\n00006Screws,0.15\r\n00005Nails,12.5\r\n00004Bolt,3\r\n00007Anchors,8.4\r\n";
    const std::string none = std::string(DataFileSignature) + "\r\n";
    const struct {
        const char* what;
        const std::string& file;
        const char* typed;
        Qt::Key pressed; // or the wheel turned down (Qt::Key_unknown)
    } cases[] = {
        {"the last item looked up, then Down", items, "screws", Qt::Key_Down},
        {"the last item looked up, then Page Down", items, "SCREWS", Qt::Key_PageDown},
        {"the last item looked up, then the wheel turned down", items, " screws", Qt::Key_unknown},
        {"the first item looked up, then Up", items, "anchors", Qt::Key_Up},
        {"the last item to the letter, then Down", items, "Screws", Qt::Key_Down},
        {"an empty list, then Down", none, "Nails", Qt::Key_Down},
        {"an empty list, then the wheel turned down", none, "Nails", Qt::Key_unknown},
        {"an empty list, then Up", none, "Nails", Qt::Key_Up},
    };
    JR& job = NewJobWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("ocmt.txt", c.file);
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* list = dialog.findChild<QComboBox*>(QStringLiteral("Description"));
            ASSERT_EQ(QApplication::focusWidget(), list);
            QTest::keyClicks(list, QString::fromLatin1(c.typed));
            const QString price = BoxOf(dialog, "Cost")->text();
            if (c.pressed == Qt::Key_unknown)
                TurnWheel(list, false);
            else
                QTest::keyClick(QApplication::focusWidget(), c.pressed);
            EXPECT_EQ(list->currentText().toStdString(), c.typed);
            EXPECT_EQ(BoxOf(dialog, "Cost")->text(), price);
            dialog.reject();
        });
        Click(job.cmdMaterialAdd);
        EXPECT_TRUE(window.modals.Unused().empty());
    }
}

TEST_F(DialogListTest, APopupOverATextThatNamesNoItemOpensAtTheTopOfItsList)
{
    // More items than the popup shows at once, and a member of the last of them: opened over that
    // item's name, the popup is scrolled down to it; the name retyped into one that names no item,
    // it opens at its top, where Down goes, with nothing highlighted.
    std::string file = std::string(DataFileSignature) + "\r\n";
    std::vector<OtherTimberMemberType> types;
    for (char c = 'A'; c <= 'N'; ++c) {
        file += "00006" + std::string(1, c) + "nails,1\r\n";
        types.push_back({std::string(1, c) + " plate", "90x45", "1"});
    }
    folder.Write("ocmt.txt", file);
    OtherTimberMemberTypes.values() = types;
    JR& job = NewJobWindow();
    for (char c = 'A'; c <= 'N'; ++c) AddOtherLVLMemberDescribed(job, QString(QLatin1Char(c)) + " beam");
    AddOtherTimberMember(job, "N plate", "90x45", "2.4", "3");
    AddMaterial(job, "Nnails", "3");

    const struct {
        const char* what;
        QPushButton* JR::*modify;
        QTableWidget* JR::*grid;
        const char* list;
        const char* low;
    } cases[] = {
        {"the other LVL member dialog", &JR::cmdLVLModify, &JR::LVLMemberGrid, "MemberType", "N beam"},
        {"the other timber member dialog", &JR::cmdOthModify, &JR::OtherMemberGrid, "MemberType", "N plate"},
        {"the materials dialog", &JR::cmdMaterialModify, &JR::MaterialsGrid, "Description", "Nnails"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTableWidget* grid = job.*c.grid;
        const auto rows = grid->findItems(QString::fromLatin1(c.low), Qt::MatchExactly);
        ASSERT_FALSE(rows.empty()) << c.low << " is not in the grid";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(rows.front()).center());
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(c.list));
            ASSERT_NE(list, nullptr);
            ASSERT_GT(list->count(), list->maxVisibleItems());
            ASSERT_EQ(list->currentText().toStdString(), c.low);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("N b"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
            QAbstractItemView* view = list->view();
            ASSERT_TRUE(view->isVisible());
            const QString first = list->itemText(0);
            bool firstWhole = false;
            for (const PaintedText& run : PaintedTexts(view->viewport(), QRegion(view->viewport()->rect())))
                if (run.text == first && run.Whole() && QRectF(view->viewport()->rect()).contains(run.glyphs))
                    firstWhole = true;
            EXPECT_TRUE(firstWhole) << "the popup hides its first item, " << first.toStdString();
            EXPECT_TRUE(view->selectionModel()->selectedIndexes().empty()) << "the popup highlights an item";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            dialog.reject();
        });
        Click(job.*c.modify);
        EXPECT_TRUE(window.modals.Unused().empty());
    }
}

TEST_F(DialogListTest, APopupListsEveryItemWholeAlsoTheLongestAListFileHolds)
{
    // Descriptions as long as a list file holds (50 characters), of the widest letter, among more
    // materials than the popup shows at once, so that it has its scroll bar.
    const std::string longest = "Anchor " + std::string(43, 'W');
    std::string file = std::string(DataFileSignature) + "\r\n00050" + longest + ",99999999\r\n";
    for (char c = 'B'; c <= 'M'; ++c) file += "00006" + std::string(1, c) + "nails,1\r\n";
    folder.Write("ocmt.txt", file);
    OtherTimberMemberTypes.values() = {{longest, "9999x999", "99999999"}, {"Noggings", "", "3.1"}};
    JR& job = NewJobWindow();

    for (QPushButton* command : {job.cmdMaterialAdd, job.cmdOthAdd}) {
        SCOPED_TRACE(command == job.cmdMaterialAdd ? "the materials dialog" : "the other timber member dialog");
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
            ASSERT_NE(list, nullptr);
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            QAbstractItemView* view = list->view();
            ASSERT_TRUE(view->isVisible());
            std::vector<std::string> problems;
            int longestShown = 0;
            for (const PaintedText& run : PaintedTexts(view->viewport(), QRegion(view->viewport()->rect()))) {
                if (list->findText(run.text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                    problems.push_back("\"" + run.text.toStdString() + "\" is no item's whole text");
                else if (!run.Whole() || run.glyphs.right() > view->viewport()->width())
                    problems.push_back("\"" + run.text.toStdString() + "\" is cut by the popup");
                if (run.text.toStdString() == longest) ++longestShown;
            }
            EXPECT_EQ(longestShown, 1) << "the longest item is not in view";
            EXPECT_TRUE(problems.empty()) << Listed(problems);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            dialog.reject();
        });
        Click(command);
    }
}

} // namespace
} // namespace spanwright
