#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/jobs/job_folders.h"
#include "support/temp_folder.h"

using namespace spanwright;

namespace {

// The cases in a home folder holding a "Documents" folder and a file "Papers".
TEST(JobFolders, StartInTheJobsFolderElseTheLastUsedElseTheUsersDocumentsElseHome)
{
    testing_support::TempFolder folder;
    const auto home = folder / "home";
    std::filesystem::create_directories(home / "Documents");
    folder.Write("home/Papers", "not a folder");
    const UserFolders withDocuments{home / "Documents", home};

    const struct {
        const char* what;
        UserFolders user;
        std::vector<std::string> used; // job files chosen before, in order
        std::string jobFile;           // the job's own file
        std::filesystem::path start;
    } cases[] = {
        {"first use", withDocuments, {}, "", home / "Documents"},
        {"no documents folder on the disk", {home / "Dokumente", home}, {}, "", home},
        {"documents named by a file", {home / "Papers", home}, {}, "", home},
        {"no documents folder named", {{}, home}, {}, "", home},
        {"after a use", withDocuments, {"/jobs/a/Shed.sjr"}, "", "/jobs/a"},
        {"after a use, no documents", {home / "Dokumente", home}, {"/jobs/a/Shed.sjr"}, "", "/jobs/a"},
        {"the last of several uses", withDocuments, {"/jobs/a/Shed.sjr", "/jobs/b/Barn.sjr"}, "", "/jobs/b"},
        {"a name without a folder is no use", withDocuments, {"Shed.sjr"}, "", home / "Documents"},
        {"the job's own file, first", withDocuments, {}, "/jobs/c/Hut.sjr", "/jobs/c"},
        {"the job's own file, after a use", withDocuments, {"/jobs/a/Shed.sjr"}, "/jobs/c/Hut.sjr", "/jobs/c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JobFolders folders;
        for (const auto& file : c.used) folders.Used(file);
        EXPECT_EQ(folders.StartFolder(c.user, c.jobFile), c.start);
    }
}

// The documents folder is looked for when a dialog opens: one the user makes while the program runs
// is where the next first dialog starts.
TEST(JobFolders, ADocumentsFolderMadeMeanwhileIsTakenAtTheNextDialog)
{
    testing_support::TempFolder folder;
    const UserFolders user{folder / "Documents", folder.path()};
    const JobFolders folders;
    EXPECT_EQ(folders.StartFolder(user), folder.path());
    std::filesystem::create_directories(folder / "Documents");
    EXPECT_EQ(folders.StartFolder(user), folder / "Documents");
}

} // namespace
