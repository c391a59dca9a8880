#include <gtest/gtest.h>

#include "core/lists/list_editing.h"
#include "core/spantables/lvl_costs.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::ProgramFolderScope;
using testing_support::TempFolder;

TEST(ListEditing, GridsAreFittedToWholeRows)
{
    struct Case {
        double space, rowHeight;
        int rows;
    };
    const Case cases[] = {
        {4200, 240, 17}, // the price grid in input mode: 17.5 rows of room
        {4605, 240, 19}, // and in list mode: 19.19
        {4800, 240, 20}, // an exact even quotient keeps it
        {4560, 240, 18}, // an exact odd quotient loses one
        {250, 240, 1},   {100, 240, 0}, {0, 240, 0}, {-10, 240, 0}, {100, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FittedGridRows(c.space, c.rowHeight), c.rows) << c.space;
}

TEST(ListEditing, PricesShownAndPutBackForTyping)
{
    EXPECT_EQ(LVLPriceSizeText(LVLPrice{45, 300, 0}), "300x45");
    const std::pair<double, const char*> cases[] = {
        {45.6, "$45.60"},
        {0, "$0.00"},
        {-5, "-$5.00"},
        {1234.5, "$1,234.50"},
        {999999.99, "$999,999.99"},
        {-99999.99, "-$99,999.99"},
        {12345678.9, "$12,345,678.90"},
    };
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(LVLPriceShown(value), shown);
        // Every shown price goes back into the box as the number it shows, which the box's own check
        // takes as far as the program takes a price (a price file may hold a larger one).
        const std::string editable = EditablePriceText(shown);
        EXPECT_EQ(ReadNumber(editable), value) << editable;
        EXPECT_EQ(CheckLVLCost(editable).value_or(""), value > 999999.99 ? "Cost may be no more than $999,999.99" : "")
            << editable;
    }
    EXPECT_EQ(EditablePriceText("$1,234.50"), "1234.50");
    EXPECT_EQ(EditablePriceText("-$5.00"), "-5.00");
    EXPECT_EQ(EditablePriceText("$45.60"), "45.60");

    EXPECT_EQ(CheckLVLCost("   "), "Cost must be input");
    EXPECT_EQ(CheckLVLCost("abc"), "Cost must be a valid numeric");
    EXPECT_EQ(CheckLVLCost("1,234.50"), "Cost must be a valid numeric");
    EXPECT_FALSE(CheckLVLCost(" 45.6 "));
    EXPECT_FALSE(CheckLVLCost("-5"));
    // Five characters the box takes, a number, but larger than the program shows whole.
    EXPECT_EQ(CheckLVLCost("1e300"), "Cost may be no more than $999,999.99");
    EXPECT_EQ(CheckLVLCost("-1e5"), "Cost may be no less than -$99,999.99");
    EXPECT_FALSE(CheckLVLCost("999999"));
}

TEST(ListEditing, AChangedPriceIsUsedAtOnceAndWrittenEvenWhenTheFileFails)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    SetUpLVLSections();
    const LVLPrice size = LVLPriceList[3];
    ASSERT_TRUE(ChangeLVLCost(3, " 45.6 "));
    EXPECT_EQ(LVLPriceList[3].CostPerMetre, 45.6);
    EXPECT_EQ(FindLVLCost(size.Breadth, size.Depth), 45.6);
    EXPECT_EQ(ReadTextFileLines(folder / "LVLCosts.txt")->at(3), LVLCostsLine(size.Breadth, size.Depth, 45.6));

    // A price the check refuses is not taken: the list and the file stay as they were.
    const std::string written = folder.Read("LVLCosts.txt");
    EXPECT_FALSE(ChangeLVLCost(3, "1e300"));
    EXPECT_EQ(LVLPriceList[3].CostPerMetre, 45.6);
    EXPECT_EQ(folder.Read("LVLCosts.txt"), written);

    ProgramFolderScope gone(folder / "no-such-folder");
    const auto failed = ChangeLVLCost(3, "-5");
    EXPECT_FALSE(failed);
    EXPECT_EQ(FindLVLCost(size.Breadth, size.Depth), -5); // in use although not written
    EXPECT_NE(LVLCostsNotSavedMessage(failed.error).find(failed.error), std::string::npos);
}

} // namespace
} // namespace spanwright
