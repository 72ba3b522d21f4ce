#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace vorn {

void Graphic::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    Rect();
}

RectTransform& Graphic::Rect() {
    if (!m_Rect) {
        m_Rect = Owner().GetComponent<RectTransform>();
        if (!m_Rect) m_Rect = Owner().AddComponent<RectTransform>();
    }
    return *m_Rect;
}

Color Graphic::DrawnColor() const {
    return {color.r * m_Tint.r, color.g * m_Tint.g, color.b * m_Tint.b, color.a * m_Tint.a};
}

bool Graphic::HitTest(Vec2 world) {
    return Rect().ContainsWorldPoint(world);
}

VORN_REGISTER_COMPONENT_PLAIN(Graphic, "UI::Graphic");

}  // namespace vorn
