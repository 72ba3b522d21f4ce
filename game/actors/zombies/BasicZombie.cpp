/*
 * Picks the walking sequence by isHolding, both in the check of the clip's names and in the rule
 * that chooses eating or walking each frame.
 */
#include "game/actors/zombies/BasicZombie.h"

#include "engine/anim/MovieClip.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(BasicZombie, "Game::BasicZombie");

void BasicZombie::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("isHolding", isHolding);
}

void BasicZombie::Awake() {
    Super::Awake();
    if (isHolding) RequestState("Idle2");
}

void BasicZombie::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    if (isHolding) check.Sequence("Idle2", "isHolding").Sequence("Walk2", "isHolding");
}

void BasicZombie::ApplyStateRule() {
    MovieClip* clip = movieClip();
    // Leaving early keeps Death from being replaced by a walk or a bite.
    if (!clip || clip->State() == "Death") return;
    if (HasLiveTarget())
        RequestState("Eat");
    else
        RequestState(isHolding ? "Walk2" : "Walk");
}

}  // namespace vorn::game
