/*
 * Fits grid heights to rows and takes a typed LVL price from its check into the price list and on
 * to the price file. CheckLVLCost supplies the message for the user, and ChangeLVLCost runs it
 * again before it touches the list. The remaining functions build texts and keep no state.
 */
#include "core/lists/list_editing.h"

#include <cmath>

#include "core/lists/price_limits.h"
#include "core/spantables/lvl_costs.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

int FittedGridRows(double space, double baseRowHeight)
{
    // Written as negated comparisons so that a NaN also gives 0 rows.
    if (!(baseRowHeight > 0) || !(space > 0)) return 0;
    // For 1200 twips and rows of 240, 5 - 0.5 = 4.5 goes to 4; for 1300 it is about 4.92, which
    // gives 5.
    const double rows = RoundHalfEven(space / baseRowHeight - 0.5, 0);
    return rows > 0 ? static_cast<int>(rows) : 0;
}

std::string LVLPriceSizeText(const LVLPrice& price)
{
    return std::to_string(price.Depth) + "x" + std::to_string(price.Breadth);
}

std::string LVLPriceShown(double costPerMetre) { return FormatNumber(costPerMetre, "$##,###,##0.00"); }

std::string EditablePriceText(std::string_view shown)
{
    std::string text;
    for (char c : shown)
        if (c != '$' && c != ',') text.push_back(c);
    return text;
}

std::optional<std::string> CheckLVLCost(std::string_view typed)
{
    if (TrimBlanks(typed).empty()) return "Cost must be input";
    const auto price = ReadNumber(typed);
    if (!price) return "Cost must be a valid numeric";
    return PriceRefusal("Cost", *price);
}

WriteResult ChangeLVLCost(std::size_t position, std::string_view typed)
{
    const auto value = ReadNumber(typed);
    if (!value || CheckLVLCost(typed) || position < 1 || position > LVLPriceList.size())
        return WriteResult::Failed("The price could not be taken.");
    // Must come before the store, which is passed no price.
    LVLPriceList[position].CostPerMetre = *value;
    return StoreLVLCosts();
}

std::string LVLCostsNotSavedMessage(const std::string& reason)
{
    return "The price file could not be saved.\r\n\r\n" + reason +
           "\r\n\r\nThe new price is used from now on, but it is not yet in the file. The file is written again, "
           "with every price, when you next change a price.";
}

} // namespace spanwright
