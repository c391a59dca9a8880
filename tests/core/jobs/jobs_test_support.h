#pragma once
// Jobs for the job core's tests: the span tables' names defined, members as a calculator hands them
// over, and a job that holds every kind of row.
#include <gtest/gtest.h>
#include <string>

#include "core/calculator/calculator_parameters.h"
#include "core/jobs/job.h"
#include "core/jobs/job_file.h"
#include "core/spantables/span_tables.h"
#include "core/util/files.h"
#include "core/util/text.h"

namespace spanwright::testing_support {

class JobTest : public ::testing::Test {
protected:
    void SetUp() override { DefineSpanTables(); }
};

// A rafter's parameters (span 4.5, single span, no overhang, spacing 600, roof 40, wind zone 2) with
// two construction notes.
inline std::string RafterParameters()
{
    return AppendConstructionNotes("4.5,1,0,,600,40,2,", "Birdsmouth in accordance with Construction Details is "
                                                         "acceptable.\r\nNail laminate in accordance with Detail 3.");
}

// A double-storey bearer (17): roof width 3 from spans 4 and 2, upper floor 2.4, lower floor 1.8.
inline std::string DoubleStoreyBearerParameters()
{
    return AppendConstructionNotes("3.6,2,4,2,3,1,2.4,2.4,2.4,2,1.8,1.8,1.8,90,", "Bearer note.");
}

// A job with calculator members, an other LVL member, two other timber members (commas in one
// description), two materials (a negative price), CR LF in the comments, "Ø" in a note and an empty
// job title.
inline Job JobWithEveryKindOfRow()
{
    Job job;
    job.Details = {"", "Client A", "AB", "Veltora Homes", "Two storeys,\r\nbrick veneer", "Call first.\r\nØ gate"};
    job.SetUpLVLMember(
        MemberRecordFields{17, 0, "", "", 2, 400, 45, 3.6, 90, 3.9, 2, 41.5, DoubleStoreyBearerParameters()}, 0);
    job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 12, 18.25,
                                          AppendConstructionNotes("4.5,1,1,0.60,600,40,2,", "Ø birdsmouth")},
                       0);
    job.PutLVLMemberInGrid(CreateMemberRecord({0, job.GetNextMemberID("Other").MemberID, "Lintel over door", "", 1, 300,
                                               63, 1, 0, 2.4, 1, 55.1, ""}),
                           0);
    job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 2, 300, 63, 5.1, 45, 5.4, 4, 61.75, RafterParameters()}, 0);
    job.PutOtherMemberInGrid(
        CreateMemberRecord({0, 0, "Stud Timber, MGP10", "Timber", 1, 90, 45, 0, 0, 4.8, 10, 7.85, ""}), 0);
    job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, "Noggings", "Timber", 1, 70, 35, 0, 0, 2.4, 20, 3.1, ""}), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Nails", 3, 12.5), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Credit, returned brackets", 2, -4.75), 0);
    job.FlagJobAsEdited();
    return job;
}

// A job file's bytes: the signature, then each record (UTF-8 inside the program) as 8-bit text after
// its length.
inline std::string JobFileOf(std::initializer_list<std::string_view> records)
{
    std::string bytes(DataFileSignature);
    for (auto record : records) {
        const std::string encoded = *EncodeCp1252(record);
        char length[8];
        std::snprintf(length, sizeof length, "%05zu", encoded.size());
        bytes += length + encoded;
    }
    return bytes;
}

// A job record titled "Near" with the counter list `counters` ("Rafter,9,Other,1"), its comments
// filled with "c" until the record is `length` characters long.
inline std::string JobRecordOfLength(std::size_t length, std::string_view counters)
{
    const auto record = [counters](std::size_t comments) {
        return "01" + TextField("Near") + ",00000,00000,00000,00000," + TextField(std::string(comments, 'c')) + "," +
               std::string(counters);
    };
    const std::size_t fixed = record(0).size();
    return record(length - fixed);
}

// The jobs a hand-made file can hold that once let an edit make a job no file could hold, or that
// reopened in another order. Each is a job file's bytes.
//
// The job record at the longest a file holds, counting rafters up to 9 (a rafter more grows the
// counter a digit), other LVL members up to 1 and no floor joists (a joist more adds a counter).
inline std::string NearLimitJobFile()
{
    return JobFileOf({JobRecordOfLength(kLongestRecordLength, "Rafter,9,Other,1")});
}
// An other timber member and a material whose descriptions, longer than a user can type, were read
// from a file; the member record is 5 characters short of the longest a file holds.
inline std::string LongDescriptionJobFile()
{
    const std::string tail = ",00006Timber,1,90,45,0,0,4.8,10,7.85,";
    const std::string head = "020,0,";
    const std::size_t description = kLongestRecordLength - 5 - head.size() - tail.size() - 5;
    return JobFileOf({"0100004Long,00000,00000,00000,00000,00000,Rafter,1,Other,1",
                      head + TextField(std::string(description, 'd')) + tail,
                      "03" + TextField(std::string(kLongestDescription + 500, 'm')) + ",3,12.5"});
}
// Counters in another order than a new job's: other LVL members before rafters, and the rows so.
inline std::string ForeignCounterOrderJobFile()
{
    return JobFileOf({"0100007Foreign,00000,00000,00000,00000,00000,Other,2,Rafter,2",
                      "020,1,00004Beam,00000,1,240,45,1,0,3,1,10,",
                      "021,1,00000,00000,1,240,45,4.5,45,4.8,2,10,4.5,1,0,,600,40,2,00000"});
}

// The bytes a job writes; fails the test when it cannot be written.
inline std::string BytesOf(const Job& job)
{
    std::string bytes;
    const WriteResult written = JobFileBytes(job, bytes);
    EXPECT_TRUE(written) << written.error;
    return bytes;
}

} // namespace spanwright::testing_support
