#pragma once
// Files of the program folder: 8-bit text files with CR LF lines, read whole and replaced
// atomically, so an old file stays intact until its replacement is complete.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spanwright {

// The outcome of a write: ok, or the reason it failed, in words a message box can show.
struct WriteResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static WriteResult Failed(std::string why) { return {false, std::move(why)}; }
};

// The folder of the program: list files, help documents and pictures lie in it.
const std::filesystem::path& ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);

// The largest text file the program reads: far more than any list it writes. A larger file is
// taken as one that cannot be read (it is no list of ours), so that reading it can never exhaust
// the memory.
inline constexpr std::uintmax_t kLargestTextFile = 16 * 1024 * 1024;

// The raw bytes of a file; nothing when it cannot be opened or read, or holds more than `largest`
// bytes (it is then not read whole).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

// The lines of a Windows-1252 text file as UTF-8, without their line ends (CR LF; a bare LF is
// taken as a line end too). Nothing when the file cannot be opened or read or is larger than
// kLargestTextFile. A file without any character has no lines; a last line without a line end is
// still a line.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& path);

// The lines of a text file's bytes as ReadTextFileLines gives them.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// A file whose permission bits allow no one to write it: the user has protected it, and the program
// neither replaces nor deletes it, whoever runs it (the superuser could do both).
bool IsWriteProtected(const std::filesystem::path& path);

// Replaces the file with the given bytes: they go to a temporary file in the same folder, which is
// synced to the disk, then takes the file's name and the old file's permissions; the folder is synced
// after the rename, so that a save reported done survives a power failure. On failure the old file
// is untouched and the temporary file removed. A write-protected file is not replaced. The temporary
// file has a short hidden name of its own, so that every name the file system takes can be written.
// A failure is said of the file itself, with the system's reason: "could not be created" when it was
// not there (also when its name is too long to be looked up: no file can have it), else "could not
// be replaced".
//
// Through a symbolic link, the file at the end of its chain of links is replaced (the temporary file
// lies in that file's folder, so that the rename stays on one file system) and every link stays as it
// was; a link to a missing file creates that file where the link leads. A chain that loops or is
// longer than kLongestLinkChain is not followed, and nothing is written.
//
// Every failed sync is a failed save, except the folder's when the program may not read the folder or
// its file system does not sync folders: the file itself is on the disk then. When the folder's sync
// fails, the file already holds the new bytes; the save is reported as failed so that it is made again.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The most links a save follows from the name it is given to the file it replaces: as many as the
// system follows when it opens a file.
inline constexpr int kLongestLinkChain = 40;

// For tests: while a FileSyncTestScope exists, every sync is recorded (what was synced: the
// temporary file of WriteFileAtomically or KeepBackupCopy, the folder after a save's rename), and
// the sync of the kind given as `failing`, if any, fails with the system error `error` (an errno
// value such as EIO) instead of being made. The program never makes one; it is meant for one
// thread, one scope at a time.
enum class FileSync { NewFile, Folder };
struct SyncedPath {
    FileSync sync;
    std::filesystem::path path;
};
class FileSyncTestScope {
public:
    FileSyncTestScope();
    FileSyncTestScope(FileSync failing, int error);
    ~FileSyncTestScope();
    FileSyncTestScope(const FileSyncTestScope&) = delete;
    FileSyncTestScope& operator=(const FileSyncTestScope&) = delete;

    const std::vector<SyncedPath>& Synced() const;
};

// Deletes a regular file; false when it could not be deleted, is not there, is write-protected or
// is anything but a regular file (a folder, even an empty one, is never removed). A symbolic link to
// a regular file is removed itself; the file it leads to stays.
bool DeleteFile(const std::filesystem::path& path);

// Writes UTF-8 lines as a Windows-1252 text file, every line (the last one too) ending in CR LF,
// atomically. A line with a character that Windows-1252 has not fails the write; nothing is written.
WriteResult WriteTextFileLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Keeps an existing file as `<name>.bak` beside it (replacing an older copy): copied when it can be
// read (whatever its size: it is copied, not read into memory), else moved aside. The copy is made
// in a temporary file (a short name of its own, as a write's) that is synced to the disk before it
// takes the backup's name; when that sync fails the keep fails and the file and its older copy stay
// as they were, so the caller must not replace the file. A copy that cannot be made or cannot take
// the backup's name is given up for the move; when that fails too (a folder has taken the backup's
// name), the keep fails and the file and what has the backup's name stay as they were. No temporary
// file is left behind.
WriteResult KeepBackupCopy(const std::filesystem::path& path);

} // namespace spanwright
