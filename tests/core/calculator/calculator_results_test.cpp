// What the calculator keeps of its searches: a search that found members replaces the last one but
// writes only the texts its member type has; any other search changes nothing.
#include <gtest/gtest.h>

#include "core/calculator/calculator_results.h"
#include "core/printing/calculator_printouts.h"
#include "core/spantables/span_tables.h"

namespace spanwright {
namespace {

SearchResult Found(int count, double span, std::initializer_list<const char*> texts,
                   std::initializer_list<const char*> values)
{
    SearchResult result;
    result.outcome = SearchOutcome::MembersFound;
    for (int i = 1; i <= count; ++i) {
        FoundMember member;
        member.Description = "member " + std::to_string(i);
        result.FoundMembers.push_back(member);
    }
    result.Span = span;
    result.CalculatorParameters = std::to_string(span) + ",";
    std::size_t i = 0;
    for (const char* text : texts) {
        if (text != nullptr) result.ResultParameterTexts[i] = text;
        ++i;
    }
    i = 0;
    for (const char* value : values) {
        if (value != nullptr) result.SpanTableParameterValues[i] = value;
        ++i;
    }
    return result;
}

TEST(CalculatorResults, ASearchWritesOnlyItsTextsAndAFailedOneChangesNothing)
{
    CalculatorResults results;
    EXPECT_EQ(results.MembersFoundCount(), 0);
    ASSERT_TRUE(results.Take(Found(5, 4.5, {"4.5m", "0.6m", "600mm"}, {"40", "600", "Single", "Low && Medium"})));
    // A later search of fewer members, which leaves the second, third and fourth texts alone.
    ASSERT_TRUE(results.Take(Found(3, 3.6, {"3.6m", nullptr, nullptr}, {"20", nullptr, nullptr, nullptr, "x"})));
    EXPECT_EQ(results.MembersFoundCount(), 3);
    EXPECT_EQ(results.search.Span, 3.6);
    EXPECT_EQ(results.resultParameterTexts, (std::array<std::string, 5>{"3.6m", "0.6m", "600mm", "", ""}));
    EXPECT_EQ(results.spanTableParameterValues,
              (std::array<std::string, 5>{"20", "600", "Single", "Low && Medium", "x"}));

    const CalculatorResults kept = results;
    for (const SearchOutcome outcome : {SearchOutcome::InputError, SearchOutcome::NoMembers}) {
        SearchResult failed = Found(1, 9.9, {"9.9m"}, {"90"});
        failed.outcome = outcome;
        EXPECT_FALSE(results.Take(failed));
        EXPECT_EQ(results.search.Span, kept.search.Span);
        EXPECT_EQ(results.MembersFoundCount(), 3);
        EXPECT_EQ(results.search.CalculatorParameters, kept.search.CalculatorParameters);
        EXPECT_EQ(results.resultParameterTexts, kept.resultParameterTexts);
        EXPECT_EQ(results.spanTableParameterValues, kept.spanTableParameterValues);
    }
}

TEST(CalculatorResults, BeforeTheFirstSearchThePrintoutsHaveNoRows)
{
    DefineSpanTables();
    const CalculatorPrintout printout = MakeCalculatorPrintout(8, CalculatorResults{}, true);
    // Only the heading rows: no cell of the span table is shown before a search has chosen one.
    EXPECT_EQ(printout.memberListGrid.RowCount(), 1);
    EXPECT_EQ(printout.spanTableGrid.RowCount(), 1);
    EXPECT_EQ(printout.memberListGrid.ColumnWidth(3), 0);
    EXPECT_NE(printout.memberListGrid.ColumnWidth(4), 0);
    // Ceiling runners: one span-table parameter, two design characteristics.
    EXPECT_TRUE(printout.spanTableParameterTitles[1].visible);
    EXPECT_FALSE(printout.spanTableParameterTitles[2].visible);
    EXPECT_EQ(printout.resultParameterNames[2], "Ceiling Load Width");
    EXPECT_EQ(printout.resultParameterNames[3], "");
}

} // namespace
} // namespace spanwright
