#pragma once
// Handing the member chosen in a calculator to the job record window that opened it ("Add To Job",
// "Update Job"): the chosen found member's section and minimum bearing length, the span and inputs
// of the search that found it with its construction notes, and the job member's order length,
// quantity and price; a new size takes its price from the price list, and the job then asks for
// order length, quantity and price.
#include <cstdint>
#include <string_view>

#include "core/calculator/finder.h"
#include "core/jobs/job_records.h"

namespace spanwright {

// What SetUpLVLMember receives: the member, its row in the job (0: a new member) and whether the job
// asks for its order length, quantity and price.
struct LVLMemberHandOver {
    MemberRecordFields member;
    int16_t GridIdx = 0;
    bool ShowQtyCost = false;
};

// The hand-over of `chosen`, found by a search of `memberType` for the span `span` whose calculator
// parameters text (without notes) is `parameters`, for the job member `jobMember` of row `GridIdx`
// (a new member: all its fields 0). When the depth or breadth differs from the job member's, the
// price comes from the price list (the job member's price stays when the size has none) and
// ShowQtyCost is set; the new price is also kept in `jobMember`, for a later hand-over.
LVLMemberHandOver MakeLVLMemberHandOver(int16_t memberType, MemberRecordFields& jobMember, int16_t GridIdx,
                                        const FoundMember& chosen, double span, std::string_view parameters);

} // namespace spanwright
