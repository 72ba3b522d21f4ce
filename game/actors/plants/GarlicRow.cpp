/*
 * Picks the neighbouring row from position first and terrain second, with no search further
 * afield.
 */
#include "game/actors/plants/GarlicRow.h"

#include "engine/core/Random.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

int GarlicRowChoice(const GridSystem& grid, int row) {
    const int rows = grid.Rows();
    if (row == 0) return 1;
    if (row == rows - 1) return rows - 2;
    const GridType here = grid.GetRowType(row);
    // With rows land, land, water, water, land, land, row 2 differs from row 1 and goes to 3.
    if (here != grid.GetRowType(row - 1)) return row + 1;
    if (here == grid.GetRowType(row + 1)) return Random::Game().Range(0, 2) == 0 ? row - 1 : row + 1;
    return row - 1;
}

}  // namespace vorn::game
