#pragma once
// Reading and writing the type-list files ("otmt.txt", "ocmt.txt"): 8-bit text with CR LF lines,
// the data-file signature on line 1, one entry a line after it.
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

// Whether a reader of a list file takes an entry line as it was written: false for a line it skips,
// and for one from which it could not read a value (the program writes such a line back without it).
using EntryLineReadAsWritten = bool (*)(std::string_view line);

// Whether the lines of a list file hold something of the user's that its reader passes over: the
// whole file when its first line is not the signature, else each entry line the reader does not take
// as written. An empty file holds nothing.
bool ListFileHoldsUnreadLines(const std::vector<std::string>& lines, EntryLineReadAsWritten readAsWritten);

// Replaces the file with the signature line and the entry lines, atomically: the old file stays
// whole until the new one is complete. A file that is there but holds what its reader passes over
// (it cannot be read, its first line is not the signature, or a line or a value of it cannot be read)
// is kept as "<name>.bak" before it is overwritten, so that the user's lines survive in the copy. A
// file the program wrote reads whole, so a copy once kept is never replaced by one. A failed write,
// or a failed keeping, is answered, and the file is then not replaced.
WriteResult StoreListFile(const std::filesystem::path& path, const std::vector<std::string>& entryLines,
                          EntryLineReadAsWritten readAsWritten);

} // namespace spanwright
