/*
 * A test opens a calculator with Open, or with NewJob and OpenForJob, and gets a reference to the
 * live MC. Enter then drives it by control name, sending each pair on to a text box, a check box
 * or an option group, while Reach first brings up the frame that hides a control. PressFindMembers
 * starts the search, Rows reads a result grid back as text, and JobRecordDouble keeps what the
 * calculator hands to a job. TypicalSearches supplies inputs that can go straight into Enter, with
 * the parameters text to compare.
 */
#pragma once
// Helpers of the calculator window tests: a main window with every seam answered and small span
// tables for all 19 member types, calculators opened as the main window and a job record window
// open them, inputs typed and clicked into the real widgets, and a window that receives job members
// as a job record window does and records what a calculator hands over.
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "app/app_test_support.h"
#include "app/calculator/mc.h"
#include "app/calculator/member_panel.h"
#include "app/frame/window_identity.h"
#include "app/jobs/job_member_receiver.h"
#include "support/finder_fixture.h"

namespace spanwright::testing_support {

using Inputs = std::vector<std::pair<std::string, std::string>>;

// What SetUpLVLMember received, in its order.
struct ReceivedMember {
    // JobRecordDouble fills this struct by position, so the order here must match its list: two
    // neighbouring int16_t members exchanged on one side only would still compile and record wrong
    // values.
    int16_t MemberType, GridIdx, MemberID, LaminateCount, DepthDimension, BreadthDimension;
    double SpanLength, MinimumBearingLength, OrderLength;
    int16_t Quantity;
    // Takes the CostPerMetre of the record.
    double Cost;
    QString CalculatorParameters;
    bool ShowQtyCost;
};

class JobRecordDouble : public JobMemberReceiver {
public:
    // One entry for each call, oldest first. Nothing here empties it, so a test that hands over
    // twice finds both members.
    std::vector<ReceivedMember> received;
    std::int64_t JRFrmTMST() const override { return identity; }
    bool SetUpLVLMember(const MemberRecordFields& m, int16_t GridIdx, bool ShowQtyCost) override
    {
        received.push_back({m.MemberType, GridIdx, m.MemberID, m.LaminateCount, m.DepthDimension, m.BreadthDimension,
                            m.SpanLength, m.MinimumBearingLength, m.OrderLength, m.Quantity, m.CostPerMetre,
                            QString::fromStdString(m.CalculatorParameters), ShowQtyCost});
        // The answer is true whatever the member holds, so a test with this double follows only
        // the course a calculator takes after true.
        return true;
    }

private:
    // Drawn once when the object is made, so JRFrmTMST gives the same value for the object's whole
    // life and two jobs each draw their own.
    std::int64_t identity = NextWindowIdentity();
};

class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window member is already constructed when SetUp runs, and its constructor defines
        // sections and tables only where they are missing. Here both are set up for each test,
        // before the loop fills the tables, which are numbered from 1 to kSpanTableCount
        // inclusive.
        SetUpLVLSections();
        DefineSpanTables();
        for (int table = 1; table <= kSpanTableCount; ++table) MakeFilledTable(table);
        window.mdi->activateWindow();
    }

    // Its destructor closes the child windows and resets the main window, so references from Open,
    // NewJob and OpenForJob must not outlive the test. It also fails the test when a preset dialog
    // answer was never used.
    MainWindowFixture window;

    // The free-standing calculator of a member type, as the menu opens it.
    MC& Open(int type)
    {
        window.mdi->ShowMemberCalculator(static_cast<int16_t>(type));
        // ShowMemberCalculator's effect is picked up from the window's list: this relies on the
        // new calculator standing last, also when others are open.
        return *window.mdi->ChildWindows<MC>().last();
    }

    JobRecordDouble& NewJob()
    {
        auto* job = new JobRecordDouble;
        window.mdi->AddChild(job);
        job->ShowChild();
        return *job;
    }

    // A calculator of a job record window, as its Add (grid row 0) or Modify opens it.
    MC& OpenForJob(JobMemberReceiver& job, int type, int16_t gridIdx, int16_t memberId = 0, int16_t laminates = 0,
                   int16_t depth = 0, int16_t breadth = 0, double orderLength = 0, int16_t quantity = 0,
                   double cost = 0, const QString& parameters = {})
    {
        auto* calculator = new MC;
        window.mdi->AddChild(calculator);
        // Only grid row 0 means a new member; any other row gives the title for modifying.
        calculator->setWindowTitle(gridIdx == 0 ? QStringLiteral("Add Veltora LVL Member To Job")
                                                : QStringLiteral("Modify Veltora LVL Member For Job"));
        // SpanLength and MinimumBearingLength are not set below and keep what MemberRecordFields
        // gives them.
        MemberRecordFields member;
        member.MemberType = static_cast<int16_t>(type);
        member.MemberID = memberId;
        member.LaminateCount = laminates;
        member.DepthDimension = depth;
        member.BreadthDimension = breadth;
        member.OrderLength = orderLength;
        member.Quantity = quantity;
        member.CostPerMetre = cost;
        member.CalculatorParameters = parameters.toStdString();
        // Called before ShowChild, so the job's data is in place when the calculator is first
        // shown.
        calculator->PrepareFormForJobRecord(&job, member, gridIdx);
        calculator->ShowChild();
        return *calculator;
    }

    // Looked up anew from the calculator's present member type on each call, so a panel reference
    // taken before a change of type belongs to the former type.
    static MemberPanel& Panel(MC& calculator) { return *calculator.MemberParameters(calculator.MC_MemberType()); }

    // A control inside a closed calculator frame is reached through its width or area box, as the
    // user reaches it.
    static void Reach(MC& calculator, const std::string& name)
    {
        MemberPanel& panel = Panel(calculator);
        const ControlDescription* control = panel.TypeDescription().FindControl(name);
        // A fatal assertion needs a function returning void and leaves only that function: the
        // calling helper goes on after it.
        ASSERT_TRUE(control) << name;
        // Nothing to do for a control outside any calculator frame, or when its frame is already
        // open.
        if (control->calculator.empty() || !panel.Frame(control->calculator)->isHidden()) return;
        for (const auto& description : panel.TypeDescription().calculators)
            if (description.name == control->calculator)
                QTest::mouseClick(panel.TextBox(description.target), Qt::LeftButton);
    }

    // Clicks into a box and types the text in place of what it holds.
    static void Type(MC& calculator, const std::string& name, const std::string& text)
    {
        MemberPanel& panel = Panel(calculator);
        QLineEdit* box = panel.TextBox(name);
        ASSERT_TRUE(box) << name;
        Reach(calculator, name);
        // Reach may have clicked another box to open the frame, so the focus has to be brought to
        // this one.
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        // Emptied by a key rather than by setText, so the box sees a user's edit. With an empty
        // text the box is left empty.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromStdString(text));
    }

    static void Choose(MC& calculator, const std::string& group, int option)
    {
        QRadioButton* button = Panel(calculator).Option(group, option);
        ASSERT_TRUE(button) << group << " " << option;
        Reach(calculator, group);
        // A radio button answers clicks only on its indicator and label. The middle of a wide
        // button can lie beyond them, so the click goes near the left edge.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Enters inputs in order: a box's text, a group's option index, a check box's "tick".
    static void Enter(MC& calculator, const Inputs& inputs)
    {
        MemberPanel& panel = Panel(calculator);
        for (const auto& [name, value] : inputs) {
            // The order of the tests decides how the value is read: as text for a box, not at all
            // for a check box, which is toggled (two entries untick it again), and as a number
            // otherwise. std::stoi throws when that value is not a number.
            if (panel.TextBox(name))
                Type(calculator, name, value);
            else if (QCheckBox* check = panel.CheckBox(name))
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
            else
                Choose(calculator, name, std::stoi(value));
        }
    }

    static void PressFindMembers(MC& calculator) { Click(Panel(calculator).FindMembers()); }

    // The texts of a grid's rows.
    static std::vector<std::vector<std::string>> Rows(const QTableWidget& grid)
    {
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < grid.rowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < grid.columnCount(); ++column) {
                const QTableWidgetItem* item = grid.item(row, column);
                // A cell without an item becomes an empty text, so each row has columnCount cells
                // and columns keep their index.
                cells.push_back(item ? item->text().toStdString() : std::string());
            }
            rows.push_back(cells);
        }
        return rows;
    }
};

// A typical search of each member type: its inputs and the calculator parameters text they give.
struct TypicalSearch {
    int type;
    Inputs inputs;
    // Each field ends with a comma, the last too, and unused fields stay empty. An option enters
    // as its meaning, not its index, which differs by type: index 1 of R1_RoofWeight gives 40,
    // index 1 of RB4_RoofWeight gives 90.
    const char* parameters;
};

inline const std::vector<TypicalSearch>& TypicalSearches()
{
    // Some fields are worked out from the inputs. Type 3 averages 3 and 4.5 to 3.75; type 5
    // multiplies two averages, 3 x 3.5 = 10.5; type 11 takes half the first width plus the whole
    // second, 1.5 + 0.6 = 2.1. Typed numbers stay as typed ("3.0" in type 15).
    static const std::vector<TypicalSearch> searches = {
        {1,
         {{"Span", "4.5"},
          {"R1_OverhangSpan", "0.45"},
          {"R1_RafterSpacing", "1"},
          {"R1_RoofWeight", "1"},
          {"R1_WindZone", "0"}},
         "4.5,1,1,0.45,600,40,1,"},
        {2, {{"Span", "4.2"}, {"R2_RoofWeight", "2"}, {"R2_WindZone", "1"}}, "4.2,1,0,,60,2,"},
        {3,
         {{"Span", "4.2"}, {"RB1_RLW_R1", "3"}, {"RB1_RLW_R2", "4.5"}, {"RB1_RoofWeight", "1"}, {"RB1_WindZone", "0"}},
         "4.2,1,0,,3,4.5,3.75,40,1,"},
        {4,
         {{"Span", "3.6"},
          {"RB2_SpanType", "1"},
          {"RB2_RoofLoadWidth", "3"},
          {"RB2_RoofWeight", "3"},
          {"RB2_WindZone", "1"}},
         "3.6,2,,,3,90,2,"},
        {5,
         {{"Span", "3.6"},
          {"RB3_RAS_L1", "2.5"},
          {"RB3_RAS_L2", "3.5"},
          {"RB3_RAS_R1", "3"},
          {"RB3_RAS_R2", "4"},
          {"RB3_RoofWeight", "0"},
          {"RB3_WindZone", "0"}},
         "3.6,2.5,3.5,3,4,10.5,20,1,"},
        {6,
         {{"Span", "4.2"},
          {"RB4_RoofAreaSupported", "10.5"},
          {"RB4_CLW_H1", "2.5"},
          {"RB4_CLW_H2", "3"},
          {"RB4_RoofWeight", "1"},
          {"RB4_WindZone", "1"}},
         "4.2,,,,,10.5,2.5,3,2.75,90,2,"},
        {7,
         {{"Span", "4.2"},
          {"RB5_RoofAreaSupported", "8"},
          {"RB5_CeilingLoadWidth", "3.6"},
          {"RB5_RoofWeight", "0"},
          {"RB5_WindZone", "0"}},
         "4.2,,,,,8,,,3.6,40,1,"},
        {8, {{"Span", "4.8"}, {"CB1_CLW_H1", "3.6"}, {"CB1_CLW_H2", "4.2"}}, "4.8,3.6,4.2,3.9,"},
        {9, {{"Span", "4.2"}, {"CB2_CeilingLoadWidth", "3"}}, "4.2,,,3,"},
        {10, {{"Span", "4.8"}, {"CB3_CeilingJoistSpacing", "1"}}, "4.8,1,600,"},
        {11,
         {{"Span", "3.6"}, {"VBM_RLW_R1", "3"}, {"VBM_RLW_R2", "0.6"}, {"VBM_RoofWeight", "1"}, {"VBM_WindZone", "0"}},
         "3.6,1,3,0.6,2.1,40,1,"},
        {12, {{"Span", "2.4"}, {"L1_RoofLoadWidth", "4.5"}, {"L1_RoofWeight", "0"}}, "2.4,,,4.5,40,"},
        {13,
         {{"Span", "2.4"},
          {"L2_RoofLoadWidth", "3"},
          {"L2_FLW_R1", "3.6"},
          {"L2_FLW_R2", "1.2"},
          {"L2_RoofWeight", "1"}},
         "2.4,,,3,3.6,1.2,3,90,"},
        {14,
         {{"Span", "3.2"},
          {"FJ_OverhangSpan", "0.6"},
          {"FJ_JoistSpacing", "2"},
          {"FJ_FloorWeight", "1"},
          {"FJ_FloorLiveLoad", "0"}},
         "3.2,1,1,0.6,450,40,1.5,"},
        {15,
         {{"Span", "2.4"},
          {"B1_FLW_BearerType", "1"},
          {"B1_FLW_J1", "3.6"},
          {"B1_FLW_J2", "3.0"},
          {"B1_FloorWeight", "0"}},
         "2.4,1,2,3.6,3.0,3.3,30,"},
        {16,
         {{"Span", "2.4"}, {"B2_RoofLoadWidth", "4.5"}, {"B2_FloorLoadWidth", "1.8"}, {"B2_RoofWeight", "0"}},
         "2.4,1,,,4.5,0,,,1.8,40,"},
        {17,
         {{"Span", "2.4"},
          {"B3_SpanType", "0"},
          {"B3_RoofLoadWidth", "4.5"},
          {"B3_FLW2_BearerType", "2"},
          {"B3_FLW2_J1", "3.6"},
          {"B3_FLW2_J2", "0.6"},
          {"B3_FloorLoadWidth_L1", "2.4"},
          {"B3_RoofWeight", "1"}},
         "2.4,1,,,4.5,3,3.6,0.6,2.4,0,,,2.4,90,"},
        {18, {{"Span", "3"}, {"B4_FloorLoadWidth", "2.4"}, {"B4_FloorWeight", "1"}}, "3,1,0,,,2.4,40,"},
        {19,
         {{"Span", "2.4"}, {"B5_RoofLoadWidth", "3"}, {"B5_FloorLoadWidth", "2.4"}, {"B5_RoofWeight", "1"}},
         "2.4,1,,,3,0,,,2.4,90,"},
    };
    // The entries run from type 1 to 19 without a gap, so type t stands at index t - 1. The list
    // is built on the first call and the reference stays valid afterwards.
    return searches;
}

} // namespace spanwright::testing_support
