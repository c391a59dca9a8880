/*
 * Duplicates are found on trimmed, case-folded text but sorting uses the text as it stands, so
 * "Bolt" and "bolt" are duplicates yet sort apart.
 */
#include "core/lists/type_list_rules.h"

#include "core/util/text.h"

namespace spanwright {

namespace {

// A description as the duplicate test compares it.
std::u32string Folded(std::string_view text) { return CaseFolded(TrimBlanks(text)); }

} // namespace

bool IsDuplicateDescription(const std::vector<std::string>& descriptions, std::string_view typed,
                            std::size_t modifiedRow)
{
    const std::u32string wanted = Folded(typed);
    // Rows start at 1, so a modifiedRow of 0 excludes none.
    for (std::size_t row = 1; row <= descriptions.size(); ++row)
        if (row != modifiedRow && Folded(descriptions[row - 1]) == wanted) return true;
    return false;
}

bool DescriptionBefore(std::string_view a, std::string_view b) { return a < b; }

} // namespace spanwright
