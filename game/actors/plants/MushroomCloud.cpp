/*
 * Does its work once, in Start, at the spot where the cloud was spawned.
 */
#include "game/actors/plants/MushroomCloud.h"

#include "game/actors/plants/Plant.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void MushroomCloud::Start() {
    Vec2 at = GetTransform().Position().xy();
    if (FxProvider* fx = FxProvider::Current()) fx->CreateCrater(at);
    GridSystem* grid = GridSystem::Current();
    VornGrid* cell = grid ? grid->Cell(at) : nullptr;
    // Off the lawn or without a grid there is no cell to empty, but the crater request has already
    // gone out.
    if (!cell) return;
    for (VornObject* occupant : cell->plants()) Destroy(&occupant->Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(MushroomCloud, "Game::MushroomCloud");

}  // namespace vorn::game
