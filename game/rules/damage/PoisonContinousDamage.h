#pragma once
// Poison over time after a poisonous hit. A creature is poisoned exactly while length() > 0.
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class PoisonContinousDamage {
public:
    float rate() const { return m_Rate; }
    // Negative rates are stored as 0.
    void rate(float value) { m_Rate = value < 0 ? 0 : value; }
    float length() const { return m_Length; }
    // Negative lengths are stored as 0; a zero length also ends the rate.
    void length(float value);

    // A hit of at least the current rate always restarts the poisoning with its own length,
    // even a shorter one; a weaker hit only counts when it lasts longer.
    void ReplaceIfStronger(float newRate, float newLength);

    // One frame of poisoning: hands a continuous physical tick of rate × deltaTime to the
    // creature's damage intake, then puts the creature's hit flash back (poison never makes it
    // flash) and shortens the poisoning.
    template <class Intake>
    void Effect(float deltaTime, float& shineTime, Intake&& intake) {
        if (m_Length <= 0) return;
        float shine = shineTime;
        intake(Damage::ContinousOne * (m_Rate * deltaTime));
        shineTime = shine;
        length(m_Length - deltaTime);
    }

private:
    float m_Rate = 0;
    float m_Length = 0;
};

}  // namespace vorn::game
