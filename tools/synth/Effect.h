#pragma once
// A sound effect: several voices layered, mono.
#include <cstdint>
#include <vector>

#include "synth/Audio.h"
#include "synth/Voice.h"

namespace vorn::synth {

struct EffectDef {
    std::vector<VoiceDef> voices;
    double gain = 1.0;
    double tail = 0.0;  // silence kept after the last voice ends
    uint64_t seed = 1;
};

Audio RenderEffect(const EffectDef& def, int sampleRate = kSampleRate);

}  // namespace vorn::synth
