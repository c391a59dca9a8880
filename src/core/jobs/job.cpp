#include "core/jobs/job.h"

#include <algorithm>
#include <stdexcept>

#include "core/jobs/job_rows.h"
#include "core/spantables/span_tables.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

constexpr int16_t kLastMemberNumber = 32767;

template <class Rows> auto& RowAt(Rows& rows, int row)
{
    if (row < 1 || static_cast<std::size_t>(row) > rows.size())
        throw std::out_of_range("no row " + std::to_string(row));
    return rows[static_cast<std::size_t>(row - 1)];
}

template <class Row> int PutRow(std::vector<Row>& rows, Row value, int GridIdx)
{
    if (GridIdx == 0) {
        rows.push_back(std::move(value));
        return static_cast<int>(rows.size());
    }
    RowAt(rows, GridIdx) = std::move(value);
    return GridIdx;
}

template <class Row> void RemoveRow(std::vector<Row>& rows, int row)
{
    RowAt(rows, row);
    rows.erase(rows.begin() + (row - 1));
}

bool SortsBefore(const LVLMemberRow& a, const LVLMemberRow& b)
{
    if (a.GroupIndex != b.GroupIndex) return a.GroupIndex < b.GroupIndex;
    return a.MemberID < b.MemberID;
}

} // namespace

std::string MemberGroupName(int memberType)
{
    if (memberType >= 1 && memberType <= kSpanTableCount &&
        SpanTableDefs.size() >= static_cast<std::size_t>(memberType))
        return SpanTableDefs[static_cast<std::size_t>(memberType)].MemberName;
    return std::string(kOtherMemberGroup);
}

std::vector<MemberIDCounter> NewMemberIDCounters()
{
    std::vector<MemberIDCounter> counters;
    for (std::size_t type = 1; type <= SpanTableDefs.size(); ++type) {
        const std::string& name = SpanTableDefs[type].MemberName;
        const bool known = std::any_of(counters.begin(), counters.end(),
                                       [&name](const MemberIDCounter& c) { return c.MemberTypeDesc == name; });
        if (!known) counters.push_back({name, 1});
    }
    counters.push_back({std::string(kOtherMemberGroup), 1});
    return counters;
}

bool IsLVLMemberRecord(int16_t MemberType, std::string_view MaterialType)
{
    return MemberType != 0 || MaterialType.empty();
}

std::string MemberNumberRefusalMessage(MemberNumberRefusal refusal, std::string_view MemberTypeDesc)
{
    switch (refusal) {
    case MemberNumberRefusal::None:
        return {};
    case MemberNumberRefusal::NumbersUsedUp:
        return "No further " + std::string(MemberTypeDesc) +
               " can be added to this Job Record: its member numbers "
               "have reached 32767.";
    case MemberNumberRefusal::TooManyGroups:
        return "No further " + std::string(MemberTypeDesc) +
               " can be added to this Job Record: it already counts the members of " +
               std::to_string(kMostMemberGroups) + " member groups.";
    case MemberNumberRefusal::AmountTooLarge:
        return "This " + std::string(MemberTypeDesc) +
               " cannot be added to this Job Record: its Order Length, Quantity and Price give a cost too large "
               "to be held.";
    case MemberNumberRefusal::RecordTooLong:
        return "The Order Length, Quantity and Price of this " + std::string(MemberTypeDesc) +
               " cannot be changed: its record would be longer than a Job Record file can hold.";
    }
    return {};
}

Job::Job() : counters_(NewMemberIDCounters()) {}

NextMemberNumber Job::GetNextMemberID(std::string_view MemberTypeDesc)
{
    for (auto& counter : counters_) {
        if (counter.MemberTypeDesc != MemberTypeDesc) continue;
        // The number after 32767 cannot be stored, so the group's numbers end before it.
        if (counter.NextMemberID >= kLastMemberNumber) return {0, MemberNumberRefusal::NumbersUsedUp};
        return {counter.NextMemberID++, MemberNumberRefusal::None};
    }
    if (counters_.size() >= kMostMemberGroups) return {0, MemberNumberRefusal::TooManyGroups};
    counters_.push_back({std::string(MemberTypeDesc), 2});
    return {1, MemberNumberRefusal::None};
}

int16_t Job::MemberTypeIndex(std::string_view MemberTypeDesc) const
{
    for (std::size_t i = 0; i < counters_.size(); ++i)
        if (counters_[i].MemberTypeDesc == MemberTypeDesc) return static_cast<int16_t>(i + 1);
    return 0;
}

int Job::PutLVLMemberInGrid(std::string MemberRecord, int GridIdx)
{
    const auto fields = ReadMemberRecord(MemberRecord);
    LVLMemberRow row;
    if (fields) {
        row.GroupIndex = MemberTypeIndex(MemberGroupName(fields->MemberType));
        row.MemberID = fields->MemberID;
    }
    row.Record = std::move(MemberRecord);

    if (GridIdx == 0) {
        // Appending and then sorting stably puts the row after every row of an equal key.
        const auto at = std::upper_bound(lvlMembers_.begin(), lvlMembers_.end(), row, SortsBefore);
        const auto inserted = lvlMembers_.insert(at, std::move(row));
        return static_cast<int>(inserted - lvlMembers_.begin()) + 1;
    }
    RowAt(lvlMembers_, GridIdx) = row;
    std::stable_sort(lvlMembers_.begin(), lvlMembers_.end(), SortsBefore);
    // The first row with the written keys is the written row (keys of other rows may equal them only
    // in a hand-edited file).
    const auto found = std::find_if(lvlMembers_.begin(), lvlMembers_.end(), [&row](const LVLMemberRow& r) {
        return r.GroupIndex == row.GroupIndex && r.MemberID == row.MemberID;
    });
    return static_cast<int>(found - lvlMembers_.begin()) + 1;
}

int Job::PutOtherMemberInGrid(std::string MemberRecord, int GridIdx)
{
    return PutRow(otherMembers_, std::move(MemberRecord), GridIdx);
}

int Job::PutMaterialInGrid(std::string MaterialRecord, int GridIdx)
{
    return PutRow(materials_, std::move(MaterialRecord), GridIdx);
}

void Job::RemoveLVLMember(int row)
{
    RemoveRow(lvlMembers_, row);
    FlagJobAsEdited();
}

void Job::RemoveOtherMember(int row)
{
    RemoveRow(otherMembers_, row);
    FlagJobAsEdited();
}

void Job::RemoveMaterial(int row)
{
    RemoveRow(materials_, row);
    FlagJobAsEdited();
}

LVLMemberSetUp Job::SetUpLVLMember(MemberRecordFields member, int GridIdx)
{
    if (GridIdx != 0) RowAt(lvlMembers_, GridIdx);
    // A member whose cost the job file could not hold would make the saved file unreadable; the
    // calculator hands over the kept length and quantity with the price list's price, which the
    // dialogs never saw.
    if (!MemberCost(member.OrderLength, member.Quantity, member.CostPerMetre))
        return {0, MemberNumberRefusal::AmountTooLarge};
    if (GridIdx == 0) {
        const auto number = GetNextMemberID(MemberGroupName(member.MemberType));
        if (!number) return {0, number.refusal};
        member.MemberID = number.MemberID;
    }
    member.MemberDesc.clear();
    member.MaterialType.clear();
    const int row = PutLVLMemberInGrid(CreateMemberRecord(member), GridIdx);
    FlagJobAsEdited();
    return {row, MemberNumberRefusal::None};
}

bool Job::OffersQuantityAndPrice(int row) const
{
    const auto type = MemberRecord_MemberType(RowAt(lvlMembers_, row).Record);
    return type && *type != 0;
}

LVLMemberSetUp Job::SetQuantityAndPrice(int row, const QuantityAndPrice& values)
{
    auto member = ReadMemberRecord(RowAt(lvlMembers_, row).Record);
    if (!member || member->MemberType == 0) return {row, MemberNumberRefusal::None};
    if (!MemberCost(values.OrderLength, values.Quantity, values.CostPerMetre))
        return {row, MemberNumberRefusal::AmountTooLarge};
    member->MemberDesc.clear();
    member->MaterialType.clear();
    member->OrderLength = values.OrderLength;
    member->Quantity = values.Quantity;
    member->CostPerMetre = values.CostPerMetre;
    std::string record = CreateMemberRecord(*member);
    if (record.size() > kLongestRecordLength) return {row, MemberNumberRefusal::RecordTooLong};
    const int at = PutLVLMemberInGrid(std::move(record), row);
    FlagJobAsEdited();
    return {at, MemberNumberRefusal::None};
}

void Job::SetDetail(std::string JobDetails::*detail, std::string text)
{
    Details.*detail = std::move(text);
    FlagJobAsEdited();
}

LVLMemberSetUp Job::PutOtherLVLMember(int GridIdx, const OtherMemberEntry& entry)
{
    MemberRecordFields member;
    if (GridIdx != 0) {
        // A changed member keeps its number.
        member.MemberID = MemberRecord_MemberID(RowAt(lvlMembers_, GridIdx).Record).value_or(0);
    } else {
        const auto number = GetNextMemberID(kOtherMemberGroup);
        if (!number) return {0, number.refusal};
        member.MemberID = number.MemberID;
    }
    member.MemberDesc = entry.Description;
    member.LaminateCount = 1;
    member.DepthDimension = entry.DepthDimension;
    member.BreadthDimension = entry.BreadthDimension;
    member.SpanLength = 1; // not 0: the span of an other LVL member is never shown
    member.OrderLength = entry.Amounts.OrderLength;
    member.Quantity = entry.Amounts.Quantity;
    member.CostPerMetre = entry.Amounts.CostPerMetre;
    const int row = PutLVLMemberInGrid(CreateMemberRecord(member), GridIdx);
    FlagJobAsEdited();
    return {row, MemberNumberRefusal::None};
}

int Job::PutOtherTimberMember(int GridIdx, const OtherMemberEntry& entry)
{
    MemberRecordFields member;
    member.MemberDesc = entry.Description;
    member.MaterialType = kTimberMaterialType;
    member.LaminateCount = 1;
    member.DepthDimension = entry.DepthDimension;
    member.BreadthDimension = entry.BreadthDimension;
    member.OrderLength = entry.Amounts.OrderLength;
    member.Quantity = entry.Amounts.Quantity;
    member.CostPerMetre = entry.Amounts.CostPerMetre;
    const int row = PutOtherMemberInGrid(CreateMemberRecord(member), GridIdx);
    FlagJobAsEdited();
    return row;
}

int Job::PutMaterial(int GridIdx, const MaterialEntry& entry)
{
    const int row =
        PutMaterialInGrid(CreateMaterialsRecord(entry.MaterialDescription, entry.Quantity, entry.Cost), GridIdx);
    FlagJobAsEdited();
    return row;
}

std::string Job::CreateJobRecord() const { return spanwright::CreateJobRecord(Details, counters_); }

bool Job::SameContent(const Job& other) const
{
    return Details == other.Details && counters_ == other.counters_ && lvlMembers_ == other.lvlMembers_ &&
           otherMembers_ == other.otherMembers_ && materials_ == other.materials_;
}

namespace {

template <class Rows> const auto* RowIfAny(const Rows& rows, int row)
{
    return row < 1 || static_cast<std::size_t>(row) > rows.size() ? nullptr : &rows[static_cast<std::size_t>(row - 1)];
}

// Adds a description unless it is there already (exact comparison).
void AddOnce(std::vector<std::string>& descriptions, std::string description)
{
    if (std::find(descriptions.begin(), descriptions.end(), description) == descriptions.end())
        descriptions.push_back(std::move(description));
}

} // namespace

std::optional<MemberRecordFields> Job::LVLMember(int row) const
{
    const LVLMemberRow* found = RowIfAny(lvlMembers_, row);
    return found ? ReadMemberRecord(found->Record) : std::nullopt;
}

std::optional<MemberRecordFields> Job::OtherMember(int row) const
{
    const std::string* found = RowIfAny(otherMembers_, row);
    return found ? ReadMemberRecord(*found) : std::nullopt;
}

std::optional<MaterialRecordFields> Job::Material(int row) const
{
    const std::string* found = RowIfAny(materials_, row);
    return found ? ReadMaterialRecord(*found) : std::nullopt;
}

std::vector<std::string> Job::OtherLVLMemberDescriptions() const
{
    std::vector<std::string> descriptions;
    for (const auto& row : lvlMembers_)
        if (const auto member = ReadMemberRecord(row.Record); member && member->MemberType == 0)
            AddOnce(descriptions, member->MemberDesc);
    return descriptions;
}

std::vector<std::string> Job::OtherMemberDescriptions() const
{
    std::vector<std::string> descriptions;
    for (const auto& record : otherMembers_) AddOnce(descriptions, MemberRecord_MemberDesc(record).value_or(""));
    return descriptions;
}

std::vector<std::string> Job::MaterialDescriptions() const
{
    std::vector<std::string> descriptions;
    for (const auto& record : materials_)
        AddOnce(descriptions, MaterialRecord_MaterialDescription(record).value_or(""));
    return descriptions;
}

std::string Job::Title() const { return TrimBlanks(Details.JobTitle); }

std::string Job::TitleForMessages() const
{
    std::string title = Title();
    return title.empty() ? "Untitled" : title;
}

std::optional<std::string> Job::SaveRefusal() const
{
    if (Title().empty()) return "The Job Title must be input";
    return std::nullopt;
}

} // namespace spanwright
