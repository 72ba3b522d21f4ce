#pragma once
// A plant wearing three melon heads that fire only on command: a click during the battle
// launches all three at once, cleanses the plant of its abnormal states and poison, and puts its
// skill aura on it; then it recharges for 40 seconds, faded for most of them.
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class MelonPeaHead;

class ThreeWinterMelonPeater : public Plant {
    VORN_COMPONENT(ThreeWinterMelonPeater, Plant)
public:
    static constexpr float kRecharge = 40;
    // For the last this many seconds of the recharge the plant is drawn faded.
    static constexpr float kFadedFor = 36.4f;
    static constexpr float kFadedAlpha = 0.3f;
    static constexpr size_t kHeadCount = 3;

    TemplateRef skillAura;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Bound to a click on the plant; refused outside a battle and while recharging.
    void OnClick_Launch();
    float launchInterruptTime() const { return m_LaunchInterruptTime; }
    const std::vector<Ref<MelonPeaHead>>& heads() const { return m_Heads; }

private:
    std::vector<Ref<MelonPeaHead>> m_Heads;
    float m_LaunchInterruptTime = 0;
};

}  // namespace vorn::game
