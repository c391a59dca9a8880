#include <algorithm>
#include <cstdint>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "app/platform/rich_text.h"
#include "app/platform/units.h"
#include "core/util/files.h"
#include "core/util/rtf.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

// The processor time this thread has used, in microseconds. Unlike the time on a clock it does not
// run on while other processes have the processor, so a verdict on it does not depend on how busy
// the machine is.
std::int64_t ThreadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1'000;
}

// Loads the document into the shown text box and lays it out whole, `times` times; answers the
// least processor time one load took, in microseconds, so that the first load's warming up (fonts,
// caches) does not count. The box keeps the document.
std::int64_t LeastLoadTime(QTextEdit& box, const QByteArray& rtf, int times = 1)
{
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < times; ++i) {
        const std::int64_t start = ThreadCpuMicroseconds();
        EXPECT_TRUE(LoadRichText(*box.document(), rtf));
        (void)box.document()->documentLayout()->documentSize();
        least = std::min(least, ThreadCpuMicroseconds() - start);
    }
    return least;
}

TEST(RichText, HugeSpacingAndIndentsAreLaidOutAtTheLargestAPageShows)
{
    // Spacing and indents far beyond a page reach the text layout held to what a page shows, and
    // are laid out in a moment.
    QByteArray tenParagraphs = "{\\rtf1";
    for (int i = 0; i < 10; ++i) tenParagraphs += "\\sb15000000 p\\par ";
    tenParagraphs += "}";
    const QByteArray documents[] = {"{\\rtf1\\sb200000000 a\\par b\\par}", tenParagraphs,
                                    "{\\rtf1\\li2000000000\\fi-2000000000\\sa2000000000 a\\par}"};
    for (const auto& rtf : documents) {
        SCOPED_TRACE(rtf.toStdString());
        QTextEdit box;
        box.resize(400, 300);
        box.show();
        EXPECT_LT(LeastLoadTime(box, rtf), 2'000'000);
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            const QTextBlockFormat format = block.blockFormat();
            EXPECT_LE(format.topMargin(), TwipsToPixels(kLargestParagraphTwips));
            EXPECT_LE(format.bottomMargin(), TwipsToPixels(kLargestParagraphTwips));
            EXPECT_LE(format.leftMargin(), TwipsToPixels(kLargestParagraphTwips));
            EXPECT_GE(format.textIndent(), -TwipsToPixels(kLargestParagraphTwips));
        }
    }
}

TEST(RichText, ADocumentOfManyRunsLoadsInTimeProportionalToItsLength)
{
    // Filled in one edit, the document is laid out once, not again at every run: loading 8 times the
    // runs takes about 8 times as long, never 64 times, as it would if the time grew with the square
    // of the runs. Each length is loaded three times and its least time counts.
    const auto runs = [](int count) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < count; ++i) rtf += (i % 2 == 0) ? "{\\b bold}" : "{\\i italic} ";
        return rtf + "\\par}";
    };
    QTextEdit small;
    small.show();
    const std::int64_t smallTime = LeastLoadTime(small, runs(1'000), 3);
    QTextEdit large;
    large.show();
    const std::int64_t largeTime = LeastLoadTime(large, runs(8'000), 3);
    EXPECT_EQ(large.document()->toPlainText().size(), 4'000 * (4 + 7));
    EXPECT_LT(largeTime, 25 * smallTime) << smallTime << " us, then " << largeTime << " us of processor time";
}

TEST(RichText, TextBytesAreShownAsWindows1252Characters)
{
    QTextDocument document;
    ASSERT_TRUE(LoadRichText(document, "{\\rtf1 caf\xE9 \x80 5\\bin4 \xE9\xE9}{ \\par}"));
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("caf\u00E9 \u20AC 5 "));
}

TEST(RichText, ADocumentFarLargerThanAnyHelpTextIsNotRead)
{
    testing_support::TempFolder folder;
    folder.Write("small.rtf", "{\\rtf1 help\\par}");
    folder.Write("huge.rtf", "{\\rtf1 help\\par}");
    std::filesystem::resize_file(folder / "huge.rtf", kLargestTextFile + 1); // sparse: no disk used
    QTextDocument document;
    EXPECT_TRUE(LoadRichTextFile(document, QString::fromStdString((folder / "small.rtf").string())));
    EXPECT_FALSE(LoadRichTextFile(document, QString::fromStdString((folder / "huge.rtf").string())));
}

} // namespace
} // namespace spanwright
