/*
 * Supplies a circle centred on the collider's offset, and reports radius changes through
 * ShapeChanged so the physics world can refresh it.
 */
#include "engine/physics/CircleCollider.h"

namespace vorn {

void CircleCollider::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("radius", m_Radius);
}

void CircleCollider::BuildLocalShape(ColliderShape& out) const {
    out = ColliderShape::Circle(Offset(), m_Radius);
}

void CircleCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

VORN_REGISTER_COMPONENT_PLAIN(CircleCollider, "Physics::CircleCollider");

}  // namespace vorn
