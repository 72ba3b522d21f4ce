/*
 * Aims a lob at the target's centerTop point, then bends its flight step by step.
 * SetProjectilePhysicalProperty picks the starting velocity and the gravity; FixedUpdate applies
 * that gravity and ends the shot once it falls below its row's base line.
 */
#include "game/actors/projectiles/PultProjectile.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/projectiles/ProjectileTarget.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

namespace {
// A walker's lead: the distance shrinks by this share per unit of walking speed.
constexpr float kLeadShare = -12;
// Four units of distance take 1 second, sixteen take 2.
constexpr float kFlightTimeScale = 0.5f;
}  // namespace

void PultProjectile::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("accelerationY", accelerationY);
}

void PultProjectile::FixedUpdate() {
    if (gone()) return;
    Vec2 direction = velocity();
    direction.y -= accelerationY * Time::FixedDeltaTime();
    velocity(direction);
    GridSystem* grid = GridSystem::Current();
    if (grid && GetTransform().Position().y < grid->GetBaseY(GetRow())) Vanish();
}

void PultProjectile::OnContact(Collider& other) {
    // Returning here keeps the base step from ending the lob at a wall.
    if (other.Owner().CompareTag("Wall")) return;
    Projectile::OnContact(other);
}

void PultProjectile::SpawnExplosion(bool notSort) {
    MakeExplosion(GetTransform().Position().xy(), notSort, GetRow());
}

void PultProjectile::SetProjectilePhysicalProperty(PultProjectile& projectile, Vec2 point,
                                                   const Creature& target) {
    Vec2 aim = target.centerTop();
    float d = aim.x - point.x;
    auto* walker = dynamic_cast<const IProjectileTarget*>(&target);
    // At 4 units and a lead speed of 3, the distance becomes 4 − 1 = 3.
    if (walker && target.movieClip()) d += d / kLeadShare * walker->LobLeadSpeed();
    float t = kFlightTimeScale * std::sqrt(std::fabs(d));
    if (t <= 0) {
        // Straight below the muzzle: drop onto it.
        projectile.accelerationY = kLobGravity;
        projectile.velocity({0, 0});
        return;
    }
    projectile.accelerationY = kLobGravity;
    // The kLobGravity / 2 * t term makes up for the fall during the flight. The arc arrives after
    // t seconds provided speed is 1, since velocity() multiplies by it.
    projectile.velocity({d / t, (aim.y - point.y) / t + kLobGravity / 2 * t});
}

VORN_REGISTER_COMPONENT_PLAIN(PultProjectile, "Game::PultProjectile");

}  // namespace vorn::game
