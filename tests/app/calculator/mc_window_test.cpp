// The calculator window as a whole: preparation for a member type, the results and span-table grids,
// the span table's show and hide, Enter and Escape, closing, construction details, maximising and
// the two printouts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>

#include "app/calculator/calculator_test_support.h"
#include "app/details/cd.h"
#include "app/pdf_reading.h"
#include "app/platform/rule.h"
#include "app/platform/units.h"
#include "core/calculator/result_tables.h"

namespace spanwright {
namespace {

using namespace testing_support;

class CalculatorWindow : public CalculatorTest {};

// A row of a grid wholly in sight, as its viewport shows it.
bool RowInSight(const QTableWidget* grid, int row)
{
    const QRect shown(0, grid->rowViewportPosition(row), grid->viewport()->width(), grid->rowHeight(row));
    return grid->viewport()->rect().contains(shown);
}

// The rows of the span table grid that hold a section, not the separators between the families.
std::vector<int> SectionRows(const QTableWidget* grid)
{
    std::vector<int> rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (!grid->item(row, 0)->text().isEmpty()) rows.push_back(row);
    return rows;
}

TEST_F(CalculatorWindow, PreparationShowsThePanelTitlesAndCommandsOfTheMemberType)
{
    struct Case {
        int type;
        int titles;
        const char* caption;
        bool constructionDetails;
    };
    const Case cases[] = {
        {8, 1, "Member Calculator - Ceiling Beams (Ceiling Runners)", true},
        {10, 2, "Member Calculator - Ceiling Beams (Ceiling Joists)", false},
        {2, 3, "Member Calculator - Rafters (Hip or Valley)", true},
        {11, 4, "Member Calculator - Verandah Beams", false},
        {14, 4, "Member Calculator - Floor Joists", true},
        {7, 4, "Member Calculator - Roof Combined Hanging Strutting Beams (Supporting Underpurlins & ceiling Joists)",
         true},
        {17, 5, "Member Calculator - Bearers - Double Storey (Light or Heavy Roof)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        MC& calculator = Open(c.type);
        EXPECT_EQ(calculator.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(calculator.MC_MemberType(), c.type);
        EXPECT_TRUE(calculator.MemberParameters(c.type)->isVisible());
        EXPECT_TRUE(calculator.cmdCancel->isVisible());
        EXPECT_EQ(calculator.cmdConstructionDets->isEnabled(), c.constructionDetails);
        const auto& titles = MemberTypeDescriptionOf(c.type).spanTableParameterTitles;
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(!calculator.SpanTableParameterTitle[j]->isHidden(), j < c.titles) << j;
            EXPECT_EQ(!calculator.SpanTableParameterValue[j]->isHidden(), j < c.titles) << j;
            if (j < c.titles) {
                EXPECT_EQ(calculator.SpanTableParameterTitle[j]->text().toStdString(), titles[j]);
            }
        }
        // The grid begins in the first hidden title row and keeps its bottom edge.
        const QRect grid = calculator.SpanTableGrid->geometry();
        EXPECT_EQ(grid.top(), TwipsToPixels(c.titles < 5 ? 240 * c.titles : 1200));
        EXPECT_EQ(grid.top() + grid.height(), TwipsToPixels(1200 + 4935));
        // Nothing of a search shows yet.
        for (QWidget* hidden :
             {static_cast<QWidget*>(calculator.MemberListGrid), static_cast<QWidget*>(calculator.cmdPrint),
              static_cast<QWidget*>(calculator.cmdShowTable), static_cast<QWidget*>(calculator.SpanTable),
              static_cast<QWidget*>(calculator.cmdUpdateJob), static_cast<QWidget*>(calculator.cmdConstructionDets)})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        EXPECT_EQ(calculator.ResultParameterNames(), MemberTypeDescriptionOf(c.type).resultParameterNames);
    }
    // Each window has an identity of its own.
    const auto open = window.mdi->ChildWindows<MC>();
    for (int i = 1; i < open.size(); ++i) EXPECT_NE(open[i]->MC_Frm_TMST(), open[i - 1]->MC_Frm_TMST());
}

TEST_F(CalculatorWindow, EnterRunsFindMembersAndEscapeCloses)
{
    MC& calculator = Open(10);
    Type(calculator, "Span", "4.8");
    Choose(calculator, "CB3_CeilingJoistSpacing", 1);
    QTest::keyClick(Panel(calculator).Option("CB3_CeilingJoistSpacing", 1), Qt::Key_Return);
    EXPECT_EQ(calculator.MemberListGrid->rowCount(), 3);

    QPointer<MC> closing = &calculator;
    QTest::keyClick(Panel(calculator).TextBox("Span"), Qt::Key_Escape);
    Settle(0);
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(window.mdi->ChildWindows<MC>().isEmpty());
}

TEST_F(CalculatorWindow, TheResultsGridShowsItsColumnsAndTheNotesOfTheSelectedMember)
{
    MC& calculator = Open(3);
    const auto width = [&](int column) {
        return calculator.MemberListGrid->isColumnHidden(column) ? 0 : calculator.MemberListGrid->columnWidth(column);
    };
    Enter(calculator, {{"Span", "4.2"}, {"RB1_RoofLoadWidth", "3"}, {"RB1_RoofWeight", "1"}, {"RB1_WindZone", "0"}});
    PressFindMembers(calculator);
    ASSERT_EQ(calculator.MemberListGrid->rowCount(), 5);
    // No overhang asked: the overhang column is zero wide but filled; no cost column until ticked.
    EXPECT_EQ(width(3), 0);
    EXPECT_EQ(width(4), 0);
    EXPECT_EQ(width(5), 0);
    EXPECT_FALSE(calculator.MemberListGrid->item(0, 3)->text().isEmpty());
    const auto widths = MemberListColumnWidths(4935, false, false);
    EXPECT_EQ(width(0), TwipsToPixels(widths[0]));
    EXPECT_EQ(width(1), TwipsToPixels(widths[1]));
    const int member = width(0);
    Click(calculator.ShowCosts);
    EXPECT_EQ(width(4), TwipsToPixels(MemberListColumnWidths(4935, false, true)[4]));
    EXPECT_EQ(calculator.MemberListGrid->item(0, 4)->text(), "$0.00");
    EXPECT_LT(width(0), member);
    Click(calculator.ShowCosts);
    EXPECT_EQ(width(0), member);

    // A one-laminate member has only the support note; a two-laminate one has both, as bullets.
    const auto bullets = [&] {
        QStringList lines;
        for (QTextBlock block = calculator.ConstructionDetails->document()->begin(); block.isValid();
             block = block.next()) {
            EXPECT_TRUE(block.textList()) << block.text().toStdString();
            lines << block.text();
        }
        return lines;
    };
    EXPECT_EQ(bullets().size(), 1);
    calculator.MemberListGrid->selectRow(1);
    EXPECT_TRUE(calculator.ConstructionDetailsLabel->text().startsWith("Construction Notes for Member 2/"));
    EXPECT_EQ(bullets(),
              (QStringList{"Members are to be nail laminated in accordance with the Construction Details.",
                           "Support member on a full height stud or provide top plate stiffening in accordance with "
                           "Construction Details."}));
    EXPECT_TRUE(calculator.ConstructionDetailsNone->isHidden());

    // A bearer's single-laminate member has no note.
    MC& bearer = Open(15);
    Enter(bearer, {{"Span", "2.4"}, {"B1_FloorLoadWidth", "1.8"}, {"B1_FloorWeight", "1"}});
    PressFindMembers(bearer);
    EXPECT_FALSE(bearer.ConstructionDetailsNone->isHidden());
    EXPECT_TRUE(bearer.ConstructionDetails->isHidden());
    EXPECT_EQ(bearer.ConstructionDetailsNone->text(), "None.");

    // With the overhang asked for, its column shows; a later search that finds fewer removes rows.
    MC& rafter = Open(1);
    Enter(rafter, {{"Span", "4.5"}, {"R1_RafterSpacing", "1"}, {"R1_RoofWeight", "1"}, {"R1_WindZone", "0"}});
    PressFindMembers(rafter);
    EXPECT_TRUE(rafter.MemberListGrid->isColumnHidden(3));
    Type(rafter, "R1_OverhangSpan", "0.5");
    PressFindMembers(rafter);
    EXPECT_FALSE(rafter.MemberListGrid->isColumnHidden(3));
    EXPECT_EQ(rafter.MemberListGrid->horizontalHeaderItem(3)->text(), "Max.\nOverhang (m)");
}

TEST_F(CalculatorWindow, TheSpanTableGridListsTheCellWithFamiliesApartAndFoundMembersYellow)
{
    // One cell of table 14 with a flagged entry, an unusable section and a member found.
    auto& def = SpanTableDefs[14];
    const CellPosition cell{2, 1, 1, 1, 1}; // 40 kg/m², 300 mm, single, 1.5 kPa
    def.Entry(cell, 5).Suppressed = 1;
    def.Entry(cell, 5).MaxOverhang = 4.5;
    def.Entry(cell, 2).MaxSpan = -1;
    MC& joist = Open(14);
    Enter(joist, {{"Span", "3.2"}, {"FJ_JoistSpacing", "0"}, {"FJ_FloorWeight", "1"}, {"FJ_FloorLiveLoad", "0"}});
    PressFindMembers(joist);
    const QTableWidget& grid = *joist.SpanTableGrid;
    ASSERT_EQ(grid.rowCount(), 27 + 2);
    EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), "Max.\nO/Hang (m)");
    EXPECT_FALSE(grid.isColumnHidden(3));
    EXPECT_EQ(grid.item(1, 1)->text(), "N/A");
    EXPECT_EQ(grid.item(4, 3)->text(), "4.5*");
    int separators = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const bool separator = grid.item(row, 0)->text().isEmpty();
        if (!separator) continue;
        ++separators;
        EXPECT_LT(grid.rowHeight(row), grid.rowHeight(0));
        EXPECT_EQ(NumberFromColour(grid.item(row, 2)->background().color()), 1u);
    }
    EXPECT_EQ(separators, 2);
    for (int row = 0; row < grid.rowCount(); ++row) {
        const bool yellow = grid.item(row, 0)->background().color() == QColor(255, 255, 0);
        EXPECT_EQ(grid.item(row, 3)->background().color() == QColor(255, 255, 0), yellow);
        EXPECT_EQ(grid.item(row, 0)->font().bold(), yellow);
    }
    EXPECT_TRUE(grid.selectedItems().isEmpty());

    // A bearer table has no overhang column.
    MC& bearer = Open(16);
    Enter(bearer, {{"Span", "2.4"}, {"B2_RoofLoadWidth", "4.5"}, {"B2_FloorLoadWidth", "1.8"}, {"B2_RoofWeight", "0"}});
    PressFindMembers(bearer);
    EXPECT_TRUE(bearer.SpanTableGrid->isColumnHidden(3));
    EXPECT_EQ(bearer.SpanTableGrid->horizontalHeaderItem(3)->text(), "");
    EXPECT_EQ(bearer.SpanTableGrid->item(0, 3)->text(), "");
    EXPECT_EQ(bearer.SpanTableParameterValue[3]->text(), "Single");
}

TEST_F(CalculatorWindow, TheSpanTableShowsOnRequestAndGivesWayToThePicture)
{
    MC& calculator = Open(4);
    Enter(calculator, {{"Span", "3.6"}, {"RB2_RoofLoadWidth", "3"}, {"RB2_RoofWeight", "1"}, {"RB2_WindZone", "0"}});
    PressFindMembers(calculator);
    EXPECT_EQ(calculator.SpanTableParameterValue[3]->text(), "Low & Medium");
    EXPECT_EQ(calculator.SpanTableParameterValueCaption(4), "Low && Medium");
    ASSERT_EQ(calculator.cmdShowTable->text(), "Show Span Table");
    Click(calculator.cmdShowTable);
    EXPECT_FALSE(calculator.SpanTable->isHidden());
    EXPECT_EQ(calculator.cmdShowTable->text(), "Hide Span Table");
    Click(calculator.cmdShowTable);
    EXPECT_TRUE(calculator.SpanTable->isHidden());
    EXPECT_EQ(calculator.cmdShowTable->text(), "Show Span Table");

    // An input or Print taking the focus hides it; the picture shown stays.
    for (QWidget* focus :
         {static_cast<QWidget*>(Panel(calculator).TextBox("RB2_RoofLoadWidth")),
          static_cast<QWidget*>(calculator.cmdPrint), static_cast<QWidget*>(calculator.MemberListGrid)}) {
        Click(calculator.cmdShowTable);
        ASSERT_FALSE(calculator.SpanTable->isHidden());
        const QString picture = calculator.ParameterImageTag();
        focus->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(calculator.SpanTable->isHidden()) << focus->objectName().toStdString();
        EXPECT_EQ(calculator.cmdShowTable->text(), "Show Span Table");
        if (focus != Panel(calculator).TextBox("RB2_RoofLoadWidth")) {
            EXPECT_EQ(calculator.ParameterImageTag(), picture);
        }
    }
    // A wind zone option shows no picture and leaves the span table on show.
    Click(calculator.cmdShowTable);
    Choose(calculator, "RB2_WindZone", 1);
    EXPECT_FALSE(calculator.SpanTable->isHidden());
}

TEST_F(CalculatorWindow, TheShownSpanTableIsScrolledAndPrintedFromTheKeys)
{
    // Its grid took no focus, so the rows below its first screen could not be scrolled from the
    // keys; Print Span Table came last in the chain, and Shift+Tab from Hide Span Table went to the
    // construction notes the table covers, where nothing showed the focus.
    MC& calculator = Open(3); // the largest cells: 43 sections in five families
    Enter(calculator, TypicalSearches()[2].inputs);
    PressFindMembers(calculator);
    ASSERT_TRUE(calculator.ConstructionDetails->isVisible());
    QTableWidget* grid = calculator.SpanTableGrid;

    TabTo(calculator.cmdShowTable);
    Press(Qt::Key_Return);
    ASSERT_TRUE(calculator.SpanTable->isVisible());
    EXPECT_EQ(calculator.cmdShowTable->text(), "Hide Span Table");

    // Tab: the grid, on its first row; its focus leaves the table shown.
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_TRUE(calculator.SpanTable->isVisible());
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_TRUE(grid->selectedItems().isEmpty());

    // Down walks every section in its order, past the separators, to the last, which comes into
    // sight; there it stays.
    const std::vector<int> sections = SectionRows(grid);
    ASSERT_GT(grid->rowViewportPosition(sections.back()), grid->viewport()->height()) << "the rows fit the grid";
    std::vector<int> visited{grid->currentRow()};
    for (std::size_t i = 1; i <= sections.size(); ++i) {
        Press(Qt::Key_Down);
        visited.push_back(grid->currentRow());
    }
    visited.pop_back();
    EXPECT_EQ(visited, sections);
    EXPECT_EQ(grid->currentRow(), grid->rowCount() - 1);
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(RowInSight(grid, grid->currentRow()));

    // Page Up to the first row and Page Down back to the last, a screen at a time.
    for (const auto& [key, row] : {std::pair{Qt::Key_PageUp, sections.front()}, {Qt::Key_PageDown, sections.back()}}) {
        int presses = 0;
        for (; presses < 10 && grid->currentRow() != row; ++presses) Press(key);
        EXPECT_EQ(grid->currentRow(), row);
        EXPECT_GT(presses, 1);
        EXPECT_TRUE(RowInSight(grid, row));
    }
    EXPECT_EQ(grid->verticalScrollBar()->value(), grid->verticalScrollBar()->maximum());

    // The focus shows as a frame round the current row: what the grid paints with the focus and
    // without it differs there and nowhere else.
    const QImage focused = Painted(grid->viewport());
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), calculator.cmdPrintTable);
    EXPECT_TRUE(calculator.SpanTable->isVisible());
    const QImage unfocused = Painted(grid->viewport());
    const int current = grid->currentRow();
    const QRect row(0, grid->rowViewportPosition(current), grid->viewport()->width(), grid->rowHeight(current));
    int inRow = 0;
    int elsewhere = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) ++(row.contains(x, y) ? inRow : elsewhere);
    // A dotted frame: a dot at every other pixel along the row's top and bottom at least.
    EXPECT_GE(inRow, row.width()) << "no frame round the current row";
    EXPECT_EQ(elsewhere, 0);

    // Enter on Print Span Table prints the table.
    TempFolder folder;
    const QString pdf = QString::fromStdString((folder / "table.pdf").string());
    qputenv("SPANWRIGHT_PRINT_TO_PDF", pdf.toLocal8Bit());
    Press(Qt::Key_Return);
    qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
    EXPECT_TRUE(window.messages.Shown().empty());
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Span Table For Roof Beams")));
    EXPECT_EQ(QApplication::focusWidget(), calculator.cmdPrintTable);

    // Back: the grid, Hide Span Table, then the found members, whose focus hides the table; never
    // the notes under it.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), calculator.cmdShowTable);
    EXPECT_TRUE(calculator.SpanTable->isVisible());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), calculator.MemberListGrid);
    EXPECT_FALSE(calculator.SpanTable->isVisible());

    // Hidden, the table's grid and Print Span Table are out of the chain.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), calculator.ConstructionDetails);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), calculator.cmdShowTable);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), calculator.cmdPrint);

    // A click on a row gives the grid the focus and makes the row current; the table stays.
    TabTo(calculator.cmdShowTable);
    Press(Qt::Key_Space);
    ASSERT_TRUE(calculator.SpanTable->isVisible());
    const int clicked = sections[sections.size() - 2];
    ASSERT_TRUE(RowInSight(grid, clicked));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(20, grid->rowViewportPosition(clicked) + grid->rowHeight(clicked) / 2));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentRow(), clicked);
    EXPECT_TRUE(calculator.SpanTable->isVisible());
    EXPECT_EQ(calculator.cmdShowTable->text(), "Hide Span Table");
}

TEST_F(CalculatorWindow, EveryMemberTypesSpanTableIsScrolledToItsLastRowByTheArrows)
{
    for (const TypicalSearch& search : TypicalSearches()) {
        SCOPED_TRACE(search.type);
        MC& calculator = Open(search.type);
        Enter(calculator, search.inputs);
        PressFindMembers(calculator);
        TabTo(calculator.cmdShowTable);
        Press(Qt::Key_Space);
        Press(Qt::Key_Tab);
        QTableWidget* grid = calculator.SpanTableGrid;
        ASSERT_EQ(QApplication::focusWidget(), grid);
        for (int row = 0; row < grid->rowCount(); ++row) Press(Qt::Key_Down);
        EXPECT_EQ(grid->currentRow(), grid->rowCount() - 1);
        EXPECT_TRUE(RowInSight(grid, grid->currentRow()));
        calculator.Discard();
    }
}

TEST_F(CalculatorWindow, ClosingClosesItsOwnConstructionDetailsAndRefocusesItsJob)
{
    MC& first = Open(1);
    Enter(first, {{"Span", "4.5"}, {"R1_RafterSpacing", "1"}, {"R1_RoofWeight", "1"}, {"R1_WindZone", "0"}});
    PressFindMembers(first);
    Click(first.cmdConstructionDets);
    ASSERT_EQ(window.mdi->ChildWindows<CD>().size(), 1);
    CD* own = window.mdi->ChildWindows<CD>().first();
    EXPECT_EQ(own->MC_Frm_TMST(), first.MC_Frm_TMST());
    EXPECT_EQ(own->Group(), SpanTableDefs[1].ConstructionDetailGroupIdx);
    // Pressed again, the same viewer comes back.
    first.SubWindow()->setFocus();
    Click(first.cmdConstructionDets);
    EXPECT_EQ(window.mdi->ChildWindows<CD>().size(), 1);

    MC& second = Open(2);
    Enter(second, {{"Span", "4.2"}, {"R2_RoofWeight", "1"}, {"R2_WindZone", "0"}});
    PressFindMembers(second);
    Click(second.cmdConstructionDets);
    ShowConstructionDetails(1, Qt::WindowNoState, nullptr);
    ASSERT_EQ(window.mdi->ChildWindows<CD>().size(), 3);

    Click(first.cmdCancel);
    Settle(0);
    const auto left = window.mdi->ChildWindows<CD>();
    ASSERT_EQ(left.size(), 2);
    for (CD* viewer : left) EXPECT_NE(viewer, own);

    // A job's calculator gives the job window the focus when it closes.
    JobRecordDouble& job = NewJob();
    MC& tied = OpenForJob(job, 5, 0);
    EXPECT_EQ(tied.JR_Frm_TMST(), job.JRFrmTMST());
    EXPECT_FALSE(tied.JR_Frm_IsNothing());
    tied.cmdCancel_Click();
    Settle(0);
    EXPECT_EQ(window.mdi->Area()->activeSubWindow(), job.SubWindow());
}

// Made narrower than its layout, the calculator scrolls the layout, and the rule above its results
// runs across the whole of it: scrolled to its right edge, the user sees the rule reach it, not end
// where the window's frame ends.
TEST_F(CalculatorWindow, TheResultsRuleRunsAcrossTheWholeLayoutOfAWindowMadeNarrower)
{
    MC& calculator = Open(1);
    Enter(calculator, TypicalSearches().front().inputs);
    PressFindMembers(calculator);
    ASSERT_TRUE(calculator.ResultsLine->isVisible());
    QMdiSubWindow* frame = calculator.SubWindow();
    // Narrower and taller, as tiled side by side with others.
    frame->resize(frame->width() / 2, frame->height() + 60);
    Settle(0);
    ASSERT_GT(calculator.width(), frame->width()) << "the window was not given less room than its layout";
    const QImage painted = Painted(&calculator);
    const qreal ratio = calculator.devicePixelRatioF();
    const QRect rule = calculator.ResultsLine->geometry();
    // The rule's rows, five pixels in from the layout's left and right edges, and a row above it.
    const QRect across = PixelsWithin(QRect(5, rule.top(), calculator.width() - 10, rule.height()), ratio);
    const int above = FirstWholeDevicePixel(rule.top() - 4, ratio);
    int drawn = 0;
    for (int y = across.top(); y <= across.bottom(); ++y) {
        if (painted.pixel(across.left(), y) != painted.pixel(across.left(), above)) ++drawn;
        EXPECT_EQ(painted.pixel(across.right(), y), painted.pixel(across.left(), y)) << "row " << y;
    }
    EXPECT_GT(drawn, 0) << "no rule drawn";
}

TEST_F(CalculatorWindow, MaximisedItShowsTheLogoAndBands)
{
    MC& calculator = Open(12);
    calculator.SubWindow()->showMaximized();
    Settle(0);
    EXPECT_FALSE(calculator.Decorations.VeltoraPicture->isHidden());
    EXPECT_EQ(calculator.Decorations.VeltoraPicture->geometry().bottomRight(), calculator.rect().bottomRight());
    EXPECT_EQ(calculator.Decorations.GreenBand->geometry().right(), calculator.rect().right());
    EXPECT_EQ(calculator.Decorations.GoldBand->geometry().bottom(), calculator.rect().bottom());
    EXPECT_EQ(calculator.ResultsLine->width(), calculator.Decorations.GreenBand->x());
    calculator.SubWindow()->showNormal();
    Settle(0);
    EXPECT_TRUE(calculator.Decorations.VeltoraPicture->isHidden());
    EXPECT_TRUE(calculator.Decorations.GreenBand->isHidden());
    EXPECT_TRUE(calculator.Decorations.GoldBand->isHidden());
}

TEST_F(CalculatorWindow, PrintAndPrintSpanTableGoToThePrinterUnderTheirTitles)
{
    MC& calculator = Open(1);
    Enter(calculator, {{"Span", "4.5"}, {"R1_RafterSpacing", "1"}, {"R1_RoofWeight", "1"}, {"R1_WindZone", "0"}});
    PressFindMembers(calculator);
    TempFolder folder;
    struct Case {
        QPushButton* button;
        const char* title;
    };
    for (const Case& c : {Case{calculator.cmdPrint, "Member Calculator - Rafters (Single or Continuous)"},
                          Case{calculator.cmdPrintTable, "Span Table For Rafters (Single or Continuous)"}}) {
        const QString pdf = QString::fromStdString((folder / "calculator.pdf").string());
        QFile::remove(pdf);
        qputenv("SPANWRIGHT_PRINT_TO_PDF", pdf.toLocal8Bit());
        c.button->click();
        qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
        EXPECT_TRUE(window.messages.Shown().empty());
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << c.title;
        // What the window shows is what is printed: its design characteristics and its members.
        EXPECT_TRUE(text.contains(QStringLiteral("4.5m (Single Span)"))) << text.toStdString();
        EXPECT_TRUE(text.contains(calculator.MemberListGrid->item(0, 0)->text())) << text.toStdString();
        EXPECT_FALSE(QApplication::overrideCursor());
    }

    // A printer that fails: the document is cancelled and the failure named.
    struct Failure {
        QPushButton* button;
        const char* document;
    };
    for (const Failure& f :
         {Failure{calculator.cmdPrint, "Member details"}, Failure{calculator.cmdPrintTable, "Span Table"}}) {
        window.messages.Clear();
        qputenv("SPANWRIGHT_PRINT_TO_PDF", "/nonexistent-folder/calculator.pdf");
        f.button->click();
        qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        const ShownMessage& shown = window.messages.Shown()[0];
        EXPECT_EQ(shown.title, "Printer Error");
        EXPECT_EQ(shown.icon, MessageIcon::None);
        EXPECT_EQ(shown.text,
                  QStringLiteral("There is a problem with your computers printer which is preventing the %1 "
                                 "from being printed.\r\n\r\nCheck that the printer is connected correctly "
                                 "and is turned on, then try again.")
                      .arg(QString::fromUtf8(f.document)));
        EXPECT_FALSE(QApplication::overrideCursor());
    }
}

TEST_F(CalculatorWindow, OnlyTheSpanTableHeadingsAreBoldAndUnderlined)
{
    MC& calculator = Open(10);
    const QFont results = calculator.MemberListGrid->horizontalHeader()->font();
    const QFont table = calculator.SpanTableGrid->horizontalHeader()->font();
    EXPECT_FALSE(results.bold());
    EXPECT_FALSE(results.underline());
    EXPECT_TRUE(table.bold());
    EXPECT_TRUE(table.underline());
}

} // namespace
} // namespace spanwright
