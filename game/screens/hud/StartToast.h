#pragma once
// First slice of the start toast ("ready, set, plant"): shown by the battle controller; its
// show animation ends with the event "Trigger_AfterShow", which hides it and calls onShow. The
// HUD issue gives it its look and animation.
#include <functional>

#include "game/screens/BaseWidget.h"

namespace vorn::game {

class StartToast : public BaseWidget<StartToast> {
    VORN_COMPONENT(StartToast, BaseWidget<StartToast>)
public:
    std::function<void()> onShow;

    void Trigger_AfterShow();
};

}  // namespace vorn::game
