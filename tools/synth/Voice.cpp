/*
 * Renders a single voice and adds it to a buffer that other voices may share. Each sample runs
 * through oscillator, drive, filter and envelope in that order, with pitch and duty worked out
 * anew from the time since the voice began. The envelope's length sets how many frames are made.
 */
#include "synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorn::synth {

// A fixed frequency wins over the played note, and noise has no pitch. Otherwise transpose counts
// semitones: 12 doubles baseFreq.
double VoiceStartFreq(const VoiceDef& def, double baseFreq) {
    if (def.freq) return *def.freq;
    if (def.wave == Wave::Noise || def.wave == Wave::Brown) return 0.0;
    return baseFreq * std::exp2(def.transpose / 12.0);
}

size_t VoiceFrames(const VoiceDef& def, double gate, double sampleRate) {
    const Envelope envelope(def.envelope, gate);
    return static_cast<size_t>(std::ceil(envelope.Length() * sampleRate));
}

void RenderVoice(const VoiceDef& def, const VoicePlay& play, double sampleRate, std::vector<float>& out,
                 size_t offset) {
    const Envelope envelope(def.envelope, play.gate);
    const size_t frames = VoiceFrames(def, play.gate, sampleRate);
    const double length = envelope.Length();
    Oscillator oscillator(def.wave, play.seed);
    Filter filter(def.filter, length, sampleRate);
    const double startFreq = VoiceStartFreq(def, play.baseFreq);
    // A negative slideTime stretches the slide over the whole voice; zero applies it in full from
    // the first sample.
    const double slideTime = def.slideTime >= 0.0 ? def.slideTime : length;
    const double gain = def.gain * play.gain;
    const double driveGain = 1.0 + def.drive;
    // Scales the curve so that an input of 1 still comes out as 1, however strong the drive.
    const double driveNorm = 1.0 / std::tanh(driveGain);
    const size_t first = offset + static_cast<size_t>(std::llround(def.start * sampleRate));
    // Must precede the subtraction below, which would wrap around for an unsigned size.
    if (first >= out.size()) return;
    const size_t count = std::min(frames, out.size() - first);

    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double u = slideTime > 0.0 ? std::min(t / slideTime, 1.0) : 1.0;
        double semitones = def.slide * u;
        // The sine starts from zero when the delay ends, so the pitch does not jump.
        if (def.vibrato.depth != 0.0 && t >= def.vibrato.delay) {
            semitones += def.vibrato.depth *
                         std::sin(2.0 * std::numbers::pi * def.vibrato.rate * (t - def.vibrato.delay));
        }
        const double freq = semitones == 0.0 ? startFreq : startFreq * std::exp2(semitones / 12.0);
        const double duty = def.duty + (def.dutyEnd - def.duty) * (length > 0.0 ? t / length : 0.0);
        double x = oscillator.Next(freq, duty, sampleRate);
        if (def.drive > 0.0) x = std::tanh(driveGain * x) * driveNorm;
        x = filter.Process(x, t);
        out[first + i] += static_cast<float>(x * envelope.LevelAt(t) * gain);
    }
}

}  // namespace vorn::synth
