#pragma once
// A plant that fires straight shots, driven by its clip: at the end of each "Idle" pass (and of
// its shoot sequence) it looks down its lane, and when an enemy is there it plays the shoot
// sequence, firing a volley at each of `shootFrames`. After a volley it waits `shootIdleTimes`
// idle passes. Extra projectiles fan out in pairs; random projectiles are drawn without repeats.
#include <string>
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"
#include "game/actors/plants/TemplatePicker.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class Projectile;

class Shooter : public Plant, public ClipUser {
    VORN_COMPONENT(Shooter, Plant)
public:
    static constexpr const char* kIdleState = "Idle";
    // The fan of extra shots: pair i at ±(1.2 − 0.2 × count) × 30 × i degrees.
    static constexpr float kFanStep = 30;

    // --- designer fields ---
    int extraProjectileCount = 0;
    Vec2 shootPoint{};
    int shootIdleTimes = 1;
    int maxShootDistance = 9;
    // Empty takes the clip's named frames "shoot".
    std::vector<int> shootFrames;
    TemplateRef projectile;
    std::vector<TemplateRef> randomProjectiles;
    std::string shootState = "Shoot";
    bool haveShootSound = true;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;

    virtual bool HaveEnemy();
    virtual void Shoot();
    Projectile* ShootOnce(Vec2 point, float angle);
    virtual void ModifyProjectile(Projectile&) {}
    // A shooter worn as a head: the creature's wake step and the shooter's first-frame step again.
    void ConvertAsEquipment();

    // Frame events.
    void Trigger_Detect();
    void Trigger_Fire();

    int remainingIdleTimes() const { return m_RemainingIdleTimes; }
    // The angles of one volley, the straight shot first.
    static std::vector<float> FanAngles(int extraProjectileCount);

protected:
    // Frame events and the random picker.
    void StartShooting();
    // The template of the next shot: from the random picker when there is one.
    Object* NextTemplate();
    bool IsEnemy(const Creature& creature) const;

private:
    int m_RemainingIdleTimes = 0;
    TemplatePicker m_Picker;
    std::vector<Collider*> m_Hits;
};

}  // namespace vorn::game
