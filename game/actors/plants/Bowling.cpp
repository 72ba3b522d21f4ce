/*
 * Turns the motion of one clip part into movement across the lawn. Start finds the plant and its
 * clip and takes the first reading of the part; each physics step then moves the ball by the
 * change since the last reading and steers it at the lawn's edges. Trigger contacts with the other
 * camp deal damage and pick a new vertical direction, which the next step follows. Once the ball
 * is past the lawn, a flag stops movement, looping and hits.
 */
#include "game/actors/plants/Bowling.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/MovieClip.h"
#include "engine/physics/Collider.h"
#include "game/actors/plants/BowlingSteering.h"
#include "game/actors/plants/Plant.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void Bowling::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("moveReferenceObject", moveReferenceObject);
    v.Field("bowlingSound", bowlingSound);
    v.Field("damage", damage);
}

void Bowling::Start() {
    Plant* nut = GetComponent<Plant>();
    m_Nut = nut;
    if (!nut) {
        Log::Warn("Bowling on '" + Owner().Name() + "' has no plant to roll");
        return;
    }
    nut->lockHp = true;
    MovieClip* clip = nut->movieClip();
    m_Clip = clip;
    if (!clip || !clip->HasSequence(kRollSequence)) {
        Log::Warn("Bowling on '" + Owner().Name() + "': its clip has no \"Roll\" sequence");
        return;
    }
    m_ReferencePart = clip->PartIndex(moveReferenceObject);
    // Without the part, ReferenceX stays at 0 and the steps add no motion, so only the nudge at
    // the end of each loop moves the ball.
    if (m_ReferencePart < 0)
        Log::Warn("Bowling on '" + Owner().Name() + "': its clip has no part '" + moveReferenceObject + "'");
    clip->AddEndEvent(kRollSequence, *this, &Bowling::Trigger_RollEnd);
    clip->Play(kRollSequence);
    // The baseline is read after the roll sequence has been started and refreshed, so the first
    // step compares two readings of that sequence.
    clip->Refresh();
    m_LastMoveReferenceX = ReferenceX();
}

float Bowling::ReferenceX() const {
    MovieClip* clip = m_Clip.Get();
    if (!clip || m_ReferencePart < 0) return 0;
    return clip->PartClipMatrix(m_ReferencePart).tx;
}

void Bowling::FixedUpdate() {
    Plant* nut = m_Nut.Get();
    GridSystem* grid = GridSystem::Current();
    if (m_Gone || !nut || !grid) return;
    Transform& t = GetTransform();
    float reference = ReferenceX();
    // The loop's jump back to its start is no motion; the end-of-loop nudge stands in for it.
    float moved = std::max(m_LastMoveReferenceX - reference, 0.0f) * std::fabs(t.LossyScale().x);
    m_LastMoveReferenceX = reference;
    // A part going from 0.30 to 0.25 on a ball of scale 2 gives a move of 0.1; with a vertical
    // direction of -1 that is 0.1 right and 0.1 down, a 45-degree path.
    t.Translate(Vec3(moved, moved * static_cast<float>(m_SpeedY), 0));

    Vec3 at = t.Position();
    // Steering comes after the move, so a turn takes effect from the next step.
    m_SpeedY = BowlingSteering::TurnAtEdges(m_SpeedY, at.y, grid->top(), grid->bottom());
    if (at.x > grid->right() + kOffLawn) {
        m_Gone = true;
        Destroy(&Owner());
    }
}

void Bowling::Trigger_RollEnd() {
    MovieClip* clip = m_Clip.Get();
    if (!clip || m_Gone) return;
    clip->Play(kRollSequence);
    GetTransform().Translate(Vec3(kLoopNudge, kLoopNudge * static_cast<float>(m_SpeedY), 0));
}

void Bowling::OnTriggerEnter(Collider& other) {
    Plant* nut = m_Nut.Get();
    if (m_Gone || !nut) return;
    Creature* enemy = other.Owner().GetComponentInParent<Creature>();
    if (!enemy || enemy->camp == nut->camp) return;
    OnTouchEnemy(*enemy);
}

void Bowling::OnTouchEnemy(Creature& enemy) {
    Plant* nut = m_Nut.Get();
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    // A zombie of the row below reaches up into the ball's row with its body: it is not hit.
    if (enemy.row() > nut->row() || &enemy == m_LastHitTarget.Get() || enemy.row() == m_LastHitRow) return;
    enemy.OnGetDamage(damage, this);
    PlayBowlingSound();
    // The new direction depends on the plant's row, not the enemy's, so that a ball in an outer
    // row is sent back inwards.
    m_SpeedY = BowlingSteering::AfterHit(m_SpeedY, nut->row(), grid->Rows(), Random::Game());
    m_LastHitTarget = &enemy;
    m_LastHitRow = enemy.row();
}

void Bowling::PlayBowlingSound() {
    if (bowlingSound.Empty()) return;
    if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(bowlingSound.Get());
}

VORN_REGISTER_COMPONENT(Bowling, "Game::Bowling", [](TypeBuilder<Bowling>& t) {
    t.Method("Trigger_RollEnd", &Bowling::Trigger_RollEnd);
});

}  // namespace vorn::game
