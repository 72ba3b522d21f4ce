/*
 * Waits for the end of the explode sequence, then hurts enemies, leaves the explosion object and
 * destroys the plant, in that order. The victims come from an area query whose colliders are
 * narrowed to distinct living creatures, then to those of other camps, then by position and reach.
 * The two member vectors are buffers refilled by each blast, so their contents mean nothing
 * between calls.
 */
#include "game/actors/plants/Bomb.h"

#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void Bomb::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("explosion", explosion);
    v.Field("damage", damage);
    v.Field("explodeRadius", explodeRadius);
}

void Bomb::Awake() {
    Super::Awake();
    // Whatever eats or shoots at it, the fuse burns to the end.
    lockHp = true;
}

void Bomb::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    // A missing sequence only logs a warning; the plant then stands with no end event to set it
    // off.
    if (!clip || !clip->AddEndEvent(kExplodeState, *this, &Bomb::Trigger_Explode))
        Log::Warn("Bomb on '" + Owner().Name() + "' has no \"Explode\" sequence to time its blast");
}

void Bomb::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kExplodeState, "Explode");
}

std::vector<Creature*>& Bomb::CreaturesOf(const std::vector<Collider*>& colliders,
                                          std::vector<Creature*>& out) {
    out.clear();
    for (Collider* c : colliders) {
        // The search goes up through the parents because a collider may sit on a child of the
        // creature. One with both a body and an arm collider is found twice but added once, so it
        // takes a single hit.
        Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (!creature || !creature->isAlive()) continue;
        if (std::find(out.begin(), out.end(), creature) == out.end()) out.push_back(creature);
    }
    return out;
}

std::vector<Creature*>& Bomb::EnemiesOf(Camp camp, const std::vector<Collider*>& colliders,
                                        std::vector<Creature*>& out) {
    // Refills the caller's vector and returns that same vector, so the result lasts only until the
    // buffer is next used.
    CreaturesOf(colliders, out);
    std::erase_if(out, [camp](const Creature* c) { return c->camp == camp; });
    return out;
}

void Bomb::DamageEnemies() {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    OverlapUtil::GetExplodeAreaColliders(GetTransform().Position().xy(), explodeRadius, m_Colliders);
    const Damage hit = GetAttributedDamage(damage);
    for (Creature* enemy : EnemiesOf(camp, m_Colliders, m_Enemies)) {
        // With the right edge at 9, an enemy at x 10.9 can still be hit and one at 11 cannot.
        if (enemy->GetTransform().Position().x >= grid->right() + kRightMargin) continue;
        if (!enemy->RangeReachable(row(), explodeRadius)) continue;
        enemy->OnGetDamage(hit, nullptr);
    }
}

void Bomb::Trigger_Explode() {
    // The flag is set before any damage is dealt, so a repeated call cannot blast twice.
    if (m_Exploded) return;
    m_Exploded = true;
    DamageEnemies();
    if (Object* blast = explosion.Get()) {
        GridSystem* grid = GridSystem::Current();
        Vec2 at = GetTransform().Position().xy();
        // The explosion is centred on the cell, or left at the plant's own position when there is
        // no grid.
        Instantiate(*blast, Vec3(grid ? grid->GetCenterPosition(at) : at, 0));
    }
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(Bomb, "Game::Bomb");

}  // namespace vorn::game
