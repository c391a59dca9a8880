#include "core/printing/construction_detail_printout.h"

#include <algorithm>

#include "core/printing/page_helpers.h"
#include "core/util/max_min.h"

namespace spanwright {

namespace {

constexpr double kFrameLine = 0.2; // the drawing's frame, mm, drawn inside the square
constexpr double kNoteWidth = 85;  // the note is wrapped to the width of a whole drawing
constexpr double kTitlePoints = 10;
constexpr double kNotePoints = 8;

void SetFont(PrintSurface& printer, double points, bool bold, bool underline)
{
    printer.SetFontSize(points);
    printer.SetFontBold(bold);
    printer.SetFontUnderline(underline);
}

double Height(const std::vector<DetailRow>& rows, std::size_t from, std::size_t to)
{
    double height = 0;
    for (std::size_t i = from; i < to; ++i) height += rows[i].height;
    return height;
}

void PrintRow(PrintSurface& printer, const DetailRow& row, double top)
{
    for (const DetailText& text : row.texts) {
        SetFont(printer, text.points, text.bold, text.underline);
        printer.SetCurrentX(text.x);
        printer.SetCurrentY(top);
        printer.Print(text.text);
    }
}

// A column of rows from `top` down, as far as this page holds them.
struct Column {
    const std::vector<DetailRow>& rows;
    std::size_t next = 0;
    double y = 0;
    bool Done() const { return next >= rows.size(); }
};

std::vector<double> Heights(const std::vector<DetailRow>& rows)
{
    std::vector<double> heights;
    for (const DetailRow& row : rows) heights.push_back(row.height);
    return heights;
}

// Prints the column's rows that fit above the foot. At the top of a page it prints its next row
// whatever it needs, so that the printout always ends. The lines of a note go on over the page as a
// block of text lines does, at least two of them on either side of the break (page_flow.h).
void PrintWhatFits(PageFlow& flow, Column& column, bool textLines)
{
    std::size_t end = column.rows.size();
    if (textLines) end = column.next + LinesThatStand(Heights(column.rows), column.next, column.y, flow.Foot());
    for (; column.next < end; ++column.next) {
        const DetailRow& row = column.rows[column.next];
        if (column.y + row.height > flow.Foot() && column.y > kBodyTop) return;
        PrintRow(flow.Printer(), row, column.y);
        column.y += row.height;
    }
}

} // namespace

bool PrintConstructionDetailDocument(PrintSurface& printer, const ConstructionDetailRef& detail,
                                     const std::filesystem::path& drawing)
{
    const ConstructionDetailGroup& group = ConstructionDetailGroups[static_cast<std::size_t>(detail.group)];
    const ConstructionDetailItem& item = ConstructionDetailItems[static_cast<std::size_t>(detail.item)];
    if (!PrintPageHeader(printer, kConstructionDetailsDocument, 14)) return false;
    PageFlow flow(printer, PageFoot(printer, kTitlePoints), [](PrintSurface& next) {
        if (!PrintPageHeader(next, kConstructionDetailsDocument, 14))
            throw PrinterError("The page header failed at a page break.");
    });
    PrintConstructionDetail(flow, {group.Title, item.Title, drawing, item.Note});
    PrintPageFooter(printer);
    return true;
}

MeasuredDetail MeasureDetail(PrintSurface& printer, const DetailContent& content, double foot, double above)
{
    const FontScope font(printer);
    const bool underline = printer.FontUnderline();
    const double pageWidth = printer.PageWidth();
    MeasuredDetail detail;
    detail.drawing = content.drawing;

    double titles = 0;
    for (const DetailTitle& title : content.titles) {
        SetFont(printer, kTitlePoints, title.bold, title.underline);
        const double line = printer.TextHeight("Title");
        for (const std::string& text : WrapTextLines(printer, title.text, pageWidth)) {
            detail.titles.push_back({{{text, 0, kTitlePoints, title.bold, title.underline}}, line});
            titles += line;
        }
    }

    if (!content.listHeading.empty()) {
        // The list stands at x 100 where the page holds its heading there on one line. On a narrower
        // page it moves left as far as that takes, yet keeps clear of the drawing; where the page
        // does not hold the heading even then, the heading wraps.
        SetFont(printer, kTitlePoints, false, true);
        const double listLeft = std::clamp(pageWidth - printer.TextWidth(content.listHeading),
                                           kDetailDrawingSize + kDetailListLeastGap, kDetailListLeft);
        const double headingLine = printer.TextHeight("Title");
        for (std::string text : WrapTextLines(printer, content.listHeading, pageWidth - listLeft)) {
            // Underlined: a wrapped line's trailing blank is left out, so that no underline runs on.
            while (!text.empty() && text.back() == ' ') text.pop_back();
            detail.list.push_back({{{text, listLeft, kTitlePoints, false, true}}, headingLine});
            ++detail.listHeadingRows;
        }
        SetFont(printer, kTitlePoints, false, false);
        const double line = printer.TextHeight("Text");
        const double dash = printer.TextWidth("  - ");
        const double width = pageWidth - listLeft - dash;
        for (const std::string& entry : content.list) {
            const std::vector<std::string> lines = WrapTextLines(printer, entry, width);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                DetailRow row{{}, line};
                if (i == 0) row.texts.push_back({"  -", listLeft});
                row.texts.push_back({lines[i], listLeft + dash});
                detail.list.push_back(std::move(row));
            }
        }
    }

    SetFont(printer, kNotePoints, false, false);
    const double noteLine = printer.TextHeight("Text");
    for (const std::string& text : WrapTextLines(printer, content.note, kNoteWidth))
        detail.note.push_back({{{text, 0, kNotePoints}}, noteLine});
    detail.noteGap = noteLine / 2;
    printer.SetFontUnderline(underline);

    // The drawing as large as a page holds it below the titles with the whole note, or where that
    // would make it too small, with the first lines of the note, which goes on over the page from
    // there (two lines, or a note too short to be split so whole).
    const Block note = TextLines(Heights(detail.note));
    const double room = foot - kBodyTop - above - titles - detail.noteGap;
    const double withWholeNote = room - note.whole;
    detail.drawingSize = withWholeNote >= kSmallestWholeDetailDrawing
                             ? std::min(withWholeNote, kDetailDrawingSize)
                             : std::clamp(room - note.first, 0.0, kDetailDrawingSize);

    const double left = titles + detail.drawingSize + detail.noteGap + note.whole;
    const double right = titles + Height(detail.list, 0, detail.list.size());
    // The list's heading stands with its first entry.
    const double firstOfList = Height(detail.list, 0, std::min(detail.listHeadingRows + 1, detail.list.size()));
    detail.block = {MaxValue(left, right),
                    titles + MaxValue(detail.drawingSize + detail.noteGap + note.first, firstOfList)};
    return detail;
}

void PrintDetail(PageFlow& flow, const MeasuredDetail& detail)
{
    PrintSurface& printer = flow.Printer();
    double y = printer.CurrentY();
    for (const DetailRow& row : detail.titles) {
        PrintRow(printer, row, y);
        y += row.height;
    }
    PrintFramedDrawing(printer, detail.drawing, y, detail.drawingSize);

    // The note below the drawing and the list beside it, each going on over the pages from their
    // top.
    Column note{detail.note, 0, y + detail.drawingSize + detail.noteGap};
    Column list{detail.list, 0, y};
    while (true) {
        PrintWhatFits(flow, note, true);
        PrintWhatFits(flow, list, false);
        if (note.Done() && list.Done()) break;
        flow.BreakPage();
        note.y = list.y = printer.CurrentY();
    }
    SetFont(printer, kTitlePoints, false, false);
    printer.SetCurrentX(0);
    printer.SetCurrentY(MaxValue(note.y, list.y));
}

void PrintConstructionDetail(PageFlow& flow, const ConstructionDetailPrintout& detail)
{
    const DetailContent content{
        {{detail.groupTitle, true, true}, {detail.detailTitle, false, false}}, detail.drawing, detail.note, {}, {}};
    const MeasuredDetail measured = MeasureDetail(flow.Printer(), content, flow.Foot());
    flow.Start(measured.block);
    PrintDetail(flow, measured);
}

void PrintFramedDrawing(PrintSurface& printer, const std::filesystem::path& drawing, double top, double size)
{
    // A detail without a drawing prints an empty frame, never another detail's drawing. A drawing
    // that cannot be loaded is left out the same way; a printer that has failed fails again on the
    // frame below.
    if (!drawing.empty()) {
        try {
            printer.DrawPicture(drawing, 0, top, size, size);
        } catch (const PrinterError&) {
        }
    }
    printer.FillBox(0, top, size, top + kFrameLine);
    printer.FillBox(0, top + size - kFrameLine, size, top + size);
    printer.FillBox(0, top, kFrameLine, top + size);
    printer.FillBox(size - kFrameLine, top, size, top + size);
}

} // namespace spanwright
