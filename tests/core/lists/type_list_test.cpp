/*
 * Covers the editable list behind two kinds of entry, timber member types and construction
 * materials, from comparing descriptions up to the files otmt.txt and ocmt.txt. Typed text is
 * judged by Check, taken in by Accept, which trims it and sorts the rows, and written by Store,
 * while Load fills the list in file order. The calls count rows from 1, so a modified row of 0
 * means adding, but Entries() is a plain vector counted from 0. The kind of list decides the
 * messages, the file and whether a dimension is kept.
 */
#include <gtest/gtest.h>

#include "core/lists/type_list.h"
#include "core/lists/type_list_rules.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright {

// Has to stand outside the unnamed namespace for GoogleTest's argument-dependent lookup to find it
// when a comparison of entries fails.
void PrintTo(const TypeListEntry& entry, std::ostream* out)
{
    *out << '{' << entry.Description << '|' << entry.Dimension << '|' << entry.Price << '}';
}

namespace {

using testing_support::ProgramFolderScope;
using testing_support::TempFolder;

const std::string kSignatureLine = std::string(DataFileSignature) + "\r\n";

TEST(TypeListRules, DescriptionsAreComparedTrimmedAndWithoutRegardToCase)
{
    const std::vector<std::string> rows = {"Nails", "Stud Timber"};
    const struct {
        const char* what;
        std::vector<std::string> descriptions;
        const char* typed;
        // The row being modified is left out of the comparison, so an entry may keep its own name.
        // With Nails in row 1 and Stud Timber in row 2, "nails" is a duplicate when added, "NAILS"
        // typed over row 1 is not, and " stud timber" typed over row 1 is, because row 2 holds it.
        std::size_t modifiedRow;
        bool duplicate;
    } cases[] = {
        {"blanks around it and case", {"Stud Timber"}, "  stud TIMBER ", 0, true},
        {"blanks around the entry", {"  stud TIMBER "}, "Stud Timber", 0, true},
        {"accented letters", {"\u00C9CROU \u0160"}, "\u00E9crou \u0161", 0, true},
        {"blanks inside", {"Stud Timber"}, "Stud  Timber", 0, false},
        {"\u00D7 and \u00F7 are no pair of letters", {"\u00D7"}, "\u00F7", 0, false},
        // Case is folded a letter for a letter: "\u00DF" is one letter in either case, not the "SS" that
        // upper-casing makes of it.
        {"\u00DF in either case", {"Stra\u00DFe"}, "STRA\u00DFE", 0, true},
        {"\u00DF against SS", {"Stra\u00DFe"}, "STRASSE", 0, false},
        {"SS against \u00DF", {"STRASSE"}, "stra\u00DFe", 0, false},
        {"adding", rows, "nails", 0, true},
        {"modifying that same row", rows, "NAILS", 1, false},
        {"modifying another row into it", rows, " stud timber", 1, true},
        {"an empty list", {}, "Nails", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDuplicateDescription(c.descriptions, c.typed, c.modifiedRow), c.duplicate) << c.what;

    // Sorting compares differently from the duplicate rule: case counts here, so "Bolt" and "bolt"
    // have an order although they could not both be added.
    EXPECT_TRUE(DescriptionBefore("Zinc", "bolt")); // case-sensitive: capitals first
    EXPECT_TRUE(DescriptionBefore("Bolt", "Bolts"));
    EXPECT_FALSE(DescriptionBefore("bolt", "Bolt"));
}

TEST(TypeList, OkChecksInOrderWithTheirMessagesAndBoxes)
{
    TypeList timber(TypeListKind::OtherTimberMemberTypes);
    // One entry in row 1 gives the duplicate rule something to find and the cases with modifiedRow
    // 1 something to modify.
    timber.Accept({"Stud Timber", "90x45", "7.85"}, 0);
    TypeList materials(TypeListKind::ConstructionMaterials);
    materials.Accept({"Nails", "", "12.5"}, 0);

    struct Case {
        const TypeList* list;
        TypeListEntry typed;
        std::size_t modifiedRow;
        // No value means that the entry passes; otherwise this is the box the message belongs to.
        std::optional<TypeListField> field;
        const char* message;
    };
    // The first failing rule answers: description missing, duplicate, dimension, then price
    // missing, not numeric or past a limit. Some cases break several rules to pin that order: a
    // blank description with "abc" and no price reports only the description, and "90X45" with no
    // price reports the dimension.
    const Case cases[] = {
        {&timber, {"  ", "abc", ""}, 0, TypeListField::Description, "Description must be input"},
        {&timber,
         {"stud timber", "", "1"},
         0,
         TypeListField::Description,
         "Other Timber Member Type already exists with this Description"},
        {&timber, {"STUD TIMBER", "90x45", "1"}, 1, std::nullopt, ""}, // a change of case only
        {&timber, {"Rafter", "90X45", ""}, 0, TypeListField::Dimension, "Invalid format for Dimension"},
        {&timber,
         {"Rafter", "0x45", "1"},
         0,
         TypeListField::Dimension,
         "Depth portion of Dimension must be greater than zero"},
        // A part the job would keep as 0 whole millimetres (0.5 rounds to the even 0), as a typed 0.
        {&timber,
         {"Rafter", "0.5x45", "1"},
         0,
         TypeListField::Dimension,
         "Depth portion of Dimension must be greater than zero"},
        {&timber,
         {"Rafter", "45x0.4", "1"},
         0,
         TypeListField::Dimension,
         "Breadth portion of Dimension must be greater than zero"},
        {&timber, {"Rafter", "1.5x45", "1"}, 0, std::nullopt, ""}, // kept as 2x45
        {&timber,
         {"Rafter", "90x10000", "1"},
         0,
         TypeListField::Dimension,
         "Breadth portion of Dimension is too large (9999 is maximum)"},
        {&timber, {"Rafter", "   ", ""}, 0, TypeListField::Price, "Price must be input"}, // no dimension: no rule
        {&timber, {"Rafter", "", "abc"}, 0, TypeListField::Price, "Price must be numeric"},
        {&timber, {"Rafter", "", "-4"}, 0, std::nullopt, ""},
        {&timber, {"Rafter", "", "1e9"}, 0, TypeListField::Price, "Price may be no more than $999,999.99"},
        {&timber, {"Rafter", "", " 999999.9 "}, 0, std::nullopt, ""},
        // The dimension's message comes before the price's limit.
        {&timber, {"Rafter", "90X45", "1e300"}, 0, TypeListField::Dimension, "Invalid format for Dimension"},
        {&materials, {"", "", ""}, 0, TypeListField::Description, "Description must be input"},
        {&materials,
         {"nails", "", "1"},
         0,
         TypeListField::Description,
         "Other Construction Material already exists with this Description"},
        {&materials, {"Nails", "", "1"}, 1, std::nullopt, ""},
        {&materials, {"Bolt", "90X45", "3"}, 0, std::nullopt, ""}, // materials have no dimension
        {&materials, {"Bolt", "", " "}, 0, TypeListField::Price, "Price must be input"},
        {&materials, {"Bolt", "", "1,5"}, 0, TypeListField::Price, "Price must be numeric"},
        {&materials, {"Bolt", "", "0"}, 0, std::nullopt, ""},
        {&materials, {"Bolt", "", "1e300"}, 0, TypeListField::Price, "Price may be no more than $999,999.99"},
        {&materials, {"Bolt", "", "-1e5"}, 0, TypeListField::Price, "Price may be no less than -$99,999.99"},
        {&materials, {"Nails", "", "1e6"}, 1, TypeListField::Price, "Price may be no more than $999,999.99"},
    };
    for (const auto& c : cases) {
        const auto error = c.list->Check(c.typed, c.modifiedRow);
        // An assertion rather than an expectation, because the lines below dereference both
        // optionals once there is an error.
        ASSERT_EQ(error.has_value(), c.field.has_value()) << c.typed.Description << "/" << c.typed.Price;
        if (!error) continue;
        EXPECT_EQ(error->Field, *c.field) << c.message;
        EXPECT_EQ(error->Message, c.message);
    }
}

TEST(TypeList, AddingAndModifyingSortAndAnswerTheEntrysRow)
{
    TypeList list(TypeListKind::OtherTimberMemberTypes);
    // The answer is the row where the entry lands after sorting, not where it was added. Batten
    // sorts before Stud Timber, so it also answers 1 and pushes Stud Timber to row 2.
    EXPECT_EQ(list.Accept({" Stud Timber ", " 90x45 ", " 7.85 "}, 0), 1u);
    EXPECT_EQ(list.Accept({"Batten", "", "2"}, 0), 1u);
    EXPECT_EQ(list.Accept({"joist", "190x45", "12"}, 0), 3u); // small letters after capitals
    EXPECT_EQ(list.Entries(), (std::vector<TypeListEntry>{
                                  {"Batten", "", "2"}, {"Stud Timber", "90x45", "7.85"}, {"joist", "190x45", "12"}}));

    // Modify replaces its row, then the rows are sorted again.
    EXPECT_EQ(list.Accept({"Wall Plate", "", "3.5"}, 1), 2u);
    // Wall Plate replaced Batten in row 1, then sorted behind Stud Timber and before "joist",
    // hence the answer 2. The count stays at 3 because modifying adds nothing.
    EXPECT_EQ(list.Entries()[0].Description, "Stud Timber");
    EXPECT_EQ(list.Entries()[1], (TypeListEntry{"Wall Plate", "", "3.5"}));
    EXPECT_EQ(list.Count(), 3u);

    // Materials keep no dimension.
    TypeList materials(TypeListKind::ConstructionMaterials);
    materials.Accept({"Nails", "90x45", " 12.5"}, 0);
    EXPECT_EQ(materials.Entries()[0], (TypeListEntry{"Nails", "", "12.5"}));
}

// Remove answers the row that now stands at the removed position, the new last row if that
// position is gone, or 0 when nothing is left.
TEST(TypeList, RemovingKeepsThePositionOrTakesTheNewLastRow)
{
    TypeList list(TypeListKind::ConstructionMaterials);
    // The names go in already sorted, so A, B and C hold rows 1 to 3.
    for (const char* name : {"A", "B", "C"}) list.Accept({name, "", "1"}, 0);
    EXPECT_EQ(list.Remove(2), 2u); // B gone, C now row 2
    EXPECT_EQ(list.Entries()[1].Description, "C");
    EXPECT_EQ(list.Remove(2), 1u); // the last row: the new last row
    EXPECT_EQ(list.Remove(1), 0u); // the only entry: empty
    EXPECT_TRUE(list.Empty());
}

// Showing is more lenient than checking: "abc" gives $0.00 where Check refuses it, and "1e6" is
// shown although it is past the price limit. A half cent goes to the even cent, so 0.005 becomes
// $0.00 and 0.015 becomes $0.02.
TEST(TypeList, ShownPricesTakeTheLeadingNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"7.85", "$7.85"},       {"12", "$12.00"},    {"abc", "$0.00"},         {"", "$0.00"},      {"-5", "-$5.00"},
        {"1234.5", "$1,234.50"}, {"12abc", "$12.00"}, {"1e6", "$1,000,000.00"}, {"0.005", "$0.00"}, {"0.015", "$0.02"},
    };
    for (const auto& [price, shown] : cases) EXPECT_EQ(TypeList::ShownPrice(price), shown) << price;
}

TEST(TypeList, LoadsInFileOrderAndStoresInRowOrder)
{
    TempFolder folder;
    // Load and Store work in the folder set here, so the scope must exist before either is called.
    ProgramFolderScope scope(folder.path());
    // The middle line, 0001, is too short to read. Loading drops it, so the later Store does not
    // write it back.
    folder.Write("otmt.txt", kSignatureLine + "00011Stud Timber,0000590x45,7.85\r\n0001\r\n00006Batten,00000,2\r\n");
    TypeList timber(TypeListKind::OtherTimberMemberTypes);
    timber.Load();
    EXPECT_EQ(timber.Entries(),
              (std::vector<TypeListEntry>{{"Stud Timber", "90x45", "7.85"}, {"Batten", "", "2"}})); // not sorted
    // Takes out Stud Timber, which leaves the signature and Batten for the stored file.
    timber.Remove(1);
    ASSERT_TRUE(timber.Store());
    EXPECT_EQ(folder.Read("otmt.txt"), kSignatureLine + "00006Batten,00000,2\r\n");

    // A material line without a length prefix is kept whole as the description, with the price 0,
    // where the timber list would drop it. Storing gives it the prefix 00018 for its 18
    // characters.
    folder.Write("ocmt.txt", kSignatureLine + "Galvanised staples\r\n00005Nails,12.5\r\n");
    TypeList materials(TypeListKind::ConstructionMaterials);
    materials.Load();
    EXPECT_EQ(materials.Entries(),
              (std::vector<TypeListEntry>{{"Galvanised staples", "", "0"}, {"Nails", "", "12.5"}}));
    // Unlike loading, this sorts: Bolt lands before the two loaded entries, and the file is
    // written in that order.
    materials.Accept({"Bolt, M12 x 150mm", "", "3"}, 0);
    ASSERT_TRUE(materials.Store());
    EXPECT_EQ(folder.Read("ocmt.txt"),
              kSignatureLine + "00017Bolt, M12 x 150mm,3\r\n00018Galvanised staples,0\r\n00005Nails,12.5\r\n");
}

TEST(TypeList, DeleteQuestionsNameTheDescription)
{
    // The list is empty here: the question is built from the description passed in, not from a
    // stored entry.
    const auto material = TypeList(TypeListKind::ConstructionMaterials).DeleteQuestion("Nails");
    EXPECT_EQ(material.Title, "Delete Material Type");
    EXPECT_EQ(material.Text, "Are you sure you want to delete Material Type \"Nails\"?");
    const auto timber = TypeList(TypeListKind::OtherTimberMemberTypes).DeleteQuestion("Stud Timber");
    // Only the quoted ending is compared, so the wording before it is left open for timber types.
    EXPECT_NE(timber.Text.find("\"Stud Timber\"?"), std::string::npos);
}

} // namespace
} // namespace spanwright
