// The reactions of the input panels, driven through their real widgets: the four-character boxes,
// the "Overhang?" box, the load-width and roof-area calculators with their frames, the bearer type,
// the floor joist's interlock, the pictures of the focused input and the restore of stored inputs.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include <QApplication>
#include <QLabel>

#include "app/calculator/calculator_test_support.h"
#include "app/frame/program_pictures.h"

namespace spanwright {
namespace {

using namespace testing_support;

class CalculatorPanel : public CalculatorTest {};

QString Text(MC& calculator, const char* box)
{
    return calculator.MemberParameters(calculator.MC_MemberType())->TextBox(box)->text();
}

// The name of the widget that holds the focus.
std::string Focused()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : std::string("(nothing)");
}

TEST_F(CalculatorPanel, BoxesTakeFourCharactersAndNoComma)
{
    MC& calculator = Open(3);
    QLineEdit* span = Panel(calculator).TextBox("Span");
    Type(calculator, "Span", "12345");
    EXPECT_EQ(span->text(), "1234");
    Type(calculator, "Span", "4,25");
    EXPECT_EQ(span->text(), "425");
    // The program's own writes are cut to four characters too.
    span->setText(QStringLiteral("3.125"));
    EXPECT_EQ(span->text(), "3.12");
    for (const auto& control : Panel(calculator).TypeDescription().controls)
        if (control.kind == ControlKind::TextBox) {
            EXPECT_EQ(Panel(calculator).TextBox(control.name)->maxLength(), 4);
        }
}

TEST_F(CalculatorPanel, TheOverhangBoxAndItsLengthKeepEachOtherInStep)
{
    for (int type : {1, 2, 3, 14}) {
        SCOPED_TRACE(type);
        MC& calculator = Open(type);
        const MemberTypeDescription& typeDescription = Panel(calculator).TypeDescription();
        QCheckBox* overhang = Panel(calculator).CheckBox(typeDescription.overhangCheckBox);
        QLineEdit* length = Panel(calculator).TextBox(typeDescription.overhangLength);

        Type(calculator, typeDescription.overhangLength, "0.6");
        EXPECT_TRUE(overhang->isChecked());
        Type(calculator, typeDescription.overhangLength, "");
        EXPECT_FALSE(overhang->isChecked());
        Type(calculator, typeDescription.overhangLength, "  ");
        EXPECT_FALSE(overhang->isChecked()); // blanks only count as empty

        // Unticking empties the length; ticking with no length puts the cursor into the length box.
        Type(calculator, typeDescription.overhangLength, "0.6");
        Click(overhang);
        EXPECT_FALSE(overhang->isChecked());
        EXPECT_EQ(length->text(), "");
        Type(calculator, "Span", "4");
        Click(overhang);
        EXPECT_TRUE(overhang->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), length);
        EXPECT_EQ(TagOf(overhang), "");
        calculator.Discard();
    }
}

struct CalculatorCase {
    int type;
    const char* target;
    Inputs spans; // typed in order
    const char* written;
};

TEST_F(CalculatorPanel, CalculatorsWorkTheirWidthOrAreaOutFromTheirSpans)
{
    const CalculatorCase cases[] = {
        {3, "RB1_RoofLoadWidth", {{"RB1_RLW_R1", "3"}, {"RB1_RLW_R2", "4"}}, "3.5"},
        {4, "RB2_RoofLoadWidth", {{"RB2_RLW_R1", "1.25"}, {"RB2_RLW_R2", "1.5"}}, "1.38"},
        {11, "VBM_RoofLoadWidth", {{"VBM_RLW_R1", "3"}, {"VBM_RLW_R2", "4"}}, "5.5"},
        {12, "L1_RoofLoadWidth", {{"L1_RLW_R1", "3.25"}, {"L1_RLW_R2", "2"}}, "3.62"},
        {13, "L2_FloorLoadWidth", {{"L2_FLW_R1", "3"}, {"L2_FLW_R2", "4"}}, "5.5"},
        {5,
         "RB3_RoofAreaSupported",
         {{"RB3_RAS_L1", "3"}, {"RB3_RAS_L2", "5"}, {"RB3_RAS_R1", "4"}, {"RB3_RAS_R2", "6"}},
         "20"},
        {6, "RB4_CeilingLoadWidth", {{"RB4_CLW_H1", "2.5"}, {"RB4_CLW_H2", "3"}}, "2.75"},
        {8, "CB1_CeilingLoadWidth", {{"CB1_CLW_H1", "2.4"}, {"CB1_CLW_H2", "3.6"}}, "3"},
        // A result too long for the box is rounded up to the precision that fits.
        {16, "B2_RoofLoadWidth", {{"B2_RLW_R1", "0.09"}, {"B2_RLW_R2", "10"}}, "10.1"},
        {15, "B1_FloorLoadWidth", {{"B1_FLW_J1", "4"}, {"B1_FLW_J2", "1.2"}}, "3.2"}, // no bearer type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        MC& calculator = Open(c.type);
        MemberPanel& panel = Panel(calculator);
        QLineEdit* target = panel.TextBox(c.target);
        Type(calculator, c.target, "9");
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            if (panel.TextBox(c.spans[i].first)->isHidden()) panel.TextBox(c.spans[i].first)->show();
            Type(calculator, c.spans[i].first, c.spans[i].second);
            // The width follows only once every span it needs is there.
            if (i + 1 < c.spans.size()) {
                EXPECT_EQ(target->text(), "9");
            }
        }
        EXPECT_EQ(target->text(), c.written);
        EXPECT_EQ(TagOf(target), "");
        for (const auto& [name, value] : c.spans)
            EXPECT_EQ(Text(calculator, name.c_str()), QString::fromStdString(value));

        // A span made not numeric leaves the width; typing the width empties every span box.
        Type(calculator, c.spans.front().first, "abc");
        EXPECT_EQ(target->text(), c.written);
        Type(calculator, c.target, "2");
        EXPECT_EQ(target->text(), "2");
        for (const auto& [name, value] : c.spans) EXPECT_EQ(Text(calculator, name.c_str()), "") << name;
        calculator.Discard();
    }
}

TEST_F(CalculatorPanel, AWidthBoxOpensItsFrameAndEveryOtherInputClosesIt)
{
    MC& calculator = Open(13);
    MemberPanel& panel = Panel(calculator);
    QGroupBox* roof = panel.Frame("L2_RoofLoadWidthCalculator");
    QGroupBox* floor = panel.Frame("L2_FloorLoadWidthCalculator");
    const auto open = [](QGroupBox* frame) { return !frame->isHidden() && frame->isEnabled(); };
    EXPECT_FALSE(open(roof));
    EXPECT_FALSE(roof->isEnabled());

    Click(panel.TextBox("L2_RoofLoadWidth"));
    EXPECT_TRUE(open(roof));
    Click(panel.TextBox("L2_RLW_R2"));
    EXPECT_TRUE(open(roof)); // its own span boxes keep it open
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 44b");
    Click(panel.TextBox("L2_FloorLoadWidth"));
    EXPECT_FALSE(open(roof));
    EXPECT_TRUE(open(floor));
    Type(calculator, "L2_FLW_R1", "3");
    Click(panel.TextBox("Span"));
    EXPECT_FALSE(open(floor));
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 31");
    // A closed frame keeps its spans.
    Click(panel.TextBox("L2_FloorLoadWidth"));
    EXPECT_EQ(Text(calculator, "L2_FLW_R1"), "3");
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 32");
    EXPECT_EQ(QApplication::focusWidget(), panel.TextBox("L2_FloorLoadWidth"));

    // Find Members taking the focus closes the frame and leaves the picture.
    panel.FindMembers()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(open(floor));
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 32");

    // A wind zone option closes the frame and shows no picture.
    MC& ridge = Open(3);
    Click(Panel(ridge).TextBox("RB1_RoofLoadWidth"));
    Choose(ridge, "RB1_WindZone", 1);
    EXPECT_FALSE(open(Panel(ridge).Frame("RB1_RoofLoadWidthCalculator")));
    EXPECT_EQ(ridge.ParameterImageTag(), "Frame 9");
}

struct FrameByKeys {
    int type;
    const char* box;                // the width or area box
    std::vector<const char*> spans; // typed into the frame's span boxes, in their order
    const char* written;            // what the box then holds
    const char* next;               // the input after the box
};

TEST_F(CalculatorPanel, TabGoesFromAWidthOrAreaBoxIntoItsFrameAndShiftTabGoesBackIntoIt)
{
    // Tab from the box went on to the next input, whose focus closed the frame: no key ever reached
    // a span box or a bearer type.
    // Spans 3 and 4.5 give a mean of 3.75, and half the first plus the second 6.
    const FrameByKeys cases[] = {
        {3, "RB1_RoofLoadWidth", {"3", "4.5"}, "3.75", "RB1_RoofWeight_0"},
        {4, "RB2_RoofLoadWidth", {"3", "4.5"}, "3.75", "RB2_RoofWeight_0"},
        {5, "RB3_RoofAreaSupported", {"3", "5", "4", "6"}, "20", "RB3_RoofWeight_0"},
        {6, "RB4_RoofAreaSupported", {"3", "5", "4", "6"}, "20", "RB4_CeilingLoadWidth"},
        {6, "RB4_CeilingLoadWidth", {"3", "4.5"}, "3.75", "RB4_RoofWeight_0"},
        {7, "RB5_RoofAreaSupported", {"3", "5", "4", "6"}, "20", "RB5_CeilingLoadWidth"},
        {7, "RB5_CeilingLoadWidth", {"3", "4.5"}, "3.75", "RB5_RoofWeight_0"},
        {8, "CB1_CeilingLoadWidth", {"3", "4.5"}, "3.75", "FindMembers8"},
        {9, "CB2_CeilingLoadWidth", {"3", "4.5"}, "3.75", "FindMembers9"},
        {11, "VBM_RoofLoadWidth", {"3", "4.5"}, "6", "VBM_RoofWeight_0"},
        {12, "L1_RoofLoadWidth", {"3", "4.5"}, "6", "L1_RoofWeight_0"},
        {13, "L2_RoofLoadWidth", {"3", "4.5"}, "6", "L2_FloorLoadWidth"},
        {13, "L2_FloorLoadWidth", {"3", "4.5"}, "6", "L2_RoofWeight_0"},
        // A bearer type is chosen on the way: Joist Both Sides, the mean of the two joist spans.
        {15, "B1_FloorLoadWidth", {"3.6", "3"}, "3.3", "B1_FloorWeight_0"},
        {16, "B2_RoofLoadWidth", {"3", "4.5"}, "6", "B2_FloorLoadWidth"},
        {16, "B2_FloorLoadWidth", {"3.6", "3"}, "3.3", "B2_RoofWeight_0"},
        {17, "B3_RoofLoadWidth", {"3", "4.5"}, "6", "B3_FloorLoadWidth_L2"},
        {17, "B3_FloorLoadWidth_L2", {"3.6", "3"}, "3.3", "B3_FloorLoadWidth_L1"},
        {17, "B3_FloorLoadWidth_L1", {"3.6", "3"}, "3.3", "B3_RoofWeight_0"},
        {18, "B4_FloorLoadWidth", {"3.6", "3"}, "3.3", "B4_FloorWeight_0"},
        {19, "B5_RoofLoadWidth", {"3", "4.5"}, "6", "B5_FloorLoadWidth"},
        {19, "B5_FloorLoadWidth", {"3.6", "3"}, "3.3", "B5_RoofWeight_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        MC& calculator = Open(c.type);
        MemberPanel& panel = Panel(calculator);
        const auto& calculators = panel.TypeDescription().calculators;
        const auto description = std::find_if(calculators.begin(), calculators.end(),
                                              [&](const CalculatorDescription& d) { return d.target == c.box; });
        ASSERT_NE(description, calculators.end());
        const std::vector<std::string>& spans = description->spanBoxes;
        ASSERT_EQ(spans.size(), c.spans.size());
        const std::string group = description->bearerTypeGroup;
        QGroupBox* frame = panel.Frame(description->name);
        const auto option = [&](int index) { return group + "_" + std::to_string(index); };

        // From the span box, where the window opens, to the width or area box: its frame opens.
        ASSERT_EQ(Focused(), "Span" + std::to_string(c.type));
        for (int i = 0; i < 20 && Focused() != c.box; ++i) Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), c.box);
        EXPECT_TRUE(frame->isVisible());

        // Into the frame: its bearer type options, where it has them, then its span boxes.
        Press(Qt::Key_Tab);
        if (!group.empty()) {
            // No bearer type is chosen yet, so the first is the stop; the arrows move to another
            // and Space chooses it, which shows the joist spans and goes on to the first.
            EXPECT_EQ(Focused(), option(0));
            Press(Qt::Key_Down);
            EXPECT_EQ(Focused(), option(1));
            Press(Qt::Key_Space);
            EXPECT_EQ(panel.SelectedOption(group), 1);
        }
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (i > 0) Press(Qt::Key_Tab);
            EXPECT_EQ(Focused(), spans[i]);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.spans[i]));
        }
        EXPECT_EQ(Text(calculator, c.box), c.written);
        EXPECT_TRUE(frame->isVisible());

        // On to the input after the box, which closes the frame.
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), c.next);
        EXPECT_FALSE(frame->isVisible());

        // Back into the frame's last control, the frame open again, and on back through it.
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), spans.back());
        EXPECT_TRUE(frame->isVisible());
        for (std::size_t i = spans.size() - 1; i-- > 0;) {
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(Focused(), spans[i]);
        }
        if (!group.empty()) {
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(Focused(), option(1)); // the chosen option is the stop
            // The arrows choose among the options, as in every other group, and go on to the first
            // span as a click does: Joist One Side Only hides the second span, which Tab then passes.
            Press(Qt::Key_Up);
            EXPECT_EQ(Focused(), spans[0]);
            EXPECT_EQ(panel.SelectedOption(group), 0);
            EXPECT_EQ(Text(calculator, c.box), "1.8");
            Press(Qt::Key_Tab);
            EXPECT_EQ(Focused(), c.next);
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(Focused(), spans[0]);
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(Focused(), option(0));
        }
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), c.box);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(Text(calculator, c.box), group.empty() ? c.written : "1.8");
        calculator.Discard();
    }
}

TEST_F(CalculatorPanel, ABearerTypeShowsTheJoistSpansItNeedsAndAWidthEditClearsIt)
{
    MC& calculator = Open(15);
    MemberPanel& panel = Panel(calculator);
    QLineEdit* j1 = panel.TextBox("B1_FLW_J1");
    QLineEdit* j2 = panel.TextBox("B1_FLW_J2");
    QLabel* heading = panel.Label("B1_FLW_JoistSpan_lbl");
    Click(panel.TextBox("B1_FloorLoadWidth"));
    EXPECT_TRUE(heading->isHidden());
    EXPECT_TRUE(j1->isHidden());

    Choose(calculator, "B1_FLW_BearerType", 1); // Joist Both Sides
    EXPECT_FALSE(heading->isHidden());
    EXPECT_FALSE(j1->isHidden());
    EXPECT_FALSE(j2->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), j1);
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 40a");
    Type(calculator, "B1_FLW_J1", "3.6");
    EXPECT_EQ(Text(calculator, "B1_FloorLoadWidth"), "");
    Type(calculator, "B1_FLW_J2", "3.0");
    EXPECT_EQ(Text(calculator, "B1_FloorLoadWidth"), "3.3");
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 40b");

    // One side only: span 2 hides, keeps its text and plays no part.
    Choose(calculator, "B1_FLW_BearerType", 0);
    EXPECT_TRUE(j2->isHidden());
    EXPECT_EQ(j2->text(), "3.0");
    EXPECT_EQ(Text(calculator, "B1_FloorLoadWidth"), "1.8");
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 39");
    Choose(calculator, "B1_FLW_BearerType", 2);
    EXPECT_EQ(Text(calculator, "B1_FloorLoadWidth"), "4.8");

    // The user's own width: the calculator is cleared, hidden and unselected.
    Type(calculator, "B1_FloorLoadWidth", "2.5");
    EXPECT_EQ(Text(calculator, "B1_FloorLoadWidth"), "2.5");
    EXPECT_TRUE(heading->isHidden());
    EXPECT_TRUE(j1->isHidden());
    EXPECT_TRUE(j2->isHidden());
    EXPECT_FALSE(panel.SelectedOption("B1_FLW_BearerType"));
    EXPECT_EQ(j1->text(), "");
    EXPECT_EQ(j2->text(), "");
    PressFindMembers(calculator);
    Enter(calculator, {{"Span", "2.4"}, {"B1_FloorWeight", "0"}});
    PressFindMembers(calculator);
    EXPECT_EQ(calculator.CalculatorParameters(), "2.4,1,0,,,2.5,30,");

    // The double-storey bearer's two calculators never touch each other.
    MC& doubleStorey = Open(17);
    Choose(doubleStorey, "B3_FLW1_BearerType", 0);
    Type(doubleStorey, "B3_FLW1_J1", "3");
    EXPECT_EQ(Text(doubleStorey, "B3_FloorLoadWidth_L1"), "1.5");
    Type(doubleStorey, "B3_FloorLoadWidth_L2", "2");
    EXPECT_EQ(Text(doubleStorey, "B3_FLW1_J1"), "3");
    EXPECT_EQ(Panel(doubleStorey).SelectedOption("B3_FLW1_BearerType"), 0);
}

// A bearer type chosen from the keys alone, by Space or any arrow, goes on to the first joist span
// as a click does, the reaction run first: typing then lands in that span.
TEST_F(CalculatorPanel, ABearerTypeChosenByAnArrowGoesOnToTheFirstJoistSpanAsSpaceAndAClickDo)
{
    const struct {
        int type;
        const char* box; // the floor load width box
        const char* group;
        const char* span1;
        const char* span2;
    } cases[] = {
        {15, "B1_FloorLoadWidth", "B1_FLW_BearerType", "B1_FLW_J1", "B1_FLW_J2"},
        {16, "B2_FloorLoadWidth", "B2_FLW_BearerType", "B2_FLW_J1", "B2_FLW_J2"},
        {17, "B3_FloorLoadWidth_L2", "B3_FLW2_BearerType", "B3_FLW2_J1", "B3_FLW2_J2"},
        {17, "B3_FloorLoadWidth_L1", "B3_FLW1_BearerType", "B3_FLW1_J1", "B3_FLW1_J2"},
        {18, "B4_FloorLoadWidth", "B4_FLW_BearerType", "B4_FLW_J1", "B4_FLW_J2"},
        {19, "B5_FloorLoadWidth", "B5_FLW_BearerType", "B5_FLW_J1", "B5_FLW_J2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        MC& calculator = Open(c.type);
        MemberPanel& panel = Panel(calculator);
        QLineEdit* span1 = panel.TextBox(c.span1);
        QLineEdit* span2 = panel.TextBox(c.span2);
        const auto option = [&](int index) { return panel.Option(c.group, index); };
        const auto width = [&] { return Text(calculator, c.box).toStdString(); };
        ASSERT_EQ(QApplication::focusWidget(), panel.TextBox("Span"));
        TabTo(panel.TextBox(c.box));
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), option(0)) << Focused(); // no bearer type chosen yet

        // Space chooses Joist One Side Only: half of the first span.
        Press(Qt::Key_Space);
        EXPECT_EQ(panel.SelectedOption(c.group), 0);
        EXPECT_EQ(QApplication::focusWidget(), span1) << Focused();
        Press(Qt::Key_4);
        EXPECT_EQ(span1->text(), "4");
        EXPECT_EQ(width(), "2");

        // Down chooses Joist Both Sides: the second span shows, and the typing goes into the first,
        // replacing it; the mean waits for the second.
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), option(0)) << Focused();
        Press(Qt::Key_Down);
        EXPECT_EQ(panel.SelectedOption(c.group), 1);
        EXPECT_EQ(QApplication::focusWidget(), span1) << Focused();
        EXPECT_TRUE(span2->isVisible());
        Press(Qt::Key_6);
        EXPECT_EQ(span1->text(), "6");
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), span2) << Focused();
        Press(Qt::Key_2);
        EXPECT_EQ(width(), "4");

        // Up back to Joist One Side Only: the second span hides, the width is worked out again.
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), option(1)) << Focused();
        Press(Qt::Key_Up);
        EXPECT_EQ(panel.SelectedOption(c.group), 0);
        EXPECT_EQ(QApplication::focusWidget(), span1) << Focused();
        EXPECT_FALSE(span2->isVisible());
        EXPECT_EQ(width(), "3");

        // Right from the option whose middle lies furthest left, and Left from the one furthest
        // right, choose another option (the options differ in width, one above the other).
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            SCOPED_TRACE(key == Qt::Key_Right ? "Right" : "Left");
            int from = 0;
            for (int i = 1; i < 3; ++i) {
                const int x = option(i)->geometry().center().x();
                const int best = option(from)->geometry().center().x();
                if (key == Qt::Key_Right ? x < best : x > best) from = i;
            }
            if (panel.SelectedOption(c.group) != from)
                QTest::mouseClick(option(from), Qt::LeftButton, {}, QPoint(8, option(from)->height() / 2));
            ASSERT_EQ(QApplication::focusWidget(), span1) << Focused();
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), option(from)) << Focused();
            Press(key);
            EXPECT_NE(panel.SelectedOption(c.group), from);
            EXPECT_EQ(QApplication::focusWidget(), span1) << Focused();
            Press(Qt::Key_8);
            EXPECT_EQ(span1->text(), "8");
        }

        // A click on another bearer type goes on to the first span too.
        const int clicked = (panel.SelectedOption(c.group).value_or(0) + 1) % 3;
        QTest::mouseClick(option(clicked), Qt::LeftButton, {}, QPoint(8, option(clicked)->height() / 2));
        EXPECT_EQ(panel.SelectedOption(c.group), clicked);
        EXPECT_EQ(QApplication::focusWidget(), span1) << Focused();
        calculator.Discard();
    }
}

// A member the program restored (a calculator opened for a job member) has options chosen that no
// click chose: Tab reaches each group at its chosen option, as for the user's own choice.
TEST_F(CalculatorPanel, TabReachesARestoredMembersGroupsAtTheirChosenOptions)
{
    JobRecordDouble& job = NewJob();
    const struct {
        int type;
        const char* stored;
        QStringList stops; // Tab from the span box
    } cases[] = {
        // Continuous, Joist Both Sides, With Ceiling.
        {15,
         "2.4,2,2,3.6,3.0,3.3,40,",
         {"B1_SpanType_1", "B1_FloorLoadWidth", "B1_FLW_BearerType_1", "B1_FLW_J1", "B1_FLW_J2", "B1_FloorWeight_1",
          "FindMembers15"}},
        // Continuous, the upper floor Joist Both Sides, the lower Joist With Overhang, roof weight 90.
        {17,
         "2.4,2,,,4.5,2,3.6,3,3.3,3,4,1.2,3.2,90,",
         {"B3_SpanType_1", "B3_RoofLoadWidth", "B3_RLW_R1", "B3_RLW_R2", "B3_FloorLoadWidth_L2", "B3_FLW2_BearerType_1",
          "B3_FLW2_J1", "B3_FLW2_J2", "B3_FloorLoadWidth_L1", "B3_FLW1_BearerType_2", "B3_FLW1_J1", "B3_FLW1_J2",
          "B3_RoofWeight_1", "FindMembers17"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MC& calculator = OpenForJob(job, c.type, 1, 1, 1, 240, 45, 0, 0, 0, QString::fromLatin1(c.stored) + "00000");
        ASSERT_EQ(calculator.CalculatorParameters(), c.stored); // restored whole
        ASSERT_EQ(QApplication::focusWidget(), Panel(calculator).TextBox("Span"));
        QStringList stops;
        for (qsizetype i = 0; i < c.stops.size(); ++i) {
            Press(Qt::Key_Tab);
            stops << QString::fromStdString(Focused());
        }
        EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(), c.stops.join(QLatin1Char(' ')).toStdString());
        calculator.Discard();
    }
}

TEST_F(CalculatorPanel, FloorWeight70AndJoistSpacings400And600ExcludeEachOther)
{
    MC& calculator = Open(14);
    MemberPanel& panel = Panel(calculator);
    const auto spacing = [&](int i) { return panel.Option("FJ_JoistSpacing", i); };
    const auto weight70 = panel.Option("FJ_FloorWeight", 2);

    Choose(calculator, "FJ_JoistSpacing", 1); // 400
    EXPECT_FALSE(weight70->isEnabled());
    Choose(calculator, "FJ_JoistSpacing", 0); // 300
    EXPECT_TRUE(weight70->isEnabled());
    Choose(calculator, "FJ_JoistSpacing", 3); // 600
    EXPECT_FALSE(weight70->isEnabled());
    Choose(calculator, "FJ_JoistSpacing", 2); // 450
    Choose(calculator, "FJ_FloorWeight", 2);  // 70
    EXPECT_FALSE(spacing(1)->isEnabled());
    EXPECT_FALSE(spacing(3)->isEnabled());
    EXPECT_TRUE(spacing(2)->isChecked());
    Choose(calculator, "FJ_FloorWeight", 0);
    EXPECT_TRUE(spacing(1)->isEnabled());
    EXPECT_TRUE(spacing(3)->isEnabled());

    // Weight 70 switches a spacing of 600 off, leaving the group without a selection.
    Choose(calculator, "FJ_FloorWeight", 1);
    Choose(calculator, "FJ_JoistSpacing", 3);
    panel.SelectOption("FJ_FloorWeight", 2); // as a restore would write it
    EXPECT_TRUE(weight70->isChecked());
    EXPECT_FALSE(panel.SelectedOption("FJ_JoistSpacing"));
    EXPECT_FALSE(spacing(3)->isEnabled());

    // Reopening a joist designed with weight 70 keeps its spacing and the interlock.
    JobRecordDouble& job = NewJob();
    MC& modifying = OpenForJob(job, 14, 1, 1, 1, 240, 45, 0, 0, 0, QStringLiteral("3.2,1,0,,450,70,2.0,00000"));
    EXPECT_EQ(Panel(modifying).SelectedOption("FJ_JoistSpacing"), 2);
    EXPECT_EQ(Panel(modifying).SelectedOption("FJ_FloorWeight"), 2);
    EXPECT_EQ(Panel(modifying).SelectedOption("FJ_FloorLiveLoad"), 1);
    EXPECT_FALSE(Panel(modifying).Option("FJ_JoistSpacing", 1)->isEnabled());
}

TEST_F(CalculatorPanel, AStoredWidthOrAreaKeepsTheSpansThatGiveItAndClearsThoseThatDoNot)
{
    JobRecordDouble& job = NewJob();
    const struct {
        int type;
        const char* stored;
        std::vector<std::pair<const char*, const char*>> boxes; // box, text after the restore
        const char* bearerTypeGroup;                            // empty: none to check
        std::optional<int> bearerType;
    } cases[] = {
        // A roof area that its four spans do not give: the spans are emptied, the area stays.
        {5,
         "3.6,2.5,3.5,3,4,9,20,1,",
         {{"RB3_RAS_L1", ""},
          {"RB3_RAS_L2", ""},
          {"RB3_RAS_R1", ""},
          {"RB3_RAS_R2", ""},
          {"RB3_RoofAreaSupported", "9"}},
         "",
         std::nullopt},
        // The spans that give the stored area stay.
        {5,
         "3.6,2.5,3.5,3,4,10.5,20,1,",
         {{"RB3_RAS_L1", "2.5"}, {"RB3_RAS_R2", "4"}, {"RB3_RoofAreaSupported", "10.5"}},
         "",
         std::nullopt},
        // A width typed after one span: the span goes, the width stays.
        {3, "4.2,1,1,0.45,3,,4,40,2,", {{"RB1_RLW_R1", ""}, {"RB1_RLW_R2", ""}, {"RB1_RoofLoadWidth", "4"}}, "", {}},
        // A bearer's floor load width that its joist spans do not give also loses its bearer type.
        {15,
         "2.4,1,2,3.6,3.0,2.5,30,",
         {{"B1_FLW_J1", ""}, {"B1_FLW_J2", ""}, {"B1_FloorLoadWidth", "2.5"}},
         "B1_FLW_BearerType",
         std::nullopt},
        {15,
         "2.4,1,2,3.6,3.0,3.3,30,",
         {{"B1_FLW_J1", "3.6"}, {"B1_FLW_J2", "3.0"}, {"B1_FloorLoadWidth", "3.3"}},
         "B1_FLW_BearerType",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        MC& calculator = OpenForJob(job, c.type, 1, 1, 1, 240, 45, 0, 0, 0, QString::fromLatin1(c.stored) + "00000");
        for (const auto& [box, text] : c.boxes) EXPECT_EQ(Text(calculator, box), text) << box;
        if (*c.bearerTypeGroup) {
            EXPECT_EQ(Panel(calculator).SelectedOption(c.bearerTypeGroup), c.bearerType);
        }
        calculator.Discard();
    }
    MC& ridge = OpenForJob(job, 3, 1, 1, 1, 240, 45, 0, 0, 0, QStringLiteral("4.2,1,1,0.45,3,,4,40,2,00000"));
    EXPECT_TRUE(Panel(ridge).CheckBox("RB1_Overhang")->isChecked());
    EXPECT_EQ(Text(ridge, "RB1_OverhangSpan"), "0.45");
    EXPECT_EQ(Panel(ridge).SelectedOption("RB1_WindZone"), 1);
    EXPECT_TRUE(Panel(OpenForJob(job, 15, 1, 1, 1, 240, 45, 0, 0, 0, QStringLiteral("2.4,1,2,3.6,3.0,2.5,30,00000")))
                    .TextBox("B1_FLW_J1")
                    ->isHidden());

    // A bearer stored without a bearer type, and one with the upper floor's Joist With Overhang.
    MC& bearer =
        OpenForJob(job, 17, 1, 1, 1, 240, 45, 0, 0, 0, QStringLiteral("2.4,2,,,4.5,3,3.6,0.6,2.4,0,,,2.4,90,00000"));
    EXPECT_EQ(Panel(bearer).SelectedOption("B3_SpanType"), 1);
    EXPECT_EQ(Panel(bearer).SelectedOption("B3_FLW2_BearerType"), 2);
    EXPECT_FALSE(Panel(bearer).SelectedOption("B3_FLW1_BearerType"));
    EXPECT_EQ(Text(bearer, "B3_FLW2_J2"), "0.6");
    EXPECT_FALSE(Panel(bearer).TextBox("B3_FLW2_J2")->isHidden());
    EXPECT_EQ(Text(bearer, "B3_FloorLoadWidth_L2"), "2.4");
    EXPECT_EQ(bearer.CalculatorParameters(), "2.4,2,,,4.5,3,3.6,0.6,2.4,0,,,2.4,90,");

    // A text cut short restores the fields it has and leaves the rest as the window opens them.
    MC& cut = OpenForJob(job, 1, 1, 1, 1, 240, 45, 0, 0, 0, QStringLiteral("4.5,2,0"));
    EXPECT_EQ(Text(cut, "Span"), "4.5");
    EXPECT_EQ(Panel(cut).SelectedOption("R1_SpanType"), 1);
    EXPECT_FALSE(Panel(cut).SelectedOption("R1_RafterSpacing"));
}

TEST_F(CalculatorPanel, TheFocusedInputShowsItsPictureAndAPictureThatCannotLoadClearsTheArea)
{
    MC& calculator = Open(1);
    MemberPanel& panel = Panel(calculator);
    Click(panel.TextBox("Span"));
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 1");
    EXPECT_FALSE(calculator.ParameterImage->pixmap().isNull());
    EXPECT_FALSE(calculator.ParameterImage->isHidden());
    const QImage span = calculator.ParameterImage->pixmap().toImage();
    Choose(calculator, "R1_RoofWeight", 1);
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 5");
    EXPECT_NE(calculator.ParameterImage->pixmap().toImage(), span);
    // The wind zone shows none: the roof weight's picture stays.
    Choose(calculator, "R1_WindZone", 0);
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 5");

    // The focused box's text is selected, so that typing replaces it.
    QLineEdit* box = panel.TextBox("Span");
    box->setText(QStringLiteral("4.5"));
    box->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(box->selectedText(), "4.5");

    // Without the picture files the area is cleared, never left with another input's picture.
    TempFolder empty;
    ProgramFolderScope scope(empty.path());
    Click(panel.Option("R1_RafterSpacing", 0));
    EXPECT_EQ(calculator.ParameterImageTag(), "Frame 4");
    EXPECT_TRUE(calculator.ParameterImage->pixmap().isNull());
}

TEST_F(CalculatorPanel, EveryPictureKeyOfThePanelsHasItsPicture)
{
    std::set<std::string> keys;
    for (int type = 1; type <= kMemberTypeCount; ++type) {
        for (const auto& control : MemberTypeDescriptionOf(type).controls) {
            if (!control.pictureKey.empty()) keys.insert(control.pictureKey);
            for (const auto& key : control.pictureKeyByBearerType)
                if (!key.empty()) keys.insert(key);
        }
    }
    EXPECT_EQ(keys.size(), 56u);
    for (const auto& key : keys) {
        const QImage picture(ProgramFilePath(QStringLiteral("Images/mc/%1.gif").arg(QString::fromStdString(key))));
        EXPECT_FALSE(picture.isNull()) << key;
        EXPECT_LE(picture.width(), 321) << key;
        EXPECT_LE(picture.height(), 322) << key;
    }
}

TEST_F(CalculatorPanel, TabAndShiftTabWalkOneChainThroughTheWholeWindowBothWays)
{
    JobRecordDouble& job = NewJob();
    const auto walk = [](Qt::Key key, int presses) {
        QStringList names;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    const struct {
        int type;
        QStringList forward; // from the span box
    } cases[] = {
        // The panel from the span box (an option group is one stop: its chosen option), then the window.
        {1,
         {"R1_SpanType_0", "R1_Overhang", "R1_OverhangSpan", "R1_RafterSpacing_1", "R1_RoofWeight_1", "R1_WindZone_0",
          "FindMembers1", "cmdCancel", "ShowCosts", "MemberListGrid", "ConstructionDetails", "cmdShowTable", "cmdPrint",
          "cmdUpdateJob", "cmdConstructionDets"}},
        // Each width box leads into its calculator frame, which its focus opens: the roof load width's
        // two rafter spans, the floor load width's bearer type and the joist spans the type shows.
        {16,
         {"B2_SpanType_0", "B2_RoofLoadWidth", "B2_RLW_R1", "B2_RLW_R2", "B2_FloorLoadWidth", "B2_FLW_BearerType_0",
          "B2_RoofWeight_0", "FindMembers16", "cmdCancel", "ShowCosts", "MemberListGrid", "cmdShowTable", "cmdPrint",
          "cmdUpdateJob", "cmdConstructionDets"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MC& calculator = OpenForJob(job, c.type, 0);
        for (const auto& search : TypicalSearches())
            if (search.type == c.type) Enter(calculator, search.inputs);
        PressFindMembers(calculator);
        ASSERT_GT(calculator.MemberListGrid->rowCount(), 0);
        Panel(calculator).TextBox("Span")->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), Panel(calculator).TextBox("Span"));

        const QStringList forward = walk(Qt::Key_Tab, static_cast<int>(c.forward.size()));
        EXPECT_EQ(forward, c.forward);
        EXPECT_EQ(walk(Qt::Key_Tab, 1), QStringList{QStringLiteral("Span%1").arg(c.type)}); // round again
        // Back from the span box: the same stops in the opposite order, into every frame too.
        QStringList backward = walk(Qt::Key_Backtab, static_cast<int>(c.forward.size()));
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, forward);
        calculator.Discard();
    }
}

} // namespace
} // namespace spanwright
