/*
 * Draws a document with a QPainter on a QPrinter, turning millimetres into the printer's dots at
 * each call. The constructor starts the document and records whether that worked; drawing, new
 * pages and the regular end go through Check, which raises PrinterError once the document cannot
 * go on. Text is measured with the same font and device it is drawn with. A document finishes
 * once, through EndDocument or CancelDocument, which share the finished_ flag.
 */
#include "app/platform/qt_print_surface.h"

#include <cstdlib>

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPrinter>

#include "app/platform/units.h"
#include "core/util/text.h"

namespace spanwright {

namespace {
constexpr double kMmPerInch = 25.4;
}

std::unique_ptr<QPrinter> MakePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // An unset variable and an empty one both read as empty, and either keeps the default printer.
    const QByteArray pdf = qgetenv("SPANWRIGHT_PRINT_TO_PDF");
    if (!pdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromLocal8Bit(pdf));
    }
    return printer;
}

QFont PrintFont(double points, bool bold, bool underline)
{
    // A QFont takes what it leaves unset from the application's font, which the desktop chooses.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    // A style name left over from the application's font could win over the weight and style set
    // below when the font is matched.
    font.setStyleName(QString());
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(underline);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(false);
    font.setKerning(true);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

std::pair<std::string, std::string> DateTimeSeparatorsOf(const QString& dateFormat, const QString& timeFormat)
{
    // Only the first character that is neither letter nor space counts: "d.M.yyyy" gives "." and
    // "yyyy-MM-dd" gives "-". When that character is outside CP1252, the fallback is answered
    // without looking further.
    const auto separatorOf = [](const QString& format, const char* otherwise) {
        for (const QChar c : format) {
            if (c.isLetter() || c.isSpace()) continue;
            const std::string text = QString(c).toStdString();
            return IsCp1252Text(text) ? text : std::string(otherwise);
        }
        return std::string(otherwise);
    };
    return {separatorOf(dateFormat, "/"), separatorOf(timeFormat, ":")};
}

QtPrintSurface::QtPrintSurface(QPrinter& printer) : printer_(printer)
{
    const QLocale desktop = QLocale::system();
    auto [date, time] =
        DateTimeSeparatorsOf(desktop.dateFormat(QLocale::ShortFormat), desktop.timeFormat(QLocale::ShortFormat));
    SetDateTimeSeparators(std::move(date), std::move(time));
    // The painter is not begun on an invalid printer; started_ then stays false and Check raises
    // the error at the first drawing call.
    started_ = printer_.isValid() && painter_.begin(&printer_);
}

QtPrintSurface::~QtPrintSurface()
{
    // Reached with the document still open when printing was left early, by an exception for
    // instance.
    if (!finished_) CancelDocument();
}

// At 600 dots to the inch this is 600 / 25.4, about 23.6 dots to the millimetre. Across and down
// are kept apart, since a printer's two resolutions may differ.
double QtPrintSurface::DotsPerMmX() const { return printer_.logicalDpiX() / kMmPerInch; }
double QtPrintSurface::DotsPerMmY() const { return printer_.logicalDpiY() / kMmPerInch; }

double QtPrintSurface::PageWidth() const { return printer_.width() / DotsPerMmX(); }
double QtPrintSurface::PageHeight() const { return printer_.height() / DotsPerMmY(); }

QFont QtPrintSurface::CurrentFont() const
{
    // QFont refuses a point size of zero or less and would keep the size it had, so 1 point stands
    // in.
    return PrintFont(FontSize() > 0 ? FontSize() : 1, FontBold(), FontUnderline());
}

void QtPrintSurface::Check()
{
    // Tested first, because a cancelled document that never started is marked finished too.
    if (!started_) throw PrinterError("The printer could not start the document.");
    if (finished_) throw PrinterError("The document has ended.");
    if (printer_.printerState() == QPrinter::Error) throw PrinterError("The printer reported an error.");
}

double QtPrintSurface::TextWidth(std::string_view text)
{
    const QFontMetricsF metrics(CurrentFont(), &printer_);
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
           DotsPerMmX();
}

// The height is that of the font's line, whatever the text, an empty one included.
double QtPrintSurface::TextHeight(std::string_view)
{
    const QFontMetricsF metrics(CurrentFont(), &printer_);
    return metrics.height() / DotsPerMmY();
}

double QtPrintSurface::TextAscent()
{
    const QFontMetricsF metrics(CurrentFont(), &printer_);
    return metrics.ascent() / DotsPerMmY();
}

void QtPrintSurface::DrawText(double x, double y, std::string_view text)
{
    Check();
    const QFont font = CurrentFont();
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(font, &printer_);
    // QPainter places text by its baseline while y is the top of the line, so the ascent is added.
    painter_.drawText(QPointF(x * DotsPerMmX(), y * DotsPerMmY() + metrics.ascent()),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    Check();
}

void QtPrintSurface::FillBox(double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    Check();
    const QRectF box(QPointF(x1 * DotsPerMmX(), y1 * DotsPerMmY()), QPointF(x2 * DotsPerMmX(), y2 * DotsPerMmY()));
    // Normalized, so the two corners may come in either order.
    painter_.fillRect(box.normalized(), ColourFromNumber(colour));
    Check();
}

void QtPrintSurface::DrawPicture(const std::filesystem::path& picture, double left, double top, double width,
                                 double height)
{
    Check();
    const QImage image(QString::fromStdString(picture.string()));
    if (image.isNull()) throw PrinterError("The picture " + picture.string() + " could not be loaded.");
    // The picture is stretched to the given width and height; its own proportions are not kept.
    painter_.drawImage(QRectF(left * DotsPerMmX(), top * DotsPerMmY(), width * DotsPerMmX(), height * DotsPerMmY()),
                       image);
    Check();
}

void QtPrintSurface::NewPage()
{
    Check();
    if (!printer_.newPage()) throw PrinterError("The printer could not start a new page.");
    // Counted only once the printer has taken the new page, so a failure leaves the page number as
    // it was.
    ++page_;
    SetCurrentX(0);
    SetCurrentY(0);
}

void QtPrintSurface::EndDocument()
{
    Check();
    // Set before the painter ends, so that the destructor does not cancel the document again, even
    // when this call throws.
    finished_ = true;
    if (!painter_.end() || printer_.printerState() == QPrinter::Error)
        throw PrinterError("The printer could not finish the document.");
}

void QtPrintSurface::CancelDocument()
{
    if (finished_) return;
    finished_ = true;
    // A document that never started leaves here, before the removal below, so a file already at
    // the PDF's path stays.
    if (!started_) return;
    // The abort comes before the painter's end, which would otherwise complete the document and
    // send it to print.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
    // A PDF printer has no job to abort: the unfinished file is removed instead.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

} // namespace spanwright
