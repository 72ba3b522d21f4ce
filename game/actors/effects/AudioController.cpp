/*
 * Drives the music source on its own object: Start sets looping and the volumes from the settings,
 * and PlayBGM picks the clip and plays it. The methods that act on the source reach it through
 * Source() and do nothing when there is none.
 */
#include "game/actors/effects/AudioController.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "game/rules/profiles/Settings.h"

namespace vorn::game {

void AudioController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("bgm", bgm);
}

AudioSource* AudioController::Source() {
    // Looked up on first use, so it does not matter which method runs first; a failed search is
    // tried again on the next call.
    if (!m_AudioSource) m_AudioSource = GetComponent<AudioSource>();
    return m_AudioSource.Get();
}

void AudioController::Start() {
    AudioSource* source = Source();
    if (!source) {
        Log::Warn("the music player on '" + Owner().Name() + "' has no music source");
        return;
    }
    source->SetLoop(true);
    source->SetVolume(Settings::MusicVolume());
    if (AudioModule* audio = AudioModule::Current()) audio->SetListenerVolume(Settings::SoundVolume());
}

void AudioController::OnEnable() {
    // Before any disable the stored time is 0, the start of the clip.
    if (AudioSource* source = Source()) source->SetTime(m_DisableTime);
}

void AudioController::OnDisable() {
    if (AudioSource* source = Source()) m_DisableTime = source->Time();
}

void AudioController::Pause() {
    if (AudioSource* source = Source()) source->Pause();
}

void AudioController::PlayBGM() {
    AudioSource* source = Source();
    if (!source || !IsActiveAndEnabled()) return;
    // With no bgm the source keeps its present clip, and Stop makes Play begin it anew instead of
    // resuming after a Pause.
    if (bgm.Get())
        source->SetClip(bgm.Get());
    else
        source->Stop();
    source->Play();
}

float AudioController::volume() const {
    // Reads the stored reference without a search, so it answers 0 until Source() has found one.
    return m_AudioSource ? m_AudioSource->volume : 0;
}

void AudioController::SetVolume(float value) {
    if (AudioSource* source = Source()) source->SetVolume(value);
}

VORN_REGISTER_COMPONENT(AudioController, "Game::AudioController", [](TypeBuilder<AudioController>& t) {
    t.Method("Pause", &AudioController::Pause);
    t.Method("PlayBGM", &AudioController::PlayBGM);
});

}  // namespace vorn::game
