// The floor bearer finder on the built-in span table 15: what the table promises a search.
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

const char* const kNailLaminationNote = "Members are to be nail laminated in accordance with the Construction Details.";

// A member the search must find, in the order of the walk; a value left empty is not stated.
using Member = testing_support::ExpectedMember;

// The inputs of a search: the floor type option (0 without ceiling, 1 with ceiling), the width as
// typed and the span type option (0 single, 1 continuous).
struct Inputs {
    int floorType;
    std::string width;
    int spanType;
};

class FloorBearerTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadFloorBearerSpanTable();
    }

    static SearchResult Search(const Inputs& in, const std::string& span)
    {
        return FindMembers(
            15, Panel(15, {"Span=" + span, "B1_SpanType=" + std::to_string(in.spanType),
                           "B1_FloorLoadWidth=" + in.width, "B1_FloorWeight=" + std::to_string(in.floorType)}));
    }

    static void ExpectMembers(const SearchResult& result, const std::vector<Member>& members, const std::string& what)
    {
        testing_support::ExpectMembers(result, members, what, [](const FoundMember& found, const std::string& where) {
            // Two laminates carry the nail lamination note, one laminate none.
            const bool twoLaminates = found.Description.rfind("2/", 0) == 0;
            EXPECT_EQ(found.Notes, twoLaminates ? kNailLaminationNote : "") << where;
        });
    }
};

TEST_F(FloorBearerTableSearch, FindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        Inputs inputs;
        const char* span;
        std::vector<Member> members; // none: the search finds nothing
        const char* cell;
    };
    const Case cases[] = {
        // Without ceiling, 6.0 m, continuous span: a 3.0 m bearer finds no single 36 mm laminate
        // (300x36 reaches 2.3 m) and four members.
        {{0, "6.0", 1},
         "3.0",
         {{"2/300x36", 3.5, 150}, {"360x45", 3.1, 200}, {"2/240x45", 3.1, 100}, {"300x63", 3.2, 150}},
         "cell 27"},
        {{0, "6.0", 1}, "5.5", {{"610x63", 5.5, 250}}, "cell 27"},
        {{0, "6.0", 1}, "5.6", {}, "cell 27"},
        // The longest span of the table.
        {{0, "1.2", 1}, "9.9", {{"610x63", 9.9, 75}}, "cell 19"},
        {{0, "1.2", 1}, "10.0", {}, "cell 19"},
        {{1, "1.2", 1}, "7.7", {{"2/400x45", 7.7, 45}, {"460x63", 7.9, 75}}, "cell 28"},
        {{1, "1.2", 1}, "9.7", {{"610x63", 9.7, 75}}, "cell 28"},
        {{0, "1.2", 0}, "7.9", {{"610x63", 7.9, 45}}, "cell 1"},
        {{0, "1.2", 0}, "8.0", {}, "cell 1"},
        {{1, "6.0", 0}, "4.9", {{"610x63", 4.9, 100}}, "cell 18"},
        {{1, "6.0", 0}, "5.0", {}, "cell 18"},
        {{1, "6.0", 1}, "5.4", {{"610x63", 5.4, 250}}, "cell 36"},
        {{1, "5.4", 1}, "5.7", {{"610x63", 5.7, 250}}, "cell 35"},
        // The shortest span of cell 36: the shallowest section of every family.
        {{1, "6.0", 1},
         "0.7",
         {{"100x36", 0.7, 75}, {"2/100x36", {}, 45}, {"100x45", 0.9, 75}, {"2/100x45", {}, 45}, {"100x63", {}, 45}},
         "cell 36"},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(c.inputs, c.span), c.members, std::string(c.cell) + ", span " + c.span);
}

TEST_F(FloorBearerTableSearch, AWidthBetweenAxisValuesReadsTheNextLargerOne)
{
    // 1.3 m is searched at 1.8 m: the caption above the grid shows 1.8, the result text 1.3m.
    const auto result = Search({0, "1.3", 0}, "2.0");
    ASSERT_EQ(result.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(result.positions, (CellPosition{1, 2, 1, 1, 1}));
    EXPECT_EQ(result.SpanTableParameterValues[1], "1.8");
    EXPECT_EQ(result.ResultParameterTexts[1], "1.3m");
}

} // namespace
