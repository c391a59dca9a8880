#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "app/app_test_support.h"
#include "app/calculator/calculator_test_support.h"
#include "app/layout_checks.h"
#include "app/lists/list_editors.h"
#include "app/painted_text.h"
#include "app/platform/in_sight.h"
#include "app/platform/units.h"
#include "core/calculator/job_handover.h"
#include "core/lists/construction_material_types.h"
#include "core/lists/list_editing.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_costs.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::CutOffTexts;
using testing_support::Listed;
using testing_support::MainWindowFixture;
using testing_support::ProgramFolderScope;
using testing_support::Settle;
using testing_support::TempFolder;

const std::string kSignatureLine = std::string(DataFileSignature) + "\r\n";

// Clicks into a box and types the text in place of what it holds.
void TypeInto(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// A click picks the row, a double-click on it follows.
void DoubleClickRow(QTableWidget* grid, int row)
{
    const QPoint centre = grid->visualRect(grid->model()->index(row - 1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
}

QString Cell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row - 1, column);
    return item ? item->text() : QString();
}

// A main window in a program folder of its own, whose list files the test writes and reads.
class ListEditorTest : public ::testing::Test {
public:
    ListEditorTest()
    {
        SetUpLVLSections();
        window.mdi->activateWindow();
    }
    ~ListEditorTest() override { LoadOtherTimberMemberTypes(); }

    TempFolder folder;
    ProgramFolderScope scope{folder.path()};
    MainWindowFixture window;

    LVLCosts& OpenPrices()
    {
        window.mdi->ShowLVLCosts();
        return *window.mdi->ChildWindows<LVLCosts>().first();
    }
    OTMT& OpenTimberTypes()
    {
        window.mdi->ShowOtherTimberMemberTypes();
        return *window.mdi->ChildWindows<OTMT>().first();
    }
    MT& OpenMaterials()
    {
        window.mdi->ShowMaterialTypes();
        return *window.mdi->ChildWindows<MT>().first();
    }

    // The row of a size in the price editor (from 1).
    static int RowOfSize(const LVLCosts& editor, int16_t breadth, int16_t depth)
    {
        const QString size = QStringLiteral("%1x%2").arg(depth).arg(breadth);
        for (int row = 1; row <= editor.LVLCostGrid->rowCount(); ++row)
            if (Cell(editor.LVLCostGrid, row, 0) == size) return row;
        return 0;
    }

    std::vector<ShownMessage> Messages() const { return window.messages.Shown(); }
};

// ---------------------------------------------------------------------------------------------
// The LVL price editor

TEST_F(ListEditorTest, ThePriceEditorListsEverySizeInListOrder)
{
    LVLPriceList[2].CostPerMetre = 1234.5;
    LVLCosts& editor = OpenPrices();
    EXPECT_EQ(editor.windowTitle(), "LVL Lineal Metre Prices");
    const QTableWidget* grid = editor.LVLCostGrid;
    ASSERT_EQ(grid->rowCount(), 27);
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "DxB (mm)");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Price");
    for (int row = 1; row <= 27; ++row) {
        const LVLPrice& size = LVLPriceList[static_cast<std::size_t>(row)];
        EXPECT_EQ(Cell(grid, row, 0), QStringLiteral("%1x%2").arg(size.Depth).arg(size.Breadth));
        EXPECT_GT(grid->rowHeight(row - 1), 0);
    }
    EXPECT_EQ(Cell(grid, 2, 1), "$1,234.50");
    EXPECT_EQ(Cell(grid, 1, 1), "$0.00");
    EXPECT_EQ(grid->currentRow(), 0);
    // Modify only: the sizes come from the catalogue.
    EXPECT_TRUE(editor.cmdModify->isVisible());
    EXPECT_TRUE(editor.cmdModify->isEnabled());
    EXPECT_TRUE(editor.findChildren<QPushButton*>(QStringLiteral("cmdAdd")).isEmpty());
    EXPECT_TRUE(editor.findChildren<QPushButton*>(QStringLiteral("cmdDelete")).isEmpty());
}

TEST_F(ListEditorTest, AChangedPriceIsUsedAtOnceBySearchesAndWrittenToThePriceFile)
{
    DefineSpanTables();
    for (int table = 1; table <= kSpanTableCount; ++table) testing_support::MakeFilledTable(table);
    window.mdi->ShowMemberCalculator(15);
    MC& calculator = *window.mdi->ChildWindows<MC>().first();
    MemberPanel& panel = *calculator.MemberParameters(15);
    TypeInto(panel.TextBox("Span"), "2.4");
    TypeInto(panel.TextBox("B1_FloorLoadWidth"), "1.8");
    QTest::mouseClick(panel.Option("B1_FloorWeight", 1), Qt::LeftButton, {},
                      QPoint(8, panel.Option("B1_FloorWeight", 1)->height() / 2));
    Click(panel.FindMembers());
    ASSERT_GE(calculator.MemberListGrid->rowCount(), 1);
    const LVLSection section = calculator.FoundMembers()[1].Section;
    EXPECT_EQ(calculator.MemberListGrid->item(0, 4)->text(), "$0.00");

    LVLCosts& editor = OpenPrices();
    const int row = RowOfSize(editor, section.Breadth, section.Depth);
    ASSERT_GT(row, 0);
    editor.LVLCostGrid->setCurrentCell(row - 1, 0);
    Click(editor.cmdModify);
    EXPECT_TRUE(editor.InInputMode());
    EXPECT_EQ(editor.Descriptionlbl->text(), "Price Per Lineal Metre for " + Cell(editor.LVLCostGrid, row, 0));
    // A size without a price: the whole text is selected, so typing replaces it.
    EXPECT_EQ(editor.Cost->text(), "0.00");
    EXPECT_EQ(editor.Cost->selectedText(), "0.00");
    EXPECT_EQ(QApplication::focusWidget(), editor.Cost);
    QTest::keyClicks(editor.Cost, " 45.6 ");
    QTest::keyClick(editor.Cost, Qt::Key_Return); // Enter presses Ok

    EXPECT_FALSE(editor.InInputMode());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FindLVLCost(section.Breadth, section.Depth), 45.6);
    EXPECT_EQ(Cell(editor.LVLCostGrid, row, 1), "$45.60");
    const auto lines = ReadTextFileLines(folder / "LVLCosts.txt");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 28u);
    EXPECT_EQ(lines->at(static_cast<std::size_t>(row)), LVLCostsLine(section.Breadth, section.Depth, 45.6));

    // The next search prices the member anew.
    Click(panel.FindMembers());
    EXPECT_EQ(calculator.MemberListGrid->item(0, 4)->text(), "$45.60");
}

TEST_F(ListEditorTest, EveryPriceCanBeModifiedHoweverLargeOrNegative)
{
    LVLPriceList[2].CostPerMetre = 1234.5;
    LVLPriceList[3].CostPerMetre = -5;
    LVLPriceList[4].CostPerMetre = 999999.99;
    LVLPriceList[5].CostPerMetre = -99999.99;
    // Larger than the program takes, as a price file may hold it.
    LVLPriceList[6].CostPerMetre = 12345678.9;
    LVLCosts& editor = OpenPrices();
    const struct {
        int row;
        const char* boxText;
        const char* refusal; // the price as it stands is taken again; or this message
    } cases[] = {{2, "1234.50", ""},
                 {3, "-5.00", ""},
                 {4, "999999.99", ""},
                 {5, "-99999.99", ""},
                 {6, "12345678.90", "Cost may be no more than $999,999.99"}};
    for (const auto& [row, boxText, refusal] : cases) {
        SCOPED_TRACE(boxText);
        window.messages.Clear();
        const double before = LVLPriceList[static_cast<std::size_t>(row)].CostPerMetre;
        const QString shown = Cell(editor.LVLCostGrid, row, 1);
        editor.LVLCostGrid->setCurrentCell(row - 1, 0);
        Click(editor.cmdModify);
        // Written whole, without "$" and separators, though longer than a typed price may be, and
        // selected whole, so that a price typed replaces it.
        EXPECT_EQ(editor.Cost->text(), boxText);
        EXPECT_EQ(editor.Cost->selectedText(), boxText);
        Click(editor.cmdOk);
        EXPECT_EQ(Messages().empty() ? "" : Messages()[0].text, refusal);
        EXPECT_EQ(editor.InInputMode(), *refusal != '\0');
        EXPECT_EQ(LVLPriceList[static_cast<std::size_t>(row)].CostPerMetre, before);
        EXPECT_EQ(Cell(editor.LVLCostGrid, row, 1), shown);
        if (editor.InInputMode()) Click(editor.cmdCancel);
    }
    EXPECT_EQ(Cell(editor.LVLCostGrid, 3, 1), "-$5.00");

    // A typed -5 is taken too.
    editor.LVLCostGrid->setCurrentCell(0, 0);
    Click(editor.cmdModify);
    TypeInto(editor.Cost, "-5");
    Click(editor.cmdOk);
    EXPECT_EQ(LVLPriceList[1].CostPerMetre, -5);
    EXPECT_EQ(Cell(editor.LVLCostGrid, 1, 1), "-$5.00");
    EXPECT_EQ(ReadTextFileLines(folder / "LVLCosts.txt")->at(1),
              LVLCostsLine(LVLPriceList[1].Breadth, LVLPriceList[1].Depth, -5));
}

TEST_F(ListEditorTest, APriceTypedAfterModifyReplacesTheOldOneAndTheKeysStillEditItInPlace)
{
    // What the user does once the box has the focus: a click elsewhere in the window, which takes the
    // focus to the window for a moment, then keys (with Home or End first) typed into the box.
    enum class Then { None, Title, Grid };
    struct Case {
        const char* what;
        double held;
        bool doubleClick; // Modify by a double-click on the row, else by its button
        Then click;
        std::vector<Qt::Key> keysFirst;
        const char* typed;
        double stored;
        const char* shown;
    };
    const Case cases[] = {
        {"16.00 over 15.12", 15.12, false, Then::None, {}, "16.00", 16, "$16.00"},
        {"18.00 over 17.14, by a double-click", 17.14, true, Then::None, {}, "18.00", 18, "$18.00"},
        {"22 over 21.07", 21.07, false, Then::None, {}, "22", 22, "$22.00"},
        {"7.5 over nothing yet", 0, false, Then::None, {}, "7.5", 7.5, "$7.50"},
        {"9.99 over a price longer than may be typed", 12345678.9, false, Then::None, {}, "9.99", 9.99, "$9.99"},
        {"after a click on the window's title", 15.12, false, Then::Title, {}, "16.00", 16, "$16.00"},
        {"after a click on the grid, as a third click of a double-click",
         15.12,
         true,
         Then::Grid,
         {},
         "16.00",
         16,
         "$16.00"},
        {"Home, then a minus", 15.12, false, Then::None, {Qt::Key_Home}, "-", -15.12, "-$15.12"},
        {"End, Backspace, then a digit",
         15.12,
         true,
         Then::None,
         {Qt::Key_End, Qt::Key_Backspace},
         "3",
         15.13,
         "$15.13"},
    };
    // Each case on a row of its own, priced before the editor opens.
    for (std::size_t i = 0; i < std::size(cases); ++i) LVLPriceList[i + 1].CostPerMetre = cases[i].held;
    LVLCosts& opened = OpenPrices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int row = static_cast<int>(&c - cases) + 1;
        if (c.doubleClick) {
            DoubleClickRow(opened.LVLCostGrid, row);
        } else {
            QTest::mouseClick(opened.LVLCostGrid->viewport(), Qt::LeftButton, {},
                              opened.LVLCostGrid->visualRect(opened.LVLCostGrid->model()->index(row - 1, 0)).center());
            Click(opened.cmdModify);
        }
        ASSERT_TRUE(opened.InInputMode());
        const QRect rowPlace = opened.LVLCostGrid->visualRect(opened.LVLCostGrid->model()->index(row - 1, 0));
        if (c.click == Then::Title)
            testing_support::ClickAt(opened.SubWindow(), testing_support::TitleBarGrip(opened.SubWindow()));
        else if (c.click == Then::Grid)
            testing_support::ClickAt(opened.LVLCostGrid->viewport(), rowPlace.center());
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, opened.Cost);
        for (const Qt::Key key : c.keysFirst) QTest::keyClick(focused, key);
        QTest::keyClicks(focused, QString::fromLatin1(c.typed));
        QTest::keyClick(focused, Qt::Key_Return); // Enter presses Ok

        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(opened.InInputMode());
        EXPECT_DOUBLE_EQ(LVLPriceList[row].CostPerMetre, c.stored);
        EXPECT_EQ(Cell(opened.LVLCostGrid, row, 1).toStdString(), c.shown);
        EXPECT_EQ(ReadTextFileLines(folder / "LVLCosts.txt")->at(row),
                  LVLCostsLine(LVLPriceList[row].Breadth, LVLPriceList[row].Depth, c.stored));
    }
}

// Whether Qt paints a selection in the box: a selected text is painted again, in the selection's
// colours, over where it was painted.
bool PaintsASelection(QLineEdit* box)
{
    const auto runs = testing_support::PaintedTexts(box, QRegion(box->rect()));
    for (auto run = runs.begin(); run != runs.end(); ++run)
        if (std::any_of(runs.begin(), run, [&](const testing_support::PaintedText& before) {
                return !run->text.isEmpty() && before.glyphs.intersects(run->glyphs);
            }))
            return true;
    return false;
}

// The price Modify puts in is selected, so that a price typed replaces it, and stays selected while
// the focus only passes through the window's frame (a click on its title). A user who moves on to
// another control by the keys or the mouse leaves the price box showing no selection, as any box the
// focus leaves for another control: also by Shift+Tab, which goes round through the frame to Cancel,
// and by a click into a box of another window.
TEST_F(ListEditorTest, ThePriceBoxLeftForAnotherControlShowsNoSelection)
{
    LVLPriceList[1].CostPerMetre = 15.12;
    window.mdi->ShowMemberCalculator(14);
    QLineEdit* span = window.mdi->ChildWindows<MC>().first()->MemberParameters(14)->TextBox("Span");
    LVLCosts& editor = OpenPrices();
    const struct {
        const char* what;
        std::function<void()> leave;
        QWidget* next;
    } cases[] = {
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, editor.cmdOk},
        {"Shift+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); },
         editor.cmdCancel},
        {"a click into a box of another window", [span] { QTest::mouseClick(span, Qt::LeftButton); }, span},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(editor.LVLCostGrid->viewport(), Qt::LeftButton, {},
                          editor.LVLCostGrid->visualRect(editor.LVLCostGrid->model()->index(0, 0)).center());
        Click(editor.cmdModify);
        ASSERT_EQ(QApplication::focusWidget(), editor.Cost);
        ASSERT_EQ(editor.Cost->selectedText(), "15.12");
        ASSERT_TRUE(PaintsASelection(editor.Cost)) << "no selection is seen painted";

        c.leave();
        EXPECT_EQ(QApplication::focusWidget(), c.next) << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_EQ(editor.Cost->selectedText().toStdString(), "");
        EXPECT_FALSE(PaintsASelection(editor.Cost));
        EXPECT_EQ(testing_support::BoxNotShownWhole(editor.Cost), "") << "the price is not painted";
        Click(editor.cmdCancel);
        ASSERT_FALSE(editor.InInputMode());
    }
}

TEST_F(ListEditorTest, APriceThatIsNotANumberIsRefusedAndNothingChanges)
{
    LVLPriceList[1].CostPerMetre = 7;
    LVLCosts& editor = OpenPrices();
    const std::pair<const char*, const char*> cases[] = {{"", "Cost must be input"},
                                                         {"   ", "Cost must be input"},
                                                         {"abc", "Cost must be a valid numeric"},
                                                         {"1,234", "Cost must be a valid numeric"}};
    for (const auto& [typed, message] : cases) {
        window.messages.Clear();
        Click(editor.cmdModify);
        TypeInto(editor.Cost, typed);
        Click(editor.cmdOk);
        ASSERT_EQ(Messages().size(), 1u) << typed;
        EXPECT_EQ(Messages()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(Messages()[0].title, "Error");
        EXPECT_EQ(Messages()[0].text, message);
        EXPECT_TRUE(editor.InInputMode());
        EXPECT_EQ(editor.Cost->text(), typed);
        EXPECT_EQ(QApplication::focusWidget(), editor.Cost);
        EXPECT_EQ(LVLPriceList[1].CostPerMetre, 7);
        EXPECT_FALSE(std::filesystem::exists(folder / "LVLCosts.txt"));
        Click(editor.cmdCancel);
    }
}

// "1e300" is five characters, inside the box's six, and a number, but no grid, box or printout shows
// it whole: a price past the largest the program shows whole is refused, named with the limit, as
// the user meets it: the price typed over the one Modify selects, Enter or a click on Ok, the message
// answered in its box by Enter. The window stays in input mode with the typed price in the box,
// focused and selected, so that what the user types next replaces it; the list, its grid and its file
// stay as they were. One cent inside each limit is taken; one cent past it is not, also where only
// Modify can write it (the box takes six characters).
TEST_F(ListEditorTest, APriceLargerThanTheProgramShowsIsRefusedNamingTheLargestAndNothingChanges)
{
    LVLPriceList[2].CostPerMetre = 999999.99;
    LVLPriceList[3].CostPerMetre = 1000000; // as a price file may hold it
    LVLCosts& editor = OpenPrices();
    // A price taken first, so that there is a file to stay as it is.
    Click(editor.cmdModify);
    testing_support::Press(Qt::Key_7);
    testing_support::Press(Qt::Key_Return);
    ASSERT_EQ(LVLPriceList[1].CostPerMetre, 7);
    std::string file = folder.Read("LVLCosts.txt");
    const std::string most = "Cost may be no more than $999,999.99";
    const std::string least = "Cost may be no less than -$99,999.99";
    const struct {
        const char* what;
        int row;
        const char* typed; // nothing: Modify's text as it stands
        bool enter;        // else a click on Ok
        std::string message;
    } cases[] = {
        {"1e300", 1, "1e300", true, most},
        {"1e9, Ok clicked", 1, "1e9", false, most},
        {"a cent past the largest", 1, "1e6", true, most},
        {"a cent past the largest, as Modify writes it", 3, nullptr, true, most},
        {"a cent past the most negative", 1, "-1e5", false, least},
        {"the largest, as Modify writes it", 2, nullptr, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::AnswerMessagesByEnter(window.messages);
        const double held = LVLPriceList[static_cast<std::size_t>(c.row)].CostPerMetre;
        const QString shown = Cell(editor.LVLCostGrid, c.row, 1);
        QTest::mouseClick(editor.LVLCostGrid->viewport(), Qt::LeftButton, {},
                          editor.LVLCostGrid->visualRect(editor.LVLCostGrid->model()->index(c.row - 1, 0)).center());
        Click(editor.cmdModify);
        ASSERT_EQ(QApplication::focusWidget(), editor.Cost);
        if (c.typed) QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        const QString inBox = editor.Cost->text();
        if (c.enter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            Click(editor.cmdOk);
        // The desktop hands the activation back to the window after a message.
        window.mdi->activateWindow();
        ASSERT_TRUE(testing_support::BecomesActive(*window.mdi));
        Settle(0);
        if (c.message.empty()) {
            EXPECT_TRUE(Messages().empty());
            EXPECT_FALSE(editor.InInputMode());
            EXPECT_EQ(Cell(editor.LVLCostGrid, c.row, 1), shown);
            continue;
        }
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text.toStdString(), c.message);
        EXPECT_EQ(Messages()[0].title, "Error");
        EXPECT_EQ(Messages()[0].icon, MessageIcon::Exclamation);
        EXPECT_TRUE(editor.InInputMode());
        EXPECT_EQ(QApplication::focusWidget(), editor.Cost);
        EXPECT_EQ(editor.Cost->text(), inBox);
        EXPECT_EQ(editor.Cost->selectedText(), inBox);
        EXPECT_EQ(LVLPriceList[static_cast<std::size_t>(c.row)].CostPerMetre, held);
        EXPECT_EQ(Cell(editor.LVLCostGrid, c.row, 1), shown);
        EXPECT_EQ(folder.Read("LVLCosts.txt"), file);
        // What the user types next replaces the refused price, and is taken.
        testing_support::Press(Qt::Key_8);
        testing_support::Press(Qt::Key_Return);
        EXPECT_FALSE(editor.InInputMode());
        EXPECT_EQ(LVLPriceList[static_cast<std::size_t>(c.row)].CostPerMetre, 8);
        file = folder.Read("LVLCosts.txt");
    }
}

// Prices past the largest that the lists' files hold ("1e9", "1e300") are read as before: each editor
// lists them, and a change of another entry writes them back as they were.
TEST_F(ListEditorTest, ListFilesHoldingPricesPastTheLargestAreReadAndKeptAsBefore)
{
    const LVLPrice first = LVLPriceList[1];
    const LVLPrice second = LVLPriceList[2];
    const std::string billion = LVLCostsLine(first.Breadth, first.Depth, 1e9);
    const std::string huge = LVLCostsLine(second.Breadth, second.Depth, 1e300);
    folder.Write("LVLCosts.txt", kSignatureLine + billion + "\r\n" + huge + "\r\n");
    folder.Write("otmt.txt", kSignatureLine + "00011Stud Timber,0000590x45,1e9\r\n");
    folder.Write("ocmt.txt", kSignatureLine + "00005Nails,1e300\r\n");
    LoadLVLCosts();
    EXPECT_EQ(LVLPriceList[1].CostPerMetre, 1e9);
    EXPECT_EQ(LVLPriceList[2].CostPerMetre, 1e300);

    LVLCosts& prices = OpenPrices();
    EXPECT_EQ(Cell(prices.LVLCostGrid, 1, 1), "$1,000,000,000.00");
    EXPECT_TRUE(Cell(prices.LVLCostGrid, 2, 1).startsWith("$1,000,000,000,000,"))
        << Cell(prices.LVLCostGrid, 2, 1).toStdString();
    EXPECT_EQ(Cell(prices.LVLCostGrid, 2, 1).size(), 405);
    QTest::mouseClick(prices.LVLCostGrid->viewport(), Qt::LeftButton, {},
                      prices.LVLCostGrid->visualRect(prices.LVLCostGrid->model()->index(2, 0)).center());
    Click(prices.cmdModify);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(LVLPriceList[3].CostPerMetre, 5);
    const auto written = ReadTextFileLines(folder / "LVLCosts.txt");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->at(1), billion);
    EXPECT_EQ(written->at(2), huge);

    for (TypeListEditor* editor : std::initializer_list<TypeListEditor*>{&OpenTimberTypes(), &OpenMaterials()}) {
        SCOPED_TRACE(editor->objectName().toStdString());
        QTableWidget* grid = editor->findChild<QTableWidget*>();
        const int price = editor->Dimension ? 2 : 1;
        // "$1,000,000,000.00", and 1e300 in 405 characters.
        const QString shown = Cell(grid, 1, price);
        EXPECT_TRUE(shown.startsWith("$1,000,000,000")) << shown.toStdString();
        EXPECT_EQ(shown.size(), editor->Dimension ? 17 : 405);
        const std::string file = folder.Read(editor->Dimension ? "otmt.txt" : "ocmt.txt");
        Click(editor->cmdAdd);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Batten"));
        testing_support::TabTo(editor->Price);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const std::string after = folder.Read(editor->Dimension ? "otmt.txt" : "ocmt.txt");
        EXPECT_NE(after.find(file.substr(kSignatureLine.size())), std::string::npos) << after;
        EXPECT_NE(after.find("Batten"), std::string::npos) << after;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListEditorTest, PriceEditorKeysEnterAndEscapeInBothModes)
{
    LVLCosts& editor = OpenPrices();
    QPointer<LVLCosts> open = &editor;
    // List mode: Enter on the grid does nothing.
    QTest::keyClick(editor.LVLCostGrid, Qt::Key_Return);
    EXPECT_FALSE(editor.InInputMode());
    // Input mode: Escape cancels, nothing changes.
    Click(editor.cmdModify);
    TypeInto(editor.Cost, "9");
    QTest::keyClick(editor.Cost, Qt::Key_Escape);
    EXPECT_FALSE(editor.InInputMode());
    EXPECT_EQ(LVLPriceList[1].CostPerMetre, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "LVLCosts.txt"));
    EXPECT_TRUE(editor.Cost->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), editor.LVLCostGrid);
    // A double-click on the grid modifies the row; Enter presses Ok.
    DoubleClickRow(editor.LVLCostGrid, 1);
    EXPECT_TRUE(editor.InInputMode());
    TypeInto(editor.Cost, "3.5");
    QTest::keyClick(editor.Cost, Qt::Key_Enter);
    EXPECT_EQ(LVLPriceList[1].CostPerMetre, 3.5);
    // List mode: Escape closes the window.
    QTest::keyClick(editor.LVLCostGrid, Qt::Key_Escape);
    Settle(0);
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(window.mdi->ChildWindows<LVLCosts>().isEmpty());
}

TEST_F(ListEditorTest, APriceFileThatCannotBeWrittenIsReportedAndThePriceStaysInUse)
{
    LVLCosts& editor = OpenPrices();
    ProgramFolderScope gone(folder / "no-such-folder");
    Click(editor.cmdModify);
    TypeInto(editor.Cost, "12");
    Click(editor.cmdOk);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Messages()[0].title, "File Save Error");
    EXPECT_TRUE(
        Messages()[0].text.contains(QString::fromStdString((folder / "no-such-folder" / "LVLCosts.txt").string()) +
                                    " could not be created: No such file or directory."))
        << Messages()[0].text.toStdString();
    EXPECT_EQ(LVLPriceList[1].CostPerMetre, 12);
    EXPECT_EQ(Cell(editor.LVLCostGrid, 1, 1), "$12.00");
    EXPECT_FALSE(editor.InInputMode());
}

// A price file with lines its reader could not read (they read as no price) is kept, byte for byte, as
// "LVLCosts.txt.bak" before the first change replaces it; the next change keeps no copy, and the
// copy made stays.
TEST_F(ListEditorTest, APriceFileWithLinesThatCouldNotBeReadIsKeptBeforeAChangeReplacesIt)
{
    const std::string original = kSignatureLine + "0003600100"
                                                  "35,85\r\n"      // a decimal comma
                                                  "0003600130\r\n" // a size without a price
                                                  "0003600150"
                                                  "7.5\r\n";
    folder.Write("LVLCosts.txt", original);
    SetUpLVLSections(); // start-up
    LVLCosts& editor = OpenPrices();
    EXPECT_EQ(Cell(editor.LVLCostGrid, RowOfSize(editor, 36, 100), 1), "$0.00");
    EXPECT_EQ(Cell(editor.LVLCostGrid, RowOfSize(editor, 36, 150), 1), "$7.50");

    const auto change = [&](int16_t breadth, int16_t depth, const QString& price) {
        DoubleClickRow(editor.LVLCostGrid, RowOfSize(editor, breadth, depth));
        TypeInto(editor.Cost, price);
        QTest::keyClick(editor.Cost, Qt::Key_Return);
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(editor.InInputMode());
    };
    change(36, 100, "35.85");
    EXPECT_EQ(folder.Read("LVLCosts.txt.bak"), original);
    auto lines = ReadTextFileLines(folder / "LVLCosts.txt");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 28u);
    EXPECT_EQ(lines->at(1), LVLCostsLine(36, 100, 35.85));
    EXPECT_EQ(lines->at(static_cast<std::size_t>(RowOfSize(editor, 36, 150))), LVLCostsLine(36, 150, 7.5));

    change(36, 130, "9");
    EXPECT_EQ(folder.Read("LVLCosts.txt.bak"), original);
    lines = ReadTextFileLines(folder / "LVLCosts.txt");
    EXPECT_EQ(lines->at(static_cast<std::size_t>(RowOfSize(editor, 36, 130))), LVLCostsLine(36, 130, 9));
    EXPECT_EQ(lines->at(1), LVLCostsLine(36, 100, 35.85));
}

TEST_F(ListEditorTest, APriceFileReadWholeGetsNoCopy)
{
    folder.Write("LVLCosts.txt", kSignatureLine + "0003600100"
                                                  "10\r\n"
                                                  "0009000240"
                                                  "99\r\n"); // a size the list does not have is read
    SetUpLVLSections();
    LVLCosts& editor = OpenPrices();
    DoubleClickRow(editor.LVLCostGrid, 1);
    TypeInto(editor.Cost, "11");
    QTest::keyClick(editor.Cost, Qt::Key_Return);
    EXPECT_EQ(ReadTextFileLines(folder / "LVLCosts.txt")->at(1), LVLCostsLine(36, 100, 11));
    EXPECT_FALSE(std::filesystem::exists(folder / "LVLCosts.txt.bak"));
}

// ---------------------------------------------------------------------------------------------
// The two type editors

// What a test needs of either type editor.
struct TypeEditorCase {
    const char* name;
    const char* file;
    std::function<TypeListEditor&(ListEditorTest&)> open;
    bool hasDimension;
    const char* duplicateMessage;
    // A hand-written line that the editor cannot read as written, and what it writes for it.
    const char* unreadableLine;
    const char* unreadableWrittenBack; // nothing: skipped
};

// A test's name and a failure show which editor, not the bytes of its case.
void PrintTo(const TypeEditorCase& c, std::ostream* out) { *out << c.name; }

class TypeEditorTest : public ListEditorTest, public ::testing::WithParamInterface<TypeEditorCase> {
protected:
    TypeListEditor& Open() { return GetParam().open(*this); }
    std::string File() const { return folder.Read(GetParam().file); }
    static QTableWidget* Grid(TypeListEditor& editor) { return editor.findChild<QTableWidget*>(); }

    // Presses Add (or Modify) and types an entry; Ok is left to the test.
    void TypeEntry(TypeListEditor& editor, const QString& description, const QString& dimension, const QString& price)
    {
        TypeInto(editor.Description, description);
        if (editor.Dimension) TypeInto(editor.Dimension, dimension);
        TypeInto(editor.Price, price);
    }
    // A file line of the editor's kind.
    std::string Line(const std::string& description, const std::string& dimension, const std::string& price) const
    {
        auto prefixed = [](const std::string& text) {
            std::string length = std::to_string(CharCount(text));
            return std::string(5 - length.size(), '0') + length + text;
        };
        return prefixed(description) + "," + (GetParam().hasDimension ? prefixed(dimension) + "," : "") + price +
               "\r\n";
    }
};

TEST_P(TypeEditorTest, AddModifyAndDeleteKeepTheGridAndTheFileInStep)
{
    TypeListEditor& editor = Open();
    QTableWidget* grid = Grid(editor);
    const int price = GetParam().hasDimension ? 2 : 1;
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->rowHeight(0), 0); // an empty list
    EXPECT_FALSE(editor.cmdModify->isEnabled());
    EXPECT_FALSE(editor.cmdDelete->isEnabled());

    // Add stays in input mode with empty boxes after each Ok; entries are sorted and selected.
    Click(editor.cmdAdd);
    EXPECT_EQ(editor.EditMode, TypeListEditor::Edit::Add);
    TypeEntry(editor, "Stud Timber", "90x45", " 7.85 ");
    Click(editor.cmdOk);
    EXPECT_TRUE(editor.InInputMode());
    EXPECT_TRUE(editor.Description->text().isEmpty());
    EXPECT_TRUE(editor.Price->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), editor.Description);
    EXPECT_GT(grid->rowHeight(0), 0);
    EXPECT_EQ(Cell(grid, 1, 0), "Stud Timber");
    EXPECT_EQ(Cell(grid, 1, price), "$7.85");
    if (editor.Dimension) {
        EXPECT_EQ(Cell(grid, 1, 1), "90x45");
    }
    EXPECT_EQ(File(), kSignatureLine + Line("Stud Timber", "90x45", "7.85"));

    TypeEntry(editor, "Batten", "", "12");
    QTest::keyClick(editor.Price, Qt::Key_Return); // Enter presses Ok
    EXPECT_EQ(Cell(grid, 1, 0), "Batten");
    EXPECT_EQ(Cell(grid, 1, price), "$12.00");
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(File(), kSignatureLine + Line("Batten", "", "12") + Line("Stud Timber", "90x45", "7.85"));
    QTest::keyClick(editor.Description, Qt::Key_Escape); // Escape cancels the next entry
    EXPECT_FALSE(editor.InInputMode());
    EXPECT_TRUE(editor.cmdModify->isEnabled());

    // Modify fills the boxes from the row, the price as typed; a change of case alone is accepted.
    grid->setCurrentCell(1, 0);
    Click(editor.cmdModify);
    EXPECT_EQ(editor.EditMode, TypeListEditor::Edit::Modify);
    EXPECT_EQ(editor.Description->text(), "Stud Timber");
    EXPECT_EQ(editor.Price->text(), "7.85");
    if (editor.Dimension) {
        EXPECT_EQ(editor.Dimension->text(), "90x45");
    }
    TypeEntry(editor, "STUD TIMBER", "90x45", "-4");
    Click(editor.cmdOk);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(editor.InInputMode());
    // Capitals sort before small letters: "STUD TIMBER" < "Batten" is false, "B" < "S".
    EXPECT_EQ(Cell(grid, 2, 0), "STUD TIMBER");
    EXPECT_EQ(Cell(grid, 2, price), "-$4.00");
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(File(), kSignatureLine + Line("Batten", "", "12") + Line("STUD TIMBER", "90x45", "-4"));

    // Delete asks first; No changes nothing.
    grid->setCurrentCell(0, 0);
    window.messages.PresetAnswer(MessageAnswer::No);
    Click(editor.cmdDelete);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(Messages()[0].text.endsWith("\"Batten\"?"));
    EXPECT_EQ(grid->rowCount(), 2);
    window.messages.PresetAnswer(MessageAnswer::Yes);
    Click(editor.cmdDelete);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(Cell(grid, 1, 0), "STUD TIMBER");
    EXPECT_EQ(File(), kSignatureLine + Line("STUD TIMBER", "90x45", "-4"));

    // The only entry: row 1 is hidden, the file holds the signature alone.
    window.messages.PresetAnswer(MessageAnswer::Yes);
    Click(editor.cmdDelete);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->rowHeight(0), 0);
    EXPECT_FALSE(editor.cmdModify->isEnabled());
    EXPECT_FALSE(editor.cmdDelete->isEnabled());
    EXPECT_EQ(File(), kSignatureLine);
    // A double-click on the empty list does nothing.
    DoubleClickRow(grid, 1);
    EXPECT_FALSE(editor.InInputMode());

    // The same description again is no duplicate of the hidden row.
    Click(editor.cmdAdd);
    TypeEntry(editor, "Stud Timber", "", "1");
    Click(editor.cmdOk);
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_GT(grid->rowHeight(0), 0);
    EXPECT_EQ(File(), kSignatureLine + Line("Stud Timber", "", "1"));
}

TEST_P(TypeEditorTest, ADuplicateDescriptionIsRefusedWithItsMessage)
{
    folder.Write(GetParam().file, kSignatureLine + Line("Stud Timber", "", "7.85") + Line("Batten", "", "2"));
    const std::string before = File();
    TypeListEditor& editor = Open();
    QTableWidget* grid = Grid(editor);
    EXPECT_EQ(Cell(grid, 1, 0), "Stud Timber"); // file order, not sorted
    Click(editor.cmdAdd);
    TypeEntry(editor, "  stud timber ", "", "1");
    Click(editor.cmdOk);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Messages()[0].title, "Error");
    EXPECT_EQ(Messages()[0].text, GetParam().duplicateMessage);
    EXPECT_EQ(QApplication::focusWidget(), editor.Description);
    EXPECT_TRUE(editor.InInputMode());
    EXPECT_EQ(editor.Description->text(), "  stud timber ");
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(File(), before);

    // Modifying another row into an existing description is refused too.
    Click(editor.cmdCancel);
    grid->setCurrentCell(1, 0);
    Click(editor.cmdModify);
    TypeEntry(editor, "STUD TIMBER", "", "2");
    Click(editor.cmdOk);
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(File(), before);
}

TEST_P(TypeEditorTest, PriceChecksAndTheirFocus)
{
    TypeListEditor& editor = Open();
    const std::pair<const char*, const char*> cases[] = {{"", "Price must be input"}, {"abc", "Price must be numeric"}};
    Click(editor.cmdAdd);
    for (const auto& [price, message] : cases) {
        window.messages.Clear();
        TypeEntry(editor, "Nails", "", price);
        Click(editor.cmdOk);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, message);
        EXPECT_EQ(QApplication::focusWidget(), editor.Price);
    }
    window.messages.Clear();
    TypeEntry(editor, "", "", "1");
    Click(editor.cmdOk);
    EXPECT_EQ(Messages().at(0).text, "Description must be input");
    EXPECT_EQ(QApplication::focusWidget(), editor.Description);
    EXPECT_FALSE(std::filesystem::exists(folder / GetParam().file));
}

// A price past the largest the program shows whole ("1e9", eight characters and a number) is refused
// naming the limit, as the user meets it: Add or Modify, Tab to the price box, the price typed, Enter,
// the message answered by Enter in its box. The window stays in input mode with the typed price
// focused and selected; the grid and the file stay as they were. What the user types next replaces
// the price and is taken. One cent inside each limit is taken, one cent past it is not, also as Modify
// writes it from the file (the box takes eight characters).
TEST_P(TypeEditorTest, APriceLargerThanTheProgramShowsIsRefusedNamingTheLargestAndNothingChanges)
{
    folder.Write(GetParam().file, kSignatureLine + Line("Bolt", "", "999999.99") + Line("Screws", "", "1000000"));
    TypeListEditor& editor = Open();
    QTableWidget* grid = Grid(editor);
    const auto shown = [grid] {
        QStringList cells;
        for (int row = 1; row <= grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column) cells << Cell(grid, row, column);
        return cells;
    };
    const std::string most = "Price may be no more than $999,999.99";
    const std::string least = "Price may be no less than -$99,999.99";
    const struct {
        const char* what;
        const char* modified; // the description of the row Modify changes; nothing: Add
        const char* price;
        std::string message;
    } cases[] = {
        {"1e9", nullptr, "1e9", most},
        {"1e300", nullptr, "1e300", most},
        {"a cent past the largest", nullptr, "1e6", most},
        {"a cent past the most negative", nullptr, "-1e5", least},
        {"a cent past the largest, as Modify writes it", "Screws", nullptr, most},
        {"the largest, as Modify writes it", "Bolt", nullptr, ""},
        {"a cent inside the most negative", nullptr, "-99999.9", ""},
    };
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::AnswerMessagesByEnter(window.messages);
        if (c.modified) {
            const QList<QTableWidgetItem*> found = grid->findItems(QString::fromLatin1(c.modified), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(found.first()).center());
            Click(editor.cmdModify);
        } else {
            Click(editor.cmdAdd);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rafter %1").arg(++added));
        }
        testing_support::TabTo(editor.Price);
        if (c.price) QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.price));
        const QString typed = editor.Price->text();
        const QStringList before = shown();
        const std::string file = File();
        testing_support::Press(Qt::Key_Return);
        window.mdi->activateWindow();
        ASSERT_TRUE(testing_support::BecomesActive(*window.mdi));
        Settle(0);
        if (c.message.empty()) {
            EXPECT_TRUE(Messages().empty());
            EXPECT_NE(File().find("," + typed.toStdString() + "\r\n"), std::string::npos) << File();
        } else {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text.toStdString(), c.message);
            EXPECT_TRUE(editor.InInputMode());
            EXPECT_EQ(QApplication::focusWidget(), editor.Price);
            EXPECT_EQ(editor.Price->text(), typed);
            EXPECT_EQ(editor.Price->selectedText(), typed);
            EXPECT_EQ(shown(), before);
            EXPECT_EQ(File(), file);
            // What the user types next replaces the refused price, and is taken.
            testing_support::Press(Qt::Key_5);
            testing_support::Press(Qt::Key_Return);
            EXPECT_NE(File(), file);
        }
        if (editor.InInputMode()) testing_support::Press(Qt::Key_Escape);
        ASSERT_FALSE(editor.InInputMode());
    }
}

TEST_P(TypeEditorTest, EnterAndEscapeInBothModes)
{
    folder.Write(GetParam().file, kSignatureLine + Line("Nails", "", "12.5"));
    TypeListEditor& editor = Open();
    QPointer<TypeListEditor> open = &editor;
    QTableWidget* grid = Grid(editor);
    // List mode: Enter on the grid does nothing; Enter on a focused button presses it.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(editor.InInputMode());
    editor.cmdModify->setFocus();
    QTest::keyClick(editor.cmdModify, Qt::Key_Return);
    EXPECT_TRUE(editor.InInputMode());
    EXPECT_EQ(editor.EditMode, TypeListEditor::Edit::Modify);
    // Input mode: Escape cancels without a change, Enter presses Ok.
    TypeInto(editor.Price, "99");
    QTest::keyClick(editor.Price, Qt::Key_Escape);
    EXPECT_FALSE(editor.InInputMode());
    EXPECT_EQ(Cell(grid, 1, GetParam().hasDimension ? 2 : 1), "$12.50");
    DoubleClickRow(grid, 1);
    EXPECT_TRUE(editor.InInputMode());
    TypeInto(editor.Price, "13");
    QTest::keyClick(editor.Description, Qt::Key_Return);
    EXPECT_FALSE(editor.InInputMode()); // Ok of a Modify returns to list mode
    EXPECT_EQ(File(), kSignatureLine + Line("Nails", "", "13"));
    // List mode: Escape closes.
    QTest::keyClick(grid, Qt::Key_Escape);
    Settle(0);
    EXPECT_TRUE(open.isNull());
}

TEST_P(TypeEditorTest, AFileThatCannotBeWrittenIsReportedAndTheEntryStaysInTheWindow)
{
    TypeListEditor& editor = Open();
    ProgramFolderScope gone(folder / "no-such-folder");
    Click(editor.cmdAdd);
    TypeEntry(editor, "Nails", "", "12.5");
    Click(editor.cmdOk);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "File Save Error");
    EXPECT_TRUE(
        Messages()[0].text.contains(QString::fromStdString((folder / "no-such-folder" / GetParam().file).string()) +
                                    " could not be created: No such file or directory."))
        << Messages()[0].text.toStdString();
    EXPECT_EQ(Cell(Grid(editor), 1, 0), "Nails");
    EXPECT_GT(Grid(editor)->rowHeight(0), 0);
}

// A list file with a line the editor could not read as written is kept, byte for byte, as
// "<name>.bak" before the first accepted change replaces it; the next change keeps no copy and the
// copy made stays. A file read whole gets no copy.
TEST_P(TypeEditorTest, AFileWithALineThatCouldNotBeReadIsKeptBeforeAChangeReplacesIt)
{
    const std::string backup = std::string(GetParam().file) + ".bak";
    const std::string stud = Line("Stud Timber", "90x45", "7.85");
    const std::string original = kSignatureLine + stud + GetParam().unreadableLine + "\r\n";
    const std::string carried =
        GetParam().unreadableWrittenBack ? std::string(GetParam().unreadableWrittenBack) + "\r\n" : std::string();
    folder.Write(GetParam().file, original);
    TypeListEditor& editor = Open();
    const auto add = [&](const QString& description) {
        Click(editor.cmdAdd);
        TypeEntry(editor, description, "", "12.5");
        QTest::keyClick(editor.Price, Qt::Key_Return);
        EXPECT_TRUE(Messages().empty());
        QTest::keyClick(editor.Description, Qt::Key_Escape);
    };
    add("Nails");
    EXPECT_EQ(folder.Read(backup), original);
    EXPECT_EQ(File(), kSignatureLine + carried + Line("Nails", "", "12.5") + stud);

    add("Screws");
    EXPECT_EQ(folder.Read(backup), original);
    EXPECT_EQ(File(), kSignatureLine + carried + Line("Nails", "", "12.5") + Line("Screws", "", "12.5") + stud);
    Click(editor.cmdClose);
    Settle(0);

    // A file read whole: no copy.
    std::filesystem::remove(folder / backup);
    folder.Write(GetParam().file, kSignatureLine + stud);
    TypeListEditor& again = Open();
    Click(again.cmdAdd);
    TypeEntry(again, "Nails", "", "12.5");
    Click(again.cmdOk);
    EXPECT_EQ(File(), kSignatureLine + Line("Nails", "", "12.5") + stud);
    EXPECT_FALSE(std::filesystem::exists(folder / backup));
}

TEST_P(TypeEditorTest, LayoutInBothModes)
{
    folder.Write(GetParam().file, kSignatureLine + Line("Stud Timber", "90x45", "7.85"));
    TypeListEditor& editor = Open();
    EXPECT_TRUE(CutOffTexts(&editor).empty()) << Listed(CutOffTexts(&editor));
    Click(editor.cmdModify);
    EXPECT_TRUE(CutOffTexts(&editor).empty()) << Listed(CutOffTexts(&editor));
    for (QWidget* hidden : {static_cast<QWidget*>(editor.cmdAdd), static_cast<QWidget*>(editor.cmdModify),
                            static_cast<QWidget*>(editor.cmdDelete), static_cast<QWidget*>(editor.cmdClose)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // The grid ends above the first input label with whole rows.
    QTableWidget* grid = Grid(editor);
    EXPECT_LT(grid->geometry().bottom(), editor.Descriptionlbl->y());
    EXPECT_EQ((grid->height() - 2 * grid->frameWidth()) % TwipsToPixels(editor.BaseRowHeight), 0);
}

const TypeEditorCase kTypeEditors[] = {
    {"OtherTimberMemberTypes", "otmt.txt", [](ListEditorTest& t) -> TypeListEditor& { return t.OpenTimberTypes(); },
     true, "Other Timber Member Type already exists with this Description", "00007Battens,00000,12,50", nullptr},
    {"ConstructionMaterials", "ocmt.txt", [](ListEditorTest& t) -> TypeListEditor& { return t.OpenMaterials(); }, false,
     "Other Construction Material already exists with this Description", "Battens 12.50", "00013Battens 12.50,0"},
};
INSTANTIATE_TEST_SUITE_P(TypeEditors, TypeEditorTest, ::testing::ValuesIn(kTypeEditors),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// What all three do

// The three list files read as one rule reads a price: a line whose price the program cannot read
// ("35,85", "12abc", "NaN", "inf", "0x10", "1e400", none at all) is never shown as some other
// price. The LVL prices show its size unpriced, the other timber member types leave it out, the
// materials show it without a price ("0", $0.00). The file is kept byte for byte as "<name>.bak"
// before the first change, made from the keyboard, replaces it; the file written then reads whole,
// so a second change keeps the copy as it was and makes no other.
TEST_F(ListEditorTest, AListFileWithPricesItCannotReadShowsNoneOfThemAndIsKeptBeforeAChange)
{
    const std::vector<std::string> unreadable = {"35,85", "12abc", "NaN", "inf", "0x10", "1e400", ""};
    const auto digits = [](int value) {
        const std::string text = std::to_string(value);
        return std::string(5 - text.size(), '0') + text;
    };
    struct List {
        const char* file;
        std::function<std::string(std::size_t k, const std::string& price)> line; // the k-th line (from 1)
        std::function<ListEditor&()> open;
        std::function<void(ListEditor&)> check;       // what the editor shows of the file
        std::function<void(ListEditor&, int)> change; // the user's change, from the keyboard
        std::function<bool(const std::vector<std::string>&)> readWhole;
    };
    const auto typeEditor = [](ListEditor& editor) -> TypeListEditor& {
        return *qobject_cast<TypeListEditor*>(&editor);
    };
    const auto addByKeys = [&](ListEditor& editor, int n) {
        TypeListEditor& types = typeEditor(editor);
        Click(types.cmdAdd);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Added %1").arg(n));
        testing_support::TabTo(types.Price);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    const List lists[] = {
        {"LVLCosts.txt",
         [&](std::size_t k, const std::string& price) {
             return digits(LVLPriceList[k].Breadth) + digits(LVLPriceList[k].Depth) + price;
         },
         [&]() -> ListEditor& { return OpenPrices(); },
         [&](ListEditor& editor) {
             const QTableWidget* grid = static_cast<LVLCosts&>(editor).LVLCostGrid;
             EXPECT_EQ(Cell(grid, 1, 1), "$7.50");
             for (std::size_t k = 2; k <= unreadable.size() + 1; ++k)
                 EXPECT_EQ(Cell(grid, static_cast<int>(k), 1), "$0.00") << unreadable[k - 2];
         },
         [&](ListEditor& editor, int n) {
             auto& prices = static_cast<LVLCosts&>(editor);
             DoubleClickRow(prices.LVLCostGrid, n);
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9.5"));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         [](const std::vector<std::string>& lines) { return ReadLVLCostsLines(lines).size() == lines.size() - 1; }},
        {"otmt.txt",
         [](std::size_t k, const std::string& price) { return "00005Type" + std::to_string(k) + ",00000," + price; },
         [&]() -> ListEditor& { return OpenTimberTypes(); },
         [&](ListEditor& editor) {
             const QTableWidget* grid = static_cast<OTMT&>(editor).MemberTypeGrid;
             EXPECT_EQ(grid->rowCount(), 1); // the lines it cannot read are left out
             EXPECT_EQ(Cell(grid, 1, 0), "Type1");
             EXPECT_EQ(Cell(grid, 1, 2), "$7.50");
         },
         addByKeys,
         [](const std::vector<std::string>& lines) {
             return ReadOtherTimberMemberTypeLines(lines).size() == lines.size() - 1;
         }},
        {"ocmt.txt",
         [](std::size_t k, const std::string& price) { return "00005Type" + std::to_string(k) + "," + price; },
         [&]() -> ListEditor& { return OpenMaterials(); },
         [&](ListEditor& editor) {
             auto& materials = static_cast<MT&>(editor);
             QTableWidget* grid = materials.MaterialTypeGrid;
             ASSERT_EQ(grid->rowCount(), static_cast<int>(unreadable.size()) + 1);
             EXPECT_EQ(Cell(grid, 1, 1), "$7.50");
             for (int row = 2; row <= grid->rowCount(); ++row) {
                 EXPECT_EQ(Cell(grid, row, 1), "$0.00") << unreadable[static_cast<std::size_t>(row - 2)];
                 grid->setCurrentCell(row - 1, 0);
                 Click(materials.cmdModify);
                 EXPECT_EQ(materials.Price->text(), "0"); // no price: none to offer
                 Click(materials.cmdCancel);
             }
         },
         addByKeys,
         [](const std::vector<std::string>& lines) {
             return std::all_of(lines.begin() + 1, lines.end(), ConstructionMaterialTypeLineReadAsWritten);
         }},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.file);
        std::string original = kSignatureLine + list.line(1, "7.5") + "\r\n";
        for (std::size_t k = 0; k < unreadable.size(); ++k) original += list.line(k + 2, unreadable[k]) + "\r\n";
        folder.Write(list.file, original);
        SetUpLVLSections(); // start-up reads the price file
        ListEditor& editor = list.open();
        list.check(editor);
        const std::string backup = std::string(list.file) + ".bak";
        EXPECT_FALSE(std::filesystem::exists(folder / backup)); // reading keeps nothing yet
        for (int change = 1; change <= 2; ++change) {
            list.change(editor, change);
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(folder.Read(backup), original);
            const auto written = ReadTextFileLines(folder / list.file);
            ASSERT_TRUE(written);
            EXPECT_TRUE(list.readWhole(*written));
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
        editor.Discard();
        Settle(0);
        std::filesystem::remove(folder / list.file);
        std::filesystem::remove(folder / backup);
    }
}

// What keeps row `row` (from 1) of `grid` from being in the user's sight, as the grid shows it now;
// empty when it is: each of its cells the user sees lies whole inside the grid's view, and its first
// cell paints `text`.
std::string RowNotInSight(QTableWidget* grid, int row, const QString& text)
{
    const QRect view = grid->viewport()->rect();
    std::string problem;
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (grid->isColumnHidden(column) || grid->columnWidth(column) == 0) continue;
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
        if (!view.contains(cell))
            problem += " cell " + std::to_string(column) + " lies at " + std::to_string(cell.top()) + ".." +
                       std::to_string(cell.bottom()) + " px, the view shows 0.." + std::to_string(view.bottom()) + ";";
    }
    QString painted;
    if (problem.empty())
        for (const auto& run : testing_support::PaintedInCell(grid, row - 1, 0)) painted += run.text;
    if (problem.empty() && painted != text)
        problem += " its first cell paints \"" + painted.toStdString() + "\", not \"" + text.toStdString() + "\";";
    return problem.empty() ? std::string() : "row " + std::to_string(row) + ":" + problem;
}

TEST_F(ListEditorTest, TheRowBeingModifiedStaysInSightWhenTheGridShrinksForTheEntryBoxes)
{
    // Lists longer than either mode's grid shows: the 27 sizes, and 40 entries in each type list.
    constexpr int kEntries = 40;
    std::string timber = kSignatureLine;
    std::string materials = kSignatureLine;
    for (int i = 1; i <= kEntries; ++i) {
        const std::string description = QStringLiteral("Entry %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        timber += "00008" + description + ",0000590x45," + std::to_string(i) + "\r\n";
        materials += "00008" + description + "," + std::to_string(i) + "\r\n";
    }
    folder.Write("otmt.txt", timber);
    folder.Write("ocmt.txt", materials);

    // Each editor, and the text its entry boxes name the modified row by (the row's first cell): the
    // price editor's label after its words, the type editors' Description box.
    const struct {
        const char* name;
        std::function<ListEditor&(ListEditorTest&)> open;
        std::function<QString(ListEditor&)> modified;
    } editors[] = {
        {"LVL prices", [](ListEditorTest& t) -> ListEditor& { return t.OpenPrices(); },
         [](ListEditor& e) {
             return static_cast<LVLCosts&>(e).Descriptionlbl->text().remove(
                 QStringLiteral("Price Per Lineal Metre for "));
         }},
        {"other timber member types", [](ListEditorTest& t) -> ListEditor& { return t.OpenTimberTypes(); },
         [](ListEditor& e) { return static_cast<TypeListEditor&>(e).Description->text(); }},
        {"construction materials", [](ListEditorTest& t) -> ListEditor& { return t.OpenMaterials(); },
         [](ListEditor& e) { return static_cast<TypeListEditor&>(e).Description->text(); }},
    };
    // How the user picks the row: a click on the first row, a click on the lowest row the list shows
    // whole (which the shrunken grid would leave below its bottom), Ctrl+End for the last row.
    enum class Pick { First, LowestInSight, Last };
    const std::pair<Pick, const char*> picks[] = {
        {Pick::First, "the first row, clicked"},
        {Pick::LowestInSight, "the lowest row in sight, clicked"},
        {Pick::Last, "the last row, by Ctrl+End"},
    };
    for (const auto& e : editors) {
        for (const auto& [pick, how] : picks) {
            SCOPED_TRACE(std::string(e.name) + ", " + how);
            ListEditor& editor = e.open(*this);
            auto button = [&editor](const char* name) {
                return editor.findChild<QPushButton*>(QString::fromLatin1(name));
            };
            QTableWidget* grid = editor.findChild<QTableWidget*>();
            ASSERT_GT(grid->rowCount(), grid->rowAt(grid->viewport()->height() - 1) + 1) << "the list scrolls";
            int row = 0;
            if (pick == Pick::Last) {
                QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
                row = grid->rowCount();
            } else {
                row = pick == Pick::First ? 1 : grid->rowAt(grid->viewport()->height() - 1) + 1;
                const QPoint centre = grid->visualRect(grid->model()->index(row - 1, 0)).center();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
            }
            ASSERT_EQ(grid->currentRow() + 1, row);
            const int listHeight = grid->viewport()->height();

            Click(button("cmdModify"));
            ASSERT_TRUE(editor.InInputMode());
            ASSERT_LT(grid->viewport()->height(), listHeight) << "the grid shrinks for the entry boxes";
            EXPECT_EQ(RowNotInSight(grid, row, e.modified(editor)), "");

            // Back in list mode the grid grows, and the row is still in sight.
            Click(button("cmdCancel"));
            ASSERT_FALSE(editor.InInputMode());
            EXPECT_EQ(RowNotInSight(grid, row, Cell(grid, row, 0)), "");
            Click(button("cmdClose"));
            Settle(0);
        }
    }
}

// What the user sees of the main window's area where `editor` shows its controls, on the screen: the
// visible part of the area and of the view through which the editor's frame shows its layout.
QRect VisibleFor(ListEditor& editor)
{
    const QWidget* area = editor.SubWindow()->mdiArea()->viewport();
    QRect visible(area->mapToGlobal(QPoint(0, 0)), area->size());
    if (const QScrollArea* view = LayoutViewOf(editor.SubWindow()))
        visible &= QRect(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    return visible;
}

// The cells of the current row of `grid` that the grid shows (its columns the user sees, as far as
// its view shows them), on the screen.
QRect CurrentRowOnScreen(const QTableWidget* grid)
{
    QRect row;
    for (int column = 0; column < grid->columnCount(); ++column)
        if (!grid->isColumnHidden(column) && grid->columnWidth(column) > 0)
            row |= grid->visualRect(grid->model()->index(grid->currentRow(), column)) & grid->viewport()->rect();
    return {grid->viewport()->mapToGlobal(row.topLeft()), row.size()};
}

QRect OnScreen(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

std::string Where(const QRect& r)
{
    return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " (" + std::to_string(r.width()) + " x " +
           std::to_string(r.height()) + ")";
}

TEST_F(ListEditorTest, ModifyKeepsTheRowItModifiesInSightWithTheBoxItFocusesInASmallScrolledMainWindow)
{
    // Modify of the first row in a main window smaller than the editor, the area scrolled down to the
    // editor's commands (and, tiled, the editor's own view too): the entry box the focus goes to and
    // the row being modified both show, by the least scroll, wherever the visible part holds both;
    // where it cannot, the box shows. Judged by where Qt puts them on the screen.
    std::string timber = kSignatureLine;
    std::string materials = kSignatureLine;
    for (int i = 1; i <= 40; ++i) {
        const std::string description = QStringLiteral("Entry %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        timber += "00008" + description + ",0000590x45," + std::to_string(i) + "\r\n";
        materials += "00008" + description + "," + std::to_string(i) + "\r\n";
    }
    folder.Write("otmt.txt", timber);
    folder.Write("ocmt.txt", materials);
    const struct {
        const char* name;
        std::function<ListEditor&(ListEditorTest&)> open;
    } editors[] = {
        {"LVL prices", [](ListEditorTest& t) -> ListEditor& { return t.OpenPrices(); }},
        {"other timber member types", [](ListEditorTest& t) -> ListEditor& { return t.OpenTimberTypes(); }},
        {"construction materials", [](ListEditorTest& t) -> ListEditor& { return t.OpenMaterials(); }},
    };
    // Main windows whose visible part holds the row with the box, but not the whole editor; and one
    // too low for both. The editor as it opened, or tiled, so that its own view scrolls too.
    const struct {
        const char* what;
        QSize mainWindow;
        bool tiled;
    } rooms[] = {
        {"800 x 370", {800, 370}, false}, {"800 x 380, tiled", {800, 380}, true}, {"640 x 345", {640, 345}, false},
        {"480 x 260", {480, 260}, false}, {"480 x 240, tiled", {480, 240}, true},
    };
    // Modify by the keys (Tab to it, Space; Enter) and by the mouse.
    enum class Way { Space, Enter, Click };
    const std::pair<Way, const char*> ways[] = {{Way::Space, "Space"}, {Way::Enter, "Enter"}, {Way::Click, "a click"}};
    int both = 0;
    int boxOnly = 0;
    for (const auto& e : editors) {
        for (const auto& room : rooms) {
            for (const auto& [way, how] : ways) {
                SCOPED_TRACE(std::string(e.name) + ", " + room.what + ", " + how);
                window.mdi->showNormal();
                window.mdi->resize(room.mainWindow);
                Settle();
                ListEditor& editor = e.open(*this);
                Settle();
                if (room.tiled) {
                    window.mdi->findChild<QAction*>(QStringLiteral("mnu_Window_TileHorizontally"))->trigger();
                    Settle();
                }
                QTableWidget* grid = editor.findChild<QTableWidget*>();
                auto* modify = editor.findChild<QPushButton*>(QStringLiteral("cmdModify"));
                ASSERT_EQ(grid->currentRow(), 0) << "the first row is current as the editor opens";
                // The user scrolls down to the commands, by the scroll bars.
                QMdiArea* area = editor.SubWindow()->mdiArea();
                for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(area),
                                                  static_cast<QAbstractScrollArea*>(LayoutViewOf(editor.SubWindow()))})
                    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
                Settle(0);
                ASSERT_FALSE(VisibleFor(editor).contains(CurrentRowOnScreen(grid)))
                    << "the row shows: nothing to try; row " << Where(CurrentRowOnScreen(grid)) << " visible "
                    << Where(VisibleFor(editor)) << " frame " << Where(OnScreen(editor.SubWindow()));
                if (way == Way::Click) {
                    ASSERT_TRUE(VisibleFor(editor).contains(OnScreen(modify))) << "Modify out of sight";
                    Click(modify);
                } else {
                    while (QApplication::focusWidget() != modify)
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QTest::keyClick(modify, way == Way::Space ? Qt::Key_Space : Qt::Key_Return);
                }
                Settle(0);
                ASSERT_TRUE(editor.InInputMode());
                QWidget* box = QApplication::focusWidget();
                ASSERT_NE(qobject_cast<QLineEdit*>(box), nullptr) << "the focus is not in an entry box";
                const QRect visible = VisibleFor(editor);
                const QRect row = CurrentRowOnScreen(grid);
                ASSERT_FALSE(row.isEmpty()) << "the grid shows no row being modified";
                EXPECT_TRUE(visible.contains(OnScreen(box)))
                    << "the box lies at " << Where(OnScreen(box)) << ", the user sees " << Where(visible);
                const QRect span = row | OnScreen(box);
                if (span.width() <= visible.width() && span.height() <= visible.height()) {
                    ++both;
                    EXPECT_TRUE(visible.contains(row))
                        << "the row lies at " << Where(row) << ", the user sees " << Where(visible);
                    // The least scroll: the row or the box at an edge of what the user sees.
                    EXPECT_TRUE(row.top() == visible.top() || OnScreen(box).bottom() == visible.bottom())
                        << "the row lies at " << Where(row) << ", the box at " << Where(OnScreen(box))
                        << ", the user sees " << Where(visible);
                } else {
                    ++boxOnly;
                }
                editor.Discard();
                Settle(0);
            }
        }
    }
    EXPECT_GT(both, 0) << "no visible part held both";
    EXPECT_GT(boxOnly, 0) << "every visible part held both";
}

// Where the grid paints `text` in its view: the top of its glyphs, in the view's pixels; none where
// it paints it nowhere in sight.
std::optional<qreal> PaintedTop(QTableWidget* grid, const QString& text)
{
    for (const auto& run : testing_support::PaintedTexts(grid->viewport(), QRegion(grid->viewport()->rect())))
        if (run.text == text) return run.glyphs.top();
    return std::nullopt;
}

TEST_F(ListEditorTest, ARowInSightStaysWhereItWasWhenTheGridShrinksAndGrows)
{
    constexpr int kEntries = 40;
    std::string materials = kSignatureLine;
    for (int i = 1; i <= kEntries; ++i)
        materials += "00008" + QStringLiteral("Entry %1").arg(i, 2, 10, QLatin1Char('0')).toStdString() + "," +
                     std::to_string(i) + "\r\n";
    folder.Write("ocmt.txt", materials);

    const struct {
        const char* name;
        std::function<ListEditor&(ListEditorTest&)> open;
    } editors[] = {
        {"LVL prices", [](ListEditorTest& t) -> ListEditor& { return t.OpenPrices(); }},
        {"construction materials", [](ListEditorTest& t) -> ListEditor& { return t.OpenMaterials(); }},
    };
    // The row the user clicks: the second, with the list at its top; the second in sight, with the
    // list at its end (Ctrl+End first).
    for (const auto& e : editors) {
        for (const bool atEnd : {false, true}) {
            SCOPED_TRACE(std::string(e.name) + (atEnd ? ", the list at its end" : ", the list at its top"));
            ListEditor& editor = e.open(*this);
            QTableWidget* grid = editor.findChild<QTableWidget*>();
            if (atEnd) QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
            const int row = grid->rowAt(0) + 2;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row - 1, 0)).center());
            ASSERT_EQ(grid->currentRow() + 1, row);
            const QString text = Cell(grid, row, 0);
            const std::optional<qreal> shown = PaintedTop(grid, text);
            ASSERT_TRUE(shown.has_value());

            Click(editor.findChild<QPushButton*>(QStringLiteral("cmdModify")));
            ASSERT_TRUE(editor.InInputMode());
            EXPECT_EQ(PaintedTop(grid, text), shown) << "in the shrunken grid";
            Click(editor.findChild<QPushButton*>(QStringLiteral("cmdCancel")));
            EXPECT_EQ(PaintedTop(grid, text), shown) << "back in the list";
            Click(editor.findChild<QPushButton*>(QStringLiteral("cmdClose")));
            Settle(0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// What only one of them does

TEST_F(ListEditorTest, TimberTypesFollowTheDimensionRuleAndReachTheListWhenTheEditorCloses)
{
    folder.Write("otmt.txt", kSignatureLine + "00006Batten,00000,2\r\n");
    LoadOtherTimberMemberTypes();
    OTMT& editor = OpenTimberTypes();
    EXPECT_EQ(editor.windowTitle(), "Other Timber Member Types");
    Click(editor.cmdAdd);
    const std::pair<const char*, const char*> refused[] = {
        {"90X45", "Invalid format for Dimension"},
        {"0x45", "Depth portion of Dimension must be greater than zero"},
        // What a job would keep as 0 whole millimetres, a half going to the even one.
        {"0.4x45", "Depth portion of Dimension must be greater than zero"},
        {"45x0.4", "Breadth portion of Dimension must be greater than zero"},
        {"1e-1x45", "Depth portion of Dimension must be greater than zero"},
        {"0.5x45", "Depth portion of Dimension must be greater than zero"},
        {"90x10000", "Breadth portion of Dimension is too large (9999 is maximum)"},
        {"90xabc", "Breadth portion of Dimension must be numeric"},
    };
    for (const auto& [dimension, message] : refused) {
        window.messages.Clear();
        TypeInto(editor.Description, "Stud Timber");
        TypeInto(editor.Dimension, dimension);
        TypeInto(editor.Price, ""); // the dimension's message comes before the price's
        Click(editor.cmdOk);
        ASSERT_EQ(Messages().size(), 1u) << dimension;
        EXPECT_EQ(Messages()[0].text, message);
        EXPECT_EQ(QApplication::focusWidget(), editor.Dimension);
    }
    window.messages.Clear();
    TypeInto(editor.Dimension, " 90 x 45 ");
    TypeInto(editor.Price, "7.85");
    Click(editor.cmdOk);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Cell(editor.MemberTypeGrid, 2, 1), "90 x 45");
    // The program's list follows the file only once the editor has closed.
    EXPECT_EQ(OtherTimberMemberTypes.size(), 1u);
    Click(editor.cmdCancel);
    Click(editor.cmdClose);
    Settle(0);
    ASSERT_EQ(OtherTimberMemberTypes.size(), 2u);
    EXPECT_EQ(OtherTimberMemberTypes[2], (OtherTimberMemberType{"Stud Timber", "90 x 45", "7.85"}));
}

TEST_F(ListEditorTest, HandWrittenMaterialLinesAreShownAndWrittenBackInTheirForm)
{
    folder.Write("ocmt.txt", kSignatureLine + "Galvanised staples\r\n00005Nails,abc\r\n00005Bolts, 2.50 \r\n");
    MT& editor = OpenMaterials();
    EXPECT_EQ(editor.windowTitle(), "Other Construction Materials");
    EXPECT_EQ(Cell(editor.MaterialTypeGrid, 1, 0), "Galvanised staples");
    EXPECT_EQ(Cell(editor.MaterialTypeGrid, 1, 1), "$0.00");
    EXPECT_EQ(Cell(editor.MaterialTypeGrid, 2, 1), "$0.00");
    EXPECT_EQ(Cell(editor.MaterialTypeGrid, 3, 1), "$2.50");
    // A price is kept as the file wrote it, a price that is no number is none: Modify shows them
    // so.
    for (const auto& [row, price] : {std::pair{1, "0"}, {2, " 2.50 "}}) {
        editor.MaterialTypeGrid->setCurrentCell(row, 0);
        Click(editor.cmdModify);
        EXPECT_EQ(editor.Price->text(), price);
        Click(editor.cmdCancel);
    }
    Click(editor.cmdAdd);
    TypeInto(editor.Description, "Bolt, M12 x 150mm");
    TypeInto(editor.Price, "3");
    Click(editor.cmdOk);
    EXPECT_EQ(folder.Read("ocmt.txt"), kSignatureLine + "00017Bolt, M12 x 150mm,3\r\n00005Bolts, 2.50 \r\n"
                                                        "00018Galvanised staples,0\r\n00005Nails,0\r\n");
}

TEST_F(ListEditorTest, TypingLimitsBindOnlyWhatIsTyped)
{
    LVLPriceList[1].CostPerMetre = 1234.5;
    LVLCosts& prices = OpenPrices();
    Click(prices.cmdModify);
    EXPECT_EQ(prices.Cost->text(), "1234.50"); // longer than six: written whole
    // The box shows the written text from its start; the user goes to its end to shorten it.
    QTest::keyClick(prices.Cost, Qt::Key_End);
    QTest::keyClick(prices.Cost, Qt::Key_Backspace);
    EXPECT_EQ(prices.Cost->text(), "1234.5"); // and can be shortened
    TypeInto(prices.Cost, "12345678");
    EXPECT_EQ(prices.Cost->text(), "123456");
    Click(prices.cmdCancel);

    MT& materials = OpenMaterials();
    Click(materials.cmdAdd);
    TypeInto(materials.Description, QString(40, QLatin1Char('a')));
    EXPECT_EQ(materials.Description->text().size(), 30);
    // Characters the 8-bit file has no place for are refused as they are typed or pasted.
    TypeInto(materials.Description, QStringLiteral("Nails "));
    materials.Description->insert(QStringLiteral("\u4E2D"));
    materials.Description->insert(QStringLiteral("\u00E9"));
    EXPECT_EQ(materials.Description->text(), QStringLiteral("Nails \u00E9"));
}

TEST_F(ListEditorTest, PriceEditorLayoutAndGridFitting)
{
    LVLCosts& editor = OpenPrices();
    // The standard row height of the window's font: 240 twips, or more where the font needs it.
    EXPECT_GE(editor.BaseRowHeight, 240);
    const int row = TwipsToPixels(editor.BaseRowHeight);
    const QTableWidget* grid = editor.LVLCostGrid;
    EXPECT_EQ(grid->rowHeight(0), row);
    EXPECT_EQ(grid->horizontalHeader()->height(), row);
    const int listRows = FittedGridRows(4440 + 285 - 120, editor.BaseRowHeight);
    const int inputRows = FittedGridRows(4440 - 240, editor.BaseRowHeight);
    EXPECT_GE(listRows, inputRows + 2);
    EXPECT_EQ(grid->height() - 2 * grid->frameWidth(), listRows * row);
    EXPECT_TRUE(CutOffTexts(&editor).empty()) << Listed(CutOffTexts(&editor));
    editor.LVLCostGrid->setCurrentCell(26, 0);
    Click(editor.cmdModify);
    EXPECT_EQ(grid->height() - 2 * grid->frameWidth(), inputRows * row);
    EXPECT_LT(grid->geometry().bottom(), editor.Descriptionlbl->y());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_TRUE(editor.cmdModify->isHidden());
    EXPECT_TRUE(editor.cmdClose->isHidden());
    EXPECT_TRUE(CutOffTexts(&editor).empty()) << Listed(CutOffTexts(&editor));
}

TEST_F(ListEditorTest, EachEditorPaintsItsPricesWholeAndItsDescriptionsInTheGridsFont)
{
    // A list file may hold a price longer than the user may type: each editor paints a price wider
    // than its column whole, in a smaller font, as every amount is painted. A description wider than
    // its column is no amount: it keeps the grid's font.
    const std::string price = "9999999.99";
    const std::string description(50, 'W');
    LVLPriceList[1].CostPerMetre = *ReadNumber(price);
    folder.Write("otmt.txt", kSignatureLine + "00050" + description + ",0000590x45," + price + "\r\n");
    folder.Write("ocmt.txt", kSignatureLine + "00050" + description + "," + price + "\r\n");
    const struct {
        const char* name;
        QTableWidget* grid;
        bool described;
    } editors[] = {
        {"LVL prices", OpenPrices().LVLCostGrid, false},
        {"other timber member types", OpenTimberTypes().MemberTypeGrid, true},
        {"construction materials", OpenMaterials().MaterialTypeGrid, true},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.name);
        QTableWidget* grid = e.grid;
        const qreal gridPixels = QFontInfo(grid->font()).pixelSize();
        auto painted = [grid](int column) {
            return testing_support::PaintedTexts(grid->viewport(),
                                                 QRegion(grid->visualItemRect(grid->item(0, column))));
        };
        const int priceColumn = testing_support::PriceColumn(grid);
        ASSERT_GE(priceColumn, 0);
        EXPECT_EQ(testing_support::CellNotShownWhole(grid, 0, priceColumn), "");
        const auto priceRuns = painted(priceColumn);
        ASSERT_FALSE(priceRuns.empty());
        EXPECT_LT(priceRuns.front().pixels, gridPixels)
            << "a price wider than its column in the grid's font is painted in a smaller one";
        if (e.described) {
            EXPECT_EQ(Cell(grid, 1, 0).toStdString(), description);
            for (const auto& run : painted(0)) EXPECT_EQ(run.pixels, gridPixels) << run.text.toStdString();
        }
    }
}

TEST_F(ListEditorTest, AnEditorIsWiderThanDesignedOnlyToKeepItsMarginBesideAWidenedPriceBox)
{
    // What the user sees with the price box shown: the blank between the box and the window's right
    // edge, against the 120 twips the design keeps there, and the window's size against its design
    // (outer sizes, less 120 twips of borders across and 390 of title bar and borders down). The LVL
    // price box, widened for a price with its cents, would reach into that margin: its window grows
    // just enough to keep the margin beside it. The type lists' price boxes stay well inside theirs:
    // those windows keep their designed size, the materials editor's too, although its Description
    // box, which takes no number, ends nearer to its edge.
    LVLCosts& prices = OpenPrices();
    OTMT& timber = OpenTimberTypes();
    MT& materials = OpenMaterials();
    const struct {
        const char* name;
        ListEditor& window;
        QPushButton* command; // shows the price box
        QLineEdit* price;
        QSize designedTwips;
        bool grows;
    } editors[] = {
        {"LVL prices", prices, prices.cmdModify, prices.Cost, {3615, 5685}, true},
        {"other timber member types", timber, timber.cmdAdd, timber.Price, {6165, 6180}, false},
        {"construction materials", materials, materials.cmdAdd, materials.Price, {3816, 5835}, false},
    };
    const int margin = TwipsToPixels(120);
    for (const auto& e : editors) {
        SCOPED_TRACE(e.name);
        Click(e.command);
        ASSERT_TRUE(e.price->isVisible());
        const QMdiSubWindow* frame = e.window.SubWindow();
        const QRect inside = frame->contentsRect();
        const int blank = inside.right() - e.price->mapTo(frame, QPoint(e.price->width() - 1, 0)).x();
        const QSize designed(TwipsToPixels(e.designedTwips.width() - 120),
                             TwipsToPixels(e.designedTwips.height() - 390));
        if (e.grows) {
            EXPECT_EQ(blank, margin);
            EXPECT_GT(inside.width(), designed.width());
        } else {
            EXPECT_GE(blank, margin);
            EXPECT_EQ(inside.width(), designed.width());
        }
        EXPECT_EQ(inside.height(), designed.height());
    }
}

TEST_F(ListEditorTest, TabOrders)
{
    auto order = [](QWidget* first, int count) {
        std::vector<std::string> names;
        QWidget* widget = first;
        for (int i = 0; i < count; ++i) {
            names.push_back(widget->objectName().toStdString());
            widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus || widget->parentWidget() != first->parentWidget())
                widget = widget->nextInFocusChain();
        }
        return names;
    };
    LVLCosts& prices = OpenPrices();
    EXPECT_EQ(order(prices.cmdModify, 6),
              (std::vector<std::string>{"cmdModify", "Cost", "cmdOk", "cmdCancel", "LVLCostGrid", "cmdClose"}));
    OTMT& timber = OpenTimberTypes();
    EXPECT_EQ(order(timber.MemberTypeGrid, 10),
              (std::vector<std::string>{"MemberTypeGrid", "cmdAdd", "cmdModify", "cmdDelete", "cmdClose", "Description",
                                        "Dimension", "Price", "cmdOk", "cmdCancel"}));
    MT& materials = OpenMaterials();
    EXPECT_EQ(order(materials.MaterialTypeGrid, 9),
              (std::vector<std::string>{"MaterialTypeGrid", "cmdAdd", "cmdModify", "cmdDelete", "Description", "Price",
                                        "cmdOk", "cmdCancel", "cmdClose"}));
}

} // namespace
} // namespace spanwright
