// The combined hanging strutting beam finder on its built-in span table 7: what every cell of the
// table promises a search.
#include <gtest/gtest.h>
#include <string>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

using HangingStruttingBeamTableSearch = BuiltInTablesTest<7>;

TEST_F(HangingStruttingBeamTableSearch, NoCellSpansBeyondNineMetresAndFourCellsNeverOffer100x36)
{
    // Above 9.0 m no cell has a section; in cells 30, 36, 42 and 48 no positive span offers 100x36.
    for (int cell = 1; cell <= 48; ++cell) {
        ExpectMembers(SearchTable(7, CellInputs(7, cell), "9.1"), {}, "cell " + std::to_string(cell) + ", span 9.1");
        const auto shortest = SearchTable(7, CellInputs(7, cell), "0.1");
        ASSERT_EQ(shortest.outcome, SearchOutcome::MembersFound) << "cell " << cell;
        const bool unusable = cell == 30 || cell == 36 || cell == 42 || cell == 48;
        EXPECT_EQ(shortest.FoundMembers[1].Description, unusable ? "130x36" : "100x36") << "cell " << cell;
    }
}

} // namespace
