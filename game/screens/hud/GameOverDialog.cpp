/*
 * Holds the audio paused while the dialog is enabled, and sets time and audio going again when it
 * is disabled. The restart handler loads the active scene again by its name.
 */
#include "game/screens/hud/GameOverDialog.h"

#include "engine/audio/AudioModule.h"
#include "game/screens/hud/BattleSpeed.h"

namespace vorn::game {

void GameOverDialog::OnEnable() {
    Super::OnEnable();
    if (AudioModule* audio = AudioModule::Current()) audio->Pause();
}

void GameOverDialog::OnDisable() {
    Super::OnDisable();
    // The defeat banner set this to 0; the battle's chosen speed is not consulted here.
    Time::SetTimeScale(1);
    BattleSpeed::ResumeAudio();
}

void GameOverDialog::OnClick_Restart() {
    Runtime& runtime = Runtime::Current();
    if (Scene* active = runtime.ActiveScene()) runtime.LoadScene(active->Name());
}

VORN_REGISTER_COMPONENT(GameOverDialog, "Game::GameOverDialog", [](TypeBuilder<GameOverDialog>& t) {
    t.Method("OnClick_Restart", &GameOverDialog::OnClick_Restart);
});

}  // namespace vorn::game
