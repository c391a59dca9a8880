#include "core/jobs/job.h"

#include <algorithm>
#include <stdexcept>

#include "core/jobs/job_rows.h"
#include "core/spantables/span_tables.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

constexpr int16_t kLastMemberNumber = 32767;

// The row of a list (from 1), or none when it has no such row.
template <class Rows> auto* RowIfAny(Rows& rows, int row)
{
    return row < 1 || static_cast<std::size_t>(row) > rows.size() ? nullptr : &rows[static_cast<std::size_t>(row - 1)];
}

// The row of a list (from 1); a row that does not exist throws std::out_of_range.
template <class Rows> auto& RowAt(Rows& rows, int row)
{
    auto* found = RowIfAny(rows, row);
    if (found == nullptr) throw std::out_of_range("no row " + std::to_string(row));
    return *found;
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

// Why a record cannot lie in a job file, as a refusal says it.
struct FileFault {
    JobEditRefusal refusal;
    std::string_view why;
};
// The two records a job file holds too long: a row's, and the job's own record.
constexpr FileFault kRecordTooLong{JobEditRefusal::RecordTooLong,
                                   "its record would be longer than a Job Record file can hold"};
constexpr FileFault kJobRecordTooLong{JobEditRefusal::JobRecordTooLong,
                                      "the job's own record, which holds its details and member numbers, would be "
                                      "longer than a Job Record file can hold"};

// Why a record could not lie in a job file, where every character is one byte and a record takes at
// most kLongestRecordLength of them (`tooLong` says so of this record); nothing when it can.
std::optional<FileFault> FileRefusal(std::string_view record, const FileFault& tooLong)
{
    if (!IsCp1252Text(record))
        return FileFault{JobEditRefusal::CharactersNotStorable,
                         "it holds characters that a Job Record file cannot store"};
    if (CharCount(record) > kLongestRecordLength) return tooLong;
    return std::nullopt;
}

// The group of a member record in the LVL member grid; empty for a record that cannot be read.
std::string GroupOfRecord(std::string_view record)
{
    const auto type = MemberRecord_MemberType(record);
    return type ? MemberGroupName(*type) : std::string();
}

// The next number of the group among `counters`, which grows past it (a group not yet counted is
// appended), passing over the numbers its members hold already.
NextMemberNumber NumberInGroup(std::vector<MemberIDCounter>& counters, std::string_view group,
                               const std::vector<LVLMemberRow>& rows)
{
    std::vector<int16_t> held;
    for (const auto& row : rows)
        if (GroupOfRecord(row.Record) == group) held.push_back(row.MemberID);
    std::sort(held.begin(), held.end());
    auto counter = std::find_if(counters.begin(), counters.end(),
                                [group](const MemberIDCounter& c) { return c.MemberTypeDesc == group; });
    if (counter == counters.end()) {
        if (counters.size() >= kMostMemberGroups) return {0, JobEditRefusal::TooManyGroups};
        counters.push_back({std::string(group), 1});
        counter = counters.end() - 1;
    }
    int16_t number = counter->NextMemberID;
    while (number < kLastMemberNumber && std::binary_search(held.begin(), held.end(), number)) ++number;
    // The number after 32767 cannot be stored, so the group's numbers end before it.
    if (number >= kLastMemberNumber) return {0, JobEditRefusal::NumbersUsedUp};
    counter->NextMemberID = static_cast<int16_t>(number + 1);
    return {number, JobEditRefusal::None};
}

// A new member of `group` refused for want of a number (NumberInGroup), with the message of its
// refusal.
JobEdit NumberRefused(std::string_view group, JobEditRefusal refusal)
{
    std::string why;
    // Every kind is listed and none is a default, so that a kind added later does not build until it
    // is given its wording here or listed among those numbering never answers.
    switch (refusal) {
    case JobEditRefusal::NumbersUsedUp:
        why = "its member numbers have reached 32767";
        break;
    case JobEditRefusal::TooManyGroups:
        why = "it already counts the members of " + std::to_string(kMostMemberGroups) + " member groups";
        break;
    case JobEditRefusal::None:
    case JobEditRefusal::AmountTooLarge:
    case JobEditRefusal::TotalTooLarge:
    case JobEditRefusal::RecordTooLong:
    case JobEditRefusal::JobRecordTooLong:
    case JobEditRefusal::CharactersNotStorable:
        break;
    }
    return {0, refusal, "No further " + std::string(group) + " can be added to this Job Record: " + why + "."};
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

Job::Job() : counters_(NewMemberIDCounters()) {}

NextMemberNumber Job::GetNextMemberID(std::string_view MemberTypeDesc)
{
    const std::size_t groups = counters_.size();
    const auto number = NumberInGroup(counters_, MemberTypeDesc, lvlMembers_);
    if (counters_.size() != groups) OrderLVLMembers();
    return number;
}

void Job::SetMemberIDCounters(std::vector<MemberIDCounter> counters)
{
    counters_ = std::move(counters);
    OrderLVLMembers();
}

void Job::OrderLVLMembers()
{
    for (auto& row : lvlMembers_) row.GroupIndex = MemberTypeIndex(GroupOfRecord(row.Record));
    std::stable_sort(lvlMembers_.begin(), lvlMembers_.end(), SortsBefore);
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

JobEdit Job::Refused(const EditSubject& subject, JobEditRefusal refusal, std::string_view why)
{
    const std::string& name = subject.name;
    std::string what;
    switch (subject.action) {
    case EditAction::Adding:
        what = "This " + name + " cannot be added to this Job Record";
        break;
    case EditAction::Changing:
        what = "This " + name + " cannot be changed";
        break;
    case EditAction::ChangingAmounts:
        what = "The Order Length, Quantity and Price of this " + name + " cannot be changed";
        break;
    case EditAction::ChangingDetail:
        what = "The " + name + " cannot be changed";
        break;
    }
    return {0, refusal, what + ": " + std::string(why) + "."};
}

JobEdit Job::PutMember(MemberRecordFields& member, std::string_view group, const EditSubject& subject, MemberGrid grid,
                       int GridIdx)
{
    // A member whose cost the window could not show, or the job file not hold; the calculator hands
    // over the kept length and quantity with the price list's price, which the dialogs never saw.
    if (const auto limit = MemberCostRefusal(member.OrderLength, member.Quantity, member.CostPerMetre))
        return Refused(subject, JobEditRefusal::AmountTooLarge, *limit);
    std::vector<MemberIDCounter> counters = counters_;
    if (!group.empty()) {
        const auto number = NumberInGroup(counters, group, lvlMembers_);
        if (!number) return NumberRefused(group, number.refusal);
        member.MemberID = number.MemberID;
    }
    std::string record = CreateMemberRecord(member);
    if (const auto fault = FileRefusal(record, kRecordTooLong)) return Refused(subject, fault->refusal, fault->why);
    const double replaced = GridIdx == 0                       ? 0.0
                            : grid == MemberGrid::OtherMembers ? MemberCostCents(RowAt(otherMembers_, GridIdx))
                                                               : MemberCostCents(RowAt(lvlMembers_, GridIdx).Record);
    if (const auto total = TotalsRefusal(replaced, MemberCostCents(record)))
        return Refused(subject, JobEditRefusal::TotalTooLarge, *total);
    // A new member's counter can grow a digit or join the list: the job record grows with it.
    if (counters != counters_)
        if (const auto fault = FileRefusal(spanwright::CreateJobRecord(Details, counters), kJobRecordTooLong))
            return Refused(subject, fault->refusal, fault->why);

    // Taken: nothing above has changed the job.
    const bool groupAdded = counters.size() != counters_.size();
    counters_ = std::move(counters);
    // A group joining the counters gives its rows read from a file (index 0 until now) their place.
    if (groupAdded) OrderLVLMembers();
    const int row = grid == MemberGrid::LVLMembers ? PutLVLMemberInGrid(std::move(record), GridIdx)
                                                   : PutOtherMemberInGrid(std::move(record), GridIdx);
    FlagJobAsEdited();
    return {row, JobEditRefusal::None, {}};
}

JobEdit Job::SetUpLVLMember(MemberRecordFields member, int GridIdx)
{
    // The rows cannot change while a calculator of the job is open; a member handed over for a row
    // that is gone all the same is taken as a new member rather than lost.
    if (GridIdx < 0 || GridIdx > static_cast<int>(lvlMembers_.size())) GridIdx = 0;
    const std::string group = MemberGroupName(member.MemberType);
    member.MemberDesc.clear();
    member.MaterialType.clear();
    return PutMember(member, GridIdx == 0 ? group : std::string(),
                     {group, GridIdx == 0 ? EditAction::Adding : EditAction::Changing}, MemberGrid::LVLMembers,
                     GridIdx);
}

bool Job::OffersQuantityAndPrice(int row) const
{
    const auto type = MemberRecord_MemberType(RowAt(lvlMembers_, row).Record);
    return type && *type != 0;
}

JobEdit Job::SetQuantityAndPrice(int row, const QuantityAndPrice& values)
{
    auto member = ReadMemberRecord(RowAt(lvlMembers_, row).Record);
    if (!member || member->MemberType == 0) return {row, JobEditRefusal::None, {}};
    member->MemberDesc.clear();
    member->MaterialType.clear();
    member->OrderLength = values.OrderLength;
    member->Quantity = values.Quantity;
    member->CostPerMetre = values.CostPerMetre;
    return PutMember(*member, {}, {MemberGroupName(member->MemberType), EditAction::ChangingAmounts},
                     MemberGrid::LVLMembers, row);
}

JobEdit Job::SetDetail(std::string JobDetails::*detail, std::string text)
{
    static const struct {
        std::string JobDetails::*detail;
        const char* name;
    } kNames[] = {{&JobDetails::JobTitle, "Job Title"},      {&JobDetails::ClientName, "Client Name"},
                  {&JobDetails::Designer, "Designer"},       {&JobDetails::Company, "Company"},
                  {&JobDetails::Description, "Description"}, {&JobDetails::Comments, "Comments"}};
    JobDetails details = Details;
    details.*detail = std::move(text);
    if (const auto fault = FileRefusal(spanwright::CreateJobRecord(details, counters_), kJobRecordTooLong)) {
        std::string name = "detail";
        for (const auto& n : kNames)
            if (n.detail == detail) name = n.name;
        return Refused({name, EditAction::ChangingDetail}, fault->refusal, fault->why);
    }
    Details = std::move(details);
    FlagJobAsEdited();
    return {};
}

JobEdit Job::PutOtherLVLMember(int GridIdx, const OtherMemberEntry& entry)
{
    MemberRecordFields member;
    // A changed member keeps its number.
    if (GridIdx != 0) member.MemberID = MemberRecord_MemberID(RowAt(lvlMembers_, GridIdx).Record).value_or(0);
    member.MemberDesc = entry.Description;
    member.LaminateCount = 1;
    member.DepthDimension = entry.DepthDimension;
    member.BreadthDimension = entry.BreadthDimension;
    member.SpanLength = 1; // not 0: the span of an other LVL member is never shown
    member.OrderLength = entry.Amounts.OrderLength;
    member.Quantity = entry.Amounts.Quantity;
    member.CostPerMetre = entry.Amounts.CostPerMetre;
    // A refusal for want of a number names the group "Other", as its members are named.
    return PutMember(member, GridIdx == 0 ? kOtherMemberGroup : std::string_view(),
                     {"Other LVL Member", GridIdx == 0 ? EditAction::Adding : EditAction::Changing},
                     MemberGrid::LVLMembers, GridIdx);
}

JobEdit Job::PutOtherTimberMember(int GridIdx, const OtherMemberEntry& entry)
{
    if (GridIdx != 0) RowAt(otherMembers_, GridIdx);
    MemberRecordFields member;
    member.MemberDesc = entry.Description;
    member.MaterialType = kTimberMaterialType;
    member.LaminateCount = 1;
    member.DepthDimension = entry.DepthDimension;
    member.BreadthDimension = entry.BreadthDimension;
    member.OrderLength = entry.Amounts.OrderLength;
    member.Quantity = entry.Amounts.Quantity;
    member.CostPerMetre = entry.Amounts.CostPerMetre;
    return PutMember(member, {}, {"Other Timber Member", GridIdx == 0 ? EditAction::Adding : EditAction::Changing},
                     MemberGrid::OtherMembers, GridIdx);
}

JobEdit Job::PutMaterial(int GridIdx, const MaterialEntry& entry)
{
    if (GridIdx != 0) RowAt(materials_, GridIdx);
    const EditSubject subject{"Construction Material", GridIdx == 0 ? EditAction::Adding : EditAction::Changing};
    if (const auto limit = MaterialCostRefusal(entry.Quantity, entry.Cost))
        return Refused(subject, JobEditRefusal::AmountTooLarge, *limit);
    std::string record = CreateMaterialsRecord(entry.MaterialDescription, entry.Quantity, entry.Cost);
    if (const auto fault = FileRefusal(record, kRecordTooLong)) return Refused(subject, fault->refusal, fault->why);
    const double replaced = GridIdx == 0 ? 0.0 : MaterialCostCents(RowAt(materials_, GridIdx));
    if (const auto total = TotalsRefusal(replaced, MaterialCostCents(record)))
        return Refused(subject, JobEditRefusal::TotalTooLarge, *total);
    const int row = PutMaterialInGrid(std::move(record), GridIdx);
    FlagJobAsEdited();
    return {row, JobEditRefusal::None, {}};
}

std::optional<std::string> Job::TotalsRefusal(double replacedCents, double writtenCents) const
{
    const CostSums before = ComputeCostSums(*this);
    CostSums after = before;
    after.Remove(replacedCents);
    after.Add(writtenCents);
    return spanwright::TotalsRefusal(before, after);
}

std::string Job::CreateJobRecord() const { return spanwright::CreateJobRecord(Details, counters_); }

bool Job::SameContent(const Job& other) const
{
    return Details == other.Details && counters_ == other.counters_ && lvlMembers_ == other.lvlMembers_ &&
           otherMembers_ == other.otherMembers_ && materials_ == other.materials_;
}

namespace {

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
