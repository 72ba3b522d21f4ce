/*
 * On start, asks the effect service for a crater at its own position, then destroys the plants of
 * the cell there; with no cell, plants are left alone.
 */
#include "game/fx/MushroomCloud.h"

#include "game/fx/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/plants/Plant.h"

namespace vorn::game {

void MushroomCloud::Start() {
    Vec2 at = GetTransform().Position().xy();
    if (FxProvider* fx = FxProvider::Current()) fx->CreateCrater(at);
    GridSystem* grid = GridSystem::Current();
    VornGrid* cell = grid ? grid->Cell(at) : nullptr;
    if (!cell) return;
    for (Plant* plant : cell->plants()) Destroy(&plant->Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(MushroomCloud, "Game::MushroomCloud");

}  // namespace vorn::game
