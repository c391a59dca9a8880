#pragma once
// The fixture of the span-table tests: an empty program folder of its own, the LVL sections and the
// span-table definitions set up afresh, then the program's own loaders of the tables a test reads.
#include <gtest/gtest.h>
#include <initializer_list>

#include "core/spandata/loaders.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "support/temp_folder.h"

namespace spanwright::testing_support {

// A table the fixture loads before each test, by its number. With `slots`, the test stops at once
// unless the table's first cell holds that many entries: every check reads the filled table, and an
// empty one is reported once, here.
struct LoadedTable {
    int table;
    int slots = 0;
};

template <LoadedTable... Tables> class SpanTableTest : public ::testing::Test {
protected:
    TempFolder folder;
    ProgramFolderScope scope{folder.path()};

    void SetUp() override
    {
        SetUpLVLSections();
        DefineSpanTables();
        for (const LoadedTable& loaded : std::initializer_list<LoadedTable>{Tables...}) {
            LoaderOfTable(loaded.table)();
            if (loaded.slots != 0) {
                ASSERT_EQ(SpanTableDefs[loaded.table].CellCount(CellPosition{1, 1, 1, 1, 1}), loaded.slots)
                    << "table " << loaded.table << " holds no data";
            }
        }
    }
};

} // namespace spanwright::testing_support
