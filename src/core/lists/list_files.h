#pragma once
// Reading the type-list files ("otmt.txt", "ocmt.txt"): 8-bit text with CR LF lines, the data-file
// signature on line 1, one entry a line after it. They are written, as the price file is, by
// StoreListFile (util/files.h).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/files.h"
#include "core/util/length_prefixed.h"

namespace spanwright {

// A description or dimension in a line of a type-list file: its length (numeric, rounded to a whole
// number, at most 32,767, as a reader takes it in 16 bits) counting its characters, the text, then
// one separator (written ",", never looked at when read).
inline constexpr LengthPrefixedFormat kListTextFormat{CharacterUnit::Utf8Character, LengthReading::RoundedNumber, 32767,
                                                      true};

// The entry lines of a list file (every line after the signature); none when the file is missing,
// cannot be read, is empty or does not begin with the signature line.
std::vector<std::string> ListFileEntryLines(const std::filesystem::path& path);

} // namespace spanwright
