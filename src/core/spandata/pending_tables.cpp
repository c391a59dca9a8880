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

// Table 4
namespace {
constexpr double kUnderpurlinAxis1[] = {20, 40, 60, 90};
constexpr double kUnderpurlinAxis2[] = {1.8, 2.4, 3, 3.6, 4.2};
constexpr double kUnderpurlinAxis3[] = {1, 2};
constexpr double kUnderpurlinAxis4[] = {1, 2};
constexpr double kUnderpurlinAxis5[] = {0};
} // namespace
const SpanTableLayout& UnderpurlinSpanTableLayout()
{
    static const SpanTableLayout layout{
        4,
        false,
        {kUnderpurlinAxis1, kUnderpurlinAxis2, kUnderpurlinAxis3, kUnderpurlinAxis4, kUnderpurlinAxis5},
        SectionSet::OneLaminate,
        {}};
    return layout;
}
void LoadUnderpurlinSpanTable() { LoadSpanTable(UnderpurlinSpanTableLayout()); }

// Table 14
namespace {
constexpr double kFloorJoistAxis1[] = {30, 40, 70};
constexpr double kFloorJoistAxis2[] = {300, 400, 450, 600};
constexpr double kFloorJoistAxis3[] = {1, 2};
constexpr double kFloorJoistAxis4[] = {1.5, 2, 3};
constexpr double kFloorJoistAxis5[] = {0};
} // namespace
const SpanTableLayout& FloorJoistSpanTableLayout()
{
    static const SpanTableLayout layout{
        14,
        true,
        {kFloorJoistAxis1, kFloorJoistAxis2, kFloorJoistAxis3, kFloorJoistAxis4, kFloorJoistAxis5},
        SectionSet::OneLaminate,
        {}};
    return layout;
}
void LoadFloorJoistSpanTable() { LoadSpanTable(FloorJoistSpanTableLayout()); }

} // namespace spanwright
