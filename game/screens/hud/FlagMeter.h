#pragma once
// The level's progress: a bar that fills from right to left as the spawner's progress clock runs
// towards the last entry of the schedule, a zombie head travelling with it, and one flag per
// huge wave at its time, raised when that wave comes.
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleViews.h"
#include "game/rules/BaseWidget.h"
#include "game/screens/hud/HugeWaveFlag.h"

namespace vorn::game {

class FlagMeter : public BaseWidget<FlagMeter>, public WaveView {
    VORN_COMPONENT(FlagMeter, BaseWidget<FlagMeter>)
public:
    Ref<Image> imageProgress;
    Ref<RectTransform> imageZombieHead;
    Ref<Object> flag;  // a template: {"template": PATH}

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Update() override;

    // One flag per huge-wave time, in order, placed along the bar at time ÷ the schedule's
    // duration.
    void SetFlags(const std::vector<float>& flagTimes) override;
    bool WaveViewShown() const override { return IsActiveAndEnabled(); }
    // Raises the next flag and announces the wave.
    void RiseFlag() override;

    // The share of the bar a time covers, 0 … 1. An empty schedule (duration 0) shows an
    // empty bar.
    static float Progress(float time, float duration);
    const std::vector<Ref<HugeWaveFlag>>& flagList() const { return m_flagList; }

private:
    float BarWidth() const;

    std::vector<Ref<HugeWaveFlag>> m_flagList;
};

}  // namespace vorn::game
