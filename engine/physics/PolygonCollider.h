#pragma once
// A convex outline of three to eight corners. Content that gives more corners, or a concave
// outline, gets its convex hull (of the first eight) and a warning naming the object.
#include <vector>

#include "engine/physics/Collider.h"

namespace vorn {

class PolygonCollider : public Collider {
    VORN_COMPONENT(PolygonCollider, Collider)
public:
    void VisitFields(FieldVisitor& v) override;
    void BuildLocalShape(ColliderShape& out) const override;

    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec2> points);

private:
    std::vector<Vec2> m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

}  // namespace vorn
