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

// Why the job refused an edit. A refused edit changes nothing: the job, its counters and its edited
// state stay as they were, so whatever the user does the job can always be saved.
enum class JobEditRefusal {
    None,
    NumbersUsedUp,         // the group's next number is 32767, past which its numbers cannot go
    TooManyGroups,         // a new group would make more counters than a job file holds
    AmountTooLarge,        // the row's amounts give a cost past what the window shows whole, either way
    TotalTooLarge,         // the job's costs would add up past what the window shows whole, either way
    RecordTooLong,         // the row's record would be longer than a job file holds
    JobRecordTooLong,      // the job record (details and counters) would be longer than a job file holds
    CharactersNotStorable, // a text holds a character an 8-bit job file cannot store
};

// A number for a new member of a group, or why there is none.
struct NextMemberNumber {
    int16_t MemberID = 0;
    JobEditRefusal refusal = JobEditRefusal::None;
    explicit operator bool() const { return refusal == JobEditRefusal::None; }
};

// What an edit answers: the row the edited record is in afterwards (from 1; 0 for a detail), or why
// the edit was refused and the message that says what could not be done and why.
struct JobEdit {
    int row = 0;
    JobEditRefusal refusal = JobEditRefusal::None;
    std::string message;
    explicit operator bool() const { return refusal == JobEditRefusal::None; }
};

class Job {
public:
    // A new job: empty details, no rows, the counters of NewMemberIDCounters, no unsaved changes.
    Job();

    JobDetails Details;
    // A detail as the user typed it; the job is edited. Refused when the job record would then be
    // longer than a job file holds or the text holds a character a job file cannot store.
    JobEdit SetDetail(std::string JobDetails::*detail, std::string text);

    // Member numbers. A group's numbers only grow: a number once given is never given again in the
    // job, also after its member was removed, since the counters are saved with the job.
    const std::vector<MemberIDCounter>& MemberIDCounters() const { return counters_; }
    // The counters a job file holds; the LVL member rows are ordered again by them.
    void SetMemberIDCounters(std::vector<MemberIDCounter> counters);
    // The next number of the group (exact comparison of names) and the counter grows past it; a group
    // not yet counted is appended and answers 1. A number that a member of the group holds already (a
    // hand-edited file's counter can lag behind its members) is passed over, so no two members of a
    // group share a number.
    NextMemberNumber GetNextMemberID(std::string_view MemberTypeDesc);
    // The position (from 1) of the group among the counters; 0 when it is not there.
    int16_t MemberTypeIndex(std::string_view MemberTypeDesc) const;

    const std::vector<LVLMemberRow>& LVLMembers() const { return lvlMembers_; }
    const std::vector<std::string>& OtherMembers() const { return otherMembers_; }
    const std::vector<std::string>& Materials() const { return materials_; }

    // The row writers, as a job file is read into the job: a GridIdx of 0 appends a row, another
    // replaces the record of that row (from 1; a row that does not exist throws std::out_of_range).
    // The LVL members are then sorted by group index and member number; the answer is the row that
    // holds the record afterwards. The writers do not mark the job edited and check nothing: the
    // job file reader checks what it reads.
    int PutLVLMemberInGrid(std::string MemberRecord, int GridIdx);
    int PutOtherMemberInGrid(std::string MemberRecord, int GridIdx);
    int PutMaterialInGrid(std::string MaterialRecord, int GridIdx);

    // The edits a user makes. Each builds the row's record, writes it into its row (GridIdx 0: a new
    // row; another number, from 1, changes that row; a row that does not exist throws
    // std::out_of_range), marks the job edited and answers the row the record is in afterwards.
    // Each is refused, with nothing changed, when its result could not be written to a job file or
    // shown whole: a cost past what the window's cost columns show (MemberCostRefusal), costs that
    // add up past what its totals show (TotalsRefusal), a record (the row's, or the job record that
    // counts a new member's group) longer than a job file holds, a character it cannot store, or a
    // new member of a group that has no number left or that would be a counter too many. A text
    // read from a file is never cut: a description is written whole.

    // A member handed over by a calculator (MemberType 1 to 19, its description and material type
    // written empty): a new member gets the next number of its group, a changed one keeps its
    // MemberID; the rows are re-sorted. A GridIdx of a row that is not there (any more) hands over a
    // new member: what the user designed is never lost.
    JobEdit SetUpLVLMember(MemberRecordFields member, int GridIdx);
    // Whether the row's member takes the quantity and price dialog: a member designed in the
    // calculator (other LVL members are changed through their own dialog).
    bool OffersQuantityAndPrice(int row) const;
    // The quantity and price dialog's values for the calculator member of a row: every other field
    // of its record stays; its description and material type are written empty. A row that does not
    // offer the dialog is left as it is.
    JobEdit SetQuantityAndPrice(int row, const QuantityAndPrice& values);
    // An other LVL member: a new one gets the next number of the group "Other", a changed one keeps
    // its number.
    JobEdit PutOtherLVLMember(int GridIdx, const OtherMemberEntry& entry);
    JobEdit PutOtherTimberMember(int GridIdx, const OtherMemberEntry& entry);
    JobEdit PutMaterial(int GridIdx, const MaterialEntry& entry);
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
    // What an edit does and to what, as its refusal says it: the row or detail ("Rafter", "Other
    // Timber Member", "Comments").
    enum class EditAction { Adding, Changing, ChangingAmounts, ChangingDetail };
    struct EditSubject {
        std::string name;
        EditAction action = EditAction::Adding;
    };
    // The grids a member record is written into.
    enum class MemberGrid { LVLMembers, OtherMembers };
    // Numbers `member` as a new member of `group` where a group is named, and writes it into row
    // GridIdx (0: a new row) of `grid`; or refuses the edit of `subject` with its message, and
    // nothing of the job changes.
    JobEdit PutMember(MemberRecordFields& member, std::string_view group, const EditSubject& subject, MemberGrid grid,
                      int GridIdx);
    // What the totals refuse of an edit that writes a row costing `writtenCents` in place of one
    // costing `replacedCents` (0 for a new row): TotalsRefusal of the job's cost sums.
    std::optional<std::string> TotalsRefusal(double replacedCents, double writtenCents) const;
    // The edit of `subject` refused, with the message that says what could not be done and `why`.
    static JobEdit Refused(const EditSubject& subject, JobEditRefusal refusal, std::string_view why);
    // Gives every LVL member row the index of its group among the counters and sorts the rows again
    // (stable), as a job file's reader would order them.
    void OrderLVLMembers();

    std::vector<MemberIDCounter> counters_;
    std::vector<LVLMemberRow> lvlMembers_;
    std::vector<std::string> otherMembers_;
    std::vector<std::string> materials_;
    bool edited_ = false;
};

} // namespace spanwright
