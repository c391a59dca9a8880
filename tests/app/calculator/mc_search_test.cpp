// The calculator window's searches driven through its real widgets: typical inputs of every member
// type, input errors and the empty search, the reopening of a job member, and the hand-over to the
// job record window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "app/calculator/calculator_test_support.h"
#include "core/calculator/result_tables.h"

namespace spanwright {
namespace {

using namespace testing_support;

// Gives these tests a suite name of their own; it adds no state or set-up to what CalculatorTest
// provides.
class CalculatorSearch : public CalculatorTest {};

// The number of members a successful search must find, one per family: five when the type draws on
// Sections1To43, three for any other section set. The grid checks also derive the number of
// separator rows from it.
int Families(int type) { return FinderSectionSet(type) == SectionSet::Sections1To43 ? 5 : 3; }

// Judges a row by the background of its first cell. A row without an item there is passed over, so
// a grid that is only partly filled can be counted too.
int YellowRows(const QTableWidget& grid)
{
    int yellow = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.item(row, 0) && grid.item(row, 0)->background().color() == QColor(255, 255, 0)) ++yellow;
    return yellow;
}

TEST_F(CalculatorSearch, EveryMemberTypeShowsTheMembersItsFinderFindsForTypicalInputs)
{
    for (const TypicalSearch& search : TypicalSearches()) {
        SCOPED_TRACE("member type " + std::to_string(search.type));
        MC& calculator = Open(search.type);
        Enter(calculator, search.inputs);
        PressFindMembers(calculator);
        // A message here would mean the search failed, and the comparisons below would have no
        // results to work on. The streamed front() is evaluated only when the assertion fails, so
        // it is not called on an empty list.
        ASSERT_TRUE(window.messages.Shown().empty()) << window.messages.Shown().front().text.toStdString();

        // The inputs as the widgets hold them, recorded by the search.
        EXPECT_EQ(calculator.CalculatorParameters(), search.parameters);

        // The results grid shows what the finder finds for those inputs, one member per family.
        const SearchResult expected = FindMembers(search.type, Panel(calculator).Snapshot());
        // These are assertions rather than expectations because the code below indexes rows[0] and
        // FoundMembers[1] to FoundMembers[n], which needs a search that found n members.
        ASSERT_EQ(expected.outcome, SearchOutcome::MembersFound);
        const int n = Families(search.type);
        ASSERT_EQ(expected.MembersFoundCount(), n);
        std::vector<std::vector<std::string>> rows;
        // Each row is copied into a vector of strings, so that the finder's rows have the same
        // type as the texts read from the grid and can be compared whole.
        for (const auto& row : MemberListRows(expected.FoundMembers)) rows.emplace_back(row.begin(), row.end());
        EXPECT_EQ(Rows(*calculator.MemberListGrid), rows);
        EXPECT_TRUE(calculator.MemberListGrid->isVisible());
        EXPECT_EQ(calculator.MemberListLabel->text(), QStringLiteral("Veltora LVL Members Found (%1):").arg(n));
        EXPECT_EQ(calculator.MemberListGrid->currentRow(), 0);
        // The notes label must name the member of row 0, the row just checked to be current after
        // a search.
        EXPECT_EQ(calculator.ConstructionDetailsLabel->text(),
                  QStringLiteral("Construction Notes for Member %1:").arg(QString::fromStdString(rows[0][0])));

        // The span-table grid lists the whole cell, families apart, the found members yellow.
        const QTableWidget& table = *calculator.SpanTableGrid;
        const int slotCount = SpanTableDefs[static_cast<std::size_t>(search.type)].SlotCount();
        // One row per slot plus one separator between neighbouring families: three families add
        // two rows, five add four.
        EXPECT_EQ(table.rowCount(), slotCount + n - 1);
        EXPECT_EQ(YellowRows(table), n);
        for (int i = 1; i <= n; ++i) {
            // FoundMembers and EntryIndex both count from 1, and EntryIndex does not count
            // separators. The inner loop therefore moves the row on by one for each empty row it
            // meets, and its bound grows with it. With a separator at row 3, entry 5 starts as row
            // 4, the separator makes it 5, and row 5 holds the fifth entry.
            int row = expected.FoundMembers[static_cast<std::size_t>(i)].EntryIndex - 1;
            // Separator rows stand in front of every family after the first.
            for (int r = 0; r <= row; ++r)
                if (table.item(r, 0)->text().isEmpty()) ++row;
            EXPECT_EQ(table.item(row, 0)->text().toStdString(), rows[static_cast<std::size_t>(i - 1)][0]);
        }
        for (int j = 0; j < 5; ++j) {
            // The finder returns as many titles as the type has span-table parameters; the labels
            // beyond that number must be hidden. The caption getter counts from 1, hence j + 1,
            // while the label array counts from 0.
            const bool used = j < static_cast<int>(expected.SpanTableParameterTitles.size());
            EXPECT_EQ(!calculator.SpanTableParameterValue[j]->isHidden(), used) << j;
            if (used) {
                EXPECT_EQ(calculator.SpanTableParameterValueCaption(j + 1).toStdString(),
                          *expected.SpanTableParameterValues[static_cast<std::size_t>(j)]);
            }
        }
        // A result parameter the finder leaves without a value must appear in the window as an
        // empty text.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(calculator.ResultParameterTexts()[i], expected.ResultParameterTexts[i].value_or(""));
        calculator.Discard();
    }
}

// One search that must be refused: the member type, the inputs entered before Find Members is
// pressed, and the single message expected. A case leaves out the inputs that are not needed to
// reach its error.
struct InputErrorCase {
    int type;
    Inputs inputs;
    const char* message;
    const char* focus; // the box that gets the focus; empty: the focus stays on Find Members
};

TEST_F(CalculatorSearch, AnInputErrorIsReportedAndPutsTheFocusWhereItsRuleSays)
{
    // The range cases lie just beyond their limits: 7.6 against 7.5, 3.7 against 3.6, 13 against
    // 12, and an overhang of 2.2 where half the span of 4.2 is 2.1.
    const InputErrorCase cases[] = {
        {1, {}, "Rafter Span must be input", "Span"},
        {3, {{"Span", "4.2x"}}, "Beam Span must be numeric", "Span"},
        {3,
         {{"Span", "4.2"}, {"RB1_RoofLoadWidth", "7.6"}, {"RB1_RoofWeight", "0"}, {"RB1_WindZone", "0"}},
         "Roof Load Width may be no more than 7.5m",
         "RB1_RoofLoadWidth"},
        {1,
         {{"Span", "4.2"}, {"R1_OverhangSpan", "2.2"}},
         "Overhang Length may be no more than half the Rafter Span",
         "R1_OverhangSpan"},
        {14, {{"Span", "3.2"}}, "Joist Spacing must be selected from the options available", ""},
        {5,
         {{"Span", "3"}, {"RB3_RoofAreaSupported", "13"}},
         "Roof Area Supported may be no more than 12m²",
         "RB3_RoofAreaSupported"},
        // The double-storey bearer opens with no span type chosen.
        {17, {{"Span", "3"}}, "Span Type must be selected from the options available", ""},
        {17,
         {{"Span", "3"}, {"B3_SpanType", "0"}, {"B3_RoofLoadWidth", "3"}, {"B3_FloorLoadWidth_L2", "3.7"}},
         "Floor Load Width (Upper) may be no more than 3.6m",
         "B3_FloorLoadWidth_L2"},
        {15, {{"Span", "3"}}, "Floor Load Width must be input", "B1_FloorLoadWidth"},
        {4,
         {{"Span", "3"}, {"RB2_RoofLoadWidth", "3"}, {"RB2_RoofWeight", "0"}},
         "Wind Zone must be selected from the options available",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Messages pile up across cases, so the list is emptied first; otherwise the count of one
        // below would fail from the second case on.
        window.messages.Clear();
        MC& calculator = Open(c.type);
        Enter(calculator, c.inputs);
        PressFindMembers(calculator);
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        const ShownMessage& shown = window.messages.Shown().front();
        EXPECT_EQ(shown.title, "Error");
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
        // The message is decoded as UTF-8 because the roof area text contains a "²".
        EXPECT_EQ(shown.text, QString::fromUtf8(c.message));
        // A faulty text box takes the focus itself. For a missing option the focus stays on the
        // button that was pressed, which the table marks with an empty name.
        QWidget* expected = std::string(c.focus).empty() ? static_cast<QWidget*>(Panel(calculator).FindMembers())
                                                         : Panel(calculator).TextBox(c.focus);
        EXPECT_EQ(QApplication::focusWidget(), expected);
        // Nothing was found, so nothing is shown.
        EXPECT_TRUE(calculator.MemberListGrid->isHidden());
        // Parameters are recorded for a search that succeeds, so a window whose first search was
        // refused has none.
        EXPECT_TRUE(calculator.CalculatorParameters().empty());
        calculator.Discard();
    }
}

TEST_F(CalculatorSearch, AnEmptySearchKeepsTheResultsOfTheSearchBefore)
{
    MC& calculator = Open(10);
    Enter(calculator, {{"Span", "4.8"}, {"CB3_CeilingJoistSpacing", "1"}});
    PressFindMembers(calculator);
    // Both grids are read before the second search, to be compared with what they hold after it.
    const auto rows = Rows(*calculator.MemberListGrid);
    const auto table = Rows(*calculator.SpanTableGrid);
    ASSERT_EQ(rows.size(), 3u);

    // No section of the fixture spans 13 m.
    Type(calculator, "Span", "13");
    // The span of 13 is valid as an input, so this search gets past the input checks and fails for
    // want of a section. That is why its title and text differ from those of an input error.
    PressFindMembers(calculator);
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].title, "Member Calculator");
    EXPECT_EQ(window.messages.Shown()[0].text,
              "No Members found.  Input parameters are outside the scope of the application of this member");
    EXPECT_EQ(QApplication::focusWidget(), Panel(calculator).FindMembers());
    EXPECT_EQ(Rows(*calculator.MemberListGrid), rows);
    EXPECT_EQ(Rows(*calculator.SpanTableGrid), table);
    // The parameters must go on describing the results on show: the span stays 4.8 although the
    // box now holds 13.
    EXPECT_EQ(calculator.CalculatorParameters(), "4.8,1,600,");
    EXPECT_EQ(calculator.ResultParameterTexts()[0], "4.8m (Single Span)");
}

TEST_F(CalculatorSearch, AJobMemberReopenedForModifyComesBackWithItsInputsResultsAndSelectedRow)
{
    // Each type makes the full round trip: a member is added to a job, then a second calculator is
    // opened from nothing but the values the job received.
    for (const TypicalSearch& search : TypicalSearches()) {
        SCOPED_TRACE("member type " + std::to_string(search.type));
        JobRecordDouble& job = NewJob();
        MC& adding = OpenForJob(job, search.type, 0);
        Enter(adding, search.inputs);
        PressFindMembers(adding);
        ASSERT_EQ(adding.cmdUpdateJob->text(), "Add To Job");
        // The last member found, not the first, is the one added.
        const int last = adding.MemberListGrid->rowCount() - 1;
        Click(adding.MemberListGrid->viewport());
        // The row is selected after the click, since a click in the grid can itself move the
        // current row.
        adding.MemberListGrid->selectRow(last);
        ASSERT_EQ(adding.MemberListGrid->currentRow(), last);
        Click(adding.cmdUpdateJob);
        ASSERT_EQ(job.received.size(), 1u);
        // The member, the inputs and both grids are captured before the second calculator opens,
        // so the comparisons below do not depend on what happens to the first one afterwards.
        const ReceivedMember added = job.received[0];
        const PanelSnapshot inputs = Panel(adding).Snapshot();
        const auto results = Rows(*adding.MemberListGrid);
        const auto table = Rows(*adding.SpanTableGrid);

        // The arguments after the type are the grid index, member ID, laminate count, depth,
        // breadth, order length, quantity, cost and stored parameters. No calculator row is among
        // them, so the window has to find the selected row again from the member itself.
        MC& modifying = OpenForJob(job, search.type, 3, 12, added.LaminateCount, added.DepthDimension,
                                   added.BreadthDimension, 6.0, 4, added.Cost, added.CalculatorParameters);
        EXPECT_TRUE(window.messages.Shown().empty());
        EXPECT_EQ(Panel(modifying).Snapshot(), inputs);
        EXPECT_EQ(Rows(*modifying.MemberListGrid), results);
        EXPECT_EQ(Rows(*modifying.SpanTableGrid), table);
        EXPECT_EQ(modifying.MemberListGrid->currentRow(), last);
        EXPECT_EQ(modifying.cmdUpdateJob->text(), "Update Job");
        EXPECT_EQ(modifying.windowTitle(),
                  "Modify Veltora LVL Member For Job - " + QString::fromStdString(MemberTypeText(search.type)));
        // The string handed to the job also carries the notes and their length. The reopened
        // window must record the plain search parameters again, without that tail.
        EXPECT_EQ(modifying.CalculatorParameters(), search.parameters);
        // The flag is down once the restoring search has succeeded, so the next search is treated
        // as an ordinary one. When the restoring search fails, it stays up.
        EXPECT_FALSE(modifying.MC_JR_Modify());

        // A later search selects the first member again.
        PressFindMembers(modifying);
        EXPECT_EQ(modifying.MemberListGrid->currentRow(), 0);
        // The calculators are discarded before the job record they were opened for, and both are
        // gone before the next type makes a new job.
        job.AgreeToClose();
        for (MC* calculator : window.mdi->ChildWindows<MC>()) calculator->Discard();
        job.Discard();
        Settle(0);
    }
}

TEST_F(CalculatorSearch, AddToJobHandsOverTheSelectedMemberWithThePriceOfItsSize)
{
    // Makes the price depend on the depth, 15.0 for a depth of 150, so that a price taken from
    // another depth would show.
    for (auto& size : LVLPriceList)
        if (size.Breadth == 36) size.CostPerMetre = size.Depth / 10.0;
    JobRecordDouble& job = NewJob();
    MC& calculator = OpenForJob(job, 15, 0);
    Enter(calculator, {{"Span", "2.4"}, {"B1_FloorLoadWidth", "1.8"}, {"B1_FloorWeight", "1"}});
    PressFindMembers(calculator);
    // The second family: two laminates of 36 mm.
    calculator.MemberListGrid->selectRow(1);
    const QString description = calculator.MemberListGrid->item(1, 0)->text();
    ASSERT_TRUE(description.startsWith("2/")) << description.toStdString();
    const QString notes = calculator.MemberListGrid->item(1, 5)->text();
    ASSERT_FALSE(notes.isEmpty());

    // An edit of the span box after the search does not change the span handed over.
    Type(calculator, "Span", "9");
    Click(calculator.cmdUpdateJob);
    ASSERT_EQ(job.received.size(), 1u);
    const ReceivedMember member = job.received[0];
    // FoundMembers counts from 1, so grid row 1 is element 2. The description check below confirms
    // that both mean the same member.
    const LVLSection section = calculator.FoundMembers()[2].Section; // the selected row 1
    EXPECT_EQ(QString::fromStdString(SectionDescription(section)), description);
    EXPECT_EQ(member.MemberType, 15);
    // A member being added has no place in the job yet: its index, ID, order length and quantity
    // are all handed over as 0.
    EXPECT_EQ(member.GridIdx, 0);
    EXPECT_EQ(member.MemberID, 0);
    EXPECT_EQ(member.LaminateCount, 2);
    EXPECT_EQ(member.DepthDimension, section.Depth);
    EXPECT_EQ(member.BreadthDimension, 36);
    EXPECT_DOUBLE_EQ(member.SpanLength, 2.4);
    EXPECT_DOUBLE_EQ(member.MinimumBearingLength, calculator.MemberListGrid->item(1, 2)->text().toDouble());
    EXPECT_DOUBLE_EQ(member.OrderLength, 0);
    EXPECT_EQ(member.Quantity, 0);
    // The price is that of one laminate, not doubled for the two laminates of this member.
    EXPECT_DOUBLE_EQ(member.Cost, section.Depth / 10.0);
    EXPECT_TRUE(member.ShowQtyCost);
    // The hand-over string is the search parameters, then the length of the notes padded to five
    // digits, then the notes. Notes of 37 characters would be preceded by 00037; a member without
    // notes ends in 00000.
    EXPECT_EQ(member.CalculatorParameters,
              QStringLiteral("2.4,1,0,,,1.8,40,%1").arg(notes.size(), 5, 10, QLatin1Char('0')) + notes);

    // Pressed again: the notes are not appended a second time.
    Click(calculator.cmdUpdateJob);
    ASSERT_EQ(job.received.size(), 2u);
    EXPECT_EQ(job.received[1].CalculatorParameters, member.CalculatorParameters);
}

TEST_F(CalculatorSearch, UpdateJobKeepsTheStoredPriceUnlessTheSizeChanged)
{
    // One price for all sizes, different from the stored 12.25, so the cost handed over tells
    // which of the two was used.
    for (auto& size : LVLPriceList) size.CostPerMetre = 7.5;
    JobRecordDouble& job = NewJob();
    // Stored: one laminate 150x36 at a price of its own, order length 6, quantity 4.
    const QString stored = QStringLiteral("2.9,1,0,,,1.8,40,00000");
    struct Case {
        int row;          // the row handed over
        bool showQtyCost; // the size changed
        double cost;      // the price handed over
    };
    MC& calculator = OpenForJob(job, 15, 2, 9, 1, 150, 36, 6.0, 4, 12.25, stored);
    ASSERT_EQ(calculator.MemberListGrid->item(calculator.MemberListGrid->currentRow(), 0)->text(), "150x36");
    // Row 0 is the stored size and row 1 the same size in two laminates, so both keep 12.25. Row 2
    // is another size and takes 7.5 from the price list.
    const Case cases[] = {{0, false, 12.25}, {1, false, 12.25}, {2, true, 7.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        calculator.MemberListGrid->selectRow(c.row);
        Click(calculator.cmdUpdateJob);
        // Each click appends to the list, so the newest entry is fetched afresh on every pass.
        const ReceivedMember& member = job.received.back();
        EXPECT_EQ(member.GridIdx, 2);
        EXPECT_EQ(member.MemberID, 9);
        EXPECT_DOUBLE_EQ(member.OrderLength, 6.0);
        EXPECT_EQ(member.Quantity, 4);
        EXPECT_EQ(member.ShowQtyCost, c.showQtyCost);
        EXPECT_DOUBLE_EQ(member.Cost, c.cost);
    }
    // Row 1 is 2/150x36: the same size in two laminates, so the price of one laminate stays.
    EXPECT_EQ(job.received[1].LaminateCount, 2);
    EXPECT_EQ(job.received[1].DepthDimension, 150);
}

TEST_F(CalculatorSearch, AModifyWhoseInputsFailShowsTheMessageAndOpensWithoutResults)
{
    JobRecordDouble& job = NewJob();
    // A roof load width above the table and a roof weight no option carries.
    MC& calculator = OpenForJob(job, 3, 1, 1, 1, 240, 45, 0, 0, 0, QStringLiteral("4.2,1,0,,,,7.6,40,1,00000"));
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].text, "Roof Load Width may be no more than 7.5m");
    EXPECT_TRUE(calculator.MemberListGrid->isHidden());
    // The flag stays up because the restoring search found nothing, so the member is still waiting
    // to be restored.
    EXPECT_TRUE(calculator.MC_JR_Modify());
    EXPECT_EQ(QApplication::focusWidget(), Panel(calculator).TextBox("RB1_RoofLoadWidth"));

    window.messages.Clear();
    // The load width of 3 is within its limit, so the check goes on to the weight. No option
    // carries 55, so none is selected and the message is the one for a missing choice.
    MC& unknown = OpenForJob(job, 3, 1, 1, 1, 240, 45, 0, 0, 0, QStringLiteral("4.2,1,0,,,,3,55,1,00000"));
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_EQ(window.messages.Shown()[0].text, "Roof Weight must be selected from the options available");
    EXPECT_FALSE(Panel(unknown).SelectedOption("RB1_RoofWeight"));
}

} // namespace
} // namespace spanwright
