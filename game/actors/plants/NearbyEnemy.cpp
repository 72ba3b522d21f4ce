/*
 * Finds candidates with a physics query, then settles each one by its creature's own state and
 * row.
 */
#include "game/actors/plants/NearbyEnemy.h"

#include "engine/physics/Collider.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

bool EnemyNextTo(const Creature& plant, std::vector<Collider*>& hits) {
    for (Collider* c : OverlapUtil::GetExplodeAreaColliders(plant.GetTransform().Position().xy(), 1, hits)) {
        const Creature* creature = c->Owner().GetComponentInParent<Creature>();
        // Comparing camps also rules out the asking plant itself, whose collider can lie inside
        // the queried area.
        if (creature && creature->camp != plant.camp && creature->Owner().ActiveInHierarchy() &&
            creature->RangeReachable(plant.row(), 1))
            return true;
    }
    return false;
}

}  // namespace vorn::game
