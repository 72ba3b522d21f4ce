/*
 * Filters a voice one sample at a time, as a one-pole or a biquad section, with an optional cutoff
 * sweep. Retune turns a cutoff into coefficients and Process applies them to state kept between
 * calls, so samples must arrive in order and each sound needs its own Filter.
 */
#include "synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorn::synth {

namespace {

// Recomputing every sample costs trig per sample; every 16 samples is inaudible for a sweep.
constexpr int kRetuneInterval = 16;

}  // namespace

Filter::Filter(const FilterDef& def, double voiceLength, double sampleRate)
    : m_Def(def), m_SweepTime(def.sweepTime >= 0.0 ? def.sweepTime : voiceLength), m_SampleRate(sampleRate) {
    Retune(def.cutoff);
}

// Changes coefficients only; the filter memory survives, so a sweep continues without a restart.
void Filter::Retune(double cutoff) {
    // Above about 0.45 of the sample rate the biquad turns unstable; hold it just below.
    cutoff = std::clamp(cutoff, 10.0, 0.45 * m_SampleRate);
    const double w = 2.0 * std::numbers::pi * cutoff / m_SampleRate;
    switch (m_Def.type) {
        case FilterType::LowPass1:
        case FilterType::HighPass1:
            m_Alpha = 1.0 - std::exp(-w);
            return;
        case FilterType::None:
            return;
        default:
            break;
    }
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * m_Def.q);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    if (m_Def.type == FilterType::LowPass) {
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
    } else if (m_Def.type == FilterType::HighPass) {
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
    } else {  // band-pass, 0 dB peak gain
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
    }
    // Dividing by a0 here spares Process that division on each sample.
    m_B0 = b0 / a0;
    m_B1 = b1 / a0;
    m_B2 = b2 / a0;
    m_A1 = -2.0 * cw / a0;
    m_A2 = (1.0 - alpha) / a0;
}

double Filter::Process(double x, double t) {
    if (m_Def.type == FilterType::None) return x;
    if (m_Def.cutoffEnd != m_Def.cutoff && --m_UntilRetune <= 0) {
        m_UntilRetune = kRetuneInterval;
        const double u = m_SweepTime > 0.0 ? std::clamp(t / m_SweepTime, 0.0, 1.0) : 1.0;
        // The sweep is even in pitch, not in hertz: from 200 to 3200 Hz the halfway point is 800
        // Hz.
        Retune(m_Def.cutoff * std::pow(m_Def.cutoffEnd / m_Def.cutoff, u));
    }
    switch (m_Def.type) {
        case FilterType::LowPass1:
            m_Low += m_Alpha * (x - m_Low);
            return m_Low;
        case FilterType::HighPass1:
            m_Low += m_Alpha * (x - m_Low);
            return x - m_Low;
        default: {
            const double y = m_B0 * x + m_Z1;
            // Uses the old m_Z2, so it must run before the line that replaces it.
            m_Z1 = m_B1 * x - m_A1 * y + m_Z2;
            m_Z2 = m_B2 * x - m_A2 * y;
            return y;
        }
    }
}

}  // namespace vorn::synth
