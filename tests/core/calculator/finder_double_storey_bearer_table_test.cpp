// The double-storey bearer finder on the built-in span table 17: what the table promises a search.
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

// The inputs of a search as typed into the panel: the three widths as text, the roof type option
// (0 light, 1 heavy) and the span type option (0 single, 1 continuous).
struct Inputs {
    std::string roofLoadWidth;
    std::string upperFloor;
    std::string lowerFloor;
    int roofType;
    int spanType;
};

// The inputs that read cell k of the table, typed as its axis values.
Inputs CellInputs(int cell)
{
    static const char* const roofLoadWidth[] = {"1.5", "3.0", "4.5", "6.0", "7.5"};
    static const char* const floorLoadWidth[] = {"1.2", "2.4", "3.6"};
    const int x = cell - 1;
    return {roofLoadWidth[x % 5], floorLoadWidth[x / 30 % 3], floorLoadWidth[x / 5 % 3], x / 15 % 2, x / 90};
}

// A member the search must find, in the order of the walk; a value left empty is not stated.
using Member = testing_support::ExpectedMember;

class DoubleStoreyBearerTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadDoubleStoreyBearerSpanTable();
    }

    static SearchResult Search(const Inputs& in, const std::string& span)
    {
        return FindMembers(
            17, Panel(17, {"Span=" + span, "B3_SpanType=" + std::to_string(in.spanType),
                           "B3_RoofLoadWidth=" + in.roofLoadWidth, "B3_FloorLoadWidth_L2=" + in.upperFloor,
                           "B3_FloorLoadWidth_L1=" + in.lowerFloor, "B3_RoofWeight=" + std::to_string(in.roofType)}));
    }
};

TEST_F(DoubleStoreyBearerTableSearch, FindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        int cell;
        const char* span;
        std::vector<Member> members; // none: the search finds nothing
    };
    const Case cases[] = {
        // A span equal to the tabulated one is covered.
        {1,
         "2.3",
         {{"300x36", 2.4, 45}, {"2/240x36", 2.4, 45}, {"300x45", 2.6, 45}, {"2/240x45", 2.6, 45}, {"240x63", 2.3, 45}}},
        {1, "3.3", {{"400x45", 3.4, 45}, {"2/360x45", 3.8, 45}, {"360x63", 3.4, 45}}},
        // The deeper 610x63 is not offered beside the shallower 460x63.
        {1, "4.2", {{"460x63", 4.2, 45}}},
        {1, "5.2", {{"610x63", 5.2, 75}}},
        {1, "5.3", {}},
        {15, "4.5", {{"610x63", 4.5, 100}}},
        {15, "4.6", {}},
        {16,
         "2.3",
         {{"300x36", 2.3, 45}, {"2/240x36", 2.3, 45}, {"300x45", 2.5, 45}, {"2/240x45", 2.5, 45}, {"300x63", 2.8, 45}}},
        {16, "4.1", {{"460x63", 4.1, 45}}},
        {16, "5.0", {{"610x63", 5.0, 75}}},
        {16, "5.1", {}},
        {30, "4.2", {{"610x63", 4.2, 100}}},
        {30, "4.3", {}},
        {31,
         "2.3",
         {{"300x36", 2.3, 45}, {"2/240x36", 2.3, 45}, {"300x45", 2.4, 45}, {"2/240x45", 2.4, 45}, {"300x63", 2.7, 45}}},
        {31, "3.3", {{"400x45", 3.3, 75}, {"2/360x45", 3.7, 45}, {"360x63", 3.3, 45}}},
        {31, "5.0", {{"610x63", 5.0, 75}}},
        {31, "5.1", {}},
        {45, "4.4", {{"610x63", 4.4, 100}}},
        {45, "4.5", {}},
        {46, "4.9", {{"610x63", 4.9, 75}}},
        {46, "5.0", {}},
        {53, "2.5", {{"360x45", 2.5, 75}, {"2/300x45", 2.6, 45}, {"360x63", 2.8, 75}}},
        // Of the entries that cover 3.3 m, 460x63 and 610x63, the family keeps the shallower.
        {60, "3.3", {{"460x63", 3.3, 100}}},
        {60, "4.1", {{"610x63", 4.1, 100}}},
        {60, "4.2", {}},
        {61, "4.8", {{"610x63", 4.8, 75}}},
        {61, "4.9", {}},
        {68, "3.0", {{"2/360x45", 3.2, 45}, {"400x63", 3.2, 75}}},
        {75, "4.3", {{"610x63", 4.3, 100}}},
        {75, "4.4", {}},
        {76, "4.7", {{"610x63", 4.7, 75}}},
        {76, "4.8", {}},
        {89, "3.2", {{"2/400x45", 3.2, 75}, {"460x63", 3.3, 100}}},
        {90, "4.1", {{"610x63", 4.1, 110}}},
        {90, "4.2", {}},
        {91, "6.4", {{"610x63", 6.4, 200}}},
        {91, "6.5", {}},
        {98, "3.0", {{"2/300x36", 3.6, 150}, {"360x45", 3.3, 150}, {"2/240x45", 3.1, 100}, {"300x63", 3.5, 150}}},
        {105, "5.3", {{"610x63", 5.3, 250}}},
        {105, "5.4", {}},
        {106, "3.75", {{"2/300x36", 3.8, 100}, {"400x45", 3.9, 150}, {"2/300x45", {}, {}}, {"360x63", {}, {}}}},
        {106, "6.1", {{"610x63", 6.3, 200}}},
        {110, "4.5", {{"610x63", 5.2, 250}}},
        {110, "5.3", {}},
        {111, "3.75", {{"2/300x45", {}, {}}, {"360x63", {}, {}}}},
        {120,
         "0.6",
         {{"130x36", 0.7, 75}, {"2/100x36", {}, {}}, {"100x45", {}, 75}, {"2/100x45", 1.1, 75}, {"100x63", {}, {}}}},
        {120, "5.0", {}},
        {121, "3.7", {{"2/300x36", 3.8, 100}, {"400x45", 3.8, 150}, {"2/300x45", {}, {}}, {"360x63", {}, {}}}},
        {126, "3.7", {{"2/300x45", {}, {}}, {"360x63", {}, {}}}},
        {134, "5.2", {}},
        {135, "5.2", {}},
        {140, "5.2", {}},
        {150, "4.9", {}},
        {151, "5.0", {{"610x63", 5.8, 200}}},
        {155, "5.6", {}},
        {161, "5.0", {{"610x63", 5.1, 300}}},
        {164, "5.0", {}},
        {165, "5.0", {}},
        {166, "4.7", {{"2/400x45", 4.7, 150}, {"460x63", 4.7, 200}}},
        {166, "5.8", {}},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), c.members,
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
}

TEST_F(DoubleStoreyBearerTableSearch, AboveTheOtherSectionsOnly610x63IsFound)
{
    // In each of these cells every section but 610x63 ends at or below the span searched.
    struct Case {
        int cell;
        const char* span;
        double deepest;
        int bearing;
    };
    const Case cases[] = {
        {114, "4.7", 5.3, 250}, {115, "4.7", 5.1, 300}, {116, "4.7", 5.4, 250}, {117, "4.7", 5.3, 250},
        {118, "4.7", 5.2, 250}, {119, "4.7", 5.0, 300}, {120, "4.7", 4.9, 300}, {121, "5.1", 6.2, 200},
        {122, "5.1", 6.1, 200}, {123, "5.1", 6.0, 200}, {124, "5.1", 5.8, 200}, {125, "5.1", 5.7, 250},
        {126, "5.1", 5.7, 250}, {127, "5.1", 5.6, 250}, {128, "5.1", 5.6, 250}, {129, "4.7", 5.5, 250},
        {130, "4.7", 5.4, 250}, {131, "4.7", 5.3, 250}, {132, "4.7", 5.2, 250}, {133, "4.7", 5.2, 250},
        {134, "4.7", 5.1, 250}, {135, "4.7", 5.1, 300}, {140, "4.4", 5.1, 300}, {144, "4.6", 5.1, 250},
        {145, "4.6", 5.0, 300}, {146, "4.6", 5.2, 250}, {147, "4.6", 5.1, 300}, {148, "4.6", 5.0, 300},
        {149, "4.6", 4.9, 300}, {150, "4.6", 4.8, 300}, {159, "4.5", 5.2, 250}, {160, "4.5", 5.2, 250},
        {161, "4.5", 5.1, 300}, {162, "4.5", 5.0, 300}, {163, "4.5", 5.0, 300}, {164, "4.5", 4.9, 300},
        {165, "4.5", 4.9, 300},
    };
    for (const auto& c : cases)
        ExpectMembers(Search(CellInputs(c.cell), c.span), {{"610x63", c.deepest, c.bearing}},
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
    // Above 5.2 m cells 159 to 165 find nothing; above 6.0 m cells 107 to 113 find nothing.
    for (int cell = 159; cell <= 165; ++cell)
        ExpectMembers(Search(CellInputs(cell), "5.3"), {}, "cell " + std::to_string(cell) + ", span 5.3");
    for (int cell = 107; cell <= 113; ++cell)
        ExpectMembers(Search(CellInputs(cell), "6.1"), {}, "cell " + std::to_string(cell) + ", span 6.1");
}

TEST_F(DoubleStoreyBearerTableSearch, ShortSpansFindTheShallowestSectionOfEveryFamily)
{
    // 0.6 m is covered by every entry of cells 1 to 75, 0.5 m by every entry of cells 76 to 90, and
    // 0.7 m by every entry of cells 91 to 105; single spans need 45 mm at a depth of 100 mm.
    for (int cell = 1; cell <= 105; ++cell) {
        const char* span = cell <= 75 ? "0.6" : cell <= 90 ? "0.5" : "0.7";
        const std::optional<int> bearing = cell <= 90 ? std::optional<int>(45) : std::nullopt;
        ExpectMembers(Search(CellInputs(cell), span),
                      {{"100x36", {}, bearing},
                       {"2/100x36", {}, bearing},
                       {"100x45", {}, bearing},
                       {"2/100x45", {}, bearing},
                       {"100x63", {}, bearing}},
                      "cell " + std::to_string(cell) + ", span " + span);
    }
}

TEST_F(DoubleStoreyBearerTableSearch, NoSectionSpansBeyondSixPointFourMetres)
{
    ExpectMembers(Search(CellInputs(91), "6.4"), {{"610x63", 6.4, 200}}, "cell 91, span 6.4");
    for (int cell = 1; cell <= 180; ++cell)
        ExpectMembers(Search(CellInputs(cell), "6.5"), {}, "cell " + std::to_string(cell) + ", span 6.5");
}

TEST_F(DoubleStoreyBearerTableSearch, InputsBetweenAxisValuesReadTheNextLargerValue)
{
    struct Case {
        Inputs inputs;
        CellPosition cell; // roof type, roof load width, lower floor, upper floor, span type
        const char* text;
    };
    const Case cases[] = {
        {{"2.0", "1.0", "1.3", 0, 0}, {1, 2, 2, 1, 1}, "cell 7"},
        {{"1.6", "1.2", "1.2", 1, 0}, {2, 2, 1, 1, 1}, "cell 17"},
        {{"1.6", "1.2", "1.3", 1, 0}, {2, 2, 2, 1, 1}, "cell 22"},
        {{"1.5", "1.3", "1.2", 0, 0}, {1, 1, 1, 2, 1}, "cell 31"},
        {{"1.5", "1.2", "1.2", 0, 0}, {1, 1, 1, 1, 1}, "cell 1"},
        {{"1.6", "2.4", "1.2", 0, 0}, {1, 2, 1, 2, 1}, "cell 32"},
        {{"1.6", "2.4", "1.3", 0, 0}, {1, 2, 2, 2, 1}, "cell 37"},
        {{"1.5", "2.4", "1.2", 1, 1}, {2, 1, 1, 2, 2}, "cell 136"},
        {{"1.5", "2.41", "1.2", 1, 1}, {2, 1, 1, 3, 2}, "cell 166"},
    };
    for (const auto& c : cases) {
        const auto result = Search(c.inputs, "0");
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << c.text;
        EXPECT_EQ(result.positions, c.cell) << c.text;
    }
}

} // namespace
