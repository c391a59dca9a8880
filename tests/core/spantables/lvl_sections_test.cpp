/*
 * Checks the LVL section catalogue, its price list and the price lookup after SetUpLVLSections has
 * run. Before each test the fixture points the program folder at an empty temporary one and runs
 * the set-up, so prices start at 0 whatever the last test left in the shared lists. The tests read
 * those lists by number from 1, and set prices directly in LVLPriceList to see what FindLVLCost
 * returns.
 */
#include <gtest/gtest.h>

#include "core/spantables/lvl_sections.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::ProgramFolderScope;
using testing_support::TempFolder;

class LVLSectionsTest : public ::testing::Test {
protected:
    TempFolder folder; // no price file: every price 0
    // Declared after folder, because members are built in order and this one takes the folder's
    // path.
    ProgramFolderScope scope{folder.path()};
    void SetUp() override { SetUpLVLSections(); }
};

TEST_F(LVLSectionsTest, CatalogueHasTheFixedOrder)
{
    ASSERT_EQ(LVLSections.size(), 54u);
    struct Case {
        int number;
        int16_t laminates, breadth, depth;
        const char* description;
    };
    // The first and last section of each family: each breadth single, then doubled.
    const Case cases[] = {
        {1, 1, 36, 100, "100x36"},    {7, 1, 36, 300, "300x36"},    {8, 2, 36, 100, "2/100x36"},
        {14, 2, 36, 300, "2/300x36"}, {15, 1, 45, 100, "100x45"},   {23, 1, 45, 400, "400x45"},
        {24, 2, 45, 100, "2/100x45"}, {32, 2, 45, 400, "2/400x45"}, {33, 1, 63, 100, "100x63"},
        {43, 1, 63, 610, "610x63"},   {44, 2, 63, 100, "2/100x63"}, {54, 2, 63, 610, "2/610x63"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto& s = LVLSections[c.number];
        EXPECT_EQ(s.LaminateCount, c.laminates);
        EXPECT_EQ(s.Breadth, c.breadth);
        EXPECT_EQ(s.Depth, c.depth);
        EXPECT_EQ(SectionDescription(s), c.description);
    }
    // Within every family the depths ascend, which the finders rely on.
    for (int n = 2; n <= 54; ++n) {
        const auto& a = LVLSections[n - 1];
        const auto& b = LVLSections[n];
        if (a.LaminateCount == b.LaminateCount && a.Breadth == b.Breadth) {
            EXPECT_LT(a.Depth, b.Depth) << n;
        }
    }
}

TEST_F(LVLSectionsTest, PriceListHoldsThe27SizesInFirstOccurrenceOrder)
{
    ASSERT_EQ(LVLPriceList.size(), 27u);
    const int16_t depths[] = {100, 130, 150, 170, 200, 240, 300, 360, 400, 460, 610};
    int n = 1;
    // The breadths take the first 7, 9 and 11 depths, and n runs on across them to 27. So 45 mm
    // starts at 8, and its sixth depth, 240, is number 13.
    for (auto [breadth, count] : {std::pair<int16_t, int>{36, 7}, {45, 9}, {63, 11}}) {
        for (int i = 0; i < count; ++i, ++n) {
            EXPECT_EQ(LVLPriceList[n].Breadth, breadth) << n;
            EXPECT_EQ(LVLPriceList[n].Depth, depths[i]) << n;
            EXPECT_EQ(LVLPriceList[n].CostPerMetre, 0) << n;
        }
    }
    EXPECT_EQ(LVLPriceList[13].Breadth, 45);
    EXPECT_EQ(LVLPriceList[13].Depth, 240);
}

TEST_F(LVLSectionsTest, FindsTheCostOfASizeOnly)
{
    LVLPriceList[13].CostPerMetre = 12.5; // 45 x 240, as the price editor sets it
    EXPECT_EQ(FindLVLCost(45, 240), 12.5);
    // Swapped sides and an unlisted size give 0, the same as a listed size without a price.
    EXPECT_EQ(FindLVLCost(240, 45), 0);
    EXPECT_EQ(FindLVLCost(90, 240), 0);
    EXPECT_EQ(FindLVLCost(36, 100), 0);
}

TEST_F(LVLSectionsTest, RunningSetUpAgainStartsAfresh)
{
    LVLPriceList[1].CostPerMetre = 3;
    SetUpLVLSections();
    EXPECT_EQ(LVLSections.size(), 54u);
    EXPECT_EQ(LVLPriceList.size(), 27u);
    EXPECT_EQ(FindLVLCost(36, 100), 0);
}

} // namespace
} // namespace spanwright
