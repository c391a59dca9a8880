#pragma once
// Reading back a PDF that a test printed, with the PDF reader's own tools (poppler-utils).
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

} // namespace spanwright::testing_support
