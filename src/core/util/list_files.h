#pragma once
// The list files of the program folder: the LVL prices ("LVLCosts.txt"), the other timber member
// types ("otmt.txt") and the construction materials ("ocmt.txt"). Each is 8-bit text with CR LF
// lines, the data-file signature on line 1 and one entry a line after it. Each list reads and makes
// an entry line in its own way; this is the rest of the format, read and written: the signature, the
// type lists' text fields, what a line's price must be to be read, whether a file holds what its
// list's reader passes over, and the copy of such a file kept before it is replaced. It lies below
// both the price list and the type lists, which both use it.
#include <filesystem>
#include <optional>
#include <span>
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

// The entry lines of a list file's lines: every line after the signature. Nothing when the file is
// empty or its first line is not the signature: it is then no list file, and holds no entries. The
// entry lines are a view of `lines`, which a temporary would not outlive: it is not taken.
std::optional<std::span<const std::string>> ListFileEntryLines(const std::vector<std::string>& lines);
std::optional<std::span<const std::string>> ListFileEntryLines(const std::vector<std::string>&& lines) = delete;

// The price of an entry line, as each list reads it (the LVL prices' after the size, a type's after
// its last separator): a number by the program's one numeric test, blanks around it allowed.
// Nothing for any other text ("35,85", "12abc", "NaN", "inf", "0x10", "1e400", an empty text),
// which is not shown as some other price: its list reads the line as no price or leaves it out, and
// the line is not read as written, so that the file is kept before it is first replaced.
std::optional<double> ListFilePrice(std::string_view text);

// Whether a list's reader takes an entry line as it was written: false for a line it skips, and for
// one from which it could not read a value (the program writes such a line back without it).
using EntryLineReadAsWritten = bool (*)(std::string_view line);

// Whether the lines of a list file hold something of the user's that its reader passes over: the
// whole file when it is no list file, else each entry line the reader does not take as written. An
// empty file holds nothing.
bool ListFileHoldsUnreadLines(const std::vector<std::string>& lines, EntryLineReadAsWritten readAsWritten);

// What the program writes into a list file: the signature line, then the entry lines. It is made
// from the entry lines alone, so every list file the program writes begins with the signature.
class ListFileContent {
public:
    explicit ListFileContent(std::vector<std::string> entryLines);
    const std::vector<std::string>& Lines() const { return lines_; } // the signature first

private:
    std::vector<std::string> lines_;
};

// Replaces a list file with the content, atomically: the old file stays whole until the new one is
// complete. The file is judged as it is on disk now, not as the program read it at start-up or in
// its editor, so that a line the user added by hand meanwhile counts too: a file that is there but
// holds what its reader passes over (it cannot be read, it is no list file, or a line or a value of
// it cannot be read) is kept as "<name>.bak" before it is overwritten (KeepBackupCopy), so that the
// user's lines survive in the copy. A file the program wrote reads whole, so a copy once kept is
// never replaced by one. A folder that has taken the file's name holds no lines: it is left where it
// is, and the write fails. A failed write, or a failed keeping, is answered, and the file is then not
// replaced.
WriteResult StoreListFile(const std::filesystem::path& path, const ListFileContent& content,
                          EntryLineReadAsWritten readAsWritten);

} // namespace spanwright
