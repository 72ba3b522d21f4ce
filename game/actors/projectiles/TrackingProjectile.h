#pragma once
// A homing shot: each physics step it turns towards its target's centre (and, with autoRotate,
// faces it) until it first touches the target; a target that dies, leaves or changes sides is
// no longer followed, and the shot flies on straight.
#include "game/actors/projectiles/Projectile.h"

namespace vorn::game {

class TrackingProjectile : public Projectile {
    VORN_COMPONENT(TrackingProjectile, Projectile)
public:
    bool autoRotate = false;
    Ref<Creature> target;

    void VisitFields(FieldVisitor& v) override;
    void FixedUpdate() override;

    bool alreadyHit() const { return m_AlreadyHit; }

protected:
    void OnContact(Collider& other) override;

private:
    bool m_AlreadyHit = false;
};

}  // namespace vorn::game
