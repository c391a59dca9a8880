/*
 * Describes table 1 as five axes and the one-laminate section set, and passes that to the common
 * load step.
 */
#include "core/spandata/loaders.h"
namespace spanwright {
// Table 1
namespace {
constexpr double kRafterAxis1[] = {20, 40, 60, 90};
constexpr double kRafterAxis2[] = {450, 600, 900, 1200};
constexpr double kRafterAxis3[] = {1, 2};
constexpr double kRafterAxis4[] = {1, 2};
constexpr double kRafterAxis5[] = {0};
}  // namespace
const SpanTableLayout& RafterSpanTableLayout()
{
    // The layout holds spans over the arrays above, not copies, so those arrays must outlive it.
    static const SpanTableLayout layout{
        1, true, {kRafterAxis1, kRafterAxis2, kRafterAxis3, kRafterAxis4, kRafterAxis5}, SectionSet::OneLaminate, {}};
    return layout;
}
void LoadRafterSpanTable() { LoadSpanTable(RafterSpanTableLayout()); }

}
