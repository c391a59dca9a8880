#pragma once
// What the user may type into the lists' price boxes, in characters: the LVL price editor's price per
// lineal metre and the price of a type in the two type lists. The job's dialogs fill their price
// boxes with these prices, so they show such a price whole too.
#include <QString>

namespace spanwright {

inline constexpr int kLVLPriceTyping = 6;
inline constexpr int kTypePriceTyping = 8;

// The longest price of `wholeDigits` whole digits with its cents, as the program writes it into a box.
inline QString PriceWithCents(int wholeDigits)
{
    return QString(wholeDigits, QLatin1Char('9')) + QStringLiteral(".99");
}

} // namespace spanwright
