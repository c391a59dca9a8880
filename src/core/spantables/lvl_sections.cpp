/*
 * Builds the section catalogue and, alongside it, the list of distinct sizes that carry prices.
 * The order of the calls fixes the section numbers that the span tables use, and prices are read
 * only once all sizes are listed.
 */
#include "core/spantables/lvl_sections.h"

#include <array>

#include "core/spantables/lvl_costs.h"

namespace spanwright {

Numbered<LVLSection> LVLSections;
Numbered<LVLPrice> LVLPriceList;

namespace {

struct Family {
    int16_t laminates;
    int16_t breadth;
    int depthCount; // the first depthCount depths of kDepths
};
// Each family uses the depths from the start: 36 mm goes up to 300, 45 mm up to 400, 63 mm through
// all eleven.
constexpr std::array<int16_t, 11> kDepths = {100, 130, 150, 170, 200, 240, 300, 360, 400, 460, 610};
constexpr std::array<Family, 6> kFamilies = {
    {{1, 36, 7}, {2, 36, 7}, {1, 45, 9}, {2, 45, 9}, {1, 63, 11}, {2, 63, 11}}};

} // namespace

void SetUpLVLSections()
{
    LVLSections.clear();
    LVLPriceList.clear();
    // Section 2/240x45 comes after 7 + 7 + 9 others and has the sixth depth, so its number is 29.
    for (const auto& family : kFamilies)
        for (int i = 0; i < family.depthCount; ++i) AddLVLSection(family.laminates, family.breadth, kDepths[i]);
    AddLVLSection(0, 0, 0);
}

void AddLVLSection(int16_t LaminateCount, int16_t Breadth, int16_t Depth)
{
    if (LaminateCount == 0 && Breadth == 0 && Depth == 0) {
        LoadLVLCosts();
        return;
    }
    LVLSections.push_back({LaminateCount, Breadth, Depth});
    // The two-laminate section of a size finds it already listed, so 54 sections give 7 + 9 + 11 =
    // 27 prices.
    for (const auto& price : LVLPriceList)
        if (price.Breadth == Breadth && price.Depth == Depth) return;
    LVLPriceList.push_back({Breadth, Depth, 0});
}

double FindLVLCost(int16_t Breadth, int16_t Depth)
{
    for (const auto& price : LVLPriceList)
        if (price.Breadth == Breadth && price.Depth == Depth) return price.CostPerMetre;
    return 0;
}

std::string SectionDescription(int16_t LaminateCount, int16_t Breadth, int16_t Depth)
{
    std::string text;
    if (LaminateCount != 1) text = std::to_string(LaminateCount) + "/";
    return text + std::to_string(Depth) + "x" + std::to_string(Breadth);
}

std::string SectionDescription(const LVLSection& section)
{
    return SectionDescription(section.LaminateCount, section.Breadth, section.Depth);
}

} // namespace spanwright
