/*
 * Runs a firing clock for a worn gun. Update advances it at the wearer's speed, asks HaveEnemy
 * once the interval is full, and lets Fire make a shot that takes its damage attributes and camp
 * from the wearer. Without a wearer or a grid the clock stands still.
 */
#include "game/actors/plants/Emitter.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/plants/LaneEnemy.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void Emitter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("projectile", projectile);
    v.Field("shootPoint", shootPoint);
    v.Field("shootDistance", shootDistance);
    v.Field("shootInterval", shootInterval);
}

void Emitter::Update() {
    Super::Update();
    Creature* wearer = master.Get();
    GridSystem* grid = GridSystem::Current();
    if (!wearer || !grid || GetTransform().Position().x > grid->right() + kStartsBeyond) return;
    // At speed 0.5 an interval of 2 takes 4 seconds, and at speed 0 the clock stops.
    m_ShootTime += Time::DeltaTime() * wearer->speed();
    // The clock keeps its time while the lane is empty, so a gun that has waited long enough fires
    // in the first update that finds an enemy. The lane search comes last, so it is made only when
    // a shot is due.
    if (m_ShootTime < shootInterval || !wearer->isAlive() || !HaveEnemy()) return;
    Fire();
    // Back to zero instead of less the interval, so a long wait earns one shot and not a burst.
    // This also happens when Fire fails, which spaces out its warnings.
    m_ShootTime = 0;
}

bool Emitter::HaveEnemy() {
    Creature* wearer = master.Get();
    if (!wearer) return false;
    const float direction = GetTransform().LossyScale().x < 0 ? 1.0f : -1.0f;
    const Vec2 from = wearer->GetTransform().Position().xy() + Vec2{0, kLaneRise};
    for (Collider* c : OverlapUtil::GetSingleLineShootColliders(from, static_cast<float>(shootDistance),
                                                                direction, m_Hits)) {
        const Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (creature && IsLaneEnemy(*creature, wearer->camp, wearer->row(), kRightMargin)) return true;
    }
    return false;
}

Projectile* Emitter::Fire() {
    Creature* wearer = master.Get();
    Object* source = projectile.Get();
    if (!wearer || !source) {
        if (!source) Log::Warn("Emitter on '" + Owner().Name() + "' has no projectile to fire");
        return nullptr;
    }
    const Vec3 at = GetTransform().Position();
    const float scaleX = GetTransform().LossyScale().x;
    // Only x is scaled, so the muzzle changes sides with a mirrored gun: a shootPoint.x of 0.5 at
    // scale -1 lies 0.5 to the left.
    Object* made = Instantiate(*source, Vec3(at.x + shootPoint.x * scaleX, at.y + shootPoint.y, 0));
    Projectile* shot = made ? made->GetComponent<Projectile>() : nullptr;
    if (!shot) {
        Log::Warn("Emitter on '" + Owner().Name() + "': its projectile '" + source->Name() +
                  "' is no projectile");
        // The copy already exists by now and would otherwise stay in the scene.
        if (made) Destroy(made);
        return nullptr;
    }
    shot->damage = wearer->GetAttributedDamage(shot->damage);
    shot->camp = wearer->camp;
    const float toward = wearer->camp == Camp::ZOMBIE ? -1.0f : 1.0f;
    shot->velocity({toward * scaleX, 0});
    return shot;
}

VORN_REGISTER_COMPONENT_PLAIN(Emitter, "Game::Emitter");

}  // namespace vorn::game
