#pragma once
// The list of other timber member types (timber that is not LVL, priced per lineal metre), read from
// "otmt.txt" in the program folder at start-up and whenever its editor closes.
//
// "otmt.txt": the signature line, then one line per type: the description's length in characters as
// five zero-padded digits, the description, ",", the dimension's length likewise ("00000" when there
// is none), the dimension, ",", and the price as decimal text to the end of the line, as in
// 00011Stud Timber,0000590x45,7.85 or 00013Skirting, oak,00000,4.5.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/files.h"
#include "core/util/numbered.h"

namespace spanwright {

struct OtherTimberMemberType {
    std::string Description;
    std::string Dimension; // as typed, e.g. 90x45; may be empty
    std::string Price;     // price per lineal metre, numeric text as stored
    bool operator==(const OtherTimberMemberType&) const = default;
};

// The types of the file in file order; when there are none, exactly one record of empty texts, so
// an empty first description means an empty list.
extern Numbered<OtherTimberMemberType> OtherTimberMemberTypes;

std::filesystem::path OtherTimberMemberTypesPath();

// One line of the file after the signature; nothing for a line that does not fit the layout (too
// short, a length that is not a number or is negative or longer than what follows, a price that is
// not a number). The separators after the two texts are passed over without being looked at.
std::optional<OtherTimberMemberType> ReadOtherTimberMemberTypeLine(std::string_view line);

// The valid lines of a file's lines (the first being the signature); none when the first line is
// not the signature.
std::vector<OtherTimberMemberType> ReadOtherTimberMemberTypeLines(const std::vector<std::string>& lines);

// The valid lines of "otmt.txt" in file order; none when the file is missing, unreadable or foreign.
std::vector<OtherTimberMemberType> ReadOtherTimberMemberTypesFile();

// The file line of a type, as in 00011Stud Timber,0000590x45,7.85; nothing when a text is longer
// than the file's length fields can give back.
std::optional<std::string> OtherTimberMemberTypeLine(const OtherTimberMemberType& type);

// Replaces "otmt.txt" with the signature line and one line per type, in the order given, atomically;
// a file the program did not write, or one with a line the reader skips (a price "12,50", a field
// missing), is first kept as "otmt.txt.bak". A failed write is answered and leaves the old file as it
// was.
WriteResult StoreOtherTimberMemberTypes(const std::vector<OtherTimberMemberType>& types);

// Rebuilds OtherTimberMemberTypes from "otmt.txt". A missing, unreadable or foreign file and lines
// that do not fit are passed over without a message; it never fails.
void LoadOtherTimberMemberTypes();

} // namespace spanwright
