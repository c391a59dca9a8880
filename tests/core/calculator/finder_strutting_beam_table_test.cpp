// The strutting beam finder on the built-in span table 5: what the table promises a search.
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

// The inputs that read cell k of the table: roof area as typed, the option indexes of the roof
// weight (0 for 20, 1 for 60) and the wind zone (0 low and medium).
struct Inputs {
    std::string roofArea;
    int roofWeight;
    int windZone;
};
Inputs CellInputs(int cell)
{
    static const char* const roofArea[] = {"2", "4", "6", "8", "10", "12"};
    const int x = cell - 1;
    return {roofArea[x % 6], x / 6 % 2, x / 12};
}

using Member = testing_support::ExpectedMember;

class StruttingBeamTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadStruttingBeamSpanTable();
    }

    static SearchResult Search(const Inputs& in, const std::string& span)
    {
        return FindMembers(5, Panel(5, {"Span=" + span, "RB3_RoofAreaSupported=" + in.roofArea,
                                        "RB3_RoofWeight=" + std::to_string(in.roofWeight),
                                        "RB3_WindZone=" + std::to_string(in.windZone)}));
    }

    static void ExpectMembers(const SearchResult& result, const std::vector<Member>& members, const std::string& what)
    {
        testing_support::ExpectMembers(result, members, what, [](const FoundMember& found, const std::string& where) {
            EXPECT_EQ(found.MinimumBearingLength, 36) << where;
        });
    }
};

TEST_F(StruttingBeamTableSearch, FindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        int cell;
        const char* span;
        std::vector<Member> members; // none: the search finds nothing
    };
    const Case cases[] = {
        {1, "4.5", {{"300x36", 4.7}, {"170x45", 4.6}, {"170x63", 5.2}}},
        {1, "4.7", {{"300x36", 4.7}, {"200x45", 5.3}, {"170x63", 5.2}}},
        {1, "7.2", {{"300x63", 8.4}}},
        {1, "11.8", {{"610x63", 11.8}}},
        {1, "11.9", {}},
        {13, "11.8", {{"610x63", 11.8}}},
        {24, "2.5", {{"400x45", 2.5}, {"240x63", 2.6}}},
        {24, "5.1", {{"610x63", 5.1}}},
        {24, "5.2", {}},
        // A section not usable in the cell is passed over, even for a span of 0.
        {24, "0", {{"130x36", 0.6}, {"100x45", 0.4}, {"100x63", 0.6}}},
        {12, "0", {{"130x36", 0.7}, {"100x45", 0.5}, {"100x63", 0.7}}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
}

TEST_F(StruttingBeamTableSearch, ARoofAreaBetweenAxisValuesReadsTheNextLargerOne)
{
    // 3 m2 reads the 4 m2 cell; 10.5 m2 the 12 m2 cell; an area up to 2 m2 the 2 m2 cell.
    const auto three = Search({"3", 0, 0}, "1.4");
    ASSERT_EQ(three.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(three.positions, (CellPosition{1, 2, 1, 1, 1}));
    EXPECT_EQ(three.SpanTableParameterValues[1], std::optional<std::string>("4"));
    EXPECT_EQ(three.ResultParameterTexts[1], std::optional<std::string>("3.0m²"));
    ExpectMembers(Search({"10.5", 1, 1}, "5.1"), {{"610x63", 5.1}}, "area 10.5, span 5.1");
    ExpectMembers(Search({"0", 0, 0}, "11.8"), {{"610x63", 11.8}}, "area 0, span 11.8");
}

TEST_F(StruttingBeamTableSearch, EveryCellOffersAMemberOfEachFamilyForShortSpans)
{
    // 0.4 m, the smallest usable span, is covered by every usable entry: the shallowest usable section of
    // each breadth is found.
    for (int cell = 1; cell <= 24; ++cell) {
        const std::string first36 = cell == 12 || cell == 24 ? "130x36" : "100x36";
        ExpectMembers(Search(CellInputs(cell), "0.4"), {{first36, {}}, {"100x45", {}}, {"100x63", {}}},
                      "cell " + std::to_string(cell));
    }
}

} // namespace
