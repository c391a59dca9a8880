/*
 * Turns a job's members into the rows of a design record, one block of rows per member.
 * BuildMemberDesignRecord walks the job's rows in order and hands each member with its display
 * cells to AppendMember, which appends the block to the shared row list. Span, section and bearing
 * length come from the cells; the other characteristics and the notes are read back from the
 * member's stored parameter text through StoredFields. The member type's description links the
 * two, naming which control gives each characteristic and where its field stands in the text.
 * NotesRowHeight is separate and turns a count of note lines into a row height.
 */
#include "core/jobs/design_record.h"

#include <algorithm>
#include <cmath>

#include "core/calculator/calculator_parameters.h"
#include "core/calculator/member_types.h"
#include "core/jobs/job_rows.h"
#include "core/util/numbers.h"

namespace spanwright {

namespace {

const std::string kSectionIndent(5, ' ');
const std::string kCharacteristicIndent(10, ' ');

// The design record's label of a characteristic, by the control that records it (its name after the
// member type's prefix).
struct CharacteristicLabel {
    // A view, so it must point at text that outlives the table; the string literals below do. The
    // label owns its text because some labels are joined at run time.
    std::string_view control;
    std::string label;
};

const std::vector<CharacteristicLabel>& CharacteristicLabels()
{
    // Built on the first call and shared afterwards, so the reference returned stays valid.
    // LabelOf compares the whole name, so "FloorLoadWidth" does not catch "FloorLoadWidth_L2".
    static const std::vector<CharacteristicLabel> labels = {
        {"OverhangSpan", "Overhang (m)"},
        {"RafterSpacing", "Rafter Spacing (mm)"},
        {"RoofWeight", "Roof Weight (kg/m" + std::string(kSquared) + ")"},
        {"WindZone", "Wind Zone"},
        {"RoofLoadWidth", "Roof Load Width (m)"},
        {"RoofAreaSupported", "Roof Area Supported (m" + std::string(kSquared) + ")"},
        {"CeilingLoadWidth", "Ceiling Load Width (m)"},
        {"CeilingJoistSpacing", "Ceiling Joist Spacing (mm)"},
        {"FloorLoadWidth", "Floor Load Width (m)"},
        {"FloorLoadWidth_L2", "Floor Load Width Upper (m)"},
        {"FloorLoadWidth_L1", "Floor Load Width Lower (m)"},
        {"JoistSpacing", "Joist Spacing (mm)"},
        {"FloorWeight", "Floor Weight (kg/m" + std::string(kSquared) + ")"},
        {"FloorLiveLoad", "Floor Live Load (kPa)"},
    };
    return labels;
}

std::string_view WithoutPrefix(std::string_view control)
{
    // Cuts at the first underscore only, so a name such as "X_FloorLoadWidth_L2" keeps its "_L2"
    // and still finds its own label.
    const std::size_t underscore = control.find('_');
    return underscore == std::string_view::npos ? control : control.substr(underscore + 1);
}

// The table above goes first; the type's own parameter name at the same position is the fallback,
// and an empty label results where that list is shorter. The position must be a valid index into
// resultTexts, as it is not checked here.
std::string LabelOf(const MemberTypeDescription& typeDescription, std::size_t position)
{
    const std::string_view control = WithoutPrefix(typeDescription.resultTexts[position].control);
    for (const auto& entry : CharacteristicLabels())
        if (entry.control == control) return entry.label;
    return position < typeDescription.resultParameterNames.size() ? typeDescription.resultParameterNames[position]
                                                                  : std::string();
}

// The stored fields of a member, looked up by the control that wrote them.
class StoredFields {
public:
    // Keeps a reference to the description, which must outlive this object; the parameter text is
    // parsed once, here.
    StoredFields(const MemberTypeDescription& typeDescription, std::string_view parameters)
        : typeDescription_(typeDescription), stored_(ReadCalculatorParameters(typeDescription.memberType, parameters))
    {
    }

    // The field of the control, or nothing when the text ends before it.
    std::optional<std::string> Field(std::string_view control) const
    {
        const auto& names = typeDescription_.parameterFields;
        // Fields are stored by position: the index of the control's name in parameterFields is
        // also the index of its value. An unknown name gives the list's size, and the test below
        // turns it away.
        const auto at = std::find(names.begin(), names.end(), control);
        const auto position = static_cast<std::size_t>(at - names.begin());
        if (at == names.end() || position >= stored_.fields.size()) return std::nullopt;
        return stored_.fields[position];
    }

    bool Complete() const { return stored_.complete; }
    const std::string& Notes() const { return stored_.notes; }

private:
    const MemberTypeDescription& typeDescription_;
    CalculatorParametersFields stored_;
};

std::string SpanValue(const MemberTypeDescription& typeDescription, const StoredFields& fields,
                      const std::string& spanCell)
{
    if (typeDescription.resultTexts.empty() ||
        typeDescription.resultTexts[0].kind != ResultTextRule::Kind::SpanWithSpanType)
        return spanCell;
    // A missing span type leaves the cell without a suffix; a leading number other than 1 counts
    // as continuous.
    const auto spanType = fields.Field(typeDescription.spanTypeGroup);
    if (!spanType) return spanCell;
    return spanCell + (LeadingNumber(*spanType) == 1 ? " (Single Span)" : " (Continuous Span)");
}

std::string CharacteristicValue(const MemberTypeDescription& typeDescription, const StoredFields& fields,
                                const ResultTextRule& rule)
{
    // An overhang depends on two fields: a tick of 0 gives "N/A" whatever length is stored,
    // otherwise the length shows. It is empty where the text ends before the field needed.
    if (rule.kind == ResultTextRule::Kind::Overhang) {
        const auto ticked = fields.Field(typeDescription.overhangCheckBox);
        if (!ticked) return {};
        if (LeadingNumber(*ticked) == 0) return "N/A";
        return fields.Field(typeDescription.overhangLength).value_or("");
    }
    const auto field = fields.Field(rule.control);
    if (!field) return {};
    if (WithoutPrefix(rule.control) == "WindZone")
        return LeadingNumber(*field) == 1 ? "Low & Medium" : "High & Very High";
    return *field;
}

int CountLines(std::string_view notes)
{
    // Counts CR LF pairs plus one, so empty text is 1 line and two paragraphs joined by a blank
    // line are 3. A lone LF adds nothing.
    int lines = 1;
    for (std::size_t at = notes.find("\r\n"); at != std::string_view::npos; at = notes.find("\r\n", at + 2)) ++lines;
    return lines;
}

void AppendMember(std::vector<DesignRecordRow>& rows, const MemberRecordFields& member, const LVLMemberCells& cells,
                  const TypeTextFits& fits)
{
    using Kind = DesignRecordRow::Kind;
    const int memberType = member.MemberType;
    const std::string& typeText = ShownMemberType(cells, fits);

    // Tested on the shared list, so the separator stands between blocks and never before the
    // first.
    if (!rows.empty()) rows.push_back({Kind::Separator, "", "", 0});
    rows.push_back({Kind::MemberHeading, cells.MemberID, typeText, 0});
    rows.push_back({Kind::SectionTitle, kSectionIndent + "Design Characteristics", "", 0});

    const std::string& parameters = member.CalculatorParameters;
    // The notes row shows "None." for a member without notes, and nothing when the text ends before
    // them.
    std::optional<std::string> notes;
    // The description is looked up only for a type in range. Any other type gets just its span
    // cell, and its notes stay unset, so their row is blank.
    if (memberType >= 1 && memberType <= kMemberTypeCount) {
        const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(memberType);
        const StoredFields fields(typeDescription, parameters);
        rows.push_back({Kind::Characteristic, kCharacteristicIndent + "Span (m)",
                        SpanValue(typeDescription, fields, cells.Span), 0});
        // Starts at 1 because entry 0 is the span, already written above.
        for (std::size_t i = 1; i < typeDescription.resultTexts.size(); ++i)
            rows.push_back({Kind::Characteristic, kCharacteristicIndent + LabelOf(typeDescription, i),
                            CharacteristicValue(typeDescription, fields, typeDescription.resultTexts[i]), 0});
        if (fields.Complete()) notes = fields.Notes();
    } else {
        rows.push_back({Kind::Characteristic, kCharacteristicIndent + "Span (m)", cells.Span, 0});
    }

    rows.push_back({Kind::SectionTitle, kSectionIndent + "Member Dimensions (mm)", cells.Section, 0});
    rows.push_back({Kind::SectionTitle, kSectionIndent + "Min. Bearing Length (mm)", cells.MinimumBearingLength, 0});
    const std::string notesTitle = kSectionIndent + "Construction Notes";
    if (!notes)
        rows.push_back({Kind::SectionTitle, notesTitle, "", 0});
    else if (notes->empty())
        rows.push_back({Kind::SectionTitle, notesTitle, "None.", 0});
    else
        rows.push_back({Kind::SectionTitle, notesTitle, *notes, CountLines(*notes)});
}

} // namespace

std::vector<DesignRecordRow> BuildMemberDesignRecord(const Job& job, const TypeTextFits& fits)
{
    std::vector<DesignRecordRow> rows;
    // Job rows count from 1. An absent member or one of type 0 is skipped before anything is
    // appended, so it leaves no stray separator.
    for (int row = 1; row <= static_cast<int>(job.LVLMembers().size()); ++row) {
        const auto member = job.LVLMember(row);
        if (!member || member->MemberType == 0) continue;
        AppendMember(rows, *member, LVLMemberRowCells(job, row), fits);
    }
    return rows;
}

int NotesRowHeight(int normalHeight, int lines)
{
    if (lines <= 1) return normalHeight;
    // The first line takes the full height and each further one 0.9 of it: a normal height of 20
    // with 3 lines gives 20 x 2.8 = 56. Rounding comes before the cast, which would otherwise drop
    // the fraction.
    const double height = normalHeight * (1.0 + 0.9 * (lines - 1));
    return static_cast<int>(RoundHalfEven(height, 0));
}

} // namespace spanwright
