/*
 * Turns jobs, members and materials into comma-separated record texts and reads them back. The
 * Create functions append the fields in a fixed order behind a two-character type, and reading
 * depends on that same order. Reading goes through a RecordReader, which starts at the front of
 * the record and drops each field as it passes it, so a field can only be reached by stepping over
 * those before it. The accessors for single fields repeat that walk on each call, while
 * ReadJobRecord, ReadMemberRecord and ReadMaterialRecord collect the fields in one pass. A step
 * that fails empties the whole answer, so callers never get a partly filled result.
 */
#include "core/jobs/job_records.h"

#include <cmath>
#include <limits>

#include "core/util/length_prefixed.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// A text field's length is read leniently, and the five characters holding it are characters of
// the text (a hand-edited file may hold any there). A text is written whole: a record that it makes
// longer than a job file takes is refused by the job file writer.
constexpr LengthPrefixedFormat kTextFieldFormat{CharacterUnit::Utf8Character, LengthReading::LeadingWholeNumber,
                                                std::numeric_limits<std::size_t>::max(), false};

std::string IntegerField(int16_t value) { return std::to_string(value); }

// Reads a record from its start, field by field. Every step answers nothing when the record does
// not hold what it expects; the reader then stays where it was, and the accessor fails.
class RecordReader {
public:
    // Holds a view and no copy: the record's text must outlive the reader and the views it hands
    // out.
    explicit RecordReader(std::string_view record) : rest_(record) {}

    // Moves past the two characters of the record type.
    bool SkipRecordType()
    {
        // Counts characters, not bytes, and does not compare them with "01", "02" or "03": the
        // caller must already know which kind of record it has.
        const auto bytes = BytesOfChars(rest_, 2);
        if (!bytes) return false;
        rest_.remove_prefix(*bytes);
        return true;
    }

    // A text field: its length, then that many characters.
    std::optional<std::string_view> Text() { return TakeLengthPrefixed(rest_, kTextFieldFormat); }

    // The text up to, not including, the next comma.
    std::optional<std::string_view> UpToComma() const
    {
        // Does not move the reader, and needs a comma to be there. A number that ends its record
        // therefore has to be read with Rest() instead.
        const std::size_t comma = rest_.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        return rest_.substr(0, comma);
    }

    // A number field and the comma after it.
    std::optional<std::string_view> NumberAndComma()
    {
        const auto field = UpToComma();
        if (!field) return std::nullopt;
        // The extra 1 drops the comma: from "240,45,1" the field is "240" and "45,1" remains. The
        // returned view stays valid, as only the reader's own view is shortened.
        rest_.remove_prefix(field->size() + 1);
        return field;
    }

    bool Comma()
    {
        if (rest_.empty() || rest_.front() != ',') return false;
        rest_.remove_prefix(1);
        return true;
    }

    // A text field and the comma after it.
    std::optional<std::string_view> TextAndComma()
    {
        // Text() has already moved past the text by the time the comma is found missing, so the
        // starting place is kept to go back to.
        const std::string_view before = rest_;
        const auto text = Text();
        if (!text || !Comma()) {
            rest_ = before;
            return std::nullopt;
        }
        return text;
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

// Hands a missing field on as nothing, so that a reader step can be passed in directly and a
// missing field fails just as an unreadable number does.
std::optional<double> ReadReal(std::optional<std::string_view> field)
{
    if (!field) return std::nullopt;
    return ReadNumber(*field);
}

std::optional<int16_t> ReadInteger(std::optional<std::string_view> field)
{
    if (!field) return std::nullopt;
    return ReadInteger16(*field);
}

// Puts a field read into `out`; false, leaving `out` as it was, when the field could not be read.
template <class T, class Field> bool Take(T& out, const std::optional<Field>& field)
{
    // The explicit conversion is what lets a string_view field be stored in a std::string, which
    // does not convert implicitly.
    if (field) out = T(*field);
    return field.has_value();
}

// Copies the characters, so the answer stays valid after the record is gone.
std::optional<std::string> AsString(std::optional<std::string_view> field)
{
    if (!field) return std::nullopt;
    return std::string(*field);
}

// Job record: text field k (1 to 6).
std::optional<std::string_view> JobText(std::string_view record, int k)
{
    RecordReader reader(record);
    if (!reader.SkipRecordType()) return std::nullopt;
    // Steps over k - 1 texts, each with its comma. Field k itself is read without asking for a
    // comma, as the sixth text may be the end of the record.
    for (int i = 1; i < k; ++i)
        if (!reader.TextAndComma()) return std::nullopt;
    return reader.Text();
}

// Member record: a reader placed at the start of field k (1 to 13).
std::optional<RecordReader> MemberAt(std::string_view record, int k)
{
    RecordReader reader(record);
    if (!reader.SkipRecordType()) return std::nullopt;
    // Fields 3 and 4 are the texts and are stepped over by their length, because a comma inside a
    // description would otherwise count as the end of the field. For k = 5 the steps are number,
    // number, text, text. Numbers stepped over are not checked for being numbers.
    for (int i = 1; i < k; ++i) {
        const bool stepped =
            (i == 3 || i == 4) ? reader.TextAndComma().has_value() : reader.NumberAndComma().has_value();
        if (!stepped) return std::nullopt;
    }
    return reader;
}

// Serves the number fields 1, 2 and 5 to 12. Each has another field behind it, so the comma
// UpToComma asks for belongs to the record's form.
std::optional<std::string_view> MemberNumber(std::string_view record, int k)
{
    const auto reader = MemberAt(record, k);
    if (!reader) return std::nullopt;
    return reader->UpToComma();
}

std::optional<std::string_view> MemberText(std::string_view record, int k)
{
    auto reader = MemberAt(record, k);
    if (!reader) return std::nullopt;
    return reader->Text();
}

} // namespace

// Blanks are trimmed before the length is taken, so the length counts what is written: "  Beam "
// becomes "00004Beam".
std::string TextField(std::string_view text) { return *LengthPrefixed(TrimBlanks(text), kTextFieldFormat); }

std::string CreateJobRecord(const JobDetails& details, const std::vector<MemberIDCounter>& MemberIDCounters)
{
    std::string record = "01";
    record += TextField(details.JobTitle) + ',';
    record += TextField(details.ClientName) + ',';
    record += TextField(details.Designer) + ',';
    record += TextField(details.Company) + ',';
    record += TextField(details.Description) + ',';
    record += TextField(details.Comments);
    // Each counter brings its comma in front, so the list ends without one, which
    // ReadMemberIDCounters relies on. Group names are written without a length and so must not
    // hold a comma: ",Rafter,1,Roof Beam,3".
    for (const auto& counter : MemberIDCounters)
        record += ',' + counter.MemberTypeDesc + ',' + IntegerField(counter.NextMemberID);
    return record;
}

std::string CreateMemberRecord(const MemberRecordFields& member)
{
    std::string record = "02";
    // No comma stands between the record type and the first field: member type 5 starts the record
    // as "025,".
    record += IntegerField(member.MemberType) + ',';
    record += IntegerField(member.MemberID) + ',';
    record += TextField(member.MemberDesc) + ',';
    record += TextField(member.MaterialType) + ',';
    record += IntegerField(member.LaminateCount) + ',';
    record += IntegerField(member.DepthDimension) + ',';
    record += IntegerField(member.BreadthDimension) + ',';
    record += ShortestDecimal(member.SpanLength) + ',';
    record += ShortestDecimal(member.MinimumBearingLength) + ',';
    record += ShortestDecimal(member.OrderLength) + ',';
    record += IntegerField(member.Quantity) + ',';
    record += ShortestDecimal(member.CostPerMetre) + ',';
    // Written without a length, so it may hold commas but must stay the last field: the readers
    // take everything from here to the end as its text.
    record += member.CalculatorParameters;
    return record;
}

std::string CreateMaterialsRecord(std::string_view MaterialDescription, int16_t Quantity, double Cost)
{
    return "03" + TextField(MaterialDescription) + ',' + IntegerField(Quantity) + ',' + ShortestDecimal(Cost);
}

std::optional<std::string> JobRecord_JobTitle(std::string_view r) { return AsString(JobText(r, 1)); }
std::optional<std::string> JobRecord_ClientName(std::string_view r) { return AsString(JobText(r, 2)); }
std::optional<std::string> JobRecord_Designer(std::string_view r) { return AsString(JobText(r, 3)); }
std::optional<std::string> JobRecord_Company(std::string_view r) { return AsString(JobText(r, 4)); }
std::optional<std::string> JobRecord_Description(std::string_view r) { return AsString(JobText(r, 5)); }
std::optional<std::string> JobRecord_Comments(std::string_view r) { return AsString(JobText(r, 6)); }

std::optional<std::string> JobRecord_NextMemberIDs(std::string_view JobRecord)
{
    RecordReader reader(JobRecord);
    if (!reader.SkipRecordType()) return std::nullopt;
    // The sixth step also takes the comma after the comments, so what remains starts at the first
    // group name.
    for (int i = 1; i <= 6; ++i)
        if (!reader.TextAndComma()) return std::nullopt;
    return std::string(reader.Rest());
}

std::optional<int16_t> MemberRecord_MemberType(std::string_view r) { return ReadInteger(MemberNumber(r, 1)); }
std::optional<int16_t> MemberRecord_MemberID(std::string_view r) { return ReadInteger(MemberNumber(r, 2)); }
std::optional<std::string> MemberRecord_MemberDesc(std::string_view r) { return AsString(MemberText(r, 3)); }
std::optional<std::string> MemberRecord_MaterialType(std::string_view r) { return AsString(MemberText(r, 4)); }
std::optional<int16_t> MemberRecord_LaminateCount(std::string_view r) { return ReadInteger(MemberNumber(r, 5)); }
std::optional<int16_t> MemberRecord_DepthDimension(std::string_view r) { return ReadInteger(MemberNumber(r, 6)); }
std::optional<int16_t> MemberRecord_BreadthDimension(std::string_view r) { return ReadInteger(MemberNumber(r, 7)); }
std::optional<double> MemberRecord_SpanLength(std::string_view r) { return ReadReal(MemberNumber(r, 8)); }
std::optional<double> MemberRecord_MinimumBearingLength(std::string_view r) { return ReadReal(MemberNumber(r, 9)); }
std::optional<double> MemberRecord_OrderLength(std::string_view r) { return ReadReal(MemberNumber(r, 10)); }
std::optional<int16_t> MemberRecord_Quantity(std::string_view r) { return ReadInteger(MemberNumber(r, 11)); }
std::optional<double> MemberRecord_CostPerMetre(std::string_view r) { return ReadReal(MemberNumber(r, 12)); }

std::optional<std::string> MemberRecord_CalculatorParameters(std::string_view MemberRecord)
{
    const auto reader = MemberAt(MemberRecord, 13);
    if (!reader) return std::nullopt;
    return std::string(reader->Rest());
}

std::optional<std::string> MaterialRecord_MaterialDescription(std::string_view MaterialRecord)
{
    RecordReader reader(MaterialRecord);
    if (!reader.SkipRecordType()) return std::nullopt;
    return AsString(reader.Text());
}

std::optional<int16_t> MaterialRecord_Quantity(std::string_view MaterialRecord)
{
    RecordReader reader(MaterialRecord);
    if (!reader.SkipRecordType() || !reader.TextAndComma()) return std::nullopt;
    return ReadInteger(reader.UpToComma());
}

std::optional<double> MaterialRecord_Cost(std::string_view MaterialRecord)
{
    RecordReader reader(MaterialRecord);
    if (!reader.SkipRecordType() || !reader.TextAndComma() || !reader.NumberAndComma()) return std::nullopt;
    // The cost ends the record with no comma behind it, so the whole remainder is read as the
    // number.
    return ReadNumber(reader.Rest());
}

std::optional<JobRecordFields> ReadJobRecord(std::string_view JobRecord)
{
    RecordReader reader(JobRecord);
    if (!reader.SkipRecordType()) return std::nullopt;
    JobRecordFields fields;
    // Listed in the order CreateJobRecord writes them; since the texts carry no names, another
    // order here would fill the wrong details without failing.
    std::string* texts[] = {&fields.Details.JobTitle, &fields.Details.ClientName,  &fields.Details.Designer,
                            &fields.Details.Company,  &fields.Details.Description, &fields.Details.Comments};
    for (std::string* text : texts)
        if (!Take(*text, reader.TextAndComma())) return std::nullopt;
    fields.NextMemberIDs = reader.Rest();
    return fields;
}

std::optional<MemberRecordFields> ReadMemberRecord(std::string_view MemberRecord)
{
    RecordReader reader(MemberRecord);
    if (!reader.SkipRecordType()) return std::nullopt;
    MemberRecordFields f;
    // Each field in its order: the reader moves on as a field is taken.
    const auto integer = [&reader](int16_t& out) { return Take(out, ReadInteger(reader.NumberAndComma())); };
    const auto real = [&reader](double& out) { return Take(out, ReadReal(reader.NumberAndComma())); };
    const auto text = [&reader](std::string& out) { return Take(out, reader.TextAndComma()); };
    // || runs left to right and stops at the first failure, so this order must be the record's
    // order. Unlike a single accessor, this checks every number on the way, so one bad number
    // loses the whole member.
    if (!integer(f.MemberType) || !integer(f.MemberID) || !text(f.MemberDesc) || !text(f.MaterialType) ||
        !integer(f.LaminateCount) || !integer(f.DepthDimension) || !integer(f.BreadthDimension) ||
        !real(f.SpanLength) || !real(f.MinimumBearingLength) || !real(f.OrderLength) || !integer(f.Quantity) ||
        !real(f.CostPerMetre))
        return std::nullopt;
    f.CalculatorParameters = reader.Rest();
    return f;
}

std::optional<MaterialRecordFields> ReadMaterialRecord(std::string_view MaterialRecord)
{
    RecordReader reader(MaterialRecord);
    if (!reader.SkipRecordType()) return std::nullopt;
    MaterialRecordFields f;
    if (!Take(f.MaterialDescription, reader.TextAndComma()) ||
        !Take(f.Quantity, ReadInteger(reader.NumberAndComma())) || !Take(f.Cost, ReadNumber(reader.Rest())))
        return std::nullopt;
    return f;
}

std::optional<std::vector<MemberIDCounter>> ReadMemberIDCounters(std::string_view NextMemberIDs)
{
    std::vector<MemberIDCounter> counters;
    std::string_view rest = NextMemberIDs;
    // An empty list has to be answered before the loop, where the missing comma would make it a
    // failure.
    if (rest.empty()) return counters;
    while (true) {
        const std::size_t nameEnd = rest.find(',');
        if (nameEnd == std::string_view::npos) return std::nullopt;
        MemberIDCounter counter;
        counter.MemberTypeDesc = rest.substr(0, nameEnd);
        rest.remove_prefix(nameEnd + 1);
        const std::size_t numberEnd = rest.find(',');
        // For the last pair numberEnd is npos, and substr then takes all that is left. In
        // "Rafter,1,Roof Beam,3" the first round reads "1" and leaves "Roof Beam,3"; the second
        // reads "3" and ends.
        const auto number = ReadInteger16(rest.substr(0, numberEnd));
        if (!number) return std::nullopt;
        counter.NextMemberID = *number;
        counters.push_back(std::move(counter));
        if (numberEnd == std::string_view::npos) return counters;
        // After a trailing comma nothing is left, so the next round finds no comma and the whole
        // list fails.
        rest.remove_prefix(numberEnd + 1);
    }
}

std::optional<int16_t> ReadInteger16(std::string_view text)
{
    const auto value = ReadNumber(text);
    // The range is checked before the cast, because casting a double that does not fit is
    // undefined. "2.5" fails as its floor is 2, and a NaN fails because it is unequal even to its
    // own floor.
    if (!value || *value != std::floor(*value) || *value < -32768.0 || *value > 32767.0) return std::nullopt;
    return static_cast<int16_t>(*value);
}

} // namespace spanwright
