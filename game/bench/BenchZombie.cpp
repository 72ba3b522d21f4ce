/*
 * Puts the bench creature on its row's zombie layer, then sorts its equipment; without a current
 * grid nothing changes.
 */
#include "game/bench/BenchZombie.h"

#include "game/lawn/GridSystem.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(BenchZombie, "Bench::BenchZombie");

void BenchZombie::SortLayer() {
    if (GridSystem* grid = GridSystem::Current()) {
        grid->SortZombieLayer(*this);
        SortEquipment();
    }
}

}  // namespace vorn::game
