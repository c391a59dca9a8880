#include "core/calculator/member_types.h"

#include <stdexcept>

#include "core/calculator/finders/description_builders.h"

namespace spanwright {

namespace {

const std::array<MemberTypeDescription, kMemberTypeCount>& AllDescriptions()
{
    using namespace finders;
    static const std::array<MemberTypeDescription, kMemberTypeCount> descriptions = {
        RafterDescription(),
        HipValleyRafterDescription(),
        RidgeBeamDescription(),
        UnderpurlinDescription(),
        StruttingBeamDescription(),
        CounterStruttingBeamDescription(),
        HangingStruttingBeamDescription(),
        CeilingRunnerBeamDescription(),
        CeilingCounterBeamDescription(),
        CeilingJoistBeamDescription(),
        VerandahBeamDescription(),
        UpperStoreyLintelDescription(),
        LowerStoreyLintelDescription(),
        FloorJoistDescription(),
        FloorBearerDescription(),
        SingleStoreyBearerDescription(),
        DoubleStoreyBearerDescription(),
        FloorPoleBearerDescription(),
        SingleStoreyPoleBearerDescription()};
    return descriptions;
}

constexpr std::string_view kCodes[kMemberTypeCount] = {"R1",  "R2",  "RB1", "RB2", "RB3", "RB4", "RB5",
                                                       "CB1", "CB2", "CB3", "VB",  "L1",  "L2",  "FJ",
                                                       "B1",  "B2",  "B3",  "B4",  "B5"};

} // namespace

const ControlDescription* MemberTypeDescription::FindControl(std::string_view name) const
{
    for (const auto& control : controls)
        if (control.name == name) return &control;
    return nullptr;
}

const MemberTypeDescription& MemberTypeDescriptionOf(int memberType)
{
    if (memberType < 1 || memberType > kMemberTypeCount)
        throw std::out_of_range("no member type " + std::to_string(memberType));
    return AllDescriptions()[static_cast<std::size_t>(memberType - 1)];
}

std::string_view MemberTypeCode(int memberType)
{
    if (memberType < 1 || memberType > kMemberTypeCount) return {};
    return kCodes[memberType - 1];
}

} // namespace spanwright
