/*
 * Turns a blast point into an area strike: the row comes from the point's height, and without a
 * current grid nothing is struck.
 */
#include "game/actors/plants/CobCannon.h"

#include "engine/core/Core.h"
#include "game/actors/projectiles/AreaStrike.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void CobCannon::Explode(Vec2 point, const Damage& damage, Camp camp) {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    StrikeArea(point, kBlastRadius, grid->GetRow(point.y), camp, damage, nullptr);
}

VORN_REGISTER_COMPONENT_PLAIN(CobCannon, "Game::CobCannon");

}  // namespace vorn::game
