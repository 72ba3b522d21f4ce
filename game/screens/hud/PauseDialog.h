#pragma once
// Shown when the program goes to the background during a battle: time stops and audio pauses
// until the player comes back and closes it; the battle then runs at the speed it had.
#include "game/screens/BaseDialog.h"

namespace vorn::game {

class PauseDialog;
using PauseDialogBase = BaseDialog<PauseDialog, NoContent>;

class PauseDialog : public PauseDialogBase {
    VORN_COMPONENT(PauseDialog, PauseDialogBase)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorn::game
