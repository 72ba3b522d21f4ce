#pragma once
// A coin or diamond on the lawn. It hops out and lies 10 seconds (its DropController) until the
// pointer, held down, passes over it; then it flies to the collect point and credits its price to
// the current profile when it arrives. Every live one is listed in the runtime's registry, so the
// win toast collects them without a scan.
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/profiles/MoneyType.h"

namespace vorn::game {

class Money : public Component {
    VORN_COMPONENT(Money, Component)
public:
    static constexpr float kTouchRadius = 0.5f;
    static constexpr float kFlySpeed = 16;         // units per second to the collect point
    static constexpr float kArrivalRadius = 0.2f;  // times the time scale

    AudioClipRef clickSound;
    int price = 10;
    MoneyType type = MoneyType::Gold;
    TemplateRef clickFx;
    bool clicked = false;
    bool absorbed = false;  // a coin-attracting plant holds it; the pointer leaves it alone
    Ref<Object> moveTarget;

    // Collects every live pickup that is not collected yet, as if touched.
    static void CollectAll();

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Update() override;

    // Collected now: it stops expiring and flies to the scene's collect point.
    void OnClick();

private:
    void AfterClick();
    bool m_Arrived = false;
};

}  // namespace vorn::game
