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

// Table 6
namespace {
constexpr double kCounterStruttingBeamAxis1[] = {40, 90};
constexpr double kCounterStruttingBeamAxis2[] = {2, 4, 6, 8, 10, 12};
constexpr double kCounterStruttingBeamAxis3[] = {1.8, 3.6};
constexpr double kCounterStruttingBeamAxis4[] = {1, 2};
constexpr double kCounterStruttingBeamAxis5[] = {0};
} // namespace
const SpanTableLayout& CounterStruttingBeamSpanTableLayout()
{
    static const SpanTableLayout layout{6,
                                        false,
                                        {kCounterStruttingBeamAxis1, kCounterStruttingBeamAxis2,
                                         kCounterStruttingBeamAxis3, kCounterStruttingBeamAxis4,
                                         kCounterStruttingBeamAxis5},
                                        SectionSet::OneLaminate,
                                        {}};
    return layout;
}
void LoadCounterStruttingBeamSpanTable() { LoadSpanTable(CounterStruttingBeamSpanTableLayout()); }

// Table 7
namespace {
constexpr double kHangingStruttingBeamAxis1[] = {40, 90};
constexpr double kHangingStruttingBeamAxis2[] = {2, 4, 6, 8, 10, 12};
constexpr double kHangingStruttingBeamAxis3[] = {1.8, 3.6};
constexpr double kHangingStruttingBeamAxis4[] = {1, 2};
constexpr double kHangingStruttingBeamAxis5[] = {0};
} // namespace
const SpanTableLayout& HangingStruttingBeamSpanTableLayout()
{
    static const SpanTableLayout layout{7,
                                        false,
                                        {kHangingStruttingBeamAxis1, kHangingStruttingBeamAxis2,
                                         kHangingStruttingBeamAxis3, kHangingStruttingBeamAxis4,
                                         kHangingStruttingBeamAxis5},
                                        SectionSet::OneLaminate,
                                        {}};
    return layout;
}
void LoadHangingStruttingBeamSpanTable() { LoadSpanTable(HangingStruttingBeamSpanTableLayout()); }

// Table 8
namespace {
constexpr double kCeilingRunnerBeamAxis1[] = {1.8, 2.4, 3, 3.6, 4.2, 4.8, 5.4, 6};
constexpr double kCeilingRunnerBeamAxis2[] = {0};
constexpr double kCeilingRunnerBeamAxis3[] = {0};
constexpr double kCeilingRunnerBeamAxis4[] = {0};
constexpr double kCeilingRunnerBeamAxis5[] = {0};
} // namespace
const SpanTableLayout& CeilingRunnerBeamSpanTableLayout()
{
    static const SpanTableLayout layout{8,
                                        false,
                                        {kCeilingRunnerBeamAxis1, kCeilingRunnerBeamAxis2, kCeilingRunnerBeamAxis3,
                                         kCeilingRunnerBeamAxis4, kCeilingRunnerBeamAxis5},
                                        SectionSet::OneLaminate,
                                        {}};
    return layout;
}
void LoadCeilingRunnerBeamSpanTable() { LoadSpanTable(CeilingRunnerBeamSpanTableLayout()); }

// Table 9
namespace {
constexpr double kCeilingCounterBeamAxis1[] = {1.8, 2.4, 3, 3.6, 4.2, 4.8};
constexpr double kCeilingCounterBeamAxis2[] = {0};
constexpr double kCeilingCounterBeamAxis3[] = {0};
constexpr double kCeilingCounterBeamAxis4[] = {0};
constexpr double kCeilingCounterBeamAxis5[] = {0};
} // namespace
const SpanTableLayout& CeilingCounterBeamSpanTableLayout()
{
    static const SpanTableLayout layout{9,
                                        false,
                                        {kCeilingCounterBeamAxis1, kCeilingCounterBeamAxis2, kCeilingCounterBeamAxis3,
                                         kCeilingCounterBeamAxis4, kCeilingCounterBeamAxis5},
                                        SectionSet::OneLaminate,
                                        {}};
    return layout;
}
void LoadCeilingCounterBeamSpanTable() { LoadSpanTable(CeilingCounterBeamSpanTableLayout()); }

// Table 10
namespace {
constexpr double kCeilingJoistBeamAxis1[] = {450, 600, 900, 1200};
constexpr double kCeilingJoistBeamAxis2[] = {1, 2};
constexpr double kCeilingJoistBeamAxis3[] = {0};
constexpr double kCeilingJoistBeamAxis4[] = {0};
constexpr double kCeilingJoistBeamAxis5[] = {0};
} // namespace
const SpanTableLayout& CeilingJoistBeamSpanTableLayout()
{
    static const SpanTableLayout layout{10,
                                        false,
                                        {kCeilingJoistBeamAxis1, kCeilingJoistBeamAxis2, kCeilingJoistBeamAxis3,
                                         kCeilingJoistBeamAxis4, kCeilingJoistBeamAxis5},
                                        SectionSet::OneLaminate,
                                        {}};
    return layout;
}
void LoadCeilingJoistBeamSpanTable() { LoadSpanTable(CeilingJoistBeamSpanTableLayout()); }

// Table 11
namespace {
constexpr double kVerandahBeamAxis1[] = {20, 40, 60, 90};
constexpr double kVerandahBeamAxis2[] = {1.8, 2.7, 3.6, 4.2};
constexpr double kVerandahBeamAxis3[] = {1, 2};
constexpr double kVerandahBeamAxis4[] = {1, 2};
constexpr double kVerandahBeamAxis5[] = {0};
} // namespace
const SpanTableLayout& VerandahBeamSpanTableLayout()
{
    static const SpanTableLayout layout{
        11,
        false,
        {kVerandahBeamAxis1, kVerandahBeamAxis2, kVerandahBeamAxis3, kVerandahBeamAxis4, kVerandahBeamAxis5},
        SectionSet::OneLaminate,
        {}};
    return layout;
}
void LoadVerandahBeamSpanTable() { LoadSpanTable(VerandahBeamSpanTableLayout()); }

// Table 12
namespace {
constexpr double kUpperStoreyLintelAxis1[] = {40, 90};
constexpr double kUpperStoreyLintelAxis2[] = {1.5, 3, 4.5, 6, 7.5};
constexpr double kUpperStoreyLintelAxis3[] = {0};
constexpr double kUpperStoreyLintelAxis4[] = {0};
constexpr double kUpperStoreyLintelAxis5[] = {0};
} // namespace
const SpanTableLayout& UpperStoreyLintelSpanTableLayout()
{
    static const SpanTableLayout layout{12,
                                        false,
                                        {kUpperStoreyLintelAxis1, kUpperStoreyLintelAxis2, kUpperStoreyLintelAxis3,
                                         kUpperStoreyLintelAxis4, kUpperStoreyLintelAxis5},
                                        SectionSet::Sections1To43,
                                        {}};
    return layout;
}
void LoadUpperStoreyLintelSpanTable() { LoadSpanTable(UpperStoreyLintelSpanTableLayout()); }

// Table 13
namespace {
constexpr double kLowerStoreyLintelAxis1[] = {40, 90};
constexpr double kLowerStoreyLintelAxis2[] = {2.4, 3.6, 4.8};
constexpr double kLowerStoreyLintelAxis3[] = {1.5, 3, 4.5, 6, 7.5};
constexpr double kLowerStoreyLintelAxis4[] = {0};
constexpr double kLowerStoreyLintelAxis5[] = {0};
} // namespace
const SpanTableLayout& LowerStoreyLintelSpanTableLayout()
{
    static const SpanTableLayout layout{13,
                                        false,
                                        {kLowerStoreyLintelAxis1, kLowerStoreyLintelAxis2, kLowerStoreyLintelAxis3,
                                         kLowerStoreyLintelAxis4, kLowerStoreyLintelAxis5},
                                        SectionSet::Sections1To43,
                                        {}};
    return layout;
}
void LoadLowerStoreyLintelSpanTable() { LoadSpanTable(LowerStoreyLintelSpanTableLayout()); }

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

// Table 15
namespace {
constexpr double kFloorBearerAxis1[] = {30, 40};
constexpr double kFloorBearerAxis2[] = {1.2, 1.8, 2.4, 3, 3.6, 4.2, 4.8, 5.4, 6};
constexpr double kFloorBearerAxis3[] = {1, 2};
constexpr double kFloorBearerAxis4[] = {0};
constexpr double kFloorBearerAxis5[] = {0};
} // namespace
const SpanTableLayout& FloorBearerSpanTableLayout()
{
    static const SpanTableLayout layout{
        15,
        false,
        {kFloorBearerAxis1, kFloorBearerAxis2, kFloorBearerAxis3, kFloorBearerAxis4, kFloorBearerAxis5},
        SectionSet::Sections1To43,
        {}};
    return layout;
}
void LoadFloorBearerSpanTable() { LoadSpanTable(FloorBearerSpanTableLayout()); }

// Table 16
namespace {
constexpr double kSingleStoreyBearerAxis1[] = {40, 90};
constexpr double kSingleStoreyBearerAxis2[] = {1.5, 3, 4.5, 6, 7.5};
constexpr double kSingleStoreyBearerAxis3[] = {1.2, 2.4, 3.6};
constexpr double kSingleStoreyBearerAxis4[] = {1, 2};
constexpr double kSingleStoreyBearerAxis5[] = {0};
} // namespace
const SpanTableLayout& SingleStoreyBearerSpanTableLayout()
{
    static const SpanTableLayout layout{16,
                                        false,
                                        {kSingleStoreyBearerAxis1, kSingleStoreyBearerAxis2, kSingleStoreyBearerAxis3,
                                         kSingleStoreyBearerAxis4, kSingleStoreyBearerAxis5},
                                        SectionSet::Sections1To43,
                                        {}};
    return layout;
}
void LoadSingleStoreyBearerSpanTable() { LoadSpanTable(SingleStoreyBearerSpanTableLayout()); }

// Table 18
namespace {
constexpr double kFloorPoleBearerAxis1[] = {30, 40};
constexpr double kFloorPoleBearerAxis2[] = {1.2, 1.8, 2.4, 3, 3.6, 4.2, 4.8, 5.4, 6};
constexpr double kFloorPoleBearerAxis3[] = {1, 2};
constexpr double kFloorPoleBearerAxis4[] = {0};
constexpr double kFloorPoleBearerAxis5[] = {0};
} // namespace
const SpanTableLayout& FloorPoleBearerSpanTableLayout()
{
    static const SpanTableLayout layout{18,
                                        false,
                                        {kFloorPoleBearerAxis1, kFloorPoleBearerAxis2, kFloorPoleBearerAxis3,
                                         kFloorPoleBearerAxis4, kFloorPoleBearerAxis5},
                                        SectionSet::TwoLaminates,
                                        {}};
    return layout;
}
void LoadFloorPoleBearerSpanTable() { LoadSpanTable(FloorPoleBearerSpanTableLayout()); }

// Table 19
namespace {
constexpr double kSingleStoreyPoleBearerAxis1[] = {40, 90};
constexpr double kSingleStoreyPoleBearerAxis2[] = {1.5, 3, 4.5, 6, 7.5};
constexpr double kSingleStoreyPoleBearerAxis3[] = {1.2, 2.4, 3.6};
constexpr double kSingleStoreyPoleBearerAxis4[] = {1, 2};
constexpr double kSingleStoreyPoleBearerAxis5[] = {0};
} // namespace
const SpanTableLayout& SingleStoreyPoleBearerSpanTableLayout()
{
    static const SpanTableLayout layout{19,
                                        false,
                                        {kSingleStoreyPoleBearerAxis1, kSingleStoreyPoleBearerAxis2,
                                         kSingleStoreyPoleBearerAxis3, kSingleStoreyPoleBearerAxis4,
                                         kSingleStoreyPoleBearerAxis5},
                                        SectionSet::TwoLaminates,
                                        {}};
    return layout;
}
void LoadSingleStoreyPoleBearerSpanTable() { LoadSpanTable(SingleStoreyPoleBearerSpanTableLayout()); }

} // namespace spanwright
