// The other timber member type list reader on any bytes, as start-up reads "otmt.txt": it never
// crashes or hangs; every type it keeps has a numeric price and texts the file can hold; a file is
// said to hold unread lines exactly when a line was skipped (so that it is kept before it is
// replaced); and the line the program writes for a type reads back to the very same type.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/lists/other_timber_member_types.h"
#include "core/util/files.h"
#include "core/util/list_files.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "cpu_time_limit.h"

using namespace spanwright;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    const auto lines = SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto types = ReadOtherTimberMemberTypeLines(lines);
    const auto entries = ListFileEntryLines(lines);
    const bool skipped = entries ? types.size() != entries->size() : !lines.empty();
    const auto readAsWritten = [](std::string_view line) { return ReadOtherTimberMemberTypeLine(line).has_value(); };
    if (ListFileHoldsUnreadLines(lines, readAsWritten) != skipped) std::abort();
    for (const auto& type : types) {
        if (!IsNumeric(type.Price)) std::abort();
        if (!IsCp1252Text(type.Description) || !IsCp1252Text(type.Dimension)) std::abort();
        const auto line = OtherTimberMemberTypeLine(type);
        if (!line) continue; // a text longer than its length field: the editor refuses to write it
        if (ReadOtherTimberMemberTypeLine(*line) != type) std::abort();
    }
    return 0;
}
