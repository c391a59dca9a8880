/*
 * Reads and writes "otmt.txt" and fills the shared list OtherTimberMemberTypes from it. The line
 * reader doubles as the test of whether a rewrite would lose a line of the old file. Storing does
 * not touch the shared list, so LoadOtherTimberMemberTypes has to run afterwards for the list to
 * follow the file.
 */
#include "core/lists/other_timber_member_types.h"

#include "core/util/files.h"
#include "core/util/list_files.h"
#include "core/util/text.h"

namespace spanwright {

Numbered<OtherTimberMemberType> OtherTimberMemberTypes(1);

std::filesystem::path OtherTimberMemberTypesPath() { return ProgramFolder() / "otmt.txt"; }

std::optional<OtherTimberMemberType> ReadOtherTimberMemberTypeLine(std::string_view line)
{
    if (CharCount(line) <= 5) return std::nullopt;
    std::string_view rest = line;
    // Each take moves `rest` on: 00011Stud Timber,0000590x45,7.85 leaves 0000590x45,7.85 after
    // this one and 7.85 after the next.
    const auto description = TakeLengthPrefixed(rest, kListTextFormat);
    if (!description) return std::nullopt;
    const auto dimension = TakeLengthPrefixed(rest, kListTextFormat);
    if (!dimension) return std::nullopt;
    // A bad price drops the whole line here, whereas a construction material would keep its
    // description with the price "0".
    if (!ListFilePrice(rest)) return std::nullopt;
    return OtherTimberMemberType{std::string(*description), std::string(*dimension), std::string(rest)};
}

std::vector<OtherTimberMemberType> ReadOtherTimberMemberTypeLines(const std::vector<std::string>& lines)
{
    std::vector<OtherTimberMemberType> types;
    const auto entries = ListFileEntryLines(lines);
    if (!entries) return types;
    for (const auto& line : *entries)
        if (auto type = ReadOtherTimberMemberTypeLine(line)) types.push_back(std::move(*type));
    return types;
}

std::vector<OtherTimberMemberType> ReadOtherTimberMemberTypesFile()
{
    const auto lines = ReadTextFileLines(OtherTimberMemberTypesPath());
    return lines ? ReadOtherTimberMemberTypeLines(*lines) : std::vector<OtherTimberMemberType>();
}

std::optional<std::string> OtherTimberMemberTypeLine(const OtherTimberMemberType& type)
{
    const auto description = LengthPrefixed(type.Description, kListTextFormat);
    const auto dimension = LengthPrefixed(type.Dimension, kListTextFormat);
    if (!description || !dimension) return std::nullopt;
    // An empty dimension still takes its field and separator, as in 00013Skirting, oak,00000,4.5,
    // since the reader expects both texts.
    return *description + *dimension + type.Price;
}

WriteResult StoreOtherTimberMemberTypes(const std::vector<OtherTimberMemberType>& types)
{
    std::vector<std::string> lines;
    for (const auto& type : types) {
        auto line = OtherTimberMemberTypeLine(type);
        // One text too long stops the store before the file is touched; no shortened list is
        // written.
        if (!line)
            return WriteResult::Failed("The file " + OtherTimberMemberTypesPath().string() +
                                       " was not written: a description or dimension is longer than the file can "
                                       "hold (32,767 characters).");
        lines.push_back(std::move(*line));
    }
    return StoreListFile(OtherTimberMemberTypesPath(), ListFileContent(std::move(lines)),
                         [](std::string_view line) { return ReadOtherTimberMemberTypeLine(line).has_value(); });
}

void LoadOtherTimberMemberTypes()
{
    std::vector<OtherTimberMemberType> types = ReadOtherTimberMemberTypesFile();
    // The empty record is added for the shared list alone; ReadOtherTimberMemberTypesFile answers
    // an empty file with an empty vector.
    if (types.empty()) types.emplace_back();
    OtherTimberMemberTypes.values() = std::move(types);
}

} // namespace spanwright
