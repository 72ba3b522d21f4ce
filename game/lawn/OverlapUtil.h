#pragma once
// The lane and blast queries with which plants and zombies find the creatures in front of them
// or around a blast. Each returns every collider overlapping an axis-aligned box, triggers
// included, on every layer, in collider creation order. `position` is the asking creature's
// base point, `gridCount` a length in cells, `direction` +1 to the right and −1 to the left.
//
// Every query has a form that fills the caller's list (cleared first), which hot callers keep
// between frames, and one that returns a new list. Without a lawn grid they find nothing.
#include <vector>

#include "engine/core/Math.h"

namespace vorn {
class Collider;
}  // namespace vorn

namespace vorn::game {

struct GridGeometry;

class OverlapUtil {
public:
    using Colliders = std::vector<Collider*>;

    struct Box {
        Vec2 center;
        Vec2 size;
    };
    // Lane boxes start at the origin and reach gridCount cells in the direction; their middle
    // is 0.75 above the origin.
    static Box LaneBox(const GridGeometry& grid, Vec2 position, float gridCount, float direction,
                       float height);
    // Centred on the row of the origin's cell, not on the origin's own height.
    static Box ExplodeBox(const GridGeometry& grid, Vec2 position, int gridRadius);

    // Low box: what a straight shot can hit.
    static Colliders& GetSingleLineShootColliders(Vec2 position, float gridCount, float direction,
                                                  Colliders& out);
    static Colliders& GetSingleLineAllColliders(Vec2 position, float gridCount, float direction,
                                                Colliders& out);
    static Colliders& GetSingleLinePultColliders(Vec2 position, float gridCount, float direction,
                                                 Colliders& out);
    static Colliders& GetThreeLineShootColliders(Vec2 position, float gridCount, float direction,
                                                 Colliders& out);
    static Colliders& GetExplodeAreaColliders(Vec2 position, int gridRadius, Colliders& out);
    // Every collider overlapping this one, whatever its layer.
    static Colliders& OverlapColliders(Collider& collider, Colliders& out);

    static Colliders GetSingleLineShootColliders(Vec2 position, float gridCount, float direction);
    static Colliders GetSingleLineAllColliders(Vec2 position, float gridCount, float direction);
    static Colliders GetSingleLinePultColliders(Vec2 position, float gridCount, float direction);
    static Colliders GetThreeLineShootColliders(Vec2 position, float gridCount, float direction);
    static Colliders GetExplodeAreaColliders(Vec2 position, int gridRadius);
    static Colliders OverlapColliders(Collider& collider);

    static constexpr float kLaneRise = 0.75f;
    static constexpr float kShootHeight = 0.8f;
    static constexpr float kAllHeight = 1.5f;
    static constexpr float kPultHeight = 1.6f;

private:
    static Colliders& Lane(Vec2 position, float gridCount, float direction, float height, bool threeRows,
                           Colliders& out);
};

}  // namespace vorn::game
