#pragma once
// What a sound device is asked to do. The audio module owns every voice's bookkeeping (play
// position, pause rules, volumes); a backend only makes it heard. Calls about a voice that
// already ended on the device are harmless no-ops.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace vorn {

using VoiceId = uint32_t;

struct VoiceStart {
    bool loop = false;
    float gain = 1;       // final, 0 … 1: volumes and listener already applied
    double startAt = 0;   // seconds into the clip
    bool paused = false;  // start silent and wait for SetPaused(false)
    Vec3 point;           // where it plays (kept for the record; the mix is not spatial)
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // False when the voice cannot be heard (device busy, file unreadable); it is then dropped.
    virtual bool Start(VoiceId id, const AudioClipHandle& clip, const VoiceStart& start) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void SetPaused(VoiceId id, bool paused) = 0;
    virtual void SetGain(VoiceId id, float gain) = 0;
    virtual void Seek(VoiceId id, double seconds) = 0;
    // Decodes ahead of the first play, so that play does not wait for the file.
    virtual void Prepare(const AudioClip&) {}
    // Once per frame, for backends that must tend their voices.
    virtual void Update() {}
};

}  // namespace vorn
