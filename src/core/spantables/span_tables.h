#pragma once
// The 19 span tables: their definitions, the store of their entries and the look-up of their axes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/numbered.h"

namespace spanwright {

inline constexpr int kSpanTableCount = 19;
inline constexpr int kAxisCount = 5;

struct SpanTableEntry {
    int16_t SectionIndex = 0;         // catalogue number; in slot 0 the cell's entry count
    double MaxSpan = 0;               // m; negative where the section may not be used
    int16_t MinimumBearingLength = 0; // mm
    double MaxOverhang = 0;           // m; 0 in the tables without overhang
    uint8_t Suppressed = 0;           // flag byte, 0 in every built-in entry
};

// Positions of a cell on the five axes, each from 1.
using CellPosition = std::array<int, kAxisCount>;

struct SpanTableDefinition {
    std::string MemberTypeTitle;
    std::string MemberSubType;
    std::string MemberName;
    bool HasOverhang = false;
    bool Loaded = false;
    // Parm[0] is the axis Parm1 ... Parm[4] is Parm5; values ascending. An axis the table does not
    // use holds the single value 0. Empty until the table is loaded.
    std::array<std::vector<double>, kAxisCount> Parm;
    int16_t ConstructionDetailGroupIdx = 0;

    // Number of slots of a cell beyond slot 0 (N: 27 or 43); 0 until the table is loaded.
    int SlotCount() const { return slotCount_; }
    // Number of values on axis 1 to 5.
    int AxisSize(int axis) const;
    // The value at a position (from 1) of axis 1 to 5.
    double AxisValue(int axis, int position) const;

    // Makes the axes and a zeroed cell array of slots 0 to `slotCount`, discarding what was there.
    void MakeCells(const std::array<std::vector<double>, kAxisCount>& axes, int slotCount);
    bool HasCells() const { return !entries_.empty(); }

    // The entry at a slot (0 to N) of a cell. Positions or slot out of range throw std::out_of_range.
    const SpanTableEntry& Entry(const CellPosition& cell, int slot) const;
    SpanTableEntry& Entry(const CellPosition& cell, int slot);
    // The cell's entry count (slot 0).
    int CellCount(const CellPosition& cell) const { return Entry(cell, 0).SectionIndex; }
    // Every cell position, the last axis varying fastest.
    std::vector<CellPosition> AllCells() const;

private:
    std::size_t Offset(const CellPosition& cell, int slot) const;
    int slotCount_ = 0;
    std::vector<SpanTableEntry> entries_;
};

// Tables 1 to 19; the member type number is the table number.
extern Numbered<SpanTableDefinition> SpanTableDefs;

// Sets the texts and construction-details groups of the 19 tables; no axes, no entries, both flags
// false. Running it again starts every table afresh.
void DefineSpanTables();

// Stores one entry in the next slot of the cell named by its axis values (exact equality, first
// equal position) for the section named by its dimensions. A value that lies on no axis, a section
// that is not in the catalogue, a table without cells or a cell already holding N entries:
// nothing is stored and nothing is reported.
void AddSpanTableEntry(int16_t table, double maxSpan, int16_t minimumBearingLength, double maxOverhang,
                       int16_t laminateCount, int16_t breadth, int16_t depth, double parm1, double parm2, double parm3,
                       double parm4, double parm5, uint8_t suppressed);

// The position of the first value of the axis that is greater than or equal to `value`; 0 when the
// value is above the whole axis (or the table has no such axis yet).
int16_t FindParm1Index(int16_t table, double value);
int16_t FindParm2Index(int16_t table, double value);
int16_t FindParm3Index(int16_t table, double value);
int16_t FindParm4Index(int16_t table, double value);
int16_t FindParm5Index(int16_t table, double value);
int16_t FindParmIndex(int16_t table, int axis, double value);

} // namespace spanwright
