#pragma once
// The row a bitten garlic sends a zombie to (a shadow digger's row change asks the same): never
// off the lawn, and never across a boundary between terrains, so a land zombie stays on land.
namespace vorn::game {

class GridSystem;

// For a zombie in `row`: the edge rows send it inward; a row whose terrain differs from the row
// above sends it down; otherwise up, or up or down with equal chance when the row below shares
// its terrain.
int GarlicRowChoice(const GridSystem& grid, int row);

}  // namespace vorn::game
