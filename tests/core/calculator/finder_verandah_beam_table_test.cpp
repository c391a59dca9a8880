// The verandah beam finder on its built-in span table 11: what the table promises a search.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "core/spandata/loaders.h"
#include "support/finder_fixture.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

// The panel inputs that read cell k: the roof load width typed, the span type, roof weight and wind
// zone options (0 for the first).
std::vector<std::string> CellInputs(int cell)
{
    static const char* const width[] = {"1.8", "2.7", "3.6", "4.2"};
    const int x = cell - 1;
    return {std::string("VBM_RoofLoadWidth=") + width[x % 4], "VBM_SpanType=" + std::to_string(x / 4 % 2),
            "VBM_RoofWeight=" + std::to_string(x / 8 % 4), "VBM_WindZone=" + std::to_string(x / 32)};
}

class VerandahBeamTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadVerandahBeamSpanTable();
    }
    static SearchResult Search(std::vector<std::string> inputs, const std::string& span)
    {
        inputs.push_back("Span=" + span);
        return FindMembers(11, Panel(11, inputs));
    }
};

TEST_F(VerandahBeamTableSearch, FindsTheShallowestAdequateSectionOfEachBreadth)
{
    struct Case {
        int cell;
        const char* span;
        std::vector<ExpectedMember> members;
    };
    const Case cases[] = {
        {1, "4.0", {{"240x36", 4.1, 36}, {"200x45", 4.5, 36}, {"170x63", 4.3, 36}}},
        // A span of 0 finds the three 100 mm sections.
        {1, "0", {{"100x36", 2.2, 36}, {"100x45", 2.3, 36}, {"100x63", 2.6, 36}}},
        // The deepest 36 mm section of cell 2 spans 3.9 m.
        {2, "4.0", {{"200x45", 4.1, 36}, {"200x63", 4.5, 36}}},
        {5, "12.8", {{"610x63", 12.8, 45}}},
        {5, "12.9", {}},
        {27, "1.0", {{"100x36", 1.0, 36}, {"100x45", 1.1, 36}, {"100x63", 1.2, 36}}},
        // The only single-span bearing above 36 mm in wind zone 1.
        {28, "6.5", {{"610x63", 6.5, 45}}},
        {28, "6.6", {}},
        // Equal spans, different bearing lengths.
        {31, "3.7", {{"300x36", 3.7, 100}, {"240x45", 3.7, 60}, {"240x63", 4.1, 60}}},
        {32, "5.0", {{"360x63", 5.5, 100}}},
        {32, "8.0", {{"610x63", 8.0, 120}}},
        {32, "8.1", {}},
        // Wind zone 2.
        {44, "3.0", {{"240x45", 3.2, 36}, {"200x63", 3.1, 36}}},
        {44, "2.7", {{"300x36", 2.7, 36}, {"200x45", 2.8, 36}, {"170x63", 2.7, 36}}},
        {44, "6.3", {}},
        {49, "8.5", {{"610x63", 8.6, 36}}},
        {41, "8.5", {}},
        {53, "10.7", {{"610x63", 10.7, 60}}},
        {53, "10.8", {}},
        {63, "8.4", {{"610x63", 8.4, 120}}},
        {64, "8.0", {{"610x63", 8.0, 120}}},
        {60, "6.5", {{"610x63", 6.5, 45}}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
}

TEST_F(VerandahBeamTableSearch, RoofLoadWidthsReadTheNextTabulatedWidth)
{
    // 2.0 m reads the 2.7 m cell 2, as the search for 4.0 m shows.
    const auto between =
        Search({"VBM_RoofLoadWidth=2.0", "VBM_SpanType=0", "VBM_RoofWeight=0", "VBM_WindZone=0"}, "4.0");
    ExpectMembers(between, {{"200x45", 4.1, 36}, {"200x63", 4.5, 36}}, "width 2.0");
    EXPECT_EQ(between.positions, (CellPosition{1, 2, 1, 1, 1}));
    for (const char* width : {"4.0", "4.2"}) {
        const auto wide = Search(
            {std::string("VBM_RoofLoadWidth=") + width, "VBM_SpanType=1", "VBM_RoofWeight=3", "VBM_WindZone=1"}, "1.0");
        ASSERT_EQ(wide.outcome, SearchOutcome::MembersFound) << width;
        EXPECT_EQ(wide.positions, (CellPosition{4, 4, 2, 2, 1})) << width;
    }
    const auto tooWide =
        Search({"VBM_RoofLoadWidth=4.21", "VBM_SpanType=0", "VBM_RoofWeight=0", "VBM_WindZone=0"}, "1.0");
    EXPECT_EQ(tooWide.outcome, SearchOutcome::InputError);
    EXPECT_EQ(tooWide.message, "Roof Load Width may be no more than 4.2m");
}

} // namespace
