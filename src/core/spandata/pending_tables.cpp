// Tables whose span data is not built in yet: their loaders make the axes, and every cell stays
// empty, so a search on them finds nothing. Each table's own data source replaces its block here.
#include "core/spandata/loaders.h"

namespace spanwright {

// Table 3
namespace {
constexpr double kRidgeBeamAxis1[] = {20, 40, 60, 90};
constexpr double kRidgeBeamAxis2[] = {1.5, 3, 4.5, 6, 7.5};
constexpr double kRidgeBeamAxis3[] = {1, 2};
constexpr double kRidgeBeamAxis4[] = {1, 2};
constexpr double kRidgeBeamAxis5[] = {0};
} // namespace
const SpanTableLayout& RidgeBeamSpanTableLayout()
{
    static const SpanTableLayout layout{
        3,
        true,
        {kRidgeBeamAxis1, kRidgeBeamAxis2, kRidgeBeamAxis3, kRidgeBeamAxis4, kRidgeBeamAxis5},
        SectionSet::Sections1To43,
        {}};
    return layout;
}
void LoadRidgeBeamSpanTable() { LoadSpanTable(RidgeBeamSpanTableLayout()); }

} // namespace spanwright
