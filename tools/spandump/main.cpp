// Prints a loaded span table, one entry a line:
//   cell;p1;p2;p3;p4;p5;slot;section;span;bearing;overhang;flag
// Cells are numbered as the table's data numbers them (the order of its cell rows); the entries are
// read back from the store, not from the data, so the dump shows what the program searches.
// With --name it prints only the table's member type as the program names it, such as
// "Rafters (Single or Continuous)".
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
    const bool nameOnly = argc == 3 && std::strcmp(argv[1], "--name") == 0;
    if (argc != 2 && !nameOnly) {
        std::cerr << "usage: spandump [--name] TABLE   (TABLE is 1 to 19)\n";
        return 2;
    }
    const char* number = argv[argc - 1];
    int table = 0;
    const char* end = number + std::strlen(number);
    const auto [last, error] = std::from_chars(number, end, table);
    if (error != std::errc() || last != end || table < 1 || table > kSpanTableCount) {
        std::cerr << "spandump: no span table " << number << "\n";
        return 2;
    }
    SetUpLVLSections();
    DefineSpanTables();
    if (nameOnly) {
        const auto& def = SpanTableDefs[table];
        std::cout << def.MemberTypeTitle;
        if (!def.MemberSubType.empty()) std::cout << " (" << def.MemberSubType << ")";
        std::cout << '\n';
        return 0;
    }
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
