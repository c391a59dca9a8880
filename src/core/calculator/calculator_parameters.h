#pragma once
// The calculator parameters text: the inputs a member was designed from, one field per input, each
// followed by ",", in a fixed order per member type (the span first; MemberTypeDescription's
// parameterFields name the controls). A job member's text continues with its construction notes:
// their length as five zero-padded digits, then the notes.
//
// Field forms: a text box its trimmed text; a check box "1" or "0"; an option group the parameter
// text of its selected option ("1"/"2" for span type and wind zone, "450", "2.0"), and the bearer
// type "0" when none is selected. There is no escaping, so no field may hold a ","; the calculator's
// boxes refuse one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/member_types.h"
#include "core/calculator/panel_snapshot.h"

namespace spanwright {

// One field of a layout: the control it records and how.
struct ParameterField {
    std::string control;
    ControlKind kind = ControlKind::TextBox;
};

// The fields of a member type (1 to 19; other numbers throw std::out_of_range), the span first.
std::vector<ParameterField> CalculatorParametersLayout(int memberType);

// The text of a panel, without notes.
std::string WriteCalculatorParameters(int memberType, const PanelSnapshot& panel);

// The most characters of construction notes a text holds: their length must fit its five digits.
inline constexpr std::size_t kLongestConstructionNotes = 99'999;

// The text with the construction notes appended: their length in five zero-padded digits, then the
// notes (CR LF between note lines). The length counts characters. Notes longer than
// kLongestConstructionNotes are cut to that many characters, here and when a text is read, so the
// length always fits its digits and notes never change between a save and a restore.
std::string AppendConstructionNotes(std::string_view parameters, std::string_view notes);

struct CalculatorParametersFields {
    std::vector<std::string> fields; // field 1 (the span) first, as stored: texts are not trimmed again
    bool complete = false;           // every field of the layout was present
    std::string notes; // after the five digits that follow the last field, at most kLongestConstructionNotes
                       // characters; may be empty
};

// Splits a stored text into the fields of the member type's layout and the notes. A text that ends
// early gives the fields it has, `complete` false and no notes.
CalculatorParametersFields ReadCalculatorParameters(int memberType, std::string_view text);

// The option of a group that a stored field selects: the first whose value equals the field read as
// a number (0 for an empty field, so the bearer type's "0" selects none); nothing when none does.
std::optional<int> OptionOfParameterField(const ControlDescription& group, std::string_view field);

// One write of a restore: a control set as a user's change would set it.
struct RestoreStep {
    std::string control;
    ControlKind kind = ControlKind::TextBox;
    std::string text;     // a text box: the field as it stands
    bool checked = false; // a check box: ticked for a field whose number is not 0
    int option = -1;      // an option group: the option to switch on (OptionOfParameterField)
};

// The writes that put a stored text back into a member type's panel, in the layout's order. The
// panel makes them one at a time, each as a user's change (its reactions run before the next), so
// a calculator's spans and bearer type come before the width or area they give: a stored width
// equal to what they give leaves them be, and one that differs clears them as a user's edit does.
// A text that ends early stops at the missing field; a group whose field no option carries gets no
// write and stays as the window opened it.
std::vector<RestoreStep> RestoreSteps(int memberType, std::string_view text);

// Makes the writes of RestoreSteps(memberType, text) on `panel`, one at a time and in order: a text
// box through panel.SetText(control, text), a check box through panel.SetChecked(control, ticked),
// an option group through panel.SelectOption(group, index). The window's panel runs each input's
// reactions as it is written; a PanelSnapshot takes the writes as they come.
template <class Panel> void WriteRestoreSteps(Panel& panel, int memberType, std::string_view text)
{
    for (const RestoreStep& step : RestoreSteps(memberType, text)) {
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
}

// The panel of a member type as the window opens it, with the restore's writes made on it without
// the inputs' reactions.
PanelSnapshot RestoredPanelSnapshot(int memberType, std::string_view text);

} // namespace spanwright
