// The program folder each test runs with (the test program's main gives it): a fresh, empty
// temporary folder of its own, never the working folder, which for the tests run from build/ holds
// the lists a user keeps there.
#include <filesystem>
#include <gtest/gtest.h>

#include "core/util/files.h"

namespace spanwright {
namespace {

TEST(ProgramFolderOfATest, IsAnEmptyTemporaryFolderOfItsOwn)
{
    const std::filesystem::path folder = ProgramFolder();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << folder;
    EXPECT_TRUE(std::filesystem::equivalent(folder.parent_path(), std::filesystem::temp_directory_path()));
    EXPECT_FALSE(std::filesystem::equivalent(folder, std::filesystem::current_path()));
}

} // namespace
} // namespace spanwright
