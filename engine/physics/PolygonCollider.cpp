/*
 * Turns an editable list of corners into the polygon shape the physics world uses. Corners are
 * plain data until BuildLocalShape copies them out, and SetPoints replaces the list and then
 * reports the change through ShapeChanged.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>

namespace vorn {

void PolygonCollider::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("points", m_Points);
}

void PolygonCollider::BuildLocalShape(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ColliderShape::Kind::Polygon;
    // Corners past Box2D's limit are dropped; the world warns when the shape it gets differs.
    out.count = static_cast<int>(std::min(m_Points.size(), static_cast<size_t>(ColliderShape::kMaxPoints)));
    // Offset is added here, so m_Points itself stays unshifted: corner (0.5, -0.5) with offset (1,
    // 0) comes out as (1.5, -0.5).
    for (int i = 0; i < out.count; ++i)
        out.points[static_cast<size_t>(i)] = m_Points[static_cast<size_t>(i)] + Offset();
    // Records the dropped corners, since count alone cannot show them: ten points give count 8 and
    // clipped true.
    out.clipped = m_Points.size() > static_cast<size_t>(ColliderShape::kMaxPoints);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    m_Points = std::move(points);
    ShapeChanged();
}

VORN_REGISTER_COMPONENT_PLAIN(PolygonCollider, "Physics::PolygonCollider");

}  // namespace vorn
