#pragma once
// The game's seedable random generator. The game draws from one generator and cosmetic effects
// (particles, shakes) from another, so drawing or not drawing never changes the game. Tests can
// script the next draws.
#include <cstdint>
#include <deque>
#include <random>

namespace vorn {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    // Integer in [a, b); a when b <= a.
    int Range(int a, int b);
    // Float in [a, b], both ends included.
    float Range(float a, float b);
    // Float in [0, 1].
    float Value();

    // The next draws return these values (clamped into the asked range) before the generator
    // is used again.
    void Script(std::initializer_list<double> values) { m_Scripted.insert(m_Scripted.end(), values); }
    void ClearScript() { m_Scripted.clear(); }

    static Random& Game();
    static Random& Cosmetic();

private:
    double NextUnit();  // [0, 1)
    bool TakeScripted(double& out);
    std::mt19937_64 m_Engine;
    std::deque<double> m_Scripted;
};

}  // namespace vorn
