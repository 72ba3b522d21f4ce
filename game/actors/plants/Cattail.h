#pragma once
// A shooter on a water leaf that fires homing spikes in pairs at the one target all cattails
// share: the leftmost zombie on the lawn, or sooner a balloon.
#include "game/actors/plants/Shooter.h"

namespace vorn::game {

class Cattail : public Shooter {
    VORN_COMPONENT(Cattail, Shooter)
public:
    // A homing spike flies this high over the ground.
    static constexpr float kShotHeight = 1;

    // On water it takes the lily pad's place (but not round a plant standing on the pad);
    // anywhere else the base rule refuses it, since it must go on a pad.
    bool CanPlant(VornGrid& cell) override;
    bool HaveEnemy() override;
    void ModifyProjectile(Projectile& shot) override;

    // Among the living zombies on the lawn (not under water), in creation order: the leftmost
    // so far, and the scan ends at a balloon zombie that is the leftmost so far.
    static Creature* FindAttackTarget();

    int shootTimes() const { return m_ShootTimes; }

private:
    int m_ShootTimes = 0;
};

}  // namespace vorn::game
