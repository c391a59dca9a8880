#pragma once
// A printed document addressed like a pen plotter in millimetres: the pen has a position (x, y),
// measured from the top-left corner of the printable area, and a font (size in points, bold,
// underline; the face is the printer's own). Printing a text puts its top-left corner at the pen
// and moves the pen to the start of the next line. Every printout is built on this interface and the
// page helpers of page_helpers.h; the program prints on the Qt printer surface, the tests on a
// recording surface with fixed metrics.
//
// A printer failure is raised as PrinterError from whichever call met it. One surface is one
// document: after EndDocument or CancelDocument nothing more is printed on it.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/util/clock.h"

namespace spanwright {

class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The printable area, mm.
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    // The number of the current page of this document, from 1.
    virtual int Page() const = 0;

    // The pen.
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }

    // The font.
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return bold_; }
    bool FontUnderline() const { return underline_; }
    void SetFontSize(double points) { fontSize_ = points; }
    void SetFontBold(bool bold) { bold_ = bold; }
    void SetFontUnderline(bool underline) { underline_ = underline; }

    // Measures one line of text at the current font, mm. The height is the height of a line of the
    // font, whatever the text (an empty text has it too).
    virtual double TextWidth(std::string_view text) = 0;
    virtual double TextHeight(std::string_view text) = 0;
    // How far below the top of a line of the current font its baseline lies, mm.
    virtual double TextAscent() = 0;

    // Prints one line of text at the pen, then moves the pen to x 0, one line lower.
    void Print(std::string_view text)
    {
        DrawText(x_, y_, text);
        y_ += TextHeight(text);
        x_ = 0;
    }

    // A filled rectangle between two corners, in the given colour (0x00BBGGRR, red lowest; black 0).
    virtual void FillBox(double x1, double y1, double x2, double y2, std::uint32_t colour = 0) = 0;
    // A picture file stretched into the box. A picture that cannot be loaded raises PrinterError.
    virtual void DrawPicture(const std::filesystem::path& picture, double left, double top, double width,
                             double height) = 0;

    // Ends the page and starts the next one; the pen goes to (0, 0), the page number up by one.
    virtual void NewPage() = 0;
    // Ends the document: it goes to the printer.
    virtual void EndDocument() = 0;
    // Abandons the document: nothing of it is printed. Never raises.
    virtual void CancelDocument() = 0;

    // The print time stamp of this document: empty until its first page footer sets it.
    const std::string& TimeStamp() const { return timeStamp_; }
    void SetTimeStamp(std::string stamp) { timeStamp_ = std::move(stamp); }
    // The desktop's date and time separators, which the time stamp uses ("/" and ":" unless set).
    void SetDateTimeSeparators(std::string date, std::string time)
    {
        dateSeparator_ = std::move(date);
        timeSeparator_ = std::move(time);
    }
    const std::string& DateSeparator() const { return dateSeparator_; }
    const std::string& TimeSeparator() const { return timeSeparator_; }
    // The clock the footer reads; the system clock unless a test sets another.
    void SetClock(WholeSecondClock clock) { clock_ = std::move(clock); }
    std::int64_t Now() const { return clock_ ? clock_() : WholeSecondsNow(); }

protected:
    // Draws one line of text with its top-left corner at (x, y), mm, at the current font.
    virtual void DrawText(double x, double y, std::string_view text) = 0;

private:
    std::string dateSeparator_ = "/";
    std::string timeSeparator_ = ":";
    double x_ = 0;
    double y_ = 0;
    double fontSize_ = 10;
    bool bold_ = false;
    bool underline_ = false;
    std::string timeStamp_;
    WholeSecondClock clock_;
};

} // namespace spanwright
