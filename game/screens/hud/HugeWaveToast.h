#pragma once
// The banner that announces a huge wave. Its animation ends with "Trigger_AfterShow", which
// hides it; the next huge wave plays the animation from its start.
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class HugeWaveToast : public BaseWidget<HugeWaveToast> {
    VORN_COMPONENT(HugeWaveToast, BaseWidget<HugeWaveToast>)
public:
    void Trigger_AfterShow();
};

}  // namespace vorn::game
