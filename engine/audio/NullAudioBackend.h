#pragma once
// A backend without a device: it records the voices that would be heard, with their gain, loop
// and pause state, so tests and headless runs can see what the player would hear.
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace vorn {

class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        AudioClipHandle clip;
        bool loop = false;
        float gain = 1;
        bool paused = false;
        double startedAt = 0;  // the start or the latest seek, in seconds into the clip
        Vec3 point;
    };

    const char* Name() const override { return "null"; }
    bool Start(VoiceId id, const AudioClipHandle& clip, const VoiceStart& start) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    void SetGain(VoiceId id, float gain) override;
    void Seek(VoiceId id, double seconds) override;

    // Every voice on the device, in start order, paused ones included.
    const std::vector<Voice>& Voices() const { return m_Voices; }
    // The voices a listener would hear now: not paused and not silent.
    std::vector<const Voice*> Audible() const;
    const Voice* Find(std::string_view clipName) const;
    int StartCount() const { return m_StartCount; }

private:
    Voice* Get(VoiceId id);
    std::vector<Voice> m_Voices;
    int m_StartCount = 0;
};

}  // namespace vorn
