#pragma once
// Numbers as the program reads, rounds and shows them. Locale-independent throughout: the desktop
// locale never changes how a number in a file or a text box is read or written.
//
// The formats are total: every double gives a defined text. A value that is not a number or is
// infinite is written "NaN", "Infinity" or "-Infinity" by every format (no "$", no decimals); no
// reader takes such a text back, so callers keep their values finite. A finite value above the
// largest double of 15 significant digits (1.79769313486231e308) is written as that one, so that
// every text written for a finite value reads back.
#include <optional>
#include <string>
#include <string_view>

namespace spanwright {

// The one numeric test: optional blanks, an optional sign, digits with at most one full stop (at
// least one digit), an optional exponent (e or E, optional sign, digits), optional blanks.
// No "inf", "nan", hexadecimal or comma, and no value too large for a double.
bool IsNumeric(std::string_view text);

// The value of a numeric text; nothing for a text that fails IsNumeric.
std::optional<double> ReadNumber(std::string_view text);

// The value of the number at the start of a text, leading blanks skipped: an optional sign, digits
// with at most one full stop, and an exponent when digits follow its "e". 0 when the text does not
// begin with a number or its number is too large for a double: "12abc" gives 12, "1,234" gives 1,
// "abc" and "" give 0.
double LeadingNumber(std::string_view text);

// Rounds half to even at the given number of decimal places. The value is first taken as its
// decimal text of 15 significant digits, so 2.675 (stored as 2.67499999...) rounds to 2.68, as a
// reader of the number expects; 3.625 rounds to 3.62 and 3.875 to 3.88. Decimals below 0 count as
// 0. A value that is not finite is answered as it is.
double RoundHalfEven(double value, int decimals);

// Fixed-point text of the value rounded half to even, with exactly `decimals` decimals and no
// grouping ("-0.00" never appears: it is "0.00").
std::string FixedText(double value, int decimals);

// Shortest decimal text of the value with at most 15 significant digits: no exponent, no trailing
// zeros, no point without decimals, "0" before the point below 1, "-" for negatives: 12.5, 40, 0.3.
std::string ShortestDecimal(double value);

// The display formats of the program: "0.0#", "0", "$0.00", "$###,##0.00", "$##,##0.00" and
// "$##,###,##0.00". A negative amount is written "-$5.00". Any other pattern throws
// std::invalid_argument.
std::string FormatNumber(double value, std::string_view pattern);

} // namespace spanwright
