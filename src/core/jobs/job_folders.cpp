#include "core/jobs/job_folders.h"

#include "core/util/files.h"

namespace spanwright {

void JobFolders::Used(const std::filesystem::path& jobFile)
{
    if (jobFile.has_parent_path()) lastUsed_ = jobFile.parent_path();
}

std::filesystem::path JobFolders::StartFolder(const std::filesystem::path& jobFile) const
{
    if (jobFile.has_parent_path()) return jobFile.parent_path();
    if (!lastUsed_.empty()) return lastUsed_;
    return ProgramFolder();
}

} // namespace spanwright
