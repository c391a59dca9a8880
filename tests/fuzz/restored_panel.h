#pragma once
// A member type's panel as the calculator window restores it from a stored parameters text: the
// panel as the window opens, then every restore write in order.
#include <string_view>

#include "core/calculator/calculator_parameters.h"
#include "core/calculator/member_types.h"
#include "core/calculator/panel_snapshot.h"

namespace spanwright::fuzzing {

inline PanelSnapshot RestoredPanel(int memberType, std::string_view parameters)
{
    PanelSnapshot panel = InitialPanelSnapshot(MemberTypeDescriptionOf(memberType));
    for (const RestoreStep& step : RestoreSteps(memberType, parameters)) {
        switch (step.kind) {
        case ControlKind::TextBox:
            panel.SetText(step.control, step.text);
            break;
        case ControlKind::CheckBox:
            panel.SetChecked(step.control, step.checked);
            break;
        case ControlKind::OptionGroup:
            panel.SelectOption(step.control, step.option);
            break;
        }
    }
    return panel;
}

} // namespace spanwright::fuzzing
