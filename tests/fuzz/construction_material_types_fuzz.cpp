// The other construction material list reader on any bytes, as "ocmt.txt" is read: it never
// crashes or hangs; every line after the signature gives a material, whose price is a number (one
// the line holds as it stands, or "0" where it holds none the program can read); a file is said to
// hold unread lines exactly when a line lost something to its reading (its price, or its form: it
// was read whole as a description), so that it is kept before it is replaced; and the line the
// program writes for a material it read is in the file's form, read as written (no file the program
// writes is kept as one with unread lines), and reads back to the very same material.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/lists/construction_material_types.h"
#include "core/util/files.h"
#include "core/util/list_files.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "cpu_time_limit.h"

using namespace spanwright;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::CpuTimeLimit limit;
    const auto lines = SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto materials = ReadConstructionMaterialTypeLines(lines);
    const auto entries = ListFileEntryLines(lines);
    if (materials.size() != (entries ? entries->size() : 0)) std::abort();
    bool unread = entries ? false : !lines.empty();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const ConstructionMaterialType& material = materials[i];
        const std::string_view line = (*entries)[i];
        if (!IsNumeric(material.Price)) std::abort();
        const bool readAsWritten = ConstructionMaterialTypeLineReadAsWritten(line);
        if (!readAsWritten) {
            unread = true;
            if (material.Price != "0") std::abort(); // no price: never some other price of the line
        } else if (!line.ends_with(material.Price)) {
            std::abort(); // the price as the line holds it after the separator
        }
    }
    if (ListFileHoldsUnreadLines(lines, ConstructionMaterialTypeLineReadAsWritten) != unread) std::abort();
    for (const ConstructionMaterialType& material : materials) {
        if (!IsCp1252Text(material.Description) || !IsCp1252Text(material.Price)) std::abort();
        const auto line = ConstructionMaterialTypeLine(material);
        if (!line) continue; // a description longer than its length field: never written
        if (!ConstructionMaterialTypeLineReadAsWritten(*line)) std::abort();
        if (ReadConstructionMaterialTypeLine(*line) != material) std::abort();
    }
    return 0;
}
