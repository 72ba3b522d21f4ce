#pragma once
// Measurements on rendered audio shared by the synthesiser tests.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "synth/Audio.h"

namespace vorn::synth::test {

// Sign changes of channel 0 in frames [begin, end).
inline int ZeroCrossings(const Audio& audio, size_t begin, size_t end) {
    int count = 0;
    for (size_t i = begin + 1; i < end; ++i) {
        const float a = audio.samples[(i - 1) * audio.channels];
        const float b = audio.samples[i * audio.channels];
        if ((a < 0.0f) != (b < 0.0f)) ++count;
    }
    return count;
}

inline float Sample(const Audio& audio, size_t frame, int channel = 0) {
    return audio.samples[frame * audio.channels + channel];
}

// Largest step between neighbouring frames inside [begin, end), over all channels.
inline float LargestStep(const Audio& audio, size_t begin, size_t end) {
    float largest = 0.0f;
    for (size_t i = begin + 1; i < end; ++i)
        for (int c = 0; c < audio.channels; ++c)
            largest = std::max(largest, std::fabs(Sample(audio, i, c) - Sample(audio, i - 1, c)));
    return largest;
}

// Step from the last frame of a loop region back to its first, the seam a listener hears.
inline float SeamStep(const Audio& audio, size_t loopStart, size_t loopEnd) {
    float step = 0.0f;
    for (int c = 0; c < audio.channels; ++c)
        step = std::max(step, std::fabs(Sample(audio, loopStart, c) - Sample(audio, loopEnd - 1, c)));
    return step;
}

inline uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Chunks of a RIFF WAVE file: tag -> (offset of the chunk body, size).
inline std::vector<std::pair<std::string, std::pair<size_t, uint32_t>>> WavChunks(
    const std::vector<uint8_t>& b) {
    std::vector<std::pair<std::string, std::pair<size_t, uint32_t>>> chunks;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = ReadU32(b, at + 4);
        chunks.push_back({std::string(b.begin() + at, b.begin() + at + 4), {at + 8, size}});
        at += 8 + size + (size & 1);
    }
    return chunks;
}

}  // namespace vorn::synth::test
