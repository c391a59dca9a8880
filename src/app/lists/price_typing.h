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

// The widest price the program writes into a price box, the largest taken with its cents, as the
// program writes it: "999999.99". Every price taken is as wide or narrower (a minus is narrower than
// the digit it stands for), and so is every price a type list's box lets a user type, of eight
// characters.
inline QString LargestPriceText() { return QString::fromStdString(ShortestDecimal(kLargestPrice)); }

} // namespace spanwright
