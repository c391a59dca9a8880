// The ridge and intermediate beam finder on the built-in span table 3: what the table promises a
// search.
#include <cstdio>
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

// The inputs of a search as the panel takes them: the roof load width as text, the roof weight
// option (0 to 3: 20, 40, 60, 90 kg/m2), the span type option (0 single, 1 continuous) and the wind
// zone option (0 low and medium, 1 high and very high).
struct Inputs {
    std::string roofLoadWidth;
    int roofWeight;
    int spanType;
    int windZone;
};

// The inputs that read cell k of the table, typed as its axis values.
Inputs CellInputs(int cell)
{
    static const char* const roofLoadWidth[] = {"1.5", "3", "4.5", "6", "7.5"};
    const int j = cell - 1;
    return {roofLoadWidth[j % 5], j % 40 / 10, j % 10 / 5, j / 40};
}

// A member the search must find, in the order of the walk; a value left empty is not stated.
using Member = testing_support::ExpectedMember;

class RidgeBeamTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadRidgeBeamSpanTable();
    }

    // A search without overhang, or with the overhang length given.
    static SearchResult Search(const Inputs& in, const std::string& span, const std::string& overhang = "")
    {
        std::vector<std::string> controls{
            "Span=" + span, "RB1_SpanType=" + std::to_string(in.spanType), "RB1_RoofLoadWidth=" + in.roofLoadWidth,
            "RB1_RoofWeight=" + std::to_string(in.roofWeight), "RB1_WindZone=" + std::to_string(in.windZone)};
        if (!overhang.empty()) {
            controls.push_back("RB1_Overhang=1");
            controls.push_back("RB1_OverhangSpan=" + overhang);
        }
        return FindMembers(3, Panel(3, controls));
    }
};

TEST_F(RidgeBeamTableSearch, FindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        int cell;
        const char* span;
        const char* overhang;        // "" for none
        std::vector<Member> members; // none: the search finds nothing
    };
    const Case cases[] = {
        // Cell 71 (90 kg/m2, 1.5 m, single, high wind): 4.2 m finds one section of each family; the
        // tabulated span of 300x36 equals the span asked.
        {71, "4.2", "", {{"300x36", 4.2, 36, 2.0}, {"2/240x36"}, {"300x45"}, {"2/240x45"}, {"300x63"}}},
        // Cell 80: 2/400x45 and 610x63 share the largest span.
        {80, "6.6", "", {{"2/400x45", 6.6, 100, 2.1}, {"610x63", 6.6, 200, 2.5}}},
        {80, "6.7", "", {}},
        // Cell 41: only 2/400x45 reaches the cell's largest span.
        {41, "9.3", "", {{"2/400x45", 9.3, 36, 4.4}}},
        {41, "9.4", "", {}},
        // An overhang the shallower section cannot carry passes it over: 100x45 spans 2.5 m but
        // overhangs 1.1 m, so 130x45 is kept for 1.2 m; 2/100x36 spans 2.8 m but overhangs 1.3 m, so
        // 2/130x36 is kept for 1.4 m.
        {41,
         "2.5",
         "1.2",
         {{"130x36", 2.8, 36, 1.4},
          {"2/100x36", 2.8, 36, 1.3},
          {"130x45", 3.2, 36, 1.5},
          {"2/100x45", 3.0, 36, 1.4},
          {"100x63", 2.7, 36, 1.3}}},
        {41,
         "2.8",
         "1.4",
         {{"130x36", 2.8, 36, 1.4},
          {"2/130x36", 3.7, 36, 1.7},
          {"130x45", 3.2, 36, 1.5},
          {"2/100x45", 3.0, 36, 1.4},
          {"130x63", 3.5, 36, 1.6}}},
        // Zone 1: the longest span of the table, 13.7 m in cell 6, and the shortest, 0.8 m in cell 35.
        {6, "13.7", "", {{"610x63", 13.7, 45, 5.5}}},
        {6, "13.8", "", {}},
        {1, "11.3", "5.5", {{"610x63", 11.3, 36, 5.5}}},
        {40, "6.6", "2.5", {{"610x63", 6.6, 200, 2.5}}},
        {36, "11.0", "", {{"610x63", 11.0, 36, 4.2}}},
        {20, "7.7", "3.1", {{"610x63", 7.7, 150, 3.1}}},
        // The largest spans of the other blocks.
        {51, "9.0", "", {{"610x63", 9.0, 36, 4.5}}},
        {51, "9.1", "", {}},
        {61, "9.5", "", {{"610x63", 9.5, 36, 4.6}}},
        {66, "11.6", "", {{"610x63", 11.6, 60, 4.6}}},
        {66, "11.7", "", {}},
        {70, "7.3", "", {{"2/400x45", 7.3, 100, 2.4}}},
        {70, "7.4", "", {}},
        {76, "11.0", "", {{"610x63", 11.0, 100, 4.2}}},
        // An overhang above the cell's largest finds nothing, whatever the span.
        {61, "9.4", "4.65", {}},
        {65, "5.3", "2.65", {{"610x63", 5.3, 45, 2.65}}},
        {65, "5.4", "2.7", {}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span, c.overhang), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span + ", overhang " + c.overhang);
}

TEST_F(RidgeBeamTableSearch, NoSpanAboveACellsLargestIsFound)
{
    // Per cell of zone 2, the largest span: a span 0.1 m longer finds nothing.
    const double largest[] = {9.3, 8.2,  7.1, 6.4, 5.9, 11.3, 10.4, 9.4,  8.9, 8.3, 9.0, 7.2,  6.6, 6.2,
                              5.8, 10.9, 9.2, 8.7, 8.4, 8.0,  9.5,  7.4,  6.4, 5.8, 5.3, 11.6, 8.9, 7.9,
                              7.6, 7.3,  8.8, 7.6, 6.9, 6.3,  5.9,  11.0, 8.9, 7.8, 7.1, 6.6};
    for (int k = 0; k < 40; ++k) {
        const int cell = 41 + k;
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", largest[k]);
        const auto found = Search(CellInputs(cell), text);
        ASSERT_EQ(found.outcome, SearchOutcome::MembersFound) << "cell " << cell;
        std::snprintf(text, sizeof text, "%.1f", largest[k] + 0.1);
        ExpectMembers(Search(CellInputs(cell), text), {}, "cell " + std::to_string(cell) + ", span " + text);
    }
}

TEST_F(RidgeBeamTableSearch, ReadsTheCellOfTheNextLargerWidthAndTheChosenOptions)
{
    // 3.75 m searches the 4.5 m cells: the same members as 4.5 m typed, the caption shows 4.5.
    for (int cell : {3, 13, 48, 73}) {
        Inputs between = CellInputs(cell);
        between.roofLoadWidth = "3.75";
        const auto a = Search(between, "2.0");
        const auto b = Search(CellInputs(cell), "2.0");
        ASSERT_EQ(a.outcome, SearchOutcome::MembersFound);
        ASSERT_EQ(a.MembersFoundCount(), b.MembersFoundCount());
        for (int i = 1; i <= a.MembersFoundCount(); ++i) {
            EXPECT_EQ(a.FoundMembers[i].Description, b.FoundMembers[i].Description);
            EXPECT_EQ(a.FoundMembers[i].MaxSpan, b.FoundMembers[i].MaxSpan);
        }
        EXPECT_EQ(a.SpanTableParameterValues[1], std::optional<std::string>("4.5"));
        EXPECT_EQ(a.ResultParameterTexts[2], std::optional<std::string>("3.75m"));
    }
    // A width of 0 or below searches the 1.5 m cells: cell 41's 2/400x45 is its only 9.3 m member.
    for (const char* width : {"0", "-1"}) {
        Inputs in = CellInputs(41);
        in.roofLoadWidth = width;
        ExpectMembers(Search(in, "9.3"), {{"2/400x45", 9.3, 36, 4.4}}, std::string("width ") + width);
    }
    // The 100x36 of each zone 1 telling row, through the options.
    ExpectMembers(Search(CellInputs(35), "0.8"),
                  {{"100x36", 0.8, 36, 0.3}, {"2/100x36"}, {"100x45"}, {"2/100x45"}, {"100x63"}}, "cell 35, span 0.8");
    ExpectMembers(Search(CellInputs(11), "1.8", "0.8"),
                  {{"100x36", 1.8, 36, 0.8}, {"2/100x36"}, {"100x45"}, {"2/100x45"}, {"100x63"}}, "cell 11, span 1.8");
}

} // namespace
