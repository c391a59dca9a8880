// The single-storey bearer finder on the built-in span table 16: what the table promises a search.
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

const std::string kNail = "Members are to be nail laminated in accordance with the Construction Details.";

// The inputs of a search as typed into the panel: the two widths as text, the roof type option (0
// light, 1 heavy) and the span type option (0 single, 1 continuous).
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

// A member the search must find, in the order of the walk; a value left empty is not stated.
using Member = testing_support::ExpectedMember;

class SingleStoreyBearerTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadSingleStoreyBearerSpanTable();
    }

    static SearchResult Search(const Inputs& in, const std::string& span)
    {
        return FindMembers(16,
                           Panel(16, {"Span=" + span, "B2_SpanType=" + std::to_string(in.spanType),
                                      "B2_RoofLoadWidth=" + in.roofLoadWidth, "B2_FloorLoadWidth=" + in.floorLoadWidth,
                                      "B2_RoofWeight=" + std::to_string(in.roofType)}));
    }

    static void ExpectMembers(const SearchResult& result, const std::vector<Member>& members, const std::string& what)
    {
        testing_support::ExpectMembers(result, members, what, [](const FoundMember& found, const std::string& where) {
            // Only two laminates carry the nail lamination note.
            const bool two = found.Description.rfind("2/", 0) == 0;
            EXPECT_EQ(found.Notes, two ? kNail : "") << where;
        });
    }
};

TEST_F(SingleStoreyBearerTableSearch, FindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        int cell;
        const char* span;
        std::vector<Member> members; // none: the search finds nothing
    };
    const Case cases[] = {
        // Single span, light roof, roof load width 4.5, floor load width 2.4: no one-laminate 36 mm
        // section reaches 3 m.
        {8, "3", {{"2/300x36", 3.1, 45}, {"360x45", 3.2, 45}, {"2/300x45", 3.3, 45}, {"360x63", 3.5, 45}}},
        // Continuous span, heavy roof, roof load width 1.5, floor load width 1.2.
        {46,
         "3.0",
         {{"300x36", 3.3, 100},
          {"2/200x36", 3.1, 45},
          {"240x45", 3.2, 75},
          {"2/200x45", 3.3, 45},
          {"240x63", 3.5, 75}}},
        // A span equal to the tabulated one is covered.
        {46,
         "3.3",
         {{"300x36", 3.3, 100},
          {"2/240x36", 3.7, 75},
          {"300x45", 3.9, 100},
          {"2/200x45", 3.3, 45},
          {"240x63", 3.5, 75}}},
        {46, "5.0", {{"2/360x45", 5.2, 75}, {"400x63", 5.2, 100}}},
        {46, "7.1", {{"610x63", 7.1, 150}}},
        {46, "7.2", {}},
        {60, "5.3", {{"610x63", 5.3, 250}}},
        {60, "5.4", {}},
        // The whole cells given: the deepest section of each family, and above it nothing.
        {1, "5.9", {{"610x63", 5.9, 45}}},
        {1, "6.0", {}},
        {6, "5.5", {{"610x63", 5.5, 75}}},
        {11, "3.4", {{"400x45", 3.4, 75}, {"2/360x45", 3.8, 45}, {"360x63", 3.4, 45}}},
        {31, "7.4", {{"610x63", 7.4, 150}}},
        {36, "5.0", {{"2/360x45", 5.0, 100}, {"400x63", 5.0, 150}}},
        {41, "6.1", {{"610x63", 6.1, 200}}},
        {41, "6.2", {}},
        {45, "5.8", {{"610x63", 5.8, 250}}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
}

TEST_F(SingleStoreyBearerTableSearch, ShortSpansFindTheShallowestSectionOfEveryFamily)
{
    // 0.6 m is covered by every entry of the table, 0.7 m by every entry of cells 46 to 60.
    for (int cell = 1; cell <= 60; ++cell) {
        const char* span = cell <= 45 ? "0.6" : "0.7";
        ExpectMembers(
            Search(CellInputs(cell), span),
            {{"100x36", {}, {}}, {"2/100x36", {}, {}}, {"100x45", {}, {}}, {"2/100x45", {}, {}}, {"100x63", {}, {}}},
            "cell " + std::to_string(cell) + ", span " + span);
    }
}

TEST_F(SingleStoreyBearerTableSearch, NoSectionSpansBeyondSevenPointFourMetres)
{
    for (int cell = 1; cell <= 60; ++cell)
        ExpectMembers(Search(CellInputs(cell), "7.5"), {}, "cell " + std::to_string(cell) + ", span 7.5");
}

TEST_F(SingleStoreyBearerTableSearch, InputsBetweenAxisValuesReadTheNextLargerValue)
{
    // A heavy roof, a continuous span and widths of 2.0 m read cell 52 (3.0 m, 2.4 m): there no one
    // laminate of 36 mm reaches 3.0 m, since 300x36 spans 2.7 m.
    const auto result = Search({"2.0", "2.0", 1, 1}, "3.0");
    ASSERT_EQ(result.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(result.positions, (CellPosition{2, 2, 2, 2, 1}));
    // The other four families each offer a member, the two 36 mm laminates first.
    ASSERT_EQ(result.MembersFoundCount(), 4);
    EXPECT_EQ(result.FoundMembers[1].Description.rfind("2/", 0), 0u) << result.FoundMembers[1].Description;
    EXPECT_NE(result.FoundMembers[1].Description.find("x36"), std::string::npos) << result.FoundMembers[1].Description;
    // 300x36 is found there for a span of 2.7 m, with its 150 mm bearing.
    const auto shorter = Search(CellInputs(52), "2.7");
    ASSERT_EQ(shorter.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(shorter.FoundMembers[1].Description, "300x36");
    EXPECT_EQ(shorter.FoundMembers[1].MaxSpan, 2.7);
    EXPECT_EQ(shorter.FoundMembers[1].MinimumBearingLength, 150);
}

} // namespace
