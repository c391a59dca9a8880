// The strutting beam finder on its built-in span table 5: what every cell of the table promises a
// search.
#include <gtest/gtest.h>
#include <string>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

using StruttingBeamTableSearch = BuiltInTablesTest<5>;

TEST_F(StruttingBeamTableSearch, EveryCellOffersAMemberOfEachFamilyForShortSpans)
{
    // 0.4 m, the smallest usable span, is covered by every usable entry: the shallowest usable section of
    // each breadth is found, with the 36 mm bearing of every strutting beam.
    for (int cell = 1; cell <= 24; ++cell) {
        const std::string first36 = cell == 12 || cell == 24 ? "130x36" : "100x36";
        ExpectMembers(SearchTable(5, CellInputs(5, cell), "0.4"),
                      {{first36, {}, 36}, {"100x45", {}, 36}, {"100x63", {}, 36}}, "cell " + std::to_string(cell));
    }
}

} // namespace
