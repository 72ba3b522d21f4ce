/*
 * Ties the battle's pause to the dialog's enabled state: enabling it pauses through BattleSpeed,
 * and disabling it restores the time scale, then the audio.
 */
#include "game/screens/hud/PauseDialog.h"

#include "game/screens/hud/BattleSpeed.h"

namespace vorn::game {

void PauseDialog::OnEnable() {
    Super::OnEnable();
    BattleSpeed::Pause();
}

void PauseDialog::OnDisable() {
    Super::OnDisable();
    BattleSpeed::RestoreTimeScale();
    BattleSpeed::ResumeAudio();
}

VORN_REGISTER_COMPONENT_PLAIN(PauseDialog, "Game::PauseDialog");

}  // namespace vorn::game
