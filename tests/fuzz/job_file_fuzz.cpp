// The job file reader on any bytes: it never crashes or hangs, and a job it reads is one the program
// can show and save: every cell, total and design-record row can be made, the job can be written,
// and what it writes reads back to a job that writes the very same bytes. It reads only what the
// program could have written: every member group's counter is 1 or more.
//
// Records near the longest a five-digit length announces (99,999 characters) are far larger than
// the inputs the fuzzer makes, so a run of one character may stand short in an input: the byte 0,
// the character, and the run's length in two bytes (high byte first). Each input is read as it is
// and, when it holds such runs, once more with them written out.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/jobs/design_record.h"
#include "core/jobs/job_file.h"
#include "core/jobs/job_rows.h"
#include "core/spantables/span_tables.h"
#include "cpu_time_limit.h"
#include "written_out_runs.h"

using namespace spanwright;
using spanwright::fuzzing::WithRunsWrittenOut;

namespace {

void CheckJobFile(std::string_view bytes)
{
    const auto job = ReadJobFile(bytes);
    if (!job) return;
    for (const MemberIDCounter& counter : job->MemberIDCounters())
        if (counter.NextMemberID < 1) std::abort();

    for (const auto& row : job->LVLMembers()) (void)LVLMemberRowCells(row.Record);
    for (const auto& record : job->OtherMembers()) (void)OtherMemberRowCells(record);
    for (const auto& record : job->Materials()) (void)MaterialRowCells(record);
    const JobTotals totals = ComputeJobTotals(*job);
    (void)MoneyTextOfCents(totals.JobCents());
    (void)MoneyTextOfCents(totals.MemberCents());
    (void)BuildMemberDesignRecord(*job);

    std::string written;
    if (!JobFileBytes(*job, written)) std::abort();
    const auto again = ReadJobFile(written);
    if (!again) std::abort();
    std::string rewritten;
    if (!JobFileBytes(*again, rewritten) || rewritten != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    DefineSpanTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckJobFile(input);
    if (input.find('\0') != std::string_view::npos) CheckJobFile(WithRunsWrittenOut(input));
    return 0;
}
