// The single-storey bearer finder on its built-in span table 16: what every cell of the table
// promises a search.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

const std::string kNail = "Members are to be nail laminated in accordance with the Construction Details.";

using SingleStoreyBearerTableSearch = BuiltInTablesTest<16>;

TEST_F(SingleStoreyBearerTableSearch, ShortSpansFindTheShallowestSectionOfEveryFamily)
{
    // 0.6 m is covered by every entry of the table, 0.7 m by every entry of cells 46 to 60; only two
    // laminates carry the nail lamination note.
    for (int cell = 1; cell <= 60; ++cell) {
        const char* span = cell <= 45 ? "0.6" : "0.7";
        ExpectMembers(
            SearchTable(16, CellInputs(16, cell), span),
            {{"100x36", {}, {}}, {"2/100x36", {}, {}}, {"100x45", {}, {}}, {"2/100x45", {}, {}}, {"100x63", {}, {}}},
            "cell " + std::to_string(cell) + ", span " + span, [](const FoundMember& found, const std::string& where) {
                EXPECT_EQ(found.Notes, found.Description.rfind("2/", 0) == 0 ? kNail : "") << where;
            });
    }
}

TEST_F(SingleStoreyBearerTableSearch, NoSectionSpansBeyondSevenPointFourMetres)
{
    for (int cell = 1; cell <= 60; ++cell)
        ExpectMembers(SearchTable(16, CellInputs(16, cell), "7.5"), {}, "cell " + std::to_string(cell) + ", span 7.5");
}

TEST_F(SingleStoreyBearerTableSearch, InCell52No36mmLaminateReachesThreeMetres)
{
    // Cell 52 (heavy roof, continuous span, widths 3.0 m and 2.4 m) as widths of 2.0 m read it: the
    // other four families each offer a member for 3.0 m, the two 36 mm laminates first.
    const auto result =
        SearchTable(16, {"B2_RoofLoadWidth=2.0", "B2_FloorLoadWidth=2.0", "B2_RoofWeight=1", "B2_SpanType=1"}, "3.0");
    ASSERT_EQ(result.outcome, SearchOutcome::MembersFound);
    ASSERT_EQ(result.MembersFoundCount(), 4);
    EXPECT_EQ(result.FoundMembers[1].Description.rfind("2/", 0), 0u) << result.FoundMembers[1].Description;
    EXPECT_NE(result.FoundMembers[1].Description.find("x36"), std::string::npos) << result.FoundMembers[1].Description;
    // 300x36 is found there for a span of 2.7 m, with its 150 mm bearing.
    const auto shorter = SearchTable(16, CellInputs(16, 52), "2.7");
    ASSERT_EQ(shorter.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(shorter.FoundMembers[1].Description, "300x36");
    EXPECT_EQ(shorter.FoundMembers[1].MaxSpan, 2.7);
    EXPECT_EQ(shorter.FoundMembers[1].MinimumBearingLength, 150);
}

} // namespace
