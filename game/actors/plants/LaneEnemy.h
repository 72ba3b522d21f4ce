#pragma once
// What every lane firer (shooter, pitcher, worn head) asks of a creature its lane query found:
// of the other camp, active and enabled, reachable from the firer's row, and not too far right
// of the lawn (a zombie still walking in is no target yet).
#include "game/actors/creatures/Creature.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

struct LaneRules {
    // A lane query starts this far behind the firer.
    static constexpr float kBehind = 0.5f;
    // The lane of a pitcher or a worn head, in cells.
    static constexpr float kCells = 9;
    // Enemies further than this right of the lawn's edge are not looked at yet.
    static constexpr float kRightMargin = 1;
};

inline bool IsLaneEnemy(const Creature& creature, Camp camp, int row, float rightMargin) {
    GridSystem* grid = GridSystem::Current();
    return creature.camp != camp && creature.Owner().ActiveInHierarchy() && creature.Enabled() &&
           creature.Reachable(row) &&
           (!grid || creature.GetTransform().Position().x < grid->right() + rightMargin);
}

}  // namespace vorn::game
