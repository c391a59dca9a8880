// The double-storey bearer finder on its built-in span table 17: what every cell of the table
// promises a search.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

using DoubleStoreyBearerTableSearch = BuiltInTablesTest<17>;

TEST_F(DoubleStoreyBearerTableSearch, AboveTheOtherSectionsOnly610x63IsFound)
{
    // In each of these cells every section but 610x63 ends at or below the span searched.
    struct Case {
        int cell;
        const char* span;
        double deepest;
        int bearing;
    };
    const Case cases[] = {
        {114, "4.7", 5.3, 250}, {115, "4.7", 5.1, 300}, {116, "4.7", 5.4, 250}, {117, "4.7", 5.3, 250},
        {118, "4.7", 5.2, 250}, {119, "4.7", 5.0, 300}, {120, "4.7", 4.9, 300}, {121, "5.1", 6.2, 200},
        {122, "5.1", 6.1, 200}, {123, "5.1", 6.0, 200}, {124, "5.1", 5.8, 200}, {125, "5.1", 5.7, 250},
        {126, "5.1", 5.7, 250}, {127, "5.1", 5.6, 250}, {128, "5.1", 5.6, 250}, {129, "4.7", 5.5, 250},
        {130, "4.7", 5.4, 250}, {131, "4.7", 5.3, 250}, {132, "4.7", 5.2, 250}, {133, "4.7", 5.2, 250},
        {134, "4.7", 5.1, 250}, {135, "4.7", 5.1, 300}, {140, "4.4", 5.1, 300}, {144, "4.6", 5.1, 250},
        {145, "4.6", 5.0, 300}, {146, "4.6", 5.2, 250}, {147, "4.6", 5.1, 300}, {148, "4.6", 5.0, 300},
        {149, "4.6", 4.9, 300}, {150, "4.6", 4.8, 300}, {159, "4.5", 5.2, 250}, {160, "4.5", 5.2, 250},
        {161, "4.5", 5.1, 300}, {162, "4.5", 5.0, 300}, {163, "4.5", 5.0, 300}, {164, "4.5", 4.9, 300},
        {165, "4.5", 4.9, 300},
    };
    for (const auto& c : cases)
        ExpectMembers(SearchTable(17, CellInputs(17, c.cell), c.span), {{"610x63", c.deepest, c.bearing}},
                      "cell " + std::to_string(c.cell) + ", span " + c.span);
    // Above 5.2 m cells 159 to 165 find nothing; above 6.0 m cells 107 to 113 find nothing.
    for (int cell = 159; cell <= 165; ++cell)
        ExpectMembers(SearchTable(17, CellInputs(17, cell), "5.3"), {}, "cell " + std::to_string(cell) + ", span 5.3");
    for (int cell = 107; cell <= 113; ++cell)
        ExpectMembers(SearchTable(17, CellInputs(17, cell), "6.1"), {}, "cell " + std::to_string(cell) + ", span 6.1");
}

TEST_F(DoubleStoreyBearerTableSearch, ShortSpansFindTheShallowestSectionOfEveryFamily)
{
    // 0.6 m is covered by every entry of cells 1 to 75, 0.5 m by every entry of cells 76 to 90, and
    // 0.7 m by every entry of cells 91 to 105; single spans need 45 mm at a depth of 100 mm.
    for (int cell = 1; cell <= 105; ++cell) {
        const char* span = cell <= 75 ? "0.6" : cell <= 90 ? "0.5" : "0.7";
        const std::optional<int> bearing = cell <= 90 ? std::optional<int>(45) : std::nullopt;
        ExpectMembers(SearchTable(17, CellInputs(17, cell), span),
                      {{"100x36", {}, bearing},
                       {"2/100x36", {}, bearing},
                       {"100x45", {}, bearing},
                       {"2/100x45", {}, bearing},
                       {"100x63", {}, bearing}},
                      "cell " + std::to_string(cell) + ", span " + span);
    }
}

TEST_F(DoubleStoreyBearerTableSearch, NoSectionSpansBeyondSixPointFourMetres)
{
    ExpectMembers(SearchTable(17, CellInputs(17, 91), "6.4"), {{"610x63", 6.4, 200}}, "cell 91, span 6.4");
    for (int cell = 1; cell <= 180; ++cell)
        ExpectMembers(SearchTable(17, CellInputs(17, cell), "6.5"), {}, "cell " + std::to_string(cell) + ", span 6.5");
}

} // namespace
