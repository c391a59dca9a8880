#include "core/util/files.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "core/util/text.h"

namespace spanwright {

namespace {
std::filesystem::path& Folder()
{
    static std::filesystem::path folder = std::filesystem::current_path();
    return folder;
}
} // namespace

const std::filesystem::path& ProgramFolder() { return Folder(); }
void SetProgramFolder(const std::filesystem::path& folder) { Folder() = folder; }

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::uintmax_t largest)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    // A file that says it is too large is not opened; one that grows, or a device without a size,
    // is read only until it proves too large.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > largest) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content;
    char chunk[65536];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > largest - content.size()) return std::nullopt;
        content.append(chunk, got);
    }
    if (in.bad()) return std::nullopt;
    return content;
}

std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& path)
{
    const auto bytes = ReadFileBytes(path, kLargestTextFile);
    if (!bytes) return std::nullopt;
    return SplitTextLines(*bytes);
}

std::vector<std::string> SplitTextLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(DecodeCp1252(line));
        start = end + 1;
    }
    return lines;
}

bool IsWriteProtected(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return false;
    return (status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

bool DeleteFile(const std::filesystem::path& path)
{
    // A folder (even an empty one), a device or a link that leads nowhere is no file the program
    // wrote: it stays.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::status(path, ec)) || IsWriteProtected(path)) return false;
    // unlink removes the name itself (a link, not the file it leads to) and never a folder, should one
    // take the name meanwhile.
    return ::unlink(path.c_str()) == 0;
}

namespace {

struct SyncTestState {
    bool recording = false;
    std::optional<FileSync> failing;
    int error = 0;
    std::vector<SyncedPath> synced;
};
SyncTestState& SyncTest()
{
    static SyncTestState state;
    return state;
}

std::string SystemError(int error) { return std::generic_category().message(error); }

// The file a save of `path` replaces: `path` itself, or the end of its chain of links, a relative
// link read from the folder that holds it (as the system reads it). Nothing when the chain loops or
// is longer than the system would follow.
std::optional<std::filesystem::path> FileBehindLinks(const std::filesystem::path& path)
{
    std::filesystem::path file = path;
    for (int links = 0; links <= kLongestLinkChain; ++links) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return file;
        const std::filesystem::path next = std::filesystem::read_symlink(file, ec);
        if (ec) return std::nullopt;
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return std::nullopt;
}

// Makes the system write what it holds of an open file or folder to the disk: 0, or the errno of the
// failure.
int Sync(int descriptor, FileSync what, const std::filesystem::path& path)
{
    SyncTestState& test = SyncTest();
    if (test.recording) {
        test.synced.push_back({what, path});
        if (test.failing == what) return test.error;
    }
    while (::fsync(descriptor) != 0)
        if (errno != EINTR) return errno;
    return 0;
}

// Opens a file or folder by its name and syncs it: 0, or the errno of the failure.
int SyncByName(const std::filesystem::path& path, int flags, FileSync what)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (descriptor < 0) return errno;
    const int error = Sync(descriptor, what, path);
    ::close(descriptor);
    return error;
}

// Syncs the folder, so that a rename in it survives a power failure: 0, or the errno of the failure.
int SyncFolder(const std::filesystem::path& folder) { return SyncByName(folder, O_DIRECTORY, FileSync::Folder); }

// A new, empty file of the program's own in a folder, open for writing: its descriptor and name, or
// (descriptor -1) the errno of the failure. The name is short and of its own
// ("<folder>/.spanwright-<process>-<serial>.tmp"), not the name of the file it will become with
// something added, so that a file whose name is as long as the file system takes can still be written
// through it. It is made with O_EXCL, so it is never a file that was there: a name that is taken
// (left by an earlier run with the same process id) is passed over.
struct TemporaryFile {
    int descriptor = -1;
    int error = 0;
    std::filesystem::path path;
};
TemporaryFile CreateTemporaryFile(const std::filesystem::path& folder)
{
    static std::atomic<unsigned> serial{0};
    // A folder full of taken names is no folder to write in: after so many the last failure stands.
    constexpr int kAttempts = 100;
    TemporaryFile made;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        made.path = folder / (".spanwright-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp");
        made.descriptor = ::open(made.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made.descriptor >= 0) return made;
        made.error = errno;
        if (made.error != EEXIST) break;
    }
    return made;
}

// The folder that holds a file, as a path that can be joined to and opened ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Writes all the bytes to an open file: 0, or the errno of the failure.
int WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

FileSyncTestScope::FileSyncTestScope() { SyncTest() = SyncTestState{true, std::nullopt, 0, {}}; }
FileSyncTestScope::FileSyncTestScope(FileSync failing, int error)
{
    SyncTest() = SyncTestState{true, failing, error, {}};
}
FileSyncTestScope::~FileSyncTestScope() { SyncTest() = SyncTestState{}; }
const std::vector<SyncedPath>& FileSyncTestScope::Synced() const { return SyncTest().synced; }

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string named = "The file " + path.string();
    // A job kept in a shared folder and linked from another: the shared file takes the new bytes,
    // and the link stays a link. Renaming over the link would replace it with a plain file and leave
    // the shared file as it was.
    const auto file = FileBehindLinks(path);
    if (!file)
        return WriteResult::Failed(named +
                                   " was not saved: its symbolic links lead in a circle or are too many to follow.");
    if (IsWriteProtected(*file)) return WriteResult::Failed(named + " is write-protected.");
    const std::filesystem::path folder = FolderOf(*file);

    // A failure is the user's file's, said with the system's reason: the file could not be created
    // when it was not there (a name too long to look up cannot be there either), else (also when the
    // folder does not let us see) not replaced; the temporary file is the program's own affair.
    std::error_code ec;
    const auto old = std::filesystem::status(*file, ec);
    const bool missing = old.type() == std::filesystem::file_type::not_found || ec == std::errc::filename_too_long;
    const std::string notMade = named + (missing ? " could not be created: " : " could not be replaced: ");

    const TemporaryFile made = CreateTemporaryFile(folder);
    if (made.descriptor < 0) return WriteResult::Failed(notMade + SystemError(made.error) + ".");
    const int descriptor = made.descriptor;
    const std::filesystem::path& temporary = made.path;
    const auto fail = [&](std::string why) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return WriteResult::Failed(std::move(why));
    };
    if (const int error = WriteAll(descriptor, bytes); error != 0) {
        ::close(descriptor);
        return fail(named + " could not be written completely: " + SystemError(error) + ".");
    }
    // The new file keeps what the user allowed of the old one (a file shared with a group, say).
    if (std::filesystem::exists(old)) std::filesystem::permissions(temporary, old.permissions(), ec);
    // Synced before it takes the name: otherwise a power failure can leave the name on an empty or
    // partly written file, although the save was reported done.
    if (const int error = Sync(descriptor, FileSync::NewFile, temporary); error != 0) {
        ::close(descriptor);
        return fail(named + " could not be written to the disk (" + SystemError(error) + "); nothing was changed.");
    }
    if (::close(descriptor) != 0) return fail(named + " could not be written completely: " + SystemError(errno) + ".");
    std::filesystem::rename(temporary, *file, ec);
    if (ec) return fail(notMade + ec.message() + ".");
    // The rename lives in the folder: synced, the new name survives a power failure too. A folder we
    // may not read cannot be synced by us, nor can one whose file system does not sync folders; the
    // file itself is on the disk, and at worst the old file comes back whole.
    if (const int error = SyncFolder(folder); error != 0 && error != EACCES && error != EINVAL)
        return WriteResult::Failed(named + " was written, but the disk did not confirm it (" + SystemError(error) +
                                   "): it may be lost if the power fails. Save it again.");
    return {};
}

WriteResult WriteTextFileLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) {
        const auto encoded = EncodeCp1252(line);
        if (!encoded)
            return WriteResult::Failed("The file " + path.string() +
                                       " was not written: it would hold characters that the file cannot store.");
        bytes += *encoded;
        bytes += "\r\n";
    }
    return WriteFileAtomically(path, bytes);
}

WriteResult KeepBackupCopy(const std::filesystem::path& path)
{
    std::filesystem::path backup = path;
    backup += ".bak";
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        // Copied to a temporary file, which is synced to the disk and then takes the backup's name,
        // as every write is: otherwise a power failure could leave an empty backup beside a file
        // that already holds what replaced it. The temporary file is made under a short name of its
        // own, and the copy fills it.
        if (const TemporaryFile made = CreateTemporaryFile(FolderOf(backup)); made.descriptor >= 0) {
            ::close(made.descriptor);
            const std::filesystem::path& temporary = made.path;
            const auto removeTemporary = [&temporary] {
                std::error_code ignored;
                std::filesystem::remove(temporary, ignored);
            };
            if (std::filesystem::copy_file(path, temporary, std::filesystem::copy_options::overwrite_existing, ec)) {
                if (const int error = SyncByName(temporary, 0, FileSync::NewFile); error != 0) {
                    removeTemporary();
                    return WriteResult::Failed("The file " + path.string() + " could not be kept as " +
                                               backup.string() + ": the copy could not be written to the disk (" +
                                               SystemError(error) + "); nothing was changed.");
                }
                std::filesystem::rename(temporary, backup, ec);
                if (!ec) return {};
            }
            removeTemporary();
        }
    }
    // A file we cannot read can still be moved aside, so that it is not lost by the overwrite.
    std::filesystem::rename(path, backup, ec);
    if (ec)
        return WriteResult::Failed("The file " + path.string() + " could not be kept as " + backup.string() + ": " +
                                   ec.message() + ".");
    return {};
}

} // namespace spanwright
