#pragma once
// Jobs for the job core's tests: the span tables' names defined, members as a calculator hands them
// over, and a job that holds every kind of row.
#include <gtest/gtest.h>
#include <string>

#include "core/calculator/calculator_parameters.h"
#include "core/jobs/job.h"
#include "core/spantables/span_tables.h"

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

} // namespace spanwright::testing_support
