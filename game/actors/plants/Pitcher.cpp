/*
 * Alternates between idle and shoot passes, choosing at the end of each pass what to play next.
 * Trigger_After counts down the wait, looks for a target and picks the sequence; Trigger_Throw, on
 * the throw frame in the middle of a shoot pass, checks that target again before letting go. Both
 * share the remembered target and the wait counter, which a throw sets and idle passes use up.
 */
#include "game/actors/plants/Pitcher.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/plants/LaneEnemy.h"
#include "game/actors/projectiles/PultProjectile.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void Pitcher::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("projectile", projectile);
    v.Field("projectileObject", projectileObject);
    v.Field("shootPoint", shootPoint);
    v.Field("shootFrame", shootFrame);
    v.Field("shootIdleTimes", shootIdleTimes);
}

void Pitcher::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip) {
        Log::Warn("Pitcher on '" + Owner().Name() + "' has no clip to drive it");
        return;
    }
    clip->AddEndEvent(kIdleState, *this, &Pitcher::Trigger_After);
    clip->AddEndEvent(kShootState, *this, &Pitcher::Trigger_After);
    if (shootFrame < 0) {
        std::span<const int> named = clip->NamedFrames("shoot");
        // The first named frame is enough, as a pass throws once.
        if (!named.empty()) shootFrame = named.front();
    }
    if (shootFrame < 0)
        Log::Warn("Pitcher on '" + Owner().Name() + "': no shootFrame and no \"shoot\" frame in its clip");
    else
        clip->AddFrameEvent(shootFrame, *this, &Pitcher::Trigger_Throw);
}

void Pitcher::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kIdleState, "Idle").Sequence(kShootState, "Shoot");
    // An unset frame is left out of the check, because Start takes it from the clip itself.
    if (shootFrame >= 0) check.FramesIn(std::span<const int>(&shootFrame, 1), kShootState, "shootFrame");
    if (!projectileObject.empty()) check.Part(projectileObject, "projectileObject");
}

void Pitcher::Trigger_After() {
    MovieClip* clip = movieClip();
    if (!clip || !isAlive()) return;
    // Read before anything is played, since it tells which pass has just ended. Only idle passes
    // count towards the wait: with shootIdleTimes 1, the end of the shoot pass leaves the count at
    // 1 and goes to idle, and the end of that idle pass brings it to 0 and allows the next throw.
    // With 0, shoot passes follow each other directly.
    const bool idle = clip->CurrentSequence() == kIdleState;
    if (idle && m_ShootInterruptTimes > 0) --m_ShootInterruptTimes;
    DetectEnemy();
    Creature* target = m_AttackTarget.Get();
    if (target && target->isAlive() && m_ShootInterruptTimes == 0)
        clip->Play(kShootState);
    else if (!idle)
        clip->Play(kIdleState);
}

void Pitcher::DetectEnemy() {
    // Begins slightly behind the plant, so an enemy standing on it is still found. The direction
    // is fixed to the right.
    const Vec2 from = GetTransform().Position().xy() - Vec2{LaneRules::kBehind, 0};
    for (Collider* c : OverlapUtil::GetSingleLinePultColliders(from, LaneRules::kCells, 1, m_Hits)) {
        Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (creature && creature->isAlive() && IsLaneEnemy(*creature, camp, row(), LaneRules::kRightMargin)) {
            m_AttackTarget = creature;
            return;
        }
    }
}

bool Pitcher::TargetStillGood(const Creature& target) const {
    // A target whose box collider is switched off no longer counts, but one without a box collider
    // does. It must also be reachable from this row and not have walked past the plant.
    const BoxCollider* box = target.collider.Get();
    return target.Owner().ActiveInHierarchy() && target.isAlive() && (!box || box->Enabled()) &&
           target.Reachable(row()) && target.GetTransform().Position().x >= GetTransform().Position().x;
}

void Pitcher::Trigger_Throw() {
    if (!isAlive()) return;
    Creature* target = m_AttackTarget.Get();
    if (!target || !TargetStillGood(*target)) {
        // The old target has to be dropped first: DetectEnemy leaves it in place when it finds
        // nobody, and the throw would then go to a target just found unfit.
        m_AttackTarget = nullptr;
        DetectEnemy();
    }
    target = m_AttackTarget.Get();
    if (!target || !target->isAlive()) return;
    Throw();
    m_ShootInterruptTimes = shootIdleTimes;
    if (FxProvider* fx = FxProvider::Current()) fx->PlaySound("shoot");
}

PultProjectile* Pitcher::Throw() {
    Creature* target = m_AttackTarget.Get();
    Object* source = GetTemplateProjectile();
    if (!target || !source) {
        if (!source) Log::Warn("Pitcher on '" + Owner().Name() + "' has no projectile to throw");
        return nullptr;
    }
    const Vec3 at = GetTransform().Position();
    // The muzzle's x offset follows the plant's own scale, while the height stays the same when
    // mirrored.
    const Vec2 muzzle{at.x + shootPoint.x * GetTransform().LocalScale().x, at.y + shootPoint.y};
    Object* made = Instantiate(*source, Vec3(muzzle, 0));
    PultProjectile* lob = made ? made->GetComponent<PultProjectile>() : nullptr;
    if (!lob) {
        Log::Warn("Pitcher on '" + Owner().Name() + "': its projectile '" + source->Name() + "' is no lob");
        // A template without a PultProjectile has already been copied into the scene, so the copy
        // is removed again.
        if (made) Destroy(made);
        return nullptr;
    }
    lob->damage = GetAttributedDamage(lob->damage);
    lob->camp = camp;
    lob->fixedRow(row());
    // The flight is worked out from the muzzle and the target, so both must be settled by this
    // point.
    PultProjectile::SetProjectilePhysicalProperty(*lob, muzzle, *target);
    return lob;
}

void Pitcher::ShowAmmunition(const std::string& region) {
    MovieClip* clip = movieClip();
    if (!clip || projectileObject.empty() || region.empty()) return;
    ClipPart part = clip->FindPart(projectileObject);
    // The clip is refreshed only if the part exists and takes the picture.
    if (part && part.SetPicture(region)) clip->Refresh();
}

VORN_REGISTER_COMPONENT(Pitcher, "Game::Pitcher", [](TypeBuilder<Pitcher>& t) {
    t.Method("Trigger_After", &Pitcher::Trigger_After);
    t.Method("Trigger_Throw", &Pitcher::Trigger_Throw);
});

}  // namespace vorn::game
