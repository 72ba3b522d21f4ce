#pragma once
// The drift cap: a bomb that hurts no one; its puff carries every zombie on the lawn three cells
// back towards the street, never past the lawn's right edge.
#include <vector>

#include "game/actors/plants/Bomb.h"

namespace vorn::game {

class TeleportShroom : public Bomb {
    VORN_COMPONENT(TeleportShroom, Bomb)
public:
    static constexpr float kCellsBack = 3;
    // The puff's query reaches this many cells each way from the lawn's middle cell.
    static constexpr int kReach = 12;

    void DamageEnemies() override;
};

}  // namespace vorn::game
