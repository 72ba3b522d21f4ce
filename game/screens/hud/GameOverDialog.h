#pragma once
// The defeat's last word: audio pauses, and the only way on is a restart of the battle with the
// same level.
#include "game/screens/BaseDialog.h"

namespace vorn::game {

class GameOverDialog;
using GameOverDialogBase = BaseDialog<GameOverDialog, NoContent>;

class GameOverDialog : public GameOverDialogBase {
    VORN_COMPONENT(GameOverDialog, GameOverDialogBase)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Reloads the active scene in place of the loaded ones.
    void OnClick_Restart();
};

}  // namespace vorn::game
