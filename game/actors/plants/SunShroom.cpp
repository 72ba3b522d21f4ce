/*
 * Adds a growth stage to the sun producer, with the playing clip sequence as its main state.
 * Update counts time in play and starts the grow sequence, whose end event calls Trigger_AfterGrow
 * to enter the big idle and move the spawn point. GetPrefabSun reads the same sequence to choose
 * the product.
 */
#include "game/actors/plants/SunShroom.h"

#include "engine/anim/MovieClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"
#include "game/lawn/FxProvider.h"

namespace vorn::game {

void SunShroom::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("smallSun", smallSun);
    v.Field("growSound", growSound);
    v.Field("spawnPointAfterGrow", spawnPointAfterGrow);
}

void SunShroom::Start() {
    Super::Start();
    if (MovieClip* clip = movieClip(); clip && clip->HasSequence(kGrow))
        clip->AddEndEvent(kGrow, *this, &SunShroom::Trigger_AfterGrow);
}

bool SunShroom::Playing(const char* sequence) const {
    MovieClip* clip = movieClip();
    return clip && clip->CurrentSequence() == sequence;
}

void SunShroom::Update() {
    Super::Update();
    if (!isAlive()) return;
    m_existTime += Time::DeltaTime();
    MovieClip* clip = movieClip();
    if (!clip) return;
    // Starting Grow ends Idle, so this branch does not run again on the next frame. A clip without
    // Grow stays small.
    if (m_existTime >= kGrowAfter && Playing(kIdle) && clip->HasSequence(kGrow)) {
        clip->Play(kGrow);
        if (const AudioClipHandle& sound = growSound.Get()) {
            if (AudioModule* audio = AudioModule::Current())
                audio->PlayOneShot(sound, FxProvider::MainCameraPosition());
        }
        Log::Event("plant.grow", Owner().Name());
    }
    if (!Playing(kGrow)) return;
    int frame = clip->CurrentFrame() - clip->FirstFrame(kGrow);
    if (Object* s = shadow(); s && frame >= kShadowFrom && frame <= kShadowTo) {
        // Frame 28 gives 0 / 45 + 0.6 = 0.6 and frame 72 gives 44 / 45 + 0.6, about 1.58.
        float scale = static_cast<float>(frame - kShadowFrom) / kShadowFrames + kShadowStart;
        s->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void SunShroom::Trigger_AfterGrow() {
    if (!Playing(kGrow)) return;
    m_Grown = true;
    if (MovieClip* clip = movieClip()) clip->Play(kIdleBig);
    spawnPoint = spawnPointAfterGrow;
}

Object* SunShroom::GetPrefabSun() {
    // The full sun already applies during Grow, though it still leaves from the old spawn point
    // until the sequence ends.
    return Playing(kIdle) ? smallSun.Get() : sun.Get();
}

VORN_REGISTER_COMPONENT(SunShroom, "Game::SunShroom", [](TypeBuilder<SunShroom>& t) {
    t.Method("Trigger_AfterGrow", &SunShroom::Trigger_AfterGrow);
});

}  // namespace vorn::game
