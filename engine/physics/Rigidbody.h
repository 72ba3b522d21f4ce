#pragma once
// A body that carries the colliders of its object and its children. Kinematic bodies move by
// code: a velocity, or MovePosition to reach a point at the next step; code may also move their
// transform, which the world follows before each step. Dynamic bodies fall (gravity × gravity
// scale) and land on solid colliders, reporting collision enter.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyType.h"
#include "engine/physics/PhysicsBody.h"

namespace vorn {

class PhysicsWorld;

class Rigidbody : public Component {
    VORN_COMPONENT(Rigidbody, Component)
public:
    ~Rigidbody() override;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    BodyType GetBodyType() const { return m_BodyType; }
    // Changing the type rebuilds the body: its trigger contacts end and begin again.
    void SetBodyType(BodyType type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return m_FixedRotation; }
    void SetFixedRotation(bool fixed);

    // World position and rotation (degrees) of the body; the transform's while not in the world.
    Vec2 Position() const;
    float Rotation() const;
    // Reaches the point during the next physics step, sweeping through what lies between (a
    // kinematic body); dynamic and static bodies are placed there before the step.
    void MovePosition(Vec2 position);

    bool IsInWorld() const { return m_Link.body != nullptr; }

private:
    friend class PhysicsWorld;

    BodyType m_BodyType = BodyType::Kinematic;
    float m_GravityScale = 1;
    bool m_FixedRotation = true;
    Vec2 m_Velocity{};  // kept while the body is out of the world

    PhysicsWorld* m_World = nullptr;
    PhysicsBody m_Link;
    bool m_Pending = false;
    bool m_HasMoveTarget = false;
    Vec2 m_MoveTarget{};
    Vec2 m_VelocityBeforeMove{};
};

}  // namespace vorn
