#pragma once
// The calculators that work a load width or a roof area out from spans typed into a calculator
// frame. Each takes the span boxes' texts and answers the text to write into the width or area box,
// or nothing when a span it needs is empty or not numeric (the box then keeps its text).
//
// The result is rounded to two decimal places, an exact half going to the even digit, and written
// as its shortest decimal text (3.75, 3.5, 4). The box holds four characters, and a width must never
// be understated, so a result that does not fit is rounded up to the precision that fits (10.04
// gives "10.1", 123.45 gives "124"); 10,000 or more, which no span table reaches, gives "9999".
#include <optional>
#include <string>
#include <string_view>

#include "core/calculator/member_types.h"

namespace spanwright {

std::optional<std::string> CalcMeanOfSpans(std::string_view a, std::string_view b);      // (A + B) / 2
std::optional<std::string> CalcHalfSpanPlusSpan(std::string_view a, std::string_view b); // A / 2 + B
// ((A + B) / 2) x ((C + D) / 2): the mean underpurlin span times the mean rafter span.
std::optional<std::string> CalcRoofAreaSupported(std::string_view a, std::string_view b, std::string_view c,
                                                 std::string_view d);
std::optional<std::string> CalcHalfSpan(std::string_view a);                                  // A / 2
std::optional<std::string> CalcMeanOfJoistSpans(std::string_view a, std::string_view b);      // (A + B) / 2
std::optional<std::string> CalcHalfJoistSpanPlusSpan(std::string_view a, std::string_view b); // A / 2 + B

// The bearer floor load width by the selected bearer type: option 0 "Joist One Side Only" half of
// span 1; option 1 "Joist Both Sides" the mean of both; otherwise (option 2 or none) half of span 1
// plus span 2.
std::optional<std::string> CalcFloorLoadWidthByBearerType(std::optional<int> bearerType, std::string_view j1,
                                                          std::string_view j2);

// Runs a panel's calculator on its span boxes' texts, in the order of CalculatorDescription's
// spanBoxes (four for the roof area, two otherwise); bearerType matters only for ByBearerType.
std::optional<std::string> RunCalculator(CalculatorRoutine routine, const std::string_view* spans,
                                         std::optional<int> bearerType = std::nullopt);

// The text a computed width or area takes in its four-character box (see above); nothing for a
// value that is not a number.
std::optional<std::string> CalculatorBoxText(double value);

} // namespace spanwright
