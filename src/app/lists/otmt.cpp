/*
 * Picks the other timber member types variant of TypeListEditor and rereads that list on
 * unloading.
 */
#include "app/lists/otmt.h"

#include "core/lists/other_timber_member_types.h"

namespace spanwright {

// The base constructor runs first, so the grid and the hint exist when these pointers copy them.
OTMT::OTMT(QWidget* parent)
    : TypeListEditor(TypeListKind::OtherTimberMemberTypes, parent), MemberTypeGrid(Grid()), lbl(DimensionHint)
{
}

void OTMT::Unload()
{
    hide();
    LoadOtherTimberMemberTypes();
}

} // namespace spanwright
