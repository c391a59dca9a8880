#pragma once
// Reading and writing the type-list files ("otmt.txt", "ocmt.txt"): 8-bit text with CR LF lines,
// the data-file signature on line 1, one entry a line after it.
#include <filesystem>
#include <optional>
#include <string>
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

// Replaces the file with the signature line and the entry lines, atomically: the old file stays
// whole until the new one is complete. A file that is there but would not be read (it cannot be
// read, or its first line is not the signature) holds something the program did not write; it is
// kept as "<name>.bak" before it is overwritten. A failed write, or a failed keeping, is answered.
WriteResult StoreListFile(const std::filesystem::path& path, const std::vector<std::string>& entryLines);

} // namespace spanwright
