#include "core/spantables/lvl_costs.h"

#include <limits>

#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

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

// A price line read: its size and its price. Nothing when its first ten characters are not two
// numbers of five digits, or what follows them is not a number.
struct PriceLine {
    int16_t breadth = 0;
    int16_t depth = 0;
    double price = 0;
};
std::optional<PriceLine> ReadPriceLine(std::string_view line)
{
    if (line.size() < 10) return std::nullopt;
    const auto breadth = FieldOfFiveDigits(line.substr(0, 5));
    const auto depth = FieldOfFiveDigits(line.substr(5, 5));
    const auto price = ReadNumber(line.substr(10));
    if (!breadth || !depth || !price) return std::nullopt;
    return PriceLine{*breadth, *depth, *price};
}

// The price lines of the list as it stands, one per size.
std::vector<std::string> PriceLines()
{
    std::vector<std::string> lines;
    lines.reserve(LVLPriceList.size());
    for (const auto& size : LVLPriceList) lines.push_back(LVLCostsLine(size.Breadth, size.Depth, size.CostPerMetre));
    return lines;
}

} // namespace

std::filesystem::path LVLCostsPath() { return ProgramFolder() / "LVLCosts.txt"; }

std::string LVLCostsLine(int16_t Breadth, int16_t Depth, double CostPerMetre)
{
    return FiveDigits(Breadth) + FiveDigits(Depth) + ShortestDecimal(CostPerMetre);
}

bool LVLCostsLineReadAsWritten(std::string_view line) { return ReadPriceLine(line).has_value(); }

LVLCostsRead ReadLVLCostsLines(const std::vector<std::string>& lines)
{
    LVLCostsRead read;
    if (lines.empty() || lines[0] != DataFileSignature) return read;
    read.read = true;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto line = ReadPriceLine(lines[i]);
        if (!line) {
            read.skippedUnreadable = true;
            continue;
        }
        for (auto& size : LVLPriceList) {
            if (size.Breadth == line->breadth && size.Depth == line->depth) {
                size.CostPerMetre = line->price;
                break;
            }
        }
    }
    return read;
}

std::vector<std::string> LVLCostsLines()
{
    std::vector<std::string> lines = PriceLines();
    lines.insert(lines.begin(), std::string(DataFileSignature));
    return lines;
}

void LoadLVLCosts()
{
    if (const auto lines = ReadTextFileLines(LVLCostsPath())) ReadLVLCostsLines(*lines);
}

WriteResult StoreLVLCosts() { return StoreListFile(LVLCostsPath(), PriceLines(), LVLCostsLineReadAsWritten); }

} // namespace spanwright
