#pragma once
// What a projectile asks of the creature it strikes beyond the creature's own interface: how
// fast it walks (a lob leads a walker) and whether it is a walker that a knock-back shot shoves
// and butter sticks to. Zombies answer; anything else is a creature that stands still.
#include "engine/core/Math.h"

namespace vorn::game {

class IProjectileTarget {
public:
    virtual ~IProjectileTarget() = default;
    // Signed world units the target's walk carries it per lob-lead unit: its walking factor ×
    // its speed × its scale x (positive walks left); 0 for a target without a walk.
    virtual float LobLeadSpeed() const = 0;
    // A walking zombie: knock-back shots push it and butter stuns it.
    virtual bool IsWalker() const { return false; }
    virtual bool ImmuneKnockBack() const { return true; }
    // Where butter lands on it, in world space.
    virtual Vec2 ButterPoint() const = 0;
};

}  // namespace vorn::game
