#include "core/lists/construction_material_types.h"

#include "core/lists/list_files.h"
#include "core/util/text.h"

namespace spanwright {

std::filesystem::path ConstructionMaterialTypesPath() { return ProgramFolder() / "ocmt.txt"; }

ConstructionMaterialType ReadConstructionMaterialTypeLine(std::string_view line)
{
    if (CharCount(line) > 5) {
        std::string_view rest = line;
        if (const auto description = TakeLengthPrefixed(rest, kListTextFormat))
            return ConstructionMaterialType{std::string(*description), std::string(rest)};
    }
    return ConstructionMaterialType{std::string(line), "0"};
}

std::vector<ConstructionMaterialType> ReadConstructionMaterialTypes()
{
    std::vector<ConstructionMaterialType> types;
    for (const auto& line : ListFileEntryLines(ConstructionMaterialTypesPath()))
        types.push_back(ReadConstructionMaterialTypeLine(line));
    return types;
}

std::optional<std::string> ConstructionMaterialTypeLine(const ConstructionMaterialType& type)
{
    const auto description = LengthPrefixed(type.Description, kListTextFormat);
    if (!description) return std::nullopt;
    return *description + type.Price;
}

WriteResult StoreConstructionMaterialTypes(const std::vector<ConstructionMaterialType>& types)
{
    std::vector<std::string> lines;
    for (const auto& type : types) {
        auto line = ConstructionMaterialTypeLine(type);
        if (!line)
            return WriteResult::Failed("The file " + ConstructionMaterialTypesPath().string() +
                                       " was not written: a description is longer than the file can hold "
                                       "(32,767 characters).");
        lines.push_back(std::move(*line));
    }
    return StoreListFile(ConstructionMaterialTypesPath(), lines);
}

} // namespace spanwright
