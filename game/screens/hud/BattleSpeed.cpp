/*
 * Keeps the chosen speed apart from the current time scale, so a pause can set time to 0 without
 * losing the choice.
 */
#include "game/screens/hud/BattleSpeed.h"

#include "engine/audio/AudioModule.h"
#include "game/battle/GameController.h"

namespace vorn::game {

int BattleSpeed::SpeedScale() {
    GameController* controller = GameController::Current();
    return controller ? controller->speedScale : 1;
}

// Without a controller the scale applies but is not kept, so a later RestoreTimeScale returns to
// 1.
void BattleSpeed::SetSpeedScale(int scale) {
    if (GameController* controller = GameController::Current()) controller->speedScale = scale;
    Time::SetTimeScale(static_cast<float>(scale));
}

void BattleSpeed::RestoreTimeScale() {
    Time::SetTimeScale(static_cast<float>(SpeedScale()));
}

void BattleSpeed::Pause() {
    Time::SetTimeScale(0);
    if (AudioModule* audio = AudioModule::Current()) audio->Pause();
}

void BattleSpeed::ResumeAudio() {
    if (AudioModule* audio = AudioModule::Current()) audio->Resume();
}

}  // namespace vorn::game
