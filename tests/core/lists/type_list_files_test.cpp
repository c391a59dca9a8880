#include <gtest/gtest.h>

#include "core/lists/construction_material_types.h"
#include "core/lists/other_timber_member_types.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright {

void PrintTo(const ConstructionMaterialType& type, std::ostream* out)
{
    *out << '{' << type.Description << '|' << type.Price << '}';
}

namespace {

using testing_support::ProgramFolderScope;
using testing_support::TempFolder;

const std::string kSignatureLine = std::string(DataFileSignature) + "\r\n";

TEST(TypeListFiles, OtherTimberMemberTypesAreWrittenByteForByte)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    const std::vector<OtherTimberMemberType> types = {
        {"Skirting, oak", "", "4.5"},
        {"Stud Timber", "90x45", "7.85"},
        {"St\u00FCtze", "90 x 45", "-3"}, // lengths count characters, the file holds one byte each
    };
    ASSERT_TRUE(StoreOtherTimberMemberTypes(types));
    EXPECT_EQ(folder.Read("otmt.txt"), kSignatureLine + "00013Skirting, oak,00000,4.5\r\n"
                                                        "00011Stud Timber,0000590x45,7.85\r\n"
                                                        "00006St\xFCtze,0000790 x 45,-3\r\n");
    EXPECT_EQ(ReadOtherTimberMemberTypesFile(), types);

    ASSERT_TRUE(StoreOtherTimberMemberTypes({}));
    EXPECT_EQ(folder.Read("otmt.txt"), kSignatureLine); // an empty list: the signature alone
    EXPECT_TRUE(ReadOtherTimberMemberTypesFile().empty());
}

TEST(TypeListFiles, MaterialLinesAreReadByTheirPrefixOrWhole)
{
    // A line read whole is not read as written: its price, if it had one, is lost to "0". So is a
    // price that is no number: the material has no price, shown $0.00, never another price read
    // from the start of the text.
    const struct {
        std::string line;
        ConstructionMaterialType type;
        bool readAsWritten;
    } cases[] = {
        {"00005Nails,12.5", {"Nails", "12.5"}, true},
        {"00017Bolt, M12 x 150mm,3", {"Bolt, M12 x 150mm", "3"}, true},
        {"00005Nails, 12.5 ", {"Nails", " 12.5 "}, true}, // a number, kept as it stands
        {"00005Nails,1e300", {"Nails", "1e300"}, true},   // however large
        {"00005Nails,abc", {"Nails", "0"}, false},        // no number: no price
        {"00005Nails,35,85", {"Nails", "0"}, false},
        {"00005Nails,12abc", {"Nails", "0"}, false},
        {"00005Nails,NaN", {"Nails", "0"}, false},
        {"00005Nails,inf", {"Nails", "0"}, false},
        {"00005Nails,0x10", {"Nails", "0"}, false},
        {"00005Nails,1e400", {"Nails", "0"}, false},
        {"00005Nails,", {"Nails", "0"}, false},                     // none at all
        {"00005Nails;1.5", {"Nails", "1.5"}, true},                 // the separator is not looked at
        {"00004Caf\u00E9,2", {"Caf\u00E9", "2"}, true},             // the length counts characters
        {"Galvanised staples", {"Galvanised staples", "0"}, false}, // no prefix: the whole line
        {"00005Nails", {"00005Nails", "0"}, false},                 // no room for the separator
        {"99999Nails,3", {"99999Nails,3", "0"}, false},             // a prefix longer than the line
        {"-0001,3", {"-0001,3", "0"}, false},                       // a negative length
        {"00005", {"00005", "0"}, false},                           // five characters or fewer
        {"", {"", "0"}, false},                                     // an empty line gives an empty entry
        {"000xxNails,3", {"000xxNails,3", "0"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadConstructionMaterialTypeLine(c.line), c.type) << c.line;
        EXPECT_EQ(ConstructionMaterialTypeLineReadAsWritten(c.line), c.readAsWritten) << c.line;
    }
}

TEST(TypeListFiles, MaterialsAreWrittenByteForByteAndReadBack)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    folder.Write("ocmt.txt", kSignatureLine + "00005Nails,12.5\r\nGalvanised staples\r\n\r\n00005Nails,abc\r\n");
    const auto read = ReadConstructionMaterialTypes();
    const std::vector<ConstructionMaterialType> expected = {
        {"Nails", "12.5"}, {"Galvanised staples", "0"}, {"", "0"}, {"Nails", "0"}};
    EXPECT_EQ(read, expected);

    // Lines read whole, and a price that is no number, go back in the prefixed form with the price
    // "0"; other prices unchanged.
    ASSERT_TRUE(StoreConstructionMaterialTypes(read));
    EXPECT_EQ(folder.Read("ocmt.txt"), kSignatureLine + "00005Nails,12.5\r\n"
                                                        "00018Galvanised staples,0\r\n"
                                                        "00000,0\r\n"
                                                        "00005Nails,0\r\n");
    EXPECT_EQ(ReadConstructionMaterialTypes(), read);

    const std::vector<ConstructionMaterialType> bolts = {{"Bolt, M12 x 150mm", "3"}};
    ASSERT_TRUE(StoreConstructionMaterialTypes(bolts));
    EXPECT_EQ(folder.Read("ocmt.txt"), kSignatureLine + "00017Bolt, M12 x 150mm,3\r\n");
    EXPECT_EQ(ReadConstructionMaterialTypes(), bolts);
}

TEST(TypeListFiles, MaterialFilesWithoutEntries)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    EXPECT_TRUE(ReadConstructionMaterialTypes().empty()); // missing
    for (const std::string& content : {std::string(), std::string("Nails\r\n00005Nails,12.5\r\n"), kSignatureLine}) {
        folder.Write("ocmt.txt", content);
        EXPECT_TRUE(ReadConstructionMaterialTypes().empty()) << content;
    }
}

// A file cut anywhere, or with bytes of every value, is read without fault: the entries before the
// cut, then at most one more taken from the cut line.
TEST(TypeListFiles, CutFilesAreReadAsFarAsTheyGo)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    const std::string timber = kSignatureLine + "00011Stud Timber,0000590x45,7.85\r\n00013Skirting, oak,00000,4.5\r\n";
    const std::string materials = kSignatureLine + "00017Bolt, M12 x 150mm,3\r\n00005Nails,12.5\r\n";
    for (std::size_t cut = 0; cut <= timber.size(); ++cut) {
        folder.Write("otmt.txt", timber.substr(0, cut));
        EXPECT_LE(ReadOtherTimberMemberTypesFile().size(), 2u) << cut;
    }
    for (std::size_t cut = 0; cut <= materials.size(); ++cut) {
        folder.Write("ocmt.txt", materials.substr(0, cut));
        const auto read = ReadConstructionMaterialTypes();
        EXPECT_LE(read.size(), 2u) << cut;
        if (cut >= kSignatureLine.size() + 27) {
            EXPECT_EQ(read.at(0).Description, "Bolt, M12 x 150mm") << cut;
        }
    }
    std::string everyByte = kSignatureLine;
    for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);
    folder.Write("otmt.txt", everyByte);
    EXPECT_TRUE(ReadOtherTimberMemberTypesFile().empty());
    folder.Write("ocmt.txt", everyByte);
    EXPECT_FALSE(ReadConstructionMaterialTypes().empty()); // every line is some material
}

TEST(TypeListFiles, AFailedWriteIsAnsweredAndLeavesTheOldFile)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    folder.Write("ocmt.txt", kSignatureLine + "00005Nails,12.5\r\n");
    // A character the 8-bit file cannot hold refuses the whole write.
    const auto refused = StoreConstructionMaterialTypes({{"Nails \u4E2D", "1"}});
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(folder.Read("ocmt.txt"), kSignatureLine + "00005Nails,12.5\r\n");
    // A description longer than a length field can give back is refused, not written cut.
    EXPECT_FALSE(StoreOtherTimberMemberTypes({{std::string(40000, 'a'), "", "1"}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "otmt.txt"));

    // A program folder that cannot hold files (it is not there).
    ProgramFolderScope gone(folder / "no-such-folder");
    EXPECT_FALSE(StoreOtherTimberMemberTypes({{"Stud Timber", "90x45", "7.85"}}));
    EXPECT_FALSE(StoreConstructionMaterialTypes({{"Nails", "12.5"}}));
}

} // namespace
} // namespace spanwright
