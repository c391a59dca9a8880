#pragma once
// Reading back a PDF that a test printed, with the PDF reader's own tools (poppler-utils).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace spanwright::testing_support {

// The text of one page (or, with page 0, of the whole document), laid out as on the page.
inline QString PdfText(const QString& pdf, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << QStringLiteral("-layout") << pdf << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a page as the PDF reader finds it: its text and its box in points from the page's
// top-left corner.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of the reader's -bbox output, in its order.
inline std::vector<PdfWord> ParsePdfWords(const QString& html)
{
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        QString text = match.captured(5);
        for (const auto& [entity, character] :
             {std::pair{"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}})
            text.replace(QLatin1String(entity), QLatin1String(character));
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                         match.captured(4).toDouble()});
    }
    return words;
}

inline QString PdfBoxes(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of one page, in the reader's order.
inline std::vector<PdfWord> PdfWords(const QString& pdf, int page)
{
    return ParsePdfWords(PdfBoxes({QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                   QString::number(page), QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
}

// The words of every page, page by page, read at once.
inline std::vector<std::vector<PdfWord>> PdfWordsOfEveryPage(const QString& pdf)
{
    std::vector<std::vector<PdfWord>> pages;
    const QString html = PdfBoxes({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QString& page : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1))
        pages.push_back(ParsePdfWords(page));
    return pages;
}

// The document's number of pages; 0 when it cannot be read.
inline int PdfPages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(30000);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The pixel sizes of the pictures the document holds, "width x height" each, in the order of its pages.
inline QStringList PdfPictureSizes(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    process.waitForFinished(30000);
    QStringList sizes;
    // After two heading lines: page, number, type, width, height, ...
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() > 4) sizes << fields[3] + QStringLiteral(" x ") + fields[4];
    }
    return sizes;
}

// The pages as the PDF reader draws them, `dotsPerInch` fine, in the order of the pages.
inline std::vector<QImage> PdfPagePictures(const QString& pdf, int dotsPerInch)
{
    QTemporaryDir folder;
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch),
                                               QStringLiteral("-png"), pdf, folder.filePath(QStringLiteral("page"))});
    process.waitForFinished(60000);
    std::vector<QImage> pages;
    QDir pictures(folder.path());
    for (const QString& name : pictures.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages.push_back(QImage(pictures.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// How two printouts differ on paper, page by page: in their words and the words' boxes (to a
// hundredth of a point), else in what the reader draws; empty when they are the same.
inline QString PaperDifference(const QString& a, const QString& b)
{
    const int pages = PdfPages(a);
    if (pages == 0 || pages != PdfPages(b)) return QStringLiteral("%1 pages against %2").arg(pages).arg(PdfPages(b));
    const auto box = [](const PdfWord& word) {
        return QStringLiteral("\"%1\" at %2, %3 to %4, %5")
            .arg(word.text)
            .arg(word.xMin)
            .arg(word.yMin)
            .arg(word.xMax)
            .arg(word.yMax);
    };
    for (int page = 1; page <= pages; ++page) {
        const std::vector<PdfWord> first = PdfWords(a, page);
        const std::vector<PdfWord> second = PdfWords(b, page);
        for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
            if (i >= first.size() || i >= second.size())
                return QStringLiteral("page %1: %2 words against %3").arg(page).arg(first.size()).arg(second.size());
            const PdfWord& x = first[i];
            const PdfWord& y = second[i];
            if (x.text != y.text || std::abs(x.xMin - y.xMin) > 0.01 || std::abs(x.yMin - y.yMin) > 0.01 ||
                std::abs(x.xMax - y.xMax) > 0.01 || std::abs(x.yMax - y.yMax) > 0.01)
                return QStringLiteral("page %1: %2 against %3").arg(page).arg(box(x), box(y));
        }
    }
    const std::vector<QImage> first = PdfPagePictures(a, 50);
    const std::vector<QImage> second = PdfPagePictures(b, 50);
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i)
        if (first[i] != second[i]) return QStringLiteral("page %1 is drawn differently").arg(i + 1);
    return {};
}

} // namespace spanwright::testing_support
