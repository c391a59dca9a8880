/*
 * Turns a calculator panel into a text of comma-ended fields and back again. Both directions walk
 * the member type's parameterFields list, so a stored field is known only by its position, and a
 * change to that list's order or length makes texts already stored read wrongly. Saving runs
 * through WriteCalculatorParameters and then AppendConstructionNotes; restoring runs through
 * ReadCalculatorParameters and RestoreSteps, whose steps are then written to a panel.
 */
#include "core/calculator/calculator_parameters.h"

#include <stdexcept>

#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// kLongestConstructionNotes is the largest number this many digits can hold, so the two constants
// must change together.
constexpr std::size_t kNotesLengthDigits = 5;

// The notes as they are kept: at most kLongestConstructionNotes characters, the rest cut off.
std::string KeptNotes(std::string_view notes) { return CharSubstr(notes, 0, kLongestConstructionNotes); }

const ControlDescription& ControlOf(const MemberTypeDescription& typeDescription, const std::string& name)
{
    const ControlDescription* control = typeDescription.FindControl(name);
    // A name without a control is a mistake in the member type's description, not in anything the
    // user typed, so it throws instead of yielding an empty field.
    if (control == nullptr) throw std::logic_error(typeDescription.code + " has no control " + name);
    return *control;
}

} // namespace

std::vector<ParameterField> CalculatorParametersLayout(int memberType)
{
    const auto& typeDescription = MemberTypeDescriptionOf(memberType);
    std::vector<ParameterField> layout;
    for (const auto& name : typeDescription.parameterFields)
        layout.push_back({name, ControlOf(typeDescription, name).kind});
    return layout;
}

std::string WriteCalculatorParameters(int memberType, const PanelSnapshot& panel)
{
    const auto& typeDescription = MemberTypeDescriptionOf(memberType);
    std::string text;
    for (const auto& name : typeDescription.parameterFields) {
        const auto& control = ControlOf(typeDescription, name);
        switch (control.kind) {
        case ControlKind::TextBox:
            text += TrimBlanks(panel.Text(name));
            break;
        case ControlKind::CheckBox:
            text += panel.Checked(name) ? "1" : "0";
            break;
        case ControlKind::OptionGroup: {
            const auto option = panel.SelectedOption(name);
            // An index past the group's last option is written like no selection at all.
            if (option && *option < static_cast<int>(control.options.size()))
                text += control.options[static_cast<std::size_t>(*option)].parameterText;
            else
                text += control.noneParameterText;
            break;
        }
        }
        // The last field gets its comma too: ReadCalculatorParameters counts a field as present
        // only when it finds the comma behind it.
        text += ',';
    }
    return text;
}

std::string AppendConstructionNotes(std::string_view parameters, std::string_view notes)
{
    const std::string kept = KeptNotes(notes);
    std::string length = std::to_string(CharCount(kept));
    // Notes of 12 characters give "12", and three zeros in front make "00012". The notes must be
    // cut first: a sixth digit would make this unsigned subtraction wrap round to a huge count.
    length.insert(0, kNotesLengthDigits - length.size(), '0');
    std::string text(parameters);
    text += length;
    text += kept;
    return text;
}

CalculatorParametersFields ReadCalculatorParameters(int memberType, std::string_view text)
{
    const auto& typeDescription = MemberTypeDescriptionOf(memberType);
    CalculatorParametersFields result;
    std::string_view rest = text;
    for (std::size_t i = 0; i < typeDescription.parameterFields.size(); ++i) {
        const std::size_t comma = rest.find(',');
        // What stands after the last comma is dropped here: with three fields expected, "2.4,1"
        // gives only "2.4".
        if (comma == std::string_view::npos) return result;
        result.fields.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    result.complete = true;
    // The notes follow the five digits of their length; the digits are not checked against them.
    result.notes = KeptNotes(rest.substr(CharOffset(rest, kNotesLengthDigits)));
    return result;
}

std::optional<int> OptionOfParameterField(const ControlDescription& group, std::string_view field)
{
    // The comparison is by number, not by text, so "2.0" selects an option of value 2. A field
    // that is no number counts as 0.
    const double value = TrimBlanks(field).empty() ? 0.0 : ReadNumber(field).value_or(0.0);
    for (std::size_t i = 0; i < group.options.size(); ++i)
        if (group.options[i].value == value) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<RestoreStep> RestoreSteps(int memberType, std::string_view text)
{
    const auto& typeDescription = MemberTypeDescriptionOf(memberType);
    const auto stored = ReadCalculatorParameters(memberType, text);
    std::vector<RestoreStep> steps;
    // There are never more stored fields than layout names, so the index is valid in both lists.
    for (std::size_t i = 0; i < stored.fields.size(); ++i) {
        const auto& name = typeDescription.parameterFields[i];
        const auto& field = stored.fields[i];
        const auto& control = ControlOf(typeDescription, name);
        RestoreStep step;
        step.control = name;
        step.kind = control.kind;
        switch (control.kind) {
        case ControlKind::TextBox:
            step.text = field;
            break;
        case ControlKind::CheckBox:
            step.checked = ReadNumber(field).value_or(0.0) != 0.0;
            break;
        case ControlKind::OptionGroup: {
            const auto option = OptionOfParameterField(control, field);
            // This continues the for loop, not the switch, so no step with option -1 is ever
            // added.
            if (!option) continue;
            step.option = *option;
            break;
        }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

PanelSnapshot RestoredPanelSnapshot(int memberType, std::string_view text)
{
    // Starting from the opening state gives controls that get no step a defined value.
    PanelSnapshot panel = InitialPanelSnapshot(MemberTypeDescriptionOf(memberType));
    WriteRestoreSteps(panel, memberType, text);
    return panel;
}

} // namespace spanwright
