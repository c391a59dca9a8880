#pragma once
// A print surface that prints on the program's own printer surface and records, as the recording
// surface of the core tests does, what it printed where: each text's box as the printer's own font
// measures it, each rule and picture. So a printout's layout is checked in the metrics of the face
// it is printed in, on the paper it is printed on, and the PDF it made can be read back too.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "app/platform/qt_print_surface.h"
#include "support/recording_surface.h"

namespace spanwright::testing_support {

class RecordedPrint : public PrintSurface {
public:
    using Op = RecordingSurface::Op;
    using Kind = RecordingSurface::Kind;

    explicit RecordedPrint(QtPrintSurface& inner) : inner_(inner)
    {
        SetClock([] { return std::int64_t{0}; });
    }

    double PageWidth() const override { return inner_.PageWidth(); }
    double PageHeight() const override { return inner_.PageHeight(); }
    int Page() const override { return inner_.Page(); }
    double TextWidth(std::string_view text) override { return Font().TextWidth(text); }
    double TextHeight(std::string_view text) override { return Font().TextHeight(text); }
    double TextAscent() override { return Font().TextAscent(); }
    void FillBox(double x1, double y1, double x2, double y2, std::uint32_t colour = 0) override
    {
        inner_.FillBox(x1, y1, x2, y2, colour);
        Op op = Make(Kind::Box, x1, y1, x2, y2);
        op.colour = colour;
        ops.push_back(op);
    }
    void DrawPicture(const std::filesystem::path& picture, double left, double top, double width,
                     double height) override
    {
        inner_.DrawPicture(picture, left, top, width, height);
        Op op = Make(Kind::Picture, left, top, left + width, top + height);
        op.text = picture.filename().string();
        ops.push_back(op);
    }
    void NewPage() override
    {
        inner_.NewPage();
        ops.push_back(Make(Kind::NewPage));
        SetCurrentX(0);
        SetCurrentY(0);
    }
    void EndDocument() override { inner_.EndDocument(); }
    void CancelDocument() override { inner_.CancelDocument(); }

    std::vector<Op> ops;

protected:
    void DrawText(double x, double y, std::string_view text) override
    {
        QtPrintSurface& inner = Font();
        inner.SetCurrentX(x);
        inner.SetCurrentY(y);
        inner.Print(text);
        Op op = Make(Kind::Text, x, y, x + inner.TextWidth(text), y + inner.TextHeight(text));
        op.text = std::string(text);
        op.fontSize = FontSize();
        op.bold = FontBold();
        op.underline = FontUnderline();
        ops.push_back(op);
    }

private:
    // The printer surface in this surface's font.
    QtPrintSurface& Font()
    {
        inner_.SetFontSize(FontSize());
        inner_.SetFontBold(FontBold());
        inner_.SetFontUnderline(FontUnderline());
        return inner_;
    }
    Op Make(Kind kind, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0) const
    {
        Op op;
        op.kind = kind;
        op.page = inner_.Page();
        op.x = x1;
        op.y = y1;
        op.x2 = x2;
        op.y2 = y2;
        return op;
    }

    QtPrintSurface& inner_;
};

} // namespace spanwright::testing_support
