// Every grid that shows amounts (the job window's three lists, the three list editors, the
// calculator's found members) paints each amount whole, on one line, inside its cell: the columns
// keep their designed widths, and an amount wider than its cell's room is painted in the grid's font
// reduced just enough to fit, to no less than 7 pixels. A cell whose text is still cut shows its
// whole text as its tooltip. Every cost, total and order length the job takes shows whole. Judged
// by what Qt paints, also at each scaling of the desktop (the tests run again at 125 to 200 %).
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "app/app_test_support.h"
#include "app/jobs/job_window_fixture.h"
#include "app/layout_checks.h"
#include "app/lists/list_editors.h"
#include "app/painted_text.h"
#include "app/platform/fixed_grid.h"
#include "app/platform/window_helpers.h"
#include "core/calculator/result_tables.h"
#include "core/jobs/job_file.h"
#include "core/jobs/job_records.h"
#include "core/jobs/job_rows.h"
#include "core/lists/price_limits.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The smallest size an amount may be painted in, stated here rather than read from the program, so
// that a change of the program's own turns these tests red.
constexpr qreal kSmallestAmountPixels = 7;

// What keeps the amount of a cell from being painted whole on one line at 7 pixels or more; empty
// when nothing does.
std::string AmountNotShownWhole(QTableWidget* grid, int row, int column)
{
    std::string problem = CellNotShownWhole(grid, row, column);
    const auto runs = PaintedInCell(grid, row, column);
    for (const PaintedText& run : runs) {
        if (run.pixels < kSmallestAmountPixels)
            problem += " \"" + run.text.toStdString() + "\" painted " + std::to_string(run.pixels) + " px high;";
        if (run.glyphs.top() != runs.front().glyphs.top())
            problem += " \"" + run.text.toStdString() + "\" painted on a line of its own;";
    }
    return problem;
}

// Where an amount is painted smaller than the grid's font, what shows that one pixel more would fit
// too: its width in the font it was painted in, one pixel higher, within the room the cell gives it
// (the cell less the blank the right-aligned amount keeps at its right, on either side).
std::string ReducedMoreThanNeeded(QTableWidget* grid, int row, int column)
{
    const auto runs = PaintedInCell(grid, row, column);
    if (runs.size() != 1 || runs.front().pixels >= QFontInfo(grid->font()).pixelSize()) return {};
    const PaintedText& painted = runs.front();
    const qreal room = painted.clip.width() - 2 * (painted.clip.right() - painted.glyphs.right());
    QFont larger = painted.font;
    larger.setPixelSize(static_cast<int>(painted.pixels) + 1);
    if (QFontMetricsF(larger).horizontalAdvance(painted.text) > room) return {};
    return "painted " + std::to_string(painted.pixels) + " px high where " + std::to_string(larger.pixelSize()) +
           " px fits";
}

class AmountCells : public JobWindow {
protected:
    // A grid cell that shows an amount, once the program has put the amount there.
    struct Cell {
        QTableWidget* grid = nullptr;
        int row = 0;
        int column = 0;
    };
    // Puts `amount` (a number as the user types it) where a grid shows it, as the program does.
    using Showing = std::function<Cell(const std::string& amount)>;

    // The job window's cells: a member or material priced `amount`, one of it, one metre long, so that
    // its cost is the amount too.
    Cell LVLMemberCell(const std::string& amount, int column)
    {
        JR& job = NewJobWindow();
        EXPECT_TRUE(job.SetUpLVLMember(
            MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 1, 1, *ReadNumber(amount), "4.5,1,0,,600,40,2,"}, 0,
            false));
        job.JRTab->setCurrentIndex(0);
        Settle(0);
        return {job.LVLMemberGrid, 0, column};
    }
    Cell OtherMemberCell(const std::string& amount, int column, const std::string& description = "Stud Timber")
    {
        JR& job = NewJobWindow();
        window.modals.PresetAnswer<JR_OthMembrs>([=](JR_OthMembrs& dialog) {
            dialog.MemberType->setEditText(Q(description));
            dialog.Dimension->setText("90x45");
            dialog.OrderLength->setText("1");
            dialog.Qty->setText("1");
            dialog.Cost->setText(Q(amount));
            dialog.cmdOk->click();
        });
        job.cmdOthAdd->click();
        Settle(0);
        return {job.OtherMemberGrid, 0, column};
    }
    Cell MaterialCell(const std::string& amount, int column)
    {
        JR& job = NewJobWindow();
        AddMaterial(job, "Nails", "1", amount.c_str());
        job.JRTab->setCurrentIndex(2);
        Settle(0);
        return {job.MaterialsGrid, 0, column};
    }
    // The same rows read from a job file, which may hold a price larger than a user can type: the way
    // to a cost past the largest price, one of it, one metre long.
    Cell LVLMemberCellOfFile(const std::string& amount, int column)
    {
        Job held;
        held.PutLVLMemberInGrid(
            CreateMemberRecord({1, 1, "", "", 1, 240, 45, 4.5, 45, 1, 1, *ReadNumber(amount), "4.5,1,0,,600,40,2,"}),
            0);
        return {JobOfFile(held).LVLMemberGrid, 0, column};
    }
    Cell OtherMemberCellOfFile(const std::string& amount, int column)
    {
        Job held;
        held.PutOtherMemberInGrid(
            CreateMemberRecord({0, 0, "Stud Timber", "Timber", 1, 90, 45, 0, 0, 1, 1, *ReadNumber(amount), ""}), 0);
        return {JobOfFile(held).OtherMemberGrid, 0, column};
    }
    Cell MaterialCellOfFile(const std::string& amount, int column)
    {
        Job held;
        held.PutMaterialInGrid(CreateMaterialsRecord("Nails", 1, *ReadNumber(amount)), 0);
        JR& job = JobOfFile(held);
        job.JRTab->setCurrentIndex(2);
        Settle(0);
        return {job.MaterialsGrid, 0, column};
    }
    // The job window of a file holding `held`, opened as the user opens it, the job windows before it
    // closed.
    JR& JobOfFile(const Job& held)
    {
        for (JR* job : window.mdi->ChildWindows<JR>()) {
            job->AgreeToClose();
            job->close();
        }
        Settle(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::string bytes;
        if (!JobFileBytes(held, bytes)) throw std::logic_error("the job was not written");
        JR* job = OpenJobFile("Amounts.sjr", bytes);
        if (job == nullptr) throw std::logic_error("the job file was not opened");
        Settle(0);
        return *job;
    }
    // The editors' price cells: the first size, type or material priced `amount` in its list.
    Cell LVLPriceCell(const std::string& amount)
    {
        LVLPriceList[1].CostPerMetre = *ReadNumber(amount);
        window.mdi->ShowLVLCosts();
        return {window.mdi->ChildWindows<LVLCosts>().first()->LVLCostGrid, 0, 1};
    }
    Cell TimberTypePriceCell(const std::string& amount)
    {
        folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n00011Stud Timber,0000590x45," + amount + "\r\n");
        window.mdi->ShowOtherTimberMemberTypes();
        QTableWidget* grid = window.mdi->ChildWindows<OTMT>().first()->MemberTypeGrid;
        return {grid, 0, PriceColumn(grid)};
    }
    Cell MaterialTypePriceCell(const std::string& amount)
    {
        folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00005Nails," + amount + "\r\n");
        window.mdi->ShowMaterialTypes();
        QTableWidget* grid = window.mdi->ChildWindows<MT>().first()->MaterialTypeGrid;
        return {grid, 0, PriceColumn(grid)};
    }
    // The calculator's lineal cost of a rafter found where every size is priced `amount`.
    Cell LinealCostCell(const std::string& amount)
    {
        for (auto& size : LVLPriceList) size.CostPerMetre = *ReadNumber(amount);
        MC& calculator = Open(1);
        Enter(calculator, SearchOf(1).inputs);
        PressFindMembers(calculator);
        if (!calculator.ShowCosts->isChecked()) Click(calculator.ShowCosts);
        return {calculator.MemberListGrid, 0, kCostColumn};
    }
    // An editor reads its list as it opens: the next case opens it anew.
    void CloseEditors()
    {
        for (ListEditor* editor : window.mdi->ChildWindows<ListEditor>()) editor->Discard();
        Settle(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(AmountCells, EveryAmountIsPaintedWholeOnOneLineAtSevenPixelsOrMore)
{
    // Up to the largest prices the program takes (typed into any box, and so into every grid a price
    // reaches), which only the smallest size shows whole in the job window's price columns in the test
    // machine's font, and the costs up to the largest a row may be given either way, which only the
    // smallest size shows whole in its cost columns.
    const std::vector<std::string> prices = {"999.99",
                                             "1250",
                                             "12345.6",
                                             "99999.99",
                                             ShortestDecimal(kLargestPrice),
                                             "-1250.5",
                                             ShortestDecimal(kMostNegativePrice)};
    const std::vector<std::string> costs = {"999.99",
                                            "1250",
                                            "7111105.92",
                                            "99999999.99",
                                            "9999999999.99",
                                            "88888888888.88",
                                            ShortestDecimal(kLargestRowCost),
                                            ShortestDecimal(-kLargestRowCost)};
    const struct {
        const char* grid;
        const std::vector<std::string>& amounts;
        Showing show;
    } cases[] = {
        {"job window, LVL members, Price", prices, [&](const std::string& a) { return LVLMemberCell(a, 7); }},
        {"job window, LVL members, Cost", costs, [&](const std::string& a) { return LVLMemberCell(a, 8); }},
        {"job window, other timber members, Price", prices,
         [&](const std::string& a) { return OtherMemberCell(a, 4); }},
        {"job window, other timber members, Cost", costs,
         [&](const std::string& a) { return OtherMemberCellOfFile(a, 5); }},
        {"job window, materials, Price", prices, [&](const std::string& a) { return MaterialCell(a, 2); }},
        {"job window, materials, Cost", costs, [&](const std::string& a) { return MaterialCellOfFile(a, 3); }},
        {"LVL price editor", prices, [&](const std::string& a) { return LVLPriceCell(a); }},
        {"other timber member type editor", prices, [&](const std::string& a) { return TimberTypePriceCell(a); }},
        {"construction material editor", prices, [&](const std::string& a) { return MaterialTypePriceCell(a); }},
        {"calculator, found members' lineal cost", prices, [&](const std::string& a) { return LinealCostCell(a); }},
    };
    qreal smallest = std::numeric_limits<qreal>::max();
    for (const auto& c : cases) {
        for (const std::string& amount : c.amounts) {
            SCOPED_TRACE(std::string(c.grid) + ", " + amount);
            const Cell cell = c.show(amount);
            Settle(0);
            ASSERT_NE(cell.grid->item(cell.row, cell.column), nullptr);
            // A case that looked up a column other than an amount's would judge a description instead.
            const std::vector<int> amountColumns = AmountColumns(cell.grid);
            ASSERT_TRUE(std::find(amountColumns.begin(), amountColumns.end(), cell.column) != amountColumns.end())
                << "column " << cell.column << " shows no amount";
            EXPECT_EQ(AmountNotShownWhole(cell.grid, cell.row, cell.column), "");
            EXPECT_EQ(ReducedMoreThanNeeded(cell.grid, cell.row, cell.column), "");
            EXPECT_EQ(TooltipOf(cell.grid, cell.row, cell.column), "") << "a cell painted whole shows no tooltip";
            for (const PaintedText& run : PaintedInCell(cell.grid, cell.row, cell.column))
                smallest = std::min(smallest, run.pixels);
            CloseEditors();
        }
    }
    EXPECT_EQ(smallest, kSmallestAmountPixels) << "no amount is painted in the smallest size, which goes unguarded";
}

TEST_F(AmountCells, ACellStillCutShowsItsWholeTextAsItsTooltip)
{
    // The largest amounts each grid can be given (what a box takes typed or from a list, the largest
    // cost a job holds), a description and a type title wider than their columns. An amount either
    // fits at 7 pixels or more, and shows no tooltip, or shows its whole text as its tooltip. The
    // description's tooltip shows it as it was typed, whatever it holds.
    const std::string description = "<b>Stud</b> & " + std::string(300, 'W');
    const struct {
        const char* name;
        std::function<Cell()> show;
        bool cut; // whatever the font, too long for its cell
    } cases[] = {
        {"the largest cost a job file holds", [&] { return LVLMemberCellOfFile("9999999999999.99", 8); }, true},
        {"a cost of 100,000,000 or more", [&] { return MaterialCellOfFile("100000000", 3); }, false},
        {"a price past the largest, as a job file holds it", [&] { return MaterialCellOfFile("9999999", 2); }, false},
        {"a price past the largest, as a type list's file holds it", [&] { return TimberTypePriceCell("99999999"); },
         false},
        {"the largest LVL price typed", [&] { return LVLPriceCell("999999"); }, false},
        {"the largest lineal cost a search finds", [&] { return LinealCostCell("999999"); }, false},
        {"a description wider than its column", [&] { return OtherMemberCell("10", 0, description); }, true},
        {"a type title with no shorter form wider than its column",
         [&] {
             Cell cell = LVLMemberCell("10", 1);
             cell.grid->setColumnWidth(1, 20);
             return cell;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Cell cell = c.show();
        Settle(0);
        const QTableWidgetItem* item = cell.grid->item(cell.row, cell.column);
        ASSERT_NE(item, nullptr);
        const std::vector<int> amounts = AmountColumns(cell.grid);
        const bool whole = std::find(amounts.begin(), amounts.end(), cell.column) == amounts.end()
                               ? CellNotShownWhole(cell.grid, cell.row, cell.column).empty()
                               : AmountNotShownWhole(cell.grid, cell.row, cell.column).empty();
        if (c.cut) {
            EXPECT_FALSE(whole);
        }
        EXPECT_EQ(TooltipOf(cell.grid, cell.row, cell.column),
                  whole ? "" : painted_detail::WithoutBlanks(item->text()).toStdString());
        CloseEditors();
    }
}

TEST_F(AmountCells, EveryOrderLengthTheDialogsTakeIsPaintedWholeInTheGrids)
{
    // The order length columns keep their widths and show an order length in the grid's own font:
    // every one the dialogs take, up to the largest either way, in every digit (a font's digits may
    // differ in width), and the largest a user types, shows whole, with no tooltip.
    std::vector<double> lengths = {kLargestOrderLength, kMostNegativeOrderLength, 9e5, -9e4, 1e-3};
    for (char digit = '0'; digit <= '9'; ++digit) {
        lengths.push_back(*ReadNumber(std::string(6, digit) + "." + std::string(2, digit)));
        lengths.push_back(*ReadNumber("-" + std::string(5, digit) + "." + std::string(2, digit)));
    }
    JR& job = NewJobWindow();
    for (const double length : lengths) {
        ASSERT_TRUE(
            job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, length, 1, 1, ""}, 0, false));
        window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
            dialog.MemberType->setEditText("Stud Timber");
            dialog.Dimension->setText("90x45");
            dialog.OrderLength->setText(Q(ShortestDecimal(length)));
            dialog.cmdOk->click();
        });
        job.cmdOthAdd->click();
        Settle(0);
    }
    ASSERT_TRUE(window.messages.Shown().empty()) << window.messages.Shown().front().text.toStdString();
    job.JRTab->setCurrentIndex(0);
    Settle(0);
    for (const auto& [grid, column] : {std::pair{job.LVLMemberGrid, 5}, {job.OtherMemberGrid, 2}}) {
        ASSERT_EQ(grid->rowCount(), static_cast<int>(lengths.size()));
        for (int row = 0; row < grid->rowCount(); ++row) {
            SCOPED_TRACE(grid->item(row, column)->text().toStdString());
            EXPECT_EQ(CellNotShownWhole(grid, row, column), "");
            EXPECT_EQ(TooltipOf(grid, row, column), "");
        }
    }
}

TEST_F(AmountCells, EveryOrderLengthAJobFileHoldsIsShownWholeInTheDialogThatChangesIt)
{
    // A member read from a job file with an order length up to the largest either way, in every
    // digit: the dialog that Modify (or Qty / Price) opens for it writes the order length into its box,
    // which shows the whole of it from its start, as Qt paints it.
    std::vector<double> lengths = {kLargestOrderLength, kMostNegativeOrderLength};
    for (char digit = '1'; digit <= '9'; ++digit) {
        lengths.push_back(*ReadNumber(std::string(6, digit) + "." + std::string(2, digit)));
        lengths.push_back(*ReadNumber("-" + std::string(5, digit) + "." + std::string(2, digit)));
    }
    // The order length box of the dialog opened for the row, as Qt paints it.
    const auto checkBox = [](std::vector<std::string>& problems, const std::string& what, QLineEdit* box,
                             const QString& written) {
        if (box->text() != written)
            problems.push_back(what + ": wrote \"" + S(box->text()) + "\", not \"" + S(written) + "\"");
        // Shown as the dialog opens, the focus in the box, its text selected, and with the focus elsewhere.
        if (std::string problem = BoxNotShownWhole(box) + BoxNotShownFromItsStart(box); !problem.empty())
            problems.push_back(what + ": " + problem);
        box->deselect();
        box->nextInFocusChain()->setFocus();
        if (std::string problem = BoxNotShownWhole(box) + BoxNotShownFromItsStart(box); !problem.empty())
            problems.push_back(what + ", the focus elsewhere: " + problem);
    };
    std::vector<std::string> problems;
    for (const double length : lengths) {
        const QString written = Q(ShortestDecimal(length));
        Job held;
        held.PutLVLMemberInGrid(
            CreateMemberRecord({1, 1, "", "", 1, 240, 45, 4.5, 45, length, 1, 1, "4.5,1,0,,600,40,2,"}), 0);
        held.PutLVLMemberInGrid(CreateMemberRecord({0, 1, "Beams", "", 1, 300, 45, 1, 0, length, 1, 1, ""}), 0);
        held.PutOtherMemberInGrid(
            CreateMemberRecord({0, 0, "Stud Timber", "Timber", 1, 90, 45, 0, 0, length, 1, 1, ""}), 0);
        JR& job = JobOfFile(held);
        job.JRTab->setCurrentIndex(0);
        Settle(0);
        // The row clicked, then the button that opens its dialog.
        const auto open = [&](QTableWidget* grid, int row, QPushButton* button) {
            ClickAt(grid->viewport(), grid->visualItemRect(grid->item(row, 0)).center());
            ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
            Click(button);
            Settle(0);
        };
        const std::string what = S(written);
        window.modals.PresetAnswer<JR_QtyCost>([&](JR_QtyCost& dialog) {
            checkBox(problems, what + ", the quantity and price dialog", dialog.OrderLength, written);
            dialog.cmdCancel->click();
        });
        open(job.LVLMemberGrid, 0, job.cmdLVLModifyQtyPrice);
        window.modals.PresetAnswer<JR_OthLVLMembrs>([&](JR_OthLVLMembrs& dialog) {
            checkBox(problems, what + ", the other LVL member dialog", dialog.OrderLength, written);
            dialog.cmdCancel->click();
        });
        open(job.LVLMemberGrid, 1, job.cmdLVLModify);
        window.modals.PresetAnswer<JR_OthMembrs>([&](JR_OthMembrs& dialog) {
            checkBox(problems, what + ", the other timber member dialog", dialog.OrderLength, written);
            dialog.cmdCancel->click();
        });
        open(job.OtherMemberGrid, 0, job.cmdOthModify);
    }
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AmountCells, EveryQuantityIsPaintedWholeInTheGrids)
{
    // A quantity is a 16-bit number: a dialog takes five digits typed with an exponent ("3e4"), and
    // a job file holds any from -32,768 to 32,767. The quantity columns keep their widths and show
    // each whole on one line, in the grid's font reduced just enough where it is wider, with no
    // tooltip: the largest either way, and five digits of every digit (a font's digits may differ in
    // width).
    std::vector<int16_t> quantities = {32767, -32768, 30000, 9999, -9999};
    for (int digit = 0; digit <= 9; ++digit) {
        const int fives = 20000 + 1111 * digit; // 2dddd
        quantities.push_back(static_cast<int16_t>(fives));
        quantities.push_back(static_cast<int16_t>(-fives));
    }
    Job held;
    for (const int16_t quantity : quantities) {
        held.PutLVLMemberInGrid(CreateMemberRecord({1, 1, "", "", 1, 240, 45, 4.5, 45, 1, quantity, 1, ""}), 0);
        held.PutOtherMemberInGrid(
            CreateMemberRecord({0, 0, "Stud Timber", "Timber", 1, 90, 45, 0, 0, 1, quantity, 1, ""}), 0);
        held.PutMaterialInGrid(CreateMaterialsRecord("Nails", quantity, 1), 0);
    }
    JR& job = JobOfFile(held);
    const struct {
        int page;
        QTableWidget* grid;
        int column;
    } columns[] = {{0, job.LVLMemberGrid, 6}, {0, job.OtherMemberGrid, 3}, {2, job.MaterialsGrid, 1}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        job.JRTab->setCurrentIndex(c.page);
        Settle(0);
        ASSERT_EQ(c.grid->rowCount(), static_cast<int>(quantities.size()));
        for (int row = 0; row < c.grid->rowCount(); ++row) {
            const std::string shown = c.grid->item(row, c.column)->text().toStdString();
            SCOPED_TRACE(shown);
            EXPECT_EQ(shown, std::to_string(quantities[static_cast<std::size_t>(row)]));
            EXPECT_EQ(AmountNotShownWhole(c.grid, row, c.column), "");
            EXPECT_EQ(ReducedMoreThanNeeded(c.grid, row, c.column), "");
            EXPECT_EQ(TooltipOf(c.grid, row, c.column), "");
        }
    }
}

TEST_F(AmountCells, EveryDimensionOfAnOtherMemberIsPaintedWholeInItsGrid)
{
    // An other timber member's dimension is two 16-bit numbers: the dialog takes "3e4x3e4", and a job
    // file holds any up to 32767x32767. The column keeps its width and shows each whole on one line,
    // in the grid's font reduced just enough where it is wider, with no tooltip: the largest, and
    // five digits of every digit that a part can hold, four of the others.
    std::vector<std::pair<int16_t, int16_t>> dimensions = {{32767, 32767}, {30000, 30000}, {90, 45}};
    for (int digit = 1; digit <= 9; ++digit) {
        const int part = digit <= 3 ? 11111 * digit : 1111 * digit;
        dimensions.emplace_back(static_cast<int16_t>(part), static_cast<int16_t>(part));
    }
    Job held;
    for (const auto& [depth, breadth] : dimensions)
        held.PutOtherMemberInGrid(
            CreateMemberRecord({0, 0, "Stud Timber", "Timber", 1, depth, breadth, 0, 0, 1, 1, 1, ""}), 0);
    JR& job = JobOfFile(held);
    QTableWidget* grid = job.OtherMemberGrid;
    ASSERT_EQ(grid->rowCount(), static_cast<int>(dimensions.size()));
    for (int row = 0; row < grid->rowCount(); ++row) {
        const auto& [depth, breadth] = dimensions[static_cast<std::size_t>(row)];
        const std::string shown = grid->item(row, 1)->text().toStdString();
        SCOPED_TRACE(shown);
        EXPECT_EQ(shown, std::to_string(depth) + "x" + std::to_string(breadth));
        EXPECT_EQ(AmountNotShownWhole(grid, row, 1), "");
        EXPECT_EQ(ReducedMoreThanNeeded(grid, row, 1), "");
        EXPECT_EQ(TooltipOf(grid, row, 1), "");
    }
}

TEST_F(AmountCells, AFiveDigitQuantityTypedInEachDialogIsPaintedWhole)
{
    // "3e4" typed into the quantity box of each dialog, from the keyboard, is 30000, shown whole in
    // its grid.
    JR& job = NewJobWindow();
    ASSERT_TRUE(job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 1, 1, 1, ""}, 0, false));
    Settle(0);
    job.LVLMemberGrid->setCurrentCell(0, 0);
    const auto type = [](const char* typed) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    };
    const auto tab = [](int times) {
        for (int i = 0; i < times; ++i) Press(Qt::Key_Tab);
    };
    const struct {
        const char* what;
        QPushButton* JR::*command;
        bool chooseOtherLVL;
        std::function<void()> toQuantity; // from the dialog's first box to its quantity box
        int page;
        QTableWidget* JR::*grid;
        int column;
    } cases[] = {
        {"quantity and price", &JR::cmdLVLModifyQtyPrice, false, [&] { tab(1); }, 0, &JR::LVLMemberGrid, 6},
        {"other LVL member", &JR::cmdLVLAdd, true,
         [&] {
             tab(1);
             Press(Qt::Key_Down); // the first size
             tab(1);
             type("1");
             tab(1);
         },
         0, &JR::LVLMemberGrid, 6},
        {"other timber member", &JR::cmdOthAdd, false,
         [&] {
             type("Stud Timber");
             tab(2);
             type("1");
             tab(1);
         },
         0, &JR::OtherMemberGrid, 3},
        {"material", &JR::cmdMaterialAdd, false,
         [&] {
             type("Nails");
             tab(1);
         },
         2, &JR::MaterialsGrid, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.chooseOtherLVL) window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
        window.modals.PresetAnswer([&](QDialog& dialog) {
            auto* quantity = dialog.findChild<QLineEdit*>(QStringLiteral("Qty"));
            ASSERT_NE(quantity, nullptr);
            c.toQuantity();
            ASSERT_EQ(QApplication::focusWidget(), quantity);
            type("3e4");
            Press(Qt::Key_Return);
        });
        Click(job.*c.command);
        Settle(0);
        EXPECT_TRUE(window.modals.Unused().empty()) << "the dialog did not open";
        ASSERT_TRUE(window.messages.Shown().empty()) << window.messages.Shown().front().text.toStdString();
        job.JRTab->setCurrentIndex(c.page);
        Settle(0);
        QTableWidget* grid = job.*c.grid;
        int row = grid->rowCount() - 1;
        if (c.command == &JR::cmdLVLModifyQtyPrice) row = 0;
        ASSERT_GE(row, 0);
        EXPECT_EQ(grid->item(row, c.column)->text(), "30000");
        EXPECT_EQ(AmountNotShownWhole(grid, row, c.column), "");
        EXPECT_EQ(TooltipOf(grid, row, c.column), "");
    }
}

// What keeps an amount label of the job window from showing its whole text, as Qt paints it; empty
// when it shows whole: its text painted on one line inside the label, and the label inside the page
// that holds it, clear of the page's other controls.
std::string LabelNotShownWhole(QLabel* label)
{
    std::string problem;
    QString painted;
    const auto runs = PaintedTexts(label, QRegion(label->rect()));
    for (const PaintedText& run : runs) {
        painted += run.text;
        if (!QRectF(label->rect()).contains(run.glyphs) || run.glyphs.top() != runs.front().glyphs.top())
            problem += " \"" + run.text.toStdString() + "\" painted outside the label or on a line of its own;";
    }
    if (painted != label->text()) problem += " painted \"" + painted.toStdString() + "\";";
    QWidget* page = label->parentWidget();
    if (!page->rect().contains(label->geometry()))
        problem += " reaches past its page's edge by " +
                   std::to_string(label->geometry().right() - page->rect().right()) + " px;";
    // Clear of the page's other texts, buttons and grids (its caption ends where it begins; the
    // rule over the job's total is drawn over the total's top).
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == label || !other->isVisibleTo(page)) continue;
        const auto* text = qobject_cast<QLabel*>(other);
        if ((text && !text->text().isEmpty()) || qobject_cast<QAbstractButton*>(other) ||
            qobject_cast<QAbstractItemView*>(other))
            if (other->geometry().intersects(label->geometry()))
                problem += " overlaps " + other->objectName().toStdString() + ";";
    }
    return problem.empty() ? std::string()
                           : label->objectName().toStdString() + " \"" + label->text().toStdString() + "\":" + problem;
}

TEST_F(AmountCells, EveryTotalTheJobTakesIsPaintedWholeInTheWindow)
{
    // Each total at the largest the job takes either way, whichever rows it counts: read from a job
    // file that holds it in one row. The totals show whole in the window, clear of each other and
    // of the pages' other controls.
    const struct {
        const char* rows;
        int page;
        std::vector<QLabel * JR::*> totals;
    } cases[] = {
        {"LVL members", 0, {&JR::LVLCost, &JR::TotalMemberCost, &JR::TotalJobCost}},
        {"other timber members", 0, {&JR::OtherMemberCost, &JR::TotalMemberCost, &JR::TotalJobCost}},
        {"materials", 0, {&JR::MaterialsCostSummary, &JR::TotalJobCost}},
        {"materials", 2, {&JR::MaterialsCost}},
    };
    for (const auto& c : cases) {
        for (const double total : {kLargestTotal, -kLargestTotal}) {
            SCOPED_TRACE(std::string(c.rows) + ", " + ShortestDecimal(total));
            Job held;
            const std::string rows = c.rows;
            if (rows == "LVL members")
                held.PutLVLMemberInGrid(CreateMemberRecord({1, 1, "", "", 1, 240, 45, 4.5, 45, 1, 1, total, ""}), 0);
            else if (rows == "other timber members")
                held.PutOtherMemberInGrid(
                    CreateMemberRecord({0, 0, "Stud Timber", "Timber", 1, 90, 45, 0, 0, 1, 1, total, ""}), 0);
            else
                held.PutMaterialInGrid(CreateMaterialsRecord("Nails", 1, total), 0);
            JR& job = JobOfFile(held);
            job.JRTab->setCurrentIndex(c.page);
            Settle(0);
            for (QLabel* JR::*label : c.totals) {
                EXPECT_EQ((job.*label)->text().toStdString(), MoneyText(total));
                EXPECT_EQ(LabelNotShownWhole(job.*label), "");
            }
        }
    }
}

} // namespace
} // namespace spanwright
