#include "app/platform/rich_text.h"

#include <memory>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "app/platform/messages.h"
#include "app/platform/qt_print_surface.h"
#include "app/platform/shell.h"
#include "app/platform/units.h"
#include "core/printing/page_helpers.h"
#include "core/util/files.h"
#include "core/util/rtf.h"

namespace spanwright {

namespace {

// The printed document's own font size: the page numbers', and the text's wherever the document
// names none.
constexpr double kPrintedDocumentPoints = 10;

// The pixels a help document's layout is given in: twips to the pixel at 96 to the inch.
constexpr double kLayoutPixelsPerInch = 1440.0 / kTwipsPerPixel;

Qt::Alignment AlignmentOf(RtfAlignment alignment)
{
    switch (alignment) {
    case RtfAlignment::Left:
        return Qt::AlignLeft;
    case RtfAlignment::Right:
        return Qt::AlignRight;
    case RtfAlignment::Centre:
        return Qt::AlignHCenter;
    case RtfAlignment::Justify:
        return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

// Qt's printing lays a document out in the printer's dots. It scales a paragraph's spacing and tab
// stops to them from the layout's pixels, but takes its left margin and first-line indent as they
// are: counted in the printer's far finer dots they would all but vanish, and a bulleted paragraph's
// wrapped lines would start under its bullet instead of under its text. They are given to it in
// the printer's dots, as wide on paper as on the screen.
void GiveIndentsInDots(QTextDocument& document, const QPaintDevice& printer)
{
    const double dotsPerPixel = printer.logicalDpiX() / kLayoutPixelsPerInch;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * dotsPerPixel);
        format.setTextIndent(format.textIndent() * dotsPerPixel);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

// Leaves out the paragraphs at the end of a printed document that print nothing: placed after the
// last page's text, such a paragraph (the empty one a document ends with) would give a page of
// nothing but its page number.
void DropTrailingEmptyParagraphs(QTextDocument& document)
{
    QTextBlock last = document.lastBlock();
    while (last.previous().isValid() && last.text().trimmed().isEmpty()) last = last.previous();
    QTextCursor cursor(&document);
    cursor.setPosition(last.position() + last.length() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

bool LoadRichText(QTextDocument& document, const QByteArray& rtf)
{
    const auto parsed = ParseRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
    if (!parsed) return false;
    document.clear();
    QTextCursor cursor(&document);
    // One edit block for the whole document: the layout and the views catch up once at its end,
    // not at every insertion, so loading takes time in proportion to the document.
    cursor.beginEditBlock();
    bool first = true;
    for (const auto& paragraph : parsed->paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(AlignmentOf(paragraph.alignment));
        block.setLeftMargin(TwipsToPixels(paragraph.leftIndent));
        block.setTextIndent(TwipsToPixels(paragraph.firstLineIndent));
        block.setTopMargin(TwipsToPixels(paragraph.spaceBefore));
        block.setBottomMargin(TwipsToPixels(paragraph.spaceAfter));
        // A hanging first line (a bullet or number before a tab) has its tab stop where the
        // following lines begin.
        if (paragraph.firstLineIndent < 0)
            block.setTabPositions({QTextOption::Tab(TwipsToPixels(paragraph.leftIndent), QTextOption::LeftTab)});
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const auto& run : paragraph.runs) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            format.setFontUnderline(run.underline);
            format.setFontPointSize(run.fontSize);
            QString text = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            cursor.insertText(text, format);
        }
    }
    cursor.endEditBlock();
    return true;
}

bool LoadRichTextFile(QTextDocument& document, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A document far larger than any help text is not read into memory.
    if (static_cast<std::uintmax_t>(file.size()) > kLargestTextFile) return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    return LoadRichText(document, content);
}

void PrintRichTextDocument(QTextEdit* box, const QString& fileName, const QString& documentName)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto printerError = [&] {
        QApplication::restoreOverrideCursor();
        Messages::Show(box, MessageIcon::Exclamation, QString::fromUtf8(kPrinterErrorTitle.data()),
                       QString::fromStdString(PrinterErrorMessage(documentName.toStdString())));
    };

    // Is there a printer that can start a document at all?
    {
        auto probe = MakePrinter();
        QtPrintSurface surface(*probe);
        const bool usable = surface.Started();
        surface.CancelDocument();
        if (!usable) return printerError();
    }

    if (ShellExecutePrint(fileName)) {
        QApplication::restoreOverrideCursor();
        return;
    }

    auto printer = MakePrinter();
    const QTextCursor selection = box->textCursor();
    std::unique_ptr<QTextDocument> printed;
    if (selection.hasSelection()) {
        printed = std::make_unique<QTextDocument>();
        QTextCursor(printed.get()).insertFragment(selection.selection());
    } else {
        printed.reset(box->document()->clone());
    }
    // Qt numbers the pages in the document's default font, which the text takes its face from too:
    // the printer's, not the box's, which is the desktop's.
    printed->setDefaultFont(PrintFont(kPrintedDocumentPoints));
    GiveIndentsInDots(*printed, *printer);
    DropTrailingEmptyParagraphs(*printed);
    printed->print(printer.get());
    if (printer->printerState() == QPrinter::Error) return printerError();
    QApplication::restoreOverrideCursor();
}

} // namespace spanwright
