#pragma once
// Every test runs with a program folder of its own: a fresh temporary folder, made before the
// test's fixture and removed after it, that holds the program files (help documents, pictures,
// design guide) and none of the lists a user keeps in the program's folder of a build (`build/`,
// where the program writes "LVLCosts.txt", "otmt.txt" and "ocmt.txt"). So what a user keeps there
// neither changes a test's verdict nor is changed by a test, and no test sees another's lists.
// A test program's main calls GiveEachTestAProgramFolderOfItsOwn once: a new test needs nothing.
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <system_error>

#include "support/temp_folder.h"

namespace spanwright::testing_support {

class ProgramFolderOfItsOwn : public ::testing::EmptyTestEventListener {
public:
    explicit ProgramFolderOfItsOwn(std::filesystem::path programFiles) : programFiles_(std::move(programFiles)) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        folder_.emplace();
        scope_.emplace(folder_->path());
        if (programFiles_.empty()) return;
        std::error_code failed;
        std::filesystem::copy(programFiles_, folder_->path(), std::filesystem::copy_options::recursive, failed);
        if (failed)
            ADD_FAILURE() << "the program files of " << programFiles_
                          << " were not copied into the test's program folder " << folder_->path() << ": "
                          << failed.message();
    }
    // After the fixture is gone, so nothing of the test writes into the folder any more.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        scope_.reset();
        folder_.reset();
    }

private:
    std::filesystem::path programFiles_;
    std::optional<TempFolder> folder_;
    std::optional<ProgramFolderScope> scope_;
};

// `programFiles`: the folder whose files the build puts into the program folder, copied into each
// test's folder; none when empty.
inline void GiveEachTestAProgramFolderOfItsOwn(const std::filesystem::path& programFiles = {})
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramFolderOfItsOwn(programFiles));
}

} // namespace spanwright::testing_support
