#pragma once
// The system clock as the program reads it: local date and time to the whole second. Readers that
// tests must control (the splash wait, the print time stamp) take a WholeSecondClock.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace spanwright {

// Seconds since 1 January 1970, whole.
using WholeSecondClock = std::function<std::int64_t()>;
std::int64_t WholeSecondsNow();

struct LocalDateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};
LocalDateTime ToLocalDateTime(std::int64_t seconds);

// "d/m/yyyy hh:nn:ss": day and month without leading zeros, four-digit year, 24-hour time; the
// slash and colon stand for the desktop's date and time separators, given here.
std::string FormatTimeStamp(const LocalDateTime& when, std::string_view dateSeparator = "/",
                            std::string_view timeSeparator = ":");

} // namespace spanwright
