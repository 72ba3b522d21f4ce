#pragma once
// The flight of a collected pickup to its collect point: a straight step of speed × frame time in
// x and y, shrinking to a fraction of its size over its last unit (its scale is the distance left
// + minScale, at most 1). Returns the distance left.
#include <algorithm>

#include "engine/core/Core.h"

namespace vorn::game {

// Takes a motion off a pickup for good, switched off at once: a drop that would expire later this
// frame must not take the collected pickup with it.
inline void StopMotion(Component* motion) {
    if (!motion) return;
    motion->SetEnabled(false);
    Destroy(motion);
}

inline float FlyTowards(Transform& t, Vec2 goal, float speed, float minScale) {
    Vec3 at = t.Position();
    Vec2 toGoal = goal - at.xy();
    float distance = toGoal.Length();
    if (distance > 1e-5f) {
        float step = std::min(speed * Time::DeltaTime(), distance);
        Vec2 moved = at.xy() + toGoal * (step / distance);
        t.SetPosition({moved.x, moved.y, at.z});
        distance -= step;
    }
    float scale = std::min(distance + minScale, 1.0f);
    t.SetLocalScale({scale, scale, scale});
    return distance;
}

}  // namespace vorn::game
