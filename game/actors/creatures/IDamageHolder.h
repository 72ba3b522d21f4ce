#pragma once
#include "engine/core/Math.h"

namespace vorn::game {

// Whatever deals a hit. It answers from which side the hit comes, as a vector along one axis:
// (−1, 0) from the left, (1, 0) from the right, (0, 1) from above, or zero for no side. Armour
// stays silent for hits from no side; plant shells let hits from above or no side pass.
class IDamageHolder {
public:
    virtual ~IDamageHolder() = default;
    virtual Vec2 GetDamagePosition() const = 0;
    // A fume drifts through doors; projectiles tagged "Fume" answer true.
    virtual bool IsFume() const { return false; }
};

}  // namespace vorn::game
