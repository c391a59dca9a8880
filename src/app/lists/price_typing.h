#pragma once
// What the user may type into the lists' price boxes, in characters: the LVL price editor's price per
// lineal metre and the price of a type in the two type lists; and the longest prices the program
// takes, as it writes them back into a box. The job's dialogs fill their price boxes with the lists'
// prices, so they show such a price whole too.
#include <QString>

#include "core/lists/price_limits.h"
#include "core/util/numbers.h"

namespace spanwright {

inline constexpr int kLVLPriceTyping = 6;
inline constexpr int kTypePriceTyping = 8;

// The largest price and the negative price of the largest magnitude that are taken, as the program
// writes them into a box, without "$" and separators and with their cents: "999999.99", "-99999.99".
inline QString LargestPriceText() { return QString::fromStdString(ShortestDecimal(kLargestPrice)); }
inline QString MostNegativePriceText() { return QString::fromStdString(ShortestDecimal(kMostNegativePrice)); }

} // namespace spanwright
