/*
 * Blows once from Start and leaves the carrying to BlowForce components put on the fog and on the
 * balloon zombies. Those components sit on the carried objects, so the gust goes on after the
 * plant is destroyed at the end of its clip. Without a clip holding the blow sequence, Start stops
 * early and nothing is blown.
 */
#include "game/actors/plants/Blover.h"

#include "engine/anim/MovieClip.h"
#include "engine/render/ParticleEmitter.h"
#include "game/actors/creatures/ZombieRegistry.h"
#include "game/lawn/FogCloudMarker.h"
#include "game/lawn/FxProvider.h"

namespace vorn::game {

void Blover::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("blowSound", blowSound);
}

void Blover::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    // The end event is hooked up before the clip plays, since it is what removes the plant.
    if (!clip || !clip->AddEndEvent(kBlowState, *this, &Blover::Trigger_BlowEnd)) {
        Log::Warn("Blover on '" + Owner().Name() + "' has no \"Blow\" sequence to time its blow");
        return;
    }
    clip->Play(kBlowState);
    m_Blown = true;
    Log::Event("plant.blow", Owner().Name());
    // The wind is drawn only by a blover in play, never by its drag image or almanac copy.
    for (ParticleEmitter* wind : Owner().GetComponentsInChildren<ParticleEmitter>()) wind->Play();
    Blow();
    if (blowSound.Empty()) return;
    if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(blowSound.Get());
}

void Blover::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kBlowState, "Blow");
}

void Blover::Blow() {
    // A fog cloud that is already being carried gets no second force, because two components would
    // each move it and double its speed.
    if (FogCloudMarker* fog = FogCloudMarker::Current())
        if (!fog->Owner().GetComponent<BlowForce>()) fog->Owner().AddComponent<BlowForce>();
    ZombieRegistry::ForEach([](Creature& zombie) {
        const ZombieMarks* marks = ZombieMarks::Of(zombie);
        // Disabling the creature below also marks it as taken: a second blower skips it here, so
        // it is not given another force or logged twice.
        if (!marks || !marks->IsBalloonZombie() || !marks->BalloonIntact() || !zombie.Enabled()) return;
        if (zombie.Owner().IsDestroyPending()) return;
        zombie.Owner().AddComponent<BlowForce>();
        zombie.SetEnabled(false);
        if (Object* shadow = zombie.shadow()) shadow->AddComponent<BlowForce>();
        // The delay leaves time to see it drift away: at 10 units a second it can cover up to 50
        // units in these 5 seconds.
        Destroy(&zombie.Owner(), kCarriedOffFor);
        Log::Event("plant.blown_away", zombie.Owner().Name());
    });
}

void Blover::Trigger_BlowEnd() {
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(Blover, "Game::Blover");

}  // namespace vorn::game
