#pragma once
// Where the job file dialogs start: where the user works with job files in this run of the program.
// Open starts in the folder last used for a job file (opened or saved); Save As starts in the folder
// of the job's own file, and for a job without one in the folder last used. Before any job file was
// used, both start in the user's documents folder, or, where the user has none, in the home folder.
// Nothing of it is kept between runs.
#include <filesystem>

namespace spanwright {

// The folders the desktop names for its user: the documents folder, which need not exist, and the
// home folder.
struct UserFolders {
    std::filesystem::path documents;
    std::filesystem::path home;
};

class JobFolders {
public:
    // A job file was chosen to be opened or saved.
    void Used(const std::filesystem::path& jobFile);
    // The folder a job file dialog starts in; jobFile is the job's own file, empty for none.
    std::filesystem::path StartFolder(const UserFolders& user, const std::filesystem::path& jobFile = {}) const;

private:
    std::filesystem::path lastUsed_;
};

} // namespace spanwright
