/*
 * Feeds panel states to the rules that decide what else must change after an option is chosen or a
 * width is edited, and compares the answers whole. The states are built from "control=value" texts
 * for a member type. Each rule returns its changes as a value: groups to switch off with options
 * to enable or disable, or boxes to clear, with nullopt when there is nothing to clear.
 */
#include <gtest/gtest.h>

#include "core/calculator/panel_reactions.h"
#include "support/finder_fixture.h"

using namespace spanwright;
using spanwright::testing_support::Panel;

namespace {

TEST(PanelReactions, FloorWeight70AndJoistSpacings400And600ExcludeEachOther)
{
    const MemberTypeDescription& joist = MemberTypeDescriptionOf(14);
    // Options 1 and 3 are the 400 and 600 spacings, which change availability together. Option 2,
    // 450, is never listed.
    const auto spacings = [](bool enabled) {
        return std::vector<OptionAvailability>{{"FJ_JoistSpacing", 1, enabled}, {"FJ_JoistSpacing", 3, enabled}};
    };
    // The group just changed wins and the other gives way. With weight 70 chosen, a change of
    // weight drops spacing 600, but a change to spacing 400 drops the weight.
    const struct {
        const char* why;
        const char* changed;
        PanelSnapshot panel;
        OptionChangeReaction reaction;
    } cases[] = {
        {"weight 70 switches a chosen 600 off and makes 400 and 600 unavailable",
         "FJ_FloorWeight",
         Panel(14, {"FJ_FloorWeight=2", "FJ_JoistSpacing=3"}),
         {{"FJ_JoistSpacing"}, spacings(false)}},
        {"weight 70 keeps a chosen 450",
         "FJ_FloorWeight",
         Panel(14, {"FJ_FloorWeight=2", "FJ_JoistSpacing=2"}),
         {{}, spacings(false)}},
        {"another weight makes them available again",
         "FJ_FloorWeight",
         Panel(14, {"FJ_FloorWeight=0"}),
         {{}, spacings(true)}},
        {"spacing 400 switches a chosen 70 off and makes it unavailable",
         "FJ_JoistSpacing",
         Panel(14, {"FJ_FloorWeight=2", "FJ_JoistSpacing=1"}),
         {{"FJ_FloorWeight"}, {{"FJ_FloorWeight", 2, false}}}},
        {"spacing 300 makes 70 available",
         "FJ_JoistSpacing",
         Panel(14, {"FJ_JoistSpacing=0"}),
         {{}, {{"FJ_FloorWeight", 2, true}}}},
        {"a group outside the interlock changes nothing", "FJ_FloorLiveLoad", Panel(14, {"FJ_FloorWeight=2"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ReactToOptionChange(joist, c.changed, c.panel), c.reaction);
    }
    // Member types without exclusions never react.
    EXPECT_EQ(ReactToOptionChange(MemberTypeDescriptionOf(1), "R1_RoofWeight", Panel(1, {"R1_RoofWeight=2"})),
              OptionChangeReaction{});
}

TEST(PanelReactions, AWidthEditClearsWhatItsCalculatorHolds)
{
    const CalculatorDescription& roof = MemberTypeDescriptionOf(3).calculators.at(0);
    const CalculatorDescription& floor = MemberTypeDescriptionOf(15).calculators.at(0);
    EXPECT_EQ(ClearingAfterWidthEdit(roof, Panel(3, {})), std::nullopt);
    // One filled box is enough, and the answer then lists both boxes. The flag says whether the
    // bearer type is cleared too.
    EXPECT_EQ(ClearingAfterWidthEdit(roof, Panel(3, {"RB1_RLW_R2=4"})),
              (CalculatorClearing{{"RB1_RLW_R1", "RB1_RLW_R2"}, false}));
    // A bearer type alone is enough to clear, and it is cleared with the spans.
    EXPECT_EQ(ClearingAfterWidthEdit(floor, Panel(15, {})), std::nullopt);
    EXPECT_EQ(ClearingAfterWidthEdit(floor, Panel(15, {"B1_FLW_BearerType=0"})),
              (CalculatorClearing{{"B1_FLW_J1", "B1_FLW_J2"}, true}));
    EXPECT_TRUE(BearerTypeNeedsSecondJoistSpan(1));
    EXPECT_TRUE(BearerTypeNeedsSecondJoistSpan(2));
    EXPECT_FALSE(BearerTypeNeedsSecondJoistSpan(0));
}

} // namespace
