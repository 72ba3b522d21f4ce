/*
 * Runs two loops on one clip. Each frame the state rule asks for eating or walking according to
 * attackTarget; each physics step the walking foot's slide is turned into body movement and a
 * target that is no longer valid is let go. Trigger entry fills attackTarget and exit clears it,
 * while frame events of the clip deal the bites. Start must have run with a clip before it can
 * walk or bite, as it resolves the foot and registers the events.
 */
#include "game/actors/zombies/HumanoidZombie.h"

#include <cmath>
#include <string>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/zombies/ZombieLimb.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT(HumanoidZombie, "Game::HumanoidZombie", [](TypeBuilder<HumanoidZombie>& t) {
    t.Method("Trigger_Eat", &HumanoidZombie::Trigger_Eat);
});

void HumanoidZombie::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("canBeSpawnByTombstone", canBeSpawnByTombstone);
    v.Field("upperHead", upperHead);
    v.Field("_butterPoint", _butterPoint);
    v.Field("moveReferenceObject", moveReferenceObject);
    v.Field("eatFrames", eatFrames);
    v.Field("immuneKnockBack", immuneKnockBack);
    v.Field("head", head);
    v.Field("outerArm", outerArm);
    v.Field("notAttack", notAttack);
}

void HumanoidZombie::CheckClipUse(ClipCheck& check) const {
    check.Sequence(deathState, "deathState").Sequence("Walk", "Walk").Sequence("Eat", "Eat");
    check.FramesIn(eatFrames, "Eat", "eatFrames");
    if (destroyFrame >= 0) check.FrameIn(destroyFrame, deathState, "destroyFrame");
    if (!moveReferenceObject.Empty()) check.Part(moveReferenceObject.PartName(), "moveReferenceObject");
    if (!upperHead.Empty()) check.Part(upperHead.PartName(), "upperHead");
}

void HumanoidZombie::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip) return;
    if (!moveReferenceObject.Empty()) m_MoveReference = ResolveClipPart(clip, moveReferenceObject);
    // The first sample is taken here, so the first step is measured from the foot's real place and
    // not from 0.
    if (m_MoveReference) m_LastMoveReferenceX = m_MoveReference.LocalPosition().x;
    std::span<const int> frames = eatFrames;
    // Frames set by the designer win; the clip's own frames named "eat" serve only when that list
    // is empty.
    if (frames.empty()) frames = clip->NamedFrames("eat");
    for (int frame : frames) clip->AddFrameEvent(frame, *this, &HumanoidZombie::Trigger_Eat);
}

void HumanoidZombie::Update() {
    Super::Update();
    if (isAlive()) ApplyStateRule();
}

void HumanoidZombie::ApplyStateRule() {
    MovieClip* clip = movieClip();
    if (!clip || clip->State() == "Death") return;
    RequestState(HasLiveTarget() ? "Eat" : "Walk");
}

void HumanoidZombie::RequestState(std::string_view state) {
    if (MovieClip* clip = movieClip()) clip->RequestState(state);
}

void HumanoidZombie::ShowPart(const ClipPartRef& part, bool visible) {
    MovieClip* clip = movieClip();
    if (!clip || part.Empty()) return;
    if (ClipPart live = ResolveClipPart(clip, part)) {
        live.SetVisible(visible);
        clip->Refresh();
    }
}

bool HumanoidZombie::HasLiveTarget() const {
    Creature* target = attackTarget.Get();
    return target && target->isAlive();
}

float HumanoidZombie::GetMoveSpeed() const {
    MovieClip* clip = movieClip();
    // Matching the prefix lets variants such as "Walk2" or "Walk_NoPaper" count as walking too.
    return clip && clip->State().starts_with("Walk") ? 1.0f : 0.0f;
}

void HumanoidZombie::FixedUpdate() {
    Super::FixedUpdate();
    if (!isAlive()) return;
    if (GetMoveSpeed() > 0) {
        float dx = GetMoveX();
        float dy = GetMoveY();
        MoveBody({dx, dy});
    }
    // A target can die, become unreachable or lose its collider without a trigger exit, so it is
    // checked again every step. Letting go also refreshes the collider, since targets are picked
    // up on trigger entry.
    if (Creature* target = attackTarget.Get()) {
        BoxCollider* box = target->collider.Get();
        if (!target->isAlive() || !target->Reachable(GetRow()) || !box || !box->IsActiveAndEnabled()) {
            attackTarget = nullptr;
            RefreshCollider();
        }
    } else if (attackTarget.IsStale()) {
        attackTarget = nullptr;
        RefreshCollider();
    }
}

float HumanoidZombie::GetMoveX() {
    if (!m_MoveReference) return 0;
    float r = m_MoveReference.LocalPosition().x;
    float d = m_LastMoveReferenceX - r;
    // Stored before the early returns, so movement held back during a row change is dropped and
    // not paid out later as one jump.
    m_LastMoveReferenceX = r;
    if (targetRow >= 0 || !willMove) return 0;
    // With scale 1, a foot going from 0.10 to 0.12 gives d = -0.02, a step towards lower x; a
    // positive d is a step back. A loop from 0.50 to 0.10 gives 0.40 and is stopped here, or by
    // the limit below when walking back is allowed.
    if (d > 0 && !canWalkBack()) return 0;
    if (std::fabs(d) > kMaxMoveReferenceStep) return 0;
    return d * GetTransform().LocalScale().x;
}

bool HumanoidZombie::CanChangePath() const {
    return isAlive() && altitude() == 0 && targetRow == kNoTargetRow;
}

bool HumanoidZombie::ChangePath(int toRow) {
    // Refused without any change when a row change is already under way. Once targetRow is set,
    // GetMoveX returns 0 and WillAttack is false until it is cleared.
    if (!CanChangePath() || toRow < 0) return false;
    abnormalTimes.stun = kPathChangeStun;
    attackTarget = nullptr;
    targetRow = toRow;
    Log::Event("zombie.change_row", Owner().Name() + " row=" + std::to_string(toRow));
    return true;
}

bool HumanoidZombie::WillAttack() const {
    if (altitude() > 0) return false;
    GridSystem* grid = GridSystem::Current();
    if (targetRow != kNoTargetRow) return false;
    if (grid && GetTransform().Position().x > grid->right() + kAttackRight) return false;
    // In a water row only a zombie spawned for water or one with a live wading effect may take a
    // target.
    if (grid && grid->GetRowType(GetRow()) == GridType::Water)
        return spawnRow == ZombieSpawnRow::Water || poolEffect.Get() != nullptr;
    return true;
}

void HumanoidZombie::OnTriggerEnter(Collider& other) {
    Super::OnTriggerEnter(other);
    DetechAttackTarget(other);
}

void HumanoidZombie::DetechAttackTarget(Collider& other) {
    if (!Enabled() || attackTarget.Get() || notAttack || !WillAttack()) return;
    Creature* creature = other.Owner().GetComponent<Creature>();
    if (!creature || creature == this || creature->camp == camp || !creature->edible) return;
    if (!creature->isAlive() || !creature->Reachable(GetRow())) return;
    attackTarget = creature;
}

void HumanoidZombie::OnTriggerExit(Collider& other) {
    Super::OnTriggerExit(other);
    // An exit reported while the collider is being refreshed is no real parting; heeding it would
    // drop a target still being touched.
    if (colliderRefreshing) return;
    Creature* target = attackTarget.Get();
    if (target && other.Owner().GetComponent<Creature>() == target) attackTarget = nullptr;
}

void HumanoidZombie::Trigger_Eat() {
    Creature* target = attackTarget.Get();
    if (!target || !target->isAlive() || !isAlive()) return;
    target->OnGetDamage(GetAttributedDamage(Damage::ONE * kBiteDamage), this);
    if (FxProvider* fx = FxProvider::Current()) fx->PlaySoundAtPoint("chomp", GetTransform().Position());
}

void HumanoidZombie::OnHalfHp() {
    Super::OnHalfHp();
    if (ashed || dieWithoutBody || !willDropArmOnHalfHp()) return;
    if (ZombieLimb* arm = outerArm.Get()) arm->Crack(*this, true);
}

void HumanoidZombie::OnNoHp() {
    if (!ashed && !dieWithoutBody) {
        if (ZombieLimb* limb = head.Get()) limb->Crack(*this, false);
    }
    Super::OnNoHp();
}

Vec2 HumanoidZombie::butterPoint() const {
    Vec2 at = GetTransform().Position().xy();
    if (MovieClip* clip = movieClip()) {
        if (ClipPart part = ResolveClipPart(clip, upperHead)) at = part.WorldPosition();
    }
    // The offset is written for a positive scale and mirrored otherwise: x 0.1 becomes -0.1 when
    // the zombie faces the other way.
    float x = GetTransform().LocalScale().x > 0 ? _butterPoint.x : -_butterPoint.x;
    return at + Vec2{x, _butterPoint.y};
}

void HumanoidZombie::JoinPlantCamp(Color color) {
    attackTarget = nullptr;  // its meal is now a friend
    Super::JoinPlantCamp(color);
}

}  // namespace vorn::game
