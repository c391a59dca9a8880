// The finders on their built-in span tables: what each table promises a search, one list of cases
// per member type, and the load of a table by its first search. A table's own questions (every cell
// at once, comparisons between searches) are in the test file of that table.
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

const char* const kNailLamination = "Members are to be nail laminated in accordance with the Construction Details.";
const char* const kBearingSupport = "Bearing support detail in accordance with the Construction Details is required.";

// A search and the members it must find, in the order of the walk; none: it finds nothing.
struct Search {
    std::vector<std::string> inputs; // the panel's controls other than the span
    std::string span;
    std::vector<ExpectedMember> members;
    std::optional<CellPosition> cell = std::nullopt; // the cell it must read, where the case says
};

// A search whose inputs lie between or beyond the values of the table's axes: the cell it reads,
// what it shows of the axis values and of the inputs, what it finds, or the message that refuses it.
struct Reading {
    std::vector<std::string> inputs;
    std::string span;
    std::optional<CellPosition> cell = std::nullopt;
    std::vector<std::pair<int, std::string>> tableValues = {}; // axis index from 0, the value shown above the grid
    std::vector<std::pair<int, std::string>> typedTexts = {};  // axis index from 0, the input as the result shows it
    std::optional<std::vector<ExpectedMember>> members = std::nullopt; // not given: some members are found
    std::string error = "";                                            // an input error: its message
};

using MemberCheck = std::function<void(const FoundMember&, const std::string&)>;

struct BuiltInTable {
    std::string name;
    int memberType;
    MemberCheck alsoEach; // what every member found of the type must carry
    std::vector<Search> searches;
    std::vector<Reading> readings;
};

// A failure names the table, not the bytes of its cases.
void PrintTo(const BuiltInTable& table, std::ostream* out) { *out << table.name; }

std::vector<std::string> Cell(int memberType, int cell) { return CellInputs(memberType, cell); }

// The inputs of cell k with one control given another value.
std::vector<std::string> Cell(int memberType, int cell, const std::string& changed)
{
    auto inputs = CellInputs(memberType, cell);
    inputs.push_back(changed);
    return inputs;
}

// Only the members of two laminates carry the nail lamination note.
void NailLaminationOfTwoLaminates(const FoundMember& found, const std::string& where)
{
    const bool twoLaminates = found.Description.rfind("2/", 0) == 0;
    EXPECT_EQ(found.Notes, twoLaminates ? kNailLamination : "") << where;
}

BuiltInTable RidgeBeams()
{
    auto overhang = [](int cell, const std::string& length) {
        auto inputs = Cell(3, cell);
        inputs.push_back("RB1_Overhang=1");
        inputs.push_back("RB1_OverhangSpan=" + length);
        return inputs;
    };
    return {"RidgeBeams",
            3,
            {},
            {
                // Cell 71 (90 kg/m2, 1.5 m, single, high wind): 4.2 m finds one section of each family;
                // the tabulated span of 300x36 equals the span asked.
                {Cell(3, 71), "4.2", {{"300x36", 4.2, 36, 2.0}, {"2/240x36"}, {"300x45"}, {"2/240x45"}, {"300x63"}}},
                // Cell 80: 2/400x45 and 610x63 share the largest span.
                {Cell(3, 80), "6.6", {{"2/400x45", 6.6, 100, 2.1}, {"610x63", 6.6, 200, 2.5}}},
                {Cell(3, 80), "6.7", {}},
                // Cell 41: only 2/400x45 reaches the cell's largest span.
                {Cell(3, 41), "9.3", {{"2/400x45", 9.3, 36, 4.4}}},
                {Cell(3, 41), "9.4", {}},
                // An overhang the shallower section cannot carry passes it over: 100x45 spans 2.5 m but
                // overhangs 1.1 m, so 130x45 is kept for 1.2 m; 2/100x36 spans 2.8 m but overhangs
                // 1.3 m, so 2/130x36 is kept for 1.4 m.
                {overhang(41, "1.2"),
                 "2.5",
                 {{"130x36", 2.8, 36, 1.4},
                  {"2/100x36", 2.8, 36, 1.3},
                  {"130x45", 3.2, 36, 1.5},
                  {"2/100x45", 3.0, 36, 1.4},
                  {"100x63", 2.7, 36, 1.3}}},
                {overhang(41, "1.4"),
                 "2.8",
                 {{"130x36", 2.8, 36, 1.4},
                  {"2/130x36", 3.7, 36, 1.7},
                  {"130x45", 3.2, 36, 1.5},
                  {"2/100x45", 3.0, 36, 1.4},
                  {"130x63", 3.5, 36, 1.6}}},
                // Zone 1: the longest span of the table, 13.7 m in cell 6, and the shortest, 0.8 m in
                // cell 35.
                {Cell(3, 6), "13.7", {{"610x63", 13.7, 45, 5.5}}},
                {Cell(3, 6), "13.8", {}},
                {overhang(1, "5.5"), "11.3", {{"610x63", 11.3, 36, 5.5}}},
                {overhang(40, "2.5"), "6.6", {{"610x63", 6.6, 200, 2.5}}},
                {Cell(3, 36), "11.0", {{"610x63", 11.0, 36, 4.2}}},
                {overhang(20, "3.1"), "7.7", {{"610x63", 7.7, 150, 3.1}}},
                // The largest spans of the other blocks.
                {Cell(3, 51), "9.0", {{"610x63", 9.0, 36, 4.5}}},
                {Cell(3, 51), "9.1", {}},
                {Cell(3, 61), "9.5", {{"610x63", 9.5, 36, 4.6}}},
                {Cell(3, 66), "11.6", {{"610x63", 11.6, 60, 4.6}}},
                {Cell(3, 66), "11.7", {}},
                {Cell(3, 70), "7.3", {{"2/400x45", 7.3, 100, 2.4}}},
                {Cell(3, 70), "7.4", {}},
                {Cell(3, 76), "11.0", {{"610x63", 11.0, 100, 4.2}}},
                // An overhang above the cell's largest finds nothing, whatever the span.
                {overhang(61, "4.65"), "9.4", {}},
                {overhang(65, "2.65"), "5.3", {{"610x63", 5.3, 45, 2.65}}},
                {overhang(65, "2.7"), "5.4", {}},
                // The 100x36 of each zone 1 telling row, through the options.
                {Cell(3, 35), "0.8", {{"100x36", 0.8, 36, 0.3}, {"2/100x36"}, {"100x45"}, {"2/100x45"}, {"100x63"}}},
                {overhang(11, "0.8"),
                 "1.8",
                 {{"100x36", 1.8, 36, 0.8}, {"2/100x36"}, {"100x45"}, {"2/100x45"}, {"100x63"}}},
            },
            {
                // A width of 0 or below searches the 1.5 m cells: cell 41's 2/400x45 is its only 9.3 m
                // member.
                {Cell(3, 41, "RB1_RoofLoadWidth=0"), "9.3", std::nullopt, {}, {}, {{{"2/400x45", 9.3, 36, 4.4}}}},
                {Cell(3, 41, "RB1_RoofLoadWidth=-1"), "9.3", std::nullopt, {}, {}, {{{"2/400x45", 9.3, 36, 4.4}}}},
            }};
}

BuiltInTable Underpurlins()
{
    return {"Underpurlins",
            4,
            {},
            {
                // Roof weight 20, single span, roof load width 1.8.
                {Cell(4, 1), "4.5", {{"300x36", 4.5, 36}, {"200x45", 4.6, 36}, {"200x63", 5.0, 36}}},
                {Cell(4, 1), "4.6", {{"200x45", 4.6, 36}, {"200x63", 5.0, 36}}},
                {Cell(4, 1), "10.5", {{"610x63", 10.5, 36}}},
                {Cell(4, 1), "10.6", {}},
                // Roof weight 40.
                {Cell(4, 11), "5.0", {{"300x36", 5.0, 36}, {"300x45", 5.5, {}}, {"300x63", 6.1, {}}}},
                {Cell(4, 11), "10.0", {{"610x63", 10.0, 36}}},
                {Cell(4, 11), "10.1", {}},
                {Cell(4, 15), "8.4", {{"610x63", 8.4, {}}}},
                {Cell(4, 16), "5.6", {{"300x36", 5.6, 36}, {"240x45", 6.0, 36}, {"240x63", 6.4, 36}}},
                {Cell(4, 16), "5.7", {{"240x45", 6.0, 36}, {"240x63", 6.4, 36}}},
                {Cell(4, 16), "12.1", {{"610x63", 12.1, 60}}},
                {Cell(4, 16), "12.2", {}},
                {Cell(4, 20), "4.1", {{"300x36", 4.1, 60}, {"240x45", 4.4, 60}, {"200x63", 4.2, 45}}},
                // Roof weight 60.
                {Cell(4, 21), "4.5", {{"300x36", 4.5, 36}, {"300x45", {}, {}}, {"300x63", 5.4, 36}}},
                {Cell(4, 21), "6.4", {{"400x63", {}, {}}}},
                {Cell(4, 21), "9.2", {{"610x63", 9.2, 36}}},
                // Roof weight 90.
                {Cell(4, 31), "8.5", {{"610x63", 8.5, 36}}},
                {Cell(4, 31), "8.6", {}},
                {Cell(4, 36), "4.0", {{"240x36", 4.3, 45}, {"240x45", 4.6, 36}, {"200x63", 4.3, 36}}},
                {Cell(4, 36), "10.4", {{"610x63", 10.4, 100}}},
                {Cell(4, 38), "3.6", {{"240x36", 3.6, 60}, {"240x45", 3.9, 60}, {"200x63", 3.6, 36}}},
                {Cell(4, 40), "8.0", {{"610x63", 8.0, 120}}},
                // Wind zone 2.
                {Cell(4, 80), "8.0", {{"610x63", 8.0, 120}}},
                {Cell(4, 80), "4.2", {{"300x45", 4.2, 100}, {"300x63", 4.9, 100}}},
                {Cell(4, 41), "8.0", {{"610x63", 8.0, 36}}},
                {Cell(4, 41), "8.1", {}},
            },
            {
                // 2.0 m reads the 2.4 m cell (cell 12): no 36 mm section of one laminate reaches 6.0 m
                // there.
                {{"RB2_RoofLoadWidth=2.0", "RB2_SpanType=0", "RB2_RoofWeight=1", "RB2_WindZone=0"},
                 "6.0",
                 CellPosition{2, 2, 1, 1, 1},
                 {},
                 {},
                 {{{"360x45", 6.0, 36}, {"360x63", 6.5, 36}}}},
                // 2.7 m reads the 3 m cell; any width up to 1.8 m the 1.8 m cell.
                {{"RB2_RoofLoadWidth=2.7", "RB2_SpanType=1", "RB2_RoofWeight=0", "RB2_WindZone=1"},
                 "3.6",
                 CellPosition{1, 3, 2, 2, 1},
                 {{1, "3"}},
                 {{1, "2.7m"}}},
                {{"RB2_RoofLoadWidth=0.5", "RB2_SpanType=0", "RB2_RoofWeight=0", "RB2_WindZone=0"},
                 "10.5",
                 std::nullopt,
                 {},
                 {},
                 {{{"610x63", 10.5, 36}}}},
            }};
}

BuiltInTable StruttingBeams()
{
    auto inputs = [](const char* area, int roofWeight, int windZone) {
        return std::vector<std::string>{std::string("RB3_RoofAreaSupported=") + area,
                                        "RB3_RoofWeight=" + std::to_string(roofWeight),
                                        "RB3_WindZone=" + std::to_string(windZone)};
    };
    return {
        "StruttingBeams",
        5,
        // Every strutting beam needs 36 mm of bearing.
        [](const FoundMember& found, const std::string& where) { EXPECT_EQ(found.MinimumBearingLength, 36) << where; },
        {
            {Cell(5, 1), "4.5", {{"300x36", 4.7}, {"170x45", 4.6}, {"170x63", 5.2}}},
            {Cell(5, 1), "4.7", {{"300x36", 4.7}, {"200x45", 5.3}, {"170x63", 5.2}}},
            {Cell(5, 1), "7.2", {{"300x63", 8.4}}},
            {Cell(5, 1), "11.8", {{"610x63", 11.8}}},
            {Cell(5, 1), "11.9", {}},
            {Cell(5, 13), "11.8", {{"610x63", 11.8}}},
            {Cell(5, 24), "2.5", {{"400x45", 2.5}, {"240x63", 2.6}}},
            {Cell(5, 24), "5.1", {{"610x63", 5.1}}},
            {Cell(5, 24), "5.2", {}},
            // A section not usable in the cell is passed over, even for a span of 0.
            {Cell(5, 24), "0", {{"130x36", 0.6}, {"100x45", 0.4}, {"100x63", 0.6}}},
            {Cell(5, 12), "0", {{"130x36", 0.7}, {"100x45", 0.5}, {"100x63", 0.7}}},
        },
        {
            // 3 m2 reads the 4 m2 cell; 10.5 m2 the 12 m2 cell; an area up to 2 m2 the 2 m2 cell.
            {inputs("3", 0, 0), "1.4", CellPosition{1, 2, 1, 1, 1}, {{1, "4"}}, {{1, "3.0m²"}}},
            {inputs("10.5", 1, 1), "5.1", std::nullopt, {}, {}, {{{"610x63", 5.1}}}},
            {inputs("0", 0, 0), "11.8", std::nullopt, {}, {}, {{{"610x63", 11.8}}}},
        }};
}

BuiltInTable CounterStruttingBeams()
{
    return {"CounterStruttingBeams",
            6,
            {},
            {
                {Cell(6, 1), "3.9", {{"240x36", 4.3, 36}, {"200x45", 4.0, 36}, {"200x63", 4.3, 36}}},
                {Cell(6, 1), "9.9", {{"610x63", 9.9, 36}}},
                {Cell(6, 1), "10.0", {}},
                {Cell(6, 13), "9.9", {{"610x63", 9.9, 36}}},
                // 100x36 is not usable in cell 48: 130x36 is the shallowest 36 mm section offered.
                {Cell(6, 48), "0.4", {{"130x36", 0.6, 36}, {"100x45", 0.4, 36}, {"100x63", 0.6, 36}}},
                {Cell(6, 48), "6.6", {{"610x63", 6.6, 36}}},
                {Cell(6, 48), "6.7", {}},
                // In cell 36 150x45 keeps the 1.1 m it has at roof area 10.
                {Cell(6, 36), "1.1", {{"170x36", 1.1, 36}, {"150x45", 1.1, 36}, {"150x63", 1.2, 36}}},
                {Cell(6, 30), "7.0", {{"610x63", 7.0, 36}}},
            },
            {
                // An area of 11 reads 12 and a width of 1.0 reads 1.8: cell 30 at 90 kg/m2, wind zone 1.
                {{"RB4_RoofAreaSupported=11", "RB4_CeilingLoadWidth=1.0", "RB4_RoofWeight=1", "RB4_WindZone=0"},
                 "0.5",
                 CellPosition{2, 6, 1, 1, 1},
                 {},
                 {},
                 {{{"130x36", 0.7, 36}, {"100x45", 0.5, 36}, {"100x63", 0.7, 36}}}},
                // A width of 2.0 reads 3.6: cell 36, whose 100x45 spans 0.5 m.
                {{"RB4_RoofAreaSupported=12", "RB4_CeilingLoadWidth=2.0", "RB4_RoofWeight=1", "RB4_WindZone=0"},
                 "0.5",
                 CellPosition{2, 6, 2, 1, 1},
                 {},
                 {},
                 {{{"130x36", 0.6, 36}, {"100x45", 0.5, 36}, {"100x63", 0.7, 36}}}},
            }};
}

BuiltInTable HangingStruttingBeams()
{
    auto inputs = [](const char* area, const char* width) {
        return std::vector<std::string>{std::string("RB5_RoofAreaSupported=") + area,
                                        std::string("RB5_CeilingLoadWidth=") + width, "RB5_RoofWeight=0",
                                        "RB5_WindZone=0"};
    };
    return {"HangingStruttingBeams",
            7,
            {},
            {
                {Cell(7, 1), "3.9", {{"300x36", 3.9, 36}, {"240x45", 4.4, 36}, {"200x63", 4.2, 36}}},
                {Cell(7, 1), "9.0", {{"610x63", 9.0, 36}}},
                {Cell(7, 13), "9.0", {{"610x63", 9.0, 36}}},
                {Cell(7, 48), "1.0", {{"170x36", 1.0, 36}, {"150x45", 1.0, 36}, {"130x63", 1.0, 36}}},
                {Cell(7, 48), "4.9", {{"610x63", 4.9, 36}}},
                // 100x36 is not usable in cell 48, whatever the span.
                {Cell(7, 48), "0.1", {{"130x36", 0.6, 36}, {"100x45", 0.4, 36}, {"100x63", 0.6, 36}}},
                // Cell 30 passes over 100x36 although it finds 100x45 of the same depth.
                {Cell(7, 30), "0.5", {{"130x36", 0.7, 36}, {"100x45", 0.5, 36}, {"100x63", 0.7, 36}}},
                {Cell(7, 29), "0.4", {{"100x36", 0.4, 36}, {"100x45", 0.6, 36}, {"100x63", 0.7, 36}}},
            },
            {
                {inputs("5", "1.8"), "0.1", CellPosition{1, 3, 1, 1, 1}},
                {inputs("12", "1.8"), "0.1", CellPosition{1, 6, 1, 1, 1}},
                {inputs("2", "1.9"), "0.1", CellPosition{1, 1, 2, 1, 1}},
                {inputs("2", "0.5"), "0.1", CellPosition{1, 1, 1, 1, 1}},
            }};
}

BuiltInTable CeilingRunnerBeams()
{
    auto width = [](const char* w) { return std::vector<std::string>{std::string("CB1_CeilingLoadWidth=") + w}; };
    return {"CeilingRunnerBeams",
            8,
            {},
            {
                // A width of 4.5 reads the 4.8 cell, where 100x36 keeps the 1.5 m it has at 4.2.
                {width("4.5"),
                 "1.5",
                 {{"100x36", 1.5, 36}, {"100x45", 1.6, 36}, {"100x63", 1.8, 36}},
                 CellPosition{6, 1, 1, 1, 1}},
                // 2.0 reads the 2.4 cell; the deepest 36 mm section spans only 3.9 m there.
                {width("2.0"), "4.0", {{"200x45", 4.0, 36}, {"200x63", 4.3, 36}}, CellPosition{2, 1, 1, 1, 1}},
                // An equal span suffices.
                {width("3.0"),
                 "3.0",
                 {{"170x36", 3.0, 36}, {"170x45", 3.2, 36}, {"150x63", 3.2, 36}},
                 CellPosition{3, 1, 1, 1, 1}},
                {width("6.0"), "7.2", {{"610x63", 7.2, 36}}, CellPosition{8, 1, 1, 1, 1}},
                {width("6.0"), "7.3", {}},
                {width("0"),
                 "2.2",
                 {{"100x36", 2.2, 36}, {"100x45", 2.3, 36}, {"100x63", 2.6, 36}},
                 CellPosition{1, 1, 1, 1, 1}},
            },
            {
                {width("6.01"), "2.0", std::nullopt, {}, {}, std::nullopt, "Ceiling Load Width may be no more than 6m"},
            }};
}

BuiltInTable CeilingCounterBeams()
{
    auto width = [](const char* w) { return std::vector<std::string>{std::string("CB2_CeilingLoadWidth=") + w}; };
    return {
        "CeilingCounterBeams",
        9,
        {},
        {
            {width("3.0"),
             "3.0",
             {{"170x36", 3.2, 36}, {"150x45", 3.0, 36}, {"150x63", 3.3, 36}},
             CellPosition{3, 1, 1, 1, 1}},
            {width("2.0"), "10.2", {{"610x63", 10.2, 36}}, CellPosition{2, 1, 1, 1, 1}},
            {width("4.8"), "8.7", {{"610x63", 8.7, 36}}, CellPosition{6, 1, 1, 1, 1}},
            {width("4.8"), "8.8", {}},
            {width("1.8"),
             "2.3",
             {{"100x36", 2.3, 36}, {"100x45", 2.4, 36}, {"100x63", 2.7, 36}},
             CellPosition{1, 1, 1, 1, 1}},
        },
        {
            // This table ends at 4.8 m although the runner beams' goes on to 6.0 m.
            {width("4.81"), "2.0", std::nullopt, {}, {}, std::nullopt, "Ceiling Load Width may be no more than 4.8m"},
        }};
}

BuiltInTable CeilingJoistBeams()
{
    // Spacing option 0 to 3: 450, 600, 900, 1200 mm; span type option 0 single, 1 continuous.
    auto inputs = [](int spacing, int spanType) {
        return std::vector<std::string>{"CB3_SpanType=" + std::to_string(spanType),
                                        "CB3_CeilingJoistSpacing=" + std::to_string(spacing)};
    };
    return {"CeilingJoistBeams",
            10,
            {},
            {
                // 100x36 gives only 2.3 m at 1200 mm, single span.
                {inputs(3, 0), "2.4", {{"130x36", 3.0, 36}, {"100x45", 2.5, 36}, {"100x63", 2.7, 36}}},
                // No 36 mm section reaches 5.5 m; 170x63 spans exactly 5.5 m.
                {inputs(0, 0), "5.5", {{"240x45", 5.8, 36}, {"170x63", 5.5, 36}}},
                {inputs(0, 1), "13.7", {{"610x63", 13.7, 36}}},
                {inputs(0, 1), "13.8", {}},
                {inputs(3, 1), "12.7", {{"610x63", 12.7, 36}}},
                {inputs(0, 0), "0", {{"100x36", 2.8, 36}, {"100x45", 3.3, 36}, {"100x63", 3.5, 36}}},
            },
            {}};
}

BuiltInTable VerandahBeams()
{
    auto inputs = [](const char* width, int spanType, int roofWeight, int windZone) {
        return std::vector<std::string>{
            std::string("VBM_RoofLoadWidth=") + width, "VBM_SpanType=" + std::to_string(spanType),
            "VBM_RoofWeight=" + std::to_string(roofWeight), "VBM_WindZone=" + std::to_string(windZone)};
    };
    return {"VerandahBeams",
            11,
            {},
            {
                {Cell(11, 1), "4.0", {{"240x36", 4.1, 36}, {"200x45", 4.5, 36}, {"170x63", 4.3, 36}}},
                // A span of 0 finds the three 100 mm sections.
                {Cell(11, 1), "0", {{"100x36", 2.2, 36}, {"100x45", 2.3, 36}, {"100x63", 2.6, 36}}},
                // The deepest 36 mm section of cell 2 spans 3.9 m.
                {Cell(11, 2), "4.0", {{"200x45", 4.1, 36}, {"200x63", 4.5, 36}}},
                {Cell(11, 5), "12.8", {{"610x63", 12.8, 45}}},
                {Cell(11, 5), "12.9", {}},
                {Cell(11, 27), "1.0", {{"100x36", 1.0, 36}, {"100x45", 1.1, 36}, {"100x63", 1.2, 36}}},
                // The only single-span bearing above 36 mm in wind zone 1.
                {Cell(11, 28), "6.5", {{"610x63", 6.5, 45}}},
                {Cell(11, 28), "6.6", {}},
                // Equal spans, different bearing lengths.
                {Cell(11, 31), "3.7", {{"300x36", 3.7, 100}, {"240x45", 3.7, 60}, {"240x63", 4.1, 60}}},
                {Cell(11, 32), "5.0", {{"360x63", 5.5, 100}}},
                {Cell(11, 32), "8.0", {{"610x63", 8.0, 120}}},
                {Cell(11, 32), "8.1", {}},
                // Wind zone 2.
                {Cell(11, 44), "3.0", {{"240x45", 3.2, 36}, {"200x63", 3.1, 36}}},
                {Cell(11, 44), "2.7", {{"300x36", 2.7, 36}, {"200x45", 2.8, 36}, {"170x63", 2.7, 36}}},
                {Cell(11, 44), "6.3", {}},
                {Cell(11, 49), "8.5", {{"610x63", 8.6, 36}}},
                {Cell(11, 41), "8.5", {}},
                {Cell(11, 53), "10.7", {{"610x63", 10.7, 60}}},
                {Cell(11, 53), "10.8", {}},
                {Cell(11, 63), "8.4", {{"610x63", 8.4, 120}}},
                {Cell(11, 64), "8.0", {{"610x63", 8.0, 120}}},
                {Cell(11, 60), "6.5", {{"610x63", 6.5, 45}}},
            },
            {
                // 2.0 m reads the 2.7 m cell 2, as the search for 4.0 m shows.
                {inputs("2.0", 0, 0, 0),
                 "4.0",
                 CellPosition{1, 2, 1, 1, 1},
                 {},
                 {},
                 {{{"200x45", 4.1, 36}, {"200x63", 4.5, 36}}}},
                {inputs("4.0", 1, 3, 1), "1.0", CellPosition{4, 4, 2, 2, 1}},
                {inputs("4.2", 1, 3, 1), "1.0", CellPosition{4, 4, 2, 2, 1}},
                {inputs("4.21", 0, 0, 0),
                 "1.0",
                 std::nullopt,
                 {},
                 {},
                 std::nullopt,
                 "Roof Load Width may be no more than 4.2m"},
            }};
}

BuiltInTable UpperStoreyLintels()
{
    // The roof load width as typed and the roof weight option (0 for 40 kg/m2, 1 for 90 kg/m2).
    auto inputs = [](const char* roofLoadWidth, int roofWeight) {
        return std::vector<std::string>{std::string("L1_RoofLoadWidth=") + roofLoadWidth,
                                        "L1_RoofWeight=" + std::to_string(roofWeight)};
    };
    return {
        "UpperStoreyLintels",
        12,
        NailLaminationOfTwoLaminates,
        {
            // Cell 1 (40 kg/m2, roof load width 1.5): an equal span is adequate.
            {inputs("1.5", 0),
             "3.0",
             {{"170x36", 3.1, 36},
              {"2/130x36", 3.0, 36},
              {"150x45", 3.0, 36},
              {"2/130x45", 3.1, 36},
              {"150x63", 3.2, 36}}},
            {inputs("1.5", 0), "8.7", {{"610x63", 8.7, 36}}},
            {inputs("1.5", 0), "8.8", {}},
            // Cell 10 (90 kg/m2, roof load width 7.5, the largest accepted).
            {inputs("7.5", 1), "5.1", {{"610x63", 5.1, 60}}},
            {inputs("7.5", 1), "5.2", {}},
            // A span of 0 lists the shallowest section of each of the five families.
            {inputs("4.5", 1),
             "0",
             {{"100x36", {}, 36}, {"2/100x36", {}, 36}, {"100x45", {}, 36}, {"2/100x45", {}, 36}, {"100x63", {}, 36}}},
        },
        {
            {inputs("2.2", 0), "2.0", CellPosition{1, 2, 1, 1, 1}, {{1, "3"}}, {{1, "2.2m"}}},
        }};
}

BuiltInTable LowerStoreyLintels()
{
    // The roof load width and floor load width as typed, and the roof weight option.
    auto inputs = [](const char* roofLoadWidth, int roofWeight, const char* floorLoadWidth) {
        return std::vector<std::string>{std::string("L2_RoofLoadWidth=") + roofLoadWidth,
                                        std::string("L2_FloorLoadWidth=") + floorLoadWidth,
                                        "L2_RoofWeight=" + std::to_string(roofWeight)};
    };
    const auto cell7 = inputs("3.0", 0, "3.6");  // 40 kg/m2, floor load width 3.6, roof load width 3.0
    const auto cell30 = inputs("7.5", 1, "4.8"); // 90 kg/m2, floor load width 4.8, roof load width 7.5
    const auto cell1 = inputs("1.5", 0, "2.4");  // 40 kg/m2, floor load width 2.4, roof load width 1.5
    const std::vector<ExpectedMember> cell7At2Point5{
        {"300x36", 2.5, 60}, {"2/240x36", 2.6, 36}, {"300x45", 2.7, 45}, {"2/240x45", 2.8, 36}, {"300x63", 3.0, 45}};
    return {
        "LowerStoreyLintels",
        13,
        NailLaminationOfTwoLaminates,
        {
            {cell7, "2.5", cell7At2Point5},
            {cell7, "3.0", {{"2/300x36", 3.1, {}}, {"360x45", 3.2, {}}, {"2/300x45", 3.3, {}}, {"300x63", 3.0, 45}}},
            {cell7, "5.2", {{"610x63", 5.2, {}}}},
            {cell7, "5.3", {}},
            // No one-laminate 36 mm section carries 2.5 m in cell 30.
            {cell30, "2.5", {{"2/300x36", 2.5, 60}, {"360x45", 2.6, 100}, {"2/300x45", 2.7, 45}, {"360x63", 2.9, 100}}},
            {cell30, "4.3", {{"610x63", 4.3, 100}}},
            {cell30, "4.4", {}},
            {cell1, "5.6", {{"610x63", 5.6, 60}}},
            {cell1, "5.7", {}},
        },
        {
            // A floor load width of 3.0 reads the 3.6 cells, 2.0 of roof load width the 3.0 cells:
            // cell 7, as above.
            {inputs("2.0", 0, "3.0"), "2.5", CellPosition{1, 2, 2, 1, 1}, {}, {}, cell7At2Point5},
            // The largest widths are accepted; a hundredth more is refused before any look-up.
            {cell30, "4.3"},
            {inputs("7.51", 1, "4.8"),
             "1.0",
             std::nullopt,
             {},
             {},
             std::nullopt,
             "Roof Load Width may be no more than 7.5m"},
            {inputs("7.5", 1, "4.81"),
             "1.0",
             std::nullopt,
             {},
             {},
             std::nullopt,
             "Floor Load Width may be no more than 4.8m"},
        }};
}

BuiltInTable FloorBearers()
{
    // The floor type option (0 without ceiling, 1 with ceiling), the width as typed and the span type
    // option (0 single, 1 continuous).
    auto inputs = [](int floorType, const char* width, int spanType) {
        return std::vector<std::string>{"B1_SpanType=" + std::to_string(spanType),
                                        std::string("B1_FloorLoadWidth=") + width,
                                        "B1_FloorWeight=" + std::to_string(floorType)};
    };
    return {"FloorBearers",
            15,
            NailLaminationOfTwoLaminates,
            {
                // Cell 27, without ceiling, 6.0 m, continuous span: a 3.0 m bearer finds no single 36 mm
                // laminate (300x36 reaches 2.3 m) and four members.
                {inputs(0, "6.0", 1),
                 "3.0",
                 {{"2/300x36", 3.5, 150}, {"360x45", 3.1, 200}, {"2/240x45", 3.1, 100}, {"300x63", 3.2, 150}}},
                {inputs(0, "6.0", 1), "5.5", {{"610x63", 5.5, 250}}},
                {inputs(0, "6.0", 1), "5.6", {}},
                // The longest span of the table, cell 19.
                {inputs(0, "1.2", 1), "9.9", {{"610x63", 9.9, 75}}},
                {inputs(0, "1.2", 1), "10.0", {}},
                {inputs(1, "1.2", 1), "7.7", {{"2/400x45", 7.7, 45}, {"460x63", 7.9, 75}}}, // cell 28
                {inputs(1, "1.2", 1), "9.7", {{"610x63", 9.7, 75}}},
                {inputs(0, "1.2", 0), "7.9", {{"610x63", 7.9, 45}}}, // cell 1
                {inputs(0, "1.2", 0), "8.0", {}},
                {inputs(1, "6.0", 0), "4.9", {{"610x63", 4.9, 100}}}, // cell 18
                {inputs(1, "6.0", 0), "5.0", {}},
                {inputs(1, "6.0", 1), "5.4", {{"610x63", 5.4, 250}}}, // cell 36
                {inputs(1, "5.4", 1),
                 "5.7",
                 {{"610x63", 5.7, 250}}}, // cell 35
                                          // The shortest span of cell 36: the shallowest section of every family.
                {inputs(1, "6.0", 1),
                 "0.7",
                 {{"100x36", 0.7, 75},
                  {"2/100x36", {}, 45},
                  {"100x45", 0.9, 75},
                  {"2/100x45", {}, 45},
                  {"100x63", {}, 45}}},
            },
            {
                // 1.3 m is searched at 1.8 m: the caption above the grid shows 1.8, the result text 1.3m.
                {inputs(0, "1.3", 0), "2.0", CellPosition{1, 2, 1, 1, 1}, {{1, "1.8"}}, {{1, "1.3m"}}},
            }};
}

BuiltInTable SingleStoreyBearers()
{
    return {"SingleStoreyBearers",
            16,
            NailLaminationOfTwoLaminates,
            {
                // Single span, light roof, roof load width 4.5, floor load width 2.4: no one-laminate
                // 36 mm section reaches 3 m.
                {Cell(16, 8),
                 "3",
                 {{"2/300x36", 3.1, 45}, {"360x45", 3.2, 45}, {"2/300x45", 3.3, 45}, {"360x63", 3.5, 45}}},
                // Continuous span, heavy roof, roof load width 1.5, floor load width 1.2.
                {Cell(16, 46),
                 "3.0",
                 {{"300x36", 3.3, 100},
                  {"2/200x36", 3.1, 45},
                  {"240x45", 3.2, 75},
                  {"2/200x45", 3.3, 45},
                  {"240x63", 3.5, 75}}},
                // A span equal to the tabulated one is covered.
                {Cell(16, 46),
                 "3.3",
                 {{"300x36", 3.3, 100},
                  {"2/240x36", 3.7, 75},
                  {"300x45", 3.9, 100},
                  {"2/200x45", 3.3, 45},
                  {"240x63", 3.5, 75}}},
                {Cell(16, 46), "5.0", {{"2/360x45", 5.2, 75}, {"400x63", 5.2, 100}}},
                {Cell(16, 46), "7.1", {{"610x63", 7.1, 150}}},
                {Cell(16, 46), "7.2", {}},
                {Cell(16, 60), "5.3", {{"610x63", 5.3, 250}}},
                {Cell(16, 60), "5.4", {}},
                // The whole cells given: the deepest section of each family, and above it nothing.
                {Cell(16, 1), "5.9", {{"610x63", 5.9, 45}}},
                {Cell(16, 1), "6.0", {}},
                {Cell(16, 6), "5.5", {{"610x63", 5.5, 75}}},
                {Cell(16, 11), "3.4", {{"400x45", 3.4, 75}, {"2/360x45", 3.8, 45}, {"360x63", 3.4, 45}}},
                {Cell(16, 31), "7.4", {{"610x63", 7.4, 150}}},
                {Cell(16, 36), "5.0", {{"2/360x45", 5.0, 100}, {"400x63", 5.0, 150}}},
                {Cell(16, 41), "6.1", {{"610x63", 6.1, 200}}},
                {Cell(16, 41), "6.2", {}},
                {Cell(16, 45), "5.8", {{"610x63", 5.8, 250}}},
            },
            {
                // A heavy roof, a continuous span and widths of 2.0 m read cell 52 (3.0 m, 2.4 m).
                {{"B2_RoofLoadWidth=2.0", "B2_FloorLoadWidth=2.0", "B2_RoofWeight=1", "B2_SpanType=1"},
                 "3.0",
                 CellPosition{2, 2, 2, 2, 1}},
            }};
}

BuiltInTable DoubleStoreyBearers()
{
    // The three widths as typed, the roof type option (0 light, 1 heavy) and the span type option.
    auto inputs = [](const char* roofLoadWidth, const char* upperFloor, const char* lowerFloor, int roofType,
                     int spanType) {
        return std::vector<std::string>{
            std::string("B3_RoofLoadWidth=") + roofLoadWidth, std::string("B3_FloorLoadWidth_L2=") + upperFloor,
            std::string("B3_FloorLoadWidth_L1=") + lowerFloor, "B3_RoofWeight=" + std::to_string(roofType),
            "B3_SpanType=" + std::to_string(spanType)};
    };
    return {"DoubleStoreyBearers",
            17,
            {},
            {
                // A span equal to the tabulated one is covered.
                {Cell(17, 1),
                 "2.3",
                 {{"300x36", 2.4, 45},
                  {"2/240x36", 2.4, 45},
                  {"300x45", 2.6, 45},
                  {"2/240x45", 2.6, 45},
                  {"240x63", 2.3, 45}}},
                {Cell(17, 1), "3.3", {{"400x45", 3.4, 45}, {"2/360x45", 3.8, 45}, {"360x63", 3.4, 45}}},
                // The deeper 610x63 is not offered beside the shallower 460x63.
                {Cell(17, 1), "4.2", {{"460x63", 4.2, 45}}},
                {Cell(17, 1), "5.2", {{"610x63", 5.2, 75}}},
                {Cell(17, 1), "5.3", {}},
                {Cell(17, 15), "4.5", {{"610x63", 4.5, 100}}},
                {Cell(17, 15), "4.6", {}},
                {Cell(17, 16),
                 "2.3",
                 {{"300x36", 2.3, 45},
                  {"2/240x36", 2.3, 45},
                  {"300x45", 2.5, 45},
                  {"2/240x45", 2.5, 45},
                  {"300x63", 2.8, 45}}},
                {Cell(17, 16), "4.1", {{"460x63", 4.1, 45}}},
                {Cell(17, 16), "5.0", {{"610x63", 5.0, 75}}},
                {Cell(17, 16), "5.1", {}},
                {Cell(17, 30), "4.2", {{"610x63", 4.2, 100}}},
                {Cell(17, 30), "4.3", {}},
                {Cell(17, 31),
                 "2.3",
                 {{"300x36", 2.3, 45},
                  {"2/240x36", 2.3, 45},
                  {"300x45", 2.4, 45},
                  {"2/240x45", 2.4, 45},
                  {"300x63", 2.7, 45}}},
                {Cell(17, 31), "3.3", {{"400x45", 3.3, 75}, {"2/360x45", 3.7, 45}, {"360x63", 3.3, 45}}},
                {Cell(17, 31), "5.0", {{"610x63", 5.0, 75}}},
                {Cell(17, 31), "5.1", {}},
                {Cell(17, 45), "4.4", {{"610x63", 4.4, 100}}},
                {Cell(17, 45), "4.5", {}},
                {Cell(17, 46), "4.9", {{"610x63", 4.9, 75}}},
                {Cell(17, 46), "5.0", {}},
                {Cell(17, 53), "2.5", {{"360x45", 2.5, 75}, {"2/300x45", 2.6, 45}, {"360x63", 2.8, 75}}},
                // Of the entries that cover 3.3 m, 460x63 and 610x63, the family keeps the shallower.
                {Cell(17, 60), "3.3", {{"460x63", 3.3, 100}}},
                {Cell(17, 60), "4.1", {{"610x63", 4.1, 100}}},
                {Cell(17, 60), "4.2", {}},
                {Cell(17, 61), "4.8", {{"610x63", 4.8, 75}}},
                {Cell(17, 61), "4.9", {}},
                {Cell(17, 68), "3.0", {{"2/360x45", 3.2, 45}, {"400x63", 3.2, 75}}},
                {Cell(17, 75), "4.3", {{"610x63", 4.3, 100}}},
                {Cell(17, 75), "4.4", {}},
                {Cell(17, 76), "4.7", {{"610x63", 4.7, 75}}},
                {Cell(17, 76), "4.8", {}},
                {Cell(17, 89), "3.2", {{"2/400x45", 3.2, 75}, {"460x63", 3.3, 100}}},
                {Cell(17, 90), "4.1", {{"610x63", 4.1, 110}}},
                {Cell(17, 90), "4.2", {}},
                {Cell(17, 91), "6.4", {{"610x63", 6.4, 200}}},
                {Cell(17, 91), "6.5", {}},
                {Cell(17, 98),
                 "3.0",
                 {{"2/300x36", 3.6, 150}, {"360x45", 3.3, 150}, {"2/240x45", 3.1, 100}, {"300x63", 3.5, 150}}},
                {Cell(17, 105), "5.3", {{"610x63", 5.3, 250}}},
                {Cell(17, 105), "5.4", {}},
                {Cell(17, 106),
                 "3.75",
                 {{"2/300x36", 3.8, 100}, {"400x45", 3.9, 150}, {"2/300x45", {}, {}}, {"360x63", {}, {}}}},
                {Cell(17, 106), "6.1", {{"610x63", 6.3, 200}}},
                {Cell(17, 110), "4.5", {{"610x63", 5.2, 250}}},
                {Cell(17, 110), "5.3", {}},
                {Cell(17, 111), "3.75", {{"2/300x45", {}, {}}, {"360x63", {}, {}}}},
                {Cell(17, 120),
                 "0.6",
                 {{"130x36", 0.7, 75},
                  {"2/100x36", {}, {}},
                  {"100x45", {}, 75},
                  {"2/100x45", 1.1, 75},
                  {"100x63", {}, {}}}},
                {Cell(17, 120), "5.0", {}},
                {Cell(17, 121),
                 "3.7",
                 {{"2/300x36", 3.8, 100}, {"400x45", 3.8, 150}, {"2/300x45", {}, {}}, {"360x63", {}, {}}}},
                {Cell(17, 126), "3.7", {{"2/300x45", {}, {}}, {"360x63", {}, {}}}},
                {Cell(17, 134), "5.2", {}},
                {Cell(17, 135), "5.2", {}},
                {Cell(17, 140), "5.2", {}},
                {Cell(17, 150), "4.9", {}},
                {Cell(17, 151), "5.0", {{"610x63", 5.8, 200}}},
                {Cell(17, 155), "5.6", {}},
                {Cell(17, 161), "5.0", {{"610x63", 5.1, 300}}},
                {Cell(17, 164), "5.0", {}},
                {Cell(17, 165), "5.0", {}},
                {Cell(17, 166), "4.7", {{"2/400x45", 4.7, 150}, {"460x63", 4.7, 200}}},
                {Cell(17, 166), "5.8", {}},
            },
            {
                // Positions: roof type, roof load width, lower floor, upper floor, span type.
                {inputs("2.0", "1.0", "1.3", 0, 0), "0", CellPosition{1, 2, 2, 1, 1}},  // cell 7
                {inputs("1.6", "1.2", "1.2", 1, 0), "0", CellPosition{2, 2, 1, 1, 1}},  // cell 17
                {inputs("1.6", "1.2", "1.3", 1, 0), "0", CellPosition{2, 2, 2, 1, 1}},  // cell 22
                {inputs("1.5", "1.3", "1.2", 0, 0), "0", CellPosition{1, 1, 1, 2, 1}},  // cell 31
                {inputs("1.5", "1.2", "1.2", 0, 0), "0", CellPosition{1, 1, 1, 1, 1}},  // cell 1
                {inputs("1.6", "2.4", "1.2", 0, 0), "0", CellPosition{1, 2, 1, 2, 1}},  // cell 32
                {inputs("1.6", "2.4", "1.3", 0, 0), "0", CellPosition{1, 2, 2, 2, 1}},  // cell 37
                {inputs("1.5", "2.4", "1.2", 1, 1), "0", CellPosition{2, 1, 1, 2, 2}},  // cell 136
                {inputs("1.5", "2.41", "1.2", 1, 1), "0", CellPosition{2, 1, 1, 3, 2}}, // cell 166
            }};
}

BuiltInTable FloorPoleBearers()
{
    // The width as typed, the floor type option (0 without ceiling, 1 with ceiling) and the span type
    // option (0 single, 1 continuous).
    auto inputs = [](const char* width, int floorType, int spanType) {
        return std::vector<std::string>{"B4_SpanType=" + std::to_string(spanType),
                                        std::string("B4_FloorLoadWidth=") + width,
                                        "B4_FloorWeight=" + std::to_string(floorType)};
    };
    return {
        "FloorPoleBearers",
        18,
        // Every pole bearer carries the bearing support note.
        [](const FoundMember& found, const std::string& where) { EXPECT_EQ(found.Notes, kBearingSupport) << where; },
        {
            // Floor without ceiling, 1.2 m, single span (cell 1): a 4.0 m bearer.
            {inputs("1.2", 0, 0), "4.0", {{"2/240x36", 4.1, 45}, {"2/240x45", 4.4, 45}, {"2/200x63", 4.1, 45}}},
            {inputs("1.2", 0, 0), "9.1", {{"2/610x63", 9.1, 45}}},
            {inputs("1.2", 0, 0), "9.2", {}},
            // Floor with ceiling, 1.2 m, single span (cell 10): 2/610x63 spans 8.9 m.
            {inputs("1.2", 1, 0), "8.9", {{"2/610x63", 8.9, 45}}},
            {inputs("1.2", 1, 0), "9.0", {}},
            // 6.0 m, single span (cells 9 and 18): 2/610x63 needs 75 mm.
            {inputs("6.0", 0, 0), "5.9", {{"2/610x63", 5.9, 75}}},
            {inputs("6.0", 1, 0), "5.8", {{"2/610x63", 5.8, 75}}},
            {inputs("6.0", 1, 0), "0.9", {{"2/100x36", 0.9, 45}, {"2/100x45", {}, 45}, {"2/100x63", {}, 45}}},
            // Continuous span: the longest span of the table, cell 19.
            {inputs("1.2", 0, 1), "11.3", {{"2/610x63", 11.3, 45}}},
            {inputs("1.2", 0, 1), "11.4", {}},
            {inputs("1.2", 0, 1), "5.8", {{"2/300x36", 5.8, 45}, {"2/300x45", 6.4, 45}, {"2/240x63", 5.9, 45}}},
            // 1.8 m: 75 mm first, for 2/400x45, 2/460x63 and 2/610x63 (cell 20).
            {inputs("1.8", 0, 1), "10.4", {{"2/610x63", 10.4, 75}}},
            // 4.2 m without ceiling, 3.6 m with ceiling: 150 mm first, on 2/610x63 (cells 24 and 32).
            {inputs("4.2", 0, 1), "8.1", {{"2/610x63", 8.1, 150}}},
            {inputs("3.6", 1, 1), "8.5", {{"2/610x63", 8.5, 150}}},
            {inputs("6.0", 1, 1), "6.9", {{"2/610x63", 6.9, 150}}},
            {inputs("6.0", 1, 1), "7.0", {}},
        },
        {
            {inputs("1.3", 0, 0), "4.0", CellPosition{1, 2, 1, 1, 1}, {{1, "1.8"}}, {{1, "1.3m"}}},
        }};
}

BuiltInTable SingleStoreyPoleBearers()
{
    return {
        "SingleStoreyPoleBearers",
        19,
        [](const FoundMember& found, const std::string& where) { EXPECT_EQ(found.Notes, kBearingSupport) << where; },
        {
            // A single span of 3 m, light roof, roof load width 4.5 m, floor load width 2.4 m: a
            // maximum span equal to the span is enough (2/240x63).
            {Cell(19, 8), "3", {{"2/300x36", 3.1, 45}, {"2/300x45", 3.3, 45}, {"2/240x63", 3.0, 45}}},
            {Cell(19, 1), "7.0", {{"2/610x63", 7.0, 45}}},
            {Cell(19, 1), "7.1", {}},
            // The only single span needing more than 45 mm.
            {Cell(19, 30), "5.3", {{"2/610x63", 5.3, 75}}},
            {Cell(19, 30), "5.4", {}},
            {Cell(19, 31), "4.5", {{"2/300x36", 4.5, 75}, {"2/300x45", 4.8, 45}, {"2/300x63", 5.2, 45}}},
            // The longest span of the table.
            {Cell(19, 31), "8.7", {{"2/610x63", 8.7, 75}}},
            {Cell(19, 31), "8.8", {}},
            {Cell(19, 60), "4.1", {{"2/400x45", 4.1, 150}, {"2/360x63", 4.4, 100}}},
            {Cell(19, 60), "6.6", {{"2/610x63", 6.6, 150}}},
            {Cell(19, 60), "6.7", {}},
        },
        {
            // A light roof, roof load width 2.0 m, floor load width 1.3 m and a single span read
            // cell 7.
            {{"B5_RoofLoadWidth=2.0", "B5_FloorLoadWidth=1.3", "B5_RoofWeight=0", "B5_SpanType=0"},
             "1",
             CellPosition{1, 2, 2, 1, 1},
             {{1, "3"}, {2, "2.4"}}},
        }};
}

std::vector<BuiltInTable> AllTables()
{
    return {RidgeBeams(),
            Underpurlins(),
            StruttingBeams(),
            CounterStruttingBeams(),
            HangingStruttingBeams(),
            CeilingRunnerBeams(),
            CeilingCounterBeams(),
            CeilingJoistBeams(),
            VerandahBeams(),
            UpperStoreyLintels(),
            LowerStoreyLintels(),
            FloorBearers(),
            SingleStoreyBearers(),
            DoubleStoreyBearers(),
            FloorPoleBearers(),
            SingleStoreyPoleBearers()};
}

class BuiltInTableSearch : public FinderTest, public ::testing::WithParamInterface<BuiltInTable> {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        LoaderOfTable(GetParam().memberType)();
    }
};

TEST_P(BuiltInTableSearch, FindsTheShallowestAdequateSectionOfEachFamily)
{
    const auto& table = GetParam();
    ASSERT_FALSE(table.searches.empty());
    for (const auto& c : table.searches) {
        const std::string what = Describe(c.inputs, c.span);
        const auto result = SearchTable(table.memberType, c.inputs, c.span);
        ExpectMembers(result, c.members, what, table.alsoEach);
        if (c.cell) {
            EXPECT_EQ(result.positions, *c.cell) << what;
        }
    }
}

TEST_P(BuiltInTableSearch, InputsBetweenTheAxisValuesReadTheNextLargerCell)
{
    const auto& table = GetParam();
    if (table.readings.empty()) GTEST_SKIP() << "every input of this panel is an option: none lies between values";
    for (const auto& c : table.readings) {
        const std::string what = Describe(c.inputs, c.span);
        const auto result = SearchTable(table.memberType, c.inputs, c.span);
        if (!c.error.empty()) {
            EXPECT_EQ(result.outcome, SearchOutcome::InputError) << what;
            EXPECT_EQ(result.message, c.error) << what;
            continue;
        }
        if (c.members) {
            ExpectMembers(result, *c.members, what, table.alsoEach);
        } else {
            ASSERT_EQ(result.outcome, SearchOutcome::MembersFound) << what << ": " << result.message;
        }
        if (c.cell) {
            EXPECT_EQ(result.positions, *c.cell) << what;
        }
        for (const auto& [axis, value] : c.tableValues)
            EXPECT_EQ(result.SpanTableParameterValues[static_cast<std::size_t>(axis)], value) << what;
        for (const auto& [axis, text] : c.typedTexts)
            EXPECT_EQ(result.ResultParameterTexts[static_cast<std::size_t>(axis)], text) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, BuiltInTableSearch, ::testing::ValuesIn(AllTables()),
                         [](const ::testing::TestParamInfo<BuiltInTable>& info) { return info.param.name; });

TEST_F(FinderTest, TheFirstSearchOfATableLoadsIt)
{
    // A panel of options only, and one whose typed width is held to the largest value of the
    // table's axis: both need the loaded table before their first check.
    const struct {
        int type;
        std::vector<std::string> panel;
        std::vector<ExpectedMember> members;
    } cases[] = {
        {10,
         {"Span=2.4", "CB3_SpanType=0", "CB3_CeilingJoistSpacing=3"},
         {{"130x36", 3.0, 36}, {"100x45", 2.5, 36}, {"100x63", 2.7, 36}}},
        {9, {"Span=3.0", "CB2_CeilingLoadWidth=3.0"}, {{"170x36", 3.2, 36}, {"150x45", 3.0, 36}, {"150x63", 3.3, 36}}},
    };
    for (const auto& c : cases) {
        // The fixture's fresh definitions: the table has neither axes nor cells.
        const SpanTableDefinition& def = SpanTableDefs[static_cast<std::size_t>(c.type)];
        ASSERT_FALSE(def.Loaded);
        ASSERT_FALSE(def.HasCells());
        ExpectMembers(FindMembers(c.type, Panel(c.type, c.panel)), c.members, "member type " + std::to_string(c.type));
        EXPECT_TRUE(def.Loaded);
    }
}

} // namespace
