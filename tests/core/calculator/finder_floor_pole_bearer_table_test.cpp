// The floor pole bearer finder on its built-in span table 18: a span the table keeps across widths.
#include <gtest/gtest.h>
#include <string>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

using FloorPoleBearerTableSearch = BuiltInTablesTest<18>;

TEST_F(FloorPoleBearerTableSearch, TwoLaminate100x63KeepsItsSpanFromFourPointEightToFivePointFourMetres)
{
    // Under a ceiling, continuous span, 2/100x63 spans 1.6 m at both widths (cells 34 and 35): it
    // is the 63 mm member that a 1.6 m bearer finds there.
    for (const char* width : {"4.8", "5.4"}) {
        const auto result =
            SearchTable(18, {"B4_SpanType=1", std::string("B4_FloorLoadWidth=") + width, "B4_FloorWeight=1"}, "1.6");
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << width;
        const auto& last = result.FoundMembers[result.MembersFoundCount()];
        EXPECT_EQ(last.Description, "2/100x63") << width;
        EXPECT_EQ(last.MaxSpan, 1.6) << width;
    }
}

} // namespace
