#include "core/lists/list_files.h"

#include "core/util/text.h"

namespace spanwright {

std::vector<std::string> ListFileEntryLines(const std::filesystem::path& path)
{
    auto lines = ReadTextFileLines(path);
    if (!lines || lines->empty() || (*lines)[0] != DataFileSignature) return {};
    lines->erase(lines->begin());
    return std::move(*lines);
}

WriteResult StoreListFile(const std::filesystem::path& path, const std::vector<std::string>& entryLines)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const auto lines = ReadTextFileLines(path);
        const bool notOurs = !lines || (!lines->empty() && (*lines)[0] != DataFileSignature);
        if (notOurs)
            if (auto kept = KeepBackupCopy(path); !kept) return kept;
    }
    std::vector<std::string> lines;
    lines.reserve(entryLines.size() + 1);
    lines.emplace_back(DataFileSignature);
    lines.insert(lines.end(), entryLines.begin(), entryLines.end());
    return WriteTextFileLines(path, lines);
}

} // namespace spanwright
