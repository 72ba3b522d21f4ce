#pragma once
// Turns the shooter on its own object into a worn head: before its first frame, while the wearer
// is enabled, the shooter wakes again as equipment (for the wearer's camp) and draws on the
// wearer's row's zombie layer, then shoots by its own cycle until the wearer dies.
#include "game/actors/creatures/Equipment.h"

namespace vorn::game {

class ShooterHead : public Equipment {
    VORN_COMPONENT(ShooterHead, Equipment)
public:
    void Start() override;
    // A dead wearer's head fires no more.
    void Update() override;

private:
    bool m_Stopped = false;
};

}  // namespace vorn::game
