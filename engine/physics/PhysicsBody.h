#pragma once
// The world's record of one Box2D body: the object whose transform it follows, the colliders
// attached to it and the pose last exchanged with that transform. A rigid body owns one; so
// does every collider without a rigid body above it (a static body of its own).
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BodyType.h"

class b2Body;

namespace vorn {

class Object;
class Collider;
class Rigidbody;

struct PhysicsBody {
    b2Body* body = nullptr;
    Object* object = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for a collider's own static body
    BodyType type = BodyType::Static;
    Vec2 syncedPosition{};
    float syncedRotation = 0;
    std::vector<Collider*> colliders;
    size_t registryIndex = 0;
};

}  // namespace vorn
