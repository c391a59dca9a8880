#include "core/lists/list_files.h"

#include <algorithm>

#include "core/util/text.h"

namespace spanwright {

std::vector<std::string> ListFileEntryLines(const std::filesystem::path& path)
{
    auto lines = ReadTextFileLines(path);
    if (!lines || lines->empty() || (*lines)[0] != DataFileSignature) return {};
    lines->erase(lines->begin());
    return std::move(*lines);
}

bool ListFileHoldsUnreadLines(const std::vector<std::string>& lines, EntryLineReadAsWritten readAsWritten)
{
    if (lines.empty()) return false;
    if (lines[0] != DataFileSignature) return true;
    return std::any_of(lines.begin() + 1, lines.end(),
                       [readAsWritten](const std::string& line) { return !readAsWritten(line); });
}

WriteResult StoreListFile(const std::filesystem::path& path, const std::vector<std::string>& entryLines,
                          EntryLineReadAsWritten readAsWritten)
{
    // Judged on the file as it is now, not as the editor read it: a file changed by hand meanwhile
    // is kept all the same.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const auto lines = ReadTextFileLines(path);
        if (!lines || ListFileHoldsUnreadLines(*lines, readAsWritten))
            if (auto kept = KeepBackupCopy(path); !kept) return kept;
    }
    std::vector<std::string> lines;
    lines.reserve(entryLines.size() + 1);
    lines.emplace_back(DataFileSignature);
    lines.insert(lines.end(), entryLines.begin(), entryLines.end());
    return WriteTextFileLines(path, lines);
}

} // namespace spanwright
