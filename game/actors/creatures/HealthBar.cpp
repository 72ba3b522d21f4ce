/*
 * Passes the creature's hit points to the progress bar as a fraction of its maximum, every frame.
 * Start finds the two, and LateUpdate does nothing while either is missing.
 */
#include "game/actors/creatures/HealthBar.h"

#include "game/actors/creatures/Creature.h"
#include "game/actors/effects/ProgressBar.h"

namespace vorn::game {

void HealthBar::Start() {
    m_Creature = Owner().GetComponentInParent<Creature>();
    m_ProgressBar = GetComponent<ProgressBar>();
    if (!m_Creature || !m_ProgressBar)
        Log::Warn("HealthBar '" + Owner().Name() + "' needs a creature above it and a progress bar on it");
}

void HealthBar::LateUpdate() {
    Creature* creature = m_Creature.Get();
    ProgressBar* bar = m_ProgressBar.Get();
    if (!creature || !bar) return;
    // A maxHp of zero or less gives 0 instead of a division by zero.
    bar->progress(creature->maxHp > 0 ? creature->hp() / creature->maxHp : 0);
}

VORN_REGISTER_COMPONENT_PLAIN(HealthBar, "Game::HealthBar");

}  // namespace vorn::game
