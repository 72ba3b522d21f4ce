#pragma once
// A shooter that fires a star of shots from its middle: n = projectCount + 2 × extra pairs,
// evenly spread from `startAngle`, each flying low over every row it crosses. It fires when a
// ray along any of those directions meets an enemy.
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "game/actors/plants/Shooter.h"

namespace vorn::game {

class NovaShooter : public Shooter {
    VORN_COMPONENT(NovaShooter, Shooter)
public:
    static constexpr float kRayLength = 15;
    static constexpr float kShotHeight = 0.5f;

    int projectCount = 8;
    float startAngle = 0;

    void VisitFields(FieldVisitor& v) override;
    bool HaveEnemy() override;
    void Shoot() override;

    int ShotCount() const { return projectCount + 2 * extraProjectileCount; }
    // The direction of the i-th shot of a volley, in degrees.
    float ShotAngle(int i) const;

private:
    Vec2 Muzzle() const;

    std::vector<RaycastHit> m_RayHits;
};

}  // namespace vorn::game
