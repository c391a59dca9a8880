/*
 * Builds the record that carries a chosen member into the job. The price is settled first, in the
 * caller's job member, and the record is then filled from three sources: the found member, the
 * search and that job member. The price step must stay ahead of the copying, or the record would
 * carry the old price.
 */
#include "core/calculator/job_handover.h"

#include "core/calculator/calculator_parameters.h"
#include "core/spantables/lvl_sections.h"

namespace spanwright {

LVLMemberHandOver MakeLVLMemberHandOver(int16_t memberType, MemberRecordFields& jobMember, int16_t GridIdx,
                                        const FoundMember& chosen, double span, std::string_view parameters)
{
    const LVLSection& section = chosen.Section;
    LVLMemberHandOver handOver;
    // A change of laminate count alone keeps the price: the price is that of one laminate.
    if (section.Depth != jobMember.DepthDimension || section.Breadth != jobMember.BreadthDimension) {
        // Only the price of jobMember is updated, not its depth or breadth, so a second hand-over
        // of the same new size still counts as a change of size.
        for (const LVLPrice& size : LVLPriceList) {
            if (size.Breadth == section.Breadth && size.Depth == section.Depth) {
                jobMember.CostPerMetre = size.CostPerMetre;
                break;
            }
        }
        handOver.ShowQtyCost = true;
    }
    // A reference into the result, so the assignments below fill what is returned.
    MemberRecordFields& member = handOver.member;
    member.MemberType = memberType;
    member.MemberID = jobMember.MemberID;
    member.LaminateCount = section.LaminateCount;
    member.DepthDimension = section.Depth;
    member.BreadthDimension = section.Breadth;
    member.SpanLength = span;
    member.MinimumBearingLength = chosen.MinimumBearingLength;
    member.OrderLength = jobMember.OrderLength;
    member.Quantity = jobMember.Quantity;
    member.CostPerMetre = jobMember.CostPerMetre;
    member.CalculatorParameters = AppendConstructionNotes(parameters, chosen.Notes);
    handOver.GridIdx = GridIdx;
    return handOver;
}

} // namespace spanwright
