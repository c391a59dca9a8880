/*
 * Checks how a job's LVL members become the rows of a design record. Each test fills a Job, calls
 * BuildMemberDesignRecord and compares the flat row list by position. A member's block runs
 * heading, characteristics title, span, the characteristics of its type, dimensions, bearing
 * length and notes, so row indexes in the assertions depend on how many characteristics come
 * before them. The characteristics are read from the comma-separated parameter text, while
 * dimensions and bearing length come from the record's own numbers.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/calculator/calculator_parameters.h"
#include "core/jobs/design_record.h"
#include "jobs_test_support.h"

using namespace spanwright;
using spanwright::testing_support::JobTest;
using Kind = DesignRecordRow::Kind;

namespace {

using DesignRecord = JobTest;

// The indent is part of the label text: five spaces for section titles, ten for characteristics,
// none for the member heading. Changing either breaks every label comparison.
const std::string S5(5, ' ');
const std::string S10(10, ' ');

// The fixed numbers reappear in the expected rows: 2, 240 and 45 as "2/240x45", and 90 as the
// bearing length. The span shown comes from the start of the parameters, not from this argument.
std::string Member(int16_t type, int16_t id, const std::string& parameters, double span = 4.5)
{
    return CreateMemberRecord({type, id, "", "", 2, 240, 45, span, 90, 4.8, 1, 10, parameters});
}

TEST_F(DesignRecord, ShowsTheRafterOfTheWorkedExample)
{
    Job job;
    // Fields in order: span 4.5, span type 1 (single), overhang unticked, its empty length,
    // spacing 600, roof weight 40, wind zone 2 (high). The empty length must keep its comma or
    // later values shift by one. Empty notes added this way show as "None.".
    job.PutLVLMemberInGrid(Member(1, 1, AppendConstructionNotes("4.5,1,0,,600,40,2,", "")), 0);
    const std::vector<DesignRecordRow> expected = {
        {Kind::MemberHeading, "Rafter 1", "Rafters (Single or Continuous)", 0},
        {Kind::SectionTitle, S5 + "Design Characteristics", "", 0},
        {Kind::Characteristic, S10 + "Span (m)", "4.5 (Single Span)", 0},
        {Kind::Characteristic, S10 + "Overhang (m)", "N/A", 0},
        {Kind::Characteristic, S10 + "Rafter Spacing (mm)", "600", 0},
        {Kind::Characteristic, S10 + "Roof Weight (kg/m²)", "40", 0},
        {Kind::Characteristic, S10 + "Wind Zone", "High & Very High", 0},
        {Kind::SectionTitle, S5 + "Member Dimensions (mm)", "2/240x45", 0},
        {Kind::SectionTitle, S5 + "Min. Bearing Length (mm)", "90", 0},
        {Kind::SectionTitle, S5 + "Construction Notes", "None.", 0},
    };
    EXPECT_EQ(BuildMemberDesignRecord(job), expected);

    // A column too narrow for the full type text gets the title alone, as the member grid shows it.
    const auto narrow = BuildMemberDesignRecord(job, [](const std::string&) { return false; });
    EXPECT_EQ(narrow[0].Value, "Rafters");
}

TEST_F(DesignRecord, EveryMemberTypeShowsItsCharacteristicsFromItsOwnFields)
{
    // Field k after the span holds the number 10 + k, so each value names the field it came from:
    // span type and wind zone (not 1) read as the second option, a ticked overhang shows its length.
    const std::string roof = "Roof Weight (kg/m²)", wind = "Wind Zone", overhang = "Overhang (m)";
    const std::string rlw = "Roof Load Width (m)", flw = "Floor Load Width (m)", clw = "Ceiling Load Width (m)";
    const std::string area = "Roof Area Supported (m²)", high = "High & Very High";
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // The rows hold only what stands between the span and the dimensions. withSpanType tells
    // whether the span value carries a span type in brackets.
    const struct {
        int type;
        bool withSpanType;
        Rows rows;
    } cases[] = {
        {1, true, {{overhang, "13"}, {"Rafter Spacing (mm)", "14"}, {roof, "15"}, {wind, high}}},
        {2, true, {{overhang, "13"}, {roof, "14"}, {wind, high}}},
        {3, true, {{overhang, "13"}, {rlw, "16"}, {roof, "17"}, {wind, high}}},
        {4, true, {{rlw, "14"}, {roof, "15"}, {wind, high}}},
        {5, false, {{area, "15"}, {roof, "16"}, {wind, high}}},
        {6, false, {{area, "15"}, {clw, "18"}, {roof, "19"}, {wind, high}}},
        {7, false, {{area, "15"}, {clw, "18"}, {roof, "19"}, {wind, high}}},
        {8, false, {{clw, "13"}}},
        {9, false, {{clw, "13"}}},
        {10, true, {{"Ceiling Joist Spacing (mm)", "12"}}},
        {11, true, {{rlw, "14"}, {roof, "15"}, {wind, high}}},
        {12, false, {{rlw, "13"}, {roof, "14"}}},
        {13, false, {{rlw, "13"}, {flw, "16"}, {roof, "17"}}},
        {14,
         true,
         {{overhang, "13"},
          {"Joist Spacing (mm)", "14"},
          {"Floor Weight (kg/m²)", "15"},
          {"Floor Live Load (kPa)", "16"}}},
        {15, true, {{flw, "15"}, {"Floor Weight (kg/m²)", "16"}}},
        {16, true, {{rlw, "14"}, {flw, "18"}, {roof, "19"}}},
        {17,
         true,
         {{rlw, "14"}, {"Floor Load Width Upper (m)", "18"}, {"Floor Load Width Lower (m)", "22"}, {roof, "23"}}},
        {18, true, {{flw, "15"}, {"Floor Weight (kg/m²)", "16"}}},
        {19, true, {{rlw, "14"}, {flw, "18"}, {roof, "19"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::string parameters = "4.5,";
        // Starts at 1 because the span is already written as field 0. For type 17, fields 8 and 12
        // become 18 and 22, which is how the upper and lower floor load widths are told apart.
        for (std::size_t k = 1; k < CalculatorParametersLayout(c.type).size(); ++k)
            parameters += std::to_string(10 + k) + ",";
        parameters = AppendConstructionNotes(parameters, "Note one.\r\nNote two.\r\nNote three.");
        Job job;
        job.PutLVLMemberInGrid(Member(static_cast<int16_t>(c.type), 2, parameters), 0);
        const auto rows = BuildMemberDesignRecord(job);
        // Six rows are common to all these types: heading, characteristics title, span,
        // dimensions, bearing length and notes. A rafter has 4 + 6 = 10. The indexing below needs
        // this count, so a mismatch ends the test and later types are not tried.
        ASSERT_EQ(rows.size(), c.rows.size() + 6);
        EXPECT_EQ(rows[2].Value, c.withSpanType ? "4.5 (Continuous Span)" : "4.5");
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rows[3 + i].Label, S10 + c.rows[i].first);
            EXPECT_EQ(rows[3 + i].Value, c.rows[i].second);
        }
        EXPECT_EQ(rows.back().Value, "Note one.\r\nNote two.\r\nNote three.");
        // Two line breaks make three lines; the count matches the line argument NotesRowHeight
        // takes.
        EXPECT_EQ(rows.back().NoteLines, 3);
    }
}

TEST_F(DesignRecord, BlocksFollowTheMemberListAndSkipOtherLVLMembers)
{
    Job job;
    EXPECT_TRUE(BuildMemberDesignRecord(job).empty());
    // A member of type 0 is in the job but gets no block, so the record stays empty.
    job.PutLVLMemberInGrid(CreateMemberRecord({0, 1, "Beam", "", 1, 240, 45, 1, 0, 3, 1, 10, ""}), 0);
    EXPECT_TRUE(BuildMemberDesignRecord(job).empty());

    job.SetUpLVLMember(MemberRecordFields{17, 0, "", "", 2, 400, 45, 3.6, 90, 3.9, 2, 41.5,
                                          testing_support::DoubleStoreyBearerParameters()},
                       0);
    job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 12, 18.25,
                                          AppendConstructionNotes("4.5,2,1,0.60,600,40,1,", "One note.")},
                       0);
    const auto rows = BuildMemberDesignRecord(job);
    std::vector<std::string> headings;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == Kind::MemberHeading) {
            headings.push_back(rows[i].Label);
            if (i > 0) {
                EXPECT_EQ(rows[i - 1].kind, Kind::Separator);
            }
        }
    // The bearer was set up first, yet the rafter leads: blocks do not follow the order of entry.
    // Both headings end in 1 although both records were passed with 0.
    EXPECT_EQ(headings, (std::vector<std::string>{"Rafter 1", "Bearer 1"}));
    EXPECT_EQ(rows[0].kind, Kind::MemberHeading);
    EXPECT_EQ(rows[2].Value, "4.5 (Continuous Span)");
    EXPECT_EQ(rows[3].Value, "0.60"); // a ticked overhang as typed
    EXPECT_EQ(rows[6].Value, "Low & Medium");
    EXPECT_EQ(rows[9].Value, "One note.");
    EXPECT_EQ(rows[9].NoteLines, 1);
    // Rafter block, one separator, bearer block. No separator follows the last block, so the final
    // row is still the bearer's notes.
    EXPECT_EQ(rows.size(), 10u + 1u + 10u);
    EXPECT_EQ(rows.back().Value, "Bearer note.");
}

TEST_F(DesignRecord, DamagedParametersShowEmptyFieldsAndNeverFail)
{
    // Covers empty text, a non-numeric span, text cut short, a letter as span type, and damage
    // only after the wind zone, where the notes belong.
    const std::string damaged[] = {
        "", "abc", "4.5,1", "4.5,1,1", "4.5,x,0,,600,40,2,", "4.5,1,0,,600,40,2,0", "4.5,1,0,,600,40,2,00003ab"};
    for (const auto& parameters : damaged) {
        SCOPED_TRACE(parameters);
        Job job;
        job.PutLVLMemberInGrid(Member(1, 1, parameters), 0);
        const auto rows = BuildMemberDesignRecord(job);
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows[1].Label, S5 + "Design Characteristics");
        // Dimensions survive any parameter damage because they are not read from that text.
        EXPECT_EQ(rows[7].Value, "2/240x45");
    }
    Job job;
    job.PutLVLMemberInGrid(Member(1, 1, "4.5,1,1"), 0);
    const auto rows = BuildMemberDesignRecord(job);
    EXPECT_EQ(rows[2].Value, "4.5 (Single Span)");
    // The overhang is ticked here, so a missing length shows empty rather than the "N/A" of an
    // unticked one.
    EXPECT_EQ(rows[3].Value, ""); // the overhang length is missing
    EXPECT_EQ(rows[4].Value, "");
    EXPECT_EQ(rows[9].Value, ""); // no notes at all, not "None."

    // A member type beyond the tables (only the program could make one) still gets its block.
    Job odd;
    odd.PutLVLMemberInGrid(Member(25, 1, "4.5,"), 0);
    // Just the six common rows, with no characteristics besides the span.
    EXPECT_EQ(BuildMemberDesignRecord(odd).size(), 6u);
}

TEST_F(DesignRecord, NotesRowsGrowByNineTenthsOfARowPerLine)
{
    EXPECT_EQ(NotesRowHeight(240, 1), 240);
    // The first line takes the full height and each further one nine tenths: 240 + 2 x 216 = 672.
    EXPECT_EQ(NotesRowHeight(240, 3), 672);
    EXPECT_EQ(NotesRowHeight(235, 2), 446); // 446.5, half to even
    // This tie goes up to the even 466 while the one above goes down to 446, so neither truncating
    // nor always rounding halves up passes both.
    EXPECT_EQ(NotesRowHeight(245, 2), 466); // 465.5
}

} // namespace
