#pragma once
// A sound on an object: its clip, volume and looping, whether enabling it starts playback, and
// whether it keeps playing while the game's audio is paused. Disabling stops it; the position
// it had is kept readable, so a music controller can hand it back on the next enable.
//
// Change fields of a playing source through the setters; they reach the voice at once.
#include <optional>

#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Component.h"

namespace vorn {

class AudioSource : public Component {
    VORN_COMPONENT(AudioSource, Component)
public:
    AudioClipRef clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool playsWhilePaused = false;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts from the beginning, or from the point given by SetTime since the last play.
    // Ignored while the source is disabled: a sound nobody can stop is worse than none.
    void Play();
    void Stop();
    // Pauses this source alone; the global resume leaves it paused.
    void Pause();
    void UnPause();
    // Playing or paused, until it ends, stops or is disabled.
    bool IsPlaying() const;
    bool IsPaused() const { return IsPlaying() && m_SelfPaused; }

    // The play position in seconds. After a disable, the position it was cut off at.
    double Time() const;
    // Seeks a playing source; otherwise sets where the next play starts.
    void SetTime(double seconds);

    const AudioClipHandle& Clip() const { return clip.Get(); }
    // A new clip stops the old one.
    void SetClip(AudioClipHandle newClip);
    void SetVolume(float newVolume);
    void SetLoop(bool newLoop);
    void SetPlaysWhilePaused(bool value);
    VoiceId Voice() const { return IsPlaying() ? m_Voice : 0; }

private:
    friend class AudioModule;
    void StartRequestedPlay();
    void Cut();

    VoiceId m_Voice = 0;
    std::optional<double> m_StartAt;
    double m_LastPosition = 0;
    bool m_SelfPaused = false;
    bool m_PlayRequested = false;
};

}  // namespace vorn
