#pragma once
// What the user may type into the lists' price boxes, in characters: the LVL price editor's price per
// lineal metre and the price of a type in the two type lists. The job's dialogs fill their price
// boxes with these prices, so they show such a price whole too.
namespace spanwright {

inline constexpr int kLVLPriceTyping = 6;
inline constexpr int kTypePriceTyping = 8;

} // namespace spanwright
