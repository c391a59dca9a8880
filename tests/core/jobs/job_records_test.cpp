#include <gtest/gtest.h>
#include <string>

#include "core/jobs/job_records.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

using namespace spanwright;

namespace {

const std::vector<MemberIDCounter> kEightGroups = {{"Rafter", 1},        {"Roof Beam", 3}, {"Ceiling Beam", 1},
                                                   {"Verandah Beam", 1}, {"Lintel", 2},    {"Floor Joist", 1},
                                                   {"Bearer", 1},        {"Other", 1}};

TEST(JobRecords, BuildsTheRecordExamplesByteForByte)
{
    JobDetails details;
    details.JobTitle = "Beach House";
    details.ClientName = "Client A";
    details.Designer = "AB";
    EXPECT_EQ(CreateJobRecord(details, kEightGroups),
              "0100011Beach House,00008Client A,00002AB,00000,00000,00000,Rafter,1,Roof Beam,3,Ceiling Beam,1,"
              "Verandah Beam,1,Lintel,2,Floor Joist,1,Bearer,1,Other,1");
    EXPECT_EQ(CreateMemberRecord({0, 0, "Stud Timber", "Timber", 1, 90, 45, 0, 0, 4.8, 10, 7.85, ""}),
              "020,0,00011Stud Timber,00006Timber,1,90,45,0,0,4.8,10,7.85,");
    EXPECT_EQ(CreateMaterialsRecord("Nails", 3, 12.5), "0300005Nails,3,12.5");
    EXPECT_EQ(CreateJobRecord({}, {{"Rafter", 1}}), "0100000,00000,00000,00000,00000,00000,Rafter,1");
}

TEST(JobRecords, WritesTrimmedTextsWithCharacterLengthsAndShortestNumbers)
{
    // Blanks are trimmed (line breaks kept); "Ø" is one character; reals in their shortest form.
    const std::string record = CreateMemberRecord(
        {3, -1, "  a, b\r\n ", "", 2, 240, 45, 0.1 + 0.2, 90, 4.80, -7, -5.5, "4.5,1,0,,600,40,2,00000"});
    EXPECT_EQ(record, "023,-1,00006a, b\r\n,00000,2,240,45,0.3,90,4.8,-7,-5.5,4.5,1,0,,600,40,2,00000");
    EXPECT_EQ(TextField(" \xC3\x98 "), "00001\xC3\x98");
    EXPECT_EQ(CreateMaterialsRecord("x", 1, 1e-7), "0300001x,1,0.0000001");
}

TEST(JobRecords, AccessorsReadBackEveryFieldOfEveryKind)
{
    JobDetails details{" Beach House ", "Client, A", "AB", "", "two\r\nlines", "\xC3\x98 note"};
    const std::string job = CreateJobRecord(details, kEightGroups);
    EXPECT_EQ(JobRecord_JobTitle(job), "Beach House");
    EXPECT_EQ(JobRecord_ClientName(job), "Client, A");
    EXPECT_EQ(JobRecord_Designer(job), "AB");
    EXPECT_EQ(JobRecord_Company(job), "");
    EXPECT_EQ(JobRecord_Description(job), "two\r\nlines");
    EXPECT_EQ(JobRecord_Comments(job), "\xC3\x98 note");
    EXPECT_EQ(JobRecord_NextMemberIDs(job), "Rafter,1,Roof Beam,3,Ceiling Beam,1,Verandah Beam,1,Lintel,2,Floor "
                                            "Joist,1,Bearer,1,Other,1");
    EXPECT_EQ(ReadMemberIDCounters(*JobRecord_NextMemberIDs(job)), kEightGroups);

    const std::string member =
        CreateMemberRecord({0, 0, "Pine, treated, 90x45", "Timber", 1, 90, 45, 0, 0, 6, 12, -3.25, ""});
    EXPECT_EQ(MemberRecord_MemberType(member), 0);
    EXPECT_EQ(MemberRecord_MemberID(member), 0);
    EXPECT_EQ(MemberRecord_MemberDesc(member), "Pine, treated, 90x45");
    EXPECT_EQ(MemberRecord_MaterialType(member), "Timber");
    EXPECT_EQ(MemberRecord_LaminateCount(member), 1);
    EXPECT_EQ(MemberRecord_DepthDimension(member), 90);
    EXPECT_EQ(MemberRecord_BreadthDimension(member), 45);
    EXPECT_EQ(MemberRecord_SpanLength(member), 0.0);
    EXPECT_EQ(MemberRecord_MinimumBearingLength(member), 0.0);
    EXPECT_EQ(MemberRecord_OrderLength(member), 6.0);
    EXPECT_EQ(MemberRecord_Quantity(member), 12);
    EXPECT_EQ(MemberRecord_CostPerMetre(member), -3.25);
    EXPECT_EQ(MemberRecord_CalculatorParameters(member), "");

    const std::string calculator =
        CreateMemberRecord({1, 7, "", "", 2, 300, 63, 4.5, 45, 5.4, 2, 31.2, "4.5,1,0,,600,40,2,00010Birds,mouth"});
    EXPECT_EQ(MemberRecord_CalculatorParameters(calculator), "4.5,1,0,,600,40,2,00010Birds,mouth");
    EXPECT_EQ(MemberRecord_SpanLength(calculator), 4.5);

    const std::string material = CreateMaterialsRecord("Nails, 75 mm", 32767, 0.05);
    EXPECT_EQ(MaterialRecord_MaterialDescription(material), "Nails, 75 mm");
    EXPECT_EQ(MaterialRecord_Quantity(material), 32767);
    EXPECT_EQ(MaterialRecord_Cost(material), 0.05);
}

TEST(JobRecords, ARecordWithTheLongestTypedDescriptionIsReadAndFitsAJobFile)
{
    // The description boxes take kLongestDescription typed characters ("Ø" is one character); with
    // the longest values of every other field the record still fits and reads back whole.
    const std::string kept = "\xC3\x98" + std::string(kLongestDescription - 1, 'd');
    // Real fields are written in full: near the smallest double a value takes some 340 characters.
    const double longest = -4.94065645841247e-324;
    const std::string member = CreateMemberRecord(
        {-32768, -32768, kept, "Timber", -32768, -32768, -32768, longest, longest, longest, -32768, longest, ""});
    EXPECT_GT(ShortestDecimal(longest).size(), 330u);
    EXPECT_LE(CharCount(member), kLongestRecordLength);
    const auto fields = ReadMemberRecord(member);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->MemberDesc, kept);
    EXPECT_EQ(fields->MaterialType, "Timber");
    EXPECT_DOUBLE_EQ(fields->CostPerMetre, longest);

    const std::string material = CreateMaterialsRecord("  " + kept, -32768, longest);
    EXPECT_LE(CharCount(material), kLongestRecordLength);
    const auto materialFields = ReadMaterialRecord(material);
    ASSERT_TRUE(materialFields);
    EXPECT_EQ(materialFields->MaterialDescription, kept);
    EXPECT_DOUBLE_EQ(materialFields->Cost, longest);

    // A longer description, as a hand-made file can hold, is written whole, never cut: the job
    // refuses an edit whose record a file could not hold.
    const std::string longer = kept + std::string(1500, 'e');
    EXPECT_EQ(MemberRecord_MemberDesc(CreateMemberRecord({0, 1, longer, "", 1, 90, 45, 1, 0, 1, 1, 1, ""})), longer);
    // A description of the longest length is kept whole.
    EXPECT_EQ(MaterialRecord_MaterialDescription(CreateMaterialsRecord(kept, 1, 1)), kept);
}

TEST(JobRecords, AccessorsFailOnRecordsTheyCannotRead)
{
    // Hand-made records; each accessor fails exactly where its field or a field before it is broken.
    const std::string badQuantity = "021,1,00000,00000,1,240,45,4.5,45,4.8,2x,10,";
    EXPECT_FALSE(MemberRecord_Quantity(badQuantity));
    EXPECT_EQ(MemberRecord_OrderLength(badQuantity), 4.8);
    EXPECT_EQ(MemberRecord_CostPerMetre(badQuantity), 10.0); // stepping over a number does not read it
    EXPECT_FALSE(ReadMemberRecord(badQuantity));

    EXPECT_FALSE(MemberRecord_MemberType("025"));   // no comma after the record type's field
    EXPECT_FALSE(MemberRecord_MemberType("02,1,")); // empty
    EXPECT_FALSE(MemberRecord_MemberType("0232768,1,"));
    EXPECT_FALSE(MemberRecord_MemberType("02-32769,1,"));
    EXPECT_FALSE(MemberRecord_MemberType("021.5,1,"));
    EXPECT_EQ(MemberRecord_MemberType("02-32768,1,"), -32768);
    EXPECT_EQ(MemberRecord_MemberType("021e1,1,"), 10);
    EXPECT_FALSE(MemberRecord_MemberType(""));

    // A text length past the end, a negative one, a missing comma after a stepped-over text.
    EXPECT_FALSE(MemberRecord_MemberDesc("021,1,00009abc"));
    EXPECT_FALSE(MemberRecord_MaterialType("021,1,00009abc"));
    EXPECT_FALSE(MemberRecord_MemberDesc("021,1,-0001abc,00000,"));
    EXPECT_FALSE(MemberRecord_MaterialType("021,1,00001ab00000,"));
    EXPECT_EQ(MemberRecord_MemberDesc("021,1,00003abc"), "abc"); // the answered text needs no comma
    EXPECT_EQ(MemberRecord_MemberDesc("021,1,xx   abc"), "");    // a length without a number is 0
    EXPECT_FALSE(MemberRecord_CalculatorParameters("021,1,00000,00000,1,240,45,4.5,45,4.8,2,10"));

    EXPECT_FALSE(JobRecord_JobTitle("0"));
    EXPECT_FALSE(JobRecord_JobTitle("010001"));
    EXPECT_FALSE(JobRecord_NextMemberIDs("0100000,00000,00000,00000,00000,00000"));
    EXPECT_EQ(JobRecord_Comments("0100000,00000,00000,00000,00000,00002ab"), "ab");
    EXPECT_EQ(JobRecord_NextMemberIDs("0100000,00000,00000,00000,00000,00000,"), "");

    EXPECT_FALSE(MaterialRecord_Cost("0300005Nails,3"));
    EXPECT_FALSE(MaterialRecord_Quantity("0300005Nails,3"));
    EXPECT_FALSE(MaterialRecord_Cost("0300005Nails,3,"));
    EXPECT_FALSE(MaterialRecord_Cost("0300005Nails,3,1,5"));
    EXPECT_EQ(MaterialRecord_Cost("0300005Nails,3,1e2"), 100.0);
}

TEST(JobRecords, CounterListsAreReadStrictly)
{
    const struct {
        const char* list;
        bool valid;
        std::size_t pairs;
    } cases[] = {
        {"", true, 0},
        {"Rafter,4", true, 1},
        {"Rafter,4,Roof Beam,-2", true, 2},
        {",1", true, 1}, // an empty name is still a name
        {"Rafter", false, 0},
        {"Rafter,1,Roof Beam", false, 0},
        {"Rafter,1,", false, 0},
        {"Rafter,", false, 0},
        {"Rafter,x", false, 0},
        {"Rafter,32768", false, 0},
        {"Rafter,1.5", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const auto counters = ReadMemberIDCounters(c.list);
        EXPECT_EQ(counters.has_value(), c.valid);
        if (counters) {
            EXPECT_EQ(counters->size(), c.pairs);
        }
    }
}

} // namespace
