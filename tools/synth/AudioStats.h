#pragma once
// Levels worth printing after a render: effects must sit under the music, and nothing may clip.
#include <cstddef>

#include "synth/Audio.h"

namespace vorn::synth {

struct AudioStats {
    double peakDb = -120.0;     // dBFS
    double rmsDb = -120.0;      // dBFS over the whole sound
    double loudestDb = -120.0;  // dBFS RMS of the loudest 50 ms, how loud it feels at its peak
    size_t clipped = 0;         // samples beyond full scale, which the WAV will flatten
};

AudioStats MeasureAudio(const Audio& audio);

}  // namespace vorn::synth
