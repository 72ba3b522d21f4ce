#include "game/actors/projectiles/AreaStrike.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/actors/creatures/Creature.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void StrikeArea(Vec2 point, int radius, int row, Camp camp, const Damage& damage, IDamageHolder* holder) {
    // Blasts are rare next to frames, so the lists are their own. A creature may own several
    // colliders, and a hit may destroy what the query found, so the creatures are gathered first.
    std::vector<Ref<Creature>> struck;
    for (Collider* c : OverlapUtil::GetExplodeAreaColliders(point, radius)) {
        Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (!creature || creature->camp == camp || !creature->RangeReachable(row, radius)) continue;
        if (std::find(struck.begin(), struck.end(), creature) == struck.end()) struck.emplace_back(creature);
    }
    for (const Ref<Creature>& creature : struck)
        if (Creature* c = creature.Get()) c->OnGetDamage(damage, holder);
}

}  // namespace vorn::game
