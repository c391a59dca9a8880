// The counter strutting beam finder on its built-in span table 6: what the table promises a search.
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
    return {std::string("RB4_RoofAreaSupported=") + area[x % 6],
            std::string("RB4_CeilingLoadWidth=") + width[x / 6 % 2], "RB4_RoofWeight=" + std::to_string(x / 24),
            "RB4_WindZone=" + std::to_string(x / 12 % 2)};
}

class CounterStruttingBeamTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadCounterStruttingBeamSpanTable();
    }
    static SearchResult Search(std::vector<std::string> inputs, const std::string& span)
    {
        inputs.push_back("Span=" + span);
        return FindMembers(6, Panel(6, inputs));
    }
};

TEST_F(CounterStruttingBeamTableSearch, FindsTheShallowestAdequateSectionOfEachBreadth)
{
    struct Case {
        int cell;
        const char* span;
        std::vector<ExpectedMember> members;
    };
    const Case cases[] = {
        {1, "3.9", {{"240x36", 4.3, 36}, {"200x45", 4.0, 36}, {"200x63", 4.3, 36}}},
        {1, "9.9", {{"610x63", 9.9, 36}}},
        {1, "10.0", {}},
        {13, "9.9", {{"610x63", 9.9, 36}}},
        // 100x36 is not usable in cell 48: 130x36 is the shallowest 36 mm section offered.
        {48, "0.4", {{"130x36", 0.6, 36}, {"100x45", 0.4, 36}, {"100x63", 0.6, 36}}},
        {48, "6.6", {{"610x63", 6.6, 36}}},
        {48, "6.7", {}},
        // In cell 36 150x45 keeps the 1.1 m it has at roof area 10.
        {36, "1.1", {{"170x36", 1.1, 36}, {"150x45", 1.1, 36}, {"150x63", 1.2, 36}}},
        {30, "7.0", {{"610x63", 7.0, 36}}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
}

TEST_F(CounterStruttingBeamTableSearch, InputsBetweenTheAxisValuesReadTheNextLargerCell)
{
    // An area of 11 reads 12 and a width of 1.0 reads 1.8: cell 30 at 90 kg/m2, wind zone 1.
    const auto result =
        Search({"RB4_RoofAreaSupported=11", "RB4_CeilingLoadWidth=1.0", "RB4_RoofWeight=1", "RB4_WindZone=0"}, "0.5");
    ExpectMembers(result, {{"130x36", 0.7, 36}, {"100x45", 0.5, 36}, {"100x63", 0.7, 36}}, "area 11, width 1.0");
    EXPECT_EQ(result.positions, (CellPosition{2, 6, 1, 1, 1}));
    // A width of 2.0 reads 3.6: cell 36, whose 100x45 spans 0.5 m.
    const auto wider =
        Search({"RB4_RoofAreaSupported=12", "RB4_CeilingLoadWidth=2.0", "RB4_RoofWeight=1", "RB4_WindZone=0"}, "0.5");
    EXPECT_EQ(wider.positions, (CellPosition{2, 6, 2, 1, 1}));
    ExpectMembers(wider, {{"130x36", 0.6, 36}, {"100x45", 0.5, 36}, {"100x63", 0.7, 36}}, "area 12, width 2.0");
}

} // namespace
