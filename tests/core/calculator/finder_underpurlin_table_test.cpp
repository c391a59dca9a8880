// The underpurlin finder on its built-in span table 4: what every cell of the table promises a
// search.
#include <gtest/gtest.h>
#include <string>

#include "support/built_in_tables.h"

using namespace spanwright;
using namespace spanwright::testing_support;

namespace {

using UnderpurlinTableSearch = BuiltInTablesTest<4>;

TEST_F(UnderpurlinTableSearch, EveryCellOffersOneMemberOfEachFamilyForShortSpans)
{
    // 1.0 m is covered by every entry of the table, so the shallowest section of each breadth is found.
    for (int cell = 1; cell <= 80; ++cell)
        ExpectMembers(SearchTable(4, CellInputs(4, cell), "1.0"),
                      {{"100x36", {}, 36}, {"100x45", {}, 36}, {"100x63", {}, 36}}, "cell " + std::to_string(cell));
}

} // namespace
