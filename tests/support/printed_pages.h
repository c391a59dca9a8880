#pragma once
// Checks of the pages a printout printed on the recording surface: every page shows a body, nothing
// of it reaches the foot, and no page ends in a heading.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "support/recording_surface.h"

namespace spanwright::testing_support {

// The body of a page: what it prints below its page header and above its footer (the footer's 6 pt
// texts and its rule at `height` - 4, the logo and empty texts aside).
inline bool IsBody(const RecordingSurface::Op& op, double height)
{
    constexpr double kTolerance = 1e-6;
    switch (op.kind) {
    case RecordingSurface::Kind::Text:
        return op.fontSize > 6 && op.y >= 25 - kTolerance && !op.text.empty();
    case RecordingSurface::Kind::Box:
        return op.y >= 25 - kTolerance && std::abs(op.y - (height - 4)) > kTolerance;
    case RecordingSurface::Kind::Picture:
        return op.text != "Logo.png";
    default:
        return false;
    }
}

// Every page of a printout on pages `height` high, from `firstPage` on, shows a body that is more
// than headings, nothing of it ends below `lowest`, and none of its lowest texts is a heading.
inline void ExpectPagesWithABody(const RecordingSurface& printer, double height, double lowest,
                                 bool (*heading)(const RecordingSurface::Op&), int firstPage = 1)
{
    constexpr double kTolerance = 1e-6;
    for (int page = firstPage; page <= printer.Page(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page) + " of " + std::to_string(printer.Page()));
        bool body = false;
        double bottom = 0;
        for (const auto& op : printer.ops) {
            if (op.page != page || !IsBody(op, height)) continue;
            EXPECT_LE(op.y2, lowest + kTolerance) << "reaches the foot: " << op.text;
            if (op.kind == RecordingSurface::Kind::Picture || (op.kind == RecordingSurface::Kind::Text && !heading(op)))
                body = true;
            if (op.kind == RecordingSurface::Kind::Text) bottom = std::max(bottom, op.y2);
        }
        EXPECT_TRUE(body) << "nothing but the header and footer, or headings alone";
        for (const auto& op : printer.Texts(page))
            if (IsBody(op, height) && std::abs(op.y2 - bottom) < kTolerance) {
                EXPECT_FALSE(heading(op)) << "the page ends in the heading " << op.text;
            }
    }
}

} // namespace spanwright::testing_support
