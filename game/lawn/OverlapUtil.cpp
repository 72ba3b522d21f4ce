/*
 * Turns a position and a reach in cells into a world box and asks the physics world what overlaps
 * it. The single-line and three-line queries differ only in the height they pass to Lane, which
 * builds its box with LaneBox; blasts use ExplodeBox, and both end in Query. The current grid is
 * fetched on each call for its cell size. OverlapColliders skips all this and queries with the
 * collider's own shape.
 */
#include "game/lawn/OverlapUtil.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

// The centre lies half a length ahead, so one edge stays at the origin. With cells 1.4 wide, 3
// cells from x = 2 are 4.2 long: to the right the centre is 4.1 and the box spans 2 to 6.2, to the
// left it spans -2.2 to 2.
OverlapUtil::Box OverlapUtil::LaneBox(const GridGeometry& grid, Vec2 position, float gridCount,
                                      float direction, float height) {
    float length = grid.gridSize.x * gridCount;
    return {{position.x + length * 0.5f * direction, position.y + kLaneRise}, {length, height}};
}

// The radius counts cells on each side of the middle one: 1 gives 3 x 3 cells, 4.2 by 4.8 at the
// default size. Only y snaps to the cell's middle; x stays at the given position, so the sides may
// cut through columns.
OverlapUtil::Box OverlapUtil::ExplodeBox(const GridGeometry& grid, Vec2 position, int gridRadius) {
    float cells = 2.0f * static_cast<float>(gridRadius) + 1;
    return {{position.x, grid.GetCenterPosition(position).y},
            {grid.gridSize.x * cells, grid.gridSize.y * cells}};
}

namespace {

OverlapUtil::Colliders& Query(const OverlapUtil::Box& box, OverlapUtil::Colliders& out) {
    // Cleared before the early return, so a reused list cannot keep the last query's colliders.
    out.clear();
    // A box of no size (a zero length, a negative radius) holds nothing.
    if (!(box.size.x > 0) || !(box.size.y > 0)) return out;
    return PhysicsWorld::Get().OverlapBox(box.center, box.size, 0, out);
}

}  // namespace

OverlapUtil::Colliders& OverlapUtil::Lane(Vec2 position, float gridCount, float direction, float height,
                                          bool threeRows, Colliders& out) {
    GridSystem* grid = GridSystem::Current();
    if (!grid) {
        out.clear();
        return out;
    }
    // Three rows replace the given height with three cell heights, 4.8 at the default size, still
    // centred 0.75 above the position.
    return Query(LaneBox(*grid, position, gridCount, direction, threeRows ? grid->gridSize.y * 3 : height),
                 out);
}

OverlapUtil::Colliders& OverlapUtil::GetSingleLineShootColliders(Vec2 position, float gridCount,
                                                                 float direction, Colliders& out) {
    // A height of 0.8 round the 0.75 rise covers 0.35 to 1.15 above the position.
    return Lane(position, gridCount, direction, kShootHeight, false, out);
}

OverlapUtil::Colliders& OverlapUtil::GetSingleLineAllColliders(Vec2 position, float gridCount,
                                                               float direction, Colliders& out) {
    // A height of 1.5 is twice the rise, so the box starts exactly at the position's height.
    return Lane(position, gridCount, direction, kAllHeight, false, out);
}

OverlapUtil::Colliders& OverlapUtil::GetSingleLinePultColliders(Vec2 position, float gridCount,
                                                                float direction, Colliders& out) {
    return Lane(position, gridCount, direction, kPultHeight, false, out);
}

OverlapUtil::Colliders& OverlapUtil::GetThreeLineShootColliders(Vec2 position, float gridCount,
                                                                float direction, Colliders& out) {
    // The height of 0 is unused, because the three-row flag makes Lane take it from the grid.
    return Lane(position, gridCount, direction, 0, true, out);
}

OverlapUtil::Colliders& OverlapUtil::GetExplodeAreaColliders(Vec2 position, int gridRadius, Colliders& out) {
    GridSystem* grid = GridSystem::Current();
    if (!grid) {
        out.clear();
        return out;
    }
    return Query(ExplodeBox(*grid, position, gridRadius), out);
}

// Needs no lawn grid, so unlike the box queries it also works without one.
OverlapUtil::Colliders& OverlapUtil::OverlapColliders(Collider& collider, Colliders& out) {
    return PhysicsWorld::Get().OverlapCollider(collider, out);
}

OverlapUtil::Colliders OverlapUtil::GetSingleLineShootColliders(Vec2 position, float gridCount,
                                                                float direction) {
    Colliders out;
    // The extra argument picks the filling overload. It returns a reference to this local list, so
    // the list itself is returned by value.
    GetSingleLineShootColliders(position, gridCount, direction, out);
    return out;
}

OverlapUtil::Colliders OverlapUtil::GetSingleLineAllColliders(Vec2 position, float gridCount,
                                                              float direction) {
    Colliders out;
    GetSingleLineAllColliders(position, gridCount, direction, out);
    return out;
}

OverlapUtil::Colliders OverlapUtil::GetSingleLinePultColliders(Vec2 position, float gridCount,
                                                               float direction) {
    Colliders out;
    GetSingleLinePultColliders(position, gridCount, direction, out);
    return out;
}

OverlapUtil::Colliders OverlapUtil::GetThreeLineShootColliders(Vec2 position, float gridCount,
                                                               float direction) {
    Colliders out;
    GetThreeLineShootColliders(position, gridCount, direction, out);
    return out;
}

OverlapUtil::Colliders OverlapUtil::GetExplodeAreaColliders(Vec2 position, int gridRadius) {
    Colliders out;
    GetExplodeAreaColliders(position, gridRadius, out);
    return out;
}

OverlapUtil::Colliders OverlapUtil::OverlapColliders(Collider& collider) {
    Colliders out;
    OverlapColliders(collider, out);
    return out;
}

}  // namespace vorn::game
