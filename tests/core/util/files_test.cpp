#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "core/util/files.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::TempFolder;

// Everything under a folder, links not followed: a file's permissions and bytes, where a link leads.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        std::string& content = contents[entry.path().lexically_relative(folder).string()];
        if (std::filesystem::is_symlink(status))
            content = "-> " + std::filesystem::read_symlink(entry.path()).string();
        else if (std::filesystem::is_directory(status))
            content = "folder";
        else if (!std::filesystem::is_regular_file(status))
            content = "special file"; // a named pipe would not be read without a writer
        else
            content = std::to_string(static_cast<int>(status.permissions())) + " " +
                      ReadFileBytes(entry.path()).value_or("<unreadable>");
    }
    return contents;
}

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
    EXPECT_FALSE(WriteFileAtomically(folder / "a-folder", "data")); // fails even for root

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

TEST(Files, ASaveReplacesTheFileAtTheEndOfItsLinksAndKeepsEveryLink)
{
    // A job kept in a shared folder and linked from the user's own: the shared file takes the new
    // bytes and its permissions, the links stay links, and the temporary file lies beside the shared
    // file, which is synced, then its folder. "{folder}" stands for the test's folder.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // a link, and what it holds
        std::string file;                                       // where the bytes go
        bool exists;
    } cases[] = {
        {"no link", {}, "mine/job.sjr", true},
        {"an absolute link", {{"mine/job.sjr", "{folder}/shared/job.sjr"}}, "shared/job.sjr", true},
        {"a relative link, read from its own folder", {{"mine/job.sjr", "../shared/job.sjr"}}, "shared/job.sjr", true},
        {"a chain of links",
         {{"mine/job.sjr", "../shared/latest.sjr"}, {"shared/latest.sjr", "job.sjr"}},
         "shared/job.sjr",
         true},
        {"a link to a missing file", {{"mine/job.sjr", "../shared/new.sjr"}}, "shared/new.sjr", false},
    };
    using std::filesystem::perms;
    const perms shared = perms::owner_read | perms::owner_write | perms::group_read | perms::group_write;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::filesystem::create_directory(folder / "mine");
        std::filesystem::create_directory(folder / "shared");
        if (c.exists) {
            folder.Write(c.file, "a longer old content");
            std::filesystem::permissions(folder / c.file, shared);
        }
        for (auto [link, target] : c.links) {
            if (target.starts_with("{folder}")) target = folder.path().string() + target.substr(8);
            std::filesystem::create_symlink(target, folder / link);
        }
        const auto before = Contents(folder.path());

        FileSyncTestScope syncs;
        ASSERT_TRUE(WriteFileAtomically(folder / "mine/job.sjr", "new"));

        EXPECT_EQ(folder.Read(c.file), "new");
        if (c.exists) {
            EXPECT_EQ(std::filesystem::status(folder / c.file).permissions(), shared);
        }
        auto after = Contents(folder.path());
        EXPECT_NE(after.erase(c.file), 0u);
        auto expected = before;
        expected.erase(c.file);
        EXPECT_EQ(after, expected) << "every link as it was, no temporary file left";

        const auto folderOfFile = (folder / c.file).parent_path();
        ASSERT_EQ(syncs.Synced().size(), 2u);
        EXPECT_EQ(syncs.Synced()[0].sync, FileSync::NewFile);
        EXPECT_TRUE(std::filesystem::equivalent(syncs.Synced()[0].path.parent_path(), folderOfFile));
        EXPECT_EQ(syncs.Synced()[1].sync, FileSync::Folder);
        EXPECT_TRUE(std::filesystem::equivalent(syncs.Synced()[1].path, folderOfFile));
    }
}

TEST(Files, ASaveThroughLinksThatLeadToNoWritableFileChangesNothing)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "shared");
    folder.Write("shared/protected.sjr", "old");
    std::filesystem::permissions(folder / "shared/protected.sjr", std::filesystem::perms::owner_read);
    const struct {
        const char* link;
        const char* target;
        std::string error; // after "The file <link>"
    } cases[] = {
        {"loop.sjr", "loop.sjr", " was not saved: its symbolic links lead in a circle or are too many to follow."},
        {"protected.sjr", "shared/protected.sjr", " is write-protected."},
        {"nowhere.sjr", "gone/job.sjr", " could not be created: No such file or directory."},
        {"folder.sjr", "shared", " could not be replaced: Is a directory."},
    };
    for (const auto& c : cases) std::filesystem::create_symlink(c.target, folder / c.link);
    const auto before = Contents(folder.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const WriteResult written = WriteFileAtomically(folder / c.link, "new");
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error, "The file " + (folder / c.link).string() + c.error);
        EXPECT_EQ(Contents(folder.path()), before);
    }
}

TEST(Files, ALinkChainIsFollowedAsFarAsTheSystemFollowsOne)
{
    TempFolder folder;
    folder.Write("job.sjr", "old");
    for (int link = 0; link <= kLongestLinkChain; ++link)
        std::filesystem::create_symlink(link == kLongestLinkChain ? "job.sjr" : std::to_string(link + 1),
                                        folder / std::to_string(link));
    // "1" is the start of a chain of kLongestLinkChain links, "0" of one more.
    ASSERT_TRUE(ReadFileBytes(folder / "1"));
    ASSERT_FALSE(ReadFileBytes(folder / "0")) << "the system follows no longer chain";

    EXPECT_FALSE(WriteFileAtomically(folder / "0", "refused"));
    EXPECT_EQ(folder.Read("job.sjr"), "old");
    EXPECT_TRUE(WriteFileAtomically(folder / "1", "new"));
    EXPECT_EQ(folder.Read("job.sjr"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "1"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), kLongestLinkChain + 2);
}

TEST(Files, AFailedSyncOfTheNewFileIsAFailedSaveThatChangesNothing)
{
    // The new bytes never take the name unless the disk has them: the old file stays byte for byte,
    // with its permissions, and the temporary file is gone.
    TempFolder folder;
    folder.Write("job.sjr", std::string("old\0job\r\n\xFF", 10));
    std::filesystem::permissions(folder / "job.sjr", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write |
                                                         std::filesystem::perms::group_read);
    std::filesystem::create_symlink("job.sjr", folder / "link.sjr");
    const auto before = Contents(folder.path());
    for (const char* name : {"job.sjr", "link.sjr", "new.sjr"}) {
        SCOPED_TRACE(name);
        const FileSyncTestScope failing(FileSync::NewFile, EIO);
        const WriteResult written = WriteFileAtomically(folder / name, "new");
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error, "The file " + (folder / name).string() +
                                     " could not be written to the disk (Input/output error); nothing was changed.");
        EXPECT_EQ(Contents(folder.path()), before);
    }
}

TEST(Files, AFailedSyncOfTheFolderIsAFailedSaveUnlessTheFolderCannotBeSynced)
{
    // After the rename the file holds the new bytes whatever the folder's sync answers; a failure
    // is reported so that the user saves again. A folder we may not read, or whose file system has
    // no folder sync, is not synced.
    const struct {
        int error;
        bool saved;
    } cases[] = {{EIO, false}, {ENOSPC, false}, {EROFS, false}, {EACCES, true}, {EINVAL, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        TempFolder folder;
        folder.Write("job.sjr", "old");
        const FileSyncTestScope failing(FileSync::Folder, c.error);
        const WriteResult written = WriteFileAtomically(folder / "job.sjr", "new");
        EXPECT_EQ(static_cast<bool>(written), c.saved);
        if (!c.saved) {
            EXPECT_EQ(written.error, "The file " + (folder / "job.sjr").string() +
                                         " was written, but the disk did not confirm it (" +
                                         std::generic_category().message(c.error) +
                                         "): it may be lost if the power fails. Save it again.");
        }
        EXPECT_EQ(folder.Read("job.sjr"), "new");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
    }
}

TEST(Files, AFolderThatMayNotBeReadStillTakesASave)
{
    // Writing into a folder and renaming in it need no right to read it, but its sync does: a save
    // there keeps working, its file synced. As root the save runs as "nobody", who may not read it.
    using std::filesystem::perms;
    TempFolder folder;
    folder.Write("job.sjr", "old");
    std::filesystem::permissions(folder / "job.sjr",
                                 perms::owner_read | perms::owner_write | perms::others_read | perms::others_write);
    std::filesystem::permissions(folder.path(),
                                 perms::owner_write | perms::owner_exec | perms::others_write | perms::others_exec);
    const auto save = [&] { return static_cast<bool>(WriteFileAtomically(folder / "job.sjr", "new")); };
    bool saved = false;
    if (geteuid() == 0) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            _exit(save() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "could not become another user";
        saved = WEXITSTATUS(status) == 1;
    } else {
        saved = save();
    }
    std::filesystem::permissions(folder.path(), perms::owner_all);
    EXPECT_TRUE(saved);
    EXPECT_EQ(folder.Read("job.sjr"), "new");
}

TEST(Files, AWriteProtectedFileIsNeitherReplacedNorDeletedByAnyone)
{
    // Tests run as root, who may write any file: the permission bits alone decide.
    using std::filesystem::perms;
    TempFolder folder;
    const struct {
        perms mode;
        bool isProtected;
    } cases[] = {
        {perms::owner_read | perms::group_read | perms::others_read, true},
        {perms::none, true},
        {perms::owner_read | perms::owner_exec, true},
        {perms::owner_read | perms::owner_write, false},
        {perms::owner_read | perms::others_write, false},
        {perms::owner_read | perms::group_write, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        folder.Write("f.txt", "old");
        std::filesystem::permissions(folder / "f.txt", c.mode);
        EXPECT_EQ(IsWriteProtected(folder / "f.txt"), c.isProtected);
        const WriteResult written = WriteFileAtomically(folder / "f.txt", "new");
        EXPECT_EQ(static_cast<bool>(written), !c.isProtected);
        if (c.isProtected) {
            EXPECT_EQ(written.error, "The file " + (folder / "f.txt").string() + " is write-protected.");
            std::filesystem::permissions(folder / "f.txt", perms::owner_read, std::filesystem::perm_options::add);
            EXPECT_EQ(folder.Read("f.txt"), "old");
            std::filesystem::permissions(folder / "f.txt", c.mode);
            EXPECT_FALSE(DeleteFile(folder / "f.txt"));
            EXPECT_TRUE(std::filesystem::exists(folder / "f.txt"));
        } else {
            // The new file keeps the old one's permissions.
            EXPECT_EQ(std::filesystem::status(folder / "f.txt").permissions(), c.mode);
            EXPECT_TRUE(DeleteFile(folder / "f.txt"));
            EXPECT_FALSE(std::filesystem::exists(folder / "f.txt"));
        }
        std::error_code ignored;
        std::filesystem::permissions(folder / "f.txt", perms::owner_all, ignored);
        std::filesystem::remove(folder / "f.txt", ignored);
    }
    EXPECT_FALSE(IsWriteProtected(folder / "missing.txt"));
    EXPECT_FALSE(DeleteFile(folder / "missing.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0) << "no temporary file left";
}

TEST(Files, DeleteRemovesARegularFileOnly)
{
    // What has taken a job file's name: only a file goes, and a link to one goes itself, leaving the
    // file it leads to.
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> make;
        bool deleted;
    } cases[] = {
        {"a file", [](const TempFolder& f) { f.Write("job.sjr", "job"); }, true},
        {"an empty folder", [](const TempFolder& f) { std::filesystem::create_directory(f / "job.sjr"); }, false},
        {"a folder with a file",
         [](const TempFolder& f) {
             std::filesystem::create_directory(f / "job.sjr");
             f.Write("job.sjr/inside", "x");
         },
         false},
        {"a link to a file",
         [](const TempFolder& f) {
             f.Write("target.sjr", "job");
             std::filesystem::create_symlink("target.sjr", f / "job.sjr");
         },
         true},
        {"a link to a folder",
         [](const TempFolder& f) {
             std::filesystem::create_directory(f / "target");
             std::filesystem::create_symlink("target", f / "job.sjr");
         },
         false},
        {"a link to nothing", [](const TempFolder& f) { std::filesystem::create_symlink("gone.sjr", f / "job.sjr"); },
         false},
        {"a named pipe", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "job.sjr").c_str(), 0644), 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.make(folder);
        auto expected = Contents(folder.path());
        EXPECT_EQ(DeleteFile(folder / "job.sjr"), c.deleted);
        if (c.deleted) expected.erase("job.sjr");
        EXPECT_EQ(Contents(folder.path()), expected);
    }
}

TEST(Files, AReadOnlyFolderReportsTheFailure)
{
    // The temporary file is refused, but the message is of the user's file, with the system's
    // reason: a file that was there could not be replaced, a new one could not be created.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    folder.Write("f.txt", "old");
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const WriteResult replaced = WriteFileAtomically(folder / "f.txt", "new");
    const WriteResult created = WriteFileAtomically(folder / "new.txt", "new");
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(replaced.error, "The file " + (folder / "f.txt").string() + " could not be replaced: Permission denied.");
    EXPECT_FALSE(created);
    EXPECT_EQ(created.error, "The file " + (folder / "new.txt").string() + " could not be created: Permission denied.");
    EXPECT_EQ(folder.Read("f.txt"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing else made";
}

TEST(Files, AFailedSaveNamesTheChosenFileAndTheSystemsReason)
{
    // What fails first may be the temporary file beside the chosen one, or its rename; the message
    // speaks of the chosen file all the same, "created" only when it was not there. A name longer
    // than the file system takes cannot even be looked up, and no file can have it.
    TempFolder folder;
    std::filesystem::create_directory(folder / "a folder");
    const struct {
        std::string name;
        std::string error; // after "The file <path>"
    } cases[] = {
        {"Unit 3/5 Main St.sjr", " could not be created: No such file or directory."},
        {std::string(256, 'j'), " could not be created: File name too long."},
        {"a folder", " could not be replaced: Is a directory."},
    };
    const auto before = Contents(folder.path());
    for (const auto& c : cases) {
        const WriteResult written = WriteFileAtomically(folder / c.name, "new");
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error, "The file " + (folder / c.name).string() + c.error);
        EXPECT_EQ(Contents(folder.path()), before) << c.name;
    }
}

TEST(Files, EveryNameTheFileSystemTakesIsSavedAndKept)
{
    // The temporary file of a save, and of a kept copy, has a short name of its own: a name made
    // from the file's own with something added would be too long for a file whose name is as long
    // as the file system takes, and such a file could never be saved. Nothing else is left behind.
    const std::string longest(255, 'j');
    const std::string longestKept(251, 'k'); // its copy "<name>.bak" is the longest name
    const struct {
        const char* what;
        std::string name;
        bool exists;
    } cases[] = {
        {"a new file of the longest name", longest, false},
        {"a file of the longest name replaced", longest, true},
        {"a job file's name with its extension", std::string(240, 'j') + ".sjr", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        if (c.exists) folder.Write(c.name, "old");
        const WriteResult written = WriteFileAtomically(folder / c.name, "new");
        EXPECT_TRUE(written) << written.error;
        EXPECT_EQ(folder.Read(c.name), "new");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }

    TempFolder folder;
    folder.Write(longestKept, "foreign content");
    const WriteResult kept = KeepBackupCopy(folder / longestKept);
    EXPECT_TRUE(kept) << kept.error;
    EXPECT_EQ(folder.Read(longestKept + ".bak"), "foreign content");
    EXPECT_EQ(folder.Read(longestKept), "foreign content");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(Files, ATemporaryFileLeftByAnEarlierRunIsNeitherTakenNorTouched)
{
    // A run that ended in the middle of a save leaves its temporary file; a later run with the same
    // process id would come to the same names. A save never writes into a file that is there: it
    // takes the next name free, and what was left stays as it was.
    TempFolder folder;
    std::filesystem::path first;
    {
        const FileSyncTestScope syncs;
        ASSERT_TRUE(WriteFileAtomically(folder / "job.sjr", "first"));
        ASSERT_FALSE(syncs.Synced().empty());
        first = syncs.Synced()[0].path;
    }
    // ".spanwright-<process>-<serial>.tmp": the names the next saves come to.
    const std::string name = first.filename().string();
    const std::size_t dash = name.rfind('-');
    ASSERT_NE(dash, std::string::npos) << name;
    const std::string prefix = name.substr(0, dash + 1);
    const unsigned serial = static_cast<unsigned>(std::stoul(name.substr(dash + 1)));
    for (unsigned next = serial + 1; next <= serial + 3; ++next)
        folder.Write(prefix + std::to_string(next) + ".tmp", "left by run " + std::to_string(next));
    const auto left = Contents(folder.path());

    const FileSyncTestScope syncs;
    const WriteResult written = WriteFileAtomically(folder / "job.sjr", "second");
    EXPECT_TRUE(written) << written.error;
    EXPECT_EQ(folder.Read("job.sjr"), "second");
    ASSERT_FALSE(syncs.Synced().empty());
    EXPECT_EQ(syncs.Synced()[0].path.filename().string(), prefix + std::to_string(serial + 4) + ".tmp");
    auto after = Contents(folder.path());
    auto expected = left;
    after.erase("job.sjr");
    expected.erase("job.sjr");
    EXPECT_EQ(after, expected) << "what was left stays as it was";
}

TEST(Files, KeepsABackupCopy)
{
    TempFolder folder;
    folder.Write("list.txt", "foreign content");
    ASSERT_TRUE(KeepBackupCopy(folder / "list.txt"));
    EXPECT_EQ(folder.Read("list.txt.bak"), "foreign content");
    EXPECT_EQ(folder.Read("list.txt"), "foreign content");
}

TEST(Files, ABackupCopyIsOnTheDiskBeforeItTakesItsName)
{
    // Otherwise a power failure could leave an empty backup beside a list file that already holds
    // the new list: the copy is synced under its temporary name, and a copy the disk did not take
    // is a failed keep that changes nothing.
    TempFolder folder;
    folder.Write("list.txt", "foreign content");
    {
        const FileSyncTestScope syncs;
        ASSERT_TRUE(KeepBackupCopy(folder / "list.txt"));
        ASSERT_EQ(syncs.Synced().size(), 1u);
        EXPECT_EQ(syncs.Synced()[0].sync, FileSync::NewFile);
        const std::filesystem::path synced = syncs.Synced()[0].path;
        EXPECT_EQ(synced.parent_path(), folder.path());
        EXPECT_NE(synced.filename(), "list.txt.bak");
        EXPECT_FALSE(std::filesystem::exists(synced)) << synced << " has taken the backup's name";
    }
    EXPECT_EQ(folder.Read("list.txt.bak"), "foreign content");

    folder.Write("list.txt", "newer foreign content");
    const auto before = Contents(folder.path());
    const FileSyncTestScope failing(FileSync::NewFile, EIO);
    const WriteResult kept = KeepBackupCopy(folder / "list.txt");
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.error, "The file " + (folder / "list.txt").string() + " could not be kept as " +
                              (folder / "list.txt.bak").string() +
                              ": the copy could not be written to the disk (Input/output error); nothing was changed.");
    EXPECT_EQ(Contents(folder.path()), before) << "the file and its older copy as they were, no temporary file left";
}

TEST(Files, ABackupCopyThatCannotTakeItsNameLeavesNothingBehind)
{
    // A folder that has taken the backup's name, with an older copy in it: the copy is made and synced
    // but cannot take the name, nor can the file be moved aside, whoever runs the program. The keep
    // fails, the file and the folder with what it holds stay as they were, and the copy is gone.
    TempFolder folder;
    folder.Write("list.txt", "foreign content");
    std::filesystem::create_directory(folder / "list.txt.bak");
    folder.Write("list.txt.bak/list.txt", "an older copy");
    const auto before = Contents(folder.path());
    const FileSyncTestScope syncs;
    const WriteResult kept = KeepBackupCopy(folder / "list.txt");
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.error, "The file " + (folder / "list.txt").string() + " could not be kept as " +
                              (folder / "list.txt.bak").string() + ": Is a directory.");
    ASSERT_EQ(syncs.Synced().size(), 1u) << "the copy was made before its rename failed";
    EXPECT_EQ(Contents(folder.path()), before) << "the file and the folder as they were, no temporary file left";
}

TEST(Files, AFileLargerThanAnyListIsNotRead)
{
    // Reading a file takes about twice its size in memory, so that a list file of hundreds of
    // megabytes would exhaust it at start-up. A file larger than kLargestTextFile is treated as one
    // that cannot be read.
    TempFolder folder;
    folder.Write("huge.txt", "");
    std::filesystem::resize_file(folder / "huge.txt", kLargestTextFile + 1); // sparse: no disk used
    EXPECT_FALSE(ReadTextFileLines(folder / "huge.txt"));
    EXPECT_FALSE(ReadFileBytes(folder / "huge.txt", kLargestTextFile));
    EXPECT_FALSE(ReadFileBytes(folder / "huge.txt", 10));

    folder.Write("largest.txt", "");
    std::filesystem::resize_file(folder / "largest.txt", kLargestTextFile);
    const auto lines = ReadTextFileLines(folder / "largest.txt");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().size(), kLargestTextFile);

    // A file without a size of its own (a device) is read only until it proves too large.
    std::filesystem::create_symlink("/dev/zero", folder / "endless.txt");
    EXPECT_FALSE(ReadTextFileLines(folder / "endless.txt"));
}

TEST(Files, ABackupCopyIsCopiedNotReadIntoMemory)
{
    TempFolder folder;
    folder.Write("list.txt", "");
    std::filesystem::resize_file(folder / "list.txt", kLargestTextFile + 1);
    folder.Write("list.txt.bak", "an older copy");
    ASSERT_TRUE(KeepBackupCopy(folder / "list.txt"));
    EXPECT_EQ(std::filesystem::file_size(folder / "list.txt.bak"), kLargestTextFile + 1);
    EXPECT_EQ(std::filesystem::file_size(folder / "list.txt"), kLargestTextFile + 1);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2); // no temporary file left
}

} // namespace
} // namespace spanwright
