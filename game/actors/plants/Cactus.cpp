/*
 * Adds a high attack to the basic shooter, driven by clip sequences. When the shooter asks whether
 * there is an enemy, an intact balloon ahead starts the rise instead; end events then lead from
 * rising to the high shot, to the drop and back to the shooter's own detection. The current
 * sequence is the only record of this state, and the projectile hook reads it to decide whether a
 * shot must be raised.
 */
#include "game/actors/plants/Cactus.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/creatures/ZombieRegistry.h"
#include "game/actors/plants/PlantCell.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void Cactus::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("riseSound", riseSound);
}

void Cactus::Start() {
    Super::Start();
    if (GridSystem* grid = GridSystem::Current()) {
        // A pot (or any pallet) lifts the plant, so its risen head stands lower above the shot.
        if (VornGrid* cell = grid->Cell(GetTransform().Position().xy()))
            m_OnPot = PlantIn(*cell, PlantType::Pallet) != nullptr;
    }
    MovieClip* clip = movieClip();
    if (!clip) return;
    clip->AddEndEvent(kRiseState, *this, &Cactus::Trigger_AfterRise);
    clip->AddEndEvent(kShootHighState, *this, &Cactus::Trigger_AfterShootHigh);
    // The handler belongs to Shooter, so the plant is passed as one; detection after the drop is
    // what closes the cycle.
    clip->AddEndEvent(kDropState, static_cast<Shooter&>(*this), &Shooter::Trigger_Detect);
}

void Cactus::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kIdleState, "Idle").Sequence(shootState, "shootState");
    check.Sequence(kRiseState, "Rise").Sequence(kShootHighState, "Shoot-High").Sequence(kDropState, "Drop");
    // Its volleys are fired low in the shoot sequence and high in "Shoot-High".
    for (int frame : shootFrames) check.Frame(frame, "shootFrames");
}

bool Cactus::BalloonAhead() {
    GridSystem* grid = GridSystem::Current();
    const float facing = GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    // The search starts half a unit behind the plant, so a balloon right above it is found too: at
    // x 3 facing right it starts from 2.5, facing left from 3.5.
    const Vec2 from = GetTransform().Position().xy() - Vec2{0.5f * facing, 0};
    for (Collider* c : OverlapUtil::GetSingleLineAllColliders(from, kAirRange, facing, m_AirHits)) {
        const Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (!creature || creature->camp == camp || creature->row() != row()) continue;
        const ZombieMarks* marks = ZombieMarks::Of(*creature);
        // A balloon at or beyond the right edge does not count yet; with no grid there is no such
        // limit.
        if (marks && marks->IsBalloonZombie() && marks->BalloonIntact() &&
            (!grid || creature->GetTransform().Position().x < grid->right()))
            return true;
    }
    return false;
}

bool Cactus::HaveEnemy() {
    MovieClip* clip = movieClip();
    // During the high shot and the drop the balloon search is skipped, so a balloon still ahead
    // cannot restart the rise and cut the sequence short.
    const bool high =
        clip && (clip->CurrentSequence() == kShootHighState || clip->CurrentSequence() == kDropState);
    if (clip && !high && BalloonAhead()) {
        clip->Play(kRiseState);
        if (!riseSound.empty()) {
            if (FxProvider* fx = FxProvider::Current()) fx->PlaySound(riseSound);
        }
        // The answer is no although a balloon was seen: the clip is already rising, and the high
        // shot follows from its end event rather than from this call.
        return false;
    }
    return Super::HaveEnemy();
}

void Cactus::ModifyProjectile(Projectile& shot) {
    MovieClip* clip = movieClip();
    if (!clip || clip->CurrentSequence() != kShootHighState) return;
    shot.fixedRow(row());
    const float facing = GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    Transform& t = shot.GetTransform();
    const Vec3 at = t.Position();
    // A shot made at (2, 1) facing right moves to (2.6, 2.45), or to (2.6, 2.25) on a pot. Facing
    // left, the shift ahead is subtracted.
    t.SetPosition({at.x + kHighAhead * facing, at.y + (m_OnPot ? kHighRiseOnPot : kHighRise), at.z});
}

void Cactus::Trigger_AfterRise() {
    // A plant that died during the sequence must not start the next one.
    if (MovieClip* clip = movieClip(); clip && isAlive()) clip->Play(kShootHighState);
}

void Cactus::Trigger_AfterShootHigh() {
    if (MovieClip* clip = movieClip(); clip && isAlive()) clip->Play(kDropState);
}

VORN_REGISTER_COMPONENT(Cactus, "Game::Cactus", [](TypeBuilder<Cactus>& t) {
    t.Method("Trigger_AfterRise", &Cactus::Trigger_AfterRise);
    t.Method("Trigger_AfterShootHigh", &Cactus::Trigger_AfterShootHigh);
});

}  // namespace vorn::game
