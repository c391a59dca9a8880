// The ridge and intermediate beam finder on its built-in span table 3: the largest span of every
// cell, and widths between the tabulated ones.
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

using RidgeBeamTableSearch = BuiltInTablesTest<3>;

TEST_F(RidgeBeamTableSearch, NoSpanAboveACellsLargestIsFound)
{
    // Per cell of zone 2, the largest span: a span 0.1 m longer finds nothing.
    const double largest[] = {9.3, 8.2,  7.1, 6.4, 5.9, 11.3, 10.4, 9.4,  8.9, 8.3, 9.0, 7.2,  6.6, 6.2,
                              5.8, 10.9, 9.2, 8.7, 8.4, 8.0,  9.5,  7.4,  6.4, 5.8, 5.3, 11.6, 8.9, 7.9,
                              7.6, 7.3,  8.8, 7.6, 6.9, 6.3,  5.9,  11.0, 8.9, 7.8, 7.1, 6.6};
    for (int k = 0; k < 40; ++k) {
        const int cell = 41 + k;
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", largest[k]);
        const auto found = SearchTable(3, CellInputs(3, cell), text);
        ASSERT_EQ(found.outcome, SearchOutcome::MembersFound) << "cell " << cell;
        std::snprintf(text, sizeof text, "%.1f", largest[k] + 0.1);
        ExpectMembers(SearchTable(3, CellInputs(3, cell), text), {}, "cell " + std::to_string(cell) + ", span " + text);
    }
}

TEST_F(RidgeBeamTableSearch, AWidthBetweenTheTabulatedOnesFindsWhatTheNextLargerFinds)
{
    // 3.75 m searches the 4.5 m cells: the same members as 4.5 m typed, the caption shows 4.5.
    for (int cell : {3, 13, 48, 73}) {
        auto between = CellInputs(3, cell);
        between.push_back("RB1_RoofLoadWidth=3.75");
        const auto a = SearchTable(3, between, "2.0");
        const auto b = SearchTable(3, CellInputs(3, cell), "2.0");
        ASSERT_EQ(a.outcome, SearchOutcome::MembersFound);
        ASSERT_EQ(a.MembersFoundCount(), b.MembersFoundCount());
        for (int i = 1; i <= a.MembersFoundCount(); ++i) {
            EXPECT_EQ(a.FoundMembers[i].Description, b.FoundMembers[i].Description);
            EXPECT_EQ(a.FoundMembers[i].MaxSpan, b.FoundMembers[i].MaxSpan);
        }
        EXPECT_EQ(a.SpanTableParameterValues[1], std::optional<std::string>("4.5"));
        EXPECT_EQ(a.ResultParameterTexts[2], std::optional<std::string>("3.75m"));
    }
}

} // namespace
