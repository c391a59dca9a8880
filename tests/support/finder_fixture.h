#pragma once
// Small span tables for the finder tests, built through the store: a table gets the axes the
// member type's finder expects and, where a test asks for it, every cell filled with one section
// set whose spans grow with the depth. A test that needs a particular cell writes its own entries.
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "core/spandata/table_loader.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "support/temp_folder.h"

namespace spanwright::testing_support {

using Axes = std::array<std::vector<double>, kAxisCount>;

// The axes of each member type's table as the finders use them.
inline Axes FinderAxes(int table)
{
    const std::vector<double> roof4{20, 40, 60, 90}, roof2{40, 90}, spanType{1, 2}, wind{1, 2}, none{0};
    const std::vector<double> rlw{1.5, 3, 4.5, 6, 7.5}, area{2, 4, 6, 8, 10, 12}, floor3{1.2, 2.4, 3.6};
    const std::vector<double> bearerWidth{1.2, 1.8, 2.4, 3.0, 3.6, 4.2, 4.8, 5.4, 6.0};
    switch (table) {
    case 1:
        return Axes{roof4, std::vector<double>{450, 600, 900, 1200}, spanType, wind, none};
    case 2:
        return {roof4, spanType, wind, none, none};
    case 3:
        return {roof4, rlw, spanType, wind, none};
    case 4:
        return Axes{roof4, std::vector<double>{1.8, 2.4, 3, 3.6, 4.2}, spanType, wind, none};
    case 5:
        return Axes{std::vector<double>{20, 60}, area, wind, none, none};
    case 6:
    case 7:
        return Axes{roof2, area, std::vector<double>{1.8, 3.6}, wind, none};
    case 8:
        return Axes{std::vector<double>{1.8, 2.4, 3.0, 3.6, 4.2, 4.8, 5.4, 6.0}, none, none, none, none};
    case 9:
        return Axes{std::vector<double>{1.8, 2.4, 3.0, 3.6, 4.2, 4.8}, none, none, none, none};
    case 10:
        return Axes{std::vector<double>{450, 600, 900, 1200}, spanType, none, none, none};
    case 11:
        return Axes{roof4, std::vector<double>{1.8, 2.7, 3.6, 4.2}, spanType, wind, none};
    case 12:
        return {roof2, rlw, none, none, none};
    case 13:
        return Axes{roof2, std::vector<double>{2.4, 3.6, 4.8}, rlw, none, none};
    case 14:
        return Axes{std::vector<double>{30, 40, 70}, std::vector<double>{300, 400, 450, 600}, spanType,
                    std::vector<double>{1.5, 2, 3}, none};
    case 15:
    case 18:
        return Axes{std::vector<double>{30, 40}, bearerWidth, spanType, none, none};
    case 16:
    case 19:
        return {roof2, rlw, floor3, spanType, none};
    case 17:
        return {roof2, rlw, floor3, floor3, spanType};
    default:
        return {none, none, none, none, none};
    }
}

// The sections each table lists in its cells.
inline SectionSet FinderSectionSet(int table)
{
    switch (table) {
    case 3:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
        return SectionSet::Sections1To43;
    case 18:
    case 19:
        return SectionSet::TwoLaminates;
    default:
        return SectionSet::OneLaminate;
    }
}

inline bool FinderTableHasOverhang(int table) { return table == 1 || table == 2 || table == 3 || table == 14; }

// The default span of a fixture entry: deeper sections span further (100 mm: 2 m ... 610 mm: 12.2 m).
inline double FixtureSpan(const LVLSection& s) { return s.Depth / 50.0; }
inline double FixtureOverhang(const LVLSection& s) { return s.Depth / 400.0; }

// Makes an empty, loaded table with the given axes.
inline void MakeTable(int table, const Axes& axes, int slotCount, bool overhang)
{
    auto& def = SpanTableDefs[static_cast<std::size_t>(table)];
    def.MakeCells(axes, slotCount);
    def.HasOverhang = overhang;
    def.Loaded = true;
}

// Stores one entry in the cell named by its axis values.
inline void AddEntry(int table, std::array<double, kAxisCount> cell, int16_t laminates, int16_t breadth, int16_t depth,
                     double span, int16_t bearing = 45, double overhang = 0, uint8_t flag = 0)
{
    AddSpanTableEntry(static_cast<int16_t>(table), span, bearing, overhang, laminates, breadth, depth, cell[0], cell[1],
                      cell[2], cell[3], cell[4], flag);
}

// Fills every cell of a made table with its section set, each entry's values given by `entry`.
using EntryMaker =
    std::function<void(const CellPosition&, const LVLSection&, double& span, int16_t& bearing, double& overhang)>;
inline void FillAllCells(int table, const EntryMaker& entry)
{
    auto& def = SpanTableDefs[static_cast<std::size_t>(table)];
    const auto members = SectionSetMembers(FinderSectionSet(table));
    for (const auto& cell : def.AllCells()) {
        std::array<double, kAxisCount> values{};
        for (int k = 0; k < kAxisCount; ++k) values[k] = def.AxisValue(k + 1, cell[k]);
        for (int16_t s : members) {
            const LVLSection& section = LVLSections[static_cast<std::size_t>(s)];
            double span = FixtureSpan(section);
            int16_t bearing = 45;
            double overhang = def.HasOverhang ? FixtureOverhang(section) : 0;
            if (entry) entry(cell, section, span, bearing, overhang);
            AddEntry(table, values, section.LaminateCount, section.Breadth, section.Depth, span, bearing, overhang);
        }
    }
}

// A table of the member type with its finder's axes, every cell filled with the default entries.
inline void MakeFilledTable(int table, const EntryMaker& entry = {})
{
    MakeTable(table, FinderAxes(table), static_cast<int>(SectionSetMembers(FinderSectionSet(table)).size()),
              FinderTableHasOverhang(table));
    FillAllCells(table, entry);
}

// A panel from "control=value" pairs, as the developer tools take them.
inline PanelSnapshot Panel(int memberType, const std::vector<std::string>& assignments)
{
    PanelSnapshot panel;
    for (const auto& a : assignments) {
        const auto equals = a.find('=');
        const auto error =
            ApplyPanelAssignment(MemberTypeDescriptionOf(memberType), panel, a.substr(0, equals), a.substr(equals + 1));
        if (error) ADD_FAILURE() << *error;
    }
    return panel;
}

// A member a search on a built-in table must find, in the order of the walk; a value left empty is
// not stated.
struct ExpectedMember {
    std::string description;
    std::optional<double> span = std::nullopt;
    std::optional<int> bearing = std::nullopt;
    std::optional<double> overhang = std::nullopt;
};

// The search found exactly `members`, in order; none: it found nothing and said so. `alsoEach`, when
// given, checks more of each member found (its notes, say).
inline void ExpectMembers(const SearchResult& result, const std::vector<ExpectedMember>& members,
                          const std::string& what,
                          const std::function<void(const FoundMember&, const std::string&)>& alsoEach = {})
{
    if (members.empty()) {
        EXPECT_EQ(result.outcome, SearchOutcome::NoMembers) << what;
        EXPECT_EQ(result.message, kNoMembersMessage) << what;
        return;
    }
    ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << what << ": " << result.message;
    ASSERT_EQ(result.MembersFoundCount(), static_cast<int>(members.size())) << what;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& found = result.FoundMembers[i + 1];
        EXPECT_EQ(found.Description, members[i].description) << what << ", member " << i + 1;
        if (members[i].span) {
            EXPECT_EQ(found.MaxSpan, *members[i].span) << what << ", " << found.Description;
        }
        if (members[i].bearing) {
            EXPECT_EQ(found.MinimumBearingLength, *members[i].bearing) << what << ", " << found.Description;
        }
        if (members[i].overhang) {
            EXPECT_EQ(found.MaxOverhang, *members[i].overhang) << what << ", " << found.Description;
        }
        if (alsoEach) alsoEach(found, what + ", " + found.Description);
    }
}

// A fresh catalogue, price list and set of table definitions for each test, read from an empty
// program folder so that no price file of the machine takes part.
class FinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpLVLSections();
        DefineSpanTables();
    }
    void SetPrice(int16_t breadth, int16_t depth, double price)
    {
        for (auto& size : LVLPriceList)
            if (size.Breadth == breadth && size.Depth == depth) size.CostPerMetre = price;
    }

private:
    TempFolder folder_;
    ProgramFolderScope scope_{folder_.path()};
};

} // namespace spanwright::testing_support
