// One search of each member type on its built-in table, as a loaded table is searched when Find
// Members is pressed.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "core/calculator/finder.h"
#include "core/spantables/lvl_sections.h"

using namespace spanwright;

namespace {

// A complete panel per member type.
const std::vector<std::string> kPanels[kMemberTypeCount] = {
    {"Span=4.5", "R1_SpanType=0", "R1_Overhang=1", "R1_OverhangSpan=0.6", "R1_RafterSpacing=1", "R1_RoofWeight=1",
     "R1_WindZone=0"},
    {"Span=4.2", "R2_SpanType=1", "R2_RoofWeight=2", "R2_WindZone=1"},
    {"Span=4.2", "RB1_SpanType=0", "RB1_RLW_R1=3", "RB1_RLW_R2=4.5", "RB1_RoofLoadWidth=3.75", "RB1_RoofWeight=1",
     "RB1_WindZone=0"},
    {"Span=3.6", "RB2_SpanType=1", "RB2_RoofLoadWidth=2.7", "RB2_RoofWeight=0", "RB2_WindZone=1"},
    {"Span=3.6", "RB3_RoofAreaSupported=10.5", "RB3_RoofWeight=0", "RB3_WindZone=0"},
    {"Span=4.2", "RB4_RoofAreaSupported=10.5", "RB4_CeilingLoadWidth=2.75", "RB4_RoofWeight=1", "RB4_WindZone=1"},
    {"Span=3", "RB5_RoofAreaSupported=3", "RB5_CeilingLoadWidth=1.8", "RB5_RoofWeight=0", "RB5_WindZone=0"},
    {"Span=3.2", "CB1_CeilingLoadWidth=3.6"},
    {"Span=3", "CB2_CeilingLoadWidth=2"},
    {"Span=4.8", "CB3_SpanType=1", "CB3_CeilingJoistSpacing=3"},
    {"Span=4.5", "VBM_SpanType=0", "VBM_RoofLoadWidth=2.7", "VBM_RoofWeight=0", "VBM_WindZone=0"},
    {"Span=2.4", "L1_RoofLoadWidth=2.7", "L1_RoofWeight=0"},
    {"Span=3", "L2_RoofLoadWidth=2.2", "L2_FloorLoadWidth=3", "L2_RoofWeight=1"},
    {"Span=3.2", "FJ_SpanType=0", "FJ_Overhang=1", "FJ_OverhangSpan=0.6", "FJ_JoistSpacing=2", "FJ_FloorWeight=1",
     "FJ_FloorLiveLoad=0"},
    {"Span=4.2", "B1_SpanType=0", "B1_FLW_BearerType=1", "B1_FLW_J1=3.6", "B1_FLW_J2=3.0", "B1_FloorLoadWidth=3.3",
     "B1_FloorWeight=0"},
    {"Span=3.6", "B2_SpanType=1", "B2_RoofLoadWidth=3.6", "B2_FloorLoadWidth=3.3", "B2_RoofWeight=1"},
    {"Span=3", "B3_SpanType=0", "B3_RoofLoadWidth=4.2", "B3_FloorLoadWidth_L2=3.3", "B3_FloorLoadWidth_L1=2.1",
     "B3_RoofWeight=1"},
    {"Span=5", "B4_SpanType=1", "B4_FloorLoadWidth=6", "B4_FloorWeight=1"},
    {"Span=3", "B5_SpanType=0", "B5_RoofLoadWidth=4.5", "B5_FloorLoadWidth=2.4", "B5_RoofWeight=0"},
};

// Member types count from 1 and the rows of kPanels from 0, so type 1 takes the first row; a row
// moved or inserted there shifts the panels of the types after it. The set-up and the filling of
// the panel lie outside the timed loop.
void BM_FindMembers(benchmark::State& state, int memberType)
{
    SetUpLVLSections();
    DefineSpanTables();
    PanelSnapshot panel;
    // Each text is split at its first equals sign and applied in the order listed: Span=4.5 gives
    // the name Span and the value 4.5.
    for (const auto& pair : kPanels[memberType - 1]) {
        const auto equals = pair.find('=');
        ApplyPanelAssignment(MemberTypeDescriptionOf(memberType), panel, pair.substr(0, equals),
                             pair.substr(equals + 1));
    }
    // Nothing has loaded the table yet, so the first search loads it (in the program the calculator
    // loads it as it prepares its panel) and the timed searches search a loaded table.
    if (FindMembers(memberType, panel).outcome != SearchOutcome::MembersFound) {
        // SkipWithError only marks the run as failed and does not leave the function; the return
        // does.
        state.SkipWithError("the panel finds nothing");
        return;
    }
    // DoNotOptimize makes the result count as used, so the compiler cannot drop a search whose
    // outcome nothing reads.
    for (auto _ : state) benchmark::DoNotOptimize(FindMembers(memberType, panel));
}

// Initialising this constant runs the lambda as the program starts up, so the benchmarks are
// registered by the time the library looks for them; the returned value has no other use.
const bool kRegistered = [] {
    // One benchmark per member type, counted from 1 up to and including kMemberTypeCount; the type
    // is stored with the registration and passed to BM_FindMembers after the state.
    for (int type = 1; type <= kMemberTypeCount; ++type)
        benchmark::RegisterBenchmark(("BM_FindMembers/" + std::string(MemberTypeCode(type))).c_str(), BM_FindMembers,
                                     type)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
