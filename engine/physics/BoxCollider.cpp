/*
 * Supplies a rectangle centred on the collider's offset, and reports size changes through
 * ShapeChanged so the physics world can refresh it.
 */
#include "engine/physics/BoxCollider.h"

namespace vorn {

void BoxCollider::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("size", m_Size);
}

void BoxCollider::BuildLocalShape(ColliderShape& out) const {
    out = ColliderShape::Box(Offset(), m_Size);
}

void BoxCollider::SetSize(Vec2 size) {
    m_Size = size;
    ShapeChanged();
}

VORN_REGISTER_COMPONENT_PLAIN(BoxCollider, "Physics::BoxCollider");

}  // namespace vorn
