#include "core/jobs/job_folders.h"

#include <system_error>

namespace spanwright {

void JobFolders::Used(const std::filesystem::path& jobFile)
{
    if (jobFile.has_parent_path()) lastUsed_ = jobFile.parent_path();
}

std::filesystem::path JobFolders::StartFolder(const UserFolders& user, const std::filesystem::path& jobFile) const
{
    if (jobFile.has_parent_path()) return jobFile.parent_path();
    if (!lastUsed_.empty()) return lastUsed_;
    // Looked at each time: a documents folder the user makes meanwhile is taken from then on.
    std::error_code ec;
    if (!user.documents.empty() && std::filesystem::is_directory(user.documents, ec)) return user.documents;
    return user.home;
}

} // namespace spanwright
