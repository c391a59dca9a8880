#pragma once
// The price file "LVLCosts.txt" of the program folder: the signature line, then one line per size,
// breadth and depth as five zero-padded digits each, then the price per lineal metre.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/spantables/lvl_sections.h"
#include "core/util/files.h"
#include "core/util/list_files.h"

namespace spanwright {

std::filesystem::path LVLCostsPath();

// Sets the prices of the list from the file (ReadLVLCostsLines, SetLVLCosts). A missing or unreadable
// file, an empty file and a file whose first line is not the signature leave the prices as they are;
// lines that are malformed or name a size that is not listed are skipped. Never fails.
void LoadLVLCosts();

// Writes the whole list to the file (LVLCostsFile), replacing it atomically (StoreListFile). The
// file as it is on disk then, whatever start-up read of it, is first kept as "LVLCosts.txt.bak" when
// the reader would pass over something of it: a file that cannot be read or is foreign, or one with
// a line LVLCostsLineReadAsWritten refuses (a price "35,85", a size without a price), also one the
// user changed by hand while the program ran, so that nothing the user had is lost; the file written
// then reads whole, so the copy is never replaced by it. A failed write is reported to the caller;
// the list in memory is unchanged either way.
WriteResult StoreLVLCosts();

// Whether the reader takes a price line as it was written: its first ten characters are two numbers
// of five digits and a number follows them. A line for a size the list does not have is read too
// (it has no price to set); the other lines are skipped, and would be lost by a rewrite.
bool LVLCostsLineReadAsWritten(std::string_view line);

// The price lines the reader takes from the lines of a price file, in file order: every entry line
// LVLCostsLineReadAsWritten takes, also one for a size the list does not have; the other lines are
// skipped. None when the file is no list file (its first line is not the signature).
std::vector<LVLPrice> ReadLVLCostsLines(const std::vector<std::string>& lines);

// Sets the prices of the list from the price lines read, in their order: a later line of a size wins,
// and a size the list does not have has no price to take.
void SetLVLCosts(const std::vector<LVLPrice>& read);

// The price file as the program writes it for the list as it stands: one line per size, in list
// order, after the signature.
ListFileContent LVLCostsFile();

// One price line, as it is written: "0004500240" followed by the shortest text of the price.
std::string LVLCostsLine(int16_t Breadth, int16_t Depth, double CostPerMetre);

} // namespace spanwright
