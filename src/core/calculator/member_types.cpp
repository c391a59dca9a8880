/*
 * Gathers the finders' descriptions into one table and answers questions about them: a description
 * by number, a control by name, the tab order and the picture to show. The table is built once, on
 * first use, and then shared by reference.
 */
#include "core/calculator/member_types.h"

#include <stdexcept>

#include "core/calculator/finders/description_builders.h"
#include "core/calculator/member_type_keys.h"

namespace spanwright {

namespace {

const std::array<MemberTypeDescription, kMemberTypeCount>& AllDescriptions()
{
    using namespace finders;
    // Order is the only link between number and description here, so each builder must stand at
    // its member type number less one.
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

} // namespace

const ControlDescription* MemberTypeDescription::FindControl(std::string_view name) const
{
    // The pointer leads into the description's own vector, so it is valid only while that vector
    // is unchanged.
    for (const auto& control : controls)
        if (control.name == name) return &control;
    return nullptr;
}

std::vector<std::string> TabOrder(const MemberTypeDescription& typeDescription)
{
    std::vector<std::string> order;
    for (const auto& control : typeDescription.controls) {
        // Boxes inside a frame are skipped here and added only behind the box that opens their
        // frame. For type 5 the roof area box is followed by its calculator's span boxes, then
        // roof weight and wind zone.
        if (!control.calculator.empty()) continue; // reached through its box
        order.push_back(control.name);
        if (control.opensCalculator.empty()) continue;
        for (const auto& inFrame : typeDescription.controls)
            if (inFrame.calculator == control.opensCalculator) order.push_back(inFrame.name);
    }
    return order;
}

const MemberTypeDescription& MemberTypeDescriptionOf(int memberType)
{
    if (memberType < 1 || memberType > kMemberTypeCount)
        throw std::out_of_range("no member type " + std::to_string(memberType));
    return AllDescriptions()[static_cast<std::size_t>(memberType - 1)];
}

std::string PictureKeyOf(const ControlDescription& control, std::optional<int> bearerType)
{
    if (control.pictureBearerTypeGroup.empty()) return control.pictureKey;
    constexpr int kNoneChosen = 3;
    // Options 0 to 2 index their own picture; no choice, or a number outside that range, falls to
    // index 3.
    const int index = bearerType && *bearerType >= 0 && *bearerType < kNoneChosen ? *bearerType : kNoneChosen;
    return control.pictureKeyByBearerType[static_cast<std::size_t>(index)];
}

std::string_view MemberTypeCode(int memberType)
{
    // Tested first because KeyOfMemberType would throw where this function answers with an empty
    // view.
    if (memberType < 1 || memberType > kMemberTypeCount) return {};
    return KeyOfMemberType(memberType).Code;
}

} // namespace spanwright
