/*
 * Tests the reading of timber member types, first one line at a time, then as a whole otmt.txt
 * loaded into the global list OtherTimberMemberTypes. That list outlives a single test and its
 * records are counted from 1, so the tests load it afresh before they look. The program folder is
 * pointed at a temporary one first, because the load takes its file from there.
 */
#include <gtest/gtest.h>

#include "core/lists/other_timber_member_types.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::ProgramFolderScope;
using testing_support::TempFolder;

} // namespace

// Stands in the type's own namespace, outside the unnamed one, because GoogleTest finds it by
// argument-dependent lookup; a failed comparison then prints the three fields.
void PrintTo(const OtherTimberMemberType& type, std::ostream* out)
{
    *out << '{' << type.Description << '|' << type.Dimension << '|' << type.Price << '}';
}

namespace {

// The text is cut by counts, not at commas: 00011 takes "Stud Timber", one character is passed
// over, 00005 takes "90x45", another is passed over, and the rest is the price. A comma inside a
// description therefore does no harm.
TEST(OtherTimberMemberTypes, ReadsALineByItsLengths)
{
    struct Case {
        std::string line;
        std::optional<OtherTimberMemberType> type;
    };
    const Case cases[] = {
        {"00011Stud Timber,0000590x45,7.85", OtherTimberMemberType{"Stud Timber", "90x45", "7.85"}},
        {"00013Skirting, oak,00000,4.5", OtherTimberMemberType{"Skirting, oak", "", "4.5"}},
        {"00011Stud Timber;00005a,b,c|12", OtherTimberMemberType{"Stud Timber", "a,b,c", "12"}}, // separators unread
        {"00004Caf\u00E9,00000,-3", OtherTimberMemberType{"Caf\u00E9", "", "-3"}}, // lengths count characters
        {"00000,00000,0", OtherTimberMemberType{"", "", "0"}},
        {"0001", std::nullopt},
        {"00011Stud", std::nullopt},
        {"000xxStud Timber,00000,5", std::nullopt},
        {"00011Stud Timber,00000,abc", std::nullopt},
        {"00011Stud Timber,00000,", std::nullopt}, // no price
        {"00011Stud Timber,00000", std::nullopt},
        {"-0001x,00000,5", std::nullopt},           // a negative length
        {"99999Stud Timber,00000,5", std::nullopt}, // longer than the line
        {"00011Stud Timber,000xx90x45,7.85", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadOtherTimberMemberTypeLine(c.line), c.type) << c.line;
}

TEST(OtherTimberMemberTypes, LoadsTheValidLinesOfTheFileInOrder)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    std::string file = std::string(DataFileSignature) + "\r\n";
    for (int i = 1; i <= 11; ++i) {
        // The zero before one-digit numbers keeps each description at seven characters, as the
        // fixed prefix 00007 says.
        const std::string description = "Type " + std::string(i < 10 ? "0" : "") + std::to_string(i);
        file += "00007" + description + ",00000," + std::to_string(i) + "\r\n";
        // A bad line in the middle must neither end the load nor leave a gap: the eleven good ones
        // still fill records 1 to 11.
        if (i == 5) file += "garbage\r\n";
    }
    folder.Write("otmt.txt", file);
    LoadOtherTimberMemberTypes();
    ASSERT_EQ(OtherTimberMemberTypes.size(), 11u);
    EXPECT_EQ(OtherTimberMemberTypes[1], (OtherTimberMemberType{"Type 01", "", "1"}));
    EXPECT_EQ(OtherTimberMemberTypes[11], (OtherTimberMemberType{"Type 11", "", "11"}));

    // A second load replaces the eleven records instead of adding to them. The byte FC becomes
    // "ü", two bytes in UTF-8, yet 00006 still covers the word.
    folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n00006St\xFCtze,0000590x45,7.85\r\n");
    LoadOtherTimberMemberTypes();
    ASSERT_EQ(OtherTimberMemberTypes.size(), 1u);
    EXPECT_EQ(OtherTimberMemberTypes[1], (OtherTimberMemberType{"St\u00FCtze", "90x45", "7.85"}));
}

TEST(OtherTimberMemberTypes, WithoutValidLinesTheListIsOneEmptyRecord)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    // An empty file, a wrong signature before a good line, a signature alone and a signature
    // before an unreadable line all end the same way.
    const std::string files[] = {
        "",
        "NOT-THE-SIGNATURE\r\n00011Stud Timber,0000590x45,7.85\r\n",
        std::string(DataFileSignature) + "\r\n",
        std::string(DataFileSignature) + "\r\nbroken line\r\n",
    };
    for (const auto& content : files) {
        folder.Write("otmt.txt", content);
        LoadOtherTimberMemberTypes();
        ASSERT_EQ(OtherTimberMemberTypes.size(), 1u) << content;
        EXPECT_EQ(OtherTimberMemberTypes[1], OtherTimberMemberType{}) << content;
    }
    // A missing file also leaves one empty record, so record 1 exists here too.
    std::filesystem::remove(folder / "otmt.txt");
    LoadOtherTimberMemberTypes();
    ASSERT_EQ(OtherTimberMemberTypes.size(), 1u);
    EXPECT_EQ(OtherTimberMemberTypes[1], OtherTimberMemberType{});
}

} // namespace
} // namespace spanwright
