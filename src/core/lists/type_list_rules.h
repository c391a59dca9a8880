#pragma once
// The rules the type lists share: the duplicate test and the order the editors sort their entries
// in.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace spanwright {

// Whether the typed description duplicates an entry of the list (descriptions in row order, row 1
// first). Two descriptions are equal when they are the same with the blanks around them removed and
// without regard to case (the letters of Windows-1252: A to Z, the accented capitals and their small
// letters). While adding (`modifiedRow` 0) any equal entry is a duplicate; while modifying row
// `modifiedRow`, only an equal entry in another row is, so a change of case alone is accepted.
bool IsDuplicateDescription(const std::vector<std::string>& descriptions, std::string_view typed,
                            std::size_t modifiedRow);

// The sort order of the type editors: ascending, case-sensitive, by the characters' codes
// (so upper-case letters come before lower-case ones: "Zinc" before "bolt").
bool DescriptionBefore(std::string_view a, std::string_view b);

} // namespace spanwright
