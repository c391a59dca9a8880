/*
 * Reads a loaded span table into a flat list of entries and checks published-style statements
 * about it, reporting each breach as a GoogleTest failure. A cell rule turns a cell number into
 * axis values, CheckedTable looks these up in SpanTableDefs and copies what is stored there, and
 * the Check overloads then work on that copy. Filters choose the entries a statement speaks of,
 * and PairsOf joins entries to a neighbour for statements about how a value changes. Spans and
 * overhangs are compared as whole hundredths of a metre, so binary fractions do not decide a
 * verdict. The table must be loaded before a CheckedTable is made, and a later load does not show
 * in it.
 */
#include "support/span_table_checks.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

#include "core/spandata/loaders.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"

namespace spanwright::span_checks {

// Rounds instead of truncating because many two-decimal lengths have no exact double: 1.15 * 100
// comes to just under 115, which a cast would turn into 114 and lround turns into 115.
long Hundredths(double metres) { return std::lround(metres * 100); }

namespace {

// Prints at least one decimal and a second only when it is not zero: 1200 gives "12.0", 1230 gives
// "12.3" and 1205 gives "12.05".
std::string Metres(long hundredths)
{
    std::ostringstream out;
    // The sign is written by hand because the whole part can be zero: -5 divides to 0, which would
    // lose it, while this way it prints "-0.05".
    if (hundredths < 0) out << '-';
    const long a = std::labs(hundredths);
    out << a / 100 << '.' << (a % 100) / 10;
    if (a % 10) out << a % 10;
    return out.str();
}

std::string FieldName(Field f)
{
    switch (f) {
    case Field::Span:
        return "span";
    case Field::Overhang:
        return "overhang";
    case Field::Bearing:
        return "bearing";
    }
    // Reached only by a value outside the enumerators; a field added to the enumeration needs its
    // own case here and in ValueOf.
    return "?";
}

// Bearings are kept as whole numbers in their own unit, so they are not put through the
// hundredths-to-metres conversion.
std::string Shown(long value, Field f) { return f == Field::Bearing ? std::to_string(value) : Metres(value); }

std::string CmpText(Cmp c)
{
    switch (c) {
    case Cmp::Less:
        return "<";
    case Cmp::LessOrEqual:
        return "<=";
    case Cmp::Equal:
        return "=";
    case Cmp::GreaterOrEqual:
        return ">=";
    case Cmp::Greater:
        return ">";
    }
    return "?";
}

} // namespace

// Reads as "x cmp y". The pair checks pass the second entry's value as x and the first's as y, so
// Greater there means that the value rises from first to second.
bool Compare(long x, Cmp cmp, long y)
{
    switch (cmp) {
    case Cmp::Less:
        return x < y;
    case Cmp::LessOrEqual:
        return x <= y;
    case Cmp::Equal:
        return x == y;
    case Cmp::GreaterOrEqual:
        return x >= y;
    case Cmp::Greater:
        return x > y;
    }
    return false;
}

// The unit depends on the field: hundredths of a metre for span and overhang, the stored whole
// number for bearing. A limit must be brought to the same unit before it is compared with this.
long ValueOf(const Entry& e, Field f)
{
    switch (f) {
    case Field::Span:
        return e.span;
    case Field::Overhang:
        return e.overhang;
    case Field::Bearing:
        return e.bearing;
    }
    return 0;
}

// Makes one entry for every slot of every numbered cell, in cell order and then slot order,
// whether or not anything is stored there. At computes its index from that order, so no entry may
// be left out.
CheckedTable::CheckedTable(int table, int cellCount, const CellRule& rule)
    : table_(table), slots_(SpanTableDefs[table].SlotCount()), cellCount_(cellCount)
{
    const auto& def = SpanTableDefs[table];
    for (int cell = 1; cell <= cellCount; ++cell) {
        const auto axis = rule(cell);
        CellPosition position{};
        for (int k = 0; k < kAxisCount; ++k) {
            // Positions along an axis count from 1, so 0 stays behind as the mark of a value the
            // axis does not have.
            position[k] = 0;
            for (int p = 1; p <= def.AxisSize(k + 1); ++p) {
                // The match is exact, without tolerance: the rule must give the same double that
                // the table's axis holds.
                if (def.AxisValue(k + 1, p) == axis[k]) {
                    position[k] = p;
                    break;
                }
            }
        }
        for (int slot = 1; slot <= slots_; ++slot) {
            Entry e;
            e.cell = cell;
            e.slot = slot;
            e.position = position;
            e.axis = axis;
            bool onAxes = true;
            // One axis without a match is enough to leave the cell unread, since position 0 names
            // no place in the table. The entry is still added, with its cell, slot and axis values
            // but without stored data, and CheckStructure reports it by its section index.
            for (int p : position) onAxes = onAxes && p > 0;
            if (onAxes) {
                const auto& stored = def.Entry(position, slot);
                e.sectionIndex = stored.SectionIndex;
                // Only an index from 1 to 54 is looked up among the sections; with another index
                // the entry keeps the number but gets no laminates, breadth, depth or description.
                if (stored.SectionIndex >= 1 && stored.SectionIndex <= 54) {
                    const auto& s = LVLSections[stored.SectionIndex];
                    e.laminates = s.LaminateCount;
                    e.breadth = s.Breadth;
                    e.depth = s.Depth;
                    e.section = SectionDescription(s);
                }
                // Both forms are kept: the raw doubles serve the exact comparisons in the Given
                // check and the reload comparison, the rounded ones the rules.
                e.rawSpan = stored.MaxSpan;
                e.rawOverhang = stored.MaxOverhang;
                e.span = Hundredths(stored.MaxSpan);
                e.overhang = Hundredths(stored.MaxOverhang);
                e.bearing = stored.MinimumBearingLength;
                e.flag = stored.Suppressed;
            }
            entries_.push_back(e);
        }
    }
}

// Cells and slots count from 1. With 43 slots, cell 2, slot 1 is index 43. The slot must lie
// within 1 to Slots(), as a larger one would address an entry of the next cell; an index past the
// end of the list throws.
const Entry& CheckedTable::At(int cell, int slot) const { return entries_.at((cell - 1) * slots_ + (slot - 1)); }

// Compares the full description text and answers the first slot that matches, or null when the
// cell lists no such section. The pointer leads into this table's own entries and is valid only as
// long as they are.
const Entry* CheckedTable::Find(int cell, const std::string& section) const
{
    for (int slot = 1; slot <= slots_; ++slot) {
        if (At(cell, slot).section == section) return &At(cell, slot);
    }
    return nullptr;
}

std::string CheckedTable::Name(const Entry& e) const
{
    return "table " + std::to_string(table_) + ", cell " + std::to_string(e.cell) + ", " + e.section;
}

Filter Everything()
{
    return [](const Entry&) { return true; };
}

// The axis counts from 1, and an entry passes when its value equals one of those given, exactly.
// An empty list lets nothing through. The values are captured by copy, so the filter can outlive
// the call that made it.
Filter AxisIs(int axis, std::vector<double> values)
{
    return [axis, values](const Entry& e) {
        for (double v : values)
            if (e.axis[axis - 1] == v) return true;
        return false;
    };
}

Filter SectionIs(std::vector<std::string> sections)
{
    return [sections](const Entry& e) {
        for (const auto& s : sections)
            if (e.section == s) return true;
        return false;
    };
}

Filter CellIs(std::vector<int> cells)
{
    return [cells](const Entry& e) {
        for (int c : cells)
            if (e.cell == c) return true;
        return false;
    };
}

Filter FamilyIs(int laminates, int breadth)
{
    return [=](const Entry& e) { return e.laminates == laminates && e.breadth == breadth; };
}

// Includes the depth itself, while DepthBelow excludes it, so the two with the same depth split
// the entries without overlap.
Filter DepthFrom(int depth)
{
    return [=](const Entry& e) { return e.depth >= depth; };
}

Filter DepthBelow(int depth)
{
    return [=](const Entry& e) { return e.depth < depth; };
}

// Both ends belong to the range.
Filter CellRange(int first, int last)
{
    return [=](const Entry& e) { return e.cell >= first && e.cell <= last; };
}

// Builds a new filter instead of evaluating anything; both operands are copied into it. When it
// runs, b is asked only if a accepted the entry.
Filter operator&&(Filter a, Filter b)
{
    return [a, b](const Entry& e) { return a(e) && b(e); };
}

Filter operator||(Filter a, Filter b)
{
    return [a, b](const Entry& e) { return a(e) || b(e); };
}

Filter operator!(Filter a)
{
    return [a](const Entry& e) { return !a(e); };
}

// These makers only name the kind of partner wanted; PairsOf does the search when a check runs.
Pairing NextDepth() { return {Pairing::Depth}; }
Pairing NextBreadth() { return {Pairing::Breadth}; }
Pairing NextLaminates() { return {Pairing::Laminates}; }
Pairing NextOnAxis(int axis) { return {Pairing::Axis, axis}; }
// Each pair of numbers is read as from-cell and to-cell, in that direction; the reverse has to be
// listed separately.
Pairing CellPairs(std::vector<std::pair<int, int>> cells) { return {Pairing::Cells, 0, std::move(cells)}; }

// Gives (first, second) pairs of pointers into the table's entries, so the table must outlive the
// result. The scope is asked about the first entry only; the second may lie outside it. An entry
// without a partner adds nothing, which is why the callers that state a rule for all pairs also
// check that there are some.
std::vector<std::pair<const Entry*, const Entry*>> PairsOf(const CheckedTable& t, Pairing p, const Filter& scope)
{
    // Lets the axis pairing find a neighbour by its place in the table, since neighbours along an
    // axis need not have consecutive cell numbers.
    std::map<std::pair<CellPosition, int>, const Entry*> byPosition;
    for (const auto& e : t.Entries()) byPosition[{e.position, e.slot}] = &e;
    std::vector<std::pair<const Entry*, const Entry*>> pairs;
    for (const auto& a : t.Entries()) {
        if (!scope(a)) continue;
        const Entry* b = nullptr;
        switch (p.kind) {
        case Pairing::Depth:
            // Looks only at the slot directly after, so it counts on each family's sections
            // standing together in order of depth. The last section of a family gets no partner,
            // as the next slot has another breadth or laminate count.
            if (a.slot < t.Slots()) {
                const auto& next = t.At(a.cell, a.slot + 1);
                if (next.laminates == a.laminates && next.breadth == a.breadth) b = &next;
            }
            break;
        case Pairing::Breadth:
            // Stops at the first later slot with the same laminates and depth and a larger
            // breadth, so the partner is the next wider section if the slots list breadths in
            // rising order.
            for (int slot = a.slot + 1; slot <= t.Slots() && !b; ++slot) {
                const auto& other = t.At(a.cell, slot);
                if (other.laminates == a.laminates && other.depth == a.depth && other.breadth > a.breadth) b = &other;
            }
            break;
        case Pairing::Axis: {
            auto position = a.position;
            // Moves one step along the chosen axis and keeps the slot. At the end of the axis, or
            // where no numbered cell has that position, the search fails and no pair is made.
            position[p.axis - 1] += 1;
            const auto it = byPosition.find({position, a.slot});
            if (it != byPosition.end()) b = it->second;
            break;
        }
        case Pairing::Laminates:
            // Only a single laminate starts a pair; its partner is the double of the same breadth
            // and depth, searched through the whole cell because it may stand in any slot.
            if (a.laminates == 1) {
                for (int slot = 1; slot <= t.Slots() && !b; ++slot) {
                    const auto& other = t.At(a.cell, slot);
                    if (other.laminates == 2 && other.breadth == a.breadth && other.depth == a.depth) b = &other;
                }
            }
            break;
        case Pairing::Cells:
            // One cell may be paired with several; each pair is its own.
            for (const auto& [from, to] : p.cells) {
                // Pairs are added here directly and b stays null, so the common step below the
                // switch adds nothing more. The same slot is taken in both cells, and a target
                // outside the numbered cells is passed over.
                if (from == a.cell && to >= 1 && to <= t.CellCount()) pairs.emplace_back(&a, &t.At(to, a.slot));
            }
            break;
        }
        if (b) pairs.emplace_back(&a, b);
    }
    return pairs;
}

void Check(const CheckedTable& t, const PairRule& rule)
{
    const auto pairs = PairsOf(t, rule.pairs, rule.scope);
    // Without this a scope that matches nothing would let the rule pass unchecked. Pairs excepted
    // below still count here.
    EXPECT_FALSE(pairs.empty()) << "table " << t.Table() << ": no pair for rule: " << rule.text;
    for (const auto& [a, b] : pairs) {
        // The exception is optional and, like the scope, is judged by the first entry of the pair.
        if (rule.except && rule.except(*a)) continue;
        const long x = ValueOf(*a, rule.field);
        const long y = ValueOf(*b, rule.field);
        if (!Compare(y, rule.cmp, x)) {
            ADD_FAILURE() << t.Name(*a) << " -> cell " << b->cell << ", " << b->section << ": " << FieldName(rule.field)
                          << " " << Shown(x, rule.field) << " then " << Shown(y, rule.field) << " (wanted second "
                          << CmpText(rule.cmp) << " first): " << rule.text;
        }
    }
}

// Counts the pairs whose second value stands in the wanted relation to the first, and wants
// exactly the expected number.
void Check(const CheckedTable& t, const PairCount& count)
{
    int n = 0;
    for (const auto& [a, b] : PairsOf(t, count.pairs, count.scope))
        if (Compare(ValueOf(*b, count.field), count.cmp, ValueOf(*a, count.field))) ++n;
    EXPECT_EQ(n, count.expected) << "table " << t.Table() << ": " << count.text;
}

void Check(const CheckedTable& t, const EntryRule& rule)
{
    // Records that the scope met at least one entry, so that a rule about nothing fails.
    bool any = false;
    for (const auto& e : t.Entries()) {
        if (!rule.scope(e)) continue;
        any = true;
        if (!rule.holds(e)) {
            ADD_FAILURE() << t.Name(e) << ": span " << Metres(e.span) << ", bearing " << e.bearing << ", overhang "
                          << Metres(e.overhang) << " breaks: " << rule.text;
        }
    }
    EXPECT_TRUE(any) << "table " << t.Table() << ": no entry for rule: " << rule.text;
}

void Check(const CheckedTable& t, const EntryCount& count)
{
    int n = 0;
    for (const auto& e : t.Entries())
        if (count.scope(e) && count.holds(e)) ++n;
    EXPECT_EQ(n, count.expected) << "table " << t.Table() << ": " << count.text;
}

// Checks that the range is tight as well as kept: no value in scope may lie outside it, and both
// ends must occur. A scope without entries therefore fails at both ends.
void Check(const CheckedTable& t, const Range& range)
{
    // Brings the limits to the unit of ValueOf: a span limit of 12.2 becomes 1220, a bearing limit
    // of 45 stays 45.
    const long lo = range.field == Field::Bearing ? std::lround(range.lo) : Hundredths(range.lo);
    const long hi = range.field == Field::Bearing ? std::lround(range.hi) : Hundredths(range.hi);
    bool low = false;
    bool high = false;
    for (const auto& e : t.Entries()) {
        if (!range.scope(e)) continue;
        const long v = ValueOf(e, range.field);
        low = low || v == lo;
        high = high || v == hi;
        if (v < lo || v > hi)
            ADD_FAILURE() << t.Name(e) << ": " << FieldName(range.field) << " " << Shown(v, range.field)
                          << " lies outside " << range.text;
    }
    EXPECT_TRUE(low) << "table " << t.Table() << ": the lower end is never reached: " << range.text;
    EXPECT_TRUE(high) << "table " << t.Table() << ": the upper end is never reached: " << range.text;
}

// The entries picked by `at` must all hold the value, and the others in scope must stay strictly
// short of it. With a largest span of 12.2, an entry elsewhere passes at 1219 and fails at 1220,
// so a tie is reported too.
void Check(const CheckedTable& t, const Extreme& extreme)
{
    const long value = extreme.field == Field::Bearing ? std::lround(extreme.value) : Hundredths(extreme.value);
    bool any = false;
    for (const auto& e : t.Entries()) {
        if (!extreme.scope(e)) continue;
        const long v = ValueOf(e, extreme.field);
        if (extreme.at(e)) {
            any = true;
            if (v != value)
                ADD_FAILURE() << t.Name(e) << ": " << FieldName(extreme.field) << " " << Shown(v, extreme.field)
                              << ", wanted " << Shown(value, extreme.field) << ": " << extreme.text;
        } else if (extreme.largest ? v >= value : v <= value) {
            ADD_FAILURE() << t.Name(e) << ": " << FieldName(extreme.field) << " " << Shown(v, extreme.field)
                          << " reaches or passes the extreme " << Shown(value, extreme.field) << ": " << extreme.text;
        }
    }
    EXPECT_TRUE(any) << "table " << t.Table() << ": no entry holds the extreme: " << extreme.text;
}

// Compares the stored doubles themselves, not their hundredths: a stored 12.204 would round to the
// same 1220 as 12.2 but does not match it here. Values left unset are not checked.
void Check(const CheckedTable& t, const Given& given)
{
    const Entry* e = t.Find(given.cell, given.section);
    if (!e) {
        ADD_FAILURE() << "table " << t.Table() << ", cell " << given.cell << ": no section " << given.section;
        return;
    }
    if (given.span && e->rawSpan != *given.span)
        ADD_FAILURE() << t.Name(*e) << ": span " << e->rawSpan << ", given " << *given.span;
    if (given.bearing && e->bearing != *given.bearing)
        ADD_FAILURE() << t.Name(*e) << ": bearing " << e->bearing << ", given " << *given.bearing;
    if (given.overhang && e->rawOverhang != *given.overhang)
        ADD_FAILURE() << t.Name(*e) << ": overhang " << e->rawOverhang << ", given " << *given.overhang;
}

namespace {

std::string PairName(const CheckedTable& t, const Entry& a, const Entry& b)
{
    return t.Name(a) + " -> cell " + std::to_string(b.cell) + ", " + b.section;
}

std::string Values(const Entry& e) { return "span " + Metres(e.span) + ", bearing " + std::to_string(e.bearing); }

} // namespace

// For statements that hold for some pairs only: the number that hold must lie from atLeast to
// atMost, both included. Equal limits ask for an exact count, and the message then shows one
// number.
void Check(const CheckedTable& t, const PairTally& tally)
{
    const auto pairs = PairsOf(t, tally.pairs, tally.scope);
    EXPECT_FALSE(pairs.empty()) << "table " << t.Table() << ": no pair for: " << tally.text;
    int n = 0;
    for (const auto& [a, b] : pairs) n += tally.holds(*a, *b);
    EXPECT_TRUE(n >= tally.atLeast && n <= tally.atMost)
        << "table " << t.Table() << ": " << n << " of " << pairs.size() << " pairs, wanted "
        << (tally.atLeast == tally.atMost ? std::to_string(tally.atLeast)
                                          : std::to_string(tally.atLeast) + " to " + std::to_string(tally.atMost))
        << ": " << tally.text;
}

// Takes a free test of both entries, where PairRule compares one field; the message therefore
// shows span and bearing of each.
void Check(const CheckedTable& t, const PairHolds& rule)
{
    const auto pairs = PairsOf(t, rule.pairs, rule.scope);
    EXPECT_FALSE(pairs.empty()) << "table " << t.Table() << ": no pair for rule: " << rule.text;
    for (const auto& [a, b] : pairs) {
        if (!rule.holds(*a, *b))
            ADD_FAILURE() << PairName(t, *a, *b) << ": " << Values(*a) << " then " << Values(*b)
                          << " breaks: " << rule.text;
    }
}

void Check(const CheckedTable& t, const EntryTally& tally)
{
    int n = 0;
    for (const auto& e : t.Entries())
        if (tally.scope(e) && tally.holds(e)) ++n;
    EXPECT_TRUE(n >= tally.atLeast && n <= tally.atMost)
        << "table " << t.Table() << ": " << n << " entries, wanted "
        << (tally.atLeast == tally.atMost ? std::to_string(tally.atLeast)
                                          : std::to_string(tally.atLeast) + " to " + std::to_string(tally.atMost))
        << ": " << tally.text;
}

// Limits the size of the steps between paired entries in one direction. Going up from 540 to 600
// is a move of 60, or 0.6 m; the largest move must occur in the table, and so must the smallest if
// one is given.
void Check(const CheckedTable& t, const MoveRange& range)
{
    const auto scaled = [&](double v) { return range.field == Field::Bearing ? std::lround(v) : Hundredths(v); };
    const long hi = scaled(range.hi);
    const bool hasLo = range.lo.has_value();
    const long lo = hasLo ? scaled(*range.lo) : 0;
    // With no lower limit there is nothing to reach, so the check at the end counts as met from
    // the start.
    bool low = !hasLo;
    bool high = false;
    for (const auto& [a, b] : PairsOf(t, range.pairs, range.scope)) {
        const long x = ValueOf(*a, range.field);
        const long y = ValueOf(*b, range.field);
        const long move = range.move == Move::Up ? y - x : x - y;
        // Pairs that stay level or go the other way are left out, not reported; a rule on
        // direction needs a check of its own. It also means a stated smallest move must be above
        // zero to be reached.
        if (move <= 0) continue;
        low = low || move == lo;
        high = high || move == hi;
        if (move > hi || (hasLo && move < lo))
            ADD_FAILURE() << PairName(t, *a, *b) << ": " << FieldName(range.field) << " " << Shown(x, range.field)
                          << " then " << Shown(y, range.field) << " moves out of " << range.text;
    }
    EXPECT_TRUE(low) << "table " << t.Table() << ": the smallest move is never reached: " << range.text;
    EXPECT_TRUE(high) << "table " << t.Table() << ": the largest move is never reached: " << range.text;
}

// Holds both ways: each value in scope must be one of the set, and each of the set must occur at
// least once.
void Check(const CheckedTable& t, const ValueSet& set)
{
    std::map<long, int> seen;
    // Every allowed value starts with a count of 0, so one that is never met is still in the map
    // for the final loop.
    for (double v : set.values) seen[set.field == Field::Bearing ? std::lround(v) : Hundredths(v)] = 0;
    bool any = false;
    for (const auto& e : t.Entries()) {
        if (!set.scope(e)) continue;
        any = true;
        const long v = ValueOf(e, set.field);
        const auto it = seen.find(v);
        if (it == seen.end())
            ADD_FAILURE() << t.Name(e) << ": " << FieldName(set.field) << " " << Shown(v, set.field)
                          << " is not one of " << set.text;
        else
            ++it->second;
    }
    EXPECT_TRUE(any) << "table " << t.Table() << ": no entry for: " << set.text;
    for (const auto& [v, n] : seen)
        EXPECT_GT(n, 0) << "table " << t.Table() << ": " << FieldName(set.field) << " " << Shown(v, set.field)
                        << " never occurs: " << set.text;
}

// Each listed cell is compared with all numbered cells of the table, not just with the other
// listed ones.
void Check(const CheckedTable& t, const DistinctCells& distinct)
{
    // Two cells are the same only if every slot agrees, so a single differing span, or bearing
    // unless only spans count, tells them apart.
    const auto same = [&](int c, int d) {
        for (int slot = 1; slot <= t.Slots(); ++slot) {
            const auto& a = t.At(c, slot);
            const auto& b = t.At(d, slot);
            if (a.span != b.span || (!distinct.spansOnly && a.bearing != b.bearing)) return false;
        }
        return true;
    };
    // Cells that share a group are allowed to be equal and are not reported.
    const auto alike = [&](int c, int d) {
        for (const auto& group : distinct.alike) {
            const auto in = [&](int x) { return std::find(group.begin(), group.end(), x) != group.end(); };
            if (in(c) && in(d)) return true;
        }
        return false;
    };
    std::set<std::pair<int, int>> reported;
    for (int c : distinct.cells) {
        for (int d = 1; d <= t.CellCount(); ++d) {
            if (d == c || alike(c, d) || !same(c, d)) continue;
            // When both cells are listed the pair turns up twice, as 3 with 7 and later as 7 with
            // 3. Putting the smaller number first makes both the same key, and the second
            // insertion fails.
            if (!reported.insert({std::min(c, d), std::max(c, d)}).second) continue;
            ADD_FAILURE() << "table " << t.Table() << ": cells " << std::min(c, d) << " and " << std::max(c, d)
                          << " hold the same " << (distinct.spansOnly ? "spans" : "spans and bearings") << ": "
                          << distinct.text;
        }
    }
}

// Compares a loaded table with its expected axes, sections and cell rule, then runs the loader
// again and compares once more. `sections` gives the section index expected in each slot, in slot
// order. The ASSERT lines leave the function at once, which protects the steps after them.
void CheckStructure(int table, bool hasOverhang, const std::array<std::vector<double>, kAxisCount>& axes,
                    const std::vector<int>& sections, int cellCount, const CellRule& rule,
                    const std::function<void()>& loader)
{
    const auto& def = SpanTableDefs[table];
    ASSERT_TRUE(def.Loaded) << "table " << table;
    EXPECT_EQ(def.HasOverhang, hasOverhang) << "table " << table;
    for (int k = 0; k < kAxisCount; ++k) EXPECT_EQ(def.Parm[k], axes[k]) << "table " << table << ", axis " << k + 1;
    // Has to stop here on a mismatch, because the slot numbers index `sections` further down.
    ASSERT_EQ(def.SlotCount(), static_cast<int>(sections.size())) << "table " << table;

    // The layout's rows come in the order of the cell numbers.
    const auto& layout = LayoutOfTable(table);
    // Likewise guards the indexing of the layout's cells by cell number in the next loop.
    ASSERT_EQ(static_cast<int>(layout.cells.size()), cellCount) << "table " << table;
    for (int cell = 1; cell <= cellCount; ++cell) {
        const auto expected = rule(cell);
        for (int k = 0; k < kAxisCount; ++k)
            EXPECT_EQ(layout.cells[cell - 1].parm[k], expected[k])
                << "table " << table << ", cell " << cell << ", axis " << k + 1;
    }

    // Every cell of the table is either one of the numbered cells, and full, or empty (a table may
    // leave some combinations of its axes without data); exactly the numbered cells are filled.
    int filled = 0;
    // Walks all combinations of the axes, because a CheckedTable reads only the numbered cells and
    // would not notice data stored elsewhere.
    for (const auto& position : def.AllCells()) {
        const int count = def.CellCount(position);
        if (count == 0) continue;
        ++filled;
        EXPECT_EQ(count, static_cast<int>(sections.size())) << "table " << table << ": a cell holds " << count;
    }
    EXPECT_EQ(filled, cellCount) << "table " << table;

    const CheckedTable t(table, cellCount, rule);
    for (const auto& e : t.Entries()) {
        // Stops at the first entry without a section, as the comparisons that follow would only
        // repeat the same fault for it.
        ASSERT_GT(e.sectionIndex, 0) << t.Name(e) << ": slot " << e.slot << " is empty or off the axes";
        EXPECT_EQ(e.sectionIndex, sections[e.slot - 1]) << t.Name(e) << ": slot " << e.slot;
        EXPECT_EQ(e.flag, 0) << t.Name(e);
        if (!hasOverhang) {
            EXPECT_EQ(e.rawOverhang, 0) << t.Name(e);
        }
    }

    // A second load changes nothing.
    const auto before = t.Entries();
    loader();
    // Must be made after the loader has run: it reads the table anew, while `t` still holds what
    // the first load stored.
    const CheckedTable again(table, cellCount, rule);
    ASSERT_EQ(again.Entries().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& a = before[i];
        const auto& b = again.Entries()[i];
        // The raw doubles are compared for equality, so even a difference too small to change the
        // hundredths is reported.
        EXPECT_TRUE(a.sectionIndex == b.sectionIndex && a.rawSpan == b.rawSpan && a.bearing == b.bearing &&
                    a.rawOverhang == b.rawOverhang && a.flag == b.flag)
            << t.Name(a) << ": changed by a second load";
    }
    // `def` refers to the live table, so this second count sees the reloaded cells, including any
    // the numbered entries do not cover.
    int filledAgain = 0;
    for (const auto& position : def.AllCells()) {
        const int count = def.CellCount(position);
        if (count == 0) continue;
        ++filledAgain;
        EXPECT_EQ(count, static_cast<int>(sections.size())) << "table " << table;
    }
    EXPECT_EQ(filledAgain, cellCount) << "table " << table << ": a second load filled other cells";
}

} // namespace spanwright::span_checks
