/*
 * Runs the launch cycle off one timer, m_LaunchInterruptTime. Start collects the melon heads,
 * OnClick_Launch fires them and sets the timer to 40, and Update counts it down and sets the
 * plant's alpha from it. Another click is accepted once the timer is no longer above zero.
 */
#include "game/actors/plants/ThreeWinterMelonPeater.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/Aura.h"
#include "game/actors/plants/PlantWatcher.h"
#include "game/actors/plants/ThreePeaHead.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

void ThreeWinterMelonPeater::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("skillAura", skillAura);
}

void ThreeWinterMelonPeater::Start() {
    Super::Start();
    m_Heads.clear();
    for (const Ref<Equipment>& e : equipments) {
        // Other equipment is skipped, and melon heads beyond the third are ignored.
        if (m_Heads.size() == kHeadCount) break;
        if (auto* head = dynamic_cast<MelonPeaHead*>(e.Get())) m_Heads.emplace_back(head);
    }
    if (m_Heads.size() < kHeadCount)
        Log::Warn("ThreeWinterMelonPeater on '" + Owner().Name() + "' wears " +
                  std::to_string(m_Heads.size()) + " melon heads of " + std::to_string(kHeadCount));
}

void ThreeWinterMelonPeater::Update() {
    Super::Update();
    // Scaled by speed(), so at a speed of 2 the 40 run out in 20 seconds; while idle it goes on
    // falling below zero.
    m_LaunchInterruptTime -= Time::DeltaTime() * speed();
    // The first 3.6 of the 40 are drawn solid; the fade covers values under 36.4 and above zero.
    const bool faded =
        m_LaunchInterruptTime >= 0 && m_LaunchInterruptTime < kFadedFor && m_LaunchInterruptTime != 0;
    initialColor = Color{1, 1, 1, faded ? kFadedAlpha : 1};
}

void ThreeWinterMelonPeater::OnClick_Launch() {
    PlantWatcher* battle = SceneSingleton<PlantWatcher>::Get();
    if (!battle || !battle->BattleRunning() || m_LaunchInterruptTime > 0 || !isAlive()) return;
    // A head that no longer exists is passed over, and the recharge starts even if none launched.
    for (const Ref<MelonPeaHead>& head : m_Heads)
        if (MelonPeaHead* h = head.Get()) h->Launch();
    abnormalTimes.Clear();
    poisonContinousDamage.rate(0);
    m_LaunchInterruptTime = kRecharge;
    if (Object* source = skillAura.Get()) {
        if (const Aura* aura = source->GetComponent<Aura>())
            AddAura(*aura);
        else
            Log::Warn("ThreeWinterMelonPeater on '" + Owner().Name() + "': skillAura '" + source->Name() +
                      "' is no aura");
    }
}

VORN_REGISTER_COMPONENT(ThreeWinterMelonPeater, "Game::ThreeWinterMelonPeater",
                        [](TypeBuilder<ThreeWinterMelonPeater>& t) {
                            t.Method("OnClick_Launch", &ThreeWinterMelonPeater::OnClick_Launch);
                        });

}  // namespace vorn::game
