#include "game/actors/plants/CobCannon.h"

#include <algorithm>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void CobCannon::Explode(Vec2 point, const Damage& damage, Camp camp) {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    const int row = grid->GetRow(point.y);
    std::vector<Ref<Creature>> struck;
    for (Collider* c : OverlapUtil::GetExplodeAreaColliders(point, kBlastRadius)) {
        Creature* creature = c->Owner().GetComponentInParent<Creature>();
        if (!creature || creature->camp == camp || !creature->RangeReachable(row, kBlastRadius)) continue;
        if (std::find(struck.begin(), struck.end(), creature) == struck.end()) struck.emplace_back(creature);
    }
    for (const Ref<Creature>& creature : struck)
        if (Creature* c = creature.Get()) c->OnGetDamage(damage, nullptr);
}

VORN_REGISTER_COMPONENT_PLAIN(CobCannon, "Game::CobCannon");

}  // namespace vorn::game
