#pragma once
// The super sun: a sun that a long press anywhere on the lawn flings towards the pressed point.
// Launched, it spins, flies at a fixed speed for a few seconds and hits every zombie its circle
// collider (off until the launch) enters; it can no longer be collected then.
#include "engine/scene/AssetRefs.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/pickups/Sun.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class SuperSun : public Sun, public IDamageHolder {
    VORN_COMPONENT(SuperSun, Sun)
public:
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kCancelDistance = 0.2f;  // the pointer moved further cancels a press
    static constexpr float kLaunchSpeed = 20;
    static constexpr float kSpinDegreesPerSecond = 1080;
    static constexpr float kLaunchedLife = 4;

    Damage damage;  // set by the flower that makes it
    AudioClipRef launchSound;
    TemplateRef attackFx;  // made at each hit

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void OnTouch() override;
    // Watches the press of the primary button and launches when it is held long and still.
    void DealLongClick();
    Vec2 GetDamagePosition() const override { return {}; }

    bool launched() const { return m_LongClicked; }

private:
    void Launch();

    double m_PressTime = 0;
    bool m_Pressing = false;
    Vec2 m_PressPosition;
    bool m_LongClicked = false;
};

}  // namespace vorn::game
