// The one rule that decides every page break of the printouts, and the pages a document's body
// flows over.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/printing/page_flow.h"
#include "core/printing/page_helpers.h"
#include "support/recording_surface.h"

namespace spanwright {
namespace {

using testing_support::RecordingSurface;

// A page whose body runs from kBodyTop (25) to a foot of 125: 100 mm.
constexpr double kFoot = 125;

TEST(PageFlow, ABlockStartsWhereItFitsWholeOrAtTheTopOfAPageElseWhereItsFirstPartFitsOnNoPageWhole)
{
    const struct {
        const char* name;
        double y;
        Block block;
        bool startsHere;
    } cases[] = {
        {"fits whole", 50, Unsplit(65), true},
        {"ends exactly at the foot", 60, Unsplit(65), true},
        {"a hundredth too tall here, fits whole on the next page", 60.01, Unsplit(65), false},
        {"too tall here, its first part fits, fits whole on the next page", 60, {70, 10}, false},
        // The top of a page: a new page would give it no more room, so it starts here however tall
        // it is and whatever its first part needs; else a page of header and footer only goes before.
        {"taller than a page, at the top of a page", kBodyTop, Unsplit(150), true},
        {"its first part taller than a page, at the top of a page", kBodyTop, {300, 120}, true},
        {"taller than a page, its first part fits here", 60, {150, 40}, true},
        {"taller than a page, its first part does not fit here", 90, {150, 40}, false},
        // A block of text lines starts where its first lines fit, rather than leave the rest of the
        // page empty, though it would fit whole on the next.
        {"text lines, too tall here, the first two fit", 100, TextLines({5, 5, 5, 5, 5, 5}), true},
        {"text lines, too tall here, one line fits", 116, TextLines({5, 5, 5, 5, 5, 5}), false},
        {"three text lines, too tall here, kept whole", 112, TextLines({5, 5, 5}), false},
        {"a heading with text lines, the heading and two lines fit", 100, Headed(8, TextLines({5, 5, 5, 5})), true},
        {"a heading with text lines, the heading and one line fit", 108, Headed(8, TextLines({5, 5, 5, 5})), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StartsHere(c.y, c.block, kFoot), c.startsHere);
    }
}

TEST(PageFlow, TextLinesFlowFromTheirFirstTwoLinesAndFewerThanFourAreKeptWhole)
{
    const struct {
        std::vector<double> heights;
        Block block;
    } cases[] = {
        {{}, {0, 0, false}},
        {{5}, {5, 5, false}},
        {{5, 5, 5}, {15, 15, false}},
        {{5, 5, 5, 5}, {20, 10, true}},
        {{4, 6, 5, 5, 5}, {25, 10, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.heights.size()) + " lines");
        const Block block = TextLines(c.heights);
        EXPECT_DOUBLE_EQ(block.whole, c.block.whole);
        EXPECT_DOUBLE_EQ(block.first, c.block.first);
        EXPECT_EQ(block.flows, c.block.flows);
    }
}

TEST(PageFlow, TheLinesThatStandOnAPageLeaveTwoAtLeastOnEitherSideOfTheBreak)
{
    const std::vector<double> ten(10, 5.0);
    const struct {
        const char* name;
        std::size_t next;
        double y;
        std::size_t standing;
    } cases[] = {
        {"all fit", 0, 75, 10},
        {"all that are left fit, to the foot", 4, 95, 6},
        {"seven fit", 0, 90, 7},
        {"nine fit: two are left for the next page", 0, 80, 8},
        {"two fit", 0, 115, 2},
        {"one fits: the block's first line alone stands on no page", 0, 120, 0},
        {"the rest, one of its first lines fitting", 3, 120, 1},
        {"the rest: six fit of seven, two are left", 3, 95, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesThatStand(ten, c.next, c.y, kFoot), c.standing);
    }
    // A block longer than a page: a page of 20 lines from its top, two left for the next page.
    EXPECT_EQ(LinesThatStand(std::vector<double>(30, 5.0), 0, kBodyTop, kFoot), 20u);
    EXPECT_EQ(LinesThatStand(std::vector<double>(21, 5.0), 0, kBodyTop, kFoot), 19u);
    // At the top of a page at least one line stands, however tall, so that printing ends.
    EXPECT_EQ(LinesThatStand({200, 5}, 0, kBodyTop, kFoot), 1u);
    EXPECT_EQ(LinesThatStand({5, 200, 5}, 1, kBodyTop, kFoot), 1u);
}

TEST(PageFlow, SpaceBeforeABlockIsLeftOutWhereThePageBreaksBeforeIt)
{
    // Below 100 mm of the page an empty line (5 mm) and a block of 25 mm: the block does not fit
    // there. The page breaks, the space is left out: the block stands at the top of the new page,
    // and the next block directly below it.
    RecordingSurface printer(190, kFoot + 10);
    PageFlow flow(printer, kFoot, [](PrintSurface& next) { PrintContinuationPageHeader(next); });
    printer.SetCurrentY(kBodyTop + 75);
    flow.Space(5);
    EXPECT_FALSE(flow.StartsOnThisPage(Unsplit(25)));
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 100);
    flow.Start(Unsplit(25));
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), kBodyTop);
    printer.SetCurrentY(kBodyTop + 25);
    flow.Start(Unsplit(10));
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), kBodyTop + 25);
    // Where the block fits, the space stands above it.
    flow.Space(5);
    flow.Start(Unsplit(10));
    EXPECT_DOUBLE_EQ(printer.CurrentY(), kBodyTop + 30);
}

} // namespace
} // namespace spanwright
