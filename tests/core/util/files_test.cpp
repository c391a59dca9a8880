#include "core/util/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::TempFolder;

TEST(Files, ReadsCrLfLinesAsUtf8)
{
    TempFolder folder;
    folder.Write("a.txt", "first\r\nm\xB2\r\n\r\nlast without end");
    const auto lines = ReadTextFileLines(folder / "a.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"first", "m\u00B2", "", "last without end"}));

    folder.Write("lf.txt", "one\ntwo\n");
    EXPECT_EQ(*ReadTextFileLines(folder / "lf.txt"), (std::vector<std::string>{"one", "two"}));
    folder.Write("empty.txt", "");
    EXPECT_TRUE(ReadTextFileLines(folder / "empty.txt")->empty());
    EXPECT_FALSE(ReadTextFileLines(folder / "missing.txt"));
    EXPECT_FALSE(ReadTextFileLines(folder.path()));
}

TEST(Files, WritesExactBytesWithCrLfAfterEveryLine)
{
    TempFolder folder;
    ASSERT_TRUE(WriteTextFileLines(folder / "out.txt", {"abc", "\u00D8 m\u00B2", ""}));
    EXPECT_EQ(folder.Read("out.txt"), "abc\r\n\xD8 m\xB2\r\n\r\n");
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNoLeftovers)
{
    TempFolder folder;
    folder.Write("keep.txt", "old\r\n");
    const auto refused = WriteTextFileLines(folder / "keep.txt", {"\u4E2D"});
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(folder.Read("keep.txt"), "old\r\n");

    EXPECT_FALSE(WriteFileAtomically(folder / "no-such-folder" / "x.txt", "data"));
    std::filesystem::create_directory(folder / "a-folder");
    EXPECT_FALSE(WriteFileAtomically(folder / "a-folder", "data"));  // fails even for root

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST(Files, AtomicReplaceSwapsTheWholeFile)
{
    TempFolder folder;
    folder.Write("f.txt", "a much longer old content\r\n");
    ASSERT_TRUE(WriteFileAtomically(folder / "f.txt", "new"));
    EXPECT_EQ(folder.Read("f.txt"), "new");
}

TEST(Files, AReadOnlyFolderReportsTheFailure)
{
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    folder.Write("f.txt", "old");
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(WriteFileAtomically(folder / "f.txt", "new"));
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.Read("f.txt"), "old");
}

TEST(Files, KeepsABackupCopy)
{
    TempFolder folder;
    folder.Write("list.txt", "foreign content");
    ASSERT_TRUE(KeepBackupCopy(folder / "list.txt"));
    EXPECT_EQ(folder.Read("list.txt.bak"), "foreign content");
    EXPECT_EQ(folder.Read("list.txt"), "foreign content");
}

}  // namespace
}  // namespace spanwright
