#include <gtest/gtest.h>

#include "core/spantables/lvl_costs.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::ProgramFolderScope;
using testing_support::TempFolder;

const std::string kSignatureLine = std::string(DataFileSignature) + "\r\n";

class LVLCostsTest : public ::testing::Test {
protected:
    TempFolder folder;
    ProgramFolderScope scope{folder.path()};

    void StartWith(const std::string& content)
    {
        folder.Write("LVLCosts.txt", content);
        SetUpLVLSections();
    }
};

TEST_F(LVLCostsTest, MissingFileLeavesEveryPriceZero)
{
    SetUpLVLSections();
    for (const auto& size : LVLPriceList) EXPECT_EQ(size.CostPerMetre, 0);
}

TEST_F(LVLCostsTest, FilesThatAreIgnoredWhole)
{
    std::string lowerCase(DataFileSignature);
    for (auto& c : lowerCase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string line = "0003600100"
                             "9.5\r\n";
    const std::string contents[] = {
        "",                                              // empty file
        kSignatureLine,                                  // signature only
        lowerCase + "\r\n" + line,                       // lower-case signature
        std::string(DataFileSignature) + " \r\n" + line, // trailing blank
        line,                                            // no signature at all
    };
    for (const auto& content : contents) {
        SCOPED_TRACE(content);
        StartWith(content);
        EXPECT_EQ(FindLVLCost(36, 100), 0);
    }
}

TEST_F(LVLCostsTest, AppliesLinesInFileOrderAndSkipsWhatItCannotUse)
{
    StartWith(kSignatureLine + "0006300610"
                               "40.0\r\n"
                               "0009000240"
                               "99\r\n" // 90 x 240 is not a listed size
                               "0003600100"
                               "10\r\n"
                               "0003600100"
                               "11\r\n" // the later line of a size wins
                               "00045002401"
                               "2.50\r\n"       // 45 x 240 at 12.50
                               "0003600130\r\n" // no price: skipped
                               "000360015"
                               "0abc\r\n" // price not a number: skipped
                               "00A3600170"
                               "5\r\n" // size not a number: skipped
                               "short\r\n"
                               "0003600200"
                               "7.85"); // last line without its line end
    EXPECT_EQ(FindLVLCost(63, 610), 40);
    EXPECT_EQ(FindLVLCost(36, 100), 11);
    EXPECT_EQ(FindLVLCost(45, 240), 12.5);
    EXPECT_EQ(FindLVLCost(36, 130), 0);
    EXPECT_EQ(FindLVLCost(36, 150), 0);
    EXPECT_EQ(FindLVLCost(36, 170), 0);
    EXPECT_EQ(FindLVLCost(36, 200), 7.85);
}

TEST_F(LVLCostsTest, StoreWritesSignatureAndAll27SizesInListOrder)
{
    StartWith(kSignatureLine + "0006300610"
                               "40.0\r\n"
                               "0003600200"
                               "7.85\r\n"
                               "0004500240"
                               "12.50\r\n");
    ASSERT_TRUE(StoreLVLCosts());
    const std::string written = folder.Read("LVLCosts.txt");
    const auto lines = ReadTextFileLines(folder / "LVLCosts.txt");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 28u);
    EXPECT_EQ((*lines)[0], DataFileSignature);
    EXPECT_EQ((*lines)[1], "0003600100"
                           "0");
    EXPECT_EQ((*lines)[5], "0003600200"
                           "7.85");
    EXPECT_EQ((*lines)[13], "0004500240"
                            "12.5");
    EXPECT_EQ((*lines)[27], "0006300610"
                            "40");
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 28);

    // Read back, every price is the same number.
    SetUpLVLSections();
    EXPECT_EQ(FindLVLCost(36, 200), 7.85);
    EXPECT_EQ(FindLVLCost(45, 240), 12.5);
    EXPECT_EQ(FindLVLCost(63, 610), 40);
}

TEST_F(LVLCostsTest, PriceLinesUseTheShortestText)
{
    struct Case {
        double price;
        const char* line;
    };
    const Case cases[] = {{7.85, "00036001007.85"}, {12.5, "000360010012.5"}, {40, "000360010040"},
                          {0, "00036001000"},       {0.5, "00036001000.5"},   {-2.25, "0003600100-2.25"}};
    for (const auto& c : cases) EXPECT_EQ(LVLCostsLine(36, 100, c.price), c.line);
}

TEST_F(LVLCostsTest, AForeignFileIsKeptBeforeTheFirstOverwrite)
{
    StartWith("some other program's file\r\n0003600100"
              "10\r\n");
    EXPECT_EQ(FindLVLCost(36, 100), 0);
    LVLPriceList[1].CostPerMetre = 5;
    ASSERT_TRUE(StoreLVLCosts());
    EXPECT_EQ(folder.Read("LVLCosts.txt.bak"), "some other program's file\r\n0003600100"
                                               "10\r\n");
    // The copy is made once: a second store does not replace it with our own file.
    LVLPriceList[1].CostPerMetre = 6;
    ASSERT_TRUE(StoreLVLCosts());
    EXPECT_EQ(folder.Read("LVLCosts.txt.bak"), "some other program's file\r\n0003600100"
                                               "10\r\n");
    EXPECT_EQ(ReadTextFileLines(folder / "LVLCosts.txt")->at(1), "0003600100"
                                                                 "6");
}

TEST_F(LVLCostsTest, AFileThatWasReadIsNotBackedUp)
{
    StartWith(kSignatureLine);
    ASSERT_TRUE(StoreLVLCosts());
    EXPECT_FALSE(std::filesystem::exists(folder / "LVLCosts.txt.bak"));
}

TEST_F(LVLCostsTest, AFailedWriteIsReportedAndKeepsTheListAndTheFile)
{
    StartWith(kSignatureLine + "0003600100"
                               "10\r\n");
    // A folder where the file should go cannot be replaced by a file.
    TempFolder other;
    ProgramFolderScope elsewhere(other.path());
    std::filesystem::create_directory(other / "LVLCosts.txt");
    LVLPriceList[1].CostPerMetre = 20;
    const auto result = StoreLVLCosts();
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(FindLVLCost(36, 100), 20);
    EXPECT_TRUE(std::filesystem::is_directory(other / "LVLCosts.txt"));
}

TEST_F(LVLCostsTest, APriceNearTheLargestDoubleReadsBackWhatWasWritten)
{
    // Written with 15 digits, a price near the largest double must not be rounded past it: the next
    // start-up would refuse the line, and the price would fall back to 0 without a word.
    StartWith(kSignatureLine + "00036001301.7976931348623157e308\r\n");
    EXPECT_GT(FindLVLCost(36, 130), 1.79e308);
    ASSERT_TRUE(StoreLVLCosts());
    const std::string written = folder.Read("LVLCosts.txt");
    SetUpLVLSections();
    EXPECT_GT(FindLVLCost(36, 130), 1.79e308);
    ASSERT_TRUE(StoreLVLCosts());
    EXPECT_EQ(folder.Read("LVLCosts.txt"), written);
}

TEST_F(LVLCostsTest, AFileFarLargerThanAnyListIsKeptAsAForeignFileIs)
{
    // A price file far larger than any list (hundreds of megabytes would exhaust the memory at
    // start-up) is not read, and is kept aside before it is replaced, as a foreign file is.
    StartWith(kSignatureLine + "0003600100"
                               "10\r\n");
    std::filesystem::resize_file(folder / "LVLCosts.txt", kLargestTextFile + 1);
    SetUpLVLSections();
    EXPECT_EQ(FindLVLCost(36, 100), 0);
    LVLPriceList[1].CostPerMetre = 5;
    ASSERT_TRUE(StoreLVLCosts());
    EXPECT_EQ(std::filesystem::file_size(folder / "LVLCosts.txt.bak"), kLargestTextFile + 1);
    SetUpLVLSections();
    EXPECT_EQ(LVLPriceList[1].CostPerMetre, 5);
}

} // namespace
} // namespace spanwright
