#include "core/lists/construction_material_types.h"

#include "core/util/files.h"
#include "core/util/list_files.h"
#include "core/util/text.h"

namespace spanwright {

std::filesystem::path ConstructionMaterialTypesPath() { return ProgramFolder() / "ocmt.txt"; }

namespace {

// The material of a line in the file's form; nothing for any other line.
std::optional<ConstructionMaterialType> ReadPrefixedMaterialLine(std::string_view line)
{
    if (CharCount(line) <= 5) return std::nullopt;
    std::string_view rest = line;
    const auto description = TakeLengthPrefixed(rest, kListTextFormat);
    if (!description) return std::nullopt;
    return ConstructionMaterialType{std::string(*description), std::string(rest)};
}

} // namespace

ConstructionMaterialType ReadConstructionMaterialTypeLine(std::string_view line)
{
    if (auto material = ReadPrefixedMaterialLine(line)) return std::move(*material);
    return ConstructionMaterialType{std::string(line), "0"};
}

bool IsPrefixedMaterialLine(std::string_view line) { return ReadPrefixedMaterialLine(line).has_value(); }

std::vector<ConstructionMaterialType> ReadConstructionMaterialTypeLines(const std::vector<std::string>& lines)
{
    std::vector<ConstructionMaterialType> types;
    const auto entries = ListFileEntryLines(lines);
    if (!entries) return types;
    for (const auto& line : *entries) types.push_back(ReadConstructionMaterialTypeLine(line));
    return types;
}

std::vector<ConstructionMaterialType> ReadConstructionMaterialTypes()
{
    const auto lines = ReadTextFileLines(ConstructionMaterialTypesPath());
    return lines ? ReadConstructionMaterialTypeLines(*lines) : std::vector<ConstructionMaterialType>();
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
    return StoreListFile(ConstructionMaterialTypesPath(), ListFileContent(std::move(lines)), IsPrefixedMaterialLine);
}

} // namespace spanwright
