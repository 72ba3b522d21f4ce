#pragma once
// Sound for the runtime: one-shots at a point, the voices of sound sources, the global pause,
// the listener volume (scales everything) and the music volume (scales music on top).
//
// The module keeps every voice's play position on its own clock (real time, frozen while the
// voice is paused), so positions, loops and ends are the same with or without a device. At most
// one music voice plays: starting music stops the music that was playing.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace vorn {

class AudioSource;

struct VoiceSettings {
    bool loop = false;
    float volume = 1;               // the voice's own volume, 0 … 1
    bool playsWhilePaused = false;  // keeps playing through the global pause
    bool selfPaused = false;        // paused on its own, whatever the global pause
    double startAt = 0;             // seconds into the clip
    Vec3 point;
};

class AudioModule : public EngineModule {
public:
    explicit AudioModule(std::unique_ptr<AudioBackend> backend);
    ~AudioModule() override;

    // Headless runs get the null backend; otherwise SDL_mixer, or the null backend with a
    // warning when no audio device opens.
    static std::unique_ptr<AudioBackend> CreateBackend(bool headless);
    // The current runtime's module, or null when the runtime has no sound.
    static AudioModule* Current();

    AudioBackend& Backend() const { return *m_Backend; }

    // A clip heard once at a point (usually the camera's position). Returns 0 when nothing
    // plays (no clip, or the device refused it).
    VoiceId PlayOneShot(const AudioClipHandle& clip, Vec3 point, float volume = 1,
                        bool playsWhilePaused = false);
    VoiceId PlayOneShot(std::string_view soundName, Vec3 point, float volume = 1,
                        bool playsWhilePaused = false);
    // Decodes the clip now (scene load) rather than at its first play (mid-game).
    void Preload(const AudioClipHandle& clip);

    void SetPaused(bool paused);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    bool IsPaused() const { return m_Paused; }
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return m_ListenerVolume; }
    void SetMusicVolume(float volume);
    float MusicVolume() const { return m_MusicVolume; }

    // --- voices (sound sources and tests) ---
    VoiceId StartVoice(const AudioClipHandle& clip, const VoiceSettings& settings);
    void StopVoice(VoiceId id);
    // A live voice: started and neither ended nor stopped (a paused voice is live).
    bool IsLive(VoiceId id) const { return Find(id) != nullptr; }
    // Seconds into the clip; 0 for a voice that is not live.
    double Position(VoiceId id) const;
    bool IsHeardPaused(VoiceId id) const;
    float Gain(VoiceId id) const;
    void SeekVoice(VoiceId id, double seconds);
    void SetVoiceVolume(VoiceId id, float volume);
    void SetVoiceLoop(VoiceId id, bool loop);
    void SetVoicePlaysWhilePaused(VoiceId id, bool playsWhilePaused);
    void SetVoiceSelfPaused(VoiceId id, bool paused);
    size_t VoiceCount() const { return m_Voices.size(); }

    // A source enabled with playOnEnable starts at the end of the frame, after whatever its
    // creator set up in the same frame; disabling it before then cancels the start.
    void RequestPlay(AudioSource& source);

    void OnFrameStart() override;
    void OnEndOfFrame() override;

private:
    struct Voice {
        VoiceId id = 0;
        AudioClipHandle clip;
        VoiceSettings settings;
        double position = 0;
        bool heardPaused = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    float GainOf(const Voice& v) const;
    bool HeardPausedOf(const Voice& v) const;
    void Refresh(Voice& v);  // pushes gain and pause to the device
    void Retire(size_t index, const char* why);
    void StartRequestedPlays();

    std::unique_ptr<AudioBackend> m_Backend;
    std::vector<Voice> m_Voices;  // start order
    std::vector<Ref<AudioSource>> m_PlayRequests;
    std::vector<Ref<AudioSource>> m_PlayBatch;
    VoiceId m_NextVoice = 0;
    bool m_Paused = false;
    float m_ListenerVolume = 1;
    float m_MusicVolume = 1;
};

}  // namespace vorn
