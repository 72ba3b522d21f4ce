#pragma once
// 16-bit PCM WAV bytes. A loop region becomes a standard `smpl` chunk, which sample players
// (SDL_mixer's music loader among them) use to repeat only that part.
#include <cstdint>
#include <vector>

#include "synth/Audio.h"

namespace vorn::synth {

std::vector<uint8_t> EncodeWav(const Audio& audio);

}  // namespace vorn::synth
