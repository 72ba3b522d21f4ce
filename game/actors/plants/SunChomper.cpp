/*
 * Turns a click into a paid bite that lands a few frames later. OnClick_Swallow checks the battle,
 * the plant and the sun, starts the bite clip and takes the price; the frame event that Start
 * registers then calls Trigger_Snap, which picks the target and returns the clip to idle. The
 * clip's current sequence is the state that says whether a bite may begin.
 */
#include "game/actors/plants/SunChomper.h"

#include <string>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/PlantWatcher.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/OverlapUtil.h"
#include "game/rules/MessageView.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/text/GameText.h"
#include "game/rules/text/TextKeys.h"

namespace vorn::game {

void SunChomper::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
    v.Field("chompSound", chompSound);
}

void SunChomper::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip) {
        Log::Warn("SunChomper on '" + Owner().Name() + "' has no clip to drive it");
        return;
    }
    clip->AddFrameEvent(kSnapFrame, *this, &SunChomper::Trigger_Snap);
}

void SunChomper::CheckClipUse(ClipCheck& check) const {
    // These are the sequences and frames the methods below rely on; keep them in step with Start
    // and OnClick_Swallow.
    check.Sequence(kIdleState, "Idle")
        .FrameIn(kBiteFromFrame, kBiteState, "Bite")
        .FrameIn(kSnapFrame, kBiteState, "Bite");
}

void SunChomper::OnClick_Swallow() {
    // A still copy (the drag image, an almanac card) is a disabled plant: clicks on it spend nothing.
    const PlantWatcher* battle = SceneSingleton<PlantWatcher>::Get();
    if (!Enabled() || !battle || !battle->BattleRunning()) return;
    MovieClip* clip = movieClip();
    // During a bite the clip is not in Idle, so further clicks are ignored and one bite is paid
    // for once.
    if (!clip || !isAlive() || clip->CurrentSequence() != kIdleState) return;
    // Exactly 150 sun is enough and leaves 0; 149 is refused with a message.
    if (Sun::Value() < kBitePrice) {
        MessageView::ShowRefusal(GameText::Get(texts::kPlantNotEnoughSun));
        return;
    }
    clip->Play(kBiteState, kBiteFromFrame);
    Sun::SetValue(Sun::Value() - kBitePrice);
    Log::Event("plant.sun_bite", Owner().Name() + " sun=" + std::to_string(Sun::Value()));
}

void SunChomper::Trigger_Snap() {
    MovieClip* clip = movieClip();
    if (!clip) return;
    // Back to idle before the search, so the plant can be clicked again whether or not the bite
    // finds a target.
    clip->Play(kIdleState);
    OverlapUtil::GetSingleLineShootColliders(GetTransform().Position().xy(), kReach, 1, m_Colliders);
    Creature* nearest = nullptr;
    for (Collider* c : m_Colliders) {
        Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (!creature || creature->camp == camp || !creature->isAlive() || !creature->Reachable(row()))
            continue;
        // The enemy with the smallest x wins; on equal x the first one found stays.
        if (!nearest || creature->GetTransform().Position().x < nearest->GetTransform().Position().x)
            nearest = creature;
    }
    if (nearest) {
        if (nearest->edible)
            nearest->Swallow();
        else
            nearest->OnGetDamage(GetAttributedDamage(damage), this);
    }
    // The sound plays on a miss too.
    if (chompSound.Empty()) return;
    if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(chompSound.Get());
}

VORN_REGISTER_COMPONENT(SunChomper, "Game::SunChomper", [](TypeBuilder<SunChomper>& t) {
    t.Method("OnClick_Swallow", &SunChomper::OnClick_Swallow);
});

}  // namespace vorn::game
