#include "core/util/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace spanwright {

std::int64_t WholeSecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

LocalDateTime ToLocalDateTime(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&time, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string FormatTimeStamp(const LocalDateTime& when)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%04d %02d:%02d:%02d", when.Day, when.Month, when.Year, when.Hour,
                  when.Minute, when.Second);
    return text;
}

} // namespace spanwright
