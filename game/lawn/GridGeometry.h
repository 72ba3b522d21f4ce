#pragma once
// The lawn's layout in the world: columns and rows of equal cells from a top-left corner, and
// the base point inside each cell where plants stand and zombies walk. Pure arithmetic, so the
// grid system, the area queries and tests share one definition of every edge and line.
//
// World units, x to the right, y up; column 0 is the left one, row 0 the top one.
#include "engine/core/Math.h"
#include "game/rules/Vec2i.h"

namespace vorn::game {

struct GridGeometry {
    Vec2i gridCount{9, 5};         // columns (x) and rows (y)
    Vec2 gridStartPosition{};      // top-left corner of the lawn
    Vec2 gridSize{1.4f, 1.6f};     // one cell, both positive
    Vec2 gridPivot{0.7f, -1.45f};  // from a cell's top-left corner to its base point

    int Columns() const { return gridCount.x; }
    int Rows() const { return gridCount.y; }

    float left() const { return gridStartPosition.x; }
    float right() const { return gridStartPosition.x + gridSize.x * gridCount.x; }
    float top() const { return gridStartPosition.y; }
    float bottom() const { return gridStartPosition.y - gridSize.y * gridCount.y; }

    Vec2 GetStartPosition(Vec2i index) const;
    Vec2 GetCenterPosition(Vec2i index) const;
    Vec2 GetCenterPosition(Vec2 point) const { return GetCenterPosition(GetGridIndex(point)); }
    Vec2 GetBasePosition(Vec2i index) const;
    Vec2 GetBasePosition(int x, int y) const { return GetBasePosition(Vec2i{x, y}); }
    // The snap used when planting.
    Vec2 GetBasePosition(Vec2 point) const { return GetBasePosition(GetGridIndex(point)); }

    // Floors both quotients and does not clamp: points off the lawn give indices off the lawn,
    // and a point exactly on a cell's left or top edge belongs to that cell.
    Vec2i GetGridIndex(Vec2 point) const;
    // The ground line of a row: zombies walk and are spawned on it.
    float GetBaseY(int row) const;
    // Truncates toward zero and clamps, so it is always a row of the lawn (a point just above
    // the top edge is in row 0, though it is in no cell).
    int GetRow(float y) const;
    // Strictly inside the lawn's rectangle.
    bool InLawnArea(Vec2 point) const;

    bool Contains(Vec2i index) const {
        return index.x >= 0 && index.x < gridCount.x && index.y >= 0 && index.y < gridCount.y;
    }
    bool ContainsRow(int row) const { return row >= 0 && row < gridCount.y; }
    // Storage position of a cell record (row-major), or -1 off the lawn.
    int ElementOf(Vec2i index) const { return Contains(index) ? index.x + index.y * gridCount.x : -1; }
    Vec2i IndexOfElement(int element) const { return {element % gridCount.x, element / gridCount.x}; }
};

}  // namespace vorn::game
