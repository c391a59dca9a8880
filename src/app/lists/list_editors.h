#pragma once
// The three list editor windows. Each exists at most once; the main window finds it by kind.
//   LVLCosts  the LVL price editor ("LVL Lineal Metre Prices")
//   MT        the other construction materials editor ("Other Construction Materials")
//   OTMT      the other timber member type editor ("Other Timber Member Types"); when it closes the
//             list of other timber member types is read again from its file.
#include "app/lists/lvl_costs.h"
#include "app/lists/mt.h"
#include "app/lists/otmt.h"
