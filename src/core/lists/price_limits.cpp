#include "core/lists/price_limits.h"

#include "core/util/numbers.h"

namespace spanwright {

std::optional<std::string> PriceRefusal(std::string_view box, double price)
{
    // As the price is shown: one just above a limit that rounds to it is shown as the limit itself.
    const double shown = RoundHalfEven(price, 2);
    if (shown > kLargestPrice)
        return std::string(box) + " may be no more than " + FormatNumber(kLargestPrice, "$###,##0.00");
    if (shown < kMostNegativePrice)
        return std::string(box) + " may be no less than " + FormatNumber(kMostNegativePrice, "$###,##0.00");
    return std::nullopt;
}

} // namespace spanwright
