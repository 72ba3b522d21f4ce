/*
 * Holds a body's settings and passes them on to its Box2D body while one exists. Enabling and
 * disabling hand the component to PhysicsWorld, which manages the link used here. Setters store
 * the value first, so it survives while there is no body, and getters prefer the live body's
 * state.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/b2_body.h>

#include "engine/core/Object.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/PhysicsWorld.h"

namespace vorn {

Rigidbody::~Rigidbody() {
    // Passes false for deliverExits, unlike OnDisable, so that no exit contacts are delivered for
    // an object already being destroyed.
    if (m_World) m_World->RemoveBody(*this, false);
}

void Rigidbody::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("bodyType", m_BodyType);
    v.Field("gravityScale", m_GravityScale);
    v.Field("fixedRotation", m_FixedRotation);
    v.Field("velocity", m_Velocity);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (m_World) m_World->RemoveBody(*this);
}

void Rigidbody::SetBodyType(BodyType type) {
    if (m_BodyType == type) return;
    // Stored before RefreshBody, which is given only the component and has to find the new type in
    // it.
    m_BodyType = type;
    if (m_World) m_World->RefreshBody(*this);
}

// A static body reports zero even if a velocity was set; the stored value shows again once the
// type changes.
Vec2 Rigidbody::Velocity() const {
    if (m_Link.body && m_BodyType != BodyType::Static) return FromB2(m_Link.body->GetLinearVelocity());
    return m_BodyType == BodyType::Static ? Vec2{} : m_Velocity;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    m_Velocity = velocity;
    if (m_Link.body && m_BodyType != BodyType::Static) m_Link.body->SetLinearVelocity(ToB2(velocity));
}

void Rigidbody::SetGravityScale(float scale) {
    m_GravityScale = scale;
    // Only a dynamic body takes the scale: a kinematic one is kept at gravity scale 0 in Box2D and
    // would start to fall. The field still remembers the value.
    if (m_Link.body && m_BodyType == BodyType::Dynamic) m_Link.body->SetGravityScale(scale);
}

void Rigidbody::SetFixedRotation(bool fixed) {
    m_FixedRotation = fixed;
    if (m_Link.body && m_BodyType == BodyType::Dynamic) m_Link.body->SetFixedRotation(fixed);
}

Vec2 Rigidbody::Position() const {
    return m_Link.body ? FromB2(m_Link.body->GetPosition()) : GetTransform().Position().xy();
}

float Rigidbody::Rotation() const {
    // Box2D angles are in radians, so a quarter turn of about 1.571 is returned as 90.
    return m_Link.body ? m_Link.body->GetAngle() * kRadToDeg : GetTransform().Rotation();
}

void Rigidbody::MovePosition(Vec2 position) {
    m_MoveTarget = position;
    // A body still waiting to be made may queue a move too; outside the world only the target is
    // stored.
    if (m_World && (m_Link.body || m_Pending)) m_World->QueueMove(*this);
}

VORN_REGISTER_COMPONENT_PLAIN(Rigidbody, "Physics::Rigidbody");

}  // namespace vorn
