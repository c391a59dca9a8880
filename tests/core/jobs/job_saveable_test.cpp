// A job stays one that a file can hold whatever the user does to it, and reads back as it was shown.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/jobs/job.h"
#include "core/jobs/job_file.h"
#include "core/jobs/job_rows.h"
#include "core/util/text.h"
#include "jobs_test_support.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

using SaveableJob = JobTest;

MemberRecordFields HandedOver(int16_t type) { return {type, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, "4.5,"}; }

std::vector<std::string> MemberIDs(const Job& job)
{
    std::vector<std::string> ids;
    for (const auto& row : job.LVLMembers()) ids.push_back(LVLMemberRowCells(row.Record).MemberID);
    return ids;
}

Job Read(const std::string& bytes)
{
    auto job = ReadJobFile(bytes);
    EXPECT_TRUE(job);
    return job ? *job : Job();
}

// Saving a job and opening the file gives the same job, rows in the same order, and the same bytes.
void ExpectReadsBackAsShown(const Job& job)
{
    const std::string bytes = BytesOf(job);
    const auto reopened = ReadJobFile(bytes);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(MemberIDs(*reopened), MemberIDs(job));
    EXPECT_EQ(BytesOf(*reopened), bytes);
}

TEST_F(SaveableJob, AnEditThatWouldMakeTheJobRecordTooLongIsRefusedAndChangesNothing)
{
    struct Case {
        const char* name;
        std::function<JobEdit(Job&)> edit;
        bool refused;
    };
    const OtherMemberEntry beam{"Beam", 240, 45, {3, 1, 10}};
    const Case cases[] = {
        // A tenth rafter's counter grows a digit; a first floor joist adds a counter.
        {"tenth rafter", [](Job& j) { return j.SetUpLVLMember(HandedOver(1), 0); }, true},
        {"first floor joist", [](Job& j) { return j.SetUpLVLMember(HandedOver(14), 0); }, true},
        {"one character more in a detail", [](Job& j) { return j.SetDetail(&JobDetails::Designer, "A"); }, true},
        // The counter of "Other" stays one digit; timber members and materials are not counted.
        {"second other LVL member", [beam](Job& j) { return j.PutOtherLVLMember(0, beam); }, false},
        {"other timber member", [beam](Job& j) { return j.PutOtherTimberMember(0, beam); }, false},
        {"material",
         [](Job& j) {
             return j.PutMaterial(0, {"Nails", 3, 12.5});
         },
         false},
        {"a shorter detail", [](Job& j) { return j.SetDetail(&JobDetails::JobTitle, "N"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Job job = Read(NearLimitJobFile());
        const Job before = job;
        const JobEdit edit = c.edit(job);
        EXPECT_EQ(!edit, c.refused);
        if (c.refused) {
            EXPECT_TRUE(job.SameContent(before));
            EXPECT_EQ(job.MemberIDCounters(), before.MemberIDCounters());
            EXPECT_FALSE(job.Edited());
            EXPECT_EQ(edit.refusal, JobEditRefusal::JobRecordTooLong);
            EXPECT_NE(edit.message.find("would be longer than a Job Record file can hold."), std::string::npos)
                << edit.message;
        } else {
            EXPECT_TRUE(job.Edited());
            EXPECT_TRUE(edit.message.empty());
        }
        ExpectReadsBackAsShown(job);
    }
}

TEST_F(SaveableJob, RefusalsSayWhatCouldNotBeDoneAndWhy)
{
    Job job = Read(NearLimitJobFile());
    EXPECT_EQ(job.SetUpLVLMember(HandedOver(1), 0).message,
              "This Rafter cannot be added to this Job Record: the job's own record, which holds its details and "
              "member numbers, would be longer than a Job Record file can hold.");
    EXPECT_EQ(job.SetDetail(&JobDetails::Comments, job.Details.Comments + "c").message,
              "The Comments cannot be changed: the job's own record, which holds its details and member numbers, "
              "would be longer than a Job Record file can hold.");
    Job fresh;
    EXPECT_EQ(fresh.PutMaterial(0, {"Nails", 32767, 1e12}).message,
              "This Construction Material cannot be added to this Job Record: Material Cost (Quantity x Price) may "
              "be no more than $99,999,999,999.99.");
    EXPECT_EQ(fresh.PutMaterial(0, {"Nails", -32767, 1e12}).message,
              "This Construction Material cannot be added to this Job Record: Material Cost (Quantity x Price) may "
              "be no less than -$99,999,999,999.99.");
    EXPECT_EQ(fresh.SetDetail(&JobDetails::JobTitle, "\xE2\x82\xAC\xE4\xB8\x80").message, // a euro sign is stored
              "The Job Title cannot be changed: it holds characters that a Job Record file cannot store.");
    EXPECT_FALSE(fresh.Edited());
}

TEST_F(SaveableJob, ALengthCountsTheCharactersOfTheFileNotTheBytesOfTheProgramsText)
{
    // A calculator member of 99,990 characters, ten of them "Ø" (two bytes each inside the program,
    // one in the file): its quantity and price can change, and a detail next to a near-full job
    // record counts the same way.
    std::string tenOslash;
    for (int i = 0; i < 10; ++i) tenOslash += "\xC3\x98";
    MemberRecordFields member = HandedOver(1);
    member.MemberID = 1;
    member.CalculatorParameters = "4.5," + tenOslash;
    member.CalculatorParameters += std::string(99990 - CharCount(CreateMemberRecord(member)), 'p');
    ASSERT_EQ(CharCount(CreateMemberRecord(member)), 99990u);
    Job job = Read(JobFileOf({"0100000,00000,00000,00000,00000,00000,Rafter,2,Other,1", CreateMemberRecord(member)}));
    const JobEdit changed = job.SetQuantityAndPrice(1, {4.8, 2, 10.5});
    ASSERT_TRUE(changed) << changed.message;
    ExpectReadsBackAsShown(job);

    Job near = Read(NearLimitJobFile());
    std::string comments = near.Details.Comments;
    comments.replace(0, 10, tenOslash);
    EXPECT_TRUE(near.SetDetail(&JobDetails::Comments, comments));
    ExpectReadsBackAsShown(near);
}

TEST_F(SaveableJob, ADescriptionReadFromAFileIsKeptWholeThroughModifyOrTheEditIsRefused)
{
    Job job = Read(LongDescriptionJobFile());
    const std::string timber = *MemberRecord_MemberDesc(job.OtherMembers()[0]);
    const std::string material = *MaterialRecord_MaterialDescription(job.Materials()[0]);
    ASSERT_GT(CharCount(timber), kLongestDescription);
    ASSERT_GT(CharCount(material), kLongestDescription);

    // The dialogs hand back the description they showed: it is written whole.
    ASSERT_TRUE(job.PutOtherTimberMember(1, {timber, 90, 45, {4.8, 12, 7.85}}));
    EXPECT_EQ(MemberRecord_MemberDesc(job.OtherMembers()[0]), timber);
    ASSERT_TRUE(job.PutMaterial(1, {material, 4, 12.5}));
    EXPECT_EQ(MaterialRecord_MaterialDescription(job.Materials()[0]), material);
    ExpectReadsBackAsShown(job);

    // Amounts that lengthen the record past what a file holds are refused; nothing is cut.
    job.MarkSaved();
    const Job before = job;
    const JobEdit refused = job.PutOtherTimberMember(1, {timber, 90, 45, {4.8125, 10000, 7.8125}});
    EXPECT_EQ(refused.refusal, JobEditRefusal::RecordTooLong);
    EXPECT_EQ(refused.message, "This Other Timber Member cannot be changed: its record would be longer than a Job "
                               "Record file can hold.");
    EXPECT_TRUE(job.SameContent(before));
    EXPECT_FALSE(job.Edited());
    EXPECT_FALSE(job.PutOtherTimberMember(0, {timber + "dddddd", 90, 45, {4.8, 12, 7.85}}));
    EXPECT_TRUE(job.SameContent(before));
}

TEST_F(SaveableJob, ASavedJobReadsBackInTheOrderItWasShown)
{
    // The file counts other LVL members before rafters: its rows keep that order when opened, when
    // saved and reopened, and when a member is added.
    Job job = Read(ForeignCounterOrderJobFile());
    EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{"Other 1", "Rafter 1"}));
    EXPECT_EQ(BytesOf(job), ForeignCounterOrderJobFile());
    ASSERT_TRUE(job.SetUpLVLMember(HandedOver(1), 0));
    ASSERT_TRUE(job.PutOtherLVLMember(0, {"Beam", 240, 45, {3, 1, 10}}));
    EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{"Other 1", "Other 2", "Rafter 1", "Rafter 2"}));
    ExpectReadsBackAsShown(job);

    // Members of a group the counters do not name come first; when a member of that group is added,
    // the group joins the counters and its members take their place after the others.
    Job uncounted =
        Read(JobFileOf({"0100000,00000,00000,00000,00000,00000,Other,2", "020,1,00004Beam,00000,1,240,45,1,0,3,1,10,",
                        "021,5,00000,00000,1,240,45,4.5,45,4.8,2,10,4.5,"}));
    EXPECT_EQ(MemberIDs(uncounted), (std::vector<std::string>{"Rafter 5", "Other 1"}));
    ExpectReadsBackAsShown(uncounted);
    ASSERT_TRUE(uncounted.SetUpLVLMember(HandedOver(2), 0));
    EXPECT_EQ(MemberIDs(uncounted), (std::vector<std::string>{"Other 1", "Rafter 1", "Rafter 5"}));
    ExpectReadsBackAsShown(uncounted);
}

TEST_F(SaveableJob, ANumberAMemberOfTheGroupHoldsIsNotGivenAgain)
{
    // A hand-edited file whose rafter counter lags behind its rafters.
    Job job = Read(JobFileOf({"0100000,00000,00000,00000,00000,00000,Rafter,1,Other,1",
                              "021,1,00000,00000,1,240,45,4.5,45,4.8,2,10,4.5,",
                              "022,2,00000,00000,1,240,45,4.5,45,4.8,2,10,4.5,"}));
    ASSERT_TRUE(job.SetUpLVLMember(HandedOver(1), 0));
    EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{"Rafter 1", "Rafter 2", "Rafter 3"}));
    EXPECT_EQ(job.MemberIDCounters()[0], (MemberIDCounter{"Rafter", 4}));
}

} // namespace
