#pragma once
// The seed chooser: the panel whose slots hold the player's packets before the battle, and its
// start button, which ends the choosing phase.
#include <vector>

#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class SeedChooser : public BaseWidget<SeedChooser> {
    VORN_COMPONENT(SeedChooser, BaseWidget<SeedChooser>)
public:
    // Every packet under the chooser, inactive ones included.
    std::vector<SeedPacket*> Packets() const { return Owner().GetComponentsInChildren<SeedPacket>(true); }

    // Bound to the start button.
    void OnClick_StartBattle();
};

}  // namespace vorn::game
