/*
 * Works out from a panel snapshot how one input's change affects other inputs, and returns the
 * answer as plain data. The functions hold no state and leave the snapshot as it is, so the caller
 * has to put the new value into the snapshot before asking and carry out the returned clearings
 * itself. Option changes are matched against the member type's exclusion list from both sides,
 * while width edits look at the calculator's span boxes and bearer type.
 */
#include "core/calculator/panel_reactions.h"

#include <algorithm>

namespace spanwright {

OptionChangeReaction ReactToOptionChange(const MemberTypeDescription& memberType, std::string_view group,
                                         const PanelSnapshot& panel)
{
    OptionChangeReaction reaction;
    // The reaction looks at the groups' state, not at which option was clicked.
    for (const auto& exclusion : memberType.optionExclusions) {
        // Two separate tests rather than an else, because a group may be the single-option side of
        // one exclusion and the listed side of another.
        if (exclusion.group == group) {
            // With nothing selected the comparison is false, so the other side's options are
            // reported as enabled again.
            const bool excluding = panel.SelectedOption(exclusion.group) == exclusion.option;
            const auto other = panel.SelectedOption(exclusion.otherGroup);
            // A selection outside otherOptions survives: if 400 and 600 are excluded and 450 is
            // selected, nothing is cleared.
            if (excluding && other &&
                std::find(exclusion.otherOptions.begin(), exclusion.otherOptions.end(), *other) !=
                    exclusion.otherOptions.end())
                reaction.groupsToClear.push_back(exclusion.otherGroup);
            for (int option : exclusion.otherOptions)
                reaction.availability.push_back({exclusion.otherGroup, option, !excluding});
        }
        if (exclusion.otherGroup == group) {
            const auto selected = panel.SelectedOption(exclusion.otherGroup);
            const bool excluding = selected && std::find(exclusion.otherOptions.begin(), exclusion.otherOptions.end(),
                                                         *selected) != exclusion.otherOptions.end();
            if (excluding && panel.SelectedOption(exclusion.group) == exclusion.option)
                reaction.groupsToClear.push_back(exclusion.group);
            reaction.availability.push_back({exclusion.group, exclusion.option, !excluding});
        }
    }
    return reaction;
}

std::optional<CalculatorClearing> ClearingAfterWidthEdit(const CalculatorDescription& calculator,
                                                         const PanelSnapshot& panel)
{
    const bool holdsSpans = std::any_of(calculator.spanBoxes.begin(), calculator.spanBoxes.end(),
                                        [&panel](const std::string& box) { return !panel.Text(box).empty(); });
    const bool byBearerType = calculator.routine == CalculatorRoutine::ByBearerType;
    const bool holdsBearerType = byBearerType && panel.SelectedOption(calculator.bearerTypeGroup).has_value();
    // One filled span box or a selected bearer type is enough. The result then names every span
    // box, including those already empty.
    if (!holdsSpans && !holdsBearerType) return std::nullopt;
    return CalculatorClearing{calculator.spanBoxes, byBearerType};
}

bool BearerTypeNeedsSecondJoistSpan(int bearerType) { return bearerType == 1 || bearerType == 2; }

} // namespace spanwright
