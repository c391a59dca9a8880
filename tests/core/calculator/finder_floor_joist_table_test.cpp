// The floor joist finder on the built-in span table 14: what the table promises a search.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

const std::string kEndBlocking = "Continuous blocking is required at the end of the overhang.";
const std::string kPermanentBlocking =
    "Permanent blocking is required over the supports between joists at 1.8m maximum centres and between the edge "
    "pairs of joists.";
const std::string kMidspanBlocking = "Continuous solid blocking is required at the midspan of the joists.";

// The options of a search as the panel numbers them from 0: floor weight (30, 40, 70), joist
// spacing (300, 400, 450, 600), span type (single, continuous) and live load (1.5, 2.0, 3.0).
struct Options {
    int floorWeight;
    int spacing;
    int spanType;
    int liveLoad;
};

// A member the search must find, in the order of the walk; a value left empty is not stated.
struct Member {
    std::string description;
    std::optional<double> span = std::nullopt;
    std::optional<int> bearing = std::nullopt;
    std::optional<double> overhang = std::nullopt;
    std::optional<bool> midspanNote = std::nullopt;
};

class FloorJoistTableSearch : public BuiltInTablesTest<14> {
protected:
    static SearchResult Search(const Options& o, const std::string& span, const std::string& overhang = "")
    {
        std::vector<std::string> inputs{
            "Span=" + span, "FJ_SpanType=" + std::to_string(o.spanType), "FJ_JoistSpacing=" + std::to_string(o.spacing),
            "FJ_FloorWeight=" + std::to_string(o.floorWeight), "FJ_FloorLiveLoad=" + std::to_string(o.liveLoad)};
        if (!overhang.empty()) {
            inputs.push_back("FJ_Overhang=1");
            inputs.push_back("FJ_OverhangSpan=" + overhang);
        }
        return FindMembers(14, Panel(14, inputs));
    }

    static void ExpectMembers(const SearchResult& result, const std::vector<Member>& members, bool overhang,
                              const std::string& what)
    {
        if (members.empty()) {
            EXPECT_EQ(result.outcome, SearchOutcome::NoMembers) << what;
            EXPECT_EQ(result.message, kNoMembersMessage) << what;
            return;
        }
        ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << what;
        ASSERT_EQ(result.MembersFoundCount(), static_cast<int>(members.size())) << what;
        EXPECT_EQ(result.ShowOverhang, overhang) << what;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto& found = result.FoundMembers[i + 1];
            const auto& m = members[i];
            EXPECT_EQ(found.Description, m.description) << what << ", member " << i + 1;
            if (m.span) {
                EXPECT_EQ(found.MaxSpan, *m.span) << what << ", " << found.Description;
            }
            if (m.bearing) {
                EXPECT_EQ(found.MinimumBearingLength, *m.bearing) << what << ", " << found.Description;
            }
            if (m.overhang) {
                EXPECT_EQ(found.MaxOverhang, *m.overhang) << what << ", " << found.Description;
            }
            // Every member carries the permanent blocking note, after the end blocking note when an
            // overhang is asked for.
            const std::string start = overhang ? kEndBlocking + "\r\n" + kPermanentBlocking : kPermanentBlocking;
            EXPECT_EQ(found.Notes.rfind(start, 0), 0u) << what << ", " << found.Description << ": " << found.Notes;
            if (m.midspanNote) {
                EXPECT_EQ(found.Notes.find(kMidspanBlocking) != std::string::npos, *m.midspanNote)
                    << what << ", " << found.Description;
            }
        }
    }
};

TEST_F(FloorJoistTableSearch, FindsTheShallowestAdequateSectionOfEachBreadth)
{
    const Options heavy40{1, 3, 1, 2}; // 40 kg/m2, 600 mm, continuous, 3.0 kPa
    const Options heavy70{2, 2, 1, 2}; // 70 kg/m2, 450 mm, continuous, 3.0 kPa: the same cell values
    struct Case {
        Options options;
        const char* span;
        const char* overhang; // empty: no overhang asked for
        std::vector<Member> members;
    };
    const Case cases[] = {
        {heavy40, "4.0", "", {{"240x36", 4.3, 45}, {"200x45", 4.1, 36}, {"200x63", 4.5, 36}}},
        {heavy70, "4.0", "", {{"240x36", 4.3, 45}, {"200x45", 4.1, 36}, {"200x63", 4.5, 36}}},
        // The overhang must be covered too.
        {heavy40, "4.0", "2.0", {{"300x36", 4.7, 45, 2.2}, {"240x45", 4.7, 45, 2.0}, {"240x63", 5.1, 36, 2.1}}},
        // The midspan blocking note from a span over 2.5 m and a depth over four breadths: 200x45 has
        // it, 170x45 not.
        {heavy40,
         "3.6",
         "",
         {{"200x36", 3.8, 36, {}, true}, {"170x45", 3.6, 36, {}, false}, {"150x63", 3.6, 36, {}, false}}},
        {heavy40,
         "3.7",
         "",
         {{"200x36", 3.8, 36, {}, true}, {"200x45", 4.1, 36, {}, true}, {"170x63", 3.9, 36, {}, false}}},
        {heavy40, "10.4", "", {{"610x63", 10.4, 75, 4.2}}},
        {heavy40, "10.5", "", {}},
        // The longest span of the table: 30 kg/m2, 300 mm, continuous, 1.5 kPa.
        {{0, 0, 1, 0}, "13.7", "", {{"610x63", 13.7, 36, 4.8}}},
        {{0, 0, 1, 0}, "13.8", "", {}},
        {{0, 0, 0, 0}, "11.0", "", {{"610x63", 11.0, 36, 4.8}}},
        {{0, 3, 0, 2}, "8.3", "", {{"610x63", 8.3, 36, 4.3}}},
        {{0, 3, 0, 2}, "8.4", "", {}},
    };
    for (const auto& c : cases) {
        const bool overhang = c.overhang[0] != '\0';
        ExpectMembers(Search(c.options, c.span, c.overhang), c.members, overhang,
                      std::string("span ") + c.span + (overhang ? std::string(", overhang ") + c.overhang : ""));
    }
}

TEST_F(FloorJoistTableSearch, AnEmptyCellFindsNothing)
{
    // Floor weight 70 with 400 or 600 mm, which the panel never lets the user choose together.
    for (int spacing : {1, 3}) {
        const auto result = Search({2, spacing, 0, 0}, "1.0");
        EXPECT_EQ(result.outcome, SearchOutcome::NoMembers) << "spacing option " << spacing;
        EXPECT_EQ(result.message, kNoMembersMessage);
    }
}

} // namespace
