// What the job answers the window about its rows and its title, and what the job's dialogs fill in
// as they open and as a description is typed.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/jobs/job.h"
#include "core/jobs/job_dialogs.h"
#include "core/spantables/lvl_sections.h"
#include "jobs_test_support.h"

using namespace spanwright;
using spanwright::testing_support::JobTest;
using spanwright::testing_support::JobWithEveryKindOfRow;

namespace {

using JobQueries = JobTest;

TEST_F(JobQueries, ARowAnswersTheTypedFieldsOfItsRecord)
{
    Job job = JobWithEveryKindOfRow();
    // The LVL member rows in grid order: Rafter 1, Rafter 2, Bearer 1, Other 1.
    ASSERT_EQ(job.LVLMembers().size(), 4u);
    const auto rafter = job.LVLMember(2);
    ASSERT_TRUE(rafter);
    EXPECT_EQ(rafter->MemberType, 1);
    EXPECT_EQ(rafter->MemberID, 2);
    EXPECT_EQ(rafter->LaminateCount, 2);
    EXPECT_EQ(rafter->DepthDimension, 300);
    EXPECT_DOUBLE_EQ(rafter->OrderLength, 5.4);
    EXPECT_EQ(rafter->CalculatorParameters, testing_support::RafterParameters());
    const auto bearer = job.LVLMember(3);
    ASSERT_TRUE(bearer);
    EXPECT_EQ(bearer->MemberType, 17);
    const auto otherLVL = job.LVLMember(4);
    ASSERT_TRUE(otherLVL);
    EXPECT_EQ(otherLVL->MemberType, 0);
    EXPECT_EQ(otherLVL->MemberDesc, "Lintel over door");
    const auto other = job.OtherMember(1);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->MemberDesc, "Stud Timber, MGP10");
    EXPECT_EQ(other->MaterialType, "Timber");
    EXPECT_EQ(other->DepthDimension, 90);
    EXPECT_DOUBLE_EQ(other->CostPerMetre, 7.85);
    const auto material = job.Material(2);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->MaterialDescription, "Credit, returned brackets");
    EXPECT_EQ(material->Quantity, 2);
    EXPECT_DOUBLE_EQ(material->Cost, -4.75);

    // No row 0, none past the last, and nothing for a record whose fields cannot be read.
    EXPECT_FALSE(job.LVLMember(0));
    EXPECT_FALSE(job.LVLMember(5));
    EXPECT_FALSE(job.OtherMember(3));
    EXPECT_FALSE(job.Material(-1));
    const int broken = job.PutOtherMemberInGrid("0200000,0,", 0);
    EXPECT_FALSE(job.OtherMember(broken));
}

TEST_F(JobQueries, TheDescriptionsOfTheRowsComeOnceEachInRowOrder)
{
    Job job;
    const auto otherLVL = [&job](const char* description) {
        job.PutOtherLVLMember(0, OtherMemberEntry{description, 300, 63, {2.4, 1, 55.1}});
    };
    otherLVL("Lintel over door");
    job.SetUpLVLMember(MemberRecordFields{1, 0, "", "", 1, 240, 45, 4.5, 45, 4.8, 1, 10, ""}, 0);
    otherLVL("Beam");
    otherLVL("Lintel over door");
    otherLVL("lintel over door");
    for (const char* description : {"Noggings", "Stud Timber", "Noggings"})
        job.PutOtherTimberMember(0, OtherMemberEntry{description, 90, 45, {4.8, 10, 7.85}});
    for (const char* description : {"Nails", "Bolts", "Bolts", "Nails"})
        job.PutMaterial(0, MaterialEntry{description, 1, 2});

    // The calculator member has no description of its own; equal texts come once, letter case apart.
    EXPECT_EQ(job.OtherLVLMemberDescriptions(),
              (std::vector<std::string>{"Lintel over door", "Beam", "lintel over door"}));
    EXPECT_EQ(job.OtherMemberDescriptions(), (std::vector<std::string>{"Noggings", "Stud Timber"}));
    EXPECT_EQ(job.MaterialDescriptions(), (std::vector<std::string>{"Nails", "Bolts"}));
    EXPECT_TRUE(Job().OtherLVLMemberDescriptions().empty());
}

TEST_F(JobQueries, AJobIsSavedOnlyWithATitleAndIsOtherwiseUntitled)
{
    const struct {
        const char* typed;
        const char* title;
        const char* forMessages;
        bool saved;
    } cases[] = {
        {"", "", "Untitled", false},
        {"   ", "", "Untitled", false},
        {"  Garage Roof ", "Garage Roof", "Garage Roof", true},
        {"Shed\t", "Shed\t", "Shed\t", true}, // only spaces are blanks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Job job;
        job.SetDetail(&JobDetails::JobTitle, c.typed);
        EXPECT_EQ(job.Title(), c.title);
        EXPECT_EQ(job.TitleForMessages(), c.forMessages);
        const auto refusal = job.SaveRefusal();
        EXPECT_EQ(!refusal, c.saved);
        EXPECT_EQ(refusal.value_or(""), c.saved ? "" : "The Job Title must be input");
    }
}

TEST(JobDialogPrefill, ATypedDescriptionNamesAListedOneInAnyLetterCase)
{
    const struct {
        const char* typed;
        const char* listed;
        bool names;
    } cases[] = {
        {"Stud Timber", "Stud Timber", true},
        {"  stud TIMBER  ", "Stud Timber", true},
        {"Stud  Timber", "Stud Timber", false},
        {"Stud Timber2", "Stud Timber", false},
        {"Stud Timber", " Stud Timber", false}, // the listed text is compared as it stands
        {"éclisse", "ÉCLISSE", true},
        {"straße", "STRASSE", true},
        {"ÿ œ š ž ƒ µ", "Ÿ Œ Š Ž Ƒ Μ", true},
        {"÷", "×", false},
        {"", "", true},
    };
    for (const auto& c : cases) EXPECT_EQ(NamesDescription(c.typed, c.listed), c.names) << c.typed << " / " << c.listed;
}

TEST(JobDialogPrefill, NamingATypeBringsItsPriceAndADimensionWhenItHasOne)
{
    Numbered<OtherTimberMemberType> types(3);
    types[1] = {"Stud Timber", "90x45", "7.85"};
    types[2] = {"Skirting, oak", "", "4.5"};
    types[3] = {"STUD TIMBER", "70x35", "1"};
    EXPECT_EQ(OtherTimberMemberTypeDescriptions(types),
              (std::vector<std::string>{"Stud Timber", "Skirting, oak", "STUD TIMBER"}));
    // The first type named counts.
    EXPECT_EQ(OtherTimberMemberPrefill(types, " stud timber"), (DescriptionPrefill{"90x45", "7.85"}));
    EXPECT_EQ(OtherTimberMemberPrefill(types, "skirting, OAK"), (DescriptionPrefill{std::nullopt, "4.5"}));
    EXPECT_FALSE(OtherTimberMemberPrefill(types, "Skirting"));

    // The list that stands for no types offers nothing, and its empty record is named by nothing.
    Numbered<OtherTimberMemberType> none(1);
    EXPECT_TRUE(OtherTimberMemberTypeDescriptions(none).empty());
    EXPECT_FALSE(OtherTimberMemberPrefill(none, ""));
    EXPECT_FALSE(OtherTimberMemberPrefill(Numbered<OtherTimberMemberType>(0), "Stud Timber"));

    const std::vector<ConstructionMaterialType> materials = {{"Nails", "12.5"}, {"Bolt, M12", "3"}, {"nails", "1"}};
    EXPECT_EQ(MaterialPrefill(materials, "NAILS "), (DescriptionPrefill{std::nullopt, "12.5"}));
    EXPECT_EQ(MaterialPrefill(materials, "bolt, m12"), (DescriptionPrefill{std::nullopt, "3"}));
    EXPECT_FALSE(MaterialPrefill(materials, "Bolt"));
    EXPECT_FALSE(MaterialPrefill({}, ""));
}

TEST(JobDialogPrefill, TheEntryLookedUpIsTheFirstInTheListsOrderThatATypedDescriptionNames)
{
    // Entries that differ in letter case only, in an order that is not alphabetical: the look-up takes
    // the first of the list, whose price the prefill brings.
    Numbered<OtherTimberMemberType> types(4);
    types[1] = {"Top Plate", "70x35", "4.2"};
    types[2] = {"stud timber", "90x45", "7.85"};
    types[3] = {"Stud Timber", "70x35", "1"};
    types[4] = {"Noggings", "", "3.1"};
    const std::vector<ConstructionMaterialType> materials = {{"Screws", "0.15"}, {"nails", "0.2"}, {"NAILS", "12.5"}};
    const struct {
        const char* typed;
        const char* type;     // null: no type looked up
        const char* material; // null: no material looked up
        const char* price;    // what the prefill brings for the type or else the material
    } cases[] = {
        {"Stud Timber", "stud timber", nullptr, "7.85"}, // the exact text of a later entry
        {"  STUD TIMBER ", "stud timber", nullptr, "7.85"},
        {"noggings", "Noggings", nullptr, "3.1"},
        {"Nails", nullptr, "nails", "0.2"},
        {"NAILS", nullptr, "nails", "0.2"},
        {" screws", nullptr, "Screws", "0.15"},
        {"Stud", nullptr, nullptr, nullptr},
        {"Stud  Timber", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(OtherTimberMemberTypeLookedUp(types, c.typed).value_or("(none)"), c.type ? c.type : "(none)");
        EXPECT_EQ(MaterialLookedUp(materials, c.typed).value_or("(none)"), c.material ? c.material : "(none)");
        // The entry looked up is the one whose price the dialog shows.
        const auto prefill = c.type ? OtherTimberMemberPrefill(types, c.typed) : MaterialPrefill(materials, c.typed);
        EXPECT_EQ(prefill ? prefill->Price : "(none)", c.price ? c.price : "(none)");
    }
    // The list that stands for no types looks nothing up, also the empty text of its one record.
    EXPECT_FALSE(OtherTimberMemberTypeLookedUp(Numbered<OtherTimberMemberType>(1), ""));
    EXPECT_FALSE(OtherTimberMemberTypeLookedUp(Numbered<OtherTimberMemberType>(0), "Stud Timber"));
    EXPECT_FALSE(MaterialLookedUp({}, ""));
}

TEST(JobDialogPrefill, AStoredOtherLVLMemberShowsTheLastPriceListSizeOfItsDepthAndBreadth)
{
    const Numbered<LVLPrice> saved = LVLPriceList;
    LVLPriceList = Numbered<LVLPrice>(4);
    LVLPriceList[1] = {45, 240, 10};
    LVLPriceList[2] = {63, 300, 20};
    LVLPriceList[3] = {45, 300, 15};
    LVLPriceList[4] = {63, 300, 25};
    const auto stored = [](int16_t depth, int16_t breadth) {
        MemberRecordFields member;
        member.DepthDimension = depth;
        member.BreadthDimension = breadth;
        return member;
    };
    EXPECT_EQ(StoredSizePosition(stored(240, 45)), 1u);
    EXPECT_EQ(StoredSizePosition(stored(300, 45)), 3u);
    EXPECT_EQ(StoredSizePosition(stored(300, 63)), 4u);
    EXPECT_EQ(StoredSizePosition(stored(45, 240)), 0u); // depth and breadth are not exchanged
    EXPECT_EQ(StoredSizePosition(stored(0, 0)), 0u);
    LVLPriceList = saved;
}

TEST(JobDialogPrefill, ChoosingAnOtherLVLMembersSizeBringsItsPriceUnlessItHasNone)
{
    const Numbered<LVLPrice> saved = LVLPriceList;
    LVLPriceList = Numbered<LVLPrice>(4);
    LVLPriceList[1] = {45, 240, 10};
    LVLPriceList[2] = {63, 300, 0}; // no price yet
    LVLPriceList[3] = {45, 300, 12.345};
    LVLPriceList[4] = {63, 360, -2.5};
    const struct {
        std::size_t size;
        std::optional<std::string> price;
    } cases[] = {{1, "10"}, {2, std::nullopt}, {3, "12.345"}, {4, "-2.5"}, {0, std::nullopt}, {5, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(OtherLVLMemberPricePrefill(c.size), c.price) << c.size;
    LVLPriceList = saved;
}

TEST(JobDialogPrefill, OnlyAMemberOfSeveralLaminatesGetsTheNailLaminatedNote)
{
    for (const int16_t laminates : {0, 1, 2, 3}) {
        MemberRecordFields member;
        member.LaminateCount = laminates;
        EXPECT_EQ(ShowsNailLaminatedNote(member), laminates > 1) << laminates;
    }
}

} // namespace
