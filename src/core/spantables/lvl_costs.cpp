#include "core/spantables/lvl_costs.h"

#include <limits>

#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// True while "LVLCosts.txt" exists but its content was not taken whole at start-up: it is kept
// before the first overwrite.
bool g_keepBeforeOverwrite = false;

std::optional<int16_t> FieldOfFiveDigits(std::string_view field)
{
    if (field.size() != 5) return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<int16_t>::max()) return std::nullopt;
    return static_cast<int16_t>(value);
}

std::string FiveDigits(int value)
{
    std::string digits = std::to_string(value);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return digits;
}

} // namespace

std::filesystem::path LVLCostsPath() { return ProgramFolder() / "LVLCosts.txt"; }

std::string LVLCostsLine(int16_t Breadth, int16_t Depth, double CostPerMetre)
{
    return FiveDigits(Breadth) + FiveDigits(Depth) + ShortestDecimal(CostPerMetre);
}

LVLCostsRead ReadLVLCostsLines(const std::vector<std::string>& lines)
{
    LVLCostsRead read;
    if (lines.empty() || lines[0] != DataFileSignature) return read;
    read.read = true;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() < 10) {
            read.skippedUnreadable = true;
            continue;
        }
        const auto breadth = FieldOfFiveDigits(std::string_view(line).substr(0, 5));
        const auto depth = FieldOfFiveDigits(std::string_view(line).substr(5, 5));
        const auto price = ReadNumber(std::string_view(line).substr(10));
        if (!breadth || !depth || !price) {
            read.skippedUnreadable = true;
            continue;
        }
        for (auto& size : LVLPriceList) {
            if (size.Breadth == *breadth && size.Depth == *depth) {
                size.CostPerMetre = *price;
                break;
            }
        }
    }
    return read;
}

std::vector<std::string> LVLCostsLines()
{
    std::vector<std::string> lines{std::string(DataFileSignature)};
    for (const auto& size : LVLPriceList) lines.push_back(LVLCostsLine(size.Breadth, size.Depth, size.CostPerMetre));
    return lines;
}

void LoadLVLCosts()
{
    const auto path = LVLCostsPath();
    std::error_code ec;
    g_keepBeforeOverwrite = std::filesystem::exists(path, ec);
    const auto lines = ReadTextFileLines(path);
    if (!lines) return;
    const LVLCostsRead read = ReadLVLCostsLines(*lines);
    if (read.read && !read.skippedUnreadable) g_keepBeforeOverwrite = false;
}

WriteResult StoreLVLCosts()
{
    const auto path = LVLCostsPath();
    if (g_keepBeforeOverwrite) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            if (auto kept = KeepBackupCopy(path); !kept) return kept;
        }
        g_keepBeforeOverwrite = false;
    }
    return WriteTextFileLines(path, LVLCostsLines());
}

} // namespace spanwright
