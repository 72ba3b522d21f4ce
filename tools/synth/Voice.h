#pragma once
// One layer of a sound: an oscillator or noise, shaped by a pitch slide, vibrato, drive, a filter
// and an envelope. Effects and music instruments are both lists of voices.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"

namespace vorn::synth {

struct VibratoDef {
    double rate = 0.0;   // Hz
    double depth = 0.0;  // semitones, peak
    double delay = 0.0;  // seconds before it starts
};

struct VoiceDef {
    Wave wave = Wave::Sine;
    // Fixed pitch in Hz. Without it a music voice follows the played note; a noise voice
    // without it draws a new value every sample.
    std::optional<double> freq;
    double transpose = 0.0;   // semitones from the played note
    double slide = 0.0;       // semitones, reached after slideTime
    double slideTime = -1.0;  // < 0: the whole voice
    double duty = 0.5;
    double dutyEnd = 0.5;
    VibratoDef vibrato;
    EnvelopeDef envelope;
    FilterDef filter;
    double drive = 0.0;  // soft saturation, 0 = clean
    double gain = 1.0;
    double start = 0.0;  // delay in seconds within the sound or note
};

struct VoicePlay {
    double baseFreq = 0.0;  // Hz of the played note; 0 when there is none
    double gate = 0.0;      // seconds the voice is held
    double gain = 1.0;
    uint64_t seed = 1;
};

// Frequency the voice starts at, or 0 for per-sample noise.
double VoiceStartFreq(const VoiceDef& def, double baseFreq);
// Frames from the voice's own start to the end of its release.
size_t VoiceFrames(const VoiceDef& def, double gate, double sampleRate);
// Adds the voice into `out` (mono) starting at frame `offset` + the voice's start delay; `out`
// should already hold offset + start + VoiceFrames frames (what does not fit is dropped).
void RenderVoice(const VoiceDef& def, const VoicePlay& play, double sampleRate, std::vector<float>& out,
                 size_t offset);

}  // namespace vorn::synth
