#pragma once
// What the inputs' reactions change elsewhere in a member type's panel, decided from the panel's
// state; the window applies the answer to its widgets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/member_types.h"
#include "core/calculator/panel_snapshot.h"

namespace spanwright {

// One option made available or unavailable.
struct OptionAvailability {
    std::string group;
    int option = 0;
    bool enabled = true;

    bool operator==(const OptionAvailability&) const = default;
};

struct OptionChangeReaction {
    std::vector<std::string> groupsToClear; // their selection is switched off (first, before availability)
    std::vector<OptionAvailability> availability;

    bool operator==(const OptionChangeReaction&) const = default;
};

// After an option of `group` was switched on (by the user or the program): options that exclude
// each other (the floor joist's floor weight 70 and joist spacings 400 and 600) switch the other
// side off when it is selected and make it unavailable while the excluding one is chosen, and
// available again once it is not.
OptionChangeReaction ReactToOptionChange(const MemberTypeDescription& memberType, std::string_view group,
                                         const PanelSnapshot& panel);

// What a user's own edit of a calculator's width or area box clears: its span boxes and, for a
// bearer's floor load width, its bearer type (whose joist span boxes then hide again). Nothing when
// the calculator holds nothing to clear.
struct CalculatorClearing {
    std::vector<std::string> spanBoxes;
    bool clearsBearerType = false;

    bool operator==(const CalculatorClearing&) const = default;
};
std::optional<CalculatorClearing> ClearingAfterWidthEdit(const CalculatorDescription& calculator,
                                                         const PanelSnapshot& panel);

// Whether a bearer type (option 0 one side, 1 both sides, 2 with overhang) needs the second joist
// span box.
bool BearerTypeNeedsSecondJoistSpan(int bearerType);

} // namespace spanwright
