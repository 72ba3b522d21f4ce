#pragma once
// Base of the box, circle and polygon colliders. A collider is in the physics world while it is
// enabled on an active object: it joins at the next physics step or query after enabling, on
// the nearest enabled rigid body of its object or its parents, or on a static body of its own.
// Disabling it leaves the world at once, and the exits of its trigger contacts are delivered
// inside that call. Contacts go to every component of the collider's own object.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsBody.h"

class b2Fixture;

namespace vorn {

class PhysicsWorld;
class Rigidbody;

// An axis-aligned box in world space.
struct Bounds {
    Vec2 min{}, max{};
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Collider : public Component {
    VORN_COMPONENT(Collider, Component)
public:
    Collider();
    ~Collider() override;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger);
    // Shift of the shape's centre in the object's own space; scales and turns with the object.
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset);

    // In the world with a shape that contacts and queries see (from the first step or query
    // after enabling on).
    bool IsInWorld() const { return m_Fixture != nullptr; }
    // The rigid body it moves with; null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // World bounds of the shape; the object's position while not in the world.
    Bounds GetBounds() const;
    // Whether the world point lies inside the shape (false while not in the world).
    bool OverlapPoint(Vec2 worldPoint);
    // Queries list colliders in this order.
    uint64_t CreationOrder() const { return m_Order; }

    // The shape in the object's own space, before the object's scale and rotation.
    virtual void BuildLocalShape(ColliderShape& out) const = 0;

protected:
    // Subclasses call this when a setter changes their shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactDispatcher;

    bool m_IsTrigger = false;
    Vec2 m_Offset{};
    uint64_t m_Order = 0;

    // Kept by the physics world.
    PhysicsWorld* m_World = nullptr;
    b2Fixture* m_Fixture = nullptr;
    PhysicsBody* m_Body = nullptr;  // the body the fixture hangs on
    PhysicsBody m_OwnBody;          // used when no rigid body carries the collider
    Affine2 m_ShapeToBody{};
    int m_Layer = 0;
    uint32_t m_Generation = 0;  // bumped whenever the fixture is made or destroyed
    size_t m_RegistryIndex = SIZE_MAX;
    bool m_Pending = false;
    bool m_ShapeWarned = false;
    std::vector<uint32_t> m_PairSlots;  // trigger pairs it takes part in
};

}  // namespace vorn
