// The list files' format as the three lists keep it: each judges a file's lines through its own
// reader of a line, so the rules of StoreListFile are tried through each list's store.
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utility>

#include "core/lists/construction_material_types.h"
#include "core/lists/list_editing.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_costs.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/files.h"
#include "core/util/list_files.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using testing_support::ProgramFolderScope;
using testing_support::TempFolder;

const std::string kSignatureLine = std::string(DataFileSignature) + "\r\n";

// The entry lines are a view of the lines they are taken from, which a temporary would not outlive:
// lines held by the caller are taken, a temporary is refused when the program is built.
template <class Lines> constexpr bool EntryLinesAreTakenFrom = requires(Lines&& lines)
{
    ListFileEntryLines(std::forward<Lines>(lines));
};
static_assert(EntryLinesAreTakenFrom<const std::vector<std::string>&>);
static_assert(EntryLinesAreTakenFrom<std::vector<std::string>&>);
static_assert(!EntryLinesAreTakenFrom<std::vector<std::string>>);
static_assert(!EntryLinesAreTakenFrom<const std::vector<std::string>>);

// The three list files: a file the program did not write is kept as "<name>.bak" before it is
// replaced, once, and is not replaced while it cannot be kept; a file it wrote, and an empty one, is
// replaced without a copy.
TEST(ListFiles, AForeignFileIsKeptBeforeItIsOverwritten)
{
    TempFolder folder;
    ProgramFolderScope scope(folder.path());
    const std::string foreign = "my own notes\r\nNails 12.50\r\n";
    struct Case {
        const char* name;
        std::function<void()> startUp; // what the program reads of the file before it stores it
        std::function<WriteResult()> store;
    };
    const Case cases[] = {
        {"otmt.txt",
         {},
         [] {
             return StoreOtherTimberMemberTypes({{"Stud Timber", "90x45", "7.85"}});
         }},
        {"ocmt.txt",
         {},
         [] {
             return StoreConstructionMaterialTypes({{"Nails", "12.5"}});
         }},
        {"LVLCosts.txt", SetUpLVLSections, StoreLVLCosts},
    };
    for (const auto& c : cases) {
        const std::string backup = std::string(c.name) + ".bak";
        folder.Write(c.name, foreign);
        if (c.startUp) c.startUp();
        {
            // A copy the disk did not take is no copy: the file is not replaced.
            const FileSyncTestScope failing(FileSync::NewFile, EIO);
            const WriteResult refused = c.store();
            EXPECT_FALSE(refused) << c.name;
            EXPECT_NE(refused.error.find("could not be kept as " + (folder / backup).string()), std::string::npos)
                << refused.error;
            EXPECT_EQ(folder.Read(c.name), foreign) << c.name;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                EXPECT_EQ(entry.path().filename().string().find(".bak"), std::string::npos) << entry.path();
        }
        ASSERT_TRUE(c.store()) << c.name;
        EXPECT_EQ(folder.Read(backup), foreign) << c.name;
        EXPECT_EQ(ReadTextFileLines(folder / c.name)->at(0), DataFileSignature) << c.name;

        std::filesystem::remove(folder / backup);
        ASSERT_TRUE(c.store()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder / backup)) << c.name; // ours: no copy

        std::filesystem::remove(folder / c.name);
        ASSERT_TRUE(c.store()) << c.name; // none there: nothing to keep
        EXPECT_FALSE(std::filesystem::exists(folder / backup)) << c.name;

        folder.Write(c.name, ""); // an empty file holds nothing of the user's either
        ASSERT_TRUE(c.store()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder / backup)) << c.name;
        EXPECT_EQ(ReadTextFileLines(folder / c.name)->at(0), DataFileSignature) << c.name;
    }
}

// The three list files: one from which the reader skipped a line, or a value it could not read, is
// kept byte for byte as "<name>.bak" before it is first replaced; the file written then reads whole,
// so a second change keeps no copy and the first copy stays. A line that is read as written (a
// price that is a number, a size the price list does not have) keeps no copy. A price the program
// cannot read is one rule for all three lists.
TEST(ListFiles, AFileWithALineTheReaderCannotReadIsKeptBeforeItIsOverwritten)
{
    struct Case {
        const char* name;
        std::string line; // among lines that are read
        bool kept;
    };
    const std::string prices = "0003600100"
                               "10\r\n";
    const std::string timber = "00011Stud Timber,0000590x45,7.85\r\n";
    const std::string materials = "00005Nails,12.5\r\n";
    std::vector<Case> cases;
    for (const std::string unreadable : {"35,85", "12abc", "NaN", "inf", "0x10", "1e400", "", "12.5.1", "$5"}) {
        cases.push_back({"LVLCosts.txt", "0004500240" + unreadable, true});
        cases.push_back({"otmt.txt", "00007Battens,00000," + unreadable, true});
        cases.push_back({"ocmt.txt", "00007Battens," + unreadable, true});
    }
    for (const std::string readable : {"12.5", " 12.5 ", "-3", "1e300"}) {
        cases.push_back({"LVLCosts.txt", "0004500240" + readable, false});
        cases.push_back({"otmt.txt", "00007Battens,00000," + readable, false});
        cases.push_back({"ocmt.txt", "00007Battens," + readable, false});
    }
    const Case lines[] = {
        {"LVLCosts.txt",
         "0004500240"
         "35,85",
         true},                               // a price with a decimal comma
        {"LVLCosts.txt", "0003600130", true}, // a size without a price
        {"LVLCosts.txt", "000360015", true},  // too short for a size
        {"LVLCosts.txt",
         "00A3600170"
         "5",
         true},
        {"LVLCosts.txt",
         "0009000240"
         "99",
         false}, // read, but no size of the list
        {"LVLCosts.txt",
         "0004500240"
         "12.50",
         false},
        {"otmt.txt", "00007Battens,00000,12,50", true}, // a price with a decimal comma
        {"otmt.txt", "00007Battens,2.5", true},         // the dimension's field missing
        {"otmt.txt", "00007Battens,00000,", true},      // no price
        {"otmt.txt", "Battens", true},
        {"otmt.txt", "", true},
        {"otmt.txt", "00013Skirting, oak,00000,4.5", false},
        {"ocmt.txt", "Galvanised staples 12.50", true}, // read whole: the price becomes 0
        {"ocmt.txt", "00005Bolts", true},
    };
    cases.insert(cases.end(), std::begin(lines), std::end(lines));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.line);
        TempFolder folder;
        ProgramFolderScope scope(folder.path());
        const std::string name = c.name;
        const std::string good = name == "LVLCosts.txt" ? prices : name == "otmt.txt" ? timber : materials;
        const std::string original = kSignatureLine + good + c.line + "\r\n" + good;
        folder.Write(name, original);
        SetUpLVLSections(); // start-up reads the price file
        const auto store = [&name](int change) {
            if (name == "LVLCosts.txt") {
                LVLPriceList[2].CostPerMetre = change;
                return StoreLVLCosts();
            }
            if (name == "otmt.txt")
                return StoreOtherTimberMemberTypes({{"Stud Timber", "90x45", std::to_string(change)}});
            return StoreConstructionMaterialTypes({{"Nails", std::to_string(change)}});
        };
        ASSERT_TRUE(store(1));
        EXPECT_EQ(folder.Read(name + ".bak"), c.kept ? original : "<missing>");
        const auto written = ReadTextFileLines(folder / name);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->at(0), DataFileSignature);
        EXPECT_EQ(written->size(), name == "LVLCosts.txt" ? 28u : 2u);
        if (name == "LVLCosts.txt")
            EXPECT_EQ(written->at(2), LVLCostsLine(LVLPriceList[2].Breadth, LVLPriceList[2].Depth, 1));
        else
            EXPECT_EQ(written->at(1), name == "otmt.txt" ? "00011Stud Timber,0000590x45,1" : "00005Nails,1");

        ASSERT_TRUE(store(2)); // the file is the program's own now: the copy stays as it was
        EXPECT_EQ(folder.Read(name + ".bak"), c.kept ? original : "<missing>");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), c.kept ? 2 : 1);
    }
}

// The three list files are judged as they are on disk when they are replaced, not as start-up or an
// editor read them: a line the user adds by hand while the program runs is kept, with the rest of the
// file byte for byte, before the next change replaces it; a file the user puts right by hand, or
// replaces by another that its reader takes whole, keeps no copy.
TEST(ListFiles, AFileChangedByHandWhileTheProgramRunsIsJudgedWhenItIsReplaced)
{
    const std::string signature = kSignatureLine;
    struct List {
        const char* name;
        std::string clean, otherClean; // files the reader takes whole
        std::string unreadLine;        // the user's line with a decimal comma, which the reader passes over
        std::function<void()> startUp; // what the program reads of the file before the user changes it
        std::function<WriteResult()> change;
        std::function<bool(const std::vector<std::string>&)> readWhole; // by the list's own reader
    };
    const List lists[] = {
        {"LVLCosts.txt",
         signature + "0003600100"
                     "10\r\n",
         signature + "0003600100"
                     "12\r\n"
                     "0009000240"
                     "99\r\n", // a size the list does not have is read
         "0004500240"
         "35,85",
         SetUpLVLSections, [] { return ChangeLVLCost(3, "7.5"); },
         [](const std::vector<std::string>& lines) { return ReadLVLCostsLines(lines).size() == lines.size() - 1; }},
        {"otmt.txt", signature + "00011Stud Timber,0000590x45,7.85\r\n", signature + "00013Skirting, oak,00000,4.5\r\n",
         "00007Battens,00000,35,85", LoadOtherTimberMemberTypes,
         [] {
             return StoreOtherTimberMemberTypes({{"Stud Timber", "90x45", "8"}});
         },
         [](const std::vector<std::string>& lines) {
             return ReadOtherTimberMemberTypeLines(lines).size() == lines.size() - 1;
         }},
        {"ocmt.txt", signature + "00005Nails,12.5\r\n",
         signature + "00005Bolts, 3 \r\n", // the price text is kept as written
         "Galvanised staples 35,85",       // read whole, its price lost to "0"
         [] { ReadConstructionMaterialTypes(); },
         [] {
             return StoreConstructionMaterialTypes({{"Nails", "13"}});
         },
         [](const std::vector<std::string>& lines) {
             return std::all_of(lines.begin() + 1, lines.end(), ConstructionMaterialTypeLineReadAsWritten);
         }},
    };
    struct Change {
        const char* what;
        std::string List::*atStartUp; // none: no file at start-up
        bool unreadAtStartUp;
        std::string List::*byHand;
        bool unreadByHand;
    };
    const Change changes[] = {
        {"a line added by hand", &List::clean, false, &List::clean, true},
        {"a file made by hand where there was none", nullptr, false, &List::clean, true},
        {"a file put right by hand", &List::clean, true, &List::otherClean, false},
        {"a file replaced by hand by another the reader takes whole", &List::clean, false, &List::otherClean, false},
    };
    for (const auto& list : lists) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(list.name) + ": " + change.what);
            TempFolder folder;
            ProgramFolderScope scope(folder.path());
            const std::string name = list.name;
            if (change.atStartUp)
                folder.Write(name, list.*change.atStartUp + (change.unreadAtStartUp ? list.unreadLine + "\r\n" : ""));
            SetUpLVLSections();
            list.startUp();
            const std::string byHand = list.*change.byHand + (change.unreadByHand ? list.unreadLine + "\r\n" : "");
            folder.Write(name, byHand);

            const WriteResult changed = list.change();
            ASSERT_TRUE(changed) << changed.error;
            EXPECT_EQ(folder.Read(name + ".bak"), change.unreadByHand ? byHand : "<missing>");
            const auto written = ReadTextFileLines(folder / name);
            ASSERT_TRUE(written);
            EXPECT_EQ(written->at(0), DataFileSignature);
            EXPECT_TRUE(list.readWhole(*written));
        }
    }
}

// As an ordinary user (root writes into any folder): a list file in a folder the user may not write
// is reported with the system's reason, as a file that could not be replaced, not created; one that
// must first be kept is reported as a file that could not be kept. The file stays as it was.
TEST(ListFiles, AListFileInAReadOnlyFolderIsReportedWithTheReason)
{
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    struct Case {
        const char* name;
        std::string content;
        std::function<WriteResult()> store;
        std::string error; // after "The file <path>"
    };
    const Case cases[] = {
        {"LVLCosts.txt",
         kSignatureLine + "0003600100"
                          "10\r\n",
         StoreLVLCosts, " could not be replaced: Permission denied."},
        {"otmt.txt", kSignatureLine + "00007Battens,00000,2\r\n",
         [] {
             return StoreOtherTimberMemberTypes({{"Battens", "", "3"}});
         },
         " could not be replaced: Permission denied."},
        {"ocmt.txt", kSignatureLine + "00005Nails,12.5\r\n",
         [] {
             return StoreConstructionMaterialTypes({{"Nails", "3"}});
         },
         " could not be replaced: Permission denied."},
        {"ocmt.txt", kSignatureLine + "Nails 12.50\r\n",
         [] {
             return StoreConstructionMaterialTypes({{"Nails", "3"}});
         },
         " could not be kept as <path>.bak: Permission denied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        TempFolder folder;
        ProgramFolderScope scope(folder.path());
        folder.Write(c.name, c.content);
        SetUpLVLSections();
        LVLPriceList[1].CostPerMetre = 20;
        std::filesystem::permissions(folder.path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        const WriteResult written = c.store();
        std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
        const std::string path = (folder / c.name).string();
        std::string error = c.error;
        if (const auto at = error.find("<path>"); at != std::string::npos) error.replace(at, 6, path);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error, "The file " + path + error);
        EXPECT_EQ(folder.Read(c.name), c.content);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

} // namespace
} // namespace spanwright
