#pragma once
// How every span table is loaded: a table is a description (axes, overhang flag, section set and one
// constant row per cell) and one common load step that stores the rows through AddSpanTableEntry.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/spantables/span_tables.h"

namespace spanwright {

// The sections a table lists in each cell, always in catalogue order.
enum class SectionSet {
    OneLaminate,  // the 27 one-laminate sections: 1-7, 15-23, 33-43
    TwoLaminates, // the 27 two-laminate sections: 8-14, 24-32, 44-54
    Sections1To43 // the catalogue without the two-laminate 63 mm family
};

inline constexpr int kMaxSlots = 43;

// One cell: its five axis values (0 for an axis the table does not use) and, per section of the
// set in catalogue order, the maximum span, minimum bearing length and maximum overhang.
struct SpanCellRow {
    double parm[kAxisCount];
    double span[kMaxSlots];
    int16_t bearing[kMaxSlots];
    double overhang[kMaxSlots]; // all 0 in a table without overhang
};

struct SpanTableLayout {
    int16_t table;
    bool hasOverhang;
    std::array<std::span<const double>, kAxisCount> axes;
    SectionSet sections;
    // The filled cells, in the order of their numbers: row i is cell i + 1.
    std::span<const SpanCellRow> cells;
};

// The catalogue numbers of a section set, in catalogue order.
std::vector<int16_t> SectionSetMembers(SectionSet set);

// Loads a table unless it is loaded already: makes its axes and zeroed cells, stores every row
// section by section, and only then marks the table loaded, so a load that stops part-way is
// repeated by the next call.
void LoadSpanTable(const SpanTableLayout& layout);

} // namespace spanwright
