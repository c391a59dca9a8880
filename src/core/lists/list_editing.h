#pragma once
// What the three list editors decide beyond their lists: the fitting of their grids to whole rows
// and the LVL price editor's texts, check and change of a price.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/spantables/lvl_sections.h"
#include "core/util/files.h"

namespace spanwright {

// The number of rows of `baseRowHeight` that a grid is given in `space` (both in twips): the
// quotient less one half, rounded half to even, so an exact even quotient q gives q, an exact odd
// one q - 1 and any other its whole part; never fewer than 0.
int FittedGridRows(double space, double baseRowHeight);

// A size of the price list as its editor shows it: depth, "x", breadth (300x45).
std::string LVLPriceSizeText(const LVLPrice& price);

// A price as the LVL price editor shows it: "$##,###,##0.00", as $45.60, $1,234.50 or -$5.00.
std::string LVLPriceShown(double costPerMetre);

// A shown price made fit to be typed over: without "$" and thousands separators, so that it is
// numeric again ("-$1,234.50" gives "-1234.50").
std::string EditablePriceText(std::string_view shown);

// The message for a typed price that Ok refuses: "Cost must be input" when it is empty (blanks
// aside), "Cost must be a valid numeric" when it is not a number, and the limit it passes when it is
// larger than the program shows whole (PriceRefusal: "Cost may be no more than $999,999.99"). Nothing
// for a price that is taken; zero and negative prices are.
std::optional<std::string> CheckLVLCost(std::string_view typed);

// Sets the price of element `position` (1 to 27) of the price list to the typed price, one that
// CheckLVLCost takes, and rewrites the price file. The list holds the new price whether or not the
// file could be written; a failed write is answered.
WriteResult ChangeLVLCost(std::size_t position, std::string_view typed);

// The message after a write of the price file has failed for `reason`.
std::string LVLCostsNotSavedMessage(const std::string& reason);

} // namespace spanwright
