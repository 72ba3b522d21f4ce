/*
 * Emits smaller shots in two ways: a timer in Update sheds one backwards, and contact with a
 * hittable enemy releases a ring. Both go through Emit, which scales the damage and sets height
 * and direction; ring shots also take this projectile's camp.
 */
#include "game/actors/projectiles/EmittingProjectile.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

void EmittingProjectile::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("subProjectile", subProjectile);
    v.Field("shootInterval", shootInterval);
    v.Field("deathNovaCount", deathNovaCount);
    v.Field("subDamageScale", subDamageScale);
}

void EmittingProjectile::Update() {
    Super::Update();
    if (gone()) return;
    m_Time += Time::DeltaTime();
    if (m_Time < shootInterval) return;
    // Restarting from zero drops the overshoot, so a slow frame sheds one shot, not several.
    m_Time = 0;
    float back = GetTransform().Rotation() + 180;
    Emit(GetTransform().Position().xy() + Heading(back) * kShedOffset, back, nullptr);
}

void EmittingProjectile::OnContact(Collider& other) {
    // Asked before the base contact, because that may mark the shot gone; a piercing shot bursts
    // again at each such hit.
    bool mayHit = !gone() && HittableEnemy(other) != nullptr;
    Projectile::OnContact(other);
    if (mayHit) Nova();
}

void EmittingProjectile::Nova() {
    if (deathNovaCount <= 0) return;
    const Vec2 at = GetTransform().Position().xy();
    // A count of 4 gives the angles 0, 90, 180 and 270.
    for (int i = 0; i < deathNovaCount; ++i)
        Emit(at, static_cast<float>(i) * 360.0f / static_cast<float>(deathNovaCount), &camp);
}

Projectile* EmittingProjectile::Emit(Vec2 point, float angle, const Camp* shotCamp) {
    Object* source = subProjectile.Get();
    if (!source) return nullptr;
    Object* made = Instantiate(*source, Vec3(point, 0), angle);
    Projectile* shot = made ? made->GetComponent<Projectile>() : nullptr;
    if (!shot) {
        Log::Warn("EmittingProjectile on '" + Owner().Name() + "': its subProjectile '" + source->Name() +
                  "' is no projectile");
        if (made) Destroy(made);
        return nullptr;
    }
    shot->damage = damage * subDamageScale;
    // Has to be set before the shot's Start, which picks its physics layer from camp.
    if (shotCamp) shot->camp = *shotCamp;
    shot->fixedDistanceToGround(kSubAltitude);
    shot->velocity(Heading(angle));
    return shot;
}

VORN_REGISTER_COMPONENT_PLAIN(EmittingProjectile, "Game::EmittingProjectile");

}  // namespace vorn::game
