#pragma once
// One waveform generator. Square and saw are band-limited (polyBLEP) so high notes do not alias
// into harsh whistles; noise can be held at a rate, which gives it a pitch.
#include <cstdint>

#include "synth/NoiseRandom.h"

namespace vorn::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Brown };

class Oscillator {
public:
    Oscillator(Wave wave, uint64_t seed);

    // Advances one sample at `freq` Hz and returns it. For noise, freq <= 0 draws a new value
    // every sample; otherwise a value is held for 1/freq seconds.
    double Next(double freq, double duty, double sampleRate);

private:
    double NextNoise(double freq, double sampleRate);

    Wave m_Wave;
    double m_Phase = 0.0;  // [0, 1)
    NoiseRandom m_Random;
    double m_Held = 0.0;
    bool m_HasHeld = false;
    double m_Brown = 0.0;
};

}  // namespace vorn::synth
