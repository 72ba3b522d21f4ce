#pragma once
// A head of a three-headed wearer: it watches its wearer's row and the rows either side, and its
// shots go diagonally to the row `projectileRowOffset` away, then level off along that row.
#include "game/actors/plants/PeaHead.h"

namespace vorn::game {

class ThreePeaHead : public PeaHead {
    VORN_COMPONENT(ThreePeaHead, PeaHead)
public:
    // Levels a diagonal shot off once it is within this of its row's flying height.
    static constexpr float kLevelOffReach = 0.1f;
    static constexpr float kFlyingHeight = 0.9f;

    int projectileRowOffset = 0;  // −1, 0 or 1

    // Added to each shot: when the shot reaches `targetY` it flies on level.
    class PeaController : public Component {
        VORN_COMPONENT(PeaController, Component)
    public:
        float targetY = 0;
        void VisitFields(FieldVisitor& v) override;
        void FixedUpdate() override;
    };

    void VisitFields(FieldVisitor& v) override;
    bool HaveEnemy() override;
    void ModifyProjectile(Projectile& shot) override;

protected:
    float IdleRate() const override { return 15; }
    float ShootRate() const override { return 30; }
};

// A melon head: it never fires on its own; its wearer launches it.
class MelonPeaHead : public ThreePeaHead {
    VORN_COMPONENT(MelonPeaHead, ThreePeaHead)
public:
    bool HaveEnemy() override { return false; }
    void Launch() { PlayShoot(); }
};

}  // namespace vorn::game
