#pragma once
// The sun: the battle's counter, and the pickup that adds to it. A pickup falls (its
// DropController) or lies until the pointer, held down, passes over it; then it flies to the
// sun bank's collect point and adds its price when it arrives. Every live pickup is listed in
// the runtime's registry, so the win toast collects them without a scan.
#include <functional>

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Core.h"

namespace vorn::game {

class Sun : public Component {
    VORN_COMPONENT(Sun, Component)
public:
    static constexpr int kValueWithoutBattle = 100;
    static constexpr float kTouchRadius = 0.7f;    // times the pickup's scale x
    static constexpr float kFlySpeed = 20;         // units per second to the collect point
    static constexpr float kArrivalRadius = 0.2f;  // times the time scale
    static constexpr float kShrinkLength = 0.8f;   // the pickup shrinks over its last units

    // The battle's counter (through SunCounter); never negative.
    static int Value();
    static void SetValue(int value);
    // Collects every live pickup that is not collected yet, as if touched.
    static void CollectAll();

    AudioClipRef clickSound;
    int price = 25;
    bool absorbed = false;  // a zombie draws it in; it adds nothing to the counter
    Ref<Object> collectTarget;
    std::function<void(Sun&)> onCollect;  // when it arrives

    bool collected() const { return m_Touched || absorbed; }
    bool touched() const { return m_Touched; }

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Update() override;

    // Collects it now: it stops falling, flies to the sun bank and will add its price.
    virtual void OnTouch();
    // The pointer held down over it collects it.
    void DealTouch();
    // The flight, once collected.
    void AfterCollected();

protected:
    // The ordinary pickup step: the flight once collected, else the touch check.
    void PickupStep();
    // Stops the fall and the expiry after landing.
    void RemoveDrop();

    bool m_Touched = false;

private:
    bool m_Arrived = false;
};

}  // namespace vorn::game
