// The numeric-text test and the number formats. Any bytes are a text typed or read from a file:
// the test and the reader agree, and a number read is written as a text that reads back. The first
// eight bytes are also any double at all (infinities and NaNs too): every format gives a defined
// text, and the text of a finite value reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/util/numbers.h"
#include "cpu_time_limit.h"

using namespace spanwright;

namespace {

constexpr const char* kPatterns[] = {"0.0#", "0", "$0.00", "$###,##0.00", "$##,##0.00", "$##,###,##0.00"};

void CheckFormats(double value, int decimals)
{
    const std::string shortest = ShortestDecimal(value);
    const std::string fixed = FixedText(value, decimals);
    const double rounded = RoundHalfEven(value, decimals);
    for (const char* pattern : kPatterns)
        if (FormatNumber(value, pattern).empty()) std::abort();
    if (!std::isfinite(value)) {
        if (IsNumeric(shortest) || IsNumeric(fixed)) std::abort();
        if (!(std::isnan(value) ? std::isnan(rounded) : rounded == value)) std::abort();
        return;
    }
    const auto read = ReadNumber(shortest);
    if (!read || ShortestDecimal(*read) != shortest) std::abort();
    if (!ReadNumber(fixed) || !std::isfinite(rounded)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = ReadNumber(text);
    if (IsNumeric(text) != value.has_value()) std::abort();
    const int decimals = size > 0 ? data[0] % 8 : 2;
    if (value) {
        if (!std::isfinite(*value)) std::abort();
        CheckFormats(*value, decimals);
    }
    if (size >= sizeof(double)) {
        double any = 0;
        std::memcpy(&any, data, sizeof any);
        CheckFormats(any, decimals);
    }
    return 0;
}
