// Loading a full 43-section table of 180 cells through the store, as the double-storey bearer
// table is loaded on first use: a generated table of that shape, and the built-in table 17 itself.
#include <benchmark/benchmark.h>
#include <vector>

#include "core/spandata/loaders.h"
#include "core/spandata/table_loader.h"
#include "core/spantables/lvl_sections.h"

using namespace spanwright;

namespace {

constexpr double kRoof[] = {40, 90};
constexpr double kRoofWidth[] = {1.5, 3, 4.5, 6, 7.5};
constexpr double kFloor[] = {1.2, 2.4, 3.6};
constexpr double kSpanType[] = {1, 2};

// Makes 2 x 3 x 2 x 3 x 5 = 180 rows. The width changes fastest and the span type slowest, so the
// first two rows differ only in width, 1.5 and 3.
std::vector<SpanCellRow> MakeRows()
{
    std::vector<SpanCellRow> rows;
    for (double st : kSpanType)
        for (double upper : kFloor)
            for (double roof : kRoof)
                for (double lower : kFloor)
                    for (double width : kRoofWidth) {
                        // The five values stand in the same order as the axes of the layout below:
                        // roof, width, lower, upper, span type.
                        SpanCellRow row{{roof, width, lower, upper, st}, {}, {}, {}};
                        for (int k = 0; k < 43; ++k) {
                            // Spans rise from 1.0 for the first section to 5.2 for the 43rd.
                            row.span[k] = 1.0 + k * 0.1;
                            row.bearing[k] = 45;
                        }
                        rows.push_back(row);
                    }
    return rows;
}

void BM_LoadTableOf180CellsOf43Sections(benchmark::State& state)
{
    SetUpLVLSections();
    DefineSpanTables();
    const auto rows = MakeRows();
    const SpanTableLayout layout{
        17, false, {kRoof, kRoofWidth, kFloor, kFloor, kSpanType}, SectionSet::Sections1To43, rows};
    for (auto _ : state) {
        // Marks the table as not loaded, so that every pass times a first load.
        SpanTableDefs[17].Loaded = false;
        LoadSpanTable(layout);
        // Positions count from 1, so this asks for the last value on each axis and the last
        // section: the entry made from the final row.
        benchmark::DoNotOptimize(SpanTableDefs[17].Entry({2, 5, 3, 3, 2}, 43));
    }
    state.counters["entries"] = static_cast<double>(rows.size() * 43);
}
BENCHMARK(BM_LoadTableOf180CellsOf43Sections)->Unit(benchmark::kMicrosecond);

void BM_LoadDoubleStoreyBearerSpanTable(benchmark::State& state)
{
    SetUpLVLSections();
    DefineSpanTables();
    for (auto _ : state) {
        SpanTableDefs[17].Loaded = false;
        LoadDoubleStoreyBearerSpanTable();
        benchmark::DoNotOptimize(SpanTableDefs[17].Entry({2, 5, 3, 3, 2}, 43));
    }
    // Counted from the built-in table's own cells, so the figure follows the table if its cells
    // change.
    state.counters["entries"] = static_cast<double>(DoubleStoreyBearerSpanTableLayout().cells.size() * 43);
}
BENCHMARK(BM_LoadDoubleStoreyBearerSpanTable)->Unit(benchmark::kMicrosecond);

} // namespace
