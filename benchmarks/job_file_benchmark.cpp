// Saving and opening a job of 1,000 calculator members, each with a calculator parameters text and
// two or three construction notes as the calculator writes them, through a real file.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/calculator/calculator_parameters.h"
#include "core/jobs/job_file.h"
#include "core/spantables/span_tables.h"

using namespace spanwright;

namespace {

// A multiple of four, so each of the four member shapes below occurs 250 times; the opening
// benchmark also checks the job it reads against this count.
constexpr int kMembers = 1000;

Job JobOfCalculatorMembers()
{
    DefineSpanTables();
    Job job;
    job.Details = {"Beach House", "Client A", "AB", "Veltora Homes", "Two storeys, brick veneer", "Call first."};
    const std::string birdsmouth = "Birdsmouth in accordance with Construction Details is acceptable.";
    const std::string laminate = "Nail laminate in accordance with Construction Details.";
    const std::string blocking = "Provide midspan blocking to the member in accordance with Construction Details.";
    // The 0 that ends each SetUpLVLMember call adds a new member, so the job ends with kMembers of
    // them.
    for (int i = 0; i < kMembers; ++i) {
        // Runs from 3.0 to 6.9 and starts again every 40 members: i = 47 gives 3 + 7 / 10.0 = 3.7,
        // which prints as 3.700000 and is cut to its first three characters. A span of 10 or more
        // would lose its decimal here.
        const std::string span = std::to_string(3 + i % 40 / 10.0).substr(0, 3);
        // The shapes take turns and carry two, three, one and two notes. Notes are joined by a
        // carriage return and line feed, where the calculator window splits them again into
        // bullets.
        switch (i % 4) {
        case 0:
            job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 12, 18.25,
                                                  AppendConstructionNotes(span + ",1,1,0.45,600,40,2,",
                                                                          birdsmouth + "\r\n" + blocking)},
                               0);
            break;
        case 1:
            job.SetUpLVLMember(
                MemberRecordFields{3, 0, "", "", 2, 300, 63, 5.1, 90, 5.4, 2, 61.75,
                                   AppendConstructionNotes(span + ",2,0,,4.2,3.6,3.9,40,1,",
                                                           laminate + "\r\n" + blocking + "\r\n" + birdsmouth)},
                0);
            break;
        case 2:
            job.SetUpLVLMember(MemberRecordFields{14, 0, "", "", 1, 240, 45, 4.2, 45, 4.2, 30, 18.25,
                                                  AppendConstructionNotes(span + ",1,1,0.6,450,40,1.5,", blocking)},
                               0);
            break;
        default:
            job.SetUpLVLMember(
                MemberRecordFields{17, 0, "", "", 2, 400, 45, 3.6, 90, 3.9, 2, 41.5,
                                   AppendConstructionNotes(span + ",2,4,2,3,1,2.4,2.4,2.4,2,1.8,1.8,1.8,90,",
                                                           laminate + "\r\n" + blocking)},
                0);
            break;
        }
    }
    return job;
}

// The process id keeps two runs at the same time off each other's file. Within one run both
// benchmarks share this path, and each removes the file when it ends.
std::filesystem::path BenchmarkFile()
{
    return std::filesystem::temp_directory_path() / ("spanwright-benchmark-" + std::to_string(getpid()) + ".sjr");
}

void BM_SaveJobOf1000CalculatorMembers(benchmark::State& state)
{
    const Job job = JobOfCalculatorMembers();
    const auto path = BenchmarkFile();
    for (auto _ : state)
        if (!SaveJobRecord(job, path)) state.SkipWithError("the job was not saved");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveJobOf1000CalculatorMembers)->Unit(benchmark::kMillisecond);

void BM_OpenJobOf1000CalculatorMembers(benchmark::State& state)
{
    const auto path = BenchmarkFile();
    SaveJobRecord(JobOfCalculatorMembers(), path);
    for (auto _ : state) {
        // Declared inside the loop, so each pass also times the release of the opened job.
        const OpenedJob opened = OpenJobRecord(path.string());
        // The job is tested for presence first, since its members can be read only if there is
        // one.
        if (!opened.job || opened.job->LVLMembers().size() != kMembers) state.SkipWithError("the job was not read");
        benchmark::DoNotOptimize(opened);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenJobOf1000CalculatorMembers)->Unit(benchmark::kMillisecond);

} // namespace
