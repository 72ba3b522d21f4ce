/*
 * Draws numbers from a seeded 64-bit generator unless scripted values are queued, which are used
 * up first, one per draw. Seeding also empties that queue, and the static accessors pick one of
 * the current Runtime's two generators.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace vorn {

void Random::Seed(uint64_t seed) {
    m_Engine.seed(seed);
    m_Scripted.clear();
}

double Random::NextUnit() {
    // 53 random bits: the same sequence for a seed on every platform.
    return static_cast<double>(m_Engine() >> 11) * (1.0 / 9007199254740992.0);
}

bool Random::TakeScripted(double& out) {
    if (m_Scripted.empty()) return false;
    out = m_Scripted.front();
    m_Scripted.pop_front();
    return true;
}

int Random::Range(int a, int b) {
    // An empty range still uses up a scripted value, so later scripted draws stay in step.
    if (b <= a) {
        double ignored;
        TakeScripted(ignored);
        return a;
    }
    double scripted;
    if (TakeScripted(scripted)) return std::clamp(static_cast<int>(std::lround(scripted)), a, b - 1);
    auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Range(3, 7) has span 4: a unit draw of 0.5 gives 3 + 2 = 5, and 7 is out of reach.
    return a + static_cast<int>(static_cast<uint64_t>(NextUnit() * static_cast<double>(span)) % span);
}

float Random::Range(float a, float b) {
    double scripted;
    if (TakeScripted(scripted)) return std::clamp(static_cast<float>(scripted), std::min(a, b), std::max(a, b));
    // Map [0, 1) onto [a, b] with both ends reachable.
    double u = static_cast<double>(m_Engine() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(a + (b - a) * u);
}

float Random::Value() { return Range(0.0f, 1.0f); }

Random& Random::Game() { return Runtime::Current().GameRandom(); }
Random& Random::Cosmetic() { return Runtime::Current().CosmeticRandom(); }

}  // namespace vorn
