// The underpurlin finder on the built-in span table 4: what the table promises a search.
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

// The inputs that read cell k of the table: roof load width as typed, and the option indexes of the
// span type (0 single), roof weight (0 to 3 for 20 to 90) and wind zone (0 low and medium).
struct Inputs {
    std::string roofLoadWidth;
    int spanType;
    int roofWeight;
    int windZone;
};
Inputs CellInputs(int cell)
{
    static const char* const roofLoadWidth[] = {"1.8", "2.4", "3.0", "3.6", "4.2"};
    const int x = cell - 1;
    return {roofLoadWidth[x % 5], x / 5 % 2, x / 10 % 4, x / 40};
}

// A member the search must find, in the order of the walk; a value left empty is not stated.
using Member = testing_support::ExpectedMember;

class UnderpurlinTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadUnderpurlinSpanTable();
    }

    static SearchResult Search(const Inputs& in, const std::string& span)
    {
        return FindMembers(
            4, Panel(4, {"Span=" + span, "RB2_SpanType=" + std::to_string(in.spanType),
                         "RB2_RoofLoadWidth=" + in.roofLoadWidth, "RB2_RoofWeight=" + std::to_string(in.roofWeight),
                         "RB2_WindZone=" + std::to_string(in.windZone)}));
    }
};

TEST_F(UnderpurlinTableSearch, FindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        int cell;
        const char* span;
        std::vector<Member> members; // none: the search finds nothing
    };
    const Case cases[] = {
        // Roof weight 20, single span, roof load width 1.8.
        {1, "4.5", {{"300x36", 4.5, 36}, {"200x45", 4.6, 36}, {"200x63", 5.0, 36}}},
        {1, "4.6", {{"200x45", 4.6, 36}, {"200x63", 5.0, 36}}},
        {1, "10.5", {{"610x63", 10.5, 36}}},
        {1, "10.6", {}},
        // Roof weight 40.
        {11, "5.0", {{"300x36", 5.0, 36}, {"300x45", 5.5, {}}, {"300x63", 6.1, {}}}},
        {11, "10.0", {{"610x63", 10.0, 36}}},
        {11, "10.1", {}},
        {15, "8.4", {{"610x63", 8.4, {}}}},
        {16, "5.6", {{"300x36", 5.6, 36}, {"240x45", 6.0, 36}, {"240x63", 6.4, 36}}},
        {16, "5.7", {{"240x45", 6.0, 36}, {"240x63", 6.4, 36}}},
        {16, "12.1", {{"610x63", 12.1, 60}}},
        {16, "12.2", {}},
        {20, "4.1", {{"300x36", 4.1, 60}, {"240x45", 4.4, 60}, {"200x63", 4.2, 45}}},
        // Roof weight 60.
        {21, "4.5", {{"300x36", 4.5, 36}, {"300x45", {}, {}}, {"300x63", 5.4, 36}}},
        {21, "6.4", {{"400x63", {}, {}}}},
        {21, "9.2", {{"610x63", 9.2, 36}}},
        // Roof weight 90.
        {31, "8.5", {{"610x63", 8.5, 36}}},
        {31, "8.6", {}},
        {36, "4.0", {{"240x36", 4.3, 45}, {"240x45", 4.6, 36}, {"200x63", 4.3, 36}}},
        {36, "10.4", {{"610x63", 10.4, 100}}},
        {38, "3.6", {{"240x36", 3.6, 60}, {"240x45", 3.9, 60}, {"200x63", 3.6, 36}}},
        {40, "8.0", {{"610x63", 8.0, 120}}},
        // Wind zone 2.
        {80, "8.0", {{"610x63", 8.0, 120}}},
        {80, "4.2", {{"300x45", 4.2, 100}, {"300x63", 4.9, 100}}},
        {41, "8.0", {{"610x63", 8.0, 36}}},
        {41, "8.1", {}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
}

TEST_F(UnderpurlinTableSearch, ARoofLoadWidthBetweenAxisValuesReadsTheNextWiderOne)
{
    // 2.0 m reads the 2.4 m cell (cell 12): no 1/36 section reaches 6.0 m there.
    ExpectMembers(Search({"2.0", 0, 1, 0}, "6.0"), {{"360x45", 6.0, 36}, {"360x63", 6.5, 36}}, "width 2.0, span 6.0");
    // 2.7 m reads the 3 m cell; any width up to 1.8 m the 1.8 m cell.
    const auto wide = Search({"2.7", 1, 0, 1}, "3.6");
    ASSERT_EQ(wide.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(wide.positions, (CellPosition{1, 3, 2, 2, 1}));
    EXPECT_EQ(wide.SpanTableParameterValues[1], std::optional<std::string>("3"));
    EXPECT_EQ(wide.ResultParameterTexts[1], std::optional<std::string>("2.7m"));
    ExpectMembers(Search({"0.5", 0, 0, 0}, "10.5"), {{"610x63", 10.5, 36}}, "width 0.5, span 10.5");
}

TEST_F(UnderpurlinTableSearch, EveryCellOffersOneMemberOfEachFamilyForShortSpans)
{
    // 1.0 m is covered by every entry of the table, so the shallowest section of each breadth is found.
    for (int cell = 1; cell <= 80; ++cell)
        ExpectMembers(Search(CellInputs(cell), "1.0"), {{"100x36", {}, 36}, {"100x45", {}, 36}, {"100x63", {}, 36}},
                      "cell " + std::to_string(cell));
}

} // namespace
