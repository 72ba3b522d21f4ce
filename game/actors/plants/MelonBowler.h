#pragma once
// A shooter whose volley is a melon rolled from its own cell along its row.
#include "game/actors/plants/Shooter.h"

namespace vorn::game {

class MelonBowling;

class MelonBowler : public Shooter {
    VORN_COMPONENT(MelonBowler, Shooter)
public:
    void Shoot() override;
    MelonBowling* Bowl();
};

}  // namespace vorn::game
