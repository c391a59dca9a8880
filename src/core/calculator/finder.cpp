/*
 * Searches one span table for the members that carry what a calculator panel asks for, and returns
 * them with the texts the window shows. FindMembers loads the table, runs the input checks, turns
 * the inputs into one cell of the table and walks that cell's entries. The member type's
 * description drives each stage: it lists the checks, the axes, the notes and the result texts,
 * and the small helpers here interpret those lists. The tables and the section catalogue are
 * shared state that must be set up first; the panel is only read. Mistakes in the input come back
 * as a SearchResult, while missing set-up throws.
 */
#include "core/calculator/finder.h"

#include <algorithm>
#include <stdexcept>

#include "core/calculator/calculator_parameters.h"
#include "core/spandata/loaders.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// Whether start-up has set up the span tables: their definitions made, and the section catalogue,
// by which a table's loader stores its entries.
bool SpanTablesAreSetUp()
{
    // Both parts are needed, because a walk reads the definitions for its entries and the
    // catalogue for the section each entry points to.
    return SpanTableDefs.size() == static_cast<std::size_t>(kSpanTableCount) && !LVLSections.empty();
}

// Axis 1 to 5 of a table.
const std::vector<double>& AxisOf(int table, int axis)
{
    // The table is indexed by the member type's own number, while axes count from 1 and their list
    // from 0, so axis 3 is read from Parm[2].
    return SpanTableDefs[static_cast<std::size_t>(table)].Parm[static_cast<std::size_t>(axis - 1)];
}

// The result carries no members, so CalculatorResults::Take leaves it aside. An empty focus means
// that the failure names no control to go to.
SearchResult InputError(std::string message, std::string focus)
{
    SearchResult result;
    result.outcome = SearchOutcome::InputError;
    result.message = std::move(message);
    result.messageTitle = kInputErrorTitle;
    result.focusControl = std::move(focus);
    return result;
}

// The selected option of a group, or nothing when none (or an index that is no option) is selected.
const OptionDescription* SelectedOption(const MemberTypeDescription& typeDescription, const PanelSnapshot& panel,
                                        const std::string& group)
{
    const ControlDescription* control = typeDescription.FindControl(group);
    const auto index = panel.SelectedOption(group);
    // An unknown group name gives nothing here, where ControlOf in calculator_parameters.cpp
    // throws, so callers treat it like a group without a selection.
    if (control == nullptr || !index || *index >= static_cast<int>(control->options.size())) return nullptr;
    return &control->options[static_cast<std::size_t>(*index)];
}

// The failure of a typed value's "must be input" and "must be numeric" checks, if any.
std::optional<SearchResult> CheckTyped(const std::string& text, const std::string& name, const std::string& focus)
{
    // Blanks alone count as no input, so they get the first message and not the one about numbers.
    // Nothing returned means the text passed.
    const std::string trimmed = TrimBlanks(text);
    if (trimmed.empty()) return InputError(name + " must be input", focus);
    if (!IsNumeric(trimmed)) return InputError(name + " must be numeric", focus);
    return std::nullopt;
}

// Text that is no number counts as 0, the same as a typed 0. A caller that must tell them apart
// has to run CheckTyped first.
double NumberOf(const PanelSnapshot& panel, const std::string& control)
{
    return ReadNumber(TrimBlanks(panel.Text(control))).value_or(0.0);
}

// Runs one check from the member type's list and returns the failure to show, or nothing when the
// input passes. The order of that list matters, since the overhang check reads the span as well.
std::optional<SearchResult> RunCheck(const MemberTypeDescription& typeDescription, const InputCheck& check,
                                     const PanelSnapshot& panel)
{
    switch (check.kind) {
    case InputCheck::Kind::Span:
        // Only presence and number form are checked here; whether the span can be carried is
        // decided entry by entry in the walk.
        return CheckTyped(panel.Text(check.control), check.name, check.control);
    case InputCheck::Kind::Width: {
        if (auto failure = CheckTyped(panel.Text(check.control), check.name, check.control)) return failure;
        // The limit is the table's own largest axis value, so it follows the loaded data. With a
        // largest value of 900, a width of 900 passes and 901 is refused.
        const double limit = MaxParmValue(AxisOf(typeDescription.memberType, check.axis));
        if (NumberOf(panel, check.control) > limit)
            return InputError(check.name + " may be no more than " + ShortestDecimal(limit) + check.unit,
                              check.control);
        return std::nullopt;
    }
    case InputCheck::Kind::Option:
        // No control is named for the focus, as there is no single text box to correct.
        if (SelectedOption(typeDescription, panel, check.control) == nullptr)
            return InputError(check.name + " must be selected from the options available", "");
        return std::nullopt;
    case InputCheck::Kind::Overhang: {
        // Without the tick the length box is ignored, whatever it holds.
        if (!panel.Checked(check.control)) return std::nullopt;
        if (auto failure = CheckTyped(panel.Text(check.lengthControl), "Overhang Length", check.lengthControl))
            return failure;
        // For a span of 3.0 an overhang of 1.5 passes and 1.6 fails. An empty span would count as
        // 0 and refuse every positive overhang, so the span's own check belongs before this one.
        // In the message, check.name stands for the span and not for the overhang.
        if (NumberOf(panel, check.lengthControl) > NumberOf(panel, "Span") / 2)
            return InputError("Overhang Length may be no more than half the " + check.name, check.lengthControl);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

bool SingleSpanSelected(const MemberTypeDescription& typeDescription, const PanelSnapshot& panel)
{
    // Index 0 has to be the single-span option of the group. An empty optional never equals 0, so
    // a group without a selection counts as continuous.
    return panel.SelectedOption(typeDescription.spanTypeGroup) == 0;
}

// Decides whether one note of the member type belongs to a found section. The conditions look at
// the section, the panel or the span, so the same note can appear for one member and be absent for
// the next.
bool NoteApplies(NoteCondition when, const MemberTypeDescription& typeDescription, const PanelSnapshot& panel,
                 const LVLSection& section, double span)
{
    switch (when) {
    case NoteCondition::Always:
        return true;
    case NoteCondition::MultiLaminate:
        return section.LaminateCount > 1;
    case NoteCondition::OverhangTicked:
        return panel.Checked(typeDescription.overhangCheckBox);
    case NoteCondition::SingleSpan:
        return SingleSpanSelected(typeDescription, panel);
    case NoteCondition::ContinuousSpan:
        return !SingleSpanSelected(typeDescription, panel);
    case NoteCondition::MidspanBlocking:
        // Both conditions must hold. A depth of 200 on one laminate of breadth 45 gives 4.44 and
        // the note applies above a span of 2.5; two laminates give 2.22 and it does not. The casts
        // matter: whole-number division would make the first case exactly 4 and lose the note.
        return span > 2.5 &&
               static_cast<double>(section.Depth) / static_cast<double>(section.LaminateCount * section.Breadth) > 4;
    }
    return false;
}

// Makes one text for the design characteristics from the panel as it stood at the search. The
// "0.0#" pattern keeps one decimal at least and two at most, so a span of 3 reads "3.0m".
std::string ResultText(const ResultTextRule& rule, const MemberTypeDescription& typeDescription,
                       const PanelSnapshot& panel, double span)
{
    switch (rule.kind) {
    case ResultTextRule::Kind::SpanWithSpanType:
        return FormatNumber(span, "0.0#") + "m (" +
               (SingleSpanSelected(typeDescription, panel) ? "Single Span" : "Continuous Span") + ")";
    case ResultTextRule::Kind::Span:
        return FormatNumber(span, "0.0#") + "m";
    case ResultTextRule::Kind::Overhang:
        // The length box may still hold a number after the tick is removed, so the tick decides
        // and not the text.
        if (!panel.Checked(typeDescription.overhangCheckBox)) return "N/A";
        return FormatNumber(NumberOf(panel, rule.control), "0.0#") + "m";
    case ResultTextRule::Kind::Width:
        return FormatNumber(NumberOf(panel, rule.control), "0.0#") + rule.unit;
    case ResultTextRule::Kind::Option: {
        const OptionDescription* option = SelectedOption(typeDescription, panel, rule.control);
        // A group without a selection gives an empty text, which still counts as a given text and
        // replaces an older one in CalculatorResults.
        return option != nullptr ? option->resultText : std::string();
    }
    }
    return {};
}

// Words the axis value of the chosen cell. For span type and wind zone only the value 1 is tested,
// so every other value gets the second wording.
std::string Caption(const CaptionRule& rule, double value)
{
    switch (rule.kind) {
    case CaptionRule::Kind::Number:
        return ShortestDecimal(value);
    case CaptionRule::Kind::SpanType:
        return value == 1 ? "Single" : "Continuous";
    case CaptionRule::Kind::WindZone:
        // The doubled ampersand is for labels, which take a single one as a shortcut mark.
        return value == 1 ? "Low && Medium" : "High && Very High";
    }
    return {};
}

} // namespace

// The axis need not be sorted. The search for the largest starts at 0, so an empty axis gives 0
// and the width check then refuses every positive width.
double MaxParmValue(const std::vector<double>& axis)
{
    double largest = 0;
    for (double value : axis)
        if (value > largest) largest = value;
    return largest;
}

// Each stage returns at its first failure, so a result whose outcome is not MembersFound carries
// no members. jobMember has no influence on which members are found; it only marks the row with
// the same section.
SearchResult FindMembers(int memberType, const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember)
{
    const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(memberType);
    const auto table = static_cast<int16_t>(memberType);
    // Without the tables set up no table can be filled, and every search would answer that there
    // is no table for the inputs: an input error that would hide the cause.
    if (!SpanTablesAreSetUp())
        throw std::logic_error("The span tables are not set up: start-up makes their definitions and the section "
                               "catalogue before any search.");
    // The table is loaded on its first search: its axes bound the typed inputs and select the cell.
    LoaderOfTable(memberType)();

    // 1. The inputs, in the member type's order; the first failure ends the search.
    for (const auto& check : typeDescription.checks)
        if (auto failure = RunCheck(typeDescription, check, panel)) return std::move(*failure);

    // 2 and 3. The cell: one position per used axis, 1 on the others.
    CellPosition positions{1, 1, 1, 1, 1};
    // A text box supplies its typed number, an option group the value of its selected option. That
    // value, and not the option's index, is what the axis is searched for.
    for (const auto& lookup : typeDescription.lookups) {
        const ControlDescription* control = typeDescription.FindControl(lookup.control);
        const bool typed = control->kind == ControlKind::TextBox;
        double value = 0;
        if (typed) {
            value = NumberOf(panel, lookup.control);
        } else if (const OptionDescription* option = SelectedOption(typeDescription, panel, lookup.control)) {
            value = option->value;
        } else {
            return InputError(lookup.name + " must be selected from the options available", "");
        }
        // Positions count from 1, which leaves 0 to say that the axis has no place for the value.
        const int16_t position = FindParmIndex(table, lookup.axis, value);
        if (position == 0) {
            // Only a typed value names its control, so that the user can be taken back to the box.
            if (typed)
                return InputError("A span table does not exist for the specified " + lookup.name, lookup.control);
            return InputError("A span table does not exist for the selected " + lookup.name, "");
        }
        positions[static_cast<std::size_t>(lookup.axis - 1)] = position;
    }

    // 4. The span and the overhang asked for (-1 when none is, so every entry's overhang suffices).
    const double span = NumberOf(panel, "Span");
    // HasOverhang is asked first so that the panel is not asked about a check box this member type
    // does not have.
    const bool overhangTicked = typeDescription.HasOverhang() && panel.Checked(typeDescription.overhangCheckBox);
    const double requiredOverhang = overhangTicked ? NumberOf(panel, typeDescription.overhangLength) : -1.0;

    // 5 and 6. The walk: slots 1 to the cell's count; per family the first entry that covers.
    SearchResult result;
    const SpanTableDefinition& def = SpanTableDefs[static_cast<std::size_t>(table)];
    // The smaller of the two counts keeps the walk inside the slots the table has. A table without
    // cells gives 0, and the search then ends with no members.
    const int count = def.HasCells() ? std::min(def.CellCount(positions), def.SlotCount()) : 0;
    // These hold the family, laminate count and breadth, of the last member kept. Zeros stand for
    // none kept yet.
    int16_t lastLaminateCount = 0;
    int16_t lastBreadth = 0;
    for (int slot = 1; slot <= count && static_cast<int>(result.FoundMembers.size()) < kMaxFoundMembers; ++slot) {
        const SpanTableEntry& entry = def.Entry(positions, slot);
        if (entry.MaxSpan < 0) continue; // not usable in this cell, whatever the span asked for
        // An entry whose maximum equals the span asked for is kept.
        if (entry.MaxSpan < span) continue;
        if (typeDescription.HasOverhang() && entry.MaxOverhang < requiredOverhang) continue;
        if (typeDescription.keepsOnlyUnflaggedEntries && entry.Suppressed != 0) continue;
        // An entry without a valid catalogue number is passed over before the number is used as an
        // index.
        if (entry.SectionIndex < 1 || static_cast<std::size_t>(entry.SectionIndex) > LVLSections.size()) continue;
        const LVLSection& section = LVLSections[static_cast<std::size_t>(entry.SectionIndex)];
        // Say one family has entries for 2.7, 3.6 and 4.2 and the span is 3.0: the first is too
        // short, the second is kept and the third is dropped here. Only the last kept family is
        // remembered, so the entries of a family must stand together in the cell.
        if (section.LaminateCount == lastLaminateCount && section.Breadth == lastBreadth) continue;

        // Set only for an entry that passed all the tests; set earlier, an entry that is too short
        // would shut out the longer ones of its family.
        lastLaminateCount = section.LaminateCount;
        lastBreadth = section.Breadth;
        FoundMember member;
        member.EntryIndex = static_cast<int16_t>(slot);
        member.Section = section;
        member.Description = SectionDescription(section);
        member.MaxSpan = entry.MaxSpan;
        // A maximum of 4.2 becomes (33.6 - 0.5) / 10 = 3.31 and is given as 3.3. This changes only
        // the figure reported; the tests above have already used the table's own maximum.
        if (typeDescription.shortensFlaggedOverhangSpan && entry.Suppressed == 1 && overhangTicked)
            member.MaxSpan = RoundHalfEven((entry.MaxSpan * 8 - 0.5) / 10, 1);
        member.MinimumBearingLength = entry.MinimumBearingLength;
        member.MaxOverhang = entry.MaxOverhang;
        // The cost is looked up by breadth and depth alone; the laminate count plays no part in
        // it.
        member.CostPerMetre = FindLVLCost(section.Breadth, section.Depth);
        int16_t notes = 0;
        for (const auto& note : typeDescription.notes) {
            if (!NoteApplies(note.when, typeDescription, panel, section, span)) continue;
            // The break goes before each note but the first, so the text never ends in an empty
            // line.
            if (!member.Notes.empty()) member.Notes += "\r\n";
            member.Notes += note.text;
            ++notes;
        }
        // A member without notes still counts one line, so its row never has a height of zero
        // lines.
        member.NoteLines = std::max<int16_t>(1, notes);
        result.FoundMembers.push_back(std::move(member));
        // The index counts from 1, as it is the list's size just after the member was added. The
        // section is read from the catalogue because member has been moved from by now.
        if (jobMember && section.LaminateCount == jobMember->LaminateCount && section.Depth == jobMember->Depth &&
            section.Breadth == jobMember->Breadth)
            result.JobMemberFoundIdx = static_cast<int16_t>(result.FoundMembers.size());
    }

    // 7. Nothing kept.
    if (result.FoundMembers.empty()) {
        // A fresh result is returned so that it holds nothing but the outcome and its message.
        SearchResult none;
        none.outcome = SearchOutcome::NoMembers;
        none.message = kNoMembersMessage;
        none.messageTitle = kNoMembersTitle;
        return none;
    }

    // 8. What the window shows and keeps.
    result.outcome = SearchOutcome::MembersFound;
    result.Span = span;
    result.positions = positions;
    result.ShowOverhang = overhangTicked;
    // The result has five places. Those beyond the member type's own texts stay without a value,
    // which is how CalculatorResults knows to keep the older text there.
    for (std::size_t i = 0; i < typeDescription.resultTexts.size() && i < 5; ++i)
        result.ResultParameterTexts[i] = ResultText(typeDescription.resultTexts[i], typeDescription, panel, span);
    for (std::size_t i = 0; i < typeDescription.captions.size() && i < 5; ++i) {
        const CaptionRule& rule = typeDescription.captions[i];
        // The caption is read back from the axis at the chosen position, so it names the table's
        // value and not the text typed in the panel.
        result.SpanTableParameterValues[i] =
            Caption(rule, def.AxisValue(rule.axis, positions[static_cast<std::size_t>(rule.axis - 1)]));
    }
    result.ResultParameterNames = typeDescription.resultParameterNames;
    result.SpanTableParameterTitles = typeDescription.spanTableParameterTitles;
    // Taken from the same panel as the search, so the stored inputs and the members found belong
    // together. Construction notes are not part of it.
    result.CalculatorParameters = WriteCalculatorParameters(memberType, panel);
    return result;
}

// This and the functions below tie a calculator's name to its member type number, in order from 1.
// The number picks both the description and the span table, so a wrong one would search another
// calculator's table without any error.
SearchResult R1_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(1, p, j);
}
SearchResult R2_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(2, p, j);
}
SearchResult RB1_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(3, p, j);
}
SearchResult RB2_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(4, p, j);
}
SearchResult RB3_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(5, p, j);
}
SearchResult RB4_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(6, p, j);
}
SearchResult RB5_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(7, p, j);
}
SearchResult CB1_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(8, p, j);
}
SearchResult CB2_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(9, p, j);
}
SearchResult CB3_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(10, p, j);
}
SearchResult VBM_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(11, p, j);
}
SearchResult L1_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(12, p, j);
}
SearchResult L2_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(13, p, j);
}
SearchResult FJ_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(14, p, j);
}
SearchResult B1_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(15, p, j);
}
SearchResult B2_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(16, p, j);
}
SearchResult B3_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(17, p, j);
}
SearchResult B4_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(18, p, j);
}
// 19 is the highest member type; a larger number makes MemberTypeDescriptionOf throw.
SearchResult B5_FindMembers(const PanelSnapshot& p, const std::optional<JobMemberSection>& j)
{
    return FindMembers(19, p, j);
}

} // namespace spanwright
