/*
 * Replaces the bomb's damage step with a shift in x. DamageEnemies queries a wide area around the
 * grid's middle cell, filters the hits down to zombies still left of the right edge and moves
 * them. Without a current grid it does nothing.
 */
#include "game/actors/plants/TeleportShroom.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void TeleportShroom::DamageEnemies() {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    const Vec2 middle = grid->GetCenterPosition(Vec2i{grid->gridCount.x / 2, grid->gridCount.y / 2});
    OverlapUtil::GetExplodeAreaColliders(middle, kReach, m_Colliders);
    const float right = grid->right();
    for (Creature* zombie : EnemiesOf(Camp::PLANT, m_Colliders, m_Enemies)) {
        Transform& t = zombie->GetTransform();
        const Vec3 at = t.Position();
        if (zombie->camp != Camp::ZOMBIE || at.x >= right) continue;
        // With cells 1 wide and the edge at 10, a zombie at 8.5 stops at 10, not 11.5. One already
        // past the edge was skipped above, as the clamp would pull it forward.
        t.SetPosition(Vec3(std::min(at.x + kCellsBack * grid->gridSize.x, right), at.y, at.z));
    }
}

VORN_REGISTER_COMPONENT_PLAIN(TeleportShroom, "Game::TeleportShroom");

}  // namespace vorn::game
