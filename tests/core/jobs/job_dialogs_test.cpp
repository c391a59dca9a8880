#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "core/jobs/job_dialogs.h"
#include "core/jobs/job_rows.h"
#include "core/lists/construction_material_types.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

using namespace spanwright;

namespace {

TEST(JobDialogs, QuantitiesRoundHalfToEvenAndMustFitSixteenBits)
{
    EXPECT_EQ(QuantityOfText("2.5"), 2);
    EXPECT_EQ(QuantityOfText("3.5"), 4);
    EXPECT_EQ(QuantityOfText(" -4 "), -4);
    EXPECT_EQ(QuantityOfText("3e4"), 30000);
    EXPECT_FALSE(QuantityOfText("4e4"));
    EXPECT_FALSE(QuantityOfText("9e9"));
    EXPECT_FALSE(QuantityOfText("2x"));
    EXPECT_FALSE(QuantityOfText(""));
}

TEST(JobDialogs, EachDialogRefusesTheFirstFaultyBoxWithItsMessage)
{
    SetUpLVLSections(); // the other LVL member's sizes
    const struct {
        const char* name;
        DialogCheck check;
        int refused;
        const char* message;
        std::vector<std::string> texts; // the boxes afterwards (the first ones only)
    } cases[] = {
        {"qty/price all empty", CheckQuantityAndPrice("", " ", ""), -1, "", {"0", "0", "0"}},
        {"qty/price letters in the price",
         CheckQuantityAndPrice("", "2", "abc"),
         2,
         "Cost must be a valid numeric",
         {"0", "2", "abc"}},
        {"qty/price order length",
         CheckQuantityAndPrice("4,8", "", ""),
         0,
         "Order Length must be a valid numeric",
         {"4,8", "", ""}},
        {"qty/price quantity past 16 bits",
         CheckQuantityAndPrice("4.8", "9e9", "1"),
         1,
         "Quantity must be a valid numeric",
         {"4.8", "9e9", "1"}},
        // The largest double is a number, but no order length the grids show whole.
        {"qty/price the largest double as order length",
         CheckQuantityAndPrice("1.7976931348623157e308", "0", "1"),
         0,
         "Order Length may be no more than 999999.99m",
         {"1.7976931348623157e308", "0", "1"}},
        {"other LVL type",
         CheckOtherLVLMember("  ", 1, "3", "1", "1"),
         0,
         "Member Type must be selected from the list available, or input",
         {}},
        {"other LVL size", CheckOtherLVLMember("Beams", 0, "3", "1", "1"), 1, "Member Dimension must be selected", {}},
        {"other LVL order length empty",
         CheckOtherLVLMember("Beams", 1, "", "", ""),
         2,
         "Order Length must be input",
         {}},
        {"other LVL order length", CheckOtherLVLMember("Beams", 1, "x", "", ""), 2, "Order Length must be numeric", {}},
        {"other LVL quantity", CheckOtherLVLMember("Beams", 1, "3", "q", ""), 3, "Quantity must be numeric", {}},
        {"other LVL price",
         CheckOtherLVLMember("Beams", 1, "3", "", "$5"),
         4,
         "Cost must be numeric",
         {"Beams", "", "3", "0", "$5"}},
        {"timber dimension empty",
         CheckOtherTimberMember("Stud", " ", "3", "1", "1"),
         1,
         "Member Dimension must be input",
         {}},
        {"timber upper-case X",
         CheckOtherTimberMember("Stud", "90X45", "3", "1", "1"),
         1,
         "Invalid format for Dimension",
         {}},
        {"timber depth",
         CheckOtherTimberMember("Stud", "x45", "3", "1", "1"),
         1,
         "Depth portion of Dimension must be numeric",
         {}},
        {"timber breadth",
         CheckOtherTimberMember("Stud", "90x45x2", "3", "1", "1"),
         1,
         "Breadth portion of Dimension must be numeric",
         {}},
        {"timber zero depth",
         CheckOtherTimberMember("Stud", "0x45", "3", "1", "1"),
         1,
         "Depth portion of Dimension must be greater than zero",
         {}},
        {"timber depth kept as 0",
         CheckOtherTimberMember("Stud", "0.4x45", "3", "1", "1"),
         1,
         "Depth portion of Dimension must be greater than zero",
         {}},
        {"timber depth of a half kept as 0",
         CheckOtherTimberMember("Stud", "0.5x45", "3", "1", "1"),
         1,
         "Depth portion of Dimension must be greater than zero",
         {}},
        {"timber depth of an exponent kept as 0",
         CheckOtherTimberMember("Stud", "1e-1x45", "3", "1", "1"),
         1,
         "Depth portion of Dimension must be greater than zero",
         {}},
        {"timber breadth kept as 0",
         CheckOtherTimberMember("Stud", "45x0.4", "3", "1", "1"),
         1,
         "Breadth portion of Dimension must be greater than zero",
         {}},
        {"timber large depth",
         CheckOtherTimberMember("Stud", "10000x45", "3", "1", "1"),
         1,
         "Depth portion of Dimension is too large (9999 is maximum)",
         {}},
        {"timber large breadth",
         CheckOtherTimberMember("Stud", "90x10000", "3", "1", "1"),
         1,
         "Breadth portion of Dimension is too large (9999 is maximum)",
         {}},
        {"timber order length",
         CheckOtherTimberMember("Stud", "90 x 45", "", "1", "1"),
         2,
         "Order Length must be input",
         {}},
        {"material description",
         CheckMaterial("", "1", "1"),
         0,
         "Material Description must be selected from the list available, or input",
         {}},
        {"material quantity", CheckMaterial("Nails", "1.2.3", "1"), 1, "Quantity must be numeric", {}},
        {"material empty quantity and price", CheckMaterial("Nails", "", ""), -1, "", {"Nails", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.check.refusedBox, c.refused);
        EXPECT_EQ(c.check.message, c.message);
        for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(c.check.texts[i], c.texts[i]) << i;
    }

    const DialogCheck timber = CheckOtherTimberMember(" Stud ", " 90.5 x 45 ", "4.8", "", "");
    ASSERT_TRUE(timber);
    EXPECT_TRUE(CheckOtherTimberMember("Stud", "9999x1", "1", "1", "1"));
}

TEST(JobDialogs, ACostPastWhatARowMayCostIsRefusedAtThePriceBoxNamingTheLimit)
{
    // The numbers each pass, but their cost (order length x quantity x price) is past what the cost
    // columns show whole: the price box, typed last, is refused with the limit, in either
    // direction. The largest numbers the boxes let a user type reach it.
    SetUpLVLSections();
    const std::string member = "Member Cost (Order Length x Quantity x Price) may be no ";
    const std::string most = "more than $99,999,999,999.99";
    const std::string least = "less than -$99,999,999,999.99";
    const struct {
        const char* name;
        DialogCheck check;
        int refused;
        std::string message;
    } cases[] = {
        {"qty/price too large", CheckQuantityAndPrice("9999", "9999", "999999"), 2, member + most},
        {"qty/price too large negative", CheckQuantityAndPrice("9999", "-9999", "999999"), 2, member + least},
        {"qty/price the price alone with quantity 1", CheckQuantityAndPrice("9999", "1", "999999"), -1, ""},
        {"qty/price the last cent", CheckQuantityAndPrice("1e4", "1e4", "999.9999999999"), -1, ""},
        {"qty/price the last cent negative", CheckQuantityAndPrice("1e4", "-1e4", "999.9999999999"), -1, ""},
        {"qty/price a cent past", CheckQuantityAndPrice("1e4", "1e4", "1000"), 2, member + most},
        // Just below the limit, but shown rounded to cents it would be the limit itself.
        {"qty/price rounding up to the limit", CheckQuantityAndPrice("1e4", "1e4", "999.99999999995"), 2,
         member + most},
        // An order length past its own limit is named before the cost it would make.
        {"qty/price an order length past its limit", CheckQuantityAndPrice("1.7e308", "2", "999999"), 0,
         "Order Length may be no more than 999999.99m"},
        {"qty/price a price that is no number", CheckQuantityAndPrice("9999", "9999", "9x"), 2,
         "Cost must be a valid numeric"},
        {"other LVL too large", CheckOtherLVLMember("Beams", 1, "9999", "9999", "999999"), 4, member + most},
        {"other LVL too large negative", CheckOtherLVLMember("Beams", 1, "-9999", "9999", "999999"), 4, member + least},
        {"other LVL the last cent", CheckOtherLVLMember("Beams", 1, "1e4", "1e4", "999.9999999999"), -1, ""},
        {"other LVL a price that is no number", CheckOtherLVLMember("Beams", 1, "9999", "9999", "9x"), 4,
         "Cost must be numeric"},
        {"timber too large", CheckOtherTimberMember("Stud", "90x45", "9999", "9999", "999999"), 4, member + most},
        {"timber too large negative", CheckOtherTimberMember("Stud", "90x45", "9999", "-9999", "999999"), 4,
         member + least},
        {"timber the last cent", CheckOtherTimberMember("Stud", "90x45", "1e4", "1e4", "999.9999999999"), -1, ""},
        {"timber a price that is no number", CheckOtherTimberMember("Stud", "90x45", "9999", "9999", "9x"), 4,
         "Cost must be numeric"},
        {"material a price that is no number", CheckMaterial("Nails", "9999", "1e1e"), 2, "Cost must be numeric"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.check.refusedBox, c.refused);
        EXPECT_EQ(c.check.message, c.message);
    }
}

TEST(JobDialogs, AMaterialsQuantityAndPriceCannotCostMoreThanAJobHolds)
{
    // The materials dialog checks no cost of its own: every quantity it takes (16 bits) times every
    // price it takes costs less than a job holds, in either direction, and the dialog takes them.
    for (const char* quantity : {"32767", "-32768"}) {
        for (const char* price : {"999999.99", "-99999.99"}) {
            SCOPED_TRACE(std::string(quantity) + " x " + price);
            EXPECT_TRUE(CheckMaterial("Nails", quantity, price));
            EXPECT_EQ(MaterialCostRefusal(*QuantityOfText(quantity), std::stod(price)), std::nullopt);
        }
    }
}

TEST(JobDialogs, APriceLargerThanTheProgramShowsIsRefusedAtItsBoxNamingTheLargest)
{
    // Each dialog's price box, with numbers whose cost a job holds: a price is taken up to
    // $999,999.99 and down to -$99,999.99 (one cent past each is refused); past them it is refused at
    // the box before its cost is looked at, named as the box's other messages name it, and the boxes
    // keep what was typed. An empty price is 0.
    SetUpLVLSections();
    const std::string most = "Cost may be no more than $999,999.99";
    const std::string least = "Cost may be no less than -$99,999.99";
    const struct {
        const char* price;
        std::string message; // empty: taken
    } prices[] = {
        {"1e300", most},   {"1e9", most},   {"999999.99", ""}, {"1e6", most},
        {"-99999.99", ""}, {"-1e5", least}, {"-5", ""},        {"", ""},
    };
    for (const auto& p : prices) {
        const struct {
            const char* dialog;
            DialogCheck check;
            int priceBox;
        } dialogs[] = {
            {"quantity and price", CheckQuantityAndPrice("1", "1", p.price), 2},
            {"other LVL member", CheckOtherLVLMember("Beams", 1, "1", "1", p.price), 4},
            {"other timber member", CheckOtherTimberMember("Stud", "90x45", "1", "1", p.price), 4},
            {"material", CheckMaterial("Nails", "1", p.price), 2},
        };
        for (const auto& d : dialogs) {
            SCOPED_TRACE(std::string(d.dialog) + ", \"" + p.price + "\"");
            EXPECT_EQ(d.check.refusedBox, p.message.empty() ? -1 : d.priceBox);
            EXPECT_EQ(d.check.message, p.message);
            EXPECT_EQ(d.check.texts.at(static_cast<std::size_t>(d.priceBox)), *p.price ? p.price : "0");
        }
    }
    // A price past its limit is named before the cost it would make.
    EXPECT_EQ(CheckQuantityAndPrice("9999", "9999", "1e9").message, most);
}

TEST(JobDialogs, AQuantityWithAFractionIsRefusedAtItsBoxInEveryDialog)
{
    // A quantity is taken as typed or not at all: a fraction is refused naming the box, not rounded
    // into another quantity; a whole number written with a point or an exponent is taken; a whole
    // number past 16 bits keeps the box's own numeric message. The boxes keep what was typed.
    SetUpLVLSections();
    const std::string whole = "Quantity must be a whole number";
    const struct {
        const char* quantity;
        bool fraction;
        std::optional<int16_t> taken; // nothing: past 16 bits
    } quantities[] = {
        {"2.5", true, {}},     {"1.5", true, {}},  {"0.5", true, {}},  {"-0.5", true, {}},   {"1e-1", true, {}},
        {".01", true, {}},     {"2.", false, 2},   {"2.0", false, 2},  {"1e3", false, 1000}, {"-32768", false, -32768},
        {"3e4", false, 30000}, {"4e4", false, {}}, {"9e9", false, {}},
    };
    for (const auto& q : quantities) {
        const struct {
            const char* dialog;
            DialogCheck check;
            int quantityBox;
            const char* numeric;
            std::optional<int16_t> taken; // what the job is handed
        } dialogs[] = {
            {"quantity and price", CheckQuantityAndPrice("1", q.quantity, "1"), 1, "Quantity must be a valid numeric",
             CheckQuantityAndPrice("1", q.quantity, "1").values.Quantity},
            {"other LVL member", CheckOtherLVLMember("Beams", 1, "1", q.quantity, "1"), 3, "Quantity must be numeric",
             CheckOtherLVLMember("Beams", 1, "1", q.quantity, "1").values.Amounts.Quantity},
            {"other timber member", CheckOtherTimberMember("Stud", "90x45", "1", q.quantity, "1"), 3,
             "Quantity must be numeric",
             CheckOtherTimberMember("Stud", "90x45", "1", q.quantity, "1").values.Amounts.Quantity},
            {"material", CheckMaterial("Nails", q.quantity, "1"), 1, "Quantity must be numeric",
             CheckMaterial("Nails", q.quantity, "1").values.Quantity},
        };
        for (const auto& d : dialogs) {
            SCOPED_TRACE(std::string(d.dialog) + ", \"" + q.quantity + "\"");
            const bool taken = !q.fraction && q.taken.has_value();
            EXPECT_EQ(d.check.refusedBox, taken ? -1 : d.quantityBox);
            EXPECT_EQ(d.check.message, taken ? "" : q.fraction ? whole : d.numeric);
            EXPECT_EQ(d.check.texts.at(static_cast<std::size_t>(d.quantityBox)), q.quantity);
            if (taken) {
                EXPECT_EQ(d.taken, *q.taken);
            }
        }
    }
}

TEST(JobDialogs, AnOrderLengthTheGridsCannotShowWholeIsRefusedAtItsBoxNamingTheLargest)
{
    // Each dialog's order length box, with numbers whose cost a row may have: an order length is
    // taken up to 999999.99 and down to -99999.99 as the grids show it, rounded to hundredths (one
    // hundredth past each is refused, and so is one that rounds past); past them it is refused at
    // the box before its cost is looked at, and the boxes keep what was typed.
    SetUpLVLSections();
    const std::string most = "Order Length may be no more than 999999.99m";
    const std::string least = "Order Length may be no less than -99999.99m";
    const struct {
        const char* length;
        std::string message; // empty: taken
    } lengths[] = {
        {"1e9", most},     {"1e6", most},   {"999999.99", ""}, {"999999.994", ""}, {"999999.995", most},
        {"1000000", most}, {"9e5", ""},     {"9999", ""},      {"-99999.99", ""},  {"-99999.995", least},
        {"-1e5", least},   {"-1e9", least}, {"0.001", ""},     {"-5", ""},
    };
    for (const auto& l : lengths) {
        const struct {
            const char* dialog;
            DialogCheck check;
            int lengthBox;
        } dialogs[] = {
            {"quantity and price", CheckQuantityAndPrice(l.length, "1", "1"), 0},
            {"other LVL member", CheckOtherLVLMember("Beams", 1, l.length, "1", "1"), 2},
            {"other timber member", CheckOtherTimberMember("Stud", "90x45", l.length, "1", "1"), 2},
        };
        for (const auto& d : dialogs) {
            SCOPED_TRACE(std::string(d.dialog) + ", \"" + l.length + "\"");
            EXPECT_EQ(d.check.refusedBox, l.message.empty() ? -1 : d.lengthBox);
            EXPECT_EQ(d.check.message, l.message);
            EXPECT_EQ(d.check.texts.at(static_cast<std::size_t>(d.lengthBox)), l.length);
        }
    }
    // An order length past its limit is named before a quantity or price the dialog refuses later.
    EXPECT_EQ(CheckOtherTimberMember("Stud", "90x45", "1e9", "2.5", "1e9").message, most);
}

TEST(JobDialogs, AnAcceptedDialogHandsTheJobItsBoxesAsTheRecordTakesThem)
{
    // Descriptions trimmed, dimensions rounded half to even, empty quantities and prices 0, an
    // other LVL member's size that of the price list's element chosen.
    SetUpLVLSections();
    std::size_t size = 0;
    for (std::size_t i = 1; i <= LVLPriceList.size(); ++i)
        if (LVLPriceList[i].Depth == 300 && LVLPriceList[i].Breadth == 45) size = i;
    ASSERT_NE(size, 0u);

    EXPECT_EQ(CheckQuantityAndPrice("4.8", "2", "18.25").values, (QuantityAndPrice{4.8, 2, 18.25}));
    EXPECT_EQ(CheckQuantityAndPrice("", "", "").values, (QuantityAndPrice{0, 0, 0}));
    EXPECT_EQ(CheckOtherLVLMember(" Beams ", size, "2.4", "4", "").values,
              (OtherMemberEntry{"Beams", 300, 45, {2.4, 4, 0}}));
    EXPECT_EQ(CheckOtherTimberMember(" Stud ", " 90.5 x 45 ", "4.8", "", "7.85").values,
              (OtherMemberEntry{"Stud", 90, 45, {4.8, 0, 7.85}}));
    EXPECT_EQ(CheckOtherTimberMember("Stud", "91.5x45", "4.8", "1", "1").values.DepthDimension, 92);
    // The smallest parts taken are those kept as 1 mm, or 2 for 1.5.
    EXPECT_EQ(CheckOtherTimberMember("Stud", "1.5x0.51", "4.8", "1", "1").values,
              (OtherMemberEntry{"Stud", 2, 1, {4.8, 1, 1}}));
    EXPECT_EQ(CheckMaterial(" Nails ", "", "12.5").values, (MaterialEntry{"Nails", 0, 12.5}));
    // A refused dialog hands nothing over.
    EXPECT_EQ(CheckMaterial("Nails", "x", "1").values, MaterialEntry{});
    EXPECT_EQ(CheckOtherLVLMember("Beams", 0, "2.4", "1", "1").values, OtherMemberEntry{});
}

TEST(JobDialogs, StandardMaterialsComeFromTheFileOfTheProgramFolder)
{
    testing_support::TempFolder folder;
    testing_support::ProgramFolderScope scope(folder.path());
    EXPECT_TRUE(ReadConstructionMaterialTypes().empty());
    folder.Write("ocmt.txt", std::string(DataFileSignature) + "\r\n00005Nails,12.5\r\n00017Bolt, M12 x 150mm,3\r\n"
                                                              "Loose line\r\n0009x,1\r\n00020short,1\r\n");
    const auto materials = ReadConstructionMaterialTypes();
    ASSERT_EQ(materials.size(), 5u);
    EXPECT_EQ(materials[0].Description, "Nails");
    EXPECT_EQ(materials[0].Price, "12.5");
    EXPECT_EQ(materials[1].Description, "Bolt, M12 x 150mm");
    EXPECT_EQ(materials[1].Price, "3");
    EXPECT_EQ(materials[2].Description, "Loose line");
    EXPECT_EQ(materials[2].Price, "0");
    EXPECT_EQ(materials[3].Description, "0009x,1");
    EXPECT_EQ(materials[4].Description, "00020short,1");

    folder.Write("ocmt.txt", "foreign\r\n00005Nails,12.5\r\n");
    EXPECT_TRUE(ReadConstructionMaterialTypes().empty());
}

} // namespace
