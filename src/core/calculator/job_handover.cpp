#include "core/calculator/job_handover.h"

#include <charconv>

#include "core/calculator/calculator_parameters.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// The whole number a text holds, blanks around it removed; 0 when it holds none.
int16_t WholeNumber(std::string_view text)
{
    const std::string trimmed = TrimBlanks(text);
    int value = 0;
    std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    return static_cast<int16_t>(value);
}

} // namespace

SectionOfDescription ReadSectionDescription(std::string_view description)
{
    SectionOfDescription section;
    std::string_view rest = description;
    if (const auto slash = description.find('/'); slash != std::string_view::npos) {
        section.LaminateCount = WholeNumber(description.substr(0, slash));
        rest = description.substr(slash + 1);
    }
    const auto x = rest.find('x');
    section.Depth = WholeNumber(rest.substr(0, x));
    if (x != std::string_view::npos) section.Breadth = WholeNumber(rest.substr(x + 1));
    return section;
}

LVLMemberHandOver MakeLVLMemberHandOver(int16_t memberType, JobMemberData& job, std::string_view description,
                                        std::string_view bearingLength, std::string_view notes, double span,
                                        std::string_view parameters)
{
    const SectionOfDescription section = ReadSectionDescription(description);
    LVLMemberHandOver handOver;
    // A change of laminate count alone keeps the price: the price is that of one laminate.
    if (section.Depth != job.Depth || section.Breadth != job.Breadth) {
        for (const LVLPrice& size : LVLPriceList) {
            if (size.Breadth == section.Breadth && size.Depth == section.Depth) {
                job.CostPerMetre = size.CostPerMetre;
                break;
            }
        }
        handOver.ShowQtyCost = true;
    }
    handOver.MemberType = memberType;
    handOver.GridIdx = job.GridIdx;
    handOver.MemberID = job.MemberID;
    handOver.LaminateCount = section.LaminateCount;
    handOver.DepthDimension = section.Depth;
    handOver.BreadthDimension = section.Breadth;
    handOver.SpanLength = span;
    handOver.MinimumBearingLength = ReadNumber(TrimBlanks(bearingLength)).value_or(0);
    handOver.OrderLength = job.OrderLength;
    handOver.Quantity = job.Quantity;
    handOver.Cost = job.CostPerMetre;
    handOver.CalculatorParameters = AppendConstructionNotes(parameters, notes);
    return handOver;
}

} // namespace spanwright
