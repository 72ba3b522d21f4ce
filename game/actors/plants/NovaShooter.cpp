/*
 * Aims and fires one volley around a single middle point. The enemy check and the volley take
 * their directions from the same ShotAngle, so a ray that meets an enemy matches the path of a
 * shot.
 */
#include "game/actors/plants/NovaShooter.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

namespace {
constexpr float kRightMargin = 1;
}  // namespace

void NovaShooter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("projectCount", projectCount);
    v.Field("startAngle", startAngle);
}

float NovaShooter::ShotAngle(int i) const {
    // Eight shots from startAngle 0 stand 45 degrees apart, so shot 3 leaves at 135; one extra
    // pair makes ten shots, 36 degrees apart. Callers must have a positive ShotCount, since it is
    // the divisor.
    return 360.0f / static_cast<float>(ShotCount()) * static_cast<float>(i) + startAngle;
}

Vec2 NovaShooter::Muzzle() const {
    // Not mirrored: a star looks the same either way.
    return GetTransform().Position().xy() + shootPoint;
}

bool NovaShooter::HaveEnemy() {
    const int n = ShotCount();
    if (n <= 0) return false;
    GridSystem* grid = GridSystem::Current();
    const Vec2 from = Muzzle();
    for (int i = 0; i < n; ++i) {
        for (const RaycastHit& hit :
             PhysicsWorld::Get().RaycastAll(from, Projectile::Heading(ShotAngle(i)), kRayLength, m_RayHits)) {
            const Creature* creature = hit.collider->Owner().GetComponentInParent<Creature>();
            // Enemies further than the margin past the right edge do not start a volley; without a
            // grid there is no such limit.
            if (creature && creature->camp != camp &&
                (!grid || creature->GetTransform().Position().x < grid->right() + kRightMargin))
                return true;
        }
    }
    return false;
}

void NovaShooter::Shoot() {
    const Vec2 muzzle = Muzzle();
    for (int i = 0, n = ShotCount(); i < n; ++i) {
        if (Projectile* shot = ShootOnce(muzzle, ShotAngle(i))) shot->fixedDistanceToGround(kShotHeight);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(NovaShooter, "Game::NovaShooter");

}  // namespace vorn::game
