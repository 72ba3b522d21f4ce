#pragma once
// The battle scene's music player, beside the music source on its object. The scene's source
// plays while the level is previewed; the battle controller pauses it for the start toast and
// then starts `bgm` (the level's music, or the scene's) from its beginning. Disabling the
// player (a screen opened on top) keeps the play position for the next enable.
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioSource.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class AudioController : public BaseSystem<AudioController> {
    VORN_COMPONENT(AudioController, BaseSystem<AudioController>)
public:
    AudioClipRef bgm;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Pause();
    // Starts bgm from its beginning; only while the player is active.
    void PlayBGM();

    float volume() const;
    void SetVolume(float value);
    AudioSource* audioSource() const { return m_AudioSource.Get(); }

private:
    AudioSource* Source();

    Ref<AudioSource> m_AudioSource;
    double m_DisableTime = 0;
};

}  // namespace vorn::game
