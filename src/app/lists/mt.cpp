/*
 * Picks the construction materials variant of TypeListEditor and publishes its grid.
 */
#include "app/lists/mt.h"

namespace spanwright {

MT::MT(QWidget* parent) : TypeListEditor(TypeListKind::ConstructionMaterials, parent), MaterialTypeGrid(Grid()) {}

} // namespace spanwright
