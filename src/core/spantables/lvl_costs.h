#pragma once
// The price file "LVLCosts.txt" of the program folder: the signature line, then one line per size,
// breadth and depth as five zero-padded digits each, then the price per lineal metre.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/files.h"

namespace spanwright {

std::filesystem::path LVLCostsPath();

// Sets the prices of the list from the file. A missing or unreadable file, an empty file and a file
// whose first line is not the signature leave the prices as they are; lines that are malformed or
// name a size that is not listed are skipped. Never fails.
void LoadLVLCosts();

// Writes the whole list to the file, replacing it atomically (StoreListFile). The file as it is on
// disk then, whatever start-up read of it, is first kept as "LVLCosts.txt.bak" when the reader
// would pass over something of it: a file that cannot be read or is foreign, or one with a line
// LVLCostsLineReadAsWritten refuses (a price "35,85", a size without a price), also one the user
// changed by hand while the program ran, so that nothing the user had is lost; the file written then
// reads whole, so the copy is never replaced by it. A failed write is reported to the caller; the
// list in memory is unchanged either way.
WriteResult StoreLVLCosts();

// Whether the reader takes a price line as it was written: its first ten characters are two numbers
// of five digits and a number follows them. A line for a size the list does not have is read too
// (it has no price to set); the other lines are skipped, and would be lost by a rewrite.
bool LVLCostsLineReadAsWritten(std::string_view line);

// What ReadLVLCostsLines took of a price file's lines.
struct LVLCostsRead {
    bool read = false;              // the first line is the signature: the prices were set from the file
    bool skippedUnreadable = false; // a line whose size or price could not be read was passed over
};

// Sets the prices of the list from the lines of a price file, the first being the signature; lines
// that are malformed or name a size that is not listed are skipped (only the malformed ones count as
// unreadable: a size the list does not have is read, and has no price to take). Nothing is set when
// the first line is not the signature.
LVLCostsRead ReadLVLCostsLines(const std::vector<std::string>& lines);

// The lines of the file for the list as it stands: the signature, then one line per size.
std::vector<std::string> LVLCostsLines();

// One price line, as it is written: "0004500240" followed by the shortest text of the price.
std::string LVLCostsLine(int16_t Breadth, int16_t Depth, double CostPerMetre);

} // namespace spanwright
