/*
 * Converts vectors both ways, recovers engine objects from Box2D user data, and turns a
 * ColliderShape into a Box2D shape ready to attach to a body.
 */
#pragma once
// Conversions between the engine's values and Box2D's, shared by the world and its queries.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace vorn {

class Collider;
struct PhysicsBody;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// The cast is unchecked, so the user data must hold a Collider pointer or zero; zero comes back as
// null.
inline Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}
inline PhysicsBody* LinkOf(b2Body* body) {
    return reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
}

// Holds whichever Box2D shape a ColliderShape becomes.
struct Box2DShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    // Points at one of the two members above, so use the object in place: a copy's pointer would
    // still refer to the original.
    b2Shape* shape = nullptr;

    explicit Box2DShape(const ColliderShape& s) {
        if (s.kind == ColliderShape::Kind::Circle) {
            circle.m_p = ToB2(s.center);
            circle.m_radius = s.radius;
            shape = &circle;
        } else {
            b2Vec2 points[ColliderShape::kMaxPoints];
            for (int i = 0; i < s.count; ++i) points[i] = ToB2(s.points[static_cast<size_t>(i)]);
            // Box2D's Set expects 3 to 8 points, which MapShape's polygons satisfy.
            polygon.Set(points, s.count);
            shape = &polygon;
        }
    }
};

}  // namespace vorn
