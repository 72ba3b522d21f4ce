/*
 * Hands the shot a fresh unit direction each physics step while a living enemy with an enabled
 * collider is its target; the contact handler sets a flag that ends this for good.
 */
#include "game/actors/projectiles/TrackingProjectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

namespace {
constexpr float kTooClose = 1e-5f;
}  // namespace

void TrackingProjectile::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("autoRotate", autoRotate);
}

void TrackingProjectile::FixedUpdate() {
    if (m_AlreadyHit || gone()) return;
    Creature* aim = target.Get();
    if (!aim || aim->camp == camp || !aim->isAlive()) return;
    BoxCollider* body = aim->collider.Get();
    if (!body || !body->Enabled()) return;
    Vec2 toward = aim->centerPoint() - GetTransform().Position().xy();
    float length = toward.Length();
    // Below kTooClose the division would blow up, so a zero direction goes out and the last
    // rotation stays.
    Vec2 direction = length < kTooClose ? Vec2{0, 0} : toward * (1 / length);
    velocity(direction);
    if (autoRotate && length >= kTooClose) {
        float angle = std::acos(std::clamp(direction.x, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
        // acos yields only 0 to 180 degrees: straight down, (0, -1), gives 90 and is mirrored to
        // 270.
        if (direction.y < 0) angle = 360 - angle;
        GetTransform().SetRotation(angle);
    }
}

void TrackingProjectile::OnContact(Collider& other) {
    if (target && other.Owner().GetComponentInParent<Creature>() == target.Get()) m_AlreadyHit = true;
    Projectile::OnContact(other);
}

VORN_REGISTER_COMPONENT_PLAIN(TrackingProjectile, "Game::TrackingProjectile");

}  // namespace vorn::game
