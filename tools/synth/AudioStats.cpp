/*
 * Measures a render in two passes: the first gathers peak, sum of squares and the number of
 * samples beyond full scale, the second slides a half-overlapping window to find the loudest
 * stretch. Levels stay linear until ToDb converts them.
 */
#include "synth/AudioStats.h"

#include <algorithm>
#include <cmath>

namespace vorn::synth {

namespace {

double ToDb(double level) {
    // The logarithm of 0 is minus infinity; 1e-6 is exactly -120 dB, so the floor joins without a
    // step.
    return level > 1e-6 ? 20.0 * std::log10(level) : -120.0;
}

}  // namespace

AudioStats MeasureAudio(const Audio& audio) {
    AudioStats stats;
    double peak = 0.0;
    double sum = 0.0;
    for (float s : audio.samples) {
        const double a = std::fabs(s);
        peak = std::max(peak, a);
        sum += a * a;
        if (a > 1.0) ++stats.clipped;
    }
    stats.peakDb = ToDb(peak);

    const size_t window = static_cast<size_t>(audio.sampleRate / 20) * static_cast<size_t>(audio.channels);
    double loudest = 0.0;
    for (size_t begin = 0; begin < audio.samples.size(); begin += window / 2) {
        const size_t end = std::min(audio.samples.size(), begin + window);
        double windowSum = 0.0;
        for (size_t i = begin; i < end; ++i)
            windowSum += static_cast<double>(audio.samples[i]) * audio.samples[i];
        loudest = std::max(loudest, windowSum / static_cast<double>(window));
    }
    stats.loudestDb = ToDb(std::sqrt(loudest));
    if (!audio.samples.empty())
        stats.rmsDb = ToDb(std::sqrt(sum / static_cast<double>(audio.samples.size())));
    return stats;
}

}  // namespace vorn::synth
