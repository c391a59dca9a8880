#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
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

// Loads the document into a shown text box and lays it out whole; answers the milliseconds taken.
qint64 LoadAndLayOut(QTextEdit& box, const QByteArray& rtf)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(LoadRichText(*box.document(), rtf));
    (void)box.document()->documentLayout()->documentSize();
    return timer.elapsed();
}

TEST(RichText, HugeSpacingAndIndentsAreLaidOutAtTheLargestAPageShows)
{
    // These documents used to hang the text layout.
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
        EXPECT_LT(LoadAndLayOut(box, rtf), 2000);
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
    // Filled one insertion at a time, 40,000 runs took minutes: the time grew with the square of the
    // runs. Loading 8 times the runs may take about 8 times as long, never 64 times.
    const auto runs = [](int count) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < count; ++i) rtf += (i % 2 == 0) ? "{\\b bold}" : "{\\i italic} ";
        return rtf + "\\par}";
    };
    QTextEdit small;
    small.show();
    const qint64 smallTime = LoadAndLayOut(small, runs(5'000));
    QTextEdit large;
    large.show();
    const qint64 largeTime = LoadAndLayOut(large, runs(40'000));
    EXPECT_EQ(large.document()->toPlainText().size(), 20'000 * (4 + 7));
    EXPECT_LT(largeTime, 25 * std::max<qint64>(smallTime, 40)) << smallTime << " ms, then " << largeTime << " ms";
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
