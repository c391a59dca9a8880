#pragma once
// The loaders of the 19 span tables. Each loads its table on first use and returns at once after.
#include "core/spandata/table_loader.h"

namespace spanwright {

void LoadRafterSpanTable();                  // table 1
void LoadHipValleyRafterSpanTable();         // table 2
void LoadRidgeBeamSpanTable();               // table 3
void LoadUnderpurlinSpanTable();             // table 4
void LoadStruttingBeamSpanTable();           // table 5
void LoadCounterStruttingBeamSpanTable();    // table 6
void LoadHangingStruttingBeamSpanTable();    // table 7
void LoadCeilingRunnerBeamSpanTable();       // table 8
void LoadCeilingCounterBeamSpanTable();      // table 9
void LoadCeilingJoistBeamSpanTable();        // table 10
void LoadVerandahBeamSpanTable();            // table 11
void LoadUpperStoreyLintelSpanTable();       // table 12
void LoadLowerStoreyLintelSpanTable();       // table 13
void LoadFloorJoistSpanTable();              // table 14
void LoadFloorBearerSpanTable();             // table 15
void LoadSingleStoreyBearerSpanTable();      // table 16
void LoadDoubleStoreyBearerSpanTable();      // table 17
void LoadFloorPoleBearerSpanTable();         // table 18
void LoadSingleStoreyPoleBearerSpanTable();  // table 19

// The description of each table, as its loader stores it.
const SpanTableLayout& RafterSpanTableLayout();
const SpanTableLayout& HipValleyRafterSpanTableLayout();
const SpanTableLayout& RidgeBeamSpanTableLayout();
const SpanTableLayout& UnderpurlinSpanTableLayout();
const SpanTableLayout& StruttingBeamSpanTableLayout();
const SpanTableLayout& CounterStruttingBeamSpanTableLayout();
const SpanTableLayout& HangingStruttingBeamSpanTableLayout();
const SpanTableLayout& CeilingRunnerBeamSpanTableLayout();
const SpanTableLayout& CeilingCounterBeamSpanTableLayout();
const SpanTableLayout& CeilingJoistBeamSpanTableLayout();
const SpanTableLayout& VerandahBeamSpanTableLayout();
const SpanTableLayout& UpperStoreyLintelSpanTableLayout();
const SpanTableLayout& LowerStoreyLintelSpanTableLayout();
const SpanTableLayout& FloorJoistSpanTableLayout();
const SpanTableLayout& FloorBearerSpanTableLayout();
const SpanTableLayout& SingleStoreyBearerSpanTableLayout();
const SpanTableLayout& DoubleStoreyBearerSpanTableLayout();
const SpanTableLayout& FloorPoleBearerSpanTableLayout();
const SpanTableLayout& SingleStoreyPoleBearerSpanTableLayout();

// By table number, 1 to 19.
using SpanTableLoader = void (*)();
SpanTableLoader LoaderOfTable(int table);
const SpanTableLayout& LayoutOfTable(int table);

}  // namespace spanwright
