/*
 * Turns decimal text into doubles and doubles into text. Reading first checks the shape of the
 * text by hand and then leaves the conversion to from_chars. Writing brings a finite value to 15
 * significant decimal digits and rounds that string of digits half to even, so ties are judged on
 * the decimal a user sees and not on the binary value behind it. Rounding to a double takes the
 * same path through the text, so a rounded number and its printed form agree.
 */
#include "core/util/numbers.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace spanwright {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numeric part of a text with its surrounding blanks removed, or nothing when not numeric.
std::optional<std::string_view> NumericCore(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    const std::string_view core = text.substr(first, last - first);

    std::size_t i = 0;
    if (i < core.size() && (core[i] == '+' || core[i] == '-')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < core.size(); ++i) {
        if (IsDigit(core[i])) {
            ++digits;
        } else if (core[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point has no digit and is refused here, while ".5" and "5." pass.
    if (digits == 0) return std::nullopt;
    if (i < core.size() && (core[i] == 'e' || core[i] == 'E')) {
        ++i;
        if (i < core.size() && (core[i] == '+' || core[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < core.size() && IsDigit(core[i])) {
            ++i;
            ++exponentDigits;
        }
        // An exponent mark must be followed by digits: "1e" and "1e+" make the whole text not
        // numeric, where NumberPrefixLength would keep the "1".
        if (exponentDigits == 0) return std::nullopt;
    }
    // Whatever stopped the scan early refuses the text, such as the second point of "1.2.3" or a
    // blank between digits.
    if (i != core.size()) return std::nullopt;
    return core;
}

// The length of the longest start of `text` that is a decimal number (0 when none).
std::size_t NumberPrefixLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // A second index runs ahead, so that an exponent without digits is left out of the number:
        // "12e+" gives 2 and "12e3" gives 4.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j > exponentStart) i = j;
    }
    return i;
}

// A double as sign, 15 significant digits and the number of digits before the decimal point.
struct Decimal {
    bool negative = false;
    std::string digits; // no sign, no point
    // Zero or negative for values below 0.1 or 1: 0.5 has 0 and 0.05 has -1. It exceeds the count
    // of digits for large values, whose missing places are zeros.
    int integerDigits = 0;
};

// The largest double that has 15 significant digits. A larger one would round up to
// 1.79769313486232e308, a text no double can hold, so it is taken as this one: every text the
// formats write reads back.
constexpr double kLargestFifteenDigitDouble = 1.79769313486231e308;

// The text of a value that is not a number or is infinite; nothing for any other value.
std::optional<std::string> NonFiniteText(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// A finite value as its decimal of 15 significant digits.
Decimal ToDecimal(double value)
{
    Decimal d;
    // Minus zero compares equal to 0 as well, so its sign is dropped here.
    if (value == 0) {
        d.digits = "0";
        d.integerDigits = 1;
        return d;
    }
    if (std::fabs(value) > kLargestFifteenDigitDouble) value = std::copysign(kLargestFifteenDigitDouble, value);
    char buffer[64];
    // One digit before the point and 14 after it make the 15: 1234.5 becomes
    // "1.23450000000000e+03", hence the digits 123450000000000 with 4 before the point.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    int exponent = 0;
    // from_chars takes a minus sign but no plus sign, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    d.integerDigits = exponent + 1;
    return d;
}

// Rounds the decimal half to even so that it keeps `decimals` digits after the point, and writes it.
std::string RoundedFixed(Decimal d, int decimals)
{
    if (decimals < 0) decimals = 0;
    // Zeros are put in front until one digit stands before the point: 0.05, with -1, gets two and
    // reads 0.05 again. This also keeps the head below from being empty.
    if (d.integerDigits <= 0) {
        d.digits.insert(0, static_cast<std::size_t>(1 - d.integerDigits), '0');
        d.integerDigits = 1;
    }
    const std::size_t keep = static_cast<std::size_t>(d.integerDigits + decimals);
    if (keep >= d.digits.size()) {
        d.digits.append(keep - d.digits.size(), '0');
    } else {
        // With 2 decimals, 2.675 splits into head "267" and a tail of 5 and zeros; the 7 is odd,
        // so it becomes 2.68, while 2.665 stays at 2.66.
        const std::string tail = d.digits.substr(keep);
        std::string head = d.digits.substr(0, keep);
        bool up = false;
        if (tail[0] > '5') {
            up = true;
        } else if (tail[0] == '5') {
            const bool beyondHalf = tail.find_first_not_of('0', 1) != std::string::npos;
            const bool odd = !head.empty() && ((head.back() - '0') % 2 == 1);
            up = beyondHalf || odd;
        }
        if (up) {
            // The carry turns trailing nines into zeros. When it runs off the front, a new digit
            // is needed: 9.996 with 2 decimals goes from "999" to "1000" and is written 10.00.
            int i = static_cast<int>(head.size()) - 1;
            while (i >= 0 && head[static_cast<std::size_t>(i)] == '9') head[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++head[static_cast<std::size_t>(i)];
            } else {
                head.insert(head.begin(), '1');
                ++d.integerDigits;
            }
        }
        d.digits = head;
    }
    std::string integerPart = d.digits.substr(0, static_cast<std::size_t>(d.integerDigits));
    const std::string fraction = d.digits.substr(static_cast<std::size_t>(d.integerDigits));
    const std::size_t nonZero = integerPart.find_first_not_of('0');
    integerPart = nonZero == std::string::npos ? "0" : integerPart.substr(nonZero);
    // A negative value that rounds to nothing loses its sign: -0.004 with 2 decimals is "0.00".
    const bool allZero = integerPart == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !allZero) ? "-" : "";
    out += integerPart;
    if (decimals > 0) out += "." + fraction;
    return out;
}

// Takes digits without sign or point, and puts a comma wherever a multiple of three digits
// remains: "1234567" becomes "1,234,567".
std::string Grouped(const std::string& integerDigits)
{
    std::string out;
    const std::size_t n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(integerDigits[i]);
    }
    return out;
}

// The value must be finite, as the text is split at its decimal point; FormatNumber answers the
// others before it calls this. The sign goes in front of the dollar sign: -1234.5 with grouping is
// "-$1,234.50".
std::string Money(double value, bool grouping)
{
    std::string text = FixedText(value, 2);
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    if (grouping) {
        const std::size_t point = text.find('.');
        text = Grouped(text.substr(0, point)) + text.substr(point);
    }
    return (negative ? "-$" : "$") + text;
}

} // namespace

bool IsNumeric(std::string_view text) { return ReadNumber(text).has_value(); }

// The prefix is cut off first because ReadNumber refuses trailing text: "12abc" is 12. Without a
// number at the start the prefix is empty and the answer 0, as it is for a number too large for a
// double.
double LeadingNumber(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    const std::string_view rest = text.substr(first);
    return ReadNumber(rest.substr(0, NumberPrefixLength(rest))).value_or(0.0);
}

std::optional<double> ReadNumber(std::string_view text)
{
    // The shape is tested first because from_chars alone would accept "inf" and "nan".
    const auto core = NumericCore(text);
    if (!core) return std::nullopt;
    std::string_view digits = *core;
    // from_chars does not accept a leading plus sign.
    if (digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a double reads as 0; too large is not a number the program can use.
        const std::size_t e = digits.find_first_of("eE");
        // The same error stands for both ends of the range, so the sign of the exponent decides:
        // "1e-400" is 0 and "1e400" is nothing. A digit or sign surely follows the "e", as
        // NumericCore has checked.
        if (e != std::string_view::npos && digits[e + 1] == '-') return 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    // The result is the double nearest to the rounded decimal: with 0 decimals, 2.5 gives 2 and
    // 3.5 gives 4. Negative decimals count as 0.
    const std::string text = FixedText(value, decimals);
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

std::string FixedText(double value, int decimals)
{
    if (auto text = NonFiniteText(value)) return *text;
    return RoundedFixed(ToDecimal(value), decimals);
}

std::string ShortestDecimal(double value)
{
    if (auto text = NonFiniteText(value)) return *text;
    Decimal d = ToDecimal(value);
    const std::size_t lastNonZero = d.digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos) return "0";
    d.digits.erase(lastNonZero + 1);
    // Just enough decimals to show the last nonzero digit: 0.05 leaves "5" with -1 and needs 2,
    // while 1200 leaves "12" with 4 and needs none, its zeros being filled in again by
    // RoundedFixed.
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.integerDigits);
    return RoundedFixed(d, decimals);
}

std::string FormatNumber(double value, std::string_view pattern)
{
    const bool known = pattern == "0.0#" || pattern == "0" || pattern == "$0.00" || pattern == "$###,##0.00" ||
                       pattern == "$##,##0.00" || pattern == "$##,###,##0.00";
    // The pattern is checked before the value, so an unknown one throws even for NaN.
    if (!known) throw std::invalid_argument("unknown number format: " + std::string(pattern));
    if (auto text = NonFiniteText(value)) return *text;
    if (pattern == "0.0#") {
        std::string text = FixedText(value, 2);
        // At most one zero goes, so that a decimal remains: 2.5 is "2.5" and 2 is "2.0".
        if (text.back() == '0') text.pop_back();
        return text;
    }
    if (pattern == "0") return FixedText(value, 0);
    if (pattern == "$0.00") return Money(value, false);
    // These patterns differ in their text alone: each groups by thousands, whatever the size of
    // the value.
    if (pattern == "$###,##0.00" || pattern == "$##,##0.00" || pattern == "$##,###,##0.00") return Money(value, true);
    throw std::invalid_argument("unknown number format: " + std::string(pattern));
}

} // namespace spanwright
