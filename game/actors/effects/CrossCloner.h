#pragma once
// A cloner that copies its object into the four neighbouring cells (left, right, above, below)
// that lie on the lawn.
#include "game/actors/effects/CellCloner.h"

namespace vorn::game {

class CrossCloner : public CellCloner {
    VORN_COMPONENT(CrossCloner, CellCloner)
protected:
    void TargetCells(const GridSystem& grid, Vec2i cell, std::vector<Vec2i>& out) const override;
};

}  // namespace vorn::game
