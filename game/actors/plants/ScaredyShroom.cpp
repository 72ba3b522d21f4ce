/*
 * Adds a hiding loop to the shooter's clip events: Update moves it from "Idle" to "Scared" and
 * from "Idle-Scared" to "Grow", while the ends of "Scared" and "Grow" carry it on. Update acts
 * only from those two waiting sequences, so a shoot, shrink or grow sequence under way is not cut
 * short by it.
 */
#include "game/actors/plants/ScaredyShroom.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/plants/NearbyEnemy.h"

namespace vorn::game {

void ScaredyShroom::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip) return;
    clip->AddEndEvent(kScaredState, *this, &ScaredyShroom::Trigger_AfterScared);
    // The shared detect step takes a sequence other than "Idle" back to "Idle", and looks for a
    // target at once if no idle passes are left to wait.
    clip->AddEndEvent(kGrowState, static_cast<Shooter&>(*this), &Shooter::Trigger_Detect);
}

void ScaredyShroom::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    check.Sequence(kScaredState, "Scared").Sequence(kHiddenState, "Idle-Scared").Sequence(kGrowState, "Grow");
}

void ScaredyShroom::Update() {
    Super::Update();
    MovieClip* clip = movieClip();
    if (!clip || !isAlive()) return;
    const std::string& now = clip->CurrentSequence();
    if (now == kIdleState) {
        if (EnemyNextTo(*this, m_AreaHits)) clip->Play(kScaredState);
    } else if (now == kHiddenState) {
        if (!EnemyNextTo(*this, m_AreaHits)) clip->Play(kGrowState);
    }
}

void ScaredyShroom::Trigger_AfterScared() {
    if (MovieClip* clip = movieClip(); clip && isAlive()) clip->Play(kHiddenState);
}

// Shrinking and growing back count as hiding too.
bool ScaredyShroom::hiding() const {
    MovieClip* clip = movieClip();
    if (!clip) return false;
    const std::string& now = clip->CurrentSequence();
    return now == kScaredState || now == kHiddenState || now == kGrowState;
}

VORN_REGISTER_COMPONENT(ScaredyShroom, "Game::ScaredyShroom", [](TypeBuilder<ScaredyShroom>& t) {
    t.Method("Trigger_AfterScared", &ScaredyShroom::Trigger_AfterScared);
});

}  // namespace vorn::game
