/*
 * Turns a span table number into that table's loader or its layout, through one constant array of
 * function pointers. Both lookups share one range check, so a number outside the array raises
 * std::out_of_range.
 */
#include "core/spandata/loaders.h"

#include <stdexcept>

namespace spanwright {

namespace {
struct TableEntryPoints {
    SpanTableLoader loader;
    // A function, not a reference: the array stays constexpr while a layout such as the ridge
    // beam's, a static inside its function, is built on first call.
    const SpanTableLayout& (*layout)();
};

// Position decides the number, so the order must hold: the third row serves table 3. A row left
// out would still compile, shifting later tables and leaving null pointers at the end.
constexpr TableEntryPoints kTables[kSpanTableCount] = {
    {LoadRafterSpanTable, RafterSpanTableLayout},
    {LoadHipValleyRafterSpanTable, HipValleyRafterSpanTableLayout},
    {LoadRidgeBeamSpanTable, RidgeBeamSpanTableLayout},
    {LoadUnderpurlinSpanTable, UnderpurlinSpanTableLayout},
    {LoadStruttingBeamSpanTable, StruttingBeamSpanTableLayout},
    {LoadCounterStruttingBeamSpanTable, CounterStruttingBeamSpanTableLayout},
    {LoadHangingStruttingBeamSpanTable, HangingStruttingBeamSpanTableLayout},
    {LoadCeilingRunnerBeamSpanTable, CeilingRunnerBeamSpanTableLayout},
    {LoadCeilingCounterBeamSpanTable, CeilingCounterBeamSpanTableLayout},
    {LoadCeilingJoistBeamSpanTable, CeilingJoistBeamSpanTableLayout},
    {LoadVerandahBeamSpanTable, VerandahBeamSpanTableLayout},
    {LoadUpperStoreyLintelSpanTable, UpperStoreyLintelSpanTableLayout},
    {LoadLowerStoreyLintelSpanTable, LowerStoreyLintelSpanTableLayout},
    {LoadFloorJoistSpanTable, FloorJoistSpanTableLayout},
    {LoadFloorBearerSpanTable, FloorBearerSpanTableLayout},
    {LoadSingleStoreyBearerSpanTable, SingleStoreyBearerSpanTableLayout},
    {LoadDoubleStoreyBearerSpanTable, DoubleStoreyBearerSpanTableLayout},
    {LoadFloorPoleBearerSpanTable, FloorPoleBearerSpanTableLayout},
    {LoadSingleStoreyPoleBearerSpanTable, SingleStoreyPoleBearerSpanTableLayout},
};

const TableEntryPoints& EntryPoints(int table)
{
    // Numbers start at 1, so 0 is refused and 19 reads index 18.
    if (table < 1 || table > kSpanTableCount) throw std::out_of_range("no span table " + std::to_string(table));
    return kTables[table - 1];
}
}  // namespace

// Hands back the loader without running it; the caller makes the call that loads the table.
SpanTableLoader LoaderOfTable(int table) { return EntryPoints(table).loader; }
const SpanTableLayout& LayoutOfTable(int table) { return EntryPoints(table).layout(); }

}  // namespace spanwright
