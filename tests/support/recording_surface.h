#pragma once
// A print surface that records what is printed, with fixed metrics, for tests of printouts:
// a text is (characters x font size / 10) mm wide, so 10-point text is 1 mm a character, and a
// line is (font size / 2) mm high, its baseline (font size x 0.4) mm below its top. A surface made
// with a wider character (`characterWidth` mm at 10 points) measures as a printer's face does, whose
// average character is nearer 1.8 mm at 10 points. It can be told to fail, as a printer does, on a
// given page.
#include <cstdint>
#include <string>
#include <vector>

#include "core/printing/print_surface.h"
#include "core/util/text.h"

namespace spanwright::testing_support {

class RecordingSurface : public PrintSurface {
public:
    enum class Kind { Text, Box, Picture, NewPage, End, Cancel };
    struct Op {
        Kind kind = Kind::Text;
        int page = 1;
        double x = 0, y = 0, x2 = 0, y2 = 0; // text: top-left; box and picture: corners
        std::string text;                    // text; picture: the file name
        double fontSize = 0;
        bool bold = false;
        bool underline = false;
        std::uint32_t colour = 0;
    };

    explicit RecordingSurface(double width = 190, double height = 277, double characterWidth = 1)
        : width_(width), height_(height), characterWidth_(characterWidth)
    {
        SetClock([] { return std::int64_t{0}; });
    }

    double PageWidth() const override { return width_; }
    double PageHeight() const override { return height_; }
    int Page() const override { return page_; }

    double TextWidth(std::string_view text) override
    {
        return static_cast<double>(CharCount(text)) * characterWidth_ * FontSize() / 10.0;
    }
    double TextHeight(std::string_view) override { return FontSize() / 2.0; }
    double TextAscent() override { return FontSize() * 0.4; }

    void FillBox(double x1, double y1, double x2, double y2, std::uint32_t colour = 0) override
    {
        Check();
        Op op = MakeOp(Kind::Box, x1, y1, x2, y2);
        op.colour = colour;
        ops.push_back(op);
    }
    void DrawPicture(const std::filesystem::path& picture, double left, double top, double width,
                     double height) override
    {
        Check();
        if (failPictures) throw PrinterError("picture");
        Op op = MakeOp(Kind::Picture, left, top, left + width, top + height);
        op.text = picture.filename().string();
        ops.push_back(op);
    }
    void NewPage() override
    {
        Check();
        ops.push_back(MakeOp(Kind::NewPage));
        ++page_;
        SetCurrentX(0);
        SetCurrentY(0);
    }
    void EndDocument() override
    {
        Check();
        ops.push_back(MakeOp(Kind::End));
    }
    void CancelDocument() override { ops.push_back(MakeOp(Kind::Cancel)); }

    // The texts printed, in order (optionally only those of one page).
    std::vector<Op> Texts(int page = 0) const
    {
        std::vector<Op> texts;
        for (const auto& op : ops)
            if (op.kind == Kind::Text && (page == 0 || op.page == page)) texts.push_back(op);
        return texts;
    }
    std::vector<Op> OfKind(Kind kind) const
    {
        std::vector<Op> found;
        for (const auto& op : ops)
            if (op.kind == kind) found.push_back(op);
        return found;
    }

    std::vector<Op> ops;
    int failOnPage = 0; // when set, every output on that page raises PrinterError
    bool failPictures = false;

protected:
    void DrawText(double x, double y, std::string_view text) override
    {
        Check();
        Op op = MakeOp(Kind::Text, x, y, x + TextWidth(text), y + TextHeight(text));
        op.text = std::string(text);
        op.fontSize = FontSize();
        op.bold = FontBold();
        op.underline = FontUnderline();
        ops.push_back(op);
    }

private:
    Op MakeOp(Kind kind, double x = 0, double y = 0, double x2 = 0, double y2 = 0) const
    {
        Op op;
        op.kind = kind;
        op.page = page_;
        op.x = x;
        op.y = y;
        op.x2 = x2;
        op.y2 = y2;
        return op;
    }
    void Check() const
    {
        if (failOnPage != 0 && page_ == failOnPage) throw PrinterError("printer off line");
    }

    double width_;
    double height_;
    double characterWidth_;
    int page_ = 1;
};

} // namespace spanwright::testing_support
