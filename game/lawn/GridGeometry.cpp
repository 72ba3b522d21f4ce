#include "game/lawn/GridGeometry.h"

#include <algorithm>
#include <cmath>

namespace vorn::game {
namespace {

// Points far off the lawn (or NaN from a broken transform) must not overflow the int cast.
int FloorToIndex(float quotient) {
    constexpr float kFar = 1e6f;
    if (!(quotient > -kFar)) return -static_cast<int>(kFar);
    if (quotient > kFar) return static_cast<int>(kFar);
    return static_cast<int>(std::floor(quotient));
}

}  // namespace

Vec2 GridGeometry::GetStartPosition(Vec2i index) const {
    return {gridStartPosition.x + gridSize.x * index.x, gridStartPosition.y - gridSize.y * index.y};
}

Vec2 GridGeometry::GetCenterPosition(Vec2i index) const {
    return GetStartPosition(index) + Vec2{gridSize.x * 0.5f, -gridSize.y * 0.5f};
}

Vec2 GridGeometry::GetBasePosition(Vec2i index) const {
    return GetStartPosition(index) + gridPivot;
}

Vec2i GridGeometry::GetGridIndex(Vec2 point) const {
    // Float arithmetic on purpose: the right edge Lx + W × C then lands exactly on column C.
    float column = (point.x - gridStartPosition.x) / gridSize.x;
    float row = (gridStartPosition.y - point.y) / gridSize.y;
    return {FloorToIndex(column), FloorToIndex(row)};
}

float GridGeometry::GetBaseY(int row) const {
    return gridPivot.y + gridStartPosition.y - gridSize.y * row;
}

int GridGeometry::GetRow(float y) const {
    float quotient = (gridStartPosition.y - y) / gridSize.y;
    // Far off the lawn the quotient may not fit an int; clamp it as a float first.
    if (!(quotient > -1.0f)) quotient = -1.0f;  // NaN too
    quotient = std::min(quotient, static_cast<float>(gridCount.y));
    int row = static_cast<int>(quotient);  // truncation toward zero
    return std::clamp(row, 0, std::max(gridCount.y - 1, 0));
}

bool GridGeometry::InLawnArea(Vec2 point) const {
    return left() < point.x && point.x < right() && bottom() < point.y && point.y < top();
}

}  // namespace vorn::game
