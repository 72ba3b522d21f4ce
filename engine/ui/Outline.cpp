/*
 * Hands the outline's colour, offset distance and opacity switch to the visitor, after the base
 * fields.
 */
#include "engine/ui/Outline.h"

namespace vorn {

void Outline::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("effectColor", effectColor);
    v.Field("effectDistance", effectDistance);
    v.Field("useGraphicAlpha", useGraphicAlpha);
}

VORN_REGISTER_COMPONENT_PLAIN(Outline, "UI::Outline");

}  // namespace vorn
