/*
 * Tries the four cells one step away and keeps those the grid contains, so a corner of a larger
 * lawn yields two.
 */
#include "game/actors/effects/CrossCloner.h"

#include "game/lawn/GridSystem.h"

namespace vorn::game {

void CrossCloner::TargetCells(const GridSystem& grid, Vec2i cell, std::vector<Vec2i>& out) const {
    for (Vec2i step : {Vec2i{-1, 0}, Vec2i{1, 0}, Vec2i{0, -1}, Vec2i{0, 1}})
        if (grid.Contains(cell + step)) out.push_back(cell + step);
}

VORN_REGISTER_COMPONENT_PLAIN(CrossCloner, "Game::CrossCloner");

}  // namespace vorn::game
