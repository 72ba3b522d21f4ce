#include "synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorn::synth {

namespace {

// Smooths the step of a discontinuity that falls within one sample of phase t.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, uint64_t seed) : m_Wave(wave), m_Random(seed) {}

double Oscillator::Next(double freq, double duty, double sampleRate) {
    if (m_Wave == Wave::Noise || m_Wave == Wave::Brown) return NextNoise(freq, sampleRate);

    const double dt = std::clamp(freq / sampleRate, 0.0, 0.5);
    const double t = m_Phase;
    double value = 0.0;
    switch (m_Wave) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Square: {
            value = t < duty ? 1.0 : -1.0;
            value += PolyBlep(t, dt);
            double falling = t - duty;
            if (falling < 0.0) falling += 1.0;
            value -= PolyBlep(falling, dt);
            // Centre a non-even duty on zero so it does not push the mix off-centre, and scale
            // it back to a peak of 1 so a thin pulse is not louder than a square.
            const double offset = 2.0 * duty - 1.0;
            value = (value - offset) / (1.0 + std::fabs(offset));
            break;
        }
        case Wave::Triangle:
            value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
            break;
        default:
            break;
    }
    m_Phase += dt;
    if (m_Phase >= 1.0) m_Phase -= 1.0;
    return value;
}

double Oscillator::NextNoise(double freq, double sampleRate) {
    bool draw = true;
    if (freq > 0.0) {
        m_Phase += std::min(freq / sampleRate, 1.0);
        draw = m_Phase >= 1.0 || !m_HasHeld;
        if (m_Phase >= 1.0) m_Phase -= 1.0;
    }
    if (draw) {
        const double white = m_Random.NextSigned();
        if (m_Wave == Wave::Brown) {
            // Leaky integration: a low rumble that never wanders off to a DC offset.
            m_Brown = m_Brown * 0.985 + white * 0.17;
            m_Held = m_Brown;
        } else {
            m_Held = white;
        }
        m_HasHeld = true;
    }
    return m_Held;
}

}  // namespace vorn::synth
