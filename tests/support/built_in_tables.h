#pragma once
// Searches on the program's own span tables: the panel inputs that read a numbered cell of a member
// type's table, a search from panel inputs, and a fixture that loads the tables a test searches.
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "core/spandata/loaders.h"
#include "support/finder_fixture.h"

namespace spanwright::testing_support {

// The panel controls, other than the span, that read cell k (from 1) of the member type's table,
// each axis typed as its value or chosen as its option. Cells are numbered as the tables list them:
// the first axis varies fastest.
inline std::vector<std::string> CellInputs(int memberType, int cell)
{
    static const char* const area[] = {"2", "4", "6", "8", "10", "12"};
    static const char* const roofLoadWidth[] = {"1.5", "3.0", "4.5", "6.0", "7.5"};
    static const char* const floorLoadWidth[] = {"1.2", "2.4", "3.6"};
    const int x = cell - 1;
    auto option = [](const char* control, int index) { return std::string(control) + "=" + std::to_string(index); };
    auto typed = [](const char* control, const char* value) { return std::string(control) + "=" + value; };
    switch (memberType) {
    case 3: {
        // Roof load width, then span type, roof weight and wind zone.
        static const char* const width[] = {"1.5", "3", "4.5", "6", "7.5"};
        return {typed("RB1_RoofLoadWidth", width[x % 5]), option("RB1_SpanType", x % 10 / 5),
                option("RB1_RoofWeight", x % 40 / 10), option("RB1_WindZone", x / 40)};
    }
    case 4: {
        static const char* const width[] = {"1.8", "2.4", "3.0", "3.6", "4.2"};
        return {typed("RB2_RoofLoadWidth", width[x % 5]), option("RB2_SpanType", x / 5 % 2),
                option("RB2_RoofWeight", x / 10 % 4), option("RB2_WindZone", x / 40)};
    }
    case 5:
        // Roof area, roof weight (20, 60) and wind zone.
        return {typed("RB3_RoofAreaSupported", area[x % 6]), option("RB3_RoofWeight", x / 6 % 2),
                option("RB3_WindZone", x / 12)};
    case 6:
    case 7: {
        // Roof area, ceiling load width (1.8, 3.6), wind zone and roof weight (40, 90).
        static const char* const width[] = {"1.8", "3.6"};
        const std::string p = memberType == 6 ? "RB4_" : "RB5_";
        return {p + "RoofAreaSupported=" + area[x % 6], p + "CeilingLoadWidth=" + width[x / 6 % 2],
                p + "WindZone=" + std::to_string(x / 12 % 2), p + "RoofWeight=" + std::to_string(x / 24)};
    }
    case 11: {
        static const char* const width[] = {"1.8", "2.7", "3.6", "4.2"};
        return {typed("VBM_RoofLoadWidth", width[x % 4]), option("VBM_SpanType", x / 4 % 2),
                option("VBM_RoofWeight", x / 8 % 4), option("VBM_WindZone", x / 32)};
    }
    case 16:
    case 19: {
        // Roof load width, floor load width, roof type (light, heavy) and span type.
        const std::string p = memberType == 16 ? "B2_" : "B5_";
        return {p + "RoofLoadWidth=" + roofLoadWidth[x % 5], p + "FloorLoadWidth=" + floorLoadWidth[x / 5 % 3],
                p + "RoofWeight=" + std::to_string(x / 15 % 2), p + "SpanType=" + std::to_string(x / 30)};
    }
    case 17:
        // Roof load width, lower floor, roof type, upper floor and span type.
        return {typed("B3_RoofLoadWidth", roofLoadWidth[x % 5]),
                typed("B3_FloorLoadWidth_L1", floorLoadWidth[x / 5 % 3]), option("B3_RoofWeight", x / 15 % 2),
                typed("B3_FloorLoadWidth_L2", floorLoadWidth[x / 30 % 3]), option("B3_SpanType", x / 90)};
    default:
        ADD_FAILURE() << "no cell numbering for member type " << memberType;
        return {};
    }
}

// A search of the member type for the span, from the panel's other controls; a control given twice
// takes its last value.
inline SearchResult SearchTable(int memberType, const std::vector<std::string>& inputs, const std::string& span)
{
    std::vector<std::string> controls{"Span=" + span};
    controls.insert(controls.end(), inputs.begin(), inputs.end());
    return FindMembers(memberType, Panel(memberType, controls));
}

// Inputs and a label that names them, for failure messages.
inline std::string Describe(const std::vector<std::string>& inputs, const std::string& span)
{
    std::string text;
    for (const auto& input : inputs) text += input + ", ";
    return text + "span " + span;
}

// A fresh catalogue and price list with the built-in tables of the member types given loaded.
template <int... MemberTypes> class BuiltInTablesTest : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        (LoaderOfTable(MemberTypes)(), ...);
    }
};

} // namespace spanwright::testing_support
