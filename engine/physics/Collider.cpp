/*
 * Connects a collider component to the physics world: enabling adds it, disabling or destroying it
 * removes it, and setters ask the world to refresh what changed. The world pointer doubles as the
 * membership flag, so setters on a collider outside the world just store the value. Readers first
 * let the world catch up on pending work, and only then look at the body or fixture.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RuntimeState.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/PhysicsWorld.h"

namespace vorn {

namespace {
// Queries list colliders in creation order; the count starts again with each runtime.
struct CreationOrder final : EngineModule {
    uint64_t next = 1;
};
uint64_t NextOrder() {
    return RuntimeState<CreationOrder>("the collider creation order").next++;
}
}  // namespace

// The order is fixed at construction, so disabling and enabling again does not move a collider in
// query results.
Collider::Collider() : m_Order(NextOrder()) {}

Collider::~Collider() {
    if (m_World) m_World->RemoveCollider(*this, false);
}

void Collider::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("isTrigger", m_IsTrigger);
    v.Field("offset", m_Offset);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (m_World) m_World->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (m_IsTrigger == trigger) return;
    m_IsTrigger = trigger;
    if (m_World) m_World->RefreshTrigger(*this);
}

void Collider::SetOffset(Vec2 offset) {
    m_Offset = offset;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (m_World) m_World->RefreshShape(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Joining is deferred, so without this flush a freshly enabled collider could still show no
    // body.
    if (m_World) m_World->FlushPending();
    return m_Body ? m_Body->rigidbody : nullptr;
}

Bounds Collider::GetBounds() const {
    if (m_World) m_World->PrepareQuery();
    if (!m_Fixture) {
        Vec2 p = Owner().GetTransform().Position().xy();
        return {p, p};
    }
    // Read after PrepareQuery, which may create or replace the fixture.
    const b2Transform& xf = m_Fixture->GetBody()->GetTransform();
    const b2Shape* shape = m_Fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<const b2CircleShape*>(shape);
        Vec2 c = FromB2(b2Mul(xf, circle->m_p));
        // Rotation leaves a circle's extent alone, so the radius serves for both axes.
        Vec2 r{circle->m_radius, circle->m_radius};
        return {c - r, c + r};
    }
    // The corners themselves, without the thin skin Box2D keeps around polygons.
    auto* polygon = static_cast<const b2PolygonShape*>(shape);
    // Starting from a real corner, not from zero, keeps the origin out of the box when the shape
    // lies elsewhere.
    Vec2 first = FromB2(b2Mul(xf, polygon->m_vertices[0]));
    Bounds b{first, first};
    for (int i = 1; i < polygon->m_count; ++i) {
        Vec2 p = FromB2(b2Mul(xf, polygon->m_vertices[i]));
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

bool Collider::OverlapPoint(Vec2 worldPoint) {
    if (m_World) m_World->PrepareQuery();
    return m_Fixture && m_Fixture->TestPoint(ToB2(worldPoint));
}

VORN_REGISTER_COMPONENT_PLAIN(Collider, "Physics::Collider");

}  // namespace vorn
