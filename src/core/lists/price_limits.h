#pragma once
// The prices a user may type, wherever a price is typed: the three list editors and the job record
// window's dialogs ask this one rule. A numeric price is taken only as far as the program shows it
// whole everywhere it goes: in the grids' price columns, which keep their designed widths and reduce
// their font to no less than 7 pixels, in the boxes the program writes it back into, in the
// calculator's lineal cost, and on the printouts, where the job sheet's price column reduces it to
// about the size of the screen's smallest. Zero and negative prices are taken; a price a file holds
// is read as it is, whatever its size.
#include <optional>
#include <string>
#include <string_view>

namespace spanwright {

// The largest price, and the negative price of the largest magnitude, as they are shown: rounded to
// cents. The job window's price columns show "$999,999.99" whole only in their smallest font, and
// the job sheet prints it at about 5 points; a negative price needs its sign as well, which the
// boxes and the job sheet's column leave no room for beyond "-$99,999.99".
inline constexpr double kLargestPrice = 999999.99;
inline constexpr double kMostNegativePrice = -99999.99;

// What a typed price is refused with, named by its box's own name in the messages (`box`: "Cost",
// "Price"), when rounded to cents, half to even, it lies above kLargestPrice ("Cost may be no more
// than $999,999.99") or below kMostNegativePrice ("Cost may be no less than -$99,999.99"). Nothing
// for a price that is taken.
std::optional<std::string> PriceRefusal(std::string_view box, double price);

} // namespace spanwright
