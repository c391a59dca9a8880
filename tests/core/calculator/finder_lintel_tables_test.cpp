// The two lintel finders on the built-in span tables 12 and 13: what the tables promise a search.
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

const char* const kNailNote = "Members are to be nail laminated in accordance with the Construction Details.";

// A member the search must find, in the order of the walk; a value left empty is not stated.
using Member = testing_support::ExpectedMember;

// The inputs of a search as typed into the panel: the widths as text and the roof weight option
// (0 for 40 kg/m2, 1 for 90 kg/m2). The floor load width is read by the lower-storey finder only.
struct Inputs {
    std::string roofLoadWidth;
    int roofWeight;
    std::string floorLoadWidth = "";
};

class LintelTableSearch : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoadUpperStoreyLintelSpanTable();
        LoadLowerStoreyLintelSpanTable();
    }

    static SearchResult Upper(const Inputs& in, const std::string& span)
    {
        return FindMembers(12, Panel(12, {"Span=" + span, "L1_RoofLoadWidth=" + in.roofLoadWidth,
                                          "L1_RoofWeight=" + std::to_string(in.roofWeight)}));
    }

    static SearchResult Lower(const Inputs& in, const std::string& span)
    {
        return FindMembers(13, Panel(13, {"Span=" + span, "L2_RoofLoadWidth=" + in.roofLoadWidth,
                                          "L2_FloorLoadWidth=" + in.floorLoadWidth,
                                          "L2_RoofWeight=" + std::to_string(in.roofWeight)}));
    }

    static void ExpectMembers(const SearchResult& result, const std::vector<Member>& members, const std::string& what)
    {
        testing_support::ExpectMembers(result, members, what, [](const FoundMember& found, const std::string& where) {
            // Only the members of two laminates carry the nail lamination note.
            const bool twoLaminates = found.Description.rfind("2/", 0) == 0;
            EXPECT_EQ(found.Notes, twoLaminates ? kNailNote : "") << where;
        });
    }
};

TEST_F(LintelTableSearch, UpperStoreyFindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        Inputs in;
        const char* span;
        std::vector<Member> members; // none: the search finds nothing
    };
    const Case cases[] = {
        // Cell 1 (40 kg/m2, roof load width 1.5): an equal span is adequate.
        {{"1.5", 0},
         "3.0",
         {{"170x36", 3.1, 36}, {"2/130x36", 3.0, 36}, {"150x45", 3.0, 36}, {"2/130x45", 3.1, 36}, {"150x63", 3.2, 36}}},
        {{"1.5", 0}, "8.7", {{"610x63", 8.7, 36}}},
        {{"1.5", 0}, "8.8", {}},
        // Cell 10 (90 kg/m2, roof load width 7.5, the largest accepted).
        {{"7.5", 1}, "5.1", {{"610x63", 5.1, 60}}},
        {{"7.5", 1}, "5.2", {}},
        // A span of 0 lists the shallowest section of each of the five families.
        {{"4.5", 1},
         "0",
         {{"100x36", {}, 36}, {"2/100x36", {}, 36}, {"100x45", {}, 36}, {"2/100x45", {}, 36}, {"100x63", {}, 36}}},
    };
    for (const auto& c : cases) {
        ExpectMembers(Upper(c.in, c.span), c.members,
                      std::string("upper storey, roof load width ") + c.in.roofLoadWidth + ", span " + c.span);
    }
}

TEST_F(LintelTableSearch, UpperStoreyReadsTheNextLargerRoofLoadWidth)
{
    const auto between = Upper({"2.2", 0}, "2.0");
    const auto tabulated = Upper({"3.0", 0}, "2.0");
    ASSERT_EQ(between.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(between.positions[1], 2);
    EXPECT_EQ(between.SpanTableParameterValues[1], "3");
    EXPECT_EQ(between.ResultParameterTexts[1], "2.2m");
    ASSERT_EQ(between.MembersFoundCount(), tabulated.MembersFoundCount());
    for (int i = 1; i <= between.MembersFoundCount(); ++i)
        EXPECT_EQ(between.FoundMembers[i].Description, tabulated.FoundMembers[i].Description);
}

TEST_F(LintelTableSearch, LowerStoreyFindsTheShallowestAdequateSectionOfEachFamily)
{
    struct Case {
        Inputs in;
        const char* span;
        std::vector<Member> members; // none: the search finds nothing
    };
    const Inputs cell7{"3.0", 0, "3.6"};  // 40 kg/m2, floor load width 3.6, roof load width 3.0
    const Inputs cell30{"7.5", 1, "4.8"}; // 90 kg/m2, floor load width 4.8, roof load width 7.5
    const Inputs cell1{"1.5", 0, "2.4"};  // 40 kg/m2, floor load width 2.4, roof load width 1.5
    const Case cases[] = {
        {cell7,
         "2.5",
         {{"300x36", 2.5, 60}, {"2/240x36", 2.6, 36}, {"300x45", 2.7, 45}, {"2/240x45", 2.8, 36}, {"300x63", 3.0, 45}}},
        {cell7, "3.0", {{"2/300x36", 3.1, {}}, {"360x45", 3.2, {}}, {"2/300x45", 3.3, {}}, {"300x63", 3.0, 45}}},
        {cell7, "5.2", {{"610x63", 5.2, {}}}},
        {cell7, "5.3", {}},
        // No one-laminate 36 mm section carries 2.5 m in cell 30.
        {cell30, "2.5", {{"2/300x36", 2.5, 60}, {"360x45", 2.6, 100}, {"2/300x45", 2.7, 45}, {"360x63", 2.9, 100}}},
        {cell30, "4.3", {{"610x63", 4.3, 100}}},
        {cell30, "4.4", {}},
        {cell1, "5.6", {{"610x63", 5.6, 60}}},
        {cell1, "5.7", {}},
    };
    for (const auto& c : cases) {
        ExpectMembers(Lower(c.in, c.span), c.members,
                      std::string("lower storey, floor load width ") + c.in.floorLoadWidth + ", roof load width " +
                          c.in.roofLoadWidth + ", span " + c.span);
    }
}

TEST_F(LintelTableSearch, LowerStoreyReadsTheNextLargerWidthsAndRefusesLargerOnes)
{
    // A floor load width of 3.0 reads the 3.6 cells, 2.0 of roof load width the 3.0 cells.
    const auto between = Lower({"2.0", 0, "3.0"}, "2.5");
    ASSERT_EQ(between.outcome, SearchOutcome::MembersFound);
    EXPECT_EQ(between.positions[1], 2);
    EXPECT_EQ(between.positions[2], 2);
    EXPECT_EQ(between.FoundMembers[1].Description, "300x36"); // cell 7, as above
    EXPECT_EQ(between.FoundMembers[1].MaxSpan, 2.5);

    // The largest widths are accepted; a hundredth more is refused before any look-up.
    EXPECT_EQ(Lower({"7.5", 1, "4.8"}, "4.3").outcome, SearchOutcome::MembersFound);
    const auto wideRoof = Lower({"7.51", 1, "4.8"}, "1.0");
    EXPECT_EQ(wideRoof.outcome, SearchOutcome::InputError);
    EXPECT_EQ(wideRoof.message, "Roof Load Width may be no more than 7.5m");
    const auto wideFloor = Lower({"7.5", 1, "4.81"}, "1.0");
    EXPECT_EQ(wideFloor.outcome, SearchOutcome::InputError);
    EXPECT_EQ(wideFloor.message, "Floor Load Width may be no more than 4.8m");
}

} // namespace
