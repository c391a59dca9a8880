/*
 * Stores a panel's inputs in three maps and sets them from typed or textual values. The maps hold
 * just what differs from a blank panel: setting an empty text, a negative option or an unticked
 * box removes the entry. The defaulted comparison relies on this, since a stored blank would make
 * two equal-looking panels differ. ApplyPanelAssignment checks a value against the control's
 * description before it goes through the same setters, so a refused value leaves the panel
 * unchanged.
 */
#include "core/calculator/panel_snapshot.h"

#include <charconv>

namespace spanwright {

namespace {
// Text returns a reference, so a missing control needs an empty string that outlives the call.
const std::string kEmpty;
}

void PanelSnapshot::SetText(std::string_view control, std::string_view text)
{
    if (text.empty()) {
        // The lookup takes the string_view directly thanks to std::less<>; erasing through the
        // iterator avoids building a std::string key.
        if (auto it = texts_.find(control); it != texts_.end()) texts_.erase(it);
        return;
    }
    texts_.insert_or_assign(std::string(control), std::string(text));
}

void PanelSnapshot::SelectOption(std::string_view group, int index)
{
    if (index < 0) {
        if (auto it = options_.find(group); it != options_.end()) options_.erase(it);
        return;
    }
    options_.insert_or_assign(std::string(group), index);
}

void PanelSnapshot::SetChecked(std::string_view checkBox, bool ticked)
{
    if (!ticked) {
        if (auto it = checks_.find(checkBox); it != checks_.end()) checks_.erase(it);
        return;
    }
    checks_.insert_or_assign(std::string(checkBox), true);
}

const std::string& PanelSnapshot::Text(std::string_view control) const
{
    const auto it = texts_.find(control);
    return it == texts_.end() ? kEmpty : it->second;
}

std::optional<int> PanelSnapshot::SelectedOption(std::string_view group) const
{
    const auto it = options_.find(group);
    if (it == options_.end()) return std::nullopt;
    return it->second;
}

bool PanelSnapshot::Checked(std::string_view checkBox) const { return checks_.contains(checkBox); }

PanelSnapshot InitialPanelSnapshot(const MemberTypeDescription& typeDescription)
{
    PanelSnapshot panel;
    // An initialOption below 0 means the group starts without a selection.
    for (const auto& control : typeDescription.controls)
        if (control.kind == ControlKind::OptionGroup && control.initialOption >= 0)
            panel.SelectOption(control.name, control.initialOption);
    return panel;
}

std::optional<std::string> ApplyPanelAssignment(const MemberTypeDescription& typeDescription, PanelSnapshot& panel,
                                                std::string_view name, std::string_view value)
{
    const ControlDescription* control = typeDescription.FindControl(name);
    if (control == nullptr)
        return "member type " + std::to_string(typeDescription.memberType) + " has no control " + std::string(name);
    // The whole value must be a number: "2" passes, while "2x", " 2", "+2" and an empty value
    // fail. "-1" does parse, which is why the callers test the range as well.
    auto whole = [&value](int& number) {
        const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
        return result.ec == std::errc() && result.ptr == value.data() + value.size();
    };
    int number = 0;
    switch (control->kind) {
    case ControlKind::TextBox:
        panel.SetText(name, value);
        return std::nullopt;
    case ControlKind::OptionGroup:
        // The parse comes first, so the range is tested on a number really read. A group of three
        // options takes 0 to 2.
        if (!whole(number) || number < 0 || number >= static_cast<int>(control->options.size()))
            return std::string(name) + " has no option " + std::string(value) + " (options 0 to " +
                   std::to_string(control->options.size() - 1) + ")";
        panel.SelectOption(name, number);
        return std::nullopt;
    case ControlKind::CheckBox:
        if (!whole(number) || (number != 0 && number != 1))
            return std::string(name) + " is a check box: 0 or 1, not " + std::string(value);
        panel.SetChecked(name, number == 1);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace spanwright
