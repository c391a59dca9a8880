#pragma once
// Checks a loaded span table against what is known of its data, written as rows of data: given
// values, rules over single entries or over pairs of entries, exact counts, ranges and extremes.
// Every check reads the table back from the store (what the finders search), and every fault shows
// as one failing row that names the table, the cell(s) and the section(s) involved.
//
// Values are compared in whole hundredths of a metre (spans, overhangs) and whole millimetres
// (bearings), so "equal" means equal stored values.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/spantables/span_tables.h"

namespace spanwright::span_checks {

struct Entry {
    int cell = 0; // the table's own cell number
    int slot = 0;
    CellPosition position{};
    std::array<double, kAxisCount> axis{}; // the cell's axis values
    int sectionIndex = 0;
    int laminates = 0;
    int breadth = 0;
    int depth = 0;
    std::string section; // as the program describes it, e.g. 300x45
    long span = 0;       // hundredths of a metre
    long overhang = 0;   // hundredths of a metre
    int bearing = 0;     // mm
    int flag = 0;
    double rawSpan = 0; // as stored
    double rawOverhang = 0;
};

// The axis values of cell `cell` (numbered from 1), by the table's own numbering rule.
using CellRule = std::function<std::array<double, kAxisCount>(int cell)>;

// A loaded table, entry by entry. The table must be loaded before it is read.
class CheckedTable {
public:
    CheckedTable(int table, int cellCount, const CellRule& rule);
    int Table() const { return table_; }
    int Slots() const { return slots_; }
    int CellCount() const { return cellCount_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry& At(int cell, int slot) const;
    const Entry* Find(int cell, const std::string& section) const;
    // "table 1, cell 12, 300x45"
    std::string Name(const Entry& e) const;

private:
    int table_;
    int slots_;
    int cellCount_;
    std::vector<Entry> entries_;
};

using Filter = std::function<bool(const Entry&)>;
Filter Everything();
Filter AxisIs(int axis, std::vector<double> values); // axis 1 to 5
Filter SectionIs(std::vector<std::string> sections);
Filter CellIs(std::vector<int> cells);
Filter FamilyIs(int laminates, int breadth);
Filter DepthFrom(int depth);           // depth >= this
Filter DepthBelow(int depth);          // depth < this
Filter CellRange(int first, int last); // cells first to last
Filter operator&&(Filter a, Filter b);
Filter operator||(Filter a, Filter b);
Filter operator!(Filter a);

enum class Field { Span, Overhang, Bearing };
long ValueOf(const Entry& e, Field f);

enum class Cmp { Less, LessOrEqual, Equal, GreaterOrEqual, Greater };
bool Compare(long x, Cmp cmp, long y);

// How the second entry of a pair follows from the first.
struct Pairing {
    enum Kind { Depth, Breadth, Axis, Laminates, Cells } kind;
    int axis = 0; // for Axis: the same section in the cell one value further on this axis (1 to 5)
    std::vector<std::pair<int, int>> cells = {}; // for Cells: the same slot in the second cell of each pair
};
Pairing NextDepth();     // the next deeper section of the same family, same cell
Pairing NextBreadth();   // the same depth and laminate count in the next broader breadth, same cell
Pairing NextLaminates(); // the two-laminate section of the same breadth and depth, same cell
Pairing NextOnAxis(int axis);
Pairing CellPairs(std::vector<std::pair<int, int>> cells); // (first cell, second cell) of each pair

// Every pair (a, b) whose first entry a lies in `scope`.
std::vector<std::pair<const Entry*, const Entry*>> PairsOf(const CheckedTable& t, Pairing p, const Filter& scope);

// For every pair in scope whose first entry is not in `except`: b.field cmp a.field.
struct PairRule {
    std::string text;
    Pairing pairs;
    Filter scope;
    Field field;
    Cmp cmp;
    Filter except = nullptr;
};
// Exactly `expected` pairs in scope have b.field cmp a.field.
struct PairCount {
    std::string text;
    Pairing pairs;
    Filter scope;
    Field field;
    Cmp cmp;
    int expected;
};
// Every entry in scope satisfies `holds`.
struct EntryRule {
    std::string text;
    Filter scope;
    std::function<bool(const Entry&)> holds;
};
// Exactly `expected` entries in scope satisfy `holds`.
struct EntryCount {
    std::string text;
    Filter scope;
    std::function<bool(const Entry&)> holds;
    int expected;
};
// Over the entries in scope the field runs from `lo` to `hi`: none outside, both reached.
struct Range {
    std::string text;
    Filter scope;
    Field field;
    double lo;
    double hi;
};
// The largest (or smallest) value of the field over the scope is `value`, and exactly the entries
// in `at` have it: every other entry is strictly smaller (larger).
struct Extreme {
    std::string text;
    Filter scope;
    Field field;
    bool largest;
    double value;
    Filter at;
};
// A condition on a pair of entries.
using PairTest = std::function<bool(const Entry& a, const Entry& b)>;
// Between atLeast and atMost pairs in scope (both included) satisfy `holds`.
struct PairTally {
    std::string text;
    Pairing pairs;
    Filter scope;
    PairTest holds;
    int atLeast;
    int atMost;
};
// Every pair in scope satisfies `holds`.
struct PairHolds {
    std::string text;
    Pairing pairs;
    Filter scope;
    PairTest holds;
};
// Between atLeast and atMost entries in scope (both included) satisfy `holds`.
struct EntryTally {
    std::string text;
    Filter scope;
    std::function<bool(const Entry&)> holds;
    int atLeast;
    int atMost;
};
// Of the pairs in scope whose field moves the given way from a to b, the size of the move runs from
// `lo` to `hi`: none outside, both reached. Without `lo` only the upper end is stated (none above,
// reached).
enum class Move { Up, Down };
struct MoveRange {
    std::string text;
    Pairing pairs;
    Filter scope;
    Field field;
    Move move;
    std::optional<double> lo;
    double hi;
};
// The values the field takes over the scope are exactly `values`, each of them at least once.
struct ValueSet {
    std::string text;
    Filter scope;
    Field field;
    std::vector<double> values;
};
// No cell of `cells` holds the same spans and bearings, slot for slot, as another cell of the table
// (the same spans alone with `spansOnly`), but for the cells that share a group of `alike`.
struct DistinctCells {
    std::string text;
    std::vector<int> cells;
    bool spansOnly;
    std::vector<std::vector<int>> alike;
};
// A value the table must hold; a field left empty is not given.
struct Given {
    int cell;
    std::string section;
    std::optional<double> span;
    std::optional<int> bearing;
    std::optional<double> overhang = std::nullopt;
};

void Check(const CheckedTable& t, const PairRule& rule);
void Check(const CheckedTable& t, const PairCount& count);
void Check(const CheckedTable& t, const EntryRule& rule);
void Check(const CheckedTable& t, const EntryCount& count);
void Check(const CheckedTable& t, const Range& range);
void Check(const CheckedTable& t, const Extreme& extreme);
void Check(const CheckedTable& t, const Given& given);
void Check(const CheckedTable& t, const PairTally& tally);
void Check(const CheckedTable& t, const PairHolds& rule);
void Check(const CheckedTable& t, const EntryTally& tally);
void Check(const CheckedTable& t, const MoveRange& range);
void Check(const CheckedTable& t, const ValueSet& set);
void Check(const CheckedTable& t, const DistinctCells& distinct);

// A cell given whole: the span (m) and bearing (mm) of each of its slots, in slot order.
template <std::size_t Slots> struct FullCell {
    int cell;
    double span[Slots];
    int bearing[Slots];
};
// Every slot of the cell holds its given span and bearing; `sections` names the slots in order.
template <std::size_t Slots, class Section>
void Check(const CheckedTable& t, const FullCell<Slots>& full, const Section (&sections)[Slots])
{
    for (std::size_t slot = 0; slot < Slots; ++slot)
        Check(t, Given{full.cell, sections[slot], full.span[slot], full.bearing[slot]});
}

// Structure shared by every table: the loaded flags and axes, N slots, every listed cell full with
// the sections of `sections` (catalogue numbers) in order and every other cell empty, flags 0, the
// layout's rows in cell order with the rule's axis values, and a second load that changes nothing.
void CheckStructure(int table, bool hasOverhang, const std::array<std::vector<double>, kAxisCount>& axes,
                    const std::vector<int>& sections, int cellCount, const CellRule& rule,
                    const std::function<void()>& loader);

long Hundredths(double metres);

} // namespace spanwright::span_checks
