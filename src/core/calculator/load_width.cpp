/*
 * Turns typed spans into the text of a load width or roof area box. Each calculator reads its span
 * texts through ReadSpans, applies its formula and passes the number to CalculatorBoxText, which
 * fits it to the box. RunCalculator picks the calculator for a panel's routine. An empty optional
 * from any step passes straight out to the caller.
 */
#include "core/calculator/load_width.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

constexpr std::size_t kBoxCharacters = 4;

// The numbers of the span texts, or nothing when any is empty or not numeric after trimming.
std::optional<std::vector<double>> ReadSpans(std::initializer_list<std::string_view> texts)
{
    std::vector<double> values;
    for (std::string_view text : texts) {
        const std::string trimmed = TrimBlanks(text);
        // An empty box is refused rather than read as 0, so one missing span leaves the calculator
        // without a result.
        if (trimmed.empty()) return std::nullopt;
        const auto value = ReadNumber(trimmed);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// x / 10^k rounded towards plus infinity, for whole numbers.
long long CeilingDivide(long long x, long long divisor)
{
    // Integer division drops the fraction towards zero, which is already upwards for negative
    // numbers, so only a positive remainder needs the extra one: 1004 / 10 gives 101, -1004 / 10
    // gives -100.
    const long long quotient = x / divisor;
    return (x % divisor != 0 && x > 0) ? quotient + 1 : quotient;
}

} // namespace

std::optional<std::string> CalculatorBoxText(double value)
{
    // NaN compares false with both limits below and would otherwise reach llround.
    if (std::isnan(value)) return std::nullopt;
    if (value >= 10000) return "9999"; // infinity too
    if (value <= -1000) return "-999";
    const double rounded = RoundHalfEven(value, 2);
    // Rounding can itself reach a limit, as 9999.996 becomes 10000, so the limits are tested
    // again.
    if (rounded >= 10000) return "9999";
    if (rounded <= -1000) return "-999";
    // Whole hundredths from here on, so that rounding up is exact.
    const long long hundredths = std::llround(rounded * 100);
    // Tries two decimals, then one, then none, rounding up from the same hundredths each time:
    // 12345 gives "123.45", then "123.5", both too long, then "124".
    for (long long step : {1LL, 10LL, 100LL}) {
        const long long up = CeilingDivide(hundredths, step) * step;
        std::string text = ShortestDecimal(static_cast<double>(up) / 100.0);
        if (text.size() <= kBoxCharacters) return text;
    }
    // Reached by values such as 9999.5, which rounds up to 10000 and still has five characters.
    return rounded > 0 ? "9999" : "-999";
}

std::optional<std::string> CalcMeanOfSpans(std::string_view a, std::string_view b)
{
    const auto v = ReadSpans({a, b});
    if (!v) return std::nullopt;
    return CalculatorBoxText(((*v)[0] + (*v)[1]) / 2);
}

std::optional<std::string> CalcHalfSpanPlusSpan(std::string_view a, std::string_view b)
{
    const auto v = ReadSpans({a, b});
    if (!v) return std::nullopt;
    return CalculatorBoxText((*v)[0] / 2 + (*v)[1]);
}

std::optional<std::string> CalcRoofAreaSupported(std::string_view a, std::string_view b, std::string_view c,
                                                 std::string_view d)
{
    const auto v = ReadSpans({a, b, c, d});
    if (!v) return std::nullopt;
    return CalculatorBoxText(((*v)[0] + (*v)[1]) / 2 * (((*v)[2] + (*v)[3]) / 2));
}

std::optional<std::string> CalcHalfSpan(std::string_view a)
{
    const auto v = ReadSpans({a});
    if (!v) return std::nullopt;
    return CalculatorBoxText((*v)[0] / 2);
}

std::optional<std::string> CalcMeanOfJoistSpans(std::string_view a, std::string_view b)
{
    return CalcMeanOfSpans(a, b);
}

std::optional<std::string> CalcHalfJoistSpanPlusSpan(std::string_view a, std::string_view b)
{
    return CalcHalfSpanPlusSpan(a, b);
}

std::optional<std::string> CalcFloorLoadWidthByBearerType(std::optional<int> bearerType, std::string_view j1,
                                                          std::string_view j2)
{
    // An empty optional equals neither 0 nor 1, so with no type chosen the last formula applies.
    // Option 0 leaves j2 unread, so that text may be empty.
    if (bearerType == 0) return CalcHalfSpan(j1);
    if (bearerType == 1) return CalcMeanOfJoistSpans(j1, j2);
    return CalcHalfJoistSpanPlusSpan(j1, j2);
}

std::optional<std::string> RunCalculator(CalculatorRoutine routine, const std::string_view* spans,
                                         std::optional<int> bearerType)
{
    // The pointer carries no length: the caller must supply four texts for the roof area and two
    // otherwise, even for bearer option 0, where spans[1] is still fetched.
    switch (routine) {
    case CalculatorRoutine::MeanOfSpans:
        return CalcMeanOfSpans(spans[0], spans[1]);
    case CalculatorRoutine::HalfSpanPlusSpan:
        return CalcHalfSpanPlusSpan(spans[0], spans[1]);
    case CalculatorRoutine::RoofAreaSupported:
        return CalcRoofAreaSupported(spans[0], spans[1], spans[2], spans[3]);
    case CalculatorRoutine::ByBearerType:
        return CalcFloorLoadWidthByBearerType(bearerType, spans[0], spans[1]);
    }
    return std::nullopt;
}

} // namespace spanwright
