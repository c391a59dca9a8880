#pragma once
// The price file "LVLCosts.txt" of the program folder: the signature line, then one line per size,
// breadth and depth as five zero-padded digits each, then the price per lineal metre.
#include <filesystem>

#include "core/util/files.h"

namespace spanwright {

std::filesystem::path LVLCostsPath();

// Sets the prices of the list from the file. A missing or unreadable file, an empty file and a file
// whose first line is not the signature leave the prices as they are; lines that are malformed or
// name a size that is not listed are skipped. Never fails.
void LoadLVLCosts();

// Writes the whole list to the file, replacing it atomically. A file that existed but was not read
// at start-up (foreign, unreadable) is first kept as "LVLCosts.txt.bak", so that nothing the user
// had is lost. A failed write is reported to the caller; the list in memory is unchanged either way.
WriteResult StoreLVLCosts();

// Sets the prices of the list from the lines of a price file, the first being the signature; lines
// that are malformed or name a size that is not listed are skipped. False, and nothing set, when the
// first line is not the signature.
bool ReadLVLCostsLines(const std::vector<std::string>& lines);

// The lines of the file for the list as it stands: the signature, then one line per size.
std::vector<std::string> LVLCostsLines();

// One price line, as it is written: "0004500240" followed by the shortest text of the price.
std::string LVLCostsLine(int16_t Breadth, int16_t Depth, double CostPerMetre);

} // namespace spanwright
