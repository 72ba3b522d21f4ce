/*
 * Waits until an enemy within reach enters a detector box, then leaps and crushes what it lands
 * on. FixedUpdate calls Detect until m_Deteched is set; after that the clip's end events carry it
 * through look, jump up, jump down and landing, while FixedUpdate moves the body during the two
 * jumps. m_Deteched is not cleared here, and it also switches GetRow to the remembered row,
 * SortLayer to the projectile layer, and keeps Update from unlocking the health. Trigger_Land
 * deals the damage and destroys the object.
 */
#include "game/actors/plants/Squash.h"

#include <cmath>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/actors/plants/Bomb.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void Squash::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("hmmSound", hmmSound);
    v.Field("thumpSound", thumpSound);
    v.Field("damage", damage);
    v.Field("detectorObject", detectorObject);
}

void Squash::Awake() {
    Super::Awake();
    // Health starts locked; Update unlocks it when m_LockLeft runs out, unless a target has been
    // found by then.
    lockHp = true;
}

void Squash::Start() {
    Super::Start();
    for (const std::unique_ptr<Object>& child : Owner().Children()) {
        // Only direct children are searched, by name. With no box found, Nearest returns null and
        // the squash never jumps.
        if (child->Name() == detectorObject) m_Detector = child->GetComponent<BoxCollider>();
    }
    if (!m_Detector)
        Log::Warn("Squash on '" + Owner().Name() + "' has no detector box '" + detectorObject + "'");
    MovieClip* clip = movieClip();
    if (!clip) {
        Log::Warn("Squash on '" + Owner().Name() + "' has no clip to drive it");
        return;
    }
    clip->AddEndEvent(kLookLeftState, *this, &Squash::Trigger_AfterLook);
    clip->AddEndEvent(kLookRightState, *this, &Squash::Trigger_AfterLook);
    clip->AddEndEvent(kJumpUpState, *this, &Squash::Trigger_JumpDown);
    const int first = clip->FirstFrame(kJumpDownState);
    const int last = clip->LastFrame(kJumpDownState);
    // The thump comes four frames before the end, but not before the sequence starts: frames 40 to
    // 52 give 48, frames 40 to 42 give 40. A negative first frame adds no thump.
    if (first >= 0) clip->AddFrameEvent(std::max(first, last - 4), *this, &Squash::Trigger_Thump);
    clip->AddEndEvent(kJumpDownState, *this, &Squash::Trigger_Land);
}

void Squash::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kLookLeftState, "LookLeft").Sequence(kLookRightState, "LookRight");
    check.Sequence(kJumpUpState, "JumpUp").Sequence(kJumpDownState, "JumpDown");
    check.FrameIn(kRiseAfterFrame + 1, kJumpUpState, "JumpUp")
        .FrameIn(kFallUntilFrame, kJumpDownState, "JumpDown");
}

void Squash::Update() {
    Super::Update();
    if (m_Deteched || m_LockLeft <= 0) return;
    m_LockLeft -= Time::DeltaTime();
    if (m_LockLeft <= 0) lockHp = false;
}

Creature* Squash::Nearest() {
    if (!m_Detector || !m_Detector->IsInWorld()) return nullptr;
    PhysicsWorld::Get().OverlapCollider(*m_Detector, m_Colliders);
    std::vector<Creature*> enemies;
    Creature* nearest = nullptr;
    const float x = GetTransform().Position().x;
    for (Creature* c : Bomb::EnemiesOf(camp, m_Colliders, enemies)) {
        if (!c->Reachable(row())) continue;
        // Distance counts along x only, and a tie keeps the one found first: from x 3, an enemy at
        // 2.8 (0.2 away) beats one at 3.5 (0.5 away).
        if (!nearest || std::abs(c->centerPoint().x - x) < std::abs(nearest->centerPoint().x - x))
            nearest = c;
    }
    return nearest;
}

void Squash::FixedUpdate() {
    Super::FixedUpdate();
    MovieClip* clip = movieClip();
    if (!clip || !isAlive()) return;
    if (!m_Deteched) {
        if (Enabled()) Detect();
        return;
    }
    const float step = speed() * Time::FixedDeltaTime();
    const int frame = clip->CurrentFrame();
    // At 2 × m_JumpX a second, half a second of rise at speed 1 covers the whole distance: for
    // 1.2, 25 steps of 0.02 seconds move it 0.048 each.
    if (clip->CurrentSequence() == kJumpUpState && frame > kRiseAfterFrame)
        GetTransform().Translate(Vec3(2 * m_JumpX * step, kRiseSpeed * step, 0));
    else if (clip->CurrentSequence() == kJumpDownState && frame <= kFallUntilFrame + (m_OnPot ? 1 : 0))
        GetTransform().Translate(Vec3(0, -kFallSpeed * step, 0));
}

void Squash::Detect() {
    Creature* target = Nearest();
    if (!target) return;
    m_JumpX = target->centerPoint().x - GetTransform().Position().x;
    // Read before m_Deteched is set, because from then on GetRow answers with m_HomeRow itself.
    m_HomeRow = row();
    // The clip needs no check here, as FixedUpdate returns before calling Detect when there is
    // none. A distance of exactly 0 looks left.
    movieClip()->Play(m_JumpX > 0 ? kLookRightState : kLookLeftState);
    PlaySound(hmmSound);
    m_Deteched = true;
    if (BoxCollider* box = collider.Get()) box->SetEnabled(false);
    lockHp = true;
    // The cell is free for a new plant while the squash is still in the air.
    if (GridSystem* grid = GridSystem::Current()) {
        VornGrid* cell = grid->Cell(GetTransform().Position().xy());
        // The slot is emptied only while it still holds this squash, so another plant there is
        // left alone.
        if (cell && (*cell)[type] == this) cell->Set(type, nullptr);
    }
    // Needs m_Deteched already set; otherwise it would be sorted as a standing plant.
    SortLayer();
}

void Squash::Trigger_AfterLook() {
    MovieClip* clip = movieClip();
    if (!clip) return;
    clip->Play(kJumpUpState);
    // Aims afresh, since the target may have moved on or died during the look. With none left the
    // distance is 0 and it jumps straight up.
    Creature* target = Nearest();
    m_JumpX = target ? target->centerPoint().x - GetTransform().Position().x : 0;
}

void Squash::Trigger_JumpDown() {
    if (MovieClip* clip = movieClip()) clip->Play(kJumpDownState);
}

void Squash::Trigger_Thump() {
    PlaySound(thumpSound);
}

void Squash::Trigger_Land() {
    // Back on its row's ground line whatever a slow-down did to the flight.
    if (GridSystem* grid = GridSystem::Current()) {
        Vec3 at = GetTransform().Position();
        GetTransform().SetPosition(Vec3(at.x, grid->GetBaseY(row()), at.z));
    }
    // Taken after the move to the ground line, so the box is measured from the landing place and
    // not from where the fall ended.
    const Vec2 centre = GetTransform().Position().xy() + Vec2{0, kLandingRise};
    PhysicsWorld::Get().OverlapBox(centre, kLandingBox, 0, m_Colliders);
    std::vector<Creature*> enemies;
    const Damage hit = GetAttributedDamage(damage);
    for (Creature* c : Bomb::EnemiesOf(camp, m_Colliders, enemies)) {
        if (c->Reachable(row())) c->OnGetDamage(hit, this);
    }
    Destroy(&Owner());
}

int Squash::GetRow() const {
    return m_Deteched ? m_HomeRow : Super::GetRow();
}

void Squash::SortLayer() {
    GridSystem* grid = GridSystem::Current();
    if (!m_Deteched || !grid) {
        Super::SortLayer();
        return;
    }
    grid->SortProjectileLayer(*this);
}

void Squash::PlaySound(const AudioClipRef& sound) {
    if (sound.Empty()) return;
    if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(sound.Get());
}

VORN_REGISTER_COMPONENT_PLAIN(Squash, "Game::Squash");

}  // namespace vorn::game
