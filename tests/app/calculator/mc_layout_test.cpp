// The calculator window shows every text whole, in the font the machine gives it, for every member
// type and in every state a search passes through: as it opens, with each load-width or roof-area
// calculator open, as the inputs are entered, with results, lineal costs and the span table, and
// maximised.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "app/calculator/calculator_test_support.h"
#include "app/layout_checks.h"

namespace spanwright {
namespace {

using namespace testing_support;

class CalculatorLayout : public CalculatorTest {};

TEST_F(CalculatorLayout, EveryTextOfEveryMemberTypeShowsWhole)
{
    JobRecordDouble& job = NewJob();
    for (const TypicalSearch& search : TypicalSearches()) {
        SCOPED_TRACE(search.type);
        // A job's calculator: it shows Add To Job besides the free-standing window's commands.
        MC& calculator = OpenForJob(job, search.type, 0);
        const auto expectWhole = [&calculator](const std::string& state) {
            Settle(0);
            const auto problems = CutOffTexts(&calculator);
            EXPECT_TRUE(problems.empty()) << state << ":\n" << Listed(problems);
        };
        expectWhole("as it opens");
        MemberPanel& panel = Panel(calculator);
        for (const auto& frame : panel.TypeDescription().calculators) {
            QTest::mouseClick(panel.TextBox(frame.target), Qt::LeftButton);
            ASSERT_FALSE(panel.Frame(frame.name)->isHidden()) << frame.name;
            expectWhole("with " + frame.name + " open");
        }
        // Bearer types show the joist span boxes they need as they are chosen.
        for (const auto& input : search.inputs) {
            Enter(calculator, {input});
            expectWhole("after " + input.first + " = " + input.second);
        }
        PressFindMembers(calculator);
        ASSERT_GT(calculator.MemberListGrid->rowCount(), 0);
        ASSERT_FALSE(calculator.cmdUpdateJob->isHidden());
        expectWhole("with results");
        Click(calculator.ShowCosts);
        expectWhole("with lineal costs");
        Click(calculator.cmdShowTable);
        ASSERT_FALSE(calculator.SpanTable->isHidden());
        expectWhole("with the span table");
        calculator.SubWindow()->showMaximized();
        expectWhole("maximised");
        calculator.SubWindow()->showNormal();
        calculator.cmdCancel_Click();
        Settle(0);
    }
}

} // namespace
} // namespace spanwright
