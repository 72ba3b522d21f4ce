#pragma once
// A creature of the zombie camp that only stands on the lawn: the test bench's stand-in for a
// zombie, so tints, shadows, armour and row order can be looked at before zombies walk. It
// draws on its row's zombie layer with its equipment, like a zombie.
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

class BenchZombie : public Creature {
    VORN_COMPONENT(BenchZombie, Creature)
public:
    void SortLayer() override;
    bool IsZombie() const override { return true; }
};

}  // namespace vorn::game
