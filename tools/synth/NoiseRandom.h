#pragma once
// The synthesiser's own tiny generator: integer-only, so the same seed gives the same noise on
// every build, which keeps rendered files byte-identical.
#include <cstdint>

namespace vorn::synth {

class NoiseRandom {
public:
    explicit NoiseRandom(uint64_t seed) : m_State(seed) {}

    uint64_t NextBits() {
        // splitmix64
        uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1).
    double NextSigned() { return static_cast<double>(NextBits() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

private:
    uint64_t m_State;
};

// Derives independent seeds for the voices of one sound from the sound's seed.
inline uint64_t MixSeed(uint64_t seed, uint64_t salt) {
    NoiseRandom r(seed ^ (salt * 0xD1B54A32D192ED03ull));
    return r.NextBits();
}

}  // namespace vorn::synth
