/*
 * Decodes a WAV file through SDL to learn its format and length, then discards the samples and
 * keeps the description.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

namespace vorn {

namespace {
uint32_t s_NextClipId = 0;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, AudioClipKind kind, std::string file,
                                               std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        error = "cannot open " + file + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // The 1 makes SDL close the stream, on failure too, so it must not be closed again here.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &samples, &bytes)) {
        error = file + " is not a readable WAV file: " + SDL_GetError();
        return nullptr;
    }
    SDL_FreeWAV(samples);
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) {
        error = file + " has an unusable sample format";
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->m_Name = std::move(name);
    clip->m_Kind = kind;
    clip->m_File = std::move(file);
    clip->m_SampleRate = spec.freq;
    clip->m_Channels = spec.channels;
    // The integer division counts whole frames. In 16-bit stereo a frame is 4 bytes, so 176400
    // bytes at 44100 Hz are 44100 frames, or one second.
    clip->m_Duration = static_cast<double>(bytes / static_cast<Uint32>(frameBytes)) / spec.freq;
    // Incremented first, so ids start at 1.
    clip->m_Id = ++s_NextClipId;
    return clip;
}

}  // namespace vorn
