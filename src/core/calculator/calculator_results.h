#pragma once
// What a calculator window keeps of its searches: the last search that found members, and the texts
// it shows and prints for the design characteristics and the span-table parameters.
//
// A search that found members replaces the last one whole, but it writes only the texts of the
// characteristics and axes its member type has: the others keep what an earlier search wrote. A
// search that found nothing (an input error, no members) changes nothing, so the window goes on
// showing, and printing, the results it had.
#include <array>
#include <string>

#include "core/calculator/finder.h"

namespace spanwright {

struct CalculatorResults {
    // The last search that found members; before the first, a search without members.
    SearchResult search;
    // ResultParameterTexts 1 to 5: the texts printed beside the design characteristics.
    std::array<std::string, 5> resultParameterTexts;
    // The captions of SpanTableParameterValue 1 to 5, "&&" for "&" as labels take them.
    std::array<std::string, 5> spanTableParameterValues;

    // The number of members found, 0 before the first search that found any.
    int MembersFoundCount() const { return search.MembersFoundCount(); }

    // Takes a search: one that found members becomes the last search and writes the texts it gives;
    // any other is left aside. Answers whether it was taken.
    bool Take(const SearchResult& result);
};

} // namespace spanwright
