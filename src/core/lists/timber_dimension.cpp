/*
 * Splits a typed dimension at its first "x" and puts both halves through the same part test, depth
 * first, so a bad depth hides a bad breadth. The dimension is set only when both parts pass.
 */
#include "core/lists/timber_dimension.h"

#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// This limit also keeps a part within int16_t, whose largest value is 32767.
constexpr double kLargestDimension = 9999;

// What a member record keeps of a part no larger than kLargestDimension: its whole millimetres.
int16_t Millimetres(double value) { return static_cast<int16_t>(RoundHalfEven(value, 0)); }

// The message for a part that fails, or its value.
std::optional<double> CheckPart(std::string_view text, const char* part, std::string& message)
{
    // The range is tested before Millimetres is called, so its cast never sees a value that
    // int16_t cannot hold. 0.5 rounds to 0 and is refused as zero; 9999.4 is too large, though it
    // would round to 9999.
    const auto value = ReadNumber(text);
    if (!value) {
        message = std::string(part) + " portion of Dimension must be numeric";
    } else if (!(*value > 0) || (*value <= kLargestDimension && Millimetres(*value) <= 0)) {
        message = std::string(part) + " portion of Dimension must be greater than zero";
    } else if (*value > kLargestDimension) {
        message = std::string(part) + " portion of Dimension is too large (9999 is maximum)";
    } else {
        return value;
    }
    return std::nullopt;
}

} // namespace

TimberDimensionCheck CheckTimberDimension(std::string_view dimension)
{
    TimberDimensionCheck check;
    const std::string trimmed = TrimBlanks(dimension);
    const std::size_t x = trimmed.find('x');
    if (x == std::string::npos) {
        check.Message = "Invalid format for Dimension";
        return check;
    }
    const auto depth = CheckPart(std::string_view(trimmed).substr(0, x), "Depth", check.Message);
    if (!depth) return check;
    const auto breadth = CheckPart(std::string_view(trimmed).substr(x + 1), "Breadth", check.Message);
    if (!breadth) return check;
    check.Dimension = TimberDimension{*depth, *breadth, Millimetres(*depth), Millimetres(*breadth)};
    return check;
}

} // namespace spanwright
