/*
 * Exposes the palette's colours and ranges as named fields and registers it as a data asset.
 */
#include "game/demo/DrifterPalette.h"

namespace vorn::demo {

void DrifterPalette::VisitFields(FieldVisitor& v) {
    v.Field("colors", colors);
    v.Field("maxSpeed", maxSpeed);
    v.Field("sizeRange", sizeRange);
}

VORN_REGISTER_DATA_ASSET(DrifterPalette, "Demo::DrifterPalette");

}  // namespace vorn::demo
