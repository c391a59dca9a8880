#pragma once
// Checks of where a printout put its texts, on the recording surface or on one that records what it
// prints with a printer's own metrics: every text inside the page, and clear of every other text,
// of every rule and bar and of every picture (the logo, a detail's drawing).
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/recording_surface.h"

namespace spanwright::testing_support {

// A text, a rule or a picture as the page shows it: its box, mm.
struct PrintedBox {
    RecordingSurface::Kind kind = RecordingSurface::Kind::Text;
    std::string text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Whether two boxes share more than an edge.
// (A printer's metrics give positions a millionth of a millimetre off where they abut.)
inline bool Overlap(const PrintedBox& a, const PrintedBox& b)
{
    constexpr double kTolerance = 1e-4;
    return a.x1 < b.x2 - kTolerance && b.x1 < a.x2 - kTolerance && a.y1 < b.y2 - kTolerance && b.y1 < a.y2 - kTolerance;
}

inline std::string Describe(const PrintedBox& box)
{
    const std::string what = box.kind == RecordingSurface::Kind::Text      ? "\"" + box.text + "\""
                             : box.kind == RecordingSurface::Kind::Picture ? "the picture " + box.text
                                                                           : "a rule";
    return what + " at " + std::to_string(box.x1) + ", " + std::to_string(box.y1) + " to " + std::to_string(box.x2) +
           ", " + std::to_string(box.y2);
}

// Every text that shows (not empty, not blanks only) of each page lies inside the page `width` by
// `height` and over no other text, rule or picture; a box filled in a colour (the span table's
// yellow found rows) is the ground a text stands on, not a rule. Answers the number of clashes, each
// reported once, at most `reported` of them.
inline int ExpectTextsClear(const std::vector<RecordingSurface::Op>& ops, double width, double height,
                            int reported = 10)
{
    constexpr double kTolerance = 1e-4;
    int clashes = 0;
    const auto report = [&](const std::string& message) {
        if (++clashes <= reported) ADD_FAILURE() << message;
    };
    int page = 0;
    for (const auto& op : ops) page = std::max(page, op.page);
    for (int p = 1; p <= page; ++p) {
        std::vector<PrintedBox> texts;
        std::vector<PrintedBox> others;
        for (const auto& op : ops) {
            if (op.page != p) continue;
            if (op.kind == RecordingSurface::Kind::Text) {
                if (op.text.find_first_not_of(' ') == std::string::npos) continue;
                texts.push_back({op.kind, op.text, op.x, op.y, op.x2, op.y2});
            } else if ((op.kind == RecordingSurface::Kind::Box && op.colour == 0) ||
                       op.kind == RecordingSurface::Kind::Picture) {
                others.push_back({op.kind, op.text, std::min(op.x, op.x2), std::min(op.y, op.y2), std::max(op.x, op.x2),
                                  std::max(op.y, op.y2)});
            }
        }
        const std::string where = "page " + std::to_string(p) + ": ";
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const PrintedBox& text = texts[i];
            if (text.x1 < -kTolerance || text.y1 < -kTolerance || text.x2 > width + kTolerance ||
                text.y2 > height + kTolerance)
                report(where + Describe(text) + " runs off the paper");
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (Overlap(text, texts[j])) report(where + Describe(text) + " over " + Describe(texts[j]));
            for (const PrintedBox& other : others)
                if (Overlap(text, other)) report(where + Describe(text) + " over " + Describe(other));
        }
    }
    return clashes;
}

} // namespace spanwright::testing_support
