/*
 * Stores a poisoning's rate and length and decides when a new hit replaces them.
 */
#include "game/rules/damage/PoisonContinousDamage.h"

namespace vorn::game {

void PoisonContinousDamage::length(float value) {
    m_Length = value < 0 ? 0 : value;
    if (m_Length == 0) m_Rate = 0;
}

void PoisonContinousDamage::ReplaceIfStronger(float newRate, float newLength) {
    if (newRate >= m_Rate || newLength > m_Length) {
        // Rate goes first, so that a zero length can still clear it.
        rate(newRate);
        length(newLength);
    }
}

}  // namespace vorn::game
