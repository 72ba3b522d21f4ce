/*
 * Draws the wave progress from the spawner's clock. SetFlags places the flags once, Update moves
 * bar and head each frame, and RiseFlag uses up the flags from the front; Progress and BarWidth
 * serve both placements, so a flag sits where the head will be at its time.
 */
#include "game/screens/hud/FlagMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "game/battle/ZombieSpawner.h"
#include "game/screens/hud/HugeWaveToast.h"

namespace vorn::game {

void FlagMeter::OnCreated() {
    Super::OnCreated();
    SceneSingleton<WaveView>::Register(*this);
}

void FlagMeter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("imageProgress", imageProgress);
    v.Field("imageZombieHead", imageZombieHead);
    v.Field("flag", flag);
}

// The negated test also catches a NaN duration, and a non-finite quotient gives 0. Time 30 of 120
// gives 0.25, and 150 of 120 is clamped to 1.
float FlagMeter::Progress(float time, float duration) {
    if (!(duration > 0)) return 0;
    float p = time / duration;
    return std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 0.0f;
}

float FlagMeter::BarWidth() const {
    if (!imageProgress) return 0;
    return imageProgress->GetComponent<RectTransform>()
               ? imageProgress->GetComponent<RectTransform>()->Size().x
               : 0;
}

void FlagMeter::SetFlags(const std::vector<float>& flagTimes) {
    // The old flags go first, so a second call replaces them instead of adding to them.
    for (const Ref<HugeWaveFlag>& old : m_flagList)
        if (old) Destroy(&old->Owner());
    m_flagList.clear();
    Object* flagTemplate = flag.Get();
    if (!flagTemplate || !imageProgress) return;
    ZombieSpawner* spawner = ZombieSpawner::Current();
    // Positions are computed only here, so the spawner needs its duration by now; with 0, each
    // flag lands at the start of the bar.
    float duration = spawner ? spawner->duration : 0;
    float width = BarWidth();
    for (float t : flagTimes) {
        Object* copy = Instantiate(*flagTemplate, &imageProgress->GetTransform());
        if (!copy) continue;
        // Negative x runs leftwards: on a bar 200 wide, a flag at time 30 of 120 sits at -50.
        if (auto* rect = copy->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({-width * Progress(t, duration), 0});
        if (auto* flagOfCopy = copy->GetComponent<HugeWaveFlag>()) m_flagList.emplace_back(flagOfCopy);
    }
}

void FlagMeter::Update() {
    ZombieSpawner* spawner = ZombieSpawner::Current();
    float p = spawner ? Progress(spawner->progressBarTime(), spawner->duration) : 0;
    if (imageProgress) imageProgress->SetFillAmount(p);
    if (imageZombieHead) imageZombieHead->SetAnchoredPosition({-p * BarWidth(), 0});
}

void FlagMeter::RiseFlag() {
    if (!m_flagList.empty()) {
        if (HugeWaveFlag* next = m_flagList.front().Get()) next->Rise();
        // Removing the front makes the following flag next, so flagTimes must be in wave order.
        // With the list empty, the toast still appears.
        m_flagList.erase(m_flagList.begin());
    }
    HugeWaveToast::SetIsEnabled(true);
    Log::Event("hud.huge_wave");
}

VORN_REGISTER_COMPONENT(FlagMeter, "Game::FlagMeter",
                        [](TypeBuilder<FlagMeter>& t) { t.Method("RiseFlag", &FlagMeter::RiseFlag); });

}  // namespace vorn::game
