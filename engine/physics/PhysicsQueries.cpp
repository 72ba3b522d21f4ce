// Overlap queries and ray casts of the physics world.
#include <box2d/b2_collision.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace vorn {

namespace {
// Box2D reports fixtures by their broad-phase boxes, so what is gathered here are candidates; the
// exact test follows in CollectOverlaps. Returning true keeps the query going.
struct CollectFixtures : b2QueryCallback {
    std::vector<Collider*>* out = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
        out->push_back(ColliderOf(fixture));
        return true;
    }
};

// Box2D's reporting order depends on the state of its tree, so results are put into creation order
// to be repeatable.
void SortByCreation(std::vector<Collider*>& list) {
    std::sort(list.begin(), list.end(),
              [](const Collider* a, const Collider* b) { return a->CreationOrder() < b->CreationOrder(); });
}

// A box 2e-4 wide around the point, just enough to find candidates in the broad phase; the
// fixture's own TestPoint decides afterwards.
b2AABB PointBox(Vec2 p) {
    b2AABB box;
    box.lowerBound = ToB2(p - Vec2{1e-4f, 1e-4f});
    box.upperBound = ToB2(p + Vec2{1e-4f, 1e-4f});
    return box;
}
}  // namespace

// Two stages: the broad phase fills m_Scratch, then the skipped collider, layers outside the mask
// and shapes failing the exact test are dropped. Callers run PrepareQuery first, both to have
// current fixtures and because SyncMoved uses m_Scratch too.
template <class Test>
void PhysicsWorld::CollectOverlaps(const b2AABB& area, const Collider* skip, LayerMask mask,
                                   std::vector<Collider*>& out, Test test) {
    m_Scratch.clear();
    CollectFixtures collect;
    collect.out = &m_Scratch;
    m_World->QueryAABB(&collect, area);
    out.clear();
    for (Collider* c : m_Scratch)
        if (c != skip && (mask & PhysicsLayers::Bit(c->Owner().Layer())) && test(*c->m_Fixture))
            out.push_back(c);
    SortByCreation(out);
}

// The area is the shape's bounding box at xf, while the exact test compares the two shapes at
// their world transforms. Index 0 suffices because circles and polygons have a single child shape.
std::vector<Collider*>& PhysicsWorld::OverlapShape(const b2Shape& shape, const b2Transform& xf,
                                                   const Collider* skip, LayerMask mask,
                                                   std::vector<Collider*>& out) {
    b2AABB area;
    shape.ComputeAABB(&area, xf, 0);
    CollectOverlaps(area, skip, mask, out, [&](const b2Fixture& f) {
        return b2TestOverlap(&shape, 0, f.GetShape(), 0, xf, f.GetBody()->GetTransform());
    });
    return out;
}

std::vector<Collider*>& PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees,
                                                 std::vector<Collider*>& out, LayerMask mask) {
    PrepareQuery();
    b2PolygonShape box;
    // SetAsBox takes half extents, and a flat polygon is not valid in Box2D. A size of (2, -1)
    // becomes half extents 1 and 0.5, while a side of 0 is raised to kMinShapeExtent before
    // halving.
    box.SetAsBox(std::max(std::fabs(size.x), kMinShapeExtent) * 0.5f,
                 std::max(std::fabs(size.y), kMinShapeExtent) * 0.5f);
    return OverlapShape(box, b2Transform(ToB2(center), b2Rot(angleDegrees * kDegToRad)), nullptr, mask, out);
}

std::vector<Collider*>& PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& out,
                                                    LayerMask mask) {
    PrepareQuery();
    b2CircleShape circle;
    // The minimum is halved because kMinShapeExtent is a full width and this is a radius.
    circle.m_radius = std::max(std::fabs(radius), kMinShapeExtent * 0.5f);
    return OverlapShape(circle, b2Transform(ToB2(center), b2Rot(0)), nullptr, mask, out);
}

std::vector<Collider*>& PhysicsWorld::OverlapPoint(Vec2 point, std::vector<Collider*>& out, LayerMask mask) {
    PrepareQuery();
    b2Vec2 p = ToB2(point);
    CollectOverlaps(PointBox(point), nullptr, mask, out, [&](const b2Fixture& f) { return f.TestPoint(p); });
    return out;
}

std::vector<Collider*>& PhysicsWorld::OverlapCollider(Collider& collider, std::vector<Collider*>& out,
                                                      LayerMask mask) {
    // Has to come before the fixture test, since it may create the fixture of a collider that was
    // still waiting. The collider itself is left out of the result, but others on the same body
    // are not.
    PrepareQuery();
    if (!collider.m_Fixture) {
        out.clear();
        return out;
    }
    return OverlapShape(*collider.m_Fixture->GetShape(), collider.m_Fixture->GetBody()->GetTransform(),
                        &collider, mask, out);
}

std::vector<RaycastHit>& PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                  std::vector<RaycastHit>& out, LayerMask mask) {
    PrepareQuery();
    out.clear();
    float length = direction.Length();
    // The comparisons are negated so that NaN fails them as well; infinite values need the
    // separate test. Such input gives an empty list.
    if (!(length > 0) || !(distance > 0) || !std::isfinite(length) || !std::isfinite(distance)) return out;
    Vec2 unit = direction / length;

    struct Collect : b2RayCastCallback {
        std::vector<RaycastHit>* out;
        LayerMask mask;
        float distance;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider* c = ColliderOf(f);
            // Box2D gives the hit as a fraction of the ray, so with a distance of 10 a fraction of
            // 0.25 is stored as 2.5.
            if (mask & PhysicsLayers::Bit(c->Owner().Layer()))
                out->push_back({c, FromB2(point), FromB2(normal), fraction * distance});
            return 1;  // keep going: every hit, not the nearest
        }
    } collect;
    collect.out = &out;
    collect.mask = mask;
    collect.distance = distance;
    m_World->RayCast(&collect, ToB2(origin), ToB2(origin + unit * distance));

    // Box2D does not report shapes the ray starts in; they are hit at the origin.
    std::vector<Collider*>& inside = m_Inside;
    // This call overwrites m_Scratch through CollectOverlaps, so its result goes to a list of its
    // own. Hits already in `out` stay untouched.
    OverlapPoint(origin, inside, mask);
    for (Collider* c : inside)
        if (std::none_of(out.begin(), out.end(), [&](const RaycastHit& h) { return h.collider == c; }))
            out.push_back({c, origin, -unit, 0});
    // Colliders around the origin have distance 0 and so come first; equal distances fall back to
    // creation order, which keeps the result repeatable.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->CreationOrder() < b.collider->CreationOrder();
    });
    return out;
}

// The overloads from here on return a new list on each call; those taking `out` let the caller
// reuse one.
std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) {
    std::vector<Collider*> out;
    OverlapBox(center, size, angleDegrees, out, mask);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    std::vector<Collider*> out;
    OverlapCircle(center, radius, out, mask);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask) {
    std::vector<Collider*> out;
    OverlapPoint(point, out, mask);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapCollider(Collider& collider, LayerMask mask) {
    std::vector<Collider*> out;
    OverlapCollider(collider, out, mask);
    return out;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 LayerMask mask) {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, distance, out, mask);
    return out;
}

}  // namespace vorn
