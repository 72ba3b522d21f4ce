/*
 * Runs a head as a small state machine driven by events on its own clip. Start hooks the events
 * up; from then on the detect frame may switch idle to shoot, the shoot frames fire volleys, and
 * the end of shoot leads back to idle. The idle counter links the two halves: firing sets it and
 * detecting counts it down. FixedUpdate keeps the clip's speed, and on plants its clock, tied to
 * the wearer, from which shots also take camp, row and damage.
 */
#include "game/actors/plants/PeaHead.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/plants/LaneEnemy.h"
#include "game/actors/plants/Shooter.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void PeaHead::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("projectile", projectile);
    v.Field("randomProjectiles", randomProjectiles);
    v.Field("extraProjectileCount", extraProjectileCount);
    v.Field("shootIdleTimes", shootIdleTimes);
    v.Field("headName", headName);
    v.Field("shootFrames", shootFrames);
    v.Field("shootPoint", shootPoint);
    v.Field("repeatShootTimes", repeatShootTimes);
    v.Field("shootRepeatStartFrame", shootRepeatStartFrame);
    v.Field("shootRepeatEndFrame", shootRepeatEndFrame);
    v.Field("shootBack", shootBack);
}

void PeaHead::Start() {
    Super::Start();
    m_Picker.Reset(randomProjectiles);
    MovieClip* clip = movieClip();
    if (!clip) {
        Log::Warn("PeaHead on '" + Owner().Name() + "' has no clip to drive it");
        return;
    }
    const std::string idle = IdleState(), shoot = ShootState();
    clip->SetSequenceRate(idle, IdleRate());
    clip->SetSequenceRate(shoot, ShootRate());
    const int idleFirst = clip->FirstFrame(idle);
    // A clip without the idle sequence reports a negative first frame and gets no detect event, so
    // such a head never starts shooting by itself. With idle starting at frame 10, detection falls
    // on frame 26.
    if (idleFirst >= 0) clip->AddFrameEvent(idleFirst + kDetectFrame, *this, &PeaHead::Trigger_Detect);
    clip->AddEndEvent(shoot, *this, &PeaHead::Trigger_BackToIdle);
    // Must come before the loop below, which hooks a volley to each frame in the list.
    if (shootFrames.empty()) {
        std::span<const int> named = clip->NamedFrames("shoot");
        shootFrames.assign(named.begin(), named.end());
    }
    for (int frame : shootFrames) clip->AddFrameEvent(frame, *this, &PeaHead::Trigger_Fire);
    if (repeatShootTimes > 0) {
        m_RemainingRepeatShootTimes = repeatShootTimes;
        clip->AddFrameEvent(shootRepeatEndFrame, *this, &PeaHead::Trigger_Repeat);
        // The reset sits one frame before the span. Trigger_Repeat jumps to the span's first
        // frame, past the reset, so the count is not refilled while the span is looping.
        clip->AddFrameEvent(shootRepeatStartFrame - 1, *this, &PeaHead::Trigger_RepeatReset);
    }
}

void PeaHead::CheckClipUse(ClipCheck& check) const {
    check.Sequence(IdleState(), "headName").Sequence(ShootState(), "headName");
    check.FramesIn(shootFrames, ShootState(), "shootFrames");
}

void PeaHead::FixedUpdate() {
    Creature* wearer = master.Get();
    MovieClip* clip = movieClip();
    if (!wearer || !clip) return;
    clip->SetSpeed(wearer->speed());
    // Only on a plant does the head copy the wearer's clock; on other wearers it follows the speed
    // alone.
    if (wearer->IsPlant()) {
        if (const MovieClip* leader = wearer->movieClip()) clip->CopyClock(*leader);
    }
}

// Gives null for a wearer that is dead, disabled, inactive or outside the left and right edges of
// the lawn. Without a grid the edges are not checked.
Creature* PeaHead::ActiveWearer() const {
    Creature* wearer = master.Get();
    if (!wearer || !wearer->isAlive() || !wearer->Enabled() || !wearer->Owner().ActiveInHierarchy())
        return nullptr;
    if (GridSystem* grid = GridSystem::Current()) {
        const float x = wearer->GetTransform().Position().x;
        if (x < grid->left() || x > grid->right()) return nullptr;
    }
    return wearer;
}

void PeaHead::Trigger_Detect() {
    if (!ActiveWearer()) return;
    // The test uses the count from before the decrement. With shootIdleTimes 2, the first
    // detection after a volley reads 2 and waits, and the next reads 1 and may shoot. With no
    // enemy about, the count runs on below zero, so each later pass looks again. A new head starts
    // at 0 and may shoot on its first detection.
    const int before = m_RemainingIdleTimes--;
    if (before <= 1 && HaveEnemy()) PlayShoot();
}

void PeaHead::PlayShoot() {
    MovieClip* clip = movieClip();
    Creature* wearer = master.Get();
    if (!clip) return;
    const MovieClip* leader = wearer ? wearer->movieClip() : nullptr;
    if (leader)
        clip->PlayInStep(ShootState(), *leader);
    else
        clip->Play(ShootState());
}

void PeaHead::Trigger_BackToIdle() {
    MovieClip* clip = movieClip();
    if (!clip) return;
    const int first = clip->FirstFrame(IdleState());
    if (first < 0) return;
    // The sequence is entered past its first frame but before the detect frame, so detection still
    // happens in this pass.
    clip->Play(IdleState(), first + kBackToIdleFrame);
    Creature* wearer = master.Get();
    if (const MovieClip* leader = wearer ? wearer->movieClip() : nullptr; leader && wearer->IsPlant())
        clip->CopyClock(*leader);
}

float PeaHead::Facing() const {
    const float f = GetTransform().LossyScale().x < 0 ? -1.0f : 1.0f;
    // The two reversals cancel out: a head mirrored to the left that also shoots back gives +1.
    return shootBack ? -f : f;
}

bool PeaHead::HaveEnemy() {
    Creature* wearer = master.Get();
    if (!wearer) return false;
    const float f = Facing();
    // The search starts a little behind the wearer, against the firing direction, so an enemy
    // already overlapping it is still found. Facing left, f is -1 and the start moves to the
    // right.
    const Vec2 from = wearer->GetTransform().Position().xy() - Vec2{LaneRules::kBehind * f, 0};
    for (Collider* c : OverlapUtil::GetSingleLineShootColliders(from, LaneRules::kCells, f, m_Hits)) {
        const Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (creature && IsLaneEnemy(*creature, wearer->camp, wearer->row(), LaneRules::kRightMargin))
            return true;
    }
    return false;
}

void PeaHead::Trigger_Fire() {
    Creature* wearer = master.Get();
    // Looser than the detect check: a volley already under way is still fired if the wearer has
    // since left the lawn's edges, but not if it has died.
    if (!wearer || !wearer->isAlive()) return;
    const Vec3 at = GetTransform().Position();
    // Only x follows the head's scale, so a mirrored head has its muzzle on the other side at the
    // same height.
    const Vec2 muzzle{at.x + shootPoint.x * GetTransform().LossyScale().x, at.y + shootPoint.y};
    for (float angle : Shooter::FanAngles(extraProjectileCount)) ShootOnce(muzzle, angle);
    // Set again by each volley, so the wait counts from the last one of the pass.
    m_RemainingIdleTimes = shootIdleTimes;
    if (FxProvider* fx = FxProvider::Current()) fx->PlaySound("shoot");
}

Projectile* PeaHead::ShootOnce(Vec2 point, float angle) {
    Creature* wearer = master.Get();
    Object* source = m_Picker.Next(randomProjectiles, projectile);
    if (!wearer || !source) {
        if (!source) Log::Warn("PeaHead on '" + Owner().Name() + "' has no projectile to fire");
        return nullptr;
    }
    Object* made = Instantiate(*source, Vec3(point, 0));
    Projectile* shot = made ? made->GetComponent<Projectile>() : nullptr;
    if (!shot) {
        Log::Warn("PeaHead on '" + Owner().Name() + "': its projectile '" + source->Name() +
                  "' is no projectile");
        // The copy is already in the scene by now and has to be removed when it turns out to carry
        // no Projectile.
        if (made) Destroy(made);
        return nullptr;
    }
    const float f = Facing();
    made->GetTransform().SetLocalScale(Vec3(f, 1, 1));
    const Vec2 heading = Projectile::Heading(angle);
    // Headings are worked out as if facing right and then mirrored in x. A shot at 30 degrees from
    // a head facing left keeps its upward part, flies left, and has its picture turned by -30
    // below.
    shot->velocity({heading.x * f, heading.y});
    // The template's own damage is the input here, and the wearer's attributes turn it into the
    // final value.
    shot->damage = wearer->GetAttributedDamage(shot->damage);
    shot->camp = wearer->camp;
    shot->fixedRow(wearer->row());
    // A slanted shot leaves its row, so it may hit enemies in other rows. Its height above the
    // ground is fixed at the muzzle's height over the base of the wearer's row.
    if (angle != 0) {
        shot->onlyHitEnemiesOnSameRow = false;
        if (GridSystem* grid = GridSystem::Current())
            shot->fixedDistanceToGround(point.y - grid->GetBaseY(wearer->row()));
        made->GetTransform().SetRotation(made->GetTransform().Rotation() + angle * f);
    }
    // Runs last, so a subclass sees the finished shot and can override anything set above.
    ModifyProjectile(*shot);
    return shot;
}

void PeaHead::Trigger_Repeat() {
    MovieClip* clip = movieClip();
    // With repeatShootTimes 2 the span plays three times: its end is reached with 2 left, then 1,
    // each time jumping back, and with 0 left the clip runs on to the end of the sequence.
    if (!clip || m_RemainingRepeatShootTimes <= 0) return;
    --m_RemainingRepeatShootTimes;
    clip->GotoFrame(shootRepeatStartFrame);
}

void PeaHead::Trigger_RepeatReset() {
    // Refills only a count that is used up; one left over from a pass that was cut short carries
    // on where it stopped.
    if (m_RemainingRepeatShootTimes == 0) m_RemainingRepeatShootTimes = repeatShootTimes;
}

VORN_REGISTER_COMPONENT(PeaHead, "Game::PeaHead", [](TypeBuilder<PeaHead>& t) {
    t.Method("Trigger_Detect", &PeaHead::Trigger_Detect);
    t.Method("Trigger_BackToIdle", &PeaHead::Trigger_BackToIdle);
    t.Method("Trigger_Fire", &PeaHead::Trigger_Fire);
    t.Method("Trigger_Repeat", &PeaHead::Trigger_Repeat);
    t.Method("Trigger_RepeatReset", &PeaHead::Trigger_RepeatReset);
});

}  // namespace vorn::game
