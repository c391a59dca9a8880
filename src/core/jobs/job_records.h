#pragma once
// The record texts of a job: the job record ("01": six details and the member group counters), a
// member record ("02") per LVL member and other timber member, and a material record ("03") per
// other construction material. Records are built only by the three Create functions and taken apart
// only by the accessors named after record and field.
//
// Fields follow the record type directly and are separated by ",". A text field is its trimmed text
// (blanks only) preceded by its length in five zero-padded digits, so it may hold commas and line
// breaks; an integer is a 16-bit decimal; a real its shortest decimal text with "."; the member's
// calculator parameters text is the rest of its record, unchanged. Texts are UTF-8 inside the
// program; every length counts characters, which are the bytes of the 8-bit job file.
//
// An accessor answers nothing (a format error) when the record ends before its field or inside a
// field it steps over, when a text length is negative or runs past the end, when a comma is missing
// after a field it steps over, or when the number it answers is empty, not a number or, for an
// integer, not a whole number from -32,768 to 32,767. Records the builders make never fail.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spanwright {

// The longest record or text field a 5-digit length can announce.
inline constexpr std::size_t kLongestRecordLength = 99999;

// The longest member or material description the user types. The other fields a builder is given
// take at most about 1,500 characters (a real field is written in full: a value near the smallest
// double takes some 340; the calculator's parameters text is short), so a record with a typed
// description stays within kLongestRecordLength. The builders write every text whole, also a longer
// description read from a file; the job refuses an edit whose record would be longer than a job file
// holds (Job's edits), so nothing is cut without a word.
inline constexpr std::size_t kLongestDescription = 98000;

// The six details of a job, as its text boxes hold them.
struct JobDetails {
    std::string JobTitle;
    std::string ClientName;
    std::string Designer;
    std::string Company;
    std::string Description;
    std::string Comments;
    bool operator==(const JobDetails&) const = default;
};

// One member group of a job and the number its next member gets.
struct MemberIDCounter {
    std::string MemberTypeDesc; // the group name: "Rafter", "Roof Beam", ... "Other"
    int16_t NextMemberID = 1;
    bool operator==(const MemberIDCounter&) const = default;
};

// A text field: the text without leading and trailing blanks, after its length in five digits.
std::string TextField(std::string_view text);

// One member of a job, as its member record holds it: the one value in which a member travels, from
// the calculator that designed it to the job, from the job to the calculator that changes it, and
// into and out of its record. MaterialType is "Timber" for an other timber member (the record's
// TimberType), empty for LVL members; MemberType 0 marks a member not designed in the calculator.
struct MemberRecordFields {
    int16_t MemberType = 0;
    int16_t MemberID = 0;
    std::string MemberDesc;
    std::string MaterialType;
    int16_t LaminateCount = 0;
    int16_t DepthDimension = 0;
    int16_t BreadthDimension = 0;
    double SpanLength = 0;
    double MinimumBearingLength = 0;
    double OrderLength = 0;
    int16_t Quantity = 0;
    double CostPerMetre = 0;
    std::string CalculatorParameters;
    bool operator==(const MemberRecordFields&) const = default;
};

std::string CreateJobRecord(const JobDetails& details, const std::vector<MemberIDCounter>& MemberIDCounters);
std::string CreateMemberRecord(const MemberRecordFields& member);
std::string CreateMaterialsRecord(std::string_view MaterialDescription, int16_t Quantity, double Cost);

std::optional<std::string> JobRecord_JobTitle(std::string_view JobRecord);
std::optional<std::string> JobRecord_ClientName(std::string_view JobRecord);
std::optional<std::string> JobRecord_Designer(std::string_view JobRecord);
std::optional<std::string> JobRecord_Company(std::string_view JobRecord);
std::optional<std::string> JobRecord_Description(std::string_view JobRecord);
std::optional<std::string> JobRecord_Comments(std::string_view JobRecord);
// Everything after the comma that ends the sixth text field: "Rafter,1,Roof Beam,3,...".
std::optional<std::string> JobRecord_NextMemberIDs(std::string_view JobRecord);

std::optional<int16_t> MemberRecord_MemberType(std::string_view MemberRecord);
std::optional<int16_t> MemberRecord_MemberID(std::string_view MemberRecord);
std::optional<std::string> MemberRecord_MemberDesc(std::string_view MemberRecord);
std::optional<std::string> MemberRecord_MaterialType(std::string_view MemberRecord);
std::optional<int16_t> MemberRecord_LaminateCount(std::string_view MemberRecord);
std::optional<int16_t> MemberRecord_DepthDimension(std::string_view MemberRecord);
std::optional<int16_t> MemberRecord_BreadthDimension(std::string_view MemberRecord);
std::optional<double> MemberRecord_SpanLength(std::string_view MemberRecord);
std::optional<double> MemberRecord_MinimumBearingLength(std::string_view MemberRecord);
std::optional<double> MemberRecord_OrderLength(std::string_view MemberRecord);
std::optional<int16_t> MemberRecord_Quantity(std::string_view MemberRecord);
std::optional<double> MemberRecord_CostPerMetre(std::string_view MemberRecord);
std::optional<std::string> MemberRecord_CalculatorParameters(std::string_view MemberRecord);

std::optional<std::string> MaterialRecord_MaterialDescription(std::string_view MaterialRecord);
std::optional<int16_t> MaterialRecord_Quantity(std::string_view MaterialRecord);
std::optional<double> MaterialRecord_Cost(std::string_view MaterialRecord);

// Every field of a record at once, for a reader that needs all of them; nothing when any accessor
// of the record would fail.
struct JobRecordFields {
    JobDetails Details;
    std::string NextMemberIDs;
};
std::optional<JobRecordFields> ReadJobRecord(std::string_view JobRecord);

std::optional<MemberRecordFields> ReadMemberRecord(std::string_view MemberRecord);

struct MaterialRecordFields {
    std::string MaterialDescription;
    int16_t Quantity = 0;
    double Cost = 0;
};
std::optional<MaterialRecordFields> ReadMaterialRecord(std::string_view MaterialRecord);

// The counter list of a job record taken apart into its pairs, in order: a group name up to the next
// comma, then its next member number up to the following comma (or the end of the list). Nothing
// for a name without the comma that ends it, a number that is not a whole 16-bit number, or a
// comma after the last number with no pair behind it. An empty list gives no pairs.
std::optional<std::vector<MemberIDCounter>> ReadMemberIDCounters(std::string_view NextMemberIDs);

// A whole number from -32,768 to 32,767, as an integer field holds it (any numeric text whose value
// is whole, "240", "-1", "1e2"); nothing otherwise.
std::optional<int16_t> ReadInteger16(std::string_view text);

} // namespace spanwright
