// Prints a loaded span table, one entry a line:
//   cell;p1;p2;p3;p4;p5;slot;section;span;bearing;overhang;flag
// Cells are numbered as the table's data numbers them (the order of its cell rows); the entries are
// read back from the store, not from the data, so the dump shows what the program searches.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "core/spandata/loaders.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "core/util/numbers.h"

using namespace spanwright;

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: spandump TABLE   (TABLE is 1 to 19)\n";
        return 2;
    }
    int table = 0;
    const char* end = argv[1] + std::strlen(argv[1]);
    const auto [last, error] = std::from_chars(argv[1], end, table);
    if (error != std::errc() || last != end || table < 1 || table > kSpanTableCount) {
        std::cerr << "spandump: no span table " << argv[1] << "\n";
        return 2;
    }
    SetUpLVLSections();
    DefineSpanTables();
    LoaderOfTable(table)();

    const auto& def = SpanTableDefs[table];
    const auto& layout = LayoutOfTable(table);
    int cellNumber = 0;
    for (const auto& row : layout.cells) {
        ++cellNumber;
        CellPosition cell{};
        for (int k = 0; k < kAxisCount; ++k) cell[k] = FindParmIndex(static_cast<int16_t>(table), k + 1, row.parm[k]);
        std::string prefix = std::to_string(cellNumber);
        for (int k = 0; k < kAxisCount; ++k) prefix += ";" + ShortestDecimal(def.AxisValue(k + 1, cell[k]));
        const int count = def.CellCount(cell);
        for (int slot = 1; slot <= count; ++slot) {
            const auto& e = def.Entry(cell, slot);
            std::cout << prefix << ';' << slot << ';' << SectionDescription(LVLSections[e.SectionIndex]) << ';'
                      << ShortestDecimal(e.MaxSpan) << ';' << e.MinimumBearingLength << ';'
                      << ShortestDecimal(e.MaxOverhang) << ';' << static_cast<int>(e.Suppressed) << '\n';
        }
    }
    return 0;
}
