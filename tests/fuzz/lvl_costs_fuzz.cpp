// The LVL price file reader on any bytes, as start-up reads "LVLCosts.txt": it never crashes or
// hangs; a file is said to hold unread lines (and is kept before it is replaced) exactly when the
// reader passed over it or over a line of it; and the file the program then writes reads back to the
// very same prices and bytes, with no line it could not read (so that a copy of the user's file is
// never replaced by the program's).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/spantables/lvl_costs.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/files.h"
#include "cpu_time_limit.h"

using namespace spanwright;

namespace {

void ClearPrices()
{
    for (auto& size : LVLPriceList) size.CostPerMetre = 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpLVLSections();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    ClearPrices();
    const auto lines = SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const LVLCostsRead read = ReadLVLCostsLines(lines);
    if (!lines.empty() &&
        ListFileHoldsUnreadLines(lines, LVLCostsLineReadAsWritten) != (!read.read || read.skippedUnreadable))
        std::abort();
    if (!read.read) return 0;
    const auto prices = LVLPriceList.values();
    const auto written = LVLCostsLines();
    if (ListFileHoldsUnreadLines(written, LVLCostsLineReadAsWritten)) std::abort();

    ClearPrices();
    const LVLCostsRead readBack = ReadLVLCostsLines(written);
    if (!readBack.read || readBack.skippedUnreadable) std::abort();
    const auto again = LVLCostsLines();
    if (again != written) std::abort();
    // A price reads back as itself, or as the nearest 15-digit value: written once more, the same.
    for (std::size_t i = 0; i < prices.size(); ++i)
        if ((prices[i].CostPerMetre == 0) != (LVLPriceList.values()[i].CostPerMetre == 0)) std::abort();
    return 0;
}
