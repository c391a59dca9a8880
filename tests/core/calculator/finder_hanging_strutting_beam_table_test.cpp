// The combined hanging strutting beam finder on its built-in span table 7: what the table promises a
// search.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "core/spandata/loaders.h"
#include "support/finder_fixture.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

// The panel inputs that read cell k: roof area and ceiling load width typed, roof weight option (0
// for 40, 1 for 90) and wind zone option.
std::vector<std::string> CellInputs(int cell)
{
    static const char* const area[] = {"2", "4", "6", "8", "10", "12"};
    static const char* const width[] = {"1.8", "3.6"};
    const int x = cell - 1;
    return {std::string("RB5_RoofAreaSupported=") + area[x % 6],
            std::string("RB5_CeilingLoadWidth=") + width[x / 6 % 2], "RB5_RoofWeight=" + std::to_string(x / 24),
            "RB5_WindZone=" + std::to_string(x / 12 % 2)};
}

class HangingStruttingBeamTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadHangingStruttingBeamSpanTable();
    }
    static SearchResult Search(std::vector<std::string> inputs, const std::string& span)
    {
        inputs.push_back("Span=" + span);
        return FindMembers(7, Panel(7, inputs));
    }
};

TEST_F(HangingStruttingBeamTableSearch, FindsTheShallowestAdequateSectionOfEachBreadth)
{
    struct Case {
        int cell;
        const char* span;
        std::vector<ExpectedMember> members;
    };
    const Case cases[] = {
        {1, "3.9", {{"300x36", 3.9, 36}, {"240x45", 4.4, 36}, {"200x63", 4.2, 36}}},
        {1, "9.0", {{"610x63", 9.0, 36}}},
        {13, "9.0", {{"610x63", 9.0, 36}}},
        {48, "1.0", {{"170x36", 1.0, 36}, {"150x45", 1.0, 36}, {"130x63", 1.0, 36}}},
        {48, "4.9", {{"610x63", 4.9, 36}}},
        // 100x36 is not usable in cell 48, whatever the span.
        {48, "0.1", {{"130x36", 0.6, 36}, {"100x45", 0.4, 36}, {"100x63", 0.6, 36}}},
        // Cell 30 passes over 100x36 although it finds 100x45 of the same depth.
        {30, "0.5", {{"130x36", 0.7, 36}, {"100x45", 0.5, 36}, {"100x63", 0.7, 36}}},
        {29, "0.4", {{"100x36", 0.4, 36}, {"100x45", 0.6, 36}, {"100x63", 0.7, 36}}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span);

    // Above 9.0 m no cell has a section; in cells 30, 36, 42 and 48 no positive span offers 100x36.
    for (int cell = 1; cell <= 48; ++cell) {
        ExpectMembers(Search(CellInputs(cell), "9.1"), {}, "cell " + std::to_string(cell) + ", span 9.1");
        const auto shortest = Search(CellInputs(cell), "0.1");
        ASSERT_EQ(shortest.outcome, SearchOutcome::MembersFound) << "cell " << cell;
        const bool unusable = cell == 30 || cell == 36 || cell == 42 || cell == 48;
        EXPECT_EQ(shortest.FoundMembers[1].Description, unusable ? "130x36" : "100x36") << "cell " << cell;
    }
}

TEST_F(HangingStruttingBeamTableSearch, InputsBetweenTheAxisValuesReadTheNextLargerCell)
{
    struct Case {
        const char* area;
        const char* width;
        CellPosition positions;
    };
    const Case cases[] = {
        {"5", "1.8", {1, 3, 1, 1, 1}},
        {"12", "1.8", {1, 6, 1, 1, 1}},
        {"2", "1.9", {1, 1, 2, 1, 1}},
        {"2", "0.5", {1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const auto result =
            Search({std::string("RB5_RoofAreaSupported=") + c.area, std::string("RB5_CeilingLoadWidth=") + c.width,
                    "RB5_RoofWeight=0", "RB5_WindZone=0"},
                   "0.1");
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << c.area << ", " << c.width;
        EXPECT_EQ(result.positions, c.positions) << c.area << ", " << c.width;
    }
}

} // namespace
