/*
 * Copies a successful search over the kept one; other searches return before anything is changed.
 */
#include "core/calculator/calculator_results.h"

namespace spanwright {

bool CalculatorResults::Take(const SearchResult& result)
{
    if (result.outcome != SearchOutcome::MembersFound) return false;
    search = result;
    for (std::size_t i = 0; i < 5; ++i) {
        // An entry without a value skips its slot.
        if (result.ResultParameterTexts[i]) resultParameterTexts[i] = *result.ResultParameterTexts[i];
        if (result.SpanTableParameterValues[i]) spanTableParameterValues[i] = *result.SpanTableParameterValues[i];
    }
    return true;
}

} // namespace spanwright
