/*
 * Reads the system clock in whole seconds, splits such a count into local date and time, and
 * formats the parts as text with the separators given.
 */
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
    // The tm structure counts years from 1900 and months from 0, so 124 and 2 become 2024 and
    // March.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string FormatTimeStamp(const LocalDateTime& when, std::string_view dateSeparator, std::string_view timeSeparator)
{
    // Sixteen characters hold any 32-bit number with its sign and end mark. 5 March 2024 at
    // 9:07:02 gives "5/3/2024 09:07:02" with the default separators.
    char date[3][16];
    std::snprintf(date[0], sizeof date[0], "%d", when.Day);
    std::snprintf(date[1], sizeof date[1], "%d", when.Month);
    std::snprintf(date[2], sizeof date[2], "%04d", when.Year);
    char time[3][16];
    std::snprintf(time[0], sizeof time[0], "%02d", when.Hour);
    std::snprintf(time[1], sizeof time[1], "%02d", when.Minute);
    std::snprintf(time[2], sizeof time[2], "%02d", when.Second);
    std::string text = date[0];
    (text += dateSeparator) += date[1];
    (text += dateSeparator) += date[2];
    text += ' ';
    text += time[0];
    (text += timeSeparator) += time[1];
    (text += timeSeparator) += time[2];
    return text;
}

} // namespace spanwright
