#pragma once
// Handing the member chosen in a calculator to the job record window that opened it ("Add To Job",
// "Update Job"): the section is read back from its description, a new size takes its price from
// the price list (and the job then asks for order length, quantity and price), and the member's
// construction notes follow the calculator parameters text.
#include <cstdint>
#include <string>
#include <string_view>

namespace spanwright {

struct SectionOfDescription {
    int16_t LaminateCount = 1;
    int16_t Depth = 0;
    int16_t Breadth = 0;
};

// "2/300x45" gives 2, 300, 45; a description without "/" is one laminate ("240x45").
SectionOfDescription ReadSectionDescription(std::string_view description);

// The job member the calculator was opened for (all 0 for a new member).
struct JobMemberData {
    int16_t GridIdx = 0;
    int16_t MemberID = 0;
    int16_t LaminateCount = 0;
    int16_t Depth = 0;
    int16_t Breadth = 0;
    double OrderLength = 0;
    int16_t Quantity = 0;
    double CostPerMetre = 0;
};

// The values SetUpLVLMember receives, in its order.
struct LVLMemberHandOver {
    int16_t MemberType = 0;
    int16_t GridIdx = 0;
    int16_t MemberID = 0;
    int16_t LaminateCount = 0;
    int16_t DepthDimension = 0;
    int16_t BreadthDimension = 0;
    double SpanLength = 0;
    double MinimumBearingLength = 0;
    double OrderLength = 0;
    int16_t Quantity = 0;
    double Cost = 0;
    std::string CalculatorParameters; // with the construction notes appended
    bool ShowQtyCost = false;
};

// The hand-over of the selected results row (its description, bearing length text and notes) for
// the job member `job`. `span` is the span of the search that found the row and `parameters` that
// search's calculator parameters text without notes. When the depth or breadth differs from the job
// member's, the price comes from the price list (the job member's price stays when the size has
// none) and ShowQtyCost is set; the new price is also written back into `job`.
LVLMemberHandOver MakeLVLMemberHandOver(int16_t memberType, JobMemberData& job, std::string_view description,
                                        std::string_view bearingLength, std::string_view notes, double span,
                                        std::string_view parameters);

} // namespace spanwright
