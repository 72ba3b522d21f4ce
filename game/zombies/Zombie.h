#pragma once
// First slice of the zombie base: the designer values that level records and rosters read
// (a survival roster orders its zombies by strength; the spawner reads the row kind). The zombie
// issue makes it a creature that walks, bites and dies.
#include "engine/core/Core.h"
#include "game/zombies/ZombieSpawnRow.h"

namespace vorn::game {

class Zombie : public Component {
    VORN_COMPONENT(Zombie, Component)
public:
    float strength = 1;
    ZombieSpawnRow spawnRow = ZombieSpawnRow::All;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn::game
