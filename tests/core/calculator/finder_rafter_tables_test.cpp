// The rafter finders on the built-in span tables 1 and 2: what the tables promise a search.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

// The searches rest on the layout of the assignment lists built here: index 0 holds the roof
// weight, 1 the span type, 2 the wind zone and, for member type 1 only, 3 the rafter spacing.
// Tests read and edit entries by that position, so a new option belongs at the end.
class RafterTableSearch : public BuiltInTablesTest<1, 2> {
protected:
    // Every combination of the options of a rafter panel, as assignments.
    static std::vector<std::vector<std::string>> AllOptionSets(int memberType)
    {
        const std::string p = memberType == 1 ? "R1" : "R2";
        std::vector<std::vector<std::string>> sets;
        for (int weight = 0; weight < 4; ++weight)
            for (int spanType = 0; spanType < 2; ++spanType)
                for (int wind = 0; wind < 2; ++wind) {
                    std::vector<std::string> base{p + "_RoofWeight=" + std::to_string(weight),
                                                  p + "_SpanType=" + std::to_string(spanType),
                                                  p + "_WindZone=" + std::to_string(wind)};
                    // Member type 2 takes no spacing option, so it ends with 4 x 2 x 2 = 16 sets,
                    // while type 1 gets four spacings for each of those, 64 sets.
                    if (memberType == 2) {
                        sets.push_back(base);
                        continue;
                    }
                    for (int spacing = 0; spacing < 4; ++spacing) {
                        auto set = base;
                        set.push_back("R1_RafterSpacing=" + std::to_string(spacing));
                        sets.push_back(set);
                    }
                }
        return sets;
    }

    // The options are taken by value, so adding the span leaves the caller's list unchanged for
    // its next search.
    static SearchResult Search(int memberType, const std::string& span, std::vector<std::string> options)
    {
        options.push_back("Span=" + span);
        return FindMembers(memberType, Panel(memberType, options));
    }
};

TEST_F(RafterTableSearch, EveryCellFindsOneShallowestSectionPerBreadth)
{
    for (int type : {1, 2}) {
        for (const auto& options : AllOptionSets(type)) {
            // A span of 0 rules out no section for being too short, so the result shows which
            // section comes first in each breadth.
            const auto result = Search(type, "0", options);
            ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << type;
            // FoundMembers is read from index 1, so the count must be confirmed before entries 1
            // to 3 are used.
            ASSERT_EQ(result.MembersFoundCount(), 3) << type;
            // The walk keeps the first section of each family: 100 deep, breadths 36, 45, 63.
            EXPECT_EQ(result.FoundMembers[1].Description, "100x36");
            EXPECT_EQ(result.FoundMembers[2].Description, "100x45");
            EXPECT_EQ(result.FoundMembers[3].Description, "100x63");
        }
    }
}

TEST_F(RafterTableSearch, TheLongestRafterSpanIs14Point3Metres)
{
    // Roof weight 20, spacing 450, continuous span, wind zone 1: only 610x63 spans 14.3 m.
    const std::vector<std::string> cell5{"R1_RoofWeight=0", "R1_RafterSpacing=0", "R1_SpanType=1", "R1_WindZone=0"};
    const auto longest = Search(1, "14.3", cell5);
    ASSERT_EQ(longest.outcome, SearchOutcome::MembersFound);
    ASSERT_EQ(longest.MembersFoundCount(), 1);
    EXPECT_EQ(longest.FoundMembers[1].Description, "610x63");
    EXPECT_EQ(longest.FoundMembers[1].MaxOverhang, 6.3);
    EXPECT_EQ(longest.FoundMembers[1].EntryIndex, 27);

    // 14.4 is one 0.1 m step above the span found above; failing in all 64 sets, it shows that no
    // other cell reaches further.
    for (const auto& options : AllOptionSets(1)) {
        const auto result = Search(1, "14.4", options);
        EXPECT_EQ(result.outcome, SearchOutcome::NoMembers);
        EXPECT_EQ(result.message,
                  "No Members found.  Input parameters are outside the scope of the application of this member");
    }
}

TEST_F(RafterTableSearch, AtTheHeaviestRoofBothWindZonesFindTheSame)
{
    for (int type : {1, 2}) {
        for (const auto& options : AllOptionSets(type)) {
            // Only sets with roof weight 3 and wind zone 0 go on: eight for type 1 and two for
            // type 2.
            if (options[0] != std::string(type == 1 ? "R1" : "R2") + "_RoofWeight=3" || options[2].back() != '0')
                continue;
            auto highWind = options;
            // Each option value is a single digit, so replacing the last character turns
            // "R1_WindZone=0" into "R1_WindZone=1" and keeps everything else equal.
            highWind[2].back() = '1';
            for (const char* span : {"2.1", "3.6", "5.4"}) {
                const auto low = Search(type, span, options);
                const auto high = Search(type, span, highWind);
                ASSERT_EQ(low.outcome, high.outcome) << span;
                // The loop below indexes both results by the count of the first, so the counts
                // have to match before it starts.
                ASSERT_EQ(low.MembersFoundCount(), high.MembersFoundCount()) << span;
                for (int i = 1; i <= low.MembersFoundCount(); ++i) {
                    EXPECT_EQ(low.FoundMembers[i].Description, high.FoundMembers[i].Description);
                    EXPECT_EQ(low.FoundMembers[i].MaxSpan, high.FoundMembers[i].MaxSpan);
                    EXPECT_EQ(low.FoundMembers[i].MaxOverhang, high.FoundMembers[i].MaxOverhang);
                }
            }
        }
    }
}

} // namespace
