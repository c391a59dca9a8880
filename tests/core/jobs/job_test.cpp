#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

#include "core/jobs/job.h"
#include "core/jobs/job_rows.h"
#include "jobs_test_support.h"

using namespace spanwright;
using spanwright::testing_support::JobTest;

namespace {

std::string Calculator(int16_t type, int16_t id)
{
    return CreateMemberRecord({type, id, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""});
}
std::string OtherLVL(int16_t id) { return CreateMemberRecord({0, id, "Beam", "", 1, 240, 45, 1, 0, 3, 1, 10, ""}); }

std::vector<std::string> MemberIDs(const Job& job)
{
    std::vector<std::string> ids;
    for (const auto& row : job.LVLMembers()) ids.push_back(LVLMemberRowCells(row.Record).MemberID);
    return ids;
}

// The member group counters, as a job record writes them ("Rafter,5").
std::vector<std::string> Counters(const Job& job)
{
    std::vector<std::string> counters;
    for (const auto& counter : job.MemberIDCounters())
        counters.push_back(counter.MemberTypeDesc + "," + std::to_string(counter.NextMemberID));
    return counters;
}

using JobModel = JobTest;

TEST_F(JobModel, ANewJobCountsTheEightMemberGroups)
{
    Job job;
    const char* groups[] = {"Rafter", "Roof Beam",   "Ceiling Beam", "Verandah Beam",
                            "Lintel", "Floor Joist", "Bearer",       "Other"};
    ASSERT_EQ(job.MemberIDCounters().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(job.MemberIDCounters()[static_cast<std::size_t>(i)], (MemberIDCounter{groups[i], 1}));
        EXPECT_EQ(job.MemberTypeIndex(groups[i]), i + 1);
    }
    EXPECT_EQ(job.MemberTypeIndex("rafter"), 0);
    EXPECT_FALSE(job.Edited());
    EXPECT_TRUE(job.LVLMembers().empty() && job.OtherMembers().empty() && job.Materials().empty());
}

TEST_F(JobModel, MemberNumbersAreNeverGivenTwice)
{
    Job job;
    for (int i = 1; i <= 3; ++i) {
        const auto set = job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0);
        ASSERT_TRUE(set);
    }
    EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{"Rafter 1", "Rafter 2", "Rafter 3"}));
    job.RemoveLVLMember(2);
    EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{"Rafter 1", "Rafter 3"}));
    // The new rafter is numbered 4 and sorts after Rafter 3, also when a hip rafter (same group) comes first.
    EXPECT_EQ(job.SetUpLVLMember(MemberRecordFields{2, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0).row, 3);
    EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{"Rafter 1", "Rafter 3", "Rafter 4"}));
    // A member handed over for a row that is gone is a new member, not lost.
    for (const int gone : {4, -1}) {
        SCOPED_TRACE(gone);
        const auto set =
            job.SetUpLVLMember(MemberRecordFields{1, 7, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, gone);
        ASSERT_TRUE(set);
        EXPECT_EQ(set.row, static_cast<int>(job.LVLMembers().size()));
    }
    EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{"Rafter 1", "Rafter 3", "Rafter 4", "Rafter 5", "Rafter 6"}));

    // A group not among the counters starts at 1 and is appended with next number 2.
    EXPECT_EQ(job.GetNextMemberID("Truss").MemberID, 1);
    EXPECT_EQ(job.MemberIDCounters().back(), (MemberIDCounter{"Truss", 2}));
    EXPECT_EQ(job.GetNextMemberID("Truss").MemberID, 2);
}

TEST_F(JobModel, AMemberWhoseCostTheWindowCannotShowIsRefusedAndTheJobStaysAsItWas)
{
    // The calculator hands over a kept length and quantity with the price list's price, which no
    // dialog has checked: a cost past what the cost columns show whole, $99,999,999,999.99 (or none
    // at all, which would also make the saved file one that cannot be read back), is refused.
    Job job;
    const auto refused =
        job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 32000, 1e12, ""}, 0);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.refusal, JobEditRefusal::AmountTooLarge);
    EXPECT_TRUE(job.LVLMembers().empty());
    EXPECT_EQ(job.GetNextMemberID("Rafter").MemberID, 1); // no number was used up
    // The message names the limit as the dialogs do, in the direction the cost goes past it.
    EXPECT_EQ(refused.message, "This Rafter cannot be added to this Job Record: Member Cost (Order Length x "
                               "Quantity x Price) may be no more than $99,999,999,999.99.");
    EXPECT_EQ(
        job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, -32000, 1e12, ""}, 0).message,
        "This Rafter cannot be added to this Job Record: Member Cost (Order Length x Quantity x Price) may be "
        "no less than -$99,999,999,999.99.");
    // The largest cost is taken; a cent more is not, nor a cost that rounds to it.
    ASSERT_TRUE(job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 1, 1, 99999999999.99, ""}, 0));
    for (const double past : {1e11, 99999999999.995})
        EXPECT_FALSE(job.SetUpLVLMember(MemberRecordFields{1, 1, "", "", 1, 240, 45, 4.5, 45, 1, 1, past, ""}, 1));
    // Modifying a member so is refused too, and the row keeps what it had.
    ASSERT_TRUE(job.SetUpLVLMember(MemberRecordFields{1, 1, "", "", 1, 240, 45, 4.5, 45, 4.8, 2, 10, ""}, 1));
    const std::string before = job.LVLMembers()[0].Record;
    EXPECT_EQ(job.SetUpLVLMember(MemberRecordFields{1, 1, "", "", 1, 240, 45, 4.5, 45, 4.8, 2,
                                                    std::numeric_limits<double>::infinity(), ""},
                                 1)
                  .message,
              "This Rafter cannot be changed: Member Cost (Order Length x Quantity x Price) may be no more than "
              "$99,999,999,999.99.");
    EXPECT_EQ(job.SetQuantityAndPrice(1, {-4.8, 2, 1e13}).message,
              "The Order Length, Quantity and Price of this Rafter cannot be changed: Member Cost (Order Length x "
              "Quantity x Price) may be no less than -$99,999,999,999.99.");
    EXPECT_EQ(job.LVLMembers()[0].Record, before);
    EXPECT_EQ(job.PutOtherLVLMember(0, {"Beams", 300, 45, {4.8, 2, 1e13}}).message,
              "This Other LVL Member cannot be added to this Job Record: Member Cost (Order Length x Quantity x "
              "Price) may be no more than $99,999,999,999.99.");
    EXPECT_EQ(job.PutOtherTimberMember(0, {"Stud", 90, 45, {4.8, 2, 1e13}}).message,
              "This Other Timber Member cannot be added to this Job Record: Member Cost (Order Length x Quantity x "
              "Price) may be no more than $99,999,999,999.99.");
    EXPECT_EQ(job.LVLMembers().size(), 1u);
    EXPECT_TRUE(job.OtherMembers().empty());
}

TEST_F(JobModel, AnEditWhoseCostsWouldAddUpPastWhatTheTotalsShowIsRefused)
{
    // The job's totals show whole up to $9,999,999,999,999.99 either way. The positive costs and
    // the negative ones are each held to it, so that no total, whatever rows it counts, passes it,
    // also once a credit is removed; an edit that takes a sum past it is refused by every kind of
    // edit, with nothing changed.
    const double largestRow = 99999999999.99;
    const std::string most = "Total Job Cost may be no more than $9,999,999,999,999.99.";
    const std::string least = "Total Job Cost may be no less than -$9,999,999,999,999.99.";
    for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        Job job;
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(job.PutMaterial(0, {"Steel", 1, sign * largestRow}));
        ASSERT_TRUE(job.PutMaterial(0, {"Steel", 1, sign * 0.99})); // the sum at the limit
        job.MarkSaved();
        const Job before = job;
        const std::string& message = sign > 0 ? most : least;
        EXPECT_EQ(job.PutMaterial(0, {"Nails", 1, sign * 0.01}).message,
                  "This Construction Material cannot be added to this Job Record: " + message);
        EXPECT_EQ(job.PutMaterial(1, {"Steel", 1, sign * 1e11}).refusal, JobEditRefusal::AmountTooLarge);
        EXPECT_EQ(job.PutOtherTimberMember(0, {"Stud", 90, 45, {1, 1, sign * 0.01}}).message,
                  "This Other Timber Member cannot be added to this Job Record: " + message);
        EXPECT_EQ(job.PutOtherLVLMember(0, {"Beams", 300, 45, {1, 1, sign * 0.01}}).refusal,
                  JobEditRefusal::TotalTooLarge);
        EXPECT_EQ(
            job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 1, 1, sign * 0.01, ""}, 0).refusal,
            JobEditRefusal::TotalTooLarge);
        EXPECT_TRUE(job.SameContent(before));
        EXPECT_FALSE(job.Edited());
        EXPECT_EQ(job.GetNextMemberID("Other").MemberID, 1); // no number was used up

        // A cost of the other sign, or a row changed to cost no more, is taken.
        EXPECT_TRUE(job.PutMaterial(0, {"Credit", 1, -sign * 5}));
        EXPECT_TRUE(job.PutMaterial(1, {"Steel", 1, sign * largestRow}));
        EXPECT_TRUE(job.PutMaterial(1, {"Steel", 1, sign * 1}));
        // The credit makes no room: removed, it would leave the total past the limit. The refusal
        // names the sum that passes it, and what it would be.
        EXPECT_EQ(job.PutMaterial(0, {"Steel", 1, sign * largestRow}).message,
                  "This Construction Material cannot be added to this Job Record: Total Job Cost without its " +
                      std::string(sign > 0 ? "negative Costs may be no more than $"
                                           : "positive Costs may be no "
                                             "less than -$") +
                      "9,999,999,999,999.99 (it would be " + (sign > 0 ? "$" : "-$") + "10,000,000,000,000.99).");
        job.RemoveMaterial(static_cast<int>(job.Materials().size()));
        EXPECT_LE(std::fabs(ComputeJobTotals(job).JobCents()), 999999999999999.0);
    }

    // A job file whose costs add up to more is read as it is, and can be brought down: an edit that
    // takes its sum no further is taken, one that takes it further is not.
    Job held;
    for (int i = 0; i < 150; ++i) held.PutMaterialInGrid(CreateMaterialsRecord("Steel", 1, largestRow), 0);
    EXPECT_TRUE(held.PutMaterial(1, {"Steel", 1, 1}));
    EXPECT_TRUE(held.PutMaterial(0, {"Credit", 1, -5}));
    EXPECT_EQ(held.PutMaterial(1, {"Steel", 1, 2}).refusal, JobEditRefusal::TotalTooLarge);
    EXPECT_EQ(held.PutOtherTimberMember(0, {"Stud", 90, 45, {1, 1, 0.01}}).refusal, JobEditRefusal::TotalTooLarge);
}

TEST_F(JobModel, AChangedRowCountsOnceInTheTotalsWhateverItsKind)
{
    // A row changed in a job whose costs add up to the limit of its totals counts with its new cost
    // in place of its old one: every kind of change of every kind of row takes the row's cost again,
    // or a cent less, and refuses a cent more than the totals show; counted twice, the row would be
    // refused, counted not at all, the cent past the limit taken.
    const double largestRow = 99999999999.99;
    const MemberRecordFields rafter{1, 0, "", "", 1, 240, 45, 4.5, 45, 1, 1, 0, ""};
    const auto calculatorMember = [rafter](double cost) {
        MemberRecordFields member = rafter;
        member.CostPerMetre = cost;
        return member;
    };
    const struct {
        const char* name;
        std::function<JobEdit(Job&, double)> add;    // a row of this kind, the job's first, costing so
        std::function<JobEdit(Job&, double)> change; // row 1 of its kind changed to cost so
        std::function<double(const Job&)> cents;     // the cents row 1 of its kind counts
    } kinds[] = {
        {"a material by its dialog",
         [](Job& job, double cost) {
             return job.PutMaterial(0, {"Beam", 1, cost});
         },
         [](Job& job, double cost) {
             return job.PutMaterial(1, {"Beam", 1, cost});
         },
         [](const Job& job) { return MaterialCostCents(job.Materials()[0]); }},
        {"a calculator member by its calculator",
         [calculatorMember](Job& job, double cost) { return job.SetUpLVLMember(calculatorMember(cost), 0); },
         [calculatorMember](Job& job, double cost) {
             MemberRecordFields member = calculatorMember(cost);
             member.MemberID = 1;
             return job.SetUpLVLMember(member, 1);
         },
         [](const Job& job) { return MemberCostCents(job.LVLMembers()[0].Record); }},
        {"a calculator member by its quantity and price",
         [calculatorMember](Job& job, double cost) { return job.SetUpLVLMember(calculatorMember(cost), 0); },
         [](Job& job, double cost) {
             return job.SetQuantityAndPrice(1, {1, 1, cost});
         },
         [](const Job& job) { return MemberCostCents(job.LVLMembers()[0].Record); }},
        {"an other LVL member",
         [](Job& job, double cost) {
             return job.PutOtherLVLMember(0, {"Beams", 300, 45, {1, 1, cost}});
         },
         [](Job& job, double cost) {
             return job.PutOtherLVLMember(1, {"Beams", 300, 45, {1, 1, cost}});
         },
         [](const Job& job) { return MemberCostCents(job.LVLMembers()[0].Record); }},
        {"an other timber member",
         [](Job& job, double cost) {
             return job.PutOtherTimberMember(0, {"Stud", 90, 45, {1, 1, cost}});
         },
         [](Job& job, double cost) {
             return job.PutOtherTimberMember(1, {"Stud", 90, 45, {1, 1, cost}});
         },
         [](const Job& job) { return MemberCostCents(job.OtherMembers()[0]); }},
    };
    for (const double sign : {1.0, -1.0})
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + (sign > 0 ? ", costs" : ", credits"));
            Job job;
            ASSERT_TRUE(kind.add(job, sign * largestRow));
            // With 99 rows more of the largest cost and 99 cents, the costs add up to the limit.
            for (int i = 0; i < 99; ++i) ASSERT_TRUE(job.PutMaterial(0, {"Steel", 1, sign * largestRow}));
            ASSERT_TRUE(job.PutMaterial(0, {"Steel", 1, sign * 0.99}));
            ASSERT_EQ(ComputeJobTotals(job).JobCents(), sign * 999999999999999.0);

            EXPECT_TRUE(kind.change(job, sign * largestRow)); // the same cost again
            EXPECT_TRUE(kind.change(job, sign * (largestRow - 0.01)));
            EXPECT_EQ(kind.cents(job), sign * 9999999999998.0);
            EXPECT_TRUE(job.PutMaterial(0, {"Nails", 1, sign * 0.01})); // the limit again
            job.MarkSaved();
            const Job before = job;
            // A cent more than the row had takes the costs past the limit: refused, nothing changed.
            EXPECT_EQ(kind.change(job, sign * largestRow).refusal, JobEditRefusal::TotalTooLarge);
            EXPECT_TRUE(job.SameContent(before));
            EXPECT_FALSE(job.Edited());
        }
}

TEST_F(JobModel, ARefusalForTheSumsNamesTheSumThatPassesItsLimitAndWhatItWouldBe)
{
    // A job whose costs include a credit may show a total well within the limit while its positive
    // (or negative) costs add up past it: the refusal names that sum, in the window's words, with
    // what it would be, which the user can add up from the Cost columns; without costs of the other
    // sign the sum is the total the window shows, and the refusal names the total. Rows of 9999 m x
    // 9999 x $1,000.20 each cost $99,999,997,000.20. The refused edit leaves the rows, the totals and
    // the edited state as they were.
    const QuantityAndPrice row{9999, 9999, 1000.2};
    const auto job = [](int rows, const QuantityAndPrice& each, std::optional<QuantityAndPrice> credit) {
        Job held;
        const auto put = [&held](const QuantityAndPrice& a) {
            held.PutOtherMemberInGrid(CreateMemberRecord({0, 0, "Beam", "Timber", 1, 90, 45, 0, 0, a.OrderLength,
                                                          a.Quantity, a.CostPerMetre, ""}),
                                      0);
        };
        for (int i = 0; i < rows; ++i) put(each);
        if (credit) put(*credit);
        held.MarkSaved();
        return held;
    };
    const std::string adding = "This Other Timber Member cannot be added to this Job Record: ";
    const struct {
        const char* what;
        Job held;
        QuantityAndPrice added;
        std::string message; // empty: taken
    } cases[] = {
        {"100 rows and a credit of a row's cost: the total would be $9,999,999,700,020.00",
         job(100, row, QuantityAndPrice{9999, 9999, -1000.2}), row,
         adding + "Total Job Cost without its negative Costs may be no more than $9,999,999,999,999.99 (it would "
                  "be $10,099,999,697,020.20)."},
        {"100 rows and no credit: the total would pass", job(100, row, std::nullopt), row,
         adding + "Total Job Cost may be no more than $9,999,999,999,999.99."},
        {"99 rows and a credit of $1,000.20: the positive costs would come to $9,999,999,700,020.00",
         job(99, row, QuantityAndPrice{1, 1, -1000.2}), row, ""},
        {"100 credits and a row of a credit's cost: the total would be -$9,999,999,700,020.00",
         job(100, QuantityAndPrice{9999, 9999, -1000.2}, row), QuantityAndPrice{9999, 9999, -1000.2},
         adding + "Total Job Cost without its positive Costs may be no less than -$9,999,999,999,999.99 (it "
                  "would be -$10,099,999,697,020.20)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Job edited = c.held;
        const double totalBefore = ComputeJobTotals(edited).JobCents();
        const JobEdit edit = edited.PutOtherTimberMember(0, {"Beam", 90, 45, c.added});
        if (c.message.empty()) {
            EXPECT_TRUE(edit) << edit.message;
            continue;
        }
        EXPECT_EQ(edit.refusal, JobEditRefusal::TotalTooLarge);
        EXPECT_EQ(edit.message, c.message);
        EXPECT_TRUE(edited.SameContent(c.held));
        EXPECT_FALSE(edited.Edited());
        EXPECT_EQ(ComputeJobTotals(edited).JobCents(), totalBefore);
    }
}

TEST_F(JobModel, AGroupWhoseNumbersAreUsedUpRefusesAMember)
{
    Job job;
    job.SetMemberIDCounters({{"Rafter", 32766}, {"Bearer", 32767}, {"Other", 1}});
    EXPECT_EQ(job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0).row, 1);
    const auto refused = job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.refusal, JobEditRefusal::NumbersUsedUp);
    EXPECT_FALSE(job.SetUpLVLMember(MemberRecordFields{15, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0));
    EXPECT_EQ(job.LVLMembers().size(), 1u);
    EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{"Rafter 32766"}));
    EXPECT_EQ(job.MemberIDCounters()[0].NextMemberID, 32767);
    EXPECT_NE(refused.message.find("Rafter"), std::string::npos);

    // A job file holds at most 19 counters, so a twentieth group is refused.
    std::vector<MemberIDCounter> nineteen;
    for (int i = 0; i < 19; ++i) nineteen.push_back({"Group " + std::to_string(i), 1});
    job.SetMemberIDCounters(nineteen);
    EXPECT_EQ(job.GetNextMemberID("Rafter").refusal, JobEditRefusal::TooManyGroups);
    EXPECT_EQ(job.MemberIDCounters().size(), 19u);
}

TEST_F(JobModel, ANewMemberRefusedForWantOfANumberNamesItsGroup)
{
    // The group's numbers are spent, or the group would be a twentieth: the message names the group
    // the member would be numbered in, "Other" for an other LVL member.
    std::vector<MemberIDCounter> nineteen;
    for (int i = 0; i < 19; ++i) nineteen.push_back({"Group " + std::to_string(i), 1});
    const std::vector<MemberIDCounter> spent = {{"Rafter", 32767}, {"Other", 32767}};
    const auto rafter = [](Job& job) {
        return job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0);
    };
    const auto otherLVL = [](Job& job) { return job.PutOtherLVLMember(0, {"Beams", 300, 45, {4.8, 2, 10}}); };
    const struct {
        const char* name;
        const std::vector<MemberIDCounter>& counters;
        std::function<JobEdit(Job&)> add;
        JobEditRefusal refusal;
        const char* message;
    } cases[] = {
        {"a rafter, its numbers spent", spent, rafter, JobEditRefusal::NumbersUsedUp,
         "No further Rafter can be added to this Job Record: its member numbers have reached 32767."},
        {"an other LVL member, its numbers spent", spent, otherLVL, JobEditRefusal::NumbersUsedUp,
         "No further Other can be added to this Job Record: its member numbers have reached 32767."},
        {"a rafter, a twentieth group", nineteen, rafter, JobEditRefusal::TooManyGroups,
         "No further Rafter can be added to this Job Record: it already counts the members of 19 member groups."},
        {"an other LVL member, a twentieth group", nineteen, otherLVL, JobEditRefusal::TooManyGroups,
         "No further Other can be added to this Job Record: it already counts the members of 19 member groups."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Job job;
        job.SetMemberIDCounters(c.counters);
        const JobEdit refused = c.add(job);
        EXPECT_EQ(refused.refusal, c.refusal);
        EXPECT_EQ(refused.message, c.message);
        EXPECT_TRUE(job.LVLMembers().empty());
    }
}

TEST_F(JobModel, ANewMemberRefusedForItsRecordUsesUpNoNumber)
{
    // A new member whose record a job file could not hold is refused after it was numbered: the
    // number goes back, so the next member of its group takes it, and a group it would have added
    // to the counters stays out.
    MemberRecordFields longRafter{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""};
    longRafter.CalculatorParameters = std::string(kLongestRecordLength, 'p');
    MemberRecordFields longJoist = longRafter;
    longJoist.MemberType = 14; // a floor joist, a group the counters below leave out
    const std::string longDescription(kLongestRecordLength, 'd');
    const std::string unstorable = "Beam \xE4\xB8\x80"; // a character no 8-bit file stores
    const MemberRecordFields rafter{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""};
    const MemberRecordFields joist{14, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""};
    const auto otherLVL = [](const std::string& description) {
        return [description](Job& job) { return job.PutOtherLVLMember(0, {description, 300, 45, {4.8, 2, 10}}); };
    };
    const auto calculator = [](const MemberRecordFields& member) {
        return [member](Job& job) { return job.SetUpLVLMember(member, 0); };
    };
    const struct {
        const char* name;
        std::function<JobEdit(Job&)> refused;
        JobEditRefusal refusal;
        std::function<JobEdit(Job&)> next;
        const char* nextID;
    } cases[] = {
        {"an other LVL member described too long", otherLVL(longDescription), JobEditRefusal::RecordTooLong,
         otherLVL("Beam"), "Other 3"},
        {"an other LVL member described with a character no file stores", otherLVL(unstorable),
         JobEditRefusal::CharactersNotStorable, otherLVL("Beam"), "Other 3"},
        {"a rafter whose parameters are too long", calculator(longRafter), JobEditRefusal::RecordTooLong,
         calculator(rafter), "Rafter 5"},
        {"a first floor joist whose parameters are too long", calculator(longJoist), JobEditRefusal::RecordTooLong,
         calculator(joist), "Floor Joist 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counting rafters up to 4 and other LVL members up to 2, and no floor joists.
        Job job;
        job.SetMemberIDCounters({{"Rafter", 5}, {"Other", 3}});
        const JobEdit refused = c.refused(job);
        EXPECT_EQ(refused.refusal, c.refusal);
        EXPECT_EQ(Counters(job), (std::vector<std::string>{"Rafter,5", "Other,3"}));
        EXPECT_TRUE(job.LVLMembers().empty());
        EXPECT_FALSE(job.Edited());
        ASSERT_TRUE(c.next(job));
        EXPECT_EQ(MemberIDs(job), (std::vector<std::string>{c.nextID}));
    }
}

TEST_F(JobModel, LVLMembersStayInGroupAndNumberOrder)
{
    Job job;
    EXPECT_EQ(job.PutLVLMemberInGrid(OtherLVL(1), 0), 1);
    EXPECT_EQ(job.PutLVLMemberInGrid(Calculator(14, 1), 0), 1); // Floor Joist (group 6) before Other (8)
    EXPECT_EQ(job.PutLVLMemberInGrid(Calculator(1, 2), 0), 1);
    EXPECT_EQ(job.PutLVLMemberInGrid(Calculator(3, 1), 0), 2);
    EXPECT_EQ(job.PutLVLMemberInGrid(Calculator(1, 1), 0), 1);
    EXPECT_EQ(MemberIDs(job),
              (std::vector<std::string>{"Rafter 1", "Rafter 2", "Roof Beam 1", "Floor Joist 1", "Other 1"}));
    EXPECT_EQ(job.LVLMembers()[3].GroupIndex, 6);

    // A replaced row keeps its place when its keys stay, and moves with them when they change.
    const std::string longer = CreateMemberRecord({1, 2, "", "", 2, 300, 63, 5.1, 45, 5.4, 4, 61.75, ""});
    EXPECT_EQ(job.PutLVLMemberInGrid(longer, 2), 2);
    EXPECT_EQ(job.LVLMembers()[1].Record, longer);
    EXPECT_EQ(job.PutLVLMemberInGrid(Calculator(15, 1), 1), 4);
    EXPECT_EQ(MemberIDs(job),
              (std::vector<std::string>{"Rafter 2", "Roof Beam 1", "Floor Joist 1", "Bearer 1", "Other 1"}));
    EXPECT_THROW(job.PutLVLMemberInGrid(Calculator(1, 9), 6), std::out_of_range);
    EXPECT_THROW(job.RemoveMaterial(1), std::out_of_range);
}

TEST_F(JobModel, SetUpLVLMemberKeepsAChangedMembersNumberAndMarksTheJobEdited)
{
    Job job;
    job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0);
    job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0);
    job.MarkSaved();
    const auto set = job.SetUpLVLMember(
        MemberRecordFields{1, 1, "", "", 2, 300, 63, 5.2, 90, 5.4, 3, 61.75, "5.2,1,0,,600,40,2,00000"}, 1);
    EXPECT_EQ(set.row, 1);
    EXPECT_TRUE(job.Edited());
    EXPECT_EQ(job.LVLMembers()[0].Record, "021,1,00000,00000,2,300,63,5.2,90,5.4,3,61.75,5.2,1,0,,600,40,2,00000");
    EXPECT_EQ(job.MemberIDCounters()[0].NextMemberID, 3);
}

TEST_F(JobModel, QuantityAndPriceChangeACalculatorMemberOnlyAndNeverMakeARecordNoFileHolds)
{
    Job job;
    // A calculator member whose parameters text (only a hand-made file holds one so long) leaves its
    // record 3 characters short of the longest a job file holds.
    MemberRecordFields near{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""};
    near.CalculatorParameters = std::string(kLongestRecordLength - 3 - CreateMemberRecord(near).size(), 'p');
    ASSERT_EQ(CreateMemberRecord(near).size(), kLongestRecordLength - 3);
    job.PutLVLMemberInGrid(CreateMemberRecord(near), 0);
    job.PutLVLMemberInGrid(OtherLVL(1), 0);
    ASSERT_TRUE(job.OffersQuantityAndPrice(1));
    EXPECT_FALSE(job.OffersQuantityAndPrice(2));

    // Three more characters still fit: the row changes and the job is edited.
    const auto fits = job.SetQuantityAndPrice(1, {4.8, 100, 10});
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits.row, 1);
    EXPECT_EQ(job.LVLMembers()[0].Record.size(), kLongestRecordLength - 1);
    EXPECT_TRUE(job.Edited());

    // A longer price would pass the limit: refused, the row and the edited state as they were.
    job.MarkSaved();
    const std::string before = job.LVLMembers()[0].Record;
    const auto refused = job.SetQuantityAndPrice(1, {4.8, 100, 10.125});
    EXPECT_EQ(refused.refusal, JobEditRefusal::RecordTooLong);
    EXPECT_EQ(job.LVLMembers()[0].Record, before);
    EXPECT_FALSE(job.Edited());
    EXPECT_NE(refused.message.find("cannot be changed"), std::string::npos);

    // An other LVL member keeps its description: the dialog is not its own.
    const std::string other = job.LVLMembers()[1].Record;
    EXPECT_TRUE(job.SetQuantityAndPrice(2, {1, 5, 20}));
    EXPECT_EQ(job.LVLMembers()[1].Record, other);
    EXPECT_FALSE(job.Edited());
}

TEST_F(JobModel, SetDetailChangesThatDetailOnlyAndMarksTheJobEdited)
{
    Job job;
    const std::string comments = "a\u00A0b"; // a no-break space
    job.Details.Comments = comments;
    job.SetDetail(&JobDetails::JobTitle, "Garage");
    EXPECT_EQ(job.Details.JobTitle, "Garage");
    EXPECT_EQ(job.Details.Comments, comments);
    EXPECT_TRUE(job.Edited());
}

TEST_F(JobModel, RowCellsFollowTheRecords)
{
    const auto rafter = LVLMemberRowCells(CreateMemberRecord({1, 3, "", "", 2, 300, 45, 3, 45, 4.8, 3, 25.5, ""}));
    EXPECT_EQ(rafter.MemberID, "Rafter 3");
    EXPECT_EQ(rafter.MemberType, "Rafters (Single or Continuous)");
    EXPECT_EQ(rafter.MemberTypeShort, "Rafters");
    EXPECT_EQ(rafter.Section, "2/300x45");
    EXPECT_EQ(rafter.Span, "3.0");
    EXPECT_EQ(rafter.MinimumBearingLength, "45");
    EXPECT_EQ(rafter.OrderLength, "4.8");
    EXPECT_EQ(rafter.Quantity, "3");
    EXPECT_EQ(rafter.Price, "$25.50");
    EXPECT_EQ(rafter.Cost, "$367.20");

    // Member type 11 has no subtype; an other LVL member shows its description and no span or bearing.
    EXPECT_EQ(LVLMemberRowCells(Calculator(11, 1)).MemberType, "Verandah Beams");
    const auto other =
        LVLMemberRowCells(CreateMemberRecord({0, 2, "Lintel over door", "", 1, 300, 45, 1, 0, 3.65, 1, 1234.5, ""}));
    EXPECT_EQ(other.MemberID, "Other 2");
    EXPECT_EQ(other.MemberType, "Lintel over door");
    EXPECT_EQ(other.Section, "300x45");
    EXPECT_EQ(other.Span, "");
    EXPECT_EQ(other.MinimumBearingLength, "");
    EXPECT_EQ(other.OrderLength, "3.65");
    EXPECT_EQ(other.Price, "$1,234.50");

    const auto timber =
        OtherMemberRowCells(CreateMemberRecord({0, 0, "Stud Timber", "Timber", 1, 90, 45, 0, 0, 4.8, 10, 7.85, ""}));
    EXPECT_EQ(timber.Description, "Stud Timber");
    EXPECT_EQ(timber.Section, "90x45");
    EXPECT_EQ(timber.Cost, "$376.80");
    const auto nails = MaterialRowCells(CreateMaterialsRecord("Nails", 12, 3.333));
    EXPECT_EQ(nails.Price, "$3.33");
    EXPECT_EQ(nails.Cost, "$40.00");
}

TEST_F(JobModel, CostsRoundTheProductsDecimalValueNotItsBinaryNeighbour)
{
    // The product of the typed numbers is rounded as its shortest decimal text says, which is what
    // the user's numbers give: 5.9 x 17 x 126.55 is the double 12692.965000000002, whose binary
    // value would round up.
    const struct {
        double length;
        int16_t quantity;
        double price;
        const char* cost;
    } cases[] = {
        {5.9, 17, 126.55, "$12,692.96"}, // 12692.965: half, to the even 6
        {2.9, 7, 40.05, "$813.02"},      // 813.015 (the double lies just below): half, to the even 2
        {1, 1, 10.125, "$10.12"},          {1, 1, 10.135, "$10.14"}, {0.1, 3, 1, "$0.30"}, // 0.30000000000000004
        {-5.9, 17, 126.55, "-$12,692.96"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        const auto cost = MemberCost(c.length, c.quantity, c.price);
        ASSERT_TRUE(cost);
        EXPECT_EQ(MoneyText(*cost), c.cost);
        EXPECT_EQ(OtherMemberRowCells(
                      CreateMemberRecord({0, 0, "Stud", "Timber", 1, 90, 45, 0, 0, c.length, c.quantity, c.price, ""}))
                      .Cost,
                  c.cost);
    }
}

TEST_F(JobModel, CostsRoundHalfToEvenCents)
{
    EXPECT_EQ(MemberCost(1, 1, 10.125), 10.12);
    EXPECT_EQ(MemberCost(1, 1, 10.375), 10.38);
    EXPECT_EQ(MemberCost(4.8, 3, 25.5), 367.2);
    EXPECT_EQ(MemberCost(1, -1, 5), -5.0);
    EXPECT_FALSE(MemberCost(1e300, 2, 1e300)); // no amount
    EXPECT_FALSE(MaterialCost(2, 5e12));
    // The limit holds for the cost as it is shown: the last cent below it, not a cost that rounds up
    // to it. A factor of 0 makes the cost 0 even when the others' product is too large for a double.
    EXPECT_EQ(MemberCost(1, 1, 9999999999999.99), 9999999999999.99);
    EXPECT_EQ(MemberCost(-1, 1, 9999999999999.99), -9999999999999.99);
    EXPECT_FALSE(MemberCost(1, 1, 9999999999999.996));
    EXPECT_FALSE(MaterialCost(-1, 9999999999999.996));
    EXPECT_EQ(MemberCost(1e305, 32767, 0), 0.0);
    EXPECT_EQ(MoneyText(-5), "-$5.00");
    EXPECT_EQ(MoneyText(1234567.891), "$1,234,567.89");
}

TEST_F(JobModel, TotalsAddTheShownCostsInCentsNegativeAmountsIncluded)
{
    Job job;
    job.PutLVLMemberInGrid(CreateMemberRecord({1, 1, "", "", 1, 240, 45, 4.5, 45, 1, 1, 1234.56, ""}), 0);
    job.PutLVLMemberInGrid(CreateMemberRecord({0, 1, "Beam", "", 1, 240, 45, 1, 0, 1, 1, 0.44, ""}), 0);
    job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, "Return", "Timber", 1, 90, 45, 0, 0, 2, 1, -2.5, ""}), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Credit", 1, -5), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Washers", 3, 0.1), 0); // 0.30000000000000004 is 30 cents
    const JobTotals totals = ComputeJobTotals(job);
    EXPECT_EQ(MoneyTextOfCents(totals.LVLMemberCents), "$1,235.00");
    EXPECT_EQ(MoneyTextOfCents(totals.OtherMemberCents), "-$5.00");
    EXPECT_EQ(MoneyTextOfCents(totals.MemberCents()), "$1,230.00");
    EXPECT_EQ(MoneyTextOfCents(totals.MaterialCents), "-$4.70");
    EXPECT_EQ(MoneyTextOfCents(totals.JobCents()), "$1,225.30");

    job.RemoveMaterial(1);
    job.RemoveMaterial(1);
    EXPECT_EQ(MoneyTextOfCents(ComputeJobTotals(job).MaterialCents), "$0.00");
    EXPECT_EQ(MoneyTextOfCents(ComputeJobTotals(Job()).JobCents()), "$0.00");

    // Every cent of a sum of $10^13 and more, as a job file's totals and the sums a refusal names
    // reach: a double's text of 15 significant digits would round them away.
    const std::pair<double, const char*> cents[] = {
        {999999999999999, "$9,999,999,999,999.99"},
        {1000000000000099, "$10,000,000,000,000.99"},
        {-1000000000000099, "-$10,000,000,000,000.99"},
        {1999999999999998, "$19,999,999,999,999.98"},
        {1009999969702020, "$10,099,999,697,020.20"},
        {5, "$0.05"},
        {-5, "-$0.05"},
        {100000, "$1,000.00"},
        {-0.0, "$0.00"},
    };
    for (const auto& [amount, text] : cents) EXPECT_EQ(MoneyTextOfCents(amount), text) << amount;
}

} // namespace
