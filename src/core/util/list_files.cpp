/*
 * Decides whether a list file can be overwritten without loss, and replaces it. The signature and
 * the reader's verdict on each entry line are the measure; a file that fails it is first kept as a
 * backup, and the new lines are written after that. The content object supplies the signature, so
 * callers hand over entry lines alone.
 */
#include "core/util/list_files.h"

#include <algorithm>
#include <iterator>

#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

std::optional<std::span<const std::string>> ListFileEntryLines(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines[0] != DataFileSignature) return std::nullopt;
    // A file with the signature alone gives an empty span, which differs from nothing: it is a
    // list file without entries.
    return std::span<const std::string>(lines).subspan(1);
}

std::optional<double> ListFilePrice(std::string_view text) { return ReadNumber(text); }

bool ListFileHoldsUnreadLines(const std::vector<std::string>& lines, EntryLineReadAsWritten readAsWritten)
{
    // This must come before the signature test, which would count an empty file as a foreign one
    // and have it kept.
    if (lines.empty()) return false;
    const auto entries = ListFileEntryLines(lines);
    if (!entries) return true;
    return std::any_of(entries->begin(), entries->end(),
                       [readAsWritten](const std::string& line) { return !readAsWritten(line); });
}

ListFileContent::ListFileContent(std::vector<std::string> entryLines)
{
    lines_.reserve(entryLines.size() + 1);
    lines_.emplace_back(DataFileSignature);
    std::move(entryLines.begin(), entryLines.end(), std::back_inserter(lines_));
}

WriteResult StoreListFile(const std::filesystem::path& path, const ListFileContent& content,
                          EntryLineReadAsWritten readAsWritten)
{
    // Judged on the file as it is now, not as the program read it: a file changed by hand meanwhile
    // is kept all the same.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        const auto lines = ReadTextFileLines(path);
        // A failed keep returns before the write, so the lines passed over still stand in the old
        // file.
        if (!lines || ListFileHoldsUnreadLines(*lines, readAsWritten))
            if (auto kept = KeepBackupCopy(path); !kept) return kept;
    }
    return WriteTextFileLines(path, content.Lines());
}

} // namespace spanwright
