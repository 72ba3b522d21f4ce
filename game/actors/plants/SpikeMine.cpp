/*
 * Replaces the inherited mine's blast with a ring of projectiles; arming and setting off stay with
 * the base, whose GoOff calls Explode.
 */
#include "game/actors/plants/SpikeMine.h"

#include "engine/core/Core.h"
#include "game/actors/projectiles/Projectile.h"

namespace vorn::game {

void SpikeMine::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("projectile", projectile);
}

void SpikeMine::Explode() {
    Object* source = projectile.Get();
    if (!source) Log::Warn("SpikeMine on '" + Owner().Name() + "' has no thorn to fire");
    const Damage hit = GetAttributedDamage(damage);
    const Vec3 at = GetTransform().Position();
    for (int i = 0; source && i < kThorns; ++i) {
        Object* made = Instantiate(*source, at);
        Projectile* thorn = made ? made->GetComponent<Projectile>() : nullptr;
        if (!thorn) continue;
        // Thorn 0 takes 0 degrees, thorn 1 takes 22.5 and thorn 15 takes 337.5, so the ring closes
        // without doubling the first.
        const float angle = kThornStep * static_cast<float>(i);
        thorn->damage = hit;
        thorn->camp = camp;
        // A ring crosses rows: each thorn hits whatever it meets.
        thorn->onlyHitEnemiesOnSameRow = false;
        thorn->velocity(Projectile::Heading(angle));
        made->GetTransform().SetRotation(made->GetTransform().Rotation() + angle);
    }
    // The mine goes at once, with no mashed pose, even when there was no template to fire.
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(SpikeMine, "Game::SpikeMine");

}  // namespace vorn::game
