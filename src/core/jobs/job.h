#pragma once
// One job as the job record window holds it: its six details, its member group counters, its LVL
// member rows (calculator members and other LVL members, kept in order of member group and member
// number), its other timber member rows and its material rows (both in the order they were added),
// each row holding its record text, and whether it has changes not yet saved. The window's grids
// only show these rows; every cell is derived from the row's record (job_rows.h).
//
// Rows are numbered from 1, as the grids number their body rows; row 0 in a GridIdx means "a new
// row". A list without rows is empty (the window hides its grid's row 1).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/jobs/job_records.h"

namespace spanwright {

// The group name of the other LVL members; it is also the last counter of a new job.
inline constexpr std::string_view kOtherMemberGroup = "Other";
// The material type that marks an other timber member.
inline constexpr std::string_view kTimberMaterialType = "Timber";
// A job file holds at most this many member group counters.
inline constexpr std::size_t kMostMemberGroups = 19;

// The member group of a member type: the span table's singular member name for 1 to 19, "Other"
// for any other number (0 marks a member not designed in the calculator).
std::string MemberGroupName(int memberType);

// The counters of a new job: the member names of the span tables 1 to 19, each once in the order of
// first appearance, then "Other", all at 1. With the built-in tables: Rafter, Roof Beam, Ceiling
// Beam, Verandah Beam, Lintel, Floor Joist, Bearer, Other.
std::vector<MemberIDCounter> NewMemberIDCounters();

// Which grid a member record belongs in: calculator members (type not 0) and other LVL members
// (type 0, no material type) in the LVL member grid, other timber members (type 0 with a material
// type) in the other member grid.
bool IsLVLMemberRecord(int16_t MemberType, std::string_view MaterialType);

// What the job's dialogs hand it, as their checks read the boxes.
// The quantity and price dialog: a calculator member's order length, quantity and price.
struct QuantityAndPrice {
    double OrderLength = 0;
    int16_t Quantity = 0;
    double CostPerMetre = 0;
    bool operator==(const QuantityAndPrice&) const = default;
};
// The other LVL member and other timber member dialogs: the description typed or picked, the size
// (chosen from the price list, or typed as a dimension), the order length, quantity and price.
struct OtherMemberEntry {
    std::string Description;
    int16_t DepthDimension = 0;
    int16_t BreadthDimension = 0;
    QuantityAndPrice Amounts;
    bool operator==(const OtherMemberEntry&) const = default;
};
// The materials dialog.
struct MaterialEntry {
    std::string MaterialDescription;
    int16_t Quantity = 0;
    double Cost = 0;
    bool operator==(const MaterialEntry&) const = default;
};

struct LVLMemberRow {
    std::string Record;
    int16_t GroupIndex = 0; // MemberTypeIndex of the member's group when the row was written
    int16_t MemberID = 0;
    bool operator==(const LVLMemberRow&) const = default;
};

// Why a member could not be given a number.
enum class MemberNumberRefusal {
    None,
    NumbersUsedUp,  // the group's next number is 32767, past which its numbers cannot go
    TooManyGroups,  // a new group would make more counters than a job file holds
    AmountTooLarge, // order length x quantity x price is no amount a job file can hold
    RecordTooLong,  // the member's record would be longer than a job file holds
};

// A number for a new member of a group, or why there is none.
struct NextMemberNumber {
    int16_t MemberID = 0;
    MemberNumberRefusal refusal = MemberNumberRefusal::None;
    explicit operator bool() const { return refusal == MemberNumberRefusal::None; }
};

// The message a window shows when a member cannot be numbered.
std::string MemberNumberRefusalMessage(MemberNumberRefusal refusal, std::string_view MemberTypeDesc);

// What SetUpLVLMember answers: the row the member is in afterwards (from 1), or why it was refused.
struct LVLMemberSetUp {
    int row = 0;
    MemberNumberRefusal refusal = MemberNumberRefusal::None;
    explicit operator bool() const { return refusal == MemberNumberRefusal::None; }
};

class Job {
public:
    // A new job: empty details, no rows, the counters of NewMemberIDCounters, no unsaved changes.
    Job();

    JobDetails Details;
    // A detail as the user typed it; the job is edited.
    void SetDetail(std::string JobDetails::*detail, std::string text);

    // Member numbers. A group's numbers only grow: a number once given is never given again in the
    // job, also after its member was removed, since the counters are saved with the job.
    const std::vector<MemberIDCounter>& MemberIDCounters() const { return counters_; }
    void SetMemberIDCounters(std::vector<MemberIDCounter> counters) { counters_ = std::move(counters); }
    // The next number of the group (exact comparison of names) and the counter grows by one; a group
    // not yet counted is appended with next number 2 and answers 1.
    NextMemberNumber GetNextMemberID(std::string_view MemberTypeDesc);
    // The position (from 1) of the group among the counters; 0 when it is not there.
    int16_t MemberTypeIndex(std::string_view MemberTypeDesc) const;

    const std::vector<LVLMemberRow>& LVLMembers() const { return lvlMembers_; }
    const std::vector<std::string>& OtherMembers() const { return otherMembers_; }
    const std::vector<std::string>& Materials() const { return materials_; }

    // The row writers, as a job file is read into the job: a GridIdx of 0 appends a row, another
    // replaces the record of that row (from 1; a row that does not exist throws std::out_of_range).
    // The LVL members are then sorted by group index and member number; the answer is the row that
    // holds the record afterwards. The writers do not mark the job edited.
    int PutLVLMemberInGrid(std::string MemberRecord, int GridIdx);
    int PutOtherMemberInGrid(std::string MemberRecord, int GridIdx);
    int PutMaterialInGrid(std::string MaterialRecord, int GridIdx);

    // The edits a user makes. Each builds the row's record, writes it into its row (GridIdx 0: a new
    // row; another number, from 1, changes that row; a row that does not exist throws
    // std::out_of_range), marks the job edited and answers the row the record is in afterwards.

    // A member handed over by a calculator (MemberType 1 to 19, its description and material type
    // written empty): a new member gets the next number of its group, a changed one keeps its
    // MemberID; the rows are re-sorted. Refused, with nothing changed, when the group has no number
    // left or the member's cost is no amount a job file can hold.
    LVLMemberSetUp SetUpLVLMember(MemberRecordFields member, int GridIdx);
    // Whether the row's member takes the quantity and price dialog: a member designed in the
    // calculator (other LVL members are changed through their own dialog).
    bool OffersQuantityAndPrice(int row) const;
    // The quantity and price dialog's values for the calculator member of a row: every other field
    // of its record stays; its description and material type are written empty. Refused, with
    // nothing changed, when the cost is no amount a job file can hold or the record would grow
    // longer than a job file holds (only a record read from a hand-made file comes so near); a row
    // that does not offer the dialog is left as it is.
    LVLMemberSetUp SetQuantityAndPrice(int row, const QuantityAndPrice& values);
    // An other LVL member: a new one gets the next number of the group "Other", a changed one keeps
    // its number; refused, with nothing changed, when "Other" has no number left.
    LVLMemberSetUp PutOtherLVLMember(int GridIdx, const OtherMemberEntry& entry);
    int PutOtherTimberMember(int GridIdx, const OtherMemberEntry& entry);
    int PutMaterial(int GridIdx, const MaterialEntry& entry);
    // Removes a row (from 1; a row that does not exist throws std::out_of_range) and marks the job
    // edited; a removed member's number is not given again.
    void RemoveLVLMember(int row);
    void RemoveOtherMember(int row);
    void RemoveMaterial(int row);

    // The job record of the current details and counters.
    std::string CreateJobRecord() const;

    // The edited state: set by every change the user makes, cleared by a completed save.
    bool Edited() const { return edited_; }
    void FlagJobAsEdited() { edited_ = true; }
    void MarkSaved() { edited_ = false; }

    // Same details, counters and rows (the edited state is not compared).
    bool SameContent(const Job& other) const;

    // The typed fields of a row's record (rows from 1); nothing for a row that does not exist or a
    // record whose fields cannot be read.
    std::optional<MemberRecordFields> LVLMember(int row) const;
    std::optional<MemberRecordFields> OtherMember(int row) const;
    std::optional<MaterialRecordFields> Material(int row) const;
    // The descriptions the job's rows hold, each once, in row order: of its other LVL members (the
    // LVL member rows not designed in the calculator), of its other timber members and of its
    // materials. A description list of the job's dialogs offers them besides its list file's.
    std::vector<std::string> OtherLVLMemberDescriptions() const;
    std::vector<std::string> OtherMemberDescriptions() const;
    std::vector<std::string> MaterialDescriptions() const;

    // The job title without leading and trailing blanks; empty when the job has none.
    std::string Title() const;
    // The title the window's messages name the job by: Title(), or "Untitled" when it is empty.
    std::string TitleForMessages() const;
    // Why the job cannot be saved, or nothing: a job is saved only with a title.
    std::optional<std::string> SaveRefusal() const;

private:
    std::vector<MemberIDCounter> counters_;
    std::vector<LVLMemberRow> lvlMembers_;
    std::vector<std::string> otherMembers_;
    std::vector<std::string> materials_;
    bool edited_ = false;
};

} // namespace spanwright
