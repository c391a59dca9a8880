/*
 * Checks the signature on the first line, then removes it and moves the remaining lines out
 * uncopied.
 */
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

} // namespace spanwright
