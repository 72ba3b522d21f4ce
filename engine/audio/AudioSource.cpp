/*
 * Turns a component's enable, play, pause and seek calls into voices of the current AudioModule.
 * Enabling only files a request, which StartRequestedPlay serves later, while Play starts a voice
 * at once and keeps its id in m_Voice. IsPlaying asks the module whether that id is still live, so
 * the other methods use it as their guard before touching the module.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Transform.h"

namespace vorn {

void AudioSource::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("loop", loop);
    v.Field("playOnEnable", playOnEnable);
    v.Field("playsWhilePaused", playsWhilePaused);
}

void AudioSource::Awake() {
    // Scene files set the clip before anything wakes, so its file is decoded with the scene.
    if (AudioModule* module = AudioModule::Current(); module && !clip.Empty()) module->Preload(clip.Get());
}

void AudioSource::OnEnable() {
    // Whether to play is decided when the request is served, after the creator's set-up.
    AudioModule* module = AudioModule::Current();
    // The flag keeps one enable from filing two requests.
    if (!module || m_PlayRequested) return;
    m_PlayRequested = true;
    module->RequestPlay(*this);
}

void AudioSource::StartRequestedPlay() {
    // Disabling or stopping clears the flag, so a request still queued in the module does nothing
    // when it is served.
    if (!m_PlayRequested) return;
    m_PlayRequested = false;
    if (playOnEnable && IsActiveAndEnabled()) Play();
}

void AudioSource::OnDisable() {
    m_PlayRequested = false;
    Cut();
}

void AudioSource::OnDestroy() {
    Cut();
}

// Shared by disable and destroy. When destroy follows a disable, m_Voice is already 0 and the
// saved position stays as it was.
void AudioSource::Cut() {
    if (!IsPlaying()) return;
    AudioModule* module = AudioModule::Current();
    // Read before the stop, because the module reports 0 for a voice that is no longer live.
    m_LastPosition = module->Position(m_Voice);
    module->StopVoice(m_Voice);
    m_Voice = 0;
}

void AudioSource::Play() {
    AudioModule* module = AudioModule::Current();
    if (!module || !IsActiveAndEnabled()) return;
    if (IsPlaying()) module->StopVoice(m_Voice);
    m_PlayRequested = false;
    VoiceSettings settings;
    settings.loop = loop;
    settings.volume = volume;
    settings.playsWhilePaused = playsWhilePaused;
    settings.startAt = m_StartAt.value_or(0);
    settings.point = GetTransform().Position();
    // The start point serves one play: after SetTime(12), the first Play begins at 12 and the next
    // at 0.
    m_StartAt.reset();
    m_LastPosition = 0;
    m_SelfPaused = false;
    m_Voice = module->StartVoice(clip.Get(), settings);
}

void AudioSource::Stop() {
    m_PlayRequested = false;
    m_StartAt.reset();
    m_LastPosition = 0;
    m_SelfPaused = false;
    if (IsPlaying()) AudioModule::Current()->StopVoice(m_Voice);
    m_Voice = 0;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_SelfPaused = true;
    AudioModule::Current()->SetVoiceSelfPaused(m_Voice, true);
}

void AudioSource::UnPause() {
    if (!IsPlaying()) return;
    m_SelfPaused = false;
    AudioModule::Current()->SetVoiceSelfPaused(m_Voice, false);
}

bool AudioSource::IsPlaying() const {
    if (m_Voice == 0) return false;
    AudioModule* module = AudioModule::Current();
    return module && module->IsLive(m_Voice);
}

double AudioSource::Time() const {
    // A live voice answers first, then a pending SetTime value, then the cut-off position. A sound
    // that ended by itself reads 0, since Play cleared the last position.
    if (IsPlaying()) return AudioModule::Current()->Position(m_Voice);
    return m_StartAt.value_or(m_LastPosition);
}

void AudioSource::SetTime(double seconds) {
    if (IsPlaying()) {
        AudioModule::Current()->SeekVoice(m_Voice, seconds);
    } else {
        m_StartAt = seconds;
    }
}

void AudioSource::SetClip(AudioClipHandle newClip) {
    // Stop also clears a start point, so SetTime for the new clip has to come after this call.
    Stop();
    clip.Set(std::move(newClip));
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (IsPlaying()) AudioModule::Current()->SetVoiceVolume(m_Voice, newVolume);
}

void AudioSource::SetLoop(bool newLoop) {
    loop = newLoop;
    if (IsPlaying()) AudioModule::Current()->SetVoiceLoop(m_Voice, newLoop);
}

void AudioSource::SetPlaysWhilePaused(bool value) {
    playsWhilePaused = value;
    if (IsPlaying()) AudioModule::Current()->SetVoicePlaysWhilePaused(m_Voice, value);
}

VORN_REGISTER_COMPONENT(AudioSource, "Audio::AudioSource", [](TypeBuilder<AudioSource>& t) {
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
});

}  // namespace vorn
