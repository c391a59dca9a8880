#include "core/lists/other_timber_member_types.h"

#include <limits>

#include "core/util/files.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

Numbered<OtherTimberMemberType> OtherTimberMemberTypes(1);

namespace {

// Takes a length field (five characters), the text of that many characters and the separator
// after it off the front of `rest`; nothing when they are not there.
std::optional<std::string> TakeField(std::string_view& rest)
{
    if (CharCount(rest) < 5) return std::nullopt;
    const std::string lengthField = CharSubstr(rest, 0, 5);
    const auto value = ReadNumber(lengthField);
    if (!value) return std::nullopt;
    const double length = RoundHalfEven(*value, 0);
    if (length < 0 || length > std::numeric_limits<int16_t>::max()) return std::nullopt;
    const auto n = static_cast<std::size_t>(length);
    const std::string_view afterLength = rest.substr(lengthField.size());
    if (CharCount(afterLength) < n + 1) return std::nullopt;
    const std::size_t textEnd = CharOffset(afterLength, n);
    std::string text(afterLength.substr(0, textEnd));
    rest = afterLength.substr(CharOffset(afterLength, n + 1));
    return text;
}

} // namespace

std::filesystem::path OtherTimberMemberTypesPath() { return ProgramFolder() / "otmt.txt"; }

std::optional<OtherTimberMemberType> ReadOtherTimberMemberTypeLine(std::string_view line)
{
    if (CharCount(line) <= 5) return std::nullopt;
    std::string_view rest = line;
    auto description = TakeField(rest);
    if (!description) return std::nullopt;
    auto dimension = TakeField(rest);
    if (!dimension) return std::nullopt;
    if (!IsNumeric(rest)) return std::nullopt;
    return OtherTimberMemberType{std::move(*description), std::move(*dimension), std::string(rest)};
}

std::vector<OtherTimberMemberType> ReadOtherTimberMemberTypeLines(const std::vector<std::string>& lines)
{
    std::vector<OtherTimberMemberType> types;
    if (lines.empty() || lines[0] != DataFileSignature) return types;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (auto type = ReadOtherTimberMemberTypeLine(lines[i])) types.push_back(std::move(*type));
    return types;
}

void LoadOtherTimberMemberTypes()
{
    std::vector<OtherTimberMemberType> types;
    if (const auto lines = ReadTextFileLines(OtherTimberMemberTypesPath()))
        types = ReadOtherTimberMemberTypeLines(*lines);
    if (types.empty()) types.emplace_back();
    OtherTimberMemberTypes.values() = std::move(types);
}

} // namespace spanwright
