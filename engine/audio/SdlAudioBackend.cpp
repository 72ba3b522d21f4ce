/*
 * Plays voices through SDL_mixer, sending music clips to the single music stream and other clips
 * to a table of mixer channels. Start decodes through a cache, picks an idle channel and records
 * the voice there; later calls find the channel by voice id. A chunk that begins partway plays as
 * a tail, a view into the cached samples, and a looping tail needs Update to follow it with the
 * whole clip.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace vorn {

namespace {
// Maps a gain to the mixer's 0 to 128 steps, rounding to the nearest: 0.7 gives 89.6 + 0.5, cut to
// 90.
int MixVolume(float gain) {
    return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio driver: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        // Undoes the init above, so a failed open leaves no audio subsystem reference behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    Mix_AllocateChannels(kChannels);
    backend->m_Channels.resize(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Seconds become byte offsets through the format the mixer reports. With 16-bit stereo a frame
    // is 16 / 8 * 2 = 4 bytes.
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->m_Frequency = frequency;
    backend->m_FrameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // The window run may have shut SDL down already; the mixer calls below then only free memory.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Tails point into the cached chunks' samples, so they go before the chunks, and everything is
    // freed before the mixer closes.
    for (int i = 0; i < static_cast<int>(m_Channels.size()); ++i) Release(i);
    for (auto& [id, chunk] : m_Chunks)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [id, music] : m_Music)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    // A failed decode stays in the cache as null, so the file is neither read nor warned about
    // again.
    auto [it, inserted] = m_Chunks.try_emplace(clip.Id(), nullptr);
    if (inserted) {
        it->second = Mix_LoadWAV(clip.File().c_str());
        if (!it->second) Log::Warn("sound \"" + clip.Name() + "\" cannot be decoded: " + Mix_GetError());
    }
    return it->second;
}

Mix_Music* SdlAudioBackend::MusicFor(const AudioClip& clip) {
    auto [it, inserted] = m_Music.try_emplace(clip.Id(), nullptr);
    if (inserted) {
        it->second = Mix_LoadMUS(clip.File().c_str());
        if (!it->second) Log::Warn("music \"" + clip.Name() + "\" cannot be decoded: " + Mix_GetError());
    }
    return it->second;
}

// A channel keeps its voice id after the sound runs out, until it is released or reused. Returns
// -1 when no channel carries the id.
int SdlAudioBackend::ChannelOf(VoiceId id) const {
    for (int i = 0; i < static_cast<int>(m_Channels.size()); ++i)
        if (m_Channels[i].voice == id) return i;
    return -1;
}

int SdlAudioBackend::FreeChannel() const {
    // A paused channel still counts as playing; a loop between its tail and its restart is busy.
    for (int i = 0; i < static_cast<int>(m_Channels.size()); ++i)
        if (!Mix_Playing(i) && !(m_Channels[i].tail && m_Channels[i].loop)) return i;
    return -1;
}

void SdlAudioBackend::Release(int channel) {
    Channel& c = m_Channels[channel];
    // Halted first, so the mixer is no longer reading the tail when it is freed. The full chunk
    // belongs to the cache and stays.
    Mix_HaltChannel(channel);
    if (c.tail) Mix_FreeChunk(c.tail);
    c = Channel{};
}

// Expects the channel's full chunk and loop flag to be set already, and its tail to be null.
// Returns false only when the mixer refuses to play.
bool SdlAudioBackend::PlayOnChannel(int channel, double startAt, bool paused, float gain) {
    Channel& c = m_Channels[channel];
    Mix_Chunk* chunk = c.full;
    if (startAt > 0 && m_FrameBytes > 0) {
        Uint32 frames = c.full->alen / static_cast<Uint32>(m_FrameBytes);
        // At 44100 Hz, a start at 0.5 s is frame 22050, which is byte 88200 with 4-byte frames.
        Uint32 offset = static_cast<Uint32>(startAt * m_Frequency);
        // A loop wraps its start point: a 2 s clip started at 5 s enters at 1 s.
        if (c.loop && frames > 0) offset %= frames;
        if (offset >= frames) return true;  // past the end of a one-shot: nothing left to hear
        if (offset > 0) {
            // A view into the decoded clip from the start point; a loop continues with the whole
            // clip once this tail ends (Update), so only that first seam may lag by a frame.
            c.tail = Mix_QuickLoad_RAW(c.full->abuf + offset * static_cast<Uint32>(m_FrameBytes),
                                       (frames - offset) * static_cast<Uint32>(m_FrameBytes));
            if (c.tail) chunk = c.tail;
        }
    }
    // A paused start is mixed silent until the pause lands, so nothing leaks out.
    Mix_Volume(channel, paused ? 0 : MixVolume(gain));
    // Only the whole clip may loop in the mixer; a looping tail would repeat just the end of the
    // sound.
    int loops = c.loop && chunk == c.full ? -1 : 0;
    if (Mix_PlayChannel(channel, chunk, loops) < 0) return false;
    if (paused) {
        Mix_Pause(channel);
        Mix_Volume(channel, MixVolume(gain));
    }
    return true;
}

bool SdlAudioBackend::PlayMusic(Mix_Music* music, const VoiceStart& start) {
    Mix_VolumeMusic(start.paused ? 0 : MixVolume(start.gain));
    // The fade lasts 0 ms; this call is used because it takes a start position.
    if (Mix_FadeInMusicPos(music, start.loop ? -1 : 0, 0, std::max(0.0, start.startAt)) != 0) {
        Log::Warn(std::string("music cannot start: ") + Mix_GetError());
        return false;
    }
    if (start.paused) {
        Mix_PauseMusic();
        Mix_VolumeMusic(MixVolume(start.gain));
    }
    return true;
}

bool SdlAudioBackend::Start(VoiceId id, const AudioClipHandle& clip, const VoiceStart& start) {
    if (!clip) return false;
    if (clip->IsMusic()) {
        Mix_Music* music = MusicFor(*clip);
        if (!music || !PlayMusic(music, start)) return false;
        // There is one music stream, so the newest music voice takes it over and calls with the
        // previous id no longer reach it.
        m_MusicVoice = id;
        m_MusicLoop = start.loop;
        return true;
    }
    Mix_Chunk* chunk = ChunkFor(*clip);
    if (!chunk) return false;
    int channel = FreeChannel();
    if (channel < 0) {
        // The flag is not cleared again, so this is logged once per backend.
        if (!m_WarnedBusy)
            Log::Warn("all sound channels are busy; further sounds are dropped while they are");
        m_WarnedBusy = true;
        return false;
    }
    // Frees the tail a finished sound may have left here. The fields below must be filled before
    // PlayOnChannel, which reads them.
    Release(channel);
    m_Channels[channel].voice = id;
    m_Channels[channel].full = chunk;
    m_Channels[channel].loop = start.loop;
    if (!PlayOnChannel(channel, start.startAt, start.paused, start.gain)) {
        Release(channel);
        return false;
    }
    return true;
}

void SdlAudioBackend::Stop(VoiceId id) {
    if (id == m_MusicVoice) {
        Mix_HaltMusic();
        m_MusicVoice = 0;
        return;
    }
    int channel = ChannelOf(id);
    if (channel < 0) return;
    Release(channel);
}

void SdlAudioBackend::SetPaused(VoiceId id, bool paused) {
    if (id == m_MusicVoice) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        return;
    }
    int channel = ChannelOf(id);
    if (channel < 0) return;
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlAudioBackend::SetGain(VoiceId id, float gain) {
    if (id == m_MusicVoice) {
        Mix_VolumeMusic(MixVolume(gain));
        return;
    }
    int channel = ChannelOf(id);
    if (channel >= 0) Mix_Volume(channel, MixVolume(gain));
}

void SdlAudioBackend::Seek(VoiceId id, double seconds) {
    if (id == m_MusicVoice) {
        if (Mix_SetMusicPosition(std::max(0.0, seconds)) != 0)
            Log::Warn(std::string("music cannot seek: ") + Mix_GetError());
        return;
    }
    int channel = ChannelOf(id);
    if (channel < 0) return;
    // Chunks cannot seek: restart the channel from the new point, keeping its pause.
    bool paused = Mix_Paused(channel) != 0;
    // A volume of -1 only queries. It is read before the restart and turned back into a gain: 64 /
    // 128 = 0.5, which MixVolume maps to 64 again.
    int volume = Mix_Volume(channel, -1);
    Channel keep = m_Channels[channel];
    // Release frees the tail, so the saved copy must not carry its pointer back.
    keep.tail = nullptr;
    Release(channel);
    m_Channels[channel] = keep;
    PlayOnChannel(channel, seconds, paused, static_cast<float>(volume) / MIX_MAX_VOLUME);
}

void SdlAudioBackend::Prepare(const AudioClip& clip) {
    if (clip.IsMusic()) {
        MusicFor(clip);
    } else {
        ChunkFor(clip);
    }
}

// Has to be called regularly, or a loop started partway falls silent after its tail. A paused tail
// counts as playing and is left alone. The channel keeps its volume through the restart.
void SdlAudioBackend::Update() {
    for (int i = 0; i < static_cast<int>(m_Channels.size()); ++i) {
        Channel& c = m_Channels[i];
        if (!c.tail || !c.loop || Mix_Playing(i)) continue;
        Mix_FreeChunk(c.tail);
        c.tail = nullptr;
        Mix_PlayChannel(i, c.full, -1);
    }
}

}  // namespace vorn
