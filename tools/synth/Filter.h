#pragma once
// One-pole and biquad (two-pole) filters whose cutoff can sweep exponentially over time.
namespace vorn::synth {

enum class FilterType { None, LowPass1, HighPass1, LowPass, HighPass, BandPass };

struct FilterDef {
    FilterType type = FilterType::None;
    double cutoff = 1000.0;     // Hz
    double cutoffEnd = 1000.0;  // Hz, reached after sweepTime
    double q = 0.7071;
    double sweepTime = -1.0;  // seconds; < 0 means the whole voice
};

class Filter {
public:
    Filter(const FilterDef& def, double voiceLength, double sampleRate);
    double Process(double x, double t);

private:
    void Retune(double cutoff);

    FilterDef m_Def;
    double m_SweepTime;
    double m_SampleRate;
    int m_UntilRetune = 0;
    // Biquad coefficients (normalised) and state, transposed direct form II.
    double m_B0 = 1, m_B1 = 0, m_B2 = 0, m_A1 = 0, m_A2 = 0;
    double m_Z1 = 0, m_Z2 = 0;
    // One-pole state.
    double m_Alpha = 0, m_Low = 0;
};

}  // namespace vorn::synth
