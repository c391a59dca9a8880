// The single-storey pole bearer finder on the built-in span table 19: what the table promises a
// search.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "core/spandata/loaders.h"
#include "support/finder_fixture.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

const char* const kBearingSupportNote =
    "Bearing support detail in accordance with the Construction Details is required.";

// The inputs of a search as typed into the panel: the two widths as text, the roof type option
// (0 light, 1 heavy) and the span type option (0 single, 1 continuous).
struct Inputs {
    std::string roofLoadWidth;
    std::string floorLoadWidth;
    int roofType;
    int spanType;
};

// The inputs that read cell k of the table, typed as its axis values.
Inputs CellInputs(int cell)
{
    static const char* const roofLoadWidth[] = {"1.5", "3.0", "4.5", "6.0", "7.5"};
    static const char* const floorLoadWidth[] = {"1.2", "2.4", "3.6"};
    const int x = cell - 1;
    return {roofLoadWidth[x % 5], floorLoadWidth[x / 5 % 3], x / 15 % 2, x / 30};
}

using Member = testing_support::ExpectedMember;

class SingleStoreyPoleBearerTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadSingleStoreyPoleBearerSpanTable();
    }

    static SearchResult Search(const Inputs& in, const std::string& span)
    {
        return FindMembers(19,
                           Panel(19, {"Span=" + span, "B5_SpanType=" + std::to_string(in.spanType),
                                      "B5_RoofLoadWidth=" + in.roofLoadWidth, "B5_FloorLoadWidth=" + in.floorLoadWidth,
                                      "B5_RoofWeight=" + std::to_string(in.roofType)}));
    }

    static void ExpectMembers(const SearchResult& result, const std::vector<Member>& members, const std::string& what)
    {
        testing_support::ExpectMembers(result, members, what, [](const FoundMember& found, const std::string& where) {
            EXPECT_EQ(found.Notes, kBearingSupportNote) << where;
        });
    }
};

TEST_F(SingleStoreyPoleBearerTableSearch, FindsTheShallowestAdequateSectionOfEachBreadth)
{
    struct Case {
        int cell;
        const char* span;
        std::vector<Member> members; // none: the search finds nothing
    };
    const Case cases[] = {
        // A single span of 3 m, light roof, roof load width 4.5 m, floor load width 2.4 m: a maximum
        // span equal to the span is enough (2/240x63).
        {8, "3", {{"2/300x36", 3.1, 45}, {"2/300x45", 3.3, 45}, {"2/240x63", 3.0, 45}}},
        {1, "7.0", {{"2/610x63", 7.0, 45}}},
        {1, "7.1", {}},
        // The only single span needing more than 45 mm.
        {30, "5.3", {{"2/610x63", 5.3, 75}}},
        {30, "5.4", {}},
        {31, "4.5", {{"2/300x36", 4.5, 75}, {"2/300x45", 4.8, 45}, {"2/300x63", 5.2, 45}}},
        // The longest span of the table.
        {31, "8.7", {{"2/610x63", 8.7, 75}}},
        {31, "8.8", {}},
        {60, "4.1", {{"2/400x45", 4.1, 150}, {"2/360x63", 4.4, 100}}},
        {60, "6.6", {{"2/610x63", 6.6, 150}}},
        {60, "6.7", {}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
}

TEST_F(SingleStoreyPoleBearerTableSearch, WidthsBetweenAxisValuesReadTheNextLargerOnes)
{
    // A light roof, roof load width 2.0 m, floor load width 1.3 m and a single span read cell 7.
    const auto result = Search({"2.0", "1.3", 0, 0}, "1");
    ASSERT_EQ(result.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(result.positions, (CellPosition{1, 2, 2, 1, 1}));
    EXPECT_EQ(result.SpanTableParameterValues[1], "3");
    EXPECT_EQ(result.SpanTableParameterValues[2], "2.4");
}

} // namespace
