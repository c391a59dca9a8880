// The LVL price file reader on any bytes, as start-up reads "LVLCosts.txt": it never crashes or
// hangs; a file is said to hold unread lines (and is kept before it is replaced) exactly when the
// reader passed over it or over a line of it; and the file the program then writes (LVLCostsFile,
// what StoreLVLCosts hands to the disk) reads back to the very same prices and lines, with nothing
// the reader passes over (so that a copy of the user's file is never replaced by the program's).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/spantables/lvl_costs.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/files.h"
#include "core/util/list_files.h"
#include "cpu_time_limit.h"

using namespace spanwright;

namespace {

void ClearPrices()
{
    for (auto& size : LVLPriceList) size.CostPerMetre = 0;
}

// Whether the reader passed over something of a file's lines, judged by what it took: all of a file
// that is no list file (an empty one holds nothing), else each entry line it did not take.
bool ReaderPassedOver(const std::vector<std::string>& lines, const std::vector<LVLPrice>& read)
{
    const auto entries = ListFileEntryLines(lines);
    return entries ? read.size() != entries->size() : !lines.empty();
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
    const auto read = ReadLVLCostsLines(lines);
    if (ListFileHoldsUnreadLines(lines, LVLCostsLineReadAsWritten) != ReaderPassedOver(lines, read)) std::abort();
    // No list file sets no price: what the program writes then is what it writes for no prices at all.
    if (!ListFileEntryLines(lines)) return 0;
    SetLVLCosts(read);
    const auto prices = LVLPriceList.values();

    const auto written = LVLCostsFile().Lines();
    if (ListFileHoldsUnreadLines(written, LVLCostsLineReadAsWritten)) std::abort();
    ClearPrices();
    const auto readBack = ReadLVLCostsLines(written);
    if (!ListFileEntryLines(written) || ReaderPassedOver(written, readBack)) std::abort();
    SetLVLCosts(readBack);
    if (LVLCostsFile().Lines() != written) std::abort();
    // A price reads back as itself, or as the nearest 15-digit value: written once more, the same.
    for (std::size_t i = 0; i < prices.size(); ++i)
        if ((prices[i].CostPerMetre == 0) != (LVLPriceList.values()[i].CostPerMetre == 0)) std::abort();
    return 0;
}
