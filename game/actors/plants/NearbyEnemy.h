#pragma once
// The mushrooms' look round themselves: an enemy of `plant` among the creatures in the 3 × 3
// cells round it (the blast query of radius 1), rows at most one apart. `hits` is the caller's
// reused buffer.
#include <vector>

#include "game/actors/creatures/Creature.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

bool EnemyNextTo(const Creature& plant, std::vector<Collider*>& hits);

}  // namespace vorn::game
