/*
 * Swaps the chili's damage for a change of row: the fire is shown first, then each reachable enemy
 * that can change its path is given a row by GarlicRowChoice.
 */
#include "game/actors/plants/FitedJalapeno.h"

#include "game/actors/plants/GarlicRow.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void FitedJalapeno::DamageEnemies() {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    BurnRow();
    OverlapUtil::GetSingleLineShootColliders(RowStart(), static_cast<float>(grid->gridCount.x), 1,
                                             m_Colliders);
    int sent = 0;
    for (Creature* enemy : EnemiesOf(camp, m_Colliders, m_Enemies)) {
        if (!enemy->CanChangePath() || !enemy->Reachable(row())) continue;
        sent += enemy->ChangePath(GarlicRowChoice(*grid, enemy->GetRow()));
    }
    // The fire burns even in an empty row, but the sound needs a path change.
    if (sent > 0) PlayExplodeSound();
}

VORN_REGISTER_COMPONENT_PLAIN(FitedJalapeno, "Game::FitedJalapeno");

}  // namespace vorn::game
