#pragma once
// The catalogue of the 54 LVL sections and the list of the 27 priced sizes.
#include <cstdint>
#include <string>

#include "core/util/numbered.h"

namespace spanwright {

struct LVLSection {
    int16_t LaminateCount = 0; // laminates side by side: 1 or 2
    int16_t Breadth = 0;       // breadth of one laminate, mm
    int16_t Depth = 0;         // mm
};

struct LVLPrice {
    int16_t Breadth = 0;
    int16_t Depth = 0;
    double CostPerMetre = 0; // dollars per lineal metre of one laminate; 0 while no price is known
};

// Section number n (1 to 54) is element n; span-table entries name sections by this number.
extern Numbered<LVLSection> LVLSections;
// The distinct sizes (breadth by depth) in the order they first occur in the catalogue.
extern Numbered<LVLPrice> LVLPriceList;

// Builds the catalogue and the price list, then reads the prices from the price file. Running it
// again starts both lists afresh.
void SetUpLVLSections();

// Adds one catalogue section, and its size to the price list when the size is new. The call with
// all three arguments 0 ends the catalogue: the prices are loaded from the price file.
void AddLVLSection(int16_t LaminateCount, int16_t Breadth, int16_t Depth);

// The price per lineal metre of a size, or 0 when the list has no such size.
double FindLVLCost(int16_t Breadth, int16_t Depth);

// "2/240x45" for two laminates 240 deep and 45 thick, "300x63" for one laminate.
std::string SectionDescription(int16_t LaminateCount, int16_t Breadth, int16_t Depth);
std::string SectionDescription(const LVLSection& section);

} // namespace spanwright
