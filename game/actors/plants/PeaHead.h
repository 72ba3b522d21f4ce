#pragma once
// A shooting head worn by a plant or a zombie. Its own clip plays `headName` + "-Idle" and
// `headName` + "-Shoot" in step with the wearer: late in each idle pass it looks down the
// wearer's lane (the way the head faces), and when an enemy is there and its idle passes are
// waited out it plays the shoot sequence, firing a volley for the wearer's camp and row at each
// of `shootFrames`. A repeat span inside the shoot sequence can fire several bursts per pass.
#include <string>
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/creatures/Equipment.h"
#include "game/actors/plants/TemplatePicker.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class Projectile;

class PeaHead : public Equipment, public ClipUser {
    VORN_COMPONENT(PeaHead, Equipment)
public:
    // The detect event comes this many frames into the idle sequence.
    static constexpr int kDetectFrame = 16;
    // Back to idle starts the idle sequence this far in, where the shoot pose ends.
    static constexpr int kBackToIdleFrame = 2;

    // --- designer fields ---
    TemplateRef projectile;
    std::vector<TemplateRef> randomProjectiles;
    int extraProjectileCount = 0;
    int shootIdleTimes = 1;
    std::string headName = "Head";
    std::vector<int> shootFrames;  // empty takes the clip's named frames "shoot"
    Vec2 shootPoint{};
    int repeatShootTimes = 0;
    int shootRepeatStartFrame = 0;
    int shootRepeatEndFrame = 0;
    bool shootBack = false;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void CheckClipUse(ClipCheck& check) const override;

    virtual bool HaveEnemy();
    virtual void ModifyProjectile(Projectile&) {}
    Projectile* ShootOnce(Vec2 point, float angle);
    // +1 when the head faces right, reversed when it fires backwards.
    float Facing() const;

    // Frame events.
    void Trigger_Detect();
    void Trigger_BackToIdle();
    void Trigger_Fire();
    void Trigger_Repeat();
    void Trigger_RepeatReset();

    std::string IdleState() const { return headName + "-Idle"; }
    std::string ShootState() const { return headName + "-Shoot"; }
    int remainingIdleTimes() const { return m_RemainingIdleTimes; }

protected:
    // The frame rates of the idle and shoot sequences.
    virtual float IdleRate() const { return 18; }
    virtual float ShootRate() const { return 36; }
    // Plays the shoot sequence in step with the wearer.
    void PlayShoot();
    // The wearer, when it is there to fire for.
    Creature* ActiveWearer() const;
    std::vector<Collider*> m_Hits;

private:
    int m_RemainingIdleTimes = 0;
    int m_RemainingRepeatShootTimes = 0;
    TemplatePicker m_Picker;
};

}  // namespace vorn::game
