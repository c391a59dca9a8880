// The floor pole bearer finder on the built-in span table 18: what the table promises a search.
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

// A member the search must find, in the order of the walk; a value left empty is not stated.
using Member = testing_support::ExpectedMember;

class FloorPoleBearerTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadFloorPoleBearerSpanTable();
    }

    // floorType: option 0 without ceiling, 1 with ceiling; spanType: option 0 single, 1 continuous.
    static SearchResult Search(const std::string& span, const std::string& width, int floorType, int spanType)
    {
        return FindMembers(18,
                           Panel(18, {"Span=" + span, "B4_SpanType=" + std::to_string(spanType),
                                      "B4_FloorLoadWidth=" + width, "B4_FloorWeight=" + std::to_string(floorType)}));
    }

    static void ExpectMembers(const SearchResult& result, const std::vector<Member>& members, const std::string& what)
    {
        testing_support::ExpectMembers(result, members, what, [](const FoundMember& found, const std::string& where) {
            // Every pole bearer carries the bearing support note.
            EXPECT_EQ(found.Notes, kBearingSupportNote) << where;
        });
    }
};

TEST_F(FloorPoleBearerTableSearch, FindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        const char* span;
        const char* width;
        int floorType;
        int spanType;
        std::vector<Member> members; // none: the search finds nothing
    };
    const Case cases[] = {
        // Floor without ceiling, 1.2 m, single span (cell 1): a 4.0 m bearer.
        {"4.0", "1.2", 0, 0, {{"2/240x36", 4.1, 45}, {"2/240x45", 4.4, 45}, {"2/200x63", 4.1, 45}}},
        {"9.1", "1.2", 0, 0, {{"2/610x63", 9.1, 45}}},
        {"9.2", "1.2", 0, 0, {}},
        // Floor with ceiling, 1.2 m, single span (cell 10): 2/610x63 spans 8.9 m.
        {"8.9", "1.2", 1, 0, {{"2/610x63", 8.9, 45}}},
        {"9.0", "1.2", 1, 0, {}},
        // 6.0 m, single span (cells 9 and 18): 2/610x63 needs 75 mm.
        {"5.9", "6.0", 0, 0, {{"2/610x63", 5.9, 75}}},
        {"5.8", "6.0", 1, 0, {{"2/610x63", 5.8, 75}}},
        {"0.9", "6.0", 1, 0, {{"2/100x36", 0.9, 45}, {"2/100x45", {}, 45}, {"2/100x63", {}, 45}}},
        // Continuous span: the longest span of the table, cell 19.
        {"11.3", "1.2", 0, 1, {{"2/610x63", 11.3, 45}}},
        {"11.4", "1.2", 0, 1, {}},
        {"5.8", "1.2", 0, 1, {{"2/300x36", 5.8, 45}, {"2/300x45", 6.4, 45}, {"2/240x63", 5.9, 45}}},
        // 1.8 m: 75 mm first, for 2/400x45, 2/460x63 and 2/610x63 (cell 20).
        {"10.4", "1.8", 0, 1, {{"2/610x63", 10.4, 75}}},
        // 4.2 m without ceiling, 3.6 m with ceiling: 150 mm first, on 2/610x63 (cells 24 and 32).
        {"8.1", "4.2", 0, 1, {{"2/610x63", 8.1, 150}}},
        {"8.5", "3.6", 1, 1, {{"2/610x63", 8.5, 150}}},
        {"6.9", "6.0", 1, 1, {{"2/610x63", 6.9, 150}}},
        {"7.0", "6.0", 1, 1, {}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(c.span, c.width, c.floorType, c.spanType), c.members,
                      std::string("span ") + c.span + ", width " + c.width + ", floor type option " +
                          std::to_string(c.floorType) + ", span type option " + std::to_string(c.spanType));
}

TEST_F(FloorPoleBearerTableSearch, TwoLaminate100x63KeepsItsSpanFromFourPointEightToFivePointFourMetres)
{
    // Under a ceiling, continuous span, 2/100x63 spans 1.6 m at both widths (cells 34 and 35): it
    // is the 63 mm member that a 1.6 m bearer finds there.
    for (const char* width : {"4.8", "5.4"}) {
        const auto result = Search("1.6", width, 1, 1);
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << width;
        const auto& last = result.FoundMembers[result.MembersFoundCount()];
        EXPECT_EQ(last.Description, "2/100x63") << width;
        EXPECT_EQ(last.MaxSpan, 1.6) << width;
    }
}

TEST_F(FloorPoleBearerTableSearch, AWidthBetweenAxisValuesReadsTheNextLargerOne)
{
    const auto result = Search("4.0", "1.3", 0, 0);
    ASSERT_EQ(result.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(result.positions, (CellPosition{1, 2, 1, 1, 1}));
    EXPECT_EQ(result.SpanTableParameterValues[1], "1.8");
    EXPECT_EQ(result.ResultParameterTexts[1], "1.3m");
}

} // namespace
