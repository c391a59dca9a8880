#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/jobs/job_file.h"
#include "core/jobs/job_rows.h"
#include "core/util/text.h"
#include "jobs_test_support.h"
#include "support/temp_folder.h"

using namespace spanwright;
using spanwright::testing_support::JobTest;
using spanwright::testing_support::JobWithEveryKindOfRow;
using spanwright::testing_support::TempFolder;

namespace {

using JobFile = JobTest;

std::string WithLength(std::string_view record)
{
    char length[8];
    std::snprintf(length, sizeof length, "%05zu", record.size());
    return length + std::string(record);
}

std::string FileOf(std::initializer_list<std::string_view> records)
{
    std::string bytes(DataFileSignature);
    for (auto record : records) bytes += WithLength(record);
    return bytes;
}

const std::string kJobRecord = "0100005Beach,00000,00000,00000,00000,00000,Rafter,2,Other,1";
const std::string kRafter = "021,1,00000,00000,1,240,45,4.5,45,4.8,2,10,4.5,1,0,,600,40,2,00000";
const std::string kMaterial = "0300005Nails,3,12.5";

TEST_F(JobFile, AJobWithEveryKindOfRowReadsBackExactly)
{
    TempFolder folder;
    const Job job = JobWithEveryKindOfRow();
    const auto path = folder / "Every Row.sjr";
    ASSERT_TRUE(SaveJobRecord(job, path));

    // 8-bit bytes: "Ø" is one byte, CR LF stay inside their fields, and the lengths count bytes.
    const std::string bytes = folder.Read("Every Row.sjr");
    EXPECT_EQ(bytes.substr(0, 39), DataFileSignature);
    EXPECT_NE(bytes.find("\xD8 gate"), std::string::npos);
    EXPECT_EQ(bytes.find("\xC3\x98"), std::string::npos);
    EXPECT_NE(bytes.find("00019Call first.\r\n\xD8 gate,"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("0300025Credit, returned brackets,2,-4.75")) << "nothing after the last record";

    const OpenedJob opened = OpenJobRecord(path.string());
    ASSERT_TRUE(opened.job) << opened.message;
    EXPECT_TRUE(opened.job->SameContent(job));
    EXPECT_FALSE(opened.job->Edited());
    EXPECT_EQ(opened.job->Details.JobTitle, "");
    EXPECT_EQ(opened.job->Details.Comments, "Call first.\r\n\xC3\x98 gate");
    EXPECT_EQ(opened.job->LVLMembers().size(), 4u);
    EXPECT_EQ(opened.job->OtherMembers().size(), 2u);
    EXPECT_EQ(opened.job->Materials().size(), 2u);
    EXPECT_EQ(MaterialRowCells(opened.job->Materials()[1]).Cost, "-$9.50");
    EXPECT_EQ(MoneyTextOfCents(ComputeJobTotals(*opened.job).JobCents()),
              MoneyTextOfCents(ComputeJobTotals(job).JobCents()));

    // Saving the opened job gives the same file.
    ASSERT_TRUE(SaveJobRecord(*opened.job, folder / "again.sjr"));
    EXPECT_EQ(folder.Read("again.sjr"), bytes);
}

TEST_F(JobFile, TheFileIsTheSignatureAndTheRecordsInGridOrder)
{
    Job job;
    job.Details.JobTitle = "Beach";
    job.SetMemberIDCounters({{"Rafter", 2}, {"Other", 1}});
    job.PutMaterialInGrid(kMaterial, 0);
    job.PutLVLMemberInGrid(kRafter, 0);
    std::string bytes;
    ASSERT_TRUE(JobFileBytes(job, bytes));
    EXPECT_EQ(bytes, FileOf({kJobRecord, kRafter, kMaterial}));

    // A job without rows is the signature and the job record; a shorter job replaces a longer file whole.
    TempFolder folder;
    ASSERT_TRUE(SaveJobRecord(job, folder / "j.sjr"));
    ASSERT_TRUE(SaveJobRecord(Job(), folder / "j.sjr"));
    EXPECT_EQ(folder.Read("j.sjr"), FileOf({"0100000,00000,00000,00000,00000,00000,Rafter,1,Roof Beam,1,Ceiling "
                                            "Beam,1,Verandah Beam,1,Lintel,1,Floor Joist,1,Bearer,1,Other,1"}));
}

TEST_F(JobFile, ReadsRowsIntoTheirListsAndTheCountersOfTheFile)
{
    const std::string timber = "020,0,00020Stud, MGP10, treated,00006Timber,1,90,45,0,0,4.8,10,7.85,";
    const std::string otherLVL = "020,1,00004Beam,00000,1,240,45,1,0,3,1,10,";
    const std::string joist = "0214,2,00000,00000,1,240,45,4.5,45,4.8,2,10,";
    const auto job = ReadJobFile(FileOf({timber, otherLVL, kMaterial, joist, kJobRecord}));
    ASSERT_TRUE(job);
    ASSERT_EQ(job->LVLMembers().size(), 2u);
    EXPECT_EQ(job->LVLMembers()[0].Record, joist); // Floor Joist before Other
    EXPECT_EQ(job->LVLMembers()[1].Record, otherLVL);
    EXPECT_EQ(job->OtherMembers(), std::vector<std::string>{timber});
    EXPECT_EQ(job->Materials(), std::vector<std::string>{kMaterial});
    EXPECT_EQ(job->Details.JobTitle, "Beach");
    EXPECT_EQ(job->MemberIDCounters(), (std::vector<MemberIDCounter>{{"Rafter", 2}, {"Other", 1}}));

    // Without counters (or without a job record) the counters of a new job stay; only the signature is
    // an empty job with an empty title, read without failure.
    const auto noCounters = ReadJobFile(FileOf({"0100000,00000,00000,00000,00000,00000,"}));
    ASSERT_TRUE(noCounters);
    EXPECT_EQ(noCounters->MemberIDCounters(), Job().MemberIDCounters());
    const auto signatureOnly = ReadJobFile(DataFileSignature);
    ASSERT_TRUE(signatureOnly);
    EXPECT_TRUE(signatureOnly->SameContent(Job()));

    // The numbers of the file go on after reopening: a removed member's number is not given again.
    Job reopened = *job;
    EXPECT_EQ(reopened.GetNextMemberID("Rafter").MemberID, 2);
}

TEST_F(JobFile, ReportsEveryFaultyFileWithItsMessage)
{
    TempFolder folder;
    const std::string good = FileOf({kJobRecord, kRafter, kMaterial});
    std::string twentyCounters = "0100000,00000,00000,00000,00000,00000";
    for (int i = 0; i < 20; ++i) twentyCounters += ",G" + std::to_string(i) + ",1";
    const struct {
        const char* name;
        std::string bytes;
    } invalid[] = {
        {"empty", ""},
        {"shorter than the signature", good.substr(0, 38)},
        {"another signature", "X" + good.substr(1)},
        {"a record cut three characters after its length", good.substr(0, 39 + 5 + kJobRecord.size() + 5 + 3)},
        {"cut inside a record", good.substr(0, good.size() - 3)},
        {"a length past the end", std::string(DataFileSignature) + "00090" + kJobRecord},
        {"a negative length", std::string(DataFileSignature) + "-0001" + kJobRecord},
        {"a length that is no number", std::string(DataFileSignature) + "abcde" + kJobRecord},
        {"an empty record", std::string(DataFileSignature) + "00000"},
        {"a one-character record", FileOf({"0"})},
        {"record type 04", FileOf({kJobRecord, "04" + kRafter.substr(2)})},
        {"member type 20", FileOf({"0220,1,00000,00000,1,240,45,4.5,45,4.8,2,10,"})},
        {"member type -1", FileOf({"02-1,1,00000,00000,1,240,45,4.5,45,4.8,2,10,"})},
        {"a quantity over 32767", FileOf({"021,1,00000,00000,1,240,45,4.5,45,4.8,40000,10,"})},
        {"a member number that is not whole", FileOf({"021,1.5,00000,00000,1,240,45,4.5,45,4.8,2,10,"})},
        {"a span that is no number", FileOf({"021,1,00000,00000,1,240,45,4.5m,45,4.8,2,10,"})},
        {"a member record cut short", FileOf({"021,1,00000,00000,1,240,45"})},
        {"a text length past its record", FileOf({"020,1,00099Beam,00000,1,240,45,1,0,3,1,10,"})},
        {"a cost that is no amount", FileOf({"021,1,00000,00000,1,240,45,4.5,45,1e300,2,1e300,"})},
        {"a material without its price", FileOf({"0300005Nails,3"})},
        {"a material quantity over 32767", FileOf({"0300005Nails,32768,1"})},
        {"a material costing $10^13", FileOf({"0300005Nails,10000,1000000000"})},
        {"a material crediting $10^13", FileOf({"0300005Nails,-10000,1000000000"})},
        {"a material whose price is no number", FileOf({"0300005Nails,1,1e400"})},
        {"a job record cut short", FileOf({"0100005Beach,00000"})},
        {"a counter without its number", FileOf({"0100000,00000,00000,00000,00000,00000,Rafter"})},
        {"counters without commas", FileOf({"0100000,00000,00000,00000,00000,00000,Rafter 1 Other 1"})},
        {"a counter over 32767", FileOf({"0100000,00000,00000,00000,00000,00000,Rafter,32768"})},
        // A group's next number starts at 1 and only grows: no counter of any group is below it.
        {"a negative counter", FileOf({kJobRecord.substr(0, kJobRecord.size() - 1) + "-5"})},
        {"a counter of 0", FileOf({"0100000,00000,00000,00000,00000,00000,Rafter,0,Other,1"})},
        {"the most negative counter of a later group",
         FileOf({"0100000,00000,00000,00000,00000,00000,Rafter,1,Roof Beam,1,Ceiling Beam,1,Verandah Beam,1,"
                 "Lintel,1,Floor Joist,1,Bearer,-32768,Other,1"})},
        {"a negative counter of a group no span table names",
         FileOf({"0100000,00000,00000,00000,00000,00000,Rafter,1,Other,1,Truss,-1"})},
        {"more than 19 counters", FileOf({twentyCounters})},
    };
    for (const auto& c : invalid) {
        SCOPED_TRACE(c.name);
        folder.Write("bad.sjr", c.bytes);
        const std::string path = (folder / "bad.sjr").string();
        const OpenedJob opened = OpenJobRecord(path);
        EXPECT_FALSE(opened.job);
        EXPECT_EQ(opened.message, "File \"" + path + "\" is an invalid Job Record file format");
    }

    // Just below the limit a material is an amount; the counters the program writes are read.
    EXPECT_TRUE(ReadJobFile(FileOf({"0300005Nails,10000,999999999.99"})));
    const auto counters = ReadJobFile(FileOf({"0100000,00000,00000,00000,00000,00000,Rafter,1,Other,32767"}));
    ASSERT_TRUE(counters);
    EXPECT_EQ(counters->MemberIDCounters(), (std::vector<MemberIDCounter>{{"Rafter", 1}, {"Other", 32767}}));

    const std::string missing = (folder / "missing.sjr").string();
    EXPECT_EQ(OpenJobRecord(missing).message, "Unable to open the Job Record file \"" + missing + "\"");
    EXPECT_EQ(OpenJobRecord(folder.path().string()).message,
              "Unable to open the Job Record file \"" + folder.path().string() + "\"");
    // A file far larger than any job is not read into memory (a sparse file: no disk is used).
    const std::string huge = (folder / "huge.sjr").string();
    folder.Write("huge.sjr", std::string(DataFileSignature));
    std::filesystem::resize_file(huge, kLargestJobFile + 1);
    EXPECT_EQ(OpenJobRecord(huge).message, "Unable to open the Job Record file \"" + huge + "\"");
    EXPECT_EQ(std::string(kFileOpenErrorTitle), "File Open Error");
}

TEST_F(JobFile, FewerThanFiveCharactersAfterTheLastRecordEndTheRecords)
{
    // An editor that adds a final line end, or a stray character or four, leaves a file that opens;
    // saving it writes the records alone, and that file reads back the same.
    TempFolder folder;
    const std::string good = FileOf({kJobRecord, kRafter, kMaterial});
    const auto expected = ReadJobFile(good);
    ASSERT_TRUE(expected);
    for (const std::string tail : {"\r\n", "\n", "\r", "0", "0000", "abcd", "\x1A"}) {
        SCOPED_TRACE(testing::PrintToString(tail));
        folder.Write("tail.sjr", good + tail);
        const OpenedJob opened = OpenJobRecord((folder / "tail.sjr").string());
        ASSERT_TRUE(opened.job) << opened.message;
        EXPECT_TRUE(opened.job->SameContent(*expected));
        ASSERT_TRUE(SaveJobRecord(*opened.job, folder / "saved.sjr"));
        EXPECT_EQ(folder.Read("saved.sjr"), good);
        const auto again = ReadJobFile(folder.Read("saved.sjr"));
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->SameContent(*opened.job));
    }
    // Five characters are a length again: a record that the file ends inside.
    EXPECT_FALSE(ReadJobFile(good + "00002"));
    EXPECT_FALSE(ReadJobFile(good + "\r\n\r\n\r"));
}

TEST_F(JobFile, AJobIsReadOnlyWhenItCanBeSavedAgain)
{
    // Records at the longest a length can announce open, save to the very same bytes and read back.
    const std::string counters =
        ",Rafter,1,Roof Beam,1,Ceiling Beam,1,Verandah Beam,1,Lintel,1,Floor Joist,1,Bearer,1,Other,1";
    const std::string fixed = "0199900,00000,00000,00000,00000,00000" + counters;
    const std::string longestJob = "01" + TextField(std::string(kLongestRecordLength - fixed.size(), 'T')) +
                                   ",00000,00000,00000,00000,00000" + counters;
    ASSERT_EQ(longestJob.size(), kLongestRecordLength);
    const std::string memberFixed = "020,1,99900,00000,1,300,45,1,0,2.4,1,55.1,";
    const std::string longestMember = "020,1," +
                                      TextField(std::string(kLongestRecordLength - memberFixed.size(), 'M')) +
                                      ",00000,1,300,45,1,0,2.4,1,55.1,";
    ASSERT_EQ(longestMember.size(), kLongestRecordLength);
    for (const std::string& file : {FileOf({longestJob}), FileOf({kJobRecord, longestMember})}) {
        TempFolder folder;
        folder.Write("long.sjr", file);
        const OpenedJob opened = OpenJobRecord((folder / "long.sjr").string());
        ASSERT_TRUE(opened.job) << opened.message;
        ASSERT_TRUE(SaveJobRecord(*opened.job, folder / "saved.sjr"));
        EXPECT_EQ(folder.Read("saved.sjr"), file);
        const auto again = ReadJobFile(folder.Read("saved.sjr"));
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->SameContent(*opened.job));
    }

    // A job record of 99,938 characters without counters would be saved with the new job's counters,
    // past 99,999 characters: such a file is refused when it is opened, not when it is saved.
    const std::string withoutCounters = "01" + TextField(std::string(99900, 'T')) + ",00000,00000,00000,00000,00000,";
    ASSERT_EQ(withoutCounters.size(), 99938u);
    EXPECT_FALSE(ReadJobFile(FileOf({withoutCounters})));
    // With counters of its own it is saved as it was read.
    const std::string withCounters = withoutCounters + "Other,1";
    const auto read = ReadJobFile(FileOf({withCounters}));
    ASSERT_TRUE(read);
    std::string written;
    ASSERT_TRUE(JobFileBytes(*read, written));
    EXPECT_EQ(written, FileOf({withCounters}));
}

TEST_F(JobFile, AFileCutAnywhereIsReadOrRefusedButNeverCrashes)
{
    std::string bytes;
    ASSERT_TRUE(JobFileBytes(JobWithEveryKindOfRow(), bytes));
    int read = 0;
    for (std::size_t size = 0; size < bytes.size(); ++size)
        if (ReadJobFile(bytes.substr(0, size))) ++read;
    // Only a cut right after the signature or after one of the first eight of its nine records, or up
    // to four characters later (too few for a length: the records have ended), leaves a readable
    // file; every cut inside a record's length or body is refused.
    EXPECT_EQ(read, 9 * 5);
}

TEST_F(JobFile, ALengthFieldHoldingOtherCharactersNeverCutsACharacterInTwo)
{
    // 8-bit characters inside a text's five-character length field are not taken as five bytes of
    // the decoded text: that would cut a character in two, and the job read could not be written
    // again.
    const std::string bytes =
        std::string(DataFileSignature) +
        "00197010000"
        "0,0008\xB4\x93i\x9B\x91\x8B\xE3"
        "A,00002AB,00013Veltora Homes,00026Two storeys,\r\nbr\x8D\x9C\x94"
        "\xDFveneer,00019Call first.\r\n\xD8 gate,Rafter,3,Ro\xB7of Beam,1,Ceiling Beam,1,Verandah Beam,1,Lintel,1,"
        "Floor Joist,1,Bearer,2,Other,200086021,1,00000,00000,1,240,45,4.5,45,4.8,12,18.25,4.5,1,1,0.60,600,40,2,"
        "0001ckets,2,-4.75";
    const auto job = ReadJobFile(bytes);
    if (!job) return; // refusing it is sound too; what is read must be written and read back alike
    std::string written;
    ASSERT_TRUE(JobFileBytes(*job, written));
    const auto again = ReadJobFile(written);
    ASSERT_TRUE(again);
    std::string rewritten;
    ASSERT_TRUE(JobFileBytes(*again, rewritten));
    EXPECT_EQ(rewritten, written);
}

TEST_F(JobFile, AJobSavedThroughALinkGoesIntoTheLinkedFile)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "shared");
    folder.Write("shared/Job.sjr", "old job");
    std::filesystem::create_symlink("shared/Job.sjr", folder / "Job.sjr");
    const Job job = JobWithEveryKindOfRow();
    ASSERT_TRUE(SaveJobRecord(job, folder / "Job.sjr"));
    std::string bytes;
    ASSERT_TRUE(JobFileBytes(job, bytes));
    EXPECT_EQ(folder.Read("shared/Job.sjr"), bytes);
    EXPECT_EQ(std::filesystem::read_symlink(folder / "Job.sjr"), "shared/Job.sjr");
}

TEST_F(JobFile, ANameThatDoesNotEndInSjrInAnyLetterCaseGetsIt)
{
    // Every job file ends in ".sjr", so that Open, which lists "*.sjr", finds it.
    const struct {
        const char* chosen;
        const char* named;
    } cases[] = {
        {"/jobs/Beach House", "/jobs/Beach House.sjr"},
        {"/jobs/Beach House.sjr", "/jobs/Beach House.sjr"},
        {"/jobs/Beach House.SJR", "/jobs/Beach House.SJR"}, // in any letter case
        {"/jobs/Beach House.Sjr", "/jobs/Beach House.Sjr"},
        {"/jobs/J. Smith", "/jobs/J. Smith.sjr"}, // a full stop in the name makes no extension
        {"/jobs/A&B's (No.#1), é", "/jobs/A&B's (No.#1), é.sjr"},
        {"/jobs/Beach House.txt", "/jobs/Beach House.txt.sjr"}, // nor does another extension
        {"/jobs/Beach House.sjr.bak", "/jobs/Beach House.sjr.bak.sjr"},
        {"/jobs/Beach Housesjr", "/jobs/Beach Housesjr.sjr"},
        {"/jobs/v1.2/Shed", "/jobs/v1.2/Shed.sjr"},
        {"/jobs/old.sjr/Shed", "/jobs/old.sjr/Shed.sjr"}, // nor one of a folder
        {"/jobs/Shed.", "/jobs/Shed..sjr"},
        {"/jobs/.hidden", "/jobs/.hidden.sjr"},
        {"Shed", "Shed.sjr"},
        {"Shed.sjr", "Shed.sjr"},
        // A name no longer than the extension: one that is only ".sjr" ends in it already.
        {"/jobs/.sjr", "/jobs/.sjr"},
        {"/jobs/.SJR", "/jobs/.SJR"},
        {".sjr", ".sjr"},
        {"a.sjr", "a.sjr"},
        {"/jobs/sjr", "/jobs/sjr.sjr"},
        {"sjr", "sjr.sjr"},
        {".sj", ".sj.sjr"},
        {"/jobs/x.sjr/.sjr", "/jobs/x.sjr/.sjr"},
    };
    for (const auto& c : cases) EXPECT_EQ(JobFileNameWithExtension(c.chosen), c.named) << c.chosen;
}

TEST_F(JobFile, SaveProposesTheTitleWithWhatNoFileNameHoldsReplaced)
{
    // A "/" would make the rest of the title a file in a folder named by its first part, and a
    // control character cannot be typed back in the dialog: each becomes "-", all else stays.
    const struct {
        std::string title;
        std::string proposed;
    } cases[] = {
        {"Beach House", "Beach House"},
        {"Unit 3/5 Main St", "Unit 3-5 Main St"},
        {"/Unit 3//5/", "-Unit 3--5-"},
        {"///", "---"},
        {"", ""},
        {"Shed\\North", "Shed\\North"}, // a backslash is a character of a name here
        {"Shed\tNorth", "Shed-North"},
        {"Shed\r\nNorth\n", "Shed--North-"},
        {std::string("Shed") + '\0' + "North", "Shed-North"},
        {"\x01\x1F Shed \x7F", "-- Shed -"},
        {"Shed \u0080\u009F", "Shed --"}, // the C1 controls, as UTF-8
        {"J. Smith & Co. (No.#1), \u00E9 m\u00B2 \u00A0\u00FF", "J. Smith & Co. (No.#1), \u00E9 m\u00B2 \u00A0\u00FF"},
        {"\u00C2\u0080\u0100", "\u00C2-\u0100"}, // only the C1 control: U+00C2 and U+0100 end in 0x82, 0x80
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedJobFileName(c.title), c.proposed) << c.title;
}

TEST_F(JobFile, TwoPathsNameTheSameJobFileWhateverTheirSpelling)
{
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "sub");
    folder.Write("Shed.sjr", "x");
    folder.Write("Barn.sjr", "x");
    std::filesystem::create_symlink(folder / "Shed.sjr", folder / "Linked.sjr");
    const auto shed = folder / "Shed.sjr";
    const struct {
        std::filesystem::path other;
        bool same;
    } cases[] = {
        {shed, true},
        {folder / "sub" / ".." / "Shed.sjr", true},
        {folder / "." / "Shed.sjr", true},
        {folder / "Linked.sjr", true},
        {folder / "Barn.sjr", false},
        {folder / "shed.sjr", false}, // letter case counts
        {folder / "Missing.sjr", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SameJobFile(shed, c.other), c.same) << c.other;
    // Files that are not there are the same only as written.
    EXPECT_TRUE(SameJobFile(folder / "Missing.sjr", folder / "Missing.sjr"));
    EXPECT_FALSE(SameJobFile(folder / "Missing.sjr", folder / "sub" / ".." / "Missing.sjr"));
}

TEST_F(JobFile, ANameAsLongAsTheFileSystemTakesIsSavedAndALongerOneIsNotCreated)
{
    // A name of 240 characters is 244 with ".sjr", under the 255 a file system takes: it saves and
    // reopens, whatever the save writes first. One of 260 cannot be a file's name: it is said not to
    // have been created, and nothing is left in the folder.
    TempFolder folder;
    const Job job = JobWithEveryKindOfRow();
    const std::filesystem::path longest = folder / JobFileNameWithExtension(std::string(240, 'J'));
    ASSERT_EQ(longest.filename().string().size(), 244u);
    const WriteResult saved = SaveJobRecord(job, longest);
    ASSERT_TRUE(saved) << saved.error;
    const OpenedJob opened = OpenJobRecord(longest.string());
    ASSERT_TRUE(opened.job) << opened.message;
    EXPECT_TRUE(opened.job->SameContent(job));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    const std::filesystem::path tooLong = folder / JobFileNameWithExtension(std::string(260, 'J'));
    const WriteResult refused = SaveJobRecord(job, tooLong);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error, "The file " + tooLong.string() + " could not be created: File name too long.");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing else made";
}

TEST_F(JobFile, AFailedWriteAnswersFalseAndLeavesTheOldFile)
{
    TempFolder folder;
    const auto path = folder / "Job.sjr";
    folder.Write("Job.sjr", "old job");

    // A record longer than 99,999 characters is refused; nothing is written.
    Job tooLong;
    tooLong.PutLVLMemberInGrid(
        CreateMemberRecord({1, 1, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 1, "4.5," + std::string(99990, 'x')}), 0);
    const WriteResult refused = SaveJobRecord(tooLong, path);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("99,999"), std::string::npos);
    EXPECT_EQ(folder.Read("Job.sjr"), "old job");

    // A read-only folder. Root writes into read-only folders, so as root the save runs as "nobody".
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const Job job = JobWithEveryKindOfRow();
    int saved = -1;
    if (geteuid() == 0) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            _exit(SaveJobRecord(job, path) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "could not become another user";
        saved = WEXITSTATUS(status);
    } else {
        const WriteResult result = SaveJobRecord(job, path);
        EXPECT_FALSE(result.error.empty());
        saved = result ? 1 : 0;
    }
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(folder.Read("Job.sjr"), "old job");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

} // namespace
