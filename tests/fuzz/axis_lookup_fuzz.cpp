// The axis look-up of the span tables, reached as the program reaches it: a member type's panel
// restored from a stored parameters text (the first byte chooses the member type, the rest is the
// text) is searched on the built-in tables. It never crashes or hangs, and a search that finds
// members names a cell inside the table. The text read as a number is also looked up directly on
// every axis, the ones that do not exist too.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/calculator/calculator_parameters.h"
#include "core/calculator/finder.h"
#include "core/spandata/loaders.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "cpu_time_limit.h"

using namespace spanwright;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    DefineSpanTables();
    SetUpLVLSections();
    for (int table = 1; table <= kSpanTableCount; ++table) LoaderOfTable(table)();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    if (size < 1) return 0;
    const int memberType = 1 + data[0] % kMemberTypeCount;
    const std::string text = DecodeCp1252(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const SpanTableDefinition& table = SpanTableDefs[static_cast<std::size_t>(memberType)];

    const SearchResult result = FindMembers(memberType, RestoredPanelSnapshot(memberType, text));
    if (result.outcome == SearchOutcome::MembersFound) {
        if (result.MembersFoundCount() < 1 || result.MembersFoundCount() > 5) std::abort();
        for (int axis = 1; axis <= kAxisCount; ++axis) {
            const int position = result.positions[static_cast<std::size_t>(axis - 1)];
            if (position < 1 || position > table.AxisSize(axis)) std::abort();
        }
        for (const FoundMember& member : result.FoundMembers)
            if (!std::isfinite(member.MaxSpan) || member.MaxSpan < 0 || member.Description.empty()) std::abort();
    }

    if (const auto value = ReadNumber(text)) {
        for (int axis = 0; axis <= kAxisCount + 1; ++axis) {
            const int16_t position = FindParmIndex(static_cast<int16_t>(memberType), axis, *value);
            if (axis < 1 || axis > kAxisCount) {
                if (position != 0) std::abort();
                continue;
            }
            if (position < 0 || position > table.AxisSize(axis)) std::abort();
            if (position > 0 && table.AxisValue(axis, position) < *value) std::abort();
        }
    }
    return 0;
}
