#pragma once
// Base of the cloners: before its first frame an object that is not itself a copy copies its
// whole object to the base point of each cell its kind names, marks the copies as copies and
// activates them (a plant that plants itself down its column, or around its cell).
#include <vector>

#include "engine/core/Core.h"
#include "game/rules/Vec2i.h"

namespace vorn::game {

class GridSystem;

class CellCloner : public Component {
    VORN_COMPONENT(CellCloner, Component)
public:
    bool isCloneObject = false;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

protected:
    // The cells (on the lawn) to copy into, for an object standing in `cell`.
    virtual void TargetCells(const GridSystem& grid, Vec2i cell, std::vector<Vec2i>& out) const = 0;
};

}  // namespace vorn::game
