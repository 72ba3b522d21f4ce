#pragma once
// The defeat's banner. Showing it stops the game (time scale 0); its own sound still plays
// and its animation runs on unscaled time, so it finishes and its last event
// ("ShowGameOverDialog") opens the game-over dialog and hides the banner.
#include "game/battle/BattleViews.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class GameOverToast : public BaseWidget<GameOverToast>, public DefeatView {
    VORN_COMPONENT(GameOverToast, BaseWidget<GameOverToast>)
public:
    // What follows a zombie reaching the house: the HUD's children go, the lawn takes no more
    // clicks, and the toast shows. A second zombie changes nothing.
    void ShowDefeat() override;

    void OnCreated() override;
    void Awake() override;
    void OnEnable() override;

    // Opens the game-over dialog in the banner's place.
    void ShowGameOverDialog();
};

}  // namespace vorn::game
