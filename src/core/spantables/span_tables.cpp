/*
 * Stores the span tables and finds places in them. A table first gets its texts, then its axes and
 * zeroed cells, and only then can entries be added. All cells of a table lie in one flat array,
 * where each cell has a slot 0 holding its entry count, followed by its entries in the order they
 * were added. Storing matches axis values exactly, while the axis look-up goes up to the next
 * listed value.
 */
#include "core/spantables/span_tables.h"

#include <stdexcept>

#include "core/spantables/lvl_sections.h"

namespace spanwright {

Numbered<SpanTableDefinition> SpanTableDefs;

namespace {

struct TableTexts {
    const char* title;
    const char* subType;
    const char* memberName;
    int16_t group;
};

// Row i describes table i + 1, so the order of the rows is the numbering of the tables.
constexpr TableTexts kTableTexts[kSpanTableCount] = {
    {"Rafters", "Single or Continuous", "Rafter", 1},
    {"Rafters", "Hip or Valley", "Rafter", 1},
    {"Roof Beams", "Ridge and Intermediate", "Roof Beam", 2},
    {"Roof Beams", "Underpurlins", "Roof Beam", 3},
    {"Roof Strutting Beams", "Supporting Underpurlins Only", "Roof Beam", 4},
    {"Roof Counter Strutting Beams", "Supporting Underpurlins & Ceiling Runners", "Roof Beam", 5},
    {"Roof Combined Hanging Strutting Beams", "Supporting Underpurlins & ceiling Joists", "Roof Beam", 6},
    {"Ceiling Beams", "Ceiling Runners", "Ceiling Beam", 7},
    {"Ceiling Counter Beams", "Supporting Ceiling Runners", "Ceiling Beam", 7},
    {"Ceiling Beams", "Ceiling Joists", "Ceiling Beam", 0},
    {"Verandah Beams", "", "Verandah Beam", 0},
    {"Lintels", "Single or Upper Storey", "Lintel", 8},
    {"Lintels", "Lower or Two Storey", "Lintel", 8},
    {"Floor Joists", "", "Floor Joist", 9},
    {"Bearers Supporting Floor Joists Only", "With or Without Ceiling", "Bearer", 10},
    {"Bearers - Single Storey", "Light or Heavy Roof", "Bearer", 10},
    {"Bearers - Double Storey", "Light or Heavy Roof", "Bearer", 10},
    {"Pole Bearers Supporting Floor Joists Only", "With or Without Ceiling", "Bearer", 11},
    {"Pole Bearers - Single Storey", "Light or Heavy Roof", "Bearer", 11},
};

// The number alone is not enough: the definitions must also be there before SpanTableDefs is
// indexed.
bool IsTable(int16_t table) { return table >= 1 && table <= kSpanTableCount && SpanTableDefs.size() >= 19; }

} // namespace

int SpanTableDefinition::AxisSize(int axis) const { return static_cast<int>(Parm.at(axis - 1).size()); }

double SpanTableDefinition::AxisValue(int axis, int position) const
{
    // An axis or position of 0 wraps round to a huge index, which at() refuses by throwing, just
    // as it does one that is too high.
    return Parm.at(axis - 1).at(static_cast<std::size_t>(position - 1));
}

void SpanTableDefinition::MakeCells(const std::array<std::vector<double>, kAxisCount>& axes, int slotCount)
{
    Parm = axes;
    slotCount_ = slotCount;
    // An unused axis has one value and leaves the product as it is; an empty axis makes it 0, so
    // the table has no cells. Table 1 has 4 x 4 x 2 x 2 x 1 = 64 cells.
    std::size_t cells = 1;
    for (const auto& axis : Parm) cells *= axis.size();
    // One slot more than the sections, for the count in slot 0: table 1 takes 64 x 28 = 1792
    // entries.
    entries_.assign(cells * static_cast<std::size_t>(slotCount + 1), SpanTableEntry{});
}

// Reads the five positions as digits of a number whose bases are the axis sizes, then adds the
// slot. In table 1, cell {2, 3, 1, 2, 1} runs through 1, 6, 12, 25 and 25, so its slot 5 lies at
// 25 x 28 + 5 = 705.
std::size_t SpanTableDefinition::Offset(const CellPosition& cell, int slot) const
{
    if (entries_.empty()) throw std::out_of_range("span table has no cells");
    std::size_t offset = 0;
    for (int k = 0; k < kAxisCount; ++k) {
        const int size = static_cast<int>(Parm[k].size());
        if (cell[k] < 1 || cell[k] > size) throw std::out_of_range("axis position out of range");
        offset = offset * static_cast<std::size_t>(size) + static_cast<std::size_t>(cell[k] - 1);
    }
    if (slot < 0 || slot > slotCount_) throw std::out_of_range("slot out of range");
    return offset * static_cast<std::size_t>(slotCount_ + 1) + static_cast<std::size_t>(slot);
}

const SpanTableEntry& SpanTableDefinition::Entry(const CellPosition& cell, int slot) const
{
    return entries_[Offset(cell, slot)];
}

SpanTableEntry& SpanTableDefinition::Entry(const CellPosition& cell, int slot) { return entries_[Offset(cell, slot)]; }

std::vector<CellPosition> SpanTableDefinition::AllCells() const
{
    std::vector<CellPosition> cells;
    // Needed for the loop to end: on an empty axis the position starts at 1 and would never equal
    // the size 0.
    if (entries_.empty()) return cells;
    CellPosition p{1, 1, 1, 1, 1};
    while (true) {
        cells.push_back(p);
        // Counts like an odometer: from the last axis back, positions at their end return to 1,
        // and the first that is not moves up. With table 1's sizes, {1, 1, 1, 2, 1} is followed by
        // {1, 1, 2, 1, 1}. When every axis has wrapped, the last cell is already in the list.
        int k = kAxisCount - 1;
        while (k >= 0 && p[k] == static_cast<int>(Parm[k].size())) p[k--] = 1;
        if (k < 0) break;
        ++p[k];
    }
    return cells;
}

void DefineSpanTables()
{
    // Replaces the definitions whole, so cells already loaded are dropped and the tables need
    // loading again.
    SpanTableDefs = Numbered<SpanTableDefinition>(kSpanTableCount);
    for (int t = 1; t <= kSpanTableCount; ++t) {
        auto& def = SpanTableDefs[t];
        const auto& texts = kTableTexts[t - 1];
        def.MemberTypeTitle = texts.title;
        def.MemberSubType = texts.subType;
        def.MemberName = texts.memberName;
        def.ConstructionDetailGroupIdx = texts.group;
    }
}

void AddSpanTableEntry(int16_t table, double maxSpan, int16_t minimumBearingLength, double maxOverhang,
                       int16_t laminateCount, int16_t breadth, int16_t depth, double parm1, double parm2, double parm3,
                       double parm4, double parm5, uint8_t suppressed)
{
    if (!IsTable(table)) return;
    auto& def = SpanTableDefs[table];
    if (!def.HasCells()) return;

    const double values[kAxisCount] = {parm1, parm2, parm3, parm4, parm5};
    CellPosition cell{};
    for (int k = 0; k < kAxisCount; ++k) {
        const auto& axis = def.Parm[k];
        int position = 0;
        for (std::size_t i = 0; i < axis.size(); ++i) {
            // Exact comparison works when row and axis hold the same constant; 40 is found on
            // table 1's first axis, 39.9 is not.
            if (axis[i] == values[k]) {
                position = static_cast<int>(i) + 1;
                break;
            }
        }
        if (position == 0) return;
        cell[k] = position;
    }

    int16_t section = 0;
    for (std::size_t s = 1; s <= LVLSections.size(); ++s) {
        const auto& candidate = LVLSections[s];
        if (candidate.LaminateCount == laminateCount && candidate.Breadth == breadth && candidate.Depth == depth) {
            section = static_cast<int16_t>(s);
            break;
        }
    }
    if (section == 0) return;

    // A reference into slot 0, so the increment below updates the stored count itself. It is
    // reached only after axes and section are found, so a refused entry leaves the cell untouched.
    // The first entry goes to slot 1, and a section added twice takes two slots.
    auto& count = def.Entry(cell, 0).SectionIndex;
    if (count >= def.SlotCount()) return; // never past slot N
    ++count;
    auto& entry = def.Entry(cell, count);
    entry.SectionIndex = section;
    entry.MaxSpan = maxSpan;
    entry.MinimumBearingLength = minimumBearingLength;
    entry.MaxOverhang = maxOverhang;
    entry.Suppressed = suppressed;
}

// Relies on ascending axis values. On table 1's second axis 500 gives 2 (the value 600), 100 gives
// 1 and 1300 gives 0. Callers must test for 0 before using the result in a cell position, because
// Entry throws on it.
int16_t FindParmIndex(int16_t table, int axis, double value)
{
    if (!IsTable(table) || axis < 1 || axis > kAxisCount) return 0;
    const auto& values = SpanTableDefs[table].Parm[axis - 1];
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] >= value) return static_cast<int16_t>(i + 1);
    return 0;
}

int16_t FindParm1Index(int16_t table, double value) { return FindParmIndex(table, 1, value); }
int16_t FindParm2Index(int16_t table, double value) { return FindParmIndex(table, 2, value); }
int16_t FindParm3Index(int16_t table, double value) { return FindParmIndex(table, 3, value); }
int16_t FindParm4Index(int16_t table, double value) { return FindParmIndex(table, 4, value); }
// On an axis holding only 0, a value above 0 finds no position.
int16_t FindParm5Index(int16_t table, double value) { return FindParmIndex(table, 5, value); }

} // namespace spanwright
