// Renders an HTML document into an A4 PDF file with Qt's own text layout (no browser needed):
// designdoc <source.html> <output.pdf>; pictures come from the repository's assets/Images.
#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: designdoc <source.html> <output.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + QLatin1Char('/')));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    // Pictures named in the text are looked for in the program's pictures, assets/Images.
    const QString pictures = QFileInfo(source).absolutePath() + QStringLiteral("/../../assets/Images/");
    for (const char* name : {"Logo.png", "Cover.png"})
        document.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name)),
                             QImage(pictures + QString::fromLatin1(name)));
    document.setHtml(QString::fromUtf8(source.readAll()));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 16, 18, 16),
                                      QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("Veltora LVL Design Information"));
    printer.setCreator(QStringLiteral("Spanwright"));
    document.print(&printer);
    return printer.printerState() == QPrinter::Error ? 1 : 0;
}
