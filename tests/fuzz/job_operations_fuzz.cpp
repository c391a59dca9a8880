// A job driven through any sequence of the edits a user can make: a new job or one read from a job
// file, members found by the calculator's search and members of fuzzed fields, their quantity and
// price, other LVL and other timber members, materials, removals and details. After every edit:
// - a refused edit changed nothing (details, counters, rows and the edited state) and says why;
// - the job can be written, and what it writes reads back to the same rows in the same order, the
//   same counters and the same job record;
// - its totals are whole cents and lie between its negative and its positive costs added up, and an
//   edit takes neither sum past the largest total the window shows unless it was past it already,
//   and then no further;
// - a member the edit numbered holds a number no other member of its group holds.
//
// An input is "J", the length of a job file in two bytes (high byte first) and the job file, or any
// other first byte for a new job; then the edits. A job file may write a run of one character short,
// as the job file target does: the byte 0, the character and the run's length in two bytes, so that
// records near the longest a file holds fit in a small input.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>

#include "core/calculator/calculator_parameters.h"
#include "core/calculator/finder.h"
#include "core/calculator/job_handover.h"
#include "core/jobs/job.h"
#include "core/jobs/job_file.h"
#include "core/jobs/job_rows.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "core/util/text.h"
#include "cpu_time_limit.h"
#include "written_out_runs.h"

using namespace spanwright;
using spanwright::fuzzing::WithRunsWrittenOut;

namespace {

// A text a little longer than the longest record: enough to pass every limit.
constexpr std::size_t kLongestText = 101000;
// Edits of one input: enough to grow a counter, fill a record and remove it again.
constexpr int kMostEdits = 16;
// A job larger than this takes no more edits: a record at the limit and a long text more.
constexpr std::size_t kLargestJob = 160000;

[[noreturn]] void Fail() { std::abort(); }

class Edits {
public:
    explicit Edits(FuzzedDataProvider& data) : data_(data) {}

    // A text as a box hands it over: mostly 8-bit characters, sometimes bytes a file cannot store;
    // now and then repeated, so that a record can reach the longest a file holds.
    std::string Text()
    {
        const bool storable = data_.ConsumeIntegralInRange<int>(0, 7) != 0;
        const std::string bytes = data_.ConsumeRandomLengthString(40);
        std::string text = storable ? DecodeCp1252(bytes) : bytes;
        const auto repeat = data_.ConsumeIntegralInRange<int>(0, 7) == 0 ? data_.ConsumeIntegral<uint16_t>() : 1;
        std::string repeated;
        for (int i = 0; i < repeat && repeated.size() < kLongestText; ++i) repeated += text;
        return repeated;
    }

    // A number as a dialog's check hands it over: mostly a few decimals, sometimes any double.
    double Number()
    {
        if (data_.ConsumeBool()) return data_.ConsumeFloatingPoint<double>();
        return data_.ConsumeIntegralInRange<int64_t>(-100000000, 100000000) / 1000.0;
    }
    int16_t Integer() { return data_.ConsumeIntegral<int16_t>(); }

    int Row(std::size_t rows) { return data_.ConsumeIntegralInRange<int>(0, static_cast<int>(rows)); }

    MemberRecordFields FieldsOfAMember()
    {
        MemberRecordFields member;
        member.MemberType = static_cast<int16_t>(data_.ConsumeIntegralInRange<int>(1, kSpanTableCount));
        member.LaminateCount = Integer();
        member.DepthDimension = Integer();
        member.BreadthDimension = Integer();
        member.SpanLength = Number();
        member.MinimumBearingLength = Number();
        member.OrderLength = Number();
        member.Quantity = Integer();
        member.CostPerMetre = Number();
        member.CalculatorParameters = Text();
        return member;
    }

    // A member found by the calculator's search on a panel restored from a fuzzed parameters text,
    // handed over as Add To Job hands it; nothing when the search finds none.
    std::optional<MemberRecordFields> FoundMember()
    {
        const int type = data_.ConsumeIntegralInRange<int>(1, kSpanTableCount);
        const std::string parameters = data_.ConsumeRandomLengthString(60);
        const SearchResult result = FindMembers(type, RestoredPanelSnapshot(type, parameters));
        if (result.outcome != SearchOutcome::MembersFound || result.FoundMembers.size() == 0) return std::nullopt;
        const auto chosen = data_.ConsumeIntegralInRange<std::size_t>(1, result.FoundMembers.size());
        MemberRecordFields jobMember;
        return MakeLVLMemberHandOver(static_cast<int16_t>(type), jobMember, 0, result.FoundMembers[chosen], result.Span,
                                     result.CalculatorParameters)
            .member;
    }

    OtherMemberEntry Entry()
    {
        OtherMemberEntry entry;
        entry.Description = Text();
        entry.DepthDimension = Integer();
        entry.BreadthDimension = Integer();
        entry.Amounts = {Number(), Integer(), Number()};
        return entry;
    }

private:
    FuzzedDataProvider& data_;
};

std::string GroupOf(const LVLMemberRow& row)
{
    return MemberGroupName(MemberRecord_MemberType(row.Record).value_or(0));
}

// Checks the job as a file holds it; answers the size of its file.
std::size_t CheckSaveable(const Job& job)
{
    std::string bytes;
    if (!JobFileBytes(job, bytes)) Fail();
    const auto reread = ReadJobFile(bytes);
    if (!reread) Fail();
    if (reread->LVLMembers() != job.LVLMembers() || reread->OtherMembers() != job.OtherMembers() ||
        reread->Materials() != job.Materials() || reread->MemberIDCounters() != job.MemberIDCounters())
        Fail();
    if (reread->CreateJobRecord() != job.CreateJobRecord()) Fail();

    const double cents = ComputeJobTotals(job).JobCents();
    if (!std::isfinite(cents) || std::nearbyint(cents) != cents) Fail();
    return bytes.size();
}

// The member an edit numbered holds a number no other member of its group holds.
void CheckNumbered(const Job& job, int row)
{
    const LVLMemberRow& numbered = job.LVLMembers().at(static_cast<std::size_t>(row - 1));
    const std::string group = GroupOf(numbered);
    const auto same = std::count_if(job.LVLMembers().begin(), job.LVLMembers().end(), [&](const LVLMemberRow& r) {
        return r.MemberID == numbered.MemberID && GroupOf(r) == group;
    });
    if (same != 1) Fail();
}

// Every total of the job lies between its costs added up by sign, and an edit takes neither sum
// past the largest total, or further past it than it was.
void CheckSums(const CostSums& before, const Job& job)
{
    const CostSums sums = ComputeCostSums(job);
    const JobTotals totals = ComputeJobTotals(job);
    for (const double total : {totals.LVLMemberCents, totals.OtherMemberCents, totals.MemberCents(),
                               totals.MaterialCents, totals.JobCents()})
        if (total > sums.PositiveCents || total < sums.NegativeCents) Fail();
    const double largest = std::round(kLargestTotal * 100);
    if (sums.PositiveCents > std::max(largest, before.PositiveCents)) Fail();
    if (sums.NegativeCents < std::min(-largest, before.NegativeCents)) Fail();
}

void RunEdits(Job& job, FuzzedDataProvider& data)
{
    Edits edits(data);
    static constexpr std::string JobDetails::*kDetails[] = {&JobDetails::JobTitle,    &JobDetails::ClientName,
                                                            &JobDetails::Designer,    &JobDetails::Company,
                                                            &JobDetails::Description, &JobDetails::Comments};
    for (int count = 0; count < kMostEdits && data.remaining_bytes() > 0; ++count) {
        const Job before = job;
        const bool wasEdited = job.Edited();
        JobEdit edit;
        bool numbers = false; // a new numbered member
        const auto lvlRows = job.LVLMembers().size();
        switch (data.ConsumeIntegralInRange<int>(0, 10)) {
        case 0:
            edit = job.SetDetail(kDetails[data.ConsumeIntegralInRange<int>(0, 5)], edits.Text());
            break;
        case 1: {
            const auto found = edits.FoundMember();
            if (!found) continue;
            const int row = edits.Row(lvlRows);
            numbers = row == 0;
            edit = job.SetUpLVLMember(*found, row);
            break;
        }
        case 2: {
            const int row = edits.Row(lvlRows);
            numbers = row == 0;
            edit = job.SetUpLVLMember(edits.FieldsOfAMember(), row);
            break;
        }
        case 3:
            if (lvlRows == 0) continue;
            edit = job.SetQuantityAndPrice(std::max(1, edits.Row(lvlRows)),
                                           {edits.Number(), edits.Integer(), edits.Number()});
            break;
        case 4: {
            const int row = edits.Row(lvlRows);
            numbers = row == 0;
            edit = job.PutOtherLVLMember(row, edits.Entry());
            break;
        }
        case 5:
            edit = job.PutOtherTimberMember(edits.Row(job.OtherMembers().size()), edits.Entry());
            break;
        case 6:
            edit = job.PutMaterial(edits.Row(job.Materials().size()), {edits.Text(), edits.Integer(), edits.Number()});
            break;
        case 7:
            if (lvlRows > 0) job.RemoveLVLMember(std::max(1, edits.Row(lvlRows)));
            break;
        case 8:
            if (!job.OtherMembers().empty()) job.RemoveOtherMember(std::max(1, edits.Row(job.OtherMembers().size())));
            break;
        case 9:
            if (!job.Materials().empty()) job.RemoveMaterial(std::max(1, edits.Row(job.Materials().size())));
            break;
        case 10:
            job.MarkSaved();
            break;
        }
        if (!edit) {
            // Unchanged, the job is as saveable as it was; the message ends in why ("...: ." says nothing).
            if (edit.message.empty() || edit.message.ends_with(": .") || !job.SameContent(before) ||
                job.Edited() != wasEdited || job.MemberIDCounters() != before.MemberIDCounters())
                Fail();
            continue;
        }
        if (numbers) CheckNumbered(job, edit.row);
        CheckSums(ComputeCostSums(before), job);
        // Every edit writes and reads the whole job: a job of several long records is left there.
        if (CheckSaveable(job) > kLargestJob) return;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // As start-up does: a search loads its table from the definitions and the section catalogue.
    SetUpLVLSections();
    DefineSpanTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    Job job;
    if (input.size() >= 3 && input[0] == 'J') {
        const std::size_t length = static_cast<unsigned char>(input[1]) * 256u + static_cast<unsigned char>(input[2]);
        const std::string_view file = input.substr(3, length);
        const auto read = ReadJobFile(WithRunsWrittenOut(file));
        if (!read) return 0;
        job = *read;
        input.remove_prefix(std::min(input.size(), 3 + length));
        CheckSaveable(job);
    }
    FuzzedDataProvider edits(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    RunEdits(job, edits);
    return 0;
}
