#pragma once
// The processor time one input of a fuzz target may use. libFuzzer's own limit (-timeout) is time on
// the clock, which an input that does little work can reach on a busy machine; this one is not, so
// whether a run passes does not depend on what else the machine does. An input that uses more than
// the limit is reported and aborts the run, and libFuzzer keeps it as a crash.
//
// The limit is SPANWRIGHT_FUZZ_CPU_SECONDS seconds (scripts/fuzz sets it from tests/fuzz/runs.txt),
// 2 when it is not set. Each target makes a CpuTimeLimit first thing for every input; scripts/fuzz
// refuses to run a target whose source makes none, and keeps libFuzzer's limit on the clock only as a
// backstop, far above this one, for an input that waits without using the processor.
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/time.h>
#include <unistd.h>

namespace spanwright::fuzzing {

inline void ReportInputOverItsProcessorTime(int)
{
    static const char message[] = "\n==fuzz== ERROR: one input used more processor time than its limit of "
                                  "SPANWRIGHT_FUZZ_CPU_SECONDS (2 when not set)\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    std::abort();
}

// While it exists, the process may use the limit of processor time; then SIGPROF reports the input.
class CpuTimeLimit {
public:
    CpuTimeLimit()
    {
        static const long seconds = [] {
            long value = 2;
            if (const char* text = std::getenv("SPANWRIGHT_FUZZ_CPU_SECONDS")) {
                long given = 0;
                const auto [end, error] = std::from_chars(text, text + std::strlen(text), given);
                if (error == std::errc() && *end == '\0' && given > 0) value = given;
            }
            std::signal(SIGPROF, ReportInputOverItsProcessorTime);
            return value;
        }();
        itimerval limit{};
        limit.it_value.tv_sec = seconds;
        ::setitimer(ITIMER_PROF, &limit, nullptr);
    }
    ~CpuTimeLimit()
    {
        const itimerval off{};
        ::setitimer(ITIMER_PROF, &off, nullptr);
    }
    CpuTimeLimit(const CpuTimeLimit&) = delete;
    CpuTimeLimit& operator=(const CpuTimeLimit&) = delete;
};

} // namespace spanwright::fuzzing
