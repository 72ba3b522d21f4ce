#pragma once
// A plant that lobs its shots at one chosen target: at the end of each "Idle" and "Shoot" pass it
// looks down its lane (a tall box: lobs clear what stands in between), and while it has a living
// target and has waited `shootIdleTimes` idle passes it plays "Shoot", throwing at `shootFrame`.
// The ammunition in its hand is a part of its clip that subclasses switch between pictures.
#include <string>
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class PultProjectile;

class Pitcher : public Plant, public ClipUser {
    VORN_COMPONENT(Pitcher, Plant)
public:
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kShootState = "Shoot";

    // --- designer fields ---
    TemplateRef projectile;
    std::string projectileObject;  // the clip part that shows the ammunition in the hand
    Vec2 shootPoint{};
    int shootFrame = -1;  // -1 takes the clip's named frame "shoot"
    int shootIdleTimes = 1;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;

    // The ammunition of the next throw.
    virtual Object* GetTemplateProjectile() { return projectile.Get(); }

    // Frame events.
    void Trigger_After();
    void Trigger_Throw();

    // The first creature in the lane that qualifies becomes the target; none keeps the old one.
    void DetectEnemy();
    PultProjectile* Throw();

    Creature* attackTarget() const { return m_AttackTarget.Get(); }
    int shootInterruptTimes() const { return m_ShootInterruptTimes; }

protected:
    // Shows a picture of the clip on the ammunition part.
    void ShowAmmunition(const std::string& region);

private:
    bool TargetStillGood(const Creature& target) const;

    Ref<Creature> m_AttackTarget;
    int m_ShootInterruptTimes = 0;
    std::vector<Collider*> m_Hits;
};

}  // namespace vorn::game
