// The upper-storey lintel finder on its built-in span table 12: a width between the tabulated ones.
#include <gtest/gtest.h>
#include <string>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

using LintelTableSearch = BuiltInTablesTest<12>;

TEST_F(LintelTableSearch, UpperStoreyFindsForAWidthBetweenWhatTheNextLargerFinds)
{
    const auto between = SearchTable(12, {"L1_RoofLoadWidth=2.2", "L1_RoofWeight=0"}, "2.0");
    const auto tabulated = SearchTable(12, {"L1_RoofLoadWidth=3.0", "L1_RoofWeight=0"}, "2.0");
    ASSERT_EQ(between.outcome, SearchOutcome::MembersFound);
    ASSERT_EQ(between.MembersFoundCount(), tabulated.MembersFoundCount());
    for (int i = 1; i <= between.MembersFoundCount(); ++i)
        EXPECT_EQ(between.FoundMembers[i].Description, tabulated.FoundMembers[i].Description);
}

} // namespace
