/*
 * Lists each row of the object's column from row 0 up, except its own, where the original already
 * stands.
 */
#include "game/actors/effects/ColumnCloner.h"

#include "game/lawn/GridSystem.h"

namespace vorn::game {

void ColumnCloner::TargetCells(const GridSystem& grid, Vec2i cell, std::vector<Vec2i>& out) const {
    for (int row = 0; row < grid.Rows(); ++row)
        if (row != cell.y) out.push_back({cell.x, row});
}

VORN_REGISTER_COMPONENT_PLAIN(ColumnCloner, "Game::ColumnCloner");

}  // namespace vorn::game
