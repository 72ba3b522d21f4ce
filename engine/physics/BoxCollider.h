#pragma once
#include "engine/physics/Collider.h"

namespace vorn {

class BoxCollider : public Collider {
    VORN_COMPONENT(BoxCollider, Collider)
public:
    void VisitFields(FieldVisitor& v) override;
    void BuildLocalShape(ColliderShape& out) const override;

    // Width and height in the object's own space.
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);

private:
    Vec2 m_Size{1, 1};
};

}  // namespace vorn
