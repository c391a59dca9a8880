#pragma once
// The list of other construction materials, kept only in the file "ocmt.txt" of the program folder:
// its editor and the job record window's materials dialog read the file each time they open.
//
// "ocmt.txt": the signature line, then one line per material: the description's length in
// characters as five zero-padded digits, the description, "," and the price as the user typed it,
// as in 00005Nails,12.5 or 00017Bolt, M12 x 150mm,3.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/files.h"

namespace spanwright {

struct ConstructionMaterialType {
    std::string Description;
    std::string Price; // as typed (trimmed), or as the file holds it: a number, "0" when it has none
    bool operator==(const ConstructionMaterialType&) const = default;
};

std::filesystem::path ConstructionMaterialTypesPath();

// One line of the file after the signature. Every line gives a material: a line with a length
// prefix that fits it gives the description it counts and the rest of the line after the separator
// as the price, as it stands where it is a number (ListFilePrice), else no price, "0" (a price
// "35,85", "12abc", "NaN" or none at all is not shown as some other price); any other line (5
// characters or fewer, no numeric prefix, a prefix longer than what follows) is the description
// whole, with no price, "0".
ConstructionMaterialType ReadConstructionMaterialTypeLine(std::string_view line);

// Whether a line is read as written: it has a length prefix that fits it and a price that is a
// number. Of any other line a price is lost to "0", or the description is the whole line.
bool ConstructionMaterialTypeLineReadAsWritten(std::string_view line);

// The materials of the lines of a list file, one for each line after the signature, in file order;
// none when the lines do not begin with the signature line.
std::vector<ConstructionMaterialType> ReadConstructionMaterialTypeLines(const std::vector<std::string>& lines);

// The materials of "ocmt.txt" in file order; none when the file is missing, unreadable, empty or
// does not begin with the signature line. Never fails.
std::vector<ConstructionMaterialType> ReadConstructionMaterialTypes();

// The file line of a material, as in 00005Nails,12.5; nothing for a description longer than the
// length field can give back.
std::optional<std::string> ConstructionMaterialTypeLine(const ConstructionMaterialType& type);

// Replaces "ocmt.txt" with the signature line and one line per material, in the order given,
// atomically; a file the program did not write, or one with a line that is not read as written (no
// length prefix that fits it, or a price that is no number), is first kept as "ocmt.txt.bak". A
// failed write is answered and leaves the old file as it was.
WriteResult StoreConstructionMaterialTypes(const std::vector<ConstructionMaterialType>& types);

} // namespace spanwright
