/*
 * Carries prices between the price list in memory and its text file. A load passes the file's
 * lines through the line reader and sets prices only for sizes already listed, so the list has to
 * be filled first. A store writes the whole list, and the same line reader decides there which old
 * lines count as readable.
 */
#include "core/spantables/lvl_costs.h"

#include <limits>

#include "core/util/numbers.h"

namespace spanwright {

namespace {

// Takes exactly five digits, without sign or blank. Five digits can reach 99999, so the sum is
// made in an int and a value above 32767 gives nothing.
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

// Pads on the left, so 45 becomes "00045".
std::string FiveDigits(int value)
{
    std::string digits = std::to_string(value);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return digits;
}

// A price line read: its size and its price. Nothing when its first ten characters are not two
// numbers of five digits, or what follows them is not a number.
std::optional<LVLPrice> ReadPriceLine(std::string_view line)
{
    // Must come before the cuts below: substr throws when it starts beyond the end of the line.
    if (line.size() < 10) return std::nullopt;
    const auto breadth = FieldOfFiveDigits(line.substr(0, 5));
    const auto depth = FieldOfFiveDigits(line.substr(5, 5));
    const auto price = ListFilePrice(line.substr(10));
    if (!breadth || !depth || !price) return std::nullopt;
    return LVLPrice{*breadth, *depth, *price};
}

} // namespace

std::filesystem::path LVLCostsPath() { return ProgramFolder() / "LVLCosts.txt"; }

std::string LVLCostsLine(int16_t Breadth, int16_t Depth, double CostPerMetre)
{
    // No separator stands between the fields; the reader finds them by their fixed width alone.
    return FiveDigits(Breadth) + FiveDigits(Depth) + ShortestDecimal(CostPerMetre);
}

bool LVLCostsLineReadAsWritten(std::string_view line) { return ReadPriceLine(line).has_value(); }

std::vector<LVLPrice> ReadLVLCostsLines(const std::vector<std::string>& lines)
{
    std::vector<LVLPrice> read;
    const auto entries = ListFileEntryLines(lines);
    if (!entries) return read;
    for (const auto& line : *entries)
        if (const auto price = ReadPriceLine(line)) read.push_back(*price);
    return read;
}

void SetLVLCosts(const std::vector<LVLPrice>& read)
{
    for (const auto& price : read) {
        for (auto& size : LVLPriceList) {
            if (size.Breadth == price.Breadth && size.Depth == price.Depth) {
                size.CostPerMetre = price.CostPerMetre;
                // A size is listed only once, so the search can stop here.
                break;
            }
        }
    }
}

ListFileContent LVLCostsFile()
{
    std::vector<std::string> lines;
    lines.reserve(LVLPriceList.size());
    for (const auto& size : LVLPriceList) lines.push_back(LVLCostsLine(size.Breadth, size.Depth, size.CostPerMetre));
    return ListFileContent(std::move(lines));
}

void LoadLVLCosts()
{
    if (const auto lines = ReadTextFileLines(LVLCostsPath())) SetLVLCosts(ReadLVLCostsLines(*lines));
}

WriteResult StoreLVLCosts() { return StoreListFile(LVLCostsPath(), LVLCostsFile(), LVLCostsLineReadAsWritten); }

} // namespace spanwright
