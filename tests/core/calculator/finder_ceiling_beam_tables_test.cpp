// The three ceiling beam finders on their built-in span tables 8, 9 and 10: what the tables promise
// a search.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "core/spandata/loaders.h"
#include "support/finder_fixture.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

class CeilingBeamTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadCeilingRunnerBeamSpanTable();
        LoadCeilingCounterBeamSpanTable();
        LoadCeilingJoistBeamSpanTable();
    }
};

TEST_F(CeilingBeamTableSearch, WidthTablesFindTheShallowestAdequateSectionOfEachBreadth)
{
    struct Case {
        int memberType; // 8 ceiling runner beams (CB1), 9 ceiling counter beams (CB2)
        const char* width;
        const char* span;
        int cell; // the ceiling load width position read
        std::vector<ExpectedMember> members;
    };
    const Case cases[] = {
        // A width of 4.5 reads the 4.8 cell, where 100x36 keeps the 1.5 m it has at 4.2.
        {8, "4.5", "1.5", 6, {{"100x36", 1.5, 36}, {"100x45", 1.6, 36}, {"100x63", 1.8, 36}}},
        // 2.0 reads the 2.4 cell; the deepest 36 mm section spans only 3.9 m there.
        {8, "2.0", "4.0", 2, {{"200x45", 4.0, 36}, {"200x63", 4.3, 36}}},
        // An equal span suffices.
        {8, "3.0", "3.0", 3, {{"170x36", 3.0, 36}, {"170x45", 3.2, 36}, {"150x63", 3.2, 36}}},
        {8, "6.0", "7.2", 8, {{"610x63", 7.2, 36}}},
        {8, "6.0", "7.3", 8, {}},
        {8, "0", "2.2", 1, {{"100x36", 2.2, 36}, {"100x45", 2.3, 36}, {"100x63", 2.6, 36}}},
        {9, "3.0", "3.0", 3, {{"170x36", 3.2, 36}, {"150x45", 3.0, 36}, {"150x63", 3.3, 36}}},
        {9, "2.0", "10.2", 2, {{"610x63", 10.2, 36}}},
        {9, "4.8", "8.7", 6, {{"610x63", 8.7, 36}}},
        {9, "4.8", "8.8", 6, {}},
        {9, "1.8", "2.3", 1, {{"100x36", 2.3, 36}, {"100x45", 2.4, 36}, {"100x63", 2.7, 36}}},
    };
    for (const auto& c : cases) {
        const std::string prefix = c.memberType == 8 ? "CB1" : "CB2";
        const auto result =
            FindMembers(c.memberType,
                        Panel(c.memberType, {"Span=" + std::string(c.span), prefix + "_CeilingLoadWidth=" + c.width}));
        const std::string what =
            "member type " + std::to_string(c.memberType) + ", width " + c.width + ", span " + c.span;
        ExpectMembers(result, c.members, what);
        if (!c.members.empty()) {
            EXPECT_EQ(result.positions[0], c.cell) << what;
        }
    }
}

TEST_F(CeilingBeamTableSearch, WidthsAboveTheLastCellAreRefused)
{
    // Table 9 ends at 4.8 m although table 8 goes on to 6.0 m.
    const auto counter = FindMembers(9, Panel(9, {"Span=2.0", "CB2_CeilingLoadWidth=4.81"}));
    EXPECT_EQ(counter.outcome, SearchOutcome::InputError);
    EXPECT_EQ(counter.message, "Ceiling Load Width may be no more than 4.8m");
    const auto runner = FindMembers(8, Panel(8, {"Span=2.0", "CB1_CeilingLoadWidth=6.01"}));
    EXPECT_EQ(runner.outcome, SearchOutcome::InputError);
    EXPECT_EQ(runner.message, "Ceiling Load Width may be no more than 6m");
}

TEST_F(CeilingBeamTableSearch, CeilingJoistsFindByTheirSpacingAndSpanType)
{
    struct Case {
        int spacing;  // option 0 to 3: 450, 600, 900, 1200 mm
        int spanType; // option 0 single, 1 continuous
        const char* span;
        std::vector<ExpectedMember> members;
    };
    const Case cases[] = {
        // 100x36 gives only 2.3 m at 1200 mm, single span.
        {3, 0, "2.4", {{"130x36", 3.0, 36}, {"100x45", 2.5, 36}, {"100x63", 2.7, 36}}},
        // No 36 mm section reaches 5.5 m; 170x63 spans exactly 5.5 m.
        {0, 0, "5.5", {{"240x45", 5.8, 36}, {"170x63", 5.5, 36}}},
        {0, 1, "13.7", {{"610x63", 13.7, 36}}},
        {0, 1, "13.8", {}},
        {3, 1, "12.7", {{"610x63", 12.7, 36}}},
        {0, 0, "0", {{"100x36", 2.8, 36}, {"100x45", 3.3, 36}, {"100x63", 3.5, 36}}},
    };
    for (const auto& c : cases) {
        const auto result =
            FindMembers(10, Panel(10, {"Span=" + std::string(c.span), "CB3_SpanType=" + std::to_string(c.spanType),
                                       "CB3_CeilingJoistSpacing=" + std::to_string(c.spacing)}));
        ExpectMembers(result, c.members,
                      "spacing option " + std::to_string(c.spacing) + ", span type option " +
                          std::to_string(c.spanType) + ", span " + c.span);
    }
}

} // namespace
