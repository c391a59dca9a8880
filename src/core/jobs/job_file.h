#pragma once
// The job file: the data-file signature (39 characters, no line break), then the job record, the LVL
// member records, the other timber member records and the material records, each preceded by its
// length in five zero-padded digits. 8-bit Windows-1252 text, no line breaks of its own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/jobs/job.h"
#include "core/util/files.h"

namespace spanwright {

inline constexpr std::string_view kJobFileExtension = ".sjr";
inline constexpr std::string_view kJobFileFilter = "Spanwright Job Record|*.sjr";
inline constexpr std::string_view kFileOpenErrorTitle = "File Open Error";

// The job file a save dialog's choice names: every job file's name ends in ".sjr", in any letter
// case, so that Open lists it; a chosen file name that does not gets it added, whatever full stops it
// holds ("J. Smith" is saved as "J. Smith.sjr", "Shed.txt" as "Shed.txt.sjr"). Folders do not count.
std::string JobFileNameWithExtension(std::string chosen);

// The file name Save proposes for a job: its title with every character a file name cannot hold
// replaced by "-": "/", which would make the rest a file in a folder of the title's first part
// ("Unit 3/5 Main St" proposes "Unit 3-5 Main St"), and the control characters (a tab, a line break,
// U+007F and U+0080 to U+009F), which no one could type back in the dialog. What the user then
// types in the dialog is taken as typed.
std::string ProposedJobFileName(std::string_view title);

// Whether two paths name the same job file: compared in their canonical form (links followed, "."
// and ".." taken out) when both files exist, else as they are written. One file is never open in two
// job windows, however its path is spelled.
bool SameJobFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The bytes of the job's file. Fails, with the reason, when a record is longer than 99,999
// characters or holds a character a job file cannot store.
WriteResult JobFileBytes(const Job& job, std::string& bytes);

// Writes the job's file: a temporary file beside it that then takes its name, so the old file stays
// whole until the new one is complete. False, with the reason, when nothing was written.
WriteResult SaveJobRecord(const Job& job, const std::filesystem::path& FileName);

// A job read from a job file's bytes, or nothing when they are not a valid job file: a signature that
// differs, a length that is not a number, negative or runs past the end, a record type other than
// "01" to "03", a record whose fields cannot be read, a member type outside 0 to 19, a cost that is
// no amount, a counter list that cannot be read, has more than 19 counters or holds a counter below
// 1 (a group's next number, which starts at 1 and only grows), or a job that could not be written
// again (a record that would grow past 99,999 characters). Fewer than five
// characters after a record end the records. The job read has no unsaved changes.
std::optional<Job> ReadJobFile(std::string_view bytes);

// A file far larger than any real job (a thousand members take about 230 KB) is not read: it is
// reported as a file that cannot be opened, never read into memory whole.
inline constexpr std::uintmax_t kLargestJobFile = 64 * 1024 * 1024;

// Reading a job file: the job, or the message that says why there is none ("Unable to open the Job
// Record file ..." or "File ... is an invalid Job Record file format"), to be shown with the title
// kFileOpenErrorTitle. `FileName` is the full path as the user chose it; messages name it so.
struct OpenedJob {
    std::optional<Job> job;
    std::string message;
};
OpenedJob OpenJobRecord(const std::string& FileName);

std::string UnableToOpenJobFileMessage(std::string_view FileName);
std::string InvalidJobFileMessage(std::string_view FileName);

} // namespace spanwright
