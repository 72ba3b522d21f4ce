#pragma once
// A rendered sound: interleaved float frames in [-1, 1] and, for music with an intro, the frame
// range that repeats.
#include <cstddef>
#include <vector>

namespace vorn::synth {

inline constexpr int kSampleRate = 44100;

struct Audio {
    int channels = 1;
    int sampleRate = kSampleRate;
    std::vector<float> samples;  // interleaved
    // Loop region [loopStart, loopEnd) in frames; only set when the repeat does not start at 0.
    bool hasLoopRegion = false;
    size_t loopStart = 0;
    size_t loopEnd = 0;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

}  // namespace vorn::synth
