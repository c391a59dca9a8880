#include "core/jobs/job_file.h"

#include <algorithm>

#include "core/jobs/job_rows.h"
#include "core/util/length_prefixed.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// A record lies in the file as its 8-bit bytes, its length read leniently: five characters that
// hold no number give an empty record, which has no record type and makes the file invalid.
constexpr LengthPrefixedFormat kRecordFormat{CharacterUnit::Byte, LengthReading::LeadingWholeNumber,
                                             kLongestRecordLength, false};

// Appends a record with its length; false when it is too long or cannot be stored in 8 bits.
bool AppendRecord(std::string& bytes, std::string_view record, std::string& why)
{
    const auto encoded = EncodeCp1252(record);
    if (!encoded) {
        why = "The Job Record was not saved: it holds characters that a Job Record file cannot store.";
        return false;
    }
    const auto field = LengthPrefixed(*encoded, kRecordFormat);
    if (!field) {
        why = "The Job Record was not saved: one of its records is longer than 99,999 characters, which a Job "
              "Record file cannot hold.";
        return false;
    }
    bytes += *field;
    return true;
}

// A member record as the reader checks it: nothing when it is not one the program could have written.
std::optional<MemberRecordFields> ReadableMember(std::string_view record)
{
    auto fields = ReadMemberRecord(record);
    if (!fields || fields->MemberType < 0 || fields->MemberType > 19) return std::nullopt;
    if (!MemberCost(fields->OrderLength, fields->Quantity, fields->CostPerMetre)) return std::nullopt;
    return fields;
}

bool ReadableMaterial(std::string_view record)
{
    const auto fields = ReadMaterialRecord(record);
    return fields && MaterialCost(fields->Quantity, fields->Cost);
}

} // namespace

WriteResult JobFileBytes(const Job& job, std::string& bytes)
{
    bytes.assign(DataFileSignature);
    std::string why;
    if (!AppendRecord(bytes, job.CreateJobRecord(), why)) return WriteResult::Failed(why);
    for (const auto& row : job.LVLMembers())
        if (!AppendRecord(bytes, row.Record, why)) return WriteResult::Failed(why);
    for (const auto& record : job.OtherMembers())
        if (!AppendRecord(bytes, record, why)) return WriteResult::Failed(why);
    for (const auto& record : job.Materials())
        if (!AppendRecord(bytes, record, why)) return WriteResult::Failed(why);
    return {};
}

WriteResult SaveJobRecord(const Job& job, const std::filesystem::path& FileName)
{
    std::string bytes;
    if (auto made = JobFileBytes(job, bytes); !made) return made;
    return WriteFileAtomically(FileName, bytes);
}

std::optional<Job> ReadJobFile(std::string_view bytes)
{
    if (bytes.size() < DataFileSignature.size() || bytes.substr(0, DataFileSignature.size()) != DataFileSignature)
        return std::nullopt;
    std::string_view rest = bytes.substr(DataFileSignature.size());
    Job job;
    std::optional<std::string> counterList;
    // The rows are placed once the file's counters are known: the LVL members are ordered by the
    // position of their group among them, so a saved job reads back in the order it was shown.
    struct MemberRow {
        std::string record;
        bool lvl;
    };
    std::vector<MemberRow> members;
    std::vector<std::string> materials;
    while (!rest.empty()) {
        // Fewer characters than a length takes end the records: a line end that an editor added
        // after the last record does no harm.
        if (rest.size() < kLengthFieldSize) break;
        const auto bytesOfRecord = TakeLengthPrefixed(rest, kRecordFormat);
        if (!bytesOfRecord) return std::nullopt;
        std::string record = DecodeCp1252(*bytesOfRecord);

        const std::string_view type = std::string_view(record).substr(0, 2);
        if (type == "01") {
            auto fields = ReadJobRecord(record);
            if (!fields) return std::nullopt;
            job.Details = std::move(fields->Details);
            counterList = std::move(fields->NextMemberIDs);
        } else if (type == "02") {
            const auto fields = ReadableMember(record);
            if (!fields) return std::nullopt;
            members.push_back({std::move(record), IsLVLMemberRecord(fields->MemberType, fields->MaterialType)});
        } else if (type == "03") {
            if (!ReadableMaterial(record)) return std::nullopt;
            materials.push_back(std::move(record));
        } else {
            return std::nullopt;
        }
    }
    if (counterList && !counterList->empty()) {
        auto counters = ReadMemberIDCounters(*counterList);
        if (!counters || counters->size() > kMostMemberGroups) return std::nullopt;
        // A group's next number starts at 1 and only grows: the program never writes a counter
        // below 1, which would name the next member "Other -5" or "Rafter 0".
        for (const MemberIDCounter& counter : *counters)
            if (counter.NextMemberID < 1) return std::nullopt;
        job.SetMemberIDCounters(std::move(*counters));
    }
    for (auto& member : members) {
        if (member.lvl)
            job.PutLVLMemberInGrid(std::move(member.record), 0);
        else
            job.PutOtherMemberInGrid(std::move(member.record), 0);
    }
    for (auto& material : materials) job.PutMaterialInGrid(std::move(material), 0);
    // A job the program opens, it can save again. A job record without counters is written with the
    // new job's counters, which can take it past 99,999 characters; such a file is refused here
    // rather than found unsavable after the user's changes.
    std::string written;
    if (!JobFileBytes(job, written)) return std::nullopt;
    return job;
}

OpenedJob OpenJobRecord(const std::string& FileName)
{
    const auto bytes = ReadFileBytes(std::filesystem::path(FileName), kLargestJobFile);
    if (!bytes) return {std::nullopt, UnableToOpenJobFileMessage(FileName)};
    auto job = ReadJobFile(*bytes);
    if (!job) return {std::nullopt, InvalidJobFileMessage(FileName)};
    return {std::move(job), {}};
}

std::string UnableToOpenJobFileMessage(std::string_view FileName)
{
    return "Unable to open the Job Record file \"" + std::string(FileName) + "\"";
}

std::string InvalidJobFileMessage(std::string_view FileName)
{
    return "File \"" + std::string(FileName) + "\" is an invalid Job Record file format";
}

std::string JobFileNameWithExtension(std::string chosen)
{
    // Only the file's own name counts, not its folders: "/jobs/x.sjr/Shed" still needs one.
    const std::size_t slash = chosen.find_last_of('/');
    const std::string_view name = std::string_view(chosen).substr(slash == std::string::npos ? 0 : slash + 1);
    const bool hasExtension =
        name.size() >= kJobFileExtension.size() &&
        std::equal(kJobFileExtension.begin(), kJobFileExtension.end(), name.end() - kJobFileExtension.size(),
                   [](char wanted, char given) {
                       return given == wanted || (given >= 'A' && given <= 'Z' && given - 'A' + 'a' == wanted);
                   });
    if (!hasExtension) chosen += kJobFileExtension;
    return chosen;
}

std::string ProposedJobFileName(std::string_view title)
{
    std::string name;
    name.reserve(title.size());
    for (std::size_t i = 0; i < title.size(); ++i) {
        const auto byte = static_cast<unsigned char>(title[i]);
        // The title is UTF-8: U+0080 to U+009F are the two bytes C2 80 to C2 9F.
        const bool c1Control = byte == 0xC2 && i + 1 < title.size() &&
                               static_cast<unsigned char>(title[i + 1]) >= 0x80 &&
                               static_cast<unsigned char>(title[i + 1]) <= 0x9F;
        if (byte == '/' || byte < 0x20 || byte == 0x7F || c1Control) {
            name.push_back('-');
            if (c1Control) ++i;
        } else {
            name.push_back(title[i]);
        }
    }
    return name;
}

bool SameJobFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code aFailed, bFailed;
    const auto canonicalA = std::filesystem::canonical(a, aFailed);
    const auto canonicalB = std::filesystem::canonical(b, bFailed);
    if (!aFailed && !bFailed) return canonicalA == canonicalB;
    return a.native() == b.native();
}

} // namespace spanwright
