#pragma once
// The state of one member type's input panel as the finder reads it: the text of each box as typed,
// the selected option of each group (or none) and each check box. Controls are named as in the
// member type description ("Span" for the span box). A control that was never set reads as an
// empty box, a group without a selection or an unticked check box, so two snapshots that show the
// same panel compare equal.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/calculator/member_types.h"

namespace spanwright {

class PanelSnapshot {
public:
    void SetText(std::string_view control, std::string_view text);
    // A negative index selects nothing.
    void SelectOption(std::string_view group, int index);
    void ClearOption(std::string_view group) { SelectOption(group, -1); }
    void SetChecked(std::string_view checkBox, bool ticked);

    const std::string& Text(std::string_view control) const;
    std::optional<int> SelectedOption(std::string_view group) const;
    bool Checked(std::string_view checkBox) const;

    bool operator==(const PanelSnapshot&) const = default;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, int, std::less<>> options_;
    std::map<std::string, bool, std::less<>> checks_;
};

// The panel of a member type as the window shows it when it opens: every box empty, "Single"
// selected in the span type group, nothing else selected or ticked.
PanelSnapshot InitialPanelSnapshot(const MemberTypeDescription& typeDescription);

// Sets one control from a "name=value" pair as the developer tools take it: a box's text, an option
// group's selected option index, a check box's 0 or 1. Nothing when it was set; otherwise why not
// (unknown control, an index that is no option, a check box value other than 0 or 1).
std::optional<std::string> ApplyPanelAssignment(const MemberTypeDescription& typeDescription, PanelSnapshot& panel,
                                                std::string_view name, std::string_view value);

} // namespace spanwright
