#pragma once
// The sound device through SDL2_mixer: effects are chunks on mixer channels, music is the
// mixer's single music stream. Files are decoded on first play and kept until shutdown.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace vorn {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the default audio device; null, with the reason in `error`, when that fails.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "sdl_mixer"; }
    bool Start(VoiceId id, const AudioClipHandle& clip, const VoiceStart& start) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    void SetGain(VoiceId id, float gain) override;
    void Seek(VoiceId id, double seconds) override;
    void Prepare(const AudioClip& clip) override;
    void Update() override;

private:
    struct Channel {
        VoiceId voice = 0;
        Mix_Chunk* full = nullptr;  // the clip's chunk (owned by the cache)
        Mix_Chunk* tail = nullptr;  // a view into `full` from a start position (owned here)
        bool loop = false;
    };

    SdlAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    Mix_Music* MusicFor(const AudioClip& clip);
    int ChannelOf(VoiceId id) const;
    int FreeChannel() const;
    void Release(int channel);
    bool PlayOnChannel(int channel, double startAt, bool paused, float gain);
    bool PlayMusic(Mix_Music* music, const VoiceStart& start);

    std::unordered_map<uint32_t, Mix_Chunk*> m_Chunks;  // by clip id; null: failed to decode
    std::unordered_map<uint32_t, Mix_Music*> m_Music;
    std::vector<Channel> m_Channels;
    VoiceId m_MusicVoice = 0;
    bool m_MusicLoop = false;
    int m_Frequency = 0;
    int m_FrameBytes = 0;
    bool m_WarnedBusy = false;
};

}  // namespace vorn
