#include <gtest/gtest.h>
#include <string>

#include "core/lists/price_limits.h"

namespace spanwright {
namespace {

TEST(PriceLimits, APriceIsTakenAsFarAsItIsShownWholeRoundedToCents)
{
    // The limits by what the price is shown as: a price a fraction of a cent past a limit that is shown
    // as the limit is taken, one shown a cent past it is not. Zero and negative prices are taken down
    // to their own limit.
    const std::string most = "Price may be no more than $999,999.99";
    const std::string least = "Price may be no less than -$99,999.99";
    const struct {
        double price;
        std::string message; // empty: taken
    } cases[] = {
        {999999.99, ""}, {999999.994, ""}, {999999.995, most}, {1e6, most},     {1e9, most},      {1e300, most},
        {0, ""},         {-0.001, ""},     {-5, ""},           {-99999.99, ""}, {-99999.994, ""}, {-99999.995, least},
        {-1e5, least},   {-1e300, least},  {45.6, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(PriceRefusal("Price", c.price).value_or(""), c.message);
    }
    // Named as the box's own messages name it.
    EXPECT_EQ(PriceRefusal("Cost", 1e9), "Cost may be no more than $999,999.99");
}

} // namespace
} // namespace spanwright
