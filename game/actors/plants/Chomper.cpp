/*
 * Cycles through idle, bite, chew and swallow, with the clip's current sequence as its state.
 * Physics steps look for prey only while idle; end events drive the other changes. The prey is not
 * remembered between starting a bite and finishing it, so it is looked up again when the jaws
 * close. A timer set by a successful bite and run down in Update decides when chewing may turn
 * into swallowing.
 */
#include "game/actors/plants/Chomper.h"

#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void Chomper::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("chompSound", chompSound);
}

void Chomper::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip) {
        Log::Warn("Chomper on '" + Owner().Name() + "' has no clip to drive it");
        return;
    }
    clip->AddEndEvent(kBiteState, *this, &Chomper::Trigger_Bite);
    clip->AddEndEvent(kChewState, *this, &Chomper::Trigger_ChewCheck);
    clip->AddEndEvent(kSwallowState, *this, &Chomper::Trigger_Swallowed);
}

void Chomper::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kIdleState, "Idle").Sequence(kBiteState, "Bite");
    check.Sequence(kChewState, "Chew").Sequence(kSwallowState, "Swallow");
}

Creature* Chomper::FindTarget() {
    // Searches only to the right, and takes the first match in the order the query returns. The
    // row is checked as well, since a body from another row may overlap the line.
    OverlapUtil::GetSingleLineShootColliders(GetTransform().Position().xy(), kReach, 1, m_Colliders);
    for (Collider* c : m_Colliders) {
        Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (creature && creature->camp != camp && creature->row() == row() && creature->edible &&
            creature->isAlive())
            return creature;
    }
    return nullptr;
}

void Chomper::Update() {
    Super::Update();
    // The timer follows the plant's own speed: at half speed, one second takes only 0.5 off it. It
    // stops at zero.
    m_ChewTime = std::max(m_ChewTime - Time::DeltaTime() * speed(), 0.0f);
}

void Chomper::FixedUpdate() {
    Super::FixedUpdate();
    MovieClip* clip = movieClip();
    // Without the idle check, prey still in reach would restart the bite at every step.
    if (!isAlive() || !clip || clip->CurrentSequence() != kIdleState) return;
    if (FindTarget()) clip->Play(kBiteState);
}

void Chomper::Trigger_Bite() {
    MovieClip* clip = movieClip();
    if (!clip || !isAlive()) return;
    // The prey may have died or moved out of reach during the bite; the plant then goes straight
    // back to idle and can try again at once, with no chewing.
    Creature* target = FindTarget();
    if (!target) {
        clip->Play(kIdleState);
        return;
    }
    // Swallow is called on the creature directly, so the meal does not pass through the damage
    // path.
    Gulp(*target);
    m_ChewTime = kChewTime;
    clip->Play(kChewState);
}

void Chomper::Gulp(Creature& target) {
    target.Swallow();
    if (chompSound.Empty()) return;
    if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(chompSound.Get());
}

void Chomper::Trigger_ChewCheck() {
    MovieClip* clip = movieClip();
    if (clip && m_ChewTime > 0 && m_ChewTime < kSwallowBelow) clip->Play(kSwallowState);
}

void Chomper::Trigger_Swallowed() {
    if (MovieClip* clip = movieClip()) clip->Play(kIdleState);
}

void Chomper::OnGetDamage(Damage damage, IDamageHolder* damageHolder) {
    // Mid-bite it is all jaws.
    MovieClip* clip = movieClip();
    // Damage that arrives during the bite is dropped, not stored for later; in the other sequences
    // it goes on to the base class.
    if (clip && clip->CurrentSequence() == kBiteState) return;
    Super::OnGetDamage(damage, damageHolder);
}

VORN_REGISTER_COMPONENT_PLAIN(Chomper, "Game::Chomper");

}  // namespace vorn::game
