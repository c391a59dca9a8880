/*
 * Turns the lines of "ocmt.txt" into materials and materials back into lines. One strict parser
 * serves both the lenient line reader, which falls back to defaults where it fails, and the check
 * that tells whether a line loses something in reading. No list is kept here: each read goes to
 * the file, and a store works from the list it is given.
 */
#include "core/lists/construction_material_types.h"

#include "core/util/files.h"
#include "core/util/list_files.h"
#include "core/util/text.h"

namespace spanwright {

std::filesystem::path ConstructionMaterialTypesPath() { return ProgramFolder() / "ocmt.txt"; }

namespace {

// What a material without a price is given: the price of a line read whole, and of a line whose
// price cannot be read.
constexpr std::string_view kNoPrice = "0";

// The material of a line in the file's form, its price the rest of the line after the separator as
// it stands; nothing for any other line.
std::optional<ConstructionMaterialType> ReadPrefixedMaterialLine(std::string_view line)
{
    // Five characters hold at most a bare length field, so "00000" becomes a material of that
    // description.
    if (CharCount(line) <= 5) return std::nullopt;
    std::string_view rest = line;
    const auto description = TakeLengthPrefixed(rest, kListTextFormat);
    if (!description) return std::nullopt;
    // The count, not the first comma, ends the description: 00017Bolt, M12 x 150mm,3 leaves "3" as
    // the price.
    return ConstructionMaterialType{std::string(*description), std::string(rest)};
}

} // namespace

ConstructionMaterialType ReadConstructionMaterialTypeLine(std::string_view line)
{
    auto material = ReadPrefixedMaterialLine(line);
    if (!material) return ConstructionMaterialType{std::string(line), std::string(kNoPrice)};
    // Just the price is given up here: 00005Nails,35,85 keeps "Nails" and gets "0".
    if (!ListFilePrice(material->Price)) material->Price = kNoPrice;
    return std::move(*material);
}

bool ConstructionMaterialTypeLineReadAsWritten(std::string_view line)
{
    const auto material = ReadPrefixedMaterialLine(line);
    // Tests the price before any replacement; the lenient reader's "0" would hide the loss.
    return material && ListFilePrice(material->Price);
}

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
    // The price is appended unchecked; one that is no number is written as it stands and reads
    // back as "0".
    return *description + type.Price;
}

WriteResult StoreConstructionMaterialTypes(const std::vector<ConstructionMaterialType>& types)
{
    std::vector<std::string> lines;
    for (const auto& type : types) {
        auto line = ConstructionMaterialTypeLine(type);
        // Returns before StoreListFile is reached, so one description too long leaves the whole
        // file alone.
        if (!line)
            return WriteResult::Failed("The file " + ConstructionMaterialTypesPath().string() +
                                       " was not written: a description is longer than the file can hold "
                                       "(32,767 characters).");
        lines.push_back(std::move(*line));
    }
    return StoreListFile(ConstructionMaterialTypesPath(), ListFileContent(std::move(lines)),
                         ConstructionMaterialTypeLineReadAsWritten);
}

} // namespace spanwright
