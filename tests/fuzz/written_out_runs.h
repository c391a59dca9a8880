#pragma once
// Job files of the job fuzz targets may write a run of one character short: the byte 0, the
// character, and the run's length in two bytes (high byte first). Records near the longest a
// five-digit length announces (99,999 characters) are far larger than the inputs the fuzzer makes;
// so they fit in a small input.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace spanwright::fuzzing {

// Two records of the longest length and a little more: enough to reach every limit of the format.
inline constexpr std::size_t kLongestWrittenOut = 210000;

// The input with its runs written out, at most kLongestWrittenOut bytes.
inline std::string WithRunsWrittenOut(std::string_view input)
{
    std::string bytes;
    for (std::size_t i = 0; i < input.size() && bytes.size() < kLongestWrittenOut; ++i) {
        if (input[i] != '\0' || i + 3 >= input.size()) {
            bytes += input[i];
            continue;
        }
        const auto high = static_cast<unsigned char>(input[i + 2]);
        const auto low = static_cast<unsigned char>(input[i + 3]);
        bytes.append(std::min<std::size_t>(high * 256u + low, kLongestWrittenOut - bytes.size()), input[i + 1]);
        i += 3;
    }
    return bytes;
}

} // namespace spanwright::fuzzing
