#pragma once
// A lobbed shot: its direction falls by `accelerationY` each physics step, so it flies a parabola
// and lands on the ground line of its fixed row (a lob that hits nothing simply lands). Its hits
// come from above, it passes over walls, and the projectile-speed talent leaves it alone.
#include "game/actors/projectiles/Projectile.h"

namespace vorn::game {

class Creature;

class PultProjectile : public Projectile {
    VORN_COMPONENT(PultProjectile, Projectile)
public:
    // The gravity of an aimed lob.
    static constexpr float kLobGravity = 9.8f;

    float accelerationY = 0;

    void VisitFields(FieldVisitor& v) override;
    void FixedUpdate() override;

    void Talent_ChangeProjectileSpeed() override {}
    Vec2 GetDamagePosition() const override { return {0, 1}; }
    void SpawnExplosion(bool notSort) override;

    // Aims the lob from the muzzle at the target's top, leading a walker by its walk: with a lob
    // speed of 1 it passes the aim point after 0.5 × √|distance| seconds.
    static void SetProjectilePhysicalProperty(PultProjectile& projectile, Vec2 point, const Creature& target);

protected:
    // A lob arcs over the lawn's walls (a throw along the top row rises above the top wall) and
    // only lands on its row.
    void OnContact(Collider& other) override;
};

}  // namespace vorn::game
