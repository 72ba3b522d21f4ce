#pragma once
// A cloner that copies its object into every other row of its column.
#include "game/actors/effects/CellCloner.h"

namespace vorn::game {

class ColumnCloner : public CellCloner {
    VORN_COMPONENT(ColumnCloner, CellCloner)
protected:
    void TargetCells(const GridSystem& grid, Vec2i cell, std::vector<Vec2i>& out) const override;
};

}  // namespace vorn::game
