// The calculator parameters text reader on any text, as a job member's stored text reaches it: the
// first byte chooses the member type, the rest is the text (Windows-1252, as in a job file). It
// never crashes or hangs; every restore write names a control of the layout with a valid option;
// the notes fit their five digits; and a panel restored and written again is written the same way
// at the next save and restore, notes included.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/calculator/calculator_parameters.h"
#include "core/util/text.h"
#include "cpu_time_limit.h"

using namespace spanwright;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    if (size < 1) return 0;
    const int memberType = 1 + data[0] % kMemberTypeCount;
    const std::string text = DecodeCp1252(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const auto layout = CalculatorParametersLayout(memberType);
    const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(memberType);

    const auto stored = ReadCalculatorParameters(memberType, text);
    if (stored.fields.size() > layout.size() || stored.complete != (stored.fields.size() == layout.size()))
        std::abort();
    if (CharCount(stored.notes) > kLongestConstructionNotes || (!stored.complete && !stored.notes.empty()))
        std::abort();
    for (const auto& step : RestoreSteps(memberType, text)) {
        const ControlDescription* control = typeDescription.FindControl(step.control);
        if (control == nullptr || control->kind != step.kind) std::abort();
        if (step.kind == ControlKind::OptionGroup &&
            (step.option < 0 || step.option >= static_cast<int>(control->options.size())))
            std::abort();
    }

    const std::string written = AppendConstructionNotes(
        WriteCalculatorParameters(memberType, RestoredPanelSnapshot(memberType, text)), stored.notes);
    const auto again = ReadCalculatorParameters(memberType, written);
    if (!again.complete || again.notes != stored.notes) std::abort();
    const std::string rewritten = AppendConstructionNotes(
        WriteCalculatorParameters(memberType, RestoredPanelSnapshot(memberType, written)), again.notes);
    if (rewritten != written) std::abort();
    return 0;
}
