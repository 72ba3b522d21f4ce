/*
 * Lets the clip drive the firing. StartShooting hangs Trigger_Detect on the ends of the idle and
 * shoot sequences and Trigger_Fire on the shoot frames; Trigger_Detect picks the next sequence
 * with the help of HaveEnemy, and Trigger_Fire sends out a volley through Shoot and ShootOnce. The
 * two share m_RemainingIdleTimes: firing sets it and finished idle passes count it down.
 * StartShooting has to come before the first shot, as it also resets the random picker.
 */
#include "game/actors/plants/Shooter.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/plants/LaneEnemy.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void Shooter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("extraProjectileCount", extraProjectileCount);
    v.Field("shootPoint", shootPoint);
    v.Field("shootIdleTimes", shootIdleTimes);
    v.Field("maxShootDistance", maxShootDistance);
    v.Field("shootFrames", shootFrames);
    v.Field("projectile", projectile);
    v.Field("randomProjectiles", randomProjectiles);
    v.Field("shootState", shootState);
    v.Field("haveShootSound", haveShootSound);
}

void Shooter::Start() {
    Super::Start();
    StartShooting();
}

void Shooter::StartShooting() {
    m_Picker.Reset(randomProjectiles);
    MovieClip* clip = movieClip();
    if (!clip) {
        Log::Warn("Shooter on '" + Owner().Name() + "' has no clip to drive it");
        return;
    }
    clip->AddEndEvent(kIdleState, *this, &Shooter::Trigger_Detect);
    clip->AddEndEvent(shootState, *this, &Shooter::Trigger_Detect);
    // Frames set by the designer or found by an earlier call are kept. If the clip names none
    // either, no fire event is added below and the clip sets off no volley.
    if (shootFrames.empty()) {
        std::span<const int> named = clip->NamedFrames("shoot");
        shootFrames.assign(named.begin(), named.end());
    }
    if (shootFrames.empty())
        Log::Warn("Shooter on '" + Owner().Name() + "': no shootFrames and no \"shoot\" frames in its clip");
    for (int frame : shootFrames) clip->AddFrameEvent(frame, *this, &Shooter::Trigger_Fire);
}

void Shooter::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kIdleState, "Idle").Sequence(shootState, "shootState");
    check.FramesIn(shootFrames, shootState, "shootFrames");
}

void Shooter::Trigger_Detect() {
    MovieClip* clip = movieClip();
    if (!clip || !isAlive()) return;
    if (clip->CurrentSequence() == kIdleState) {
        // With shootIdleTimes 2 a volley sets the count to 2: the end of the shoot sequence only
        // returns to idle, the first idle end makes it 1 and stops here, the second makes it 0 and
        // looks. At 0 it stays, so each later idle end looks until the next volley.
        if (m_RemainingIdleTimes > 0 && --m_RemainingIdleTimes != 0) return;
    } else {
        clip->Play(kIdleState);
        // With shootIdleTimes 0 the count is already 0 here, so it looks again with no idle pass
        // between volleys.
        if (m_RemainingIdleTimes != 0) return;
    }
    if (HaveEnemy()) clip->Play(shootState);
}

void Shooter::Trigger_Fire() {
    if (!isAlive()) return;
    Shoot();
    if (haveShootSound) {
        if (FxProvider* fx = FxProvider::Current()) fx->PlaySound("shoot");
    }
    // Set, not added to, so several shoot frames in one sequence still leave a single wait.
    m_RemainingIdleTimes = shootIdleTimes;
}

bool Shooter::IsEnemy(const Creature& creature) const {
    return IsLaneEnemy(creature, camp, row(), LaneRules::kRightMargin);
}

bool Shooter::HaveEnemy() {
    const float facing = GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    const Vec2 from = GetTransform().Position().xy() - Vec2{LaneRules::kBehind * facing, 0};
    for (Collider* c : OverlapUtil::GetSingleLineShootColliders(from, static_cast<float>(maxShootDistance),
                                                                facing, m_Hits)) {
        const Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (creature && IsEnemy(*creature)) return true;
    }
    return false;
}

std::vector<float> Shooter::FanAngles(int extraProjectileCount) {
    std::vector<float> angles{0};
    // The step shrinks as the count grows: 1 extra gives 0, 30, -30, while 2 give k = 0.8 and so
    // 0, 24, -24, 48, -48. The list holds 1 + 2 × count angles.
    const float k = 1.2f - 0.2f * static_cast<float>(extraProjectileCount);
    for (int i = 1; i <= extraProjectileCount; ++i) {
        angles.push_back(k * kFanStep * static_cast<float>(i));
        angles.push_back(-k * kFanStep * static_cast<float>(i));
    }
    return angles;
}

void Shooter::Shoot() {
    const Vec3 at = GetTransform().Position();
    // The x offset follows the scale, the height does not: at (5, 2) with shootPoint (0.4, 0.6)
    // and an x scale of -1, the muzzle is (4.6, 2.6).
    const Vec2 muzzle{at.x + shootPoint.x * GetTransform().LocalScale().x, at.y + shootPoint.y};
    for (float angle : FanAngles(extraProjectileCount)) ShootOnce(muzzle, angle);
}

Object* Shooter::NextTemplate() {
    return m_Picker.Next(randomProjectiles, projectile);
}

Projectile* Shooter::ShootOnce(Vec2 point, float angle) {
    Object* source = NextTemplate();
    if (!source) {
        Log::Warn("Shooter on '" + Owner().Name() + "' has no projectile to fire");
        return nullptr;
    }
    Object* made = Instantiate(*source, Vec3(point, 0));
    Projectile* shot = made ? made->GetComponent<Projectile>() : nullptr;
    if (!shot) {
        Log::Warn("Shooter on '" + Owner().Name() + "': its projectile '" + source->Name() +
                  "' is no projectile");
        // The wrong object has already been made, so it must be removed again.
        if (made) Destroy(made);
        return nullptr;
    }
    // Worked out on the new copy, so the template keeps its own damage.
    shot->damage = GetAttributedDamage(shot->damage);
    shot->camp = camp;
    // A shooter turned round (worn by a zombie facing left) fires the way it faces.
    const float facing = GetTransform().LossyScale().x < 0 ? -1.0f : 1.0f;
    const Vec2 heading = Projectile::Heading(angle);
    shot->velocity({heading.x * facing, heading.y});
    if (angle != 0) {
        // A slanted shot leaves its row, so it may hit in others, and its height is measured from
        // the firing row's ground: a muzzle at y 2.6 over a base of 2 gives 0.6.
        shot->onlyHitEnemiesOnSameRow = false;
        if (GridSystem* grid = GridSystem::Current())
            shot->fixedDistanceToGround(point.y - grid->GetBaseY(row()));
        made->GetTransform().SetRotation(made->GetTransform().Rotation() + angle);
    }
    // Comes last, so an override sees the finished shot and can change what was set above.
    ModifyProjectile(*shot);
    return shot;
}

void Shooter::ConvertAsEquipment() {
    // Called by class name, so Creature's own step runs and not an override of it further down.
    Creature::Awake();
    StartShooting();
}

VORN_REGISTER_COMPONENT(Shooter, "Game::Shooter", [](TypeBuilder<Shooter>& t) {
    t.Method("Trigger_Detect", &Shooter::Trigger_Detect);
    t.Method("Trigger_Fire", &Shooter::Trigger_Fire);
});

}  // namespace vorn::game
