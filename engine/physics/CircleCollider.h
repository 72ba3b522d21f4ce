/*
 * Collider whose outline is a circle; the radius is in the object's own space, before the object's
 * scale is applied.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace vorn {

class CircleCollider : public Collider {
    VORN_COMPONENT(CircleCollider, Collider)
public:
    void VisitFields(FieldVisitor& v) override;
    void BuildLocalShape(ColliderShape& out) const override;

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    float m_Radius = 0.5f;
};

}  // namespace vorn
