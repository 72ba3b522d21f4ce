/*
 * Builds the sound scene: one object loops a music track, and a second one runs timers that click,
 * pause the audio and resume it. The timers find their methods by name, so the strings in Start
 * have to match the names registered for the component.
 */
#include "app/AudioDemo.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

namespace vorn::demo {

void SoundBoard::VisitFields(FieldVisitor& v) {
    v.Field("clickInterval", clickInterval);
    v.Field("pauseAt", pauseAt);
    v.Field("resumeAt", resumeAt);
}

void SoundBoard::Start() {
    // The first click waits one interval as well. With the defaults, clicks are due at 1.5, 3, 4.5
    // and 6 s, and the last two fall inside the pause from 4 to 6.5 s.
    InvokeRepeating("Action_Click", clickInterval, clickInterval);
    Invoke("Action_PauseAudio", pauseAt);
    Invoke("Action_ResumeAudio", resumeAt);
}

void SoundBoard::Action_Click() {
    AudioModule* audio = AudioModule::Current();
    if (!audio) return;
    // While paused, the click stands for a dialog's button: it is heard through the pause.
    audio->PlayOneShot("click", GetTransform().Position(), 0.8f, audio->IsPaused());
}

void SoundBoard::Action_PauseAudio() {
    if (AudioModule* audio = AudioModule::Current()) audio->Pause();
}

void SoundBoard::Action_ResumeAudio() {
    if (AudioModule* audio = AudioModule::Current()) audio->Resume();
}

VORN_REGISTER_COMPONENT(SoundBoard, "Demo::SoundBoard", [](TypeBuilder<SoundBoard>& t) {
    t.Method("Action_Click", &SoundBoard::Action_Click);
    t.Method("Action_PauseAudio", &SoundBoard::Action_PauseAudio);
    t.Method("Action_ResumeAudio", &SoundBoard::Action_ResumeAudio);
});

void AddAudioDemo() {
    Object* music = Object::Create("Music");
    auto* source = music->AddComponent<AudioSource>();
    source->clip.SetPath("music/day_theme.wav");
    source->loop = true;
    source->volume = 0.6f;
    Object::Create("SoundBoard")->AddComponent<SoundBoard>();
}

}  // namespace vorn::demo
